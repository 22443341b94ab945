/*
 * Builds the effect layer on a slider's fill and brings it up to date each time the component is
 * enabled. Setup first finds the fill image and the area around it and throws if either is absent,
 * before it changes anything. The image and material copies are made on the first run and reused
 * later, while width, layout and mask are applied on every run.
 */
#include "ui/widgets/progress_bar_vfx.h"

#include <stdexcept>

#include "engine/canvas/mask.h"
#include "engine/canvas/slider.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "framework/helpers/component_helper.h"

void ProgressBarVFX::SetAndStretchToParentSize(engine::RectTransform& mRect,
                                               const engine::RectTransform& parent) {
  mRect.setAnchorMin({0, 0});
  mRect.setAnchorMax({1, 1});
  mRect.setPivot({0.5f, 0.5f});
  // Last: setting the pivot moves the anchored position.
  mRect.setAnchoredPosition(parent.anchoredPosition());
}

void ProgressBarVFX::Setup() {
  auto* slider = GetComponent<engine::Slider>();
  engine::RectTransform* fillRect = slider ? slider->fillRect() : nullptr;
  engine::Image* fill = fillRect ? fillRect->sceneObject().GetComponent<engine::Image>() : nullptr;
  if (!fill) throw std::logic_error("ProgressBarVFX needs a slider whose fill rectangle has an image");
  auto* fillArea = dynamic_cast<engine::RectTransform*>(fill->transform().parent());
  if (!fillArea) throw std::logic_error("ProgressBarVFX needs the slider's fill inside a fill area");

  if (!imageInstance) {
    engine::SceneObject& copy = engine::Instantiate(fill->sceneObject(), &fill->transform());
    imageInstance = engine::Ref<engine::Image>(copy.GetComponent<engine::Image>());
  }
  // SetFloat below then writes to this component's own copy, and other users of the authored
  // material keep their width.
  if (!materialInstance) materialInstance = engine::Material::Copy(*progressBarMaterial);
  materialInstance->SetFloat(kWidthProperty, fillArea->sizeDelta().x);
  imageInstance->setMaterial(materialInstance.get());
  imageInstance->setSprite(nullptr);
  SetAndStretchToParentSize(*imageInstance->rectTransform(), *fill->rectTransform());
  // Comes after the copy is made, so a mask added here is not duplicated onto the effect image.
  Kestrune::Helpers::ComponentHelper::GetOrAddComponent<engine::Mask>(fill->sceneObject());
}
