#include "ui/feedback/register_feedback.h"

#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"
#include "ui/feedback/haptic_manager.h"
#include "ui/feedback/haptic_response.h"
#include "ui/feedback/i2l_helper.h"
#include "ui/feedback/message_manager.h"

namespace ui {

void RegisterFeedbackTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<HapticTypes>("HapticTypes");
  TypeRegistry::Enum<HapticResponse::HapticUpdateMode>("HapticResponse.HapticUpdateMode");
  TypeRegistry::Enum<I2LTerm>("I2LTerm");
  HapticManager::RegisterType("HapticManager");
  TypeRegistry::Component<HapticResponse>("HapticResponse");
  TarnwickGames::UI::MessageManager::RegisterType("TarnwickGames.UI.MessageManager");
  framework::AddStaticReset(&TarnwickGames::UI::MessageManager::ResetStatics);
}

}  // namespace ui
