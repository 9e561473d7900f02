// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/image_export.h"
#include "platform/errno_text.h"

#include "card/card_document.h"
#include "platform/atomic_file.h"
#include "platform/painter_draw_context.h"
#include "qso/adif_import.h"
#include "qso/adif_mapping.h"
#include "qso/qsl_data.h"
#include "view/cardwise_state.h"
#include "view/draw_view.h"
#include "view/pdf_sheet_printer.h"
#include "view/print_ready.h"
#include "view/two_sided.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(ImageExport)
};

const QsoRecord* firstContact(const QslData* data)
{
    for (int i = 0; data && i < data->slotCount(); ++i)
        if (!data->slot(i)->isEmpty())
            return &data->slot(i)->at(0);
    return nullptr;
}

// Moves the finished file at temp to folder/base.suffix, or base_2.suffix
// and on when that is taken, and never over a file that is there: the
// rename fails instead of replacing. Nothing when it cannot, with why.
std::optional<QString> publish(const QString& temp, const QString& folder, const QString& base,
                               const QString& suffix, QString& error)
{
    const QByteArray from = QFile::encodeName(temp);
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1.%2").arg(base, suffix)
                                    : QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(suffix);
        const QByteArray to = QFile::encodeName(QDir(folder).filePath(name));
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return name;
        int why = errno;
        if (why == EINVAL || why == ENOSYS) {
            // A file system without the no-replace rename: a hard link
            // never replaces a file either.
            if (::link(from.constData(), to.constData()) == 0) {
                ::unlink(from.constData());
                return name;
            }
            why = errno;
        }
        if (why != EEXIST) {
            error = Msg::tr("cannot write %1: %2")
                        .arg(QDir::toNativeSeparators(QDir(folder).filePath(name)), errnoText(why));
            return std::nullopt;
        }
    }
    error = Msg::tr("every name for %1 in %2 is taken").arg(base, QDir::toNativeSeparators(folder));
    return std::nullopt;
}

// The new name reaches the disk before the queue file it stands for goes.
bool syncFolder(const QString& folder, QString& error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int why = errno;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        error = Msg::tr("cannot sync %1: %2").arg(QDir::toNativeSeparators(folder), errnoText(why));
    return synced;
}

} // namespace

QString imageFormatSuffix(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Png: return QStringLiteral("png");
    case ImageFormat::Jpeg: return QStringLiteral("jpg");
    case ImageFormat::Pdf: return QStringLiteral("pdf");
    }
    return QString();
}

std::optional<ImageFormat> imageFormatFromName(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("png"))
        return ImageFormat::Png;
    if (n == QLatin1String("jpg") || n == QLatin1String("jpeg"))
        return ImageFormat::Jpeg;
    if (n == QLatin1String("pdf"))
        return ImageFormat::Pdf;
    return std::nullopt;
}

QString exportBaseName(const QsoRecord* r)
{
    if (!r)
        return QStringLiteral("card");
    std::string call = r->call;
    for (char& c : call)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    QString name = QString::fromLatin1(safeCallForFileName(call));
    if (name.isEmpty())
        name = QStringLiteral("card");
    const std::string when = r->startTime.format("%Y%m%d_%H%M");
    if (!when.empty())
        name += u'_' + QString::fromStdString(when);
    const QString band = adifBandOf(r->freqHz);
    if (!band.isEmpty())
        name += u'_' + band;
    return name;
}

QPageLayout exportPageLayout(const CCardwiseDoc& doc, const QPageLayout& sheetPage)
{
    if (doc.media() != Media::Qsl)
        return sheetPage;
    // The card sits at the paper corner: a page of its size shows it all.
    const QSizeF card(doc.cardWidth() * 0.0254, doc.cardHeight() * 0.0254);
    const QPageSize size(card, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter, QMarginsF());
}

std::optional<QImage> drawPageImage(const DeviceCaps& caps, const PageDrawer& drawer, QString& error)
{
    QImage image(caps.physicalWidth, caps.physicalHeight, QImage::Format_RGB32);
    if (image.isNull()) {
        error =
            Msg::tr("Not enough memory for a page of %1 x %2 pixels.").arg(caps.physicalWidth).arg(caps.physicalHeight);
        return std::nullopt;
    }
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(caps.logPixelsX / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(caps.logPixelsY / 0.0254)));
    QPainter painter(&image);
    PainterDrawContext dc(painter, caps.logPixelsX, caps.logPixelsY, true,
                          QPointF(caps.physicalOffsetX, caps.physicalOffsetY));
    drawer(dc);
    return image;
}

bool writeImageFile(const QImage& image, const QString& path, const char* format, int quality, QString& error,
                    AtPathLink link)
{
    AtomicFileWriter file(path, link);
    if (!file.open(QIODevice::WriteOnly)) {
        error = Msg::tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image) || !file.commit()) {
        error = Msg::tr("cannot write %1: %2").arg(path, file.failed() ? file.errorString() : writer.errorString());
        file.cancel();
        return false;
    }
    return true;
}

ImageSheetPrinter::ImageSheetPrinter(const CardwiseState& state, const ImageExportOptions& options,
                                     const QPageLayout& layout, PageDrawer drawer)
    : state_(state), options_(options), layout_(layout), drawer_(std::move(drawer)),
      caps_(deviceCapsForLayout(layout, options.dpi, options.dpi))
{
}

bool ImageSheetPrinter::printSheet()
{
    if (failed_)
        return false;
    // Hidden, so that nothing takes it for a card while it is written.
    const QString temp = QDir(options_.folder)
                             .filePath(QStringLiteral(".cardwise-export-%1.tmp").arg(QCoreApplication::applicationPid()));
    const QString base = exportBaseName(firstContact(state_.currentQslData()));
    if (contactSide_ && options_.format != ImageFormat::Pdf) {
        // A file a side; the card is written once both are.
        if (!writeImage(temp, drawer_))
            return false;
        const std::optional<QString> picture = publishSheet(temp, base + QStringLiteral("_picture"));
        if (!picture)
            return false;
        if (!writeImage(temp, contactSide_))
            return false;
        const std::optional<QString> contact = publishSheet(temp, base + QStringLiteral("_contact"));
        if (!contact)
            return false;
        QString error;
        if (!syncFolder(options_.folder, error))
            return stop(error);
        files_ << *picture << *contact;
        ++cards_;
        return true;
    }
    if (!writeSheet(temp))
        return false;
    const std::optional<QString> name = publishSheet(temp, base);
    if (!name)
        return false;
    QString error;
    if (!syncFolder(options_.folder, error))
        return stop(error);
    files_ << *name;
    ++cards_;
    return true;
}

std::optional<QString> ImageSheetPrinter::publishSheet(const QString& temp, const QString& base)
{
    QString error;
    const std::optional<QString> name = publish(temp, options_.folder, base, imageFormatSuffix(options_.format), error);
    if (!name) {
        QFile::remove(temp);
        stop(error);
    }
    return name;
}

bool ImageSheetPrinter::writeSheet(const QString& path)
{
    QString error;
    if (options_.format == ImageFormat::Pdf) {
        // The temporary file replaces a link planted under its name.
        // A print-ready page at the printer's own fine grid, for marks
        // that land on the trim lines.
        // A two-sided card: its contact side is the second page.
        bool contactPage = false;
        PdfSheetPrinter pdf(
            path, layout_, [&](DrawContext& dc) { (contactPage ? contactSide_ : drawer_)(dc); },
            printReady_ ? 1200 : options_.dpi, AtPathLink::Replace);
        if (printReady_) {
            pdf.setOffsetMm({-printReady_->marginMm, -printReady_->marginMm});
            pdf.setPageBoxes(printReady_->trimMm, printReady_->bleedMm);
        }
        if (!pdf.printSheet())
            return stop(pdf.errorString());
        contactPage = true;
        if ((contactSide_ && !pdf.printSheet()) || !pdf.finish())
            return stop(pdf.errorString());
        return true;
    }
    return writeImage(path, drawer_);
}

bool ImageSheetPrinter::writeImage(const QString& path, const PageDrawer& drawer)
{
    QString error;
    const std::optional<QImage> image = drawPageImage(caps_, drawer, error);
    if (!image)
        return stop(error);
    const bool jpeg = options_.format == ImageFormat::Jpeg;
    if (!writeImageFile(*image, path, jpeg ? "JPEG" : "PNG", jpeg ? options_.jpegQuality : -1, error,
                        AtPathLink::Replace))
        return stop(error);
    return true;
}

bool ImageSheetPrinter::stop(const QString& error)
{
    failed_ = true;
    error_ = error;
    return false;
}

QueueResult ExportQueueImages(CardwiseState& state, CCardwiseDoc& opened, const ImageExportOptions& options,
                              const QPageLayout& sheetPage, const QueueProgressFn& progress, QStringList* files)
{
    const auto refuse = [&](const QString& why) {
        state.prompts().message(why);
        return refusedRun();
    };
    // A two-sided card: its picture side, then its contact side, whichever is open.
    QString pairError;
    std::optional<CardPair> pair = cardPair(opened, nullptr, pairError);
    if (opened.sides().twoSided()) {
        const std::optional<QString> why = pair ? twoSidedRefusal(*pair) : std::optional<QString>(pairError);
        if (why)
            return refuse(Msg::tr("The card cannot be exported with both its sides: %1\n\nNothing was exported; the "
                                  "queue files stay.")
                              .arg(*why));
    }
    CCardwiseDoc& doc = pair ? *pair->first : opened;
    const bool printReady = options.printReady && options.format == ImageFormat::Pdf;
    if (printReady && doc.media() != Media::Qsl) {
        return refuse(Msg::tr("A print-ready PDF shows QSL cards, and this template prints on labels or "
                              "paper. Choose Media → Setup QSL first.\n\nNothing was exported; the queue "
                              "files stay."));
    }
    if (!QDir().mkpath(options.folder)) {
        return refuse(Msg::tr("Cannot make the folder %1.\n\nNothing was exported; the queue files "
                              "stay.")
                          .arg(QDir::toNativeSeparators(options.folder)));
    }
    const QPageLayout layout =
        printReady ? printReadyPage(doc, options.bleedMm).layout : exportPageLayout(doc, sheetPage);
    ViewDrawing drawing;
    // The card's own page: the print-ready one draws it from the trim's corner.
    drawing.page = pageGeometryFromCaps(deviceCapsForLayout(exportPageLayout(doc, sheetPage), options.dpi, options.dpi));
    // A file a card, also of a template laid out several to a sheet.
    drawing.sheetOfCards = false;
    const auto side = [&](CCardwiseDoc& shown) {
        return [&, shown = &shown](DrawContext& dc) {
            drawing.qslData = state.currentQslData();
            drawing.link = state.drawingLink();
            if (printReady)
                drawPrintReadyCard(dc, *shown, drawing, options.bleedMm);
            else
                DrawView(dc, *shown, drawing);
        };
    };
    ImageSheetPrinter printer(state, options, layout, side(doc));
    if (pair)
        printer.setContactSide(side(*pair->second));
    if (printReady)
        printer.setPrintReady(printReadyPage(doc, options.bleedMm));
    QueueOptions run;
    run.reversedOrder = options.reversedOrder;
    run.order = options.order;
    run.countries = options.countries;
    run.countryError = options.countryError;
    run.autoErase = options.eraseQueue;
    // Files have no used labels to skip.
    run.askSkip = false;
    run.skipLabels = 0;
    run.paper = drawing.page;
    run.exportsFiles = true;
    run.sheetOfCards = false;
    run.waitForOtherRun = options.waitForOtherRun;
    run.waiting = options.waiting;
    if (options.fitCut)
        run.fitCheck = QueueOptions::FitCheckStep{options.dpi, options.fitCut};
    if (pair)
        run.perCard = std::max(pair->first->QsosPerCard(), pair->second->QsosPerCard());
    QueueResult result = PrintWholeQueue(state, doc, run, printer, progress);
    // The next free label belongs to the paper in the printer.
    result.skipLabels.reset();
    if (files)
        *files = printer.files();
    return result;
}
