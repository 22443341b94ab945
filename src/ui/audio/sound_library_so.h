#pragma once
// A sound library: sound keys ("SFX.Win") mapped to clips. The manager holds a general one for effects
// and one for music; scenes add their own through SceneSoundLibrary.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/data_asset.h"

namespace TarnwickGames::Template {

class SoundLibrarySO : public engine::DataAsset {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("extension", extension);
    archive.Field("m_EnumScriptsPath", m_EnumScriptsPath);
    archive.Field("Library", Library);
  }

  /// The key's clip, or null when the library does not hold it.
  std::shared_ptr<engine::AudioClip> Find(const std::string& key) const {
    auto it = Library.find(key);
    return it == Library.end() ? nullptr : it->second;
  }
  bool Contains(const std::string& key) const { return Library.contains(key); }

  // Settings of the authoring tools; the game never reads them.
  std::string extension;
  std::string m_EnumScriptsPath = "/Assets";
  std::map<std::string, std::shared_ptr<engine::AudioClip>> Library;
};

}  // namespace TarnwickGames::Template
