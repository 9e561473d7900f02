// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG of every dialog, as a user would see it, into the folder
// given on the command line: docs/screenshots/ is made with it. A second
// argument scales the font, to see how the layouts take a larger one.
// In the system's language: LANG=de_DE.UTF-8 shows the German dialogs.
#include "app/shortcuts_dialog.h"
#include "app/translations.h"
#include "card/gr_barcode.h"
#include "view/contact_preview.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "dialogs/about_dialog.h"
#include "dialogs/card_size_dialog.h"
#include "dialogs/labels_dialog.h"
#include "dialogs/number_dialog.h"
#include "dialogs/property_dialog_host.h"
#include "view/display_units.h"
#include "dialogs/qsl_data_dialog.h"
#include "view/editor_ui.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <clocale>
#include <cstdlib>
#include <cstdio>

namespace {

QString folder;

void shoot(QWidget* widget, const QString& name)
{
    widget->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + ".png");
    if (!widget->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installTranslations();
    std::setlocale(LC_ALL, "C");
    if (argc < 2) {
        std::fprintf(stderr, "usage: dialog_screenshots FOLDER [FONT_SCALE]\n");
        return 2;
    }
    if (argc > 2) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * std::atof(argv[2]));
        QApplication::setFont(font);
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    const DisplayUnits units; // millimetres, as every run starts
    HeadlessPrompts prompts;
    QsoList shown;
    shown.append(ContactPreview::sampleContact());
    PropertyDialogHost host(nullptr, {nullptr, {}, {}, {}, &units, [&]() -> Prompts& { return prompts; },
                                      [&] { return FieldContext(&shown); }});
    EditorUi ui({});
    ui.setDialogFactory(&host);

    CGrRect rect;
    rect.bounds = {100, -1600, 2100, -600};
    rect.setUi(&ui);
    rect.OpenDialog();
    shoot(propertyDialogOf(ui.dialogOf(rect)), "edit_rectangle");

    CGrCircle circle;
    circle.center = {1500, -1200};
    circle.radius = 700;
    circle.setUi(&ui);
    circle.OpenDialog();
    shoot(propertyDialogOf(ui.dialogOf(circle)), "edit_circle");

    CGrLine line;
    line.setUi(&ui);
    line.OpenDialog();
    shoot(propertyDialogOf(ui.dialogOf(line)), "edit_line");

    CGrPicture picture;
    picture.bounds = {100, -100, 2100, -1600};
    picture.borderWidth = 50;
    picture.fileName = "/home/dl1abc/qsl/logo.jpg";
    picture.setUi(&ui);
    picture.OpenDialog();
    shoot(propertyDialogOf(ui.dialogOf(picture)), "edit_bitmap");

    CGrText text;
    text.text = "<CALL> de DL1ABC\r\nTNX QSO <DATE>";
    text.setUi(&ui);
    text.OpenDialog();
    shoot(propertyDialogOf(ui.dialogOf(text)), "edit_text");

    CGrBarcode barcode;
    barcode.bounds = {100, -1100, 1100, -100};
    barcode.setUi(&ui);
    barcode.OpenDialog();
    shoot(propertyDialogOf(ui.dialogOf(barcode)), "edit_barcode");

    CCardSizeDialog cardSize(nullptr, prompts, {}, units);
    cardSize.width = 5512;
    cardSize.height = 3543;
    cardSize.sides.otherSide = QStringLiteral("contact.qsl");
    cardSize.sides.sheet = CardSheet{0, 2.0, {QStringLiteral("A4"), 210.0, 297.0}};
    shoot(&cardSize, "card_size");

    CLabelsDialog labels(nullptr, prompts, {}, units);
    labels.setSheet({});
    shoot(&labels, "label_sheet");

    CQslDataDialog qsl;
    qsl.setFields({"G4ABC", "", "18 Dec 2026", "13:48", "14.1", "SSB", "59", "TNX QSO"});
    shoot(&qsl, "qsl_data");

    CNumberDialog number(nullptr, prompts);
    number.prompt = QStringLiteral("Printing, number\r\nlabels to skip:");
    number.value = 4;
    shoot(&number, "number_prompt");

    CAboutDialog about;
    shoot(&about, "about");

    ShortcutsDialog shortcuts;
    shoot(&shortcuts, "shortcuts");

    return 0;
}
