// Checking content refuses a patrol point that its guard cannot walk to, in a scene and in a template,
// over the navigation mesh of that scene or template alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "support/content_folder.h"
#include "support/temp_folder.h"

namespace {

class GuardRouteCheckTest : public testing_support::ContentFolderTest {
 protected:
  // Opens the folder anew on each call, so the test's files must be written before it.
  std::vector<std::string> Check() {
    engine::Content::Open(folder.path());
    return engine::Content::Check();
  }
  // Keeps the order of the errors, which the tests rely on when they index the result. Filtering
  // by a phrase keeps unrelated complaints about such a small project out of the count.
  std::vector<std::string> Mentioning(const std::vector<std::string>& errors, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& error : errors)
      if (error.find(part) != std::string::npos) found.push_back(error);
    return found;
  }
};

constexpr const char* kLayers = "layers: [Default, TransparentFX, Ignore Raycast, Player, Water]\n";

// A floor with a closed room in its corner; the guard stands outside the room.
constexpr const char* kLevel = R"(
  - name: Floor
    position: [0, -0.5, 0]
    components: [{type: BoxCollider, m_Size: [20, 1, 20]}]
  - {name: RoomWest, layer: Water, position: [4, 1, 6], components: [{type: BoxCollider, m_Size: [0.4, 2, 4.4]}]}
  - {name: RoomEast, layer: Water, position: [8, 1, 6], components: [{type: BoxCollider, m_Size: [0.4, 2, 4.4]}]}
  - {name: RoomSouth, layer: Water, position: [6, 1, 4], components: [{type: BoxCollider, m_Size: [4.4, 2, 0.4]}]}
  - {name: RoomNorth, layer: Water, position: [6, 1, 8], components: [{type: BoxCollider, m_Size: [4.4, 2, 0.4]}]}
  - {name: Open, position: [-5, 0, 3]}
  - {name: Shut, position: [6, 0, 6]}
  - {name: OffTheFloor, position: [0, 0, 14]}
  - name: Guard
    position: [-3, 0, -3]
    components:
      - type: NPCBehaviorTree
        m_PatrolBehaviours:
          - {patrolMovementType: Walk, patrolPoint: /Open}
          - {patrolMovementType: Idle, patrolPoint: /Shut}
          - {patrolMovementType: Run, patrolPoint: /OffTheFloor}
)";

// Of three points, two are refused. Shut, at (6, 0, 6), lies between walls at x = 4 and 8 and z =
// 4 and 8 that leave no gap, and OffTheFloor, at z = 14, is 4 m past the floor's edge at z = 10.
// Shut is an Idle point, so the gait does not excuse a point from the check.
TEST_F(GuardRouteCheckTest, APatrolPointThatItsGuardCannotReachIsRefusedNamingGuardAndPoint) {
  Write("project.yaml", std::string("scenes: [Level]\n") + kLayers);
  Write("scenes/level.yaml", std::string("scene: Level\nobjects:") + kLevel);
  const std::vector<std::string> errors = Mentioning(Check(), "cannot reach");
  ASSERT_EQ(errors.size(), 2u) << (errors.empty() ? "" : errors.front());
  // The errors come in the order of the route, Shut before OffTheFloor, and the first is also
  // checked for the file and the guard.
  EXPECT_NE(errors[0].find("scenes/level.yaml"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'Guard'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("'Shut'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("'OffTheFloor'"), std::string::npos) << errors[1];
}

TEST_F(GuardRouteCheckTest, AGuardTemplateIsCheckedOnItsOwnFloorAndOneWithoutAFloorIsLeftToItsScene) {
  // With no scenes listed, the expected errors can come from the templates alone.
  Write("project.yaml", std::string("scenes: []\n") + kLayers);
  // The same objects as the children of a template's root.
  std::string level;
  std::istringstream lines(kLevel);
  // YAML nests by indentation, so each line that is not empty moves two spaces to the right: items
  // at column 2 under `objects` land at column 4 under `children`. Shifting them equally keeps
  // their inner structure.
  for (std::string line; std::getline(lines, line);) level += (line.empty() ? "" : "  ") + line + "\n";
  Write("templates/level.yaml", "template:\n  name: Level\n  children:\n" + level);
  // This template has no collider, hence no floor to walk on. Its point is 100 m away and still
  // raises no error.
  Write("templates/lone_guard.yaml", R"(template:
  name: LoneGuard
  components:
    - {type: NPCBehaviorTree, m_PatrolBehaviours: [{patrolMovementType: Walk, patrolPoint: /Far}]}
  children:
    - {name: Far, position: [100, 0, 0]}
)");
  const std::vector<std::string> errors = Mentioning(Check(), "cannot reach");
  ASSERT_EQ(errors.size(), 2u) << (errors.empty() ? "" : errors.front());
  // Both errors name the other template, which shows that the lone guard added none.
  for (const std::string& error : errors) EXPECT_NE(error.find("templates/level.yaml"), std::string::npos);
}

}  // namespace
