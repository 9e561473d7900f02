// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards as image files, for sending by e-mail: the queue print's run, with
// a sheet printer that writes every sheet into a file of its own in a
// folder (PNG, JPEG or PDF), drawn exactly as printing draws it. In QSL
// media the file is the card alone (a page of the card's size without
// margins); on labels and paper it is the whole sheet. A two-sided card
// (two_sided.h) is its picture side and then its contact side: two pages
// of one PDF, or two images named BASE_picture and BASE_contact.
//
// A file is named after the first contact it shows,
// CALL_YYYYMMDD_HHMM_BAND.ext, and never replaces a file: a name that is
// taken gets a suffix (_2, _3 ...). Each file is complete on the disk
// before it counts as delivered, so the queue files, when they are to be
// erased, go only once every card holding their contacts is written.

#include "platform/atomic_file.h"
#include "view/page_geometry.h"
#include "view/print_ready.h"
#include "view/queue_print.h"
#include "view/sheet_printer.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CCardwiseDoc;
struct CardwiseState;
struct QsoRecord;

enum class ImageFormat { Png, Jpeg, Pdf };

struct ImageExportOptions {
    QString folder;            // made when missing
    ImageFormat format = ImageFormat::Png;
    int dpi = 300;             // 10 to 2400
    int jpegQuality = 90;      // 1 to 100
    // ExportQueueImages: a PDF for a print shop (QSL media, format Pdf):
    // each card a page of its own with bleed, crop marks, TrimBox and
    // BleedBox (print_ready.h).
    bool printReady = false;
    double bleedMm = 3;        // 0 to kMaxBleedMm
    bool eraseQueue = false;   // settle the queue files as a print does
    bool reversedOrder = false;
    // The order of the queue files, as QueueOptions has it.
    QueueOrder order = QueueOrder::File;
    std::shared_ptr<const CountryFile> countries;
    QString countryError;
    // As the queue print: wait for another run on the queue folder
    // (telling waiting once), or refuse at once.
    bool waitForOtherRun = false;
    std::function<void()> waiting;
    // The fit check before anything is written, as QueueOptions::fitCheck
    // at the export's resolution; none: no check.
    std::function<bool(const FitCheck&)> fitCut;
};

// "png", "jpg", "pdf".
QString imageFormatSuffix(ImageFormat format);
std::optional<ImageFormat> imageFormatFromName(const QString& name);

// The file name without its suffix for a card whose first contact is r
// (null: "card").
QString exportBaseName(const QsoRecord* r);

// The page a file shows: the card alone in QSL media, else sheetPage.
QPageLayout exportPageLayout(const CCardwiseDoc& doc, const QPageLayout& sheetPage);

// One page as the printer gets it, drawn into an image of the page's full
// size at its resolution; nothing, with the message, when no memory.
std::optional<QImage> drawPageImage(const DeviceCaps& caps, const PageDrawer& drawer, QString& error);

// The image into path through a checked atomic write; format "PNG" or
// "JPEG" (quality 1 to 100, -1 for the writer's default).
bool writeImageFile(const QImage& image, const QString& path, const char* format, int quality, QString& error,
                    AtPathLink link = AtPathLink::Follow);

class ImageSheetPrinter : public SheetPrinter {
public:
    // Names each file after the first contact of the state's QSL data.
    ImageSheetPrinter(const CardwiseState& state, const ImageExportOptions& options, const QPageLayout& layout,
                      PageDrawer drawer);
    // PDFs for a print shop: the page's trim and bleed (layout is its page).
    void setPrintReady(const PrintReadyPage& page) { printReady_ = page; }
    // A two-sided card: `drawer` draws its picture side, this its contact
    // side, into the same file's second page or an image of its own.
    void setContactSide(PageDrawer drawer) { contactSide_ = std::move(drawer); }

    bool printSheet() override;
    bool finish() override { return !failed_; }
    int deliveredSheets() const override { return cards_; }
    QString errorString() const override { return error_; }

    // The names written, in order.
    const QStringList& files() const { return files_; }

private:
    bool writeSheet(const QString& path);
    bool writeImage(const QString& path, const PageDrawer& drawer);
    std::optional<QString> publishSheet(const QString& temp, const QString& base);
    bool stop(const QString& error);

    const CardwiseState& state_;
    ImageExportOptions options_;
    std::optional<PrintReadyPage> printReady_;
    QPageLayout layout_;
    PageDrawer drawer_;
    PageDrawer contactSide_;
    DeviceCaps caps_;
    QStringList files_;
    int cards_ = 0;
    bool failed_ = false;
    QString error_;
};

// Export Cards as Images: the queue into files, one per card or sheet, with
// the queue print's grouping; erasing the queue files only when asked.
// files gets the names written.
QueueResult ExportQueueImages(CardwiseState& state, CCardwiseDoc& doc, const ImageExportOptions& options,
                              const QPageLayout& sheetPage, const QueueProgressFn& progress = {},
                              QStringList* files = nullptr);
