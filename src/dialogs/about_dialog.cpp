#include "dialogs/about_dialog.h"

#include "dialogs/dialog_units.h"
#include "dialogs/program_icon.h"

#include <QLabel>
#include <QPushButton>

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Cardwise"));
    DialogTemplate t(this, 235, 55);
    QLabel* icon = t.label(QString(), 11, 17, 20, 20);
    const QSize side = t.units().rect(11, 17, 20, 20).size();
    const int px = std::min(side.width(), side.height());
    icon->setPixmap(ProgramIcon().pixmap(px, px));
    t.label(QStringLiteral("Cardwise Version 1.0"), 40, 10, 130, 8);
    t.label(QStringLiteral("Copyright (C) The Cardwise authors"), 40, 25, 130, 8);
    QPushButton* ok = t.button(QStringLiteral("OK"), 178, 7, 50, 14, true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
