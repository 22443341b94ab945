#pragma once
// An editor capture tool; the game build carries only its settings and does nothing with them.

#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace TarnwickGames::EditorUtil {

class ScreenShotHelper : public engine::Component {
 public:
  struct ScreenShotConfiguration {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::string destinationFolder;
    void Serialize(engine::Archive& archive) {
      archive.Field("width", width);
      archive.Field("height", height);
      archive.Field("destinationFolder", destinationFolder);
    }
  };

  void Serialize(engine::Archive& archive) override {
    archive.Field("screenShotConfigurations", screenShotConfigurations);
    archive.Field("captureKeyCode", captureKeyCode);
    archive.Field("overcanvasPositionOffset", overcanvasPositionOffset);
  }

 private:
  std::vector<ScreenShotConfiguration> screenShotConfigurations;
  std::string captureKeyCode = "Backslash";  // a key name of engine::Input
  engine::Vector3 overcanvasPositionOffset{9999, 9999, 9999};
};

}  // namespace TarnwickGames::EditorUtil
