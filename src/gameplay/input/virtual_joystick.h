#pragma once
// The floating screen joystick: where the finger goes down becomes its centre, and the drag away from it
// steers. It reads the pointer once per frame and registers itself as its shared data's source.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/input/virtual_joystick_shared_data.h"

class VirtualJoyStick : public engine::Component, public VirtualJoyStickSharedData::Source {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::Vector3 GetCurrent() const override { return current; }
  engine::Vector3 GetMouseDown() const override { return mouseDown; }
  bool GetDragging() const override { return dragging; }
  /// The editor's reset: both points at zero, not dragging.
  void Reset();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  /// A disabled joystick does not see the finger lift, so its drag ends here.
  void OnDisable() override;

 private:
  engine::Ref<VirtualJoyStickSharedData> data;
  engine::Vector3 current{0, 0, 0};
  engine::Vector3 mouseDown{0, 0, 0};
  bool dragging = false;
};
