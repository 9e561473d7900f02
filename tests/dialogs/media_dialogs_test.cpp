// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/card_size_dialog.h"
#include "card/template_file.h"
#include "dialogs/labels_dialog.h"

#include "dialog_test_util.h"
#include "platform/commands.h"
#include "scripted_prompts.h"
#include "temp_dir.h"
#include "view/display_units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the main window does with the "units" command.
struct UnitsCommand {
    DisplayUnits& units;
    std::vector<int> sent;
    CommandSender sender()
    {
        return [this](int command) {
            sent.push_back(command);
            if (command == Cmd::CycleUnits)
                units.cycle();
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
    DisplayUnits units;
    ScriptedPrompts prompts;
    UnitsCommand command{units, {}};
    CLabelsDialog dialog{nullptr, prompts, command.sender(), units};

    void open(const LabelGeometry& sheet = LabelGeometry{})
    {
        dialog.setSheet(sheet);
        dialog.show();
    }
    void ok() { click(buttonWithText(&dialog, "OK")); }
};

} // namespace

TEST_F(LabelsDialogTest, OkWithoutTypingKeepsEverySheetAsItWas)
{
    open();
    EXPECT_EQ(dialog.windowTitle(), "Labels");
    EXPECT_EQ(boxTexts(dialog), (QStringList{"58.42", "38.1", "2.54", "2.54", "59.7", "39.37", "3", "7"}));
    EXPECT_EQ(dialog.unitsButton()->text(), "mm");
    ok();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.sheet(), LabelGeometry{});

    // Avery 5162: its top margin of 833 once came back as 835. A negative
    // margin, read back half up, would come back one nearer zero.
    const LabelGeometry avery5162{2, 7, 156, 833, 4000, 1333, 4188, 1333};
    const LabelGeometry negative{2, 7, -100, -833, 4000, 1333, 4188, 1333};
    for (int mode : {0, 1, 2}) {
        for (const LabelGeometry& sheet : {avery5162, negative}) {
            units.setMode(mode);
            CLabelsDialog again{nullptr, prompts, {}, units};
            again.setSheet(sheet);
            again.show();
            click(buttonWithText(&again, "OK"));
            EXPECT_EQ(again.result(), QDialog::Accepted);
            EXPECT_EQ(again.sheet(), sheet) << mode;
        }
    }
}

TEST_F(LabelsDialogTest, OnlyTheBoxesTypedIntoAreReadAndEnoughDecimalsReadBackExactly)
{
    const LabelGeometry avery5162{2, 7, 156, 833, 4000, 1333, 4188, 1333};
    open(avery5162);
    EXPECT_EQ(dialog.box(CLabelsDialog::TopMargin)->text(), "21.16");
    retype(dialog.box(CLabelsDialog::Width), "101.6");
    retype(dialog.box(CLabelsDialog::SideMargin), "4");
    retype(dialog.box(CLabelsDialog::SideMargin), "3.96"); // typed back as it was shown
    retype(dialog.box(CLabelsDialog::TopMargin), "21.2");
    ok();
    EXPECT_EQ(dialog.sheet(), (LabelGeometry{2, 7, 156, 835, 4000, 1333, 4188, 1333}));
}

TEST_F(LabelsDialogTest, ALengthThatIsNoNumberIsMarkedAndOkSaysWhatIsWrong)
{
    struct Case {
        CLabelsDialog::Box box;
        const char* typed;
        const char* message;
    };
    for (const Case& c : {
             Case{CLabelsDialog::Width, "abc", "Width: \"abc\" is not a number of millimetres."},
             Case{CLabelsDialog::TopMargin, "100,5",
                  "Top margin: \"100,5\" is not a number of millimetres: the decimal point is a full stop."},
             Case{CLabelsDialog::HorizontalPitch, "0x10", "Horizontal pitch: \"0x10\" is not a number of millimetres."},
             Case{CLabelsDialog::VerticalPitch, "inf", "Vertical pitch: \"inf\" is not a number of millimetres."},
             Case{CLabelsDialog::Height, "", "Height: enter a number of millimetres."},
         }) {
        CLabelsDialog fresh{nullptr, prompts, {}, units};
        fresh.setSheet(LabelGeometry{});
        fresh.show();
        prompts.messages.clear();
        QLineEdit* box = fresh.box(c.box);
        EXPECT_FALSE(isMarkedNumberBox(box));
        retype(box, c.typed);
        EXPECT_TRUE(isMarkedNumberBox(box)) << c.typed;
        EXPECT_EQ(box->toolTip(), c.message);
        click(buttonWithText(&fresh, "OK"));
        EXPECT_TRUE(fresh.isVisible()) << c.typed;
        EXPECT_EQ(prompts.messages, QStringList{c.message});
        EXPECT_EQ(fresh.focusWidget(), box);
        EXPECT_EQ(fresh.sheet(), LabelGeometry{}) << c.typed;

        retype(box, "12 mm");
        EXPECT_FALSE(isMarkedNumberBox(box));
        EXPECT_TRUE(box->toolTip().isEmpty());
        click(buttonWithText(&fresh, "OK"));
        EXPECT_EQ(fresh.result(), QDialog::Accepted) << c.typed;
    }
}

TEST_F(LabelsDialogTest, ACountThatIsNoWholeNumberKeepsTheDialogOpen)
{
    open();
    retype(dialog.box(CLabelsDialog::Width), "10");
    for (const char* typed : {"3.5", "+-4", "0x3", ""}) {
        prompts.messages.clear();
        retype(dialog.box(CLabelsDialog::NumberAcross), typed);
        EXPECT_TRUE(isMarkedNumberBox(dialog.box(CLabelsDialog::NumberAcross))) << typed;
        ok();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(prompts.messages, QStringList{"Please enter an integer."}) << typed;
        EXPECT_EQ(dialog.focusWidget(), dialog.box(CLabelsDialog::NumberAcross));
        EXPECT_EQ(dialog.sheet(), LabelGeometry{}) << "the lengths are not read after a failed count";
    }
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
    for (int i = CLabelsDialog::Width; i <= CLabelsDialog::NumberDown; ++i)
        EXPECT_FALSE(isMarkedNumberBox(dialog.box(CLabelsDialog::Box(i))));
}

TEST(CardSizeDialog, ShowsTheCardInTheDisplayUnitAndAnUnchangedOkKeepsIt)
{
    struct Case {
        int mode;
        const char* width;
        const char* height;
        Size back;
    };
    for (const Case& c : {Case{0, "140.0", "90.0", {5512, 3543}}, Case{1, "5.512", "3.543", {5512, 3543}},
                          Case{2, "5512", "3543", {5512, 3543}}}) {
        DisplayUnits units;
        units.setMode(c.mode);
        HeadlessPrompts headless;
        CCardSizeDialog dialog(nullptr, headless, {}, units);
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
    DisplayUnits units;
    ScriptedPrompts prompts;
    CCardSizeDialog dialog(nullptr, prompts, {}, units);
    dialog.width = 5512;
    dialog.height = 3543;
    dialog.show();
    for (const char* typed : {"0.1", "5.0", "0", "-20"}) {
        prompts.messages.clear();
        retype(dialog.widthBox(), typed);
        click(buttonWithText(&dialog, "OK"));
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_EQ(prompts.messages, QStringList{"The card width must be more than 0.2 in (200 units)."});
        EXPECT_EQ(dialog.width, 5512);
    }
    prompts.messages.clear();
    retype(dialog.widthBox(), "abc");
    retype(dialog.heightBox(), "90.0.");
    click(buttonWithText(&dialog, "OK"));
    EXPECT_EQ(prompts.messages, QStringList{"Width: \"abc\" is not a number of millimetres."});
    retype(dialog.widthBox(), "140");
    click(buttonWithText(&dialog, "OK"));
    EXPECT_EQ(prompts.messages.last(), "Height: \"90.0.\" is not a number of millimetres.");
    EXPECT_EQ(dialog.focusWidget(), dialog.heightBox());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.width, 5512);

    retype(dialog.heightBox(), "90.0");
    retype(dialog.widthBox(), "5.2"); // 204.7 units
    click(buttonWithText(&dialog, "OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.width, 205);
}

TEST(CardSizeDialog, RefusesEverySizeTheTemplateCouldNotSave)
{
    struct Case {
        const char* width;
        const char* height;
        const char* message; // nullptr: taken
    };
    const char* const tooLarge = "The card must be no wider or higher than 100 in (100000 units).";
    const char* const noHeight = "The card height must be more than 0.";
    for (const Case& c : {Case{"140.0", "0", noHeight}, Case{"140.0", "0.01", noHeight}, Case{"140.0", "-90", noHeight},
                          Case{"2540.1", "90.0", tooLarge}, Case{"140.0", "2540.1", tooLarge},
                          Case{"2540.0", "2540.0", nullptr}, Case{"140.0", "0.03", nullptr}}) {
        DisplayUnits units;
        ScriptedPrompts prompts;
        CCardSizeDialog dialog(nullptr, prompts, {}, units);
        dialog.width = 5512;
        dialog.height = 3543;
        dialog.show();
        retype(dialog.widthBox(), c.width);
        retype(dialog.heightBox(), c.height);
        click(buttonWithText(&dialog, "OK"));
        if (c.message) {
            EXPECT_TRUE(dialog.isVisible()) << c.width << " x " << c.height;
            EXPECT_EQ(prompts.messages, QStringList{c.message});
            EXPECT_EQ((Size{dialog.width, dialog.height}), (Size{5512, 3543}));
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.width << " x " << c.height;
            EXPECT_TRUE(prompts.messages.isEmpty());
        }
        // What the dialog hands back, Save writes.
        EXPECT_EQ(headerProblem(TemplateHeader{dialog.width, dialog.height, Media::Qsl, 0}), QString());
    }
}

TEST(CardSizeDialog, UnitsDiscardsATypedWidth)
{
    DisplayUnits units;
    UnitsCommand command{units, {}};
    HeadlessPrompts headless;
    CCardSizeDialog dialog(nullptr, headless, command.sender(), units);
    dialog.width = 5512;
    dialog.height = 3543;
    dialog.show();
    retype(dialog.widthBox(), "100");
    click(dialog.unitsButton());
    EXPECT_EQ(command.sent, std::vector<int>{Cmd::CycleUnits});
    EXPECT_EQ(dialog.unitsButton()->text(), "inch");
    EXPECT_EQ(dialog.widthBox()->text(), "5.512");
    EXPECT_EQ(dialog.heightBox()->text(), "3.543");
}

// Typing part of a code finds the product; choosing it fills every field
// and keeps the maker's millimetres, until a field is typed into.
TEST_F(LabelsDialogTest, TypingACodeFindsTheSheetThatFillsTheFields)
{
    open();
    QTest::keyClicks(dialog.searchBox(), "7160");
    ASSERT_GE(dialog.productList()->count(), 1);
    QListWidgetItem* first = dialog.productList()->item(0);
    EXPECT_TRUE(first->text().startsWith("Avery L7160, J8160 \u2014 63.5 x 38.1 mm, 3 x 7, A4")) << first->text().toStdString();
    for (int i = 0; i < dialog.productList()->count(); ++i)
        EXPECT_TRUE(dialog.productList()->item(i)->text().contains("7160"));
    QTest::keyClicks(dialog.searchBox(), " letter");
    EXPECT_EQ(dialog.productList()->count(), 0);
    dialog.searchBox()->clear();
    QTest::keyClicks(dialog.searchBox(), "l7160");
    emit dialog.productList()->itemActivated(dialog.productList()->item(0));
    EXPECT_EQ(boxTexts(dialog), (QStringList{"63.5", "38.1", "7.21", "15.14", "66.04", "38.1", "3", "7"}));
    ok();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const LabelSheet l7160 = findLabelProduct(builtInLabelProducts(), "Avery L7160")->sheet;
    EXPECT_EQ(dialog.labelSheet(), l7160);

    CLabelsDialog again{nullptr, prompts, {}, units};
    again.setLabelSheet(l7160);
    again.show();
    retype(again.box(CLabelsDialog::TopMargin), "15");
    click(buttonWithText(&again, "OK"));
    ASSERT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(again.labelSheet().name, QString()); // custom
    EXPECT_EQ(again.labelSheet().topMm, 591 * kMmPerMil);
    EXPECT_EQ(again.labelSheet().leftMm, 284 * kMmPerMil); // the field as shown
}

// The list highlights the sheet the fields hold, or none while they are
// custom, and is wide enough to read a catalogue line whole.
TEST_F(LabelsDialogTest, TheListShowsTheChosenSheetAndWholeLines)
{
    open();
    QListWidget* list = dialog.productList();
    EXPECT_TRUE(list->selectedItems().isEmpty());
    const LabelSheet l7160 = findLabelProduct(builtInLabelProducts(), "Avery L7160")->sheet;
    dialog.setLabelSheet(l7160);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_TRUE(list->selectedItems()[0]->text().startsWith("Avery L7160, J8160 \u2014"));
    QTest::keyClicks(dialog.searchBox(), "7160");
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_TRUE(list->selectedItems()[0]->text().startsWith("Avery L7160, J8160 \u2014"));
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(list->selectedItems()[0]->text()));
    retype(dialog.box(CLabelsDialog::TopMargin), "15");
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

// A gLabels file the user picks puts its sheets at the head of the list;
// a file with none Cardwise can use says why.
TEST_F(LabelsDialogTest, AGlabelsFileAddsItsSheets)
{
    TempDir dir;
    const QString good = dir.write("acme.xml", R"(<Glabels-templates>
  <Template brand="Acme" part="Q8" size="A4" _description="QSL labels">
    <Label-rectangle id="0" width="90mm" height="60mm"><Layout nx="2" ny="4" x0="12mm" y0="20mm" dx="96mm" dy="65mm"/></Label-rectangle>
  </Template>
</Glabels-templates>)");
    const QString round = dir.write("round.xml", R"(<Glabels-templates>
  <Template brand="Acme" part="Dots" size="A4"><Label-round id="0" radius="5mm"><Layout nx="2" ny="2" x0="0" y0="0" dx="20mm" dy="20mm"/></Label-round></Template>
</Glabels-templates>)");
    open();
    prompts.fileNames = {"", round, dir.filePath("none.xml"), good};
    const int before = dialog.productList()->count();
    for (int i = 0; i < 4; ++i)
        click(dialog.glabelsButton());
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[0].contains("Acme Dots: it has round labels")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[1].contains("cannot read")) << prompts.messages[1].toStdString();
    ASSERT_EQ(dialog.productList()->count(), before + 1);
    EXPECT_TRUE(dialog.productList()->item(0)->text().startsWith("Acme Q8 (gLabels) \u2014 90 x 60 mm, 2 x 4, A4"));
    emit dialog.productList()->itemActivated(dialog.productList()->item(0));
    ok();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.labelSheet(), (LabelSheet{"Acme Q8", {"A4", 210, 297}, 2, 4, 12, 20, 90, 60, 96, 65}));
}

// Setup QSL names the other side from the template's folder, and keeps
// the sheet of cards as chosen; the template itself is no other side.
TEST(CardSizeDialog, ChoosesTheOtherSideAndTheSheetOfCards)
{
    TempDir dir;
    DisplayUnits units;
    ScriptedPrompts prompts;
    CCardSizeDialog dialog(nullptr, prompts, {}, units);
    dialog.width = 5512;
    dialog.height = 3543;
    dialog.templatePath = dir.filePath("cards/front.qsl");
    dialog.show();
    EXPECT_TRUE(dialog.otherSideBox()->text().isEmpty());
    EXPECT_FALSE(dialog.cardSheetBox()->isChecked());

    prompts.fileNames.push_back(dir.filePath("cards/backs/contact.qsl"));
    click(dialog.chooseOtherSideButton());
    EXPECT_EQ(dialog.otherSideBox()->text(), "backs/contact.qsl");
    dialog.flipBox()->setCurrentIndex(1);
    dialog.cardSheetBox()->setChecked(true);
    dialog.cardCountBox()->setValue(4);
    dialog.gapBox()->setValue(3.5);
    dialog.paperBox()->setCurrentIndex(1);
    click(buttonWithText(&dialog, "OK"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << prompts.messages.join('|').toStdString();
    CardSides expected;
    expected.otherSide = "backs/contact.qsl";
    expected.flip = FlipEdge::Short;
    expected.sheet = CardSheet{4, 3.5, {"Letter", 215.9, 279.4}};
    EXPECT_EQ(dialog.sides, expected);

    CCardSizeDialog again(nullptr, prompts, {}, units);
    again.width = 5512;
    again.height = 3543;
    again.templatePath = dir.filePath("cards/front.qsl");
    again.sides = expected;
    again.show();
    EXPECT_EQ(again.cardCountBox()->value(), 4);
    EXPECT_EQ(again.paperBox()->currentIndex(), 1);
    retype(again.otherSideBox(), "front.qsl");
    click(buttonWithText(&again, "OK"));
    EXPECT_TRUE(again.isVisible());
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.messages.last(), "The other side must be another template than this one.");
}
