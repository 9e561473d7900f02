#include "dialogs/text_dialog.h"

#include "card/gr_text.h"
#include "dialogs/dialog_units.h"
#include "platform/ansi_text.h"
#include "platform/prompts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CTextDialog::CTextDialog(CGrText& text, const PropertyDialogContext& context, QWidget* parent)
    : PropertyDialog(text, context, parent), tag(text.tag), workingFont(text.font), workingColor(text.textColor),
      item_(text)
{
    setWindowTitle(QStringLiteral("Edit Text"));
    // Made in tab order; the layouts only place them.
    text_ = editBox(173, this);
    font_ = pushButton(QStringLiteral("Font"), this, false, 50);
    const OkCancel buttons = addOkCancel(QStringLiteral("Ok"), 50);
    auto* layout = dialogLayout<QVBoxLayout>(this);
    layout->addWidget(text_);
    QHBoxLayout* row = buttonRow({buttons.ok, buttons.cancel});
    row->insertWidget(0, font_);
    layout->addLayout(row);
    connect(font_, &QPushButton::clicked, this, &CTextDialog::chooseFont);
    applyOnChange(text_);
}

void CTextDialog::loadFields()
{
    text_->setText(utf8::toQString(item_.text));
    workingColor = item_.textColor;
    workingFont = item_.font;
}

void CTextDialog::saveFields()
{
    item_.text = utf8::fromQString(text_->text());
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
