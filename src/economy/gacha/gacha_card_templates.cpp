/*
 * Runs the asset load step on each authored template card, passing over empty slots.
 */
#include "economy/gacha/gacha_card_templates.h"

namespace GachaSystem::Core {

void GachaCardTemplates::OnAfterLoad() {
  for (const std::shared_ptr<GachaCard>& card : templates_) {
    if (card) engine::Assets::Loaded(*card);
  }
}

}  // namespace GachaSystem::Core
