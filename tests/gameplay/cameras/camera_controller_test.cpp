// The camera switcher: one listed virtual camera on at a time, switched by category over the bus, and
// the main camera taking the live virtual camera's place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/render/virtual_camera.h"
#include "framework/events/game_event_handler.h"
#include "gameplay/cameras/camera_controller.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::VirtualCamera;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

// The type has to be told apart, not the number: `Shot::Overview` and `Unrelated::Something` are
// both 0.
ENGINE_ENUM(Shot, int, Overview = 0, Close, Weapon)
ENGINE_ENUM(Unrelated, int, Something = 0)

class ShotSwitcher : public CameraController<Shot> {};

class CameraControllerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The types are registered before the scene is loaded, because the scene file names the
    // switcher by this type name and its categories by the names of the enumerators.
    engine::TypeRegistry::Enum<Shot>("Tests.Shot");
    engine::TypeRegistry::Enum<Unrelated>("Tests.Unrelated");
    engine::TypeRegistry::Component<ShotSwitcher>("Tests.ShotSwitcher");
    // Subscribed before the scene is loaded, since the switcher already announces its start
    // category during the load. A later subscription would miss that first entry of `completed`.
    GameEventHandler::AddActionEvent(CameraEventCode::OnCameraChangeComplete, this,
                                     [this](const ObjectArray& payload) {
                                       ASSERT_EQ(payload.size(), 1u);
                                       completed.push_back(std::any_cast<Shot>(payload[0]));
                                     });
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "project.yaml") << "scenes: [Main]\ntags: [MainCamera]\n";
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the content is opened. The camera list covers the odd cases: two entries for Close,
    // and a Weapon entry that names no camera.
    std::ofstream(folder / "scenes/main.yaml")
        << "scene: Main\n"
           "objects:\n"
           "  - name: Main Camera\n"
           "    tag: MainCamera\n"
           "    components: [{type: Camera}]\n"
           "  - {name: Overview, position: [0, 20, -10], components: [{type: VirtualCamera}]}\n"
           "  - {name: Close, position: [0, 3, -2], components: [{type: VirtualCamera}]}\n"
           "  - {name: Second Close, position: [9, 9, 9], components: [{type: VirtualCamera}]}\n"
           "  - name: Switcher\n"
           "    components:\n"
           "      - type: Tests.ShotSwitcher\n"
           "        startCategory: Overview\n"
           "        cameras:\n"
           "          - {Category: Overview, Camera: /Overview}\n"
           "          - {Category: Close, Camera: /Close}\n"
           "          - {Category: Close, Camera: /Second Close}\n"
           "          - {Category: Weapon}\n";
    engine::Content::Open(folder.path());
    ASSERT_NE(engine::Scenes::LoadSceneNow("Main"), nullptr);
    // A borrowed pointer: the component belongs to its scene object and is gone once that object
    // is destroyed.
    switcher = SceneObject::Find("Switcher")->GetComponent<ShotSwitcher>();
  }
  // The reverse of SetUp: the content opened by this class is closed before the base class takes
  // the world down.
  void TearDown() override {
    engine::Content::Close();
    WorldTest::TearDown();
  }
  static VirtualCamera& Camera(const char* name) {
    return *SceneObject::Find(name)->GetComponent<VirtualCamera>();
  }
  // Takes any type, so a test can also send values that are not a category. An empty std::any
  // still makes a payload of one element, which differs from an event sent with no payload.
  static void Request(std::any category) {
    const ObjectArray payload{std::move(category)};
    GameEventHandler::Invoke(CameraEventCode::OnCameraChangeStart, payload);
  }
  static Vector3 MainCameraAt() { return SceneObject::Find("Main Camera")->transform().position(); }

  engine::testing::TempFolder folder;
  ShotSwitcher* switcher = nullptr;
  std::vector<Shot> completed;
};

TEST_F(CameraControllerTest, TheStartCategoryIsOnFromCreationAndTheMainCameraTakesItsPlace) {
  EXPECT_EQ(switcher->CurrentCategory(), Shot::Overview);
  EXPECT_TRUE(Camera("Overview").enabled());
  EXPECT_FALSE(Camera("Close").enabled());
  EXPECT_FALSE(Camera("Second Close").enabled());
  // Announced exactly once, during the load and before any frame has run.
  EXPECT_EQ(completed, std::vector<Shot>{Shot::Overview});
  Frames(1);
  EXPECT_EQ(MainCameraAt(), Vector3(0, 20, -10));
}

TEST_F(CameraControllerTest, RequestsSwitchToTheFirstCameraOfACategoryAndTellTheBusOnce) {
  // Drops the announcement of the start category, so that only the answers to the requests below
  // are counted.
  completed.clear();
  Request(Shot::Close);
  EXPECT_FALSE(Camera("Overview").enabled());
  EXPECT_TRUE(Camera("Close").enabled());
  EXPECT_FALSE(Camera("Second Close").enabled()) << "only the first entry of a category is used";
  Frames(1);
  EXPECT_EQ(MainCameraAt(), Vector3(0, 3, -2));

  Request(Shot::Close);
  // Weapon is listed, but there is nothing to switch to. The request must not turn the current
  // camera off, or no listed camera would be left on.
  Request(Shot::Weapon);  // an entry without a camera
  EXPECT_EQ(completed, std::vector<Shot>{Shot::Close}) << "neither the current one nor one without a camera";
  EXPECT_TRUE(Camera("Close").enabled());

  Camera("Close").setEnabled(false);  // by someone else
  // The category is still Close, but its camera is off, so the request is not treated as a repeat:
  // the camera is enabled and the change announced again. This request also sends the category as
  // an EnumValue instead of a Shot.
  Request(engine::EnumValue(Shot::Close));
  EXPECT_TRUE(Camera("Close").enabled()) << "asked again, it is switched on again";
  EXPECT_EQ(completed, (std::vector<Shot>{Shot::Close, Shot::Close}));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CameraControllerTest, RequestsWithoutACategoryAreIgnoredAndOneOfAnotherEnumerationIsLogged) {
  completed.clear();
  GameEventHandler::Invoke(CameraEventCode::OnCameraChangeStart);
  Request(std::any());
  Request(7);
  // The text of a category's name is not converted. This and the three requests before it are
  // dropped without an error, unlike a value of a wrong enumeration.
  Request(std::string("Close"));
  EXPECT_TRUE(Errors().empty());
  Request(Unrelated::Something);
  ASSERT_FALSE(Errors().empty()) << "the bus logs the wrong enumeration";
  // The logged message is the name of the event whose listener rejected the value.
  EXPECT_EQ(Errors().front().message, "OnCameraChangeStart");
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(switcher->CurrentCategory(), Shot::Overview);

  // After this `switcher` must not be used again. The request that follows would announce Close if
  // the subscription had outlived the component.
  engine::Destroy(&switcher->sceneObject(), true);
  Request(Shot::Close);
  EXPECT_TRUE(completed.empty()) << "a destroyed switcher listens no more";
}

}  // namespace
