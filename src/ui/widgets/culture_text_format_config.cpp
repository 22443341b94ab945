/*
 * Formats numbers and dates with the authored pattern and the culture from one virtual getter, so
 * that overriding the getter changes every overload.
 */
#include "ui/widgets/culture_text_format_config.h"

engine::Culture CultureTextFormatConfig::formatProvider() {
  if (!m_CultureInfo) m_CultureInfo = engine::Culture::FromName(kCultureName);
  return *m_CultureInfo;
}

std::string CultureTextFormatConfig::Format(int32_t value) {
  return engine::FormatInteger(value, format(), formatProvider());
}
std::string CultureTextFormatConfig::Format(float value) {
  return engine::FormatNumber(value, format(), formatProvider());
}
std::string CultureTextFormatConfig::Format(double value) {
  return engine::FormatNumber(value, format(), formatProvider());
}
std::string CultureTextFormatConfig::Format(engine::DateTime value) {
  return engine::FormatDateTime(value, format(), formatProvider());
}

engine::Culture NumberFormatConfig::formatProvider() {
  // The base returns the cached culture, which after the first call already carries replaced
  // symbols. All three are set again here, so a changed field counts from the next call.
  m_CultureInfo = CultureTextFormatConfig::formatProvider()
                      .WithNumberDecimalDigits(m_NumberDecimalDigits)
                      .WithDecimalSeparator(m_NumberDecimalSeparator)
                      .WithGroupSeparator(m_NumberGroupSeparator);
  return *m_CultureInfo;
}
