/*
 * Stores the settings of a texture array and builds the array from them on first request. The
 * result is cached and handed out again while it lives, so settings changed after a build do not
 * affect it.
 */
#include "framework/helpers/texture_array_so.h"

#include <algorithm>

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/render/shader.h"

void TextureArraySO::Serialize(engine::Archive& archive) {
  // The built array and the property id are not stored, as texture2DArray works them out again.
  archive.Field("globalSetting", globalSetting);
  archive.Field("generateMipMaps", generateMipMaps);
  archive.Field("anisoLevel", anisoLevel);
  archive.Field("filterMode", filterMode);
  archive.Field("textureWrapMode", textureWrapMode);
  archive.Field("textureFormat", textureFormat);
  archive.Field("shaderName", shaderName);
  archive.Field("propertyName", propertyName);
  archive.Field("textureArray", textureArray);
}

std::shared_ptr<engine::Texture2DArray> TextureArraySO::texture2DArray() {
  // Holding the pointer is not enough, since the engine object behind it can be destroyed while it
  // is still shared; a dead one is rebuilt.
  if (m_Texture2DArray && engine::Object::IsAlive(m_Texture2DArray->handle())) return m_Texture2DArray;
  if (textureArray.empty()) engine::Log::Error("TextureArray need at least 1 texture.", this);
  m_propertyID = engine::Shader::PropertyToID(propertyName);
  if (textureArray.empty()) return nullptr;

  // All slices share one size, the largest width and the largest height taken separately: 256x512
  // and 512x128 give 512x512.
  int width = 0, height = 0;
  for (const auto& texture : textureArray) {
    if (!texture) continue;
    width = std::max(width, texture->width());
    height = std::max(height, texture->height());
  }
  auto array = std::make_shared<engine::Texture2DArray>(width, height, int(textureArray.size()),
                                                        textureFormat, generateMipMaps);
  array->setWrapMode(textureWrapMode);
  array->setFilterMode(filterMode);
  array->setAnisoLevel(anisoLevel);
  // Slice numbers equal list positions even where a texture is missing, so an index into the list
  // also picks the right slice.
  for (size_t slice = 0; slice < textureArray.size(); ++slice) {
    // A missing texture leaves its slice blank rather than ending the build.
    if (const auto& texture = textureArray[slice])
      array->SetPixels(texture->GetPixels(), int(slice), texture->width());
  }
  array->Apply();
  if (globalSetting) engine::Shader::SetGlobalTexture(m_propertyID, array);
  m_Texture2DArray = array;
  return m_Texture2DArray;
}
