// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sheets into one PDF file, one page per sheet, at the paper size of a
// page layout whose minimum margins are the unprintable ones: the page is
// drawn exactly as on a printer with those margins (and as cardwise-cli
// render draws it). The file appears only when the run finished well and
// every byte of it is on the disk; until then no sheet counts as delivered.
//
// QPdfWriter writes into memory; the finished PDF is those bytes as they
// are, or, when a JPEG picture was drawn or page boxes are set, what
// PdfRewrite makes of them (the picture's own bytes). So the disk needs
// room for the PDF once, never twice, and a full disk shows when it is
// written, before any sheet counts as delivered.

#include "platform/atomic_file.h"
#include "view/pdf_rewrite.h"
#include "view/sheet_printer.h"

#include <QPageLayout>
#include <QPointF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>

class QBuffer;
class QPdfWriter;

class PdfSheetPrinter : public SheetPrinter {
public:
    // link: what a symbolic link at fileName gets (atomic_file.h).
    PdfSheetPrinter(const QString& fileName, const QPageLayout& layout, PageDrawer drawer, int dpi = 1200,
                    AtPathLink link = AtPathLink::Follow);
    ~PdfSheetPrinter() override;

    void setTitle(const QString& title);
    // Draws every sheet offsetMm (x right, y down) the other way, as on a
    // printer with that offset; none by default.
    void setOffsetMm(QPointF offsetMm);
    // A print-ready file: every page's TrimBox and BleedBox, in
    // millimetres from the page's top-left corner.
    void setPageBoxes(const QRectF& trimMm, const QRectF& bleedMm);

    bool printSheet() override;
    bool finish() override;
    int deliveredSheets() const override { return delivered_; }
    QString errorString() const override { return error_; }

private:
    bool stop(const QString& error);
    // The spool's bytes into file_: as they are, or through the rewrite.
    bool writeOut();

    AtomicFileWriter file_;
    QByteArray spoolBytes_;
    std::unique_ptr<QBuffer> spool_; // outlives writer_, which writes into it
    PdfRewrite rewrite_;
    QPageLayout layout_;
    PageDrawer drawer_;
    int dpi_;
    QPointF origin_; // the printable-area corner, device pixels
    QString title_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
    int delivered_ = 0;
    bool failed_ = false;
    QString error_;
};
