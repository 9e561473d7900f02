#include "qso/print_queue.h"

#include "platform/c_runtime.h"
#include "qso/log_line.h"
#include "qso/qsl_data.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString& folder()
{
    static QString path;
    return path;
}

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
void forEachQueueFile(Visit visit)
{
    if (folder().isEmpty())
        return;
    QDirIterator it(folder(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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

void deliver(std::vector<QueueLine>& lines, int number, std::string_view line)
{
    line = crt::trimRight(line);
    if (!line.empty())
        lines.push_back({number, std::string(line)});
}

} // namespace

QString queueFolder()
{
    return folder();
}

void setQueueFolder(const QString& path)
{
    folder() = path;
}

QString queueFilePath(const QString& name)
{
    const QString& dir = folder();
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

QStringList ListQueueFiles(bool reversed)
{
    std::vector<std::pair<QByteArray, QString>> entries;
    forEachQueueFile([&](const QString& name) {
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

bool QueueHasFiles()
{
    bool found = false;
    forEachQueueFile([&](const QString&) {
        found = true;
        return false;
    });
    return found;
}

void EraseQueueFiles()
{
    forEachQueueFile([](const QString& name) {
        QFile::remove(queueFilePath(name));
        return true;
    });
}

std::optional<std::vector<QueueLine>> readNumberedQueueLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<QueueLine> lines;
    std::string pending;
    int number = 0;
    char block[65536];
    qint64 n;
    // A read error ends the file, as a failing fgets would.
    while ((n = file.read(block, sizeof block)) > 0) {
        std::string_view chunk(block, size_t(n));
        for (size_t lf; (lf = chunk.find('\n')) != std::string_view::npos; chunk.remove_prefix(lf + 1)) {
            ++number;
            if (pending.empty()) {
                deliver(lines, number, chunk.substr(0, lf));
            } else {
                pending.append(chunk.substr(0, lf));
                deliver(lines, number, pending);
                pending.clear();
            }
        }
        pending.append(chunk);
    }
    if (!pending.empty())
        deliver(lines, ++number, pending);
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

bool AddQso(std::string_view line, int currentLabel)
{
    QslData* data = currentQslData();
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
