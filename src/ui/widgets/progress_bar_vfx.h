#pragma once
// Dresses a slider's fill with an effect material: a copy of the fill image, drawn with its own copy of
// the material, lies inside the fill and is clipped by the fill's shape. The material hears the fill
// area's width through "_Width". The component sits on a slider whose fill has an image.

#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class ProgressBarVFX : public engine::Component {
 public:
  static constexpr const char* kWidthProperty = "_Width";

  void Serialize(engine::Archive& archive) override {
    archive.Field("progressBarMaterial", progressBarMaterial);
  }

  /// Builds the effect once and refreshes its width and layout; run on every enable.
  void Setup();
  /// Gives mRect the parent's anchored position, stretched anchors and a centred pivot; its size
  /// offset stays as it is.
  static void SetAndStretchToParentSize(engine::RectTransform& mRect, const engine::RectTransform& parent);

  engine::Image* ImageInstance() const { return imageInstance.get(); }
  engine::Material* MaterialInstance() const { return materialInstance.get(); }

  engine::Ref<engine::Material> progressBarMaterial;

 protected:
  void OnEnable() override { Setup(); }

 private:
  engine::Ref<engine::Image> imageInstance;
  std::shared_ptr<engine::Material> materialInstance;
};
