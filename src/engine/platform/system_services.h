#pragma once
// Whether the engine reaches the machine's own devices: the sound card, a rumble device and the browser.
// Until the program turns them on (a run with a display), and always in tests and with --headless, sound
// is silent, haptics are recorded and addresses are recorded instead of opened.

namespace engine {

class SystemServices {
 public:
  static void Enable(bool enabled);
  static bool enabled();
};

}  // namespace engine
