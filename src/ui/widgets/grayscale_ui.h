#pragma once
// GrayscaleUI: turns every graphic of a panel grey with one shared material and gives each graphic back
// the material it had before. The graphics and their materials are collected once, when it is created.

#include <optional>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class GrayscaleUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("grayscaleMat", grayscaleMat);
    archive.Field("excludeList", excludeList);
  }

  /// Collects the graphics of the object and its children, inactive ones too, less the excluded ones,
  /// with their current materials; nothing once collected.
  void Init();
  void SetGrayscale(bool shouldBeGrayscale);

  engine::Ref<engine::Material> grayscaleMat;
  std::vector<engine::Ref<engine::Graphic>> excludeList;

 protected:
  void OnCreate() override { Init(); }

 private:
  std::optional<std::vector<engine::Ref<engine::Graphic>>> graphics;
  std::vector<engine::Ref<engine::DataAsset>> baseMats;  // by index of graphics; empty for the default
};
