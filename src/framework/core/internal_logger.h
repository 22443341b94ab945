#pragma once
// InternalLogger: a logger that a service holds as a field. It writes only when it is enabled and its tag
// is listed in the settings asset; without a settings asset it writes nothing.

#include <string>
#include <string_view>

#include "engine/core/archive.h"

namespace TarnwickGames {

class InternalLogger {
 public:
  bool IsEnabled() const { return enableLogger; }
  void Log(std::string_view msg) const;
  void LogWarning(std::string_view msg) const;
  void LogError(std::string_view msg) const;

  void Serialize(engine::Archive& archive) {
    archive.Field("enableLogger", enableLogger);
    archive.Field("tag", tag);
  }

  bool enableLogger = false;
  std::string tag = "default";

 private:
  bool IsActive() const;
};

}  // namespace TarnwickGames
