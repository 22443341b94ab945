/*
 * Places two images from the shared data's readings: OnCreate resolves the canvas and the image
 * rectangles once, and OnFrame then toggles and moves them. A missing image or rectangle is
 * skipped, so either image can be left out.
 */
#include "gameplay/input/virtual_joystick_visual.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "gameplay/input/virtual_joystick_shared_data.h"

void VirtualJoyStickVisual::Serialize(engine::Archive& archive) {
  archive.Field("data", data);
  archive.Field("mouseDownImage", mouseDownImage);
  archive.Field("mouseCurrImage", mouseCurrImage);
}

void VirtualJoyStickVisual::OnCreate() {
  parentCanvas = GetComponentInParent<engine::Canvas>(true);
  for (auto [image, rect] : {std::pair{&mouseDownImage, &mouseDownRectTransform},
                             std::pair{&mouseCurrImage, &mouseCurrRectTransform}}) {
    engine::Image* found = image->get();
    auto* placed = found ? dynamic_cast<engine::RectTransform*>(&found->transform()) : nullptr;
    *rect = placed;
    if (!placed) continue;
    // Both anchors at zero tie the image to the corner that pointer positions count from, so
    // OnFrame can use them as anchored positions.
    placed->setAnchorMin(engine::Vector2(0));
    placed->setAnchorMax(engine::Vector2(0));
  }
}

void VirtualJoyStickVisual::OnFrame() {
  VirtualJoyStickSharedData* shared = data.get();
  const bool dragging = shared && shared->Dragging();
  if (engine::Image* image = mouseDownImage.get()) image->setEnabled(dragging);
  if (engine::Image* image = mouseCurrImage.get()) image->setEnabled(dragging);
  // Past this point shared is not null, because dragging is true only with shared data.
  if (!dragging) return;
  engine::Canvas* canvas = parentCanvas.get();
  // Screen pixels become canvas units: pixel 300 at scale 1.5 lands at 200. No canvas, or a scale
  // of zero or less, counts as 1 and avoids a division by zero.
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  if (engine::RectTransform* rect = mouseDownRectTransform.get())
    rect->setAnchoredPosition(engine::Vector2(shared->MouseDown()) / scale);
  if (engine::RectTransform* rect = mouseCurrRectTransform.get())
    rect->setAnchoredPosition(engine::Vector2(shared->ClampedCurrentMouse()) / scale);
}
