#include "qso/adif_import.h"

#include "qso/adif_mapping.h"
#include "qso/adif_reader.h"
#include "qso/log_line.h"
#include "qso/qso_record.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The contacts with one station, in time order.
using Station = std::vector<QsoRecord>;

// The largest name (by its bytes, as the queue sorts) of the folder's
// *.cwq entries of any kind, hidden ones included.
QByteArray lastQueueName(const QString& folder)
{
    QByteArray last;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (!name.endsWith(QLatin1String(".cwq"), Qt::CaseInsensitive))
            continue;
        const QByteArray bytes = QFile::encodeName(name);
        if (std::lexicographical_compare(last.begin(), last.end(), bytes.begin(), bytes.end(),
                                         [](char a, char b) { return uchar(a) < uchar(b); }))
            last = bytes;
    }
    return last;
}

bool bytesGreater(const QByteArray& a, const QByteArray& b)
{
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                        [](char x, char y) { return uchar(x) < uchar(y); });
}

// The start of every new name: the time stamp, which sorts after earlier
// imports; when something in the queue already sorts after it (a file of
// another writer, or an import in the same second), the first bytes of
// that name with one raised to "~", which sorts after it whatever follows.
QByteArray namePrefix(const QByteArray& last, const QDateTime& now)
{
    const QByteArray stamp = QLocale::c().toString(now.toUTC(), QStringLiteral("yyyyMMdd-HHmmss-")).toLatin1();
    if (last.isEmpty() || bytesGreater(stamp, last))
        return stamp;
    // The extension guarantees a byte below "~".
    qsizetype i = 0;
    while (i < last.size() && uchar(last[i]) >= uchar('~'))
        ++i;
    return last.left(i) + '~' + stamp;
}

// Capitals, digits and "-" as they are; "/" and everything else that a
// file name should not hold becomes "_".
QByteArray safeCall(const std::string& call)
{
    QByteArray out;
    for (char c : call.substr(0, 24)) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        out += keep ? c : '_';
    }
    return out;
}

QString plural(int n, const char* one, const char* many)
{
    return QString("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Writes a file that must not exist yet; empty on success, else why not.
QString writeNewFile(const QString& path, const std::string& text)
{
    if (isTaken(path))
        return "it exists already";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    // Committing replaces whatever is there by then.
    if (isTaken(path)) {
        file.cancelWriting();
        return "it exists already";
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

void removeAll(const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
        QFile::remove(QDir(folder).filePath(name));
}

} // namespace

QStringList ImportResult::report() const
{
    if (!ok)
        return {error};
    QStringList lines;
    const QString from = QString("%1 (%2)").arg(QFileInfo(source).fileName(), adx ? "ADX" : "ADI");
    if (contacts == 0)
        lines << QString("Read %1 from %2; wrote nothing into the queue.").arg(plural(records, "record", "records"), from);
    else
        lines << QString("Read %1 from %2; wrote %3 in %4 to %5.")
                     .arg(plural(records, "record", "records"), from, plural(contacts, "contact", "contacts"),
                          plural(int(files.size()), "queue file", "queue files"), QDir::toNativeSeparators(queueFolder));
    if (skipped() > 0) {
        lines << QString("Skipped %1:").arg(plural(skipped(), "record", "records"));
        const std::pair<int, const char*> reasons[] = {
            {incomplete, "incomplete (cut off, or a length runs past the end of the file)"},
            {noCall, "with no CALL"},
            {noDate, "with no valid QSO_DATE"},
            {badTime, "with no readable TIME_ON (HHMM or HHMMSS)"},
            {notRequested, "not requested (QSL_SENT is not R or Q)"},
        };
        for (const auto& [count, why] : reasons)
            if (count > 0)
                lines << QString("  %1 %2").arg(count).arg(QLatin1String(why));
    }
    if (shortened > 0)
        lines << QString("%1 long texts shortened to fit the queue's lines of 1023 characters.")
                     .arg(plural(shortened, "contact had its", "contacts had their"));
    lines << notes;
    return lines;
}

ImportResult ImportAdifToQueue(const QString& path, const QString& queueDir, bool onlyRequested, const QDateTime& now)
{
    ImportResult result;
    result.source = path;
    result.queueFolder = queueDir;

    const AdifReadResult log = readAdifFile(path);
    if (!log.ok()) {
        result.error = QString("Cannot import %1: %2.").arg(QDir::toNativeSeparators(path), log.error);
        return result;
    }
    result.adx = log.form == AdifReadResult::Form::Adx;
    result.records = int(log.records.size()) + log.incomplete;
    result.incomplete = log.incomplete;
    result.notes = log.notes;

    std::vector<QsoRecord> contacts;
    contacts.reserve(log.records.size());
    for (const AdifRecord& adif : log.records) {
        if (onlyRequested && !isQslRequested(adif)) {
            ++result.notRequested;
            continue;
        }
        QsoRecord record;
        switch (AdifToQso(adif, record)) {
        case AdifSkip::None: contacts.push_back(std::move(record)); break;
        case AdifSkip::NoCall: ++result.noCall; break;
        case AdifSkip::NoDate: ++result.noDate; break;
        case AdifSkip::BadTime: ++result.badTime; break;
        }
    }

    // Some loggers export newest first; cards go in the order of the
    // contacts.
    std::stable_sort(contacts.begin(), contacts.end(), [](const QsoRecord& a, const QsoRecord& b) {
        return a.startTime.value() < b.startTime.value();
    });
    std::vector<Station> stations;
    std::map<std::pair<std::string, std::string>, size_t> stationIndex;
    for (QsoRecord& r : contacts) {
        const auto [it, added] = stationIndex.try_emplace({r.myCall, r.call}, stations.size());
        if (added)
            stations.emplace_back();
        stations[it->second].push_back(std::move(r));
    }
    if (stations.empty()) {
        result.ok = true;
        return result;
    }

    if (!QDir().mkpath(queueDir)) {
        result.error = QString("Cannot import %1: the queue folder %2 cannot be created.")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(queueDir));
        return result;
    }
    const QByteArray prefix = namePrefix(lastQueueName(queueDir), now);
    const int width = std::max(4, int(QByteArray::number(qulonglong(stations.size())).size()));
    const QDir folder(queueDir);
    QStringList written;
    int shortened = 0;
    for (size_t i = 0; i < stations.size(); ++i) {
        const Station& s = stations[i];
        const QByteArray sequence = QByteArray::number(qulonglong(i + 1)).rightJustified(width, '0');
        const QString name = QFile::decodeName(prefix + sequence + '-' + safeCall(s.front().call) + ".cwq");
        std::string text;
        for (const QsoRecord& r : s) {
            bool cut = false;
            text += FormatLogLine(r, &cut);
            text += '\n';
            shortened += cut ? 1 : 0;
        }
        const QString filePath = folder.filePath(name);
        const QString failure = writeNewFile(filePath, text);
        if (!failure.isEmpty()) {
            // All or nothing: a second attempt must not queue cards twice.
            removeAll(queueDir, written);
            result.contacts = 0;
            result.error = QString("Cannot import %1: the queue file %2 cannot be written (%3); nothing was imported.")
                               .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(filePath), failure);
            return result;
        }
        written << name;
        result.contacts += int(s.size());
    }
    result.files = written;
    result.shortened = shortened;
    result.ok = true;
    return result;
}
