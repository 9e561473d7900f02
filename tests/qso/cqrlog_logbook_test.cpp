// SPDX-License-Identifier: GPL-3.0-or-later
// CQRLOG's log on a real MariaDB server that each test starts on its own
// socket: the rows read with each filter and every qsl_s state, marking
// exactly the printed rows (every other column and row compared before and
// after), a changed or vanished row named and left alone, a table or row
// another connection holds giving locked with nothing written, and a
// schema of another version refused. CQRLOG's login settings are read
// from a folder made by the test.

#include "qso/cqrlog_logbook.h"
#include "cqrlog_schema.h"
#include "mariadb_server.h"
#include "temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {


// One contact for each state of the paper card, oldest first.
struct Contact {
    const char* call;
    const char* date;
    const char* time;
    const char* qslS;
    const char* qslR = "";
    const char* qslVia = "";
    const char* band = "20M";
};
const Contact kContacts[] = {
    {"DL1AAA", "2026-01-05", "08:00", ""},
    {"DL2BBB", "2026-01-10", "09:15", "SB"},
    {"G3CCC", "2026-02-01", "10:30", "SD", "Q"},
    {"EA4DDD", "2026-02-14", "11:45", "SM", "", "EA4ZZZ"},
    {"JA5EEE", "2026-03-01", "12:00", "SMB", "", "JA5ZZZ", "40M"},
    {"VK6FFF", "2026-03-20", "13:10", "SMD", "", "VK6ZZZ", "15M"},
    {"W7GGG", "2026-04-02", "14:20", "B", "Q"},
    {"K8HHH", "2026-04-20", "15:30", "D"},
    {"F9III", "2026-05-01", "16:40", "MB", "", "F9ZZZ"},
    {"I0JJJ", "2026-05-15", "17:50", "N"},
};

class CqrlogLog {
public:
    explicit CqrlogLog(MariadbServer& server, const char* schema = kCqrlogSchema) : server_(server)
    {
        QSqlDatabase admin = server.connect(QStringLiteral("admin"));
        ok_ = admin.isOpen();
        QString error;
        ok_ = ok_ && MariadbServer::run(admin, QStringLiteral("CREATE DATABASE cqrlog001;"), &error);
        admin.close();
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
        db_ = server.connect(QStringLiteral("log"), QStringLiteral("cqrlog001"));
        ok_ = ok_ && db_.isOpen() && MariadbServer::run(db_, QString::fromUtf8(schema), &error);
        error_ = error + db_.lastError().text();
    }
    ~CqrlogLog()
    {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("log"));
    }
    bool ok() const { return ok_; }
    std::string error() const { return error_.toStdString(); }
    QSqlDatabase& db() { return db_; }

    void addContacts()
    {
        QSqlQuery q(db_);
        ASSERT_TRUE(q.prepare(QStringLiteral(
            "INSERT INTO cqrlog_main (qsodate, time_on, callsign, freq, mode, band, rst_s, rst_r, name, qth, qsl_s, "
            "qsl_r, qsl_via, loc, my_loc, adif, itu, waz, pwr, remarks, lotw_qslr, eqsl_qsl_rcvd, operator) "
            "VALUES (?, ?, ?, ?, 'CW', ?, '599', '579|023', 'Hans', 'Berlin', ?, ?, ?, 'JO62QM', 'JO70FC', 230, "
            "28, 14, '100', 'tnx', ?, ?, 'ok1xyz')")));
        int n = 0;
        for (const Contact& c : kContacts) {
            q.addBindValue(QString::fromLatin1(c.date));
            q.addBindValue(QString::fromLatin1(c.time));
            q.addBindValue(QString::fromLatin1(c.call));
            q.addBindValue(QString::fromLatin1(std::strcmp(c.band, "40M") == 0 ? "7.0250" : "14.0250"));
            q.addBindValue(QString::fromLatin1(c.band));
            q.addBindValue(QString::fromLatin1(c.qslS));
            q.addBindValue(QString::fromLatin1(c.qslR));
            q.addBindValue(QString::fromLatin1(c.qslVia));
            q.addBindValue(QString::fromLatin1(n % 3 == 0 ? "L" : ""));
            q.addBindValue(QString::fromLatin1(n % 4 == 0 ? "E" : ""));
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
            ++n;
        }
    }

    // Every column of every row, as text, by row id.
    std::map<qint64, QStringList> rows()
    {
        std::map<qint64, QStringList> all;
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM cqrlog_main"))) << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            all[q.value(0).toLongLong()] = values;
        }
        return all;
    }

    int column(const char* name)
    {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("SELECT * FROM cqrlog_main LIMIT 0"));
        return q.record().indexOf(QString::fromLatin1(name));
    }

    qint64 idOf(const char* call)
    {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("SELECT id_cqrlog_main FROM cqrlog_main WHERE callsign = ?"));
        q.addBindValue(QString::fromLatin1(call));
        return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
    }

    LogbookLocation location() const
    {
        LogbookLocation where;
        where.socket = server_.socket();
        where.user = server_.user();
        where.database = QStringLiteral("cqrlog001");
        return where;
    }

private:
    MariadbServer& server_;
    QSqlDatabase db_;
    bool ok_ = false;
    QString error_;
};

#define CQRLOG_LOG_OR_SKIP(log)                                                                                        \
    MARIADB_SERVER_OR_SKIP(server);                                                                                    \
    CqrlogLog log(server);                                                                                             \
    ASSERT_TRUE(log.ok()) << log.error();                                                                              \
    log.addContacts()

QStringList callsOf(const std::vector<LogbookRow>& rows)
{
    QStringList calls;
    for (const LogbookRow& r : rows)
        calls << r.adif.value("CALL");
    return calls;
}

SentMark markOf(const LogbookRow& row, QslVia route = QslVia::Bureau)
{
    SentMark m;
    m.rowId = row.rowId;
    m.call = row.adif.value("CALL");
    const QString date = row.adif.value("QSO_DATE");
    const QString time = row.adif.value("TIME_ON");
    m.start = QStringLiteral("%1-%2-%3 %4:%5:00")
                  .arg(date.left(4), date.mid(4, 2), date.mid(6, 2), time.left(2), time.mid(2, 2));
    m.band = row.adif.value("BAND").toLower();
    m.route = route;
    return m;
}

} // namespace

TEST(CqrlogLogbook, ReadsEveryPaperCardStateAsTheLogsAdifExportGivesIt)
{
    CQRLOG_LOG_OR_SKIP(log);
    QString error;
    const std::unique_ptr<LogbookSource> source = openCqrlog(log.location(), &error);
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->kind(), LogbookKind::Cqrlog);
    EXPECT_TRUE(source->describe().contains("cqrlog001"));
    const auto rows = source->read({}, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    ASSERT_EQ(rows->size(), std::size(kContacts));

    struct State {
        const char* call;
        const char* qslSent;
        const char* sentVia; // "" none
        const char* qslRcvd;
    };
    const State states[] = {
        {"DL1AAA", "N", "", "N"}, {"DL2BBB", "R", "B", "N"}, {"G3CCC", "R", "D", "Y"}, {"EA4DDD", "R", "", "N"},
        {"JA5EEE", "R", "B", "N"}, {"VK6FFF", "R", "D", "N"}, {"W7GGG", "Y", "B", "Y"}, {"K8HHH", "Y", "D", "N"},
        {"F9III", "Y", "B", "N"},  {"I0JJJ", "I", "", "N"},
    };
    for (size_t i = 0; i < std::size(states); ++i) {
        const AdifRecord& r = (*rows)[i].adif;
        SCOPED_TRACE(states[i].call);
        EXPECT_EQ(r.value("CALL"), states[i].call);
        EXPECT_EQ(r.value("QSL_SENT"), states[i].qslSent);
        EXPECT_EQ(r.value("QSL_SENT_VIA"), QString::fromLatin1(states[i].sentVia));
        EXPECT_EQ(r.value("QSL_RCVD"), states[i].qslRcvd);
        EXPECT_GT((*rows)[i].rowId, 0);
    }

    // One row whole.
    const AdifRecord& r = (*rows)[4].adif;
    const std::pair<const char*, const char*> fields[] = {
        {"CALL", "JA5EEE"},   {"QSO_DATE", "20260301"}, {"TIME_ON", "1200"},         {"MODE", "CW"},
        {"FREQ", "7.025"},    {"BAND", "40M"},          {"RST_SENT", "599"},         {"RST_RCVD", "579"},
        {"NAME", "Hans"},     {"QTH", "Berlin"},        {"QSL_VIA", "JA5ZZZ"},       {"GRIDSQUARE", "JO62QM"},
        {"MY_GRIDSQUARE", "JO70FC"}, {"DXCC", "230"},   {"ITUZ", "28"},              {"CQZ", "14"},
        {"TX_PWR", "100"},    {"COMMENT", "tnx"},       {"OPERATOR", "OK1XYZ"},      {"STATION_CALLSIGN", "OK1ABC"},
        {"EQSL_QSL_RCVD", "Y"},
    };
    for (const auto& [name, value] : fields)
        EXPECT_EQ(r.value(name), QString::fromLatin1(value)) << name;
    EXPECT_EQ((*rows)[3].adif.value("LOTW_QSL_RCVD"), "Y");
    EXPECT_TRUE((*rows)[4].adif.value("LOTW_QSL_RCVD").isNull());
}

TEST(CqrlogLogbook, EachFilterReadsItsRows)
{
    CQRLOG_LOG_OR_SKIP(log);
    QString error;
    const std::unique_ptr<LogbookSource> source = openCqrlog(log.location(), &error);
    ASSERT_TRUE(source) << error.toStdString();
    struct Case {
        const char* what;
        LogbookFilter filter;
        QStringList calls;
    };
    LogbookFilter requested;
    requested.requestedOnly = true;
    LogbookFilter notSent;
    notSent.notSentOnly = true;
    LogbookFilter window;
    window.since = QDate(2026, 2, 1);
    window.until = QDate(2026, 4, 2);
    LogbookFilter requestedSince = requested;
    requestedSince.since = QDate(2026, 2, 15);
    const Case cases[] = {
        {"all", {}, {"DL1AAA", "DL2BBB", "G3CCC", "EA4DDD", "JA5EEE", "VK6FFF", "W7GGG", "K8HHH", "F9III", "I0JJJ"}},
        {"requested", requested, {"DL2BBB", "G3CCC", "EA4DDD", "JA5EEE", "VK6FFF"}},
        {"not sent", notSent, {"DL1AAA", "DL2BBB", "G3CCC", "EA4DDD", "JA5EEE", "VK6FFF"}},
        {"since and until, both days in", window, {"G3CCC", "EA4DDD", "JA5EEE", "VK6FFF", "W7GGG"}},
        {"requested since", requestedSince, {"JA5EEE", "VK6FFF"}},
    };
    for (const Case& c : cases) {
        const auto rows = source->read(c.filter, &error);
        ASSERT_TRUE(rows) << c.what << ": " << error.toStdString();
        EXPECT_EQ(callsOf(*rows), c.calls) << c.what;
    }
}

TEST(CqrlogLogbook, MarkingChangesOnlyTheSentCodeAndDateOfThePrintedRows)
{
    CQRLOG_LOG_OR_SKIP(log);
    QString error;
    {
        const std::unique_ptr<LogbookSource> plain = openCqrlog(log.location(), &error);
        ASSERT_TRUE(plain) << error.toStdString();
        EXPECT_TRUE(plain->markDescription().contains("qsl_s"));
        EXPECT_FALSE(plain->markDescription().contains("online log upload"));
    }
    // CQRLOG's online log upload: its trigger notes every change.
    ASSERT_TRUE(MariadbServer::run(log.db(), QStringLiteral(R"(
CREATE TABLE log_changes (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id_cqrlog_main INT NULL, cmd VARCHAR(20) NOT NULL,
  callsign VARCHAR(20) NULL, old_callsign VARCHAR(20) NULL);
CREATE TRIGGER cqrlog_main_bu BEFORE UPDATE ON cqrlog_main FOR EACH ROW INSERT INTO log_changes (id_cqrlog_main, cmd, old_callsign, callsign) VALUES (OLD.id_cqrlog_main, 'UPDATE', OLD.callsign, NEW.callsign);
)"), &error)) << error.toStdString();
    const std::unique_ptr<LogbookSource> source = openCqrlog(log.location(), &error);
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_TRUE(source->markDescription().contains("online log upload"));
    auto noted = [&] {
        QSqlQuery count(log.db());
        return count.exec(QStringLiteral("SELECT COUNT(*) FROM log_changes")) && count.next() ? count.value(0).toInt()
                                                                                             : -1;
    };
    LogbookFilter requested;
    requested.requestedOnly = true;
    const auto rows = source->read(requested, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    ASSERT_EQ(rows->size(), 5u);

    // The user edits one contact's band and deletes another after the import.
    const qint64 edited = log.idOf("G3CCC");
    const qint64 deleted = log.idOf("EA4DDD");
    QSqlQuery q(log.db());
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE cqrlog_main SET band = '17M' WHERE id_cqrlog_main = %1").arg(edited)));
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM cqrlog_main WHERE id_cqrlog_main = %1").arg(deleted)));
    const auto before = log.rows();
    const int notedBefore = noted();

    std::vector<SentMark> marks;
    for (const LogbookRow& row : *rows)
        marks.push_back(markOf(row, row.adif.value("CALL") == "DL2BBB" ? QslVia::Direct : QslVia::Bureau));
    const QDate day(2026, 6, 1);
    const MarkResult result = source->markSent(marks, day);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_FALSE(result.locked);
    const std::vector<qint64> marked{log.idOf("DL2BBB"), log.idOf("JA5EEE"), log.idOf("VK6FFF")};
    EXPECT_EQ(result.marked, marked);
    ASSERT_EQ(result.changed.size(), 2u);
    EXPECT_EQ(result.changed[0].call, "G3CCC");
    EXPECT_EQ(result.changed[1].call, "EA4DDD");

    // The S goes (the code's own route wins over the card's), the day is
    // written; nothing else in any row changes.
    const std::map<qint64, QString> codes{{marked[0], "B"}, {marked[1], "MB"}, {marked[2], "MD"}};
    const int qslS = log.column("qsl_s");
    const int qslsDate = log.column("qsls_date");
    auto after = log.rows();
    ASSERT_EQ(after.size(), before.size());
    for (auto& [id, values] : after) {
        QStringList expected = before.at(id);
        if (codes.count(id)) {
            EXPECT_EQ(values[qslS], codes.at(id)) << id;
            EXPECT_EQ(values[qslsDate], "2026-06-01") << id;
            expected[qslS] = values[qslS];
            expected[qslsDate] = values[qslsDate];
        }
        EXPECT_EQ(values, expected) << id;
    }
    EXPECT_EQ(noted(), notedBefore + 3);

    // Marking the same again finds them sent and writes nothing more.
    const MarkResult again = source->markSent(marks, QDate(2026, 6, 2));
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    EXPECT_EQ(again.marked, marked);
    EXPECT_EQ(log.rows(), after);
    EXPECT_EQ(noted(), notedBefore + 3);
}

TEST(CqrlogLogbook, AHeldTableOrRowGivesLockedAndWritesNothing)
{
    CQRLOG_LOG_OR_SKIP(log);
    QString error;
    CqrlogOptions options;
    options.lockWaitSeconds = 1;
    options.attempts = 2;
    options.retryDelayMs = 10;
    const std::unique_ptr<LogbookSource> source = openCqrlog(log.location(), options, &error);
    ASSERT_TRUE(source) << error.toStdString();
    LogbookFilter requested;
    requested.requestedOnly = true;
    const auto rows = source->read(requested, &error);
    ASSERT_TRUE(rows) << error.toStdString();
    std::vector<SentMark> marks;
    for (const LogbookRow& row : *rows)
        marks.push_back(markOf(row));

    struct Hold {
        const char* what;
        QString hold;
        QString release;
    };
    const Hold holds[] = {
        {"the table, as a write lock", QStringLiteral("LOCK TABLES cqrlog_main WRITE"), QStringLiteral("UNLOCK TABLES")},
        {"one row, in a transaction",
         QStringLiteral("SELECT qsl_s FROM cqrlog_main WHERE id_cqrlog_main = %1 FOR UPDATE").arg(rows->back().rowId),
         QStringLiteral("ROLLBACK")},
    };
    const auto before = log.rows();
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        QSqlDatabase other = log.db();
        QSqlQuery q(other);
        if (h.release == "ROLLBACK") {
            ASSERT_TRUE(q.exec(QStringLiteral("START TRANSACTION")));
        }
        ASSERT_TRUE(q.exec(h.hold)) << q.lastError().text().toStdString();
        const MarkResult result = source->markSent(marks, QDate(2026, 6, 1));
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.locked);
        EXPECT_TRUE(result.marked.empty());
        EXPECT_TRUE(result.error.contains("cqrlog001")) << result.error.toStdString();
        ASSERT_TRUE(q.exec(h.release));
        EXPECT_EQ(log.rows(), before);
    }

    // Free again, the same marks go through.
    const MarkResult result = source->markSent(marks, QDate(2026, 6, 1));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.marked.size(), marks.size());
}

TEST(CqrlogLogbook, ASchemaItDoesNotKnowIsRefusedNamed)
{
    MARIADB_SERVER_OR_SKIP(server);
    struct Case {
        const char* what;
        const char* change;
        const char* named;
    };
    const Case cases[] = {
        {"an older version", "UPDATE db_version SET nr = 14", "14"},
        {"a newer version", "UPDATE db_version SET nr = 21", "21"},
        {"no version", "DROP TABLE db_version", "db_version"},
        {"a column missing", "ALTER TABLE cqrlog_main DROP COLUMN qsls_date", "qsls_date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            CqrlogLog log(server);
            ASSERT_TRUE(log.ok()) << log.error();
            log.addContacts();
            QSqlQuery q(log.db());
            ASSERT_TRUE(q.exec(QString::fromLatin1(c.change))) << q.lastError().text().toStdString();
            const auto before = log.rows();
            QString error;
            EXPECT_FALSE(openCqrlog(log.location(), &error));
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.named))) << error.toStdString();
            EXPECT_TRUE(error.contains("cqrlog001")) << error.toStdString();
            EXPECT_EQ(log.rows(), before);
            ASSERT_TRUE(q.exec(QStringLiteral("DROP DATABASE cqrlog001")));
        }
    }
    // A server without the log.
    LogbookLocation where;
    where.socket = server.socket();
    where.user = server.user();
    where.database = QStringLiteral("cqrlog007");
    QString error;
    EXPECT_FALSE(openCqrlog(where, &error));
    EXPECT_TRUE(error.contains("cqrlog007")) << error.toStdString();
}

TEST(CqrlogLogbook, SentCodeDropsTheSOrTakesTheCardsRoute)
{
    struct Case {
        const char* code;
        QslVia route;
        bool manager;
        const char* sent;
    };
    const Case cases[] = {
        {"SB", QslVia::Direct, false, "B"},  {"SD", QslVia::Bureau, false, "D"},
        {"SM", QslVia::Bureau, true, "M"},   {"SMB", QslVia::Bureau, true, "MB"},
        {"SMD", QslVia::Bureau, true, "MD"}, {"B", QslVia::Direct, false, "B"},
        {"MD", QslVia::Bureau, true, "MD"},  {"", QslVia::Bureau, false, "B"},
        {"", QslVia::Direct, false, "D"},    {"", QslVia::Direct, true, "MD"},
        {"N", QslVia::Bureau, false, "B"},   {"", QslVia::Bureau, true, "MB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cqrlogSentCode(QString::fromLatin1(c.code), c.route, c.manager), c.sent) << c.code;
}

TEST(CqrlogLogbook, DefaultLocationFollowsCqrlogsLoginSettingsAndWritesNothing)
{
    struct Case {
        const char* what;
        const char* login; // nullptr: no file
        bool socket;
        LogbookLocation expected;
    };
    auto at = [](QString host, int port, QString user, QString password, QString database) {
        LogbookLocation l;
        l.host = host;
        l.port = port;
        l.user = user;
        l.password = password;
        l.database = database;
        return l;
    };
    const Case cases[] = {
        {"no settings yet", nullptr, false, at("127.0.0.1", 64000, "cqrlog", "cqrlog", "cqrlog001")},
        {"its own server on its socket", "[Login]\nSaveToLocal=1\nLastLog=3\n", true,
         at("", 0, "cqrlog", "cqrlog", "cqrlog003")},
        {"a server without its password", "[Login]\nSaveToLocal=0\nServer=db.example.org\nPort=3307\nUser=ham\n"
                                          "SavePass=0\nPass=\nLastOpenedLog=2\n",
         false, at("db.example.org", 3307, "ham", "", "cqrlog002")},
        {"a server with its password saved", "[login]\nsavetolocal=0\nServer=10.0.0.5\nUser=ham\nSavePass=1\n"
                                             "Pass=s3cret\n",
         false, at("10.0.0.5", 3306, "ham", "s3cret", "cqrlog001")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.login)
            dir.write("cqrlog_login.cfg", c.login);
        if (c.socket)
            dir.write("database/sock", "");
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QByteArray loginBefore = dir.read("cqrlog_login.cfg");
        QString note;
        const LogbookLocation l = cqrlogDefaultLocation(dir.path(), &note);
        EXPECT_EQ(l.host, c.expected.host);
        EXPECT_EQ(l.port, c.expected.port);
        EXPECT_EQ(l.user, c.expected.user);
        EXPECT_EQ(l.password, c.expected.password);
        EXPECT_EQ(l.database, c.expected.database);
        EXPECT_EQ(l.socket, c.socket ? dir.filePath("database/sock") : QString());
        EXPECT_TRUE(note.contains(c.expected.database)) << note.toStdString();
        EXPECT_FALSE(note.contains("s3cret"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
        EXPECT_EQ(dir.read("cqrlog_login.cfg"), loginBefore);
    }
}
