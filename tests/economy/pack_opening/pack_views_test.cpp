// The pack opening's pieces on their own: the card view's texts, the summary's grid and its limit, the
// spiral of dots and the shadow's fade when a bag lands, and the column count of a summary.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/gacha/gacha_card_kinds.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/items/item_fixture.h"
#include "economy/pack_opening/bag_drop_on_ground_fx.h"
#include "economy/pack_opening/card_controller.h"
#include "economy/pack_opening/summary_ui.h"
#include "economy/pack_opening/unpack_states.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "ui/widgets/grid_layouts.h"

namespace {

using namespace GachaSystem::Core;
using namespace TarnwickGames::UnpackAnimation;

// Builds small scene hierarchies by hand, runs the pack opening components on them and compares
// the results with values worked out in the tests. The fixture's helpers make canvas elements and
// wired card views, which the card test uses singly and the summary test hands to a SummaryUI.
// Components get their references assigned directly, so that wiring has to be in place before
// Setup, SetupCards or PlayAnim is called. Time advances only through Frames, which lets the
// landing test check the state between two rings of dots. The column count test needs no scene,
// since it calls a static function.
class PackViewsTest : public testing_support::ItemTest {
 protected:
  // The object is created with a RectTransform because the summary test casts transforms to
  // RectTransform&; with a plain transform those reference casts would throw std::bad_cast.
  static engine::SceneObject& Element(const char* name, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object.transform().SetParent(parent, false);
    return object;
  }
  /// A card view whose title and count are rich-text labels.
  CardController& CardView(engine::Transform* parent = nullptr) {
    engine::SceneObject& card = Element("Card", parent);
    auto& view = card.AddComponent<CardController>();
    view.m_BackgroundImage = &card.AddComponent<engine::Image>();
    auto& title = Element("Title", &card.transform()).AddComponent<engine::RichText>();
    auto& count = Element("Count", &card.transform()).AddComponent<engine::RichText>();
    view.m_TitleText = Kestrune::GUI::TextAdapter(Kestrune::GUI::TextAdapter::TextType::RichText, &title);
    view.m_CardQuantityText =
        Kestrune::GUI::TextAdapter(Kestrune::GUI::TextAdapter::TextType::RichText, &count);
    // Epic is the only rarity given a colour here, so a card showing it must have looked its own
    // rarity up.
    view.m_BackgroundColorDictionary.Set(RarityType::Epic, engine::Color{0.6f, 0.4f, 0.9f, 1});
    return view;
  }
  // Joins title and count so one comparison covers both. GetText returns an optional, and a
  // missing text reads as empty, so a view without a title would give "|x3" instead of failing on
  // access.
  static std::string Shown(CardController& view) {
    return view.m_TitleText.GetText().value_or("") + "|" + view.m_CardQuantityText.GetText().value_or("");
  }
};

TEST_F(PackViewsTest, ACardViewShowsTheGroupsNameAndCountOnItsRaritysColour) {
  auto coins = Make<GachaCard_Currency>(
      "Coins", "m_ItemModules: [{type: CurrencyRewardModule, CurrencyType: Standard, amount: 600}]\n");
  auto knife = Make<GachaItemSO>("Knife",
                                 "m_ItemModules: [{type: NameItemModule, m_DisplayName: Tin Knife}, "
                                 "{type: RarityItemModule, m_RarityType: Epic}]\n");
  auto itemCard =
      Make<GachaCard_GachaItem>("ItemCard",
                                "m_ItemModules: [{type: GachaItemCardRewardModule}, {type: NameItemModule}, "
                                "{type: RarityItemModule}]\n");
  // The card's own name and rarity modules are authored empty. The expected "Tin Knife" and the
  // Epic colour can therefore only come from the item set here.
  itemCard->setGachaItemSO(knife.get());
  CardController& view = CardView();
  struct Case {
    std::shared_ptr<GachaCard> card;
    int count;
    std::string shown;
    engine::Color background;
  };
  // One view serves both cases, so the second Setup must replace the first one's texts and colour.
  // Coins multiply amount by count, 600 * 2 = 1200, shown with a plus sign and a thousands
  // separator; the item card shows the bare count as x3. Coins carry no rarity module and expect a
  // clear background.
  for (const Case& c : {Case{coins, 2, "Coins|+1,200", engine::Color::Clear()},
                        Case{itemCard, 3, "Tin Knife|x3", engine::Color{0.6f, 0.4f, 0.9f, 1}}}) {
    // With false as the second argument the view must report its animation as ended right after
    // this call, as no frame runs before the check below.
    view.Setup({c.count, c.card}, false);
    EXPECT_EQ(Shown(view), c.shown);
    EXPECT_EQ(view.m_BackgroundImage->color(), c.background) << c.shown;
    EXPECT_TRUE(view.IsAnimationEnded);
  }
}

TEST_F(PackViewsTest, TheSummaryLaysOutTheGroupsItHasViewsForInCentredRows) {
  engine::SceneObject& panel = Element("Summary");
  engine::SceneObject& gridObject = Element("Grid", &panel.transform());
  dynamic_cast<engine::RectTransform&>(gridObject.transform()).setSizeDelta({0, 0});
  auto& grid = gridObject.AddComponent<ScaleGridLayoutGroup>();
  grid.cellScale = 0.5f;
  grid.spacing = {100, 150};
  grid.startingPointOffset = {10, -150};
  panel.SetActive(
      false);  // the summary takes the grid's authored look when it is created, as content sets it up
  auto& summary = panel.AddComponent<SummaryUI>();
  summary.scaleGridLayoutGroup = &grid;
  summary.cellScaleAnimationCurve = engine::AnimationCurve::Linear(1, 1, 5, 0.6f);
  for (int i = 0; i < 7; ++i) summary.cardControllers.push_back(&CardView(&gridObject.transform()));
  // Activation comes last, once the grid, the curve and all seven views are assigned, so the
  // summary's creation finds them in place.
  panel.SetActive(true);
  Frames(1);

  auto card = Make<GachaCard_Booster>("Booster", "m_ItemModules: [{type: PvPBoosterRewardModule}]\n");
  // Eight groups for seven views: one more than can be shown, which must give a warning and seven
  // cells rather than a failure.
  std::vector<DuplicateGachaCardsGroup> groups(8, DuplicateGachaCardsGroup{1, card});
  summary.SetupCards(groups, 3);
  EXPECT_TRUE(Logged(engine::LogType::Warning, "shows 7 of 8"));
  // An ASSERT, because the loop below indexes seven cells and would read past the end of a shorter
  // list.
  ASSERT_EQ(grid.Cells().size(), 7u);
  // The curve falls from 1 at 1 to 0.6 at 5, so at 3 it gives 0.8. Spacing and cell scale both
  // shrink by it: the column step is 80, the row step 120 and the cell scale 0.4.
  const float factor = summary.cellScaleAnimationCurve.Evaluate(3);
  const float step = 100 * factor;
  // Rows of 3, 3 and 1: a full row at -step, 0, +step round the offset, the last cell on it alone.
  std::vector<engine::Vector2> expected;
  for (int row = 0; row < 3; ++row) {
    const int inRow = row < 2 ? 3 : 1;
    for (int column = 0; column < inRow; ++column) {
      // Centring subtracts half the row's width: for three cells x is -70, 10 and 90, and for the
      // single last cell 10. The authored y offset of -150 counts downwards, so the rows sit at
      // 150, 30 and -90.
      expected.push_back({10 - (inRow * 0.5f - 0.5f) * step + step * column, 150 - 150 * factor * row});
    }
  }
  for (size_t i = 0; i < 7; ++i) {
    auto& rect = dynamic_cast<engine::RectTransform&>(*grid.Cells()[i]);
    EXPECT_NEAR(rect.anchoredPosition().x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(rect.anchoredPosition().y, expected[i].y, 1e-3) << i;
    EXPECT_FLOAT_EQ(rect.localScale().x, 0.5f * factor);
  }

  // The same summary is set up again with fewer groups, so views used by the first call must be
  // withdrawn and not only left unfilled.
  summary.SetupCards(std::vector<DuplicateGachaCardsGroup>(2, DuplicateGachaCardsGroup{1, card}), 2);
  EXPECT_EQ(grid.Cells().size(), 2u) << "the views left over are hidden and out of the grid";
  EXPECT_FALSE(summary.cardControllers[2]->sceneObject().activeSelf());
}

// Up to three groups share one row. From 4 to 10 the expected count is half the groups rounded up,
// giving two rows, and from 11 a third rounded up, with 5 as the value for 20 groups, where a
// third would give 7. The count is not monotonic: it drops from 3 to 2 at four groups and from 5
// to 4 at eleven, where a row is added.
TEST_F(PackViewsTest, ASummaryTakesMoreColumnsAsItsGroupsGrow) {
  const std::vector<std::pair<int, int>> columns = {{0, 0},  {1, 1},  {3, 3},  {4, 2}, {5, 3},
                                                    {6, 3},  {7, 4},  {8, 4},  {9, 5}, {10, 5},
                                                    {11, 4}, {12, 4}, {13, 5}, {20, 5}};
  for (auto [groups, expected] : columns)
    EXPECT_EQ(SummaryStateSO::CalMaxCellAmountPerRow(groups), expected) << groups;
}

TEST_F(PackViewsTest, ALandingBagSpiralsRingsOfDotsAndFadesItsShadowInFromAFixedAlpha) {
  engine::SceneObject& bag = engine::SceneObject::Create("Bag");
  engine::SceneObject& spiralObject = engine::SceneObject::Create("Spiral");
  spiralObject.transform().SetParent(&bag.transform(), false);
  auto& dots = spiralObject.AddComponent<engine::ParticleSystem>();
  dots.setPlayOnAwake(false);
  // With no emission over time and no play on awake, the particle count comes from the spiral
  // alone. The lifetime of 5 s outlasts the test's frames, so earlier rings still count when later
  // ones appear.
  dots.setRateOverTime(0);
  dots.setStartLifetime(5);
  auto& spiral = spiralObject.AddComponent<SpiralShapeParticleEmitter>();
  spiral.m_SpiralDotParticle = &dots;
  spiral.m_ParticleClusters.resize(3);           // the defaults: 10 dots at radius 1, 0.05 s apart
  spiral.m_ParticleClusters[2].m_DelayTime = 0;  // the third comes with the second
  engine::SceneObject& shadow = engine::SceneObject::Create("Shadow");
  shadow.transform().SetParent(&bag.transform(), false);
  auto& shadowSprite = shadow.AddComponent<engine::SpriteRenderer>();
  // 0.95 is neither end of the fade. Seeing 0.2 and then 0.7 below shows that the material's
  // authored alpha plays no part.
  shadowSprite.material()->setColor({0, 0, 0, 0.95f});
  auto& landing = bag.AddComponent<BagDropOnGroundFX>();
  landing.m_BagShadowTransform = &shadow.transform();
  landing.m_OriginalBagShadowUniformScale = 0.5f;
  landing.m_DestinationBagShadowUniformScale = 1.2f;
  landing.m_OpenBagVFX = &spiral;
  Frames(1);

  landing.PlayAnim();
  EXPECT_EQ(dots.particleCount(), 0) << "the first ring waits its delay too";
  EXPECT_FLOAT_EQ(shadowSprite.material()->color().a, 0.2f);
  EXPECT_FLOAT_EQ(shadow.transform().localScale().x, 0.5f);
  Frames(4);  // 0.067 s
  EXPECT_EQ(dots.particleCount(), 10);
  // Seven frames make about 0.117 s. The delays add up, so the second ring is due at 0.10 s and
  // the third, with no delay, joins it: 10 + 20 = 30 dots.
  Frames(3);
  EXPECT_EQ(dots.particleCount(), 30);
  Frames(30);
  EXPECT_NEAR(shadowSprite.material()->color().a, 0.7f, 1e-4);
  EXPECT_NEAR(shadow.transform().localScale().x, 1.2f, 1e-4);
  // A second landing must start the fade over at 0.2 instead of going on from the 0.7 the first
  // one reached.
  landing.PlayAnim();
  EXPECT_FLOAT_EQ(shadowSprite.material()->color().a, 0.2f);
}

}  // namespace
