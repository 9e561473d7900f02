// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/print_journal.h"

#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(PrintJournal)
};

// Lines of words; names are percent-encoded so that any byte may be in them.
constexpr char kMagic[] = "cardwise-print-journal 1";
// Far beyond any journal: a run over a million queue files writes some
// 120 MB. A larger file is not one Cardwise wrote, and is not read.
constexpr qint64 kMaxJournalBytes = qint64(256) << 20;

QByteArray stampWords(const QueueFileStamp& s)
{
    return QByteArray::number(s.device) + ' ' + QByteArray::number(s.inode) + ' ' + QByteArray::number(s.size) + ' ' +
           QByteArray::number(s.mtimeNs);
}

std::optional<QueueFileStamp> parseStamp(const QList<QByteArray>& w, qsizetype at)
{
    if (w.size() < at + 4)
        return std::nullopt;
    bool ok[4];
    QueueFileStamp s{w[at].toULongLong(&ok[0]), w[at + 1].toULongLong(&ok[1]), w[at + 2].toLongLong(&ok[2]),
                     w[at + 3].toLongLong(&ok[3])};
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return std::nullopt;
    return s;
}

QByteArray encodeName(const QString& name)
{
    return name.toUtf8().toPercentEncoding();
}

QString decodeName(const QByteArray& word)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(word));
}

} // namespace

QString printJournalPath(const PrintQueue& queue)
{
    return queue.queueFilePath(QStringLiteral(".cardwise-print-journal"));
}

bool writePrintJournal(const PrintQueue& queue, const PrintJournal& journal, QString* error)
{
    QByteArray text = QByteArray(kMagic) + '\n';
    switch (journal.state) {
    case PrintJournal::State::Delivered: text += "state delivered\n"; break;
    case PrintJournal::State::Pending: text += "state pending\n"; break;
    case PrintJournal::State::FirstSides: text += "state first-sides\n"; break;
    }
    if (!journal.output.isEmpty()) {
        text += "output " + encodeName(journal.output) + ' ';
        text += journal.outputBefore ? stampWords(*journal.outputBefore) : QByteArray("none");
        text += '\n';
    }
    for (const PrintJournal::Entry& e : journal.entries)
        text += "file " + stampWords(e.stamp) + (e.rejectedLines ? " 1 " : " 0 ") + encodeName(e.name) + '\n';
    if (!journal.sentList.isEmpty()) {
        text += "sent " + encodeName(journal.sentList) + ' ';
        text += journal.sentListBefore ? stampWords(*journal.sentListBefore) : QByteArray("none");
        text += '\n';
        for (const QByteArray& record : journal.sentRecords.split('\n'))
            if (!record.isEmpty())
                text += "record " + record.toPercentEncoding() + '\n';
    }
    if (!journal.ledger.isEmpty()) {
        text += "ledger " + encodeName(journal.ledger) + '\n';
        // Its lines are words of printable ASCII already (encodeLedgerRun);
        // one that is not would break the journal, and is encoded. A run's
        // rows are many: each line is copied once, in place.
        const QByteArray& run = journal.ledgerRun;
        text.reserve(text.size() + run.size() + run.count('\n') * 6 + 16);
        for (qsizetype at = 0; at < run.size();) {
            qsizetype end = run.indexOf('\n', at);
            if (end < 0)
                end = run.size();
            const QByteArrayView line(run.constData() + at, end - at);
            if (!line.isEmpty()) {
                if (line.startsWith('%') || line.contains('\r')) {
                    text += "lrun %";
                    text += line.toByteArray().toPercentEncoding();
                } else {
                    text += "lrun ";
                    text += line;
                }
                text += '\n';
            }
            at = end + 1;
        }
    }
    if (!journal.firstOutput.isEmpty()) {
        text += "first " + encodeName(journal.firstOutput) + ' ';
        text += journal.firstOutputBefore ? stampWords(*journal.firstOutputBefore) : QByteArray("none");
        text += '\n';
    }
    for (const std::vector<PrintJournal::Line>& sheet : journal.sheets) {
        text += "sheet\n";
        for (const PrintJournal::Line& line : sheet)
            text += "line " + QByteArray::number(line.label) +
                    (line.encoding == TextEncoding::Utf8 ? " u " : " w ") +
                    QByteArray::fromStdString(line.text).toPercentEncoding() + '\n';
    }
    text += "end\n";
    QFileDevice::FileError code = QFileDevice::NoError;
    // Never through a link planted under the journal's name.
    if (writeFileAtomically(printJournalPath(queue), text, &code, AtPathLink::Replace))
        return true;
    if (error)
        *error = code == QFileDevice::OpenError ? Msg::tr("the queue folder cannot be written")
                                                : Msg::tr("the journal could not be written");
    return false;
}

std::optional<PrintJournal> readPrintJournal(const PrintQueue& queue)
{
    // Only a file of our own: not a link, not too large, and starting as
    // a journal does before the rest is read.
    const int fd = ::open(QFile::encodeName(printJournalPath(queue)).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxJournalBytes ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    if (file.read(sizeof kMagic) != QByteArray(kMagic) + '\n')
        return std::nullopt;
    file.seek(0);
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Written all at once, so anything short of the whole is not ours.
    if (lines.size() < 4 || lines[0] != kMagic || lines[lines.size() - 2] != "end")
        return std::nullopt;
    PrintJournal journal;
    if (lines[1] == "state delivered")
        journal.state = PrintJournal::State::Delivered;
    else if (lines[1] == "state first-sides")
        journal.state = PrintJournal::State::FirstSides;
    else if (lines[1] != "state pending")
        return std::nullopt;
    for (qsizetype i = 2; i < lines.size() - 2; ++i) {
        const QList<QByteArray> w = lines[i].split(' ');
        if (w[0] == "output" && w.size() == 3 && w[2] == "none") {
            journal.output = decodeName(w[1]);
        } else if (w[0] == "output" && w.size() == 6) {
            journal.output = decodeName(w[1]);
            journal.outputBefore = parseStamp(w, 2);
            if (!journal.outputBefore)
                return std::nullopt;
        } else if (w[0] == "sent" && w.size() == 3 && w[2] == "none") {
            journal.sentList = decodeName(w[1]);
        } else if (w[0] == "sent" && w.size() == 6) {
            journal.sentList = decodeName(w[1]);
            journal.sentListBefore = parseStamp(w, 2);
            if (!journal.sentListBefore)
                return std::nullopt;
        } else if (w[0] == "record" && w.size() == 2 && !journal.sentList.isEmpty()) {
            journal.sentRecords += QByteArray::fromPercentEncoding(w[1]) + '\n';
        } else if (w[0] == "ledger" && w.size() == 2) {
            journal.ledger = decodeName(w[1]);
        } else if (w[0] == "lrun" && w.size() >= 2 && !journal.ledger.isEmpty()) {
            const QByteArray line = lines[i].mid(5);
            journal.ledgerRun += (line.startsWith('%') ? QByteArray::fromPercentEncoding(line.mid(1)) : line) + '\n';
        } else if (w[0] == "first" && w.size() == 3 && w[2] == "none") {
            journal.firstOutput = decodeName(w[1]);
        } else if (w[0] == "first" && w.size() == 6) {
            journal.firstOutput = decodeName(w[1]);
            journal.firstOutputBefore = parseStamp(w, 2);
            if (!journal.firstOutputBefore)
                return std::nullopt;
        } else if (w[0] == "sheet" && w.size() == 1) {
            journal.sheets.emplace_back();
        } else if (w[0] == "line" && w.size() == 4 && !journal.sheets.empty() && (w[2] == "u" || w[2] == "w")) {
            bool ok = false;
            const int label = w[1].toInt(&ok);
            if (!ok || label < 0)
                return std::nullopt;
            journal.sheets.back().push_back({label, w[2] == "u" ? TextEncoding::Utf8 : TextEncoding::Windows1252,
                                             QByteArray::fromPercentEncoding(w[3]).toStdString()});
        } else if (w[0] == "file" && w.size() == 7) {
            const std::optional<QueueFileStamp> stamp = parseStamp(w, 1);
            if (!stamp || (w[5] != "0" && w[5] != "1"))
                return std::nullopt;
            journal.entries.push_back({decodeName(w[6]), *stamp, w[5] == "1"});
        } else {
            return std::nullopt;
        }
    }
    return journal;
}

void removePrintJournal(const PrintQueue& queue)
{
    QFile::remove(printJournalPath(queue));
}

bool journalDelivered(const PrintJournal& journal)
{
    if (journal.state == PrintJournal::State::Delivered)
        return true;
    if (journal.output.isEmpty())
        return false;
    // A committed output is a new file put in place of whatever was there.
    const std::optional<QueueFileStamp> now = queueFileStamp(journal.output);
    return now && now != journal.outputBefore;
}

int printedFirstSides(const PrintQueue& queue)
{
    const std::optional<PrintJournal> journal = readPrintJournal(queue);
    return journal && journalOwesSecondSides(*journal) ? int(journal->sheets.size()) : 0;
}

bool journalOwesSecondSides(const PrintJournal& journal)
{
    if (journal.sheets.empty() || journalDelivered(journal))
        return false;
    if (journal.state == PrintJournal::State::FirstSides)
        return true;
    if (journal.state != PrintJournal::State::Pending || journal.firstOutput.isEmpty())
        return false;
    const std::optional<QueueFileStamp> now = queueFileStamp(journal.firstOutput);
    return now && now != journal.firstOutputBefore;
}

bool journalListed(const PrintJournal& journal)
{
    if (journal.sentList.isEmpty() || journal.sentRecords.isEmpty())
        return true;
    // The list is added to by replacing it whole.
    return queueFileStamp(journal.sentList) != journal.sentListBefore;
}

std::optional<QString> deliveredJournalOutput(const PrintQueue& queue)
{
    const std::optional<PrintJournal> journal = readPrintJournal(queue);
    // A run without auto erase leaves its files in the queue: a new output
    // over its own loses nothing.
    if (!journal || journal->output.isEmpty() || journal->entries.empty() || !journalDelivered(*journal))
        return std::nullopt;
    return journal->output;
}

QString outputBesideKilledRun(const PrintQueue& queue, const QString& path)
{
    const std::optional<QString> held = deliveredJournalOutput(queue);
    const QFileInfo info(path);
    if (!held || QFileInfo(*held).absoluteFilePath() != info.absoluteFilePath())
        return path;
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    for (int n = 2;; ++n) {
        const QString beside = info.dir().filePath(QStringLiteral("%1-%2%3").arg(info.completeBaseName()).arg(n).arg(suffix));
        if (!QFileInfo::exists(beside) && !QFileInfo(beside).isSymLink())
            return beside;
    }
}
