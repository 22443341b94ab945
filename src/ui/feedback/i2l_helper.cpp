#include "ui/feedback/i2l_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/localization.h"

std::string I2LHelper::TranslateTerm(I2LTerm term) { return TranslateTerm(engine::EnumValue(term).Name()); }

std::string I2LHelper::TranslateTerm(const std::string& term) {
  const std::string key = TermKey(term);
  std::optional<std::string> text = engine::Localization::Translate(key);
  if (!text) {
    engine::Log::Warningf("No translation of {} in {}", key, engine::Localization::currentLanguage());
    return {};
  }
  return *text;
}

std::string I2LHelper::TermKey(std::string term) {
  std::replace(term.begin(), term.end(), '_', '-');
  return term;
}
