// Item icons drawn into an interface image: one tinted sprite, or tinted layers nested inside each
// other, and a redraw that replaces the layers of the drawing before.
#include "economy/items/image_item_module.h"

#include <gtest/gtest.h>

#include <fstream>

#include "economy/items/item_fixture.h"
#include "economy/items/item_so_helper.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "support/temp_folder.h"

namespace {

// Gives each test a blank 80 by 60 icon and three small SVG files to draw into it.
class ImageItemModuleTest : public testing_support::ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    engine::SceneObject& object = engine::SceneObject::CreateWith<engine::RectTransform>("Icon");
    auto* rect = static_cast<engine::RectTransform*>(&object.transform());
    rect->setSizeDelta({80, 60});
    icon = &object.AddComponent<engine::Image>();
    // The sprites' paths point at real files, which go away with the temp folder.
    for (const char* name : {"a.svg", "b.svg", "c.svg"})
      std::ofstream(m_Folder / name) << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
  }

  std::string Sprite(const char* name) const { return (m_Folder / name).string(); }

  // One list entry of a stacked icon, indented to sit under `m_ThumbnailImageBlocks`; the path is
  // quoted so that YAML takes it as plain text.
  std::string Layer(const char* tint, const std::string& texture) const {
    return std::string("      - {m_Tint: ") + tint + ", m_Sprite: '" + texture + "'}\n";
  }

  /// The image of the layer nested `depth` levels inside the icon.
  engine::Image* LayerAt(int depth) const {
    // Depth 0 is the icon itself, and each further step follows the first child only. A chain
    // shorter than `depth` gives null, so callers assert on the result before reading it.
    engine::Transform* layer = &icon->transform();
    for (int i = 0; i < depth; ++i) {
      if (layer->childCount() == 0) return nullptr;
      layer = &layer->GetChild(0);
    }
    return layer->sceneObject().GetComponent<engine::Image>();
  }

  engine::testing::TempFolder m_Folder;
  engine::Image* icon = nullptr;
};

TEST_F(ImageItemModuleTest, AMonoIconTintsTheImageAndSetsItsSprite) {
  auto item = Make("Skin 1",
                   "m_ItemModules:\n  - {type: MonoImageItemModule, m_ThumbnailTintColor: [1, 0, 0, 1],"
                   " m_ThumbnailImage: '" +
                       Sprite("a.svg") + "'}\n");
  EXPECT_EQ(&ItemSOHelper::CreateIconImage(*item, *icon), icon);
  EXPECT_EQ(icon->color(), (engine::Color{1, 0, 0, 1}));
  ASSERT_NE(icon->sprite(), nullptr);
  // Both calls must hand out the same sprite object, not two loaded from the same path.
  EXPECT_EQ(icon->sprite(), ItemSOHelper::GetThumbnailImage(*item).get());
  EXPECT_EQ(icon->sprite()->texturePath(), Sprite("a.svg"));

  auto module = item->GetModule<ImageItemModule>();
  // Whitening the icon first proves that the red checked below comes from the button drawing and
  // not from the one before.
  icon->setColor(engine::Color::White());
  EXPECT_EQ(&module->CreateButtonImage(*icon), icon);
  EXPECT_EQ(icon->color(), (engine::Color{1, 0, 0, 1})) << "buttons draw the thumbnail";
}

TEST_F(ImageItemModuleTest, AStackedIconNestsEachLayerInTheOneBeforeAtItsSize) {
  auto item =
      Make("Frame", "m_ItemModules:\n  - type: MultiImageItemModule\n    m_ThumbnailImageBlocks:\n" +
                        Layer("[1, 0, 0, 1]", Sprite("a.svg")) + Layer("[0, 1, 0, 1]", Sprite("b.svg")) +
                        Layer("[0, 0, 1, 1]", Sprite("c.svg")));
  // The first block is drawn on the icon itself, the second on its child and the third on its
  // grandchild, so three blocks add only two objects.
  ItemSOHelper::CreateIconImage(*item, *icon);
  const std::string textures[] = {Sprite("a.svg"), Sprite("b.svg"), Sprite("c.svg")};
  const engine::Color tints[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (int depth = 0; depth < 3; ++depth) {
    engine::Image* layer = LayerAt(depth);
    ASSERT_NE(layer, nullptr) << depth;
    EXPECT_EQ(layer->color(), tints[depth]) << depth;
    ASSERT_NE(layer->sprite(), nullptr) << depth;
    EXPECT_EQ(layer->sprite()->texturePath(), textures[depth]) << depth;
    // Each nested layer has to fill its parent: the 80 by 60 set in `SetUp` must reach the
    // innermost one unchanged.
    EXPECT_FLOAT_EQ(layer->rectTransform()->rect().width, 80) << depth;
    EXPECT_FLOAT_EQ(layer->rectTransform()->rect().height, 60) << depth;
    EXPECT_EQ(layer->transform().position(), icon->transform().position()) << depth;
  }
  EXPECT_EQ(LayerAt(2)->transform().childCount(), 0u);

  // Drawing again replaces the old layers rather than stacking new ones beside them.
  ItemSOHelper::CreateIconImage(*item, *icon);
  // One child at each of the first two levels and none at the third is the same chain as after the
  // first drawing; leftovers would show up as a second child.
  ASSERT_EQ(icon->transform().childCount(), 1u);
  EXPECT_EQ(LayerAt(1)->transform().childCount(), 1u);
  EXPECT_EQ(LayerAt(2)->transform().childCount(), 0u);

  // So does a plain icon drawn over a stacked one.
  auto plain = Make("Plain", "m_ItemModules:\n  - {type: MonoImageItemModule}\n");
  // The plain module authors no sprite, so besides removing the layers this drawing must also
  // clear the sprite that the stacked icon left on the image.
  ItemSOHelper::CreateIconImage(*plain, *icon);
  EXPECT_EQ(icon->transform().childCount(), 0u);
  EXPECT_EQ(icon->sprite(), nullptr);
  EXPECT_TRUE(Errors().empty());
}

// Callers can draw any item without checking its modules: they get their own image back, with the
// colour it had.
TEST_F(ImageItemModuleTest, AnItemWithoutAnImageModuleLeavesTheImageAsItIs) {
  auto item = Make("Ticket", "");
  icon->setColor({0, 0, 0, 1});
  EXPECT_EQ(&ItemSOHelper::CreateIconImage(*item, *icon), icon);
  EXPECT_EQ(icon->color(), (engine::Color{0, 0, 0, 1}));
}

}  // namespace
