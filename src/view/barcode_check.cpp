// SPDX-License-Identifier: GPL-3.0-or-later
#include "barcode_check.h"

#include "card/card_document.h"
#include "qso/print_queue.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

std::vector<const CGrBarcode*> printedBarcodes(const CCardwiseDoc& doc)
{
    std::vector<const CGrBarcode*> out;
    for (const std::unique_ptr<CGrBase>& object : doc.objects())
        if (const auto* barcode = kindCast<CGrBarcode>(object.get()); barcode && barcode->printEnabled)
            out.push_back(barcode);
    return out;
}

struct Card {
    int number;
    QString file;
    QsoList list;
};

// The faults of a batch of cards, on the machine's cores: each code is
// encoded into the shared cache, where the run's drawing finds it.
void checkCards(const std::vector<const CGrBarcode*>& barcodes, const std::vector<Card>& cards,
                std::vector<BarcodeProblem>& out)
{
    const size_t jobs = cards.size() * barcodes.size();
    std::vector<BarcodeFault> faults(jobs, BarcodeFault::None);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t j = next++; j < jobs; j = next++) {
            const CGrBarcode& b = *barcodes[j % barcodes.size()];
            const Card& card = cards[j / barcodes.size()];
            faults[j] = cachedBarcode(b.kind, b.correction, ExpandFieldCodes(b.content, FieldContext(&card.list)),
                                      b.quietZone)
                            ->fault;
        }
    };
    const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), std::min<size_t>(jobs, 8));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    for (size_t j = 0; j < jobs; ++j) {
        if (faults[j] == BarcodeFault::None)
            continue;
        const Card& card = cards[j / barcodes.size()];
        BarcodeProblem p{card.number, card.file, {}, barcodes[j % barcodes.size()]->kind, faults[j]};
        for (int i = 0; i < card.list.count(); ++i)
            p.calls.push_back(card.list.at(i).call);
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
    // A batch at a time, so that a queue of any length costs no more memory.
    constexpr size_t kBatch = 1024;
    std::vector<Card> cards;
    int number = 0;
    const auto add = [&](const QString& file, QsoList& list) {
        cards.push_back({++number, file, std::move(list)});
        list = QsoList();
        if (cards.size() >= kBatch) {
            checkCards(barcodes, cards, out);
            cards.clear();
        }
    };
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
            if (list.count() >= perCard)
                add(file, list);
        }
        if (!list.isEmpty())
            add(file, list);
    }
    checkCards(barcodes, cards, out);
    return out;
}

std::vector<BarcodeProblem> templateBarcodeProblems(const CCardwiseDoc& doc)
{
    std::vector<BarcodeProblem> out;
    const std::vector<const CGrBarcode*> barcodes = printedBarcodes(doc);
    if (!barcodes.empty())
        checkCards(barcodes, {Card{0, {}, QsoList()}}, out);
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
