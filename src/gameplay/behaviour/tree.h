#pragma once
// Tree components: build their tree once, before their first frame, and evaluate it once per frame
// (Tree) or once per physics step (FixedUpdateTree) while enabled, with every node's state kept.

#include <memory>

#include "engine/core/component.h"
#include "gameplay/behaviour/node.h"

namespace DesignPatterns {

class Tree : public engine::Component {
 public:
  BehaviorTree::Node* root() const { return m_root.get(); }

 protected:
  void OnStart() override;
  void OnFrame() override;
  /// Builds the tree and hands back its root.
  virtual std::shared_ptr<BehaviorTree::Node> SetupTree() = 0;

  std::shared_ptr<BehaviorTree::Node> m_root;
};

class FixedUpdateTree : public engine::Component {
 public:
  BehaviorTree::Node* root() const { return m_root.get(); }

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDestroy() override {}
  virtual std::shared_ptr<BehaviorTree::Node> SetupTree() = 0;

  std::shared_ptr<BehaviorTree::Node> m_root;
};

}  // namespace DesignPatterns
