#pragma once
// SIGINT and SIGTERM ask the run to stop: the frame loop pauses the application (so that the game saves),
// runs one more frame and quits.

namespace app {

/// Catches SIGINT and SIGTERM while alive and puts the earlier handlers back at the end.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// Whether a stop signal arrived since the handlers were installed.
  static bool received();
};

}  // namespace app
