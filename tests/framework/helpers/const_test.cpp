// The shared constants: layer and shader lookups once per run, and the attributes' stored defaults.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/shader.h"
#include "framework/helpers/const.h"
#include "framework/helpers/inspector_attributes.h"
#include "support/world.h"

namespace {

class ConstTest : public testing_support::WorldTest {
 protected:
  void TearDown() override {
    // The names are global, so they're emptied before the world is torn down; otherwise one test's
    // layers would show up in the next.
    engine::Layers::SetNames({});
    WorldTest::TearDown();
  }
};

TEST_F(ConstTest, LayerIndicesComeFromTheProjectsNamesOnFirstUse) {
  // The slots left unset stay empty, so looking up Character finds nothing and gives -1.
  std::array<std::string, engine::Layers::kCount> names;
  names[0] = "Default";
  names[2] = "Ignore Raycast";
  names[5] = "UI";
  names[9] = "Player";
  engine::Layers::SetNames(names);
  EXPECT_EQ(Const::ZorvelLayerMask::Default(), 0);
  EXPECT_EQ(Const::ZorvelLayerMask::IgnoreRaycast(), 2);
  EXPECT_EQ(Const::ZorvelLayerMask::UI(), 5);
  EXPECT_EQ(Const::ZorvelLayerMask::Player(), 9);
  EXPECT_EQ(Const::ZorvelLayerMask::Character(), -1);
  EXPECT_EQ(engine::Layers::LayerToName(9), "Player");
  // An index of 32 gives an empty name instead of failing.
  EXPECT_EQ(engine::Layers::LayerToName(32), "");

  // The earlier miss was remembered as well, so naming the layer now changes nothing until the
  // world is reset. The names themselves survive that reset, which is why the last lookup finds
  // 12.
  names[12] = "Character";
  engine::Layers::SetNames(names);
  EXPECT_EQ(Const::ZorvelLayerMask::Character(), -1) << "looked up once";
  engine::World::Reset();
  EXPECT_EQ(Const::ZorvelLayerMask::Character(), 12);
}

TEST_F(ConstTest, ShaderIdsAreStableAndDistinct) {
  // A set drops duplicates, so a size of 8 means that no two of the eight properties share an id.
  std::set<int> ids{Const::ShaderProperty::MainColor_ID(),       Const::ShaderProperty::TintColor_ID(),
                    Const::ShaderProperty::EmissionColor_ID(),   Const::ShaderProperty::MainTexture_ID(),
                    Const::ShaderProperty::MaskTexture_ID(),     Const::ShaderProperty::SecondTexture_ID(),
                    Const::ShaderProperty::EmissionTexture_ID(), Const::ShaderProperty::NormalTexture_ID()};
  EXPECT_EQ(ids.size(), 8u);
  EXPECT_EQ(engine::Shader::PropertyToID("_MainTex"), Const::ShaderProperty::MainTexture_ID());
  // Unlike the layer indices, shader ids must stay the same across a world reset.
  engine::World::Reset();
  EXPECT_EQ(engine::Shader::PropertyToID("_MainTex"), Const::ShaderProperty::MainTexture_ID());
}

TEST_F(ConstTest, TheDefaultTagIsTheTagOfAnUntaggedObject) {
  // The constant has to match the tag the engine gives a new object, or comparisons against it
  // would miss untagged ones.
  EXPECT_EQ(engine::SceneObject::Create("Plain").tag(), Const::ZorvelTag::Default);
}

TEST(InspectorAttributes, AWindowMenuItemFromItsPathAloneListsEverythingUnderAssets) {
  // Only the path is passed, so everything checked below it is a default of the constructor.
  WindowMenuItemAttribute item("General");
  EXPECT_EQ(item.menuItemPath(), "General");
  EXPECT_EQ(item.menuName(), "");
  EXPECT_EQ(item.assetFolderPath(), "Assets");
  EXPECT_EQ(item.mode(), WindowMenuItemAttribute::Mode::Single);
  EXPECT_TRUE(item.includeSubDirectories());
  EXPECT_FALSE(item.collapseSubDirectories());
  EXPECT_FALSE(item.sortByName());
  EXPECT_EQ(item.order(), 0);
  // The extra parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  EXPECT_FALSE((HasAttribute<EventCodeAttribute, int>()));
}

}  // namespace
