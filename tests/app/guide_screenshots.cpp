// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: the user guide's pictures (docs/guide/images/), taken from
// the real main window and dialogs with the example templates and queue.
// scripts/make-guide-screenshots builds it and runs it under Xvfb (or the
// offscreen platform). A picture whose window is missing is left out and
// named on stderr; the others are still written.

#include "app/cardwise_app.h"
#include "app/link_dialog.h"
#include "app/main_frame.h"
#include "app/translations.h"
#include "../link/wsjtx_datagrams.h"
#include "card/card_document.h"
#include "card/gr_text.h"
#include "dialogs/labels_dialog.h"
#include "dialogs/property_dialog_host.h"
#include "dialogs/queue_output_dialogs.h"
#include "dialogs/text_dialog.h"
#include "dialogs/field_code_picker.h"
#include "platform/commands.h"
#include "platform/ini_file.h"
#include "view/cardwise_view.h"
#include "view/editor_ui.h"
#include "screenshot_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString outFolder;
int failures = 0;

void settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

// The widgets as they lie on the screen, each drawn by itself, on one
// picture: popup menus and dialogs are windows of their own, which a grab
// of one of them would leave out. Works the same offscreen and under X.
void save(const std::vector<QWidget*>& widgets, const QString& name)
{
    settle();
    QRect all;
    for (QWidget* w : widgets)
        if (w && w->isVisible())
            all |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    const QString path = QDir(outFolder).filePath(name + ".png");
    if (all.isEmpty()) {
        std::fprintf(stderr, "guide_screenshots: nothing to show for %s; left out\n", qPrintable(name));
        ++failures;
        return;
    }
    QPixmap picture(all.size());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (QWidget* w : widgets) {
        if (!w || !w->isVisible())
            continue;
        const QPoint at = w->mapToGlobal(QPoint(0, 0)) - all.topLeft();
        painter.drawPixmap(at, w->grab());
        // A window's edge where the grab shows none (menus draw their own).
        if (widgets.size() > 1 && !qobject_cast<QMenu*>(w)) {
            painter.setPen(QColor(0x70, 0x70, 0x70));
            painter.drawRect(QRect(at, w->size()).adjusted(0, 0, -1, -1));
        }
    }
    painter.end();
    if (!picture.save(path)) {
        std::fprintf(stderr, "guide_screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
        return;
    }
    std::printf("%s\n", qPrintable(path));
}

// A dialog of its own, shown for the picture.
void save(QWidget* widget, const QString& name)
{
    widget->show();
    save(std::vector<QWidget*>{widget}, name);
}

// The skip question of a labels run answered "none", as a user at a fresh
// sheet would; everything else as the headless prompts answer it.
class FreshSheet : public HeadlessPrompts {
public:
    std::optional<int> askNumber(const QString&, int, int, int) override { return 0; }
};

// The example queue's files, copied in `copies` times under names that
// begin with first, first + 1 ...
bool copyQueue(const QString& from, const QString& to, int first, int copies)
{
    QDir().mkpath(to);
    const QStringList files = QDir(from).entryList({"*.cwq"}, QDir::Files, QDir::Name);
    for (int c = first; c < first + copies; ++c)
        for (const QString& f : files)
            if (!QFile::copy(QDir(from).filePath(f), QDir(to).filePath(QStringLiteral("%1-%2").arg(c).arg(f))))
                return false;
    return !files.isEmpty();
}

CGrText* textHolding(CCardwiseDoc& doc, const char* code)
{
    for (const auto& object : doc.objects())
        if (auto* t = dynamic_cast<CGrText*>(object.get()); t && t->text.find(code) != std::string::npos)
            return t;
    return nullptr;
}

// The text dialog of the line with <CALL>, its Codes menu open on the
// Station group.
void textDialogWithCodes(CCardwiseApp& app)
{
    CGrText* text = textHolding(app.document(), "<CALL>");
    if (!text) {
        std::fprintf(stderr, "guide_screenshots: the example card has no <CALL> text\n");
        ++failures;
        return;
    }
    text->OpenDialog();
    auto* dialog = qobject_cast<CTextDialog*>(propertyDialogOf(app.view().logic().ui().dialogOf(*text)));
    if (!dialog) {
        std::fprintf(stderr, "guide_screenshots: no Edit Text dialog\n");
        ++failures;
        return;
    }
    dialog->move(40, 40);
    settle();
    FieldCodePicker* picker = dialog->codePicker();
    QMenu* menu = picker->menu();
    menu->popup(picker->mapToGlobal(QPoint(0, picker->height())));
    settle();
    QMenu* station = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == QLatin1String("Station")) {
            station = a->menu();
            menu->setActiveAction(a);
            station->popup(menu->mapToGlobal(menu->actionGeometry(a).topRight()));
            break;
        }
    save({dialog, menu, station}, "text-dialog-codes");
    if (station)
        station->hide();
    menu->hide();
    dialog->close();
    settle();
}

void labelsDialog(CCardwiseApp& app)
{
    HeadlessPrompts prompts;
    CLabelsDialog labels(nullptr, prompts, {}, app.state().units);
    labels.setSheet({});
    labels.show();
    labels.searchBox()->setText(QStringLiteral("7160"));
    if (labels.productList()->count() > 0) {
        QListWidgetItem* first = labels.productList()->item(0);
        labels.productList()->setCurrentItem(first);
        labels.chooseProduct(size_t(first->data(Qt::UserRole).toULongLong()));
    }
    save(&labels, "labels-7160");
}

void linkDialogs()
{
    HeadlessPrompts prompts;
    LinkSettings settings;
    settings.enabled = true;
    CLinkDialog link(settings, prompts);
    link.resize(500, link.sizeHint().height());
    save(&link, "station-link");

    ImageExportOptions exportOptions;
    exportOptions.folder = QStringLiteral("/home/op/qsl/email");
    ExportImagesDialog exportDialog(exportOptions);
    save(&exportDialog, "export-images");
    ImageExportOptions shopOptions;
    shopOptions.folder = QStringLiteral("/home/op/qsl/shop");
    shopOptions.format = ImageFormat::Pdf;
    shopOptions.printReady = true;
    ExportImagesDialog shopDialog(shopOptions);
    save(&shopDialog, "export-print-ready");

    CardsSentOptions sent;
    sent.enabled = true;
    sent.file = QStringLiteral("/home/op/qsl/cards-sent.adi");
    CardsSentDialog sentDialog(sent);
    save(&sentDialog, "cards-sent");
}

// WSJT-X logging DL2XYZ, then working K1ABC: the status bar says the
// link hears one sender and queued one contact.
void stationLink(CCardwiseApp& app)
{
    if (!app.stationLink().isListening()) {
        std::fprintf(stderr, "guide_screenshots: the station link does not listen (port taken?)\n");
        ++failures;
        return;
    }
    QUdpSocket sender;
    const quint16 port = app.stationLink().localPort();
    const QDateTime on(QDate(2026, 12, 18), QTime(21, 26), Qt::UTC);
    sender.writeDatagram(adifDatagram(3, "WSJT-X", adifText("DL2XYZ", on, "7.075900")), QHostAddress::LocalHost, port);
    sender.writeDatagram(statusDatagram(3, "WSJT-X", "K1ABC", 14074000), QHostAddress::LocalHost, port);
    const auto pane = [&app] { return app.frame().linkPane()->text(); };
    if (!QTest::qWaitFor([&] { return pane().contains(QLatin1String("1 sender")) && pane().endsWith("1 queued"); },
                         5000))
        std::fprintf(stderr, "guide_screenshots: the link pane says \"%s\"\n", qPrintable(pane()));
    QTest::qWait(300); // the card repaints at the view's next timer tick
    // The status bar's right end: the queue, the zoom and the link.
    QStatusBar* bar = app.frame().statusBar();
    const int from = std::max(0, app.frame().queuePane()->mapTo(bar, QPoint(0, 0)).x() - 12);
    const QString path = QDir(outFolder).filePath("status-bar-link.png");
    if (bar->grab(QRect(from, 0, bar->width() - from, bar->height())).save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "guide_screenshots: cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

// A labels run of the 48 contacts (three sheets) then queued into a PDF; the picture is
// taken while the progress window shows.
void queueProgress(CCardwiseApp& app, const QString& examples, const QTemporaryDir& dir)
{
    if (!app.OpenDocumentFile(QDir(examples).filePath("labels.qsl")) ||
        !copyQueue(QDir(examples).filePath("queue"), app.state().queue.queueFolder(), 1, 3)) {
        std::fprintf(stderr, "guide_screenshots: no labels template or example queue\n");
        ++failures;
        return;
    }
    settle();
    bool taken = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (taken)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible() &&
                                                                    progress->value() >= 1) {
                taken = true;
                save({&app.frame(), progress}, "queue-progress");
            }
    });
    watch.start();
    FreshSheet fresh;
    Prompts& before = app.state().prompts();
    app.state().setPrompts(&fresh);
    if (auto* p = app.currentPrinter().printer())
        p->setOutputFileName(dir.filePath("queue-run.pdf"));
    app.printing().PrintQueue();
    app.state().setPrompts(&before);
    watch.stop();
    if (!taken) {
        std::fprintf(stderr, "guide_screenshots: the queue run showed no progress window\n");
        ++failures;
    }
}

} // namespace

// The example card's texts selected on the grid and the Arrange menu open
// under its title, the toolbar's align buttons above and the object list
// beside the card.
void arrangeMenu(CCardwiseApp& app)
{
    app.frame().resize(1180, 640);
    app.router().execute(Cmd::ViewGrid);
    settle();
    std::vector<size_t> texts;
    for (size_t i = 0; i < app.document().objects().size(); ++i)
        if (dynamic_cast<const CGrText*>(app.document().objects()[i].get()))
            texts.push_back(i);
    app.view().logic().selectObjects(texts);
    QMenu* menu = app.frame().popup(QStringLiteral("&Arrange"));
    QAction* title = nullptr;
    for (QAction* a : app.frame().menuBar()->actions())
        if (a->menu() == menu)
            title = a;
    if (!menu || !title) {
        std::fprintf(stderr, "guide_screenshots: no Arrange menu\n");
        ++failures;
        return;
    }
    app.frame().updateCommandUI();
    const QRect at = app.frame().menuBar()->actionGeometry(title);
    menu->popup(app.frame().menuBar()->mapToGlobal(at.bottomLeft()));
    menu->setActiveAction(menu->actions().value(0));
    save({&app.frame(), menu}, "arrange-menu");
    menu->hide();
    app.view().logic().clearSelection();
    app.router().execute(Cmd::ViewGrid);
    app.frame().resize(900, 560);
    settle();
}

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // In the system's language, as the program starts; the guide's script
    // sets LANG=C.UTF-8 for its English pictures.
    installTranslations();
    if (argc != 3) {
        std::fprintf(stderr, "usage: guide_screenshots EXAMPLES_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const QString examples = QString::fromLocal8Bit(argv[1]);
    outFolder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(outFolder)) {
        std::fprintf(stderr, "guide_screenshots: cannot make %s\n", argv[2]);
        return 1;
    }

    QTemporaryDir dir;
    {
        // The link listens on WSJT-X's port when it is free, else anywhere.
        IniFile ini(dir.filePath("cardwise.ini"));
        LinkSettings link;
        link.enabled = true;
        QUdpSocket probe;
        if (!probe.bind(QHostAddress::LocalHost, link.port))
            link.port = 0;
        probe.close();
        if (!link.save(ini))
            return 1;
    }
    CCardwiseApp app(optionsInFolder(dir.path()));
    // A page without margins: what a machine without a printer shows, and
    // where the example card fits as designed.
    app.currentPrinter().choose(letterPdfPrinter(QMarginsF()));
    if (!app.InitInstance({}))
        return 1;
    app.frame().resize(900, 560);
    app.frame().move(0, 0);
    const QString card = QDir(examples).filePath("qsl-card.qsl");
    if (!app.OpenDocumentFile(card)) {
        std::fprintf(stderr, "guide_screenshots: cannot open the example card in %s\n", argv[1]);
        return 1;
    }
    // The card with the queue's first contact, as "Show contact data" shows it.
    if (!copyQueue(QDir(examples).filePath("queue"), app.state().queue.queueFolder(), 0, 1)) {
        std::fprintf(stderr, "guide_screenshots: cannot copy the example queue\n");
        return 1;
    }
    QTest::qWait(300); // the queue watcher's news
    app.router().execute(Cmd::ShowContactData);
    // Wide enough for the status bar's whole text: the window grows no
    // wider than the page, so the page is shown a step larger.
    app.router().execute(Cmd::ZoomIn);
    app.frame().resize(960, 600);
    settle();
    app.view().horizontalScrollBar()->setValue(0);
    app.view().verticalScrollBar()->setValue(0);
    save(&app.frame(), "main-window");
    app.router().execute(Cmd::ShowContactData);
    app.router().execute(Cmd::ZoomActual);
    app.frame().resize(900, 560);
    arrangeMenu(app);
    textDialogWithCodes(app);
    labelsDialog(app);
    linkDialogs();
    // Before the link hears anything, so that the labels show their codes.
    queueProgress(app, examples, dir);
    if (app.OpenDocumentFile(card))
        stationLink(app);
    app.document().setModifiedFlag(false);
    return failures == 0 ? 0 : 1;
}
