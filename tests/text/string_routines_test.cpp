/*
 * Checks string routines that count in Unicode code points rather than UTF-16 units. These are
 * InStr with its 1-based positions and 0 for no match, and DBCSLen, DBCSLeft and DBCSMid2 with
 * out-of-range counts clamped. DBCSChr is checked for its replacement character on invalid code
 * points, StringFromUtf8 for decoding, and all of them on a text of a million characters.
 */
#include "framework/text/string_routines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace fw {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

const String kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, two UTF-16 units

TEST(StringInStrTest, CountsCodePointsNotUtf16Units) {
  // é is one unit and the emoji two, yet the comma is the second character in both texts.
  EXPECT_EQ(StringInStr(0, QString::fromUtf8("é,5"), ","), 2);
  EXPECT_EQ(StringInStr(0, kEmoji + ",5", ","), 2);
  EXPECT_EQ(StringInStr(0, kEmoji + kEmoji + "x" + kEmoji, kEmoji), 1);
  // The characters run a, b, emoji, c, so the match starts at code point 4, where counting UTF-16
  // units would give 5.
  EXPECT_EQ(StringInStr(0, "ab" + kEmoji + "c" + kEmoji, "c" + kEmoji), 4);
}

TEST(StringInStrTest, GivesZeroWhenNothingIsFound) {
  EXPECT_EQ(StringInStr(0, "", ","), 0);
  EXPECT_EQ(StringInStr(0, "12", ","), 0);
  // An empty search text is never found, even in an empty text.
  EXPECT_EQ(StringInStr(0, "12", ""), 0);
  EXPECT_EQ(StringInStr(0, "", ""), 0);
}

TEST(StringInStrTest, SearchesFromTheStartCharacter) {
  const String text = "a,b,c";
  EXPECT_EQ(StringInStr(0, text, ","), 2);
  EXPECT_EQ(StringInStr(1, text, ","), 2);
  EXPECT_EQ(StringInStr(2, text, ","), 2);
  // Start 3 is the b, so the comma found is the one at 4; start 5 lies past the last comma.
  EXPECT_EQ(StringInStr(3, text, ","), 4);
  EXPECT_EQ(StringInStr(5, text, ","), 0);
  EXPECT_EQ(StringInStr(kMax, text, ","), 0);
  // Starts below 1, down to the int64 minimum, search from the beginning.
  EXPECT_EQ(StringInStr(-7, text, ","), 2);
  EXPECT_EQ(StringInStr(kMin, text, ","), 2);
  // Starts count code points too: in emoji, comma, emoji, comma, start 3 is the second emoji,
  // which skips the comma at 2.
  EXPECT_EQ(StringInStr(2, kEmoji + "," + kEmoji + ",", ","), 2);
  EXPECT_EQ(StringInStr(3, kEmoji + "," + kEmoji + ",", ","), 4);
}

TEST(StringInStrTest, NeverMatchesHalfOfASurrogatePair) {
  // Indexing a QString gives UTF-16 units, so these are the two halves of the pair.
  const String low_half{kEmoji[1]};
  const String high_half{kEmoji[0]};
  EXPECT_EQ(StringInStr(0, kEmoji, low_half), 0);
  EXPECT_EQ(StringInStr(0, kEmoji, high_half), 0);
  // An unpaired half is a character of its own and can be found.
  EXPECT_EQ(StringInStr(0, "a" + low_half + kEmoji, low_half), 2);
}

TEST(StringDBCSLenTest, CountsCodePoints) {
  EXPECT_EQ(StringDBCSLen(""), 0);
  EXPECT_EQ(StringDBCSLen("abc"), 3);
  EXPECT_EQ(StringDBCSLen(QString::fromUtf8("é,5")), 3);
  // A combining mark is a code point of its own, so e with an acute accent counts 2.
  EXPECT_EQ(StringDBCSLen(QString::fromUtf8("e\xCC\x81")), 2);  // e + combining acute
  EXPECT_EQ(StringDBCSLen(kEmoji + kEmoji), 2);
  // Halves in the wrong order form no pair, so each counts as one character.
  EXPECT_EQ(StringDBCSLen(String(QChar(kEmoji[1])) + QChar(kEmoji[0])), 2);  // reversed halves
}

TEST(StringDBCSLeftTest, TakesWholeCharacters) {
  const String text = kEmoji + "ab";
  // Taking 1 keeps the whole emoji and never splits its pair.
  EXPECT_EQ(StringDBCSLeft(text, 1), kEmoji);
  EXPECT_EQ(StringDBCSLeft(text, 2), kEmoji + "a");
  EXPECT_EQ(StringDBCSLeft(text, 3), text);
  EXPECT_EQ(StringDBCSLeft(text, kMax), text);
  EXPECT_EQ(StringDBCSLeft(text, 0), "");
  // Counts of zero or below give empty text, and counts past the end give the whole text.
  EXPECT_EQ(StringDBCSLeft(text, -1), "");
  EXPECT_EQ(StringDBCSLeft(text, kMin), "");
  EXPECT_EQ(StringDBCSLeft("", 5), "");
}

TEST(StringDBCSMid2Test, TakesFromThePthCharacterToTheEnd) {
  const String text = kEmoji + "ab";
  // Position 1 is the first character. Positions at or below 0 act as 1, and positions past the
  // end give empty text.
  EXPECT_EQ(StringDBCSMid2(text, 1), text);
  EXPECT_EQ(StringDBCSMid2(text, 2), "ab");
  EXPECT_EQ(StringDBCSMid2(text, 3), "b");
  EXPECT_EQ(StringDBCSMid2(text, 4), "");
  EXPECT_EQ(StringDBCSMid2(text, 5), "");
  EXPECT_EQ(StringDBCSMid2(text, kMax), "");
  EXPECT_EQ(StringDBCSMid2(text, 0), text);
  EXPECT_EQ(StringDBCSMid2(text, -3), text);
  EXPECT_EQ(StringDBCSMid2(text, kMin), text);
  EXPECT_EQ(StringDBCSMid2("", 2), "");
}

TEST(StringDBCSChrTest, MakesOneCharacterOrReplacementCharacter) {
  const String replacement(QChar(0xFFFD));
  EXPECT_EQ(StringDBCSChr(13), "\r");
  EXPECT_EQ(StringDBCSChr(10), "\n");
  EXPECT_EQ(StringDBCSChr(0xB0), QString::fromUtf8("°"));
  EXPECT_EQ(StringDBCSChr(0x1F600), kEmoji);
  // Code point 0 is checked by length because a string literal would end at the NUL.
  EXPECT_EQ(StringDBCSLen(StringDBCSChr(0)), 1);
  // U+10FFFF, the last code point, takes a surrogate pair.
  EXPECT_EQ(StringDBCSChr(0x10FFFF).size(), 2);
  // Negative values, surrogate code points and values past U+10FFFF all give U+FFFD.
  EXPECT_EQ(StringDBCSChr(-1), replacement);
  EXPECT_EQ(StringDBCSChr(0xD800), replacement);
  EXPECT_EQ(StringDBCSChr(0xDFFF), replacement);
  EXPECT_EQ(StringDBCSChr(0x110000), replacement);
  EXPECT_EQ(StringDBCSChr(kMax), replacement);
  EXPECT_EQ(StringDBCSChr(kMin), replacement);
}

TEST(StringFromUtf8Test, ReplacesBytesThatAreNotUtf8) {
  EXPECT_EQ(StringFromUtf8("\xC3\xA9"), QString(QChar(0xE9)));
  // The invalid byte becomes one replacement character, so the comma stays at code point 3.
  const String broken = StringFromUtf8("1\xFF,5");
  EXPECT_EQ(broken, String("1") + QChar(0xFFFD) + ",5");
  EXPECT_EQ(StringInStr(0, broken, ","), 3);
}

TEST(StringRoutinesTest, HandleLongTexts) {
  // A million sevens, a comma and an emoji make 1,000,002 code points, with the comma at
  // 1,000,001.
  const String text = String(1'000'000, QChar(u'7')) + "," + kEmoji;
  EXPECT_EQ(StringDBCSLen(text), 1'000'002);
  EXPECT_EQ(StringInStr(0, text, ","), 1'000'001);
  EXPECT_EQ(StringDBCSMid2(text, 1'000'001), "," + kEmoji);
  // Every character taken is a single-unit seven, so the UTF-16 size equals the count.
  EXPECT_EQ(StringDBCSLeft(text, 999'999).size(), 999'999);
}

}  // namespace
}  // namespace fw
