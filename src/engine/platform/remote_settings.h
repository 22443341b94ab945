#pragma once
// Remote settings: values that tuning code reads by key. On the desktop they come from the settings
// file's `remoteSettings`; the program hands over the loaded settings and the file they came from, and
// a forced refresh reads that file again. No server is asked.

#include <filesystem>
#include <string_view>

#include "engine/core/event.h"
#include "engine/platform/settings.h"

namespace engine {

class RemoteSettings {
 public:
  /// After every refresh: whether the values came from a server (never, here), whether they changed,
  /// and the server's response code (0: none was asked).
  static Event<bool, bool, int>& completed();

  /// The values to answer from now on, and the file that a refresh reads (none: a refresh keeps them).
  static void Set(const Settings& settings, std::filesystem::path file = {});
  /// The value under `key`, or null. Read it with the node's typed reads.
  static const Node* TryGet(std::string_view key);
  /// Reads the file again and raises `completed`. A file that cannot be read is logged as a warning and
  /// the values held so far stay.
  static void ForceUpdate();

  /// Forgets the values, the file and the listeners: a test or a simulated restart.
  static void Reset();
};

}  // namespace engine
