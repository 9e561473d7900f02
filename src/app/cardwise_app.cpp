// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cardwise_app.h"

#include "app/accelerators.h"
#include "app/grid_dialog.h"
#include "app/link_dialog.h"
#include "app/main_frame.h"
#include "app/object_list_dock.h"
#include "app/print_switch.h"
#include "app/printer_offset_dialog.h"
#include "app/shortcuts_dialog.h"
#include "artwork.h"
#include "card/card_document.h"
#include "card/picture_files.h"
#include "dialogs/about_dialog.h"
#include "dialogs/property_dialog_host.h"
#include "dialogs/qt_prompts.h"
#include "dialogs/ledger_dialog.h"
#include "dialogs/logbook_import_dialog.h"
#include "dialogs/queue_output_dialogs.h"
#include "platform/ansi_text.h"
#include "platform/commands.h"
#include "platform/settings_table.h"
#include "qso/adif_import.h"
#include "qso/cqrlog_logbook.h"
#include "qso/ledger.h"
#include "qso/logbook_marks.h"
#include "qso/print_queue.h"
#include "view/cardwise_view.h"
#include "view/print_commands.h"
#include "view/printer_offset.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(CCardwiseApp)
};

// Print Setup: Qt's print dialog, which chooses the printer and its paper,
// confirmed with OK rather than Print.
bool runPrintSetupDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Msg::tr("Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(Msg::tr("OK"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

CCardwiseApp::Options CCardwiseApp::defaultOptions()
{
    Options options;
    options.paths = currentAppPaths();
    options.startFolder = QDir::currentPath();
    const QString platform = QGuiApplication::platformName();
    options.visibleDisplay = QGuiApplication::primaryScreen() != nullptr && platform != u"offscreen" &&
                             !platform.startsWith(u"minimal");
    return options;
}

CCardwiseApp::CCardwiseApp(Options options) : options_(std::move(options)), settings_(options_.paths.settingsFile)
{
    // Qt has set the user's locale by now; dates and numbers stay in "C".
    std::setlocale(LC_ALL, "C");
    if (options_.changeFolder)
        QDir::setCurrent(options_.paths.programFolder);
    settings_.setWriteFailureHandler([this](const QString& why) { settingsNotWritten(why); });
    recentFiles_.load(settings_);
    previewPages = settings_.read(Settings::PreviewPages);
    QApplication::setWindowIcon(ui::programIcon());

    const auto send = [this](int command) {
        router_.execute(command);
        if (frame_)
            frame_->scheduleCommandUI();
    };

    doc_ = std::make_unique<CCardwiseDoc>(&settings_);
    frame_ = std::make_unique<CMainFrame>(router_);
    auto* view = new CCardwiseView(*doc_, state_, &settings_);
    view_ = view;
    frame_->setView(view);
    frame_->setObjectList(new ObjectListDock(view->logic(), &settings_, frame_.get()));
    router_.setChain({&view->logic(), doc_.get(), frame_.get(), this});
    // Whatever a command changes in the template is one undo step, named
    // as the command's tooltip or menu item.
    router_.setRunWrapper([&logic = view->logic()](int command, const std::function<void()>& run) {
        logic.history().perform(CMainFrame::commandName(command), run);
    });
    view->logic().setCommandSender(send);
    view->logic().setPageSource([this] { return printer_.pageCaps(); });
    printer_.setSettings(&settings_);
    printing_ = new PrintCommands(view->logic(), printer_, view, previewPages);
    QObject::connect(printing_, &PrintCommands::reported, frame_.get(), &CMainFrame::showReport);
    printing_->cardsSent.enabled = settings_.read(Settings::CardsSentList) == 1;
    printing_->cardsSent.file =
        QString::fromStdString(settings_.readString("PrintQueue", "CardsSentFile").value_or(std::string()));
    printing_->cardsSent.via = settings_.readString("PrintQueue", "CardsSentVia").value_or(std::string()) == "D"
                                   ? QslVia::Direct
                                   : QslVia::Bureau;
    view->logic().countryFile =
        QString::fromStdString(settings_.readString("PrintQueue", "CountryFile").value_or(std::string()));
    printing_->ledgerFile = options_.paths.ledgerFile;
    printing_->settingsFile = options_.paths.settingsFile;
    printSwitchHandler = runPrintSwitch;

    if (options_.installPrompts) {
        prompts_ = std::make_unique<QtPrompts>(&settings_, send, state_.units);
        prompts_->setParentWindow(frame_.get());
        state_.setPrompts(prompts_.get());
        view->logic().ui().setPrompts(prompts_.get(), prompts_.get());
    }
    const auto markModified = [doc = doc_.get()] { doc->setModified(); };
    // A dialog that opens, closes or applies a change may change the
    // current object, and with it the Edit commands' state.
    const auto repaintView = [v = QPointer<CCardwiseView>(view), this] {
        if (v)
            v->viewport()->update();
        if (frame_)
            frame_->scheduleCommandUI();
    };
    dialogHost_ = std::make_unique<PropertyDialogHost>(
        frame_.get(), PropertyDialogContext{&settings_, send, markModified, repaintView, &state_.units,
                                            [this]() -> Prompts& { return state_.prompts(); },
                                            [&logic = view->logic()] { return logic.shownFields(); }});
    view->logic().setDialogFactory(dialogHost_.get());
    new AcceleratorTable(frame_.get(), send);

    CMainFrame* frame = frame_.get();
    QObject::connect(doc_.get(), &CCardwiseDoc::titleChanged, frame, &CMainFrame::setDocumentTitle);
    QObject::connect(doc_.get(), &CCardwiseDoc::recentFileUsed, frame, [this](const QString& path) {
        recentFiles_.add(path);
        refreshRecentMenu();
    });
    for (auto signal : {&CCardwiseDoc::contentsChanged, &CCardwiseDoc::layoutChanged})
        QObject::connect(doc_.get(), signal, frame, &CMainFrame::scheduleCommandUI);
    QObject::connect(doc_.get(), &CCardwiseDoc::modifiedChanged, frame, &CMainFrame::scheduleCommandUI);
    QObject::connect(doc_.get(), &CCardwiseDoc::modifiedChanged, frame, &QWidget::setWindowModified);
    QObject::connect(&view->logic(), &CardView::commandStateChanged, frame, &CMainFrame::scheduleCommandUI);
    // Files a logger drops into the queue (or that go) enable or disable
    // the queue commands at once.
    QObject::connect(&queueWatcher_, &QueueWatcher::changed, frame, &CMainFrame::scheduleCommandUI);
    // The preview follows the queue: a first file dropped in, or printed.
    QObject::connect(&queueWatcher_, &QueueWatcher::changed, &view->logic(), &CardView::refreshContactPreview);
    QObject::connect(&queueWatcher_, &QueueWatcher::changed, frame, [this] { showQueueState(); });
    QObject::connect(view, &CCardwiseView::pageLayoutChanged, frame, [frame](bool resize) {
        if (resize)
            frame->shrinkToScrollArea();
    });
    frame_->canClose = [this] { return doc_->SaveModified(); };

    // The station link: its contacts enable the queue commands at once, the
    // station being worked shows on the card without waiting for the timer.
    stationLink_ = std::make_unique<UdpLink>(state_.link);
    UdpLink* link = stationLink_.get();
    QObject::connect(link, &UdpLink::stateChanged, frame,
                     [frame, link] { frame->setLinkState(link->stateText(), link->lastError()); });
    QObject::connect(link, &UdpLink::contactQueued, frame, &CMainFrame::scheduleCommandUI);
    QObject::connect(link, &UdpLink::itemsChanged, view, [v = QPointer<CCardwiseView>(view)] {
        if (v)
            v->viewport()->update();
    });
    QObject::connect(link, &UdpLink::queueFailed, frame, [this](const QString& why) {
        // One box at a time: contacts keep arriving while it is open.
        if (linkErrorShown_)
            return;
        linkErrorShown_ = true;
        state_.prompts().message(Msg::tr("A contact from the station link was not queued: %1.").arg(why));
        linkErrorShown_ = false;
    });

    registerCommands();
    refreshRecentMenu();
    frame_->setDocumentTitle(doc_->title());
}

CCardwiseApp::~CCardwiseApp()
{
    router_.setChain({});
    // The window and its view first (the view writes its settings), then
    // the document (its objects, then the label settings).
    frame_.reset();
    doc_.reset();
    recentFiles_.save(settings_);
    if (previewPages != 0)
        settings_.write(Settings::PreviewPages, previewPages);
}

bool CCardwiseApp::InitInstance(const QStringList& args)
{
    CommandLine line = parseCommandLine(args);
    // A name typed in a terminal means the folder the user was in.
    if (!line.file.isEmpty())
        line.file = QFileInfo(QDir(options_.startFolder), line.file).absoluteFilePath();

    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        // main answers these before there is an application.
        exitCode_ = 0;
        return false;
    case CommandLine::Action::Print:
    case CommandLine::Action::PrintTo:
        // The named template is the one to print, not the last one.
        reloadLast_ = false;
        if (printSwitchHandler) {
            exitCode_ = printSwitchHandler(*this, line);
        } else {
            state_.prompts().message(Msg::tr("Printing from the command line is not available."));
            exitCode_ = 1;
        }
        return false;
    case CommandLine::Action::Open:
        // The named template wins over reopening the last one.
        reloadLast_ = false;
        if (!OpenDocumentFile(line.file)) {
            exitCode_ = 1;
            return false;
        }
        break;
    case CommandLine::Action::New:
        doc_->newDocument();
        initialUpdate();
        break;
    }
    frame_->show();
    frame_->updateCommandUI();
    prepareFolders();
    return true;
}

void CCardwiseApp::stopAskingInDialogs()
{
    state_.setPrompts(nullptr);
    view_->logic().ui().setPrompts(nullptr, nullptr);
    printing_->printDialog = nullptr;
}

void CCardwiseApp::prepareFolders()
{
    QString why;
    if (!settings_.prepareForWriting(&why))
        settingsNotWritten(why);
    // Where a logging program drops its files, which may not make it.
    const QString queue = options_.paths.queueFolder;
    if (!queue.isEmpty() && !QDir().mkpath(queue))
        state_.prompts().message(
            Msg::tr("The print queue folder %1 cannot be made: a logging program cannot queue contacts there.")
                .arg(QDir::toNativeSeparators(queue)));
}

void CCardwiseApp::settingsNotWritten(const QString& why)
{
    if (settingsFailureSaid_)
        return;
    settingsFailureSaid_ = true;
    const QString text = Msg::tr("Cardwise cannot save its settings in %1: %2.")
                             .arg(QDir::toNativeSeparators(settings_.path()), why);
    const QString lost = Msg::tr("What you change in the settings (the print options, the recent files, the label "
                                 "sheet, the labels to skip) is lost when Cardwise ends.");
    std::fprintf(stderr, "cardwise: %s %s\n", text.toLocal8Bit().constData(), lost.toLocal8Bit().constData());
    // Once the window is gone (the settings are written as the program
    // ends) stderr is the only place left.
    if (frame_ && frame_->isVisible())
        state_.prompts().message(text + QStringLiteral("\n\n") + lost);
}

void CCardwiseApp::showQueueState()
{
    frame_->showQueueFiles(state_.queue.ListQueueFiles(false).size());
}

void CCardwiseApp::initialUpdate()
{
    if (firstInitialUpdate_) {
        firstInitialUpdate_ = false;
        state_.queue.setQueueFolder(options_.paths.queueFolder);
        queueWatcher_.watch(state_.queue.queueFolder());
        stationLink_->setQueueFolder(state_.queue.queueFolder());
        stationLink_->setLedgerFile(options_.paths.ledgerFile);
        startStationLink(LinkSettings::load(settings_), false);
        showQueueState();
        const QString last = GetMostRecentFile();
        // On success the opening ran the initial update for that template.
        if (reloadLast_ && view_->logic().openLastAtStartup != 0 && !last.isEmpty() && OpenDocumentFile(last))
            return;
    }
    view_->OnInitialUpdate();
    frame_->scheduleCommandUI();
}

bool CCardwiseApp::OpenDocumentFile(const QString& path)
{
    if (!doc_->openDocument(path))
        return false;
    locatePictures(doc_->objects(), doc_->pathName(), state_.prompts());
    initialUpdate();
    return true;
}

bool CCardwiseApp::OnFileNew()
{
    if (!doc_->SaveModified())
        return false;
    doc_->newDocument();
    initialUpdate();
    return true;
}

void CCardwiseApp::refreshRecentMenu()
{
    QStringList names;
    for (const QString& path : recentFiles_.entries())
        names << RecentFileList::displayName(path, QDir::currentPath());
    frame_->setRecentFiles(names);
}

void CCardwiseApp::openRecent(int index)
{
    const QString path = recentFiles_.entries().value(index);
    if (path.isEmpty())
        return;
    if (!OpenDocumentFile(path)) {
        recentFiles_.remove(int(recentFiles_.entries().indexOf(path)));
        refreshRecentMenu();
    }
}

void CCardwiseApp::printSetup()
{
    QPrinter& printer = printer_.printerForSetup();
    const bool confirmed =
        printSetupDialog ? printSetupDialog(printer) : runPrintSetupDialog(printer, frame_.get());
    if (confirmed) {
        printer_.choose();
        // A real printer's offset is asked next; output into a file has none.
        if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
            editPrinterOffset(printer.printerName());
    }
    // Confirmed or not, the view reads the printer again.
    router_.execute(Cmd::PrinterChanged);
}

void CCardwiseApp::editPrinterOffset(const QString& printerName)
{
    QPointF offset = printerOffsetMm(settings_, printerName);
    const bool confirmed = printerOffsetDialog ? printerOffsetDialog(printerName, offset) : [&] {
        CPrinterOffsetDialog dialog(printerName, offset, state_.units, frame_.get());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        offset = dialog.offsetMm();
        return true;
    }();
    if (!confirmed)
        return;
    if (!writePrinterOffsetMm(settings_, printerName, offset))
        state_.prompts().message(Msg::tr("The settings file %1 cannot be written; the printer's offset is not kept.")
                                     .arg(QDir::toNativeSeparators(settings_.path())));
}

void CCardwiseApp::importAdif()
{
    FileDialogRequest request;
    request.title = Msg::tr("Import ADIF into Queue");
    request.filters = {Msg::tr("ADIF logs (*.adi *.adif *.adx)"), Msg::tr("All Files (*)")};
    request.fileMustExist = true;
    Prompts::FileOptions options;
    options.choices = {Msg::tr("All contacts"), Msg::tr("Only contacts whose QSL is requested (QSL_SENT R or Q)"),
                       Msg::tr("Only contacts whose QSL is not sent yet (QSL_SENT not Y or I)")};
    options.choice = settings_.read(Settings::ImportOnlyRequested) != 0 ? 1
                     : settings_.read(Settings::ImportNotSent) != 0     ? 2
                                                                        : 0;
    options.textLabel = Msg::tr("My call, for logs that do not name it:");
    options.text = ansi::toQString(settings_.readString("PrintQueue", "ImportMyCall").value_or(std::string()));
    // The boxes below: each a choice the settings keep.
    static const char* const kCheckKeys[] = {"ImportSkipConfirmed", "ImportSkipElectronic", "ImportFirstCardOnly",
                                             "ImportAgain"};
    options.checks = {
        {Msg::tr("Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)")},
        {Msg::tr("Leave out contacts whose card goes electronically (QSL_SENT_VIA E)")},
        {Msg::tr("Only the first card for each station (leave out stations in the ledger of cards sent)")},
        {Msg::tr("Queue again contacts whose card the ledger of cards sent holds")},
    };
    for (qsizetype i = 0; i < options.checks.size(); ++i)
        options.checks[i].on = settings_.readInt("PrintQueue", kCheckKeys[i], 0) != 0;
    const std::optional<QString> path = state_.prompts().openFileNameWithOptions(request, options);
    if (!path || path->isEmpty())
        return;
    for (qsizetype i = 0; i < options.checks.size(); ++i)
        settings_.writeString("PrintQueue", kCheckKeys[i], options.checks[i].on ? "1" : "0");
    settings_.write(Settings::ImportOnlyRequested, options.choice == 1 ? 1 : 0);
    settings_.write(Settings::ImportNotSent, options.choice == 2 ? 1 : 0);
    const QString myCall = options.text.trimmed().toUpper();
    settings_.writeString("PrintQueue", "ImportMyCall", ansi::fromQString(myCall));
    ImportOptions import;
    import.selection = options.choice == 1   ? AdifSelection::Requested
                       : options.choice == 2 ? AdifSelection::NotSent
                                             : AdifSelection::All;
    import.myCall = myCall;
    import.skipConfirmed = options.checks[0].on;
    import.skipElectronic = options.checks[1].on;
    import.firstCardOnly = options.checks[2].on;
    import.again = options.checks[3].on;
    // No ledger yet: no card was sent. One that cannot be read is said.
    std::unique_ptr<Ledger> ledger;
    const QString ledgerFile = options_.paths.ledgerFile;
    if (!ledgerFile.isEmpty() && (!import.again || import.firstCardOnly) && QFileInfo::exists(ledgerFile)) {
        QString why;
        ledger = Ledger::open(ledgerFile, &why);
        if (!ledger && !state_.prompts().askYesNo(Msg::tr("The ledger of cards sent cannot be used: %1.\n\nImport "
                                                          "without leaving out the cards it holds?")
                                                      .arg(why),
                                                  Answer::No))
            return;
        import.sentCards = ledger.get();
    }
    const ImportResult result = importAdifToQueue(*path, state_.queue.queueFolder(), import);
    state_.prompts().message(result.report().join('\n'),
                                result.ok ? MessageIcon::Information : MessageIcon::Exclamation);
}

void CCardwiseApp::importLogbook()
{
    // The last choices, never a password.
    LogbookImportChoices last;
    const auto text = [&](const char* key) {
        return QString::fromStdString(settings_.readString("Logbook", key).value_or(std::string()));
    };
    last.kind = logbookKindFromName(text("Logger")).value_or(LogbookKind::QLog);
    last.where.path = text("Database");
    last.where.host = text("Host");
    last.where.socket = text("Socket");
    last.where.port = settings_.readInt("Logbook", "Port", 0);
    last.where.user = text("User");
    last.where.database = text("LogDatabase");
    const int selection = settings_.readInt("Logbook", "Selection", 1);
    last.filter.requestedOnly = selection == 1;
    last.filter.notSentOnly = selection == 2;
    last.options.myCall = ansi::toQString(settings_.readString("PrintQueue", "ImportMyCall").value_or(std::string()));
    LogbookImportDialog dialog(frame_.get());
    dialog.setSettingsFile(options_.paths.settingsFile);
    dialog.setChoices(last);
    const bool accepted = logbookImportShown ? logbookImportShown(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted)
        return;
    LogbookImportChoices c = dialog.choices();
    settings_.writeString("Logbook", "Logger", logbookKindName(c.kind).toStdString());
    settings_.writeString("Logbook", "Database", c.where.path.toStdString());
    settings_.writeString("Logbook", "Host", c.where.host.toStdString());
    settings_.writeString("Logbook", "Socket", c.where.socket.toStdString());
    settings_.writeInt("Logbook", "Port", c.where.port);
    settings_.writeString("Logbook", "User", c.where.user.toStdString());
    settings_.writeString("Logbook", "LogDatabase", c.where.database.toStdString());
    settings_.writeInt("Logbook", "Selection", c.filter.requestedOnly ? 1 : c.filter.notSentOnly ? 2 : 0);

    // CQRLOG's location whole, as the ledger keeps it for the marks; the
    // password typed stays in c alone, or is asked when the server wants
    // one that neither the dialog nor CQRLOG's settings gave.
    if (c.kind == LogbookKind::Cqrlog)
        c.where = completeCqrlogLocation(c.where, options_.paths.settingsFile);
    QString why;
    const std::unique_ptr<LogbookSource> source =
        openLogbook(c.kind, c.where, &why, options_.paths.settingsFile,
                    [this](const QString& question) { return state_.prompts().askPassword(question); });
    if (!source) {
        state_.prompts().message(Msg::tr("Cannot import from the logbook: %1.").arg(why));
        return;
    }
    // The ledger keeps the rows to mark after the print.
    std::unique_ptr<Ledger> ledger;
    if (!options_.paths.ledgerFile.isEmpty())
        ledger = Ledger::open(options_.paths.ledgerFile, &why, true);
    if (!ledger && !state_.prompts().askYesNo(Msg::tr("The ledger of cards sent cannot be used: %1.\n\nImport "
                                                      "without marking the cards sent in %2 after the print?")
                                                  .arg(why, source->name()),
                                              Answer::No))
        return;
    if (ledger && (!c.options.again || c.options.firstCardOnly))
        c.options.sentCards = ledger.get();
    const ImportResult result =
        importFromLogbook(*source, c.where, c.filter, state_.queue.queueFolder(), c.options, ledger.get(), nullptr);
    state_.prompts().message(result.report().join('\n'),
                             result.ok ? MessageIcon::Information : MessageIcon::Exclamation);
}

void CCardwiseApp::startStationLink(const LinkSettings& settings, bool tell)
{
    if (!settings.enabled) {
        stationLink_->stop();
        frame_->setLinkState(stationLink_->stateText(), QString());
        return;
    }
    QString error;
    if (stationLink_->listen(settings, &error))
        return;
    if (tell) {
        state_.prompts().message(error);
        return;
    }
    // At start-up once the window shows; a print from the command line
    // shows none and asks nothing.
    QTimer::singleShot(0, frame_.get(), [this, error] {
        if (frame_->isVisible())
            state_.prompts().message(error);
    });
}

void CCardwiseApp::editGridSpacing()
{
    CardView& view = view_->logic();
    const int mode = state_.units.unitMode;
    // The steps each unit's setting keeps: micrometres, thousandths of an
    // inch, length units.
    const int decimals = mode == 0 ? 2 : mode == 1 ? 3 : 0;
    const double minimum = mode == 0 ? 0.01 : mode == 1 ? 0.01 : 1;
    const double maximum = mode == 2 ? 100000 : 100;
    const std::optional<double> spacing = gridSpacingDialog ? gridSpacingDialog(view.gridSpacingInUnit()) : [&] {
        CGridDialog dialog(view.gridSpacingInUnit(), QString::fromLatin1(state_.units.unitText), decimals, minimum,
                           maximum, frame_.get());
        return dialog.exec() == QDialog::Accepted ? std::optional<double>(dialog.spacing()) : std::nullopt;
    }();
    if (!spacing)
        return;
    if (!view.setGridSpacingInUnit(*spacing)) {
        state_.prompts().message(Msg::tr("The grid's spacing must lie between %1 and %2 %3.")
                                     .arg(minimum)
                                     .arg(maximum)
                                     .arg(QString::fromLatin1(state_.units.unitText)),
                                 MessageIcon::Exclamation);
        return;
    }
    // A spacing just chosen is one to see.
    if (!view.showGrid)
        router_.execute(Cmd::ViewGrid);
}

void CCardwiseApp::editStationLink()
{
    LinkSettings settings = LinkSettings::load(settings_);
    const bool confirmed = linkSettingsDialog ? linkSettingsDialog(settings) : [&] {
        CLinkDialog dialog(settings, state_.prompts(), frame_.get());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        settings = dialog.settings();
        return true;
    }();
    if (!confirmed)
        return;
    if (!settings.save(settings_))
        state_.prompts().message(Msg::tr("The settings file %1 cannot be written; the link's settings last only "
                                         "until Cardwise ends.")
                                     .arg(QDir::toNativeSeparators(settings_.path())));
    // Before the first initial update there is no queue folder yet; that
    // update starts the link.
    if (!firstInitialUpdate_)
        startStationLink(settings, true);
}

namespace {

// One of the queue output dialogs on options; true, with the choice in
// options, when confirmed.
template <class Dialog, class Options>
bool runOptionsDialog(Options& options, QWidget* parent)
{
    Dialog dialog(options, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = dialog.options();
    return true;
}

} // namespace

void CCardwiseApp::showCardsSent()
{
    if (cardsSentShown) {
        cardsSentShown(options_.paths.ledgerFile);
        return;
    }
    LedgerDialog dialog(options_.paths.ledgerFile, frame_.get());
    dialog.exec();
}

void CCardwiseApp::editCardsSentList()
{
    CardsSentOptions options = printing_->cardsSent;
    const bool confirmed = cardsSentDialog ? cardsSentDialog(options) : runOptionsDialog<CardsSentDialog>(options, frame_.get());
    if (!confirmed)
        return;
    printing_->cardsSent = options;
    settings_.write(Settings::CardsSentList, options.enabled ? 1 : 0);
    settings_.writeString("PrintQueue", "CardsSentFile", options.file.toStdString());
    settings_.writeString("PrintQueue", "CardsSentVia", options.via == QslVia::Direct ? "D" : "B");
}

void CCardwiseApp::exportImages()
{
    ImageExportOptions options;
    options.folder = QString::fromStdString(settings_.readString("Export", "Folder").value_or(std::string()));
    if (options.folder.isEmpty())
        options.folder = QDir::home().filePath(QStringLiteral("QSL cards"));
    const int format = settings_.read(Settings::ExportFormat);
    options.format = format == 1 ? ImageFormat::Jpeg : format >= 2 && format <= 3 ? ImageFormat::Pdf : ImageFormat::Png;
    options.printReady = format == 3;
    options.bleedMm = std::clamp(settings_.read(Settings::ExportBleedTenthsMm), 0, int(kMaxBleedMm * 10)) / 10.0;
    options.dpi = std::clamp(settings_.read(Settings::ExportDpi), 10, 2400);
    options.jpegQuality = std::clamp(settings_.read(Settings::ExportJpegQuality), 1, 100);
    options.eraseQueue = settings_.read(Settings::ExportEraseQueue) == 1;
    const bool confirmed = exportImagesDialog ? exportImagesDialog(options) : runOptionsDialog<ExportImagesDialog>(options, frame_.get());
    if (!confirmed)
        return;
    settings_.writeString("Export", "Folder", options.folder.toStdString());
    settings_.write(Settings::ExportFormat, options.printReady && options.format == ImageFormat::Pdf ? 3
                                                                                                   : int(options.format));
    settings_.write(Settings::ExportBleedTenthsMm, int(std::lround(options.bleedMm * 10)));
    settings_.write(Settings::ExportDpi, options.dpi);
    settings_.write(Settings::ExportJpegQuality, options.jpegQuality);
    settings_.write(Settings::ExportEraseQueue, options.eraseQueue ? 1 : 0);
    printing_->exportImages(options);
}

void CCardwiseApp::registerCommands()
{
    on(Cmd::FileNew, [this] { OnFileNew(); });
    on(Cmd::FileOpen, [this] {
        FileDialogRequest request;
        request.title = Msg::tr("Open");
        request.filters = {Msg::tr("Cardwise files (*.qsl)"), Msg::tr("All Files (*)")};
        request.fileMustExist = true;
        const std::optional<QString> path = state_.prompts().openFileName(request);
        if (path && !path->isEmpty())
            OpenDocumentFile(*path);
    });
    on(Cmd::FilePrintSetup, [this] { printSetup(); });
    on(Cmd::ImportAdif, [this] { importAdif(); });
    on(Cmd::ImportLogbook, [this] { importLogbook(); });
    on(Cmd::StationLink, [this] { editStationLink(); });
    on(Cmd::CardsSentList, [this] { editCardsSentList(); });
    on(Cmd::GridSpacing, [this] { editGridSpacing(); });
    on(Cmd::CardsSent, [this] { showCardsSent(); });
    on(Cmd::ExportImages, [this] { exportImages(); },
       [this](CommandUpdate& u) { u.enabled = state_.queue.QueueHasFiles(); });
    for (int i = 0; i < RecentFileList::kSize; ++i)
        on(Cmd::FileMru1 + i, [this, i] { openRecent(i); },
           [this, i](CommandUpdate& u) { u.enabled = i < recentFiles_.entries().size(); });
    on(Cmd::HelpUserGuide, [this] { openUserGuide(); });
    on(Cmd::HelpShortcuts, [this] {
        if (!shortcuts_) {
            shortcuts_ = new ShortcutsDialog(frame_.get());
            shortcuts_->setAttribute(Qt::WA_DeleteOnClose);
        }
        shortcuts_->show();
        shortcuts_->raise();
        shortcuts_->activateWindow();
    });
    on(Cmd::AppAbout, [this] { CAboutDialog(frame_.get()).exec(); });
    on(Cmd::AppExit, [this] { frame_->close(); });
}

void CCardwiseApp::openUserGuide()
{
    const QString folder = QCoreApplication::applicationDirPath() + '/';
    const QString guide = userGuideFile(folder);
    if (guide.isEmpty()) {
        state_.prompts().message(Msg::tr("The user guide is not installed: %1 is missing.")
                                     .arg(QDir::cleanPath(folder + QStringLiteral("../share/doc/cardwise/docs/guide/index.md"))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        state_.prompts().message(Msg::tr("No program opens the user guide %1.").arg(guide));
}
