/*
 * Closes a sub-pack by fading out the unpack canvas and showing its grouped cards in a grid. Setup
 * makes the summary and the tap prompt once per opening and keeps them hidden; StateEnable then
 * starts a routine that waits, fades, shows both and fills the grid. StateDisable stops that
 * routine and hides everything again, so the same pieces serve the next sub-pack. The routine
 * dereferences its pieces unchecked and relies on StateEnable having passed HasSetup first.
 */
#include <cmath>

#include "economy/pack_opening/bag.h"
#include "economy/pack_opening/summary_ui.h"
#include "economy/pack_opening/unpack_state_support.h"
#include "economy/pack_opening/unpack_states.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace TarnwickGames::UnpackAnimation {

using namespace unpack_support;

namespace {
constexpr int kAuthoredRows = 3;  // the summary's authored place holds three rows
}

void SummaryStateSO::Serialize(engine::Archive& archive) {
  UnpackStateSO::Serialize(archive);
  archive.Field("delayToShowSummary", delayToShowSummary);
  archive.Field("fadeUnpackCanvasGroupDuration", fadeUnpackCanvasGroupDuration);
  archive.Field("yOffsetPerSummaryRow", yOffsetPerSummaryRow);
  archive.Field("minSummaryShowingTime", minSummaryShowingTime);
  archive.Field("summaryUIPrefab", summaryUIPrefab);
  archive.Field("tapToContinueCTAPrefab", tapToContinueCTAPrefab);
}

// The order of the tests matters: n > 12 has to come before n > 10, or 13 groups would get 4
// columns. From 4 to 10 the half is rounded up, which gives two rows: 5 groups make 3 columns and
// 10 make 5. At 11 the count drops to 4 columns, which starts a third row. Zero groups give zero
// columns.
int SummaryStateSO::CalMaxCellAmountPerRow(int n) {
  if (n > 12) return 5;
  if (n < 4) return n;
  if (n > 10) return 4;
  return (n + 1) / 2;
}

void SummaryStateSO::Setup() {
  if (engine::SceneObject* made = MakeInstance(summaryUIPrefab, controller->NonInteractiveCanvas(), this)) {
    summaryUIInstance = made->GetComponent<SummaryUI>();
    if (summaryUIInstance) {
      summaryUIInstance->HideImmediately();
      // The authored position is kept because the routine moves the summary on each showing and
      // must measure from the same origin every time.
      if (engine::RectTransform* rect = summaryUIInstance->rect())
        originalSummaryUIPos = rect->anchoredPosition3D();
    }
  }
  unpackCanvasGroup = controller->UnpackUICanvasGroup();
  if (engine::SceneObject* made =
          MakeInstance(tapToContinueCTAPrefab, controller->NonInteractiveCanvas(), this)) {
    made->SetActive(false);
    tapToContinueCTAInstance = made;
  }
  // The transitions get this array even when the summary could not be made; its element is then a
  // null pointer.
  SetupTransitions({controller.get(), summaryUIInstance.get(), minSummaryShowingTime});
}

// Runs before each new Setup. The summary is tested first because its scene object is reached
// through the reference, while DestroyMade accepts null itself.
void SummaryStateSO::ReleaseInstances() {
  if (summaryUIInstance) DestroyMade(&summaryUIInstance->sceneObject());
  summaryUIInstance.reset();
  DestroyMade(tapToContinueCTAInstance.get());
  tapToContinueCTAInstance.reset();
}

bool SummaryStateSO::HasSetup() const {
  return controller && summaryUIInstance && unpackCanvasGroup && tapToContinueCTAInstance;
}

void SummaryStateSO::StateEnable() {
  if (!HasSetup()) return;
  if (showSummaryRoutine.IsRunning()) controller->StopRoutine(showSummaryRoutine);
  showSummaryRoutine = controller->StartRoutine(CR_ShowSummaryUI());
  // Skipped before the bag opened: it opens now, under the summary.
  auto* bag = dynamic_cast<Bag*>(controller->PackInstance());
  // A playing light marks a bag that is already open, so the trigger and the sound are not
  // repeated for it.
  if (bag && bag->lightFX && !bag->lightFX->isPlaying()) {
    if (bag->packAnimator) bag->packAnimator->SetTrigger("FirstOpen");
    bag->lightFX->Play();
    PlaySound(GeneralSFX::UIBoxShaking);
  }
}

engine::Routine SummaryStateSO::CR_ShowSummaryUI() {
  YIELD(engine::WaitForSeconds(delayToShowSummary));
  engine::DoFade(*unpackCanvasGroup, 0, fadeUnpackCanvasGroupDuration);
  // DoFade only starts the fade, so the routine waits the same time again before the summary
  // appears.
  YIELD(engine::WaitForSeconds(fadeUnpackCanvasGroupDuration));
  SummaryUI& summary = *summaryUIInstance;
  summary.Show();
  tapToContinueCTAInstance->SetActive(true);
  const auto& groups = controller->CurrentGroupedCards();
  const int n = static_cast<int>(groups.size());
  const int columns = CalMaxCellAmountPerRow(n);
  // Division rounded up, guarded against zero columns: 7 groups in 4 columns give (7 + 3) / 4 = 2
  // rows. With three authored rows the summary then sits one yOffsetPerSummaryRow lower, and 16
  // groups in 5 columns make 4 rows and raise it by one.
  const int rows = columns > 0 ? (n + columns - 1) / columns : 0;
  if (engine::RectTransform* rect = summary.rect()) {
    rect->setAnchoredPosition3D(
        originalSummaryUIPos +
        engine::Vector3(0, -static_cast<float>(kAuthoredRows - rows) * yOffsetPerSummaryRow, 0));
  }
  summary.SetupCards(groups, columns);
}

void SummaryStateSO::StateDisable() {
  if (!HasSetup()) return;
  // A summary left before it appeared must not appear over what follows.
  if (showSummaryRoutine.IsRunning()) controller->StopRoutine(showSummaryRoutine);
  // The fade is killed before alpha is set, since a running one would go on writing its own values
  // over the zero.
  engine::Tweens::Kill(unpackCanvasGroup.get());
  unpackCanvasGroup->setAlpha(0);
  summaryUIInstance->Hide();
  tapToContinueCTAInstance->SetActive(false);
}

}  // namespace TarnwickGames::UnpackAnimation
