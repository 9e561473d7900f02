#include "dialogs/line_dialog.h"

#include "card/gr_line.h"
#include "dialogs/color_controls.h"
#include "dialogs/dialog_units.h"
#include "dialogs/number_box.h"
#include "dialogs/thickness_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CLineDialog::CLineDialog(CGrLine& line, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(line, context, parent), lineColor(line.lineColor), line_(line)
{
    setWindowTitle(QStringLiteral("Edit Line"));
    DialogTemplate t(this, 186, 100);
    t.label(QStringLiteral("Thickness"), 7, 10, 36, 8);
    thickness_ = t.place(new ThicknessBox(units()), 45, 7, 40, 14);
    swatch_ = t.place(new CColorSwatch, 7, 27, 22, 12);
    spectrum_ = t.place(new CColorSpectrum, 35, 25, 50, 34);

    t.group(QStringLiteral("only width = 1"), 95, 4, 84, 72);
    static constexpr const char* kStyles[] = {"_____", "_ _ _ _", ". . . . . . .", "_ . _ . _", "_ . . _ . ."};
    for (size_t i = 0; i < styles_.size(); ++i) {
        styles_[i] = t.radio(QString::fromLatin1(kStyles[i]), 101, 14 + 12 * int(i), 72, 10);
        applyOnClick(styles_[i]);
    }

    t.label(QStringLiteral("units"), 7, 84, 24, 8, Qt::AlignRight);
    QPushButton* ok = t.button(QStringLiteral("OK"), 95, 81, 40, 14, true);
    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 139, 81, 40, 14);
    setUnitsButton(t.button(QString(), 33, 81, 36, 14));
    connect(ok, &QPushButton::clicked, this, &PropertyDialog::okCommand);
    connect(cancel, &QPushButton::clicked, this, &PropertyDialog::cancelCommand);

    thicknessField_ = lengthField(thickness_->edit(), QStringLiteral("Thickness"));
    addColorPair(swatch_, spectrum_, &lineColor);
}

void CLineDialog::loadFields()
{
    thicknessField_->show(line_.lineWidth);
    lineColor = line_.lineColor;
    // An exclusive group cannot be emptied, and a style out of range
    // checks no button.
    for (size_t i = 0; i < styles_.size(); ++i) {
        styles_[i]->setAutoExclusive(false);
        styles_[i]->setChecked(int(i) == line_.lineStyle);
    }
    for (QRadioButton* b : styles_)
        b->setAutoExclusive(true);
}

void CLineDialog::saveFields()
{
    line_.lineStyle = -1;
    for (size_t i = 0; i < styles_.size(); ++i)
        if (styles_[i]->isChecked())
            line_.lineStyle = int32_t(i);
    line_.lineColor = lineColor;
    line_.lineWidth = thicknessField_->valueOr(line_.lineWidth, false);
}

void CLineDialog::afterApply()
{
    // Styled pens only show one unit wide; whatever the unit shown, the
    // styles are offered only for the text "1".
    const bool thin = thickness_->edit()->text() == QLatin1String("1");
    for (QRadioButton* b : styles_)
        b->setEnabled(thin);
}

void CLineDialog::takeSavedValues()
{
    savedValues = {line_.lineWidth, line_.lineColor, line_.lineStyle};
}

void CLineDialog::restoreSavedValues()
{
    line_.lineWidth = savedValues.lineWidth;
    line_.lineColor = savedValues.lineColor;
    line_.lineStyle = savedValues.lineStyle;
}
