#include "app/stop_signals.h"

#include <atomic>
#include <csignal>

namespace app {
namespace {

std::atomic<bool> s_Received{false};
struct sigaction s_OldInterrupt {};
struct sigaction s_OldTerminate {};

extern "C" void OnStopSignal(int) { s_Received.store(true); }

}  // namespace

StopSignals::StopSignals() {
  s_Received.store(false);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a script read from standard input returns, so that the run notices the signal.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, &s_OldInterrupt);
  sigaction(SIGTERM, &action, &s_OldTerminate);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &s_OldInterrupt, nullptr);
  sigaction(SIGTERM, &s_OldTerminate, nullptr);
}

bool StopSignals::received() { return s_Received.load(); }

}  // namespace app
