// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view's printing side: Print and direct print, Print Preview, the
// queue commands, the QSL data commands, the DDE repaint timer and the
// printer diagnostics. It adds its commands to the view's command table,
// prints on the application's current printer without a Print dialog
// (Qt's dialog comes up only when there is no printer at all), and shows
// a progress dialog with Cancel while a queue of several sheets prints.

#include "qso/cards_sent.h"
#include "view/image_export.h"
#include "view/printer_sheet_printer.h"
#include "view/queue_print.h"
#include "view/two_sided.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class CardView;
class CurrentPrinter;
class QPrintPreviewDialog;
class QPrinter;
class QProgressDialog;
class QWidget;

class PrintCommands : public QObject {
    Q_OBJECT
public:
    // window: the view's widget (the display of the Display report and the
    // parent of the dialogs); previewPages: the application's
    // "PreviewPages" (2 shows facing pages), updated when the user changes it.
    PrintCommands(CardView& view, CurrentPrinter& printer, QWidget* window, int& previewPages);
    ~PrintCommands() override;

    // 57607, 57608: the page on the current printer. False when nothing
    // was printed.
    bool PrintSheet();
    // 57609.
    void PrintPreview();
    // 32790.
    QueueResult PrintQueue();
    // 33001: every sheet a queue print would print now, in Qt's preview
    // (the labels to skip asked first, once). Printing from the preview
    // prints exactly those sheets and erases nothing; the preview itself
    // changes nothing. The result of the last run the preview drew.
    QueueResult PreviewQueue();
    // 32809.
    void loadQueue();
    // 33020, once its dialog is confirmed: the queue as image files, on
    // labels and paper the sheet of the current printer. files gets the
    // names written.
    QueueResult exportImages(const ImageExportOptions& options, QStringList* files = nullptr);
    // 33000: the calibration page on the current printer, with its
    // offset. False when nothing was printed.
    bool PrintCalibrationPage();
    // 32780, 32781, 32806.
    void reportDisplay();
    void reportPrinter();
    void reportFolder();

    // Asks for a printer when there is none; true when one was chosen.
    // Qt's print dialog; tests replace it.
    std::function<bool(QPrinter&)> printDialog;
    // Shows the preview dialog modally; tests replace it.
    std::function<void(QPrintPreviewDialog&)> showPreview;
    // After a queue print, the contacts printed go to this cards-sent list.
    CardsSentOptions cardsSent;
    // The ledger of cards sent that a queue print records its contacts in;
    // empty for none.
    QString ledgerFile;
    // Where the databases Cardwise may mark cards sent in are remembered
    // (logbookWritesAllowed); empty: asked every time.
    QString settingsFile;

    // What a queue print did, for the status bar: "Printed 16 sheets, 300
    // contacts; 250 queue files erased".
    static QString queueReport(const QueueResult& result);

signals:
    // A line for the status bar: what a command just did.
    void reported(const QString& text);

private:
    // The question before a queue print when some of its cards have a
    // barcode that cannot hold its content; none when all can.
    std::optional<QString> barcodeQuestion(const QueueOptions& options) const;
    static QString previewTitle(int sheets, int contacts);
    void registerCommands();
    // asked: whether Qt's Print dialog chose the printer just now.
    QPrinter* printerOrAsk(bool* asked = nullptr);
    // A print into a file that exists asks first, unless the dialog that
    // chose it just asked. False: the user keeps the file.
    bool mayReplaceOutput(const QPrinter& printer, bool chosenJustNow);
    // Draws the view on the page of `printer`.
    PageDrawer drawerFor(const QPrinter& printer);
    // A two-sided card's sides and the job that prints them on printer;
    // none, said to the user, when its other side cannot print.
    struct TwoSides {
        CardPair pair;
        std::unique_ptr<SideDrawer> sides;
        std::unique_ptr<TwoSidedJob> job; // goes before the sides it draws
    };
    std::optional<TwoSides> twoSides(QPrinter& printer);
    // The document's two sides; none, said to the user, when its other
    // side cannot print.
    std::optional<CardPair> printableCardPair();
    // The view on the page of `printer`, then a frame round each label of
    // `fit` found cut on the sheet *sheet, which counts the sheets drawn:
    // the preview's outlines, on the screen only.
    PageDrawer outlinedDrawerFor(const QPrinter& printer, const FitCheck& fit, std::shared_ptr<int> sheet);
    // The question when the fit check finds a text cut: go ahead (print or
    // export anyway), see the labels outlined in the preview, or cancel.
    enum class FitAnswer { GoAhead, Preview, Cancel };
    FitAnswer askAboutFit(const FitCheck& fit, bool exporting);
    // The queue's preview dialog from label options.skipLabels on, the
    // labels of `fit` outlined. The result of the last run it drew.
    QueueResult showQueuePreview(QPrinter& p, QueueOptions options, const FitCheck& fit);
    // The print a preview's Print button starts, on the printer its dialog
    // set up: refused as a print is, into a file through the PDF sheet
    // printer; print runs the sheets and is false for a failure it has not
    // reported. False when nothing was printed.
    bool printPreviewed(QPrinter& target, const std::function<bool(SheetPrinter&)>& print);
    QueueOptions queueOptions() const;
    void afterPrinting();
    // Marks in their loggers the contacts the ledger holds as printed.
    void markLogbooks();
    // Shows a run of several sheets over the window, with Cancel; label
    // says where the run is.
    QueueProgressFn progressDialog(std::unique_ptr<QProgressDialog>& progress,
                                   std::function<QString(const QueueProgress&)> label);

    CardView& view_;
    CurrentPrinter& printer_;
    QPointer<QWidget> window_;
    int& previewPages_;
};
