/*
 * Enters the blackboard asset and the node-state enumeration in the type registry, under string
 * names written separately from the C++ identifiers.
 */
#include "gameplay/behaviour/register_behaviour.h"

#include "engine/core/type_registry.h"
#include "gameplay/behaviour/behavior_tree_data_so.h"
#include "gameplay/behaviour/node.h"

namespace gameplay {

void RegisterBehaviourTypes() {
  using namespace engine;
  TypeRegistry::Enum<DesignPatterns::BehaviorTree::NodeState>("DesignPatterns.BehaviorTree.NodeState");
  TypeRegistry::Asset<BehaviorTreeDataSO>("BehaviorTreeDataSO");
}

}  // namespace gameplay
