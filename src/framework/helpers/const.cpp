/*
 * Caches shader property ids and layer indices in two file-wide optionals. Each table is filled as
 * a whole by the first accessor that needs an entry of it, and later calls only read a field.
 * Reset empties both, after which the next accessor fills its table anew.
 */
#include "framework/helpers/const.h"

#include <optional>

#include "engine/core/layers.h"
#include "engine/render/shader.h"

namespace {

// Filled by position in ShaderTable, so the fields and the lookups must keep the same order; as
// all are int, a swapped pair would still compile.
struct ShaderIds {
  int mainColor, tintColor, emissionColor, mainTexture, maskTexture, secondTexture, emissionTexture,
      normalTexture;
};

struct LayerIndices {
  int defaultLayer, ui, ignoreRaycast, player, renderTextureTarget, character;
};

// Empty means not looked up yet, which stays distinct from a stored index of -1.
std::optional<ShaderIds> s_ShaderIds;
std::optional<LayerIndices> s_Layers;

const ShaderIds& ShaderTable() {
  using engine::Shader;
  if (!s_ShaderIds) {
    s_ShaderIds = ShaderIds{Shader::PropertyToID("_Color"),         Shader::PropertyToID("_Tint"),
                            Shader::PropertyToID("_EmissionColor"), Shader::PropertyToID("_MainTex"),
                            Shader::PropertyToID("_MaskTex"),       Shader::PropertyToID("_SecondTex"),
                            Shader::PropertyToID("_EmissionMap"),   Shader::PropertyToID("_BumpMap")};
  }
  return *s_ShaderIds;
}

const LayerIndices& LayerTable() {
  if (!s_Layers) {
    // A -1 for an absent layer is cached like any other index and is not asked for again until
    // Reset.
    s_Layers = LayerIndices{engine::Layers::NameToLayer("Default"),
                            engine::Layers::NameToLayer("UI"),
                            engine::Layers::NameToLayer("Ignore Raycast"),
                            engine::Layers::NameToLayer("Player"),
                            engine::Layers::NameToLayer("RenderTextureTarget"),
                            engine::Layers::NameToLayer("Character")};
  }
  return *s_Layers;
}

}  // namespace

int Const::ShaderProperty::MainColor_ID() { return ShaderTable().mainColor; }
int Const::ShaderProperty::TintColor_ID() { return ShaderTable().tintColor; }
int Const::ShaderProperty::EmissionColor_ID() { return ShaderTable().emissionColor; }
int Const::ShaderProperty::MainTexture_ID() { return ShaderTable().mainTexture; }
int Const::ShaderProperty::MaskTexture_ID() { return ShaderTable().maskTexture; }
int Const::ShaderProperty::SecondTexture_ID() { return ShaderTable().secondTexture; }
int Const::ShaderProperty::EmissionTexture_ID() { return ShaderTable().emissionTexture; }
int Const::ShaderProperty::NormalTexture_ID() { return ShaderTable().normalTexture; }

// These are indices, not bit masks: a layer at index 5 has the mask 1 << 5, which is 32.
int Const::ZorvelLayerMask::Default() { return LayerTable().defaultLayer; }
int Const::ZorvelLayerMask::UI() { return LayerTable().ui; }
int Const::ZorvelLayerMask::IgnoreRaycast() { return LayerTable().ignoreRaycast; }
int Const::ZorvelLayerMask::Player() { return LayerTable().player; }
int Const::ZorvelLayerMask::RenderTextureTarget() { return LayerTable().renderTextureTarget; }
int Const::ZorvelLayerMask::Character() { return LayerTable().character; }

void Const::Reset() {
  s_ShaderIds.reset();
  s_Layers.reset();
}
