#pragma once
// Turns a paged carousel's pages by itself: every few seconds of game time, unless the player is
// dragging it, the carousel goes on to its next page (and from the last back to the first).

#include "engine/canvas/paged_scroll_rect.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class AutoMoveNextScrollSnap : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("timeToMoveNext", timeToMoveNext);
    archive.Field("pagedControl", pagedControl);
  }

  float timeToMoveNext = 5;  // seconds of game time between page turns
  engine::Ref<engine::PagedScrollRect> pagedControl;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine TurnPages();

  engine::RoutineHandle m_PageTimer;
};
