#pragma once
// Translations: one table a language, as data assets under content/locales/:
//   asset: {type: TranslationTable, language: en, terms: {Settings-ON: "ON", …}}
// The current language is the `language` setting, else the system's locale, else English; a language
// without a table of its own falls back to its base language ("de" for "de-AT") and then to English.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"

namespace engine {

class TranslationTable : public DataAsset {
 public:
  void Serialize(Archive& archive) override {
    archive.Field("language", m_Language);
    archive.Field("terms", m_Terms);
  }

  const std::string& language() const { return m_Language; }
  void setLanguage(std::string language) { m_Language = std::move(language); }
  const std::map<std::string, std::string>& terms() const { return m_Terms; }
  void SetTerm(std::string term, std::string text) { m_Terms[std::move(term)] = std::move(text); }

 private:
  std::string m_Language;  // a language tag: "en", "de", "pt-BR"
  std::map<std::string, std::string> m_Terms;
};

class Localization {
 public:
  static constexpr const char* kFallbackLanguage = "en";

  /// The player's `language` setting; empty means the system's locale. Chooses the current language.
  static void UseLanguageSetting(std::string_view setting);
  /// The language whose table answers: a language with a table, or English.
  static const std::string& currentLanguage();
  /// Switches language (to its best table, as above) and raises onLanguageChanged when that changes.
  static void SetCurrentLanguage(std::string_view language);
  /// The languages that have a table.
  static std::vector<std::string> languages();

  /// The term's text in the current language, or nothing when that table lacks it.
  static std::optional<std::string> Translate(std::string_view term);

  /// A table made in code (tests); tables in content are found by themselves.
  static void AddTable(std::shared_ptr<TranslationTable> table);
  static Event<>& onLanguageChanged();
  static void Reset();
};

}  // namespace engine
