#pragma once
// TrophyRoadUI: the whole road in one vertical scroll view, a section per arena stacked from the first
// at the bottom upward. It opens and closes on bus events. Each opening animates the fills from what the
// previous opening showed to the present medals, section by section, pausing at a newly passed reward
// and celebrating a newly unlocked arena, and then brings the player's marker to the section where the
// player stands. While a claimed reward's pack opening runs, the screen hides and then reopens.

#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/events/event_code.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace TarnwickGames::PvP::TrophyRoad {

class TrophyRoadArenaSectionUI;
class TrophyRoadPointerUI;
class TrophyRoadSO;
struct ExpandEventData;
struct ShrinkEventData;

class TrophyRoadUI : public engine::Component {
 public:
  /// The viewport: the parent of the scrolled content.
  engine::RectTransform& ContentParent() const;
  bool IsVisible() const { return isVisible; }
  const std::vector<engine::Ref<TrophyRoadArenaSectionUI>>& SectionUIs() const { return sectionUIs; }
  TrophyRoadArenaSectionUI* CurrentSectionUI() const { return currentSectionUI.get(); }

  /// The medals the screen showed at its last opening, kept for the run of the app and not saved.
  static float LastOpenHighestAchievedMedals() { return s_LastOpenHighestAchievedMedals; }
  static float LastOpenCurrentMedals() { return s_LastOpenCurrentMedals; }
  static void ResetStatics();

  /// Builds a section view per arena section; the fills start from the values of the last opening.
  virtual void Setup();
  virtual void HandleSectionExpand(const ExpandEventData& data);
  virtual void HandleSectionShrink(const ShrinkEventData& data);
  /// The opening's animation; input is blocked until the marker is placed.
  virtual engine::Routine CRPlayUpdatingUIAnimation();
  virtual void HandleOpened();
  virtual void HandleClosed();
  virtual void SetVisible(bool visible);

  void UpdateLastOpenMedals();
  /// Scrolls so that the content's height `yPos` (canvas units from its foot) is at the viewport's top.
  void SnapScrollViewAt(float yPos);
  void HandleUnpackStart();
  void HandleUnpackDone();

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;

 private:
  engine::Routine SetupNextFrame();
  void SetInertia(bool inertia);

  static inline bool s_FirstTimeSetup = true;
  static inline float s_LastOpenHighestAchievedMedals = 0;
  static inline float s_LastOpenCurrentMedals = 0;

  Kestrune::Events::EventCode trophyRoadOpenedEventCode, trophyRoadClosedEventCode;
  Kestrune::Events::EventCode unpackStartEventCode, unpackDoneEventCode;
  engine::Ref<TrophyRoadSO> trophyRoadSO;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::string arenaSectionUIPrefab;  // a TrophyRoadArenaSectionUI template
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollViewContent;
  engine::Ref<TrophyRoadPointerUI> pointerUI;

  bool isVisible = false;
  std::vector<engine::Ref<TrophyRoadArenaSectionUI>> sectionUIs;
  engine::Ref<TrophyRoadArenaSectionUI> currentSectionUI;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
