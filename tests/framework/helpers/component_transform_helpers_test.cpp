// Component and transform helpers: searches up and down the hierarchy, adding and removing, copying
// placements and flattening a hierarchy under a container.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/constraints.h"
#include "framework/helpers/component_helper.h"
#include "framework/helpers/transform_helper.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Two empty, unrelated types let a test start a search from one component and look for the other,
// so a hit can't simply be the component the search began at.
class Marker : public engine::Component {};
class Other : public engine::Component {};

// A new child goes after the ones already there. Tests that read GetChild(0) or compare a whole
// child list depend on this call order.
SceneObject& Child(SceneObject& parent, std::string name) {
  SceneObject& child = SceneObject::Create(std::move(name));
  child.transform().SetParent(&parent.transform(), false);
  return child;
}

// Compares each axis on its own, with a difference below 1e-4 counting as equal. Values that
// passed through a rotation or a scale division need this, since floats seldom come back exact.
bool Near(const Vector3& a, const Vector3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class ComponentHelperTest : public testing_support::WorldTest {};

TEST_F(ComponentHelperTest, TheParentWalkSkipsObjectsThatAreInactiveThemselves) {
  SceneObject& grandparent = SceneObject::Create("Grandparent");
  SceneObject& parent = Child(grandparent, "Parent");
  SceneObject& self = Child(parent, "Self");
  Marker& top = grandparent.AddComponent<Marker>();
  parent.AddComponent<Marker>();
  Other& base = self.AddComponent<Other>();
  // Self keeps its own active flag although its parent is now off. The walk reads each object's
  // own flag, so it can start at Self, pass over Parent and still go on to Grandparent.
  parent.SetActive(false);
  EXPECT_EQ(Kestrune::Helpers::ComponentHelper::GetComponentInParent<Marker>(base, false), &top);
  // With inactive objects allowed the nearest holder wins, so Parent's component comes before
  // Grandparent's.
  EXPECT_EQ(Kestrune::Helpers::ComponentHelper::GetComponentInParent<Marker>(base, true),
            parent.GetComponent<Marker>());
}

TEST_F(ComponentHelperTest, TryGetAndFindObjectOfTypeReportWhatTheyFound) {
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& hidden = Child(root, "Hidden");
  Other& base = root.AddComponent<Other>();
  Marker& marker = hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  // Starting from a valid pointer shows that a failed search overwrites the result with null; a
  // variable that began as null would prove nothing.
  Marker* found = &marker;
  EXPECT_FALSE(Kestrune::Helpers::ComponentHelper::TryGetComponentInChildren(base, found));
  EXPECT_EQ(found, nullptr);
  // The only Marker sits on an inactive object, so the search fails until inactive ones are
  // allowed. The next call also shows that the starting component may be null.
  EXPECT_EQ(Kestrune::Helpers::ComponentHelper::FindObjectOfType<Marker>(&base, false), nullptr);
  EXPECT_EQ(Kestrune::Helpers::ComponentHelper::FindObjectOfType<Marker>(nullptr, true), &marker);
  hidden.SetActive(true);
  EXPECT_TRUE(Kestrune::Helpers::ComponentHelper::TryGetComponentInChildren(base, found));
  EXPECT_EQ(found, &marker);
  // The upward search begins on the object called Hidden, which has no Other, and finds the one on
  // Root.
  Other* up = nullptr;
  EXPECT_TRUE(Kestrune::Helpers::ComponentHelper::TryGetComponentInParent(marker, up));
  EXPECT_EQ(up, &base);
}

TEST_F(ComponentHelperTest, GetOrAddAddsOnlyWhatIsMissing) {
  SceneObject& object = SceneObject::Create("Object");
  SceneObject& child = Child(object, "Child");
  Marker& added = GameObjectExtensions::GetOrAddComponent<Marker>(object);
  EXPECT_EQ(&GameObjectExtensions::GetOrAddComponent<Marker>(object), &added);
  // Destruction waits for the end of the frame, so the old component still exists here and its
  // address can't be reused. That makes the address comparison below a sound proof that a new one
  // was added.
  engine::Destroy(&added);
  EXPECT_NE(&GameObjectExtensions::GetOrAddComponent<Marker>(object), &added)
      << "one awaiting destruction is none";

  Other& below = child.AddComponent<Other>();
  child.SetActive(false);
  // With the flag set, a component on an inactive child counts as present and is returned, and
  // nothing is added to the object.
  EXPECT_EQ(&Marlpit::Extensions::GameObjectExtensions::GetOrAddComponent<Other>(object, true), &below);
  // Without the flag the child's component doesn't count, so the object receives its own; the
  // owner check tells the two apart.
  Other& own = Marlpit::Extensions::GameObjectExtensions::GetOrAddComponent<Other>(object);
  EXPECT_EQ(&own.sceneObject(), &object);
}

TEST_F(ComponentHelperTest, OnlyInChildrenAndOnlyInParentsLeaveTheObjectItselfOut) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& middle = Child(top, "Middle");
  SceneObject& bottom = Child(middle, "Bottom");
  Marker& onTop = top.AddComponent<Marker>();
  Marker& onMiddle = middle.AddComponent<Marker>();
  Marker& onBottom = bottom.AddComponent<Marker>();
  using namespace Marlpit::Extensions::ComponentExtensions;
  // The starting component is a Marker too, so a search that included its own object would return
  // two entries here and in the parent list below.
  EXPECT_EQ(GetComponentsOnlyInChildren<Marker>(onMiddle), std::vector<Marker*>{&onBottom});
  EXPECT_EQ(GetComponentsOnlyInParents<Marker>(onMiddle), std::vector<Marker*>{&onTop});
  bottom.SetActive(false);
  EXPECT_TRUE(GetComponentsOnlyInChildren<Marker>(onMiddle).empty());
  // The size of 1 shows two things at once: the inactive Bottom is back in the list, and Middle is
  // still left out.
  EXPECT_EQ(GetComponentsOnlyInChildren<Marker>(onMiddle, true).size(), 1u);
}

TEST_F(ComponentHelperTest, RemovingCountsInactiveDescendantsToo) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& hidden = Child(top, "Hidden");
  top.AddComponent<Marker>();
  hidden.AddComponent<Marker>();
  hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  using Marlpit::Extensions::GameObjectExtensions::RemoveComponentsInChildren;
  // A type that nobody carries gives a count of 0. The Marker count is one on Top plus two on the
  // inactive Hidden, so 3.
  EXPECT_EQ(RemoveComponentsInChildren<Other>(top), 0);
  EXPECT_EQ(RemoveComponentsInChildren<Marker>(top), 3);
  // The count is returned at once, but components may live on until the frame ends, so a frame
  // runs before looking for leftovers.
  Frames(1);
  EXPECT_EQ(top.GetComponentsInChildren<Marker>(true).size(), 0u);
}

class TransformHelperTest : public testing_support::WorldTest {};

TEST_F(TransformHelperTest, CloneCopiesOnlyWhatTheConstraintSelects) {
  using Kestrune::Helpers::Space;
  using Kestrune::Helpers::TransformHelper::CloneTransform;
  SceneObject& parent = SceneObject::Create("Parent");
  // The parent's offset makes local and world position differ: the target is at (1, 2, 3) locally
  // and at (11, 2, 3) in the world. Without it the two spaces couldn't be told apart.
  parent.transform().setPosition({10, 0, 0});
  SceneObject& target = Child(parent, "Target");
  target.transform().setLocalPosition({1, 2, 3});
  target.transform().setLocalEulerAngles({0, 90, 0});
  target.transform().setLocalScale({2, 2, 2});
  Transform& copy = SceneObject::Create("Copy").transform();

  // With no constraint given nothing is selected, so the copy keeps the position 0 and scale 1 it
  // was created with.
  CloneTransform(copy, target.transform());
  EXPECT_EQ(copy.localPosition(), Vector3(0));
  EXPECT_EQ(copy.localScale(), Vector3(1));

  CloneTransform(copy, target.transform(), TransformConstraint::All, Space::Self);
  EXPECT_EQ(copy.localPosition(), Vector3(1, 2, 3));
  EXPECT_TRUE(Near(copy.localEulerAngles(), {0, 90, 0}));
  EXPECT_EQ(copy.localScale(), Vector3(2));

  // With no space given the world position is copied, 10 + 1 = 11 on x. The copy has no parent, so
  // its local position is the same and the reset below has something to undo.
  CloneTransform(copy, target.transform(), TransformConstraint::Position);
  EXPECT_EQ(copy.position(), Vector3(11, 2, 3));

  Kestrune::Helpers::TransformHelper::ResetTransform(copy);
  EXPECT_EQ(copy.localPosition(), Vector3(0));
  EXPECT_EQ(copy.localScale(), Vector3(1));
}

TEST_F(TransformHelperTest, CopyingAPlacementMapsTheWorldScaleIntoTheParent) {
  SceneObject& scaled = SceneObject::Create("Scaled");
  // The copy's parent doubles everything, so a world scale of 4 needs a local scale of 4 / 2 = 2.
  // Copying the local 4 unchanged would give a world scale of 8.
  scaled.transform().setLocalScale({2, 2, 2});
  SceneObject& copy = Child(scaled, "Copy");
  SceneObject& other = SceneObject::Create("Other");
  other.transform().setPosition({1, 2, 3});
  other.transform().setLocalScale({4, 4, 4});
  // This child stands at (1, 2 + 4 * 1, 3) = (1, 6, 3) in the world. The copy has a child of the
  // same name, which gives the recursion a counterpart to place.
  Child(other, "A").transform().setLocalPosition({0, 1, 0});
  Child(copy, "A");

  TarnwickGames::Utils::TransformExt::CopyTransfromRecursive(copy.transform(), other.transform());
  EXPECT_TRUE(Near(copy.transform().position(), {1, 2, 3}));
  EXPECT_TRUE(Near(copy.transform().localScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(copy.transform().lossyScale(), {4, 4, 4}));
  EXPECT_TRUE(Near(copy.transform().GetChild(0).position(), other.transform().GetChild(0).position()));
  EXPECT_TRUE(Near(copy.transform().GetChild(0).lossyScale(), {4, 4, 4}));
}

TEST_F(TransformHelperTest, CollapsingPutsEveryDescendantUnderTheContainerWhereItWas) {
  SceneObject& container = SceneObject::Create("Container");
  SceneObject& top = SceneObject::Create("Top");
  top.transform().setPosition({5, 0, 0});
  // The turn makes local and world offsets differ, so keeping the local positions while changing
  // parents would move the children and fail the position check.
  top.transform().setEulerAngles({0, 90, 0});
  // Top comes first, then each child followed by its grandchild: 1 + 4 * 2 = 9 objects, with
  // Child0 at index 1. The checks below rely on this order.
  std::vector<SceneObject*> all{&top};
  for (int i = 0; i < 4; ++i) {
    SceneObject& child = Child(top, "Child" + std::to_string(i));
    child.transform().setLocalPosition({float(i), 1, 0});
    all.push_back(&child);
    all.push_back(&Child(child, "Grandchild"));
    all.back()->transform().setLocalPosition({0, 0, 2});
  }
  // World positions must be read before the collapse, which gives every object a new parent.
  std::vector<Vector3> before;
  for (SceneObject* object : all) before.push_back(object->transform().position());

  TarnwickGames::Utils::TransformExt::CollapseHierarchy(top.transform(), true, &container.transform());
  EXPECT_EQ(container.transform().childCount(), all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->transform().parent(), &container.transform());
    EXPECT_TRUE(Near(all[i]->transform().position(), before[i])) << all[i]->name();
  }
  EXPECT_EQ(top.GetComponent<engine::ParentConstraint>(), nullptr) << "it had no parent";
  SceneObject& child0 = *all[1];
  auto* constraint = child0.GetComponent<engine::ParentConstraint>();
  ASSERT_NE(constraint, nullptr);
  // The constraint points at the former parent, which is now a sibling under the container.
  EXPECT_EQ(constraint->GetSource(0).sourceTransform.get(), &top.transform());
  Frames(2);
  EXPECT_TRUE(Near(child0.transform().position(), before[1])) << "the constraint holds it in place";
  // Child0 no longer hangs below Top, so only the constraint can carry it along, from (5, 1, 0) to
  // (5, 4, 0). The frames on either side give the constraint time to act.
  top.transform().Translate({0, 3, 0}, true);
  Frames(2);
  EXPECT_TRUE(Near(child0.transform().position(), before[1] + Vector3(0, 3, 0))) << "and it follows";
}

TEST_F(TransformHelperTest, ChildrenAreListedInOrderAndDestroyedAtTheEndOfTheFrame) {
  SceneObject& parent = SceneObject::Create("Parent");
  // A parent without children is accepted and left as it is.
  TarnwickGames::Utils::TransformExt::DestroyChildren(parent.transform());
  SceneObject& a = Child(parent, "A");
  SceneObject& b = Child(parent, "B");
  EXPECT_EQ(TarnwickGames::Utils::TransformExt::GetChildren(parent.transform()),
            (std::vector<Transform*>{&a.transform(), &b.transform()}));
  // The Ref turns false once its object is destroyed, so it can be asked after the frame, when the
  // plain references a and b must no longer be used.
  engine::Ref<SceneObject> refA(a);
  TarnwickGames::Utils::TransformExt::DestroyChildren(parent.transform());
  EXPECT_TRUE(refA);
  Frames(1);
  EXPECT_FALSE(refA);
  EXPECT_EQ(parent.transform().childCount(), 0u);
}

}  // namespace
