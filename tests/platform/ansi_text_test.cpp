#include "platform/ansi_text.h"

#include <gtest/gtest.h>

TEST(AnsiText, RoundTripsEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(char(b));
    EXPECT_EQ(ansi::fromQString(ansi::toQString(all)), all);
}

TEST(AnsiText, MapsTheWindows1252Range)
{
    EXPECT_EQ(ansi::toQString("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(ansi::toQString("\xE9"), QString::fromUtf8("é"));
    EXPECT_EQ(ansi::fromQString(QString::fromUtf8("Jörg €5")), "J\xF6rg \x80" "5");
}

TEST(AnsiText, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ansi::fromQString(QString::fromUtf8("Ж😀x")), "??x");
    EXPECT_EQ(ansi::fromUtf16(u"A\u0416"), "A?");
}

TEST(AnsiText, TextIsUtf8OnlyWhenItIsWellFormedUtf8BeyondAscii)
{
    EXPECT_EQ(ansi::textToQString("\xC5\x81\xC3\xB3\x64\xC5\xBA"), QString::fromUtf8("Łódź"));
    EXPECT_EQ(ansi::textToQString("Jos\xE9"), QString::fromUtf8("José"));
    EXPECT_EQ(ansi::textToQString("\xE6\x9D"), QString::fromUtf8("æ\u009D")); // a cut letter is no UTF-8
    // toText gives every text back, in Windows-1252 where the code page holds it.
    for (const char* utf8 : {"José", "Łódź", "Ã©", "東京", "plain"})
        EXPECT_EQ(ansi::textToQString(ansi::toText(QString::fromUtf8(utf8))), QString::fromUtf8(utf8)) << utf8;
    EXPECT_EQ(ansi::toText(QString::fromUtf8("José")), "Jos\xE9");
    EXPECT_EQ(ansi::utf8ToAnsi("Łódź"), std::nullopt);
    EXPECT_EQ(ansi::utf8ToAnsi("Jörg €5 ?"), "J\xF6rg \x80" "5 ?");
}

TEST(AnsiText, ACutAtTheEndOfAUtf8TextDropsTheLetterItSplit)
{
    const std::string tokyo = "東京"; // three bytes each
    for (size_t cut = 0; cut <= tokyo.size(); ++cut)
        EXPECT_EQ(ansi::withoutCutSequence(std::string_view(tokyo).substr(0, cut)), tokyo.substr(0, cut / 3 * 3)) << cut;
    EXPECT_EQ(ansi::withoutCutSequence("ab"), "ab");
}
