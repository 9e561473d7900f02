// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cardwise_app.h"
#include "app/grid_dialog.h"
#include "app/main_frame.h"
#include "card/card_document.h"
#include "card/gr_circle.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "card/template_file.h"
#include "command_tables.h"
#include "dialogs/color_controls.h"
#include "dialogs/property_dialog.h"
#include "dialogs/property_dialog_host.h"
#include "dialogs/qt_prompts.h"
#include "dialogs/rect_dialog.h"
#include "dialogs/text_dialog.h"
#include "platform/commands.h"
#include "platform/ini_file.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "cups_fixture.h"
#include "scripted_prompts.h"
#include "foreign_files.h"
#include "temp_dir.h"
#include "view/cardwise_view.h"
#include "view/object_geometry.h"
#include "view/pdf_sheet_printer.h"
#include "view/print_commands.h"
#include "view/qsl_entry.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <limits>

#include <gtest/gtest.h>

#include <QWheelEvent>
#include <algorithm>
#include <tuple>

namespace {

// Builds a printer that needs no hardware: it writes PDF. marginsMm is passed twice, once as the
// margins in use and once as the smallest margins the layout allows, so the two agree. No output
// file is named here; a test that really prints calls setOutputFileName itself before handing the
// printer to choose().
std::unique_ptr<QPrinter> pdfPrinter(QPageSize size, QMarginsF marginsMm)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(
        QPageLayout(size, QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter, marginsMm));
    return printer;
}

// The program in a folder of its own, printing on a PDF "printer" with
// 6.35 mm (0.25 in) margins, its questions scripted.
struct MainWindowTest : testing::Test {
    TempDir dir;
    ScriptedPrompts prompts;
    // Declared last and therefore destroyed first: the app points to prompts and writes its
    // settings into dir, so both have to outlive it.
    std::unique_ptr<CCardwiseApp> app;

    // Every path lies below dir, so a test cannot touch the settings or the queue of the person
    // running it. Two apps started in one test get the same paths, and the second reads the
    // settings file the first one left.
    CCardwiseApp::Options options() const
    {
        CCardwiseApp::Options o;
        o.paths.programFolder = dir.path() + "/";
        o.paths.settingsFile = dir.filePath("cardwise.ini");
        o.paths.queueFolder = dir.filePath("PrintQueue") + "/";
        // A relative template name on the command line is looked up here. The folder is not
        // created by the fixture; the test that needs it makes it.
        o.startFolder = dir.filePath("home");
        o.changeFolder = false;
        o.installPrompts = false;
        return o;
    }

    // Builds the app, replaces whatever would wait for a user, and only then runs InitInstance
    // with the arguments. With expectWindow false it stops after checking that InitInstance
    // refused, because there is no window to show; app stays alive so that the exit code can be
    // read.
    void start(const QStringList& args = {}, bool expectWindow = true)
    {
        // The new app is built before the assignment destroys an old one. A test that starts twice
        // therefore calls app.reset() in between, so that the first app has written its settings
        // before the second reads them.
        app = std::make_unique<CCardwiseApp>(options());
        // The prompts must be in place before InitInstance: opening the last template or one named
        // on the command line can already report a missing file.
        app->state().setPrompts(&prompts);
        app->view().logic().ui().setPrompts(&prompts, &prompts);
        // Set before InitInstance, so that the first page is laid out for this printer. Its
        // margins of 6.35 mm are 250 thousandths of an inch, which is where the page origin of
        // (-250, 250) in the tests comes from.
        app->currentPrinter().choose(pdfPrinter(QPageSize(QPageSize::Letter), QMarginsF(6.35, 6.35, 6.35, 6.35)));
        // Answers Print Setup as if cancelled. Without it, the command would open a modal dialog
        // and the test would hang.
        app->printSetupDialog = [](QPrinter&) { return false; };
        EXPECT_EQ(app->InitInstance(args), expectWindow);
        if (expectWindow) {
            app->frame().resize(900, 700);
            // Keys and shortcuts go to the active window's focus widget, and grabbing pixels needs
            // a laid-out window. So the frame is waited for, activated, and the view given the
            // focus before the test goes on.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&app->frame()));
            QApplication::setActiveWindow(&app->frame());
            view().setFocus();
        }
    }

    ~MainWindowTest() override
    {
        // Ends the program while the fixture is still whole, since closing down writes the
        // settings file.
        app.reset();
    }

    CCardwiseDoc& doc() { return app->document(); }
    CCardwiseView& view() { return app->view(); }
    QWidget* viewport() { return view().viewport(); }
    CardView& logic() { return view().logic(); }

    // The client pixel that shows card point p in the page frame.
    QPoint px(Point p)
    {
        // The calculation is written out here rather than taken from the view, so that it can
        // serve as an independent check on where the view paints and hits. It reads zoom and
        // scroll at the time of the call; a pixel kept across a zoom or a scroll no longer shows
        // the same card point.
        const CardView& v = logic();
        // The page starts 50 units in from the viewport's corner. For x = 1500 with the origin at
        // -250 and no scroll that is 1500 + 50 + 250 = 1800 units, or about 173 pixels at 96 dpi.
        // One pixel is then about 10.4 units, hence the tolerance of 11 in many checks.
        const int x = mulDiv(p.x + 50 - v.pageOrigin.x - v.scroll.x, v.displayDpiX(), 1000);
        // Card y grows upwards and pixel y downwards, so the sum is negated: y = -1500 with the
        // origin at 250 gives -(-1500 - 50 - 250) = 1800 units down.
        const int y = mulDiv(-(p.y - 50 - v.pageOrigin.y - v.scroll.y), v.displayDpiY(), 1000);
        return {x, y};
    }

    // Sends one event to the viewport. As in Qt, button is the one that changed and buttons the
    // state after the event: a press includes the button in both, a release has it in button
    // alone, and a move during a drag has it in buttons alone.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton,
               Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(at), viewport()->mapToGlobal(QPointF(at)), button, buttons, mods);
        QApplication::sendEvent(viewport(), &event);
        // Menus and buttons follow when control is back in the event loop.
        QApplication::processEvents();
    }
    // Runs a command by number through the router, past menus and keys. The result is whether the
    // router ran it; the events are processed first, so that enabled states and panes are up to
    // date when the caller looks.
    bool run(int command)
    {
        const bool ran = app->router().execute(command);
        QApplication::processEvents();
        return ran;
    }
    void hover(QPoint at) { mouse(QEvent::MouseMove, at); }
    // A complete left-button drag. The modifiers are held from press to release, since they change
    // what the drag does: Alt turns snapping off, Shift keeps a picture's proportions.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The move without a button makes the object under the pointer the current one, and the
        // press then acts on that.
        hover(from);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
        // Goes through the middle, so that the drag is made of two moves and has to add up
        // correctly over both.
        const QPoint mid = (from + to) / 2;
        mouse(QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, mods);
    }
    // The move comes first here too, because the click acts on the object the pointer was last
    // over. With no modifier the press or release brings up a menu, which prompts answers unless
    // the test has put in a real one.
    void rightClick(QPoint at, Qt::KeyboardModifiers mods)
    {
        hover(at);
        mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton, mods);
        mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton, mods);
    }

    // Appends straight to the document, on top of what is there, without going through the New
    // Rect command. The document owns the rectangle. After an undo the tests look the object up in
    // doc().objects() again instead of using this reference.
    CGrRect& addRect(Rect bounds, const char* tag = "")
    {
        auto rect = std::make_unique<CGrRect>();
        rect->bounds = bounds;
        rect->tag = tag;
        return static_cast<CGrRect&>(doc().appendObject(std::move(rect)));
    }

    QAction* action(int command) { return app->frame().action(command); }
};

// A square inch in thousandths of an inch, in the order left, top, right, bottom. Because y is
// negative down the card, top (-2000) is the lower edge on the screen and bottom (-1000) the upper
// one. Its middle, (1500, -1500), is where most tests point.
const Rect kRect{1000, -2000, 2000, -1000};

} // namespace

TEST_F(MainWindowTest, StartsWithANewTemplateOnTheCurrentPrintersPage)
{
    start();
    // The [*] is Qt's placeholder for the changed mark. windowTitle() returns it as it stands,
    // whether or not the document is modified, so the title alone says nothing about changes.
    EXPECT_EQ(app->frame().windowTitle(), "QSL[*] - Cardwise");
    EXPECT_TRUE(doc().objects().empty());
    // A margin of 0.25 in puts the paper's corner 250 units left of and 250 above the zero point.
    // Letter paper of 8.5 by 11 in is 8500 by 11000 units.
    EXPECT_EQ(logic().pageOrigin, (Point{-250, 250}));
    EXPECT_EQ(logic().paperSize, (Size{8500, 11000}));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    EXPECT_EQ(app->frame().messagePane()->text(), "Ready");
    EXPECT_TRUE(app->frame().toolBar()->isVisible());
}

// Joins the tooltips into one string with | for a separator, so that a button moved, added or
// dropped shows up as a difference in a single comparison.
TEST_F(MainWindowTest, ToolbarHasItsButtonsInOrderWithTooltips)
{
    start();
    QStringList tips;
    for (QAction* a : app->frame().toolBar()->actions())
        tips << (a->isSeparator() ? QString("|") : a->toolTip());
    EXPECT_EQ(tips.join(','), "New,Open,Save,|,New QSL,Print,Print Queue,Delete the Queue,|,New Rect,New Circle,"
                              "New Line,New Text,New Image,New Barcode,|,Delete object,|,Duplicate,|,Media type: QSL,"
                              "Media type: labels,Media type: paper,|,Show contact data,Other side of the card,|,Grid,Snap,|,"
                              "Undo,Redo,|,"
                              "Zoom Out,Zoom In,Whole Card,|,Align Left Edges,Align Centers,Align Right Edges,"
                              "Align Tops,Align Middles,Align Bottoms,Distribute Horizontally,"
                              "Distribute Vertically,Center on Card Horizontally,Center on Card Vertically");
    for (QAction* a : app->frame().toolBar()->actions()) {
        if (a->isSeparator())
            continue;
        // An action without an icon gives an empty pixmap, and QIcon does not enlarge a smaller
        // one, so equal sizes prove that a picture of at least 16 by 15 is there.
        EXPECT_EQ(a->icon().pixmap(16, 15).size(), QSize(16, 15)) << a->toolTip().toStdString();
    }
}

// The text after the tab is only a hint that Qt prints at the right of the item; it binds nothing.
// The test therefore also presses two of the keys, so that the hints and the real key table cannot
// drift apart unnoticed.
TEST_F(MainWindowTest, MenusShowTheKeysTheyAreBoundTo)
{
    start();
    QStringList popups;
    for (QAction* a : app->frame().menuBar()->actions())
        popups << a->text();
    EXPECT_EQ(popups, (QStringList{"&File", "&Edit", "&View", "Media", "New", "&Arrange", "&Help"}));

    QStringList edit;
    // Separators and submenus are left out; the list holds just the items that run a command.
    for (QAction* a : app->frame().popup("&Edit")->actions())
        if (!a->isSeparator() && !a->menu())
            edit << a->text();
    EXPECT_EQ(edit, (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "Cu&t\tCtrl+X", "&Copy\tCtrl+Ins",
                                 "&Paste\tCtrl+V", "Select &All\tCtrl+A", "Edit Object\tDblClk", "Delete Object\tDel", "Duplicate Object\tIns",
                                 "Move to the Bottom Layer\tPgDn", "Move to the Top Layer\tPgUp",
                                 "Raise One Layer\tCtrl+]", "Lower One Layer\tCtrl+[", "Enable Print Object\t+", "Rotate Text 90°"}));
    EXPECT_EQ(action(Cmd::MoveToBottom)->statusTip(), "Move to the Bottom Layer");
    EXPECT_EQ(action(Cmd::FileNew)->statusTip(), "Create a new document");

    // The keys the hints name do what the items do.
    addRect(kRect, "a");
    // Both rectangles lie in the same place and b was added last, so b is on top and the pointer
    // finds it first. Page Down then puts b at index 0, the bottom of the list.
    addRect(kRect, "b");
    hover(px({1500, -1500}));
    QTest::keyClick(viewport(), Qt::Key_PageDown);
    EXPECT_EQ(doc().objects()[0]->tag, "b");
    hover(px({1510, -1500}));
    QTest::keyClick(viewport(), Qt::Key_PageUp);
    EXPECT_EQ(doc().objects()[1]->tag, "a");
}

TEST_F(MainWindowTest, CommandsByKeyAndByNumber)
{
    start();
    QTest::keyClick(viewport(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_T, Qt::ControlModifier);
    // One object for each of the four keys, in the order pressed, so the circle from Ctrl+C is at
    // index 1.
    ASSERT_EQ(doc().objects().size(), 4u);
    EXPECT_EQ(doc().objects()[1]->GetRuntimeClass()->className, "CGrCircle");
    EXPECT_TRUE(doc().isModified());

    EXPECT_TRUE(run(Cmd::NewLine));
    EXPECT_EQ(doc().objects().size(), 5u);

    // Alt+V is Print Preview, not the View menu.
    int previews = 0;
    // Stands in for showing the preview dialog, which would otherwise wait for a user. It counts
    // by reference, so the test sees that Alt+V reached Print Preview exactly once.
    app->printing().showPreview = [&](QPrintPreviewDialog&) { ++previews; };
    QTest::keyClick(viewport(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(previews, 1);

    // Delete, Insert and keypad + act on the current object.
    CGrRect& rect = addRect(kRect.offset(0, -3000));
    // The rectangle moved down by 3000 covers y from -5000 to -4000, clear of what the New
    // commands placed, so the three keys act on it.
    hover(px({1500, -4500}));
    QTest::keyClick(viewport(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(rect.printEnabled, 0);
    QTest::keyClick(viewport(), Qt::Key_Insert);
    // Five objects from the commands and one from addRect make six; Insert makes the copy, seven,
    // and Delete takes one away again. rect is not read after that, since Delete may have removed
    // it.
    EXPECT_EQ(doc().objects().size(), 7u);
    QTest::keyClick(viewport(), Qt::Key_Delete);
    EXPECT_EQ(doc().objects().size(), 6u);
    // The main keyboard's + as well, shifted or not.
    CGrRect& last = addRect(kRect.offset(3000, -3000));
    hover(px({4500, -4500}));
    // Makes sure the keys below act on this rectangle, so that a failure points to the key and not
    // to the hover.
    ASSERT_EQ(logic().currentObject(), &last);
    QTest::keyClick(viewport(), Qt::Key_Plus);
    EXPECT_EQ(last.printEnabled, 0);
    QTest::keyClick(viewport(), Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(last.printEnabled, 1);
}

// Follows one pair of overlapping rectangles through hovering, moving, reshaping and a drag off
// the card. The parts build on each other: later points are chosen from where the earlier drags
// left the rectangles.
TEST_F(MainWindowTest, HoverAndDragWithTheMouse)
{
    start();
    CGrRect& lower = addRect(kRect, "lower");
    // Covers x from 1500 to 2500 and y from -2500 to -1500, so (1700, -1700) lies in both
    // rectangles and the stacking order has to decide.
    CGrRect& upper = addRect(kRect.offset(500, -500), "upper");
    doc().setModifiedFlag(false);

    // The topmost object under the pointer is current, with its cursor.
    hover(px({1700, -1700}));
    EXPECT_EQ(logic().currentObject(), &upper);
    EXPECT_EQ(viewport()->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_TRUE(action(Cmd::DeleteObject)->isEnabled());

    // Its body moves with the pointer, as far as the pointer goes.
    const Rect before = upper.bounds;
    drag(px({1700, -1700}), px({2700, -2200}));
    // The pointer moves in whole pixels, so the distance is right to about one pixel, 10.4 units
    // at 96 dpi. The width, checked below, has to stay exact.
    EXPECT_NEAR(upper.bounds.left - before.left, 1000, 11);
    EXPECT_NEAR(upper.bounds.top - before.top, -500, 11);
    EXPECT_EQ(upper.bounds.width(), before.width());
    EXPECT_EQ(lower.bounds, kRect);
    EXPECT_TRUE(doc().isModified());

    // A corner reshapes.
    const Point corner{lower.bounds.left, lower.bounds.top};
    hover(px(corner));
    // Code 1 is the corner at left and top, which is the lower left one on the screen because top
    // is the smaller y. The body shows the four-arrow cursor, a corner the plain arrow.
    EXPECT_EQ(logic().hitCode.raw(), 1);
    EXPECT_EQ(viewport()->cursor().shape(), Qt::ArrowCursor);
    drag(px(corner), px({corner.x - 500, corner.y + 200}));
    EXPECT_NEAR(lower.bounds.left, corner.x - 500, 11);
    EXPECT_NEAR(lower.bounds.top, corner.y + 200, 11);
    EXPECT_EQ(lower.bounds.right, kRect.right);

    // Dragged off the card it stays current until the button is let go.
    hover(px({2800, -2300}));
    ASSERT_EQ(logic().currentObject(), &upper);
    mouse(QEvent::MouseButtonPress, px({2800, -2300}), Qt::LeftButton, Qt::LeftButton);
    // Far away from the rectangle. While the button is down, the object being dragged must not be
    // exchanged for what is under the pointer, or the drag would lose it halfway.
    mouse(QEvent::MouseMove, px({8000, -10000}), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(logic().currentObject(), &upper);
    mouse(QEvent::MouseButtonRelease, px({8000, -10000}), Qt::LeftButton, Qt::NoButton);
    hover(px({500, -8000}));
    // After the release the pointer decides again: nothing lies at this point, the index is -1 and
    // the commands that need an object turn off.
    EXPECT_EQ(logic().CurrentObjectIndex(), -1);
    EXPECT_FALSE(action(Cmd::DeleteObject)->isEnabled());
}

// The right button has two short cuts. Alt sends the object to the bottom of the stack, so b goes
// from index 1 to 0; Shift deletes it without a question. Both count as changes to the template.
// Without a modifier the menu opens.
TEST_F(MainWindowTest, RightButtonWithShiftOrAlt)
{
    start();
    addRect(kRect, "a");
    addRect(kRect.offset(3000, 0), "b");
    doc().setModifiedFlag(false);
    rightClick(px({4500, -1500}), Qt::AltModifier);
    EXPECT_EQ(doc().objects()[0]->tag, "b");
    EXPECT_TRUE(doc().isModified());

    doc().setModifiedFlag(false);
    rightClick(px({1500, -1500}), Qt::ShiftModifier);
    ASSERT_EQ(doc().objects().size(), 1u);
    EXPECT_EQ(doc().objects()[0]->tag, "b");
    EXPECT_TRUE(doc().isModified());
    EXPECT_TRUE(prompts.questions.isEmpty());

    // Plain: the object's menu; the chosen item acts on it.
    prompts.menuChoices = {Cmd::DeleteObject};
    // The menu is answered by prompts with Delete, so one menu is recorded and the last object
    // goes.
    rightClick(px({4500, -1500}), Qt::NoModifier);
    EXPECT_EQ(prompts.menus.size(), 1u);
    EXPECT_TRUE(doc().objects().empty());
}

// The three media actions behave as one group: setting one clears the others, and the setup
// command of the chosen medium is the one enabled. Choosing a medium also changes the template, so
// it is marked as modified.
TEST_F(MainWindowTest, MediaButtonsShowTheMediaPressed)
{
    start();
    EXPECT_TRUE(action(Cmd::MediaQsl)->isChecked());
    action(Cmd::MediaLabels)->trigger();
    EXPECT_EQ(doc().media(), Media::Labels);
    EXPECT_TRUE(action(Cmd::MediaLabels)->isChecked());
    EXPECT_FALSE(action(Cmd::MediaQsl)->isChecked());
    EXPECT_TRUE(action(Cmd::SetupLabels)->isEnabled());
    EXPECT_FALSE(action(Cmd::SetupQsl)->isEnabled());
    EXPECT_TRUE(doc().isModified());
    action(Cmd::MediaPaper)->trigger();
    EXPECT_TRUE(action(Cmd::MediaPaper)->isChecked());
    EXPECT_FALSE(action(Cmd::SetupLabels)->isEnabled());
}

// Compares three things that must agree: the painted pixels, the mapping in px() and its inverse,
// clientToCard(). A difference between them would let the user click beside what is on the screen.
TEST_F(MainWindowTest, ThePaintedCardIsWhereClientToCardSaysItIs)
{
    start();
    // Room for the paper beyond the card beside the rulers and the object list.
    app->frame().resize(1400, 900);
    QApplication::processEvents();
    CGrRect& rect = addRect(kRect);
    rect.fillColor = rgb(255, 0, 0);
    // Without a border the fill reaches the edges, so a test point near a corner has just one
    // colour to expect.
    rect.borderWidth = 0;
    doc().updateViews();
    // The second round repeats the checks scrolled, because a mapping that forgets the scroll
    // offset would still pass at zero.
    for (int scrolled : {0, 1}) {
        view().verticalScrollBar()->setValue(scrolled * 40);
        view().horizontalScrollBar()->setValue(scrolled * 25);
        const QImage shot = viewport()->grab().toImage();
        // Points 100 units, about ten pixels at 96 dpi, inside two opposite corners: a shift or a
        // wrong scale would move at least one of them off the red.
        for (const Point inside : {Point{1100, -1100}, Point{1900, -1900}}) {
            const QPoint p = px(inside);
            EXPECT_EQ(shot.pixelColor(p), QColor(255, 0, 0)) << p.x() << "," << p.y();
            EXPECT_LT(std::abs(view().clientToCard(p).x - inside.x), 11);
        }
        // The grey surround at the top-left, the white paper beyond the card.
        EXPECT_EQ(shot.pixelColor(6, 1), scrolled ? QColor(255, 255, 255) : QColor(128, 128, 128));
        // The card is 5512 units wide and the paper 8500, so x = 6000 is on the paper but beyond
        // the card.
        EXPECT_EQ(shot.pixelColor(px({6000, -4000})), QColor(255, 255, 255));
    }
}

TEST_F(MainWindowTest, ClosingAsksToSaveAModifiedTemplate)
{
    start();
    run(Cmd::NewRect);
    // Cancel has to stop the close altogether: close() returns false and the window stays.
    prompts.yesNoCancel = {Answer::Cancel};
    EXPECT_FALSE(app->frame().close());
    EXPECT_EQ(prompts.questions, QStringList{"Save changes to QSL?"});
    EXPECT_TRUE(app->frame().isVisible());

    prompts.yesNoCancel = {Answer::Yes};
    // The template has no file yet, so Yes leads on to a file name, and the window may close only
    // once the file is written.
    prompts.fileNames = {dir.filePath("mine.qsl")};
    EXPECT_TRUE(app->frame().close());
    EXPECT_TRUE(QFile::exists(dir.filePath("mine.qsl")));
    EXPECT_EQ(app->frame().windowTitle(), "mine.qsl[*] - Cardwise");
}

TEST_F(MainWindowTest, AnObjectsDialogMarksTheTemplateOnlyWhenItChangesSomething)
{
    start();
    CGrRect& rect = addRect(kRect);
    doc().setModifiedFlag(false);
    // Opens the dialog the way a user does, by pointing and then editing. dialogOf() finds what is
    // open for this object and propertyDialogOf() the dialog inside it; the cast gives a null
    // pointer if it is of another kind, which the callers check.
    const auto openDialog = [&] {
        hover(px({1500, -1500}));
        run(Cmd::EditObject);
        auto* dialog = qobject_cast<CRectDialog*>(propertyDialogOf(view().logic().ui().dialogOf(rect)));
        EXPECT_TRUE(dialog);
        return dialog;
    };
    // Clicks the button by its caption. If no button has that caption, nothing is clicked and the
    // checks after it fail.
    const auto press = [](QWidget* dialog, const QString& text) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text)
                QTest::mouseClick(button, Qt::LeftButton);
    };

    CRectDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    press(dialog, "Cancel");
    EXPECT_FALSE(rect.dialogOpen());
    EXPECT_FALSE(doc().isModified());

    dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->leftBox()->selectAll();
    // The box takes effect while typing, before OK: 50.8 mm is 2 in, so the left edge is at 2000
    // already and the template is marked as changed.
    QTest::keyClicks(dialog->leftBox(), "50.8");
    EXPECT_EQ(rect.bounds.left, 2000);
    EXPECT_TRUE(doc().isModified());
    press(dialog, "OK");

    prompts.yesNoCancel = {Answer::Cancel};
    EXPECT_FALSE(app->frame().close());
    EXPECT_EQ(prompts.questions, QStringList{"Save changes to QSL?"});
}

// The object dialogs ask what the program hands down (here the scripted
// prompts set on its state after it was built): the refusal of a box that
// holds no number and the colour dialog.
TEST_F(MainWindowTest, AnObjectsDialogAsksTheProgramsPrompts)
{
    start();
    CGrRect& rect = addRect(kRect);
    hover(px({1500, -1500}));
    run(Cmd::EditObject);
    auto* dialog = qobject_cast<CRectDialog*>(propertyDialogOf(view().logic().ui().dialogOf(rect)));
    ASSERT_TRUE(dialog);

    dialog->leftBox()->selectAll();
    QTest::keyClicks(dialog->leftBox(), "abc");
    dialog->okCommand();
    // The box that holds no number keeps the dialog open, and the message starts with the name of
    // the box so the user knows where to look.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].startsWith("Left: ")) << prompts.messages[0].toStdString();
    EXPECT_TRUE(rect.dialogOpen());

    // The swatch takes the next scripted colour. That the list is empty afterwards proves the
    // question went to these prompts and not to a dialog of Qt's own.
    prompts.colors = {rgb(10, 20, 30)};
    QTest::mouseClick(dialog->fillSwatch(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.colors.empty());
    EXPECT_EQ(rect.fillColor, rgb(10, 20, 30));
    dialog->cancelCommand();
}

// Follows one file through the recent list: saving adds it, its entry opens it, and once the file
// is gone, choosing the entry reports that and removes it. At startup a missing file keeps its
// entry; the difference is deliberate in the tests.
TEST_F(MainWindowTest, NewAndOpenAndTheRecentFiles)
{
    start();
    run(Cmd::NewRect);
    prompts.fileNames = {dir.filePath("one.qsl")};
    run(Cmd::FileSave);
    EXPECT_EQ(app->frame().windowTitle(), "one.qsl[*] - Cardwise");
    EXPECT_EQ(action(Cmd::FileMru1)->text(), "&1 " + RecentFileList::displayName(dir.filePath("one.qsl"), QDir::currentPath()));

    // No answer is ready because none should be needed: the template was just saved, so New goes
    // ahead without asking.
    prompts.yesNoCancel = {};
    run(Cmd::FileNew);
    EXPECT_EQ(app->frame().windowTitle(), "QSL[*] - Cardwise");
    EXPECT_TRUE(doc().objects().empty());

    // The recent entry opens the file; one whose file has gone is dropped.
    EXPECT_TRUE(action(Cmd::FileMru1)->isEnabled());
    action(Cmd::FileMru1)->trigger();
    EXPECT_EQ(doc().objects().size(), 1u);
    QFile::remove(dir.filePath("one.qsl"));
    run(Cmd::FileNew);
    // The entry leads to a file that no longer exists. One message appears, the list is emptied,
    // and the menu item goes back to its disabled text.
    action(Cmd::FileMru1)->trigger();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(app->recentFiles().entries().isEmpty());
    EXPECT_EQ(action(Cmd::FileMru1)->text(), "Recent File");
    EXPECT_FALSE(action(Cmd::FileMru1)->isEnabled());
}

TEST_F(MainWindowTest, OpeningATemplateNamesItsMissingPicturesOnce)
{
    {
        // A document of its own, hiding the fixture's doc() inside this block, writes the file
        // before the program starts.
        CCardwiseDoc doc(nullptr);
        // Two pictures with the same missing file, so that naming it once per picture would give
        // two messages where one is expected.
        for (int i = 0; i < 2; ++i) {
            auto picture = std::make_unique<CGrPicture>();
            picture->fileName = dir.filePath("gone.jpg").toStdString();
            doc.appendObject(std::move(picture));
        }
        ASSERT_TRUE(doc.saveToFile(dir.filePath("pictures.qsl")));
    }
    start();
    prompts.fileNames = {dir.filePath("pictures.qsl")};
    run(Cmd::FileOpen);
    EXPECT_EQ(doc().pathName(), dir.filePath("pictures.qsl"));
    EXPECT_EQ(prompts.messages, QStringList{"The picture " + dir.filePath("gone.jpg") + " was not found."});
    // Painting comes across the missing pictures again and must not report them a second time.
    app->frame().grab(); // paints the card, placeholders and all
    EXPECT_EQ(prompts.messages.size(), 1);
}

// Cancelling does not undo what happened to the printer object in the meantime, so the view has to
// read the page again either way. The fake dialog changes the paper and then returns false to show
// it.
TEST_F(MainWindowTest, PrintSetupRereadsThePrinterEvenWhenCancelled)
{
    start();
    bool asked = false;
    app->printSetupDialog = [&](QPrinter& printer) {
        asked = true;
        // Changed, then cancelled: the view reads what the printer is now.
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                          QPageLayout::Millimeter, QMarginsF()));
        return false;
    };
    QTest::keyClick(viewport(), Qt::Key_S, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(asked);
    // A4 is 210 by 297 mm, which is 8268 by 11693 thousandths of an inch. With zero margins the
    // page origin is (0, 0).
    EXPECT_EQ(logic().paperSize, (Size{8268, 11693}));
    EXPECT_EQ(logic().pageOrigin, (Point{0, 0}));
}

// Open and Print Setup fit the window to the page, but a maximised window
// stays maximised, and no window gets narrower than its toolbar and status
// bar need (at 45 % the page alone is narrower).
TEST_F(MainWindowTest, FittingTheWindowToThePageKeepsItMaximisedAndItsBarsWhole)
{
    {
        CCardwiseDoc small(nullptr);
        small.setCardSize({1000, 700});
        ASSERT_TRUE(small.saveToFile(dir.filePath("small.qsl")));
    }
    start();
    CMainFrame& frame = app->frame();
    // Open and Print Setup both fit the window, so both are run at the given zoom. The scripted
    // Print Setup returns false, and the fitting happens all the same.
    const auto refit = [&](int zoom) {
        logic().setZoom(zoom, {0, 0});
        prompts.fileNames = {dir.filePath("small.qsl")};
        run(Cmd::FileOpen);
        EXPECT_EQ(doc().pathName(), dir.filePath("small.qsl"));
        QTest::keyClick(viewport(), Qt::Key_S, Qt::AltModifier); // Print Setup
        QApplication::processEvents();
    };

    frame.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(frame.isMaximized());
    const QSize maximised = frame.size();
    // Letter paper at 45 % on a 96 dpi screen is about 367 pixels wide, far less than the toolbar.
    // Fitted by the page alone, the window would leave its maximised state or cut its bars.
    refit(45);
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_EQ(frame.size(), maximised);

    frame.showNormal();
    frame.resize(1200, 900);
    // The change of window state is handled in the event loop, so the new size is not to be relied
    // on before this.
    QApplication::processEvents();
    ASSERT_FALSE(frame.isMaximized());
    refit(45);
    EXPECT_LT(frame.height(), 900) << "the window still fits the page";
    EXPECT_GE(frame.width(), frame.toolBar()->sizeHint().width());
    EXPECT_GE(frame.statusBar()->width(), frame.statusBar()->minimumSizeHint().width());
    // A toolbar that is too narrow hides the buttons that do not fit behind its extension arrow,
    // so visible widgets prove that the whole bar fits. An action without a widget of its own
    // gives null and is passed over.
    for (QAction* button : frame.toolBar()->actions())
        if (QWidget* widget = frame.toolBar()->widgetForAction(button))
            EXPECT_TRUE(widget->isVisible()) << button->toolTip().toStdString();
}

// The check mark and the bar have to change together, whichever way the toggle goes; a mark that
// lags would offer to show a bar already visible.
TEST_F(MainWindowTest, ViewBarsToggleWithTheirCheckMarks)
{
    start();
    EXPECT_TRUE(action(Cmd::ViewToolbar)->isChecked());
    action(Cmd::ViewToolbar)->trigger();
    EXPECT_FALSE(app->frame().toolBar()->isVisible());
    EXPECT_FALSE(action(Cmd::ViewToolbar)->isChecked());
    action(Cmd::ViewToolbar)->trigger();
    EXPECT_TRUE(app->frame().toolBar()->isVisible());
    action(Cmd::ViewStatusBar)->trigger();
    EXPECT_FALSE(app->frame().statusBar()->isVisible());
    EXPECT_FALSE(action(Cmd::ViewStatusBar)->isChecked());
}

TEST_F(MainWindowTest, StatusBarShowsPromptsThenReady)
{
    start();
    // Qt sends this event when the pointer rests on a menu item or button. An empty tip means that
    // it has left, and the pane goes back to Ready.
    QStatusTipEvent tip(action(Cmd::NewRect)->statusTip());
    QApplication::sendEvent(&app->frame(), &tip);
    EXPECT_EQ(app->frame().messagePane()->text(), "New Rect");
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&app->frame(), &none);
    EXPECT_EQ(app->frame().messagePane()->text(), "Ready");
}

TEST_F(MainWindowTest, ReopensTheLastTemplateAtStartup)
{
    {
        CCardwiseDoc doc(nullptr);
        doc.appendObject(std::make_unique<CGrRect>());
        ASSERT_TRUE(doc.saveToFile(dir.filePath("last.qsl")));
    }
    IniFile ini(dir.filePath("cardwise.ini"));
    // The first entry of the recent files is the template that startup opens. The value has to be
    // in the file before start(), since the program reads it in InitInstance.
    ini.writeString("Recent File List", "File1", dir.filePath("last.qsl").toStdString());
    start();
    EXPECT_EQ(app->frame().windowTitle(), "last.qsl[*] - Cardwise");
    EXPECT_EQ(doc().objects().size(), 1u);
    EXPECT_FALSE(doc().isModified());
}

TEST_F(MainWindowTest, AnEmptyFirstRecentEntryStartsANewTemplate)
{
    {
        CCardwiseDoc doc(nullptr);
        doc.appendObject(std::make_unique<CGrRect>());
        ASSERT_TRUE(doc.saveToFile(dir.filePath("second.qsl")));
    }
    IniFile ini(dir.filePath("cardwise.ini"));
    // An empty first entry stands for no last template. Startup must not take the second in its
    // place, yet the second stays in the list.
    ini.writeString("Recent File List", "File1", "");
    ini.writeString("Recent File List", "File2", dir.filePath("second.qsl").toStdString());
    start();
    EXPECT_TRUE(doc().pathName().isEmpty());
    EXPECT_TRUE(doc().objects().empty());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(app->recentFiles().entries(), QStringList{dir.filePath("second.qsl")});
}

// A file that is missing at startup gives one message and an empty template. The entry is kept,
// unlike when the user chooses it from the menu.
TEST_F(MainWindowTest, AMissingLastTemplateLeavesANewOneAndTheEntry)
{
    IniFile ini(dir.filePath("cardwise.ini"));
    ini.writeString("Recent File List", "File1", dir.filePath("gone.qsl").toStdString());
    start();
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(app->frame().windowTitle(), "QSL[*] - Cardwise");
    EXPECT_EQ(app->recentFiles().entries(), QStringList{dir.filePath("gone.qsl")});
}

TEST_F(MainWindowTest, TheOptionOffStartsNewAndIsRemembered)
{
    IniFile ini(dir.filePath("cardwise.ini"));
    ini.writeString("Recent File List", "File1", dir.filePath("gone.qsl").toStdString());
    // With the option off, the missing file is not even looked for, so there is no message.
    // Turning the option on is a setting of the program and not a change to the template.
    ini.writeInt("View", "OpenLast", 0);
    start();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(action(Cmd::OpenLast)->isChecked());
    action(Cmd::OpenLast)->trigger();
    EXPECT_TRUE(action(Cmd::OpenLast)->isChecked());
    EXPECT_FALSE(doc().isModified());
    // The settings are written when the app ends, so the file is read only after this.
    app.reset();
    EXPECT_EQ(IniFile(dir.filePath("cardwise.ini")).readInt("View", "OpenLast", -1), 1);
}

TEST_F(MainWindowTest, ATemplateNamedOnTheCommandLineIsFoundWhereTheUserWas)
{
    {
        CCardwiseDoc doc(nullptr);
        ASSERT_TRUE(QDir().mkpath(dir.filePath("home")));
        // Saved in the start folder, while the name on the command line is relative. It can be
        // found only if the program resolves it against that folder.
        ASSERT_TRUE(doc.saveToFile(dir.filePath("home/card.qsl")));
    }
    start({"card.qsl"});
    EXPECT_EQ(app->frame().windowTitle(), "card.qsl[*] - Cardwise");
    app.reset();

    // One that cannot be opened ends the program after the message.
    prompts.messages.clear();
    // InitInstance returns false and no window appears. The app object remains, so that the exit
    // code of 1 and the one message can be read.
    start({"nothere.qsl"}, false);
    EXPECT_EQ(app->exitCode(), 1);
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_F(MainWindowTest, SettingsAreWrittenAtTheEnd)
{
    start();
    // Turns the frame of the printable area off, which the settings file records as 0. The number
    // of labels across was not touched and is written all the same, as 3.
    logic().onCommand(Cmd::PrintableArea);
    app->previewPages = 2;
    app.reset();
    const IniFile ini(dir.filePath("cardwise.ini"));
    EXPECT_EQ(ini.readInt("View", "PrintMargin", -1), 0);
    EXPECT_EQ(ini.readInt("Labels", "NumX", -1), 3);
    EXPECT_EQ(ini.readInt("Settings", "PreviewPages", -1), 2);
}

// New Rect sets the changed mark and saving clears it, without a call to updateCommandUI in
// between.
TEST_F(MainWindowTest, TheTitleBarShowsTheChangedState)
{
    start();
    EXPECT_FALSE(app->frame().isWindowModified());
    run(Cmd::NewRect);
    EXPECT_TRUE(app->frame().isWindowModified());
    prompts.fileNames = {dir.filePath("one.qsl")};
    run(Cmd::FileSave);
    EXPECT_EQ(app->frame().windowTitle(), "one.qsl[*] - Cardwise");
    EXPECT_FALSE(app->frame().isWindowModified());
}

// A photo opened by mistake gave an empty card under its name, went into
// the recent files, and Ctrl+S then replaced it.
TEST_F(MainWindowTest, OpeningAFileThatIsNoTemplateLeavesEverythingAsItWas)
{
    start();
    addRect(kRect);
    prompts.fileNames = {dir.filePath("one.qsl")};
    run(Cmd::FileSave);
    // Added after the save, so there is something to lose: the window holds two objects and the
    // file one. A refused Open has to leave both that and the changed mark alone.
    addRect(kRect.offset(0, -2000));
    // Each kind of foreign file goes through the same round: Open refuses it, nothing of the
    // current template changes, and Ctrl+S writes to one.qsl.
    for (const ForeignFile& file : foreignFiles()) {
        SCOPED_TRACE(file.name.toStdString());
        const QString path = dir.write(file.name, file.bytes);
        prompts.messages.clear();
        prompts.fileNames = {path};
        QTest::keyClick(viewport(), Qt::Key_O, Qt::ControlModifier);
        QApplication::processEvents();
        // The message names the file below it.
        EXPECT_EQ(prompts.messages, QStringList{"Unexpected file format.\n" + path});
        // The template has unsaved changes, yet nobody is asked to save them: the file is refused
        // before the current template is given up.
        EXPECT_TRUE(prompts.questions.isEmpty());
        EXPECT_EQ(app->frame().windowTitle(), "one.qsl[*] - Cardwise");
        EXPECT_TRUE(app->frame().isWindowModified());
        EXPECT_EQ(doc().objects().size(), 2u);
        EXPECT_EQ(app->recentFiles().entries(), QStringList{dir.filePath("one.qsl")});

        QTest::keyClick(viewport(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        // The save must have gone to the old path. If the refused file had become the document's
        // path, its bytes would now be a template.
        EXPECT_EQ(dir.read(file.name), file.bytes);
        EXPECT_EQ(TemplateReader().readFile(dir.filePath("one.qsl"))->objects.size(), 2u);
        // Saving cleared the changed mark. Adding an object and deleting it sets the mark again
        // and leaves two objects, so the next file meets the same state.
        addRect(kRect.offset(0, -4000));
        doc().deleteObject(doc().objects().size() - 1);
    }
}

// The old template's current object carried over, and Delete removed an
// object of the new one that the user never pointed at.
TEST_F(MainWindowTest, NewAndOpenStartWithNoCurrentObject)
{
    ObjectList objects;
    auto far = std::make_unique<CGrRect>();
    // Covers x from 5000 to 6000 and y from -7000 to -6000, away from where the pointer rests. The
    // object of the new template is thus not under the pointer and must not be taken as current.
    far->bounds = kRect.offset(4000, -5000);
    objects.push_back(std::move(far));
    const QString other = dir.write("other.qsl", TemplateWriter::write(TemplateHeader{}, objects));

    start();
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "Open" : "New");
        addRect(kRect);
        doc().setModifiedFlag(false);
        hover(px({1500, -1500}));
        // Without a current object in the old template, the checks below would pass without
        // testing anything.
        ASSERT_NE(logic().currentObject(), nullptr);
        if (open) {
            prompts.fileNames = {other};
            run(Cmd::FileOpen);
        } else {
            run(Cmd::FileNew);
            addRect(kRect.offset(4000, -5000));
            doc().setModifiedFlag(false);
        }
        ASSERT_EQ(doc().objects().size(), 1u);
        EXPECT_EQ(logic().currentObject(), nullptr);
        EXPECT_FALSE(action(Cmd::DeleteObject)->isEnabled());
        // With no current object and no selection, Delete has nothing to act on.
        QTest::keyClick(viewport(), Qt::Key_Delete);
        EXPECT_EQ(doc().objects().size(), 1u);
        // Empties the document, so that the second round starts with just its own rectangle.
        run(Cmd::FileNew);
    }
}

// Alt+D erased the whole queue without a word.
TEST_F(MainWindowTest, EraseTheQueueAsksFirstByKeyAndByMenu)
{
    start();
    const QString queued = dir.write("PrintQueue/a.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;\n");
    prompts.yesNo = {false};
    QTest::keyClick(viewport(), Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(prompts.questions, QStringList{"Delete the file in the print queue?"});
    EXPECT_TRUE(QFile::exists(queued));

    prompts.yesNo = {false};
    // A disabled action ignores trigger(), so the enabled states are brought up to date first;
    // otherwise the file would survive for the wrong reason.
    app->frame().updateCommandUI();
    ASSERT_TRUE(action(Cmd::DeleteQueue));
    action(Cmd::DeleteQueue)->trigger(); // the toolbar's button
    EXPECT_TRUE(QFile::exists(queued));

    prompts.yesNo = {true};
    app->frame().updateCommandUI();
    action(Cmd::EraseQueue)->trigger();
    EXPECT_EQ(prompts.questions.size(), 3);
    EXPECT_FALSE(QFile::exists(queued));
    // Enter (or a key pressed too soon) keeps the queue.
    EXPECT_EQ(prompts.yesNoDefaults, (std::vector<Answer>{Answer::No, Answer::No, Answer::No}));
}

// The queue commands followed a file that a logger dropped into the queue
// only at the next tick of the view's timer.
TEST_F(MainWindowTest, QueueCommandsFollowTheQueueFolderAtOnce)
{
    start();
    // The timer is for new DDE data; the buttons must not wait for it.
    view().timer().stop();
    // True if all four commands have the given state. Passing false asks that none of them is
    // enabled, which is more than asking that not all are.
    const auto queueCommands = [this](bool enabled) {
        const int commands[] = {Cmd::PrintQueue, Cmd::EraseQueue, Cmd::LoadFromQueue, Cmd::DeleteQueue};
        return std::all_of(std::begin(commands), std::end(commands),
                           [&](int command) { return action(command)->isEnabled() == enabled; });
    };
    ASSERT_TRUE(queueCommands(false));

    // The folder is not there yet: the logger's first file brings it.
    const QString queued = dir.write("PrintQueue/a.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;\n");
    // News of a changed folder arrives through the event loop after a delay that depends on the
    // system, so the test waits up to five seconds and goes on as soon as the state is right.
    EXPECT_TRUE(QTest::qWaitFor([&] { return queueCommands(true); }, 5000));
    QFile::remove(queued);
    EXPECT_TRUE(QTest::qWaitFor([&] { return queueCommands(false); }, 5000));

    // A queue folder removed and made again is watched again.
    QDir(dir.filePath("PrintQueue")).removeRecursively();
    const QString again = dir.write("PrintQueue/b.cwq", "PA3XYZ;OH2XYZ;20241201093015;12;;;14025000;;;CW;599;579;\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return queueCommands(true); }, 5000));
    QFile::remove(again);
    EXPECT_TRUE(QTest::qWaitFor([&] { return queueCommands(false); }, 5000));
}

// Checks the order of preference for the contact shown: data typed by the user, then a file in the
// queue, then the built-in sample. The pane names the source, so each change of source can be read
// from its text.
TEST_F(MainWindowTest, ShowContactDataFollowsTheQueueAndSaysWhereTheContactComesFrom)
{
    start();
    view().timer().stop();
    QLabel* pane = app->frame().contactDataPane();
    EXPECT_TRUE(pane->isHidden());
    dir.write("PrintQueue/a.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n");

    // The toolbar's button and the View menu's item are one toggle.
    QAction* toggle = action(Cmd::ShowContactData);
    ASSERT_TRUE(toggle);
    // The same QAction is in both places, so its check mark cannot differ between them.
    EXPECT_TRUE(app->frame().toolBar()->actions().contains(toggle));
    EXPECT_TRUE(app->frame().findChild<QMenu*>("&View")->actions().contains(toggle));
    toggle->trigger();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(pane->isHidden());
    EXPECT_EQ(pane->text(), "Contact data: DL1ABC from the queue (a.cwq)");

    // Printed and gone: the watcher brings the sample.
    QFile::remove(dir.filePath("PrintQueue/a.cwq"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->text().contains("sample"); }, 5000)) << pane->text().toStdString();
    dir.write("PrintQueue/b.cwq", "PA3XYZ;OH2XYZ;20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->text().contains("OH2XYZ"); }, 5000)) << pane->text().toStdString();

    // The QSL data commands keep working; what the user typed wins.
    prompts.qslEdits = {[](QslDataFields& f) {
        f.call = "PA0TYP";
        return true;
    }};
    ASSERT_TRUE(run(Cmd::NewQsl));
    app->frame().updateCommandUI();
    EXPECT_EQ(pane->text(), "Contact data: your QSL data");
    // Clearing the typed data brings back the next source in line, the queue file.
    ASSERT_TRUE(run(Cmd::ClearQsl));
    app->frame().updateCommandUI();
    EXPECT_TRUE(pane->text().contains("OH2XYZ"));

    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(pane->isHidden());
}

// The status bar says what the queue holds, as soon as a file comes or
// goes; the view's timer, stopped here, has no part in it.
TEST_F(MainWindowTest, TheStatusBarShowsTheQueueAsFilesComeAndGo)
{
    // The file is there before the program starts, so the pane has to count it at once and not
    // only after a change.
    dir.write("PrintQueue/a.cwq", "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;\n");
    start();
    view().timer().stop();
    QLabel* pane = app->frame().queuePane();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(app->frame().statusBar()->isAncestorOf(pane));
    EXPECT_EQ(pane->text(), "Queue: 1 file");

    const QString b = dir.write("PrintQueue/b.cwq", "PA3XYZ;OH2XYZ;20241201093015;12;;;14025000;;;CW;599;579;\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->text() == "Queue: 2 files"; }, 5000)) << pane->text().toStdString();
    // A file with another ending does not count. It stays in the folder to the end, and the pane
    // still has to say that the queue is empty.
    dir.write("PrintQueue/notes.txt", "not a queue file");
    QFile::remove(b);
    QFile::remove(dir.filePath("PrintQueue/a.cwq"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->text() == "Queue: empty"; }, 5000)) << pane->text().toStdString();
}

// Once the timer no longer refreshed the commands, a property dialog that
// closed left the Edit commands enabled for an object no longer current.
TEST_F(MainWindowTest, EditCommandsFollowAPropertyDialogThatCloses)
{
    start();
    view().timer().stop();
    addRect(kRect, "a");
    hover(px({1500, -1500}));
    // While its dialog is open the object stays current, even with the pointer elsewhere. That
    // keeps Delete enabled until the dialog closes.
    ASSERT_TRUE(run(Cmd::EditObject));
    // Off the object, the one whose dialog is open stays current.
    hover(px({500, -8000}));
    ASSERT_NE(logic().currentObject(), nullptr);
    EXPECT_TRUE(action(Cmd::DeleteObject)->isEnabled());

    const QList<PropertyDialog*> dialogs = app->frame().findChildren<PropertyDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    // Closing the dialog has to refresh the commands by itself, since the timer is stopped and the
    // pointer does not move.
    dialogs[0]->cancelCommand();
    QApplication::processEvents();
    EXPECT_EQ(logic().currentObject(), nullptr);
    EXPECT_FALSE(action(Cmd::DeleteObject)->isEnabled());
}

// Two rectangles 100 units apart are checked at several zooms by pixel and by hover at the same
// spots. Both come from one mapping; if painting and hit testing rounded differently, it would
// show first at these edges.
TEST_F(MainWindowTest, AtEveryZoomAClickHitsTheObjectPaintedThere)
{
    start();
    CGrRect& red = addRect(kRect, "red");
    red.fillColor = rgb(255, 0, 0);
    red.borderWidth = 0;
    CGrRect& blue = addRect(kRect.offset(1100, 0), "blue"); // 100 units to the right of red
    blue.fillColor = rgb(0, 0, 255);
    blue.borderWidth = 0;
    doc().updateViews();
    for (const int zoom : {25, 200, 400, 800}) {
        // Every round starts from 100 %, so that the pixel of red's middle is found with a known
        // zoom before the new one is set about it.
        logic().setZoom(100, {0, 0});
        // Zoomed about red's middle, which stays under that pixel.
        const QPoint middle = px({1500, -1500});
        logic().setZoom(zoom, {middle.x(), middle.y()});
        QApplication::processEvents();
        ASSERT_EQ(logic().zoom(), zoom);
        // Unless the whole page fits in the window, which then shows it from its corner.
        if (zoom > 100) {
            EXPECT_LE((px({1500, -1500}) - middle).manhattanLength(), 3) << zoom;
        }
        const QImage shot = viewport()->grab().toImage();
        // Just inside red's right edge, and in the gap and blue's left edge beyond it.
        const int unitsPerPixel = std::max(1, 1000 / logic().displayDpiX());
        for (const auto& [where, colour, object] :
             {std::tuple{Point{1500, -1500}, QColor(255, 0, 0), &red},
              std::tuple{Point{2000 - 2 * unitsPerPixel, -1500}, QColor(255, 0, 0), &red},
              std::tuple{Point{2100 + 2 * unitsPerPixel, -1500}, QColor(0, 0, 255), &blue}}) {
            const QPoint p = px(where);
            // At high zooms an inch is wider than many windows, so an edge can lie outside the
            // viewport. Such a point has no pixel to read and is skipped.
            if (!viewport()->rect().contains(p))
                continue;
            EXPECT_EQ(shot.pixelColor(p), colour) << zoom << ": " << where.x;
            hover(p);
            EXPECT_EQ(logic().currentObject(), object) << zoom << ": " << where.x;
        }
        // At 25 % the gap of 100 units is only about two pixels wide, too narrow for a clear
        // reading. From 200 % it is about 19 pixels.
        if (zoom >= 200) {
            const QPoint gap = px({2050, -1500});
            EXPECT_EQ(shot.pixelColor(gap), QColor(255, 255, 255)) << zoom;
            hover(gap);
            EXPECT_EQ(logic().currentObject(), nullptr) << zoom;
        }
    }
}

TEST_F(MainWindowTest, ADragAtFourHundredPercentMovesByTheCardDistance)
{
    start();
    CGrRect& rect = addRect(kRect);
    logic().setZoom(400, {px({1500, -1500}).x(), px({1500, -1500}).y()});
    QApplication::processEvents();
    const QPoint from = px({1500, -1500});
    const QPoint to = from + QPoint(96, -48);
    // On a 96 dpi screen 400 % gives 384 dots to the inch, so 96 pixels are 250 units and 48
    // pixels are 125. The pointer moves up, which is positive in card y.
    drag(from, to);
    // 96 pixels at four times the screen's resolution.
    const double unitsPerPixel = 1000.0 / (view().logicalDpiX() * 4.0);
    EXPECT_NEAR(rect.bounds.left - kRect.left, 96 * unitsPerPixel, 2);
    EXPECT_NEAR(rect.bounds.top - kRect.top, 48 * unitsPerPixel, 2);
    EXPECT_EQ(rect.bounds.width(), kRect.width());
}

// Ctrl with = or with Shift and + zooms in, Ctrl with - zooms out, through fixed steps: 100, 125,
// 150 and back the same way.
TEST_F(MainWindowTest, ZoomKeysAndTheWholeCard)
{
    start();
    EXPECT_EQ(logic().zoom(), 100);
    EXPECT_TRUE(action(Cmd::ZoomActual)->isChecked());
    QTest::keyClick(viewport(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(logic().zoom(), 125);
    QTest::keyClick(viewport(), Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(logic().zoom(), 150);
    QTest::keyClick(viewport(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(logic().zoom(), 100);
    // Far more presses than there are steps, to show that the zoom stops at its lower limit; Zoom
    // Out is disabled there.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(viewport(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(logic().zoom(), CardView::kMinZoom);
    QApplication::processEvents();
    EXPECT_FALSE(action(Cmd::ZoomOut)->isEnabled());

    // Ctrl+wheel zooms in about the pointer.
    const QPoint at(200, 150);
    // A delta of 120 is one notch of a wheel. From the lowest zoom it moves one step up, to 33.
    QWheelEvent wheel(QPointF(at), viewport()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &wheel);
    EXPECT_EQ(logic().zoom(), 33);

    // Ctrl+0: the whole card fills the window, at any zoom before.
    for (const int before : {25, 800}) {
        logic().setZoom(before, {0, 0});
        QTest::keyClick(viewport(), Qt::Key_0, Qt::ControlModifier);
        QApplication::processEvents();
        // The card's upper left corner is the page origin, and it extends to the right and down
        // from there, so its height is subtracted.
        const QPoint topLeft = px(logic().pageOrigin);
        const QPoint bottomRight =
            px({logic().pageOrigin.x + doc().cardWidth(), logic().pageOrigin.y - doc().cardHeight()});
        const QRect card(topLeft, bottomRight);
        EXPECT_TRUE(viewport()->rect().contains(card)) << before << ": " << card.x() << "," << card.y() << " "
                                                         << card.width() << "x" << card.height();
        // The card keeps its proportions, so it can fill the window in one direction only. A
        // margin of 40 pixels in that direction is allowed.
        EXPECT_TRUE(card.width() >= viewport()->width() - 40 || card.height() >= viewport()->height() - 40)
            << before;
    }
}

TEST_F(MainWindowTest, TheStatusBarShowsTheZoomAndWhereThePointerIsOnTheCard)
{
    start();
    QLabel* pane = app->frame().zoomPane();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->text(), "100 %");
    logic().setZoom(200, {0, 0});
    QApplication::processEvents();
    // The left and top the dialogs would show, in millimetres, then inches.
    const Point where{1000, -2000};
    hover(px(where));
    // The text has the form "200 % 25.4, 50.8 mm", five parts when split at the spaces. The comma
    // belongs to the third part and is cut off before the number is read.
    const QStringList parts = pane->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(parts.size(), 5) << pane->text().toStdString();
    EXPECT_EQ(parts[0] + " " + parts[1], "200 %");
    EXPECT_NEAR(parts[2].chopped(1).toDouble(), 25.4, 0.1);
    // y is -2000 on the card and is shown as a positive distance down: 2000 units are 50.8 mm.
    EXPECT_NEAR(parts[3].toDouble(), 50.8, 0.1);
    EXPECT_EQ(parts[4], "mm");
    // The pointer has not moved, so the pane has to rewrite the position when the unit changes.
    run(Cmd::UnitsEnglish);
    const QStringList inches = pane->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(inches.size(), 5);
    EXPECT_NEAR(inches[2].chopped(1).toDouble(), 1.0, 0.01);
    EXPECT_NEAR(inches[3].toDouble(), 2.0, 0.01);
    // Away from the view only the zoom is left.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport(), &leave);
    EXPECT_EQ(pane->text(), "200 %");
}

TEST_F(MainWindowTest, ShiftKeepsAPicturesProportionsWhileACornerIsDragged)
{
    start();
    // Twice as wide as high. The picture's frame below, 800 by 400, has the same proportions.
    QImage pixels(40, 20, QImage::Format_RGB32);
    pixels.fill(qRgb(0, 128, 0));
    ASSERT_TRUE(pixels.save(dir.filePath("wide.png"), "PNG"));
    auto& picture = static_cast<CGrPicture&>(doc().appendObject(std::make_unique<CGrPicture>(dir.filePath("wide.png").toStdString())));
    ASSERT_TRUE(picture.image);
    // Here top is the upper edge and bottom the lower one, the other way round from kRect. Code 4
    // is the corner at right and bottom, the lower right on the screen.
    picture.bounds = {1000, -1000, 1800, -1400};
    const Point corner{1800, -1400};
    hover(px(corner));
    ASSERT_EQ(logic().hitCode.raw(), 4);
    const QPoint from = px(corner);
    // The width becomes 1600. With the proportions kept the height has to be 800, which puts the
    // lower edge at -1800 and not at the pointer's -1500.
    const QPoint to = px({2600, -1500}); // far to the right, a little down
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(picture.bounds.left, 1000);
    EXPECT_EQ(picture.bounds.top, -1000);
    EXPECT_NEAR(picture.bounds.right, 2600, 11);
    const double width = picture.bounds.right - picture.bounds.left;
    const double height = picture.bounds.top - picture.bounds.bottom;
    EXPECT_NEAR(width / height, 2.0, 0.01);
    EXPECT_TRUE(doc().isModified());

    // Without Shift the same drag stretches it (Alt: to the pointer, not
    // onto the card's centre line 21 units below).
    picture.bounds = {1000, -1000, 1800, -1400};
    hover(px(corner));
    drag(px(corner), px({2600, -1500}), Qt::AltModifier);
    EXPECT_NEAR(picture.bounds.bottom, -1500, 11);
    EXPECT_NEAR(picture.bounds.right, 2600, 11);
}

TEST_F(MainWindowTest, ThePrintableAreaFrameIsWhereTheMappingPutsItAtEveryZoom)
{
    start();
    logic().showPrintableArea = 1;
    for (const int zoom : {50, 200, 400}) {
        logic().setZoom(zoom, {0, 0});
        QApplication::processEvents();
        const QImage shot = viewport()->grab().toImage();
        // The frame's top edge runs along y = 10 of the page frame; rows a
        // few pixels above and below it are paper.
        const auto darkIn = [&](int row) {
            // Counts dark pixels over 100 columns of one row. More than 20 are enough for the
            // frame's row, so the line need not be solid, while the rows four pixels away may hold
            // none.
            int dark = 0;
            const int from = px({500, 10}).x();
            for (int x = from; x < from + 100 && x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, row)) < 100;
            return dark;
        };
        const int row = px({0, 10}).y();
        // The row may be off by one from rounding, so the best of three neighbours counts.
        EXPECT_GT(std::max({darkIn(row - 1), darkIn(row), darkIn(row + 1)}), 20) << zoom;
        EXPECT_EQ(darkIn(row - 4), 0) << zoom;
        EXPECT_EQ(darkIn(row + 4), 0) << zoom;
    }
}

// --- Undo, the clipboard, the selection and nudging, by keys and mouse.

namespace {

// Copies the bounds from bottom to top of the stack. The objects are cast without a check, so it
// may be called only while the document holds nothing but rectangles.
std::vector<Rect> boundsOf(const CCardwiseDoc& doc)
{
    std::vector<Rect> all;
    for (const std::unique_ptr<CGrBase>& object : doc.objects())
        all.push_back(static_cast<const CGrRect&>(*object).bounds);
    return all;
}

} // namespace

// The changed mark follows the history: undoing back to the saved state clears it, redoing sets it
// again. The menu names the step that would be undone or redone.
TEST_F(MainWindowTest, DeleteThenUndoBringsTheObjectBackAndUndoToSavedClearsTheMark)
{
    start();
    EXPECT_FALSE(action(Cmd::EditUndo)->isEnabled());
    addRect(kRect, "a");
    prompts.fileNames = {dir.filePath("one.qsl")};
    QTest::keyClick(viewport(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(app->frame().isWindowModified());

    hover(px({1500, -1500}));
    QTest::keyClick(viewport(), Qt::Key_Delete);
    ASSERT_TRUE(doc().objects().empty());
    EXPECT_TRUE(app->frame().isWindowModified());
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Delete object\tCtrl+Z");
    EXPECT_FALSE(action(Cmd::EditRedo)->isEnabled());

    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(doc().objects().size(), 1u);
    EXPECT_EQ(doc().objects()[0]->tag, "a");
    EXPECT_EQ(boundsOf(doc()), std::vector<Rect>{kRect});
    EXPECT_FALSE(app->frame().isWindowModified());
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditRedo)->text(), "&Redo Delete object\tCtrl+Y");

    // Ctrl+Y and Ctrl+Shift+Z redo, Alt+Backspace undoes.
    QTest::keyClick(viewport(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(doc().objects().empty());
    EXPECT_TRUE(app->frame().isWindowModified());
    QTest::keyClick(viewport(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(doc().objects().size(), 1u);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(doc().objects().empty());

    // Opening a template starts a history of its own.
    prompts.fileNames = {dir.filePath("one.qsl")};
    // The last redo left the template changed, so Open asks first; No gives those changes up.
    prompts.yesNoCancel = {Answer::No};
    run(Cmd::FileOpen);
    EXPECT_EQ(doc().objects().size(), 1u);
    EXPECT_FALSE(logic().history().canUndo());
}

// The rotate command turns the text under the pointer a quarter about its
// middle, where the click then still finds it; one undo takes it back.
TEST_F(MainWindowTest, RotateTextIsOneUndoStepAndTheTurnedTextIsHitWhereItIsDrawn)
{
    start();
    auto text = std::make_unique<CGrText>();
    text->text = "DL1ABCDEFG";
    // An empty box, as a text has before it is first drawn. Painting measures the text and fills
    // it in, so the test repaints before it reads the box.
    text->bounds = {1000, -1000, 1000, -1000};
    text->font.height = -200;
    CGrText& t = static_cast<CGrText&>(doc().appendObject(std::move(text)));
    view().viewport()->repaint(); // measures the box
    logic().history().reset();    // as opened
    const Rect upright = t.shownBox(); // normalised: top is the lower edge
    // The text must be clearly wider than high. Otherwise the upright and the turned box would
    // overlap too much to tell apart where a hit counts.
    ASSERT_GT(upright.right - upright.left, 3 * (upright.bottom - upright.top));
    const Point middle{(upright.left + upright.right) / 2, (upright.top + upright.bottom) / 2};
    hover(px(middle));
    app->frame().updateCommandUI();
    ASSERT_TRUE(action(Cmd::RotateText)->isEnabled());
    action(Cmd::RotateText)->trigger();
    QApplication::processEvents();
    // Angles are in tenths of a degree, so 900 is a quarter turn.
    EXPECT_EQ(t.rotation(), 900);
    view().viewport()->repaint();
    const Rect turned = t.shownBox();
    EXPECT_GT(turned.bottom - turned.top, 3 * (turned.right - turned.left)) << "tall and narrow";
    EXPECT_NEAR((turned.left + turned.right) / 2, middle.x, 2);
    EXPECT_NEAR((turned.top + turned.bottom) / 2, middle.y, 2);
    // Hit where the turned text is drawn, not where the upright one was.
    EXPECT_EQ(t.HitTest(middle.x, turned.bottom - 100), 1);
    EXPECT_EQ(t.HitTest(upright.left + 50, middle.y), 0);
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Rotate Text\tCtrl+Z");

    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    // The object is looked up again, since undo may have put another in its place; t is not used
    // from here on.
    auto* back = kindCast<CGrText>(doc().objects().at(0).get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rotation(), 0);
    EXPECT_EQ(back->shownBox(), upright);
    EXPECT_FALSE(logic().history().canUndo()) << "one step";
}

// Undo has to work on the document itself and not just on the display, so the file is read back:
// of two rectangles, one was undone and one is saved.
TEST_F(MainWindowTest, TwoNewRectanglesAndAnUndoSaveOne)
{
    start();
    QTest::keyClick(viewport(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    prompts.fileNames = {dir.filePath("one.qsl")};
    QTest::keyClick(viewport(), Qt::Key_S, Qt::ControlModifier);
    const std::unique_ptr<TemplateContents> saved = TemplateReader().readFile(dir.filePath("one.qsl"));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->objects.size(), 1u);
    EXPECT_EQ(saved->objects[0]->GetRuntimeClass()->className, "CGrRect");
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo New Rect\tCtrl+Z");

    // Media and card size are steps too; the label sheet (settings) is not.
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(doc().objects().empty());
    run(Cmd::MediaLabels);
    const LabelGeometry sheet = doc().labelGeometry();
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Media type: labels\tCtrl+Z");
    prompts.cardSizes = {Size{4000, 3000}};
    // Three steps now lie on the stack: labels, QSL, and the card size of 4000 by 3000. The undos
    // below take them back in reverse order, to the width of 5512, to labels and to QSL.
    run(Cmd::MediaQsl);
    run(Cmd::SetupQsl);
    EXPECT_EQ(doc().cardWidth(), 4000);
    run(Cmd::EditUndo);
    EXPECT_EQ(doc().cardWidth(), 5512);
    run(Cmd::EditUndo);
    EXPECT_EQ(doc().media(), Media::Labels);
    run(Cmd::EditUndo);
    EXPECT_EQ(doc().media(), Media::Qsl);
    // The label sheet is the same after all three undos, because it belongs to the settings and
    // not to the history.
    EXPECT_EQ(doc().labelGeometry(), sheet);
    EXPECT_TRUE(doc().objects().empty());
    EXPECT_FALSE(action(Cmd::EditUndo)->isEnabled());
}

TEST_F(MainWindowTest, ADragAndADialogSessionAreOneUndoStepEach)
{
    start();
    CGrRect& rect = addRect(kRect);
    const int before = logic().history().stack().count();
    drag(px({1500, -1500}), px({2500, -2500}));
    ASSERT_NE(rect.bounds, kRect);
    EXPECT_EQ(logic().history().stack().count(), before + 1);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boundsOf(doc()), std::vector<Rect>{kRect});

    // Every change the dialog applies, then OK: one step.
    hover(px({1500, -1500}));
    ASSERT_TRUE(run(Cmd::EditObject));
    auto* dialog = qobject_cast<CRectDialog*>(propertyDialogOf(logic().ui().dialogOf(*doc().objects()[0])));
    ASSERT_TRUE(dialog);
    // Uses index() and not count() here: the undone drag is still on the stack for redo and is
    // dropped by the next step, so count() would stay the same although a step was added.
    const int opened = logic().history().stack().index();
    dialog->leftBox()->selectAll();
    QTest::keyClicks(dialog->leftBox(), "50.8");
    dialog->leftBox()->selectAll();
    // The second value, 76.2 mm, is 3000 units. Both values were applied in turn, and a single
    // undo has to go back past both to kRect.
    QTest::keyClicks(dialog->leftBox(), "76.2");
    dialog->okCommand();
    QApplication::processEvents();
    EXPECT_EQ(boundsOf(doc())[0].left, 3000);
    EXPECT_EQ(logic().history().stack().index(), opened + 1);
    run(Cmd::EditUndo);
    EXPECT_EQ(boundsOf(doc()), std::vector<Rect>{kRect});
}

// Cancel puts the template back as the dialog found it: no mark, no step,
// whether the template was saved or already had changes of its own.
TEST_F(MainWindowTest, CancelInAPropertyDialogLeavesNoMarkAndNoUndoStep)
{
    start();
    CGrRect& rect = addRect(kRect);
    CGrText& text = static_cast<CGrText&>(doc().appendObject(std::make_unique<CGrText>()));
    text.text = "QSL";
    text.bounds = {3000, -3000, 3000, -3000};
    // Clears what adding the objects may have left, so the drag in the second round is the only
    // step.
    logic().history().reset();
    doc().setModifiedFlag(false);
    const auto openDialog = [&](CGrBase& object, Point at) {
        hover(px(at));
        run(Cmd::EditObject);
        return propertyDialogOf(logic().ui().dialogOf(object));
    };
    for (const bool changedBefore : {false, true}) {
        if (changedBefore) {
            drag(px({1500, -1500}), px({1600, -1600}));
            ASSERT_TRUE(doc().isModified());
        }
        const int steps = logic().history().stack().count();
        const Rect bounds = rect.bounds;

        // The middle is worked out from the present bounds, because the drag in the second round
        // has moved the rectangle.
        auto* rectDialog = qobject_cast<CRectDialog*>(openDialog(rect, {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2}));
        ASSERT_TRUE(rectDialog);
        rectDialog->leftBox()->selectAll();
        QTest::keyClicks(rectDialog->leftBox(), "50.8");
        rectDialog->widthBox()->selectAll();
        QTest::keyClicks(rectDialog->widthBox(), "12");
        // Makes sure that the typed values had an effect; without that, restoring them would prove
        // nothing.
        ASSERT_NE(rect.bounds, bounds);
        ASSERT_TRUE(doc().isModified());
        rectDialog->cancelCommand();
        QApplication::processEvents();
        EXPECT_EQ(rect.bounds, bounds);
        EXPECT_EQ(doc().isModified(), changedBefore);
        EXPECT_EQ(app->frame().isWindowModified(), changedBefore);
        EXPECT_EQ(logic().history().stack().count(), steps) << "changed before: " << changedBefore;
        EXPECT_EQ(action(Cmd::EditUndo)->isEnabled(), changedBefore);

        view().repaint();
        // Measured by the repaint just before. Until then the box has no extent, and there would
        // be no middle to point at.
        const Rect measured = text.bounds;
        auto* textDialog = qobject_cast<CTextDialog*>(
            openDialog(text, {(measured.left + measured.right) / 2, (measured.top + measured.bottom) / 2}));
        ASSERT_TRUE(textDialog);
        textDialog->findChild<QPlainTextEdit*>()->selectAll();
        QTest::keyClicks(textDialog->findChild<QPlainTextEdit*>(), "A much longer text");
        // Measuring the longer text changes the object's box while the dialog is open. Cancel has
        // to leave no step for that either.
        view().repaint(); // the text's box is measured again
        textDialog->cancelCommand();
        QApplication::processEvents();
        view().repaint();
        EXPECT_EQ(text.text, "QSL");
        EXPECT_EQ(doc().isModified(), changedBefore);
        EXPECT_EQ(logic().history().stack().count(), steps) << "changed before: " << changedBefore;
    }
}

TEST_F(MainWindowTest, CopyAndPasteOverAnObjectSavesACopyOfIt)
{
    start();
    addRect(kRect, "a");
    hover(px({1500, -1500}));
    QTest::keyClick(viewport(), Qt::Key_Insert, Qt::ControlModifier);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    // Besides its own format the copy offers a PNG picture, for programs that know nothing of the
    // objects.
    EXPECT_FALSE(QImage::fromData(mime->data("image/png"), "PNG").isNull());

    QTest::keyClick(viewport(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(doc().objects().size(), 2u);
    EXPECT_EQ(doc().objects()[1]->tag, "a");
    // The first paste is shifted by 200 units right and down, the second by 400, so copies do not
    // hide each other. The new object becomes the selection.
    EXPECT_EQ(boundsOf(doc())[1], kRect.offset(200, -200));
    EXPECT_EQ(logic().selectedIndices(), std::vector<size_t>{1});
    // Pasted again, it lands past the first copy instead of on it.
    QTest::keyClick(viewport(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(doc().objects().size(), 3u);
    EXPECT_EQ(boundsOf(doc())[2], kRect.offset(400, -400));
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(doc().objects().size(), 2u);
    logic().selectObjects({1});
    prompts.fileNames = {dir.filePath("one.qsl")};
    QTest::keyClick(viewport(), Qt::Key_S, Qt::ControlModifier);
    const std::unique_ptr<TemplateContents> saved = TemplateReader().readFile(dir.filePath("one.qsl"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->objects.size(), 2u);

    // Cut takes the selection away; Shift+Insert brings it back.
    QTest::keyClick(viewport(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(doc().objects().size(), 1u);
    QTest::keyClick(viewport(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(doc().objects().size(), 2u);

    // Bytes under our type that are no objects change nothing.
    for (const QByteArray& bad : {QByteArray("not a template"), TemplateWriter::write(TemplateHeader{}, {}).left(9)}) {
        auto* foreign = new QMimeData;
        foreign->setData("application/x-cardwise-objects", bad);
        // The clipboard takes ownership of the QMimeData, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(foreign);
        prompts.messages.clear();
        const int steps = logic().history().stack().count();
        QTest::keyClick(viewport(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(doc().objects().size(), 2u);
        EXPECT_EQ(logic().history().stack().count(), steps);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith("The clipboard holds no objects that can be pasted"));
    }
}

// A template may hold an object at the very edge of the coordinates: its
// selection marks and its picture on the clipboard stay within them.
TEST_F(MainWindowTest, AnObjectAtTheEdgeOfTheCoordinatesCopiesWhole)
{
    start();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The right edge is the largest value an int32_t holds. A selection mark drawn a few units
    // outside it would overflow unless the sum is limited.
    addRect({kMax - 1000, -1000, kMax, 0});
    logic().selectObjects({0});
    viewport()->repaint();
    ASSERT_TRUE(run(Cmd::EditCopy));
    const QImage picture = QImage::fromData(QGuiApplication::clipboard()->mimeData()->data("image/png"), "PNG");
    // 1000 units and the outlines' room, at 150 dpi.
    EXPECT_GE(picture.width(), 150);
    EXPECT_GE(picture.height(), 150);
}

// Objects whose extension block is damaged paste as a template with one
// opens: as stored, and the user hears what was ignored.
TEST_F(MainWindowTest, APasteWithADamagedExtensionBlockSaysWhatItIgnored)
{
    start();
    ObjectList objects;
    auto circle = std::make_unique<CGrCircle>();
    circle->radius = 300;
    circle->borderWidth = 40;
    objects.push_back(std::move(circle));
    QByteArray bytes = TemplateWriter::write(doc().header(), objects);
    // The border record's last entry: the circle's index, then its width.
    bytes[bytes.size() - 8] = 5;
    // Checks that the reader sees the damage; otherwise the paste below would be tested with sound
    // data.
    ASSERT_FALSE(TemplateReader().read(bytes)->warnings.isEmpty());
    auto* mime = new QMimeData;
    mime->setData("application/x-cardwise-objects", bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    prompts.messages.clear();
    ASSERT_TRUE(run(Cmd::EditPaste));
    ASSERT_EQ(doc().objects().size(), 1u);
    EXPECT_EQ(kindCast<CGrCircle>(doc().objects()[0].get())->borderWidth, extension::kDefaultCircleBorder);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains("border widths")) << prompts.messages[0].toStdString();
}

TEST_F(MainWindowTest, ARubberBandSelectsAndTheArrowsMoveAllOfIt)
{
    start();
    for (int i = 0; i < 3; ++i)
        addRect(kRect.offset(i * 1500, 0));
    addRect(kRect.offset(0, -3000), "outside");
    const std::vector<Rect> start = boundsOf(doc());
    // The drag starts on an empty spot and so draws a band instead of moving something. It covers
    // the three rectangles in the upper row, x from 1000 to 5000; the fourth lies below -4000.
    drag(px({500, -500}), px({6000, -2500}));
    EXPECT_EQ(logic().selectedIndices(), (std::vector<size_t>{0, 1, 2}));

    // Two nudges in a row, one step; millimetres: 0.1 mm, then ten of them.
    const int steps = logic().history().stack().count();
    // Moved away from the objects, so the arrows can only mean the selection.
    hover(px({500, -8000}));
    QTest::keyClick(viewport(), Qt::Key_Right);
    QTest::keyClick(viewport(), Qt::Key_Down, Qt::ShiftModifier);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(boundsOf(doc())[i], start[i].offset(4, -39));
    EXPECT_EQ(boundsOf(doc())[3], start[3]);
    EXPECT_EQ(logic().history().stack().count(), steps + 1);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boundsOf(doc()), start);

    // Inches step 0.01 in; precise units one.
    run(Cmd::UnitsEnglish);
    logic().selectObjects({0, 1, 2});
    QTest::keyClick(viewport(), Qt::Key_Left);
    // 0.01 in is 10 units. In precise units one press moves by 1, which the next check sees as a y
    // of +1.
    EXPECT_EQ(boundsOf(doc())[0], start[0].offset(-10, 0));
    run(Cmd::UnitsPrecise);
    QTest::keyClick(viewport(), Qt::Key_Up);
    EXPECT_EQ(boundsOf(doc())[0], start[0].offset(-10, 1));

    // Dragging one of them drags them all, as a whole.
    drag(px({1500, -1500}), px({2000, -1500}));
    // The nudge to the left had put it at -10, so the drag of 500 ends at 490 from the start.
    EXPECT_NEAR(boundsOf(doc())[2].left - start[2].left, 490, 12);
    EXPECT_EQ(boundsOf(doc())[2].width(), start[2].width());

    // Escape lets go; then the arrows move only the object under the pointer.
    QTest::keyClick(viewport(), Qt::Key_Escape);
    EXPECT_TRUE(logic().selection().empty());
    const std::vector<Rect> now = boundsOf(doc());
    hover(px({1500, -4500}));
    QTest::keyClick(viewport(), Qt::Key_Right);
    // The units are still the precise ones, so the step is 1. The object under the pointer moves
    // and the former selection stays.
    EXPECT_EQ(boundsOf(doc())[3], now[3].offset(1, 0));
    EXPECT_EQ(boundsOf(doc())[0], now[0]);
}

TEST_F(MainWindowTest, ClicksChooseTheSelectionAndTheCommandsActOnAllOfIt)
{
    start();
    addRect(kRect, "a");
    addRect(kRect.offset(1500, 0), "b");
    addRect(kRect.offset(3000, 0), "c");
    // A press and release on the same pixel. A plain click selects just that object; with Shift it
    // adds an object or takes it out again.
    const auto click = [&](Point at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        hover(px(at));
        mouse(QEvent::MouseButtonPress, px(at), Qt::LeftButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseButtonRelease, px(at), Qt::LeftButton, Qt::NoButton, mods);
    };
    click({1500, -1500});
    EXPECT_EQ(logic().selectedIndices(), std::vector<size_t>{0});
    click({4500, -1500}, Qt::ShiftModifier);
    EXPECT_EQ(logic().selectedIndices(), (std::vector<size_t>{0, 2}));
    click({3000, -1500}, Qt::ShiftModifier);
    click({1500, -1500}, Qt::ShiftModifier);
    // a and c were selected, then b was added and a taken out, which leaves b and c.
    EXPECT_EQ(logic().selectedIndices(), (std::vector<size_t>{1, 2}));

    // Page Down sends both to the bottom, in their order; + turns both off.
    hover(px({500, -8000}));
    QTest::keyClick(viewport(), Qt::Key_PageDown);
    // The stack was a, b, c. Moved to the bottom together, the two keep their order: b, c, a.
    EXPECT_EQ(doc().objects()[0]->tag, "b");
    EXPECT_EQ(doc().objects()[1]->tag, "c");
    QTest::keyClick(viewport(), Qt::Key_Plus);
    EXPECT_EQ(doc().objects()[0]->printEnabled, 0);
    EXPECT_EQ(doc().objects()[1]->printEnabled, 0);
    EXPECT_EQ(doc().objects()[2]->printEnabled, 1);
    QTest::keyClick(viewport(), Qt::Key_Insert);
    EXPECT_EQ(doc().objects().size(), 5u);
    // The copies are placed on top, at indices 3 and 4, and become the selection in place of the
    // originals.
    EXPECT_EQ(logic().selectedIndices(), (std::vector<size_t>{3, 4}));

    // The menu of an object outside the selection acts on that object.
    prompts.menuChoices = {Cmd::DeleteObject};
    // a is not selected, so the menu's Delete takes a alone, and the selection is dropped instead
    // of being deleted with it.
    rightClick(px({1500, -1500}), Qt::NoModifier);
    EXPECT_EQ(doc().objects().size(), 4u);
    EXPECT_TRUE(logic().selection().empty());
    logic().selectObjects({2, 3});

    // A click on empty card clears; Ctrl+A takes all, and Delete them all.
    click({500, -8000});
    EXPECT_TRUE(logic().selection().empty());
    QTest::keyClick(viewport(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(logic().selection().size(), 4u);
    QTest::keyClick(viewport(), Qt::Key_Delete);
    EXPECT_TRUE(doc().objects().empty());
    // All four were deleted as one step, so one undo brings back all four.
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc().objects().size(), 4u);
}

// A text's box is measured again wherever it is drawn: at each zoom, on
// the printer, with the contact preview. None of that is an edit to undo.
TEST_F(MainWindowTest, ZoomPrintAndThePreviewMakeNoUndoStep)
{
    start();
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL> de <MYCALL>";
    text->refPoint = {-1000, 1000};
    text->bounds = {0, 0, 10, -10};
    doc().appendObject(std::move(text));
    prompts.fileNames = {dir.filePath("one.qsl")};
    QTest::keyClick(viewport(), Qt::Key_S, Qt::ControlModifier);
    // Draws the text once, so that its box is measured before the steps are counted.
    viewport()->grab();
    const int steps = logic().history().stack().count();
    const QString lastStep = logic().history().undoText();
    const QString pdf = dir.filePath("printed.pdf");
    std::unique_ptr<QPrinter> printer = pdfPrinter(QPageSize(QPageSize::Letter), QMarginsF(6.35, 6.35, 6.35, 6.35));
    printer->setOutputFileName(pdf);
    app->currentPrinter().choose(std::move(printer));
    // The order matters: the preview is turned on before printing and off again after it, so the
    // text is measured with the contact's data on the printer as well.
    const std::function<void()> looks[] = {
        [&] { QTest::keyClick(viewport(), Qt::Key_Equal, Qt::ControlModifier); },
        [&] { QTest::keyClick(viewport(), Qt::Key_0, Qt::ControlModifier); },
        [&] { run(Cmd::ShowContactData); },
        [&] { QTest::keyClick(viewport(), Qt::Key_P, Qt::ControlModifier); },
        [&] { run(Cmd::ShowContactData); },
    };
    for (const std::function<void()>& look : looks) {
        look();
        // A grab paints at once, which measures the text under the new conditions. Without it, a
        // pending repaint could come too late for the checks.
        viewport()->grab();
    }
    QTest::keyClick(viewport(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(logic().history().stack().count(), steps);
    EXPECT_EQ(logic().history().undoText(), lastStep);
    EXPECT_FALSE(app->frame().isWindowModified());
}

// In a selection of several, a corner reshapes its own object (Shift keeps
// a picture's proportions) and the inside moves them all; Shift+click
// without a move still adds or removes.
TEST_F(MainWindowTest, ASelectedObjectsCornerReshapesItAndShiftClickStillToggles)
{
    start();
    QImage pixels(40, 20, QImage::Format_RGB32);
    pixels.fill(qRgb(0, 128, 0));
    ASSERT_TRUE(pixels.save(dir.filePath("wide.png"), "PNG"));
    CGrRect& rect = addRect(kRect);
    auto& picture = static_cast<CGrPicture&>(
        doc().appendObject(std::make_unique<CGrPicture>(dir.filePath("wide.png").toStdString())));
    picture.bounds = {3000, -1000, 3800, -1400};
    const Rect pictureAt = picture.bounds;
    // Without a target the pointer is pressed and released in one place. Whether a Shift+press
    // means reshaping or toggling is decided only by whether a move follows.
    const auto press = [&](Point at, Qt::KeyboardModifiers mods, std::optional<Point> to) {
        hover(px(at));
        mouse(QEvent::MouseButtonPress, px(at), Qt::LeftButton, Qt::LeftButton, mods);
        if (to) {
            mouse(QEvent::MouseMove, (px(at) + px(*to)) / 2, Qt::NoButton, Qt::LeftButton, mods);
            mouse(QEvent::MouseMove, px(*to), Qt::NoButton, Qt::LeftButton, mods);
        }
        mouse(QEvent::MouseButtonRelease, px(to.value_or(at)), Qt::LeftButton, Qt::NoButton, mods);
    };
    QTest::keyClick(viewport(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(logic().selection().size(), 2u);

    // Dragged with Shift from the picture's corner: 1600 wide and so 800 high, with the other
    // corner fixed. The rectangle is selected too and must not change.
    press({3800, -1400}, Qt::ShiftModifier, Point{4600, -1500});
    EXPECT_EQ(rect.bounds, kRect);
    EXPECT_EQ(picture.bounds.left, pictureAt.left);
    EXPECT_EQ(picture.bounds.top, pictureAt.top);
    EXPECT_NEAR(picture.bounds.right, 4600, 11);
    EXPECT_NEAR(double(picture.bounds.right - picture.bounds.left) / (picture.bounds.top - picture.bounds.bottom), 2.0,
                0.01);
    EXPECT_EQ(logic().selection().size(), 2u);
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Reshape\tCtrl+Z");

    press({2000, -2000}, Qt::NoModifier, Point{2500, -2500});
    EXPECT_EQ(rect.bounds.left, kRect.left);
    EXPECT_NEAR(rect.bounds.right, 2500, 12);
    EXPECT_EQ(picture.bounds.left, pictureAt.left);

    const Rect rectNow = rect.bounds;
    // This point is inside the rectangle and away from its corners, so the drag moves the
    // selection: both objects go 100 to the right.
    press({1200, -1200}, Qt::NoModifier, Point{1300, -1200});
    EXPECT_NEAR(rect.bounds.left - rectNow.left, 100, 12);
    EXPECT_NEAR(picture.bounds.left - pictureAt.left, 100, 12);
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Move\tCtrl+Z");

    // Shift on the picture's corner without a move takes it out.
    press({picture.bounds.right, picture.bounds.bottom}, Qt::ShiftModifier, std::nullopt);
    EXPECT_EQ(logic().selectedIndices(), std::vector<size_t>{0});
}

// Typed in the text dialog with Enter between the lines, undone and redone
// as one step, printed by Ctrl+P: three lines, each centred on the others.
TEST_F(MainWindowTest, AThreeLineTextTypedInItsDialogPrintsThreeCentredLines)
{
    start();
    const QString pdf = dir.filePath("printed.pdf");
    std::unique_ptr<QPrinter> printer = pdfPrinter(QPageSize(QPageSize::Letter), QMarginsF(6.35, 6.35, 6.35, 6.35));
    printer->setOutputFileName(pdf);
    app->currentPrinter().choose(std::move(printer));
    QTest::keyClick(viewport(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(doc().objects().size(), 1u);
    // A new text has no measured box until it is drawn, and the double click needs its middle.
    viewport()->grab();
    CGrBase& text = *doc().objects()[0];
    const Rect box = objectBounds(text);
    const QPoint middle = px({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    hover(middle);
    ASSERT_EQ(logic().currentObject(), &text);
    mouse(QEvent::MouseButtonDblClick, middle, Qt::LeftButton, Qt::LeftButton);
    auto* dialog = qobject_cast<CTextDialog*>(propertyDialogOf(logic().ui().dialogOf(text)));
    ASSERT_TRUE(dialog);
    const int steps = logic().history().stack().count();
    const std::string typed = static_cast<CGrText&>(text).text;
    dialog->textBox()->selectAll();
    QTest::keyClicks(dialog->textBox(), "DL1ABC");
    QTest::keyClick(dialog->textBox(), Qt::Key_Return);
    QTest::keyClicks(dialog->textBox(), "TNX QSO");
    QTest::keyClick(dialog->textBox(), Qt::Key_Return);
    QTest::keyClicks(dialog->textBox(), "73");
    // Return alone starts a new line in the box; with Ctrl it closes the dialog and keeps the
    // text.
    QTest::keyClick(dialog->textBox(), Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_FALSE(logic().ui().anyDialogOpen());
    // Back in the main window, as the desktop makes it once the dialog goes.
    QApplication::setActiveWindow(&app->frame());
    const std::string lines = static_cast<const CGrText&>(*doc().objects()[0]).text;
    // The lines are stored with carriage return and line feed between them and none after the
    // last.
    EXPECT_EQ(lines, "DL1ABC\r\nTNX QSO\r\n73");
    EXPECT_EQ(logic().history().stack().count(), steps + 1);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(static_cast<const CGrText&>(*doc().objects()[0]).text, typed);
    QTest::keyClick(viewport(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(static_cast<const CGrText&>(*doc().objects()[0]).text, lines);

    QTest::keyClick(viewport(), Qt::Key_P, Qt::ControlModifier);
    // Reads the text back from the PDF with its place on the page. Three entries prove that the
    // line ends were printed as lines and not as characters.
    const std::vector<PdfWord> printed = pdfLines(pdf);
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].text, "DL1ABC");
    EXPECT_EQ(printed[1].text, "TNX QSO");
    EXPECT_EQ(printed[2].text, "73");
    // All the lines are compared with the second, the longest, whose centre is the least affected
    // by its letters' own side space.
    for (const PdfWord& line : printed)
        EXPECT_NEAR(line.box.center().x(), printed[1].box.center().x(), 1.0) << line.text.toStdString();
    EXPECT_LT(printed[0].box.top(), printed[1].box.top());
    EXPECT_LT(printed[1].box.top(), printed[2].box.top());
}

// The selection, undo and paste at other zooms than 100 %.
TEST_F(MainWindowTest, RubberBandUndoAndPasteKeepToTheZoom)
{
    start();
    // Room beside the object list for the third object at 200 %.
    app->frame().resize(1200, 700);
    for (int i = 0; i < 3; ++i)
        addRect(kRect.offset(i * 1500, 0));
    // At 200 % a band around the first two takes those two, and their
    // blue corners are painted where the mapping puts them.
    logic().setZoom(200, {0, 0});
    QApplication::processEvents();
    // The band reaches to x = 3700: the first two rectangles end at 2000 and 3500 and are taken,
    // the third begins at 4000 and is not.
    drag(px({800, -800}), px({3700, -2200}));
    EXPECT_EQ(logic().selectedIndices(), (std::vector<size_t>{0, 1}));
    hover(px({500, -5000}));
    const QImage shot = viewport()->grab().toImage();
    // The mark lies 40 units outside the corner. The same spot at the third rectangle, 3000
    // further right, has to be white because it is not selected.
    const QPoint corner = px({kRect.left - 40, kRect.top - 40});
    EXPECT_EQ(shot.pixelColor(corner), QColor(0, 90, 255));
    EXPECT_EQ(shot.pixelColor(px({kRect.left - 40 + 1500 * 2, kRect.top - 40})), QColor(255, 255, 255));

    // At 400 % a nudge and its undo leave the zoom and the scroll as they are.
    logic().setZoom(400, {px({1500, -1500}).x(), px({1500, -1500}).y()});
    QApplication::processEvents();
    // Kept to show that undo and redo do not scroll the view back to the object or reset it.
    const Point scroll = logic().scroll;
    QTest::keyClick(viewport(), Qt::Key_Right);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(logic().zoom(), 400);
    EXPECT_EQ(logic().scroll, scroll);
    EXPECT_EQ(boundsOf(doc())[0], kRect);
    hover(px({1500, -1500}));
    EXPECT_EQ(logic().currentObject(), doc().objects()[0].get());

    // Copied here, pasted after Ctrl+0: the copy is on the window.
    QTest::keyClick(viewport(), Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(viewport(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(doc().objects().size(), 4u);
    const Rect pasted = boundsOf(doc())[3];
    // Copied at 400 % and pasted with the whole card in view: the place has to be chosen for the
    // window as it is now and not as it was at the copy.
    EXPECT_TRUE(viewport()->rect().contains(QRect(px({pasted.left, pasted.top}), px({pasted.right, pasted.bottom}))));
}

// 800 pixels wide, the preview on with a file as the import names them and
// the station link listening: the prompt, the queue and the zoom stay
// whole, the longer panes give way and keep their text in a tooltip.
TEST_F(MainWindowTest, TheStatusBarFitsEightHundredPixelsWithEveryPaneShown)
{
    start();
    view().timer().stop();
    dir.write("PrintQueue/20241201-093000-0001-DL1ABC.cwq",
              "PA3XYZ;DL1ABC;20241201093015;12;;;14025000;;;CW;599;579;;;;;;;;\n");
    run(Cmd::ShowContactData);
    app->frame().updateCommandUI();
    app->frame().setLinkState("Link: 127.0.0.1:2237, 1 sender, 12 queued", {});
    addRect(kRect);
    addRect(kRect.offset(3000, -1000));
    run(Cmd::EditSelectAll);
    app->frame().resize(800, 600);
    hover(px({1500, -1500}));
    QApplication::processEvents();
    QStatusBar* bar = app->frame().statusBar();
    // The panes' minimum widths must not add up to more than the window was given, or Qt would
    // keep the frame wider than 800.
    ASSERT_LE(app->frame().width(), 800);
    const CMainFrame& frame = app->frame();
    for (QLabel* pane : {frame.messagePane(), frame.contactDataPane(), frame.selectionPane(), frame.queuePane(),
                         frame.zoomPane(), frame.linkPane()}) {
        EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
        EXPECT_LE(pane->geometry().right(), bar->width()) << pane->objectName().toStdString();
    }
    // These three must show their whole text: the space inside the label is at least as wide as
    // the text in its font.
    for (QLabel* whole : {frame.messagePane(), frame.queuePane(), frame.zoomPane()})
        EXPECT_GE(whole->contentsRect().width(), whole->fontMetrics().horizontalAdvance(whole->text()))
            << whole->objectName().toStdString() << ": " << whole->text().toStdString();
    EXPECT_EQ(frame.contactDataPane()->toolTip(), frame.contactDataPane()->text());
    EXPECT_EQ(frame.linkPane()->toolTip(), frame.linkPane()->text());
    EXPECT_EQ(frame.selectionPane()->toolTip(), frame.selectionPane()->text());
}

// A picture found beside its template (the two moved together) pastes into
// a template elsewhere with its picture, not as "No pict".
TEST_F(MainWindowTest, APicturePastedIntoANewTemplateKeepsItsFile)
{
    start();
    ASSERT_TRUE(QDir().mkpath(dir.filePath("moved")));
    QImage pixels(40, 20, QImage::Format_RGB32);
    pixels.fill(qRgb(0, 128, 0));
    ASSERT_TRUE(pixels.save(dir.filePath("moved/logo.png"), "PNG"));
    ObjectList objects;
    auto picture = std::make_unique<CGrPicture>();
    // The path stored in the template leads nowhere. The picture is found because a file of the
    // same name lies in the template's own folder.
    picture->fileName = dir.filePath("gone/logo.png").toStdString();
    picture->bounds = {1000, -1000, 1800, -1400};
    objects.push_back(std::move(picture));
    const QString card = dir.write("moved/card.qsl", TemplateWriter::write(TemplateHeader{}, objects));
    prompts.fileNames = {card};
    run(Cmd::FileOpen);
    ASSERT_EQ(doc().objects().size(), 1u);
    viewport()->grab();
    ASSERT_TRUE(static_cast<CGrPicture&>(*doc().objects()[0]).image);

    hover(px({1400, -1200}));
    QTest::keyClick(viewport(), Qt::Key_Insert, Qt::ControlModifier);
    // The new template has no folder in which to look for the picture. The copy therefore has to
    // carry the path where the file was found.
    QTest::keyClick(viewport(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(doc().objects().empty());
    QTest::keyClick(viewport(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(doc().objects().size(), 1u);
    viewport()->grab();
    const auto& pasted = static_cast<const CGrPicture&>(*doc().objects()[0]);
    EXPECT_TRUE(pasted.image);
    // The path is the one that worked, in the moved folder, and not the one stored in the first
    // template.
    EXPECT_EQ(QString::fromStdString(pasted.fileName), dir.filePath("moved/logo.png"));
}

// With the preview on, a nudged text still shows the contact and moves by
// one step; its undo changes nothing else.
TEST_F(MainWindowTest, NudgingWhileTheCardShowsContactData)
{
    start();
    auto text = std::make_unique<CGrText>();
    text->text = "<CALL>";
    text->refPoint = {-1000, 1000};
    text->font.height = -200;
    CGrBase& object = doc().appendObject(std::move(text));
    run(Cmd::ShowContactData);
    viewport()->grab();
    const Rect before = objectBounds(object);
    // A little inside the left edge, at half height. The box is that of the contact's data as
    // shown and not of the placeholder <CALL>.
    hover(px({before.left + 20, (before.top + before.bottom) / 2}));
    ASSERT_EQ(logic().currentObject(), &object);
    const int steps = logic().history().stack().count();
    QTest::keyClick(viewport(), Qt::Key_Right, Qt::ShiftModifier);
    viewport()->grab();
    EXPECT_EQ(logic().contactSource(), CardView::ContactSource::Sample);
    // Shift+Right is 1 mm, or 39 units. The size stays as it was, so the placeholder's own width
    // has not found its way into the box.
    EXPECT_EQ(objectBounds(*doc().objects()[0]), before.offset(39, 0));
    EXPECT_EQ(logic().history().stack().count(), steps + 1);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    viewport()->grab();
    EXPECT_EQ(objectBounds(*doc().objects()[0]), before);
    EXPECT_TRUE(logic().showContactData);
}

// Nudges of one object in a row are one step; nudging another starts the
// next, so that undo takes back only the last object's.
TEST_F(MainWindowTest, NudgesOfAnotherObjectAreAStepOfTheirOwn)
{
    start();
    addRect(kRect, "a");
    addRect(kRect.offset(1500, 0), "b");
    hover(px({1500, -1500}));
    QTest::keyClick(viewport(), Qt::Key_Right);
    QTest::keyClick(viewport(), Qt::Key_Right);
    hover(px({3000, -1500}));
    QTest::keyClick(viewport(), Qt::Key_Up);
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    // Two presses of 4 units moved a to 8. The first undo takes back only b's step up, the second
    // both of a's.
    EXPECT_EQ(boundsOf(doc()), (std::vector<Rect>{kRect.offset(8, 0), kRect.offset(1500, 0)}));
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boundsOf(doc()), (std::vector<Rect>{kRect, kRect.offset(1500, 0)}));
}

// Grid, snapping and rulers. kRect's centre is (1500, -1500); the drags
// below keep clear of the card's own lines unless they aim for them.
struct SnapTest : MainWindowTest {
    // Presses kRect's middle and moves it by (dx, dy) card units with the
    // button held, as the user drags; `release` lets go.
    void dragRectBy(int32_t dx, int32_t dy, Qt::KeyboardModifiers mods = Qt::NoModifier, bool release = true)
    {
        // Meant for a rectangle lying at kRect, so the tests put it back there before they drag
        // again. The start is inside the body and away from the corners, so it moves and is not
        // reshaped.
        const QPoint from = px({1500, -1500});
        const QPoint to = px({1500 + dx, -1500 + dy});
        hover(from);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, mods);
        // Left out when a test wants to see the guides, which last only as long as the drag. The
        // test then has to send the release itself.
        if (release)
            mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, mods);
    }
    // With the origin at -250 and a card 5512 wide this is -250 + 2756 = 2506.
    int32_t cardCentreX() { return logic().pageOrigin.x + doc().cardWidth() / 2; }
};

TEST_F(SnapTest, ADragEndingNearAnotherObjectsEdgeLandsOnItUnlessAltIsHeld)
{
    start();
    CGrRect& moved = addRect(kRect);
    addRect({3400, -2600, 4400, -2200}); // its left edge at 3400
    // 1370 right brings the right edge to 3370: 30 short, within 6 pixels.
    dragRectBy(1370, -300, Qt::NoModifier, false);
    // Six pixels are about 62 units at 96 dpi, so 30 is well within reach and the edge lands
    // exactly on 3400.
    EXPECT_EQ(moved.bounds.right, 3400);
    // The guide shows what it met while the button is down.
    const std::vector<snapping::Guide> guides = logic().guides();
    EXPECT_NE(std::find(guides.begin(), guides.end(), snapping::Guide{true, 3400, false}), guides.end());
    // The pointer is still at (1500 + 1370, -1500 - 300). The release there must not move the
    // rectangle off the edge again.
    mouse(QEvent::MouseButtonRelease, px({2870, -1800}), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(moved.bounds.right, 3400);
    // Snapping moves the whole rectangle; pulling just the near edge would have made it 1030 wide.
    EXPECT_EQ(moved.bounds.right - moved.bounds.left, 1000);
    EXPECT_NEAR(moved.bounds.top, -2300, 12); // nothing near on that axis
    EXPECT_TRUE(logic().guides().empty());
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Move\tCtrl+Z");

    // With Alt the same drag follows the pointer exactly.
    moved.bounds = kRect;
    dragRectBy(1370, -300, Qt::AltModifier);
    EXPECT_NEAR(moved.bounds.right, 3370, 12);
    EXPECT_NE(moved.bounds.right, 3400);

    // Snap turned off (View → Snap, the toolbar's toggle) does the same,
    // and nudges stay exact steps either way.
    moved.bounds = kRect;
    ASSERT_TRUE(run(Cmd::ViewSnap));
    app->frame().updateCommandUI();
    EXPECT_FALSE(action(Cmd::ViewSnap)->isChecked());
    dragRectBy(1370, -300);
    EXPECT_NE(moved.bounds.right, 3400);
    ASSERT_TRUE(run(Cmd::ViewSnap));
    // The right edge is 10 units short of 3400, where a drag would snap. The key press has to add
    // exactly one step all the same.
    moved.bounds = {3300, -2000, 3390, -1000};
    logic().selectObjects({0});
    QTest::keyClick(viewport(), Qt::Key_Right);
    EXPECT_EQ(moved.bounds.right, 3390 + logic().state().units.stepLength(1));
}

TEST_F(SnapTest, AReshapedCornerSnapsToo)
{
    start();
    CGrRect& moved = addRect(kRect);
    addRect({3400, -2600, 4400, -2200});
    // The corner at (2000, -1000) dragged 1370 right lands on x = 3400.
    drag(px({2000, -1000}), px({3370, -1300}));
    EXPECT_EQ(moved.bounds.right, 3400);
    // The opposite edge stays at 1000, so the snap has changed the width and not moved the
    // rectangle.
    EXPECT_EQ(moved.bounds.left, 1000);
}

TEST_F(SnapTest, DragsSnapToTheGridWhileItShowsInTheDisplayUnit)
{
    start();
    CGrRect& moved = addRect(kRect);
    // View → Grid Spacing in millimetres: 5 mm, and the grid shows.
    std::optional<double> asked;
    // Stands in for the dialog: it receives the present spacing in the display unit and returns
    // the new one in the same unit.
    app->gridSpacingDialog = [&](double spacing) {
        asked = spacing;
        return std::optional<double>(5.0);
    };
    ASSERT_TRUE(run(Cmd::GridSpacing));
    EXPECT_EQ(asked, std::optional<double>(1.0)); // 1 mm to begin with
    EXPECT_TRUE(logic().showGrid);
    // 5 mm is 196.85 length units. The spacing is kept as a fraction; rounded to 197, the lines
    // would drift away from the millimetres across the card.
    EXPECT_DOUBLE_EQ(logic().gridSpacing(), 5000 / 25.4);
    // A spacing no unit can keep is refused with a message.
    app->gridSpacingDialog = [](double) { return std::optional<double>(0.001); };
    // The refused value leaves the last good spacing in force.
    prompts.messages.clear();
    run(Cmd::GridSpacing);
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_DOUBLE_EQ(logic().gridSpacing(), 5000 / 25.4);

    // In precise units, a grid of 500: the left edge 30 short of 3000.
    ASSERT_TRUE(run(Cmd::UnitsPrecise));
    app->gridSpacingDialog = [](double) { return std::optional<double>(500); };
    ASSERT_TRUE(run(Cmd::GridSpacing));
    // Moves the left edge from 1000 to 2970, 30 units short of the grid line at 3000. The top ends
    // at -2300, too far from -2500 and -2000 to be pulled.
    dragRectBy(1970, -300);
    EXPECT_EQ(moved.bounds.left, 3000);
    EXPECT_NEAR(moved.bounds.top, -2300, 12); // 200 from any grid line

    // Hidden, the grid pulls no more.
    moved.bounds = kRect;
    ASSERT_TRUE(run(Cmd::ViewGrid));
    dragRectBy(1970, -300);
    EXPECT_NEAR(moved.bounds.left, 2970, 12);
    EXPECT_NE(moved.bounds.left, 3000);
    // The metric spacing was kept apart from the precise one.
    ASSERT_TRUE(run(Cmd::UnitsMetric));
    // Each unit has a spacing of its own, so the 500 set in precise units has not overwritten the
    // 5 mm.
    EXPECT_DOUBLE_EQ(logic().gridSpacingInUnit(), 5.0);
}

TEST_F(SnapTest, ADragSnapsToTheCardsCentreLine)
{
    start();
    CGrRect& moved = addRect(kRect);
    const int32_t centre = cardCentreX();
    // The rectangle's middle ends 25 units past the card's.
    dragRectBy(centre - 1500 + 25, -300);
    EXPECT_EQ((moved.bounds.left + moved.bounds.right) / 2, centre);
    EXPECT_EQ(moved.bounds.right - moved.bounds.left, 1000);
}

// Prints in the middle of a drag, while the grid and a guide are on the screen, through the same
// DrawView that paints the view. The PDF is then turned into an image and searched for colour.
TEST_F(SnapTest, TheGridAndGuidesAreNeverPrinted)
{
    // Reading the PDF back as an image needs an external program. Without it the test is skipped
    // and not failed.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    start();
    // Black boxes: whatever colour the page shows is the grid's or a guide's.
    for (CGrRect* box : {&addRect(kRect), &addRect({3400, -2600, 4400, -2200})}) {
        box->fillColor = 0;
        box->borderColor = 0;
    }
    ASSERT_TRUE(run(Cmd::ViewGrid));
    dragRectBy(1370, -300, Qt::NoModifier, false); // a guide shows now
    ASSERT_FALSE(logic().guides().empty());
    const auto colourful = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as coloured if its strongest and weakest channels differ by more
                // than 20. Black, white and the greys of smoothed edges have nearly equal channels
                // and do not count.
                count += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 20;
            }
        return count;
    };
    // The screen shows both.
    EXPECT_GT(colourful(viewport()->grab().toImage()), 100);

    const QString pdf = dir.filePath("aids.pdf");
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                             QPageLayout::Point, QMarginsF(18, 18, 18, 18));
    PdfSheetPrinter printer(pdf, letter, [&](DrawContext& dc) { logic().DrawView(dc); }, 150);
    ASSERT_TRUE(printer.printSheet());
    ASSERT_TRUE(printer.finish()) << printer.errorString().toStdString();
    QProcess raster;
    raster.start("pdftoppm", {"-png", "-r", "50", "-singlefile", pdf, dir.filePath("aids")});
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QImage page(dir.filePath("aids.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(colourful(page), 0);
    // Ends the drag that was left open, so the program does not close with the button still down.
    mouse(QEvent::MouseButtonRelease, px({2870, -1800}), Qt::LeftButton, Qt::NoButton);
}

TEST_F(SnapTest, TheRulersCountFromTheObjectsOriginAtEveryZoom)
{
    start();
    ASSERT_TRUE(logic().showRulers);
    ViewRuler& top = view().ruler(Qt::Horizontal);
    ViewRuler& left = view().ruler(Qt::Vertical);
    EXPECT_TRUE(top.isVisible());
    // A major mark's pixel by its label, as the ruler draws it.
    const auto at = [](const ViewRuler& ruler, const QString& label) -> std::optional<int> {
        for (const RulerMark& m : ruler.marks())
            if (m.kind == RulerMark::Major && m.label == label)
                return m.pixel;
        return std::nullopt;
    };
    // 20 mm is 787.4 length units.
    for (const int zoom : {100, 200, 400}) {
        logic().setZoom(zoom, {0, 0});
        QApplication::processEvents();
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(at(top, "0"));
        // The rulers count from (0, 0), where the objects' coordinates start, and not from the
        // corner of the paper at (-250, 250).
        EXPECT_NEAR(*at(top, "0"), px({0, 0}).x(), 1);
        EXPECT_NEAR(*at(left, "0"), px({0, 0}).y(), 1);
        ASSERT_TRUE(at(top, "20"));
        EXPECT_NEAR(*at(top, "20"), px({787, 0}).x(), 1);
        ASSERT_TRUE(at(left, "20"));
        EXPECT_NEAR(*at(left, "20"), px({0, -787}).y(), 1);
    }
    // Scrolled, the marks go with the card.
    logic().setZoom(400, {0, 0});
    // A scroll alone has to move the marks; px() takes the new scroll into account, so the two
    // have to agree again.
    view().horizontalScrollBar()->setValue(view().horizontalScrollBar()->value() + 40);
    QApplication::processEvents();
    EXPECT_NEAR(*at(top, "20"), px({787, 0}).x(), 1);
    // In inches the labels count inches.
    logic().setZoom(100, {0, 0});
    ASSERT_TRUE(run(Cmd::UnitsEnglish));
    ASSERT_TRUE(at(top, "1"));
    EXPECT_NEAR(*at(top, "1"), px({1000, 0}).x(), 1);
    // The pointer's place is marked.
    hover(px({1000, -1000}));
    EXPECT_EQ(view().rulerScale(Qt::Horizontal).pointer, std::optional<int>(px({1000, -1000}).x()));
    // View → Rulers hides them, and the viewport takes their room.
    const int width = viewport()->width();
    ASSERT_TRUE(run(Cmd::ViewRulers));
    EXPECT_FALSE(top.isVisible());
    // The vertical ruler takes its thickness from the viewport's width, and exactly that much
    // comes back when it is hidden.
    EXPECT_EQ(viewport()->width(), width + ViewRuler::kThickness);
}

// Runs the program twice on one settings file. The first app has to be gone before the file is
// read, because it writes on closing.
TEST_F(SnapTest, GridSnapAndRulersAreKeptInTheSettingsFile)
{
    start();
    ASSERT_TRUE(run(Cmd::ViewGrid));
    ASSERT_TRUE(run(Cmd::ViewSnap));
    ASSERT_TRUE(run(Cmd::ViewRulers));
    app->gridSpacingDialog = [](double) { return std::optional<double>(2.5); };
    ASSERT_TRUE(run(Cmd::GridSpacing));
    app.reset();
    const IniFile ini(dir.filePath("cardwise.ini"));
    EXPECT_EQ(ini.read(Settings::ShowGrid), 1);
    EXPECT_EQ(ini.read(Settings::SnapOn), 0);
    EXPECT_EQ(ini.read(Settings::ShowRulers), 0);
    // The metric spacing is stored as a whole number of thousandths: 2.5 mm as 2500.
    EXPECT_EQ(ini.read(Settings::GridMetric), 2500);
    start();
    EXPECT_TRUE(logic().showGrid);
    EXPECT_FALSE(logic().snapOn);
    EXPECT_FALSE(view().ruler(Qt::Horizontal).isVisible());
    EXPECT_DOUBLE_EQ(logic().gridSpacingInUnit(), 2.5);
}

TEST(GridDialogTest, ShowsAndReturnsTheSpacingInTheUnitWithinItsRange)
{
    // 1.0 to begin with, two decimals, and a range from 0.01 to 100. The decimals show in the text
    // as 1.00 mm.
    CGridDialog dialog(1.0, "mm", 2, 0.01, 100);
    EXPECT_EQ(dialog.spacingBox()->text(), "1.00 mm");
    dialog.spacingBox()->setValue(2.5);
    EXPECT_DOUBLE_EQ(dialog.spacing(), 2.5);
    // QDoubleSpinBox moves a value outside its range to the nearest end, so 1000 becomes 100.
    dialog.spacingBox()->setValue(1000); // past the range: its end
    EXPECT_DOUBLE_EQ(dialog.spacing(), 100);
}

namespace {

// Runs act on the next pop-up menu that opens (while its exec() waits);
// one nobody answers within five seconds is closed and fails the test.
void whenPopupOpens(std::function<void(QMenu*)> act)
{
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, act = std::move(act)] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Stopped before act runs: act sends events and may open a submenu, and another tick
            // would call it a second time. deleteLater() keeps the timer, and with it act, alive
            // until this call has returned.
            timer->stop();
            timer->deleteLater();
            act(menu);
            return;
        }
        // Counts in steps of 20 ms, the timer's interval, so it gives up after about 250 ticks.
        if ((*waited += 20) > 5000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no pop-up menu opened";
        }
    });
    timer->start(20);
}

// Turns a menu into a list for comparison: a hyphen for a separator, and " (off)" after an item
// that is disabled. Submenus appear with their title only.
QStringList menuTexts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* a : menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : " (off)"));
    return texts;
}

} // namespace

TEST_F(MainWindowTest, TheArrangeMenuAlignsThreeObjectsToTheFirstClickedInOneStep)
{
    start();
    CGrRect& a = addRect({1000, -2000, 2000, -1000}, "a");
    CGrRect& b = addRect({3000, -3000, 3500, -2500}, "b");
    CGrRect& c = addRect({4000, -1500, 5200, -1200}, "c");
    const auto click = [&](Point at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        hover(px(at));
        mouse(QEvent::MouseButtonPress, px(at), Qt::LeftButton, Qt::LeftButton, mods);
        mouse(QEvent::MouseButtonRelease, px(at), Qt::LeftButton, Qt::NoButton, mods);
    };
    // b is clicked first although a lies below it in the stack. The left edges then go to b's
    // 3000, which shows that the order of clicking decides and not the order of the objects.
    click({3250, -2750});
    click({1500, -1500}, Qt::ShiftModifier);
    click({4600, -1350}, Qt::ShiftModifier);
    ASSERT_EQ(logic().selection().size(), 3u);

    QMenu* arrange = app->frame().popup("&Arrange");
    ASSERT_TRUE(arrange);
    EXPECT_EQ(menuTexts(*arrange),
              (QStringList{"Align &Left Edges", "Align &Centers", "Align &Right Edges", "-", "Align &Tops",
                           "Align &Middles", "Align &Bottoms", "-", "Distribute &Horizontally",
                           "Distribute &Vertically", "-", "Center on Card Hori&zontally",
                           "Center on Card Verti&cally"}));
    const int steps = logic().history().stack().count();
    action(Cmd::AlignLeft)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(objectBounds(a).left, 3000);
    EXPECT_EQ(objectBounds(b).left, 3000);
    EXPECT_EQ(objectBounds(c).left, 3000);
    // Three objects moved, or were lined up, in a single step.
    EXPECT_EQ(logic().history().stack().count(), steps + 1);
    app->frame().updateCommandUI();
    EXPECT_EQ(action(Cmd::EditUndo)->text(), "&Undo Align Left Edges\tCtrl+Z");

    // The toolbar's button: distributed across, then undone by Ctrl+Z.
    app->frame().resize(1600, 700);
    QApplication::processEvents();
    QWidget* button = app->frame().toolBar()->widgetForAction(action(Cmd::DistributeVertically));
    ASSERT_TRUE(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    // From the bottom up b, a, c: b and c stay, and a, 1000 high, fills the
    // 1000 between them with no gap either side.
    EXPECT_EQ(objectBounds(a), (Rect{3000, -2500, 4000, -1500}));
    EXPECT_EQ(objectBounds(b), (Rect{3000, -3000, 3500, -2500}));
    EXPECT_EQ(objectBounds(c), (Rect{3000, -1500, 4200, -1200}));
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    // Back to the aligned position and not to the first one: a's left edge is still 3000, so only
    // the distribution was undone.
    EXPECT_EQ(objectBounds(*doc().objects()[0]), (Rect{3000, -2000, 4000, -1000}));
}

TEST_F(MainWindowTest, RaiseByItsKeyThenUndo)
{
    start();
    addRect({1000, -2000, 2000, -1000}, "a");
    addRect({3000, -2000, 4000, -1000}, "b");
    hover(px({1500, -1500}));
    QTest::keyClick(viewport(), Qt::Key_BracketRight, Qt::ControlModifier);
    // The stack was a, b. Raised by one layer, a changes places with b and is at index 1.
    EXPECT_EQ(doc().objects()[1]->tag, "a");
    EXPECT_EQ(logic().history().undoText(), "Raise");
    QTest::keyClick(viewport(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc().objects()[0]->tag, "a");

    // Lower at the bottom: nothing, and no step to undo.
    hover(px({1500, -1500}));
    const int steps = logic().history().stack().count();
    // Both numbers are needed. The undone Raise is still there for redo, so a new step would
    // replace it and leave count() unchanged, but index() would go up.
    const int undoable = logic().history().stack().index();
    QTest::keyClick(viewport(), Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(doc().objects()[0]->tag, "a");
    EXPECT_EQ(logic().history().stack().count(), steps);
    EXPECT_EQ(logic().history().stack().index(), undoable);
}

TEST_F(MainWindowTest, TheRightClickMenusShowTheirEntriesAndAct)
{
    start();
    // The clipboard is shared by the tests in this process. Emptied here, it makes Paste disabled
    // whatever ran before.
    QGuiApplication::clipboard()->clear();
    // Real menus in place of the scripted ones, while questions and messages still go to prompts.
    QtPrompts menus(nullptr, {}, app->state().units);
    menus.setParentWindow(&app->frame());
    logic().ui().setPrompts(&prompts, &menus);
    addRect({1000, -2000, 2000, -1000}, "a");
    addRect({3000, -2000, 4000, -1000}, "b");

    // On an object: the menu it always had, then the clipboard and the
    // layers; Raise from the Order submenu.
    QStringList onObject, order;
    whenPopupOpens([&](QMenu* menu) {
        onObject = menuTexts(*menu);
        for (QAction* a : menu->actions()) {
            if (a->menu() && a->text() == "Order") {
                order = menuTexts(*a->menu());
                // Makes Order the active item, so that the Right key below opens its submenu.
                menu->setActiveAction(a);
            }
        }
        QTest::keyClick(menu, Qt::Key_Right);
        QWidget* sub = QApplication::activePopupWidget();
        ASSERT_NE(sub, menu);
        // The submenu opens with its first entry, To Top, active; one step down is Raise.
        QTest::keyClick(sub, Qt::Key_Down);
        QTest::keyClick(sub, Qt::Key_Return);
    });
    rightClick(px({1500, -1500}), Qt::NoModifier);
    EXPECT_EQ(onObject, (QStringList{"Edit", "Delete", "Duplicate", "Move to the Bottom", "Move to the Top",
                                     "Enable Print", "-", "Cut", "Copy", "Paste (off)", "-", "Lock", "Order"}));
    EXPECT_EQ(order, (QStringList{"To Top", "Raise", "Lower", "To Bottom"}));
    EXPECT_EQ(doc().objects()[1]->tag, "a");

    // On an empty spot: Paste (nothing to paste yet) and Select All.
    QStringList onCard;
    whenPopupOpens([&](QMenu* menu) {
        onCard = menuTexts(*menu);
        // Clicks in the middle of the second entry, Select All. The menu closes and rightClick()
        // returns with the command carried out.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[1]).center());
    });
    rightClick(px({3000, -6000}), Qt::NoModifier);
    EXPECT_EQ(onCard, (QStringList{"Paste (off)", "Select All", "-", "Grid"}));
    EXPECT_EQ(logic().selection().size(), 2u);
}

TEST_F(MainWindowTest, TheStatusBarShowsTheSelectionsCountAndBox)
{
    start();
    addRect({1000, -2000, 2000, -1000});
    addRect({3000, -2000, 4000, -1000});
    QLabel* pane = app->frame().selectionPane();
    EXPECT_FALSE(pane->isVisible());
    run(Cmd::EditSelectAll);
    EXPECT_TRUE(pane->isVisible());
    // The box around both runs from x = 1000 to 4000 and is 1000 high: left and top at 25.4 mm,
    // then 76.2 by 25.4 mm.
    EXPECT_EQ(pane->text(), "2 selected: 25.4, 25.4; 76.2 × 25.4 mm");
    // The arrow keys move it: the box follows.
    QTest::keyClick(viewport(), Qt::Key_Right, Qt::ShiftModifier);
    // 1 mm is 39 units, so the left edge is at 1039, which is shown as 26.4. The pane has to
    // follow each change of the objects and not just of the selection.
    EXPECT_EQ(pane->text(), "2 selected: 26.4, 25.4; 76.2 × 25.4 mm");
    QTest::keyClick(viewport(), Qt::Key_Escape);
    EXPECT_FALSE(pane->isVisible());
}
