#pragma once
// Full-width pages that slide sideways when the shown page changes: going to a higher page slides both
// pages to the left, the new one coming in from the right; going to a lower page slides them right.

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace TarnwickGames {

class Tabview : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("rectTransforms", rectTransforms);
    archive.Field("snappingTime", snappingTime);
  }

  /// Slides to the page, clamped into range. A running slide does not block a new one: callers look at
  /// AnimatonIsRunning first.
  void ChangeTab(int tab);
  bool AnimatonIsRunning() const { return animaitonIsRunning; }
  int GetTabCount() const { return int(rectTransforms.size()); }
  /// The page shown; during a slide still the page that is leaving.
  int CurrentTab() const { return currentTab; }

  std::vector<engine::Ref<engine::RectTransform>> rectTransforms;
  float snappingTime = 0.2f;  // seconds of a slide

 private:
  engine::Routine Slide(int from, int to);
  engine::RectTransform& SelfRect();

  engine::Ref<engine::RectTransform> selfRect;
  int currentTab = 0;
  bool animaitonIsRunning = false;
};

}  // namespace TarnwickGames
