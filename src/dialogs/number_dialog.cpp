#include "dialogs/number_dialog.h"

#include "dialogs/dialog_units.h"
#include "dialogs/integer_text.h"
#include "platform/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CNumberDialog::CNumberDialog(IniFile* settings, QWidget* parent) : CPlacedDialog(settings, parent)
{
    setWindowTitle(QString());
    DialogTemplate t(this, 218, 41);
    promptLabel_ = t.label(QStringLiteral("Static"), 7, 3, 78, 31, Qt::AlignHCenter);
    promptLabel_->setWordWrap(true);
    valueBox_ = t.edit(89, 2, 122, 14);
    QPushButton* ok = t.button(QStringLiteral("OK"), 89, 21, 58, 14, true);
    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 153, 21, 58, 14);
    connect(ok, &QPushButton::clicked, this, &CNumberDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CNumberDialog::reject);
}

void CNumberDialog::loadData()
{
    QString shown = prompt;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    promptLabel_->setText(shown);
    valueBox_->setText(QString::number(value));
}

void CNumberDialog::accept()
{
    const std::optional<int> typed = ParseInteger(valueBox_->text());
    if (!typed) {
        Prompts::instance().message(QString::fromLatin1(kEnterInteger));
        valueBox_->setFocus();
        valueBox_->selectAll();
        return;
    }
    if (*typed < minimum || *typed > maximum) {
        Prompts::instance().message(QStringLiteral("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum));
        valueBox_->setFocus();
        valueBox_->selectAll();
        return;
    }
    value = *typed;
    CPlacedDialog::accept();
}
