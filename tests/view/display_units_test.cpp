#include "view/display_units.h"

#include <gtest/gtest.h>

namespace {

struct UnitsGuard {
    ~UnitsGuard() { DisplayUnits::current().setMode(0); }
};

} // namespace

TEST(DisplayUnits, LengthToTextInEachMode)
{
    UnitsGuard guard;
    struct Case {
        int mode;
        int32_t length;
        const char* text;
    };
    for (const Case& c : {Case{0, 5512, "140.0"}, Case{1, 5512, "5.51"}, Case{2, 5512, "5512"}, Case{0, 3543, "90.0"},
                          Case{1, 3543, "3.54"}, Case{2, 3543, "3543"}, Case{0, 50, "1.3"}, Case{0, -1000, "-25.4"}}) {
        DisplayUnits::current().setMode(c.mode);
        EXPECT_EQ(LengthToText(c.length), c.text) << c.mode << " " << c.length;
    }
}

TEST(DisplayUnits, TextToLengthTruncatesOrRounds)
{
    UnitsGuard guard;
    struct Case {
        int mode;
        const char* text;
        int32_t truncated;
        int32_t rounded;
    };
    for (const Case& c : {Case{0, "25.4", 1000, 1000}, Case{0, "140", 5511, 5512}, Case{1, "5.512", 5511, 5512},
                          Case{0, "1.3", 51, 51}, Case{0, "2.5", 98, 98}, Case{0, "12.7", 500, 500},
                          Case{0, "abc", 0, 0}, Case{2, "  -7x", -7, -6}, Case{2, "1e20", INT32_MAX, INT32_MAX}}) {
        DisplayUnits::current().setMode(c.mode);
        EXPECT_EQ(TextToLength(c.text, false), c.truncated) << c.text;
        EXPECT_EQ(TextToLength(c.text, true), c.rounded) << c.text;
    }
}

TEST(DisplayUnits, CycleReturnsToTheStartAfterThreeSteps)
{
    UnitsGuard guard;
    DisplayUnits& units = DisplayUnits::current();
    EXPECT_STREQ(units.unitText, "mm");
    units.cycle();
    EXPECT_STREQ(units.unitText, "inch");
    units.cycle();
    EXPECT_STREQ(units.unitText, "precise");
    units.cycle();
    EXPECT_EQ(units.unitMode, 0);
}
