#include "dialogs/rect_dialog.h"

#include "card/gr_rect.h"
#include "dialogs/color_controls.h"
#include "dialogs/dialog_units.h"
#include "dialogs/thickness_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

CRectDialog::CRectDialog(CGrRect& rect, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(rect, context, parent), borderColor(rect.borderColor), fillColor(rect.fillColor), rect_(rect)
{
    setWindowTitle(QStringLiteral("Edit Rectangle"));
    DialogTemplate t(this, 195, 124);
    t.group(QStringLiteral("Border "), 7, 4, 88, 70);
    t.label(QStringLiteral("Thickness"), 13, 18, 36, 8);
    thickness_ = t.place(new ThicknessBox(units()), 50, 15, 39, 14);
    borderSwatch_ = t.place(new CColorSwatch, 13, 36, 22, 12);
    borderSpectrum_ = t.place(new CColorSpectrum, 39, 34, 50, 34);
    t.group(QStringLiteral("Fill "), 100, 4, 88, 70);
    fillOn_ = t.check(QStringLiteral("On"), 106, 17, 40, 10);
    fillSwatch_ = t.place(new CColorSwatch, 106, 36, 22, 12);
    fillSpectrum_ = t.place(new CColorSpectrum, 132, 34, 50, 34);

    t.label(QStringLiteral("Left"), 7, 82, 24, 8, Qt::AlignRight);
    QLineEdit* left = t.edit(33, 79, 36, 14);
    t.label(QStringLiteral("Top"), 7, 98, 24, 8, Qt::AlignRight);
    QLineEdit* top = t.edit(33, 95, 36, 14);
    t.label(QStringLiteral("Width"), 72, 82, 26, 8, Qt::AlignRight);
    QLineEdit* width = t.edit(100, 79, 36, 14);
    t.label(QStringLiteral("Height"), 72, 98, 26, 8, Qt::AlignRight);
    QLineEdit* height = t.edit(100, 95, 36, 14);

    QPushButton* ok = t.button(QStringLiteral("OK"), 143, 79, 45, 14, true);
    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 143, 95, 45, 14);
    t.label(QStringLiteral("units"), 72, 113, 26, 8, Qt::AlignRight);
    setUnitsButton(t.button(QString(), 100, 110, 36, 13));
    connect(ok, &QPushButton::clicked, this, &PropertyDialog::okCommand);
    connect(cancel, &QPushButton::clicked, this, &PropertyDialog::cancelCommand);

    thicknessField_ = lengthField(thickness_->edit(), QStringLiteral("Thickness"));
    placement_ = {lengthField(left, QStringLiteral("Left")), lengthField(top, QStringLiteral("Top")),
                  lengthField(width, QStringLiteral("Width")), lengthField(height, QStringLiteral("Height"))};
    applyOnClick(fillOn_);
    addColorPair(borderSwatch_, borderSpectrum_, &borderColor);
    addColorPair(fillSwatch_, fillSpectrum_, &fillColor);
}

void CRectDialog::loadFields()
{
    // With y up the bounds' bottom field is the upper edge; Top shows how
    // far it lies below the frame's origin.
    placement_.show(rect_.bounds, &Rect::bottom, &Rect::top);
    thicknessField_->show(rect_.borderWidth);
    fillOn_->setChecked(rect_.fillOn != 0);
    borderColor = rect_.borderColor;
    fillColor = rect_.fillColor;
}

void CRectDialog::saveFields()
{
    placement_.read(rect_.bounds, &Rect::bottom, &Rect::top);
    rect_.borderColor = borderColor;
    rect_.fillColor = fillColor;
    rect_.fillOn = fillOn_->isChecked() ? 1 : 0;
    rect_.borderWidth = thicknessField_->valueOr(rect_.borderWidth, false);
}

void CRectDialog::takeSavedValues()
{
    savedValues = {rect_.bounds, rect_.fillColor, rect_.borderColor, rect_.fillOn, rect_.borderWidth};
}

void CRectDialog::restoreSavedValues()
{
    rect_.bounds = savedValues.bounds;
    rect_.fillColor = savedValues.fillColor;
    rect_.borderColor = savedValues.borderColor;
    rect_.fillOn = savedValues.fillOn;
    rect_.borderWidth = savedValues.borderWidth;
}
