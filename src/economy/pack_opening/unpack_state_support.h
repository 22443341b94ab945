#pragma once
// What several pack-opening states do alike: make their pieces from templates, play and stop effects,
// fade prompts in, turn the camera and name the pack.

#include <string>

#include "ui/audio/sound_ids.h"

namespace engine {
class Camera;
class SceneObject;
class TextGraphic;
class Transform;
}  // namespace engine

namespace TarnwickGames::UnpackAnimation {

class Bag;
class OpenPackAnimationSM;

namespace unpack_support {

inline constexpr float kPromptFadeTime = 0.3f;  // seconds

/// An instance of the template under `parent`; none, logged, when the template does not exist.
engine::SceneObject* MakeInstance(const std::string& templatePath, engine::Transform* parent,
                                  const engine::Object* context);
/// Destroys, at the end of the frame, a piece that a state made for an opening it no longer serves.
void DestroyMade(engine::SceneObject* made);
/// Plays, or stops and clears, every interface particle system of the object and below it.
void PlayEffects(engine::SceneObject& effect);
void StopEffects(engine::SceneObject& effect);
/// The prompt switched on or off, its fades killed and its colour white at alpha 0.
void ResetPrompt(engine::TextGraphic& prompt, bool active);
/// Switches the prompt on and fades it in.
void ShowPrompt(engine::TextGraphic& prompt);
void PlaySound(GeneralSFX sound);
/// Kills the camera's tweens and turns it to the object's rotation over `duration`.
void RotateCamera(engine::Camera& camera, const engine::SceneObject& towards, float duration);
/// The bag's model active and lying at its end point; the camera looking at its centre.
void PlaceBagAndCamera(Bag& bag, engine::Camera& camera);
/// The pack name above the text after its " - ", or the name alone.
void ApplyPackName(OpenPackAnimationSM& controller);

}  // namespace unpack_support
}  // namespace TarnwickGames::UnpackAnimation
