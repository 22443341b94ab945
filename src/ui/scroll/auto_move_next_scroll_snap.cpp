#include "ui/scroll/auto_move_next_scroll_snap.h"

void AutoMoveNextScrollSnap::OnEnable() {
  StopRoutine(m_PageTimer);
  m_PageTimer = StartRoutine(TurnPages());
}

void AutoMoveNextScrollSnap::OnDisable() { StopRoutine(m_PageTimer); }

engine::Routine AutoMoveNextScrollSnap::TurnPages() {
  while (true) {
    YIELD(engine::WaitForSeconds(timeToMoveNext));
    // A turn that falls due during a drag is skipped; the next comes a full interval later.
    if (engine::PagedScrollRect* control = pagedControl.get(); control && !control->isDragging()) {
      control->NextPage();
    }
  }
}
