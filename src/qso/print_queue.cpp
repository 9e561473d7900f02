#include "qso/print_queue.h"

#include "platform/c_runtime.h"
#include "qso/log_line.h"
#include "qso/qsl_data.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// strcmp over the names as the file system holds them.
bool bytesLess(const QByteArray& a, const QByteArray& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

constexpr size_t kBlock = 65536;

QueueFileStamp stampOf(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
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
        return reversed ? bytesLess(b.first, a.first) : bytesLess(a.first, b.first);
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
    return stampOf(st);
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
    if (fd_ >= 0)
        block_ = std::make_unique_for_overwrite<char[]>(kBlock);
}

QueueLineReader::~QueueLineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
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
        stamp_ = stampOf(st);
}

bool QueueLineReader::next(QueueLine& line)
{
    for (;;) {
        std::string& text = line.text;
        text.clear();
        size_t lineBytes = 0;
        bool nonBlankBeyond = false; // in the part of the line not kept
        bool ended = false;          // by a line feed
        while (!ended) {
            if (begin_ == end_ && !fill())
                break;
            const char* p = block_.get() + begin_;
            const size_t n = end_ - begin_;
            const void* lf = std::memchr(p, '\n', n);
            const size_t len = lf ? size_t(static_cast<const char*>(lf) - p) : n;
            const size_t room = keep_ - std::min(keep_, text.size());
            text.append(p, std::min(len, room));
            for (size_t i = room; !nonBlankBeyond && i < len; ++i)
                nonBlankBeyond = !crt::isSpace(p[i]);
            lineBytes += len;
            ended = lf != nullptr;
            begin_ += len + (ended ? 1 : 0);
        }
        if (!ended && lineBytes == 0)
            return false;
        line.number = ++number_;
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

bool AddQso(QslData* data, std::string_view line, int currentLabel)
{
    if (!data)
        return false;
    QsoRecord record;
    if (!ParseLogLine(line, record))
        return false;
    QsoList* slot = data->slot(currentLabel);
    if (!slot)
        return false;
    slot->append(std::move(record));
    return true;
}

QString PrintQueue::rejectedQueueFolder() const
{
    return queueFilePath(QStringLiteral("rejected"));
}

Settled settlePrintedQueueFile(const PrintQueue& queue, const QString& name, const std::optional<QueueFileStamp>& stamp,
                               bool rejectedLines, QString* error)
{
    const QString path = queue.queueFilePath(name);
    const std::optional<QueueFileStamp> now = queueFileStamp(path);
    if (!now)
        return Settled::Gone;
    if (!stamp || *now != *stamp)
        return Settled::Changed;
    const QByteArray from = QFile::encodeName(path);
    if (rejectedLines) {
        const QString folder = queue.rejectedQueueFolder();
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = QStringLiteral("cannot make the folder %1").arg(folder);
            return Settled::Failed;
        }
        // Never over a file rejected before.
        QString target = folder + QLatin1Char('/') + name;
        for (int i = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++i)
            target = folder + QLatin1Char('/') + name + QLatin1Char('.') + QString::number(i);
        if (::rename(from.constData(), QFile::encodeName(target).constData()) == 0)
            return Settled::Rejected;
    } else if (::unlink(from.constData()) == 0 || errno == ENOENT) {
        return Settled::Erased;
    }
    if (error)
        *error = systemError();
    return Settled::Failed;
}
