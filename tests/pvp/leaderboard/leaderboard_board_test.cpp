// The leaderboard of the game's PvP scene on its roster of bots: the docked section shows the player's
// real place at the top of the board, in the middle and past the rank cap, and every name label shows a
// name as it was typed, cut by characters.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "economy/currency/currency_so.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/data/pref_variables.h"
#include "pvp/leaderboard/leaderboard_manager_so.h"
#include "support/world.h"

namespace {

class LeaderboardBoardTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    medal = dynamic_cast<CurrencySO*>(engine::Content::FindAsset("economy/medal"));
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Content::Close();
    WorldTest::TearDown();
  }

  /// Opens the PvP scene, whose board shows itself as the scene starts.
  void Visit() {
    engine::Scenes::LoadScene("PvP");
    Frames(10);
  }
  static engine::Transform& Section() {
    return engine::SceneObject::Find("Canvas/Leaderboard/Board/Section")->transform();
  }
  /// The section's rows, top to bottom, as their rank labels read; hidden rows read "-".
  static std::vector<std::string> SectionRanks() {
    std::vector<std::string> ranks;
    engine::Transform& section = Section();
    for (size_t i = 0; i < section.childCount(); ++i) {
      engine::Transform& row = section.GetChild(i);
      ranks.push_back(row.sceneObject().activeSelf()
                          ? row.Find("Rank/Label")->sceneObject().GetComponent<engine::TextGraphic>()->text()
                          : "-");
    }
    return ranks;
  }
  static engine::TextGraphic& PlayerName() {
    return *Section().GetChild(1).Find("Name")->sceneObject().GetComponent<engine::TextGraphic>();
  }

  CurrencySO* medal = nullptr;
};

TEST_F(LeaderboardBoardTest, ThePlayersRowIsDockedAtItsRealPlaceAtTheTopInTheMiddleAndPastTheCap) {
  auto* entries = dynamic_cast<LeaderboardManagerSO*>(engine::Content::FindAsset("pvp/leaderboard"));
  ASSERT_GE(entries->Entries().size(), 251u) << "a roster long enough for the cap to matter";
  struct Case {
    float medals;
    std::vector<std::string> ranks;
  };
  // The roster: 132 bots above 400 medals, every bot above 0.
  const Case cases[] = {
      {5000, {"-", "#1", "-"}},         // first: the rows around it give way
      {400, {"#132", "#133", "#134"}},  // in the middle
      {0, {"#200", "#200+", "#200+"}},  // last of 261, past the cap of 200
  };
  for (const Case& test : cases) {
    medal->setValue(test.medals);
    Visit();
    EXPECT_EQ(SectionRanks(), test.ranks) << test.medals;
    EXPECT_EQ(entries->PlayerRank() + 1 > 200, test.medals == 0);
    // The section, and what it masks of the list once pinned at the top, is only as tall as its rows.
    const float rowHeight = dynamic_cast<engine::RectTransform&>(Section().GetChild(1)).rect().height;
    const auto shown = std::count_if(test.ranks.begin(), test.ranks.end(), [](auto& r) { return r != "-"; });
    EXPECT_NEAR(dynamic_cast<engine::RectTransform&>(Section()).rect().height, float(shown) * rowHeight, 0.5f)
        << test.medals;
  }
  // The list's first place wears gold; the section's player row its own look.
  auto* rank = engine::SceneObject::Find("Canvas/Leaderboard/Board/List/Rows/First/Rank")
                   ->GetComponent<engine::Image>();
  EXPECT_EQ(rank->color(), (engine::Color{0xc9 / 255.0f, 0x96 / 255.0f, 0x2a / 255.0f, 1}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LeaderboardBoardTest, ANameShowsAsTypedCutToTenCharacters) {
  auto* name = dynamic_cast<PPrefStringVariable*>(engine::Content::FindAsset("pvp/profile#PlayerName"));
  struct Case {
    std::string stored, row, field;
  };
  const Case cases[] = {
      {"<b>Zoë</b>", "<b>Zoë</b>", "<b>Zoë</b>"},            // markup stays text
      {"<color=red>RED", "<color=red...", "<color=red>RE"},  // the row cuts at 10, the field at 13
      {"ÅÄÖÜÉÈÊËÎÏÔ", "ÅÄÖÜÉÈÊËÎÏ...", "ÅÄÖÜÉÈÊËÎÏÔ"},       // characters, not bytes
      {"", "", ""},
  };
  medal->setValue(400);
  for (const Case& test : cases) {
    name->setValue(test.stored);
    Visit();
    EXPECT_EQ(PlayerName().text(), test.row);
    EXPECT_EQ(dynamic_cast<engine::RichText*>(&PlayerName()), nullptr) << "a plain label reads no markup";
    auto* field = engine::SceneObject::Find("Canvas/Profile/Name/Text")->GetComponent<engine::TextGraphic>();
    EXPECT_EQ(field->text(), test.field);
    EXPECT_EQ(dynamic_cast<engine::RichText*>(field), nullptr);
  }
}

}  // namespace
