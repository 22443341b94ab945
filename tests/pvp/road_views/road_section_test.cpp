// The pieces of the trophy road's screen from the game's templates: a section lays its rows out at its
// spacing and puts its fills between the rows the medals lie between; its banner shows the arena; the
// found-in tab lists the items first found in its arena and the way to the next; a reward shows its
// cards and takes the locked, claimable and claimed looks, pointing the first claimable one out once.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "economy/items/image_item_module.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "framework/data/pref_variables.h"
#include "framework/events/game_event_handler.h"
#include "pvp/road_views/road_fixture.h"
#include "pvp/trophy_road/trophy_road_arena_section_ui.h"
#include "pvp/trophy_road/trophy_road_found_in_cards_tab_ui.h"
#include "pvp/trophy_road/trophy_road_reward_ui.h"

namespace {

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadArenaSectionUI;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadFoundInCardsTabUI;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadFoundInCardsTabUI1;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadFoundInCardsTabUI2;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadFoundInCardUI;
using TarnwickGames::PvP::TrophyRoad::TrophyRoadRewardUI;

// The fields that every custom road shares. The currency and the variables are the game's own
// assets, so the test's medals count for a custom road too. The text ends in a line break because
// CustomRoad appends the sections list directly after it.
constexpr const char* kRoadAssets =
    "m_SaveFileName: custom.save\ncurrentChosenArenaVariable: \"pvp/road#ChosenArena\"\n"
    "currentHighestArenaVariable: \"pvp/road#HighestArena\"\ncurrentMedals: economy/medal\n"
    "highestAchievedMedals: \"pvp/road#HighestMedals\"\n";

// Views come from two places: RoadSection finds the ones that the screen built for the game's
// road, and Section makes a new one for a road the test wrote itself. Both stand under the same
// live content, so their layout is resolved as in the game.
class RoadSectionTest : public testing_support::RoadViewTest {
 protected:
  void SetUp() override {
    RoadViewTest::SetUp();
    // The whole template is made even for tests of a single piece, because new views are hung
    // under its transforms and RoadSection looks its sections up by name.
    screen = &engine::Instantiate(*engine::Content::FindTemplate("templates/pvp/trophy_road"));
    Frames(2);  // the screen builds the real road's sections
  }

  /// A road of the game's arenas with these sections (YAML list entries).
  TrophyRoadSO& CustomRoad(const std::string& sections) {
    // The entries are pasted under arenaSections, so the caller has to indent them as list items.
    // The fixture holds one custom road at a time; a second call replaces the first.
    custom = Make<TrophyRoadSO>(std::string(kRoadAssets) + "arenaSections:\n" + sections);
    custom->Load();
    return *custom;
  }
  /// A section view of the game's template, laid out for a section of `of`.
  TrophyRoadArenaSectionUI& Section(TrophyRoadSO& of, size_t index) {
    // The index counts from 0 here, unlike in RoadSection. Setup is called directly, so the view
    // is laid out at once and needs no frames.
    engine::SceneObject& made =
        engine::Instantiate(*engine::Content::FindTemplate("templates/pvp/road/section"),
                            &Child(*ScreenUI(), "Viewport/Content"));
    auto& view = *made.GetComponent<TrophyRoadArenaSectionUI>();
    view.Setup(of, of.ArenaSections()[index]);
    return view;
  }
  /// The screen's own view of the game's road, counted from 1.
  TrophyRoadArenaSectionUI& RoadSection(int number) {
    // Child throws when no section has this number, so a missing section fails the test instead of
    // giving a null view.
    return *Child(*ScreenUI(), "Viewport/Content/Section " + std::to_string(number))
                .sceneObject()
                .GetComponent<TrophyRoadArenaSectionUI>();
  }
  TarnwickGames::PvP::TrophyRoad::TrophyRoadUI* ScreenUI() const {
    return screen->GetComponentInChildren<TarnwickGames::PvP::TrophyRoad::TrophyRoadUI>();
  }
  // The path must lead to an object with a text: a wrong path throws, but a missing text component
  // is not checked.
  static std::string Text(engine::Component& at, const std::string& path) {
    return Child(at, path).sceneObject().GetComponent<engine::TextGraphic>()->text();
  }
  // Reads the name label of the expanded look in tile order, and works on collapsed tabs as well
  // because finding the label does not need it to be shown.
  static std::vector<std::string> Names(const TrophyRoadFoundInCardsTabUI& tab) {
    std::vector<std::string> names;
    for (const auto& card : tab.CardUIs()) names.push_back(Text(*card, "Expanded/Name"));
    return names;
  }

  engine::SceneObject* screen = nullptr;
  std::shared_ptr<TrophyRoadSO> custom;
};

TEST_F(RoadSectionTest, RowsStandAtTheSpacingAndTheFillsLieBetweenTheRowsTheMedalsPass) {
  // The rows' amounts come from this text, but the arenas' own thresholds, 150 and 400, come from
  // the game's assets. That is why 400 appears below as the last row of the first section without
  // being written here.
  TrophyRoadSO& two = CustomRoad(
      "  - arenaSO: \"pvp/arenas#EmberDocks\"\n"
      "    milestones: [{requiredAmount: 200, reward: \"pvp/road#MediumChest\"}, {requiredAmount: 300}, "
      "{requiredAmount: 350}]\n"
      "  - arenaSO: \"pvp/arenas#FrostSpire\"\n"
      "    milestones: [{requiredAmount: 480, reward: \"pvp/road#LargeChest\"}, {requiredAmount: 600}]\n");
  TrophyRoadArenaSectionUI& docks = Section(two, 0);
  TrophyRoadArenaSectionUI& spire = Section(two, 1);

  // Spacing 150: the banner, then a row per milestone, then the next arena's 400 at the top edge.
  struct Row {
    float posY, amount;
    bool reward, upcoming;
  };
  // The first milestone stands two spacings up, at 300, and each later row 150 higher: 200 at 300,
  // 300 at 450, 350 at 600, and the next arena's 400 at 750, which is the section's height. The
  // upcoming mark belongs to the last milestone, not to the next arena's row.
  const std::vector<Row> docksRows = {
      {300, 200, true, false}, {450, 300, false, false}, {600, 350, false, true}, {750, 400, false, false}};
  // The last section has no next arena, so it ends one spacing above its last milestone: 450 + 150
  // = 600.
  const std::vector<Row> spireRows = {{300, 480, true, false}, {450, 600, false, true}};
  for (auto [view, rows, height] :
       {std::tuple{&docks, &docksRows, 750.0f}, std::tuple{&spire, &spireRows, 600.0f}}) {
    EXPECT_FLOAT_EQ(view->Height(), height);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform&>(view->transform()).rect().height, height);
    // Stops here on a wrong count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(view->MilestoneUIs().size(), rows->size());
    for (size_t i = 0; i < rows->size(); ++i) {
      const auto& row = view->MilestoneUIs()[i];
      const Row& expected = (*rows)[i];
      EXPECT_FLOAT_EQ(row.PosY(), expected.posY) << i;
      EXPECT_EQ(row.RequiredAmount(), expected.amount) << i;
      EXPECT_EQ(Text(row.RectTransform(), "Badge/Inner/Amount"), std::to_string(int(expected.amount)));
      EXPECT_EQ(row.RewardUI() != nullptr, expected.reward) << i;
      EXPECT_EQ(row.RectTransform().Find("Upcoming") != nullptr, expected.upcoming) << i;
    }
  }

  struct Case {
    TrophyRoadArenaSectionUI* view;
    float medals, height;
  };
  // Until the first milestone is reached the fill stays at the banner's top, 150, even at 199. 250
  // lies halfway between the rows for 200 and 300, which stand at 300 and 450, so the fill stands
  // at 375. In the last section 600 medals fill the whole 600 and not just up to their row at 450.
  const Case cases[] = {
      {&docks, 0, 150},   {&docks, 199, 150}, {&docks, 200, 300},   // a reached row holds the fill
      {&docks, 250, 375}, {&docks, 300, 450}, {&docks, 375, 675},   //
      {&docks, 400, 750}, {&docks, 900, 750},                       // full from the next arena on
      {&spire, 540, 375}, {&spire, 600, 600}, {&spire, 5000, 600},  // the last section: full at its last
  };
  for (const Case& test : cases) {
    EXPECT_FLOAT_EQ(test.view->GetFillHeightFromMedals(test.medals), test.height) << test.medals;
    // The current medals are half the highest, so the two fills usually want different heights.
    // For 250 the highest fill goes to 375, while 125 leaves the current one at 150. NeedUpdate
    // must then report that both already match.
    test.view->UpdateFillsImmediately(test.medals, test.medals / 2);
    EXPECT_FLOAT_EQ(test.view->HighestAchievedFill().Height(), test.height);
    EXPECT_FALSE(test.view->NeedUpdate(test.medals, test.medals / 2));
  }
  EXPECT_TRUE(docks.NeedUpdate(250, 0)) << "the current fill stands at 375 from the last case";
}

TEST_F(RoadSectionTest, TheBannerShowsTheArenaAndWhatUnlocksIt) {
  struct Case {
    int section;
    const char* arena;
    std::string index;
    bool holder;
    std::string required;
  };
  const Case cases[] = {{1, "DuskYard", "1", false, ""},
                        {2, "EmberDocks", "2", true, "150"},
                        {3, "FrostSpire", "3", true, "400"}};
  for (const Case& test : cases) {
    TrophyRoadArenaSectionUI& view = RoadSection(test.section);
    EXPECT_EQ(Text(view, "Banner/Info/Index"), test.index);
    EXPECT_EQ(Child(view, "Banner/Info/Required").sceneObject().activeSelf(), test.holder) << test.arena;
    // The first arena needs no medals and its holder is hidden, so its amount is not read.
    if (test.holder) {
      EXPECT_EQ(Text(view, "Banner/Info/Required/Amount"), test.required);
    }
    auto* picture = Child(view, "Banner/Info/Picture").sceneObject().GetComponent<engine::Image>();
    // Compares the sprite object itself, so the banner has to show the arena's own thumbnail and
    // not merely a similar one.
    EXPECT_EQ(picture->sprite(), ItemSOHelper::GetThumbnailImage(Arena(test.arena)).get());
    auto tint = Arena(test.arena).GetModule<MonoImageItemModule>()->thumbnailTintColor();
    EXPECT_EQ(Child(view, "Banner/Info").sceneObject().GetComponent<engine::Image>()->color(), tint);
    EXPECT_EQ(Child(view, "Dark").sceneObject().GetComponent<engine::Image>()->enabled(), test.section > 1)
        << "a new player has the first arena only";
  }
}

TEST_F(RoadSectionTest, TheTabListsWhatEachArenaFindsFirstAndTheWayToTheNextArena) {
  // The return type is spelled out because a lambda would otherwise return the tab by value
  // instead of the one in the scene.
  auto tab = [&](int section) -> TrophyRoadFoundInCardsTabUI& {
    return *Child(RoadSection(section), "Tab").sceneObject().GetComponent<TrophyRoadFoundInCardsTabUI>();
  };
  // Characters, then blades, then charms, each in its manager's order.
  EXPECT_EQ(Names(tab(1)),
            (std::vector<std::string>{"Moss Scout", "Ash Sentry", "Dusk Shade", "Reed Viper", "Gilded Wraith",
                                      "Ember Raven", "Tin Knife", "Hook Blade", "Sun Katana", "Bone Charm",
                                      "Moon Charm", "Star Charm"}));
  // An item is listed only in the arena where it is first found, so the second tab holds just the
  // two that it adds, and the third has none to add.
  EXPECT_EQ(Names(tab(2)), (std::vector<std::string>{"Night Owl", "Frost Edge"}));
  EXPECT_TRUE(Names(tab(3)).empty());
  EXPECT_EQ(Text(tab(2), "Panel/Picture/Index/Label"), "2");

  // Locked: every tile shows its lock, until the arena opens.
  for (const auto& card : tab(2).CardUIs()) EXPECT_TRUE(Child(*card, "Locked").sceneObject().activeSelf());
  // Unlocking changes the road's data only; the locks stay on the tiles until the section is told
  // to update its locked views.
  SetMedals(200, 200);
  RoadSection(2).UpdateLockedViewsImmediately();
  for (const auto& card : tab(2).CardUIs()) EXPECT_FALSE(Child(*card, "Locked").sceneObject().activeSelf());

  struct Case {
    float highest, current, currentFill, highestFill;
  };
  // The bar runs from this arena's threshold to the next one's, so 60 medals give 60 / 150 = 0.4.
  // The highest 200 is past 150 and is capped at 1 in each case.
  const Case cases[] = {{200, 60, 0.4f, 1}, {200, 0, 0, 1}, {200, 150, 1, 1}};  // from 0 to 150
  auto& grid = *Child(tab(1), "Panel/Cards").sceneObject().GetComponent<engine::GridLayoutGroup>();
  // Taken before the first expansion, as the size that each shrink has to restore.
  const engine::Vector2 collapsed = grid.cellSize();
  for (const Case& test : cases) {
    // The medals change while the tab is shut, so each expansion has to read them afresh for its
    // bars.
    SetMedals(test.highest, test.current);
    RoadSection(1).Expand();
    ASSERT_TRUE(Child(tab(1), "Panel/Progress").sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(
        Child(tab(1), "Panel/Progress/Bar/Current").sceneObject().GetComponent<engine::Image>()->fillAmount(),
        test.currentFill);
    EXPECT_FLOAT_EQ(
        Child(tab(1), "Panel/Progress/Bar/Highest").sceneObject().GetComponent<engine::Image>()->fillAmount(),
        test.highestFill);
    EXPECT_EQ(Text(tab(1), "Panel/Progress/From") + "-" + Text(tab(1), "Panel/Progress/To"), "0-150");
    EXPECT_GT(grid.cellSize().x, collapsed.x);
    EXPECT_TRUE(Child(*tab(1).CardUIs().front(), "Expanded").sceneObject().activeSelf());
    // Shrinking ends each case in the collapsed state, so the next one again tests a real
    // expansion.
    RoadSection(1).Shrink();
    EXPECT_EQ(grid.cellSize(), collapsed);
    EXPECT_FALSE(Child(tab(1), "Panel/Progress").sceneObject().activeSelf());
  }
  RoadSection(3).Expand();
  EXPECT_FALSE(Child(tab(3), "Panel/Progress").sceneObject().activeSelf()) << "the last arena has no next";

  // Two arenas of one threshold: both fills stay empty.
  TrophyRoadSO& same =
      CustomRoad("  - {arenaSO: \"pvp/arenas#DuskYard\"}\n  - {arenaSO: \"pvp/arenas#DuskYard\"}\n");
  // Both ends of the bar are 0 here, so the range has no width and medals divided by it would give
  // no usable fraction. The medals still stand at 200 and 150 from the cases above, so the empty
  // fills do not come from an empty wallet.
  TrophyRoadArenaSectionUI& first = Section(same, 0);
  first.Expand();
  EXPECT_EQ(Child(first, "Tab/Panel/Progress/Bar/Current")
                .sceneObject()
                .GetComponent<engine::Image>()
                ->fillAmount(),
            0);
  EXPECT_EQ(Child(first, "Tab/Panel/Progress/Bar/Highest")
                .sceneObject()
                .GetComponent<engine::Image>()
                ->fillAmount(),
            0);
}

TEST_F(RoadSectionTest, TabsOfOneOrTwoKindsListTheirManagersInOrderAndAnItemOfTwoManagersTwice) {
  engine::SceneObject& holder = engine::SceneObject::CreateWith<engine::RectTransform>("Tabs");
  // The tabs are made by hand, not from a template, and are hung under the live screen; false
  // keeps the holder's local placement.
  holder.transform().SetParent(&ScreenUI()->transform(), false);
  auto& one = holder.AddComponent<TrophyRoadFoundInCardsTabUI1<GachaItemSO>>();
  auto& two = holder.AddComponent<TrophyRoadFoundInCardsTabUI2<GachaItemSO, GachaItemSO>>();
  const std::string prefab = "foundInCardUIPrefab: templates/pvp/road/found_in_card\n";
  // The component is added first and its fields are read afterwards, so Setup has to come last,
  // once the prefab and the managers are known.
  engine::ReadFields(
      one, engine::ParseYaml(prefab + "gachaItemManagerSOs: [\"economy/gacha/items#Characters\"]", "one"),
      &paths);
  engine::ReadFields(two,
                     engine::ParseYaml(prefab + "type1GachaItemManagerSOs: [\"economy/gacha/items#Charms\"]\n"
                                                "type2GachaItemManagerSOs: [\"economy/gacha/items#Blades\", "
                                                "\"economy/gacha/items#Charms\"]",
                                       "two"),
                     &paths);
  // The third argument is the section that follows. Only characters are listed for this tab, so
  // the second arena gives Night Owl alone and not the blade Frost Edge.
  one.Setup(*road, road->ArenaSections()[1], &road->ArenaSections()[2]);
  // The first type's managers come before the second type's, whatever the order of the game's own
  // tab. Charms are named in both lists and nothing merges them, so they show at the start and
  // again after the blades.
  two.Setup(*road, road->ArenaSections()[0], &road->ArenaSections()[1]);
  EXPECT_EQ(Names(one), (std::vector<std::string>{"Night Owl"}));
  EXPECT_EQ(Names(two),
            (std::vector<std::string>{"Bone Charm", "Moon Charm", "Star Charm", "Tin Knife", "Hook Blade",
                                      "Sun Katana", "Bone Charm", "Moon Charm", "Star Charm"}));
  for (const auto& card : two.CardUIs()) EXPECT_FALSE(Child(*card, "Check").sceneObject().activeSelf());
}

// Reward views are set up on the milestones of a small custom road, without a section around them.
// The views and the road share the same milestones, so unlocking one in the road is seen by its
// view at the next update. The start of each pack opening is recorded instead of being played.
class RewardViewTest : public RoadSectionTest {
 protected:
  void SetUp() override {
    RoadSectionTest::SetUp();
    // A pack of 100 money and three equal knives: two groups of cards, and the knives as random cards.
    product = Make<ShopProductSO>(
        "currencyItems: {m_Keys: [Standard], m_Values: [{value: 100}]}\n"
        "generalItems: {m_Keys: [\"economy/gacha/items#TinKnife\"], m_Values: [{value: 3}]}");
    // The pack must have its name before CustomRoad reads the milestones, because "reward: Pack"
    // is resolved during that read.
    paths.Add("Pack", *product);
    CustomRoad(
        "  - arenaSO: \"pvp/arenas#DuskYard\"\n"
        "    milestones: [{requiredAmount: 10, reward: Pack}, {requiredAmount: 20, reward: Pack}, "
        "{requiredAmount: 30}]\n");
    // Each payload is kept, so a test can count the openings and look at their cards after the
    // claim has returned.
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, screen,
                                     [this](const ObjectArray& payload) { unpacks.push_back(payload); });
  }
  // Each call makes another view, still in the look that its milestone has at that moment. The
  // milestone is counted from 0, and the third one has no reward.
  TrophyRoadRewardUI& Reward(size_t milestone) {
    engine::SceneObject& made = engine::Instantiate(
        *engine::Content::FindTemplate("templates/pvp/road/reward"), &ScreenUI()->transform());
    auto& view = *made.GetComponent<TrophyRoadRewardUI>();
    view.Setup(custom->ArenaSections()[0].Milestones()[milestone]);
    return view;
  }
  // The views show and hide their parts by scale, 1 for shown and 0 for hidden, so one axis is
  // enough to tell them apart.
  static float Scale(TrophyRoadRewardUI& view, const std::string& path) {
    return Child(view, path).localScale().x;
  }
  static bool Interactable(TrophyRoadRewardUI& view) {
    return Child(view, "Right/Claim").sceneObject().GetComponent<engine::CanvasGroup>()->interactable();
  }
  /// The colour of the tiles' pictures.
  static std::vector<engine::Color> TileTints(TrophyRoadRewardUI& view) {
    // Images without a sprite are left out, so plain coloured areas of a tile do not count as
    // pictures.
    std::vector<engine::Color> tints;
    for (const auto& tile : view.CardControllers())
      for (auto* image : tile->sceneObject().GetComponentsInChildren<engine::Image>())
        if (image->sprite()) tints.push_back(image->color());
    return tints;
  }
  static std::string TileParent(TrophyRoadRewardUI& view, size_t tile) {
    // A tile hangs under an anchor in a row of cards, and the row under its side, so the third
    // parent's name tells whether the tile stands in "Left" or "Right".
    return view.CardControllers()[tile]->parent()->parent()->parent()->sceneObject().name();  // anchor, row,
                                                                                              // side
  }

  // The resolver stores only a handle to the pack; this pointer holds the pack itself for the
  // length of the test.
  std::shared_ptr<ShopProductSO> product;
  std::vector<ObjectArray> unpacks;
};

TEST_F(RewardViewTest, EqualCardsShareATileAndEachNamedItemShowsAsARandomCard) {
  TrophyRoadRewardUI& view = Reward(0);
  ASSERT_EQ(view.CardControllers().size(), 3u) << "money, knives x3, and the knives' random card";
  EXPECT_EQ(Text(*view.CardControllers()[0], "Count/Label"), "+100");
  EXPECT_EQ(Text(*view.CardControllers()[1], "Count/Label"), "x3");
  EXPECT_EQ(Text(*view.CardControllers()[2], "Amount"), "x3");
  EXPECT_TRUE(
      Child(*view.CardControllers()[2], "Common").sceneObject().GetComponent<engine::Image>()->enabled());

  TrophyRoadRewardUI& bare = Reward(2);  // no reward: no cards, no items
  EXPECT_TRUE(bare.CardControllers().empty());

  struct Case {
    float amount;
    int count;
  };
  // Plain rounding up of halves would turn 2.5 into 3; here it goes to 2, while 3.5 goes to 4.
  for (const Case& test : {Case{2.5f, 2}, Case{3.5f, 4}, Case{1, 1}}) {  // halves to the even neighbour
    // Both outputs start at values that no case expects, so a call that returns true without
    // writing them fails the checks.
    RarityType rarity = RarityType::Mythic;
    int count = -1;
    EXPECT_TRUE(view.TryGenerateRandomCardsInfo({&Item("DuskShade"), {test.amount, 0}}, rarity, count));
    EXPECT_EQ(rarity, RarityType::Epic);
    EXPECT_EQ(count, test.count) << test.amount;
  }

  // Of two backgrounds for one rarity, the later one shows.
  engine::SceneObject& tile = engine::SceneObject::CreateWith<engine::RectTransform>("Random");
  std::vector<engine::Image*> backs;
  for (const char* name : {"Default", "EpicA", "EpicB"}) {
    engine::SceneObject& back = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    back.transform().SetParent(&tile.transform(), false);
    backs.push_back(&back.AddComponent<engine::Image>());
    // Registered by name so that the mappings below can refer to these images, which are scene
    // components and have no content path.
    paths.Add(name, *backs.back());
  }
  auto& random = tile.AddComponent<RandomCardUI>();
  engine::ReadFields(random,
                     engine::ParseYaml("rarityBackgroundMappings: [{rarity: Epic, backgroundImage: EpicA}, "
                                       "{rarity: Epic, backgroundImage: EpicB}]\n"
                                       "currentBackgroundImage: Default",
                                       "mappings"),
                     &paths);
  random.Setup(RarityType::Epic, 2);
  // The starting background is switched off as well, so exactly one of the three images shows
  // after Setup.
  EXPECT_FALSE(backs[0]->enabled());
  EXPECT_FALSE(backs[1]->enabled());
  EXPECT_TRUE(backs[2]->enabled());
}

TEST_F(RewardViewTest, ARewardIsLockedThenClaimableWithTheHandOnceThenClaimed) {
  TrophyRoadRewardUI& first = Reward(0);
  TrophyRoadRewardUI& second = Reward(1);
  Frames(2);
  // Grey with a red of 106 / 255, about 0.42. The red channel alone is compared below, which is
  // enough to tell it from the untinted white's 1.
  const engine::Color locked{0x6a / 255.0f, 0x72 / 255.0f, 0x80 / 255.0f, 1};
  for (TrophyRoadRewardUI* view : {&first, &second}) {
    EXPECT_FLOAT_EQ(Scale(*view, "Right/Lock"), 1);
    EXPECT_FLOAT_EQ(Scale(*view, "Right/Claim/Label"), 0);
    EXPECT_FALSE(Interactable(*view));
    for (const engine::Color& tint : TileTints(*view)) EXPECT_NEAR(tint.r, locked.r, 0.01f);
    EXPECT_EQ(TileParent(*view, 0), "Left");
  }

  auto* hint = dynamic_cast<PPrefBoolVariable*>(engine::Content::FindAsset("pvp/road#ClaimHintShown"));
  ASSERT_FALSE(hint->value());
  // Taken by reference so that the road's own milestones change. 25 medals reach the rows for 10
  // and 20, while the one for 30 stays locked.
  for (auto& milestone : custom->ArenaSections()[0].Milestones()) milestone.TryUnlock(25, false);
  // The order decides who gets the hand: the first view to become claimable takes it and sets the
  // hint variable, so the second one, updated after that, finds the hint already shown.
  first.UpdateUIImmediately();
  Frames(2);
  second.UpdateUIImmediately();
  Frames(2);
  for (TrophyRoadRewardUI* view : {&first, &second}) {
    EXPECT_FLOAT_EQ(Scale(*view, "Right/Lock"), 0);
    EXPECT_FLOAT_EQ(Scale(*view, "Right/Claim/Label"), 1);
    EXPECT_TRUE(Interactable(*view));
    for (const engine::Color& tint : TileTints(*view)) EXPECT_EQ(tint, engine::Color::White());
  }
  EXPECT_TRUE(hint->value());
  EXPECT_EQ(Child(first, "Right/Claim/HandPlace").childCount(), 1u) << "the very first claimable reward";
  EXPECT_EQ(Child(second, "Right/Claim/HandPlace").childCount(), 0u);
  // The lookup throws if the hand was not put in its place, before any movement is measured.
  engine::Transform& finger = Child(first, "Right/Claim/HandPlace/Hand/Finger");
  std::vector<float> reach;  // the picture along the finger, a fifth of a tap apart
  // Five samples, 14 frames apart, are spread over the tap. Comparing the largest with the
  // smallest makes the check independent of where in its tap the finger happens to start.
  for (int i = 0; i < 5; ++i, Frames(14)) reach.push_back(finger.localPosition().y);
  EXPECT_GT(*std::max_element(reach.begin(), reach.end()) - *std::min_element(reach.begin(), reach.end()), 8)
      << "the hand taps";

  first.Claim();
  Frames(3);
  ASSERT_EQ(unpacks.size(), 1u);
  // One card for the money and one for each of the three knives make 4, although equal cards share
  // a tile. The random card is only a way of showing the knives and adds nothing. The cast throws
  // if the payload's first entry is not a card list.
  EXPECT_EQ(std::any_cast<GachaSystem::Core::GachaCardList>(unpacks[0][0]).size(), 4u) << "the cards shown";
  EXPECT_TRUE(first.Claimed());
  EXPECT_TRUE(Child(first, "Left/Check").sceneObject().GetComponent<engine::Image>()->enabled());
  EXPECT_FALSE(Interactable(first));
  EXPECT_FLOAT_EQ(Scale(first, "Right/Claim/Label"), 0);
  // The tiles stood under "Left" while the reward was locked, and the claim moves every one of
  // them to the other side.
  for (size_t i = 0; i < first.CardControllers().size(); ++i) EXPECT_EQ(TileParent(first, i), "Right");
  EXPECT_EQ(Child(first, "Right/Claim/HandPlace").childCount(), 0u) << "the hand goes with the claim";
  const engine::Color claimed =
      Child(first, "Background").sceneObject().GetComponent<engine::Image>()->color();
  EXPECT_NEAR(claimed.g, 0x3a / 255.0f, 0.001f) << "the claimed green";
  // The milestone is already claimed, so a second call must not start another opening; the count
  // of recorded payloads stays at 1.
  first.Claim();
  EXPECT_EQ(unpacks.size(), 1u) << "claimed once";
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
