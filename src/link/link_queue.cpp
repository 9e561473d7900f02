// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/link_queue.h"

#include "qso/ledger.h"
#include "platform/errno_text.h"
#include "platform/own_files.h"

#include "qso/adif_import.h"
#include "qso/adif_mapping.h"
#include "qso/log_line.h"

#include "qso/print_queue.h"
#include "platform/ansi_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(LinkQueue)
};

bool writeAll(int fd, const std::string& text, int& error)
{
    const char* data = text.data();
    size_t size = text.size();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Appends to the file while it waits in the queue. False when it is gone,
// or went while it was written to (the queue print took it away): then
// the contact needs a file of its own. A print that read the file before
// the line arrived sees it changed and keeps it.
bool appendToQueued(const QString& path, const std::string& text, QString& error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    int failure = 0;
    struct stat held {};
    bool ok = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && writeAll(fd, text, failure);
    // Part of a line would run into the next one: the file goes back to
    // the contacts it held.
    if (failure != 0 && ::ftruncate(fd, held.st_size) == 0)
        ::fsync(fd);
    if (ok && ::fsync(fd) != 0)
        failure = errno, ok = false;
    if (::close(fd) != 0 && ok)
        failure = errno, ok = false;
    if (failure != 0) {
        error =
            Msg::tr("the queue file %1 cannot be written (%2)").arg(QDir::toNativeSeparators(path), errnoText(failure));
        return false;
    }
    struct stat named {};
    return ok && ::stat(name.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// A new queue file, visible only once its line is safe on disk.
QString writeNewQueueFile(const QString& folder, int dirFd, const QString& name, const std::string& text, int& failure)
{
    const QByteArray temp = QFile::encodeName(QDir(folder).filePath("." + name + ".new"));
    const QByteArray final = QFile::encodeName(QDir(folder).filePath(name));
    // Made new, never through a link planted under its name: what has the
    // name (a leftover, or a link) goes, not what a link points to.
    int fd = createOwnFile(AT_FDCWD, temp);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.constData()) == 0)
        fd = createOwnFile(AT_FDCWD, temp);
    if (fd < 0)
        return errnoText(errno);
    int error = 0;
    // Held while the file lives under this name: the next start tells a
    // file of a writer still at work from one a killed writer left.
    ::flock(fd, LOCK_EX);
    if (writeAll(fd, text, error) && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // Never over a file of another writer that took the name meanwhile.
    if (error == 0 && ::link(temp.constData(), final.constData()) != 0)
        error = errno;
    ::unlink(temp.constData());
    failure = error;
    if (error == 0)
        ::fsync(dirFd);
    return error == 0 ? QString() : errnoText(error);
}

// A contact's line in both forms a queue file may be written in: Windows-1252
// where the code page holds its texts (as the ADIF import writes), else
// UTF-8.
struct LineForms {
    std::optional<std::string> ansi;
    std::string utf8;
};

LineForms lineForms(const QsoRecord& r)
{
    LineForms forms;
    if (const std::optional<QsoRecord> inAnsi = recordInAnsi(r))
        forms.ansi = formatLogLine(*inAnsi);
    forms.utf8 = formatLogLine(r, nullptr, TextEncoding::Utf8);
    return forms;
}

// The line to add to a waiting file, in the file's own encoding; none when
// a Windows-1252 file cannot hold the contact's letters (it goes into a
// file of its own, so that no file mixes the two).
std::optional<std::string> lineToAppend(const QString& path, const LineForms& forms)
{
    const QueueLineReader reader(path);
    if (reader.isOpen() && reader.encoding() == TextEncoding::Utf8)
        return forms.utf8;
    return forms.ansi;
}

// A new file reads as the import's would: Windows-1252, or UTF-8 behind a
// byte-order mark.
std::string newFileText(const LineForms& forms)
{
    if (forms.ansi)
        return *forms.ansi + '\n';
    return std::string(utf8::kBom) + forms.utf8 + '\n';
}

// The name a new queue file is written under before it joins the queue.
bool isStagingName(const QString& name)
{
    return name.size() > 9 && name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".cwq.new"));
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

int LinkQueueWriter::removeLeftovers() const
{
    if (queueDir_.isEmpty())
        return 0;
    const int dir = ::open(QFile::encodeName(queueDir_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    int removed = 0;
    QDirIterator it(queueDir_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (!isStagingName(it.fileName()))
            continue;
        const QByteArray name = QFile::encodeName(it.fileName());
        // A plain file only, and opened as one: a link is left alone.
        struct stat named {};
        if (::fstatat(dir, name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
            continue;
        const int fd = ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {}, still {};
        // Locked: a writer is at work on it.
        if (::fstat(fd, &held) == 0 && sameFile(held, named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dir, name.constData(), &still, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(still, held) &&
            ::unlinkat(dir, name.constData(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    if (removed > 0)
        ::fsync(dir);
    ::close(dir);
    return removed;
}


namespace {

// A station's file holds a few lines; a big one is someone else's.
constexpr qint64 kStationFileMax = 65536;

bool endsWithCwq(const QByteArray& name)
{
    return name.size() >= 4 && qstrnicmp(name.constData() + name.size() - 4, ".cwq", 4) == 0;
}

struct BytesLess {
    bool operator()(const QByteArray& a, const QByteArray& b) const { return queueNameLess(a, b); }
};

std::string stationKey(const QsoRecord& r)
{
    return r.myCall + '\n' + r.call;
}

// What one queue file holds, as of its stamp.
struct WaitingFile {
    QueueFileStamp stamp;
    std::vector<std::string> keys; // of its contacts
    std::string station;           // the station it holds alone, when it is a station's file
};

} // namespace

// What waits in the queue folder, kept in step with it: the folder is read
// once, then only the entries that inotify names as changed (or, without
// inotify, the entries whose stamps differ, when the folder's own time
// changed).
struct LinkQueueWriter::Index {
    QString folder;
    int dirFd = -1;
    int lockFd = -1;
    int notifyFd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 folderTime = -1; // without inotify: the folder's mtime when last read
    std::map<QByteArray, WaitingFile, BytesLess> files;
    std::unordered_map<std::string, int> waiting; // contact key -> lines holding it
    std::map<std::string, std::set<QByteArray, BytesLess>> stations;
    QByteArray last; // the greatest *.cwq name seen

    ~Index()
    {
        for (const int fd : {notifyFd, lockFd, dirFd})
            if (fd >= 0)
                ::close(fd);
    }

    static qint64 mtimeOf(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }

    // Opens the folder, its lock and its watch, and reads it; why not.
    QString open(const QString& path)
    {
        folder = path;
        const QByteArray encoded = QFile::encodeName(path);
        dirFd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st {};
        if (dirFd < 0 || ::fstat(dirFd, &st) != 0)
            return errnoText(errno);
        device = st.st_dev;
        inode = st.st_ino;
        // Made once and never removed: removing it would change the folder
        // at every contact.
        lockFd = ::openat(dirFd, kLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        struct stat lock {};
        if (lockFd < 0 || ::fstat(lockFd, &lock) != 0)
            return errnoText(errno);
        if (!S_ISREG(lock.st_mode))
            return errnoText(EINVAL);
        // Watched before it is read: nothing changed in between goes unseen.
        notifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notifyFd >= 0 &&
            ::inotify_add_watch(notifyFd, encoded.constData(),
                                IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE |
                                    IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
            ::close(notifyFd);
            notifyFd = -1;
        }
        rescan(st);
        return QString();
    }

    // Every entry looked at again; only files whose stamps changed are read.
    void rescan(const struct stat& dir)
    {
        folderTime = mtimeOf(dir);
        std::set<QByteArray, BytesLess> present;
        const int copy = ::dup(dirFd);
        DIR* d = copy >= 0 ? ::fdopendir(copy) : nullptr;
        if (d == nullptr) {
            if (copy >= 0)
                ::close(copy);
            return;
        }
        while (const dirent* e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            if (endsWithCwq(name)) {
                noteName(name);
                present.insert(name);
                refresh(name);
            }
        }
        ::closedir(d);
        for (auto it = files.begin(); it != files.end();) {
            auto next = std::next(it);
            if (present.count(it->first) == 0)
                forget(it->first);
            it = next;
        }
    }

    void noteName(const QByteArray& name)
    {
        if (endsWithCwq(name) && queueNameLess(last, name))
            last = name;
    }

    void forget(const QByteArray& name)
    {
        const auto it = files.find(name);
        if (it == files.end())
            return;
        for (const std::string& key : it->second.keys) {
            const auto w = waiting.find(key);
            if (w != waiting.end() && --w->second <= 0)
                waiting.erase(w);
        }
        if (!it->second.station.empty()) {
            const auto s = stations.find(it->second.station);
            if (s != stations.end()) {
                s->second.erase(name);
                if (s->second.empty())
                    stations.erase(s);
            }
        }
        files.erase(it);
    }

    void remember(const QByteArray& name, WaitingFile file)
    {
        forget(name);
        for (const std::string& key : file.keys)
            ++waiting[key];
        if (!file.station.empty())
            stations[file.station].insert(name);
        files.emplace(name, std::move(file));
    }

    // The entry as it is now: read again when its stamp changed, forgotten
    // when it is no queue file (any more).
    void refresh(const QByteArray& name)
    {
        struct stat st {};
        if (name.startsWith('.') || !endsWithCwq(name) || ::fstatat(dirFd, name.constData(), &st, 0) != 0 ||
            !S_ISREG(st.st_mode)) {
            forget(name);
            return;
        }
        const auto known = files.find(name);
        if (known != files.end() && known->second.stamp == queueFileStamp(st))
            return;
        WaitingFile file;
        QueueLineReader reader(QDir(folder).filePath(QFile::decodeName(name)));
        QueueLine line;
        bool oneStation = st.st_size <= kStationFileMax;
        std::optional<std::string> station;
        QString call;
        while (reader.next(line)) {
            QsoRecord r;
            if (!parseQueueLine(line, r)) {
                oneStation = false;
                continue;
            }
            file.keys.push_back(queueContactKey(r));
            const std::string s = stationKey(r);
            if (!station) {
                station = s;
                call = queueFileNameEnd(r.call);
            } else if (*station != s) {
                oneStation = false;
            }
        }
        // Changed while it was read: the next look reads it again.
        file.stamp = reader.stamp().value_or(QueueFileStamp{});
        if (oneStation && station && QFile::decodeName(name).endsWith(call))
            file.station = *station;
        remember(name, std::move(file));
    }

    // Brings the index up to the folder as it is now. False when the folder
    // is no longer the one opened (removed, replaced): open anew.
    bool sync()
    {
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || st.st_dev != device || st.st_ino != inode)
            return false;
        if (notifyFd < 0) {
            if (mtimeOf(st) != folderTime)
                rescan(st);
            return true;
        }
        std::set<QByteArray, BytesLess> changed;
        bool overflow = false;
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(notifyFd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->mask & (IN_Q_OVERFLOW | IN_IGNORED))
                    overflow = true;
                if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF))
                    return false;
                if (e->len > 0)
                    changed.insert(QByteArray(e->name));
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        if (overflow) {
            rescan(st);
            return true;
        }
        for (const QByteArray& name : changed) {
            noteName(name);
            refresh(name);
        }
        return true;
    }

    // After a write of ours: the file's new stamp, without reading it.
    void wrote(const QByteArray& name, const std::string& key, const std::string& station)
    {
        noteName(name);
        struct stat st {};
        const auto known = files.find(name);
        if (::fstatat(dirFd, name.constData(), &st, 0) != 0) {
            forget(name);
            return;
        }
        WaitingFile file;
        if (known != files.end())
            file = known->second;
        else
            file.station = station;
        file.keys.push_back(key);
        file.stamp = queueFileStamp(st);
        if (st.st_size > kStationFileMax)
            file.station.clear();
        remember(name, std::move(file));
        if (notifyFd < 0) {
            struct stat dir {};
            if (::fstat(dirFd, &dir) == 0)
                folderTime = mtimeOf(dir);
        }
    }

    // The station's waiting file that later contacts join: its last one.
    QString stationFile(const std::string& station) const
    {
        const auto it = stations.find(station);
        return it == stations.end() || it->second.empty() ? QString() : QFile::decodeName(*it->second.rbegin());
    }
};

namespace {

// Held while a contact is checked against the queue and written: another
// writer's turn comes after it and sees it.
class TurnLock {
public:
    TurnLock() = default;
    explicit TurnLock(int fd) { take(fd); }
    ~TurnLock() { release(); }
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;

    void take(int fd)
    {
        release();
        fd_ = fd;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    void release()
    {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_UN);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

} // namespace

LinkQueueWriter::LinkQueueWriter(QString queueDir) : queueDir_(std::move(queueDir)) {}
LinkQueueWriter::~LinkQueueWriter() = default;
LinkQueueWriter::LinkQueueWriter(LinkQueueWriter&&) noexcept = default;
LinkQueueWriter& LinkQueueWriter::operator=(LinkQueueWriter&&) noexcept = default;

void LinkQueueWriter::setQueueFolder(const QString& folder)
{
    if (folder != queueDir_)
        index_.reset();
    queueDir_ = folder;
}

bool LinkQueueWriter::prepare()
{
    if (index_) {
        TurnLock turn(index_->lockFd);
        if (index_->sync())
            return true;
        index_.reset();
    }
    // A folder not there yet is made by the first contact.
    if (queueDir_.isEmpty() || !QFileInfo(queueDir_).isDir())
        return false;
    auto index = std::make_unique<Index>();
    if (!index->open(queueDir_).isEmpty())
        return false;
    index_ = std::move(index);
    return true;
}

LinkQueued LinkQueueWriter::add(const AdifRecord& adif, const QDateTime& now)
{
    LinkQueued result;
    if (adifToQso(adif, result.record) != AdifSkip::None) {
        result.outcome = LinkQueued::Outcome::Incomplete;
        return result;
    }
    const QsoRecord& r = result.record;
    const std::string key = queueContactKey(r);
    const LineForms forms = lineForms(r);
    result.line = forms.utf8;
    if (queueDir_.isEmpty() || !QDir().mkpath(queueDir_)) {
        result.error = Msg::tr("the queue folder %1 cannot be created").arg(QDir::toNativeSeparators(queueDir_));
        return result;
    }
    // The folder as it is now, under our turn: what another writer put in
    // before counts, and it waits for ours.
    TurnLock turn;
    if (index_) {
        turn.take(index_->lockFd);
        if (!index_->sync()) {
            turn.release();
            index_.reset();
        }
    }
    if (!index_) {
        auto index = std::make_unique<Index>();
        const QString why = index->open(queueDir_);
        if (!why.isEmpty()) {
            result.error = Msg::tr("the queue folder %1 cannot be used (%2)").arg(QDir::toNativeSeparators(queueDir_), why);
            return result;
        }
        index_ = std::move(index);
        turn.take(index_->lockFd);
        index_->sync();
    }
    Index& index = *index_;
    if (index.waiting.count(key) != 0) {
        result.outcome = LinkQueued::Outcome::Duplicate;
        return result;
    }
    if (!ledgerFile_.isEmpty() && QFileInfo::exists(ledgerFile_)) {
        const std::unique_ptr<Ledger> ledger = Ledger::open(ledgerFile_, nullptr);
        if (ledger && ledger->holds(r)) {
            result.outcome = LinkQueued::Outcome::AlreadySent;
            return result;
        }
    }
    const std::string station = stationKey(r);
    const QString waiting = index.stationFile(station);
    const QString waitingPath = waiting.isEmpty() ? QString() : QDir(queueDir_).filePath(waiting);
    const std::optional<std::string> appended = waiting.isEmpty() ? std::nullopt : lineToAppend(waitingPath, forms);
    if (appended) {
        QString error;
        if (appendToQueued(waitingPath, *appended + '\n', error)) {
            result.joined = true;
            result.file = waiting;
            index.wrote(QFile::encodeName(waiting), key, station);
        } else {
            index.refresh(QFile::encodeName(waiting));
            if (!error.isEmpty()) {
                result.error = error;
                return result;
            }
        }
    }
    if (result.file.isEmpty()) {
        // A name an import or another writer took in the same second gets
        // another try under the next one.
        // Stamps a second apart keep the names of quick contacts in order
        // without the import's way around a name that sorts later.
        QDateTime stamp = now.toUTC();
        stamp.setTime(QTime(stamp.time().hour(), stamp.time().minute(), stamp.time().second()));
        if (lastStamp_.isValid() && stamp <= lastStamp_)
            stamp = lastStamp_.addSecs(1);
        QString failure;
        for (int attempt = 0; attempt < 3 && result.file.isEmpty(); ++attempt) {
            const QString name = newQueueFileName(index.last, r.call, stamp);
            int error = 0;
            failure = writeNewQueueFile(queueDir_, index.dirFd, name, newFileText(forms), error);
            if (failure.isEmpty()) {
                result.file = name;
                index.wrote(QFile::encodeName(name), key, station);
            } else if (error == EEXIST) {
                index.noteName(QFile::encodeName(name));
            }
        }
        if (result.file.isEmpty()) {
            result.error = Msg::tr("a queue file cannot be written into %1 (%2)")
                               .arg(QDir::toNativeSeparators(queueDir_), failure);
            return result;
        }
        lastStamp_ = stamp;
    }
    result.outcome = LinkQueued::Outcome::Queued;
    return result;
}
