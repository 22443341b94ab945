#pragma once
// Small look widgets: a one-shot canvas sorting-order setter, a texture-size setting, a constant
// spinner and a pointer-following finger marker for screen recordings.

#include <glm/vec2.hpp>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "ui/widgets/lazy_transform.h"

/// Makes its object's canvas override sorting with the authored order, then removes itself.
class CanvasSortOrderUpdater : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override { archive.Field("SortOrder", SortOrder); }

  int32_t SortOrder = 0;

 protected:
  void OnEnable() override;
};

namespace texture_size_detail {
ENGINE_ENUM(TextureSizeOption, int32_t, CustomSize = 0, Texture128x128 = 128, Texture256x256 = 256,
            Texture512x512 = 512, Texture1024x1024 = 1024, Texture2048x2048 = 2048, Texture4096x4096 = 4096,
            TextureFullscreen = -1)
}

/// A texture's size in pixels: the stored one, or the screen's for the full-screen option. The sized
/// options are stored for what authors them and change nothing by themselves.
class TextureSize {
 public:
  using TextureSizeOption = texture_size_detail::TextureSizeOption;

  TextureSize() = default;
  TextureSize(int32_t width, int32_t height) : m_Width(width), m_Height(height) {}

  int32_t width() const;
  int32_t height() const;
  glm::ivec2 GetTextureSize() const { return {width(), height()}; }

  void Serialize(engine::Archive& archive) {
    archive.Field("m_Width", m_Width);
    archive.Field("m_Height", m_Height);
    archive.Field("m_OptionValue", m_OptionValue);
  }

 private:
  int32_t m_Width = 0;
  int32_t m_Height = 0;
  TextureSizeOption m_OptionValue = TextureSizeOption::CustomSize;
};

/// Turns about its own axes by a fixed step each frame, whatever the frame's length.
class AutoSpinAround : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("rotateDirection", rotateDirection);
    archive.Field("speed", speed);
  }

  engine::Vector3 rotateDirection{0, 0, 0.15f};  // degrees per frame about x, y and z, times speed
  float speed = 1;

 protected:
  void OnFrame() override;
};

/// Moves a finger marker smoothly to the pointer and shrinks it while the primary button is down.
class VideoRecordingFingerController : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("lazyTransform", lazyTransform);
    archive.Field("mouseDownScale", mouseDownScale);
  }

  engine::Ref<LazyTransform> lazyTransform;
  float mouseDownScale = 0.9f;

 protected:
  /// The marker needs a smoothed transform on its object: it takes that one, or adds one.
  void OnCreate() override;
  void OnFrame() override;
};
