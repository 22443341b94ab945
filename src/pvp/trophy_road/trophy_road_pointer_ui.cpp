/*
 * Drives the marker by scale, fade and a countdown. OnCreate hides it at scale zero, Show grows it
 * and may then start the count, and OnFrame hides the count when showTimer runs out, while
 * OnLateFrame keeps the marker on its anchor. isShowing speaks of the count alone, not of the
 * marker.
 */
#include "pvp/trophy_road/trophy_road_pointer_ui.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/helpers/extension_methods.h"
#include "pvp/trophy_road/road_numbers.h"
#include "pvp/trophy_road/trophy_road_so.h"

namespace TarnwickGames::PvP::TrophyRoad {

void TrophyRoadPointerUI::Serialize(engine::Archive& archive) {
  archive.Field("trophyRoadSO", trophyRoadSO);
  archive.Field("medalsAmountText", medalsAmountText);
  archive.Field("avatarMedalsAmountText", avatarMedalsAmountText);
  archive.Field("background", background);
  archive.Field("backgroundWrappingTextPadding", backgroundWrappingTextPadding);
  archive.Field("showingTextTime", showingTextTime);
  archive.Field("anchor", anchor);
}

void TrophyRoadPointerUI::OnCreate() {
  if (background) defaultBackgroundSize = background->sizeDelta();
  transform().setLocalScale(engine::Vector3(0));
}

void TrophyRoadPointerUI::OnStart() {
  if (!trophyRoadSO) return;
  const std::string medals = FloatText(trophyRoadSO->CurrentMedals());
  if (medalsAmountText) medalsAmountText->setText(medals);
  if (avatarMedalsAmountText) avatarMedalsAmountText->setText(medals);
}

void TrophyRoadPointerUI::OnFrame() {
  // Zero or less means no countdown is running, so the hide is called once, on the frame that
  // crosses zero. A showingTextTime of 0 therefore leaves the count up.
  if (showTimer <= 0) return;
  showTimer -= engine::Time::deltaTime();
  if (showTimer <= 0) HideMedalsAmount();
}

void TrophyRoadPointerUI::OnLateFrame() {
  // Done late in the frame, so that the marker follows moves the anchor made in the ordinary
  // updates.
  if (anchor) transform().setPosition(anchor->position());
}

void TrophyRoadPointerUI::Show(bool withAmount) {
  engine::Ref<TrophyRoadPointerUI> self = this;
  ExtensionMethods::ScaleUp(transform(), kTransitionTime, [self, withAmount] {
    if (self && withAmount) self->ShowMedalsAmount();
  });
}

void TrophyRoadPointerUI::Hide() { ExtensionMethods::ScaleDown(transform(), kTransitionTime); }

void TrophyRoadPointerUI::ShowMedalsAmount() {
  SetMedalsAmountVisible(true);
  showTimer = showingTextTime;
}

void TrophyRoadPointerUI::HideMedalsAmount() { SetMedalsAmountVisible(false); }

void TrophyRoadPointerUI::SetMedalsAmountVisible(bool visible) {
  if (visible == isShowing) return;
  if (medalsAmountText) {
    const float target = visible ? 1.0f : 0.0f;
    if (visible && background) {
      const engine::RectTransform* label = medalsAmountText->rectTransform();
      // With the label at x 40, 60 wide and a padding of 10, the wide background measures 110; its
      // height stays.
      extendedBackgroundSize = {
          label->anchoredPosition().x + label->rect().width + backgroundWrappingTextPadding,
          defaultBackgroundSize.y};
    }
    // An earlier fade has to end first, or two would write the same alpha. The new one starts from
    // the far end: 0 when showing, 1 when hiding.
    engine::Tweens::Kill(medalsAmountText.get());
    engine::Color color = medalsAmountText->color();
    color.a = 1 - target;
    medalsAmountText->setColor(color);
    engine::Ref<TrophyRoadPointerUI> self = this;
    engine::DoFade(*medalsAmountText, target, kTransitionTime).OnUpdate([self] {
      if (!self || !self->background || !self->medalsAmountText) return;
      const float alpha = std::clamp(self->medalsAmountText->color().a, 0.0f, 1.0f);
      // The width follows the label's alpha: between 50 and 110, an alpha of 0.5 gives 80.
      self->background->setSizeDelta(self->defaultBackgroundSize +
                                     (self->extendedBackgroundSize - self->defaultBackgroundSize) * alpha);
    });
  }
  isShowing = visible;
}

}  // namespace TarnwickGames::PvP::TrophyRoad
