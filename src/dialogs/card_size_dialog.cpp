#include "dialogs/card_size_dialog.h"

#include "dialogs/dialog_units.h"
#include "platform/commands.h"
#include "platform/prompts.h"
#include "view/display_units.h"

#include <QLineEdit>
#include <QPushButton>

CCardSizeDialog::CCardSizeDialog(IniFile* settings, CommandSender sendCommand, QWidget* parent)
    : CPlacedDialog(settings, parent), sendCommand_(std::move(sendCommand))
{
    setWindowTitle(QStringLiteral("Card Size"));
    DialogTemplate t(this, 186, 95);
    t.label(QStringLiteral("Width"), 7, 17, 38, 8, Qt::AlignRight);
    widthBox_ = t.edit(49, 14, 60, 14);
    t.label(QStringLiteral("Height"), 7, 39, 38, 8, Qt::AlignRight);
    heightBox_ = t.edit(49, 36, 60, 14);
    t.label(QStringLiteral("units"), 7, 61, 38, 8, Qt::AlignRight);
    unitsButton_ = t.button(QString(), 49, 58, 40, 14);
    QPushButton* ok = t.button(QStringLiteral("OK"), 129, 7, 50, 14, true);
    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 129, 25, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CCardSizeDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CCardSizeDialog::reject);
    connect(unitsButton_, &QPushButton::clicked, this, &CCardSizeDialog::cycleUnits);
}

void CCardSizeDialog::loadData()
{
    widthBox_->setText(LengthToText(width));
    heightBox_->setText(LengthToText(height));
    unitsButton_->setText(QString::fromLatin1(DisplayUnits::current().unitText));
}

void CCardSizeDialog::accept()
{
    const int32_t typedWidth = TextToLength(widthBox_->text(), true);
    const int32_t typedHeight = TextToLength(heightBox_->text(), true);
    if (typedWidth < kMinimumWidth) {
        Prompts::instance().message(QStringLiteral("The card width must be more than 0.2 in (200 units)."));
        widthBox_->setFocus();
        widthBox_->selectAll();
        return;
    }
    width = typedWidth;
    height = typedHeight;
    CPlacedDialog::accept();
}

void CCardSizeDialog::cycleUnits()
{
    if (sendCommand_)
        sendCommand_(Cmd::CycleUnits);
    // The fields still hold the start values: whatever was typed goes.
    loadData();
}
