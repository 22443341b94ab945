#pragma once
// The one place where the screen joystick's readers look: it forwards to whichever joystick registered
// itself last and derives the raw drag, the normalized drag and the clamped knob position. Positions are
// screen pixels from the bottom left, z = 0.

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class VirtualJoyStickSharedData : public engine::DataAsset {
 public:
  /// An input source; it must be an engine object, so that a destroyed one stops being the source.
  class Source {
   public:
    virtual ~Source() = default;
    virtual engine::Vector3 GetCurrent() const = 0;
    virtual engine::Vector3 GetMouseDown() const = 0;
    virtual bool GetDragging() const = 0;
  };

  void Serialize(engine::Archive& archive) override;

  /// The last caller wins; null forgets the source.
  void SetSource(Source* source);
  Source* source() const;

  engine::Vector3 MouseDown() const;
  engine::Vector3 CurrentMouse() const;
  bool Dragging() const;
  /// CurrentMouse − MouseDown while dragging, else zero.
  engine::Vector3 RawDragVector() const;
  /// The drag over DragSize, at most length 1 with Clamp; zero for a drag of 1e-5 or less.
  engine::Vector3 NormalizedDrag() const;
  /// The knob: the pointer, held within DragSize of the press point with Clamp.
  engine::Vector3 ClampedCurrentMouse() const { return GetClampedCurrentMouse(); }
  engine::Vector3 GetClampedCurrentMouse() const;

  float DragSize = 200;  // pixels of drag for full deflection
  bool Clamp = true;
  bool MouseDownFollow = false;  // the press point trails the pointer by at most DragSize

 private:
  engine::Ref<engine::Object> m_Source;  // run time only; a Source
};
