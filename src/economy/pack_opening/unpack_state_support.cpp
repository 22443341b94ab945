/*
 * Holds the small steps that several pack-opening states share: making and destroying template
 * instances, running effects, fading prompts, placing the bag and camera, and splitting the pack
 * name into two texts. The functions are free and keep no state between calls; the states pass in
 * the objects to act on. Prompts follow an order: ResetPrompt leaves the text transparent, and
 * ShowPrompt later fades it in from there.
 */
#include "economy/pack_opening/unpack_state_support.h"

#include <vector>

#include "economy/gacha/gacha_pack.h"
#include "economy/pack_opening/bag.h"
#include "economy/pack_opening/open_pack_animation_sm.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui_particle_system.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "framework/helpers/extension_methods.h"
#include "ui/audio/sound_manager.h"

namespace TarnwickGames::UnpackAnimation::unpack_support {

// An empty path returns null without a log entry, so a template can be left unset. A path that is
// set but not found, or asked for while the content is closed, is logged against `context`.
// Callers have to handle null in both cases.
engine::SceneObject* MakeInstance(const std::string& templatePath, engine::Transform* parent,
                                  const engine::Object* context) {
  if (templatePath.empty()) return nullptr;
  const engine::Template* source =
      engine::Content::IsOpen() ? engine::Content::FindTemplate(templatePath) : nullptr;
  if (!source) {
    engine::Log::Error("The pack opening has no template " + templatePath, context);
    return nullptr;
  }
  return &engine::Instantiate(*source, parent);
}

void DestroyMade(engine::SceneObject* made) {
  if (made) engine::Destroy(made);
}

void PlayEffects(engine::SceneObject& effect) {
  for (engine::UIParticleSystem* particles : effect.GetComponentsInChildren<engine::UIParticleSystem>())
    particles->Play();
}

// Particles already emitted are cleared too, so none linger after the stop.
void StopEffects(engine::SceneObject& effect) {
  for (engine::UIParticleSystem* particles : effect.GetComponentsInChildren<engine::UIParticleSystem>(true))
    particles->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ResetPrompt(engine::TextGraphic& prompt, bool active) {
  prompt.sceneObject().SetActive(active);
  // Killed before the colour is set: a fade still running from ShowPrompt would otherwise raise
  // the alpha again.
  engine::Tweens::Kill(&prompt);
  prompt.setColor(ExtensionMethods::ToTransparent(engine::Color::White()));
}

void ShowPrompt(engine::TextGraphic& prompt) {
  prompt.sceneObject().SetActive(true);
  engine::DoFade(prompt, 1, kPromptFadeTime);
}

// Does nothing when there is no sound manager instance.
void PlaySound(GeneralSFX sound) {
  if (auto* sounds = Template::SoundManager::Instance()) sounds->PlaySFX(sound, 1);
}

void RotateCamera(engine::Camera& camera, const engine::SceneObject& towards, float duration) {
  // Ends an earlier turn first, so two tweens do not write the camera's rotation at once.
  engine::Tweens::Kill(&camera.transform());
  engine::DoRotate(camera.transform(), towards.transform().rotation(), duration);
}

// Sets both at once, without a tween, so a state can start from the landed pose whether or not a
// drop was played before it. Markers the bag lacks are skipped.
void PlaceBagAndCamera(Bag& bag, engine::Camera& camera) {
  if (engine::SceneObject* model = bag.packGameObject()) model->SetActive(true);
  if (bag.packModel && bag.endDropPoint) bag.packModel->setPosition(bag.endDropPoint->transform().position());
  if (bag.packCenterCamRot) camera.transform().setRotation(bag.packCenterCamRot->transform().rotation());
}

namespace {

/// Split at every " - ", empty parts kept.
std::vector<std::string> SplitName(const std::string& name) {
  static const std::string kSeparator = " - ";
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = name.find(kSeparator, start);
    if (at == std::string::npos) break;
    parts.push_back(name.substr(start, at - start));
    start = at + kSeparator.size();
  }
  // The text after the last separator is added here, so a name without " - " comes back whole as a
  // single part.
  parts.push_back(name.substr(start));
  return parts;
}

}  // namespace

// "Gold - Bonus" puts "Gold" in the first text and "Bonus" in the second; "Gold" alone hides the
// second text. Parts after the second are not shown. Either text may be absent from the opening,
// and each is handled by itself.
void ApplyPackName(OpenPackAnimationSM& controller) {
  GachaSystem::Core::GachaPack* pack = controller.CurrentGachaPack();
  const std::vector<std::string> parts = SplitName(pack ? pack->GetDisplayName() : "");
  if (engine::TextGraphic* name = controller.PackNameTxt()) {
    name->setText(parts.empty() ? "Pack Name" : parts[0]);
    name->sceneObject().SetActive(!parts.empty());
  }
  if (engine::TextGraphic* second = controller.FreeTxt()) {
    second->setText(parts.size() < 2 ? "Free" : parts[1]);
    second->sceneObject().SetActive(parts.size() >= 2);
  }
}

}  // namespace TarnwickGames::UnpackAnimation::unpack_support
