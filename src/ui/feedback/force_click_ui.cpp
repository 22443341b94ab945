/*
 * Runs one forced-click step at a time by changing the sorting of its targets and undoing it
 * afterwards. ForceClick switches the blocking image on, writes each target's former state into
 * its entry and keeps the entries in currentForce_; DisableForceClick reads them back to restore
 * or remove what was changed. The image decides whether a step may start, and currentForce_
 * whether there is one to end.
 */
#include "ui/feedback/force_click_ui.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "ui/widgets/look_widgets.h"

namespace TarnwickGames::UI {
namespace {

// Texture coordinates 1 to 3, normal and tangent.
constexpr auto kAllShaderChannels = engine::AdditionalCanvasShaderChannels(31);

}  // namespace

void ForceClickUI::Serialize(engine::Archive& archive) {
  archive.Field("forceClickHand", forceClickHand);
  archive.Field("player", player);
}

// Both components must sit on this object; they are fetched here and not archived.
void ForceClickUI::OnCreate() {
  canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(kOverlaySortingOrder);
  image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

bool ForceClickUI::IsActive() const {
  const engine::Image* blocker = image.get();
  return blocker && blocker->enabled();
}

void ForceClickUI::ForceClick(std::vector<Data> data, std::optional<ForceClickHandData> forceClickHandData,
                              bool isPauseGame) {
  // Tests the image itself, so it has to be disabled at rest or no step can start.
  if (IsActive()) return;
  image->setEnabled(true);
  if (engine::Animator* animator = player.get()) animator->setEnabled(false);
  const int overlayOrder = canvas->sortingOrder();
  // Counting starts at the overlay's own order: with 998, three targets get 999, 1000 and 1001.
  int order = overlayOrder;
  // Taken by reference, because the recorded state must end up in the entries moved into
  // currentForce_ below.
  for (Data& entry : data) {
    ++order;  // every target above the overlay, later ones above earlier ones
    // Used unchecked, so each entry must name a live object.
    engine::SceneObject& target = *entry.gameObject;
    engine::Canvas* own = target.GetComponent<engine::Canvas>();
    if (own) {
      entry.defaultHasCanvas = true;
      entry.defaultOverrideSorting = own->overrideSorting();
      entry.defaultSortOrderValue = own->sortingOrder();
      entry.defaultAdditionalCanvasShaderChannels = own->additionalShaderChannels();
    } else {
      entry.defaultHasCanvas = false;
      own = &target.AddComponent<engine::Canvas>();
    }
    own->setAdditionalShaderChannels(kAllShaderChannels);
    own->setOverrideSorting(true);
    own->setSortingOrder(order);
    if (entry.clickable) {
      // Recorded for clickable targets only, which is why the restore tests clickable as well.
      entry.defaultHasGraphicRayCaster = target.GetComponent<engine::GraphicRaycaster>() != nullptr;
      if (!entry.defaultHasGraphicRayCaster) target.AddComponent<engine::GraphicRaycaster>();
    }
    // An inactive target also carries its order in an updater component, which DisableForceClick
    // removes again.
    if (!target.activeInHierarchy()) target.AddComponent<CanvasSortOrderUpdater>().SortOrder = order;
  }
  if (forceClickHandData) {
    if (engine::RectTransform* hand = forceClickHand.get()) {
      hand->setAnchoredPosition({forceClickHandData->position.x, forceClickHandData->position.y});
      if (forceClickHandData->isFlip) hand->setEulerAngles({0, 180, 0});
    }
  }
  if (isPauseGame) wasPaused_ = true;
  currentForce_ = std::move(data);
}

void ForceClickUI::DisableForceClick() {
  if (!currentForce_) return;
  image->setEnabled(false);
  if (engine::Animator* animator = player.get()) animator->setEnabled(true);
  for (const Data& entry : *currentForce_) {
    engine::SceneObject* target = entry.gameObject.get();
    // A target may have been destroyed during the step; the others are still restored.
    if (!target) continue;
    // At once, so that the target is back as it was within this frame.
    if (auto* updater = target->GetComponent<CanvasSortOrderUpdater>()) engine::Destroy(updater, true);
    // The raycaster goes before the canvas it was added after, and only if the step added it.
    if (entry.clickable && !entry.defaultHasGraphicRayCaster) {
      if (auto* raycaster = target->GetComponent<engine::GraphicRaycaster>())
        engine::Destroy(raycaster, true);
    }
    if (auto* own = target->GetComponent<engine::Canvas>()) {
      // A canvas that had order 5 and was lifted to 999 gets 5 back; one added for the step is
      // removed.
      if (entry.defaultHasCanvas) {
        own->setOverrideSorting(entry.defaultOverrideSorting);
        own->setSortingOrder(entry.defaultSortOrderValue);
        own->setAdditionalShaderChannels(entry.defaultAdditionalCanvasShaderChannels);
      } else {
        engine::Destroy(own, true);
      }
    }
  }
  wasPaused_ = false;
  if (engine::RectTransform* hand = forceClickHand.get()) hand->sceneObject().SetActive(false);
  // Cleared last, since the loop reads from it; a second call then returns at once.
  currentForce_.reset();
}

}  // namespace TarnwickGames::UI
