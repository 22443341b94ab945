#pragma once
// FPSRequest: asks the application for a frame rate when it is created, with vertical sync off, so that
// the rate is the one the game chose rather than the display's.

#include "engine/core/component.h"

namespace TarnwickGames::Utils {

class FPSRequest : public engine::Component {
 public:
  int targetFPS = 60;  // frames a second

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
};

}  // namespace TarnwickGames::Utils
