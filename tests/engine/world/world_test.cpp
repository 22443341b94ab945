// The engine's parts joined in one world, the content's WorldTest scene: a force-driven humanoid walks
// a navigation path round a wall, strikes, falls as a ragdoll and comes to rest; the same seed gives
// the same run; and the drawn picture shows the lit, shadowed room and the posed figure.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "framework/physics/dragdoll_controller.h"
#include "framework/physics/force_based_character_controller.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using engine::HumanBodyBones;
using engine::Vector3;

// Plays a complete scene through the real content, physics, animation and navigation, and gathers
// what happened in an Outcome that the tests judge afterwards. Load must come first: it rebuilds
// the world and looks up the walker's components, which Walk, Strike and Fall then drive in that
// order, because Fall switches off the controller and animator the other two need. Play chains
// them for one seed. The picture tests add a window on top, take screenshots between the phases
// and measure their pixels.
const std::string kContent = DUSKVANE_SOURCE_DIR "/content";
const Vector3 kGoal(-3, 0, 3.5f);    // behind the wall, as seen from the start
constexpr float kWallFront = -0.2f;  // the wall's faces along z, metres
constexpr float kWallBack = 0.2f;
constexpr float kWallEnd = 2;      // its open end along x
constexpr float kCorner = 0.3f;    // metres: near enough to a corner to head for the next
constexpr float kArrived = 0.15f;  // metres from the goal
// Fifteen seconds at 60 frames a second: the limit that ends a walk which gets stuck.
constexpr int kMaxWalkFrames = 900;

// Leaves out y, so a height difference between the figure and a path corner does not count as
// distance.
float Horizontal(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

/// What one run leaves behind.
struct Outcome {
  // Stays false when the walk runs out of frames far from the goal.
  bool reached = false;
  size_t corners = 0;
  float strideSpread = 0;  // metres: the largest distance of the feet along the walk
  bool enteredWall = false;
  bool struck = false;
  float handSwing = 0;        // metres that the right hand moved while striking
  // Fall fills this list and the two after it together, so one index means the same body in all
  // three.
  std::vector<Vector3> rest;  // every ragdoll body at the end
  std::vector<float> restSpeed;
  std::vector<std::string> names;
};

class WorldSceneTest : public testing_support::WorldTest {
 protected:
  // The last argument, 0, keeps a video driver that the environment already names. The variable
  // has to be set before a window is opened, which the derived fixture does after this method.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WorldTest::SetUp();
    engine::Shader::SetFolder(kContent + "/shaders");
  }
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }

  /// Loads the scene afresh, with the random generator at `seed`, and bakes its navigation.
  void Load(uint64_t seed) {
    engine::World::Reset();
    engine::Content::Close();
    engine::Content::Open(kContent);
    engine::Random::InitState(seed);
    ASSERT_NE(engine::Scenes::LoadSceneNow("WorldTest"), nullptr);
    ASSERT_TRUE(engine::NavMesh::Bake(engine::LayerMask::GetMask({"Default"}),
                                      engine::LayerMask::GetMask({"UnInteractable"})));
    // The reset has made pointers from an earlier load stale, so they are all looked up again.
    walker = engine::SceneObject::Find("Walker");
    ASSERT_NE(walker, nullptr);
    mover = walker->GetComponent<TarnwickGames::ForceBasedCharacterController>();
    animator = walker->GetComponent<engine::Animator>();
    ragdoll = walker->GetComponent<TarnwickGames::DragdollController>();
    ASSERT_TRUE(mover && animator && ragdoll);
  }

  /// Walks the path's corners: full walking speed towards the next, the walk clip while moving.
  void Walk(Outcome& run, const std::function<void(int)>& onFrame = nullptr) {
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(walker->transform().position(), kGoal, path));
    ASSERT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete);
    run.corners = path.corners().size();
    // Corner 0 is the start of the path, where the walker already stands.
    size_t next = 1;
    for (int frame = 0; frame < kMaxWalkFrames && next < path.corners().size(); ++frame) {
      const Vector3 at = walker->transform().position();
      Vector3 to = path.corners()[next] - at;
      to.y = 0;
      const bool last = next + 1 == path.corners().size();
      // Passing a corner costs a count of the loop but simulates no frame. Passing the last one
      // ends the loop through its condition.
      if (Horizontal(to) < (last ? kArrived : kCorner)) {
        ++next;
        continue;
      }
      // The check above leaves a distance of at least 0.15 m, so there is no zero vector to
      // normalize. On the last leg the speed falls with the distance, for example to 0.4 at 0.4 m,
      // so the walker does not overshoot the goal.
      mover->SetMoveDirection(glm::normalize(to) * (last ? std::min(1.0f, Horizontal(to)) : 1.0f));
      animator->SetFloat("Forward", 0.5f);
      Frames(1);
      const Vector3 now = walker->transform().position();
      // The wall's outline is widened by 0.25 m and has no limit towards negative x: a centre at x
      // = 1, z = 0.4 counts as inside, one at x = 2.3 does not. A single such frame marks the run.
      run.enteredWall |= now.x < kWallEnd + 0.25f && now.z > kWallFront - 0.25f && now.z < kWallBack + 0.25f;
      const Vector3 forward = walker->transform().forward();
      // Projecting onto the forward direction leaves out the sideways gap between the feet, so
      // standing with the feet apart is not taken for a stride. Either foot may lead, hence the
      // absolute value below.
      const float spread = glm::dot(animator->GetBoneTransform(HumanBodyBones::LeftFoot)->position() -
                                        animator->GetBoneTransform(HumanBodyBones::RightFoot)->position(),
                                    forward);
      run.strideSpread = std::max(run.strideSpread, std::abs(spread));
      if (onFrame) onFrame(frame);
    }
    mover->SetMoveDirection(Vector3(0));
    animator->SetFloat("Forward", 0);
    Vector3 off = walker->transform().position() - kGoal;
    // The position is the one the loop last checked, since no frame has run after it; the extra
    // 0.05 m is tolerance.
    run.reached = Horizontal(off) < kArrived + 0.05f;
  }

  void Strike(Outcome& run) {
    animator->SetBool("Armed", true);
    animator->SetLayerWeight(1, 1);
    // Lets the figure settle into its armed pose, so that raising the arm is not measured as part
    // of the strike.
    Frames(20);
    const Vector3 before = animator->GetBoneTransform(HumanBodyBones::RightHand)->position();
    animator->SetTrigger("Attack");
    for (int frame = 0; frame < 30; ++frame) {
      Frames(1);
      // The state may last for only some of the 30 frames, so one sighting is enough.
      run.struck |= animator->GetCurrentStateName(1) == "Strike";
      // Keeps the largest distance from the starting point, not the length of the path the hand
      // took.
      run.handSwing =
          std::max(run.handSwing,
                   glm::length(animator->GetBoneTransform(HumanBodyBones::RightHand)->position() - before));
    }
  }

  /// The ragdoll takes over from the pose the figure stands in, pushed a little by chance.
  void Fall(Outcome& run, int frames) {
    // The returned bone is not needed; the call is made for its effect.
    animator->GetBoneTransform(HumanBodyBones::Hips);  // poses the bones the bodies start from
    // The controller and the animator go off before the ragdoll comes on, so they do not go on
    // driving the figure it takes over.
    mover->setEnabled(false);
    animator->setEnabled(false);
    ragdoll->setEnabled(true);
    // The sideways part comes from the seeded generator, which is how the seed shapes the fall.
    const Vector3 push(engine::Random::Range(-1.0f, 1.0f), 0, 1);
    ragdoll->AddForce(push * 12.0f, ragdoll->mSpine->position(), 1, engine::ForceMode::Impulse);
    Frames(frames);
    // A fixed order of eleven bodies lets two runs be compared index by index.
    for (engine::Rigidbody* body :
         {ragdoll->pelvis.get(), ragdoll->lHip.get(), ragdoll->lKnee.get(), ragdoll->rHip.get(),
          ragdoll->rKnee.get(), ragdoll->lArm.get(), ragdoll->lElbow.get(), ragdoll->rArm.get(),
          ragdoll->rElbow.get(), ragdoll->mSpine.get(), ragdoll->head.get()}) {
      run.names.push_back(body->sceneObject().name());
      run.rest.push_back(body->transform().position());
      run.restSpeed.push_back(glm::length(body->velocity()));
    }
  }

  Outcome Play(uint64_t seed) {
    Outcome run;
    Load(seed);
    // After a failed load the component pointers may be null. The empty outcome returned here then
    // fails the caller's check on the number of bodies.
    if (HasFatalFailure()) return run;
    Frames(10);
    Walk(run);
    Strike(run);
    Fall(run, 360);
    return run;
  }

  engine::SceneObject* walker = nullptr;
  TarnwickGames::ForceBasedCharacterController* mover = nullptr;
  engine::Animator* animator = nullptr;
  TarnwickGames::DragdollController* ragdoll = nullptr;
};

TEST_F(WorldSceneTest, TheHumanoidWalksRoundTheWallStrikesThenFallsAndRestsOnTheFloor) {
  const Outcome run = Play(7);
  // Start, at least one turn and goal: a straight path would have only two corners.
  EXPECT_GE(run.corners, 3u) << "the path turns round the wall's end";
  EXPECT_TRUE(run.reached) << "it arrived behind the wall";
  EXPECT_FALSE(run.enteredWall);
  EXPECT_GT(run.strideSpread, 0.2f) << "its feet stepped out while it walked";
  EXPECT_TRUE(run.struck);
  EXPECT_GT(run.handSwing, 0.2f) << "the strike swung its arm";
  ASSERT_EQ(run.rest.size(), 11u);
  for (size_t i = 0; i < run.rest.size(); ++i) {
    EXPECT_GT(run.rest[i].y, 0.0f) << run.names[i] << " stays above the floor";
    EXPECT_LT(run.rest[i].y, 0.45f) << run.names[i] << " lies on the floor";
    EXPECT_LT(run.restSpeed[i], 0.1f) << run.names[i] << " has come to rest";
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front().message;
}

TEST_F(WorldSceneTest, TheSameSeedGivesTheSameRunBitForBit) {
  const Outcome first = Play(11);
  const Outcome second = Play(11);
  ASSERT_EQ(first.rest.size(), second.rest.size());
  // Two runs that both failed to load would have equal, empty lists and pass the loop below
  // without comparing anything.
  ASSERT_FALSE(first.rest.empty());
  for (size_t i = 0; i < first.rest.size(); ++i) {
    // Compares the bytes, which is stricter than ==: 0.0 and -0.0 would count as different.
    EXPECT_EQ(std::memcmp(&first.rest[i], &second.rest[i], sizeof(Vector3)), 0) << first.names[i];
  }
  const Outcome other = Play(12);
  bool differs = false;
  for (size_t i = 0; i < other.rest.size(); ++i) differs |= other.rest[i] != first.rest[i];
  EXPECT_TRUE(differs) << "the seed decides the push, so another seed falls elsewhere";
}

TEST_F(WorldSceneTest, BodiesAreDrawnBetweenTheirSteps) {
  Load(3);
  Frames(10);
  engine::Rigidbody* capsule = mover->rb.get();
  const engine::Renderer* figure = engine::SceneObject::Find("Body")->GetComponent<engine::Renderer>();
  ASSERT_TRUE(capsule && figure);
  mover->SetMoveDirection({1, 0, 0});
  // Frames of 1/60 s against steps of 1/50 s: most frames fall between two steps.
  int between = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    // Column 3 of the matrix holds the translation.
    const Vector3 drawn(figure->DrawMatrix()[3]);
    // The figure must be shifted by as much as the capsule's smoothed position differs from its
    // stepped one. With the capsule at x = 1.00, smoothed to 0.97, a figure at 1.00 is drawn at
    // 0.97.
    const Vector3 expected =
        capsule->interpolatedPosition() - capsule->transform().position() + figure->transform().position();
    EXPECT_NEAR(glm::length(drawn - expected), 0, 1e-4f) << "frame " << frame;
    // Counts frames with a shift of more than a millimetre; without them the check above would
    // also pass if nothing were smoothed.
    if (glm::length(drawn - figure->transform().position()) > 1e-3f) ++between;
  }
  EXPECT_GT(between, 10) << "the figure is drawn short of its body's last step";
}

class WorldPictureTest : public WorldSceneTest {
 protected:
  // The base sets the video driver and the shader folder before the window opens. Skipping here
  // keeps the test body from running.
  void SetUp() override {
    WorldSceneTest::SetUp();
    engine::Window::Open({kWidth, kHeight}, "test", true);
    if (!engine::Rendering::Available()) GTEST_SKIP() << "no OpenGL ES 3.0 context can be made here";
  }

  // Reads the written file back, so the tests judge the saved picture. When the environment
  // variable is set, a copy is kept in the folder it names, which must already exist; a copy from
  // an earlier run is replaced.
  std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
    const auto file = m_Folder / (name + ".png");
    engine::Screenshot(file);
    if (const char* keep = std::getenv("DUSKVANE_KEEP_SCREENSHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return engine::Texture2D::Load(file.string());
  }

  /// Pixels near the shirt's colour: how much of the figure shows.
  static int ShirtPixels(engine::Texture2D& picture) {
    int count = 0;
    // Blue has to stand well above red, which leaves out grey and bright surfaces: (40, 60, 120)
    // counts, while (100, 100, 120) does not, since 120 is not above 130.
    for (const engine::Color32& c : picture.GetPixels32()) count += c.b > c.r + 30 && c.b > 90 && c.g > 45;
    return count;
  }

  static constexpr int kWidth = 270, kHeight = 480;
  engine::testing::TempFolder m_Folder;
};

TEST_F(WorldPictureTest, TheRoomIsLitAndShadowedAndTheFigureIsDrawnPosed) {
  Load(5);
  Frames(10);
  auto standing = Shoot("world_standing");
  const int standingShirt = ShirtPixels(*standing);
  EXPECT_GT(standingShirt, 40) << "the figure's shirt shows";

  Outcome run;
  engine::Renderer* figure = engine::SceneObject::Find("Body")->GetComponent<engine::Renderer>();
  std::shared_ptr<engine::Texture2D> walking;
  Walk(run, [&](int frame) {
    // Taken about a second into the walk. A loop count spent on passing a corner makes no
    // callback, so the picture could be missed; the assertion after the walk guards its use.
    if (frame == 60) walking = Shoot("world_walking");
  });
  ASSERT_TRUE(walking);
  EXPECT_TRUE(figure->isVisible());
  Strike(run);
  Shoot("world_strike");
  Fall(run, 240);
  auto fallen = Shoot("world_fallen");
  // A lower bound than for the standing figure, as a body lying down may show less of its shirt.
  EXPECT_GT(ShirtPixels(*fallen), 20) << "the fallen figure is drawn where it lies";

  // The floor in the open is brighter than the floor in the wall's shadow, and both are lit.
  const auto pixels = standing->GetPixels32();
  float brightest = 0, darkest = 255;
  for (int y = 0; y < kHeight; ++y) {
    // Reads the middle pixel of each row: row y starts at y * 270, and 135 is the centre column.
    const engine::Color32& c = pixels[size_t(y) * kWidth + kWidth / 2];
    // Weights that add up to 1 keep the brightness between 0 and 255, so the start values above
    // are the opposite ends of its range.
    const float b = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    brightest = std::max(brightest, b);
    darkest = std::min(darkest, b);
  }
  EXPECT_GT(brightest - darkest, 15) << "light and shadow differ down the middle of the picture";
  EXPECT_TRUE(Errors().empty()) << Errors().front().message;
}

TEST_F(WorldSceneTest, EachRendererRecoloursItsOwnFigureOneSlotPerModelMaterial) {
  Load(5);
  auto* first = engine::SceneObject::Find("Body")->GetComponent<engine::Renderer>();
  ASSERT_NE(first, nullptr);
  // The copy must have materials of its own; with shared ones the recolouring below would show on
  // both figures.
  auto* second = engine::Instantiate(first->sceneObject()).GetComponent<engine::Renderer>();
  ASSERT_EQ(second->materialCount(), 5) << "Skin, Shirt, Pants, Shoes, Hair";
  const engine::Color red{0.8f, 0.1f, 0.1f, 1};
  second->materials()[1]->setColor(red);
  std::vector<engine::RenderPiece> ours, theirs;
  first->Build({}, ours);
  second->Build({}, theirs);
  ASSERT_EQ(ours.size(), 5u) << "every part of the figure is drawn";
  ASSERT_EQ(theirs.size(), 5u);
  // The colour checks below read the vertex that each piece's first index points to.
  for (const auto& piece : ours) EXPECT_FALSE(piece.indices.empty());
  EXPECT_EQ(theirs[1].vertices[theirs[1].indices[0]].color, engine::PackColor(red));
  // Slot 1 is the shirt, the one that was recoloured; slot 0, the skin, was left alone and has to
  // match in both figures.
  EXPECT_EQ(ours[1].vertices[ours[1].indices[0]].color, engine::PackColor(first->MaterialAt(1)->color()))
      << "the other figure keeps its shirt";
  EXPECT_EQ(ours[0].vertices[ours[0].indices[0]].color, theirs[0].vertices[theirs[0].indices[0]].color)
      << "and both keep the same skin";
}

}  // namespace
