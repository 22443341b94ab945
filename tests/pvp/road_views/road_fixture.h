#pragma once
// The trophy road's screens on the game's own content: its road, arenas, items, chests and templates,
// the currency bar for the wallet, and the game's card generator, which gives rewards their cards.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/screens/card_generator.h"
#include "economy/currency/currency_so.h"
#include "economy/gacha/gacha_item_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/content/yaml.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "pvp/arenas/pvp_arena_so.h"
#include "pvp/trophy_road/trophy_road_so.h"
#include "pvp/trophy_road/trophy_road_ui.h"
#include "support/world.h"

namespace testing_support {

/// References by content path, as the content loader reads them, and to a test's own assets by name.
class ContentPaths : public engine::ReferenceResolver {
 public:
  void Add(const std::string& name, engine::Object& object) { m_Own[name] = object.handle(); }
  engine::ObjectHandle Resolve(const engine::Node& stored, const engine::RefTarget&) override {
    if (auto own = m_Own.find(stored.AsString()); own != m_Own.end()) return own->second;
    return engine::Content::FindAsset(stored.AsString())->handle();
  }
  engine::Node Store(engine::ObjectHandle) override { return engine::Node::Null(); }

 private:
  std::map<std::string, engine::ObjectHandle> m_Own;
};

class RoadViewTest : public WorldTest {
 protected:
  using TrophyRoadSO = TarnwickGames::PvP::TrophyRoad::TrophyRoadSO;

  void SetUp() override {
    WorldTest::SetUp();
    engine::Content::Open(std::string(DUSKVANE_SOURCE_DIR) + "/content");
    engine::Instantiate(*engine::Content::FindTemplate("templates/economy/currency_bar"));
    auto& cards = engine::SceneObject::Create("Cards").AddComponent<app::DVGachaCardGenerator>();
    cards.SetCardTemplates(dynamic_cast<GachaSystem::Core::GachaCardTemplates*>(
        engine::Content::FindAsset("economy/gacha/card_templates")));
    medal = dynamic_cast<CurrencySO*>(engine::Content::FindAsset("economy/medal"));
    road = dynamic_cast<TrophyRoadSO*>(engine::Content::FindAsset("pvp/road#TrophyRoad"));
  }
  void TearDown() override {
    engine::World::Reset();
    engine::Content::Close();
    WorldTest::TearDown();
  }

  /// The highest medals first (they only rise), then the balance; the road reads both again.
  void SetMedals(float highest, float current) {
    medal->setValue(highest);
    medal->setValue(current);
    road->Load();
    road->TryUnlockingArenas();
  }
  static TarnwickGames::PvP::PvPArenaSO& Arena(const std::string& name) {
    return *dynamic_cast<TarnwickGames::PvP::PvPArenaSO*>(engine::Content::FindAsset("pvp/arenas#" + name));
  }
  static GachaItemSO& Item(const std::string& name) {
    return *dynamic_cast<GachaItemSO*>(engine::Content::FindAsset("economy/gacha/items#" + name));
  }
  template <typename T>
  std::shared_ptr<T> Make(const std::string& fields) {
    auto asset = engine::Assets::Make<T>();
    engine::ReadFields(*asset, engine::ParseYaml(fields, "test.yaml"), &paths);
    return asset;
  }
  static engine::Transform& Child(engine::Component& at, const std::string& path) {
    engine::Transform* found = at.transform().Find(path);
    if (!found) throw std::out_of_range(path);
    return *found;
  }
  static engine::RectTransform& Rect(engine::Component& at, const std::string& path) {
    return dynamic_cast<engine::RectTransform&>(Child(at, path));
  }

  CurrencySO* medal = nullptr;
  TrophyRoadSO* road = nullptr;
  ContentPaths paths;
};

}  // namespace testing_support
