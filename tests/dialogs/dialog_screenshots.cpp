// Writes a PNG of every dialog, as a user would see it, into the folder
// given on the command line: docs/screenshots/ is made with it.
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

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <clocale>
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
    std::setlocale(LC_ALL, "C");
    if (argc < 2) {
        std::fprintf(stderr, "usage: dialog_screenshots FOLDER\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    const DisplayUnits units; // millimetres, as every run starts
    PropertyDialogHost host(nullptr, {nullptr, {}, {}, &units}, {});
    ObjectDialogHost::install(&host);

    CGrRect rect;
    rect.bounds = {100, -1600, 2100, -600};
    rect.OpenDialog();
    shoot(propertyDialogOf(rect.dialog.get()), "edit_rectangle");

    CGrCircle circle;
    circle.center = {1500, -1200};
    circle.radius = 700;
    circle.OpenDialog();
    shoot(propertyDialogOf(circle.dialog.get()), "edit_circle");

    CGrLine line;
    line.OpenDialog();
    shoot(propertyDialogOf(line.dialog.get()), "edit_line");

    CGrPicture picture;
    picture.bounds = {100, -100, 2100, -1600};
    picture.borderWidth = 50;
    picture.fileName = "/home/dl1abc/qsl/logo.jpg";
    picture.OpenDialog();
    shoot(propertyDialogOf(picture.dialog.get()), "edit_bitmap");

    CGrText text;
    text.text = "<CALL> de DL1ABC";
    text.OpenDialog();
    shoot(propertyDialogOf(text.dialog.get()), "edit_text");

    CCardSizeDialog cardSize(nullptr, {}, units);
    cardSize.width = 5512;
    cardSize.height = 3543;
    shoot(&cardSize, "card_size");

    CLabelsDialog labels(nullptr, {}, units);
    labels.setSheet({});
    shoot(&labels, "label_sheet");

    CQslDataDialog qsl;
    qsl.setFields({"G4ABC", "", "18 Dec 2026", "13:48", "14.1", "SSB", "59", "TNX QSO"});
    shoot(&qsl, "qsl_data");

    CNumberDialog number(nullptr);
    number.prompt = QStringLiteral("Printing, number\r\nlabels to skip:");
    number.value = 4;
    shoot(&number, "number_prompt");

    CAboutDialog about;
    shoot(&about, "about");

    ObjectDialogHost::install(nullptr);
    return 0;
}
