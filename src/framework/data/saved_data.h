#pragma once
// Saved data: a data asset that keeps one record in its own save file, encrypted when it asks for it.
// SavedDataSO<> is the base that the manager lists; SavedDataSO<T> holds a record of type T.
//
// A file that cannot be read (truncated, tampered with, under another password, or holding a record
// that does not fit) is reported to the caller and moved aside with its bytes intact, so that the next
// load starts from the default record. A failed write leaves the last good file as it was.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/core/type_registry.h"
#include "framework/data/serializable_scriptable_object.h"

namespace engine {
struct SaveFileSettings;
}

/// The record kept by a saved-data asset; its stored fields are those of its Serialize.
class SavedData {
 public:
  virtual ~SavedData() = default;
  virtual void Serialize(engine::Archive&) {}

 protected:
  SavedData() = default;
  SavedData(const SavedData&) = default;
  SavedData& operator=(const SavedData&) = default;
};

/// The encryption choice authored on a saved-data asset; the numbers are stored.
ENGINE_ENUM(SaveEncryptionType, int, None = 0, AES = 1)

template <typename T = void>
class SavedDataSO;

template <>
class SavedDataSO<void> : public SerializableScriptableObject {
 public:
  /// Raised after every load.
  engine::Event<> onDataLoaded;

  virtual bool IsSaveFileExist();
  virtual bool IsLoaded() const = 0;
  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual void Delete() = 0;

  /// The password of every saved-data asset: the `savePassword` setting, which the program hands over at
  /// start-up. A secret: it goes to the save files only, never to a log.
  static const std::string& encryptionPassword();
  static void SetEncryptionPassword(std::string password);
  /// Back to the built-in default, for a test or a simulated restart.
  static void ResetEncryptionPassword();

  void Serialize(engine::Archive& archive) override;

 protected:
  SavedDataSO() = default;

  virtual void NotifyEventDataLoaded();

  /// Reads the record stored under the key into `record`; false when the file or the key is missing.
  /// An unreadable file is moved aside and the error, naming both paths, is thrown.
  bool ReadStoredRecord(SavedData& record);
  /// Stores the record under the key, keeping the file's other keys. An unreadable file in the way is
  /// reported and moved aside first; a failed write throws and leaves the old file.
  void WriteStoredRecord(SavedData& record);
  void DeleteSaveFile();

 private:
  engine::SaveFileSettings FileSettings() const;

  std::string m_SaveFileName;
  std::string m_Key = "default";
  SaveEncryptionType m_EncryptionType = SaveEncryptionType::None;
};

/// Holds one record of type T, loaded on first use. Readers get the record itself and change it in
/// place; a load replaces it with a new object.
template <typename T>
class SavedDataSO : public SavedDataSO<void> {
  static_assert(std::is_base_of_v<SavedData, T> && std::is_default_constructible_v<T>);

 public:
  bool IsLoaded() const override { return m_Data != nullptr; }

  /// The held record, loading it first (through Load) when none is held.
  virtual std::shared_ptr<T> data() {
    if (!m_Data) Load();
    return m_Data;
  }
  /// Replaces the held record; nothing is written and nothing is raised.
  virtual void setData(std::shared_ptr<T> value) { m_Data = std::move(value); }
  /// The record of a file that holds none yet; subclasses build a fitting first record.
  virtual std::shared_ptr<T> defaultData() { return std::make_shared<T>(); }
  virtual std::shared_ptr<T> GetData() { return data(); }

  /// Replaces the held record, also one with unsaved changes, with the stored one or the default, then
  /// raises onDataLoaded. When the file cannot be read the held record stays and the error is thrown.
  void Load() override {
    std::shared_ptr<T> fallback = defaultData();  // asked on every load, also when the file has a record
    auto stored = std::make_shared<T>();
    m_Data = ReadStoredRecord(*stored) ? std::move(stored) : std::move(fallback);
    NotifyEventDataLoaded();
  }
  /// Writes the held record; without one nothing is written or touched.
  void Save() override {
    if (m_Data) WriteStoredRecord(*m_Data);
  }
  /// Drops the record and removes the whole file, with every key in it.
  void Delete() override {
    m_Data.reset();
    if (IsSaveFileExist()) DeleteSaveFile();
  }

 protected:
  std::shared_ptr<T> m_Data;  // run time only
};
