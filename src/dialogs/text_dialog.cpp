#include "dialogs/text_dialog.h"

#include "card/gr_text.h"
#include "dialogs/dialog_units.h"
#include "platform/ansi_text.h"
#include "platform/prompts.h"

#include <QLineEdit>
#include <QPushButton>

CTextDialog::CTextDialog(CGrText& text, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(text, context, parent), tag(text.tag), workingFont(text.font), workingColor(text.textColor),
      item_(text)
{
    setWindowTitle(QStringLiteral("Edit Text"));
    DialogTemplate t(this, 187, 55);
    text_ = t.edit(7, 7, 173, 14);
    font_ = t.button(QStringLiteral("Font"), 7, 32, 50, 14);
    QPushButton* ok = t.button(QStringLiteral("Ok"), 76, 32, 50, 14, true);
    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 130, 32, 50, 14);
    connect(ok, &QPushButton::clicked, this, &PropertyDialog::okCommand);
    connect(cancel, &QPushButton::clicked, this, &PropertyDialog::cancelCommand);
    connect(font_, &QPushButton::clicked, this, &CTextDialog::chooseFont);
    applyOnChange(text_);
}

void CTextDialog::loadFields()
{
    text_->setText(ansi::toQString(item_.text));
    workingColor = item_.textColor;
    workingFont = item_.font;
}

void CTextDialog::saveFields()
{
    item_.text = ansi::fromQString(text_->text());
    item_.textColor = workingColor;
    item_.font = workingFont;
}

void CTextDialog::chooseFont()
{
    if (!isAttached())
        return;
    const std::optional<FontChoice> chosen = Prompts::instance().chooseFont({workingFont, workingColor});
    if (!isAttached() || !chosen)
        return;
    workingFont = chosen->font;
    workingColor = chosen->color;
    apply();
}

void CTextDialog::takeSavedValues()
{
    savedValues = {item_.text, item_.textColor, item_.font};
}

void CTextDialog::restoreSavedValues()
{
    item_.text = savedValues.text;
    item_.textColor = savedValues.textColor;
    item_.font = savedValues.font;
}
