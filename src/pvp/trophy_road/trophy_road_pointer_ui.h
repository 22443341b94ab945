#pragma once
// The player's marker on the road's screen: it rests on the section where the player stands, grows in
// when shown and then shows the medal count beside itself for a while, on a background that widens to
// wrap the count.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
class TextGraphic;
class Transform;
}  // namespace engine

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoadSO;

class TrophyRoadPointerUI : public engine::Component {
 public:
  static constexpr float kTransitionTime = 0.5f;  // seconds of the scale and of the amount's fade

  engine::Transform* Anchor() const { return anchor.get(); }
  void SetAnchor(engine::Transform* value) { anchor = value; }
  bool IsShowing() const { return isShowing; }

  /// Grows in; with the amount, the count follows once it has grown.
  virtual void Show(bool withAmount);
  virtual void Hide();
  /// Shows the count and starts its time; while it shows, only restarts the time.
  virtual void ShowMedalsAmount();
  virtual void HideMedalsAmount();
  virtual void SetMedalsAmountVisible(bool visible);

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  engine::Ref<TrophyRoadSO> trophyRoadSO;
  engine::Ref<engine::TextGraphic> medalsAmountText;        // beside the marker
  engine::Ref<engine::TextGraphic> avatarMedalsAmountText;  // on the avatar
  engine::Ref<engine::RectTransform> background;            // behind the amount
  float backgroundWrappingTextPadding = 0;                  // canvas units
  float showingTextTime = 3;                                // seconds of game time
  engine::Ref<engine::Transform> anchor;

  engine::Vector2 defaultBackgroundSize{0, 0}, extendedBackgroundSize{0, 0};
  bool isShowing = false;
  float showTimer = -1;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
