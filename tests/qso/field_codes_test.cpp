// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/dde_link.h"
#include "qso/field_codes.h"

#include <gtest/gtest.h>

namespace {

class FieldCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        QsoRecord a;
        a.myCall = "PA3XYZ";
        a.call = "DL1ABC";
        a.startTime.setDateTime(2003, 4, 12, 15, 30, 0);
        a.freqHz = 14025000;
        a.mode = "CW";
        a.manager = "DJ9ZB";
        a.qslInfo = "Tnx QSO";
        QsoRecord b;
        b.call = "G4XYZ";
        b.startTime.setDateTime(2003, 4, 13, 8, 5, 0);
        b.freqHz = 7010000;
        two.append(a);
        two.append(b);
    }
    QsoList two;
    QsoList empty;
};

} // namespace

TEST_F(FieldCodes, PlainAndIndexedTagsTakeTheirContacts)
{
    EXPECT_EQ(ExpandFieldCodes("<CALL> <CALL1> <CALL2>", &two), "DL1ABC G4XYZ ");
    EXPECT_EQ(ExpandFieldCodes("<MYCALL>: <BAND> <MHZ> <KHZ> <MODE>", &two), "PA3XYZ: 20m 14.0 14025.0 CW");
    EXPECT_EQ(ExpandFieldCodes("<BAND1>|<TIME1>|<DATE1>|<CALL4>", &two), "40m|08:05|13-Apr-2003|");
    EXPECT_EQ(ExpandFieldCodes("<CALL><CALL>", &two), "DL1ABCDL1ABC");
}

TEST_F(FieldCodes, TagsThatAreNeverReplaced)
{
    for (const char* text : {"<CALL5>", "<CALL0>", "<call>", "<Call>", "<FREQ>", "<CALL", "< CALL>", "<CALL01>",
                             "<TIME5>", "CALL>", "<>"})
        EXPECT_EQ(ExpandFieldCodes(text, &two), text) << text;
}

TEST_F(FieldCodes, EmptyListClearsEveryTag)
{
    EXPECT_EQ(ExpandFieldCodes("<MYCALL>|<CALL3>|<VIA>|<VIAMANAGER1>|<QSLINFO4>|<DATETIME>|x", &empty), "||||||x");
    EXPECT_EQ(ExpandFieldCodes("no tags at all", &empty), "no tags at all");
    EXPECT_EQ(ExpandFieldCodes("", &empty), "");
}

TEST_F(FieldCodes, NoListLeavesTheTextAsTyped)
{
    const char* text = "<CALL> <CALL1> <MYCALL> <QSLINFO> <VIA>";
    EXPECT_EQ(ExpandFieldCodes(text, nullptr), text);
}

TEST_F(FieldCodes, ActiveDdeLinkFeedsThePlainTags)
{
    DdeLink link;
    link.ddeActive = 1;
    // Nothing arrived yet: the plain codes with an item show nothing.
    EXPECT_EQ(ExpandFieldCodes("[<CALL>] [<CALL1>] [<MYCALL>] [<QSLINFO>]", {&two, &link}),
              "[] [<CALL1>] [PA3XYZ] [Tnx QSO]");
    EXPECT_EQ(ExpandFieldCodes("[<CALL>] [<CALL1>] [<MYCALL>] [<QSLINFO>]", {nullptr, &link}),
              "[] [<CALL1>] [<MYCALL>] [<QSLINFO>]");

    auto arrive = [&link](const char* item, const char* value) {
        DdeTransaction t;
        t.type = XTYP_ADVDATA;
        t.itemName = item;
        t.data = std::string_view(value);
        link.DdeCallback(t);
    };
    arrive("Call", "OH2BH");
    arrive("Time", "1234z");
    arrive("County", "Finland");
    arrive("Country", "not shown");
    arrive("Manager", "W3HNK");
    arrive("Mhz", "14.02500");
    EXPECT_EQ(ExpandFieldCodes("<CALL> <TIME> <DATETIME> <COUNTRY> <MHZ>", {&two, &link}),
              "OH2BH 1234z 1234z Finland 14.02500");
    EXPECT_EQ(ExpandFieldCodes("<VIAMANAGER>/<VIA>/<MANAGER>", {nullptr, &link}), "via W3HNK/via/W3HNK");

    arrive("Manager", "");
    EXPECT_EQ(ExpandFieldCodes("[<VIAMANAGER>][<VIA>]", {nullptr, &link}), "[][]");

    // The link going down brings the card's contacts back.
    DdeTransaction down;
    down.type = XTYP_DISCONNECT;
    link.DdeCallback(down);
    EXPECT_EQ(ExpandFieldCodes("<CALL> <COUNTRY>", {&two, &link}), "DL1ABC ");
}

TEST_F(FieldCodes, ManagerWraps)
{
    EXPECT_EQ(ExpandFieldCodes("<VIAMANAGER>|<VIA>|<MANAGER>", &two), "via DJ9ZB|via|DJ9ZB");
    // Contact 1 has no manager: both wraps vanish.
    EXPECT_EQ(ExpandFieldCodes("[<VIAMANAGER1>][<VIA1>]", &two), "[][]");
}

TEST_F(FieldCodes, ExpansionIsSequential)
{
    QsoList list;
    QsoRecord r;
    r.freqHz = 3520000;
    r.notes = "on <BAND> from <CALL>";
    r.call = "K1ZZ";
    list.append(r);
    // BAND comes after NOTES in the table, CALL before it.
    EXPECT_EQ(ExpandFieldCodes("<NOTES>", &list), "on 80m from <CALL>");
}

TEST_F(FieldCodes, DateTimeAndTimeAreSeparateTags)
{
    EXPECT_EQ(ExpandFieldCodes("<DATE> / <DATETIME> / <TIME>", &two), "12-Apr-2003 / 12-Apr-2003 15:30 / 15:30");
    EXPECT_EQ(ExpandFieldCodes("<DATETIME1>", &two), "13-Apr-2003 08:05");
}

TEST_F(FieldCodes, ExpandOneCodeReplacesOnlyItsName)
{
    const std::string manager = "M0ABC";
    EXPECT_EQ(ExpandOneCode("<VIA> <CALL>", "VIA", &two, 36, &manager, "via"), "via <CALL>");
    EXPECT_EQ(ExpandOneCode("<X1><X>", "X", &two, 1, nullptr, "[%s]"), "[G4XYZ][DL1ABC]");
    EXPECT_EQ(ExpandOneCode("<CALL>", "", &two, 1, nullptr, nullptr), "<CALL>");
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutOverlapOrRescan)
{
    struct Case {
        const char* source;
        const char* find;
        const char* replacement;
        const char* result;
    };
    for (const Case& c : {Case{"aXbXc", "X", "YY", "aYYbYYc"}, Case{"aaaa", "aa", "b", "bb"},
                          Case{"aaa", "aa", "b", "ba"}, Case{"ab", "a", "aa", "aab"}, Case{"abc", "abc", "", ""},
                          Case{"abc", "x", "y", "abc"}, Case{"same", "me", "me", "same"}, Case{"", "a", "b", ""},
                          Case{"abc", "", "z", "abc"}})
        EXPECT_EQ(ReplaceAll(c.source, c.find, c.replacement), c.result) << c.source << " " << c.find;
}

// The template's texts and the contacts' are UTF-8 alike: expansion puts
// the bytes together as they are, whatever they look like.
TEST(FieldCodesEncodings, ExpansionJoinsTheUtf8BytesAsTheyAre)
{
    QsoRecord moscow;
    moscow.qth = "Москва";
    moscow.call = "UA3ABC";
    QsoList list;
    list.append(moscow);
    for (const char* text : {"Café <QTH>", "Ã© <QTH>", "<QTH> · <CALL>"}) {
        std::string expected = ReplaceAll(ReplaceAll(text, "<QTH>", moscow.qth), "<CALL>", moscow.call);
        EXPECT_EQ(ExpandFieldCodes(text, {&list}), expected) << text;
    }
}

// Field 11 already formatted: "Pse" until their card is in, then "Tnx".
TEST_F(FieldCodes, PseTnxAsksOrThanks)
{
    QsoList cards = two;
    QsoRecord received = two.at(1);
    received.date2.setDate(2003, 5, 1);
    cards.replace(1, received);
    EXPECT_EQ(ExpandFieldCodes("<PSETNX> QSL|<PSETNX1> QSL|<PSETNX2>", &cards), "Pse QSL|Tnx QSL|");
    EXPECT_EQ(ExpandFieldCodes("<PSETNX>", &empty), "");
    EXPECT_EQ(ExpandFieldCodes("<PSETNX>", nullptr), "<PSETNX>");
}
