/*
 * Turns each message into one LogEntry, counts it if it is an error, echoes it to standard error
 * and hands it to the registered callbacks. Info, Warning, Error and Exception all end in Write,
 * which does that work in this order. A mutex guards the callback list and its id counter, while
 * the error count and the echo switch are atomics that need no lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/object.h"

namespace engine::Log {
namespace {

struct Registered {
  int id;
  Callback callback;
};

std::mutex& Lock() {
  static std::mutex mutex;
  return mutex;
}
std::vector<Registered>& Callbacks() {
  static std::vector<Registered> callbacks;
  return callbacks;
}
std::atomic<int> s_ErrorCount{0};
std::atomic<bool> s_Echo{true};
// Read and raised only under Lock(), which keeps two threads from getting the same id.
int s_NextId = 1;

const char* Label(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

}  // namespace

int AddCallback(Callback callback) {
  std::lock_guard lock(Lock());
  Callbacks().push_back({s_NextId, std::move(callback)});
  return s_NextId++;
}

void RemoveCallback(int id) {
  std::lock_guard lock(Lock());
  std::erase_if(Callbacks(), [id](const Registered& r) { return r.id == id; });
}

void Write(LogType type, std::string_view message, const Object* context) {
  LogEntry entry{type, std::string(message), context ? context->Path() : std::string(), {}};
  // Asserts count as errors too; warnings and plain entries do not.
  if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) ++s_ErrorCount;
  if (s_Echo) {
    if (entry.context.empty()) {
      std::fprintf(stderr, "[%s] %s\n", Label(type), entry.message.c_str());
    } else {
      std::fprintf(stderr, "[%s] %s (%s)\n", Label(type), entry.message.c_str(), entry.context.c_str());
    }
  }
  // Callbacks run from a copy with the mutex released, so one may add or remove callbacks, or
  // write an entry, without deadlocking. One removed meanwhile can still receive this entry.
  std::vector<Registered> callbacks;
  {
    std::lock_guard lock(Lock());
    callbacks = Callbacks();
  }
  for (const Registered& registered : callbacks) {
    try {
      registered.callback(entry);
    } catch (...) {
      // A failing log handler must not take the logger down with it.
    }
  }
}

void Info(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Warning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Error(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void Exception(const std::exception& error, const Object* context) {
  Write(LogType::Exception, error.what(), context);
}

int ErrorCount() { return s_ErrorCount; }
void ResetErrorCount() { s_ErrorCount = 0; }
void SetEchoToStandardError(bool echo) { s_Echo = echo; }

}  // namespace engine::Log
