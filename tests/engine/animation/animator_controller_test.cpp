/*
 * Checks how graphs are loaded, both as shipped content and from short broken texts. The first
 * test opens a copy of the game's models and animators and compares the compiled melee and ranged
 * graphs; the second expects each broken graph to throw a content error with a reason and a line.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "animation_fixture.h"
#include "engine/animation/model.h"
#include "engine/content/content.h"
#include "support/temp_folder.h"

namespace animation_test {
namespace {

TEST_F(AnimationTest, TheGamesGraphsLoadFromContentAndTheRangedOneShootsWhereTheMeleeOneStrikes) {
  engine::testing::TempFolder folder;
  std::filesystem::copy(kContent + "/models", folder / "models", std::filesystem::copy_options::recursive);
  std::filesystem::copy(kContent + "/animators", folder / "animators",
                        std::filesystem::copy_options::recursive);
  engine::Content::Open(folder.path());
  EXPECT_TRUE(engine::Content::Check().empty());
  // The cast gives null for a missing asset or one of another type, and the assertion below stops
  // the test before either is used.
  auto* melee = dynamic_cast<engine::AnimatorController*>(engine::Content::FindAsset("animators/humanoid"));
  auto* ranged =
      dynamic_cast<engine::AnimatorController*>(engine::Content::FindAsset("animators/humanoid_ranged"));
  ASSERT_TRUE(melee && ranged);
  // Looks in the second layer and returns the first clip of its Strike state, or empty text if
  // there is no such state, which then fails the comparison.
  auto strike = [](const engine::AnimatorController& graph) {
    for (const auto& state : graph.compiled()->layers[1].states) {
      if (state.name == "Strike") return state.motion.clips.front()->name;
    }
    return std::string();
  };
  EXPECT_EQ(strike(*melee), "strike");
  EXPECT_EQ(strike(*ranged), "shoot");
  // FindParameter gives an index, negative when the name is unknown. The ranged graph must answer
  // to the same names the game sets.
  for (const char* name :
       {"Forward", "Turn", "Armed", "Hit", "Attack", "Stealth", "StealthProne", "StealthMove"})
    EXPECT_GE(ranged->compiled()->FindParameter(name), 0) << name;
  engine::Content::Close();
}

TEST_F(AnimationTest, AGraphThatNamesWhatIsNotThereIsAContentErrorAtItsLine) {
  struct Case {
    const char* text;
    const char* reason;
    int line;
  } cases[] = {
      {"m_Model: MODEL\nm_Layers:\n  - name: Base\n    states:\n      - {name: A, clip: nothing}\n",
       "no clip 'nothing'", 5},
      {"m_Model: MODEL\nm_Layers:\n  - name: Base\n    states:\n      - name: A\n        clip: idle\n"
       "        transitions: [{to: B}]\n",
       "no state 'B'", 7},
      {"m_Model: MODEL\nm_Parameters: [{name: Go, type: Trigger}]\nm_Layers:\n  - name: Base\n    states:\n"
       "      - name: A\n        transitions: [{to: A, conditions: [{parameter: Go, mode: Greater}]}]\n",
       "does not fit its type", 7},
      {"m_Model: MODEL\nm_Layers:\n  - {name: Up, mask: [Tail], states: [{name: A}]}\n", "no bone 'Tail'", 3},
      {"m_Model: MODEL\nm_Layers:\n  - name: Base\n    states:\n      - name: A\n"
       "        blendTree: {parameter: Speed, children: [{clip: idle}]}\n",
       "no parameter 'Speed'", 5},
  };
  for (const Case& c : cases) {
    try {
      // Reading the fields must throw, so coming back from this call is itself the failure.
      Graph(c.text);
      ADD_FAILURE() << c.reason << ": loaded";
    } catch (const engine::ContentError& error) {
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
      EXPECT_EQ(error.location().line, c.line) << error.what();
    }
  }
}

}  // namespace
}  // namespace animation_test
