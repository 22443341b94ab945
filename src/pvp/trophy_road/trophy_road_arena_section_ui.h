#pragma once
// One arena's section of the road's screen: the arena's banner at its foot, above it a row per milestone
// at a fixed spacing (its medals and, with a reward, the reward's view), and at its top the next arena's
// threshold. Two fills grow from the foot, the highest medals ever reached and the current medals, each
// placed linearly between the rows it lies between. A side tab lists the items first found in the arena
// and can be expanded. A locked arena is dimmed and grey.

#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "pvp/trophy_road/trophy_road_so.h"

namespace engine {
class Image;
class RectTransform;
class TextGraphic;
}  // namespace engine

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoadArenaBannerUI;
class TrophyRoadArenaSectionUI;
class TrophyRoadFoundInCardsTabUI;
class TrophyRoadRewardUI;

struct ExpandEventData {
  engine::Ref<TrophyRoadArenaSectionUI> sectionUI;
};
struct ShrinkEventData {
  engine::Ref<TrophyRoadArenaSectionUI> sectionUI;
};

class TrophyRoadArenaSectionUI : public engine::Component {
 public:
  /// One milestone's row: a copy of the row template with its first label showing the medals.
  class MilestoneUI {
   public:
    explicit MilestoneUI(engine::RectTransform& row);

    engine::RectTransform& RectTransform() const;
    float PosY() const;
    /// The anchored position becomes (0, value).
    void SetPosY(float value);
    float RequiredAmount() const { return requiredAmount; }
    void SetRequiredAmount(float value);
    TrophyRoadRewardUI* RewardUI() const;
    void SetRewardUI(TrophyRoadRewardUI* value);

   private:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::TextGraphic> requiredAmountText;
    float requiredAmount = 0;
    engine::Ref<TrophyRoadRewardUI> rewardUI;
  };

  /// A bar that grows upward: its rectangle's height, in canvas units.
  struct Fill {
    engine::Ref<engine::Image> fillImage;

    float Height() const;
    /// Keeps the width.
    void SetHeight(float value);
    engine::RectTransform& RectTransform() const;

    void Serialize(engine::Archive& archive);
  };

  static constexpr float kFillTweenTime = 1;  // seconds of a fill's move
  static constexpr float kUnlockedPause = 1;  // seconds after the confetti of a newly unlocked arena

  engine::Event<const ExpandEventData&> OnExpand;
  engine::Event<const ShrinkEventData&> OnShrink;

  virtual float Height() const { return m_Height; }
  virtual void SetHeight(float value) { m_Height = value; }
  /// The y of the view's anchored position.
  virtual float PosY() const;
  /// Keeps x.
  virtual void SetPosY(float value);

  const std::vector<TrophyRoadSO::Milestone>& SectionMilestones() const;
  engine::RectTransform* PointerAnchor() const;
  const Fill& CurrentFill() const { return currentfill; }
  const Fill& HighestAchievedFill() const { return highestAchievedFill; }
  const std::vector<MilestoneUI>& MilestoneUIs() const { return milestoneUIs; }
  bool IsCurrentFillFull() const;
  bool IsExpanding() const { return isExpanding; }

  virtual void SetExpanding(bool expanding);
  /// Lays the section out once; `road` and `section` live for the run.
  virtual void Setup(TrophyRoadSO& road, TrophyRoadSO::ArenaSection& section);
  virtual void UpdateLockedViewsImmediately();
  /// Ends running animations and shows the road's present values.
  virtual void UpdateUIImmediately();
  /// Moves the highest fill to the medals, pausing at the first rewarded row it passes to animate the
  /// reward, and celebrating an arena that has unlocked since it was last shown.
  virtual engine::Routine CRPlayUpdatingHighestAchievedFillAnimation(float highest);
  virtual engine::Routine CRPlayUpdatingCurrentFillAnimation(float current);
  /// Whether either fill stands elsewhere than the medals put it.
  virtual bool NeedUpdate(float highest, float current) const;
  virtual void UpdateFillsImmediately(float highest, float current);
  /// Where a medal count puts a fill, in canvas units from the section's foot.
  virtual float GetFillHeightFromMedals(float medals) const;
  virtual void SetupCardsTab();

  /// The tab's controls.
  void Expand() { SetExpanding(true); }
  void Shrink() { SetExpanding(false); }
  void ClearTweens();
  /// A one-second tween of the fill's height, kept with the view's tweens.
  engine::Tween FillTween(Fill& fill, float target);
  /// Waits while the fill moves to `target`; nothing to wait for when it stands there already.
  engine::Wait WaitForFillTween(Fill& fill, float target);

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;

 private:
  void AddRow(float posY, float requiredAmount);

  float spacing = 100;                     // canvas units
  std::string rewardUIPrefab;              // a TrophyRoadRewardUI template
  std::string upcomingContentLabelPrefab;  // a label for a section's last milestone without reward
  engine::Ref<TrophyRoadArenaBannerUI> bannerUI;
  engine::Ref<engine::RectTransform> milestoneBase;  // inactive; rows are copies beside it
  engine::Ref<engine::RectTransform> pointerAnchor;
  Fill fillBackground, currentfill, highestAchievedFill;
  engine::Ref<TrophyRoadFoundInCardsTabUI> cardsTabUI;
  engine::Ref<engine::RectTransform> expandableTab;
  float expandTabWidth = 0;  // canvas units
  engine::Ref<engine::Image> shrinkTrigger, darkLayer;

  engine::Ref<TrophyRoadSO> trophyRoadSO;
  TrophyRoadSO::ArenaSection* section = nullptr;  // records inside the road asset
  TrophyRoadSO::ArenaSection* nextSection = nullptr;
  std::vector<MilestoneUI> milestoneUIs;
  float defaultTabWidth = 0;
  bool isExpanding = false;
  std::vector<engine::Tween> tweens;
  float m_Height = 0;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
