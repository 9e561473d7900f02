// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/ledger.h"

#include "platform/ansi_text.h"
#include "qso/adif_mapping.h"
#include "qso/print_queue.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTimeZone>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(Ledger)
};

// The form of the tables; a ledger of a later form is not written to.
// 2: the table of contacts imported from a logger's database (logbook_marks).
constexpr int kSchemaVersion = 2;
constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
// How long a ledger another run holds is waited for.
constexpr qint64 kBusyWaitMs = 5000;
// How long one statement waits for a lock another connection holds.
constexpr int kBusyTimeoutMs = 3000;
// The pages a run's rows touch stay in memory until its commit: a cache
// that spills makes SQLite write and read them again. Taken as needed.
constexpr char kRunCache[] = "PRAGMA cache_size = -262144";

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS runs (num INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, printed TEXT NOT NULL, "
    "output TEXT NOT NULL, contacts INTEGER NOT NULL)",
    // The run's time and output are the run's: each card names its run.
    "CREATE TABLE IF NOT EXISTS cards (id INTEGER PRIMARY KEY, run INTEGER NOT NULL REFERENCES runs(num), "
    "call TEXT NOT NULL, my_call TEXT NOT NULL, start TEXT NOT NULL, band TEXT NOT NULL, mode TEXT NOT NULL, "
    "freq_hz INTEGER NOT NULL, manager TEXT NOT NULL, route TEXT NOT NULL, station TEXT NOT NULL, "
    "contact_key TEXT NOT NULL)",
    // An import asks for a station's contacts; the index answers alone.
    "CREATE INDEX IF NOT EXISTS cards_by_station ON cards (station, contact_key)",
    // A contact imported from a logger's database, to be marked sent there
    // once a run after its import (after_run) printed its card. state:
    // waiting, marked, changed (the logger's row no longer shows it).
    "CREATE TABLE IF NOT EXISTS logbook_marks (id INTEGER PRIMARY KEY, logger TEXT NOT NULL, source TEXT NOT NULL, "
    "row_id INTEGER NOT NULL, call TEXT NOT NULL, start TEXT NOT NULL, band TEXT NOT NULL, "
    "contact_key TEXT NOT NULL, after_run INTEGER NOT NULL, state TEXT NOT NULL, marked TEXT)",
    "CREATE UNIQUE INDEX IF NOT EXISTS logbook_marks_waiting ON logbook_marks (logger, source, row_id) "
    "WHERE state = 'waiting'",
    "CREATE INDEX IF NOT EXISTS cards_by_key ON cards (contact_key)",
};

QString upperCall(const QString& call)
{
    return call.trimmed().toUpper();
}

QString routeName(QslVia via)
{
    return via == QslVia::Direct ? QStringLiteral("direct") : QStringLiteral("bureau");
}

QslVia routeFrom(const QString& name)
{
    return name == QLatin1String("direct") ? QslVia::Direct : QslVia::Bureau;
}

// SQLite keeps a null text as NULL, which the columns refuse.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString sqlErrorText(const QSqlError& error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

bool isSqliteBusy(const QSqlError& error)
{
    // SQLITE_BUSY, SQLITE_LOCKED and their extended codes.
    const int code = error.nativeErrorCode().toInt();
    return (code & 0xff) == 5 || (code & 0xff) == 6;
}

LedgerRow ledgerRowOf(const QsoRecord& r, QslVia route)
{
    LedgerRow row;
    row.call = utf8::toQString(r.call).trimmed();
    row.myCall = utf8::toQString(r.myCall).trimmed();
    row.start = QString::fromStdString(r.startTime.format("%Y-%m-%d %H:%M:%S"));
    row.band = r.freqHz != 0 ? adifBandOf(r.freqHz) : QString();
    row.mode = utf8::toQString(r.mode).trimmed();
    row.freqHz = qint64(r.freqHz);
    row.manager = utf8::toQString(r.manager).trimmed();
    row.route = route;
    row.key = QString::fromStdString(queueContactKey(r));
    return row;
}

LedgerRun makeLedgerRun(const std::vector<QsoRecord>& contacts, QslVia route, const QString& output,
                        const QDateTime& printed)
{
    LedgerRun run;
    run.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run.printed = printed.toUTC();
    run.output = output;
    run.rows.reserve(contacts.size());
    for (const QsoRecord& r : contacts) {
        LedgerRow row = ledgerRowOf(r, route);
        row.printed = run.printed;
        row.output = output;
        run.rows.push_back(std::move(row));
    }
    return run;
}

namespace {

// A word of the journal's lines: '=' and the UTF-8 percent-encoded (all
// but letters, digits and "-._~"). Never empty, so that a line splits into
// as many words as it has.
void appendWord(QByteArray& out, std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '=';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
            u == '_' || u == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
}

void appendWord(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    appendWord(out, std::string_view(utf8.constData(), size_t(utf8.size())));
}

std::optional<QString> unword(const QByteArray& w)
{
    if (!w.startsWith('='))
        return std::nullopt;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(w.mid(1)));
}

} // namespace

namespace {

QByteArray runHeadLine(const QString& id, const QDateTime& printed, const QString& output)
{
    QByteArray line = "run ";
    appendWord(line, id);
    line += ' ';
    appendWord(line, printed.toUTC().toString(QLatin1String(kTimeFormat)));
    line += ' ';
    appendWord(line, output);
    return line + '\n';
}

// A row a line, the band and the key left out (they follow from the rest).
void appendRowLine(QByteArray& out, const LedgerRow& r)
{
    out += "row ";
    appendWord(out, r.call);
    out += ' ';
    appendWord(out, r.myCall);
    out += ' ';
    appendWord(out, r.start);
    out += ' ';
    appendWord(out, r.mode);
    out += ' ';
    out += QByteArray::number(r.freqHz);
    out += ' ';
    appendWord(out, r.manager);
    out += r.route == QslVia::Direct ? " D\n" : " B\n";
}

} // namespace

QByteArray encodeLedgerRun(const LedgerRun& run)
{
    QByteArray out = runHeadLine(run.id, run.printed, run.output);
    out.reserve(out.size() + qsizetype(run.rows.size()) * 64);
    for (const LedgerRow& r : run.rows)
        appendRowLine(out, r);
    return out;
}

std::optional<LedgerRun> decodeLedgerRun(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty())
        return std::nullopt;
    const QList<QByteArray> head = lines.front().split(' ');
    if (head.size() != 4 || head[0] != "run")
        return std::nullopt;
    LedgerRun run;
    const std::optional<QString> id = unword(head[1]), printed = unword(head[2]), output = unword(head[3]);
    if (!id || !printed || !output || id->isEmpty())
        return std::nullopt;
    run.id = *id;
    run.printed = QDateTime::fromString(*printed, QLatin1String(kTimeFormat));
    run.printed.setTimeZone(QTimeZone::utc());
    run.output = *output;
    if (!run.printed.isValid())
        return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> w = lines[i].split(' ');
        if (w.size() != 8 || w[0] != "row" || (w[7] != "B" && w[7] != "D"))
            return std::nullopt;
        std::optional<QString> f[5];
        const int at[5] = {1, 2, 3, 4, 6};
        for (int k = 0; k < 5; ++k)
            if (!(f[k] = unword(w[at[k]])))
                return std::nullopt;
        bool ok = false;
        const qint64 hz = w[5].toLongLong(&ok);
        const QDateTime start = QDateTime::fromString(*f[2], QLatin1String(kTimeFormat));
        if (!ok || hz < 0)
            return std::nullopt;
        // The contact again, for its band and key.
        QsoRecord r;
        r.call = f[0]->toStdString();
        r.myCall = f[1]->toStdString();
        r.mode = f[3]->toStdString();
        r.freqHz = uint64_t(hz);
        if (start.isValid())
            r.startTime.setDateTime(start.date().year(), start.date().month(), start.date().day(), start.time().hour(),
                                    start.time().minute(), start.time().second());
        else
            r.startTime = OleDateTime(0.0, OleDateTime::Status::Invalid);
        LedgerRow row{*f[0], *f[1], *f[2], hz != 0 ? adifBandOf(uint64_t(hz)) : QString(), *f[3], hz, *f[4],
                      w[7] == "D" ? QslVia::Direct : QslVia::Bureau, run.printed, run.output,
                      QString::fromStdString(queueContactKey(r))};
        run.rows.push_back(std::move(row));
    }
    return run;
}

namespace {

// The connection's own handle: the rows go in through SQLite's interface,
// a prepared statement bound column by column, which costs a fraction of
// what the same rows cost through QSqlQuery.
sqlite3* rawHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

bool rawExec(sqlite3* h, const char* sql)
{
    return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString rawError(sqlite3* h)
{
    return QString::fromUtf8(sqlite3_errmsg(h));
}

// Binds a text that the caller keeps until the statement has run. An
// empty text is '' (the columns refuse NULL).
void bindText(sqlite3_stmt* st, int column, const QString& text)
{
    if (text.isEmpty())
        sqlite3_bind_text(st, column, "", 0, SQLITE_STATIC);
    else
        sqlite3_bind_text16(st, column, text.utf16(), int(text.size() * qsizetype(sizeof(char16_t))), SQLITE_STATIC);
}

// One card a step. OR ROLLBACK: a row the table refuses ends the whole
// transaction, so SQLite keeps no journal of each statement's own.
class CardInsert {
public:
    explicit CardInsert(sqlite3* h) : h_(h)
    {
        ok_ = h_ && sqlite3_prepare_v3(h_,
                                      "INSERT OR ROLLBACK INTO cards (run, call, my_call, start, band, mode, freq_hz, "
                                      "manager, route, station, contact_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                      -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr) == SQLITE_OK;
        if (!ok_)
            error_ = h_ ? rawError(h_) : Msg::tr("no SQLite connection");
    }
    ~CardInsert() { sqlite3_finalize(st_); }
    CardInsert(const CardInsert&) = delete;
    CardInsert& operator=(const CardInsert&) = delete;

    bool ok() const { return ok_; }
    const QString& error() const { return error_; }

    bool insert(qint64 run, const LedgerRow& r)
    {
        const QString route = routeName(r.route);
        const QString station = upperCall(r.call);
        sqlite3_bind_int64(st_, 1, run);
        bindText(st_, 2, r.call);
        bindText(st_, 3, r.myCall);
        bindText(st_, 4, r.start);
        bindText(st_, 5, r.band);
        bindText(st_, 6, r.mode);
        sqlite3_bind_int64(st_, 7, r.freqHz);
        bindText(st_, 8, r.manager);
        bindText(st_, 9, route);
        bindText(st_, 10, station);
        bindText(st_, 11, r.key);
        return step();
    }
    // The same row as UTF-8 texts.
    struct Utf8Row {
        std::string_view call, myCall, start, band, mode, manager, route, station, key;
        qint64 freqHz = 0;
    };
    bool insert(qint64 run, const Utf8Row& r)
    {
        const auto text = [this](int column, std::string_view t) {
            sqlite3_bind_text(st_, column, t.empty() ? "" : t.data(), int(t.size()), SQLITE_STATIC);
        };
        sqlite3_bind_int64(st_, 1, run);
        text(2, r.call);
        text(3, r.myCall);
        text(4, r.start);
        text(5, r.band);
        text(6, r.mode);
        sqlite3_bind_int64(st_, 7, r.freqHz);
        text(8, r.manager);
        text(9, r.route);
        text(10, r.station);
        text(11, r.key);
        return step();
    }

    // The id of the last card put in.
    qint64 lastId() const { return lastId_; }

private:
    bool step()
    {
        const bool done = sqlite3_step(st_) == SQLITE_DONE;
        if (!done)
            error_ = rawError(h_);
        sqlite3_reset(st_);
        if (done)
            lastId_ = sqlite3_last_insert_rowid(h_);
        return done;
    }

    sqlite3* h_;
    sqlite3_stmt* st_ = nullptr;
    bool ok_ = false;
    QString error_;
    qint64 lastId_ = 0;
};

} // namespace

struct Ledger::Queries {
    explicit Queries(const QSqlDatabase& db) : station(db)
    {
        station.prepare(QStringLiteral("SELECT contact_key FROM cards WHERE station = ?"));
        station.setForwardOnly(true);
    }
    // The contacts of one station whose cards were sent: an import looks
    // at every contact, and a log holds many of each station, so each
    // station is asked for once.
    const std::unordered_set<std::string>& keysOf(const QString& call)
    {
        const auto known = stations.find(call);
        if (known != stations.end())
            return known->second;
        std::unordered_set<std::string>& keys = stations[call];
        station.bindValue(0, call);
        if (station.exec())
            while (station.next())
                keys.insert(station.value(0).toString().toStdString());
        station.finish();
        return keys;
    }
    QSqlQuery station;
    std::unordered_map<QString, std::unordered_set<std::string>> stations;
};

Ledger::Ledger(QString path, QString connection) : path_(std::move(path)), connection_(std::move(connection)) {}

Ledger::~Ledger()
{
    queries_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

namespace {

enum class Attempt { Ready, Busy, Failed };

// Checks the file is a ledger (making its tables when it is new) and, for
// writing, that it can be written now.
Attempt prepareLedger(QSqlDatabase& db, const QString& path, bool forWriting, QString& why)
{
    QSqlQuery q(db);
    const auto failed = [&](const QSqlError& e, const QString& text) {
        why = isSqliteBusy(e) ? sqlErrorText(e) : text;
        q.exec(QStringLiteral("ROLLBACK"));
        return isSqliteBusy(e) ? Attempt::Busy : Attempt::Failed;
    };
    const auto damaged = [&](const QSqlError& e) {
        return failed(e, Msg::tr("the ledger %1 cannot be read (%2); it may be damaged, or it is no ledger of "
                                 "Cardwise")
                             .arg(shown(path), sqlErrorText(e)));
    };
    const auto unwritable = [&](const QSqlError& e) {
        return failed(e, Msg::tr("the ledger %1 cannot be written: %2").arg(shown(path), sqlErrorText(e)));
    };
    // The first read tells a file that is no database.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return damaged(q.lastError());
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    if (!tables.isEmpty() && !(tables.contains(QLatin1String("runs")) && tables.contains(QLatin1String("cards")))) {
        why = Msg::tr("%1 is an SQLite database of another kind, not a ledger of cards sent").arg(shown(path));
        return Attempt::Failed;
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return damaged(q.lastError());
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
        why = Msg::tr("the ledger %1 was written by a later version of Cardwise").arg(shown(path));
        return Attempt::Failed;
    }
    if (!(tables.isEmpty() || version < kSchemaVersion || forWriting))
        return Attempt::Ready;
    // WAL: readers (a listing, an import) never wait for a print that
    // records its rows, and a commit is one append.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next())
        return damaged(q.lastError());
    if (q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 &&
        (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.next()))
        return damaged(q.lastError());
    // The write lock at once: a ledger another program holds is said here.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return unwritable(q.lastError());
    for (const char* statement : kSchema)
        if (!q.exec(QLatin1String(statement)))
            return unwritable(q.lastError());
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)) || !q.exec(QStringLiteral("COMMIT")))
        return unwritable(q.lastError());
    return Attempt::Ready;
}

} // namespace

std::unique_ptr<Ledger> Ledger::open(const QString& path, QString* error, bool forWriting)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::unique_ptr<Ledger>();
    };
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(Msg::tr("the ledger %1 is not a file").arg(shown(path)));
    if (!QDir().mkpath(info.absolutePath()))
        return fail(Msg::tr("the folder of the ledger %1 cannot be made").arg(shown(path)));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(Msg::tr("the SQLite driver of Qt SQL is not installed (libqt6sql6-sqlite)"));

    static QAtomicInteger<quint64> serial;
    const QString connection = QStringLiteral("cardwise-ledger-%1").arg(serial.fetchAndAddRelaxed(1));
    std::unique_ptr<Ledger> ledger(new Ledger(path, connection));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    // Another run writing its rows takes a moment; a lock held longer is said.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return fail(Msg::tr("the ledger %1 cannot be opened: %2").arg(shown(path), sqlErrorText(db.lastError())));

    // Another run recording its rows holds the file a moment: the attempt
    // is made again for some seconds before the lock is said.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QString why;
        const Attempt attempt = prepareLedger(db, path, forWriting, why);
        if (attempt == Attempt::Ready)
            break;
        if (attempt == Attempt::Failed)
            return fail(why);
        if (waited.hasExpired(kBusyWaitMs))
            return fail(Msg::tr("the ledger %1 is locked by another program (%2)").arg(shown(path), why));
        QThread::msleep(20);
    }
    ledger->queries_ = std::make_unique<Queries>(db);
    return ledger;
}

bool Ledger::hasRun(const QString& id)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT 1 FROM runs WHERE id = ?"));
    q.addBindValue(id);
    return q.exec() && q.next();
}

bool Ledger::record(const LedgerRun& run, QString* error, bool* added)
{
    if (added)
        *added = false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const auto fail = [&](const QSqlError& e) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be written: %2").arg(shown(path_), sqlErrorText(e));
        db.rollback();
        return false;
    };
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(q.lastError());
    // The run's id first: a run recorded before is refused by its key.
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO runs (id, printed, output, contacts) VALUES (?, ?, ?, ?)"));
    const QString printed = run.printed.toUTC().toString(QLatin1String(kTimeFormat));
    q.addBindValue(run.id);
    q.addBindValue(printed);
    q.addBindValue(notNull(run.output));
    q.addBindValue(qint64(run.rows.size()));
    if (!q.exec())
        return fail(q.lastError());
    if (q.numRowsAffected() == 0) {
        db.rollback();
        return true;
    }
    const qint64 num = q.lastInsertId().toLongLong();
    q.finish();
    sqlite3* h = rawHandle(db);
    if (h)
        rawExec(h, kRunCache);
    CardInsert insert(h);
    const auto failed = [&](const QString& why) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be written: %2").arg(shown(path_), why);
        db.rollback();
        return false;
    };
    if (!insert.ok())
        return failed(insert.error());
    for (const LedgerRow& r : run.rows)
        if (!insert.insert(num, r))
            return failed(insert.error());
    if (!db.commit())
        return fail(db.lastError());
    queries_->stations.clear();
    if (added)
        *added = true;
    return true;
}

// --- A run's rows as its sheets print.

namespace {

// What a row is made of: a sheet's contacts are handed over as these.
struct RowSource {
    std::string call;
    std::string myCall;
    std::string mode;
    std::string manager;
    OleDateTime start;
    uint64_t freqHz = 0;
};

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// As QString::trimmed trims an ASCII text.
std::string_view trimmedAscii(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// Sheets handed over together: the thread is woken once for many of them,
// so that it never takes turns with the run sheet by sheet.
struct RowBatch {
    std::vector<RowSource> rows;
    std::vector<size_t> sheetEnds; // rows' length after each sheet
};
constexpr size_t kBatchRows = 4096;

} // namespace

struct LedgerRecorder::State {
    Ledger* ledger = nullptr;
    sqlite3* h = nullptr;
    QslVia route = QslVia::Bureau;
    QString id;
    QString output;
    QDateTime printed;

    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<RowBatch> pending;
    RowBatch batch; // the sheets not yet handed over
    bool closing = false;
    bool closed = false;

    // The thread's until close, the run's after it.
    QByteArray body;                   // the rows' lines for the journal
    std::vector<qsizetype> sheetEnds;  // body's length after each sheet
    std::vector<size_t> rowEnds;       // rows after each sheet
    std::vector<qint64> lastIds;       // the last card's id after each sheet
    size_t rowCount = 0;
    bool began = false;
    bool streaming = false; // the rows so far are in the open transaction
    qint64 num = 0;         // the run's row in runs
    std::unique_ptr<CardInsert> insert;
    QsoRecord contact; // the row's contact, its other fields unused
    // writeAsciiRow's texts, kept from row to row.
    std::string station, start, band, key;
    uint64_t bandHz = 0;
    bool bandKnown = false;

    void work()
    {
        for (;;) {
            RowBatch next;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return closing || !pending.empty(); });
                if (pending.empty())
                    return;
                next = std::move(pending.front());
                pending.pop_front();
            }
            write(next);
        }
    }

    void write(const RowBatch& sheets)
    {
        if (!began) {
            began = true;
            streaming = begin();
            if (!streaming)
                stop();
        }
        size_t at = 0;
        for (const size_t end : sheets.sheetEnds) {
            for (; at < end; ++at)
                writeRow(sheets.rows[at]);
            sheetEnds.push_back(body.size());
            rowEnds.push_back(rowCount);
            lastIds.push_back(insert ? insert->lastId() : 0);
        }
    }

    void writeRow(const RowSource& source)
    {
        contact.call = source.call;
        contact.myCall = source.myCall;
        contact.mode = source.mode;
        contact.manager = source.manager;
        contact.startTime = source.start;
        contact.freqHz = source.freqHz;
        if (isAscii(source.call) && isAscii(source.myCall) && isAscii(source.mode) && isAscii(source.manager)) {
            writeAsciiRow(source);
            return;
        }
        const LedgerRow row = ledgerRowOf(contact, route);
        appendRowLine(body, row);
        ++rowCount;
        if (streaming && !insert->insert(num, row))
            stop();
    }

    // The same row as ledgerRowOf makes it, for texts whose bytes are their
    // UTF-8 already (nearly every contact): no QString on the way.
    void writeAsciiRow(const RowSource& source)
    {
        const std::string_view call = trimmedAscii(source.call), myCall = trimmedAscii(source.myCall),
                               mode = trimmedAscii(source.mode), manager = trimmedAscii(source.manager);
        station.assign(call);
        for (char& c : station)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        start = source.start.format("%Y-%m-%d %H:%M:%S");
        if (!bandKnown || source.freqHz != bandHz) {
            bandKnown = true;
            bandHz = source.freqHz;
            band = source.freqHz != 0 ? adifBandOf(source.freqHz).toStdString() : std::string();
        }
        key = queueContactKey(contact);
        body += "row ";
        appendWord(body, call);
        body += ' ';
        appendWord(body, myCall);
        body += ' ';
        appendWord(body, start);
        body += ' ';
        appendWord(body, mode);
        body += ' ';
        body += QByteArray::number(qint64(source.freqHz));
        body += ' ';
        appendWord(body, manager);
        body += route == QslVia::Direct ? " D\n" : " B\n";
        ++rowCount;
        const std::string_view routeText = route == QslVia::Direct ? "direct" : "bureau";
        if (streaming && !insert->insert(num, CardInsert::Utf8Row{call, myCall, start, band, mode, manager, routeText,
                                                                  station, key, qint64(source.freqHz)}))
            stop();
    }

    // The sheets so far go to the thread.
    void handOver()
    {
        if (batch.sheetEnds.empty())
            return;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            pending.push_back(std::move(batch));
        }
        batch = {};
        batch.rows.reserve(kBatchRows + 64);
        wake.notify_one();
    }

    // The transaction, the run's row (its time and count set at the
    // commit) and the statement for its cards.
    bool begin()
    {
        if (!h)
            return false;
        rawExec(h, kRunCache);
        if (!rawExec(h, "BEGIN IMMEDIATE"))
            return false;
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(h, "INSERT OR IGNORE INTO runs (id, printed, output, contacts) VALUES (?, ?, ?, 0)",
                                     -1, &st, nullptr) == SQLITE_OK;
        const QString at = printed.toString(QLatin1String(kTimeFormat));
        if (ok) {
            bindText(st, 1, id);
            bindText(st, 2, at);
            bindText(st, 3, output);
            ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(h) == 1;
        }
        sqlite3_finalize(st);
        if (!ok)
            return false;
        num = sqlite3_last_insert_rowid(h);
        insert = std::make_unique<CardInsert>(h);
        return insert->ok();
    }

    // Whatever the transaction holds goes.
    void stop()
    {
        insert.reset();
        if (h && !sqlite3_get_autocommit(h))
            rawExec(h, "ROLLBACK");
        streaming = false;
    }

    // The first `sheets` sheets' rows stay, with the run's time and count.
    bool commit(int sheets, size_t rows)
    {
        insert.reset();
        sqlite3_stmt* st = nullptr;
        bool ok = true;
        if (rows < rowCount) {
            ok = sqlite3_prepare_v2(h, "DELETE FROM cards WHERE run = ? AND id > ?", -1, &st, nullptr) == SQLITE_OK;
            if (ok) {
                sqlite3_bind_int64(st, 1, num);
                sqlite3_bind_int64(st, 2, lastIds[size_t(sheets) - 1]);
                ok = sqlite3_step(st) == SQLITE_DONE;
            }
            sqlite3_finalize(st);
            st = nullptr;
        }
        const QString at = printed.toString(QLatin1String(kTimeFormat));
        if (ok)
            ok = sqlite3_prepare_v2(h, "UPDATE runs SET printed = ?, output = ?, contacts = ? WHERE num = ?", -1, &st,
                                    nullptr) == SQLITE_OK;
        if (ok) {
            bindText(st, 1, at);
            bindText(st, 2, output);
            sqlite3_bind_int64(st, 3, qint64(rows));
            sqlite3_bind_int64(st, 4, num);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
        ok = ok && rawExec(h, "COMMIT");
        if (!ok)
            stop();
        streaming = false;
        return ok;
    }
};

LedgerRecorder::LedgerRecorder(std::unique_ptr<State> state) : d_(std::move(state)) {}

LedgerRecorder::~LedgerRecorder()
{
    close(d_->printed);
    d_->stop();
}

std::unique_ptr<LedgerRecorder> Ledger::startRun(QslVia route, const QString& output)
{
    auto state = std::make_unique<LedgerRecorder::State>();
    state->ledger = this;
    state->h = rawHandle(QSqlDatabase::database(connection_, false));
    state->route = route;
    state->id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    state->output = notNull(output);
    state->printed = QDateTime::currentDateTimeUtc();
    std::unique_ptr<LedgerRecorder> recorder(new LedgerRecorder(std::move(state)));
    LedgerRecorder::State* d = recorder->d_.get();
    d->thread = std::thread([d] { d->work(); });
    return recorder;
}

const QString& LedgerRecorder::runId() const
{
    return d_->id;
}

void LedgerRecorder::addContact(const QsoRecord& contact)
{
    if (d_->closed)
        return;
    d_->batch.rows.push_back(
        {contact.call, contact.myCall, contact.mode, contact.manager, contact.startTime, contact.freqHz});
}

void LedgerRecorder::endSheet()
{
    if (d_->closed)
        return;
    d_->batch.sheetEnds.push_back(d_->batch.rows.size());
    if (d_->batch.rows.size() >= kBatchRows)
        d_->handOver();
}

void LedgerRecorder::close(const QDateTime& printed)
{
    if (!d_->closed) {
        d_->handOver();
        {
            const std::lock_guard<std::mutex> lock(d_->mutex);
            d_->closing = true;
        }
        d_->wake.notify_one();
        if (d_->thread.joinable())
            d_->thread.join();
        d_->closed = true;
    }
    d_->printed = printed.toUTC();
}

size_t LedgerRecorder::rows(int sheets) const
{
    if (sheets <= 0 || d_->rowEnds.empty())
        return 0;
    return d_->rowEnds[std::min(size_t(sheets), d_->rowEnds.size()) - 1];
}

QByteArray LedgerRecorder::journalText(int sheets) const
{
    QByteArray text = runHeadLine(d_->id, d_->printed, d_->output);
    if (sheets > 0 && !d_->sheetEnds.empty())
        text.append(d_->body.constData(), d_->sheetEnds[std::min(size_t(sheets), d_->sheetEnds.size()) - 1]);
    return text;
}

bool LedgerRecorder::record(int sheets, QString* error, bool* added)
{
    if (added)
        *added = false;
    close(d_->printed);
    const size_t rows = this->rows(sheets);
    if (rows == 0) {
        d_->stop();
        return true;
    }
    if (d_->streaming) {
        if (d_->commit(std::min(sheets, int(d_->rowEnds.size())), rows)) {
            d_->ledger->queries_->stations.clear();
            if (added)
                *added = true;
            return true;
        }
    }
    // The thread could not write them: as any run is recorded.
    const std::optional<LedgerRun> run = decodeLedgerRun(journalText(sheets));
    if (!run) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be written: %2")
                         .arg(shown(d_->ledger->path()), Msg::tr("its rows do not read back"));
        return false;
    }
    return d_->ledger->record(*run, error, added);
}

std::optional<std::vector<LedgerRow>> Ledger::rows(const LedgerQuery& query, QString* error)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT call, my_call, start, band, mode, freq_hz, manager, route, runs.printed, "
                                 "runs.output, contact_key FROM cards JOIN runs ON runs.num = cards.run WHERE 1");
    if (!query.call.trimmed().isEmpty())
        sql += QStringLiteral(" AND instr(station, :call) > 0");
    if (query.since.isValid())
        sql += QStringLiteral(" AND runs.printed >= :since");
    sql += QStringLiteral(" ORDER BY cards.id");
    q.prepare(sql);
    if (!query.call.trimmed().isEmpty())
        q.bindValue(QStringLiteral(":call"), upperCall(query.call));
    if (query.since.isValid())
        q.bindValue(QStringLiteral(":since"), query.since.toString(QStringLiteral("yyyy-MM-dd")));
    if (!q.exec()) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError()));
        return std::nullopt;
    }
    std::vector<LedgerRow> out;
    while (q.next()) {
        LedgerRow r;
        r.call = q.value(0).toString();
        r.myCall = q.value(1).toString();
        r.start = q.value(2).toString();
        r.band = q.value(3).toString();
        r.mode = q.value(4).toString();
        r.freqHz = q.value(5).toLongLong();
        r.manager = q.value(6).toString();
        r.route = routeFrom(q.value(7).toString());
        r.printed = QDateTime::fromString(q.value(8).toString(), QLatin1String(kTimeFormat));
        r.printed.setTimeZone(QTimeZone::utc());
        r.output = q.value(9).toString();
        r.key = q.value(10).toString();
        out.push_back(std::move(r));
    }
    if (q.lastError().isValid()) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError()));
        return std::nullopt;
    }
    return out;
}

qint64 Ledger::rowCount()
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    return q.exec(QStringLiteral("SELECT count(*) FROM cards")) && q.next() ? q.value(0).toLongLong() : 0;
}

bool Ledger::holds(const QsoRecord& contact)
{
    return queries_->keysOf(upperCall(utf8::toQString(contact.call))).count(queueContactKey(contact)) != 0;
}

bool Ledger::hadCard(const std::string& call)
{
    return !queries_->keysOf(upperCall(utf8::toQString(call))).empty();
}

std::optional<QString> ledgerProblem(const QString& path)
{
    QString why;
    if (!Ledger::open(path, &why, true))
        return why;
    return std::nullopt;
}

QByteArray ledgerAdif(const std::vector<LedgerRow>& rows)
{
    QByteArray out = cardsSentHeader(QDateTime::currentDateTimeUtc());
    for (const LedgerRow& row : rows) {
        QsoRecord r;
        r.call = row.call.toStdString();
        r.myCall = row.myCall.toStdString();
        const QDateTime start = QDateTime::fromString(row.start, QLatin1String(kTimeFormat));
        if (start.isValid())
            r.startTime.setDateTime(start.date().year(), start.date().month(), start.date().day(), start.time().hour(),
                                    start.time().minute(), start.time().second());
        r.freqHz = uint64_t(std::max<qint64>(0, row.freqHz));
        r.mode = row.mode.toStdString();
        out += cardsSentRecords({r}, row.printed.date(), row.route);
    }
    return out;
}

bool Ledger::addLogbookRows(const std::vector<LogbookRowMark>& rows, QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const auto fail = [&](const QSqlError& e) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be written: %2").arg(shown(path_), sqlErrorText(e));
        db.rollback();
        return false;
    };
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(q.lastError());
    // Only runs from now on print these contacts for this import.
    if (!q.exec(QStringLiteral("SELECT coalesce(max(num), 0) FROM runs")) || !q.next())
        return fail(q.lastError());
    const qint64 afterRun = q.value(0).toLongLong();
    // A row imported again while it waits keeps its first import. Many
    // rows a statement, as record does.
    constexpr size_t kRowsPerInsert = 64;
    constexpr int kColumns = 8;
    const auto insertFor = [](size_t count) {
        QString sql = QStringLiteral("INSERT OR IGNORE INTO logbook_marks (logger, source, row_id, call, start, band, "
                                     "contact_key, after_run, state) VALUES ");
        for (size_t i = 0; i < count; ++i)
            sql += i == 0 ? QStringLiteral("(?,?,?,?,?,?,?,?,'waiting')") : QStringLiteral(",(?,?,?,?,?,?,?,?,'waiting')");
        return sql;
    };
    QSqlQuery full(db);
    if (rows.size() >= kRowsPerInsert && !full.prepare(insertFor(kRowsPerInsert)))
        return fail(full.lastError());
    for (size_t at = 0; at < rows.size(); at += kRowsPerInsert) {
        const size_t count = std::min(kRowsPerInsert, rows.size() - at);
        QSqlQuery rest(db);
        QSqlQuery& insert = count == kRowsPerInsert ? full : rest;
        if (count != kRowsPerInsert && !rest.prepare(insertFor(count)))
            return fail(rest.lastError());
        for (size_t i = 0; i < count; ++i) {
            const LogbookRowMark& r = rows[at + i];
            const int c = int(i) * kColumns;
            insert.bindValue(c, notNull(r.logger));
            insert.bindValue(c + 1, notNull(r.source));
            insert.bindValue(c + 2, r.rowId);
            insert.bindValue(c + 3, notNull(r.call));
            insert.bindValue(c + 4, notNull(r.start));
            insert.bindValue(c + 5, notNull(r.band));
            insert.bindValue(c + 6, notNull(r.key));
            insert.bindValue(c + 7, afterRun);
        }
        if (!insert.exec())
            return fail(insert.lastError());
    }
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

std::optional<std::vector<DueLogbookMark>> Ledger::dueLogbookMarks(QString* error)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    // The first run after the import that printed the contact's card.
    const bool prepared = q.prepare(QStringLiteral(
        "SELECT m.id, m.logger, m.source, m.row_id, m.call, m.start, m.band, m.contact_key, "
        "(SELECT c.route || ' ' || r.printed FROM cards c JOIN runs r ON r.num = c.run "
        " WHERE c.contact_key = m.contact_key AND c.run > m.after_run ORDER BY c.run LIMIT 1) AS printed "
        "FROM logbook_marks m WHERE m.state = 'waiting' AND printed IS NOT NULL ORDER BY m.id"));
    if (!prepared || !q.exec()) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError()));
        return std::nullopt;
    }
    std::vector<DueLogbookMark> out;
    while (q.next()) {
        DueLogbookMark m;
        m.id = q.value(0).toLongLong();
        m.row.logger = q.value(1).toString();
        m.row.source = q.value(2).toString();
        m.row.rowId = q.value(3).toLongLong();
        m.row.call = q.value(4).toString();
        m.row.start = q.value(5).toString();
        m.row.band = q.value(6).toString();
        m.row.key = q.value(7).toString();
        const QString printed = q.value(8).toString();
        const qsizetype space = printed.indexOf(' ');
        m.route = routeFrom(printed.left(space));
        QDateTime at = QDateTime::fromString(printed.mid(space + 1), QLatin1String(kTimeFormat));
        at.setTimeZone(QTimeZone::utc());
        m.printed = at.date();
        out.push_back(std::move(m));
    }
    if (q.lastError().isValid()) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError()));
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<LogbookRowMark>> Ledger::waitingLogbookRows(QString* error)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT logger, source, row_id, call, start, band, contact_key FROM logbook_marks "
                               "WHERE state = 'waiting' ORDER BY id"))) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be read: %2").arg(shown(path_), sqlErrorText(q.lastError()));
        return std::nullopt;
    }
    std::vector<LogbookRowMark> out;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(), q.value(3).toString(),
                       q.value(4).toString(), q.value(5).toString(), q.value(6).toString()});
    return out;
}

bool Ledger::settleLogbookMarks(const std::vector<qint64>& ids, bool marked, QString* error)
{
    if (ids.empty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const auto fail = [&](const QSqlError& e) {
        if (error)
            *error = Msg::tr("the ledger %1 cannot be written: %2").arg(shown(path_), sqlErrorText(e));
        db.rollback();
        return false;
    };
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(q.lastError());
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE logbook_marks SET state = ?, marked = ? WHERE id = ?")))
        return fail(update.lastError());
    const QString now = QDateTime::currentDateTimeUtc().toString(QLatin1String(kTimeFormat));
    for (qint64 id : ids) {
        update.bindValue(0, marked ? QStringLiteral("marked") : QStringLiteral("changed"));
        update.bindValue(1, now);
        update.bindValue(2, id);
        if (!update.exec())
            return fail(update.lastError());
    }
    if (!db.commit())
        return fail(db.lastError());
    return true;
}
