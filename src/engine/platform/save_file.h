#pragma once
// Save files: one file holds values under text keys, optionally encrypted. Values cross this interface
// as JSON texts.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Stored numbers of the authored encryption choice.
enum class SaveEncryption { None = 0, Aes = 1 };

struct SaveFileSettings {
  std::string fileName;  // relative names are placed in `folder`
  SaveEncryption encryption = SaveEncryption::None;
  std::string password;          // used only with Aes; never logged or shown
  std::filesystem::path folder;  // empty: the persistent data folder
};

/// A save file that cannot be read or written. The message names the file and never holds the password.
class SaveFileError : public std::runtime_error {
 public:
  SaveFileError(std::filesystem::path path, const std::string& reason);
  const std::filesystem::path& path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

/// An encrypted file is "DVSAVE", a version byte, a 16-byte salt, a 12-byte nonce, the AES-256-GCM
/// ciphertext of the JSON object, and the 16-byte tag; the key comes from PBKDF2-HMAC-SHA256 over the
/// password and the salt. A plain file is the JSON object itself. Each operation reads the file whole;
/// each change rewrites it atomically.
class SaveFile {
 public:
  /// Throws SaveFileError for an empty file name.
  explicit SaveFile(SaveFileSettings settings);

  const std::filesystem::path& path() const { return m_Path; }

  /// The value under `key`, or nothing when the file or the key is missing. Throws SaveFileError for a
  /// file that is truncated, tampered with, encrypted under another password or not what the settings say.
  std::optional<std::string> Load(std::string_view key) const;
  bool KeyExists(std::string_view key) const;
  bool FileExists() const;

  /// Stores `valueJson` (which must be JSON) under `key`, keeping the other keys. Throws SaveFileError,
  /// and leaves the file untouched, when the present file is unreadable or the write fails.
  void Save(std::string_view key, std::string_view valueJson);
  /// Removes the key, keeping the file and its other keys; nothing happens when either is missing.
  void DeleteKey(std::string_view key);
  /// Removes the whole file with every key in it.
  void DeleteFile();

  /// Renames an unreadable file out of the way (see engine::MoveAside) so that the next save starts
  /// afresh; the old bytes are kept. Returns the new path.
  std::filesystem::path MoveAside() const;

 private:
  SaveFileSettings m_Settings;
  std::filesystem::path m_Path;
};

}  // namespace engine
