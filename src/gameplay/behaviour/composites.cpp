/*
 * Evaluates the children in list order, starting from the first on each pass, and folds their
 * results into one stored state.
 */
#include "gameplay/behaviour/composites.h"

namespace DesignPatterns {

using BehaviorTree::NodeState;

NodeState Selector::Evaluate() {
  for (const std::shared_ptr<Node>& child : children_) {
    const NodeState result = child->Evaluate();
    if (result == NodeState::Running || result == NodeState::Success) return m_State = result;
  }
  // Reached when no child ran or succeeded, so also when there are no children.
  return m_State = NodeState::Failure;
}

NodeState Sequence::Evaluate() {
  bool anyChildRunning = false;
  for (const std::shared_ptr<Node>& child : children_) {
    switch (child->Evaluate()) {
      case NodeState::Failure:
        return m_State = NodeState::Failure;
      case NodeState::Running:
        // Remembered rather than returned, so a later failure still wins: Running, Success,
        // Failure gives Failure.
        anyChildRunning = true;
        break;
      case NodeState::Success:
        break;
    }
  }
  return m_State = anyChildRunning ? NodeState::Running : NodeState::Success;
}

}  // namespace DesignPatterns
