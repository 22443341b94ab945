/*
 * Links nodes into a tree and gives them two levels of data: local data climbs the Parent chain,
 * while shared data goes to the blackboard attached to this very node. Attaching a blackboard does
 * not pass it on to children.
 */
#include "gameplay/behaviour/node.h"

#include "gameplay/behaviour/behavior_tree_data_so.h"

namespace DesignPatterns::BehaviorTree {

Node::Node(std::vector<std::shared_ptr<Node>> children) {
  for (std::shared_ptr<Node>& child : children) Attach(std::move(child));
}

NodeState Node::Evaluate() { return NodeState::Failure; }

void Node::Attach(std::shared_ptr<Node> node) {
  // A raw back pointer, because children_ already holds the child by shared_ptr and an owning link
  // back would form a cycle. The node must not be null.
  node->Parent = this;
  children_.push_back(std::move(node));
}

void Node::AttachSharedData(engine::Ref<BehaviorTreeDataSO> sharedData) { m_SharedDataSO = sharedData; }

void Node::SetLocalData(const std::string& key, std::any value) { m_DataContext[key] = std::move(value); }

std::any Node::GetLocalData(const std::string& key) const {
  // The search starts here, so a key on this node hides the same key on an ancestor.
  for (const Node* at = this; at; at = at->Parent) {
    if (auto it = at->m_DataContext.find(key); it != at->m_DataContext.end()) return it->second;
  }
  return {};
}

bool Node::ClearLocalData(const std::string& key) {
  for (Node* at = this; at; at = at->Parent) {
    // Stopping at the first holder means that a value under the same key further up becomes
    // visible to GetLocalData again.
    if (at->m_DataContext.erase(key) > 0) return true;
  }
  return false;
}

void Node::SetSharedData(const std::string& key, std::any value) {
  m_SharedDataSO->SetSharedData(key, std::move(value));
}

std::any Node::GetSharedData(const std::string& key) const {
  BehaviorTreeDataSO* shared = m_SharedDataSO.get();
  return shared ? shared->GetSharedData(key) : std::any();
}

const std::any* Node::FindSharedData(const std::string& key) const {
  BehaviorTreeDataSO* shared = m_SharedDataSO.get();
  return shared ? shared->FindSharedData(key) : nullptr;
}

bool Node::ClearSharedData(const std::string& key) { return m_SharedDataSO->ClearSharedData(key); }

}  // namespace DesignPatterns::BehaviorTree
