// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/logbook_marks.h"

#include "platform/ansi_text.h"
#include "platform/ini_file.h"
#include "qso/adif_mapping.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <map>
#include <set>
#include <tuple>

namespace {
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(LogbookMarks)
};

constexpr char kSection[] = "Logbook";

// The rows read, handed to the import one by one.
class RowRecords : public AdifRecordSource {
public:
    RowRecords(const std::vector<LogbookRow>& rows, QString form) : rows_(rows), form_(std::move(form)) {}
    bool next(AdifRecord& record) override
    {
        if (at_ >= rows_.size())
            return false;
        record = rows_[at_++].adif;
        return true;
    }
    QString error() const override { return {}; }
    QString formName() const override { return form_; }
    // The row last handed out.
    const LogbookRow& current() const { return rows_[at_ - 1]; }

private:
    const std::vector<LogbookRow>& rows_;
    size_t at_ = 0;
    QString form_;
};

QString settingsKey(LogbookKind kind, const QString& sourceKey)
{
    const QByteArray hash =
        QCryptographicHash::hash((logbookKindName(kind) + ' ' + sourceKey).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("MarkSent-") + QString::fromLatin1(hash.toHex().left(16));
}

} // namespace

ImportResult importFromLogbook(LogbookSource& source, const LogbookLocation& where, const LogbookFilter& filter,
                               const QString& queueDir,
                               const ImportOptions& options, Ledger* ledger, QString* ledgerError, const QDateTime& now)
{
    ImportResult failed;
    failed.source = source.describe();
    failed.queueFolder = queueDir;
    QString why;
    const std::optional<std::vector<LogbookRow>> rows = source.read(filter, &why);
    if (!rows) {
        failed.error = Msg::tr("Cannot import from %1: %2.").arg(source.name(), why);
        return failed;
    }
    RowRecords records(*rows, source.name());
    ImportOptions withMarks = options;
    std::vector<LogbookRowMark> marks;
    const QString key = logbookSourceKey(source.kind(), where);
    const QString logger = logbookKindName(source.kind());
    if (ledger) {
        // Kept in the ledger before anything is queued: a row kept whose
        // card is never printed is never marked.
        marks.reserve(rows->size());
        withMarks.onContact = [&](const QsoRecord& record) {
            const LogbookRow& row = records.current();
            const LedgerRow printed = ledgerRowOf(record, QslVia::Bureau);
            const QString band = row.adif.value("BAND").trimmed();
            marks.push_back({logger, key, row.rowId, row.adif.value("CALL").trimmed(), printed.start,
                             band.isEmpty() ? printed.band : band, printed.key});
        };
        withMarks.beforeWriting = [&] {
            QString why;
            if (ledger->addLogbookRows(marks, &why))
                return QString();
            if (ledgerError)
                *ledgerError = why;
            return why;
        };
    }
    return importRecordsToQueue(records, source.describe(), queueDir, withMarks, now);
}

MarkPassResult completeLogbookMarks(Ledger& ledger, const MarkPassOptions& options)
{
    MarkPassResult result;
    QString why;
    const std::optional<std::vector<DueLogbookMark>> due = ledger.dueLogbookMarks(&why);
    if (!due) {
        result.problems << why;
        return result;
    }
    // Per database, per day of print: one transaction each.
    std::map<std::pair<QString, QString>, std::map<QDate, std::vector<const DueLogbookMark*>>> groups;
    for (const DueLogbookMark& m : *due)
        groups[{m.row.logger, m.row.source}][m.printed].push_back(&m);
    for (const auto& [where, days] : groups) {
        size_t count = 0;
        for (const auto& day : days)
            count += day.second.size();
        const auto wait = [&](const QString& problem) {
            result.waiting += int(count);
            result.problems << problem;
        };
        const std::optional<LogbookKind> kind = logbookKindFromName(where.first);
        if (!kind) {
            wait(Msg::tr("%n contact(s) wait to be marked in a logger this Cardwise does not know (%1).", nullptr,
                         int(count))
                     .arg(where.first));
            continue;
        }
        const LogbookLocation location = logbookLocationFromKey(*kind, where.second);
        std::unique_ptr<LogbookSource> source =
            options.open ? options.open(*kind, location, &why) : openLogbook(*kind, location, &why);
        if (!source) {
            wait(Msg::tr("%n contact(s) wait to be marked sent: %1.", nullptr, int(count)).arg(why));
            continue;
        }
        if (options.mayWrite && !options.mayWrite(*source, where.second)) {
            wait(Msg::tr("%n contact(s) wait to be marked sent in %1 %2, which Cardwise was not allowed to write to.",
                         nullptr, int(count))
                     .arg(source->name(), source->describe()));
            continue;
        }
        for (const auto& [day, marks] : days) {
            std::vector<SentMark> sent;
            sent.reserve(marks.size());
            std::map<qint64, qint64> idOfRow;
            for (const DueLogbookMark* m : marks) {
                sent.push_back({m->row.rowId, m->row.call, m->row.start, m->row.band, m->route});
                idOfRow[m->row.rowId] = m->id;
            }
            const MarkResult marked = source->markSent(sent, day);
            if (!marked.ok) {
                result.waiting += int(marks.size());
                result.problems << marked.error;
                continue;
            }
            std::vector<qint64> done, changed;
            for (qint64 row : marked.marked)
                done.push_back(idOfRow[row]);
            for (const SentMark& m : marked.changed) {
                changed.push_back(idOfRow[m.rowId]);
                result.changed << Msg::tr("%1 %2 %3 (row %4 of %5)")
                                      .arg(m.call, m.start, m.band)
                                      .arg(m.rowId)
                                      .arg(source->describe());
            }
            // A pass stopped here marks them again next time, to the same values.
            if (!ledger.settleLogbookMarks(done, true, &why) || !ledger.settleLogbookMarks(changed, false, &why)) {
                result.problems << why;
                continue;
            }
            result.marked += int(done.size());
        }
    }
    return result;
}

QStringList MarkPassResult::report() const
{
    QStringList lines;
    if (marked > 0)
        lines << Msg::tr("Marked %n contact(s) sent in the logbook.", nullptr, marked);
    if (!changed.isEmpty()) {
        lines << Msg::tr("%n contact(s) not marked: the logbook no longer shows the call, start and band printed:",
                         nullptr, int(changed.size()));
        for (const QString& c : changed)
            lines << QStringLiteral("  ") + c;
    }
    lines << problems;
    if (waiting > 0)
        lines << Msg::tr("%n contact(s) wait to be marked; the next print or cardwise-cli mark-sent marks them.",
                         nullptr, waiting);
    return lines;
}

std::vector<std::pair<LogbookKind, QString>> waitingLogbookSources(Ledger& ledger,
                                                                   const std::unordered_set<std::string>* keys,
                                                                   QString* error)
{
    std::vector<std::pair<LogbookKind, QString>> out;
    std::set<std::pair<QString, QString>> seen;
    const auto add = [&](const LogbookRowMark& r) {
        if (seen.insert({r.logger, r.source}).second)
            if (const std::optional<LogbookKind> kind = logbookKindFromName(r.logger))
                out.emplace_back(*kind, r.source);
    };
    if (const std::optional<std::vector<DueLogbookMark>> due = ledger.dueLogbookMarks(error))
        for (const DueLogbookMark& m : *due)
            add(m.row);
    if (keys)
        if (const std::optional<std::vector<LogbookRowMark>> rows = ledger.waitingLogbookRows(error))
            for (const LogbookRowMark& r : *rows)
                if (keys->count(r.key.toStdString()) != 0)
                    add(r);
    return out;
}

bool logbookWritesAllowed(const QString& settingsFile, LogbookKind kind, const QString& sourceKey)
{
    const std::optional<std::string> value =
        IniFile(settingsFile).readString(kSection, settingsKey(kind, sourceKey).toStdString());
    return value && QString::fromStdString(*value) == sourceKey;
}

bool allowLogbookWrites(const QString& settingsFile, LogbookKind kind, const QString& sourceKey)
{
    return IniFile(settingsFile).writeString(kSection, settingsKey(kind, sourceKey).toStdString(),
                                             sourceKey.toStdString());
}
