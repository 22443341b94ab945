/*
 * Looks at each root object that itself carries a CustomLevelController and appends one message
 * for each part the level lacks, so one level can add up to three. Null roots and roots without
 * that controller are passed over, and messages already in the list stay.
 */
#include "gameplay/levels/level_content_rule.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/scene_object.h"
#include "gameplay/guards/npc_character_controller.h"
#include "gameplay/levels/custom_level_controller.h"
#include "gameplay/levels/win_checker.h"
#include "gameplay/player/player_character_controller.h"

namespace gameplay {

void CheckLevels(const std::string& file, std::span<engine::SceneObject* const> roots,
                 std::vector<std::string>& errors) {
  for (engine::SceneObject* root : roots) {
    auto* level = root ? root->GetComponent<CustomLevelController>() : nullptr;
    if (!level) continue;
    const std::string name = root->name();
    bool anyGuard = false;
    // Entries may be unset references, so the list's size proves nothing: two empty entries still
    // mean no guards.
    for (const auto& guard : level->NPCList()) anyGuard = anyGuard || bool(guard);
    if (!anyGuard) errors.push_back(fmt::format("{}: the level '{}' has no guards", file, name));
    if (!level->Player()) errors.push_back(fmt::format("{}: the level '{}' has no player", file, name));
    if (!root->GetComponentInChildren<WinChecker>(true))
      errors.push_back(fmt::format("{}: the level '{}' has no exit", file, name));
  }
}

void AddLevelContentRule() { engine::Content::AddRule("levels", &CheckLevels); }

}  // namespace gameplay
