#pragma once
// Cultures, and numbers, dates and letter case written the way a culture writes them. Patterns are the
// game's: standard letters ("N0", "F2", "D", "G", empty for general) or custom digit patterns ("#,0",
// "0.##"), and date patterns such as "ddMMHHmmsstt" or "yyyy-MM-dd HH:mm:ss". Rounding is half to even.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace engine {

/// A culture's name and, optionally, number symbols of its own in place of the culture's.
class Culture {
 public:
  /// English names with "." and "," for numbers: for texts that are stored or read back.
  static Culture Invariant();
  /// "en-US", "de", "de_DE.UTF-8"; throws std::invalid_argument for a language the system does not know.
  static Culture FromName(std::string_view name);
  /// The language setting when it names a known culture, else LC_ALL, else LANG, else "en".
  static Culture FromEnvironment(std::string_view languageSetting = {});

  /// The language tag ("de-DE"); empty for the invariant culture.
  const std::string& name() const { return m_Name; }
  bool IsInvariant() const { return m_Name.empty(); }

  std::string DecimalSeparator() const;
  std::string GroupSeparator() const;
  /// Digits after the decimal mark of "N" and "F" without a precision; 2 unless replaced.
  int NumberDecimalDigits() const { return m_Digits; }

  /// The same culture with its number symbols replaced.
  Culture WithDecimalSeparator(std::string separator) const;
  Culture WithGroupSeparator(std::string separator) const;
  Culture WithNumberDecimalDigits(int digits) const;

  bool operator==(const Culture&) const = default;

 private:
  std::string m_Name;
  std::string m_Decimal;  // empty: the culture's own
  std::string m_Group;    // empty: the culture's own
  int m_Digits = 2;
};

/// The culture that player-facing texts use unless a caller fixes one. Until set, FromEnvironment().
Culture CurrentCulture();
void SetCurrentCulture(Culture culture);

/// Throws std::invalid_argument for a pattern that cannot be used (such as "D" of a fraction).
std::string FormatNumber(double value, std::string_view pattern, const Culture& culture = CurrentCulture());
/// As for a double, but general formats give the float's own shortest digits (0.1f is "0.1").
std::string FormatNumber(float value, std::string_view pattern, const Culture& culture = CurrentCulture());
std::string FormatInteger(int64_t value, std::string_view pattern, const Culture& culture = CurrentCulture());

/// Custom patterns (d, dd, ddd, dddd, M … MMMM, y … yyyy, h, hh, H, HH, m, mm, s, ss, f…, F…, t, tt, g,
/// ':' and '/' for the culture's separators, quoted and escaped literals) or the standard letters d, D,
/// t, T, g, G and s. The value is written as it reads; no time zone is applied.
std::string FormatDateTime(DateTime value, std::string_view pattern,
                           const Culture& culture = CurrentCulture());

std::string ToUpper(std::string_view text, const Culture& culture = CurrentCulture());
std::string ToLower(std::string_view text, const Culture& culture = CurrentCulture());
/// One character's capital by the simple mapping of any culture ("ß" stays "ß").
char32_t ToUpper(char32_t character);

/// A number as the culture writes it: surrounding blanks, a sign, group separators and an exponent are
/// accepted; anything left over is not.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = CurrentCulture());

}  // namespace engine
