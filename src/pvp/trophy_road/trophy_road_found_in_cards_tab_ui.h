#pragma once
// The tab beside an arena's section of the road: the gacha items first found in that arena as small
// tiles with their picture, name and a check mark once unlocked. Expanded, its cells widen, the tiles
// show more, and a small view shows the medals between this arena's threshold and the next one's. A
// locked arena's tab is grey and its tiles show a locked overlay. Which kinds of item it lists is the
// variant's: one, two or three kinds, each given as a list of item managers.

#include <string>
#include <vector>

#include "economy/gacha/gacha_item_so.h"
#include "economy/items/item_manager_so.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "pvp/trophy_road/trophy_road_so.h"

namespace engine {
class GridLayoutGroup;
class Image;
class RectTransform;
class SceneObject;
class TextGraphic;
}  // namespace engine
class GrayscaleUI;

namespace TarnwickGames::PvP::TrophyRoad {

/// One item of the tab.
class TrophyRoadFoundInCardUI : public engine::Component {
 public:
  virtual void SetLocked(bool locked);
  virtual void SetExpanding(bool expanding);
  /// The check mark shows the unlock of this moment; the tile is not refreshed later.
  virtual void Setup(GachaItemSO& item);

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override { SetExpanding(false); }

 private:
  engine::Ref<engine::SceneObject> checkmark;
  engine::Ref<engine::SceneObject> expandContent;  // shown only while expanded
  engine::Ref<engine::TextGraphic> nameText;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::SceneObject> lockedView;
};

class TrophyRoadFoundInCardsTabUI : public engine::Component {
 public:
  virtual void SetLocked(bool locked);
  virtual void SetExpanding(bool expanding);
  virtual void UpdateProgressView();
  /// `nextSection` is none for the last arena. The sections live in the road asset.
  virtual void Setup(TrophyRoadSO& road, TrophyRoadSO::ArenaSection& currentSection,
                     TrophyRoadSO::ArenaSection* nextSection);

  const std::vector<engine::Ref<TrophyRoadFoundInCardUI>>& CardUIs() const { return cardUIs; }

  void Serialize(engine::Archive& archive) override;

 protected:
  void OnCreate() override;

  /// A tile for every item of the managers, in manager order and then item order, that is first found
  /// in this arena (counted from 1); an item of two managers is listed twice.
  template <typename T>
  void GenerateFoundInCardUIs(const std::vector<engine::Ref<GachaItemManagerSO<T>>>& managers) {
    for (const auto& manager : managers) {
      if (!manager) continue;
      for (const engine::Ref<T>& item : manager->genericItems())
        if (item) AddCard(*item);
    }
  }

 private:
  void AddCard(GachaItemSO& item);

  engine::Ref<engine::Image> arenaBackgroundImage;
  engine::Ref<engine::TextGraphic> arenaIndexText;
  std::string foundInCardUIPrefab;  // a TrophyRoadFoundInCardUI template
  engine::Ref<engine::RectTransform> cardsContainer;
  engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
  float expandCellWidth = 0;
  engine::Ref<engine::SceneObject> progressView;
  engine::Ref<engine::Image> currentFill, highestAchievedFill;
  engine::Ref<engine::TextGraphic> currentRequiredMedalsText, nextRequiredMedalsText;
  engine::Ref<GrayscaleUI> grayscaleUI;

  engine::Ref<TrophyRoadSO> trophyRoadSO;
  TrophyRoadSO::ArenaSection* currentSection = nullptr;  // records inside the road asset
  TrophyRoadSO::ArenaSection* nextSection = nullptr;
  engine::Vector2 defaultCellSize{0, 0}, expandCellSize{0, 0};
  std::vector<engine::Ref<TrophyRoadFoundInCardUI>> cardUIs;
};

/// The tab over one kind of gacha item.
template <typename T1>
class TrophyRoadFoundInCardsTabUI1 : public TrophyRoadFoundInCardsTabUI {
 public:
  void Setup(TrophyRoadSO& road, TrophyRoadSO::ArenaSection& current,
             TrophyRoadSO::ArenaSection* next) override {
    TrophyRoadFoundInCardsTabUI::Setup(road, current, next);
    this->GenerateFoundInCardUIs(gachaItemManagerSOs);
  }
  void Serialize(engine::Archive& archive) override {
    TrophyRoadFoundInCardsTabUI::Serialize(archive);
    archive.Field("gachaItemManagerSOs", gachaItemManagerSOs);
  }

 private:
  std::vector<engine::Ref<GachaItemManagerSO<T1>>> gachaItemManagerSOs;
};

/// The tab over two kinds, the first kind's tiles first.
template <typename T1, typename T2>
class TrophyRoadFoundInCardsTabUI2 : public TrophyRoadFoundInCardsTabUI {
 public:
  void Setup(TrophyRoadSO& road, TrophyRoadSO::ArenaSection& current,
             TrophyRoadSO::ArenaSection* next) override {
    TrophyRoadFoundInCardsTabUI::Setup(road, current, next);
    this->GenerateFoundInCardUIs(type1GachaItemManagerSOs);
    this->GenerateFoundInCardUIs(type2GachaItemManagerSOs);
  }
  void Serialize(engine::Archive& archive) override {
    TrophyRoadFoundInCardsTabUI::Serialize(archive);
    archive.Field("type1GachaItemManagerSOs", type1GachaItemManagerSOs);
    archive.Field("type2GachaItemManagerSOs", type2GachaItemManagerSOs);
  }

 private:
  std::vector<engine::Ref<GachaItemManagerSO<T1>>> type1GachaItemManagerSOs;
  std::vector<engine::Ref<GachaItemManagerSO<T2>>> type2GachaItemManagerSOs;
};

/// The tab over three kinds, in kind order.
template <typename T1, typename T2, typename T3>
class TrophyRoadFoundInCardsTabUI3 : public TrophyRoadFoundInCardsTabUI {
 public:
  void Setup(TrophyRoadSO& road, TrophyRoadSO::ArenaSection& current,
             TrophyRoadSO::ArenaSection* next) override {
    TrophyRoadFoundInCardsTabUI::Setup(road, current, next);
    this->GenerateFoundInCardUIs(type1GachaItemManagerSOs);
    this->GenerateFoundInCardUIs(type2GachaItemManagerSOs);
    this->GenerateFoundInCardUIs(type3GachaItemManagerSOs);
  }
  void Serialize(engine::Archive& archive) override {
    TrophyRoadFoundInCardsTabUI::Serialize(archive);
    archive.Field("type1GachaItemManagerSOs", type1GachaItemManagerSOs);
    archive.Field("type2GachaItemManagerSOs", type2GachaItemManagerSOs);
    archive.Field("type3GachaItemManagerSOs", type3GachaItemManagerSOs);
  }

 private:
  std::vector<engine::Ref<GachaItemManagerSO<T1>>> type1GachaItemManagerSOs;
  std::vector<engine::Ref<GachaItemManagerSO<T2>>> type2GachaItemManagerSOs;
  std::vector<engine::Ref<GachaItemManagerSO<T3>>> type3GachaItemManagerSOs;
};

}  // namespace TarnwickGames::PvP::TrophyRoad
