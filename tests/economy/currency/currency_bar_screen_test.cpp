// The currency bar as content builds it, in the real program on a copy of the game's content with a
// small scene laid over it: counters read their balances, nothing leaves the screen at 9:16 and 9:21,
// and a tapped chest radiates gems that fly to the bar and are gone once they arrive.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "playthrough/program_run.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;

class CurrencyBarScreenTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    const fs::path source(DUSKVANE_SOURCE_DIR);
    fs::copy(source / "content", content, fs::copy_options::recursive);
    fs::copy(source / "tests/economy/currency/fixture", content,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  /// The answers of a headless scripted run, one a line.
  std::vector<std::string> RunScript(const std::string& text, const std::string& size) {
    const testing_support::ProgramRun program{.content = content,
                                              .data = folder / "data",
                                              .settings = folder / "settings.yaml",
                                              .seed = "3",
                                              .size = size};
    const testing_support::ProgramRun::Outcome run = program.Script(text);
    status = run.status;
    return run.Lines();
  }

  engine::testing::TempFolder folder;
  fs::path content = folder / "content";
  int status = -1;
};

TEST_F(CurrencyBarScreenTest, TheBarShowsEveryBalanceOnScreenAndAClaimFliesGemsToIt) {
  for (const auto& [size, height] : {std::pair{"540x960", 960}, {"540x1260", 1260}}) {
    SCOPED_TRACE(size);
    const fs::path shot = folder / (std::string("flight ") + size + ".png");
    const std::vector<std::string> lines =
        RunScript("wait 2\ndump\ntap CurrencyBar/Screen/Chest\nwait 12\nscreenshot " + shot.string() +
                      "\nwait 120\ndump\n",
                  size);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 7u);

    std::map<std::string, nlohmann::json> objects;
    const nlohmann::json before = nlohmann::json::parse(lines[1]);
    for (const nlohmann::json& object : before["objects"])
      objects[object["path"].get<std::string>()] = object;
    const std::string bar = "CurrencyBar:CurrencyBar/Canvas/Bar/";
    EXPECT_EQ(objects[bar + "Money/Amount"]["text"], "200");
    EXPECT_EQ(objects[bar + "Gems/Amount"]["text"], "10");
    EXPECT_EQ(objects[bar + "Medals/Amount"]["text"], "0");
    for (const char* counter : {"Money", "Gems", "Medals"}) {
      const std::vector<float> rect = objects[bar + counter]["rect"];
      EXPECT_GE(rect[0], 0) << counter;
      EXPECT_LE(rect[0] + rect[2], 540) << counter;
      EXPECT_GE(rect[1], height - 100) << counter << " sits at the top";
      EXPECT_LE(rect[1] + rect[3], height) << counter;
    }

    // A flight: gem-coloured pixels round the chest, in the middle of the screen.
    const auto picture = engine::Texture2D::Load(shot.string());
    int gemPixels = 0;
    for (int y = height / 4; y < 3 * height / 4; ++y) {
      for (int x = 0; x < 540; ++x) {
        const engine::Color32 pixel = picture->GetPixel32(x, y);
        gemPixels += pixel.r < 140 && pixel.g > 160 && pixel.b > 170;
      }
    }
    EXPECT_GT(gemPixels, 2000);

    // Every icon has arrived: none is active any longer.
    const nlohmann::json after = nlohmann::json::parse(lines[6]);
    for (const nlohmann::json& object : after["objects"]) {
      const std::string path = object["path"];
      EXPECT_EQ(path.find("Emitter/"), std::string::npos) << path;
    }
  }
}

}  // namespace
