/*
 * Checks the humanoid model against what the engine expects of it, and the loader against files it
 * must refuse. The tests go through engine::Models::Load; the first also puts the model under an
 * Animator, built from a graph, to ask for bones and their positions. The mesh test works on raw
 * vertex and index data, so it needs no scene. The failure test writes bad files to a temporary
 * folder and reads the text of the ContentError.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "animation_fixture.h"
#include "engine/animation/model.h"
#include "engine/content/node.h"
#include "support/temp_folder.h"

namespace animation_test {
namespace {

using engine::HumanBodyBones;
using engine::Vector3;

TEST_F(AnimationTest, TheHumanoidLoadsWithItsBonesAndClipsInTheEnginesSpace) {
  auto model = engine::Models::Load(kHumanoid);
  // The comparison is of pointers, not contents, so a second load that returned an equal copy
  // would fail here.
  EXPECT_EQ(engine::Models::Load(kHumanoid), model) << "a model is read once per path";
  for (const char* clip : {"idle", "walk", "run", "crouch_idle", "crouch_walk", "prone", "crawl",
                           "armed_idle", "strike", "shoot", "hit", "death"}) {
    const engine::AnimationClip* found = model->FindClip(clip);
    ASSERT_NE(found, nullptr) << clip;
    EXPECT_GT(found->length, 0.2f) << clip;
  }
  ASSERT_EQ(model->skins.size(), 1u);
  ASSERT_FALSE(model->meshes.empty());

  auto graph = HumanoidGraph();
  engine::Animator& figure = Figure(*graph);
  // The enum values are walked as integers from 0 up to LastBone, which marks the end and is not a
  // bone itself. Shoulders, toes and the upper chest may be missing from a rig, so they are left
  // out of the check.
  for (int b = 0; b < int(HumanBodyBones::LastBone); ++b) {
    auto bone = HumanBodyBones(b);
    bool optional = bone == HumanBodyBones::LeftShoulder || bone == HumanBodyBones::RightShoulder ||
                    bone == HumanBodyBones::LeftToes || bone == HumanBodyBones::RightToes ||
                    bone == HumanBodyBones::UpperChest;
    if (!optional) {
      EXPECT_NE(figure.GetBoneTransform(bone), nullptr) << engine::HumanBoneName(bone);
    }
  }
  // Asking for the end marker must give null rather than read past the last bone.
  EXPECT_EQ(figure.GetBoneTransform(HumanBodyBones::LastBone), nullptr);
  // The figure faces +z with its left hand on -x, as the engine's left-handed space has it.
  EXPECT_LT(BonePosition(figure, HumanBodyBones::LeftHand).x, -0.15f);
  EXPECT_GT(BonePosition(figure, HumanBodyBones::RightHand).x, 0.15f);
  EXPECT_GT(BonePosition(figure, HumanBodyBones::Head).y, 1.4f);
  EXPECT_EQ(figure.GetBoneTransform(HumanBodyBones::Hips)->sceneObject().ParentObject()->name(), "Humanoid");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimationTest, FacesWindClockwiseSeenFromOutsideAndTheNoseLooksForward) {
  auto model = engine::Models::Load(kHumanoid);
  size_t triangles = 0;
  // Starts below the expected result so that the largest z among the corners takes over.
  float front = -1;
  for (const engine::ModelPrimitive& prim : model->meshes.front().primitives) {
    ASSERT_EQ(prim.normals.size(), prim.positions.size());
    ASSERT_EQ(prim.joints.size(), prim.positions.size());
    for (size_t i = 0; i < prim.indices.size(); i += 3) {
      Vector3 a = prim.positions[prim.indices[i]], b = prim.positions[prim.indices[i + 1]],
              c = prim.positions[prim.indices[i + 2]];
      // In a left-handed space this cross product points at a viewer who sees the corners clockwise.
      Vector3 facing = glm::cross(b - a, c - a);
      // The comparison is strict: a triangle with no area has a zero cross product and fails as
      // well as one wound the wrong way. Only the normal of the first corner is used.
      ASSERT_GT(glm::dot(facing, prim.normals[prim.indices[i]]), 0) << "triangle " << i / 3;
      for (Vector3 p : {a, b, c}) front = std::max(front, p.z);
      ++triangles;
    }
  }
  EXPECT_GT(triangles, 100u);
  EXPECT_GT(front, 0.14f) << "the nose and toes stick out toward +z";
}

TEST_F(AnimationTest, AMissingOrBrokenModelIsAContentErrorThatNamesTheFile) {
  engine::testing::TempFolder folder;
  std::ifstream in(kHumanoid, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. The whole file is read so that half of it can serve as the truncated case.
  std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* file;
    std::string bytes;
  } cases[] = {
      {"missing.glb", ""},
      {"garbage.glb", "this is not a model"},
      {"truncated.glb", real.substr(0, real.size() / 2)},
      {"empty.gltf",
       "{\"asset\": {\"version\": \"2.0\"}, \"accessors\": [{\"count\": 3, \"type\": \"VEC3\", "
       "\"componentType\": 5126, \"bufferView\": 7}], \"meshes\": [{\"primitives\": [{\"attributes\": "
       "{\"POSITION\": 0}}]}]}"},
  };
  for (const Case& c : cases) {
    std::string path = (folder / c.file).string();
    // Empty bytes mean that no file is written, so missing.glb really is absent. The temporary
    // stream closes at the end of the statement, before Load opens the path.
    if (c.bytes.size()) std::ofstream(path, std::ios::binary) << c.bytes;
    try {
      engine::Models::Load(path);
      ADD_FAILURE() << c.file << " loaded";
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.file), std::string::npos) << error.what();
    }
  }
  // A graph whose model is missing says so at its own file too.
  try {
    // The text passed in refers to a model that was never written, so the error has to name both
    // the graph and the model it asked for.
    Graph("m_Model: " + (folder / "missing.glb").string() + "\n");
    ADD_FAILURE() << "the graph loaded";
  } catch (const engine::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("graph.yaml"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("missing.glb"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace animation_test
