// The smoothed follow transform: how far each frame moves, that every move ends exactly, which target
// wins, immediate setters, rotations within tolerance and world scales under a scaled parent.
#include "ui/widgets/lazy_transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/world.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class LazyTransformTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    parent = &SceneObject::Create("Parent");
    object = &SceneObject::Create("Marker");
    object->transform().SetParent(&parent->transform(), false);
    lazy = &object->AddComponent<LazyTransform>();
  }

  engine::Transform& Moved() { return object->transform(); }

  SceneObject* parent = nullptr;
  SceneObject* object = nullptr;
  LazyTransform* lazy = nullptr;
};

TEST_F(LazyTransformTest, EachFrameCoversItsShareOfWhatRemainsAndTheMoveEndsExactly) {
  lazy->SetPosition({10, 0, 0});
  Frames(1);
  EXPECT_NEAR(Moved().position().x, 10.0f / 30, 1e-4f) << "1/60 s of a 0.5 s delay";
  Frames(1);
  EXPECT_NEAR(Moved().position().x, 10.0f / 30 + (10 - 10.0f / 30) / 30, 1e-4f);
  int frames = 2;
  while (lazy->positionDirty() && frames < 2000) {
    const float before = Moved().position().x;
    Frames(1);
    ++frames;
    if (lazy->positionDirty()) {
      EXPECT_GE(Moved().position().x - before, 0.001f - 1e-6f) << "the minimum step";
    }
  }
  EXPECT_LT(frames, 2000);
  EXPECT_EQ(Moved().position(), Vector3(10, 0, 0));
}

TEST_F(LazyTransformTest, TheLastTargetSetChoosesTheSpaceFollowed) {
  parent->transform().setPosition({100, 0, 0});
  lazy->SetPosition({5, 5, 0});
  lazy->SetLocalPosition({1, 2, 3});
  EXPECT_EQ(lazy->Position(), Vector3(101, 2, 3)) << "recomputed from the local target";
  lazy->delayTime = 0;  // lands at the next late update
  Frames(1);
  EXPECT_EQ(Moved().localPosition(), Vector3(1, 2, 3));
  EXPECT_FALSE(lazy->positionDirty());
}

TEST_F(LazyTransformTest, AnImmediatePositionMovesAtOnceAndCancelsALazyMove) {
  lazy->SetPosition({10, 0, 0});
  Frames(3);
  lazy->updateMode = LazyTransform::UpdateMode::Immediately;
  lazy->SetPosition({-4, 0, 0});
  EXPECT_EQ(Moved().position(), Vector3(-4, 0, 0));
  EXPECT_FALSE(lazy->positionDirty());
  Frames(5);
  EXPECT_EQ(Moved().position(), Vector3(-4, 0, 0));
}

TEST_F(LazyTransformTest, RotationsApproachByAngleAndATargetWithinToleranceIsTaken) {
  const Quaternion quarter = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
  lazy->SetRotation(quarter);
  Frames(1);
  const float angle = glm::degrees(glm::angle(Moved().rotation()));
  EXPECT_NEAR(angle, 3, 0.01f) << "1/30 of 90 degrees";
  lazy->Stop();
  EXPECT_FALSE(lazy->rotationDirty()) << "stopped where it stands";

  // 0.1 degrees is within the tolerance; a step would have turned a tenth of it.
  const Quaternion nearly = glm::angleAxis(glm::radians(0.1f), Vector3(0, 0, 1)) * Moved().localRotation();
  lazy->SetLocalRotation(nearly);
  Frames(1);
  EXPECT_EQ(Moved().localRotation(), nearly);
  EXPECT_FALSE(lazy->rotationDirty());
}

TEST_F(LazyTransformTest, AWorldScaleUnderADoubledParentIsHalvedLocally) {
  parent->transform().setLocalScale({2, 2, 2});
  lazy->SetScale({3, 1, 4});
  EXPECT_EQ(lazy->LocalScale(), Vector3(1.5f, 0.5f, 2));
  lazy->delayTime = 0;
  Frames(1);
  EXPECT_EQ(Moved().localScale(), Vector3(1.5f, 0.5f, 2));
  EXPECT_EQ(Moved().lossyScale(), Vector3(3, 1, 4));
}

}  // namespace
