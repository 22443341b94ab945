#pragma once
// AudioListener: the ears of the scene, on the camera or the player. The first enabled one places 3D
// sounds; without one they are heard from the world's origin. Pausing the listener pauses every sound,
// and sounds started while it is paused wait for it.

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static bool pause();
  static void setPause(bool paused);
  /// The master gain, 0..1.
  static float volume();
  static void setVolume(float volume);

  /// The enabled listener that places sounds, or null.
  static AudioListener* current();
  /// Back to an unpaused listener at full volume.
  static void Reset();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
