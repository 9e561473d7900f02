#pragma once
// Edit Rectangle (template 131).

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
    QLineEdit* leftBox() const { return left_; }
    QLineEdit* topBox() const { return top_; }
    QLineEdit* widthBox() const { return width_; }
    QLineEdit* heightBox() const { return height_; }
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
    QLineEdit* left_;
    QLineEdit* top_;
    QLineEdit* width_;
    QLineEdit* height_;
};
