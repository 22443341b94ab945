#pragma once
// A frame-rate label for any scene object: samples the rate ten times a second of game time and shows
// it in the top-left corner of the immediate-mode interface.

#include "engine/core/component.h"
#include "engine/core/routine.h"

class Fps : public engine::Component {
 protected:
  void OnStart() override;
  void OnInterfacePass() override;

 private:
  engine::Routine Sample();

  float count = 0;  // the last sampled frame rate, frames per second
};
