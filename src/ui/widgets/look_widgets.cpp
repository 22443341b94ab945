/*
 * Gives each widget its per-frame or one-time behaviour. The finger marker only sets targets on a
 * LazyTransform, which does the moving later in the frame, so OnCreate has to supply one before
 * OnFrame uses it.
 */
#include "ui/widgets/look_widgets.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

void CanvasSortOrderUpdater::OnEnable() {
  if (auto* canvas = GetComponent<engine::Canvas>()) {
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(SortOrder);
  }
  engine::Destroy(this);
}

int32_t TextureSize::width() const {
  // The screen is asked on each call, so a full-screen size follows a change of resolution.
  return m_OptionValue == TextureSizeOption::TextureFullscreen ? engine::Screen::width() : m_Width;
}

int32_t TextureSize::height() const {
  return m_OptionValue == TextureSizeOption::TextureFullscreen ? engine::Screen::height() : m_Height;
}

// With the defaults, 0.15 degrees a frame makes 9 degrees a second at 60 frames and 4.5 at 30.
void AutoSpinAround::OnFrame() { transform().Rotate(speed * rotateDirection); }

void VideoRecordingFingerController::OnCreate() {
  if (lazyTransform) return;
  LazyTransform* own = GetComponent<LazyTransform>();
  lazyTransform = own ? own : &sceneObject().AddComponent<LazyTransform>();
}

void VideoRecordingFingerController::OnFrame() {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  lazyTransform->SetPosition({pointer.x, pointer.y, 0});
  if (engine::Input::GetMouseButtonDown(0)) lazyTransform->SetLocalScale(engine::Vector3(mouseDownScale));
  if (engine::Input::GetMouseButtonUp(0)) lazyTransform->SetLocalScale(engine::Vector3(1));
}
