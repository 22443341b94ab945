// Remote configuration: defaults without a manager or a value, the remote-settings service reading the
// settings file, its refresh, and a second manager giving way to the first.
#include "framework/core/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/remote_settings.h"
#include "support/temp_folder.h"
#include "support/world.h"

namespace {

using TarnwickGames::RemoteConfigManager;

// Builds a manager and a service on one scene object, joins them through the engine's own field
// reading, and checks what the static Get calls of RemoteConfigManager answer. A read goes from
// the static call to the registered manager and on to its service, and the caller's default comes
// back when no manager or value is found. Values come from RemoteSettings, which is global, so
// TearDown resets it before the world goes. Where values are needed, RemoteSettings::Set runs
// before the manager is made.
class RemoteConfigTest : public testing_support::WorldTest {
 protected:
  void TearDown() override {
    engine::RemoteSettings::Reset();
    WorldTest::TearDown();
  }

  /// A manager wired to a new service of type S.
  template <typename S>
  RemoteConfigManager& Manager(const std::string& name) {
    // The service is added before the manager, so it exists by the time the manager's reference is
    // set. The returned manager belongs to the scene object and is gone once that object is
    // destroyed or the world is reset.
    engine::SceneObject& object = engine::SceneObject::Create(name);
    S& service = object.AddComponent<S>();
    RemoteConfigManager& manager = object.AddComponent<RemoteConfigManager>();
    // An empty mapping names no field at all; the reference follows in a second read inside Wire.
    engine::ReadFields(manager, engine::Node::Mapping());
    Wire(manager, service);
    return manager;
  }
  // The body stands further down because it needs OneService, which is declared after the fixture.
  static void Wire(RemoteConfigManager& manager, TarnwickGames::RemoteConfigServiceMono& service);

  // The stream is a temporary and closes with the statement, so a refresh on the next line sees
  // the full text.
  void WriteSettings(const std::string& text) { std::ofstream(folder / "settings.yaml") << text; }

  engine::testing::TempFolder folder;
};

/// The service field is stored; a resolver that knows the one service sets it.
class OneService : public engine::ReferenceResolver {
 public:
  explicit OneService(engine::Object& service) : m_Service(service) {}
  // Node and target are ignored, so whatever text the field holds leads to the one service.
  engine::ObjectHandle Resolve(const engine::Node&, const engine::RefTarget&) override {
    return m_Service.handle();
  }
  engine::Node Store(engine::ObjectHandle) override { return engine::Node::Scalar("service"); }

 private:
  engine::Object& m_Service;
};

void RemoteConfigTest::Wire(RemoteConfigManager& manager, TarnwickGames::RemoteConfigServiceMono& service) {
  // The resolver lives on the stack of this call, so the reference has to be resolved before
  // ReadFields returns. The scalar "service" merely makes the field present.
  OneService resolver(service);
  engine::Node fields = engine::Node::Mapping();
  fields.Set("serviceRef", engine::Node::Scalar("service"));
  engine::ReadFields(manager, fields, &resolver);
}

TEST_F(RemoteConfigTest, EveryReadAnswersTheDefaultWhenNothingHoldsTheKey) {
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 40) << "no manager";
  Manager<TarnwickGames::FirebaseRemoteConfig>("Firebase");
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 40);
  // The world is emptied between services, as a second manager would otherwise count as a
  // duplicate and destroy its own object.
  engine::World::Reset();
  Manager<TarnwickGames::ZorvelRemoteConfigImplementation>("Zorvel");
  EXPECT_EQ(RemoteConfigManager::GetString("name", "x"), "x");
  engine::World::Reset();
  Manager<TarnwickGames::ZorvelRemoteSettingImplementation>("Settings");
  // No settings were given to RemoteSettings in this test, so even the service that can hold
  // values has none for the key.
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 40);
  EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloat("speed", 1.5f), 1.5f);
}

TEST_F(RemoteConfigTest, TheRemoteSettingsServiceReadsTheFileAndRefreshesWhenCreated) {
  WriteSettings("remoteSettings:\n  guards: 12\n  speed: 2.5\n  greeting: hello\n");
  engine::RemoteSettings::Set(engine::Settings(), folder / "settings.yaml");
  int refreshed = 0;
  bool changed = false;
  // Subscribing comes before the manager is made, because creating the service triggers the
  // refresh that is counted here.
  engine::RemoteSettings::completed().Subscribe(this, [&](bool fromServer, bool settingsChanged, int) {
    EXPECT_FALSE(fromServer);
    changed = settingsChanged;
    ++refreshed;
  });
  Manager<TarnwickGames::ZorvelRemoteSettingImplementation>("Settings");
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(changed);
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 12);
  EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloat("speed", 0), 2.5f);
  EXPECT_EQ(RemoteConfigManager::GetString("greeting", ""), "hello");
  // "hello" is no integer, so the caller's 3 comes back, and the warning names the key so that the
  // bad entry can be found.
  EXPECT_EQ(RemoteConfigManager::GetInt("greeting", 3), 3) << "a value of another kind";
  EXPECT_TRUE(Logged(engine::LogType::Warning, "greeting"));

  // The open bracket is never closed, so the YAML cannot be parsed. The refresh still reports
  // completion, with changed false, and guards stays at 12.
  WriteSettings("remoteSettings:\n  guards: [\n");
  engine::RemoteSettings::ForceUpdate();
  EXPECT_EQ(refreshed, 2);
  EXPECT_FALSE(changed);
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 12) << "an unreadable file keeps the values";
}

TEST_F(RemoteConfigTest, ASecondManagerDestroysItsOwnObjectAndReadsStayWithTheFirst) {
  engine::RemoteSettings::Set(engine::Settings::Parse("remoteSettings:\n  guards: 7\n", "settings.yaml"));
  Manager<TarnwickGames::ZorvelRemoteSettingImplementation>("First");
  engine::SceneObject& second = engine::SceneObject::Create("Second");
  // The weak reference is taken before the manager is added, and it is what the test asks after
  // the frame, when the plain reference no longer names a living object.
  engine::Ref<engine::SceneObject> secondRef(second);
  second.AddComponent<TarnwickGames::FirebaseRemoteConfig>();
  second.AddComponent<RemoteConfigManager>();
  // Destruction is marked at once but carried out with the frame, so the object can still be
  // queried here.
  EXPECT_TRUE(second.IsDestroying());
  // 7 can come from the first manager alone: the second one's service holds no value and would
  // lead to the default 40.
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 7);
  Frames(1);
  EXPECT_FALSE(secondRef);
}

// A missing manager is a normal state and gives the default, but a manager whose service was never
// set is a setup error and throws.
TEST_F(RemoteConfigTest, AManagerWithoutAServiceFailsItsReads) {
  engine::SceneObject::Create("Bare").AddComponent<RemoteConfigManager>();
  EXPECT_THROW(RemoteConfigManager::GetInt("guards", 40), engine::MissingReferenceError);
}

TEST_F(RemoteConfigTest, ADestroyedManagerLeavesReadsToTheDefaultsUntilAnotherRegisters) {
  engine::RemoteSettings::Set(engine::Settings::Parse("remoteSettings:\n  guards: 7\n", "settings.yaml"));
  RemoteConfigManager& first = Manager<TarnwickGames::ZorvelRemoteSettingImplementation>("First");
  engine::Destroy(&first.sceneObject());
  // Destroy takes effect with the frame. From then on the first manager's reference must not be
  // used.
  Frames(1);
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 40);
  Manager<TarnwickGames::ZorvelRemoteSettingImplementation>("Later");
  // The settings stayed in place all along, so 7 returns as soon as a manager with a service is
  // registered again.
  EXPECT_EQ(RemoteConfigManager::GetInt("guards", 40), 7);
}

}  // namespace
