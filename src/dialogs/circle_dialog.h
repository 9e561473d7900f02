#pragma once
// Edit Circle (template 132).

#include "dialogs/number_box.h"
#include "dialogs/property_dialog.h"
#include "platform/geometry.h"

class CGrCircle;
class QCheckBox;
class ThicknessBox;

class CCircleDialog : public PropertyDialog {
    Q_OBJECT
public:
    CCircleDialog(CGrCircle& circle, const PropertyDialogContext& context, QWidget* parent = nullptr);

    ColorRef borderColor;
    // Kept while "On" is unchecked, so that checking it brings it back.
    ColorRef fillColor;

    ThicknessBox* thickness() const { return thickness_; }
    QCheckBox* fillOn() const { return fillOn_; }
    QLineEdit* xBox() const { return x_->box(); }
    QLineEdit* yBox() const { return y_->box(); }
    QLineEdit* radiusBox() const { return radius_->box(); }
    CColorSwatch* borderSwatch() const { return borderSwatch_; }
    CColorSpectrum* borderSpectrum() const { return borderSpectrum_; }
    CColorSwatch* fillSwatch() const { return fillSwatch_; }
    CColorSpectrum* fillSpectrum() const { return fillSpectrum_; }

protected:
    void loadFields() override;
    void saveFields() override;
    void takeSavedValues() override;
    void restoreSavedValues() override;

private:
    struct Saved {
        ColorRef fillColor, borderColor;
        int32_t borderWidth;
        Point center;
        int32_t radius;
    };

    CGrCircle& circle_;
    Saved savedValues{};
    ThicknessBox* thickness_;
    CColorSpectrum* borderSpectrum_;
    CColorSwatch* borderSwatch_;
    QCheckBox* fillOn_;
    CColorSpectrum* fillSpectrum_;
    CColorSwatch* fillSwatch_;
    LengthField* thicknessField_;
    LengthField* x_;
    LengthField* y_;
    LengthField* radius_;
};
