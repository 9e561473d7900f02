// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/adif_import.h"
#include "platform/errno_text.h"
#include "platform/own_files.h"

#include "qso/adif_mapping.h"
#include "qso/adif_reader.h"
#include "qso/folder_lock.h"
#include "qso/log_line.h"
#include "qso/print_queue.h"
#include "qso/qso_record.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <optional>
#include <thread>
#include <stdio.h>
#include <sys/stat.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(AdifImport)
};

constexpr char kStagingPrefix[] = ".import-";
constexpr char kManifest[] = "manifest";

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
        if (queueNameLess(last, bytes))
            last = bytes;
    }
    return last;
}

// A name that must come after one that sorts past the time stamp starts
// with "~" and a key of kKeyWidth base-36 digits above the bytes of the
// last name there. After a name of ours the key is that name's plus one,
// so the names keep their length however many follow.
constexpr qsizetype kKeyWidth = 6;

bool isKeyDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// The smallest key that sorts after the bytes (at most kKeyWidth of them);
// none when each place already holds the top digit or a byte above it.
std::optional<QByteArray> keyAbove(QByteArrayView bytes)
{
    qsizetype digits = 0;
    while (digits < bytes.size() && isKeyDigit(bytes[digits]))
        ++digits;
    // All digits, and fewer than a key: the key that begins with them.
    if (digits == bytes.size() && digits < kKeyWidth)
        return bytes.toByteArray() + QByteArray(kKeyWidth - digits, '0');
    for (qsizetype i = std::min(digits, kKeyWidth - 1); i >= 0; --i) {
        const uchar b = uchar(bytes[i]);
        const char up = b < '0' ? '0' : b < '9' ? char(b + 1) : b < 'a' ? 'a' : b < 'z' ? char(b + 1) : '\0';
        if (up != '\0')
            return bytes.first(i).toByteArray() + up + QByteArray(kKeyWidth - 1 - i, '0');
    }
    return std::nullopt;
}

// The shortest start that sorts after `last` whatever follows it: "~" and
// a key where the name has a byte below "~" or a "~" and bytes a key can
// pass; a "~" that no key passes, and the letters above it (which no name
// of ours could pass), are kept as they are.
QByteArray prefixAfter(QByteArrayView last)
{
    QByteArray kept;
    qsizetype pos = 0;
    while (pos < last.size()) {
        const uchar b = uchar(last[pos]);
        if (b < '~')
            break;
        if (b == '~') {
            const QByteArrayView rest = last.sliced(pos + 1);
            if (const std::optional<QByteArray> key = keyAbove(rest.first(std::min(kKeyWidth, rest.size()))))
                return kept + '~' + *key;
            kept += '~';
            ++pos;
            continue;
        }
        const size_t letter = utf8::sequenceLength(std::string_view(last.data() + pos, size_t(last.size() - pos)));
        const qsizetype n = std::max<qsizetype>(1, qsizetype(letter));
        kept += last.sliced(pos, n);
        pos += n;
    }
    return kept + '~' + QByteArray(kKeyWidth, '0');
}

// The start of every new name: the time stamp, which sorts after earlier
// imports; when something in the queue already sorts after it (a file of
// another writer, or an import in the same second), a start that sorts
// after that name, then the stamp.
QByteArray namePrefix(const QByteArray& last, const QDateTime& now)
{
    const QByteArray stamp = QLocale::c().toString(now.toUTC(), QStringLiteral("yyyyMMdd-HHmmss-")).toLatin1();
    if (last.isEmpty() || queueNameLess(last, stamp))
        return stamp;
    return prefixAfter(last) + '-' + stamp;
}

// Capitals, digits and "-" as they are; "/" and everything else that a
// file name should not hold becomes "_".
// One byte for each of the first 24 letters of the (UTF-8) call.
QByteArray safeCall(const std::string& call)
{
    QByteArray out;
    for (size_t pos = 0; pos < call.size() && out.size() < 24;) {
        const char c = call[pos];
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        out += keep ? c : '_';
        pos += std::max<size_t>(1, utf8::sequenceLength(std::string_view(call).substr(pos)));
    }
    return out;
}

// A folder held open, for the *at calls and for syncing it.
class DirFd {
public:
    explicit DirFd(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~DirFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DirFd(const DirFd&) = delete;
    DirFd& operator=(const DirFd&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Writes a new file into the folder, unbuffered so that every failed write
// shows, and (when asked) syncs it. Empty on success, else why not; a file
// that failed is removed.
QString writeNewFile(int dir, const QByteArray& name, const char* data, size_t size, bool sync = false)
{
    const int fd = ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errnoText(errno);
    int error = 0;
    while (size > 0 && error == 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        data += n;
        size -= size_t(n);
    }
    if (error == 0 && sync && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlinkat(dir, name.constData(), 0);
        return errnoText(error);
    }
    return QString();
}

// Moves a file between folders of one file system, never over an existing
// one. 0 or the errno.
int moveNoReplace(int fromDir, const QByteArray& from, int toDir, const QByteArray& to)
{
    if (::renameat2(fromDir, from.constData(), toDir, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a link fails on an existing name too.
    if (::linkat(fromDir, from.constData(), toDir, to.constData(), 0) != 0)
        return errno;
    ::unlinkat(fromDir, from.constData(), 0);
    return 0;
}

bool exists(int dir, const QByteArray& name)
{
    return ::faccessat(dir, name.constData(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

// A file of an import: where it waits in the staging folder ("3/NAME", in
// one of the subfolders that are written side by side), and its name in
// the queue.
struct Listed {
    QByteArray staged;
    QByteArray name;
};

// The list of a staging folder. Only what an import writes counts: a
// subfolder's number, "/", and a queue file's name.
std::vector<Listed> readManifest(int staging)
{
    std::vector<Listed> files;
    const int fd = ::openat(staging, kManifest, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return files;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return files;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype slash = line.indexOf('/');
        const QByteArray shard = line.left(slash);
        const QByteArray name = line.mid(slash + 1);
        const bool sound = slash > 0 && slash <= 2 && std::all_of(shard.begin(), shard.end(), [](char c) {
            return c >= '0' && c <= '9';
        }) && !name.contains('/') && name.endsWith(".cwq") && !name.startsWith('.');
        if (!sound)
            return {};
        files.push_back({line, name});
    }
    return files;
}

// A staging folder left by an earlier import: completed when its list
// says its files were all safe, removed otherwise. The files it moved.
int finishStaging(int staging, const QString& path, int queueDir)
{
    if (::faccessat(staging, kManifest, F_OK, AT_SYMLINK_NOFOLLOW) != 0) {
        QDir(path).removeRecursively();
        return 0;
    }
    int moved = 0;
    for (const Listed& f : readManifest(staging)) {
        // The subfolder is the import's own, never a link to elsewhere.
        const OwnFd shard(openOwnFolder(staging, f.staged.left(f.staged.indexOf('/')), false));
        if (shard.ok() && exists(shard.fd(), f.name) && moveNoReplace(shard.fd(), f.name, queueDir, f.name) == 0)
            ++moved;
    }
    if (moved > 0)
        ::fsync(queueDir);
    return moved;
}

// Whether any file of an import's list still waits in the queue, or in
// the staging folder.
bool anyQueued(const std::vector<Listed>& files, int queueDir)
{
    return std::any_of(files.begin(), files.end(), [&](const Listed& f) { return exists(queueDir, f.name); });
}

bool anyStaged(const std::vector<Listed>& files, int stagingDir)
{
    return std::any_of(files.begin(), files.end(), [&](const Listed& f) { return exists(stagingDir, f.staged); });
}

// Removes a staging folder on the way out, unless its import counts.
class StagingGuard {
public:
    explicit StagingGuard(const QString& path) : path_(path) {}
    ~StagingGuard()
    {
        if (!keep)
            QDir(path_).removeRecursively();
    }
    StagingGuard(const StagingGuard&) = delete;
    StagingGuard& operator=(const StagingGuard&) = delete;
    bool keep = false;

private:
    QString path_;
};

// The contacts as the queue lines they become, packed: a log of any size
// takes about the size of its queue lines.
class ContactStore {
public:
    struct Contact {
        double start;
        uint64_t offset;
        uint32_t length : 31;
        uint32_t utf8 : 1; // the line is UTF-8, else Windows-1252
        uint32_t station;
    };

    void add(double start, const std::string& station, const std::string& line, bool utf8)
    {
        const auto [it, added] = stationIndex_.try_emplace(station, uint32_t(stationNames_.size()));
        if (added)
            stationNames_.push_back(it->first.substr(it->first.find('\0') + 1));
        if (blocks_.empty() || used_ + line.size() > kBlock) {
            blocks_.push_back(std::make_unique<char[]>(std::max(kBlock, line.size())));
            used_ = 0;
        }
        std::memcpy(blocks_.back().get() + used_, line.data(), line.size());
        contacts_.push_back(
            {start, uint64_t(blocks_.size() - 1) * kBlock + used_, uint32_t(line.size()), utf8 ? 1u : 0u, it->second});
        used_ += line.size();
    }

    size_t size() const { return contacts_.size(); }
    size_t stations() const { return stationNames_.size(); }
    const Contact& contact(size_t i) const { return contacts_[i]; }
    const std::string& call(uint32_t station) const { return stationNames_[station]; }
    const char* line(const Contact& c) const { return blocks_[c.offset / kBlock].get() + c.offset % kBlock; }
    std::string_view lineOf(uint32_t i) const { return {line(contacts_[i]), contacts_[i].length}; }

private:
    static constexpr size_t kBlock = size_t(1) << 22;
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t used_ = 0;
    std::vector<Contact> contacts_;
    std::unordered_map<std::string, uint32_t> stationIndex_;
    std::vector<std::string> stationNames_; // the worked call of each
};

// The stations in the order of their first contacts, each with its
// contacts in time order (the log's order among equal times).
struct Grouping {
    std::vector<uint32_t> stations;   // station numbers, in queue order
    std::vector<size_t> first;        // per queue position: start in `contacts`, plus one end
    std::vector<uint32_t> contacts;   // contact numbers
};

// Only the contacts that `queued` marks, when it is given.
Grouping groupByStation(const ContactStore& store, const std::vector<bool>* queued = nullptr)
{
    std::vector<uint32_t> order;
    order.reserve(store.size());
    for (size_t i = 0; i < store.size(); ++i)
        if (!queued || (*queued)[i])
            order.push_back(uint32_t(i));
    // Some loggers export newest first; cards go in the order of the contacts.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const double x = store.contact(a).start, y = store.contact(b).start;
        return x < y || (x == y && a < b);
    });
    Grouping g;
    std::vector<uint32_t> position(store.stations(), UINT32_MAX);
    std::vector<size_t> count;
    for (uint32_t i : order) {
        uint32_t& p = position[store.contact(i).station];
        if (p == UINT32_MAX) {
            p = uint32_t(g.stations.size());
            g.stations.push_back(store.contact(i).station);
            count.push_back(0);
        }
        ++count[p];
    }
    g.first.resize(g.stations.size() + 1, 0);
    for (size_t p = 0; p < count.size(); ++p)
        g.first[p + 1] = g.first[p] + count[p];
    std::vector<size_t> next(g.first.begin(), g.first.end() - 1);
    g.contacts.resize(order.size());
    for (uint32_t i : order)
        g.contacts[next[position[store.contact(i).station]]++] = i;
    return g;
}

// A Windows-1252 line among UTF-8 ones: its letters as UTF-8. It fits as
// it did: the parser counts a UTF-8 line's letters, not its bytes.
std::string utf8Line(std::string_view ansiLine)
{
    return ansi::toUtf8(ansiLine);
}

// A station's file: Windows-1252, as loggers write, unless one of its
// contacts needs a letter the code page lacks; then all of it is UTF-8
// behind a byte-order mark.
std::string fileText(const ContactStore& store, const Grouping& g, size_t p)
{
    bool utf8 = false;
    for (size_t k = g.first[p]; k < g.first[p + 1] && !utf8; ++k)
        utf8 = store.contact(g.contacts[k]).utf8;
    std::string text(utf8 ? utf8::kBom : std::string_view());
    for (size_t k = g.first[p]; k < g.first[p + 1]; ++k) {
        const ContactStore::Contact& c = store.contact(g.contacts[k]);
        const std::string_view line(store.line(c), c.length);
        if (utf8 && !c.utf8)
            text += utf8Line(line);
        else
            text += line;
        text += '\n';
    }
    return text;
}

QString cannotImport(const QString& path, const QString& why)
{
    return Msg::tr("Cannot import %1: %2.").arg(QDir::toNativeSeparators(path), why);
}

} // namespace

QByteArray safeCallForFileName(const std::string& call)
{
    return safeCall(call);
}

QStringList ImportResult::report() const
{
    if (!ok)
        return {error};
    QStringList lines;
    const QString from =
        QString("%1 (%2)").arg(QFileInfo(source).fileName(), !form.isEmpty() ? form : adx ? QString("ADX") : QString("ADI"));
    const QString queue = QDir::toNativeSeparators(queueFolder);
    const int fileCount = int(files.size());
    // Two counts, two clauses: each says its own count in its language.
    if (repeat && resumedFiles > 0)
        lines << Msg::tr("Read %n record(s) from %1;", nullptr, records).arg(from) + ' ' +
                     Msg::tr("completed its interrupted import: %n queue file(s) now in %1.", nullptr, fileCount)
                         .arg(queue);
    else if (repeat)
        lines << Msg::tr("Read %n record(s) from %1; wrote nothing: its contacts from an earlier import still wait in "
                         "%2.",
                         nullptr, records)
                     .arg(from, queue);
    else if (contacts == 0)
        lines << Msg::tr("Read %n record(s) from %1; wrote nothing into the queue.", nullptr, records).arg(from);
    else
        lines << Msg::tr("Read %n record(s) from %1;", nullptr, records).arg(from) + ' ' +
                     Msg::tr("wrote %n contact(s) in %1 to %2.", nullptr, contacts)
                         .arg(Msg::tr("%n queue file(s)", nullptr, fileCount), queue);
    if (skipped() > 0) {
        lines << Msg::tr("Skipped %n record(s):", nullptr, skipped());
        const std::pair<int, const char*> reasons[] = {
            {incomplete,
             QT_TRANSLATE_N_NOOP("AdifImport", "%n incomplete (cut off, or a length runs past the end of the file)")},
            {noCall, QT_TRANSLATE_N_NOOP("AdifImport", "%n with no CALL")},
            {noDate, QT_TRANSLATE_N_NOOP("AdifImport", "%n with no valid QSO_DATE")},
            {badTime, QT_TRANSLATE_N_NOOP("AdifImport", "%n with no readable TIME_ON (HHMM or HHMMSS)")},
            {notRequested, QT_TRANSLATE_N_NOOP("AdifImport", "%n not requested (QSL_SENT is not R or Q)")},
            {alreadySent, QT_TRANSLATE_N_NOOP("AdifImport", "%n already sent (QSL_SENT is Y or I)")},
            {confirmed,
             QT_TRANSLATE_N_NOOP("AdifImport", "%n confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)")},
            {electronic, QT_TRANSLATE_N_NOOP("AdifImport", "%n whose card goes electronically (QSL_SENT_VIA is E)")},
            {inLedger, QT_TRANSLATE_N_NOOP("AdifImport", "%n whose card the ledger of cards sent holds already")},
            {hadCard, QT_TRANSLATE_N_NOOP("AdifImport", "%n to stations that had a card already (the ledger)")},
        };
        for (const auto& [count, why] : reasons)
            if (count > 0)
                lines << QStringLiteral("  ") + Msg::tr(why, nullptr, count);
    }
    if (startFromTimeOff > 0)
        lines << Msg::tr("%n contact(s) had no TIME_ON; TIME_OFF was taken as the start.", nullptr, startFromTimeOff);
    if (alreadyWaiting > 0)
        lines << Msg::tr("%n contact(s) already wait in the queue; they were not queued again.", nullptr,
                         alreadyWaiting);
    if (repeatedInLog > 0)
        lines << Msg::tr("%n record(s) repeat earlier records of the log; they were not queued twice.", nullptr,
                         repeatedInLog);
    if (resumedFiles > 0 && !repeat)
        lines << Msg::tr("Completed an interrupted earlier import: moved %n queue file(s) into the queue.", nullptr,
                         resumedFiles);
    if (shortened > 0)
        lines << Msg::tr("%n contact(s) had their long texts shortened to fit the queue's lines of 1023 characters.",
                         nullptr, shortened);
    lines << notes;
    return lines;
}

namespace {

// A log file's records through its reader.
class FileRecords : public AdifRecordSource {
public:
    explicit FileRecords(QIODevice& file) : reader_(file) {}
    bool next(AdifRecord& record) override { return reader_.next(record); }
    QString error() const override { return reader_.error(); }
    int incomplete() const override { return reader_.incomplete(); }
    QStringList notes() const override { return reader_.notes(); }
    QString formName() const override
    {
        return reader_.form() == AdifReadResult::Form::Adx ? QStringLiteral("ADX") : QStringLiteral("ADI");
    }

private:
    AdifReader reader_;
};

ImportResult importLog(AdifRecordSource& reader, const QString& path, const QString& queueDir,
                       const ImportOptions& options, const QDateTime& now)
{
    ImportResult result;
    result.source = path;
    result.queueFolder = queueDir;

    ContactStore store;
    // The contacts stored, by the hash of their queue lines.
    std::unordered_multimap<size_t, uint32_t> stored;
    int shortened = 0;
    {
        AdifRecord adif;
        while (reader.next(adif)) {
            ++result.records;
            if (options.selection == AdifSelection::Requested && !isQslRequested(adif)) {
                ++result.notRequested;
                continue;
            }
            if (options.selection == AdifSelection::NotSent && !isQslNotSent(adif)) {
                ++result.alreadySent;
                continue;
            }
            if (options.skipConfirmed && isQslConfirmed(adif)) {
                ++result.confirmed;
                continue;
            }
            if (options.skipElectronic && isQslSentElectronically(adif)) {
                ++result.electronic;
                continue;
            }
            QsoRecord record;
            bool fromTimeOff = false;
            switch (adifToQso(adif, record, options.myCall, &fromTimeOff)) {
            case AdifSkip::None: {
                if (options.onContact)
                    options.onContact(record);
                if (options.sentCards && options.firstCardOnly && options.sentCards->hadCard(record.call)) {
                    ++result.hadCard;
                    break;
                }
                if (options.sentCards && !options.again && options.sentCards->holds(record)) {
                    ++result.inLedger;
                    break;
                }
                bool cut = false;
                const std::optional<QsoRecord> ansiRecord = recordInAnsi(record);
                const std::string line = ansiRecord ? formatLogLine(*ansiRecord, &cut)
                                                    : formatLogLine(record, &cut, TextEncoding::Utf8);
                // A record the log holds twice is one contact.
                const size_t hash = std::hash<std::string>()(line);
                const auto [from, to] = stored.equal_range(hash);
                if (std::any_of(from, to, [&](const auto& s) { return store.lineOf(s.second) == line; })) {
                    ++result.repeatedInLog;
                    break;
                }
                shortened += cut ? 1 : 0;
                result.startFromTimeOff += fromTimeOff ? 1 : 0;
                stored.emplace(hash, uint32_t(store.size()));
                store.add(record.startTime.value(), record.myCall + '\0' + record.call, line, !ansiRecord);
                break;
            }
            case AdifSkip::NoCall: ++result.noCall; break;
            case AdifSkip::NoDate: ++result.noDate; break;
            case AdifSkip::BadTime: ++result.badTime; break;
            }
        }
        if (!reader.error().isEmpty()) {
            result = ImportResult();
            result.source = path;
            result.queueFolder = queueDir;
            result.error = cannotImport(path, reader.error());
            return result;
        }
        result.form = reader.formName();
        result.adx = result.form == QLatin1String("ADX");
        result.incomplete = reader.incomplete();
        result.records += reader.incomplete();
        result.notes = reader.notes();
    }
    if (options.beforeWriting) {
        if (const QString why = options.beforeWriting(); !why.isEmpty()) {
            ImportResult failed;
            failed.source = path;
            failed.queueFolder = queueDir;
            failed.error = cannotImport(path, why + "; nothing was imported");
            return failed;
        }
    }
    if (store.size() == 0) {
        result.ok = true;
        return result;
    }

    const auto fail = [&](const QString& why) {
        result.contacts = 0;
        result.files.clear();
        result.error = cannotImport(path, why + "; nothing was imported");
        return result;
    };
    Grouping groups = groupByStation(store);
    // The import is known by what it queues, whatever the log's form.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (size_t p = 0; p < groups.stations.size(); ++p) {
        const std::string text = fileText(store, groups, p);
        hash.addData(QByteArrayView(text.data(), qsizetype(text.size())));
        hash.addData(QByteArrayView("\f"));
    }
    const QString id = QString::fromLatin1(hash.result().toHex().left(16));

    if (!QDir().mkpath(queueDir))
        return fail(Msg::tr("the queue folder %1 cannot be created").arg(QDir::toNativeSeparators(queueDir)));
    // Held while the import writes; ten seconds for the one before it.
    const FolderLock lock(QDir(queueDir).filePath(".import.lock"), 10000);
    if (!lock.locked())
        return fail(lock.error() == 0 ? Msg::tr("another import is writing into the queue folder")
                                      : Msg::tr("nothing can be written into the queue folder %1 (%2)")
                                            .arg(QDir::toNativeSeparators(queueDir), errnoText(lock.error())));
    const DirFd queue(queueDir);
    if (queue.fd() < 0)
        return fail(Msg::tr("the queue folder %1 cannot be opened (%2)")
                        .arg(QDir::toNativeSeparators(queueDir), errnoText(errno)));

    // What earlier imports left: finish or remove their staging folders;
    // forget the records of imports whose files are all gone. A staging
    // folder that is a link is not ours: nothing is done through it.
    const QString staging = QDir(queueDir).filePath(kStagingPrefix + id);
    int resumedOurs = 0;
    {
        QDirIterator it(queueDir, {QString(kStagingPrefix) + "*"},
                        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList earlier;
        while (it.hasNext()) {
            const QString dir = it.next();
            if (isSymbolicLink(dir))
                return fail(plantedLinkText(dir));
            if (it.fileInfo().isDir())
                earlier << dir;
        }
        for (const QString& dir : earlier) {
            const OwnFd left(openOwnFolder(queue.fd(), QFile::encodeName(QFileInfo(dir).fileName()), false));
            if (!left.ok()) {
                if (errno == ELOOP)
                    return fail(plantedLinkText(dir));
                continue;
            }
            const int moved = finishStaging(left.fd(), dir, queue.fd());
            if (dir == staging)
                resumedOurs = moved;
            else
                result.resumedFiles += moved;
            if (dir == staging || !QFileInfo::exists(dir))
                continue;
            const std::vector<Listed> files = readManifest(left.fd());
            if (!anyQueued(files, queue.fd()) && !anyStaged(files, left.fd()))
                QDir(dir).removeRecursively();
        }
    }
    if (const OwnFd ours(openOwnFolder(queue.fd(), QFile::encodeName(QFileInfo(staging).fileName()), false));
        ours.ok()) {
        const std::vector<Listed> files = readManifest(ours.fd());
        if (anyQueued(files, queue.fd())) {
            result.repeat = true;
            result.resumedFiles = resumedOurs;
            for (const Listed& f : files)
                if (exists(queue.fd(), f.name))
                    result.files << QFile::decodeName(f.name);
            result.ok = true;
            return result;
        }
        QDir(staging).removeRecursively();
    }

    // A contact that waits in the queue already (from an overlapping
    // export, another import, the station link) gets no second card.
    {
        const std::unordered_set<std::string> waiting = waitingContactKeys(PrintQueue(queueDir));
        std::vector<bool> queued(store.size(), true);
        for (size_t i = 0; i < store.size() && !waiting.empty(); ++i) {
            const ContactStore::Contact& c = store.contact(i);
            QsoRecord r;
            ParseLogLine(store.lineOf(uint32_t(i)), r, c.utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
            if (waiting.count(queueContactKey(r)) != 0) {
                queued[i] = false;
                ++result.alreadyWaiting;
            }
        }
        if (result.alreadyWaiting == int(store.size())) {
            result.ok = true;
            return result;
        }
        if (result.alreadyWaiting > 0)
            groups = groupByStation(store, &queued);
    }

    const QByteArray prefix = namePrefix(lastQueueName(queueDir), now);
    const size_t count = groups.stations.size();
    const int width = std::max(4, int(QByteArray::number(qulonglong(count)).size()));
    std::vector<QByteArray> names;
    names.reserve(count);
    for (size_t p = 0; p < count; ++p) {
        const QByteArray sequence = QByteArray::number(qulonglong(p + 1)).rightJustified(width, '0');
        names.push_back(prefix + sequence + '-' + safeCall(store.call(groups.stations[p])) + ".cwq");
    }

    // All or nothing: the files become visible only once every one of them
    // is written and safe on disk.
    const QByteArray stagingName = QFile::encodeName(QFileInfo(staging).fileName());
    if (::mkdirat(queue.fd(), stagingName.constData(), 0777) != 0)
        return fail(Msg::tr("the staging folder %1 cannot be made").arg(QDir::toNativeSeparators(staging)));
    StagingGuard guard(staging);
    const OwnFd stage(openOwnFolder(queue.fd(), stagingName, false));
    if (!stage.ok())
        return fail(Msg::tr("the staging folder cannot be opened (%1)").arg(errnoText(errno)));
    // Side by side into subfolders of their own: creating files in one
    // folder does not run in parallel, in several it does.
    const size_t shards = std::clamp<size_t>(count / 4096, 1, 8);
    std::vector<QByteArray> staged(count);
    for (size_t p = 0; p < count; ++p)
        staged[p] = QByteArray::number(qulonglong(p * shards / count)) + '/' + names[p];
    for (size_t k = 0; k < shards; ++k)
        if (::mkdirat(stage.fd(), QByteArray::number(qulonglong(k)).constData(), 0777) != 0)
            return fail(Msg::tr("the staging folder cannot be written (%1)").arg(errnoText(errno)));
    std::vector<QString> failures(shards);
    std::vector<size_t> failed(shards, count);
    std::atomic<bool> outOfMemory = false;
    {
        const auto writeShard = [&](size_t k) {
            try {
                for (size_t p = k * count / shards; p < (k + 1) * count / shards; ++p) {
                    const std::string text = fileText(store, groups, p);
                    failures[k] = writeNewFile(stage.fd(), staged[p], text.data(), text.size());
                    if (!failures[k].isEmpty()) {
                        failed[k] = p;
                        return;
                    }
                }
            } catch (const std::bad_alloc&) {
                outOfMemory = true;
            }
        };
        std::vector<std::thread> writers;
        size_t started = 0;
        try {
            for (; started < shards; ++started)
                writers.emplace_back(writeShard, started);
        } catch (const std::system_error&) {
            // No room for another thread: this one writes the rest.
        }
        for (size_t k = started; k < shards; ++k)
            writeShard(k);
        for (std::thread& t : writers)
            t.join();
    }
    if (outOfMemory)
        throw std::bad_alloc();
    for (size_t k = 0; k < shards; ++k)
        if (!failures[k].isEmpty())
            return fail(Msg::tr("the queue file %1 cannot be written (%2)")
                            .arg(QDir::toNativeSeparators(QDir(queueDir).filePath(QFile::decodeName(names[failed[k]]))),
                                 failures[k]));
    result.contacts = int(store.size()) - result.alreadyWaiting;
    // One sync for every file; then the list that makes them count.
    if (::syncfs(stage.fd()) != 0)
        return fail(Msg::tr("the queue files cannot be saved to disk (%1)").arg(errnoText(errno)));
    QByteArray manifest;
    for (const QByteArray& f : staged)
        manifest += f + '\n';
    const QByteArray pendingList = QByteArray(kManifest) + ".new";
    QString failure = writeNewFile(stage.fd(), pendingList, manifest.constData(), size_t(manifest.size()), true);
    if (failure.isEmpty() && ::renameat(stage.fd(), pendingList.constData(), stage.fd(), kManifest) != 0)
        failure = errnoText(errno);
    if (failure.isEmpty() && ::fsync(stage.fd()) != 0)
        failure = errnoText(errno);
    if (!failure.isEmpty())
        return fail(Msg::tr("the list of the import cannot be written (%1)").arg(failure));

    // From here a crash leaves an import that the next one completes.
    guard.keep = true;
    int error = 0;
    size_t moved = 0;
    while (moved < count && (error = moveNoReplace(stage.fd(), staged[moved], queue.fd(), names[moved])) == 0)
        ++moved;
    if (error == 0 && ::fsync(queue.fd()) != 0)
        error = errno;
    if (error != 0) {
        // Back out of the queue what is already in, and forget the list.
        for (size_t q = 0; q < moved; ++q)
            moveNoReplace(queue.fd(), names[q], stage.fd(), staged[q]);
        ::unlinkat(stage.fd(), kManifest, 0);
        guard.keep = false;
        return fail(Msg::tr("the queue files cannot be moved into the queue (%1)").arg(errnoText(error)));
    }
    for (const QByteArray& n : names)
        result.files << QFile::decodeName(n);
    result.shortened = shortened;
    result.ok = true;
    // The folder keeps only the list, the record of this import.
    return result;
}

} // namespace

namespace {

ImportResult failedImport(const QString& source, const QString& queueDir, const QString& error)
{
    ImportResult result;
    result.source = source;
    result.queueFolder = queueDir;
    result.error = error;
    return result;
}

ImportResult tooLarge(const QString& source, const QString& queueDir)
{
    return failedImport(source, queueDir,
                        cannotImport(source, "the log is too large for the memory available; nothing was imported"));
}

} // namespace

ImportResult importAdifToQueue(const QString& path, const QString& queueDir, const ImportOptions& options,
                               const QDateTime& now)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failedImport(path, queueDir,
                                cannotImport(path, Msg::tr("the file cannot be opened (%1)").arg(file.errorString())));
        FileRecords records(file);
        return importLog(records, path, queueDir, options, now);
    } catch (const std::bad_alloc&) {
        return tooLarge(path, queueDir);
    }
}

ImportResult importRecordsToQueue(AdifRecordSource& records, const QString& source, const QString& queueDir,
                                  const ImportOptions& options, const QDateTime& now)
{
    try {
        return importLog(records, source, queueDir, options, now);
    } catch (const std::bad_alloc&) {
        return tooLarge(source, queueDir);
    }
}

QString newQueueFileName(const QString& queueDir, const std::string& call, const QDateTime& now)
{
    return newQueueFileName(lastQueueName(queueDir), call, now);
}

QString newQueueFileName(const QByteArray& last, const std::string& call, const QDateTime& now)
{
    return QFile::decodeName(namePrefix(last, now) + "0001") + queueFileNameEnd(call);
}

QString queueFileNameEnd(const std::string& call)
{
    return QFile::decodeName('-' + safeCall(call) + ".cwq");
}
