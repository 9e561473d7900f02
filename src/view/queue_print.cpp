#include "view/queue_print.h"

#include "card/card_document.h"
#include "platform/prompts.h"
#include "qso/print_queue.h"
#include "qso/qsl_data.h"
#include "view/sheet_printer.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLabelsMedia = 1;

std::optional<int> skipFromUser(const CCardwiseDoc& doc, const QueueOptions& options)
{
    const int last = sheetGrid(doc).slotCount() - 1;
    const int offered = clampSkipLabels(doc, options.skipLabels);
    if (!options.askSkip)
        return offered;
    const std::optional<int> answer =
        Prompts::instance().askNumber(QStringLiteral("Printing, number\r\nlabels to skip:"), offered, 0, last);
    if (!answer)
        return std::nullopt;
    // The slot must exist, or the first contacts would be dropped unseen.
    return std::clamp(*answer, 0, last);
}

QueueResult skipCancelled()
{
    QueueResult result;
    result.outcome = QueueResult::Outcome::SkipCancelled;
    return result;
}

QueueResult refused(const QString& why)
{
    Prompts::instance().message(why);
    QueueResult result;
    result.outcome = QueueResult::Outcome::Refused;
    return result;
}

int contactsInQslData()
{
    const QslData* data = currentQslData();
    if (!data)
        return 0;
    int n = 0;
    for (int i = 0; i < data->slotCount(); ++i)
        n += data->slot(i)->count();
    return n;
}

void freshSheet(const SheetGrid& grid)
{
    ClearQslData();
    AllocateQslData(grid.numX, grid.numY);
}

// One run of the queue print: the values of the loop and what the files
// need before they may go.
class QueueRun {
public:
    QueueRun(const CCardwiseDoc& doc, const QueueOptions& options, SheetPrinter& printer,
             const QueueProgressFn& progress)
        : options_(options), printer_(printer), progress_(progress), grid_(sheetGrid(doc)),
          labels_(doc.media() == kLabelsMedia), perCard_(std::max(1, doc.QsosPerCard())),
          perSheet_(labels_ ? grid_.slotCount() : 1)
    {
    }

    QueueResult run(const QStringList& files, int startLabel)
    {
        currentLabel_ = startLabel;
        AllocateQslData(grid_.numX, grid_.numY);
        if (progress_)
            sheetsTotal_ = countQueueSheets(files, perCard_, perSheet_, startLabel);

        bool stopped = false;
        for (const QString& file : files) {
            if (!printFile(file)) {
                stopped = true;
                break;
            }
        }
        if (!stopped && pending_ != 0)
            stopped = !printSheet();
        return end(stopped);
    }

private:
    struct Waiting {
        QString name;
        int sheetsNeeded; // the file's contacts are all on the first sheetsNeeded sheets
    };

    // False when the run must stop.
    bool printFile(const QString& name)
    {
        if (stopRequested())
            return false;
        const auto lines = ReadQueueLines(queueFilePath(name));
        if (!lines)
            return true;
        int recordsInCard = 0;
        int sheetsNeeded = 0;
        for (const std::string& line : *lines) {
            if (stopRequested())
                return false;
            if (newSheetDue_) {
                newSheetDue_ = false;
                freshSheet(grid_);
            }
            AddQso(line, currentLabel_);
            sheetsNeeded = sheet_ + 1;
            ++recordsInCard;
            ++pending_;
            if (recordsInCard >= perCard_) {
                recordsInCard = 0;
                if (++currentLabel_ >= perSheet_) {
                    if (!printSheet())
                        return false;
                    newSheetDue_ = true;
                    currentLabel_ = 0;
                    pending_ = 0;
                }
            }
        }
        if (options_.autoErase) {
            waiting_.push_back({name, sheetsNeeded});
            eraseDelivered();
        }
        // The contacts of two files never share a card.
        if (recordsInCard != 0 && ++currentLabel_ >= perSheet_) {
            currentLabel_ = 0;
            newSheetDue_ = true;
            if (!printSheet())
                return false;
            pending_ = 0;
        }
        return true;
    }

    // A cancel takes effect before anything goes onto the next sheet, so
    // one after the last sheet changes nothing.
    bool stopRequested()
    {
        if (cancelRequested_)
            cancelled_ = true;
        return cancelled_;
    }

    bool printSheet()
    {
        const int onSheet = contactsInQslData();
        if (!printer_.printSheet()) {
            failed_ = true;
            return false;
        }
        ++sheet_;
        contacts_ += onSheet;
        contactsPerSheet_.push_back(onSheet);
        eraseDelivered();
        if (progress_ && !progress_({sheet_, std::max(sheetsTotal_, sheet_), onSheet, contacts_}))
            cancelRequested_ = true;
        return true;
    }

    void eraseDelivered()
    {
        const int delivered = printer_.deliveredSheets();
        std::erase_if(waiting_, [&](const Waiting& w) {
            if (w.sheetsNeeded > delivered)
                return false;
            // A file that cannot be deleted stays, silently.
            if (QFile::remove(queueFilePath(w.name)))
                erased_ << w.name;
            return true;
        });
    }

    QueueResult end(bool stopped)
    {
        const bool finished = printer_.finish();
        if (!finished)
            failed_ = true;
        eraseDelivered();

        QueueResult result;
        result.sheets = std::clamp(printer_.deliveredSheets(), 0, sheet_);
        for (int i = 0; i < result.sheets; ++i)
            result.contacts += contactsPerSheet_[size_t(i)];
        result.erased = erased_;
        if (failed_)
            result.outcome = QueueResult::Outcome::Failed;
        else if (cancelled_)
            result.outcome = QueueResult::Outcome::Cancelled;
        if (labels_) {
            // A stopped run ends after a full sheet; if none reached the
            // printer, the labels of the first sheet are still unused.
            if (!stopped && finished)
                result.skipLabels = currentLabel_;
            else if (result.sheets > 0)
                result.skipLabels = 0;
        }
        if (failed_ || cancelled_)
            report();
        return result;
    }

    void report() const
    {
        QString text;
        if (failed_) {
            text = QStringLiteral("Printing stopped: %1").arg(printer_.errorString());
        } else {
            text = QStringLiteral("Printing cancelled after %1 of %2 sheets.").arg(sheet_).arg(sheetsTotal_);
        }
        if (options_.autoErase)
            text += QStringLiteral("\n\nQueue files whose contacts were not all printed stay in the queue.");
        Prompts::instance().message(text);
    }

    const QueueOptions& options_;
    SheetPrinter& printer_;
    const QueueProgressFn& progress_;
    const SheetGrid grid_;
    const bool labels_;
    const int perCard_;
    const int perSheet_;

    int currentLabel_ = 0;
    int pending_ = 0;
    bool newSheetDue_ = false;
    int sheet_ = 0; // sheets printed; also the index of the sheet being filled
    int contacts_ = 0;
    std::vector<int> contactsPerSheet_;
    int sheetsTotal_ = 0;
    bool failed_ = false;
    bool cancelRequested_ = false;
    bool cancelled_ = false; // and something was left unprinted
    std::vector<Waiting> waiting_;
    QStringList erased_;
};

} // namespace

int clampSkipLabels(const CCardwiseDoc& doc, int skipLabels)
{
    return std::clamp(skipLabels, 0, std::max(0, sheetGrid(doc).slotCount() - 1));
}

QueueResult PrintWholeQueue(const CCardwiseDoc& doc, const QueueOptions& options, SheetPrinter& printer,
                            const QueueProgressFn& progress)
{
    // Before anything is asked, printed or erased.
    const std::optional<QString> refusal =
        options.paper ? printRefusal(doc, *options.paper) : labelCountRefusal(doc);
    if (refusal)
        return refused(*refusal + QStringLiteral("\n\nNothing was printed; the queue files stay."));
    const QStringList files = ListQueueFiles(options.reversedOrder);
    ClearQslData();
    int startLabel = 0;
    if (doc.media() == kLabelsMedia) {
        const std::optional<int> skip = skipFromUser(doc, options);
        if (!skip)
            return skipCancelled();
        startLabel = *skip;
    }
    return QueueRun(doc, options, printer, progress).run(files, startLabel);
}

QueueResult LoadFromQueue(const CCardwiseDoc& doc, const QueueOptions& options)
{
    if (const std::optional<QString> refusal = labelCountRefusal(doc))
        return refused(*refusal);
    const QStringList files = ListQueueFiles(options.reversedOrder);
    ClearQslData();
    const bool labels = doc.media() == kLabelsMedia;
    int startLabel = 0;
    if (labels) {
        const std::optional<int> skip = skipFromUser(doc, options);
        if (!skip)
            return skipCancelled();
        startLabel = *skip;
    }
    QStringList paths;
    for (const QString& file : files)
        paths << queueFilePath(file);
    const int next = loadQslDataFromFiles(doc, paths, startLabel, false);
    QueueResult result;
    if (labels)
        result.skipLabels = next;
    return result;
}

int loadQslDataFromFiles(const CCardwiseDoc& doc, const QStringList& paths, int startLabel, bool firstSheetOnly)
{
    const SheetGrid grid = sheetGrid(doc);
    ClearQslData();
    AllocateQslData(grid.numX, grid.numY);
    const int perCard = std::max(1, doc.QsosPerCard());
    // A sheet without labels has no slot to show a contact in.
    if (doc.media() == kLabelsMedia && !grid.holdsLabels())
        return 0;
    const int perSheet = doc.media() == kLabelsMedia ? grid.slotCount() : 1;
    int currentLabel = std::clamp(startLabel, 0, perSheet - 1);
    bool newSheetDue = false;

    for (const QString& path : paths) {
        const auto lines = ReadQueueLines(path);
        if (!lines)
            continue;
        // The count starts again with every file, but the label does not
        // advance between files: the next file continues the same card.
        int recordsInCard = 0;
        for (const std::string& line : *lines) {
            if (newSheetDue) {
                newSheetDue = false;
                freshSheet(grid);
            }
            AddQso(line, currentLabel);
            if (++recordsInCard >= perCard) {
                recordsInCard = 0;
                if (++currentLabel >= perSheet) {
                    // A full sheet: the rest of this file is not read.
                    newSheetDue = true;
                    currentLabel = 0;
                    break;
                }
            }
        }
        if (newSheetDue && firstSheetOnly)
            break;
    }
    return currentLabel;
}

void EraseQueue()
{
    EraseQueueFiles();
}

int countQueueSheets(const QStringList& files, int perCard, int perSheet, int startLabel)
{
    perCard = std::max(1, perCard);
    perSheet = std::max(1, perSheet);
    int label = startLabel;
    int pending = 0;
    int sheets = 0;
    for (const QString& file : files) {
        const auto lines = ReadQueueLines(queueFilePath(file));
        if (!lines)
            continue;
        int inCard = 0;
        for (size_t i = 0; i < lines->size(); ++i) {
            ++pending;
            if (++inCard >= perCard) {
                inCard = 0;
                if (++label >= perSheet) {
                    ++sheets;
                    label = 0;
                    pending = 0;
                }
            }
        }
        if (inCard != 0 && ++label >= perSheet) {
            ++sheets;
            label = 0;
            pending = 0;
        }
    }
    return sheets + (pending != 0 ? 1 : 0);
}
