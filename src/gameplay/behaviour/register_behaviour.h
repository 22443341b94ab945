#pragma once

namespace gameplay {

/// Registers the behaviour-tree blackboard and the node-state enumeration.
void RegisterBehaviourTypes();

}  // namespace gameplay
