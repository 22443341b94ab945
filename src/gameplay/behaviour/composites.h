#pragma once
// The two composites: a selector takes the first child that does not fail; a sequence fails on the first
// child that fails and otherwise runs while any child runs.

#include "gameplay/behaviour/node.h"

namespace DesignPatterns {

class Selector : public BehaviorTree::Node {
 public:
  using Node::Node;
  BehaviorTree::NodeState Evaluate() override;
};

/// Children after a running one are still evaluated in the same pass.
class Sequence : public BehaviorTree::Node {
 public:
  using Node::Node;
  BehaviorTree::NodeState Evaluate() override;
};

}  // namespace DesignPatterns
