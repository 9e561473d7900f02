#include "dialogs/card_size_dialog.h"
#include "dialogs/labels_dialog.h"

#include "dialog_test_util.h"
#include "platform/commands.h"
#include "scripted_prompts.h"
#include "units_guard.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// What the main window does with the "units" command.
struct UnitsCommand {
    std::vector<int> sent;
    CommandSender sender()
    {
        return [this](int command) {
            sent.push_back(command);
            if (command == Cmd::CycleUnits)
                DisplayUnits::current().cycle();
        };
    }
};

QStringList boxTexts(const CLabelsDialog& dialog)
{
    QStringList texts;
    for (int i = CLabelsDialog::Width; i <= CLabelsDialog::NumberDown; ++i)
        texts << dialog.box(CLabelsDialog::Box(i))->text();
    return texts;
}

struct LabelsDialogTest : ::testing::Test {
    UnitsGuard units;
    ScriptedPrompts prompts;
    UnitsCommand command;
    CLabelsDialog dialog{nullptr, command.sender()};

    void open(const LabelGeometry& sheet = LabelGeometry{})
    {
        dialog.setSheet(sheet);
        dialog.show();
    }
    void ok() { click(buttonWithText(&dialog, "OK")); }
};

} // namespace

TEST_F(LabelsDialogTest, OkWithoutTypingRoundsTheMillimetresShown)
{
    open();
    EXPECT_EQ(dialog.windowTitle(), "Labels");
    EXPECT_EQ(boxTexts(dialog), (QStringList{"58.4", "38.1", "2.5", "2.5", "59.7", "39.4", "3", "7"}));
    EXPECT_EQ(dialog.unitsButton()->text(), "mm");
    ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.sheet(), (LabelGeometry{3, 7, 98, 98, 2299, 1500, 2350, 1551}));
}

TEST_F(LabelsDialogTest, InInchesTheDefaultsSurviveUnchanged)
{
    DisplayUnits::current().setMode(1);
    open();
    ok();
    EXPECT_EQ(dialog.sheet(), LabelGeometry{});
}

TEST_F(LabelsDialogTest, ACountThatIsNoWholeNumberKeepsTheDialogOpen)
{
    open();
    retype(dialog.box(CLabelsDialog::Width), "10");
    retype(dialog.box(CLabelsDialog::NumberAcross), "3.5");
    ok();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompts.messages, QStringList{"Please enter an integer."});
    EXPECT_EQ(dialog.focusWidget(), dialog.box(CLabelsDialog::NumberAcross));
    EXPECT_EQ(dialog.sheet(), LabelGeometry{}) << "the lengths are not read after a failed count";
}

TEST_F(LabelsDialogTest, CountsBelowOneAreRefused)
{
    open();
    for (const char* typed : {"0", "-2"}) {
        prompts.messages.clear();
        retype(dialog.box(CLabelsDialog::NumberDown), typed);
        ok();
        EXPECT_TRUE(dialog.isVisible()) << typed;
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0], "There must be at least one label across and one down.");
        EXPECT_EQ(dialog.focusWidget(), dialog.box(CLabelsDialog::NumberDown));
    }
    retype(dialog.box(CLabelsDialog::NumberDown), " 1 ");
    ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.sheet().numY, 1);
}

TEST_F(LabelsDialogTest, UnitsShowsTheStartValuesInTheNextUnit)
{
    open();
    retype(dialog.box(CLabelsDialog::Width), "99");
    retype(dialog.box(CLabelsDialog::NumberAcross), "5");
    click(dialog.unitsButton());
    EXPECT_EQ(command.sent, std::vector<int>{Cmd::CycleUnits});
    EXPECT_EQ(dialog.unitsButton()->text(), "inch");
    EXPECT_EQ(boxTexts(dialog), (QStringList{"2.30", "1.50", "0.10", "0.10", "2.35", "1.55", "3", "7"}));
}

TEST(CardSizeDialog, ShowsTheCardInTheDisplayUnitAndRoundsOnOk)
{
    struct Case {
        int mode;
        const char* width;
        const char* height;
        Size back;
    };
    for (const Case& c : {Case{0, "140.0", "90.0", {5512, 3543}}, Case{1, "5.51", "3.54", {5510, 3540}},
                          Case{2, "5512", "3543", {5512, 3543}}}) {
        UnitsGuard units;
        DisplayUnits::current().setMode(c.mode);
        CCardSizeDialog dialog(nullptr, {});
        dialog.width = 5512;
        dialog.height = 3543;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Card Size");
        EXPECT_EQ(dialog.widthBox()->text(), c.width);
        EXPECT_EQ(dialog.heightBox()->text(), c.height);
        click(buttonWithText(&dialog, "OK"));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ((Size{dialog.width, dialog.height}), c.back) << c.mode;
    }
}

TEST(CardSizeDialog, RefusesACardTooNarrowToBeReadBack)
{
    UnitsGuard units;
    ScriptedPrompts prompts;
    CCardSizeDialog dialog(nullptr, {});
    dialog.width = 5512;
    dialog.height = 3543;
    dialog.show();
    for (const char* typed : {"0.1", "5.0", "0", "-20", "abc"}) {
        prompts.messages.clear();
        retype(dialog.widthBox(), typed);
        click(buttonWithText(&dialog, "OK"));
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_EQ(prompts.messages, QStringList{"The card width must be more than 0.2 in (200 units)."});
        EXPECT_EQ(dialog.width, 5512);
    }
    retype(dialog.widthBox(), "5.2"); // 204.7 units
    click(buttonWithText(&dialog, "OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.width, 205);
}

TEST(CardSizeDialog, UnitsDiscardsATypedWidth)
{
    UnitsGuard units;
    UnitsCommand command;
    CCardSizeDialog dialog(nullptr, command.sender());
    dialog.width = 5512;
    dialog.height = 3543;
    dialog.show();
    retype(dialog.widthBox(), "100");
    click(dialog.unitsButton());
    EXPECT_EQ(command.sent, std::vector<int>{Cmd::CycleUnits});
    EXPECT_EQ(dialog.unitsButton()->text(), "inch");
    EXPECT_EQ(dialog.widthBox()->text(), "5.51");
    EXPECT_EQ(dialog.heightBox()->text(), "3.54");
}
