#include "dialogs/circle_dialog.h"

#include "card/card_math.h"
#include "card/gr_circle.h"
#include "dialogs/color_controls.h"
#include "dialogs/dialog_units.h"
#include "dialogs/thickness_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using cardmath::clamp32;

CCircleDialog::CCircleDialog(CGrCircle& circle, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(circle, context, parent), borderColor(circle.borderColor), fillColor(circle.fillColor),
      circle_(circle)
{
    setWindowTitle(QStringLiteral("Edit Circle"));
    DialogTemplate t(this, 195, 138);
    t.group(QStringLiteral("Border"), 7, 4, 88, 70);
    t.label(QStringLiteral("Thickness"), 13, 18, 36, 8);
    thickness_ = t.place(new ThicknessBox(units()), 50, 15, 39, 14);
    borderSpectrum_ = t.place(new CColorSpectrum, 39, 34, 50, 34);
    borderSwatch_ = t.place(new CColorSwatch, 13, 36, 22, 12);
    t.group(QStringLiteral("Fill"), 100, 4, 88, 70);
    fillOn_ = t.check(QStringLiteral("On"), 106, 17, 40, 10);
    fillSpectrum_ = t.place(new CColorSpectrum, 132, 34, 50, 34);
    fillSwatch_ = t.place(new CColorSwatch, 106, 36, 22, 12);

    t.group(QStringLiteral("Center"), 7, 77, 130, 35);
    t.label(QStringLiteral("X "), 12, 94, 12, 8, Qt::AlignRight);
    QLineEdit* x = t.edit(26, 91, 40, 14);
    t.label(QStringLiteral("Y"), 70, 94, 12, 8, Qt::AlignRight);
    QLineEdit* y = t.edit(84, 91, 40, 14);
    t.label(QStringLiteral("Radius"), 7, 121, 28, 8, Qt::AlignRight);
    QLineEdit* radius = t.edit(37, 118, 40, 14);

    QPushButton* ok = t.button(QStringLiteral("OK"), 143, 81, 45, 14, true);
    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 143, 98, 45, 14);
    t.label(QStringLiteral("units"), 110, 121, 30, 8, Qt::AlignRight);
    setUnitsButton(t.button(QString(), 143, 118, 45, 14));
    connect(ok, &QPushButton::clicked, this, &PropertyDialog::okCommand);
    connect(cancel, &QPushButton::clicked, this, &PropertyDialog::cancelCommand);

    thicknessField_ = lengthField(thickness_->edit(), QStringLiteral("Thickness"));
    x_ = lengthField(x, QStringLiteral("X"));
    y_ = lengthField(y, QStringLiteral("Y"));
    radius_ = lengthField(radius, QStringLiteral("Radius"));
    applyOnClick(fillOn_);
    addColorPair(borderSwatch_, borderSpectrum_, &borderColor);
    addColorPair(fillSwatch_, fillSpectrum_, &fillColor);
}

void CCircleDialog::loadFields()
{
    x_->show(circle_.center.x);
    y_->show(clamp32(-int64_t(circle_.center.y)));
    radius_->show(circle_.radius);
    thicknessField_->show(circle_.borderWidth);
    fillColor = circle_.fillColor;
    fillOn_->setChecked(circle_.fillColor != kNoColor);
    borderColor = circle_.borderColor;
}

void CCircleDialog::saveFields()
{
    // A box whose text is no number keeps what the circle has.
    circle_.center.x = x_->valueOr(circle_.center.x, false);
    circle_.center.y = clamp32(-int64_t(y_->valueOr(clamp32(-int64_t(circle_.center.y)), false)));
    circle_.radius = radius_->valueOr(circle_.radius, false);
    circle_.borderWidth = thicknessField_->valueOr(circle_.borderWidth, false);
    circle_.borderColor = borderColor;
    circle_.fillColor = fillOn_->isChecked() ? fillColor : kNoColor;
}

void CCircleDialog::takeSavedValues()
{
    savedValues = {circle_.fillColor, circle_.borderColor, circle_.borderWidth, circle_.center, circle_.radius};
}

void CCircleDialog::restoreSavedValues()
{
    circle_.fillColor = savedValues.fillColor;
    circle_.borderColor = savedValues.borderColor;
    circle_.borderWidth = savedValues.borderWidth;
    circle_.center = savedValues.center;
    circle_.radius = savedValues.radius;
}
