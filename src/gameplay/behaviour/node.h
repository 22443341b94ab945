#pragma once
// The behaviour tree's node: a result of its last evaluation, a parent, children in attach order, its own
// local data (looked up through its ancestors) and the blackboard that it shares with other trees.

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"

namespace DesignPatterns::BehaviorTree {

ENGINE_ENUM(NodeState, int, Running = 0, Success = 1, Failure = 2)

/// Nodes are plain objects; a parent owns its children, and whoever builds a tree owns its root.
class Node {
 public:
  Node() = default;
  /// Attaches every child in list order.
  explicit Node(std::vector<std::shared_ptr<Node>> children);
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// The base answers Failure and stores nothing; concrete nodes override it.
  virtual NodeState Evaluate();

  void Attach(std::shared_ptr<Node> node);
  void AttachSharedData(engine::Ref<BehaviorTreeDataSO> sharedData);

  /// Local data: a key set on this node, else on the nearest ancestor that holds it; an empty value when
  /// none up to the root does.
  void SetLocalData(const std::string& key, std::any value);
  std::any GetLocalData(const std::string& key) const;
  /// Removes the key from the nearest holder only; false when no node up to the root holds it.
  bool ClearLocalData(const std::string& key);

  /// The blackboard. Reading without one (or after it was destroyed) answers an empty value; writing and
  /// clearing need it.
  void SetSharedData(const std::string& key, std::any value);
  std::any GetSharedData(const std::string& key) const;
  bool ClearSharedData(const std::string& key);
  /// The blackboard's value read in place: null when absent or without a blackboard. A value larger
  /// than a pointer sits on the heap, so reading by copy would allocate every step.
  const std::any* FindSharedData(const std::string& key) const;
  /// As SetSharedData, but a key that already holds a T takes the new value in place.
  template <typename T>
  void SetSharedValue(const std::string& key, const T& value) {
    m_SharedDataSO->SetSharedValue(key, value);
  }

  Node* Parent = nullptr;  // the node this one is attached to; it owns this one
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  NodeState state() const { return m_State; }

 protected:
  NodeState m_State = NodeState::Running;
  std::vector<std::shared_ptr<Node>> children_;
  std::unordered_map<std::string, std::any> m_DataContext;
  engine::Ref<BehaviorTreeDataSO> m_SharedDataSO;
};

}  // namespace DesignPatterns::BehaviorTree
