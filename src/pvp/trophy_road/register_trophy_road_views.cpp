/*
 * Registers the classes of the road's screen under fixed names, most with their namespace and two
 * without. The names are literals apart from the C++ names, so renaming a class does not change
 * them. RegisterPvp runs this step last, under the module name it has set, and its guard stands in
 * for one here.
 */
#include "pvp/trophy_road/register_trophy_road_views.h"

#include "economy/gacha/gacha_item_so.h"
#include "economy/items/item_manager_so.h"
#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"
#include "pvp/trophy_road/trophy_road_arena_banner_ui.h"
#include "pvp/trophy_road/trophy_road_arena_section_ui.h"
#include "pvp/trophy_road/trophy_road_found_in_cards_tab_ui.h"
#include "pvp/trophy_road/trophy_road_pointer_ui.h"
#include "pvp/trophy_road/trophy_road_reward_ui.h"
#include "pvp/trophy_road/trophy_road_ui.h"

namespace pvp {

void RegisterTrophyRoadViewTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames::PvP::TrophyRoad;

  TypeRegistry::Component<TrophyRoadUI>("TarnwickGames.PvP.TrophyRoad.TrophyRoadUI");
  // Hands over the function that resets the screen's statics, which belong to the class and so
  // outlive any one instance.
  framework::AddStaticReset(&TrophyRoadUI::ResetStatics);
  // The returned record is kept because Expand and Shrink are attached to it by name. Types
  // without such methods drop the result.
  engine::TypeInfo& section = TypeRegistry::Component<TrophyRoadArenaSectionUI>(
      "TarnwickGames.PvP.TrophyRoad.TrophyRoadArenaSectionUI");
  TypeRegistry::Method(section, "Expand", &TrophyRoadArenaSectionUI::Expand);
  TypeRegistry::Method(section, "Shrink", &TrophyRoadArenaSectionUI::Shrink);
  TypeRegistry::Component<TrophyRoadArenaBannerUI>("TarnwickGames.PvP.TrophyRoad.TrophyRoadArenaBannerUI");
  TypeRegistry::Component<TrophyRoadPointerUI>("TarnwickGames.PvP.TrophyRoad.TrophyRoadPointerUI");

  // The found-in tab: the game's gacha items are all of one class, so each variant lists that class.
  TypeRegistry::Asset<GachaItemManagerSO<GachaItemSO>>("GachaItemManagerSO");
  TypeRegistry::Component<TrophyRoadFoundInCardUI>("TarnwickGames.PvP.TrophyRoad.TrophyRoadFoundInCardUI");
  TypeRegistry::Component<TrophyRoadFoundInCardsTabUI>(
      "TarnwickGames.PvP.TrophyRoad.TrophyRoadFoundInCardsTabUI");
  // Each instantiation of a template is a type of its own and needs its own entry. The registered
  // name tells only the number of item classes, such as 2 for <GachaItemSO, GachaItemSO>, and not
  // which classes they are.
  TypeRegistry::Component<TrophyRoadFoundInCardsTabUI1<GachaItemSO>>(
      "TarnwickGames.PvP.TrophyRoad.TrophyRoadFoundInCardsTabUI1");
  TypeRegistry::Component<TrophyRoadFoundInCardsTabUI2<GachaItemSO, GachaItemSO>>(
      "TarnwickGames.PvP.TrophyRoad.TrophyRoadFoundInCardsTabUI2");
  TypeRegistry::Component<TrophyRoadFoundInCardsTabUI3<GachaItemSO, GachaItemSO, GachaItemSO>>(
      "TarnwickGames.PvP.TrophyRoad.TrophyRoadFoundInCardsTabUI3");

  engine::TypeInfo& reward =
      TypeRegistry::Component<TrophyRoadRewardUI>("TarnwickGames.PvP.TrophyRoad.TrophyRoadRewardUI");
  TypeRegistry::Method(reward, "Claim", &TrophyRoadRewardUI::Claim);
  TypeRegistry::Component<RandomCardUI>("RandomCardUI");
}

}  // namespace pvp
