// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/qt_prompts.h"

#include "dialogs/color_controls.h"
#include "dialogs/font_color_dialog.h"
#include "dialogs/labels_dialog.h"
#include "dialogs/number_dialog.h"
#include "platform/painter_draw_context.h"

#include "dialog_test_util.h"
#include "scripted_prompts.h"
#include "temp_dir.h"
#include "view/display_units.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

struct QtPromptsTest : ::testing::Test {
    ScriptedPrompts scripted; // answers what our dialogs ask in turn
    DisplayUnits units;
    QtPrompts prompts{nullptr, {}, units};

    QtPromptsTest() { prompts.setInnerPrompts(&scripted); }
};

} // namespace

TEST_F(QtPromptsTest, MessageIsABoxCaptionedCardwiseWithAnExclamationAndOk)
{
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        EXPECT_EQ(box->buttons().size(), 1);
        click(box->button(QMessageBox::Ok));
    });
    prompts.message("Error getting print info");
    EXPECT_EQ(caption, "Cardwise");
    EXPECT_EQ(text, "Error getting print info");
    EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST_F(QtPromptsTest, QuestionsReturnTheButtonPressed)
{
    struct Case {
        QMessageBox::StandardButton press;
        Answer answer;
    };
    for (const Case& c : {Case{QMessageBox::Yes, Answer::Yes}, Case{QMessageBox::No, Answer::No},
                          Case{QMessageBox::Cancel, Answer::Cancel}}) {
        whenModalOpens([&](QWidget* w) { click(qobject_cast<QMessageBox*>(w)->button(c.press)); });
        EXPECT_EQ(prompts.askYesNoCancel("Save changes to QSL?"), c.answer);
    }
    whenModalOpens([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(prompts.askYesNoCancel("Save changes to QSL?"), Answer::Cancel);

    whenModalOpens([](QWidget* w) { click(qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)); });
    EXPECT_TRUE(prompts.askYesNo("Erase the queue?"));
    whenModalOpens([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(prompts.askYesNo("Erase the queue?"));

    // Enter presses the default button.
    for (const Answer fallback : {Answer::Yes, Answer::No}) {
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        whenModalOpens([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            shownDefault = box->standardButton(box->defaultButton());
            QTest::keyClick(w, Qt::Key_Return);
        });
        EXPECT_EQ(prompts.askYesNo("Erase the queue?", fallback), fallback == Answer::Yes);
        EXPECT_EQ(shownDefault, fallback == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    }
}

TEST_F(QtPromptsTest, ColourDialogStartsAtTheColourWithSixteenWhiteCustomColours)
{
    QColor initial;
    std::vector<QColor> custom;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_TRUE(dialog);
        initial = dialog->currentColor();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            custom.push_back(QColorDialog::customColor(i));
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    EXPECT_EQ(prompts.chooseColor(rgb(200, 0, 0)), rgb(10, 20, 30));
    EXPECT_EQ(initial, QColor(200, 0, 0));
    ASSERT_EQ(custom.size(), 16u);
    EXPECT_TRUE(std::all_of(custom.begin(), custom.end(), [](const QColor& c) { return c == Qt::white; }));

    whenModalOpens([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(prompts.chooseColor(0), std::nullopt);
}

TEST_F(QtPromptsTest, FontDialogShowsAndGivesTheSizeThatPrints)
{
    FontChoice initial{defaultTextFont(), rgb(0, 0, 0)}; // -300: 0.3 in, 21.6 pt on paper
    QFont shown;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<FontColorDialog*>(w);
        ASSERT_TRUE(dialog);
        shown = dialog->fontDialog()->currentFont();
        QFont font = shown;
        font.setPointSize(36);
        font.setStyleName(QString());
        font.setItalic(true);
        dialog->fontDialog()->setCurrentFont(font);
        scripted.colors.push_back(rgb(0, 128, 0));
        click(dialog->colorSwatch());
        dialog->accept();
    });
    const std::optional<FontChoice> chosen = prompts.chooseFont(initial);
    EXPECT_EQ(shown.pointSize(), 22) << "the dialog lists whole points";
    EXPECT_GE(shown.weight(), QFont::Bold);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->font.height, -500);
    // 36 points at 1200 dpi are 600 pixels.
    EXPECT_EQ(PainterDrawContext::qfont(chosen->font, 1200, MapMode::HiEnglish).pixelSize(), 600);
    EXPECT_EQ(chosen->font.italic, 1);
    EXPECT_EQ(chosen->font.face(), "Arial") << "the family shown was left as it was";
    EXPECT_EQ(chosen->font.weight, 900) << "so was the weight";
    EXPECT_EQ(chosen->font.clipPrecision, initial.font.clipPrecision) << "what Qt has no notion of is kept";
    EXPECT_EQ(chosen->color, rgb(0, 128, 0));

    whenModalOpens([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(prompts.chooseFont(initial));
}

TEST(FontConversion, PointsAreTheSizeOnPaper)
{
    const struct {
        int32_t height; // length units
        double points;
    } cases[] = {{-300, 21.6}, {-500, 36}, {-1000, 72}, {-125, 9}, {-167, 12.024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        LogFont lf = defaultTextFont();
        lf.height = c.height;
        const QFont shown = logFontToQFont(lf);
        EXPECT_NEAR(shown.pointSizeF(), c.points, 0.001);
        // A size left as shown keeps the stored height.
        EXPECT_EQ(QFontToLogFont(shown, shown, lf).height, c.height);
    }
    const LogFont base = defaultTextFont();
    const QFont shown = logFontToQFont(base);
    for (const auto& [points, height] : {std::pair{36, -500}, {72, -1000}, {9, -125}, {12, -167}, {1, -14}}) {
        QFont chosen = shown;
        chosen.setPointSize(points);
        EXPECT_EQ(QFontToLogFont(chosen, shown, base).height, height) << points;
    }
}

TEST_F(QtPromptsTest, FontDialogGivesANewFamilyAndStyleWhenTheUserPicksThem)
{
    FontChoice initial{defaultTextFont(), rgb(1, 2, 3)};
    whenModalOpens([](QWidget* w) {
        auto* dialog = qobject_cast<FontColorDialog*>(w);
        ASSERT_TRUE(dialog);
        // The user clicks a family and one of the styles it lists: DejaVu
        // Serif (fonts-dejavu-core) lists "Book" and "Bold".
        ASSERT_TRUE(QFontDatabase::styles(QStringLiteral("DejaVu Serif")).contains(QStringLiteral("Book")));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSizeF(dialog->fontDialog()->currentFont().pointSizeF());
        font.setStyleName(QStringLiteral("Book"));
        dialog->fontDialog()->setCurrentFont(font);
        dialog->accept();
    });
    const std::optional<FontChoice> chosen = prompts.chooseFont(initial);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->font.face(), "DejaVu Serif");
    EXPECT_EQ(chosen->font.weight, 400);
    EXPECT_EQ(chosen->font.height, -300) << "the size shown was left as it was";
    EXPECT_EQ(chosen->color, rgb(1, 2, 3));
}

TEST_F(QtPromptsTest, NumberPromptRefusesNumbersOutsideTheRangeAndStaysOpen)
{
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<CNumberDialog*>(w);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->valueBox()->text(), "2");
        retype(dialog->valueBox(), "22");
        click(buttonWithText(dialog, "OK"));
        EXPECT_TRUE(dialog->isVisible());
        retype(dialog->valueBox(), " 20 ");
        click(buttonWithText(dialog, "OK"));
    });
    EXPECT_EQ(prompts.askNumber("Printing, number\r\nlabels to skip:", 2, 0, 20), 20);
    EXPECT_EQ(scripted.messages, QStringList{"Please enter an integer between 0 and 20."});

    whenModalOpens([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(prompts.askNumber("n", 2, 0, 20), std::nullopt);
}

// Without inner prompts the dialogs it opens ask the QtPrompts itself: the
// number prompt's refusal is its own message box, over the prompt.
TEST(QtPromptsAlone, ItsDialogsAskItInTurn)
{
    DisplayUnits units;
    QtPrompts prompts{nullptr, {}, units};
    QString refusal;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<CNumberDialog*>(w);
        ASSERT_TRUE(dialog);
        retype(dialog->valueBox(), "22");
        whenModalOpens([&](QWidget* box) {
            refusal = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        click(buttonWithText(dialog, "OK"));
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.askNumber("n", 2, 0, 20), std::nullopt);
    EXPECT_EQ(refusal, "Please enter an integer between 0 and 20.");
}

TEST_F(QtPromptsTest, MediaAndQslDialogsHandBackTheirValuesOnOk)
{
    whenModalOpens([](QWidget* w) { click(buttonWithText(w, "OK")); });
    EXPECT_EQ(prompts.editCardSize({5512, 3543}), (Size{5512, 3543}));

    whenModalOpens([](QWidget* w) {
        auto* dialog = qobject_cast<CLabelsDialog*>(w);
        ASSERT_TRUE(dialog);
        retype(dialog->box(CLabelsDialog::NumberAcross), "2");
        click(buttonWithText(w, "OK"));
    });
    EXPECT_EQ(prompts.editLabelSheet({}), labelSheetFromGeometry(LabelGeometry{2, 7, 100, 100, 2300, 1500, 2350, 1550}));

    whenModalOpens([](QWidget* w) { click(buttonWithText(w, "Cancel")); });
    EXPECT_EQ(prompts.editLabelSheet({}), std::nullopt);

    QslDataFields fields{"DL1ABC", "", "", "", "14.1", "SSB", "59", ""};
    whenModalOpens([](QWidget* w) {
        retype(w->findChildren<QLineEdit*>().first(), "K1XYZ");
        click(buttonWithText(w, "OK"));
    });
    EXPECT_TRUE(prompts.editQslData(fields));
    EXPECT_EQ(fields.call, "K1XYZ");
    EXPECT_EQ(fields.mode, "SSB");
}

TEST_F(QtPromptsTest, PopupMenuShowsTheItemsWithTheirChecksAndReturnsTheChoice)
{
    const std::vector<PopupMenuItem> items{{"Edit", 32782, false}, {"Delete", 32783, false},
                                           {"Enable Print", 32786, true}};
    QStringList texts;
    std::vector<bool> checked;
    whenModalOpens([&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions()) {
            texts << a->text();
            checked.push_back(a->isChecked());
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[1]).center());
    });
    EXPECT_EQ(prompts.popupMenu(items), 32783);
    EXPECT_EQ(texts, (QStringList{"Edit", "Delete", "Enable Print"}));
    EXPECT_EQ(checked, (std::vector<bool>{false, false, true}));

    whenModalOpens([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(prompts.popupMenu(items), 0);
}

TEST_F(QtPromptsTest, FileDialogsTakeTheRequestAndGiveTheChosenPath)
{
    TempDir dir;
    const QString picture = dir.write("logo.bmp", "BM");
    QStringList filters;
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        filters = dialog->nameFilters();
        EXPECT_EQ(dialog->windowTitle(), "Open");
        chooseFile(dialog, picture);
    });
    FileDialogRequest open{"Open", {"Pictures (*.bmp *.jpg)", "All Files (*)"}, dir.path(), {}, true};
    EXPECT_EQ(prompts.openFileName(open), picture);
    EXPECT_EQ(filters, open.filters);

    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        chooseFile(dialog, dir.filePath("card"));
    });
    FileDialogRequest save{"Save As", {"Cardwise files (*.qsl)"}, dir.filePath("QSL.qsl"), "qsl", false};
    EXPECT_EQ(prompts.saveFileName(save), dir.filePath("card.qsl"));

    whenModalOpens([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(prompts.openFileName(open), std::nullopt);
}

// They started in the current folder, which is the program's: /usr/bin
// once installed.
TEST_F(QtPromptsTest, FileDialogsStartInTheLastFolderUsedAtFirstTheHome)
{
    TempDir dir;
    const QString picture = dir.write("logo.bmp", "BM");
    const auto startsIn = [&](const FileDialogRequest& request, const QString& choose, bool save) {
        QString folder;
        whenModalOpens([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            folder = dialog->directory().absolutePath();
            chooseFile(dialog, choose);
        });
        EXPECT_EQ(save ? prompts.saveFileName(request) : prompts.openFileName(request), choose);
        return folder;
    };
    EXPECT_EQ(prompts.lastFolder(), QDir::homePath());
    const FileDialogRequest open{"Open", {"All Files (*)"}, {}, {}, true};
    EXPECT_EQ(startsIn(open, picture, false), QDir(QDir::homePath()).absolutePath());
    EXPECT_EQ(startsIn(open, picture, false), dir.path());
    // A proposed name without a folder goes there too.
    const FileDialogRequest save{"Save As", {"Cardwise files (*.qsl)"}, "QSL.qsl", "qsl", false};
    EXPECT_EQ(startsIn(save, dir.filePath("QSL.qsl"), true), dir.path());
}

// A helper that gave up left the dialog open, and the test hung in exec().
TEST(WhenModalOpens, ADialogLeftOpenIsClosedAndFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            whenModalOpens([](QWidget*) {});
            QMessageBox box(QMessageBox::Warning, "Cardwise", "left open", QMessageBox::Ok);
            box.exec();
        },
        "left open");
    EXPECT_NONFATAL_FAILURE(
        {
            whenModalOpens([](QWidget* w) {
                QMessageBox nested(QMessageBox::Warning, "nested", "nobody answers", QMessageBox::Ok);
                nested.exec();
                qobject_cast<QDialog*>(w)->reject();
            });
            QMessageBox box(QMessageBox::Warning, "Cardwise", "outer", QMessageBox::Ok);
            box.exec();
        },
        "nobody answers");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtPromptsTest, FileDialogWithOptionsShowsThemAndHandsBackTheUsersChoice)
{
    TempDir dir;
    const QString log = dir.write("log.adi", "<EOH>");
    Prompts::FileOptions options;
    options.choices = {"All", "Requested", "Not sent"};
    options.choice = 1;
    options.textLabel = "My call:";
    options.text = "PA3XYZ";
    whenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog);
        const QList<QRadioButton*> buttons = dialog->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_TRUE(buttons[1]->isChecked());
        buttons[2]->setChecked(true);
        QLineEdit* call = nullptr;
        for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
            if (e->text() == "PA3XYZ")
                call = e;
        ASSERT_TRUE(call);
        call->setText("DL1ABC");
        chooseFile(dialog, log);
    });
    FileDialogRequest open{"Import ADIF into Queue", {"ADIF logs (*.adi)"}, dir.path(), {}, true};
    EXPECT_EQ(prompts.openFileNameWithOptions(open, options), log);
    EXPECT_EQ(options.choice, 2);
    EXPECT_EQ(options.text, "DL1ABC");

    // Cancel leaves the options as they were.
    whenModalOpens([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(prompts.openFileNameWithOptions(open, options), std::nullopt);
    EXPECT_EQ(options.choice, 2);
    EXPECT_EQ(options.text, "DL1ABC");
}

// A question with the caller's buttons: each press gives its index, Enter
// the first, Escape the last.
TEST_F(QtPromptsTest, AChoiceReturnsTheIndexOfTheButtonPressed)
{
    const QStringList buttons{"Print anyway", "Preview", "Cancel"};
    for (int press = 0; press < 3; ++press) {
        QStringList shown;
        whenModalOpens([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            for (QAbstractButton* b : box->buttons())
                shown << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == buttons[press])
                    click(b);
        });
        EXPECT_EQ(prompts.askChoice("2 labels have a text cut at the label's edge.", buttons), press);
        shown.sort();
        QStringList expected = buttons;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
    whenModalOpens([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(prompts.askChoice("cut", buttons), 2);
    whenModalOpens([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(prompts.askChoice("cut", buttons), 0);
}
