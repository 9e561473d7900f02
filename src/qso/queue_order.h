// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order a queue run takes the queue files in: file order (their
// names), bureau order (the entity's main prefix, as QSL bureaus sort
// cards, then the manager, the call and the time), call or date. A file
// holds one station's contacts (mostly) and stays whole: files are sorted
// by their first contact, and its contacts keep their order on the labels.
// Reversed order turns the chosen order round.

#include "qso/qso_record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class CountryFile;
class PrintQueue;

enum class QueueOrder { File = 0, Bureau = 1, Call = 2, Date = 3 };

// "file", "bureau", "call", "date" (the CLI's names, any case).
std::optional<QueueOrder> queueOrderFromName(const QString& name);
QString queueOrderName(QueueOrder order);
// The stored setting (0 to 3); anything else is file order.
QueueOrder queueOrderFromSetting(int value);

// Where a contact's card goes: the manager's call when it has one, else
// its call.
std::string cardDestination(const QsoRecord& record);

// The main prefix of the entity the card goes to; empty for none (no
// bureau, as /MM and /AM, or a call the file does not know).
QString bureauPrefix(const QsoRecord& record, const CountryFile& countries);

// The files (as ListQueueFiles gives them, in ascending name order) in the
// run's order. Bureau order needs countries; without it the files stay in
// file order. Files without a readable contact go last, in file order.
QStringList orderQueueFiles(const PrintQueue& queue, const QStringList& files, QueueOrder order, bool reversed,
                            const CountryFile* countries);

// Contacts per entity's main prefix, in bureau order; the contacts that
// go to no bureau (or to a call the file does not know) last, under an
// empty prefix.
struct EntityCount {
    QString prefix;
    int contacts = 0;
};
using EntityCounts = std::vector<EntityCount>;
// The entity a contact's card goes to (none: no bureau, or unknown).
struct CountryEntity;
const CountryEntity* cardEntity(const QsoRecord& record, const CountryFile& countries);
// The counts of the entities that cardEntity gave, one a contact.
EntityCounts countEntities(const std::vector<const CountryEntity*>& entities);
// The same for every contact of the queue.
EntityCounts countQueuePerEntity(const PrintQueue& queue, const CountryFile& countries);
// "DL 42, G 17, JA 9, none 2": noneName stands for the empty prefix.
QString entityCountText(const EntityCounts& counts, const QString& noneName);
