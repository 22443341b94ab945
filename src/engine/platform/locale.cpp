/*
 * Formats numbers, dates and letter case for a culture through ICU, and parses numbers back. A
 * number is packed into a tagged value that either becomes general-form text by hand or goes
 * through a translated pattern to a cached ICU formatter; a date is written field by field from
 * cached names, or by a cached ICU date format for standard letters. The caches and the current
 * culture are shared state under one recursive lock, taken at the public entry points and again in
 * helpers they call. References into a cache are valid only while that lock is held. Bad patterns
 * and unknown cultures surface as std::invalid_argument, whereas parsing reports bad text as an
 * empty optional.
 */
#include "engine/platform/locale.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/fmtable.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr const char* kInvariantLocale = "en_US_POSIX";  // English names, "." and ","
constexpr size_t kMaxCached = 256;                       // formatters per kind; patterns come from content
constexpr int kDoubleGeneralDigits = 15;  // beyond this exponent the general form is scientific
constexpr int kFloatGeneralDigits = 7;
// Together with the limits above this picks the notation in the general form: 0.0001 has exponent
// -4 and stays plain, 0.00001 has -5 and becomes "1E-05"; at the upper end the double 1e14 is
// written out and 1e15 becomes "1E+15".
constexpr int kGeneralMinExponent = -4;

// ICU objects are slow to make (17 ms the first time) and not all of them may be used from two threads,
// so they are made once and used under this lock. The log may format from any thread.
std::recursive_mutex g_Mutex;

// Looks up a key and builds the object on a miss. The caller must hold g_Mutex for as long as it
// uses the result, and must not look up the same cache again while holding a reference: a miss on
// a full cache destroys every entry.
template <typename T>
T& Cached(std::map<std::string, std::unique_ptr<T>>& cache, const std::string& key, auto&& make) {
  if (const auto it = cache.find(key); it != cache.end()) return *it->second;
  if (cache.size() >= kMaxCached) cache.clear();
  // make() runs before the entry is inserted, so when it throws, no empty or half-built object is
  // left under the key and the next call tries again.
  return *cache.emplace(key, make()).first->second;
}

// Turns an ICU error into the exception callers expect. U_FAILURE is false for ICU's warning
// codes, so falling back to a parent locale's data does not throw.
void Check(UErrorCode status, std::string_view what) {
  if (U_FAILURE(status)) throw std::invalid_argument(fmt::format("{}: {}", what, u_errorName(status)));
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  return text.toUTF8String(out);
}

// Takes a view by pointer and length, so the text needs no terminating null. ICU replaces
// malformed UTF-8 with U+FFFD instead of failing.
icu::UnicodeString Unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// An empty name is the invariant culture and must be caught first, since it has no language tag to
// parse.
icu::Locale IcuLocale(const std::string& name) {
  if (name.empty()) return icu::Locale(kInvariantLocale);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(name, status);
  Check(status, fmt::format("culture {}", name));
  return locale;
}

// Languages ICU has locale data for, without region or script. FromName needs this because ICU
// accepts any well-formed tag, even one it has no data for. The set is built on the first call and
// does not change afterwards.
const std::set<std::string>& KnownLanguages() {
  static const std::set<std::string> languages = [] {
    std::set<std::string> found;
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
      char language[ULOC_LANG_CAPACITY] = {};
      UErrorCode status = U_ZERO_ERROR;
      uloc_getLanguage(uloc_getAvailable(i), language, sizeof language, &status);
      if (U_SUCCESS(status)) found.insert(language);
    }
    return found;
  }();
  return languages;
}

// "de_DE.UTF-8@euro" -> "de-DE"; empty for "C", "POSIX" and an empty text.
std::string LanguageTag(std::string_view name) {
  // The encoding and modifier go first, so that "C.UTF-8" is reduced to "C" and recognized by the
  // next test.
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};
  std::string tag(name);
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}

// Keyed by culture name alone: these are the symbols before a culture's own separators are
// applied.
std::map<std::string, std::unique_ptr<icu::DecimalFormatSymbols>> g_BaseSymbols;

const icu::DecimalFormatSymbols& BaseSymbols(const std::string& name) {
  return Cached(g_BaseSymbols, name, [&] {
    UErrorCode status = U_ZERO_ERROR;
    auto symbols = std::make_unique<icu::DecimalFormatSymbols>(IcuLocale(name), status);
    Check(status, "number symbols");
    return symbols;
  });
}

// Returns a copy, so the text outlives both the lock and a later clearing of the cache. Callers
// such as General reach this with the lock already held, which is one reason the mutex is
// recursive.
std::string Symbol(const Culture& culture, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  const std::lock_guard lock(g_Mutex);
  return Utf8(BaseSymbols(culture.name()).getConstSymbol(which));
}

// Copies the cached symbols before changing them; writing into the cached object would leak one
// culture's replaced separators into others of the same name. The reference is used under the
// caller's lock.
icu::DecimalFormatSymbols SymbolsOf(const Culture& culture) {
  icu::DecimalFormatSymbols symbols = BaseSymbols(culture.name());
  symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, Unicode(culture.DecimalSeparator()));
  symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, Unicode(culture.GroupSeparator()));
  return symbols;
}

// Identifies a culture by what affects number symbols. The separators are the effective ones, so
// replacing a symbol with the same symbol finds the same formatter. The control character keeps
// neighbouring parts from running together into an equal key. The decimal digit count is left out
// because it is already spelled out in the pattern.
std::string CultureKey(const Culture& culture) {
  return culture.name() + '\x1f' + culture.DecimalSeparator() + '\x1f' + culture.GroupSeparator();
}

// --- number patterns -------------------------------------------------------------------------------------

std::string Quote(std::string_view literal) {
  // Inside ICU quotes an apostrophe is written twice: it's becomes 'it''s'.
  std::string out = "'";
  for (const char c : literal) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// A piece of a custom pattern: text to print as it stands, or a placeholder, mark or exponent with
// a meaning in the pattern.
struct Token {
  bool literal;
  std::string text;
};

// One section of a custom pattern, turned into ICU's pattern language. The languages agree on "0", "#",
// ".", "%" and exponents; they differ on grouping (ICU groups at every comma interval, so "#,0" would
// group each digit), on literals, and on characters that ICU treats as special ("@", "*", digits 1 to 9).
std::string TranslateSection(std::string_view section) {
  // Works in two passes: the first sorts the characters into tokens, resolving quotes and escapes;
  // the second rebuilds the pattern, rewriting the integer digits as a whole because ICU reads
  // grouping from the distance between comma and point.
  std::vector<Token> tokens;
  auto literal = [&](std::string_view text) {
    // Neighbouring literals are joined into one token. Quoted separately, a and b would come out
    // as 'a''b', and ICU would read the doubled quote in the middle as an apostrophe to print.
    if (!tokens.empty() && tokens.back().literal) {
      tokens.back().text += text;
    } else {
      tokens.push_back({true, std::string(text)});
    }
  };
  for (size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '\\' && i + 1 < section.size()) {
      literal(section.substr(++i, 1));
    } else if (c == '\'' || c == '"') {
      // A quote that is never closed takes the rest of the section as its literal.
      const size_t end = section.find(c, i + 1);
      literal(section.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
      i = end == std::string_view::npos ? section.size() : end;
    } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
      // An unquoted percent sign stays a pattern character, so ICU multiplies by 100: 0.25 with
      // "0%" gives 25 and the percent sign. A quoted or escaped one became a literal above and
      // does not scale.
      tokens.push_back({false, std::string(1, c)});
    } else if ((c == 'E' || c == 'e') && i + 1 < section.size() &&
               (section[i + 1] == '0' || ((section[i + 1] == '+' || section[i + 1] == '-') &&
                                          i + 2 < section.size() && section[i + 2] == '0'))) {
      // An E counts as an exponent only with a zero after it, directly or after a sign; otherwise
      // it is a plain letter. "E+00" is kept as it is, while "E-00" becomes "E00", since ICU's
      // notation has no minus here and writes the sign of negative exponents by itself.
      std::string exponent = "E";
      if (section[++i] == '+') exponent += '+';
      if (section[i] == '+' || section[i] == '-') ++i;
      while (i < section.size() && section[i] == '0') exponent += section[i++];
      // The inner loop stopped one past the last zero and the outer loop will advance again;
      // without stepping back, the character after the exponent would be skipped.
      --i;
      tokens.push_back({false, exponent});
    } else {
      literal(section.substr(i, 1));
    }
  }

  std::string out;
  size_t i = 0;
  for (; i < tokens.size() && (tokens[i].literal || (tokens[i].text != "0" && tokens[i].text != "#")); ++i) {
    out += tokens[i].literal ? Quote(tokens[i].text) : tokens[i].text;
  }
  // The integer part: its zeros are the minimum digits; a comma between placeholders asks for grouping,
  // and commas after the last placeholder (a scaling by thousands) are not supported and dropped.
  int minDigits = 0;
  bool grouping = false;
  bool placeholderSeen = false;
  bool commaPending = false;
  for (; i < tokens.size() && !tokens[i].literal &&
         (tokens[i].text == "0" || tokens[i].text == "#" || tokens[i].text == ",");
       ++i) {
    // A comma counts only once another placeholder follows it. In "#,0" the 0 turns the pending
    // comma into grouping; in "0,," nothing follows, so grouping stays off.
    if (tokens[i].text == ",") {
      commaPending = placeholderSeen;
      continue;
    }
    grouping = grouping || commaPending;
    placeholderSeen = true;
    if (tokens[i].text == "0") ++minDigits;
  }
  if (placeholderSeen) {
    if (grouping) {
      // At least four digits are written so that the comma has one in front of it and three
      // behind. "#,0" has one zero: "###" and "0" join to "###0", and the comma goes in at index
      // 1, giving "#,##0". With six zeros the result is "000,000".
      std::string digits = std::string(static_cast<size_t>(std::max(4 - minDigits, 0)), '#') +
                           std::string(static_cast<size_t>(minDigits), '0');
      digits.insert(digits.size() - 3, ",");
      out += digits;
    } else {
      out += minDigits == 0 ? std::string("#") : std::string(static_cast<size_t>(minDigits), '0');
    }
  }
  bool inFraction = false;
  for (; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (token.literal) {
      out += Quote(token.text);
    } else if (token.text == ",") {
      continue;  // a comma elsewhere means nothing
    } else if (token.text == ".") {
      // ICU allows a single decimal point, so later ones are dropped: "0.0.0" becomes "0.00".
      if (!inFraction) out += '.';
      inFraction = true;
    } else {
      out += token.text;
    }
  }
  return out;
}

// Splits the pattern at semicolons that are neither quoted nor escaped and translates each part on
// its own. "0.0;(0.0)" becomes "0.0;'('0.0')'".
std::string TranslatePattern(std::string_view pattern) {
  std::vector<std::string> sections;
  std::string current;
  char quote = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote == 0 && c == '\\' && i + 1 < pattern.size()) {
      // Backslashes and quotes stay in the text of the section, because TranslateSection has to
      // see them to know what is literal. Copying the escaped character here keeps an escaped
      // quote or semicolon from opening a quote or splitting the pattern.
      current += c;
      current += pattern[++i];
      continue;
    }
    if (quote == 0 && (c == '\'' || c == '"')) {
      quote = c;
    } else if (quote == c) {
      quote = 0;
    } else if (quote == 0 && c == ';') {
      sections.push_back(std::move(current));
      current.clear();
      continue;
    }
    current += c;
  }
  sections.push_back(std::move(current));
  // ICU knows a positive and a negative section; a third one, for zero, is not supported.
  std::string translated = TranslateSection(sections[0]);
  // With the second section missing or empty, as in "0;", ICU writes negative numbers as the
  // positive form with the culture's minus sign.
  if (sections.size() > 1 && !sections[1].empty()) translated += ";" + TranslateSection(sections[1]);
  return translated;
}

std::map<std::string, std::unique_ptr<icu::DecimalFormat>> g_NumberFormats;

// Expects a pattern already in ICU's language and the lock held. A pattern ICU rejects throws out
// of the maker, so it is never cached.
icu::DecimalFormat& NumberFormat(const Culture& culture, const std::string& icuPattern) {
  return Cached(g_NumberFormats, CultureKey(culture) + '\x1f' + icuPattern, [&] {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::DecimalFormat>(Unicode(icuPattern), SymbolsOf(culture), status);
    Check(status, fmt::format("number pattern {}", icuPattern));
    // Ties go to the even digit: with two decimals 0.125 becomes 0.12 and 0.375 becomes 0.38.
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfEven);
    return format;
  });
}

// --- numbers ---------------------------------------------------------------------------------------------

struct Number {
  // Says which of the fields below holds the value; the others stay zero. Float is kept apart from
  // double because widening 0.1f first would bring out digits the float never stood for.
  enum class Kind { Double, Float, Integer } kind;
  double real = 0.0;
  float single = 0.0f;
  int64_t integer = 0;
};

// Shortest digits that read back as the same value, in the form "1.005e+00", which ICU also reads.
std::string ShortestText(const Number& number, int precision = -1) {
  char buffer[64];
  std::to_chars_result result{};
  if (number.kind == Number::Kind::Float) {
    result = precision < 0
                 ? std::to_chars(buffer, buffer + sizeof buffer, number.single, std::chars_format::scientific)
                 : std::to_chars(buffer, buffer + sizeof buffer, number.single, std::chars_format::scientific,
                                 precision);
  } else {
    const double value =
        number.kind == Number::Kind::Double ? number.real : static_cast<double>(number.integer);
    result =
        precision < 0
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
  }
  return std::string(buffer, result.ptr);
}

// The general form: plain digits unless the exponent is large or small, then "1.5E+20".
std::string General(const Number& number, int precision, const Culture& culture) {
  const std::string minus = Symbol(culture, icu::DecimalFormatSymbols::kMinusSignSymbol);
  if (number.kind == Number::Kind::Integer && precision <= 0) {
    // The sign is cut from the text instead of negating the value, as the smallest int64_t has no
    // positive counterpart.
    return number.integer < 0 ? minus + std::to_string(number.integer).substr(1)
                              : std::to_string(number.integer);
  }
  // Rounding comes before the exponent is read, because it can raise it. 999.9 with "G3" becomes
  // "1.00e+03"; its exponent 3 reaches the limit 3, so the result is "1E+03" and not "1000".
  const std::string text = ShortestText(number, precision > 0 ? precision - 1 : -1);
  const bool negative = text[0] == '-';
  const size_t e = text.find('e');
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const int exponent = std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const std::string point = culture.DecimalSeparator();
  const int limit = precision > 0                        ? precision
                    : number.kind == Number::Kind::Float ? kFloatGeneralDigits
                                                         : kDoubleGeneralDigits;
  std::string out = negative ? minus : "";
  if (exponent >= limit || exponent < kGeneralMinExponent) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += point + digits.substr(1);
    out += fmt::format("E{}{:02}", exponent < 0 ? minus : "+", std::abs(exponent));
  } else if (exponent >= 0) {
    // The exponent is one less than the number of integer digits. 1234.5 gives digits "12345" and
    // exponent 3, so four digits go before the mark. 1200 gives "12" and exponent 3, so two zeros
    // are appended.
    const auto whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + point + digits.substr(whole);
    }
  } else {
    // An exponent of -3 puts two zeros between the mark and the first digit: 0.0015 has digits
    // "15" and is written "0.0015".
    out += "0" + point + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  return out;
}

// No digits means no decimal point either, so "N0" ends up as "#,##0".
std::string FractionPattern(int digits) {
  return digits > 0 ? "." + std::string(static_cast<size_t>(digits), '0') : "";
}

// The common path of the number functions. It classifies the pattern, turns it into an ICU
// pattern, and formats; only the general form returns early with text of its own. The lock spans
// the whole call because the formatter is a reference into the cache.
std::string Format(const Number& number, std::string_view pattern, const Culture& culture) {
  const std::lock_guard lock(g_Mutex);
  const bool finite =
      number.kind == Number::Kind::Integer ||
      (number.kind == Number::Kind::Double ? std::isfinite(number.real) : std::isfinite(number.single));
  std::string icuPattern;
  // A letter with at most two digits after it, or nothing, is a standard pattern; anything else is
  // custom. "F2" is standard, "0.00" and "#,0" are custom. The length limit also keeps the
  // precision at 99 or below.
  const bool standard =
      pattern.empty() || (pattern.size() <= 3 && std::isalpha(static_cast<unsigned char>(pattern[0])) &&
                          pattern.find_first_not_of("0123456789", 1) == std::string_view::npos);
  // Infinity and NaN are handled before the pattern is looked at, so they get ICU's symbols for
  // the culture whatever the pattern, and not even "D" throws for them.
  if (!finite) {
    icuPattern = "0";
  } else if (standard) {
    const char letter =
        pattern.empty() ? 'G' : static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
    // -1 stands for a pattern without digits, which must differ from an explicit zero: "F" takes
    // the culture's digit count, "F0" writes none.
    const int precision = pattern.size() > 1 ? std::atoi(std::string(pattern.substr(1)).c_str()) : -1;
    switch (letter) {
      case 'G':
      case 'R':
        // "R" ignores any digits after it and asks for the shortest text that reads back as the
        // same value.
        return General(number, letter == 'R' ? -1 : precision, culture);
      case 'N':
        icuPattern = "#,##0" + FractionPattern(precision < 0 ? culture.NumberDecimalDigits() : precision);
        break;
      case 'F':
        icuPattern = "0" + FractionPattern(precision < 0 ? culture.NumberDecimalDigits() : precision);
        break;
      case 'D':
        if (number.kind != Number::Kind::Integer) {
          throw std::invalid_argument("the number pattern D is for whole numbers");
        }
        // The precision is the least number of digits, padded with zeros: 42 with "D5" is "00042".
        // Plain "D" and "D0" still need one zero so that the value 0 is printed.
        icuPattern = std::string(static_cast<size_t>(std::max(precision, 1)), '0');
        break;
      default:
        throw std::invalid_argument(fmt::format("number pattern {} is not supported", std::string(pattern)));
    }
  } else {
    icuPattern = TranslatePattern(pattern);
  }

  const icu::DecimalFormat& format = NumberFormat(culture, icuPattern);
  icu::UnicodeString out;
  UErrorCode status = U_ZERO_ERROR;
  if (number.kind == Number::Kind::Integer) {
    format.format(static_cast<int64_t>(number.integer), out, nullptr, status);
  } else if (!finite) {
    format.format(number.kind == Number::Kind::Double ? number.real : number.single, out);
  } else {
    // ICU gets decimal text, so rounding works on the shortest digits. The double 1.015 is stored
    // slightly below that value, but its text is an exact tie and "0.00" gives 1.02. A float
    // likewise enters with its own digits, 0.1f as "1e-01".
    const std::string text = ShortestText(number);
    format.format(icu::StringPiece(text), out, nullptr, status);
  }
  Check(status, "number formatting");
  return Utf8(out);
}

// --- dates -----------------------------------------------------------------------------------------------

struct DateNames {
  std::vector<std::string> months, shortMonths, weekdays, shortWeekdays, amPm, eras;
  std::string timeSeparator = ":";
  std::string dateSeparator = "/";
};

std::map<std::string, std::unique_ptr<DateNames>> g_DateNames;

std::vector<std::string> Texts(const icu::UnicodeString* texts, int32_t count) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < count; ++i) out.push_back(Utf8(texts[i]));
  return out;
}

// Keyed by name alone, since replaced number symbols do not change any date text. The reference is
// good while the caller holds the lock.
const DateNames& NamesOf(const Culture& culture) {
  return Cached(g_DateNames, culture.name(), [&] {
    const icu::Locale locale = IcuLocale(culture.name());
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    Check(status, "date names");
    auto names = std::make_unique<DateNames>();
    using Symbols = icu::DateFormatSymbols;
    // The count is known only after each call, so every list is read in two steps.
    auto list = [](auto&& get) {
      int32_t count = 0;
      const icu::UnicodeString* texts = get(count);
      return Texts(texts, count);
    };
    names->months = list([&](int32_t& n) { return symbols.getMonths(n, Symbols::FORMAT, Symbols::WIDE); });
    names->shortMonths =
        list([&](int32_t& n) { return symbols.getMonths(n, Symbols::FORMAT, Symbols::ABBREVIATED); });
    names->weekdays =
        list([&](int32_t& n) { return symbols.getWeekdays(n, Symbols::FORMAT, Symbols::WIDE); });
    names->shortWeekdays =
        list([&](int32_t& n) { return symbols.getWeekdays(n, Symbols::FORMAT, Symbols::ABBREVIATED); });
    names->amPm = list([&](int32_t& n) { return symbols.getAmPmStrings(n); });
    names->eras = list([&](int32_t& n) { return symbols.getEras(n); });
    if (!culture.IsInvariant()) {
      icu::UnicodeString separator;
      names->timeSeparator = Utf8(symbols.getTimeSeparatorString(separator));
      // The date separator is whatever stands between the fields of the culture's short date.
      std::unique_ptr<icu::DateFormat> shortDate(
          icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
      if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(shortDate.get())) {
        icu::UnicodeString pattern;
        const std::string text = Utf8(simple->toPattern(pattern));
        // Finds the first field, the gap after it and the next field. For "dd.MM.yy" these are 0,
        // 2 and 3, so the separator is "."; for "yy. M. d." the gap is ". " and loses its trailing
        // space. A search that finds nothing passes npos on to the next, so testing the last two
        // is enough.
        const size_t first = text.find_first_of("dMy");
        const size_t gap = text.find_first_not_of("dMy", first);
        const size_t next = text.find_first_of("dMy", gap);
        if (gap != std::string::npos && next != std::string::npos) {
          std::string between = text.substr(gap, next - gap);
          while (!between.empty() && between.back() == ' ') between.pop_back();
          // Quoted text between the fields is wording, not a separator, so the default slash stays
          // in that case.
          if (!between.empty() && between.find('\'') == std::string::npos) names->dateSeparator = between;
        }
      }
    }
    return names;
  });
}

// An index past the end gives an empty text, so a list shorter than expected leaves a gap in the
// output instead of reading out of bounds.
std::string Name(const std::vector<std::string>& names, size_t index) {
  return index < names.size() ? names[index] : std::string();
}

// Walks the pattern in runs of one repeated character; the run's length picks the form, so "d" is
// 5, "dd" is 05, and longer runs give names. Cases that consume something other than a run move
// the index themselves and continue. Needs the lock, as the names are a reference into the cache.
std::string Custom(DateTime value, std::string_view pattern, const Culture& culture) {
  const DateNames& names = NamesOf(culture);
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const int n = static_cast<int>(run);
    switch (c) {
      case 'd':
        if (n <= 2) {
          out += fmt::format("{:0{}}", value.Day(), n);
        } else {
          // ICU leaves index 0 of its weekday lists unused and starts with Sunday at 1, hence the
          // shift by one.
          out +=
              Name(n == 3 ? names.shortWeekdays : names.weekdays, static_cast<size_t>(value.DayOfWeek()) + 1);
        }
        break;
      case 'M':
        if (n <= 2) {
          out += fmt::format("{:0{}}", value.Month(), n);
        } else {
          out += Name(n == 3 ? names.shortMonths : names.months, static_cast<size_t>(value.Month() - 1));
        }
        break;
      case 'y':
        // For 2005, "y" gives 5, "yy" gives 05, and longer runs give the full year padded to the
        // run's length, so year 5 with "yyyy" is 0005.
        out += n == 1   ? std::to_string(value.Year() % 100)
               : n == 2 ? fmt::format("{:02}", value.Year() % 100)
                        : fmt::format("{:0{}}", value.Year(), n);
        break;
      case 'h':
        // Maps 0 to 23 onto 12, 1 to 11, 12, 1 to 11. Midnight: (0 + 11) % 12 + 1 = 12; 13 hours:
        // 24 % 12 + 1 = 1.
        out += fmt::format("{:0{}}", (value.Hour() + 11) % 12 + 1, std::min(n, 2));
        break;
      case 'H':
        out += fmt::format("{:0{}}", value.Hour(), std::min(n, 2));
        break;
      case 'm':
        out += fmt::format("{:0{}}", value.Minute(), std::min(n, 2));
        break;
      case 's':
        out += fmt::format("{:0{}}", value.Second(), std::min(n, 2));
        break;
      case 'f':
      case 'F': {
        if (n > 7) throw std::invalid_argument("a date pattern has at most seven fraction digits");
        // Padding to seven digits comes before cutting, so leading zeros count: 500000 ticks into
        // the second are "0500000", and "fff" gives 050. Digits are cut off, not rounded. "FFF"
        // then drops trailing zeros and gives 05, or nothing for a whole second.
        std::string digits = fmt::format("{:07}", value.Ticks() % TimeSpan::TicksPerSecond).substr(0, run);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        const std::string designator = Name(names.amPm, value.Hour() < 12 ? 0 : 1);
        if (n == 1) {
          // The first character, which may take several bytes.
          size_t length = designator.empty() ? 0 : 1;
          // UTF-8 continuation bytes have 10 as their top bits; taking them along keeps the first
          // character whole.
          while (length < designator.size() &&
                 (static_cast<unsigned char>(designator[length]) & 0xC0) == 0x80) {
            ++length;
          }
          out += designator.substr(0, length);
        } else {
          out += designator;
        }
        break;
      }
      case 'g':
        // ICU's Gregorian list has the era before year 1 at index 0 and the current one at index
        // 1.
        out += Name(names.eras, 1);
        break;
      case ':':
        for (size_t k = 0; k < run; ++k) out += names.timeSeparator;
        break;
      case '/':
        for (size_t k = 0; k < run; ++k) out += names.dateSeparator;
        break;
      case '\'':
      case '"': {
        const size_t end = pattern.find(c, i + 1);
        out += pattern.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
        // Jumps past the closing quote, or to the end of the pattern when there is none. The run
        // length does not apply here: in '' the second quote closes the first.
        i = end == std::string_view::npos ? pattern.size() : end + 1;
        continue;
      }
      case '\\':
        // One byte is taken as it stands, whatever the run: after an escaped d, a further d is the
        // day again. The remaining bytes of a longer UTF-8 character reach the default case and
        // are copied too. A backslash at the very end prints nothing.
        if (i + 1 < pattern.size()) out += pattern[i + 1];
        i += 2;
        continue;
      case '%':
        // Prints nothing, but makes a lone letter a custom pattern: "d" has one character and
        // means the standard short date, while "%d" has two, arrives here and gives the day
        // number.
        i += 1;
        continue;
      default:
        out += std::string(run, c);
    }
    i += run;
  }
  return out;
}

std::map<std::string, std::unique_ptr<icu::DateFormat>> g_DateFormats;

// Resolves one standard letter. The sortable form and the invariant culture use fixed patterns
// through Custom; other cultures use ICU's own styles, looked up before the cache so that an
// unknown letter throws without touching it.
std::string StandardDate(DateTime value, char letter, const Culture& culture) {
  // The colons are quoted because a bare one would be replaced by the culture's time separator,
  // and this form must read the same in every culture.
  if (letter == 's') return Custom(value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", culture);
  if (culture.IsInvariant()) {
    static const std::map<char, std::string_view> kInvariant = {
        {'d', "MM/dd/yyyy"}, {'D', "dddd, dd MMMM yyyy"}, {'t', "HH:mm"},
        {'T', "HH:mm:ss"},   {'g', "MM/dd/yyyy HH:mm"},   {'G', "MM/dd/yyyy HH:mm:ss"}};
    const auto it = kInvariant.find(letter);
    if (it == kInvariant.end())
      throw std::invalid_argument(fmt::format("date pattern {} is not supported", letter));
    return Custom(value, it->second, culture);
  }
  using Style = icu::DateFormat::EStyle;
  static const std::map<char, std::pair<Style, Style>> kStyles = {
      {'d', {Style::kShort, Style::kNone}},  {'D', {Style::kFull, Style::kNone}},
      {'t', {Style::kNone, Style::kShort}},  {'T', {Style::kNone, Style::kMedium}},
      {'g', {Style::kShort, Style::kShort}}, {'G', {Style::kShort, Style::kMedium}}};
  const auto style = kStyles.find(letter);
  if (style == kStyles.end())
    throw std::invalid_argument(fmt::format("date pattern {} is not supported", letter));
  icu::DateFormat& format = Cached(g_DateFormats, culture.name() + '\x1f' + letter, [&] {
    std::unique_ptr<icu::DateFormat> made(icu::DateFormat::createDateTimeInstance(
        style->second.first, style->second.second, IcuLocale(culture.name())));
    if (!made) throw std::invalid_argument("no date format for the culture");
    // The value is written as it reads, on the Gregorian calendar all the way back.
    UErrorCode status = U_ZERO_ERROR;
    // GMT adds no offset, so the hour written is the hour stored in the value. The date format
    // takes ownership of the calendar, which is why it is released below.
    auto calendar =
        std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), IcuLocale(culture.name()), status);
    Check(status, "calendar");
    calendar->setGregorianChange(-8.64e15, status);
    made->adoptCalendar(calendar.release());
    // Short dates write the year in full, as the game's cultures do ("1/31/2026", not "1/31/26").
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(made.get())) {
      icu::UnicodeString pattern;
      simple->toPattern(pattern);
      // ICU writes the full year for a single y. "M/d/yy" becomes "M/d/y"; the test for three
      // letters matters because "yyyy" would otherwise shrink to "yy" and lose the century.
      if (pattern.indexOf(u"yyy") < 0) simple->applyPattern(pattern.findAndReplace(u"yy", u"y"));
    }
    return made;
  });
  // ICU counts milliseconds from the start of 1970. The arithmetic stays in integers until the
  // end; anything finer than a millisecond is dropped, which these styles do not show.
  const double millis =
      static_cast<double>((value.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond);
  icu::UnicodeString out;
  return Utf8(format.format(millis, out));
}

std::map<std::string, std::unique_ptr<icu::DecimalFormat>> g_Parsers;

// The environment is read on first use, even when that use is a set. Both callers hold the lock,
// and the FromName call inside takes it again.
Culture& Current() {
  static Culture current = Culture::FromEnvironment();
  return current;
}

}  // namespace

// --- cultures --------------------------------------------------------------------------------------------

Culture Culture::Invariant() { return Culture(); }

// Accepts language tags and POSIX locale names. Only the language is checked against ICU's data,
// not the region. The stored name is ICU's canonical spelling, so differently cased inputs compare
// equal and share cache entries.
Culture Culture::FromName(std::string_view name) {
  const std::string tag = LanguageTag(name);
  const std::lock_guard lock(g_Mutex);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (tag.empty() || U_FAILURE(status) || !KnownLanguages().count(locale.getLanguage())) {
    throw std::invalid_argument(fmt::format("unknown culture \"{}\"", std::string(name)));
  }
  Culture culture;
  culture.m_Name = locale.toLanguageTag<std::string>(status);
  Check(status, "culture name");
  return culture;
}

// Tries the sources in order and moves on when one is empty, means "C" or "POSIX", or names an
// unknown language. With LC_ALL as "C" and LANG as "de_DE.UTF-8" the result is "de-DE".
Culture Culture::FromEnvironment(std::string_view languageSetting) {
  std::vector<std::string> candidates = {std::string(languageSetting)};
  for (const char* variable : {"LC_ALL", "LANG"}) {
    if (const char* value = std::getenv(variable)) candidates.emplace_back(value);
  }
  for (const std::string& candidate : candidates) {
    if (LanguageTag(candidate).empty()) continue;
    try {
      return FromName(candidate);
    } catch (const std::invalid_argument&) {
      // try the next source
    }
  }
  return FromName("en");
}

// Looks the symbol up on each call unless the culture carries its own, so the call may take the
// lock.
std::string Culture::DecimalSeparator() const {
  return m_Decimal.empty() ? Symbol(*this, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol) : m_Decimal;
}

std::string Culture::GroupSeparator() const {
  return m_Group.empty() ? Symbol(*this, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol) : m_Group;
}

// The original is left unchanged. An empty text does not remove the symbol but returns to the
// culture's own; the same holds for the group separator.
Culture Culture::WithDecimalSeparator(std::string separator) const {
  Culture copy = *this;
  copy.m_Decimal = std::move(separator);
  return copy;
}

Culture Culture::WithGroupSeparator(std::string separator) const {
  Culture copy = *this;
  copy.m_Group = std::move(separator);
  return copy;
}

// Negative counts become 0, because Format uses a negative precision to mean that none was given.
Culture Culture::WithNumberDecimalDigits(int digits) const {
  Culture copy = *this;
  copy.m_Digits = std::max(digits, 0);
  return copy;
}

// Returns a copy made under the lock, so a later SetCurrentCulture does not alter a culture the
// caller already holds.
Culture CurrentCulture() {
  const std::lock_guard lock(g_Mutex);
  return Current();
}

void SetCurrentCulture(Culture culture) {
  const std::lock_guard lock(g_Mutex);
  Current() = std::move(culture);
}

// --- formatting ------------------------------------------------------------------------------------------

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
  return Format({Number::Kind::Double, value, 0.0f, 0}, pattern, culture);
}

std::string FormatNumber(float value, std::string_view pattern, const Culture& culture) {
  return Format({Number::Kind::Float, 0.0, value, 0}, pattern, culture);
}

std::string FormatInteger(int64_t value, std::string_view pattern, const Culture& culture) {
  return Format({Number::Kind::Integer, 0.0, 0.0f, value}, pattern, culture);
}

// Length decides the reading: empty is the standard "G", one character is a standard letter, and
// anything longer is custom.
std::string FormatDateTime(DateTime value, std::string_view pattern, const Culture& culture) {
  const std::lock_guard lock(g_Mutex);
  if (pattern.empty()) return StandardDate(value, 'G', culture);
  if (pattern.size() == 1) return StandardDate(value, pattern[0], culture);
  return Custom(value, pattern, culture);
}

// Uses full case mapping, so the length may change ("ß" becomes "SS") and the language matters:
// Turkish turns "i" into "İ". The invariant culture takes the root locale's rules, which have no
// such language exceptions.
std::string ToUpper(std::string_view text, const Culture& culture) {
  const std::lock_guard lock(g_Mutex);
  icu::UnicodeString unicode = Unicode(text);
  return Utf8(unicode.toUpper(culture.IsInvariant() ? icu::Locale::getRoot() : IcuLocale(culture.name())));
}

char32_t ToUpper(char32_t character) { return char32_t(u_toupper(UChar32(character))); }

std::string ToLower(std::string_view text, const Culture& culture) {
  const std::lock_guard lock(g_Mutex);
  icu::UnicodeString unicode = Unicode(text);
  return Utf8(unicode.toLower(culture.IsInvariant() ? icu::Locale::getRoot() : IcuLocale(culture.name())));
}

// Bad input gives an empty optional, not an exception; only a failure to set up the parser throws.
// Blank text is rejected before the cache is touched.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
  const std::lock_guard lock(g_Mutex);
  const size_t first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
  // The parsing pattern is fixed, so the culture's symbols alone make the key. The comma in it is
  // what lets ICU accept group separators.
  icu::DecimalFormat& parser = Cached(g_Parsers, CultureKey(culture), [&] {
    UErrorCode status = U_ZERO_ERROR;
    auto made =
        std::make_unique<icu::DecimalFormat>(icu::UnicodeString(u"#,##0.###"), SymbolsOf(culture), status);
    Check(status, "number parser");
    return made;
  });
  const icu::UnicodeString unicode = Unicode(text);
  icu::Formattable result;
  icu::ParsePosition position(0);
  parser.parse(unicode, result, position);
  // ICU stops at the first character it cannot use and still reports success, so the end must be
  // checked: "12abc" stops at 2 of 5 and is refused. The position counts UTF-16 units and is
  // therefore compared with the converted text, not with the UTF-8 input.
  if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const double value = result.getDouble(status);
  if (U_FAILURE(status)) return std::nullopt;
  return value;
}

}  // namespace engine
