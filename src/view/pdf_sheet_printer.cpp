// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/pdf_sheet_printer.h"

#include "platform/painter_draw_context.h"
#include "view/page_geometry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(PdfSheetPrinter)
};
} // namespace

PdfSheetPrinter::PdfSheetPrinter(const QString& fileName, const QPageLayout& layout, PageDrawer drawer, int dpi,
                                 AtPathLink link)
    : file_(fileName, link), layout_(layout), drawer_(std::move(drawer)), dpi_(dpi)
{
    const DeviceCaps caps = deviceCapsForLayout(layout, dpi, dpi);
    origin_ = QPointF(caps.physicalOffsetX, caps.physicalOffsetY);
}

PdfSheetPrinter::~PdfSheetPrinter()
{
    if (painter_.isActive())
        painter_.end();
    // An unfinished file is discarded by file_.
}

void PdfSheetPrinter::setTitle(const QString& title)
{
    title_ = title;
}

void PdfSheetPrinter::setPageBoxes(const QRectF& trimMm, const QRectF& bleedMm)
{
    rewrite_.setPageBoxes(trimMm, bleedMm);
}

void PdfSheetPrinter::setOffsetMm(QPointF offsetMm)
{
    const DeviceCaps caps = deviceCapsForLayout(layout_, dpi_, dpi_);
    origin_ = QPointF(caps.physicalOffsetX, caps.physicalOffsetY) - offsetMm * dpi_ / 25.4;
}

bool PdfSheetPrinter::printSheet()
{
    if (failed_)
        return false;
    if (!painter_.isActive()) {
        if (!file_.open(QIODevice::WriteOnly))
            return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
        spool_ = std::make_unique<QBuffer>(&spoolBytes_);
        spool_->open(QIODevice::WriteOnly);
        writer_ = std::make_unique<QPdfWriter>(spool_.get());
        writer_->setResolution(dpi_);
        // The painter starts at the paper corner; the margins are ours.
        writer_->setPageLayout(QPageLayout(layout_.pageSize(), layout_.orientation(), QMarginsF()));
        writer_->setTitle(title_);
        writer_->setCreator(QStringLiteral("Cardwise"));
        if (!painter_.begin(writer_.get()))
            return stop(Msg::tr("cannot start the PDF file %1").arg(file_.fileName()));
    } else if (!writer_->newPage()) {
        return stop(Msg::tr("cannot add a page to %1").arg(file_.fileName()));
    }
    PainterDrawContext dc(painter_, dpi_, dpi_, /*printing=*/true, origin_);
    dc.setMapMode(MapMode::HiEnglish);
    dc.setStandIns(&rewrite_);
    drawer_(dc);
    ++pages_;
    return true;
}

bool PdfSheetPrinter::finish()
{
    if (!painter_.isActive())
        return !failed_;
    const bool ended = painter_.end();
    writer_.reset();
    if (!failed_ && !ended)
        stop(Msg::tr("cannot finish the PDF file %1").arg(file_.fileName()));
    if (!failed_)
        writeOut();
    spool_.reset();
    spoolBytes_.clear();
    // Only a complete file, all of it on the disk, delivers its sheets.
    if (!failed_ && !file_.commit())
        stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
    if (failed_) {
        file_.cancel();
        return false;
    }
    delivered_ = pages_;
    return true;
}

bool PdfSheetPrinter::writeOut()
{
    if (rewrite_.needed()) {
        QString error;
        if (!rewrite_.run(spoolBytes_, file_, &error))
            return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), error));
        return true;
    }
    if (file_.write(spoolBytes_) != spoolBytes_.size())
        return stop(Msg::tr("cannot write %1: %2").arg(file_.fileName(), file_.errorString()));
    return true;
}

// What was written is dropped when the run ends: the writer may still
// write into the file until then.
bool PdfSheetPrinter::stop(const QString& error)
{
    if (error_.isEmpty())
        error_ = error;
    failed_ = true;
    return false;
}
