/*
 * Checks number and date formatting, case changes, number parsing and the choice of culture. Most
 * calls are handed a culture explicitly, so their results do not depend on the machine's settings.
 * The last test changes the process-wide current culture, which the shorter FormatNumber call
 * uses, and puts it back. Patterns and rounding are held to exact texts, since a small change in
 * either alters what players see.
 */
#include "engine/platform/locale.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Locale, FormatsNumbersByPatternAndCulture) {
  const Culture en = Culture::FromName("en-US");
  const Culture de = Culture::FromName("de-DE");
  // en is const, so the With calls give a changed culture and leave en as it was.
  const Culture fixed = en.WithDecimalSeparator(",").WithGroupSeparator(".");
  struct Case {
    double value;
    const char* pattern;
    // This is a reference, so the cultures above must outlive the table. A temporary bound inside
    // the braces of an aggregate lives as long as the array.
    const Culture& culture;
    const char* expected;
  };
  // Rounding works on the number's shortest decimal digits, and halves go to the even neighbour.
  // The double nearest 1.015 lies slightly below it, so rounding its exact value would give 1.01;
  // the digits 1.01|5 give 1.02. G changes to an exponent at 1e15 and at 1e-5, while fifteen
  // digits and 0.0001 are written out. After a semicolon comes the section for negative numbers,
  // which replaces the minus sign: -5 gives (5).
  const Case cases[] = {
      {1234567, "#,0", en, "1,234,567"},
      {1234567, "#,0", de, "1.234.567"},
      {9999, "#,0", en, "9,999"},
      {999, "#,0", en, "999"},
      {0, "#,0", en, "0"},
      {1234567, "#,##0", en, "1,234,567"},
      {1234.5, "0", en, "1234"},  // halves to even
      {1235.5, "0", en, "1236"},
      {1.005, "0.##", en, "1"},  // 1.00|5 goes to the even 1.00
      {1.015, "0.##", en, "1.02"},
      {10.05, "0.##", en, "10.05"},
      {1.999, "0.##", en, "2"},
      {2.147, "0.##", en, "2.15"},
      {12.34, "0.##", de, "12,34"},
      {12.34, "0.##", fixed, "12,34"},
      {9999, "#,0", fixed, "9.999"},
      {0.5, "0.00", de, "0,50"},
      {1234567, "N", fixed.WithNumberDecimalDigits(0), "1.234.567"},
      {1234.5678, "N2", en, "1,234.57"},
      {1234.5678, "F1", en, "1234.6"},
      {0.1, "", en, "0.1"},
      {1e15, "G", en, "1E+15"},
      {123456789012345, "G", en, "123456789012345"},
      {0.0001, "G", de, "0,0001"},
      {1e-5, "G", en, "1E-05"},
      {-2.5, "G", en, "-2.5"},
      {5, "0' pts'", en, "5 pts"},
      {-5, "0;(0)", en, "(5)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern, c.culture), c.expected) << c.value << " " << c.pattern;
  }
  EXPECT_EQ(FormatNumber(0.1f, "G", en), "0.1");  // the float's own digits, not the double's
  // A float turns to an exponent much earlier than a double: ten million already does so here,
  // while the table above writes a fifteen-digit double in full.
  EXPECT_EQ(FormatNumber(1e7f, "", en), "1E+07");
  EXPECT_EQ(FormatInteger(-1234567, "#,0", en), "-1,234,567");
  EXPECT_EQ(FormatInteger(42, "D5", en), "00042");
  // With an empty pattern an integer prints all its eighteen digits and never takes the exponent
  // form that G gives a double of this size.
  EXPECT_EQ(FormatInteger(621355968000000000, "", Culture::Invariant()), "621355968000000000");
  // D pads whole numbers, as in 00042 above, so it is refused for a fractional value; an unknown
  // letter is refused as well.
  EXPECT_THROW(FormatNumber(1.5, "D", en), std::invalid_argument);
  EXPECT_THROW(FormatNumber(1.5, "Q", en), std::invalid_argument);
}

TEST(Locale, FormatsDatesWithTheGamesPatterns) {
  const Culture en = Culture::FromName("en");
  const DateTime morning(2026, 1, 31, 9, 5, 7);
  const DateTime evening(2026, 12, 3, 21, 45, 0, 120);
  // Read in pairs: 31 01 09 05 07 and AM. HH counts to 23, so in the evening case 21 and PM appear
  // together.
  EXPECT_EQ(FormatDateTime(morning, "ddMMHHmmsstt", en), "3101090507AM");
  EXPECT_EQ(FormatDateTime(evening, "ddMMHHmmsstt", en), "0312214500PM");
  EXPECT_EQ(FormatDateTime(evening, "yyyy-MM-dd HH:mm:ss", en), "2026-12-03 21:45:00");
  EXPECT_EQ(FormatDateTime(evening, "HH:mm:ss", Culture::Invariant()), "21:45:00");
  EXPECT_EQ(FormatDateTime(evening, "h:mm tt", en), "9:45 PM");
  // Quoted text and a character after a backslash are copied as they are, so the first h of this
  // pattern is a letter and not the hour. fff gives the milliseconds.
  EXPECT_EQ(FormatDateTime(evening, "dddd d MMMM yy 'at' H\\h fff", en), "Thursday 3 December 26 at 21h 120");
  EXPECT_EQ(FormatDateTime(evening, "ddd d MMM", Culture::FromName("de")), "Do. 3 Dez.");
  EXPECT_EQ(FormatDateTime(evening, "G", Culture::Invariant()), "12/03/2026 21:45:00");
  EXPECT_EQ(FormatDateTime(DateTime(1, 1, 1), "s", en), "0001-01-01T00:00:00");
  // The layout of G for this culture is left open, and the year alone must appear; the invariant
  // form above is fixed to the character.
  EXPECT_NE(FormatDateTime(evening, "G", en).find("2026"), std::string::npos);
}

TEST(Locale, ChangesCaseByCulture) {
  // The result has one letter more than the input, so upper case cannot be made by replacing
  // characters one for one.
  EXPECT_EQ(ToUpper("straße", Culture::FromName("de")), "STRASSE");
  // Turkish pairs i with a dotted capital, so a text used as a key should be changed with the
  // invariant culture, as on the next line.
  EXPECT_EQ(ToUpper("istanbul", Culture::FromName("tr")), "İSTANBUL");
  EXPECT_EQ(ToUpper("istanbul", Culture::Invariant()), "ISTANBUL");
  EXPECT_EQ(ToLower("ÉCOLE", Culture::FromName("fr")), "école");
}

TEST(Locale, ParsesNumbersOfTheCulture) {
  const Culture en = Culture::FromName("en");
  const Culture de = Culture::FromName("de");
  // ParseDouble returns an optional, and an empty one never equals a number, so these comparisons
  // also prove that parsing succeeded.
  EXPECT_EQ(ParseDouble("1.5", en), 1.5);
  EXPECT_EQ(ParseDouble("  -2 ", en), -2.0);
  EXPECT_EQ(ParseDouble("1,234.5", en), 1234.5);
  // For German the point groups and the comma starts the fraction, the reverse of the English line
  // above; both give 1234.5.
  EXPECT_EQ(ParseDouble("1.234,5", de), 1234.5);
  EXPECT_EQ(ParseDouble("1.5E3", en), 1500.0);
  EXPECT_EQ(ParseDouble("0", Culture::Invariant()), 0.0);
  for (const char* bad : {"", "  ", "abc", "1.5x", "1..5", "--1"}) {
    EXPECT_FALSE(ParseDouble(bad, en)) << bad;
  }
}

TEST(Locale, ChoosesTheCultureFromSettingThenEnvironment) {
  // The encoding and the modifier of a POSIX locale name are dropped, and the underscore becomes a
  // hyphen.
  EXPECT_EQ(Culture::FromName("de_DE.UTF-8@euro").name(), "de-DE");
  EXPECT_THROW(Culture::FromName("xx-YY"), std::invalid_argument);
  EXPECT_EQ(Culture::FromEnvironment("fr").name(), "fr");
  EXPECT_FALSE(Culture::FromEnvironment("xx").name().empty());  // falls through to the system, then "en"
  EXPECT_EQ(Culture::Invariant().DecimalSeparator(), ".");
  EXPECT_EQ(Culture::Invariant().GroupSeparator(), ",");

  // This is a copy, so it stays unchanged when the current culture is replaced on the next line.
  const Culture before = CurrentCulture();
  SetCurrentCulture(Culture::FromName("de"));
  EXPECT_EQ(FormatNumber(12345.678, "#,0.##"), "12.345,68");
  SetCurrentCulture(before);
}

}  // namespace
}  // namespace engine
