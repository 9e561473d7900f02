// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/text_dialog.h"

#include "card/card_math.h"
#include "card/gr_text.h"
#include "dialogs/dialog_units.h"
#include "dialogs/field_code_picker.h"
#include "dialogs/number_box.h"
#include "dialogs/property_panels.h"
#include "platform/ansi_text.h"
#include "platform/prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// A few lines high, the template's width; Tab moves on instead of typing
// a tab, and Ctrl+Enter gives OK, which Enter cannot in here.
class TextBox : public QPlainTextEdit {
public:
    TextBox(int widthUnits, std::function<void()> ok, QWidget* parent)
        : QPlainTextEdit(parent), widthUnits_(widthUnits), ok_(std::move(ok))
    {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    QSize sizeHint() const override
    {
        const int frame = 2 * (frameWidth() + int(document()->documentMargin()));
        return {DialogUnits(font()).x(widthUnits_), fontMetrics().lineSpacing() * 3 + frame};
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & Qt::ControlModifier)) {
            ok_();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    int widthUnits_;
    std::function<void()> ok_;
};

} // namespace

CTextDialog::CTextDialog(CGrText& text, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(text, context, parent), tag(text.tag), workingFont(text.font), workingColor(text.textColor),
      item_(text)
{
    setWindowTitle(tr("Edit Text"));
    // Made in tab order; the layouts only place them.
    text_ = new TextBox(173, [this] { okCommand(); }, this);
    codes_ = new FieldCodePicker(text_, this);
    font_ = pushButton(tr("Font"), this, false, 50);
    align_ = new QComboBox(this);
    align_->addItems({tr("Left"), tr("Centre"), tr("Right")});
    anchor_ = new QComboBox(this);
    anchor_->addItems({tr("Left edge"), tr("Centre"), tr("Right edge")});
    rotation_ = new QDoubleSpinBox(this);
    rotation_->setRange(0, 359.9);
    rotation_->setDecimals(1);
    rotation_->setWrapping(true);
    rotation_->setSingleStep(90);
    rotation_->setSuffix(QStringLiteral("\u00b0"));
    shrink_ = new QCheckBox(tr("Shrink to fit"), this);
    QLineEdit* fitWidthBox = editBox(36, this);
    QLineEdit* leftBox = editBox(36, this);
    QLineEdit* topBox = editBox(36, this);
    fitWidth_ = lengthField(fitWidthBox, tr("Width"));
    fitWidth_->refuseNegative();
    left_ = lengthField(leftBox, tr("Left"));
    top_ = lengthField(topBox, tr("Top"));
    slashedZero_ = new QCheckBox(tr("Slashed &zero (\u00d8)"), this);
    slashedZero_->setToolTip(tr("Shows every digit zero of this text as \u00d8, as callsigns are written"));
    UnitsPanel* unitsPanel = addUnitsPanel(36);
    const OkCancel buttons = addOkCancel(tr("Ok"), 50);
    auto* layout = dialogLayout<QVBoxLayout>(this);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(text_, 1);
    textRow->addWidget(codes_, 0, Qt::AlignTop);
    layout->addLayout(textRow);
    auto* grid = new QGridLayout;
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(tr("&Alignment"), align_), 0, 0);
    grid->addWidget(align_, 0, 1);
    grid->addWidget(label(tr("&Keeps its"), anchor_), 0, 2);
    grid->addWidget(anchor_, 0, 3);
    grid->addWidget(label(tr("&Rotation"), rotation_), 1, 0);
    grid->addWidget(rotation_, 1, 1);
    grid->addWidget(shrink_, 1, 2);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(label(tr("&Width"), fitWidthBox));
    widthRow->addWidget(fitWidthBox);
    widthRow->addStretch(1);
    grid->addLayout(widthRow, 1, 3);
    grid->addWidget(label(tr("L&eft"), leftBox), 2, 0);
    grid->addWidget(leftBox, 2, 1, Qt::AlignLeft);
    grid->addWidget(label(tr("T&op"), topBox), 2, 2);
    grid->addWidget(topBox, 2, 3, Qt::AlignLeft);
    grid->addWidget(slashedZero_, 3, 0, 1, 2);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
    QHBoxLayout* row = buttonRow({buttons.ok, buttons.cancel});
    row->insertWidget(0, font_);
    row->insertWidget(1, unitsPanel);
    layout->addLayout(row);
    for (QComboBox* box : {align_, anchor_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { apply(); });
    connect(rotation_, &QDoubleSpinBox::valueChanged, this, [this] { apply(); });
    applyOnClick(shrink_);
    applyOnClick(slashedZero_);
    connect(font_, &QPushButton::clicked, this, &CTextDialog::chooseFont);
    // As a one-line box: an emptied box changes nothing until the next edit.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!text_->document()->isEmpty())
            apply();
    });
}

std::string CTextDialog::storedText(const QString& boxText)
{
    QString text = boxText;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return utf8::fromQString(text);
}

QString CTextDialog::boxText(const std::string& stored)
{
    QString text = utf8::toQString(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void CTextDialog::loadFields()
{
    // Only when it differs: setting the text puts the cursor at the start.
    const QString shown = boxText(item_.text);
    if (text_->toPlainText() != shown)
        text_->setPlainText(shown);
    workingColor = item_.textColor;
    workingFont = item_.font;
    align_->setCurrentIndex(int(item_.layout.align));
    anchor_->setCurrentIndex(int(item_.layout.anchor));
    rotation_->setValue(item_.rotation() / 10.0);
    shrink_->setChecked(item_.layout.shrinkToFit);
    slashedZero_->setChecked(item_.layout.slashedZero);
    fitWidth_->show(item_.layout.fitWidth);
    showPosition();
}

void CTextDialog::showPosition()
{
    const Rect box = item_.shownBox();
    shownLeft_ = box.left;
    shownTop_ = cardmath::clamp32(-int64_t(std::max(box.top, box.bottom)));
    left_->show(shownLeft_);
    top_->show(shownTop_);
}

void CTextDialog::saveFields()
{
    item_.text = storedText(text_->toPlainText());
    item_.textColor = workingColor;
    // The turn is the rotation box's; the font dialog's escapement is not
    // shown there.
    const int32_t turn = item_.rotation();
    item_.font = workingFont;
    item_.font.escapement = turn;
    if (turn != 0)
        item_.font.orientation = turn;
    item_.layout.align = TextAlign(std::clamp(align_->currentIndex(), 0, 2));
    item_.layout.anchor = TextAlign(std::clamp(anchor_->currentIndex(), 0, 2));
    const bool shrink = shrink_->isChecked();
    if (shrink && !item_.layout.shrinkToFit && fitWidth_->valueOr(0) <= 0) {
        // Switched on: the box's width as it is now.
        item_.layout.fitWidth = cardmath::clamp32(int64_t(item_.bounds.right) - item_.bounds.left);
        fitWidth_->show(item_.layout.fitWidth);
    } else {
        item_.layout.fitWidth = std::max(0, fitWidth_->valueOr(item_.layout.fitWidth));
    }
    item_.layout.shrinkToFit = shrink;
    item_.layout.slashedZero = slashedZero_->isChecked();
    const int32_t left = left_->valueOr(shownLeft_);
    const int32_t top = top_->valueOr(shownTop_);
    if (left != shownLeft_ || top != shownTop_) {
        item_.moveShownBoxTo(left, cardmath::clamp32(-int64_t(top)));
        shownLeft_ = left;
        shownTop_ = top;
    }
    const int32_t wanted = int32_t(std::lround(rotation_->value() * 10)) % 3600;
    turned_ = wanted != item_.rotation();
    if (turned_)
        item_.rotateBy(wanted - item_.rotation());
}

void CTextDialog::afterApply()
{
    fitWidth_->box()->setEnabled(shrink_->isChecked());
    // A turn moves the box the position boxes show; nothing else here
    // does but those boxes themselves, which are not rewritten as typed.
    if (std::exchange(turned_, false))
        showPosition();
}

void CTextDialog::chooseFont()
{
    if (!isAttached())
        return;
    const std::optional<FontChoice> chosen = prompts().chooseFont({workingFont, workingColor});
    if (!isAttached() || !chosen)
        return;
    workingFont = chosen->font;
    workingColor = chosen->color;
    apply();
}

void CTextDialog::takeSavedValues()
{
    savedValues = {item_.text, item_.textColor, item_.font, item_.bounds, item_.layout};
}

void CTextDialog::restoreSavedValues()
{
    item_.text = savedValues.text;
    item_.textColor = savedValues.textColor;
    item_.font = savedValues.font;
    item_.bounds = savedValues.bounds;
    item_.layout = savedValues.layout;
}
