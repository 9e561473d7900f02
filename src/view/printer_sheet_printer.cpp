// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/printer_sheet_printer.h"

#include "platform/painter_draw_context.h"
#include "view/current_printer.h"
#include "view/pdf_sheet_printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(PrinterSheetPrinter)
};
} // namespace

PrinterSheetPrinter::PrinterSheetPrinter(QPrinter& printer, PageDrawer drawer)
    : printer_(printer), drawer_(std::move(drawer))
{
}

PrinterSheetPrinter::~PrinterSheetPrinter()
{
    if (painter_.isActive())
        painter_.end();
}

QPointF PrinterSheetPrinter::printableOrigin(const QPrinter& printer)
{
    // Where the page geometry puts it, to the pixel.
    const DeviceCaps caps = deviceCapsForPrinter(printer);
    return {double(caps.physicalOffsetX), double(caps.physicalOffsetY)};
}

bool PrinterSheetPrinter::printSheet()
{
    if (failed_)
        return false;
    if (!painter_.isActive()) {
        printer_.setFullPage(true);
        if (!painter_.begin(&printer_)) {
            error_ = printer_.printerName().isEmpty()
                         ? Msg::tr("there is no printer to print on")
                         : Msg::tr("the printer \"%1\" could not start the job").arg(printer_.printerName());
            failed_ = true;
            return false;
        }
        origin_ = printableOrigin(printer_) - offsetMm_ * printer_.resolution() / 25.4;
    } else if (!printer_.newPage()) {
        error_ = Msg::tr("the printer \"%1\" did not take another page").arg(printer_.printerName());
        failed_ = true;
        return false;
    }
    PainterDrawContext dc(painter_, printer_.logicalDpiX(), printer_.logicalDpiY(), /*printing=*/true, origin_);
    dc.setMapMode(MapMode::HiEnglish);
    drawer_(dc);
    ++pages_;
    return true;
}

bool PrinterSheetPrinter::finish()
{
    if (!painter_.isActive())
        return !failed_;
    if (failed_) {
        printer_.abort();
        painter_.end();
        return false;
    }
    if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
        error_ = Msg::tr("the printer \"%1\" did not take the job").arg(printer_.printerName());
        failed_ = true;
        return false;
    }
    delivered_ = pages_;
    return true;
}

std::unique_ptr<SheetPrinter> sheetPrinterFor(QPrinter& printer, PageDrawer drawer, QPointF offsetMm)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        auto pdf = std::make_unique<PdfSheetPrinter>(printer.outputFileName(), printer.pageLayout(), std::move(drawer),
                                                     printer.resolution());
        pdf->setTitle(printer.docName());
        return pdf;
    }
    auto sheets = std::make_unique<PrinterSheetPrinter>(printer, std::move(drawer));
    sheets->setOffsetMm(offsetMm);
    return sheets;
}

std::unique_ptr<QPrinter> openPrinter(const QString& name, QString& error)
{
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        error = name.isEmpty() ? Msg::tr("there is no default printer")
                               : Msg::tr("there is no printer \"%1\"").arg(name);
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(true);
    return printer;
}

namespace {
bool printsIntoFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}
} // namespace

bool printsBothSides(const QPrinter& printer)
{
    if (printsIntoFile(printer))
        return true;
    const QList<QPrinter::DuplexMode> modes = QPrinterInfo(printer).supportedDuplexModes();
    return modes.contains(QPrinter::DuplexLongSide) || modes.contains(QPrinter::DuplexShortSide);
}

TwoSidedJob::TwoSidedJob(QPrinter& printer, SideDrawer& sides, FlipEdge flip, CardwiseState& state, QPointF offsetMm,
                         std::function<bool(int sheets)> turn)
    : printer_(printer), duplexBefore_(int(printer.duplex())), alternates_(printsBothSides(printer))
{
    pages_ = sheetPrinterFor(printer, sides.drawer(), offsetMm);
    if (alternates_) {
        if (!printsIntoFile(printer))
            printer.setDuplex(flip == FlipEdge::Long ? QPrinter::DuplexLongSide : QPrinter::DuplexShortSide);
        sheets_ = std::make_unique<TwoSidedSheetPrinter>(*pages_, sides);
        if (!printsIntoFile(printer))
            sheets_->setOneSideOfThePaper([&printer] { printer.setDuplex(QPrinter::DuplexNone); });
        return;
    }
    // One side at a time: the second sides are a job of their own.
    printer.setDuplex(QPrinter::DuplexNone);
    QPrinter* target = &printer;
    SideDrawer* drawer = &sides;
    sheets_ = std::make_unique<TwoSidedSheetPrinter>(
        *pages_, sides, state, [target, drawer, offsetMm] { return sheetPrinterFor(*target, drawer->drawer(), offsetMm); },
        std::move(turn));
}

TwoSidedJob::~TwoSidedJob()
{
    sheets_.reset();
    pages_.reset();
    printer_.setDuplex(QPrinter::DuplexMode(duplexBefore_));
}
