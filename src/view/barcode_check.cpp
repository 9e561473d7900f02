// SPDX-License-Identifier: GPL-3.0-or-later
#include "barcode_check.h"

#include "card/card_document.h"
#include "qso/print_queue.h"

#include <algorithm>

namespace {

std::vector<const CGrBarcode*> printedBarcodes(const CCardwiseDoc& doc)
{
    std::vector<const CGrBarcode*> out;
    for (const std::unique_ptr<CGrBase>& object : doc.objects())
        if (const auto* barcode = kindCast<CGrBarcode>(object.get()); barcode && barcode->printEnabled)
            out.push_back(barcode);
    return out;
}

void checkCard(const std::vector<const CGrBarcode*>& barcodes, const QsoList& list, int card, const QString& file,
               std::vector<BarcodeProblem>& out)
{
    for (const CGrBarcode* barcode : barcodes) {
        const BarcodeFault fault = barcode->faultFor(FieldContext(&list));
        if (fault == BarcodeFault::None)
            continue;
        BarcodeProblem p{card, file, {}, barcode->kind, fault};
        for (int i = 0; i < list.count(); ++i)
            p.calls.push_back(list.at(i).call);
        out.push_back(std::move(p));
    }
}

const char* kindName(BarcodeKind kind)
{
    switch (kind) {
    case BarcodeKind::QrCode: return "QR code";
    case BarcodeKind::DataMatrix: return "Data Matrix code";
    case BarcodeKind::Aztec: return "Aztec code";
    case BarcodeKind::Code128: return "Code 128 barcode";
    }
    return "barcode";
}

} // namespace

std::vector<BarcodeProblem> queueBarcodeProblems(const PrintQueue& queue, const CCardwiseDoc& doc,
                                                 const QStringList& files)
{
    std::vector<BarcodeProblem> out;
    const std::vector<const CGrBarcode*> barcodes = printedBarcodes(doc);
    if (barcodes.empty())
        return out;
    const int perCard = std::max(1, doc.QsosPerCard());
    int card = 0;
    for (const QString& file : files) {
        QueueLineReader reader(queue.queueFilePath(file), kParsedLineLength);
        if (!reader.isOpen())
            continue;
        QsoList list;
        QueueLine line;
        // As the run does: perCard lines a card, and two files never share one.
        while (reader.next(line)) {
            QsoRecord record;
            if (parseQueueLine(line, record))
                list.append(record);
            else
                list.append(QsoRecord{});
            if (list.count() >= perCard) {
                checkCard(barcodes, list, ++card, file, out);
                list.clear();
            }
        }
        if (!list.isEmpty())
            checkCard(barcodes, list, ++card, file, out);
    }
    return out;
}

std::vector<BarcodeProblem> templateBarcodeProblems(const CCardwiseDoc& doc)
{
    std::vector<BarcodeProblem> out;
    const QsoList none;
    checkCard(printedBarcodes(doc), none, 0, {}, out);
    return out;
}

QString barcodeProblemText(const BarcodeProblem& p)
{
    QString why;
    switch (p.fault) {
    case BarcodeFault::Empty: why = QStringLiteral("the %1 has no content"); break;
    case BarcodeFault::TooLong: why = QStringLiteral("the %1's content is too long for it"); break;
    case BarcodeFault::BadCharacters: why = QStringLiteral("the %1's content has characters it cannot hold"); break;
    case BarcodeFault::None: break;
    }
    why = why.arg(QLatin1String(kindName(p.kind)));
    if (p.card == 0)
        return QStringLiteral("the template: %1").arg(why);
    QStringList calls;
    for (const std::string& call : p.calls)
        calls << QString::fromStdString(call);
    return QStringLiteral("card %1 (%2) from %3: %4").arg(p.card).arg(calls.join(QStringLiteral(", ")), p.file, why);
}
