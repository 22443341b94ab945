/*
 * Picks the translation table that serves the player's language and answers terms from it. One
 * process-wide state holds the requested language, the language resolved from it, and the tables,
 * both those added in code and those found in content. Translate and currentLanguage resolve the
 * language again on each call, so a table that appears or goes away takes effect without a new
 * choice. The change event is raised only while a language is being chosen, not when such a lookup
 * resolves differently.
 */
#include "engine/platform/localization.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/platform/locale.h"

namespace engine {
namespace {

struct State {
  std::string requested;  // empty: not chosen yet
  std::string current;
  std::vector<std::shared_ptr<TranslationTable>> added;
  std::vector<Ref<TranslationTable>> found;  // in content
  std::filesystem::path foundIn;             // the content folder that `found` came from
  bool scanned = false;
  Event<> changed;
};

State& S() {
  static State state;
  return state;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c == '_') c = '-';
  }
  return lower;
}

// With no separator the search gives npos and the whole tag is kept, so "de_AT", "de-AT" and "DE"
// all give "de".
std::string BaseOf(std::string_view language) {
  return Lower(language.substr(0, language.find_first_of("-_")));
}

/// Every table, those made in code first. Content is searched again when it was opened anew.
std::vector<const TranslationTable*> Tables() {
  State& s = S();
  const bool open = Content::IsOpen();
  // A reference that tests false no longer leads to a table. One such entry forces a new search
  // before raw pointers are taken below.
  const bool stale = std::any_of(s.found.begin(), s.found.end(), [](const auto& table) { return !table; });
  if (!open) {
    s.found.clear();
    // Makes the next opening search again, even when it opens the same folder.
    s.scanned = false;
  } else if (!s.scanned || stale || s.foundIn != Content::root()) {
    s.found.clear();
    for (DataAsset* asset : Content::AssetsBelow("locales")) {
      if (auto* table = dynamic_cast<TranslationTable*>(asset)) s.found.emplace_back(table);
    }
    s.foundIn = Content::root();
    s.scanned = true;
  }
  // The raw pointers hold only as long as the state keeps these tables, so callers use them at
  // once and do not store them.
  std::vector<const TranslationTable*> tables;
  for (const auto& table : s.added) tables.push_back(table.get());
  for (const auto& table : s.found) tables.push_back(table.get());
  return tables;
}

std::string Requested() {
  State& s = S();
  if (s.requested.empty()) {
    // The answer is kept, so the environment is asked again only after an empty choice or a Reset.
    s.requested = Culture::FromEnvironment().name();
    if (s.requested.empty()) s.requested = Localization::kFallbackLanguage;
  }
  return s.requested;
}

/// The table language that serves `requested`: the same, then one of the same base, then English.
std::string Resolve(const std::string& requested) {
  const auto tables = Tables();
  const std::string wanted = Lower(requested);
  // A full pass for the exact tag comes first: with tables "de" and "de-AT" in that order, "de_at"
  // still gets "de-AT".
  for (const TranslationTable* table : tables) {
    if (Lower(table->language()) == wanted) return table->language();
  }
  const std::string base = BaseOf(requested);
  // A sibling region serves too: "pt-PT" has the base "pt" and takes "pt-BR" when that is the
  // first table with this base.
  for (const TranslationTable* table : tables) {
    if (BaseOf(table->language()) == base) return table->language();
  }
  // Returned even when no English table exists; Translate then finds no table and answers nothing.
  return Localization::kFallbackLanguage;
}

void Choose(const std::string& requested) {
  State& s = S();
  s.requested = requested.empty() ? std::string() : requested;
  const std::string before = s.current;
  s.current = Resolve(Requested());
  // An empty `before` means that nothing was resolved yet, so there is no change to report. The
  // state is already updated here, so a listener reads the new language.
  if (!before.empty() && before != s.current) s.changed.Raise();
}

}  // namespace

void Localization::UseLanguageSetting(std::string_view setting) {
  std::string requested;
  if (!setting.empty()) {
    try {
      requested = Culture::FromName(setting).name();
    } catch (const std::invalid_argument&) {
      requested = std::string(setting);  // a tag the system does not know may still have a table
    }
  }
  Choose(requested);
}

const std::string& Localization::currentLanguage() {
  State& s = S();
  s.current = Resolve(Requested());
  return s.current;
}

void Localization::SetCurrentLanguage(std::string_view language) {
  currentLanguage();  // so that a first choice made here is a change from the previous one
  Choose(std::string(language));
}

std::vector<std::string> Localization::languages() {
  std::vector<std::string> names;
  for (const TranslationTable* table : Tables()) {
    if (std::find(names.begin(), names.end(), table->language()) == names.end())
      names.push_back(table->language());
  }
  return names;
}

std::optional<std::string> Localization::Translate(std::string_view term) {
  const std::string language = Lower(currentLanguage());
  for (const TranslationTable* table : Tables()) {
    // Several tables may share a language. A term missing from one is sought in the next, and
    // tables added in code come first, so they override content term by term.
    if (Lower(table->language()) != language) continue;
    if (auto it = table->terms().find(std::string(term)); it != table->terms().end()) return it->second;
  }
  return std::nullopt;
}

void Localization::AddTable(std::shared_ptr<TranslationTable> table) {
  if (table) S().added.push_back(std::move(table));
}

Event<>& Localization::onLanguageChanged() { return S().changed; }

void Localization::Reset() {
  State& s = S();
  s.requested.clear();
  s.current.clear();
  s.added.clear();
  s.found.clear();
  s.scanned = false;
  s.changed.Clear();
}

}  // namespace engine
