/*
 * Builds the root in OnStart and evaluates it on each step; a null root leaves the component idle.
 */
#include "gameplay/behaviour/tree.h"

namespace DesignPatterns {

void Tree::OnStart() { m_root = SetupTree(); }

void Tree::OnFrame() {
  if (m_root) m_root->Evaluate();
}

void FixedUpdateTree::OnStart() { m_root = SetupTree(); }

void FixedUpdateTree::OnPhysicsStep() {
  if (m_root) m_root->Evaluate();
}

}  // namespace DesignPatterns
