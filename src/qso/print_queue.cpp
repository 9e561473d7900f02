// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/print_queue.h"
#include "platform/errno_text.h"
#include "platform/own_files.h"

#include "platform/c_runtime.h"
#include "qso/field_format.h"
#include "qso/log_line.h"
#include "qso/qsl_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(PrintQueue)
};

// Holds a file so that nobody else can open it, through a write lease,
// which the kernel grants only while no other descriptor has the file open
// and which makes a later open wait until it is let go. Where no lease can
// be had (another owner, a file system without leases) the hold is empty
// and the caller relies on the stamp alone.
class SoleHold {
public:
    explicit SoleHold(const QString& path)
    {
        ignoreLeaseBreakSignal();
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0)
            return;
        // A logger keeps its file open for the moment of one write.
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0) {
                held_ = true;
                return;
            }
            if (errno != EAGAIN)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        busy_ = true;
    }
    ~SoleHold()
    {
        if (held_)
            ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        if (fd_ >= 0)
            ::close(fd_);
    }
    SoleHold(const SoleHold&) = delete;
    SoleHold& operator=(const SoleHold&) = delete;

    // Someone else kept the file open all the while.
    bool busy() const { return busy_; }
    // Someone opened the file while it was held: the open waits for the
    // hold to end and then has the file, wherever it has gone meanwhile.
    bool broken() const { return held_ && ::fcntl(fd_, F_GETLEASE) != F_WRLCK; }

private:
    // An open that meets the lease signals its holder, with SIGIO unless
    // told otherwise; its default action would end the program. The hold
    // lasts microseconds, so the signal has nothing to do.
    static void ignoreLeaseBreakSignal()
    {
        static const bool done = [] {
            struct sigaction current {};
            if (::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
                ::signal(SIGIO, SIG_IGN);
            return true;
        }();
        (void)done;
    }

    int fd_ = -1;
    bool held_ = false;
    bool busy_ = false;
};

// Windows lists "*.cwq" without regard to case and leaves out hidden,
// system and device entries and folders; here that is a regular file (or
// a link to one) whose name does not begin with a dot.
bool isQueueFile(const QFileInfo& info)
{
    const QString name = info.fileName();
    return name.endsWith(QLatin1String(".cwq"), Qt::CaseInsensitive) && !name.startsWith(QLatin1Char('.')) &&
           info.isFile();
}

// Calls visit(name) for every queue file in directory order until it
// returns false.
template <typename Visit>
void forEachQueueFile(const QString& folder, Visit visit)
{
    if (folder.isEmpty())
        return;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (isQueueFile(it.fileInfo()) && !visit(it.fileName()))
            return;
    }
}

constexpr size_t kBlock = 65536;

QString systemError()
{
    return errnoText(errno);
}

} // namespace

QString PrintQueue::queueFilePath(const QString& name) const
{
    const QString& dir = folder_;
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

QStringList PrintQueue::ListQueueFiles(bool reversed) const
{
    std::vector<std::pair<QByteArray, QString>> entries;
    forEachQueueFile(folder_, [&](const QString& name) {
        entries.emplace_back(QFile::encodeName(name), name);
        return true;
    });
    std::sort(entries.begin(), entries.end(), [reversed](const auto& a, const auto& b) {
        return reversed ? queueNameLess(b.first, a.first) : queueNameLess(a.first, b.first);
    });
    QStringList names;
    names.reserve(qsizetype(entries.size()));
    for (auto& e : entries)
        names.append(std::move(e.second));
    return names;
}

bool PrintQueue::QueueHasFiles() const
{
    bool found = false;
    forEachQueueFile(folder_, [&](const QString&) {
        found = true;
        return false;
    });
    return found;
}

void PrintQueue::EraseQueueFiles() const
{
    forEachQueueFile(folder_, [this](const QString& name) {
        QFile::remove(queueFilePath(name));
        return true;
    });
}

std::optional<QueueFileStamp> queueFileStamp(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return queueFileStamp(st);
}

QueueFileStamp queueFileStamp(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool queueNameLess(const QByteArray& a, const QByteArray& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return uchar(x) < uchar(y); });
}

QueueLineReader::QueueLineReader(const QString& path, size_t keep) : keep_(keep)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // A folder opens, but is no file to read.
    struct stat st;
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    // Not cleared: a file of one short line must not cost a 64 KB memset.
    if (fd_ >= 0) {
        block_ = std::make_unique_for_overwrite<char[]>(kBlock);
        // A pipe can be read only once: it stays Windows-1252.
        if (S_ISREG(st.st_mode))
            detectEncoding();
    }
}

// The whole file decides, so one pass goes before the lines; the stamp
// counts only the bytes of the pass that delivers them.
void QueueLineReader::detectEncoding()
{
    bool wellFormed = true, nonAscii = false, bom = false, first = true;
    std::string carry; // a sequence that runs on into the next block
    for (;;) {
        ssize_t n;
        do
            n = ::read(fd_, block_.get(), kBlock);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            break;
        std::string_view data(block_.get(), size_t(n));
        if (first)
            bom = data.substr(0, 3) == utf8::kBom;
        first = false;
        if (!wellFormed)
            continue;
        std::string joined;
        if (!carry.empty()) {
            joined = carry;
            joined.append(data);
            data = joined;
            carry.clear();
        }
        for (size_t pos = 0; pos < data.size();) {
            if (static_cast<unsigned char>(data[pos]) < 0x80) {
                ++pos;
                continue;
            }
            nonAscii = true;
            const size_t len = utf8::sequenceLength(data.substr(pos));
            if (len == 0) {
                if (data.size() - pos < 4 && utf8::withoutCutSequence(data.substr(pos)).empty()) {
                    carry.assign(data.substr(pos));
                    break;
                }
                wellFormed = false;
                break;
            }
            pos += len;
        }
    }
    if (!carry.empty())
        wellFormed = false;
    if (bom || (wellFormed && nonAscii))
        encoding_ = TextEncoding::Utf8;
    const off_t start = bom ? 3 : 0;
    if (::lseek(fd_, start, SEEK_SET) != start) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    bytesRead_ = start;
}

QueueLineReader::~QueueLineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void QueueLineReader::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool QueueLineReader::fill()
{
    if (atEnd_ || fd_ < 0)
        return false;
    ssize_t n;
    do
        n = ::read(fd_, block_.get(), kBlock);
    while (n < 0 && errno == EINTR);
    if (n > 0) {
        begin_ = 0;
        end_ = size_t(n);
        bytesRead_ += n;
        return true;
    }
    atEnd_ = true;
    if (n == 0)
        finishFile();
    return false;
}

void QueueLineReader::finishFile()
{
    // Bytes appended after the last read show as a size beyond what was read.
    struct stat st;
    if (::fstat(fd_, &st) == 0 && qint64(st.st_size) == bytesRead_)
        stamp_ = queueFileStamp(st);
}

bool QueueLineReader::next(QueueLine& line)
{
    for (;;) {
        std::string& text = line.text;
        text.clear();
        size_t lineBytes = 0;
        bool nonBlankBeyond = false; // in the part of the line not kept
        bool ended = false;          // by a line feed, a return or both
        while (!ended) {
            if (begin_ == end_ && !fill())
                break;
            // The line feed of a return and line feed that ended the last line.
            if (afterReturn_) {
                afterReturn_ = false;
                if (block_[begin_] == '\n') {
                    ++begin_;
                    continue;
                }
            }
            const char* p = block_.get() + begin_;
            const size_t n = end_ - begin_;
            size_t len = 0;
            while (len < n && p[len] != '\n' && p[len] != '\r')
                ++len;
            const size_t room = keep_ - std::min(keep_, text.size());
            text.append(p, std::min(len, room));
            for (size_t i = room; !nonBlankBeyond && i < len; ++i)
                nonBlankBeyond = !crt::isSpace(p[i]);
            lineBytes += len;
            ended = len < n;
            afterReturn_ = ended && p[len] == '\r';
            begin_ += len + (ended ? 1 : 0);
        }
        if (!ended && lineBytes == 0)
            return false;
        line.number = ++number_;
        line.encoding = encoding_;
        // The whole line's trailing white space lies beyond a kept part
        // followed by anything else.
        if (!nonBlankBeyond)
            text.resize(crt::trimRight(text).size());
        if (!text.empty() || nonBlankBeyond)
            return true;
    }
}

std::optional<std::vector<QueueLine>> readNumberedQueueLines(const QString& path)
{
    QueueLineReader reader(path);
    if (!reader.isOpen())
        return std::nullopt;
    std::vector<QueueLine> lines;
    QueueLine line;
    while (reader.next(line))
        lines.push_back(std::move(line));
    return lines;
}

std::optional<std::vector<std::string>> ReadQueueLines(const QString& path)
{
    auto numbered = readNumberedQueueLines(path);
    if (!numbered)
        return std::nullopt;
    std::vector<std::string> lines;
    lines.reserve(numbered->size());
    for (QueueLine& line : *numbered)
        lines.push_back(std::move(line.text));
    return lines;
}

bool parseQueueLine(const QueueLine& line, QsoRecord& record)
{
    if (!ParseLogLine(line.text, record, line.encoding))
        return false;
    textsToUtf8(record, line.encoding);
    return true;
}

bool AddQso(QslData* data, std::string_view line, int currentLabel, TextEncoding encoding)
{
    if (!data)
        return false;
    QsoRecord record;
    if (!ParseLogLine(line, record, encoding))
        return false;
    textsToUtf8(record, encoding);
    QsoList* slot = data->slot(currentLabel);
    if (!slot)
        return false;
    slot->append(std::move(record));
    return true;
}

std::string queueContactKey(const QsoRecord& r)
{
    const auto upper = [](std::string text) {
        const std::string_view trimmed = crt::trimRight(crt::trimLeft(text));
        text = std::string(trimmed);
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return text;
    };
    // Senders differ in seconds (or leave them out), not in the minute; a
    // whole minute held as days may come out a hair below it.
    const std::string minute = r.startTime.status() == OleDateTime::Status::Valid
                                   ? std::to_string(static_cast<long long>(std::floor(r.startTime.value() * 1440.0 + 1e-6)))
                                   : std::string("?");
    return upper(r.myCall) + '\n' + upper(r.call) + '\n' + minute + '\n' + BandName(r.freqHz) + '\n' + upper(r.mode);
}

std::unordered_set<std::string> waitingContactKeys(const PrintQueue& queue)
{
    std::unordered_set<std::string> keys;
    for (const QString& name : queue.ListQueueFiles(false)) {
        QueueLineReader reader(queue.queueFilePath(name), kMaxLogLineBytes);
        QueueLine line;
        while (reader.next(line)) {
            QsoRecord record;
            if (parseQueueLine(line, record))
                keys.insert(queueContactKey(record));
        }
    }
    return keys;
}

QString PrintQueue::rejectedQueueFolder() const
{
    return queueFilePath(QStringLiteral("rejected"));
}

namespace {

const QString kAsidePrefix = QStringLiteral(".printed-");

// Puts a file taken aside back under its queue name, or beside it when a
// logger has made a new file of that name meanwhile; never over one.
void putBack(const PrintQueue& queue, const QByteArray& aside, const QString& name)
{
    const QString stem = name.left(name.size() - 4);
    const QString extension = name.right(4);
    for (int i = 1; i < 1000; ++i) {
        const QString target = i == 1 ? name : QStringLiteral("%1.%2%3").arg(stem).arg(i).arg(extension);
        const QByteArray to = QFile::encodeName(queue.queueFilePath(target));
        if (::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the flag: a link fails on an existing name too.
            if (::link(aside.constData(), to.constData()) == 0) {
                ::unlink(aside.constData());
                return;
            }
        }
        if (errno != EEXIST)
            return;
    }
}

} // namespace

Settled settlePrintedQueueFile(const PrintQueue& queue, const QString& name, const std::optional<QueueFileStamp>& stamp,
                               bool rejectedLines, QString* error)
{
    const QString path = queue.queueFilePath(name);
    if (!stamp)
        return queueFileStamp(path) ? Settled::Changed : Settled::Gone;
    QString target;
    // The folder the rejected go into: the queue's own, never a link that
    // would carry queue files elsewhere.
    std::optional<OwnFd> rejectedDir;
    if (rejectedLines) {
        const QString folder = queue.rejectedQueueFolder();
        const OwnFd queueDir(openFolder(queue.queueFolder()));
        rejectedDir.emplace(queueDir.ok() ? openOwnFolder(queueDir.fd(), "rejected", true) : -1);
        if (!rejectedDir->ok()) {
            if (error)
                *error = errno == ELOOP ? plantedLinkText(folder) : Msg::tr("cannot make the folder %1").arg(folder);
            return Settled::Failed;
        }
        // Never over a file rejected before.
        target = folder + QLatin1Char('/') + name;
        for (int i = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++i)
            target = folder + QLatin1Char('/') + name + QLatin1Char('.') + QString::number(i);
    } else if (QFile::encodeName(name).size() + kAsidePrefix.size() <= NAME_MAX) {
        target = queue.queueFilePath(kAsidePrefix + name);
    } else {
        // No room for the name aside: checked where it is.
        const std::optional<QueueFileStamp> now = queueFileStamp(path);
        if (!now)
            return Settled::Gone;
        if (*now != *stamp)
            return Settled::Changed;
        if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
            return Settled::Erased;
        if (error)
            *error = systemError();
        return Settled::Failed;
    }
    // Held, so that nobody else has it open: a logger that opened it before
    // the check could otherwise append after it, into a file about to go.
    // A logger that opens it while it is held waits, and the file goes back.
    const SoleHold hold(path);
    if (hold.busy())
        return Settled::Changed;
    // Taken aside first and checked there, so that what is checked is what
    // goes: a line a logger appends, or a new file it puts in the file's
    // place, between a check and the removal would otherwise be lost.
    const QByteArray from = QFile::encodeName(path);
    const QByteArray aside = QFile::encodeName(target);
    const bool moved = rejectedDir ? ::renameat(AT_FDCWD, from.constData(), rejectedDir->fd(),
                                                QFile::encodeName(QFileInfo(target).fileName()).constData()) == 0
                                   : ::rename(from.constData(), aside.constData()) == 0;
    if (!moved) {
        const int why = errno;
        // A run killed after taking the file aside left it there.
        const bool leftAside = why == ENOENT && !rejectedLines && queueFileStamp(target);
        if (why == ENOENT && !leftAside)
            return Settled::Gone;
        if (!leftAside) {
            if (error)
                *error = errnoText(why);
            return Settled::Failed;
        }
    }
    if (queueFileStamp(target) != stamp || hold.broken()) {
        putBack(queue, aside, name);
        return Settled::Changed;
    }
    if (rejectedLines)
        return Settled::Rejected;
    if (::unlink(aside.constData()) == 0)
        return Settled::Erased;
    if (error)
        *error = systemError();
    putBack(queue, aside, name);
    return Settled::Failed;
}

void restoreSetAsideQueueFiles(const PrintQueue& queue)
{
    const QString folder = queue.queueFolder();
    if (folder.isEmpty())
        return;
    const QStringList aside = QDir(folder).entryList({kAsidePrefix + '*'}, QDir::Files | QDir::Hidden);
    for (const QString& name : aside)
        putBack(queue, QFile::encodeName(queue.queueFilePath(name)), name.mid(kAsidePrefix.size()));
}
