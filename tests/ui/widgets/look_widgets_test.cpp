// Layout and look widgets: the centred rows of the scale grid, grid containers sized by their active
// cells, greying that spares excluded graphics, one confetti burst per burst of calls, the constant
// spinner and the one-shot sorting order.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_particle_system.h"
#include "engine/content/data_asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "support/world.h"
#include "ui/audio/sound_fixture.h"
#include "ui/widgets/confetti_particle_ui.h"
#include "ui/widgets/grayscale_ui.h"
#include "ui/widgets/grid_layouts.h"
#include "ui/widgets/look_widgets.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

RectTransform& Rect(SceneObject& object) { return dynamic_cast<RectTransform&>(object.transform()); }

SceneObject& Child(SceneObject& parent, const char* name, bool active = true) {
  SceneObject& child = SceneObject::CreateWith<RectTransform>(name);
  child.transform().SetParent(&parent.transform(), false);
  child.SetActive(active);
  return child;
}

using LookWidgetsTest = testing_support::WorldTest;

TEST_F(LookWidgetsTest, AScaleGridCentresItsRowsAndSkipsInactiveChildren) {
  SceneObject& summary = SceneObject::CreateWith<RectTransform>("Summary");
  Rect(summary).setAnchoredPosition({10, 500});
  auto& grid = summary.AddComponent<ScaleGridLayoutGroup>();
  grid.fixedColumn = 3;
  grid.spacing = {100, 120};
  grid.startingPointOffset = {5, 20};
  grid.cellScale = 0.8f;
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 8; ++i) cells.push_back(&Child(summary, "Card", i != 4));
  grid.UpdateView();

  ASSERT_EQ(grid.Cells().size(), 7u);
  const float oy = Rect(summary).offsetMin().y;
  const float x = 10 + 5;  // the centre of every row
  const float y = 500 - oy - 20;
  const std::vector<Vector2> expected = {
      {x - 100, y}, {x, y}, {x + 100, y}, {x - 100, y - 120}, {x, y - 120}, {x + 100, y - 120}, {x, y - 240}};
  for (size_t i = 0; i < expected.size(); ++i) {
    RectTransform& cell = Rect(*cells[i < 4 ? i : i + 1]);
    EXPECT_EQ(cell.anchoredPosition(), expected[i]) << "cell " << i;
    EXPECT_EQ(cell.localScale(), engine::Vector3(0.8f));
  }
  EXPECT_EQ(Rect(*cells[4]).localScale(), engine::Vector3(1)) << "an inactive child is left alone";
}

TEST_F(LookWidgetsTest, AGridContainerGrowsByOneCellPerActiveChild) {
  struct Case {
    engine::GridConstraint constraint;
    int active;
    Vector2 expectedSize;
  };
  // Cells 50 x 40, spacing 10 x 6, padding left 1, right 2, top 3, bottom 4; the rect starts 300 x 200.
  for (const Case& c : {Case{engine::GridConstraint::FixedColumnCount, 0, {300, 80 + 7}},
                        Case{engine::GridConstraint::FixedColumnCount, 3, {300, 80 + 120 + 12 + 7}},
                        Case{engine::GridConstraint::FixedRowCount, 2, {70 + 100 + 10 + 3, 200}},
                        Case{engine::GridConstraint::Flexible, 2, {300, 200}}}) {
    SceneObject& list = SceneObject::CreateWith<RectTransform>("List");
    auto& layout = list.AddComponent<engine::GridLayoutGroup>();
    layout.setCellSize({50, 40});
    layout.setSpacing({10, 6});
    layout.setPadding({1, 2, 3, 4});
    layout.setConstraint(c.constraint);
    for (int i = 0; i < c.active; ++i) Child(list, "Row");
    Child(list, "Hidden Row", false);
    SceneObject& frame = SceneObject::CreateWith<RectTransform>("Frame");
    Rect(frame).setSizeDelta({300, 200});
    auto& resizer = list.AddComponent<GridResizer>();
    resizer.gridLayoutGroup = &layout;
    resizer.resizeInfos.push_back(
        {&Rect(frame), c.constraint == engine::GridConstraint::FixedRowCount ? 70.0f : 80.0f});
    resizer.UpdateSize();
    EXPECT_EQ(Rect(frame).rect().size(), c.expectedSize) << "constraint " << int(c.constraint);
  }
  EXPECT_TRUE(Logged(engine::LogType::Error, "I don't handle other cases"));
}

TEST_F(LookWidgetsTest, GreyingSparesExcludedGraphicsAndGivesBackEachMaterial) {
  auto grey = engine::Assets::Make<engine::Material>();
  auto glow = engine::Assets::Make<engine::Material>();
  SceneObject& banner = SceneObject::CreateWith<RectTransform>("Banner");
  auto& background = banner.AddComponent<engine::Image>();
  auto& icon = Child(banner, "Icon", false).AddComponent<engine::Image>();
  icon.setMaterial(glow.get());
  auto& badge = Child(banner, "Badge").AddComponent<engine::Image>();
  badge.setMaterial(glow.get());
  GrayscaleUI* made = nullptr;
  {
    engine::InstantiationScope scope;  // it collects when created, once its fields are set
    made = &banner.AddComponent<GrayscaleUI>();
    made->grayscaleMat = grey.get();
    made->excludeList = {&badge};
  }
  GrayscaleUI& greying = *made;

  greying.SetGrayscale(true);
  EXPECT_EQ(background.material(), grey.get());
  EXPECT_EQ(icon.material(), grey.get()) << "inactive graphics are included";
  EXPECT_EQ(badge.material(), glow.get());
  greying.SetGrayscale(false);
  EXPECT_EQ(background.material(), nullptr) << "back to the default material";
  EXPECT_EQ(icon.material(), glow.get());
}

TEST_F(LookWidgetsTest, ASpinnerTurnsAFixedStepEachFrame) {
  SceneObject& wheel = SceneObject::Create("Wheel");
  wheel.AddComponent<AutoSpinAround>();
  Frames(10);
  EXPECT_NEAR(glm::degrees(glm::angle(wheel.transform().localRotation())), 1.5f, 1e-3f);
  EXPECT_NEAR(glm::axis(wheel.transform().localRotation()).z, 1, 1e-4f);
}

TEST_F(LookWidgetsTest, ASortingOrderIsSetOnceAndTheSetterRemovesItself) {
  SceneObject& popup = SceneObject::CreateWith<RectTransform>("Popup");
  auto& canvas = popup.AddComponent<engine::Canvas>();
  {
    engine::InstantiationScope scope;
    popup.AddComponent<CanvasSortOrderUpdater>().SortOrder = 998;
  }
  EXPECT_TRUE(canvas.overrideSorting());
  EXPECT_EQ(canvas.sortingOrder(), 998);
  Frames(1);
  EXPECT_EQ(popup.GetComponent<CanvasSortOrderUpdater>(), nullptr);
}

class ConfettiTest : public testing_support::SoundTest {};

TEST_F(ConfettiTest, CallsWithinTheStartDelayGiveOneBurstAndOneSound) {
  MakeManager();
  SceneObject& object = SceneObject::Create("Confetti");
  auto& particles = object.AddComponent<engine::UIParticleSystem>();
  auto& confetti = object.AddComponent<ConfettiParticleUI>();
  confetti.confettiFX = &particles;
  confetti.PlayFX();
  confetti.PlayFX();
  EXPECT_FALSE(particles.isPlaying());
  Frames(3);
  EXPECT_TRUE(particles.isPlaying());
  int sounds = 0;
  for (const auto& entry : log) sounds += entry.message.find("GeneralSFX.Confetti") != std::string::npos;
  EXPECT_EQ(sounds, 1) << "the general library has no confetti clip, so each sound is one warning";
}

}  // namespace
