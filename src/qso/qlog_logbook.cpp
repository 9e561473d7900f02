// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/qlog_logbook.h"

#include "qso/ledger.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

namespace {
// Gives the free functions and classes here one tr() with the translation context QLogLogbook,
// without making any of them a QObject. Translations are looked up by that context, so renaming it
// would orphan the existing ones.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(QLogLogbook)
};

// Serves two ends: startKey writes with it the key that markOnce compares with a mark's start, and
// parseQLogTime uses it as its last reading form. Changing it changes which marks find their
// contact.
constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
// A write waits this long for QLog's own writes, a few times over.
constexpr int kBusyTimeoutMs = 2000;
// markSent sleeps 100, 200 and 300 ms after its locked attempts. If BEGIN IMMEDIATE waits its full
// 2000 ms each time, a locked log holds the caller for about 6.6 seconds.
constexpr int kWriteAttempts = 3;

// The columns read, and the ADIF field each gives.
struct Column {
    const char* column;
    const char* adif;
};
// The order here is the order of the SELECT list in read(), which finds entry c at result position
// 4 + c: callsign at 4, band at 5. A new entry is thereby checked, selected and delivered at once,
// but a database without that column is then refused whole.
constexpr Column kColumns[] = {
    {"callsign", "CALL"},          {"band", "BAND"},           {"mode", "MODE"},
    {"submode", "SUBMODE"},        {"rst_sent", "RST_SENT"},   {"rst_rcvd", "RST_RCVD"},
    {"name", "NAME"},              {"qth", "QTH"},             {"gridsquare", "GRIDSQUARE"},
    {"dxcc", "DXCC"},              {"country", "COUNTRY"},     {"qsl_sent", "QSL_SENT"},
    {"qsl_sent_via", "QSL_SENT_VIA"}, {"qsl_via", "QSL_VIA"}, {"qslmsg", "QSLMSG"},
    {"qsl_rcvd", "QSL_RCVD"},      {"lotw_qsl_rcvd", "LOTW_QSL_RCVD"}, {"eqsl_qsl_rcvd", "EQSL_QSL_RCVD"},
    {"station_callsign", "STATION_CALLSIGN"}, {"operator", "OPERATOR"}, {"comment", "COMMENT"},
};
// Besides these: id, start_time, end_time, freq; and the sent fields marked.
constexpr const char* kOtherColumns[] = {"id", "start_time", "end_time", "freq", "qsl_sdate"};

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The schema check: QLog's version table, a version known, every column read.
std::optional<QString> schemaProblem(QSqlDatabase& db, const QString& path)
{
    QSqlQuery q(db);
    // SQLite opens a file without reading its contents, so a damaged or foreign file first shows
    // itself when this query fails.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN ('schema_versions', "
                               "'contacts')")))
        return Msg::tr("%1 cannot be read (%2); it may be damaged, or it is no SQLite database")
            .arg(shown(path), sqlErrorText(q.lastError()));
    std::set<QString> tables;
    while (q.next())
        tables.insert(q.value(0).toString());
    // The query lets only the two names through, so two entries in the set mean that both tables
    // exist.
    if (tables.size() != 2)
        return Msg::tr("%1 is not a QLog database (it has no tables schema_versions and contacts)").arg(shown(path));
    // max() gives one row even for an empty table, holding NULL; toInt makes that 0, which then
    // has to pass the range test like any other version.
    if (!q.exec(QStringLiteral("SELECT max(version) FROM schema_versions")) || !q.next())
        return Msg::tr("%1 cannot be read (%2)").arg(shown(path), sqlErrorText(q.lastError()));
    const int version = q.value(0).toInt();
    if (version < kQLogFirstKnownVersion || version > kQLogLastKnownVersion)
        return Msg::tr("%1 has QLog's schema version %2, which Cardwise does not know (it reads versions %3 to %4); "
                       "nothing was read or written")
            .arg(shown(path))
            .arg(version)
            .arg(kQLogFirstKnownVersion)
            .arg(kQLogLastKnownVersion);
    if (!q.exec(QStringLiteral("PRAGMA table_info(contacts)")))
        return Msg::tr("%1 cannot be read (%2)").arg(shown(path), sqlErrorText(q.lastError()));
    std::set<QString> columns;
    while (q.next())
        columns.insert(q.value(1).toString());
    // All missing columns are gathered before the refusal, so that one message names them all.
    QStringList missing;
    for (const Column& c : kColumns)
        if (!columns.count(QLatin1String(c.column)))
            missing << QLatin1String(c.column);
    for (const char* c : kOtherColumns)
        if (!columns.count(QLatin1String(c)))
            missing << QLatin1String(c);
    if (!missing.isEmpty())
        return Msg::tr("the contacts of %1 (QLog's schema version %2) lack the columns %3; nothing was read or written")
            .arg(shown(path))
            .arg(version)
            .arg(missing.join(QStringLiteral(", ")));
    return std::nullopt;
}

// A connection of its own, closed and removed with it.
class Connection {
public:
    Connection(const QString& path, bool readOnly)
    {
        // Qt keeps connections in a process-wide list by name, and adding a name already in use
        // replaces the older connection. The atomic counter keeps the names apart even when
        // connections are made in several threads.
        static QAtomicInteger<quint64> serial;
        name_ = QStringLiteral("cardwise-qlog-%1").arg(serial.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // Opened read-only, SQLite does not create a file that is missing. The writing connection
        // has no such guard, which is why markSent looks for the file first.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                                 .arg(kBusyTimeoutMs)
                                 .arg(readOnly ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        // The result is not looked at here: a failed open leaves the object usable, and callers
        // must ask db().isOpen() and take the reason from lastError().
        db.open();
    }
    ~Connection()
    {
        {
            // The inner block ends this handle before removeDatabase runs, since Qt complains of a
            // connection still in use while handles to it exist. For the same reason callers
            // declare their handles and queries after the Connection, so that they are destroyed
            // before it.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // The false keeps Qt from opening a closed connection again on lookup, so a failed open stays
    // visible to the caller.
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

// Turns a column value into field text; NULL and blank text come out empty, and read() leaves
// empty fields out. Twelve significant digits keep a frequency such as 14.074 as it was entered,
// without the noise of binary fractions.
QString text(const QVariant& v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 12);
    return v.toString().trimmed();
}

// YYYYMMDD and HHMMSS, as ADIF writes them.
QString digits(std::initializer_list<std::pair<int, int>> parts)
{
    QString out;
    out.reserve(8);
    for (auto [value, width] : parts) {
        // Four places are enough for the widest part, the year; a wider part would write past the
        // buffer.
        char16_t buffer[4];
        // Fills from the right, so short values get leading zeros: 7 in width 2 writes 7, then 0
        // before it, giving 07.
        for (int d = width - 1, v = value; d >= 0; --d, v /= 10)
            buffer[d] = char16_t(u'0' + v % 10);
        out.append(reinterpret_cast<const QChar*>(buffer), width);
    }
    return out;
}

QString adifDate(const QDate& d)
{
    return digits({{d.year(), 4}, {d.month(), 2}, {d.day(), 2}});
}

QString adifTime(const QTime& t)
{
    return digits({{t.hour(), 2}, {t.minute(), 2}, {t.second(), 2}});
}

// The start in UTC to the second, as markOnce compares it. A time that could not be read gives an
// empty key, which equals only an empty start in the mark.
QString startKey(const QDateTime& t)
{
    return t.isValid() ? t.toUTC().toString(QLatin1String(kTimeFormat)) : QString();
}

// Holds nothing but the path. Each read and each attempt to write opens a connection of its own
// and closes it on return, so no lock on QLog's database outlives a call.
class QLogLogbook : public LogbookSource {
public:
    explicit QLogLogbook(QString path) : path_(std::move(path)) {}

    LogbookKind kind() const override { return LogbookKind::QLog; }
    QString name() const override { return QStringLiteral("QLog"); }
    QString describe() const override { return shown(path_); }

    // Returns nullopt with the reason in error (which may be null) on failure, and an empty vector
    // when no contact passes the filter.
    std::optional<std::vector<LogbookRow>> read(const LogbookFilter& filter, QString* error) override
    {
        const auto fail = [&](const QString& why) {
            if (error)
                *error = why;
            return std::nullopt;
        };
        Connection connection(path_, true);
        QSqlDatabase db = connection.db();
        if (!db.isOpen())
            return fail(Msg::tr("%1 cannot be opened: %2").arg(shown(path_), sqlErrorText(db.lastError())));
        // Checked on every read and not just in openQLog, since QLog may have changed its schema
        // in the meantime.
        if (const std::optional<QString> problem = schemaProblem(db, path_))
            return fail(*problem);
        // These four take positions 0 to 3, and the loop below reads them by number; kFirst must
        // follow if one is added.
        QString sql = QStringLiteral("SELECT id, start_time, end_time, freq");
        for (const Column& c : kColumns)
            sql += QStringLiteral(", ") + QLatin1String(c.column);
        sql += QStringLiteral(" FROM contacts WHERE 1");
        // A NULL qsl_sent makes this condition NULL, so contacts without a value are left out, as
        // wanted here.
        if (filter.requestedOnly)
            sql += QStringLiteral(" AND upper(trim(qsl_sent)) IN ('R', 'Q')");
        // Without coalesce a NULL qsl_sent would make NOT IN yield NULL and drop the contact,
        // though one with no value has not been sent.
        if (filter.notSentOnly)
            sql += QStringLiteral(" AND coalesce(upper(trim(qsl_sent)), '') NOT IN ('Y', 'I')");
        // The date leads every form of start QLog writes.
        if (filter.since.isValid())
            sql += QStringLiteral(" AND substr(start_time, 1, 10) >= :since");
        // ISO dates sort as text in date order. Cutting to ten characters makes the last day
        // inclusive: 2024-03-09T23:59:59 becomes 2024-03-09 and passes until 2024-03-09, while the
        // full text would compare greater.
        if (filter.until.isValid())
            sql += QStringLiteral(" AND substr(start_time, 1, 10) <= :until");
        // In the table's own order, which costs no sort; oldest first below.
        sql += QStringLiteral(" ORDER BY id");
        QSqlQuery q(db);
        // Rows are visited once in order, so Qt need not keep the earlier ones in memory. It has
        // to be set before the query runs.
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            return fail(Msg::tr("%1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError())));
        // The same tests as when the text was built, so that each placeholder gets its value and
        // no value is bound without one.
        if (filter.since.isValid())
            q.bindValue(QStringLiteral(":since"), filter.since.toString(Qt::ISODate));
        if (filter.until.isValid())
            q.bindValue(QStringLiteral(":until"), filter.until.toString(Qt::ISODate));
        if (!q.exec())
            return fail(Msg::tr("%1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError())));
        std::vector<LogbookRow> rows;
        constexpr int kFirst = 4;
        // The field names made once, shared by every record.
        static const QString qsoDate = QStringLiteral("QSO_DATE"), timeOn = QStringLiteral("TIME_ON"),
                             dateOff = QStringLiteral("QSO_DATE_OFF"), timeOff = QStringLiteral("TIME_OFF"),
                             freq = QStringLiteral("FREQ");
        static const std::vector<QString> names = [] {
            std::vector<QString> n;
            for (const Column& c : kColumns)
                n.push_back(QString::fromLatin1(c.adif));
            return n;
        }();
        // Runs parallel to rows: entry i is the start of rows[i], so every pass of the loop must
        // add to both.
        std::vector<qint64> starts;
        while (q.next()) {
            LogbookRow row;
            row.rowId = q.value(0).toLongLong();
            std::vector<AdifField>& f = row.adif.fields;
            // The five besides the columns are the date and time of start and end, and the
            // frequency.
            f.reserve(std::size(kColumns) + 5);
            const auto add = [&](const QString& name, QString value) {
                if (!value.isEmpty())
                    f.push_back({name, std::move(value)});
            };
            const QDateTime start = parseQLogTime(q.value(1).toString());
            const QDateTime end = parseQLogTime(q.value(2).toString());
            // An unreadable start gets the smallest value, so such a contact sorts to the front.
            // It is still delivered, without QSO_DATE and TIME_ON.
            starts.push_back(start.isValid() ? start.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min());
            if (start.isValid()) {
                add(qsoDate, adifDate(start.date()));
                add(timeOn, adifTime(start.time()));
            }
            if (end.isValid()) {
                add(dateOff, adifDate(end.date()));
                add(timeOff, adifTime(end.time()));
            }
            add(freq, text(q.value(3)));
            for (size_t c = 0; c < std::size(kColumns); ++c)
                add(names[c], text(q.value(kFirst + int(c))));
            rows.push_back(std::move(row));
        }
        // next() returns false at the end and on an error alike; without this test a log read
        // halfway would pass for the whole.
        if (q.lastError().isValid())
            return fail(Msg::tr("%1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError())));
        std::vector<size_t> order(rows.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // Sorts indexes instead of the rows themselves: starts 30, 10, 10 give the order 1, 2, 0.
        // Being stable, it leaves contacts with equal starts in the order of their ids.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return starts[a] < starts[b]; });
        std::vector<LogbookRow> sorted;
        sorted.reserve(rows.size());
        for (size_t i : order)
            sorted.push_back(std::move(rows[i]));
        return sorted;
    }

    QString markDescription() const override
    {
        return Msg::tr("Cardwise will mark the printed contacts sent in QLog's database %1: in the table contacts it "
                       "sets qsl_sent to Y, qsl_sdate to the day of the print and qsl_sent_via to B (bureau) or D "
                       "(direct), and changes nothing else.")
            .arg(shown(path_));
    }

    // Repeats markOnce while the database is locked; success or any other error returns at once.
    // Repeating is harmless because a failed attempt is rolled back whole. An empty list succeeds
    // without touching the file.
    MarkResult markSent(const std::vector<SentMark>& marks, const QDate& day) override
    {
        MarkResult result;
        if (marks.empty()) {
            result.ok = true;
            return result;
        }
        // Never a new file where the log was.
        if (!QFileInfo(path_).isFile()) {
            result.error = Msg::tr("%1 is gone; nothing was marked").arg(shown(path_));
            return result;
        }
        for (int attempt = 1; attempt <= kWriteAttempts; ++attempt) {
            result = markOnce(marks, day);
            if (!result.locked)
                return result;
            QThread::msleep(100 * attempt);
        }
        return result;
    }

private:
    // One attempt in one transaction. Marks whose contact no longer matches go into changed and do
    // not stop the others, so ok can be true with some marks left undone; a database error undoes
    // them all.
    MarkResult markOnce(const std::vector<SentMark>& marks, const QDate& day)
    {
        MarkResult result;
        Connection connection(path_, false);
        QSqlDatabase db = connection.db();
        if (!db.isOpen()) {
            result.error = Msg::tr("%1 cannot be opened: %2").arg(shown(path_), sqlErrorText(db.lastError()));
            return result;
        }
        QSqlQuery q(db);
        // The error passed in was copied before ROLLBACK runs on q, which would replace q's own.
        // The fresh result drops the ids gathered in marked, since their updates are undone. If
        // BEGIN itself failed, ROLLBACK fails too and is ignored.
        const auto failed = [&](const QSqlError& e) {
            q.exec(QStringLiteral("ROLLBACK"));
            MarkResult r;
            r.locked = isSqliteBusy(e);
            r.error = r.locked ? Msg::tr("%1 is locked by another program (%2); the marks wait")
                                     .arg(shown(path_), sqlErrorText(e))
                               : Msg::tr("%1 cannot be written: %2; nothing was marked").arg(shown(path_), sqlErrorText(e));
            return r;
        };
        // IMMEDIATE takes the write lock now, so another writer is noticed before any work is
        // done, and no row can change between its check and its update.
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return failed(q.lastError());
        // The schema again, inside the write's own lock.
        if (const std::optional<QString> problem = schemaProblem(db, path_)) {
            q.exec(QStringLiteral("ROLLBACK"));
            result.error = *problem;
            return result;
        }
        QSqlQuery look(db), update(db);
        if (!look.prepare(QStringLiteral("SELECT callsign, start_time, band FROM contacts WHERE id = ?")))
            return failed(look.lastError());
        if (!update.prepare(QStringLiteral("UPDATE contacts SET qsl_sent = 'Y', qsl_sdate = ?, qsl_sent_via = ? "
                                           "WHERE id = ?")))
            return failed(update.lastError());
        const QString date = day.toString(Qt::ISODate);
        for (const SentMark& m : marks) {
            look.bindValue(0, m.rowId);
            if (!look.exec())
                return failed(look.lastError());
            // An id alone does not prove that the row is still the printed contact, so call, start
            // and band must agree too. A stored 2024-03-09T18:05:00.000Z matches the start
            // 2024-03-09 18:05:00. A deleted row fails at next(), before any value is read.
            const bool same = look.next() &&
                              look.value(0).toString().trimmed().compare(m.call.trimmed(), Qt::CaseInsensitive) == 0 &&
                              startKey(parseQLogTime(look.value(1).toString())) == m.start &&
                              look.value(2).toString().trimmed().compare(m.band.trimmed(), Qt::CaseInsensitive) == 0;
            // Ends the SELECT, so that no read is left open when the row is updated or the
            // transaction commits.
            look.finish();
            if (!same) {
                result.changed.push_back(m);
                continue;
            }
            update.bindValue(0, date);
            // Every route other than Direct is written as bureau.
            update.bindValue(1, m.route == QslVia::Direct ? QStringLiteral("D") : QStringLiteral("B"));
            update.bindValue(2, m.rowId);
            if (!update.exec())
                return failed(update.lastError());
            result.marked.push_back(m.rowId);
        }
        // COMMIT can still meet a lock, for instance while another program is reading; that takes
        // the same way back, and markSent tries again. Only after it succeeds is ok set.
        if (!q.exec(QStringLiteral("COMMIT")))
            return failed(q.lastError());
        result.ok = true;
        return result;
    }

    QString path_;
};

} // namespace

namespace {

// "yyyy-MM-ddTHH:mm:ss", then nothing, milliseconds and or "Z": the forms
// QLog writes, read without Qt's general parser (a log has many rows).
std::optional<QDateTime> plainUtc(QStringView t)
{
    const auto digits = [&](qsizetype at, qsizetype n) {
        int v = 0;
        for (qsizetype i = at; i < at + n; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    // The length is tested first because the tests after it index up to position 16. A text of
    // another shape gives nullopt, which sends parseQLogTime on to Qt's parsers.
    if (t.size() < 19 || t[4] != u'-' || t[7] != u'-' || (t[10] != u'T' && t[10] != u' ') || t[13] != u':' ||
        t[16] != u':')
        return std::nullopt;
    qsizetype end = 19;
    // The fraction is passed over and not kept: 18:05:00.750Z reads as 18:05:00.
    if (end < t.size() && t[end] == u'.') {
        ++end;
        while (end < t.size() && t[end].isDigit())
            ++end;
    }
    if (end < t.size() && t[end] == u'Z')
        ++end;
    // Anything left over, such as the offset in 18:05:00+02:00, must go to the general parser;
    // ignoring it here would take local time for UTC.
    if (end != t.size())
        return std::nullopt;
    const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
    const QTime time(digits(11, 2), digits(14, 2), digits(17, 2));
    // The shape fits but the values do not, as with 2024-02-30. The invalid time returned is
    // final: parseQLogTime takes it as the answer and tries no other form.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace

// Gives the time in UTC, or an invalid QDateTime for empty or unreadable text. The quick reading
// comes first and Qt's slower forms serve only what it declines.
QDateTime parseQLogTime(const QString& value)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return {};
    if (const std::optional<QDateTime> plain = plainUtc(t))
        return *plain;
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(t, Qt::ISODate);
    // The last form looks at the first 19 characters only, so whatever follows them does not
    // matter.
    if (!d.isValid())
        d = QDateTime::fromString(t.left(19), QLatin1String(kTimeFormat));
    if (!d.isValid())
        return {};
    // A time without a zone is UTC, as QLog keeps every time.
    if (d.timeSpec() == Qt::LocalTime)
        d.setTimeZone(QTimeZone::utc());
    // A time with an offset is converted here: 2024-03-09T18:05:00+02:00 becomes 16:05 UTC.
    return d.toUTC();
}

// Returns null with the reason in error unless the driver is there, the file exists and its schema
// is known. The trial connection is closed again before the logbook is made.
std::unique_ptr<LogbookSource> openQLog(const LogbookLocation& where, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::unique_ptr<LogbookSource>();
    };
    // Asked first, because without the driver the open further down would fail for a reason that
    // does not tell the user what to install.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(Msg::tr("the SQLite driver of Qt SQL is not installed (libqt6sql6-sqlite)"));
    if (!QFileInfo(where.path).isFile())
        return fail(Msg::tr("there is no QLog database at %1").arg(shown(where.path)));
    {
        Connection connection(where.path, true);
        QSqlDatabase db = connection.db();
        if (!db.isOpen())
            return fail(Msg::tr("%1 cannot be opened: %2").arg(shown(where.path), sqlErrorText(db.lastError())));
        if (const std::optional<QString> problem = schemaProblem(db, where.path))
            return fail(*problem);
    }
    // The absolute path keeps later reads and writes on the same file even if the working
    // directory changes.
    return std::make_unique<QLogLogbook>(QFileInfo(where.path).absoluteFilePath());
}
