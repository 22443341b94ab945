#pragma once

namespace ui {

/// Registers the forced-click overlay, the value slider and its bar effect, the snapping, endless and
/// recycling scroll views, the carousel's page timer, the tab bars and the docker.
void RegisterControlTypes();

}  // namespace ui
