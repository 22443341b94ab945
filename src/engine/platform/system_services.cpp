/*
 * Keeps one process-wide flag, false until Enable is called with true.
 */
#include "engine/platform/system_services.h"

namespace engine {
namespace {
bool s_Enabled = false;
}

void SystemServices::Enable(bool enabled) { s_Enabled = enabled; }
bool SystemServices::enabled() { return s_Enabled; }

}  // namespace engine
