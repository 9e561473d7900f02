// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What cardwise-cli's page commands share: the paper and printable area
// taken from --paper and --margins, the template loaded as the program
// loads it (with the program's label sheet), and a page drawn exactly as
// printing draws it, into a PNG (QImage) or a PDF (QPdfWriter).

#include "card/label_catalogue.h"
#include "cli_command.h"
#include "view/barcode_check.h"
#include "view/fit_check.h"

#include <QMarginsF>
#include <QPointF>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCardwiseDoc;
class QCommandLineParser;
class QslData;
struct QueueResult;

struct PageOptions {
    QSizeF paperMm{215.9, 279.4}; // Letter
    QMarginsF marginsMm;          // the unprintable margins: L, T, R, B
    int dpi = 300;

    // The page with the margins as its minimum margins.
    QPageLayout layout() const;
};

// --dpi N, --paper A4|Letter|WxHmm and --margins L,T,R,B, for the option
// tables of the commands that take them.
inline constexpr CliOption kDpiOption{"dpi", "N", "The resolution in dots per inch, 10 to 2400 (default 300)."};
inline constexpr CliOption kPaperOption{"paper", "A4|Letter|WxHmm",
                                        "The paper: A4, Letter or WIDTHxHEIGHT in mm, as 140x90mm (default Letter)."};
inline constexpr CliOption kMarginsOption{
    "margins", "L,T,R,B", "The unprintable margins left, top, right and bottom, in mm (default none)."};

// --sheet NAME and --glabels FILE.xml, for the commands that lay out labels.
inline constexpr CliOption kSheetOption{
    "sheet", "NAME",
    "Labels: the sheet NAME, maker and code as \"Avery L7160\" (see sheets), instead of the template's own or the program's; "
    "its paper unless --paper is given."};
inline constexpr CliOption kGlabelsOption{"glabels", "FILE.xml",
                                          "Look for --sheet (sheets: list) among the gLabels templates of FILE.xml too."};

// One option for every check before a run: refuse, printing nothing, on
// any problem it finds.
inline constexpr CliOption kStrictOption{
    "strict", nullptr,
    "Refuse, printing nothing, when the check before the run finds a problem: a text cut at a label's or card's edge, "
    "a card whose barcode cannot hold its content (default: a warning on stderr)."};

// --offset X,Y, for the commands that print.
inline constexpr CliOption kOffsetOption{
    "offset", "X,Y",
    "How far the printer puts the print from where it should be, in mm to the right and down (negative: left and "
    "up); the print is moved back by it. Default: the offset Print Setup keeps for the printer; none for --pdf."};

// The --offset given, if any. False, with error set, when its value is bad.
bool offsetOption(const QCommandLineParser& args, std::optional<QPointF>& offsetMm, QString& error);

// The offset the program's Print Setup keeps for that printer (its
// settings file, read only); (0, 0) when none is kept.
QPointF cliPrinterOffsetMm(const QString& printerName);

// The products the tool knows: the built-in catalogue, those of the
// --glabels files and the system's gLabels catalogue, in that order.
// Nothing, with the message, when a --glabels file cannot be read.
std::optional<std::vector<LabelProduct>> cliLabelProducts(const QCommandLineParser& args, QString& error);

// The sheet --sheet names (nothing without --sheet). On a failure, the
// message is printed and `status` holds the exit status: 2 for a name no
// product has, 1 for a --glabels file that cannot be read.
std::optional<LabelSheet> sheetOption(const QCommandLineParser& args, int& status);

// The page those options give; the paper of `sheet` when it has one and
// --paper is not given. Nothing, with error set, when a value is bad.
std::optional<PageOptions> pageOptions(const QCommandLineParser& args, QString& error,
                                       const std::optional<LabelSheet>& sheet = std::nullopt);

// The template as the program would open it, with the label sheet of the
// program's settings file (read only), its pictures looked for as the
// editor looks for them; a picture file that cannot be found is named on
// stderr. Nothing, with the message, when it cannot be read.
// A template that carries a sheet of its own is laid out on it; a sheet
// given here replaces both.
std::unique_ptr<CCardwiseDoc> loadTemplateForCli(const QString& path, QString& error,
                                                 const std::optional<LabelSheet>& sheet = std::nullopt);

// One printed page (no editing aids, screen-only objects left out) with
// `data` as the QSL data (may be null), written to out: ".pdf" as PDF,
// anything else as PNG. False, with the message, when it cannot be written
// completely; an older file of that name then stays as it was.
bool renderPage(CCardwiseDoc& doc, const PageOptions& options, const QslData* data, const QString& out,
                QString& error);

// Names each card on stderr; with strict refuses (false) when there is
// any, else says the run goes on with those codes left blank. `verb`:
// "print" or "export".
bool reportBarcodeProblems(const std::vector<BarcodeProblem>& problems, bool strict, const char* verb);

// The answer to a fit check that finds a text cut: warns on stderr and
// goes on (true), or with strict refuses (false) and says so. `verb` and
// `done`: "print" and "printed", or "export" and "exported".
std::function<bool(const FitCheck&)> fitCutReport(const CCardwiseDoc& doc, bool strict, const char* verb,
                                                  const char* done);

// "1 contact", "2 contacts".
QString counted(int n, const char* one, const char* many);
// One line of progress on stdout, at once.
void sayLine(const QString& line);
// What became of a queue run's files, for its closing line: "; 2 queue
// files erased; 1 queue file moved to rejected/", or nothing.
QString settledQueueText(const QueueResult& result);
