/*
 * Registers the settings components under their class names. URLButton's entry is kept in a
 * variable because two of its methods are registered on it by name as well.
 */
#include "ui/settings/register_settings.h"

#include "engine/core/type_registry.h"
#include "ui/settings/settings_menu.h"

namespace ui {

void RegisterSettingsTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Component<SettingsMenuContainer>("SettingsMenuContainer");
  TypeRegistry::Component<SettingsMenuToggleButton>("SettingsMenuToggleButton");
  TypeRegistry::Component<CustomToggle>("CustomToggle");
  auto& url = TypeRegistry::Component<URLButton>("URLButton");
  TypeRegistry::Method(url, "OpenLinkByURL", &URLButton::OpenLinkByURL);
  TypeRegistry::Method(url, "OpenLinkByURLByDevice", &URLButton::OpenLinkByURLByDevice);
}

}  // namespace ui
