#pragma once
// The key-value preference store: integer, float and text entries under text keys.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Each entry has one type, that of its last write. Reading it with another type's getter answers the
/// default, as reading a missing key does.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// Every entry as text (integers in decimal, floats in their shortest exact form), ordered by key.
  virtual std::map<std::string, std::string> AllEntries() const = 0;
};

/// Entries in memory only. Also the in-memory side of the stores that persist.
class MemoryPreferences : public PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::map<std::string, std::string> AllEntries() const override;

 protected:
  /// Called before memory changes; a persisting store writes here and throws to refuse the change.
  virtual void Persist(std::string_view key, const Value& value) { (void)key, (void)value; }
  virtual void PersistDelete(std::string_view key) { (void)key; }
  virtual void PersistDeleteAll() {}

  /// Loads an entry without persisting it again.
  void Restore(std::string key, Value value);

 private:
  void Store(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> m_Entries;
};

/// The store could not be opened or written; the message names the file and the reason.
class PreferencesError : public std::runtime_error {
 public:
  PreferencesError(std::filesystem::path path, const std::string& message, bool damaged = false);
  const std::filesystem::path& path() const { return m_Path; }
  /// The file holds no readable preference database. False when the disk or the system failed (a full
  /// disk, an I/O error): the file may be sound and must stay where it is.
  bool damaged() const { return m_Damaged; }

 private:
  std::filesystem::path m_Path;
  bool m_Damaged;
};

/// Entries in an SQLite database, all read into memory when it opens. Every write is in the database
/// before it returns, so a process killed right after loses nothing.
class SqlitePreferences : public MemoryPreferences {
 public:
  /// Creates the database when missing. Throws PreferencesError for a file that is not a readable
  /// preference database (damaged(): the caller then moves it aside with MoveAsideDatabase and opens
  /// afresh) and for a disk or system that fails.
  explicit SqlitePreferences(const std::filesystem::path& path);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  const std::filesystem::path& path() const { return m_Path; }

  /// Moves the database and the journal files beside it out of the way, so that a fresh database does
  /// not pick up a stale journal. Returns the database's new path.
  static std::filesystem::path MoveAsideDatabase(const std::filesystem::path& path);

 protected:
  void Persist(std::string_view key, const Value& value) override;
  void PersistDelete(std::string_view key) override;
  void PersistDeleteAll() override;

 private:
  struct Database;
  std::filesystem::path m_Path;
  std::unique_ptr<Database> m_Database;
};

}  // namespace engine
