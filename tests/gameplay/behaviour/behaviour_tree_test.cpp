// The behaviour tree: composites decide by their children's results, local data is found through the
// ancestors, the blackboard is shared and cleared, and tree components evaluate while enabled.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/behaviour/composites.h"
#include "gameplay/behaviour/tree.h"
#include "support/world.h"

namespace {

using DesignPatterns::Selector;
using DesignPatterns::Sequence;
using DesignPatterns::BehaviorTree::Node;
using DesignPatterns::BehaviorTree::NodeState;

/// Answers a fixed result and counts its evaluations.
class Fixed : public Node {
 public:
  explicit Fixed(NodeState result) : result(result) {}
  NodeState Evaluate() override {
    ++evaluations;
    // Stores the result as well as returning it, so that state() agrees with the last evaluation.
    return m_State = result;
  }
  NodeState result;
  int evaluations = 0;
};

struct CompositeCase {
  const char* name;
  bool selector;
  std::vector<NodeState> children;
  NodeState expected;
  // Runs parallel to `children`: entry i is how often child i must be evaluated. A 0 marks a child
  // that the composite must not reach, as in {R, S} with {1, 0} for the selector.
  std::vector<int> evaluations;  // per child
};

TEST(BehaviourTree, CompositesDecideByTheirChildren) {
  // The two composites treat Running differently. A selector stops at it, while a sequence goes
  // on, since a later failure still outweighs it: {R, F} gives F with both children evaluated.
  const NodeState R = NodeState::Running, S = NodeState::Success, F = NodeState::Failure;
  const std::vector<CompositeCase> cases = {
      {"empty selector fails", true, {}, F, {}},
      {"empty sequence succeeds", false, {}, S, {}},
      {"selector stops at a running child", true, {R, S}, R, {1, 0}},
      {"selector takes the first success", true, {F, S, F}, S, {1, 1, 0}},
      {"selector of failures fails", true, {F, F}, F, {1, 1}},
      {"sequence goes past a running child to a failure", false, {R, F}, F, {1, 1}},
      {"sequence stops at a failure", false, {F, S}, F, {1, 0}},
      {"sequence runs while a child runs", false, {R, S}, R, {1, 1}},
      {"sequence of successes succeeds", false, {S, S}, S, {1, 1}},
  };
  for (const CompositeCase& c : cases) {
    std::vector<std::shared_ptr<Node>> children;
    // Plain pointers beside the owning list, because the counters belong to Fixed and cannot be
    // reached through Node. They stay valid as long as `children` does, to the end of this round.
    std::vector<Fixed*> fixed;
    for (NodeState state : c.children) {
      auto child = std::make_shared<Fixed>(state);
      fixed.push_back(child.get());
      children.push_back(child);
    }
    std::shared_ptr<Node> composite = c.selector
                                          ? std::shared_ptr<Node>(std::make_shared<Selector>(children))
                                          : std::shared_ptr<Node>(std::make_shared<Sequence>(children));
    EXPECT_EQ(composite->Evaluate(), c.expected) << c.name;
    // The composite must also store what it returned, for callers that read its state later
    // without evaluating again.
    EXPECT_EQ(composite->state(), c.expected) << c.name;
    for (size_t i = 0; i < fixed.size(); ++i) {
      EXPECT_EQ(fixed[i]->evaluations, c.evaluations[i]) << c.name << ", child " << i;
      // The parent link is set by the composite's constructor; a child is created without knowing
      // where it will be placed.
      EXPECT_EQ(fixed[i]->Parent, composite.get()) << c.name;
    }
  }
}

TEST(BehaviourTree, TheBaseNodeFailsAndStoresNothing) {
  Node node;
  EXPECT_EQ(node.Evaluate(), NodeState::Failure);
  // The state is still the initial Running although Evaluate has just answered Failure. A node
  // type that wants state() to follow its result has to store it itself.
  EXPECT_EQ(node.state(), NodeState::Running);
}

TEST(BehaviourTree, LocalDataIsFoundThroughTheAncestorsAndClearedAtTheNearestHolder) {
  auto leaf = std::make_shared<Node>();
  auto parent = std::make_shared<Node>(std::vector<std::shared_ptr<Node>>{leaf});
  // The tree is built from the leaf upwards, because a node receives its children at construction.
  // Lookups run the other way, from the leaf through `parent` to `root`.
  Node root(std::vector<std::shared_ptr<Node>>{parent});
  root.SetLocalData("alarm", 3);
  EXPECT_EQ(std::any_cast<int>(leaf->GetLocalData("alarm")), 3) << "from the grandparent";
  parent->SetLocalData("spot", 1);
  leaf->SetLocalData("spot", 2);
  EXPECT_EQ(std::any_cast<int>(leaf->GetLocalData("spot")), 2) << "its own value first";
  // Both `leaf` and `parent` hold "spot". Clearing from the leaf removes the 2 and uncovers the 1
  // above it, so a cleared key may still have a value when it is read again.
  EXPECT_TRUE(leaf->ClearLocalData("spot"));
  EXPECT_EQ(std::any_cast<int>(leaf->GetLocalData("spot")), 1) << "only the nearest holder lost it";
  EXPECT_FALSE(leaf->GetLocalData("nowhere").has_value());
  // A missing key gives an empty value or false, not an exception. Only the any_cast on an empty
  // value would throw.
  EXPECT_FALSE(leaf->ClearLocalData("nowhere"));
}

class BlackboardTest : public testing_support::WorldTest {};

TEST_F(BlackboardTest, TreesShareTheBlackboardUntilItIsClearedOrGone) {
  auto blackboard = engine::Assets::Make<BehaviorTreeDataSO>();
  Node a, b, orphan;
  a.AttachSharedData(blackboard.get());
  b.AttachSharedData(blackboard.get());
  a.SetSharedData("LastKnownPosition", engine::Vector3(1, 0, 2));
  EXPECT_EQ(std::any_cast<engine::Vector3>(b.GetSharedData("LastKnownPosition")), engine::Vector3(1, 0, 2));
  EXPECT_FALSE(orphan.GetSharedData("LastKnownPosition").has_value()) << "no blackboard: nothing";
  EXPECT_TRUE(b.ClearSharedData("LastKnownPosition"));
  // The result tells whether there was something to remove, so the second call answers false. `b`
  // could clear what `a` had written because both use the same store.
  EXPECT_FALSE(b.ClearSharedData("LastKnownPosition"));
  a.SetSharedData("DetectedPosition", engine::Vector3(3));
  blackboard->ClearAllSharedData();
  EXPECT_FALSE(a.GetSharedData("DetectedPosition").has_value());
  EXPECT_FALSE(a.ClearSharedData("DetectedPosition"));
  // Written again after the clearing, so that the last check finds nothing because the blackboard
  // is gone and not because the key was missing already.
  a.SetSharedData("DetectedPosition", engine::Vector3(3));
  // Attaching gives a node no ownership: dropping this handle ends the blackboard while `a` and
  // `b` are still attached to it.
  blackboard.reset();
  Frames(1);
  EXPECT_FALSE(a.GetSharedData("DetectedPosition").has_value()) << "a destroyed blackboard answers nothing";
}

/// Counts its evaluations.
class Counting : public Node {
 public:
  NodeState Evaluate() override {
    ++count;
    return NodeState::Running;
  }
  int count = 0;
};

class FrameTree : public DesignPatterns::Tree {
 public:
  // Kept by the component as well as handed out by SetupTree, so the test reads the counter of the
  // very node that the tree evaluates.
  std::shared_ptr<Counting> counting = std::make_shared<Counting>();
  int builds = 0;

 protected:
  std::shared_ptr<Node> SetupTree() override {
    ++builds;
    return counting;
  }
};

class StepTree : public DesignPatterns::FixedUpdateTree {
 public:
  // Evaluated per physics step and not per frame, so its count follows the elapsed time and
  // differs from the frame count.
  std::shared_ptr<Counting> counting = std::make_shared<Counting>();

 protected:
  std::shared_ptr<Node> SetupTree() override { return counting; }
};

TEST_F(BlackboardTest, TreeComponentsEvaluateOncePerFrameOrStepWhileEnabled) {
  engine::SceneObject& guard = engine::SceneObject::Create("Guard");
  FrameTree& frameTree = guard.AddComponent<FrameTree>();
  StepTree& stepTree = guard.AddComponent<StepTree>();
  Frames(30);  // half a second: 25 physics steps of 0.02 s
  EXPECT_EQ(frameTree.builds, 1);
  EXPECT_EQ(frameTree.counting->count, 30);
  EXPECT_EQ(stepTree.counting->count, 25);
  // Disabling stops the evaluation but keeps the nodes with all they have stored.
  frameTree.setEnabled(false);
  stepTree.setEnabled(false);
  Frames(30);
  EXPECT_EQ(frameTree.counting->count, 30) << "paused";
  EXPECT_EQ(stepTree.counting->count, 25);
  frameTree.setEnabled(true);
  Frames(1);
  EXPECT_EQ(frameTree.builds, 1) << "resumed with the same nodes";
  // 30 from the first run and 1 from the single frame after resuming: the frames spent disabled
  // are not made up for.
  EXPECT_EQ(frameTree.counting->count, 31);
}

}  // namespace
