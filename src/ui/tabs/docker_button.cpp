/*
 * Moves a docker button between its rest look and its selected look. Sprites and the label's
 * visibility switch at once, while scales, minimum size and any colours run as tweens of
 * kTweenSeconds, started together. The outline and icon colours read at creation are the ones
 * Deselect tweens back to. The page and the control are looked up on demand and then kept. Image,
 * label and layout references are optional: a missing one drops just its part of the effect, and
 * the events still fire.
 */
#include "ui/tabs/docker_button.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "ui/tabs/docker_tab.h"

namespace {

constexpr float kSelectedInsideScale = 0.96f;
constexpr float kSelectedIconScale = 1.3f;
constexpr float kLabelStartScale = 0.5f;

}  // namespace

// The page, the control and the first colours are left out because they are worked out at run
// time.
void DockerButton::Serialize(engine::Archive& archive) {
  archive.Field("onClickEvent", onClickEvent);
  archive.Field("onDeselectEvent", onDeselectEvent);
  archive.Field("buttonType", buttonType);
  archive.Field("eventCode", eventCode);
  archive.Field("selectedColor", selectedColor);
  archive.Field("buttonIcon", buttonIcon);
  archive.Field("outlineImg", outlineImg);
  archive.Field("displayText", displayText);
  archive.Field("layoutElement", layoutElement);
  archive.Field("insideImage", insideImage);
  archive.Field("normalSprite", normalSprite);
  archive.Field("selectedSprite", selectedSprite);
}

void DockerButton::OnCreate() {
  if (engine::Image* icon = buttonIcon.get()) firstIconColor = icon->color();
  // Must be read before a selection tints the outline; taken later, the selected colour could
  // become the one Deselect restores. Without an image the colour stays white.
  if (engine::Image* outline = outlineImg.get()) firstOutlineColor = outline->color();
}

::DockerTab* DockerButton::DockerTab() {
  // The leading :: is required, since inside this class the plain name means the method and not
  // the type.
  if (::DockerTab* cached = dockerTab.get()) return cached;
  for (::DockerTab* tab : engine::SceneObject::FindObjectsOfType<::DockerTab>(true)) {
    if (tab->buttonType == buttonType) {
      dockerTab = engine::Ref<::DockerTab>(tab);
      return tab;
    }
  }
  return nullptr;
}

engine::Button* DockerButton::Button() {
  // Found on first use, so the controller can ask for it while it collects the buttons, whether or
  // not this component's OnCreate has run.
  if (!button) button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  return button.get();
}

void DockerButton::ShowLabel() {
  engine::RichText* label = displayText.get();
  if (!label) return;
  label->sceneObject().SetActive(true);
  label->transform().setLocalScale(engine::Vector3(kLabelStartScale));
  // Select's colour tween starts from this zero alpha, so the label fades in while it takes its
  // tint.
  label->setColor({0, 0, 0, 0});
  engine::DoScale(label->transform(), 1.0f, kTweenSeconds);
}

void DockerButton::TweenMinSize(engine::Vector2 size) {
  engine::LayoutElement* element = layoutElement.get();
  if (!element) return;
  // The tween calls both lambdas after this method has returned, so they hold their own copy of
  // the handle.
  const engine::Ref<engine::LayoutElement> ref(element);
  engine::Tweens::To<engine::Vector2>([ref] { return engine::Vector2(ref->minWidth(), ref->minHeight()); },
                                      [ref](engine::Vector2 value) {
                                        ref->setMinWidth(value.x);
                                        ref->setMinHeight(value.y);
                                      },
                                      size, kTweenSeconds)
      .SetTarget(element);
}

// The scale is a target and not a factor: selecting twice leaves the icon at 1.3, not 1.69.
void DockerButton::TweenScale(const engine::Ref<engine::Image>& image, float scale) {
  if (engine::Image* live = image.get()) engine::DoScale(live->transform(), scale, kTweenSeconds);
}

void DockerButton::Select(bool /*isForceSelect*/) {
  ShowLabel();
  if (engine::Image* icon = buttonIcon.get()) icon->setSprite(selectedSprite.get());
  if (engine::RichText* label = displayText.get()) engine::DoColor(*label, selectedColor, kTweenSeconds);
  if (engine::Image* outline = outlineImg.get()) engine::DoColor(*outline, selectedColor, kTweenSeconds);
  TweenScale(insideImage, kSelectedInsideScale);
  TweenScale(buttonIcon, kSelectedIconScale);
  TweenMinSize({kSelectedMinWidth, 0});
  // Comes last, so listeners find the sprite swapped and the tweens started, though not yet
  // finished.
  onClickEvent.Invoke();
}

void DockerButton::Deselect() {
  // Hidden at once, without shrinking; ShowLabel sets its starting scale and colour afresh the
  // next time.
  if (engine::RichText* label = displayText.get()) label->sceneObject().SetActive(false);
  if (engine::Image* icon = buttonIcon.get()) icon->setSprite(normalSprite.get());
  // The label returns to the icon's first colour.
  if (engine::RichText* label = displayText.get()) engine::DoColor(*label, firstIconColor, kTweenSeconds);
  if (engine::Image* outline = outlineImg.get()) engine::DoColor(*outline, firstOutlineColor, kTweenSeconds);
  TweenMinSize({0, 0});
  TweenScale(buttonIcon, 1);
  TweenScale(insideImage, 1);
  onDeselectEvent.Invoke();
}

void DVDockerButton::VariantSelect(bool /*isForceSelect*/) {
  ShowLabel();
  if (engine::Image* icon = buttonIcon.get()) icon->setSprite(selectedSprite.get());
  TweenScale(insideImage, kSelectedInsideScale);
  // The icon grows to 2.5 here against 1.3 in the base, and VariantDeselect brings it back to 1.
  TweenScale(buttonIcon, kIconScale);
  TweenMinSize({kSelectedMinWidth, 0});
  onClickEvent.Invoke();
}

void DVDockerButton::VariantDeselect() {
  if (engine::RichText* label = displayText.get()) label->sceneObject().SetActive(false);
  if (engine::Image* icon = buttonIcon.get()) icon->setSprite(normalSprite.get());
  TweenMinSize({0, 0});
  TweenScale(buttonIcon, 1);
  TweenScale(insideImage, 1);
  onDeselectEvent.Invoke();
}
