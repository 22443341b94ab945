#pragma once
// Opening a web address in the system's browser. Only http and https addresses open, never through a
// shell; anything else is refused with a warning. Without the system's services (tests, --headless) the
// address is recorded instead of opened.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// True when the address was handed to the browser (or recorded).
bool OpenUrl(std::string_view url);

/// Whether an address is one that OpenUrl opens: http or https, a host, and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

/// What OpenUrl recorded instead of opening, oldest first; reset with the world.
const std::vector<std::string>& OpenedUrls();
void ClearOpenedUrls();

}  // namespace engine
