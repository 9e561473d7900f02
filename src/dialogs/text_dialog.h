#pragma once
// Edit Text (template 130): the text, which may hold field codes, and the
// font and colour from the font dialog.

#include "dialogs/property_dialog.h"
#include "platform/log_font.h"

#include <string>

class CGrText;

class CTextDialog : public PropertyDialog {
    Q_OBJECT
public:
    CTextDialog(CGrText& text, const PropertyDialogContext& context, QWidget* parent = nullptr);

    // Handed over when the dialog is made; nothing here shows it.
    std::string tag;
    // The working font (heights in length units) and colour.
    LogFont workingFont;
    ColorRef workingColor;

    QLineEdit* textBox() const { return text_; }
    QPushButton* fontButton() const { return font_; }

protected:
    void loadFields() override;
    void saveFields() override;
    void takeSavedValues() override;
    void restoreSavedValues() override;

private:
    void chooseFont();

    struct Saved {
        std::string text;
        ColorRef textColor;
        LogFont font;
    };

    CGrText& item_;
    Saved savedValues{};
    QLineEdit* text_;
    QPushButton* font_;
};
