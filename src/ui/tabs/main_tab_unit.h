#pragma once
// One tab button's look: an icon container that grows while the tab is active, and an active and an
// inactive icon. The button, title and colour are there for the screen that owns the tab.

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace TarnwickGames {

class MainTabUnit : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("normalScale", normalScale);
    archive.Field("highlightScale", highlightScale);
    archive.Field("imgContainer", imgContainer);
    archive.Field("button", button);
    archive.Field("title", title);
    archive.Field("activeIcon", activeIcon);
    archive.Field("inActiveIcon", inActiveIcon);
    archive.Field("color", color);
  }

  /// Switches the icons at once and scales the container over `runTime` seconds, from where it stands;
  /// nothing while the unit's object is inactive.
  void ChangeState(bool isActive, float runTime);
  void ChangeStateImmediately(bool isActive);

  engine::Vector3 normalScale{1, 1, 0};
  engine::Vector3 highlightScale{1.2f, 1.2f, 0};
  engine::Ref<engine::Transform> imgContainer;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::TextGraphic> title;
  engine::Ref<engine::Image> activeIcon;
  engine::Ref<engine::Image> inActiveIcon;
  engine::Color color = engine::Color::White();

 private:
  engine::Routine Animate(bool isActive, float runTime);
  void ShowIcons(bool isActive);

  engine::RoutineHandle animationCR;
};

}  // namespace TarnwickGames
