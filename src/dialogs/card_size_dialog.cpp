#include "dialogs/card_size_dialog.h"

#include "dialogs/dialog_units.h"
#include "platform/commands.h"
#include "view/display_units.h"

#include <QLineEdit>
#include <QPushButton>

CCardSizeDialog::CCardSizeDialog(IniFile* settings, CommandSender sendCommand, const DisplayUnits& units,
                                 QWidget* parent)
    : CPlacedDialog(settings, parent), sendCommand_(std::move(sendCommand)), units_(units),
      widthField_(new QLineEdit, QStringLiteral("Width"), units),
      heightField_(new QLineEdit, QStringLiteral("Height"), units)
{
    setWindowTitle(QStringLiteral("Card Size"));
    DialogTemplate t(this, 186, 95);
    t.label(QStringLiteral("Width"), 7, 17, 38, 8, Qt::AlignRight);
    t.place(widthField_.box(), 49, 14, 60, 14);
    t.label(QStringLiteral("Height"), 7, 39, 38, 8, Qt::AlignRight);
    t.place(heightField_.box(), 49, 36, 60, 14);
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
    widthField_.show(width);
    heightField_.show(height);
    unitsButton_->setText(QString::fromLatin1(units_.unitText));
}

void CCardSizeDialog::accept()
{
    if (widthField_.refuse() || heightField_.refuse())
        return;
    // A box left as shown keeps its stored length exactly.
    const int32_t typedWidth = widthField_.valueOr(width, true);
    const int32_t typedHeight = heightField_.valueOr(height, true);
    if (typedWidth < kMinimumWidth) {
        refuseBox(widthField_.box(), QStringLiteral("The card width must be more than 0.2 in (200 units)."));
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
