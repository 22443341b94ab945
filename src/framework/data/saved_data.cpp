#include "framework/data/saved_data.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/content/json.h"
#include "engine/core/application.h"
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/platform/save_file.h"
#include "engine/platform/settings.h"

namespace {

/// The one password of the saved-data layer; its default is the setting's default.
std::string& k_EncryptionPassword() {
  static std::string password = engine::kDefaultSavePassword;
  return password;
}

/// The data folder; empty leaves the choice to the save file, which takes the platform's.
std::filesystem::path SaveFolder() { return engine::Application::persistentDataPath(); }

/// Moves an unreadable file out of the way and tells where it went.
std::string MoveAside(const engine::SaveFile& file, const std::string& reason) {
  try {
    return fmt::format("{}; moved aside to {}", reason, file.MoveAside().string());
  } catch (const engine::SaveFileError& error) {
    return fmt::format("{}; it could not be moved aside: {}", reason, error.what());
  }
}

}  // namespace

const std::string& SavedDataSO<void>::encryptionPassword() { return k_EncryptionPassword(); }
void SavedDataSO<void>::SetEncryptionPassword(std::string password) {
  k_EncryptionPassword() = std::move(password);
}
void SavedDataSO<void>::ResetEncryptionPassword() { k_EncryptionPassword() = engine::kDefaultSavePassword; }

void SavedDataSO<void>::Serialize(engine::Archive& archive) {
  SerializableScriptableObject::Serialize(archive);
  archive.Field("m_SaveFileName", m_SaveFileName);
  archive.Field("m_Key", m_Key);
  archive.Field("m_EncryptionType", m_EncryptionType);
}

engine::SaveFileSettings SavedDataSO<void>::FileSettings() const {
  const auto encryption = m_EncryptionType == SaveEncryptionType::AES ? engine::SaveEncryption::Aes
                                                                      : engine::SaveEncryption::None;
  return {m_SaveFileName, encryption, k_EncryptionPassword(), SaveFolder()};
}

bool SavedDataSO<void>::IsSaveFileExist() {
  return engine::SaveFile({m_SaveFileName, engine::SaveEncryption::None, {}, SaveFolder()}).FileExists();
}

void SavedDataSO<void>::NotifyEventDataLoaded() {
  if (onDataLoaded.HasListeners()) onDataLoaded.Raise();
}

bool SavedDataSO<void>::ReadStoredRecord(SavedData& record) {
  const engine::SaveFile file(FileSettings());
  std::string reason;
  try {
    const std::optional<std::string> json = file.Load(m_Key);
    if (!json) return false;
    // Lenient: a field that a later build dropped does not make the record unreadable.
    engine::ReadFields(record, engine::ParseJsonText(*json, file.path().string()), nullptr, false);
    return true;
  } catch (const engine::SaveFileError& error) {
    reason = error.what();
  } catch (const engine::ContentError& error) {
    reason = fmt::format("the record under \"{}\" in save file {} does not fit: {}", m_Key,
                         file.path().string(), error.what());
  }
  throw engine::SaveFileError(file.path(), MoveAside(file, reason));
}

void SavedDataSO<void>::WriteStoredRecord(SavedData& record) {
  engine::SaveFile file(FileSettings());
  const std::string json = engine::ToJsonText(engine::WriteFields(record));
  if (file.FileExists()) {
    try {
      (void)file.KeyExists(m_Key);  // reads and checks the whole file
    } catch (const engine::SaveFileError& error) {
      engine::Log::Error(MoveAside(file, error.what()), this);
    }
  }
  file.Save(m_Key, json);
}

void SavedDataSO<void>::DeleteSaveFile() {
  engine::SaveFile({m_SaveFileName, engine::SaveEncryption::None, {}, SaveFolder()}).DeleteFile();
}
