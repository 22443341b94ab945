#pragma once
// Const: names and numbers that the game shares. Shader property ids and layer indices are looked up
// once, on first use, and hold until the world is reset; the content must carry the layer names.

#include <string_view>

#include "engine/core/math.h"

class Const {
 public:
  Const() = default;

  struct ShaderProperty {
    static int MainColor_ID();        // "_Color"
    static int TintColor_ID();        // "_Tint"
    static int EmissionColor_ID();    // "_EmissionColor"
    static int MainTexture_ID();      // "_MainTex"
    static int MaskTexture_ID();      // "_MaskTex"
    static int SecondTexture_ID();    // "_SecondTex"
    static int EmissionTexture_ID();  // "_EmissionMap"
    static int NormalTexture_ID();    // "_BumpMap"
  };

  struct ZorvelTag {
    static constexpr std::string_view Default = "Untagged";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view Character = "Character";
  };

  /// Layer indices; -1 where the project has no layer of that name.
  struct ZorvelLayerMask {
    static int Default();              // "Default"
    static int UI();                   // "UI"
    static int IgnoreRaycast();        // "Ignore Raycast"
    static int Player();               // "Player"
    static int RenderTextureTarget();  // "RenderTextureTarget"
    static int Character();            // "Character"
  };

  struct IntValue {
    static constexpr int Invalid = -1;
    static constexpr int Zero = 0;
    static constexpr int One = 1;
  };

  struct FloatValue {
    static constexpr float Invalid = -1.0f;
    static constexpr float ZeroF = 0.0f;
    static constexpr float Half = 0.5f;
    static constexpr float OneF = 1.0f;
  };

  struct StringValue {
    static constexpr std::string_view NonAvailable = "N/A";
    /// What text templates replace with a value.
    static constexpr std::string_view PlaceholderValue = "{value}";
  };

  struct ColorValue {
    static constexpr engine::Color DefaultHSVColor{0.5f, 0.25f, 0.25f, 0.5f};
  };

  /// Forgets the looked-up ids and indices (the world's reset).
  static void Reset();
};
