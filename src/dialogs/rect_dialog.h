#pragma once
// Edit Rectangle (template 131).

#include "dialogs/number_box.h"
#include "dialogs/property_dialog.h"
#include "platform/geometry.h"

class CGrRect;
class QCheckBox;
class ThicknessBox;

class CRectDialog : public PropertyDialog {
    Q_OBJECT
public:
    CRectDialog(CGrRect& rect, const PropertyDialogContext& context, QWidget* parent = nullptr);

    ColorRef borderColor;
    ColorRef fillColor;

    ThicknessBox* thickness() const { return thickness_; }
    QCheckBox* fillOn() const { return fillOn_; }
    QLineEdit* leftBox() const { return placement_.left->box(); }
    QLineEdit* topBox() const { return placement_.top->box(); }
    QLineEdit* widthBox() const { return placement_.width->box(); }
    QLineEdit* heightBox() const { return placement_.height->box(); }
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
        Rect bounds;
        ColorRef fillColor, borderColor;
        int32_t fillOn, borderWidth;
    };

    CGrRect& rect_;
    Saved savedValues{};
    ThicknessBox* thickness_;
    CColorSwatch* borderSwatch_;
    CColorSpectrum* borderSpectrum_;
    QCheckBox* fillOn_;
    CColorSwatch* fillSwatch_;
    CColorSpectrum* fillSpectrum_;
    LengthField* thicknessField_;
    PlacementFields placement_;
};
