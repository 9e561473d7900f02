// SPDX-License-Identifier: GPL-3.0-or-later
#include "barcode_decoder.h"
#include "card/gr_barcode.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/bitmap_dialog.h"
#include "dialogs/circle_dialog.h"
#include "dialogs/color_controls.h"
#include "dialogs/field_code_picker.h"
#include "dialogs/line_dialog.h"
#include "dialogs/number_box.h"
#include "dialogs/property_dialog_host.h"
#include "view/editor_ui.h"
#include "dialogs/rect_dialog.h"
#include "dialogs/text_dialog.h"
#include "dialogs/thickness_box.h"

#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "dialog_test_util.h"
#include "platform/commands.h"
#include "qso/field_codes.h"
#include "scripted_prompts.h"
#include "temp_dir.h"
#include "view/display_units.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QImage>
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The program around the dialogs: the host, the "units" command that the
// view would carry out, and the repaints.
struct PropertyDialogTest : ::testing::Test {
    DisplayUnits units; // what the view would own
    ScriptedPrompts prompts;
    Prompts* dialogPrompts = &prompts; // what the dialogs opened next ask
    std::vector<CGrBase*> objects; // what the view would refresh
    std::vector<int> commands;
    int repaints = 0;
    int marks = 0; // the template marked modified
    QsoList shown; // the contacts the card would show
    PropertyDialogHost host{nullptr, PropertyDialogContext{nullptr, [this](int command) { onCommand(command); },
                                                           [this] { ++marks; }, [this] { ++repaints; }, &units,
                                                           [this]() -> Prompts& { return *dialogPrompts; },
                                                           [this] { return FieldContext(&shown); }}};
    EditorUi ui{[this] { ++repaints; }};

    PropertyDialogTest() { ui.setDialogFactory(&host); }
    ~PropertyDialogTest() override { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void onCommand(int command)
    {
        commands.push_back(command);
        if (command != Cmd::CycleUnits)
            return;
        units.cycle();
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            (*it)->RefreshDialog();
    }

    template <typename Dialog>
    Dialog* open(CGrBase& object)
    {
        objects.push_back(&object);
        object.setUi(&ui);
        object.OpenDialog();
        auto* dialog = qobject_cast<Dialog*>(propertyDialogOf(ui.dialogOf(object)));
        EXPECT_TRUE(dialog) << "no dialog of the expected kind";
        return dialog;
    }
};

std::unique_ptr<CGrRect> makeRect()
{
    auto rect = std::make_unique<CGrRect>();
    rect->bounds = {100, -1600, 2100, -600}; // bottom is the upper edge
    rect->borderWidth = 10;
    rect->borderColor = rgb(0, 0, 200);
    rect->fillColor = rgb(198, 198, 240);
    rect->fillOn = 1;
    return rect;
}

void pressSpectrum(CColorSpectrum* spectrum, QPoint clientPoint)
{
    const QPoint at = clientPoint + spectrum->contentsRect().topLeft();
    QTest::mousePress(spectrum, Qt::LeftButton, {}, at);
    QTest::mouseRelease(spectrum, Qt::LeftButton, {}, at);
}

} // namespace

TEST_F(PropertyDialogTest, EachKindGetsItsOwnDialog)
{
    CGrRect rect;
    CGrCircle circle;
    CGrLine line;
    CGrPicture picture;
    CGrText text;
    EXPECT_EQ(open<CRectDialog>(rect)->windowTitle(), "Edit Rectangle");
    EXPECT_EQ(open<CCircleDialog>(circle)->windowTitle(), "Edit Circle");
    EXPECT_EQ(open<CLineDialog>(line)->windowTitle(), "Edit Line");
    EXPECT_EQ(open<CBitmapDialog>(picture)->windowTitle(), "Edit Bitmap");
    EXPECT_EQ(open<CTextDialog>(text)->windowTitle(), "Edit Text");
    CGrBarcode barcode;
    EXPECT_EQ(open<CBarcodeDialog>(barcode)->windowTitle(), "Edit Barcode");
    for (CGrBase* object : objects) {
        PropertyDialog* dialog = propertyDialogOf(ui.dialogOf(*object));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->isModal());
    }
}

TEST_F(PropertyDialogTest, TypingIntoALengthBoxChangesTheObjectAtOnceAndAnEmptiedBoxChangesNothing)
{
    auto rect = makeRect();
    CRectDialog* dialog = open<CRectDialog>(*rect);
    EXPECT_EQ(dialog->leftBox()->text(), "2.54");
    EXPECT_EQ(dialog->topBox()->text(), "15.24");
    EXPECT_EQ(dialog->widthBox()->text(), "50.8");
    EXPECT_EQ(dialog->heightBox()->text(), "25.4");
    EXPECT_EQ(repaints, 0) << "loading the controls applies nothing";

    dialog->widthBox()->setFocus();
    dialog->widthBox()->selectAll();
    QTest::keyClick(dialog->widthBox(), Qt::Key_6);
    EXPECT_EQ(rect->bounds.right, 100 + 236) << "Left, untouched, keeps its 100";
    QTest::keyClick(dialog->widthBox(), Qt::Key_0);
    EXPECT_EQ(rect->bounds.right, 100 + 2362);
    const int applied = repaints;
    EXPECT_GE(applied, 2);

    const Rect before = rect->bounds;
    retype(dialog->widthBox(), "");
    EXPECT_EQ(rect->bounds, before);
    EXPECT_EQ(repaints, applied);
    EXPECT_TRUE(isMarkedNumberBox(dialog->widthBox()));
    // The next change leaves the empty box's width as it was.
    retype(dialog->heightBox(), "10");
    EXPECT_EQ(rect->bounds.right, 100 + 2362);
    EXPECT_EQ(rect->bounds.top, rect->bounds.bottom - 394);
}

TEST_F(PropertyDialogTest, ALengthThatIsNoNumberIsMarkedAndNeverApplied)
{
    for (const char* typed : {"abc", "100,5", "0x10", "inf", "+-4", "12 inch"}) {
        auto rect = makeRect();
        const Rect opening = rect->bounds;
        CRectDialog* dialog = open<CRectDialog>(*rect);
        prompts.messages.clear();
        // Pasted: typed key by key, "100" of "100,5" would apply on the way.
        dialog->leftBox()->selectAll();
        dialog->leftBox()->insert(typed);
        EXPECT_EQ(rect->bounds, opening) << typed;
        EXPECT_TRUE(isMarkedNumberBox(dialog->leftBox())) << typed;
        EXPECT_TRUE(dialog->leftBox()->toolTip().startsWith("Left: \"")) << typed;

        // The other boxes still apply; this one keeps the rectangle's left.
        retype(dialog->widthBox(), "25.4");
        EXPECT_EQ(rect->bounds.left, opening.left) << typed;
        EXPECT_EQ(rect->bounds.right, opening.left + 1000) << typed;

        click(buttonWithText(dialog, "OK"));
        EXPECT_TRUE(rect->dialogOpen()) << "OK keeps the dialog open on " << typed;
        ASSERT_EQ(prompts.messages.size(), 1) << typed;
        EXPECT_EQ(prompts.messages[0], dialog->leftBox()->toolTip());
        EXPECT_EQ(dialog->focusWidget(), dialog->leftBox());

        retype(dialog->leftBox(), "5.08");
        EXPECT_FALSE(isMarkedNumberBox(dialog->leftBox()));
        EXPECT_EQ(rect->bounds.left, 200);
        click(buttonWithText(dialog, "OK"));
        EXPECT_FALSE(rect->dialogOpen()) << typed;
        EXPECT_EQ(rect->bounds, (Rect{200, -1600, 1200, -600})) << typed;
        objects.clear();
    }
    EXPECT_EQ(prompts.messages, QStringList{"Left: \"12 inch\" is not a number of millimetres."});

    // Every kind's length boxes, and Cancel still closes.
    CGrCircle circle;
    circle.radius = 500;
    CCircleDialog* circleDialog = open<CCircleDialog>(circle);
    retype(circleDialog->radiusBox(), "abc");
    EXPECT_EQ(circle.radius, 500);
    prompts.messages.clear();
    click(buttonWithText(circleDialog, "OK"));
    EXPECT_EQ(prompts.messages, QStringList{"Radius: \"abc\" is not a number of millimetres."});
    click(buttonWithText(circleDialog, "Cancel"));
    EXPECT_FALSE(circle.dialogOpen());

    CGrLine line;
    line.lineWidth = 10;
    CLineDialog* lineDialog = open<CLineDialog>(line);
    retype(lineDialog->thickness()->edit(), "1,5");
    EXPECT_EQ(line.lineWidth, 10) << "neither 1,5 nor the 1 mm typed on the way";
    EXPECT_TRUE(isMarkedNumberBox(lineDialog->thickness()->edit()));
    lineDialog->okCommand();
    EXPECT_TRUE(line.dialogOpen());

    CGrPicture picture;
    picture.bounds = {100, -100, 300, -400};
    CBitmapDialog* bitmapDialog = open<CBitmapDialog>(picture);
    retype(bitmapDialog->heightBox(), "x");
    retype(bitmapDialog->topBox(), "5.08");
    EXPECT_EQ(picture.bounds, (Rect{100, -200, 300, -500}));
}

// Typed key by key, a valid start ("100" of "100,5") applies on the way;
// once the text is no number the box gives back what it showed.
TEST_F(PropertyDialogTest, ABoxThatHoldsNoNumberAppliesNotEvenItsValidStart)
{
    for (const char* typed : {"100,5", "12abc", "7 inch", "-", "3e"}) {
        auto rect = makeRect();
        const Rect opening = rect->bounds;
        CRectDialog* dialog = open<CRectDialog>(*rect);
        retype(dialog->leftBox(), typed);
        EXPECT_TRUE(isMarkedNumberBox(dialog->leftBox())) << typed;
        EXPECT_EQ(rect->bounds, opening) << typed;
        retype(dialog->widthBox(), "25.4");
        EXPECT_EQ(rect->bounds.left, opening.left) << typed;
        EXPECT_EQ(rect->bounds.right, opening.left + 1000) << typed;
        rect->CloseDialog();
        objects.clear();
    }
}

// A typed length is stored as the nearest length unit, so that it reads
// back as typed; the boxes never store a negative thickness.
TEST_F(PropertyDialogTest, TypedMillimetresRoundToTheNearestUnitAndNoThicknessIsNegative)
{
    struct Case {
        const char* typed;
        int32_t left;
        int32_t thickness;
        const char* shown; // the left box, shown again
    };
    for (const Case& c : {Case{"24", 945, 945, "24.0"}, Case{"0.3", 12, 12, "0.3"}, Case{"-24", -945, 10, "-24.0"},
                          Case{"-0.1", -4, 10, "-0.1"}, Case{"10", 394, 394, "10.0"}}) {
        auto rect = makeRect();
        CRectDialog* dialog = open<CRectDialog>(*rect);
        retype(dialog->leftBox(), c.typed);
        retype(dialog->thickness()->edit(), c.typed);
        EXPECT_EQ(rect->bounds.left, c.left) << c.typed;
        EXPECT_EQ(rect->borderWidth, c.thickness) << c.typed;
        EXPECT_EQ(isMarkedNumberBox(dialog->thickness()->edit()), c.thickness != c.left) << c.typed;
        if (c.thickness != c.left)
            EXPECT_EQ(dialog->thickness()->edit()->toolTip(), "Thickness: it cannot be negative.");
        dialog->refresh();
        EXPECT_EQ(dialog->leftBox()->text(), c.shown) << c.typed;
        rect->CloseDialog();
        objects.clear();
    }

    // The arrows stop at nothing.
    CGrLine line;
    line.lineWidth = 12; // 0.3 mm
    CLineDialog* dialog = open<CLineDialog>(line);
    QTest::keyClick(dialog->thickness()->edit(), Qt::Key_Down);
    EXPECT_EQ(dialog->thickness()->edit()->text(), "0.0");
    EXPECT_EQ(line.lineWidth, 0);
    QTest::keyClick(dialog->thickness()->edit(), Qt::Key_Down);
    EXPECT_EQ(dialog->thickness()->edit()->text(), "0.0");
    EXPECT_EQ(line.lineWidth, 0);
    retype(dialog->thickness()->edit(), "-1");
    EXPECT_EQ(line.lineWidth, 12) << "what the box showed when it opened";
    prompts.messages.clear();
    dialog->okCommand();
    EXPECT_TRUE(line.dialogOpen());
    EXPECT_EQ(prompts.messages, QStringList{"Thickness: it cannot be negative."});
    dialog->cancelCommand();
}

TEST_F(PropertyDialogTest, CancelAfterLiveChangesRestoresExactlyTheOpeningValues)
{
    auto rect = makeRect();
    rect->bounds = {123, -1577, 2111, -611};
    rect->borderWidth = 17;
    const Rect openingBounds = rect->bounds;
    CRectDialog* dialog = open<CRectDialog>(*rect);

    retype(dialog->leftBox(), "40");
    retype(dialog->thickness()->edit(), "2");
    click(dialog->fillOn());
    pressSpectrum(dialog->borderSpectrum(), {0, 10});
    QApplication::processEvents();
    ASSERT_NE(rect->bounds, openingBounds);
    ASSERT_EQ(rect->fillOn, 0);
    ASSERT_NE(rect->borderColor, rgb(0, 0, 200));

    QPointer<CRectDialog> window(dialog);
    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(rect->bounds, openingBounds);
    EXPECT_EQ(rect->borderWidth, 17);
    EXPECT_EQ(rect->fillOn, 1);
    EXPECT_EQ(rect->borderColor, rgb(0, 0, 200));
    EXPECT_EQ(rect->fillColor, rgb(198, 198, 240));
    EXPECT_FALSE(rect->dialogOpen());
    ASSERT_TRUE(window) << "deleted later, not inside its own handler";
    EXPECT_FALSE(window->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(PropertyDialogTest, OkKeepsTheLastAppliedValuesAndEscapeCancels)
{
    auto rect = makeRect();
    CRectDialog* dialog = open<CRectDialog>(*rect);
    retype(dialog->leftBox(), "50.8");
    QTest::keyClick(dialog->leftBox(), Qt::Key_Return);
    EXPECT_FALSE(rect->dialogOpen());
    EXPECT_EQ(rect->bounds.left, 2000);

    dialog = open<CRectDialog>(*rect);
    retype(dialog->leftBox(), "1");
    QTest::keyClick(dialog->leftBox(), Qt::Key_Escape);
    EXPECT_FALSE(rect->dialogOpen());
    EXPECT_EQ(rect->bounds.left, 2000);
}

TEST_F(PropertyDialogTest, TheEditObjectCommandAcceptsThroughTheObjectsHandle)
{
    auto rect = makeRect();
    CRectDialog* dialog = open<CRectDialog>(*rect);
    retype(dialog->widthBox(), "25.4");
    ui.dialogOf(*rect)->accept(); // destroys the handle from inside its own call
    EXPECT_FALSE(rect->dialogOpen());
    EXPECT_EQ(rect->bounds.right, 100 + 1000);
}

TEST_F(PropertyDialogTest, ABoxTheUserDidNotChangeKeepsItsLengthExactly)
{
    struct Case {
        int32_t left;
        const char* shown;
    };
    // Shown as 2.5, 12.7 and 1.3 these once came back as 98, 500 and 51.
    // 140.0 read back truncated would be 5511.
    for (const Case& c :
         {Case{100, "2.54"}, Case{500, "12.7"}, Case{50, "1.27"}, Case{833, "21.16"}, Case{5512, "140.0"}}) {
        auto rect = makeRect();
        rect->bounds.left = c.left;
        rect->borderWidth = c.left;
        CRectDialog* dialog = open<CRectDialog>(*rect);
        EXPECT_EQ(dialog->leftBox()->text(), c.shown);
        EXPECT_EQ(dialog->thickness()->edit()->text(), c.shown);
        click(dialog->fillOn()); // any change applies every box
        retype(dialog->thickness()->edit(), "9");
        retype(dialog->thickness()->edit(), c.shown); // and back
        EXPECT_EQ(rect->bounds.left, c.left);
        EXPECT_EQ(rect->borderWidth, c.left);
        rect->CloseDialog();
        objects.clear();
    }
}

TEST_F(PropertyDialogTest, TheUnitsButtonRefreshesEveryOpenDialog)
{
    auto rect = makeRect();
    CGrCircle circle;
    circle.center = {1000, -2000};
    circle.radius = 500;
    CRectDialog* rectDialog = open<CRectDialog>(*rect);
    CCircleDialog* circleDialog = open<CCircleDialog>(circle);
    EXPECT_EQ(rectDialog->unitsButton()->text(), "mm");

    click(rectDialog->unitsButton());
    EXPECT_EQ(commands, std::vector<int>{Cmd::CycleUnits});
    EXPECT_EQ(rectDialog->unitsButton()->text(), "inch");
    EXPECT_EQ(rectDialog->widthBox()->text(), "2.00");
    EXPECT_EQ(circleDialog->unitsButton()->text(), "inch");
    EXPECT_EQ(circleDialog->yBox()->text(), "2.00");
    EXPECT_EQ(circleDialog->radiusBox()->text(), "0.50");
    EXPECT_EQ(rect->bounds, (Rect{100, -1600, 2100, -600})) << "refreshing writes nothing back";

    click(circleDialog->unitsButton());
    EXPECT_EQ(rectDialog->widthBox()->text(), "2000");
    click(circleDialog->unitsButton());
    EXPECT_EQ(rectDialog->widthBox()->text(), "50.8");
}

TEST_F(PropertyDialogTest, AColourPickAppliesToItsOwnPairOnly)
{
    auto rect = makeRect();
    CRectDialog* dialog = open<CRectDialog>(*rect);
    EXPECT_EQ(dialog->fillSwatch()->color, rgb(198, 198, 240));
    EXPECT_EQ(dialog->fillSpectrum()->color, rgb(198, 198, 240));

    const QPoint darkRed(0, dialog->fillSpectrum()->contentsRect().height() - 3);
    const ColorRef picked = dialog->fillSpectrum()->ColorAt(darkRed);
    pressSpectrum(dialog->fillSpectrum(), darkRed);
    EXPECT_EQ(rect->fillColor, rgb(198, 198, 240)) << "the pick is posted";
    QApplication::processEvents();
    EXPECT_EQ(rect->fillColor, picked);
    EXPECT_EQ(dialog->fillSwatch()->color, picked);
    EXPECT_EQ(rect->borderColor, rgb(0, 0, 200));

    prompts.colors.push_back(rgb(10, 20, 30));
    click(dialog->borderSwatch());
    QApplication::processEvents();
    EXPECT_EQ(rect->borderColor, rgb(10, 20, 30));
    EXPECT_EQ(dialog->borderSpectrum()->color, rgb(10, 20, 30));
    EXPECT_EQ(rect->fillColor, picked);
}

TEST_F(PropertyDialogTest, TheSpinArrowsStepTheThicknessShownByOne)
{
    auto rect = makeRect();
    rect->borderWidth = 50; // 1.3 mm
    CRectDialog* dialog = open<CRectDialog>(*rect);
    dialog->thickness()->stepBy(1);
    EXPECT_EQ(dialog->thickness()->edit()->text(), "2.3");
    EXPECT_EQ(rect->borderWidth, 91);
    QTest::keyClick(dialog->thickness()->edit(), Qt::Key_Down);
    QTest::keyClick(dialog->thickness()->edit(), Qt::Key_Down);
    EXPECT_EQ(dialog->thickness()->edit()->text(), "0.3");
    EXPECT_EQ(rect->borderWidth, 12);
    QTest::keyClick(dialog->thickness(), Qt::Key_Return);
    EXPECT_FALSE(rect->dialogOpen()) << "Enter in the box is OK";
    EXPECT_EQ(rect->borderWidth, 12);
}

TEST_F(PropertyDialogTest, TheCircleFillsOnlyWhileOnIsChecked)
{
    CGrCircle circle;
    circle.fillColor = rgb(1, 2, 3);
    CCircleDialog* dialog = open<CCircleDialog>(circle);
    EXPECT_TRUE(dialog->fillOn()->isChecked());
    click(dialog->fillOn());
    EXPECT_EQ(circle.fillColor, 0xFFFFFFFFu);
    click(dialog->fillOn());
    EXPECT_EQ(circle.fillColor, rgb(1, 2, 3));

    CGrCircle unfilled;
    unfilled.fillColor = kNoColor;
    CCircleDialog* second = open<CCircleDialog>(unfilled);
    EXPECT_FALSE(second->fillOn()->isChecked());
    click(second->fillOn());
    EXPECT_EQ(unfilled.fillColor, kNoColor) << "no colour picked yet";
    prompts.colors.push_back(rgb(0, 200, 0));
    click(second->fillSwatch());
    QApplication::processEvents();
    EXPECT_EQ(unfilled.fillColor, rgb(0, 200, 0));
}

TEST_F(PropertyDialogTest, TheCircleDialogEditsCentreRadiusAndBorder)
{
    CGrCircle circle;
    circle.center = {1000, -2000};
    circle.radius = 500;
    circle.borderWidth = 10;
    circle.borderColor = rgb(9, 9, 9);
    CCircleDialog* dialog = open<CCircleDialog>(circle);
    EXPECT_EQ(dialog->xBox()->text(), "25.4");
    EXPECT_EQ(dialog->yBox()->text(), "50.8");
    retype(dialog->yBox(), "25.4");
    EXPECT_EQ(circle.center.y, -1000);
    retype(dialog->radiusBox(), "2.54");
    EXPECT_EQ(circle.radius, 100);
    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(circle.center, (Point{1000, -2000}));
    EXPECT_EQ(circle.radius, 500);
    EXPECT_EQ(circle.borderWidth, 10);
    EXPECT_EQ(circle.borderColor, rgb(9, 9, 9));
}

TEST_F(PropertyDialogTest, LineStylesAreOfferedOnlyForTheThicknessTextOne)
{
    CGrLine line; // width 3 shows as 0.1 mm
    line.lineStyle = 0;
    CLineDialog* dialog = open<CLineDialog>(line);
    const auto& styles = dialog->styleButtons();
    EXPECT_TRUE(styles[0]->isChecked());
    EXPECT_FALSE(styles[2]->isEnabled());

    retype(dialog->thickness()->edit(), "1");
    EXPECT_EQ(line.lineWidth, 39);
    for (QRadioButton* b : styles)
        EXPECT_TRUE(b->isEnabled());
    click(styles[3]);
    EXPECT_EQ(line.lineStyle, 3);
    EXPECT_TRUE(styles[3]->isChecked());
    EXPECT_FALSE(styles[0]->isChecked());

    retype(dialog->thickness()->edit(), "1.0");
    EXPECT_FALSE(styles[3]->isEnabled()) << "exactly the text 1";
    click(buttonWithText(dialog, "OK"));
    EXPECT_EQ(line.lineStyle, 3);
    EXPECT_EQ(line.lineWidth, 39);
}

TEST_F(PropertyDialogTest, ALineStyleOutOfRangeChecksNoButtonAndSavesAsMinusOne)
{
    units.setMode(2);
    CGrLine line;
    line.lineStyle = 9;
    line.lineWidth = 1;
    CLineDialog* dialog = open<CLineDialog>(line);
    for (QRadioButton* b : dialog->styleButtons()) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }
    prompts.colors.push_back(rgb(5, 6, 7));
    click(dialog->swatch());
    QApplication::processEvents();
    EXPECT_EQ(line.lineColor, rgb(5, 6, 7));
    EXPECT_EQ(line.lineStyle, -1);
    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(line.lineStyle, 9);
    EXPECT_EQ(line.lineColor, 0u);
}

TEST_F(PropertyDialogTest, ATypedPictureFileTakesEffectAtTheNextChangeAndStaysAfterCancel)
{
    TempDir dir;
    const QString file = dir.filePath("logo.bmp");
    ASSERT_TRUE(QImage(2, 3, QImage::Format_RGB32).save(file, "BMP"));
    CGrPicture picture;
    picture.bounds = {100, -100, 300, -400};
    CBitmapDialog* dialog = open<CBitmapDialog>(picture);
    EXPECT_EQ(dialog->topBox()->text(), "2.54");
    EXPECT_EQ(dialog->heightBox()->text(), "7.62");

    retype(dialog->fileBox(), file);
    EXPECT_TRUE(picture.fileName.empty()) << "the file box applies nothing by itself";
    retype(dialog->leftBox(), "5.08");
    EXPECT_EQ(picture.fileName, file.toStdString());
    ASSERT_TRUE(picture.image);
    EXPECT_EQ(picture.image->width(), 2);

    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(picture.bounds, (Rect{100, -100, 300, -400}));
    EXPECT_EQ(picture.fileName, file.toStdString()) << "Cancel does not put the file back";
}

TEST_F(PropertyDialogTest, OkAppliesATypedPictureFile)
{
    TempDir dir;
    // A Russian desktop's Pictures folder: nothing on the way may narrow it.
    ASSERT_TRUE(QDir(dir.filePath({})).mkpath(QString::fromUtf8("Изображения")));
    const QString file = dir.filePath(QString::fromUtf8("Изображения/logo.bmp"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(file, "BMP"));
    CGrPicture picture;
    CBitmapDialog* dialog = open<CBitmapDialog>(picture);
    retype(dialog->fileBox(), file);
    click(buttonWithText(dialog, "OK"));
    EXPECT_EQ(picture.fileName, file.toStdString());
    EXPECT_TRUE(picture.image);
}

TEST_F(PropertyDialogTest, APictureBorderStartsOnExactlyWhenItIsPositive)
{
    struct Case {
        int32_t borderWidth;
        bool on;
        int32_t afterApply;
    };
    // One unit once showed as 0.0 mm, started off and was lost at the next
    // change; a negative border is off and goes.
    for (const Case& c : {Case{1, true, 1}, Case{50, true, 50}, Case{-100, false, 0}}) {
        CGrPicture picture;
        picture.bounds = {100, -100, 300, -400};
        picture.borderWidth = c.borderWidth;
        CBitmapDialog* dialog = open<CBitmapDialog>(picture);
        EXPECT_EQ(dialog->borderOn()->isChecked(), c.on) << c.borderWidth;
        retype(dialog->widthBox(), "5.08");
        EXPECT_EQ(picture.borderWidth, c.afterApply) << c.borderWidth;
        picture.CloseDialog();
        objects.clear();
    }
}

TEST_F(PropertyDialogTest, BrowsingSetsThePictureAndShowsItsPath)
{
    TempDir dir;
    const QString file = dir.filePath("new.bmp");
    ASSERT_TRUE(QImage(3, 2, QImage::Format_RGB32).save(file, "BMP"));
    CGrPicture picture;
    picture.fileName = "old.bmp";
    CBitmapDialog* dialog = open<CBitmapDialog>(picture);
    EXPECT_EQ(dialog->fileBox()->text(), "old.bmp");

    prompts.fileNames = {QString(), file}; // Cancel, then a file
    click(dialog->browseButton());
    EXPECT_EQ(picture.fileName, "old.bmp");
    const int before = repaints;
    click(dialog->browseButton());
    ASSERT_EQ(prompts.fileRequests.size(), 2u);
    EXPECT_EQ(prompts.fileRequests[1].initialPath, "old.bmp");
    EXPECT_EQ(prompts.fileRequests[1].filters, (QStringList{"Pictures (*.bmp *.jpg *.jpeg *.jpe *.png)", "All Files (*)"}));
    EXPECT_TRUE(prompts.fileRequests[1].fileMustExist);
    EXPECT_EQ(picture.fileName, file.toStdString());
    EXPECT_TRUE(picture.image);
    EXPECT_EQ(dialog->fileBox()->text(), file);
    EXPECT_EQ(repaints, before) << "browsing itself repaints nothing";
}

TEST_F(PropertyDialogTest, TheTextDialogEditsTheTextLive)
{
    CGrText text;
    text.text = "DE <CALL> caf\u00E9 \u0141\u00F3d\u017A";
    CTextDialog* dialog = open<CTextDialog>(text);
    EXPECT_EQ(dialog->textBox()->toPlainText(), QString::fromUtf8("DE <CALL> café Łódź"));
    dialog->textBox()->moveCursor(QTextCursor::End);
    typeText(dialog->textBox(), QString::fromUtf8("!東京"));
    EXPECT_EQ(text.text, "DE <CALL> caf\u00E9 \u0141\u00F3d\u017A!\u6771\u4EAC");
    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(text.text, "DE <CALL> caf\u00E9 \u0141\u00F3d\u017A");
}

TEST_F(PropertyDialogTest, EnterInTheTextBoxStartsALineThatTheTemplateStoresAsCrLf)
{
    CGrText text;
    text.text = "DE <CALL>\r\n73"; // as a template holds it
    CTextDialog* dialog = open<CTextDialog>(text);
    QPlainTextEdit* box = dialog->textBox();
    EXPECT_EQ(box->toPlainText(), "DE <CALL>\n73");
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "GL");
    EXPECT_EQ(text.text, "DE <CALL>\r\n73\r\nGL");
    EXPECT_TRUE(ui.dialogOf(text)) << "Enter in the box is a line break, not OK";
    // Lone CR or LF from another program's file show as breaks too.
    EXPECT_EQ(CTextDialog::boxText("a\rb\nc"), "a\nb\nc");

    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(ui.dialogOf(text)) << "Ctrl+Enter is OK";
    EXPECT_EQ(text.text, "DE <CALL>\r\n73\r\nGL");
}

TEST_F(PropertyDialogTest, TheCodePickerInsertsTheChosenCodeAtTheCursor)
{
    CGrText text;
    text.text = "DE  73";
    CTextDialog* dialog = open<CTextDialog>(text);
    QPlainTextEdit* box = dialog->textBox();
    FieldCodePicker* picker = dialog->codePicker();
    for (const TextCode& code : textCodes())
        EXPECT_TRUE(picker->codeAction(QString::fromLatin1(code.name))) << code.name << " is missing";
    QTextCursor at = box->textCursor();
    at.setPosition(3);
    box->setTextCursor(at);

    picker->indexAction(1)->trigger();
    ASSERT_TRUE(picker->codeAction("CALL"));
    EXPECT_EQ(picker->codeAction("CALL")->text(), "<CALL1>");
    picker->codeAction("CALL")->trigger();
    EXPECT_EQ(box->toPlainText(), "DE <CALL1> 73");
    EXPECT_EQ(text.text, "DE <CALL1> 73") << "the insertion applies";
    EXPECT_EQ(box->textCursor().position(), 10) << "the cursor follows the code";

    // The index stays chosen; the DDE items are plain tags only.
    picker->codeAction("BAND")->trigger();
    picker->ddeAction("CALL")->trigger();
    EXPECT_EQ(box->toPlainText(), "DE <CALL1><BAND1><CALL> 73");
    EXPECT_FALSE(picker->ddeAction("MYCALL")) << "MYCALL takes no DDE item";
    picker->indexAction(0)->trigger();
    EXPECT_EQ(picker->codeAction("CALL")->text(), "<CALL>");
    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(text.text, "DE  73");
}

TEST_F(PropertyDialogTest, TheFontDialogGetsAndGivesTheHeightAsTheTextStoresIt)
{
    CGrText text; // height -300
    struct Offered : ScriptedPrompts {
        std::optional<FontChoice> seen;
        std::optional<FontChoice> answer;
        std::optional<FontChoice> chooseFont(const FontChoice& initial) override
        {
            seen = initial;
            return answer;
        }
    };
    Offered offered;
    dialogPrompts = &offered;
    CTextDialog* dialog = open<CTextDialog>(text);
    text.textColor = rgb(1, 2, 3);
    dialog->refresh();
    click(dialog->fontButton());
    ASSERT_TRUE(offered.seen);
    EXPECT_EQ(offered.seen->font.height, -300);
    EXPECT_EQ(offered.seen->color, rgb(1, 2, 3));
    EXPECT_EQ(dialog->workingFont, defaultTextFont()) << "Cancel changes nothing";

    FontChoice chosen{defaultTextFont(), rgb(255, 0, 0)};
    chosen.font.height = -500; // 36 points
    chosen.font.setFace("Courier New");
    offered.answer = chosen;
    const int before = repaints;
    click(dialog->fontButton());
    EXPECT_EQ(text.font.height, -500);
    EXPECT_EQ(text.font.face(), "Courier New");
    EXPECT_EQ(text.textColor, rgb(255, 0, 0)) << "the colour chosen becomes the text colour";
    EXPECT_GT(repaints, before);

    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(text.font, defaultTextFont());
    EXPECT_EQ(text.textColor, 0u);
}

TEST_F(PropertyDialogTest, OnlyAChangeOfWhatTheTemplateStoresMarksItModified)
{
    // Opened and left by Cancel, by OK, after the unit went round, after a
    // box was typed on to no number and back, after a cancelled font dialog.
    auto rect = makeRect();
    rect->bounds.left = 833; // shows rounded in inches
    CRectDialog* dialog = open<CRectDialog>(*rect);
    click(buttonWithText(dialog, "Cancel"));
    dialog = open<CRectDialog>(*rect);
    for (int i = 0; i < 3; ++i)
        click(dialog->unitsButton());
    QLineEdit* left = dialog->leftBox();
    left->setFocus();
    QTest::keyClick(left, Qt::Key_End);
    QTest::keyClick(left, Qt::Key_X);
    QTest::keyClick(left, Qt::Key_Backspace);
    EXPECT_EQ(left->text(), "21.16");
    click(buttonWithText(dialog, "OK"));
    EXPECT_EQ(rect->bounds.left, 833);

    CGrText text;
    text.text = "DE <CALL>";
    CTextDialog* textDialog = open<CTextDialog>(text);
    prompts.fonts = {std::nullopt};
    click(textDialog->fontButton());
    click(buttonWithText(textDialog, "Ok"));
    EXPECT_EQ(marks, 0);

    // A value applied marks it, and the mark stays when the box is typed
    // back: the values on the way were applied and drawn.
    dialog = open<CRectDialog>(*rect);
    retype(dialog->leftBox(), "2");
    EXPECT_EQ(marks, 1);
    retype(dialog->leftBox(), "21.16");
    EXPECT_EQ(rect->bounds.left, 833);
    click(buttonWithText(dialog, "OK"));
    EXPECT_GT(marks, 1);

    // Cancel putting the opening values back marks it too: they may differ
    // from what was saved meanwhile.
    dialog = open<CRectDialog>(*rect);
    marks = 0;
    click(dialog->fillOn());
    EXPECT_EQ(marks, 1);
    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(rect->fillOn, 1);

    // A picture chosen through "..." changes the file the template names.
    TempDir dir;
    const QString file = dir.filePath("new.bmp");
    ASSERT_TRUE(QImage(3, 2, QImage::Format_RGB32).save(file, "BMP"));
    CGrPicture picture;
    CBitmapDialog* bitmapDialog = open<CBitmapDialog>(picture);
    marks = 0;
    prompts.fileNames = {file};
    click(bitmapDialog->browseButton());
    EXPECT_EQ(marks, 1);
}

TEST_F(PropertyDialogTest, DeletingAnObjectClosesItsDialogWithoutRestoringAnything)
{
    auto rect = makeRect();
    CRectDialog* dialog = open<CRectDialog>(*rect);
    QPointer<CRectDialog> window(dialog);
    retype(dialog->leftBox(), "10");
    // A colour pick is still on its way when the object goes.
    pressSpectrum(dialog->fillSpectrum(), {1, 1});
    objects.clear();
    rect.reset();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isAttached());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// Left and Top place the box the text covers, turned or not, exactly at
// the length typed; a box left alone does not pull the text back after a
// drag or a turn; Cancel puts everything back.
TEST_F(PropertyDialogTest, TheTextDialogPlacesTurnsAlignsAndFitsTheText)
{
    CGrText text;
    text.text = "DL1ABC";
    text.bounds = {1000, -1000, 2500, -1300};
    const Rect startBounds = text.bounds;
    const LogFont startFont = text.font;
    CTextDialog* dialog = open<CTextDialog>(text);
    EXPECT_EQ(dialog->leftField()->value(), 1000);
    EXPECT_EQ(dialog->topField()->value(), 1000);
    EXPECT_FALSE(dialog->fitWidthField()->box()->isEnabled());

    retype(dialog->leftField()->box(), "20"); // mm: 787.4 units
    EXPECT_EQ(text.shownBox().left, 787);
    retype(dialog->topField()->box(), "15");  // 590.6 below the corner
    EXPECT_EQ(text.shownBox().bottom, -591);
    EXPECT_EQ(text.bounds.right - text.bounds.left, 1500) << "moved, not resized";

    text.refPoint = {100, 0}; // a drag while the dialog is open
    dialog->rotationBox()->setFocus();
    dialog->rotationBox()->setValue(90);
    EXPECT_EQ(text.rotation(), 900);
    EXPECT_EQ(text.font.escapement, 900);
    EXPECT_EQ(text.refPoint, (Point{100, 0})) << "the drag stays";
    // The boxes follow the turned box.
    EXPECT_EQ(dialog->leftField()->value(), text.shownBox().left);
    EXPECT_EQ(dialog->topField()->value(), -text.shownBox().bottom);

    dialog->alignBox()->setCurrentIndex(2);
    dialog->anchorBox()->setCurrentIndex(1);
    EXPECT_EQ(text.layout.align, TextAlign::Right);
    EXPECT_EQ(text.layout.anchor, TextAlign::Centre);
    click(dialog->shrinkBox());
    EXPECT_TRUE(text.layout.shrinkToFit);
    EXPECT_EQ(text.layout.fitWidth, 1500) << "the box's width when switched on";
    EXPECT_TRUE(dialog->fitWidthField()->box()->isEnabled());
    retype(dialog->fitWidthField()->box(), "40");
    EXPECT_EQ(text.layout.fitWidth, 1575);
    click(dialog->slashedZeroBox());
    EXPECT_TRUE(text.layout.slashedZero);

    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(text.bounds, startBounds);
    EXPECT_EQ(text.font, startFont);
    EXPECT_EQ(text.layout, TextLayout{});
}

TEST_F(PropertyDialogTest, TheLineDialogMovesEachEndPointExactly)
{
    CGrLine line; // (1000, -1000) to (200, -1000)
    CLineDialog* dialog = open<CLineDialog>(line);
    const auto& ends = dialog->endFields();
    EXPECT_EQ(ends[0]->value(), 1000);
    EXPECT_EQ(ends[1]->value(), 1000);
    EXPECT_EQ(ends[2]->value(), 200);

    retype(ends[0]->box(), "10");
    EXPECT_EQ(line.start, (Point{394, -1000}));
    retype(ends[3]->box(), "30");
    EXPECT_EQ(line.end, (Point{200, -1181}));

    line.MoveBy(-100, 0); // hitPart 0 moves nothing; move both by hand
    line.start.x += 100;
    line.end.x += 100;
    click(dialog->styleButtons()[0]);
    EXPECT_EQ(line.start, (Point{494, -1000})) << "an untouched box keeps the drag";
    EXPECT_EQ(line.end, (Point{300, -1181}));

    click(buttonWithText(dialog, "Cancel"));
    EXPECT_EQ(line.start, (Point{1000, -1000}));
    EXPECT_EQ(line.end, (Point{200, -1000}));
}

TEST_F(PropertyDialogTest, TheBarcodeDialogPreviewsTheShownContactAndEditsEveryField)
{
    QsoRecord r;
    r.call = "R1ANZ";
    r.name = "Сергей";
    r.mode = "CW";
    shown.append(r);
    CGrBarcode barcode;
    barcode.bounds = {100, -1100, 1100, -100};
    barcode.content = "<CALL> <MODE>";
    CBarcodeDialog* dialog = open<CBarcodeDialog>(barcode);
    EXPECT_EQ(dialog->previewText()->text(), "R1ANZ CW");
    const QImage& preview = dialog->previewImage();
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(decodeWithZxing(preview), std::vector<std::string>{"R1ANZ CW"}) << "the preview is a code that reads";
    EXPECT_TRUE(dialog->correctionBox()->isEnabled());
    EXPECT_FALSE(dialog->humanReadableBox()->isEnabled());

    // Each control applies at once; a kind change takes that kind's quiet zone.
    dialog->contentBox()->setPlainText("<CALL> <NAME>");
    EXPECT_EQ(barcode.content, "<CALL> <NAME>");
    EXPECT_EQ(dialog->previewText()->text(), "R1ANZ Сергей");
    dialog->kindBox()->setCurrentIndex(int(BarcodeKind::Code128));
    EXPECT_EQ(barcode.kind, BarcodeKind::Code128);
    EXPECT_EQ(barcode.quietZone, 10);
    EXPECT_FALSE(dialog->correctionBox()->isEnabled());
    EXPECT_TRUE(dialog->humanReadableBox()->isEnabled());
    EXPECT_TRUE(dialog->previewText()->text().contains("cannot hold")) << "Code 128 has no Cyrillic";
    dialog->humanReadableBox()->click();
    EXPECT_FALSE(barcode.humanReadable);
    dialog->quietZoneBox()->setValue(3);
    EXPECT_EQ(barcode.quietZone, 3);

    // A preset fills the content.
    QMenu* presets = dialog->presetButton()->menu();
    ASSERT_TRUE(presets);
    ASSERT_EQ(presets->actions().size(), 2);
    presets->actions()[0]->trigger();
    EXPECT_EQ(barcode.content, "<CALL> <DATE> <TIME> <BAND> <MODE> <RSTS>");

    dialog->reject();
    EXPECT_EQ(barcode.kind, BarcodeKind::QrCode) << "Cancel puts back what was there";
    EXPECT_EQ(barcode.content, "<CALL> <MODE>");
    EXPECT_EQ(barcode.quietZone, 4);
    EXPECT_TRUE(barcode.humanReadable);
}
