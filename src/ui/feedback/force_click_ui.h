#pragma once
// A tutorial overlay that leaves only chosen elements usable: a full-screen image on its own canvas
// blocks every input below it, and each target is lifted above it on a canvas of its own with a higher
// sorting order (and, when it must stay clickable, a raycaster). A pointing hand can be placed beside
// the target. Ending the step puts every target back as it was.

#include <optional>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace TarnwickGames::UI {

class ForceClickUI : public engine::Component {
 public:
  static constexpr int kOverlaySortingOrder = 998;

  /// One target of a step, with what it had before the step.
  struct Data {
    Data() = default;
    explicit Data(engine::SceneObject& gameObject, bool clickable = false)
        : gameObject(gameObject), clickable(clickable) {}

    engine::Ref<engine::SceneObject> gameObject;
    bool clickable = false;  // the target must receive clicks
    bool defaultHasCanvas = false;
    bool defaultHasGraphicRayCaster = false;
    int defaultSortOrderValue = 0;
    bool defaultOverrideSorting = false;
    engine::AdditionalCanvasShaderChannels defaultAdditionalCanvasShaderChannels =
        engine::AdditionalCanvasShaderChannels::None;
  };

  struct ForceClickHandData {
    engine::Vector3 position{0, 0, 0};  // x and y become the hand's anchored position
    bool isFlip = false;                // turns the hand 180° about the vertical axis
  };

  void Serialize(engine::Archive& archive) override;

  /// Whether the blocking image is on.
  bool IsActive() const;
  /// Starts a step; ignored while one is running.
  void ForceClick(std::vector<Data> data, std::optional<ForceClickHandData> forceClickHandData = std::nullopt,
                  bool isPauseGame = true);
  /// Ends the step and restores the targets; ignored while idle.
  void DisableForceClick();
  /// The targets of the running step, with what was recorded of them; none while idle.
  const std::optional<std::vector<Data>>& currentForce() const { return currentForce_; }
  /// Set by a step started with the pause request; the overlay pauses nothing itself.
  bool wasPaused() const { return wasPaused_; }

  engine::Ref<engine::RectTransform> forceClickHand;
  engine::Ref<engine::Animator> player;  // optional; switched off while the overlay is on

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Canvas> canvas;
  std::optional<std::vector<Data>> currentForce_;
  engine::Ref<engine::Image> image;
  bool wasPaused_ = false;
};

}  // namespace TarnwickGames::UI
