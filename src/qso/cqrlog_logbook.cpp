// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/cqrlog_logbook.h"

#include "platform/ini_file.h"
#include "qso/ledger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>

namespace {

struct Msg {
    Q_DECLARE_TR_FUNCTIONS(CqrlogLogbook)
};

// The server's codes for a lock wait that timed out and for a deadlock:
// another program holds the rows or the table, and the work is worth
// trying again.
bool isLockError(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("1205") || code == QLatin1String("1213");
}

// The columns of cqrlog_main every known version has; the read names them
// by these positions.
const char* const kColumns[] = {
    "id_cqrlog_main", "qsodate", "time_on",   "callsign",      "freq",          "mode",      "band",
    "rst_s",          "rst_r",   "name",      "qth",           "qsl_s",         "qsl_r",     "qsl_via",
    "iota",           "pwr",     "loc",       "my_loc",        "remarks",       "adif",      "state",
    "county",         "itu",     "waz",       "cont",          "lotw_qslr",     "lotw_qslrdate",
    "eqsl_qsl_rcvd",  "eqsl_qslrdate",        "qsls_date",     "qslr_date",     "prop_mode", "satellite",
};
enum Column {
    cId, cDate, cTimeOn, cCall, cFreq, cMode, cBand, cRstS, cRstR, cName, cQth, cQslS, cQslR, cQslVia, cIota,
    cPwr, cLoc, cMyLoc, cRemarks, cAdif, cState, cCounty, cItu, cWaz, cCont, cLotwR, cLotwRDate, cEqslR,
    cEqslRDate, cQslSDate, cQslRDate, cPropMode, cSatellite, cColumnCount
};
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == cColumnCount);

// Later versions' columns, read when the table has them.
const char* const kOptionalColumns[] = {"operator", "dok", "contestname"};

QString callOf(const QString& callsign)
{
    QString call = callsign;
    call.remove(QLatin1Char(' '));
    return call;
}

// A numeric column as CQRLOG's export writes it: no trailing zeros.
QString numberText(const QVariant& v)
{
    QString s = v.toString().trimmed();
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

// A date column (DATE or CQRLOG's "yyyy-mm-dd" text); invalid when it
// holds no valid date.
QDate columnDate(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDate d = v.toDate();
    return d.isValid() ? d : QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

// As ADIF's yyyymmdd; empty when no valid date.
QString adifDate(const QVariant& v)
{
    const QDate d = columnDate(v);
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString rowDate(const QVariant& v)
{
    const QDate d = columnDate(v);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// The part of a report before CQRLOG's contest separator.
QString reportOf(const QString& rst)
{
    return rst.section(QLatin1Char('|'), 0, 0).trimmed();
}

// ADIF's QSL_SENT for a qsl_s code, as CQRLOG's export gives it.
QString qslSentOf(const QString& code)
{
    if (code.isEmpty())
        return QStringLiteral("N");
    if (code.contains(QLatin1Char('S')))
        return QStringLiteral("R");
    if (code.startsWith(QLatin1Char('N')))
        return QStringLiteral("I");
    return QStringLiteral("Y");
}

// ADIF's QSL_SENT_VIA for a code that names a route (B, D, E last).
QString qslSentViaOf(const QString& code)
{
    if (code.isEmpty() || code.startsWith(QLatin1Char('N')))
        return {};
    const QChar last = code.back();
    if (last == QLatin1Char('B') || last == QLatin1Char('D') || last == QLatin1Char('E'))
        return QString(last);
    return {};
}

bool isSentCode(const QString& code)
{
    return !code.isEmpty() && !code.startsWith(QLatin1Char('S')) && !code.startsWith(QLatin1Char('N'));
}

// The station's call in CQRLOG's settings that each log keeps in its
// cqrlog_config table: the Call key of the [Station] section.
QString stationCallFrom(const QString& config)
{
    bool inStation = false;
    const QStringList lines = config.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inStation = line.compare(QLatin1String("[Station]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inStation)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(QLatin1String("Call"), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed().toUpper();
    }
    return {};
}

void add(AdifRecord& r, const char* name, const QString& value)
{
    if (!value.isEmpty())
        r.fields.push_back({QString::fromLatin1(name), value});
}

class CqrlogSource final : public LogbookSource {
public:
    CqrlogSource(QString connection, LogbookLocation where, CqrlogOptions options)
        : connection_(std::move(connection)), where_(std::move(where)), options_(options)
    {
        where_.password.clear(); // the connection has it; nothing more keeps it
    }

    ~CqrlogSource() override
    {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }

    // The schema check: the version, then the columns; fills the station
    // call and the optional columns.
    bool check(QString* error)
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        const QString log = where_.database;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                   "DATABASE() AND table_name IN ('db_version', 'cqrlog_main')"))) {
            *error = Msg::tr("the database %1 cannot be read: %2").arg(log, sqlErrorText(q.lastError()));
            return false;
        }
        QSet<QString> tables;
        while (q.next())
            tables.insert(q.value(0).toString().toLower());
        if (!tables.contains(QStringLiteral("db_version")) || !tables.contains(QStringLiteral("cqrlog_main"))) {
            *error = Msg::tr("the database %1 is no CQRLOG log: it has no tables db_version and cqrlog_main")
                         .arg(log);
            return false;
        }
        if (!q.exec(QStringLiteral("SELECT nr FROM db_version"))) {
            *error = Msg::tr("the database %1 cannot be read: %2").arg(log, sqlErrorText(q.lastError()));
            return false;
        }
        std::vector<int> versions;
        while (q.next())
            versions.push_back(q.value(0).toInt());
        if (versions.size() != 1) {
            *error = Msg::tr("CQRLOG's log %1 does not say its schema version: its db_version table should hold "
                             "one row")
                         .arg(log);
            return false;
        }
        version_ = versions.front();
        if (version_ < kCqrlogOldestSchema || version_ > kCqrlogNewestSchema) {
            *error = Msg::tr("CQRLOG's log %1 has schema version %2, which Cardwise does not know (it reads "
                             "versions %3 to %4)")
                         .arg(log)
                         .arg(version_)
                         .arg(kCqrlogOldestSchema)
                         .arg(kCqrlogNewestSchema);
            return false;
        }
        if (!q.exec(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                                   "DATABASE() AND table_name = 'cqrlog_main'"))) {
            *error = Msg::tr("the database %1 cannot be read: %2").arg(log, sqlErrorText(q.lastError()));
            return false;
        }
        QSet<QString> columns;
        while (q.next())
            columns.insert(q.value(0).toString().toLower());
        for (const char* c : kColumns) {
            if (!columns.contains(QString::fromLatin1(c))) {
                *error = Msg::tr("CQRLOG's log %1 (schema version %2) has no column %3 in cqrlog_main")
                             .arg(log)
                             .arg(version_)
                             .arg(QString::fromLatin1(c));
                return false;
            }
        }
        for (const char* c : kOptionalColumns)
            if (columns.contains(QString::fromLatin1(c)))
                optional_.push_back(QString::fromLatin1(c));

        // CQRLOG's triggers for its online log upload, which note every
        // change of a contact, ours too.
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.triggers WHERE trigger_schema = "
                                  "DATABASE() AND event_object_table = 'cqrlog_main' AND event_manipulation = "
                                  "'UPDATE'"))
            && q.next())
            uploadTriggers_ = q.value(0).toInt() > 0;

        // The station's call, when the log keeps CQRLOG's settings.
        if (q.exec(QStringLiteral("SELECT config_file FROM cqrlog_config")) && q.next())
            stationCall_ = stationCallFrom(q.value(0).toString());
        return true;
    }

    LogbookKind kind() const override { return LogbookKind::Cqrlog; }
    QString name() const override { return QStringLiteral("CQRLOG"); }

    QString describe() const override
    {
        if (!where_.host.isEmpty()) {
            const QString port = where_.port > 0 ? QStringLiteral(":%1").arg(where_.port) : QString();
            return Msg::tr("%1 on %2%3").arg(where_.database, where_.host, port);
        }
        if (!where_.socket.isEmpty())
            return Msg::tr("%1 on the server at %2").arg(where_.database, QDir::toNativeSeparators(where_.socket));
        return Msg::tr("%1 on this computer's server").arg(where_.database);
    }

    std::optional<std::vector<LogbookRow>> read(const LogbookFilter& filter, QString* error) override
    {
        QStringList select;
        for (const char* c : kColumns)
            select << QString::fromLatin1(c);
        for (const QString& c : optional_)
            select << QStringLiteral("`%1`").arg(c);
        QStringList where;
        if (filter.requestedOnly)
            where << QStringLiteral("qsl_s LIKE 'S%'");
        if (filter.notSentOnly)
            where << QStringLiteral("(qsl_s = '' OR qsl_s IS NULL OR qsl_s LIKE 'S%')");
        if (filter.since.isValid())
            where << QStringLiteral("qsodate >= ?");
        if (filter.until.isValid())
            where << QStringLiteral("qsodate <= ?");
        QString sql = QStringLiteral("SELECT %1 FROM cqrlog_main").arg(select.join(QStringLiteral(", ")));
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY qsodate, time_on, id_cqrlog_main");

        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.prepare(sql)) {
            *error = readError(q.lastError());
            return std::nullopt;
        }
        if (filter.since.isValid())
            q.addBindValue(filter.since.toString(Qt::ISODate));
        if (filter.until.isValid())
            q.addBindValue(filter.until.toString(Qt::ISODate));
        if (!q.exec()) {
            *error = readError(q.lastError());
            return std::nullopt;
        }
        std::vector<LogbookRow> rows;
        while (q.next())
            rows.push_back(rowOf(q));
        if (q.lastError().isValid()) {
            *error = readError(q.lastError());
            return std::nullopt;
        }
        return rows;
    }

    QString markDescription() const override
    {
        return Msg::tr("Cardwise will change, in CQRLOG's log %1, only two columns of each printed contact: "
                       "its QSL sent code (qsl_s; SB becomes B, SD becomes D, SMB becomes MB) and its QSL sent "
                       "date (qsls_date). No other column, row or table changes.")
            .arg(where_.database)
            + (uploadTriggers_ ? QStringLiteral(" ")
                                     + Msg::tr("CQRLOG's online log upload is on: its own trigger notes each marked "
                                               "contact for upload, as when CQRLOG marks a card itself.")
                               : QString());
    }

    MarkResult markSent(const std::vector<SentMark>& marks, const QDate& day) override
    {
        MarkResult result;
        if (marks.empty()) {
            result.ok = true;
            return result;
        }
        if (!day.isValid()) {
            result.error = Msg::tr("no valid day to mark the cards sent on");
            return result;
        }
        const int attempts = std::max(1, options_.attempts);
        QString lockText;
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            MarkResult r;
            const Outcome outcome = tryMark(marks, day, r, lockText);
            if (outcome != Outcome::Locked)
                return r;
            if (attempt < attempts)
                QThread::msleep(static_cast<unsigned long>(std::max(0, options_.retryDelayMs)));
        }
        result.locked = true;
        result.error = Msg::tr("CQRLOG's log %1 is busy (%2); nothing was marked, the cards stay to be marked")
                           .arg(where_.database, lockText);
        return result;
    }

private:
    enum class Outcome { Done, Failed, Locked };

    QString readError(const QSqlError& e) const
    {
        return Msg::tr("the contacts of CQRLOG's log %1 cannot be read: %2").arg(where_.database, sqlErrorText(e));
    }

    LogbookRow rowOf(const QSqlQuery& q) const
    {
        auto s = [&](int i) { return q.value(i).toString().trimmed(); };
        LogbookRow row;
        row.rowId = q.value(cId).toLongLong();
        AdifRecord& r = row.adif;
        add(r, "CALL", callOf(s(cCall)));
        add(r, "QSO_DATE", adifDate(q.value(cDate)));
        add(r, "TIME_ON", s(cTimeOn).remove(QLatin1Char(':')).left(4));
        add(r, "MODE", s(cMode));
        add(r, "FREQ", numberText(q.value(cFreq)));
        add(r, "BAND", s(cBand));
        add(r, "RST_SENT", reportOf(s(cRstS)));
        add(r, "RST_RCVD", reportOf(s(cRstR)));
        add(r, "NAME", s(cName));
        add(r, "QTH", s(cQth));
        const QString qslS = s(cQslS);
        add(r, "QSL_SENT", qslSentOf(qslS));
        add(r, "QSL_SENT_VIA", qslSentViaOf(qslS));
        add(r, "QSL_RCVD", s(cQslR).isEmpty() ? QStringLiteral("N") : QStringLiteral("Y"));
        add(r, "QSL_VIA", s(cQslVia));
        add(r, "IOTA", s(cIota));
        add(r, "GRIDSQUARE", s(cLoc));
        add(r, "MY_GRIDSQUARE", s(cMyLoc));
        add(r, "TX_PWR", s(cPwr));
        const int dxcc = q.value(cAdif).toInt();
        if (dxcc > 0)
            add(r, "DXCC", QString::number(dxcc));
        add(r, "COMMENT", s(cRemarks));
        const int itu = q.value(cItu).toInt();
        if (itu > 0)
            add(r, "ITUZ", QString::number(itu));
        const int waz = q.value(cWaz).toInt();
        if (waz > 0)
            add(r, "CQZ", QString::number(waz));
        add(r, "STATE", s(cState));
        add(r, "CNTY", s(cCounty));
        add(r, "CONT", s(cCont));
        add(r, "QSLSDATE", adifDate(q.value(cQslSDate)));
        add(r, "QSLRDATE", adifDate(q.value(cQslRDate)));
        if (s(cLotwR) == QLatin1String("L"))
            add(r, "LOTW_QSL_RCVD", QStringLiteral("Y"));
        add(r, "LOTW_QSLRDATE", adifDate(q.value(cLotwRDate)));
        if (s(cEqslR) == QLatin1String("E"))
            add(r, "EQSL_QSL_RCVD", QStringLiteral("Y"));
        add(r, "EQSL_QSLRDATE", adifDate(q.value(cEqslRDate)));
        add(r, "PROP_MODE", s(cPropMode));
        add(r, "SAT_NAME", s(cSatellite));
        for (size_t i = 0; i < optional_.size(); ++i) {
            const QString v = s(cColumnCount + int(i));
            if (optional_[i] == QLatin1String("operator"))
                add(r, "OPERATOR", v.toUpper());
            else if (optional_[i] == QLatin1String("dok"))
                add(r, "DARC_DOK", v);
            else if (optional_[i] == QLatin1String("contestname"))
                add(r, "CONTEST_ID", v);
        }
        add(r, "STATION_CALLSIGN", stationCall_);
        return row;
    }

    struct Current {
        QString call, start, band, qslS;
        bool viaManager = false;
    };

    // One attempt in one transaction: lock the rows, compare, write, commit.
    Outcome tryMark(const std::vector<SentMark>& marks, const QDate& day, MarkResult& result, QString& lockText)
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery q(db);
        auto fail = [&](const QSqlError& e) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            QSqlQuery(db).exec(QStringLiteral("SET @cqr_qsl_mark = NULL"));
            result = MarkResult{};
            if (isLockError(e)) {
                lockText = sqlErrorText(e);
                return Outcome::Locked;
            }
            result.error =
                Msg::tr("the cards cannot be marked sent in CQRLOG's log %1: %2").arg(where_.database, sqlErrorText(e));
            return Outcome::Failed;
        };
        // Newer CQRLOG triggers leave a change out of the online log upload
        // while this is set, as CQRLOG does for its own QSL marks.
        if (!q.exec(QStringLiteral("SET @cqr_qsl_mark = 1")))
            return fail(q.lastError());
        if (!q.exec(QStringLiteral("START TRANSACTION READ WRITE")))
            return fail(q.lastError());

        // The rows as they are now, locked against change until the commit.
        std::vector<qint64> ids;
        QSet<qint64> seen;
        for (const SentMark& m : marks)
            if (!seen.contains(m.rowId)) {
                seen.insert(m.rowId);
                ids.push_back(m.rowId);
            }
        QHash<qint64, Current> current;
        constexpr size_t kChunk = 1000;
        for (size_t from = 0; from < ids.size(); from += kChunk) {
            QStringList list;
            for (size_t i = from; i < std::min(ids.size(), from + kChunk); ++i)
                list << QString::number(ids[i]);
            q.setForwardOnly(true);
            if (!q.exec(QStringLiteral("SELECT id_cqrlog_main, callsign, qsodate, time_on, band, qsl_s, qsl_via "
                                       "FROM cqrlog_main WHERE id_cqrlog_main IN (%1) FOR UPDATE")
                            .arg(list.join(QLatin1Char(',')))))
                return fail(q.lastError());
            while (q.next()) {
                Current c;
                c.call = callOf(q.value(1).toString().trimmed());
                c.start = rowDate(q.value(2)) + QLatin1Char(' ') + q.value(3).toString().trimmed();
                c.band = q.value(4).toString().trimmed();
                c.qslS = q.value(5).toString().trimmed();
                c.viaManager = !q.value(6).toString().trimmed().isEmpty();
                current.insert(q.value(0).toLongLong(), c);
            }
            if (q.lastError().isValid())
                return fail(q.lastError());
        }

        QSqlQuery update(db);
        if (!update.prepare(QStringLiteral("UPDATE cqrlog_main SET qsl_s = ?, qsls_date = ? WHERE id_cqrlog_main = ?")))
            return fail(update.lastError());
        const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
        QSet<qint64> done;
        for (const SentMark& m : marks) {
            if (done.contains(m.rowId))
                continue;
            const auto it = current.constFind(m.rowId);
            const bool same = it != current.constEnd() && it->call.compare(m.call.trimmed(), Qt::CaseInsensitive) == 0
                              && it->start == m.start.trimmed().left(16)
                              && it->band.compare(m.band.trimmed(), Qt::CaseInsensitive) == 0;
            if (!same) {
                result.changed.push_back(m);
                done.insert(m.rowId);
                continue;
            }
            const QString code = cqrlogSentCode(it->qslS, m.route, it->viaManager);
            if (code != it->qslS) {
                update.addBindValue(code);
                update.addBindValue(date);
                update.addBindValue(m.rowId);
                if (!update.exec())
                    return fail(update.lastError());
                if (update.numRowsAffected() != 1) {
                    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                    QSqlQuery(db).exec(QStringLiteral("SET @cqr_qsl_mark = NULL"));
                    result = MarkResult{};
                    result.error = Msg::tr("the cards cannot be marked sent in CQRLOG's log %1: row %2 did not change")
                                       .arg(where_.database)
                                       .arg(m.rowId);
                    return Outcome::Failed;
                }
            }
            result.marked.push_back(m.rowId);
            done.insert(m.rowId);
        }
        if (!q.exec(QStringLiteral("COMMIT")))
            return fail(q.lastError());
        QSqlQuery(db).exec(QStringLiteral("SET @cqr_qsl_mark = NULL"));
        result.ok = true;
        return Outcome::Done;
    }

    QString connection_;
    LogbookLocation where_;
    CqrlogOptions options_;
    int version_ = 0;
    std::vector<QString> optional_;
    QString stationCall_;
    bool uploadTriggers_ = false;
};

std::atomic<int> connectionCount{0};

} // namespace

QString cqrlogSentCode(const QString& qslS, QslVia route, bool viaManager)
{
    const QString code = qslS.trimmed();
    if (code.startsWith(QLatin1Char('S')) && code.size() > 1)
        return code.mid(1);
    if (isSentCode(code))
        return code;
    const QString way = route == QslVia::Direct ? QStringLiteral("D") : QStringLiteral("B");
    return viaManager ? QStringLiteral("M") + way : way;
}

std::unique_ptr<LogbookSource> openCqrlog(const LogbookLocation& where, QString* error)
{
    return openCqrlog(where, CqrlogOptions{}, error);
}

std::unique_ptr<LogbookSource> openCqrlog(const LogbookLocation& where, const CqrlogOptions& options,
                                          QString* error, bool* refused)
{
    if (refused)
        *refused = false;
    QString dummy;
    QString& why = error ? *error : dummy;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        why = Msg::tr("the MySQL driver of Qt SQL is not installed (libqt6sql6-mysql)");
        return nullptr;
    }
    if (where.database.trimmed().isEmpty()) {
        why = Msg::tr("no CQRLOG log database is named (such as cqrlog001)");
        return nullptr;
    }
    const QString connection = QStringLiteral("cardwise-cqrlog-%1").arg(++connectionCount);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
        QStringList connect{QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10")};
        if (!where.host.isEmpty()) {
            db.setHostName(where.host);
            if (where.port > 0)
                db.setPort(where.port);
        } else if (!where.socket.isEmpty()) {
            connect << QStringLiteral("UNIX_SOCKET=%1").arg(where.socket);
        }
        db.setConnectOptions(connect.join(QLatin1Char(';')));
        db.setUserName(where.user);
        db.setPassword(where.password);
        db.setDatabaseName(where.database);
        bool opened = db.open();
        db.setPassword(QString());
        QString failure;
        if (!opened) {
            // The server's code for a login it refused (no password, or a wrong one).
            if (refused)
                *refused = db.lastError().nativeErrorCode() == QLatin1String("1045");
            failure = Msg::tr("cannot connect to CQRLOG's log %1: %2").arg(where.database, sqlErrorText(db.lastError()));
        } else {
            QSqlQuery q(db);
            const int wait = std::max(1, options.lockWaitSeconds);
            if (!q.exec(QStringLiteral("SET SESSION TRANSACTION READ ONLY"))
                || !q.exec(QStringLiteral("SET SESSION lock_wait_timeout = %1, innodb_lock_wait_timeout = %1")
                               .arg(wait)))
                failure = Msg::tr("cannot connect to CQRLOG's log %1: %2").arg(where.database, sqlErrorText(q.lastError()));
        }
        if (!failure.isEmpty()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            why = failure;
            return nullptr;
        }
    }
    auto source = std::make_unique<CqrlogSource>(connection, where, options);
    if (!source->check(&why))
        return nullptr;
    return source;
}

CqrlogAccount cqrlogLocalAccount(const QString& settingsFile)
{
    CqrlogAccount account{QStringLiteral("cqrlog"), QStringLiteral("cqrlog")};
    if (settingsFile.isEmpty())
        return account;
    const IniFile settings(settingsFile);
    if (const auto user = settings.readString("Logbook", "CqrlogLocalUser"))
        account.user = QString::fromStdString(*user);
    if (const auto password = settings.readString("Logbook", "CqrlogLocalPassword"))
        account.password = QString::fromStdString(*password);
    return account;
}

LogbookLocation completeCqrlogLocation(const LogbookLocation& where, const QString& settingsFile)
{
    const LogbookLocation own = cqrlogDefaultLocation(nullptr, settingsFile);
    LogbookLocation full = where;
    if (full.host.isEmpty() && full.socket.isEmpty()) {
        full.host = own.host;
        full.port = own.port;
        full.socket = own.socket;
    }
    if (full.database.isEmpty())
        full.database = own.database;
    if (full.user.isEmpty())
        full.user = own.user;
    const bool sameServer = full.host == own.host && full.socket == own.socket &&
                            (full.port == own.port || full.port == 0) && full.user == own.user;
    if (full.password.isEmpty() && sameServer)
        full.password = own.password;
    return full;
}

LogbookLocation cqrlogDefaultLocation(QString* note, const QString& settingsFile)
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return cqrlogDefaultLocation(config + QStringLiteral("/cqrlog"), note, settingsFile);
}

LogbookLocation cqrlogDefaultLocation(const QString& configDir, QString* note, const QString& settingsFile)
{
    const QString dir = QDir::cleanPath(configDir);
    const QString loginFile = dir + QStringLiteral("/cqrlog_login.cfg");
    IniFile ini(loginFile);
    auto text = [&](const char* key) {
        const auto v = ini.readString("Login", key);
        return v ? QString::fromUtf8(v->data(), qsizetype(v->size())).trimmed() : QString();
    };
    auto flag = [&](const char* key, bool fallback) {
        const QString v = text(key);
        if (v.isEmpty())
            return fallback;
        return v.compare(QLatin1String("1")) == 0 || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };

    LogbookLocation where;
    int log = ini.readInt("Login", "LastLog", 0);
    if (log <= 0)
        log = ini.readInt("Login", "LastOpenedLog", 0);
    if (log <= 0)
        log = 1;
    where.database = QStringLiteral("cqrlog%1").arg(log, 3, 10, QLatin1Char('0'));

    QStringList notes;
    const bool hasFile = QFileInfo(loginFile).isFile();
    if (!hasFile || flag("SaveToLocal", true)) {
        // CQRLOG's own server and the account it has there.
        const QString socket = dir + QStringLiteral("/database/sock");
        if (QFileInfo::exists(socket)) {
            where.socket = socket;
            notes << Msg::tr("CQRLOG's own database server, on its socket %1").arg(QDir::toNativeSeparators(socket));
        } else {
            where.host = QStringLiteral("127.0.0.1");
            where.port = 64000;
            notes << Msg::tr("CQRLOG's own database server at 127.0.0.1:64000 (start CQRLOG first when it is not "
                             "running)");
        }
        const CqrlogAccount local = cqrlogLocalAccount(settingsFile);
        where.user = local.user;
        where.password = local.password;
    } else {
        where.host = text("Server");
        if (where.host.isEmpty())
            where.host = QStringLiteral("127.0.0.1");
        bool ok = false;
        const int port = text("Port").toInt(&ok);
        where.port = ok && port > 0 ? port : 3306;
        where.user = text("User");
        notes << Msg::tr("the database server that CQRLOG uses, %1:%2").arg(where.host).arg(where.port);
        if (flag("SavePass", false))
            where.password = text("Pass");
        else
            notes << Msg::tr("CQRLOG keeps no password for it: it is asked for");
    }
    if (!hasFile)
        notes << Msg::tr("no CQRLOG login settings in %1").arg(QDir::toNativeSeparators(loginFile));
    notes << Msg::tr("the log %1").arg(where.database);
    if (note)
        *note = notes.join(QStringLiteral("; "));
    return where;
}
