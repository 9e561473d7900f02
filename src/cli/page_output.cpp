// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_output.h"

#include "app/app_paths.h"
#include "card/card_document.h"
#include "card/glabels_reader.h"
#include "card/picture_files.h"
#include "card/template_file.h"
#include "platform/atomic_file.h"
#include "platform/ini_file.h"
#include "platform/painter_draw_context.h"
#include "platform/settings_table.h"
#include "view/draw_view.h"
#include "view/page_geometry.h"
#include "view/image_export.h"
#include "view/pdf_sheet_printer.h"
#include "view/queue_print.h"
#include "view/printer_offset.h"

#include <set>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace {

std::optional<QSizeF> parsePaper(const QString& text)
{
    if (text.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return QSizeF(210, 297);
    if (text.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0)
        return QSizeF(215.9, 279.4);
    static const QRegularExpression custom(QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)mm$"));
    const QRegularExpressionMatch m = custom.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QSizeF size(m.captured(1).toDouble(), m.captured(2).toDouble());
    // A page no printer or PDF viewer would take is a typing error.
    if (size.width() < 10 || size.height() < 10 || size.width() > 2000 || size.height() > 2000)
        return std::nullopt;
    return size;
}

std::optional<QMarginsF> parseMargins(const QString& text)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || v[i] < 0 || v[i] > 500)
            return std::nullopt;
    }
    return QMarginsF(v[0], v[1], v[2], v[3]);
}

LabelSheet readSettingsLabelSheet(const IniFile& ini)
{
    const auto read = [&](const IntSetting& s) { return ini.readInt(s.section, s.key, s.defaultValue); };
    const LabelGeometry geometry{read(Settings::NumX),  read(Settings::NumY),  read(Settings::MarginX),
                                 read(Settings::MarginY), read(Settings::SizeX), read(Settings::SizeY),
                                 read(Settings::PitchX), read(Settings::PitchY)};
    if (std::optional<LabelSheet> exact = readSettingsSheet(ini, geometry))
        return *exact;
    LabelSheet sheet = labelSheetFromGeometry(geometry);
    sheet.name.clear();
    return sheet;
}

} // namespace

QPageLayout PageOptions::layout() const
{
    const QPageSize size(paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter, marginsMm);
}

std::optional<std::vector<LabelProduct>> cliLabelProducts(const QCommandLineParser& args, QString& error)
{
    std::vector<LabelProduct> products = builtInLabelProducts();
    for (const QString& path : args.values(kGlabelsOption.name)) {
        GlabelsTemplates file = readGlabelsTemplates(path);
        if (!file.ok()) {
            error = file.error;
            return std::nullopt;
        }
        for (LabelProduct& p : file.products)
            products.push_back(std::move(p));
    }
    for (LabelProduct& p : systemGlabelsProducts())
        products.push_back(std::move(p));
    return products;
}

std::optional<LabelSheet> sheetOption(const QCommandLineParser& args, int& status)
{
    status = 0;
    if (!args.isSet(kSheetOption.name))
        return std::nullopt;
    QString error;
    const std::optional<std::vector<LabelProduct>> products = cliLabelProducts(args, error);
    if (!products) {
        printError(QStringLiteral("cardwise-cli: %1").arg(error));
        status = 1;
        return std::nullopt;
    }
    const QString name = args.value(kSheetOption.name);
    if (const LabelProduct* p = findLabelProduct(*products, name))
        return p->sheet;
    for (const LabelProduct& p : *products) {
        if (p.isNamed(name)) {
            printError(QStringLiteral("cardwise-cli: the sheet '%1' cannot be used: %2").arg(name, p.unusable));
            status = 2;
            return std::nullopt;
        }
    }
    printError(QStringLiteral("cardwise-cli: there is no label sheet '%1' (cardwise-cli sheets --search TEXT finds "
                              "one; name it by maker and code, as \"Avery L7160\")")
                   .arg(name));
    status = 2;
    return std::nullopt;
}

bool offsetOption(const QCommandLineParser& args, std::optional<QPointF>& offsetMm, QString& error)
{
    if (!args.isSet(kOffsetOption.name))
        return true;
    const QString value = args.value(kOffsetOption.name);
    offsetMm = parseOffsetMm(value);
    if (!offsetMm)
        error = QStringLiteral("--offset takes X,Y in mm, each from -%1 to %1, not '%2'")
                    .arg(kMaxPrinterOffsetMm)
                    .arg(value);
    return offsetMm.has_value();
}

QPointF cliPrinterOffsetMm(const QString& printerName)
{
    const IniFile ini(currentAppPaths(QStringLiteral("cardwise")).settingsFile);
    return printerOffsetMm(ini, printerName);
}

std::optional<PageOptions> pageOptions(const QCommandLineParser& args, QString& error,
                                       const std::optional<LabelSheet>& sheet)
{
    PageOptions options;
    if (sheet && sheet->paper.widthMm > 0)
        options.paperMm = QSizeF(sheet->paper.widthMm, sheet->paper.heightMm);
    // Every value given is checked, in the order given.
    QHash<QString, qsizetype> taken;
    for (const QString& a : args.optionNames()) {
        if (a != QLatin1String(kDpiOption.name) && a != QLatin1String(kPaperOption.name) &&
            a != QLatin1String(kMarginsOption.name))
            continue;
        const QString value = args.values(a).value(taken[a]++);
        if (a == QLatin1String(kDpiOption.name)) {
            bool ok = false;
            options.dpi = value.toInt(&ok);
            if (!ok || options.dpi < 10 || options.dpi > 2400) {
                error = QStringLiteral("--dpi takes a number from 10 to 2400, not '%1'").arg(value);
                return std::nullopt;
            }
        } else if (a == QLatin1String(kPaperOption.name)) {
            const std::optional<QSizeF> paper = parsePaper(value);
            if (!paper) {
                error = QStringLiteral("--paper takes A4, Letter or WIDTHxHEIGHTmm, not '%1'").arg(value);
                return std::nullopt;
            }
            options.paperMm = *paper;
        } else {
            const std::optional<QMarginsF> margins = parseMargins(value);
            if (!margins) {
                error = QStringLiteral("--margins takes LEFT,TOP,RIGHT,BOTTOM in mm, not '%1'").arg(value);
                return std::nullopt;
            }
            options.marginsMm = *margins;
        }
    }
    if (options.marginsMm.left() + options.marginsMm.right() >= options.paperMm.width() ||
        options.marginsMm.top() + options.marginsMm.bottom() >= options.paperMm.height()) {
        error = QStringLiteral("the margins leave nothing of the page to print on");
        return std::nullopt;
    }
    // Gigapixel pages are a typing error too.
    const double pixels = options.paperMm.width() * options.paperMm.height() * std::pow(options.dpi / 25.4, 2);
    if (pixels > 400e6) {
        error = QStringLiteral("the page is too large at %1 dpi").arg(options.dpi);
        return std::nullopt;
    }
    return options;
}

std::unique_ptr<CCardwiseDoc> loadTemplateForCli(const QString& path, QString& error,
                                                 const std::optional<LabelSheet>& sheet)
{
    TemplateReader reader;
    std::unique_ptr<TemplateContents> contents = reader.readFile(path);
    if (!contents) {
        error = reader.errorString();
        return nullptr;
    }
    // No settings file of its own: the document writes nothing back.
    auto doc = std::make_unique<CCardwiseDoc>(nullptr);
    const AppPaths paths = currentAppPaths(QStringLiteral("cardwise"));
    const IniFile ini(paths.settingsFile);
    doc->setLabelSheet(sheet ? *sheet : readSettingsLabelSheet(ini));
    // --sheet outdoes the template's own sheet too.
    if (sheet)
        contents->extension.sheet = *sheet;
    for (const QString& warning : contents->warnings)
        doc->ui().prompts().message(QStringLiteral("%1\n%2").arg(path, warning), MessageIcon::Exclamation);
    doc->adoptTemplate(std::move(*contents));
    // The other side is named from the template's folder, which the
    // document, having no file of its own, does not know.
    if (CardSides sides = doc->sides(); !sides.otherSide.isEmpty() && QDir::isRelativePath(sides.otherSide)) {
        sides.otherSide = QFileInfo(path).absoluteDir().filePath(sides.otherSide);
        doc->setSides(sides);
    }
    // Relative picture paths mean what they mean to the editor, whose
    // current folder is the program folder.
    setPictureFolder(paths.programFolder);
    locatePictures(doc->objects(), path, doc->ui().prompts());
    return doc;
}

bool renderPage(CCardwiseDoc& doc, const PageOptions& options, const QslData* data, const QString& out,
                QString& error)
{
    const QPageLayout layout = options.layout();
    const DeviceCaps caps = deviceCapsForLayout(layout, options.dpi, options.dpi);
    ViewDrawing drawing;
    drawing.page = pageGeometryFromCaps(caps);
    drawing.qslData = data;

    // Both kinds of file go through a checked atomic write: a full disk is
    // an error, and an older file stays as it was.
    if (QFileInfo(out).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        PdfSheetPrinter pdf(out, layout, [&](DrawContext& dc) { DrawView(dc, doc, drawing); }, options.dpi);
        if (!pdf.printSheet() || !pdf.finish()) {
            error = pdf.errorString();
            return false;
        }
        return true;
    }

    const std::optional<QImage> image =
        drawPageImage(caps, [&](DrawContext& dc) { DrawView(dc, doc, drawing); }, error);
    return image && writeImageFile(*image, out, "PNG", -1, error);
}

QString counted(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

void sayLine(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

QString settledQueueText(const QueueResult& result)
{
    QString text;
    if (!result.erased.isEmpty())
        text += QStringLiteral("; %1 erased").arg(counted(int(result.erased.size()), "queue file", "queue files"));
    if (!result.rejected.isEmpty())
        text += QStringLiteral("; %1 moved to rejected/")
                    .arg(counted(int(result.rejected.size()), "queue file", "queue files"));
    return text;
}

bool reportBarcodeProblems(const std::vector<BarcodeProblem>& problems, bool strict, const char* verb)
{
    if (problems.empty())
        return true;
    for (const BarcodeProblem& problem : problems)
        printError(QStringLiteral("cardwise-cli: %1").arg(barcodeProblemText(problem)));
    std::set<int> cards;
    for (const BarcodeProblem& problem : problems)
        cards.insert(problem.card);
    const QString onCards = problems.front().card == 0 ? QStringLiteral("the template")
                                                       : counted(int(cards.size()), "card", "cards");
    if (strict) {
        printError(QStringLiteral("cardwise-cli: cannot %1: a barcode cannot hold its content on %2 (--strict); "
                                  "nothing was done")
                       .arg(QLatin1String(verb), onCards));
        return false;
    }
    printError(QStringLiteral("cardwise-cli: a barcode cannot hold its content on %1: it stays blank there (--strict "
                              "refuses instead)")
                   .arg(onCards));
    return true;
}

std::function<bool(const FitCheck&)> fitCutReport(const CCardwiseDoc& doc, bool strict, const char* verb,
                                                  const char* done)
{
    return [&doc, strict, verb, done](const FitCheck& fit) {
        printError(QStringLiteral("cardwise-cli: warning: %1").arg(fitCheckText(doc, fit)));
        if (strict)
            printError(QStringLiteral("cardwise-cli: cannot %1: --strict refuses a text cut at the edge; nothing "
                                      "was %2, the queue files stay")
                           .arg(QLatin1String(verb), QLatin1String(done)));
        return !strict;
    };
}
