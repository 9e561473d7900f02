// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/queue_order.h"

#include "qso/country_file.h"
#include "qso/log_line.h"
#include "qso/print_queue.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace {

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

// The first contact of a queue file, if one reads.
std::optional<QsoRecord> firstContact(const PrintQueue& queue, const QString& name)
{
    QueueLineReader reader(queue.queueFilePath(name), kParsedLineLength);
    if (!reader.isOpen())
        return std::nullopt;
    QueueLine line;
    while (reader.next(line)) {
        QsoRecord record;
        if (ParseLogLine(line.text, record, line.encoding))
            return record;
    }
    return std::nullopt;
}

struct FileKey {
    int group = 0; // 0 a contact with a bureau, 1 none, 2 no readable contact
    std::string prefix;
    std::string manager;
    std::string call;
    double time = 0.0;
    int index = 0; // the file order, for ties

    auto tie() const { return std::tie(group, prefix, manager, call, time, index); }
};

} // namespace

std::optional<QueueOrder> queueOrderFromName(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("file"))
        return QueueOrder::File;
    if (n == QLatin1String("bureau"))
        return QueueOrder::Bureau;
    if (n == QLatin1String("call"))
        return QueueOrder::Call;
    if (n == QLatin1String("date"))
        return QueueOrder::Date;
    return std::nullopt;
}

QString queueOrderName(QueueOrder order)
{
    switch (order) {
    case QueueOrder::Bureau:
        return QStringLiteral("bureau");
    case QueueOrder::Call:
        return QStringLiteral("call");
    case QueueOrder::Date:
        return QStringLiteral("date");
    case QueueOrder::File:
        break;
    }
    return QStringLiteral("file");
}

QueueOrder queueOrderFromSetting(int value)
{
    return value >= 0 && value <= 3 ? QueueOrder(value) : QueueOrder::File;
}

namespace {

std::string_view destinationOf(const QsoRecord& record)
{
    std::string_view manager = record.manager;
    while (!manager.empty() && manager.back() == ' ')
        manager.remove_suffix(1);
    while (!manager.empty() && manager.front() == ' ')
        manager.remove_prefix(1);
    return manager.empty() ? std::string_view(record.call) : manager;
}

} // namespace

std::string cardDestination(const QsoRecord& record)
{
    return std::string(destinationOf(record));
}

QString bureauPrefix(const QsoRecord& record, const CountryFile& countries)
{
    const CountryEntity* entity = cardEntity(record, countries);
    return entity ? entity->prefix : QString();
}

QStringList orderQueueFiles(const PrintQueue& queue, const QStringList& files, QueueOrder order, bool reversed,
                            const CountryFile* countries)
{
    QStringList out = files;
    if (order == QueueOrder::Bureau && !countries)
        order = QueueOrder::File;
    if (order != QueueOrder::File) {
        std::vector<FileKey> keys(size_t(files.size()));
        for (qsizetype i = 0; i < files.size(); ++i) {
            FileKey& k = keys[size_t(i)];
            k.index = int(i);
            const std::optional<QsoRecord> first = firstContact(queue, files[i]);
            if (!first) {
                k.group = 2;
                continue;
            }
            k.call = upper(first->call);
            k.time = first->startTime.value();
            if (order == QueueOrder::Bureau) {
                std::string manager = cardDestination(*first);
                if (manager != first->call)
                    k.manager = upper(manager);
                const QString prefix = bureauPrefix(*first, *countries);
                k.group = prefix.isEmpty() ? 1 : 0;
                k.prefix = prefix.toStdString();
            }
        }
        if (order == QueueOrder::Date) {
            // The time decides, then the call.
            std::sort(keys.begin(), keys.end(), [](const FileKey& a, const FileKey& b) {
                return std::tie(a.group, a.time, a.call, a.index) < std::tie(b.group, b.time, b.call, b.index);
            });
        } else {
            std::sort(keys.begin(), keys.end(), [](const FileKey& a, const FileKey& b) { return a.tie() < b.tie(); });
        }
        for (size_t i = 0; i < keys.size(); ++i)
            out[qsizetype(i)] = files[keys[i].index];
    }
    if (reversed)
        std::reverse(out.begin(), out.end());
    return out;
}

const CountryEntity* cardEntity(const QsoRecord& record, const CountryFile& countries)
{
    return countries.locate(destinationOf(record)).entity;
}

EntityCounts countEntities(const std::vector<const CountryEntity*>& entities)
{
    std::unordered_map<const CountryEntity*, int> byEntity;
    for (const CountryEntity* e : entities)
        ++byEntity[e];
    std::map<QString, int> counts;
    int none = 0;
    for (const auto& [entity, n] : byEntity) {
        if (!entity || entity->prefix.isEmpty())
            none += n;
        else
            counts[entity->prefix] += n;
    }
    EntityCounts out;
    for (const auto& [prefix, n] : counts)
        out.push_back({prefix, n});
    if (none != 0)
        out.push_back({QString(), none});
    return out;
}

EntityCounts countQueuePerEntity(const PrintQueue& queue, const CountryFile& countries)
{
    std::vector<const CountryEntity*> entities;
    for (const QString& name : queue.ListQueueFiles(false)) {
        QueueLineReader reader(queue.queueFilePath(name), kParsedLineLength);
        if (!reader.isOpen())
            continue;
        QueueLine line;
        while (reader.next(line)) {
            QsoRecord record;
            if (ParseLogLine(line.text, record, line.encoding))
                entities.push_back(cardEntity(record, countries));
        }
    }
    return countEntities(entities);
}

QString entityCountText(const EntityCounts& counts, const QString& noneName)
{
    QStringList parts;
    for (const EntityCount& c : counts)
        parts << QStringLiteral("%1 %2").arg(c.prefix.isEmpty() ? noneName : c.prefix).arg(c.contacts);
    return parts.join(QStringLiteral(", "));
}
