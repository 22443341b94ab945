/*
 * Keeps one process-wide reachability flag, true at start and again after Reset.
 */
#include "engine/platform/network.h"

namespace engine {
namespace {
bool s_Reachable = true;
}

bool Network::IsReachable() { return s_Reachable; }
void Network::SetReachable(bool reachable) { s_Reachable = reachable; }
void Network::Reset() { s_Reachable = true; }

}  // namespace engine
