// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' layout: the tab order of their controls, and that a much
// larger font grows a dialog instead of clipping or overlapping controls.
#include "dialogs/about_dialog.h"
#include "dialogs/bitmap_dialog.h"
#include "dialogs/card_size_dialog.h"
#include "dialogs/circle_dialog.h"
#include "dialogs/color_controls.h"
#include "dialogs/labels_dialog.h"
#include "dialogs/line_dialog.h"
#include "dialogs/number_dialog.h"
#include "dialogs/qsl_data_dialog.h"
#include "dialogs/rect_dialog.h"
#include "dialogs/text_dialog.h"
#include "dialogs/field_code_picker.h"
#include <QPlainTextEdit>
#include "dialogs/number_box.h"
#include "dialogs/thickness_box.h"

#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "dialog_test_util.h"
#include "view/display_units.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The parts of a compound control (a spin box's edit and arrows) are the
// control's own business.
bool insideCompound(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// The controls that Tab visits, in the order it visits them.
std::vector<QWidget*> tabOrder(QWidget* dialog)
{
    std::vector<QWidget*> order;
    for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !insideCompound(w))
            order.push_back(w);
    return order;
}

QWidget* button(QWidget* dialog, const char* text)
{
    return buttonWithText(dialog, QString::fromLatin1(text));
}

// Every object the dialogs edit, and a dialog of each kind over them.
struct DialogsFixture : ::testing::Test {
    DisplayUnits units; // millimetres, as every run starts
    HeadlessPrompts prompts;
    CGrRect rect;
    CGrCircle circle;
    CGrLine line;
    CGrPicture picture;
    CGrText text;

    DialogsFixture()
    {
        rect.bounds = {100, -1600, 2100, -600};
        circle.radius = 700;
        picture.bounds = {100, -100, 2100, -1600};
        picture.fileName = "/home/dl1abc/qsl/logo.jpg";
        text.text = "<CALL> de DL1ABC";
    }

    PropertyDialogContext context() const { return {.units = &units}; }

    struct Kind {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
    };

    std::vector<Kind> kinds()
    {
        return {
            {"rect", [this] { return std::make_unique<CRectDialog>(rect, context()); }},
            {"circle", [this] { return std::make_unique<CCircleDialog>(circle, context()); }},
            {"line", [this] { return std::make_unique<CLineDialog>(line, context()); }},
            {"bitmap", [this] { return std::make_unique<CBitmapDialog>(picture, context()); }},
            {"text", [this] { return std::make_unique<CTextDialog>(text, context()); }},
            {"card size",
             [this] { return std::make_unique<CCardSizeDialog>(nullptr, prompts, CommandSender{}, units); }},
            {"labels",
             [this] {
                 auto d = std::make_unique<CLabelsDialog>(nullptr, prompts, CommandSender{}, units);
                 d->setSheet({});
                 return d;
             }},
            {"qsl data", [] { return std::make_unique<CQslDataDialog>(); }},
            {"number",
             [this] {
                 auto d = std::make_unique<CNumberDialog>(nullptr, prompts);
                 d->prompt = QStringLiteral("Printing, number\r\nlabels to skip:");
                 return d;
             }},
            {"about", [] { return std::make_unique<CAboutDialog>(); }},
        };
    }
};

// What a user sees go wrong with a font the layout did not expect.
void expectTidy(QWidget* dialog)
{
    const QList<QWidget*> all = dialog->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisible() || insideCompound(w))
            continue;
        const QString name = QString::fromLatin1(w->metaObject()->className()) + " \""
                             + (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text()
                                                                   : QString()) + "\"";
        const QSize hint = w->sizeHint();
        if (hint.isValid()) {
            EXPECT_GE(w->width(), hint.width()) << qPrintable(name) << " is narrower than it needs";
            EXPECT_GE(w->height(), hint.height()) << qPrintable(name) << " is lower than it needs";
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin);
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + margins)
                << qPrintable(name) << " cuts its caption";
        }
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << qPrintable(name) << " sticks out of its parent";
        for (QWidget* other : all) {
            if (other == w || other->parentWidget() != w->parentWidget() || !other->isVisible()
                || insideCompound(other))
                continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << qPrintable(name) << " overlaps " << other->metaObject()->className();
        }
    }
}

} // namespace

TEST_F(DialogsFixture, TabVisitsTheControlsInTheirTemplateOrder)
{
    {
        CRectDialog d(rect, context());
        d.show();
        EXPECT_EQ(tabOrder(&d), (std::vector<QWidget*>{d.thickness(), d.borderSwatch(), d.borderSpectrum(),
                                                       d.fillOn(), d.fillSwatch(), d.fillSpectrum(), d.leftBox(),
                                                       d.topBox(), d.widthBox(), d.heightBox(), button(&d, "OK"),
                                                       button(&d, "Cancel"), d.unitsButton()}));
    }
    {
        CCircleDialog d(circle, context());
        d.show();
        EXPECT_EQ(tabOrder(&d), (std::vector<QWidget*>{d.thickness(), d.borderSpectrum(), d.borderSwatch(),
                                                       d.fillOn(), d.fillSpectrum(), d.fillSwatch(), d.xBox(),
                                                       d.yBox(), d.radiusBox(), button(&d, "OK"),
                                                       button(&d, "Cancel"), d.unitsButton()}));
    }
    {
        CLineDialog d(line, context());
        d.show();
        std::vector<QWidget*> expected{d.thickness(), d.swatch(), d.spectrum()};
        expected.insert(expected.end(), d.styleButtons().begin(), d.styleButtons().end());
        for (LengthField* end : d.endFields())
            expected.push_back(end->box());
        expected.insert(expected.end(), {button(&d, "OK"), button(&d, "Cancel"), d.unitsButton()});
        EXPECT_EQ(tabOrder(&d), expected);
    }
    {
        CBitmapDialog d(picture, context());
        d.show();
        std::vector<QWidget*> order = tabOrder(&d);
        ASSERT_EQ(order.size(), 13u);
        EXPECT_EQ(order[0], d.borderOn());
        EXPECT_EQ(order[1], d.thickness());
        EXPECT_TRUE(qobject_cast<CColorSwatch*>(order[2]));
        EXPECT_TRUE(qobject_cast<CColorSpectrum*>(order[3]));
        EXPECT_EQ(std::vector<QWidget*>(order.begin() + 4, order.end()),
                  (std::vector<QWidget*>{d.leftBox(), d.topBox(), d.widthBox(), d.heightBox(), d.fileBox(),
                                         d.browseButton(), d.unitsButton(), button(&d, "OK"),
                                         button(&d, "Cancel")}));
    }
    {
        CTextDialog d(text, context());
        d.show();
        EXPECT_EQ(tabOrder(&d), (std::vector<QWidget*>{d.textBox(), d.codePicker(), d.fontButton(), d.alignBox(),
                                                       d.anchorBox(), d.rotationBox(), static_cast<QWidget*>(d.shrinkBox()),
                                                       d.fitWidthField()->box(), d.leftField()->box(),
                                                       d.topField()->box(), static_cast<QWidget*>(d.slashedZeroBox()),
                                                       d.unitsButton(), button(&d, "Ok"),
                                                       button(&d, "Cancel")}));
    }
    {
        CCardSizeDialog d(nullptr, prompts, {}, units);
        d.show();
        EXPECT_EQ(tabOrder(&d), (std::vector<QWidget*>{d.widthBox(), d.heightBox(), d.unitsButton(),
                                                       button(&d, "OK"), button(&d, "Cancel"), d.otherSideBox(),
                                                       d.chooseOtherSideButton(), d.contactSideBox(), d.flipBox(),
                                                       d.cardSheetBox(), d.cardCountBox(), d.gapBox(),
                                                       d.paperBox()}));
    }
    {
        CLabelsDialog d(nullptr, prompts, {}, units);
        d.show();
        std::vector<QWidget*> expected;
        for (int i = CLabelsDialog::Width; i <= CLabelsDialog::NumberDown; ++i)
            expected.push_back(d.box(CLabelsDialog::Box(i)));
        expected.insert(expected.end(), {d.searchBox(), d.productList(), d.glabelsButton(), d.unitsButton(),
                                         button(&d, "OK"), button(&d, "Cancel")});
        EXPECT_EQ(tabOrder(&d), expected);
    }
    {
        CQslDataDialog d;
        d.show();
        std::vector<QWidget*> expected(d.boxes().begin(), d.boxes().end());
        expected.insert(expected.end(), {button(&d, "Cancel"), button(&d, "OK")});
        EXPECT_EQ(tabOrder(&d), expected);
    }
    {
        CNumberDialog d(nullptr, prompts);
        d.show();
        EXPECT_EQ(tabOrder(&d), (std::vector<QWidget*>{d.valueBox(), button(&d, "OK"), button(&d, "Cancel")}));
    }
}

// A caption longer than the template's button, as another language may
// bring, widens the button.
TEST_F(DialogsFixture, AButtonIsNeverNarrowerThanItsCaption)
{
    CRectDialog d(rect, context());
    auto* cancel = qobject_cast<QPushButton*>(button(&d, "Cancel"));
    cancel->setText(QStringLiteral("Abbrechen und verwerfen"));
    d.show();
    QApplication::processEvents();
    expectTidy(&d);
}

TEST_F(DialogsFixture, ADoubleSizeFontGrowsEveryDialogAndClipsNothing)
{
    const QFont normal = QApplication::font();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        QSize normalSize;
        {
            std::unique_ptr<QDialog> d = kind.make();
            d->show();
            normalSize = d->size();
            expectTidy(d.get());
        }
        QFont big = normal;
        big.setPointSizeF(normal.pointSizeF() * 2);
        QApplication::setFont(big);
        std::unique_ptr<QDialog> d = kind.make();
        d->show();
        QApplication::processEvents();
        // Margins and spacing stay as they are; everything else doubles.
        EXPECT_GT(d->width(), normalSize.width() * 5 / 4);
        EXPECT_GT(d->height(), normalSize.height() * 5 / 4);
        expectTidy(d.get());
        d.reset();
        QApplication::setFont(normal);
    }
}
