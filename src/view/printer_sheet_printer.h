// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sheets on a real printer through QPrinter: one print job for the run,
// one page per sheet. The printer is used as the caller set it up (the
// current printer, or one chosen by name); the page frame's origin is the
// corner of its printable area.

#include "view/sheet_printer.h"
#include "view/two_sided.h"

#include <QPainter>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

class PrinterSheetPrinter : public SheetPrinter {
public:
    PrinterSheetPrinter(QPrinter& printer, PageDrawer drawer);
    ~PrinterSheetPrinter() override;

    bool printSheet() override;
    bool finish() override;
    int deliveredSheets() const override { return delivered_; }
    QString errorString() const override { return error_; }

    // How far this printer puts the print from where it should be (mm,
    // x right, y down): every sheet is drawn that much the other way.
    void setOffsetMm(QPointF offsetMm) { offsetMm_ = offsetMm; }

    // The printable-area corner in device pixels of a full-page printer.
    static QPointF printableOrigin(const QPrinter& printer);

private:
    QPrinter& printer_;
    PageDrawer drawer_;
    QPainter painter_;
    QPointF origin_;
    QPointF offsetMm_;
    int pages_ = 0;
    int delivered_ = 0;
    bool failed_ = false;
    QString error_;
};

// The sheets for a printer as it was set up. One that prints into a PDF
// file (the print dialog's choice when there is no printer) gets the PDF
// sheet printer with its page and resolution: Qt's own PDF output does not
// notice a full disk and overwrites the file as it goes. Any other prints
// through QPrinter, moved back by offsetMm, the printer's offset (a PDF file
// has none). (Print preview draws on the printer itself.)
std::unique_ptr<SheetPrinter> sheetPrinterFor(QPrinter& printer, PageDrawer drawer, QPointF offsetMm = {});

// A printer for a CUPS queue by name, or the system's default printer for
// an empty name; null (with the reason) when there is no such printer.
std::unique_ptr<QPrinter> openPrinter(const QString& name, QString& error);

// Whether the printer prints on both sides of the paper by itself (a PDF
// file counts: its pages alternate).
bool printsBothSides(const QPrinter& printer);

// The queue print's printer for a two-sided card (two_sided.h): one that
// prints both sides gets them alternating, set to turn over sides' flip
// edge for this job (CUPS sides=two-sided-long-edge or -short-edge), as a
// PDF file does; any other prints the first sides, asks `turn`, then the
// second sides as a second job. The printer gets back its own duplex
// setting when the job goes.
class TwoSidedJob {
public:
    TwoSidedJob(QPrinter& printer, SideDrawer& sides, FlipEdge flip, CardwiseState& state, QPointF offsetMm,
                std::function<bool(int sheets)> turn);
    ~TwoSidedJob();
    SheetPrinter& sheets() { return *sheets_; }
    TwoSidedSheetPrinter& twoSided() { return *sheets_; }
    bool alternates() const { return alternates_; }

private:
    QPrinter& printer_;
    int duplexBefore_;
    bool alternates_;
    std::unique_ptr<SheetPrinter> pages_;
    std::unique_ptr<TwoSidedSheetPrinter> sheets_;
};
