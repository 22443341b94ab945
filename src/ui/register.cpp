#include "ui/register.h"

#include "engine/core/type_registry.h"
#include "ui/audio/register_sound.h"
#include "ui/buttons/register_buttons.h"
#include "ui/feedback/register_feedback.h"
#include "ui/settings/register_settings.h"
#include "ui/visibility/register_visibility.h"
#include "ui/widgets/register_widgets.h"

namespace ui {

void RegisterUi() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::TypeRegistry::SetModule("ui");
  RegisterVisibilityTypes();
  RegisterSoundTypes();
  RegisterFeedbackTypes();
  RegisterWidgetTypes();
  RegisterButtonTypes();
  RegisterSettingsTypes();
}

}  // namespace ui
