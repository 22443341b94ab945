#pragma once
// A screen canvas at 540x960 with a raycaster, and helpers to place elements and press the pointer.

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "support/world.h"

namespace testing_support {

class CanvasTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::SceneObject& root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas = &root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::GraphicRaycaster>();
    Frames(1);  // the canvas takes the screen's size
  }

  engine::RectTransform& Rect(engine::SceneObject& object) {
    return dynamic_cast<engine::RectTransform&>(object.transform());
  }

  /// An element under `parent` (the canvas when null) with its lower left corner at `position`.
  engine::SceneObject& Element(const char* name, engine::Vector2 position, engine::Vector2 size,
                               engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    object.transform().SetParent(parent ? &parent->transform() : &canvas->transform(), false);
    engine::RectTransform& rect = Rect(object);
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return object;
  }

  void Tap(engine::Vector2 at) {
    engine::Input::PointerDown(at);
    engine::Input::PointerUp();
    Frames(1);
  }

  engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
