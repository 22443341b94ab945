// Mesh and material helpers: the inside-out copy, combining meshes (and refusing to), and per-renderer
// shader values placed from content and changed at run time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "framework/helpers/material_property_setter.h"
#include "framework/helpers/mesh_helper.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using engine::Mesh;
using engine::ShaderPropertyType;
using engine::Vector3;
using Kestrune::Helpers::MeshHelper;
using Kestrune::Optimizations::MaterialPropertySetter;

// Builds one-triangle meshes and checks what inverting and combining make of them, then checks how
// per-renderer shader values travel from content to the renderer. Triangle supplies the input for
// the mesh tests, which read the outcome from the returned mesh and refusals from the log. The
// material tests start from Load, which writes a project into a temporary folder, opens it and
// returns the setter found in the loaded scene. Opened content stays open after a test body ends,
// so TearDown has to close it.
std::shared_ptr<Mesh> Triangle(const char* name, bool readable = true) {
  auto mesh = Mesh::Create(name);
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  mesh->SetTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
  mesh->SetUVs(0, std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2});
  mesh->setReadable(readable);
  return mesh;
}

class MeshHelperTest : public testing_support::WorldTest {};

TEST_F(MeshHelperTest, TheInvertedCopyFacesInwardAndLeavesTheOriginAlone) {
  const auto origin = Triangle("Dome");
  const auto inverted = MeshHelper::CreateInvertedMesh(*origin);
  ASSERT_NE(inverted, origin);
  // Reversing the index list from 0, 1, 2 to 2, 1, 0 flips the winding, so the triangle faces the
  // other way. The normals have to flip with it, or lighting would still be worked out for the
  // outer side.
  EXPECT_EQ(inverted->triangles(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(inverted->vertices(), origin->vertices());
  EXPECT_EQ(inverted->uv(), origin->uv());
  for (const Vector3& normal : inverted->normals()) EXPECT_EQ(normal, Vector3(0, 0, 1));
  // The w of a tangent gives the sign of the bitangent, cross(normal, tangent) * w. With the
  // normal negated, negating w as well keeps the bitangent pointing where it did.
  for (const engine::Vector4& tangent : inverted->tangents())
    EXPECT_EQ(tangent, engine::Vector4(1, 0, 0, -1));
  EXPECT_EQ(origin->triangles(), (std::vector<int>{0, 1, 2})) << "the origin keeps its winding";
  EXPECT_EQ(origin->normals()[0], Vector3(0, 0, -1));
}

TEST_F(MeshHelperTest, TwoOrMoreReadableMeshesCombineIntoOneSubMeshPlacedByTheirMatrices) {
  const auto moved = glm::translate(engine::Matrix4(1.0f), Vector3(5, 0, 0));
  const std::vector<MeshHelper::MeshMatrix> meshes{{Triangle("A"), std::nullopt}, {Triangle("B"), moved}};
  const auto combined = MeshHelper::CombineMeshes(meshes);
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(combined->subMeshCount(), 1);
  ASSERT_EQ(combined->vertexCount(), 6);
  EXPECT_EQ(combined->vertices()[2], Vector3(1, 0, 0)) << "no matrix: placed as it stands";
  // Vertices are appended mesh by mesh, so index 5 is the third corner of B: (1, 0, 0) moved by 5
  // along x.
  EXPECT_EQ(combined->vertices()[5], Vector3(6, 0, 0));
  // B's own indices 0, 1, 2 are shifted by the three vertices of A in front of them. Without that
  // offset its triangle would draw A's corners a second time.
  EXPECT_EQ(combined->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(MeshHelperTest, TooFewMissingOrUnreadableMeshesCombineIntoNothing) {
  // A null result alone would not tell the refusals apart, so a row pairs its input with the one
  // error it must log.
  struct Case {
    std::vector<MeshHelper::MeshMatrix> meshes;
    const char* error;
  };
  const Case cases[] = {
      {{}, "Meshes length need to greater than 2!!!"},
      {{{Triangle("Lone"), std::nullopt}}, "Meshes length need to greater than 2!!!"},
      {{{Triangle("A"), std::nullopt},
        {Triangle("Baked", false), std::nullopt},
        {Triangle("C"), std::nullopt}},
       "Mesh Baked is not Readable"},
      {{{Triangle("A"), std::nullopt}, {nullptr, std::nullopt}}, "A mesh to combine is missing"},
  };
  for (const Case& c : cases) {
    // Errors from the previous row would still be in the log and break the count of exactly one
    // below.
    log.clear();
    EXPECT_EQ(MeshHelper::CombineMeshes(c.meshes), nullptr) << c.error;
    ASSERT_EQ(Errors().size(), 1u) << c.error;
    EXPECT_EQ(Errors()[0].message, c.error);
  }
}

TEST_F(MeshHelperTest, FiltersCombineTheirOwnCopiesInWorldSpace) {
  std::vector<engine::MeshFilter*> filters;
  // The crates stand at (0, 2, 0) and (10, 2, 0), so an ignored object position would show in the
  // result.
  for (float x : {0.0f, 10.0f}) {
    engine::SceneObject& object = engine::SceneObject::Create("Crate");
    object.transform().setPosition({x, 2, 0});
    filters.push_back(&object.AddComponent<engine::MeshFilter>());
    filters.back()->setSharedMesh(Triangle("Crate"));
  }
  // Taken before combining, because the call replaces the mesh in the filter and the comparison
  // below needs the old pointer.
  const auto shared = filters[0]->sharedMesh();
  const auto combined = MeshHelper::CombineMeshes(filters);
  ASSERT_NE(combined, nullptr);
  // Vertex 3 is the first corner of the second crate, (0, 0, 0) carried to that object's position.
  EXPECT_EQ(combined->vertices()[3], Vector3(10, 2, 0));
  EXPECT_NE(filters[0]->sharedMesh(), shared) << "each filter now holds its own copy";

  filters[1]->setSharedMesh(Triangle("Baked", false));
  EXPECT_EQ(MeshHelper::CombineMeshes(filters), nullptr);
  EXPECT_TRUE(Logged(engine::LogType::Error, "Mesh Baked is not Readable"));
}

class MaterialPropertySetterTest : public testing_support::WorldTest {
 protected:
  void TearDown() override {
    // Content is closed while the world and the folder still exist; the folder is a member and is
    // destroyed after TearDown.
    engine::Content::Close();
    WorldTest::TearDown();
  }
  MaterialPropertySetter& Load() {
    std::filesystem::create_directories(folder / "scenes");
    // Both output streams are temporaries that end with their statement, so the files are flushed
    // and closed before Open reads them.
    std::ofstream(folder / "project.yaml") << "scenes: [Main]\n";
    std::ofstream(folder / "scenes/main.yaml")
        << "scene: Main\n"
           "objects:\n"
           "  - name: Crate\n"
           "    components:\n"
           "      - {type: MeshFilter, m_Mesh: cube}\n"
           "      - type: MeshRenderer\n"
           "      - type: Kestrune.Optimizations.MaterialPropertySetter\n"
           "        m_MaterialProperties:\n"
           "          - {type: Color, propertyName: _Color, "
           "colorValue: [1, 0, 0, 1]}\n"
           "          - {type: Range, propertyName: _Glow, floatValue: 0.5}\n"
           "          - {type: Int, propertyName: _Count, floatValue: 3}\n";
    engine::Content::Open(folder.path());
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot stand
    // in a function that returns a reference.
    EXPECT_NE(engine::Scenes::LoadSceneNow("Main"), nullptr);
    return *engine::SceneObject::Find("Crate")->GetComponent<MaterialPropertySetter>();
  }
  engine::testing::TempFolder folder;
};

TEST_F(MaterialPropertySetterTest, TheAuthoredValuesReachTheRendererWhenCreatedAndUpdatesReplaceTheirEntry) {
  MaterialPropertySetter& setter = Load();
  const engine::MaterialPropertyBlock& block = setter.meshRenderer().propertyBlock();
  const int color = engine::Shader::PropertyToID("_Color"), glow = engine::Shader::PropertyToID("_Glow");
  EXPECT_EQ(block.GetColor(color), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(block.GetFloat(glow), 0.5f);
  EXPECT_FALSE(block.properties().Has(engine::Shader::PropertyToID("_Count"))) << "an Int entry sets nothing";
  EXPECT_EQ(setter.materialProperties()[0].propertyID, color) << "ids are filled from the names";

  setter.UpdateProperty({ShaderPropertyType::Color, color, 0, {}, {0, 1, 0, 1}});
  // A second update of the same id has to replace the entry left by the first, so blue wins over
  // green and the list stays at three.
  setter.UpdateProperty({ShaderPropertyType::Color, color, 0, {}, {0, 0, 1, 1}});
  EXPECT_EQ(setter.meshRenderer().propertyBlock().GetColor(color), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(setter.meshRenderer().propertyBlock().GetFloat(glow), 0.5f) << "the other values stay";
  const auto& entries = setter.materialProperties();
  ASSERT_EQ(entries.size(), 3u) << "one entry per id";
  // An updated entry moves to the end: _Color was authored first, and now it is last while another
  // entry leads the list.
  EXPECT_EQ(entries.back().propertyID, color);
  EXPECT_EQ(entries.back().colorValue, (engine::Color{0, 0, 1, 1}));
  EXPECT_NE(entries.front().propertyID, color);

  setter.UpdateProperties(setter.materialProperties());  // replaying its own list changes nothing
  EXPECT_EQ(setter.materialProperties().size(), 3u);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
