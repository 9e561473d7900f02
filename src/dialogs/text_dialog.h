// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edit Text (template 130): the text, which may hold field codes and line
// breaks, and the font and colour from the font dialog; the lines'
// alignment, the edge the block keeps, its turn, shrink to fit with the
// width it fits, and the box's exact Left and Top in the display unit.
// In the text box Enter starts a new line; Ctrl+Enter, and Enter anywhere
// else, is OK. The template stores a break as CR LF.

#include "dialogs/property_dialog.h"
#include "card/gr_text.h"
#include "platform/log_font.h"

#include <string>

class FieldCodePicker;
class LengthField;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPlainTextEdit;

class CTextDialog : public PropertyDialog {
    Q_OBJECT
public:
    CTextDialog(CGrText& text, const PropertyDialogContext& context, QWidget* parent = nullptr);

    // Handed over when the dialog is made; nothing here shows it.
    std::string tag;
    // The working font (heights in length units) and colour.
    LogFont workingFont;
    ColorRef workingColor;

    QPlainTextEdit* textBox() const { return text_; }
    FieldCodePicker* codePicker() const { return codes_; }
    QPushButton* fontButton() const { return font_; }
    // Left, centre, right, in TextAlign's order.
    QComboBox* alignBox() const { return align_; }
    QComboBox* anchorBox() const { return anchor_; }
    QDoubleSpinBox* rotationBox() const { return rotation_; } // degrees
    QCheckBox* shrinkBox() const { return shrink_; }
    QCheckBox* slashedZeroBox() const { return slashedZero_; }
    LengthField* fitWidthField() const { return fitWidth_; }
    LengthField* leftField() const { return left_; }
    LengthField* topField() const { return top_; } // below the frame's origin

    // The box's text with its line breaks, and the template's.
    static std::string storedText(const QString& boxText);
    static QString boxText(const std::string& stored);

protected:
    void loadFields() override;
    void saveFields() override;
    void takeSavedValues() override;
    void restoreSavedValues() override;
    void afterApply() override;

private:
    void chooseFont();
    void showPosition();

    struct Saved {
        std::string text;
        ColorRef textColor;
        LogFont font;
        Rect bounds;
        TextLayout layout;
    };

    CGrText& item_;
    Saved savedValues{};
    QPlainTextEdit* text_;
    FieldCodePicker* codes_;
    QPushButton* font_;
    QComboBox* align_;
    QComboBox* anchor_;
    QDoubleSpinBox* rotation_;
    QCheckBox* shrink_;
    QCheckBox* slashedZero_;
    LengthField* fitWidth_;
    LengthField* left_;
    LengthField* top_;
    // What Left and Top last showed: only a changed box moves the text.
    int32_t shownLeft_ = 0;
    int32_t shownTop_ = 0;
    bool turned_ = false; // the last Apply turned the text
};
