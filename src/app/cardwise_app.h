// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: start-up (locale, program folder, settings
// file, recent files, command line), the one document, the main window
// with the editor view, the command routing, and the application's own
// commands: New, Open, the recent files, Print Setup, the ADIF import,
// About and Exit.
// The settings are written when it is destroyed.

#include "app/app_paths.h"
#include "app/command_line.h"
#include "app/queue_watcher.h"
#include "app/recent_files.h"
#include "link/udp_link.h"
#include "platform/command_target.h"
#include "platform/ini_file.h"
#include "view/cardwise_state.h"
#include "view/cardwise_view.h"
#include "view/current_printer.h"
#include "view/print_commands.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class CCardwiseDoc;
class CCardwiseView;
class CMainFrame;
class AcceleratorTable;
class PropertyDialogHost;
class QPrinter;
class QtPrompts;
class ShortcutsDialog;
class LogbookImportDialog;

class CCardwiseApp : public CommandTable {
public:
    struct Options {
        AppPaths paths;                 // program folder, settings file, queue
        QString startFolder;            // where a template named on the command line is looked for
        bool changeFolder = true;       // make the program folder the current folder
        bool installPrompts = true;     // the Qt dialogs, handed to the state and the view
                                        // (tests set their own on both)
        // A display the user sees: without one (the offscreen or minimal
        // platform, no screen) the print switches show no dialog and say
        // what went wrong on stderr.
        bool visibleDisplay = true;
    };
    // The paths of the running program; the current folder at start;
    // whether the display is one the user sees.
    static Options defaultOptions();

    explicit CCardwiseApp(Options options = defaultOptions());
    // Closes the window (views and document write their settings), then
    // writes the recent files and "PreviewPages".
    ~CCardwiseApp() override;

    // Carries out the command line (the arguments after the program name)
    // and shows the main window. Returns false when the program must end
    // at once: the named template could not be opened, or a print switch
    // was handled (see exitCode()).
    bool InitInstance(const QStringList& args);
    int exitCode() const { return exitCode_; }

    // The first entry of the recent-file list, or empty text.
    QString GetMostRecentFile() const { return recentFiles_.mostRecent(); }
    // The framework's open: save question, read, recent list, initial update.
    bool OpenDocumentFile(const QString& path);
    // The framework's New: save question, new template, initial update.
    bool OnFileNew();

    // The print switches' work ("p", "pt"); set by the printing side.
    // Returns the exit status.
    std::function<int(CCardwiseApp&, const CommandLine&)> printSwitchHandler;
    // Print Setup's dialog on the printer; true when confirmed. Replaced
    // by tests.
    std::function<bool(QPrinter&)> printSetupDialog;
    // Print Setup's offset dialog for a printer, on its offset in mm; true
    // when confirmed. Replaced by tests.
    std::function<bool(const QString& printer, QPointF& offsetMm)> printerOffsetDialog;
    // The station link's settings dialog on the settings; true when
    // confirmed. Replaced by tests.
    std::function<bool(LinkSettings&)> linkSettingsDialog;
    // The dialogs of the cards-sent list and of Export Cards as Images;
    // true when confirmed. Replaced by tests.
    std::function<bool(CardsSentOptions&)> cardsSentDialog;
    // Tests: File -> Cards Sent... hands them the ledger instead of a window.
    std::function<void(const QString&)> cardsSentShown;
    // Tests: File -> Import from Logbook... hands them the dialog instead
    // of showing it; true for its Import.
    std::function<bool(LogbookImportDialog&)> logbookImportShown;
    std::function<bool(ImageExportOptions&)> exportImagesDialog;
    // View → Grid Spacing's dialog on the spacing in the display unit;
    // the new spacing when confirmed. Replaced by tests.
    std::function<std::optional<double>(double spacing)> gridSpacingDialog;

    CommandRouter& router() { return router_; }
    CCardwiseDoc& document() { return *doc_; }
    CMainFrame& frame() { return *frame_; }
    CCardwiseView& view() { return *view_; }
    CurrentPrinter& currentPrinter() { return printer_; }
    // The view's printing commands (owned by the view).
    PrintCommands& printing() { return *printing_; }
    IniFile& settings() { return settings_; }
    // The window's queue folder, QSL data, link and display unit.
    CardwiseState& state() { return state_; }
    RecentFileList& recentFiles() { return recentFiles_; }
    // Listens from the first initial update on when the settings say so;
    // feeds state().link and writes into the queue folder.
    UdpLink& stationLink() { return *stationLink_; }
    const AppPaths& paths() const { return options_.paths; }
    bool visibleDisplay() const { return options_.visibleDisplay; }
    // From now on nothing asks in a dialog: messages go to stderr, the
    // questions are answered No or Cancel, no print dialog opens.
    void stopAskingInDialogs();
    int previewPages = 0; // "Settings" / "PreviewPages"

private:
    void registerCommands();
    void initialUpdate();
    // The status bar's queue pane from what the queue folder holds now.
    void showQueueState();
    void refreshRecentMenu();
    void openRecent(int index);
    void printSetup();
    void editPrinterOffset(const QString& printerName);
    void importAdif();
    void importLogbook();
    // Help → User Guide: the installed guide (userGuideFile) in the
    // desktop's program for it.
    void openUserGuide();
    void editStationLink();
    // Listens as the settings file says. A port that cannot be had is a
    // message (besides the status bar's tooltip): at once with tell, else
    // (at start-up) once the window shows.
    void startStationLink(const LinkSettings& settings, bool tell);
    void editCardsSentList();
    void showCardsSent();
    void exportImages();
    void editGridSpacing();
    // Makes the settings and queue folders when they are missing, and says
    // when the settings file cannot be written.
    void prepareFolders();
    // Once per run: the settings are not kept. On stderr, and in the
    // window while it is shown.
    void settingsNotWritten(const QString& why);

    Options options_;
    IniFile settings_;
    RecentFileList recentFiles_;
    CurrentPrinter printer_;
    CardwiseState state_;
    CommandRouter router_;
    // Watches the queue folder from the first initial update on; the
    // window's commands follow its changes.
    QueueWatcher queueWatcher_;
    std::unique_ptr<UdpLink> stationLink_;
    std::unique_ptr<CCardwiseDoc> doc_;
    std::unique_ptr<QtPrompts> prompts_;
    std::unique_ptr<PropertyDialogHost> dialogHost_;
    std::unique_ptr<CMainFrame> frame_;
    QPointer<CCardwiseView> view_;
    QPointer<PrintCommands> printing_;
    QPointer<ShortcutsDialog> shortcuts_; // Help → Keyboard Shortcuts, while open
    bool firstInitialUpdate_ = true;
    bool linkErrorShown_ = false;
    bool settingsFailureSaid_ = false;
    bool reloadLast_ = true; // off when the command line names a template
    int exitCode_ = 0;
};
