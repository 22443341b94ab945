// The pack opening from its content template, on the game's own packs, tapped through like a player:
// the cards are granted before anything shows, the bag drops, opens card by card and ends on a summary,
// and the cards it granted unlock an item and then pay its upgrade.
#include "economy/pack_opening/open_pack_animation_sm.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/interface_access.h"
#include "economy/currency/currency_manager.h"
#include "economy/gacha/abstract_pack.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_card_templates.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/items/descriptive_modules.h"
#include "economy/items/item_so_helper.h"
#include "economy/pack_opening/card_controller.h"
#include "economy/pack_opening/offer_new_bag_ui.h"
#include "economy/pack_opening/summary_ui.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/events/game_event_handler.h"
#include "framework/statemachines/state_so.h"
#include "support/world.h"

namespace {

using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaCardList;
using GachaSystem::Core::GachaPack;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;
using TarnwickGames::UnpackAnimation::OfferGachaPack;
using TarnwickGames::UnpackAnimation::OpenPackAnimationSM;
using TarnwickGames::UnpackAnimation::SubPackInfo;

// The state assets that State() looks through. A state left out here would be reported as "none",
// and RunUntil could not wait for it.
constexpr const char* kStates[] = {"Preparing",    "DropBag",     "WaitForOpen", "OfferBag", "CardFlyingUp",
                                   "CardDropDown", "ShowingCard", "Summary",     "End"};
// The items that CardCounts covers. A card granted for an item outside this list would be missing
// from the counted total, and the comparison with the cards shown would fail.
constexpr const char* kItems[] = {"MossScout",    "AshSentry",  "DuskShade", "ReedViper", "NightOwl",
                                  "GildedWraith", "EmberRaven", "TinKnife",  "HookBlade", "SunKatana",
                                  "FrostEdge",    "BoneCharm",  "MoonCharm", "StarCharm"};

// Plays the opening in a test world from the game's content. A test sends a Request, then moves
// time on with Frames, Tap and RunUntil, and reads the outcome from the current state, the scene
// texts and the two event records. The content has to be open before the templates can be found,
// so SetUp opens it first. The raw pointers root and opening refer to objects in the scene and do
// not own them.
class PackOpeningTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    engine::Instantiate(*engine::Content::FindTemplate("templates/economy/currency_bar"));
    root = &engine::Instantiate(*engine::Content::FindTemplate("templates/economy/pack_opening"));
    opening = root->GetComponent<OpenPackAnimationSM>();
    // The first payload entry is the list of sub-packs of the run that ended. The event is not
    // tied to one opening, so the end of another opening's run is recorded here as well.
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, root, [this](const ObjectArray& payload) {
      done.push_back(std::any_cast<std::vector<SubPackInfo>>(payload.at(0)));
    });
    GameEventHandler::AddActionEvent(UnpackEventCode::OnOpenSubPackStart, root,
                                     [this](const ObjectArray&) { ++bagsOpened; });
    Frames(1);
  }
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }

  // The cast gives null if the asset found is not a pack.
  static GachaPack* Pack(const std::string& name) {
    return dynamic_cast<GachaPack*>(engine::Content::FindAsset("economy/gacha/packs#" + name));
  }
  static GachaItemSO& Item(const std::string& name) {
    return *dynamic_cast<GachaItemSO*>(
        engine::Content::FindAsset(std::string("economy/gacha/items#") + name));
  }
  /// Every item's card count, by name.
  static std::map<std::string, int> CardCounts() {
    std::map<std::string, int> counts;
    for (const char* name : kItems) counts[name] = ItemSOHelper::GetNumOfCards(Item(name));
    return counts;
  }
  // Sends the three slots in the order that the opening reads them: loose cards, packs, offers. An
  // argument of {} becomes an std::any without a value, which differs from an empty list of the
  // right type. The handlers run inside Invoke, so a test can read the grants and sub-packs
  // straight after the call.
  static void Request(std::any cards, std::any packs, std::any offers = {}) {
    const ObjectArray request{cards, packs, offers};
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, request);
  }
  static std::vector<engine::Ref<GachaPack>> Packs(std::initializer_list<const char*> names) {
    std::vector<engine::Ref<GachaPack>> packs;
    for (const char* name : names) packs.push_back(Pack(name));
    return packs;
  }

  /// The state that is current now.
  std::string State() const {
    // Asks each state asset whether it is started and answers with the first in the order of
    // kStates. The states belong to the content and not to one opening, so this also works while a
    // second opening is using them.
    for (const char* name : kStates) {
      auto* state = dynamic_cast<TarnwickGames::EditableStateMachine::StateSO*>(
          engine::Content::FindAsset(std::string("economy/pack_opening/states#") + name));
      if (state && state->State()->IsStarted()) return name;
    }
    return "none";
  }
  engine::SceneObject& Child(const std::string& path) const {
    engine::Transform* found = root->transform().Find(path);
    // Throwing with the path makes a renamed or moved object easy to identify, where a null would
    // only fail later.
    if (!found) throw std::out_of_range(path);
    return found->sceneObject();
  }
  /// A press and release at the centre of the object, through the pointer as a finger gives it.
  void Tap(const std::string& path) {
    std::optional<engine::Vector2> at = app::InterfaceCentre(Child(path));
    ASSERT_TRUE(at) << path;
    engine::Input::PointerDown(*at);
    // Press and release each get a frame of their own, so every tap also moves the game on by two
    // frames, which counts towards the minimum showing times.
    Frames(1);
    engine::Input::PointerUp();
    Frames(1);
  }
  void TapScreen() { Tap("Unpack/Canvas/FullScreen"); }
  /// Runs frames until the state is `name`, at most `seconds` long.
  bool RunUntil(const std::string& name, float seconds = 5) {
    // A second is counted as 60 frames, so the default limit is 300. The state is looked at before
    // each frame and once more after the last, so a state reached by the final frame still counts.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (State() == name) return true;
      Frames(1);
    }
    return State() == name;
  }
  std::string Text(const std::string& path) const {
    return Child(path).GetComponent<engine::TextGraphic>()->text();
  }
  /// The shown card's title and count.
  std::string ShownCard() const {
    for (auto* view : Child("Unpack/Canvas/Layer")
                          .GetComponentsInChildren<TarnwickGames::UnpackAnimation::CardController>()) {
      // Returns from the first card view found; the loop only serves to handle the case of none.
      // Title and count are joined by a blank even when the title is missing, so a money card
      // reads " +25" with a leading blank.
      return view->m_TitleText.GetText().value_or("") + " " + view->m_CardQuantityText.GetText().value_or("");
    }
    return "";
  }
  /// Shows every card of the current sub-pack and taps on to its summary.
  void TapThroughCards(int groups) {
    // The number of groups still to be shown is passed in, not the number of single cards. For 3
    // groups the remaining count reads 2, 1 and 0 while they are on show, and the tap on the last
    // leads on to the summary.
    for (int shown = 1; shown <= groups; ++shown) {
      ASSERT_TRUE(RunUntil("ShowingCard")) << "card " << shown;
      EXPECT_EQ(opening->RemainingItemAmount(), groups - shown);
      EXPECT_EQ(Text("Unpack/Canvas/Layer/Remaining/Count"), std::to_string(groups - shown));
      // 50 frames are about 0.83 s, just past that minimum, so the tap that follows is accepted.
      Frames(50);  // the minimum showing time is 0.8 s
      TapScreen();
    }
  }

  engine::SceneObject* root = nullptr;
  OpenPackAnimationSM* opening = nullptr;
  // One entry for each finished run, holding its sub-packs; an empty request also adds an entry,
  // with an empty list.
  std::vector<std::vector<SubPackInfo>> done;
  // Rises once for each bag that is opened for its cards. Loose cards have no bag, and a bag
  // skipped straight to the summary is not counted.
  int bagsOpened = 0;
};

TEST_F(PackOpeningTest, APackIsGrantedAtOnceThenOpenedTapByTapAndItsCardsUnlockAndUpgradeAnItem) {
  // The seed fixes which cards the pack gives, so the run is repeatable; the checks still take
  // their numbers from the drawn groups.
  engine::Random::InitState(11);
  EXPECT_FALSE(Child("Unpack").activeSelf());
  const std::map<std::string, int> before = CardCounts();
  const float money = CurrencyManager::Instance()->Balance(CurrencyType::Standard);

  Request({}, Packs({"Classic"}));
  // Granted inside the request, before anything is shown.
  const std::map<std::string, int> after = CardCounts();
  ASSERT_EQ(opening->SubPackInfos().size(), 1u);
  // Copied, because the opening's own list is replaced by the next request.
  const SubPackInfo info = opening->SubPackInfos()[0];
  int itemCards = 0, granted = 0;
  // Only item cards are counted, since money cards change the balance and no item's count. Equal
  // cards share one group, so its cardsAmount is added: a group of three adds 3 and not 1.
  for (const auto& group : info.duplicateGachaCardsGroups) {
    if (dynamic_cast<GachaSystem::Core::GachaCard_GachaItem*>(group.representativeCard.get()))
      itemCards += group.cardsAmount;
  }
  for (const auto& [name, count] : after) granted += count - before.at(name);
  EXPECT_EQ(granted, itemCards);
  EXPECT_GT(CurrencyManager::Instance()->Balance(CurrencyType::Standard), money);
  EXPECT_TRUE(Child("Unpack").activeSelf());

  // The bag drops; its name shows, split at " - ", with the skip button, and later the prompt.
  ASSERT_TRUE(RunUntil("WaitForOpen"));
  EXPECT_EQ(Text("Unpack/Canvas/PackName"), "Classic Pack");
  EXPECT_EQ(Text("Unpack/Canvas/Free"), "Common cards inside");
  EXPECT_TRUE(Child("Unpack/Canvas/Skip").activeSelf());
  Frames(60);
  EXPECT_TRUE(Child("Unpack/Canvas/Layer/TapToOpen").activeSelf());

  TapScreen();
  // No waiting is needed: the two frames of the tap are enough for the opening to leave
  // WaitForOpen.
  EXPECT_EQ(State(), "CardFlyingUp");
  EXPECT_FALSE(Child("Unpack/Canvas/Skip").activeSelf());
  EXPECT_EQ(bagsOpened, 1);
  engine::Animator& bag = *opening->PackInstance()->packAnimator;
  EXPECT_FLOAT_EQ(bag.GetFloat("OpenSpeed"), 1);
  Frames(6);  // past the animator's cross-fade
  EXPECT_EQ(bag.GetCurrentStateName(0), "FirstOpen");
  const int groups = static_cast<int>(info.duplicateGachaCardsGroups.size());
  ASSERT_TRUE(RunUntil("ShowingCard"));
  // The cast to a reference below throws if the first group is not a currency card, so the order
  // of the groups is checked along with the amount.
  const auto& first = info.duplicateGachaCardsGroups[0];
  EXPECT_EQ(
      ShownCard(),
      " +" + std::to_string(
                 dynamic_cast<GachaSystem::Core::GachaCard_Currency&>(*first.representativeCard).Amount()))
      << "the money card comes first, without a title";
  // The bag opened at speed 1 for the first card; once that card is shown, the speed is set to 3
  // for those that follow.
  EXPECT_FLOAT_EQ(bag.GetFloat("OpenSpeed"), 3);
  TapScreen();  // too early: ignored, and not remembered
  // These frames run past the minimum showing time. Had the early tap been remembered, it would
  // have taken effect by now and the first card would be gone.
  Frames(50);
  EXPECT_EQ(State(), "ShowingCard");
  EXPECT_EQ(opening->RemainingItemAmount(), groups - 1);
  TapScreen();
  Frames(6);
  EXPECT_EQ(bag.GetCurrentStateName(0), "Open") << "a later card only shakes the open bag";
  // The first group has already been tapped away above, so one fewer is left to go through.
  TapThroughCards(groups - 1);
  // The event belongs to the bag and not to its cards, so further cards from the same bag did not
  // raise it.
  EXPECT_EQ(bagsOpened, 1);

  ASSERT_TRUE(RunUntil("Summary"));
  // After half a second the tap is still ignored; with 40 more frames it is accepted, and the
  // summary closes.
  Frames(30);
  TapScreen();  // before the summary's minimum time
  EXPECT_EQ(State(), "Summary");
  Frames(40);
  TapScreen();
  EXPECT_EQ(State(), "End");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].size(), 1u);
  EXPECT_FALSE(Child("Unpack").activeSelf());
  EXPECT_EQ(CardCounts(), after) << "showing the cards granted nothing more";

  // Every item that got a card is unlocked; one with enough cards upgrades with them.
  for (const auto& [name, count] : after) {
    // Compared with the counts before the request, so items that merely had cards earlier are left
    // out.
    if (count > before.at(name)) {
      EXPECT_TRUE(ItemSOHelper::IsUnlocked(Item(name))) << name;
    }
  }
  // The first upgradable item ends the test. While there is none, another Great pack is opened, up
  // to ten in all. Each round taps on past the summary, because a request made during an opening
  // would replace it.
  for (int round = 0; round < 10; ++round) {
    for (const char* name : kItems) {
      GachaItemSO& item = Item(name);
      if (!ItemSOHelper::IsUpgradable(item)) continue;
      const int cards = ItemSOHelper::GetNumOfCards(item);
      EXPECT_TRUE(ItemSOHelper::TryUpgrade(item, true));
      // Reaching level 2 costs 2 cards here. The count is read just before the upgrade, as it
      // depends on how many rounds were needed.
      EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(item), 2);
      EXPECT_EQ(ItemSOHelper::GetNumOfCards(item), cards - 2);
      EXPECT_TRUE(Errors().empty());
      return;
    }
    Request({}, Packs({"Great"}));  // more cards, skipped through to the summary
    ASSERT_TRUE(RunUntil("WaitForOpen"));
    Tap("Unpack/Canvas/Skip");
    ASSERT_TRUE(RunUntil("Summary"));
    Frames(70);
    TapScreen();
  }
  FAIL() << "no item gathered the cards of an upgrade";
}

TEST_F(PackOpeningTest, SkippingJumpsToTheSummaryWhichOpensTheBagWithoutGrantingAgain) {
  engine::Random::InitState(3);
  Request({}, Packs({"Ultra"}));
  // Read right after the request, when the cards are already granted, so each later comparison
  // would show a second grant.
  const std::map<std::string, int> granted = CardCounts();
  ASSERT_TRUE(RunUntil("WaitForOpen"));
  Tap("Unpack/Canvas/Skip");
  EXPECT_EQ(State(), "Summary");
  EXPECT_EQ(bagsOpened, 0) << "the bag never opened for a card";
  // Five taps take only ten frames. None of them may close the summary, neither at once nor later
  // as a remembered tap.
  for (int i = 0; i < 5; ++i) TapScreen();  // frantic taps before the summary's minimum time
  EXPECT_EQ(State(), "Summary");
  Frames(60);
  auto& summary = Child("Unpack/Canvas/NonInteractive/Summary");
  // The canvas group has faded in by now, so the summary can be seen and is not merely the current
  // state.
  EXPECT_GT(summary.GetComponent<engine::CanvasGroup>()->alpha(), 0.9f);
  EXPECT_EQ(CardCounts(), granted);
  TapScreen();
  EXPECT_EQ(State(), "End");
  EXPECT_EQ(CardCounts(), granted);
}

TEST_F(PackOpeningTest, LooseCardsAndTwoPacksOpenInOrderEachWithItsSummary) {
  engine::Random::InitState(5);
  auto* templates = dynamic_cast<GachaSystem::Core::GachaCardTemplates*>(
      engine::Content::FindAsset("economy/gacha/card_templates"));
  // Three cards but two groups: the Premium money stands alone and the two equal Moss Scout cards
  // are put together.
  GachaCardList loose{templates->Generate<GachaSystem::Core::GachaCard_Currency>({25, CurrencyType::Premium}),
                      templates->Generate<GachaSystem::Core::GachaCard_GachaItem>({&Item("MossScout")}),
                      templates->Generate<GachaSystem::Core::GachaCard_GachaItem>({&Item("MossScout")})};
  const float gems = CurrencyManager::Instance()->Balance(CurrencyType::Premium);
  Request(loose, Packs({"Classic", "Great"}));
  // At least 25, since the two packs are granted in the same request and may bring Premium money
  // of their own.
  EXPECT_GE(CurrencyManager::Instance()->Balance(CurrencyType::Premium), gems + 25);
  // Copied, so the sizes and packs can still be used while the opening moves on.
  const std::vector<SubPackInfo> infos = opening->SubPackInfos();
  ASSERT_EQ(infos.size(), 3u);
  // The loose cards form a sub-pack of their own ahead of the packs, which keep the order of the
  // request.
  EXPECT_EQ(infos[0].cardPlace, CardPlace::NonPack);
  EXPECT_EQ(infos[0].duplicateGachaCardsGroups.size(), 2u);
  EXPECT_EQ(infos[1].gachaPack.get(), Pack("Classic"));
  EXPECT_EQ(infos[2].gachaPack.get(), Pack("Great"));

  // The loose cards drop from above, without a bag.
  ASSERT_TRUE(RunUntil("CardDropDown"));
  TapScreen();  // a tap ends the drop at once
  EXPECT_EQ(State(), "ShowingCard");
  EXPECT_EQ(ShownCard(), " +25");
  Frames(50);
  TapScreen();
  // Without a bag to fly out of, each further group of loose cards drops in the same way.
  EXPECT_EQ(State(), "CardDropDown");
  ASSERT_TRUE(RunUntil("ShowingCard"));
  EXPECT_EQ(ShownCard(), "Moss Scout x2");
  Frames(50);
  TapScreen();
  ASSERT_TRUE(RunUntil("Summary"));
  Frames(70);
  TapScreen();
  // Index 0 was the loose cards, so the packs are sub-packs 1 and 2. The tap on each summary leads
  // to the next bag, and after the last one to End.
  for (int pack = 1; pack <= 2; ++pack) {
    ASSERT_TRUE(RunUntil("WaitForOpen")) << pack;
    EXPECT_EQ(opening->CurrentSubPackIndex(), pack);
    TapScreen();
    TapThroughCards(static_cast<int>(infos[pack].duplicateGachaCardsGroups.size()));
    ASSERT_TRUE(RunUntil("Summary"));
    Frames(70);
    TapScreen();
  }
  EXPECT_EQ(State(), "End");
  EXPECT_EQ(bagsOpened, 2);
  // The end is reported once for the whole request, with all three sub-packs, and not after each
  // summary.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].size(), 3u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PackOpeningTest, ARequestDuringAnOpeningReplacesItAndAnEmptyOneEndsAtOnce) {
  engine::Random::InitState(8);
  Request({}, Packs({"Classic", "Classic"}));
  ASSERT_TRUE(RunUntil("WaitForOpen"));
  // The first of two packs is now at its summary with the second still waiting, and the next
  // request has to clear both.
  Tap("Unpack/Canvas/Skip");
  // The name is cut down to a single part, without the " - " that separates the second text, so
  // the label for that part has to be hidden.
  Pack("Great")->GetModule<NameItemModule>()->setDisplayName("Great Pack");
  Request({}, Packs({"Great"}));
  EXPECT_EQ(opening->SubPackInfos().size(), 1u);
  // The index starts again from 0, so nothing of the replaced run is carried over.
  EXPECT_EQ(opening->CurrentSubPackIndex(), 0);
  ASSERT_TRUE(RunUntil("WaitForOpen"));
  EXPECT_EQ(Text("Unpack/Canvas/PackName"), "Great Pack");
  EXPECT_FALSE(Child("Unpack/Canvas/Free").activeSelf()) << "a name without a second part shows alone";
  // Being replaced by a new request does not count as finishing, so no done event was raised for
  // the first run.
  EXPECT_TRUE(done.empty());

  // Both lists are present but empty. The run ends inside the request, before any frame, and still
  // raises the done event, so whoever waits for it is not left waiting.
  Request(GachaCardList{}, std::vector<engine::Ref<GachaPack>>{});
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(done[0].empty());
  EXPECT_FALSE(Child("Unpack").activeSelf());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PackOpeningTest, AnOfferedPackIsGrantedOnlyWhenItsVideoCompletes) {
  engine::Random::InitState(2);
  const std::map<std::string, int> before = CardCounts();
  // Only the offers slot is filled, and the pack in it is not granted with the request, unlike
  // packs in the second slot.
  Request({}, {}, std::vector<OfferGachaPack>{{Pack("Classic"), AdsLocation::None}});
  ASSERT_TRUE(RunUntil("OfferBag"));
  EXPECT_EQ(CardCounts(), before);
  auto* offer = root->GetComponentInChildren<TarnwickGames::UnpackAnimation::OfferNewBagUI>();
  ASSERT_NE(offer, nullptr);
  // Calls the reward of the video button directly, so no ad has to play. The pack is granted and
  // its opening begins in the same call, with no frame between.
  offer->rvButton->GrantReward();  // the video was watched
  EXPECT_EQ(State(), "CardFlyingUp");
  int granted = 0;
  for (const auto& [name, count] : CardCounts()) granted += count - before.at(name);
  EXPECT_GT(granted, 0);

  // A declined offer ends the opening, granting nothing.
  const std::map<std::string, int> kept = CardCounts();
  // The accepted pack is still being opened here. This request replaces that run without a done
  // event, which is why only one is counted at the end.
  Request(
      {}, {},
      std::vector<OfferGachaPack>{{Pack("Great"), AdsLocation::None}, {Pack("Ultra"), AdsLocation::None}});
  ASSERT_TRUE(RunUntil("OfferBag"));
  Tap("Unpack/Canvas/Interactive/Offer/Panel/NoThanks");
  // Declining the first offer ends the run altogether; the Ultra offer behind it is not made.
  EXPECT_EQ(State(), "End");
  EXPECT_EQ(CardCounts(), kept);
  EXPECT_EQ(done.size(), 1u);
}

}  // namespace

namespace {

TEST_F(PackOpeningTest, ASecondOpeningTakesTheStatesOverAndARequestIsGrantedAndShownOnce) {
  engine::Random::InitState(4);
  Request({}, Packs({"Classic"}));
  ASSERT_TRUE(RunUntil("WaitForOpen"));

  // A second opening ends the first one's run, which says it is done and hides; its cards stay granted.
  engine::SceneObject& second =
      engine::Instantiate(*engine::Content::FindTemplate("templates/economy/pack_opening"));
  auto* other = second.GetComponent<OpenPackAnimationSM>();
  // This comes from the first opening, whose run was ended as the second was created, even before
  // a frame has passed.
  ASSERT_EQ(done.size(), 1u);
  EXPECT_FALSE(Child("Unpack").activeSelf());
  Frames(1);

  // Taken after the Classic cards were granted, so only the new request's cards show in the
  // difference.
  const std::map<std::string, int> before = CardCounts();
  Request({}, Packs({"Great"}));
  ASSERT_EQ(opening->SubPackInfos().size(), 1u);
  EXPECT_EQ(opening->SubPackInfos()[0].gachaPack.get(), Pack("Classic"))
      << "the first opening leaves the request to the second";
  ASSERT_EQ(other->SubPackInfos().size(), 1u);
  // Both openings exist at this point. If each of them granted the request, the counted cards
  // would be twice those in the second one's groups.
  int granted = 0, itemCards = 0;
  for (const auto& [name, count] : CardCounts()) granted += count - before.at(name);
  for (const auto& group : other->SubPackInfos()[0].duplicateGachaCardsGroups) {
    if (dynamic_cast<GachaSystem::Core::GachaCard_GachaItem*>(group.representativeCard.get()))
      itemCards += group.cardsAmount;
  }
  EXPECT_EQ(granted, itemCards) << "granted once";
  ASSERT_TRUE(RunUntil("WaitForOpen"));
  // Tap looks for paths below the first opening's root, so the second one's skip button is found
  // and pressed by hand.
  engine::Transform* skip = second.transform().Find("Unpack/Canvas/Skip");
  ASSERT_NE(skip, nullptr);
  std::optional<engine::Vector2> at = app::InterfaceCentre(skip->sceneObject());
  ASSERT_TRUE(at);
  engine::Input::PointerDown(*at);
  Frames(1);
  engine::Input::PointerUp();
  Frames(1);
  ASSERT_TRUE(RunUntil("Summary"));
  // RunUntil cannot tell whose run it sees, as the states are shared, so the second opening itself
  // is asked for its index.
  EXPECT_EQ(other->CurrentSubPackIndex(), 0);

  // Once the second is gone the first takes the states back, without the pieces it had made twice.
  engine::Destroy(&second);
  Frames(1);
  Request({}, Packs({"Classic"}));
  EXPECT_EQ(opening->SubPackInfos().size(), 1u);
  ASSERT_TRUE(RunUntil("WaitForOpen"));
  EXPECT_EQ(opening->CurrentSubPackIndex(), 0);
  Frames(1);
  // One summary and one offer view remain, so taking the states back has not added a second set
  // below the first opening.
  EXPECT_EQ(root->GetComponentsInChildren<TarnwickGames::UnpackAnimation::SummaryUI>(true).size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<TarnwickGames::UnpackAnimation::OfferNewBagUI>(true).size(), 1u);
  Tap("Unpack/Canvas/Skip");
  ASSERT_TRUE(RunUntil("Summary"));
  Frames(70);
  TapScreen();
  EXPECT_EQ(State(), "End");
  // One event is from the run that the second opening cut short and one from this last run; the
  // destroyed opening added none.
  EXPECT_EQ(done.size(), 2u);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
