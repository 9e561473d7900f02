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
