// SPDX-License-Identifier: GPL-3.0-or-later
#include "mariadb_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

QString findProgram(const QStringList& names)
{
    const QStringList extra{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                            QStringLiteral("/usr/libexec"), QStringLiteral("/usr/bin")};
    for (const QString& name : names) {
        QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            path = QStandardPaths::findExecutable(name, extra);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString userName()
{
    const passwd* pw = getpwuid(geteuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QString tail(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    return QString::fromLocal8Bit(all.right(600)).trimmed();
}

} // namespace

std::unique_ptr<MariadbServer> MariadbServer::start(QString& reason)
{
    const QString install = findProgram({QStringLiteral("mariadb-install-db"), QStringLiteral("mysql_install_db")});
    const QString daemon = findProgram({QStringLiteral("mariadbd"), QStringLiteral("mysqld")});
    const QString admin = findProgram({QStringLiteral("mariadb-admin"), QStringLiteral("mysqladmin")});
    if (install.isEmpty() || daemon.isEmpty() || admin.isEmpty()) {
        reason = QStringLiteral("MariaDB's server is not installed (mariadb-server: mariadb-install-db, mariadbd, "
                                "mariadb-admin)");
        return nullptr;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        reason = QStringLiteral("Qt SQL's MySQL driver is not installed (libqt6sql6-mysql)");
        return nullptr;
    }
    const QString user = userName();
    if (user.isEmpty()) {
        reason = QStringLiteral("this process's user has no name");
        return nullptr;
    }

    std::unique_ptr<MariadbServer> s(new MariadbServer);
    // A short folder: a socket's path has room for about 100 bytes.
    const QString base = QFileInfo(QStringLiteral("/tmp")).isDir() ? QStringLiteral("/tmp") : QDir::tempPath();
    s->dir_ = std::make_unique<QTemporaryDir>(base + QStringLiteral("/cardwise-mariadb-XXXXXX"));
    if (!s->dir_->isValid()) {
        reason = QStringLiteral("no temporary folder for the server: %1").arg(s->dir_->errorString());
        return nullptr;
    }
    const QString dir = s->dir_->path();
    const QString data = dir + QStringLiteral("/data");
    s->socket_ = dir + QStringLiteral("/sock");
    s->admin_ = admin;

    // A server clears stale temporary files from its temporary folder at
    // its start: each of ours has a folder of its own.
    const QString tmp = dir + QStringLiteral("/tmp");
    if (!QDir().mkpath(tmp)) {
        reason = QStringLiteral("cannot make %1").arg(tmp);
        return nullptr;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);

    QProcess init;
    init.setProcessEnvironment(env);
    init.setProcessChannelMode(QProcess::MergedChannels);
    init.start(install, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                         QStringLiteral("--user=") + user, QStringLiteral("--auth-root-authentication-method=normal"),
                         QStringLiteral("--skip-test-db"), QStringLiteral("--skip-name-resolve"),
                         QStringLiteral("--tmpdir=") + tmp});
    if (!init.waitForFinished(120000) || init.exitStatus() != QProcess::NormalExit || init.exitCode() != 0) {
        reason = QStringLiteral("mariadb-install-db failed: %1")
                     .arg(QString::fromLocal8Bit(init.readAll().right(600)).trimmed());
        return nullptr;
    }

    const QString errorLog = dir + QStringLiteral("/error.log");
    s->server_.setProcessEnvironment(env);
    // A test that is killed (a timeout) takes its server with it.
    s->server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    s->server_.setProcessChannelMode(QProcess::MergedChannels);
    s->server_.setStandardOutputFile(QProcess::nullDevice());
    s->server_.start(daemon, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                              QStringLiteral("--socket=") + s->socket_, QStringLiteral("--skip-networking"),
                              QStringLiteral("--user=") + user, QStringLiteral("--pid-file=") + dir + "/pid",
                              QStringLiteral("--log-error=") + errorLog, QStringLiteral("--innodb-buffer-pool-size=32M"),
                              QStringLiteral("--skip-name-resolve"), QStringLiteral("--tmpdir=") + tmp});
    if (!s->server_.waitForStarted(30000)) {
        reason = QStringLiteral("mariadbd does not start: %1").arg(s->server_.errorString());
        return nullptr;
    }
    const QDeadlineTimer deadline(60000);
    for (;;) {
        if (s->server_.state() == QProcess::NotRunning) {
            reason = QStringLiteral("mariadbd stopped at once: %1").arg(tail(errorLog));
            return nullptr;
        }
        if (QFileInfo::exists(s->socket_))
            break;
        if (deadline.hasExpired()) {
            reason = QStringLiteral("mariadbd made no socket within a minute: %1").arg(tail(errorLog));
            return nullptr; // the destructor stops it
        }
        QThread::msleep(50);
    }
    return s;
}

bool MariadbServer::stop()
{
    if (server_.state() == QProcess::NotRunning)
        return true;
    QProcess shutdown;
    shutdown.start(admin_, {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket_,
                            QStringLiteral("--user=root"), QStringLiteral("shutdown")});
    shutdown.waitForFinished(30000);
    if (server_.waitForFinished(60000))
        return true;
    server_.terminate();
    if (server_.waitForFinished(10000))
        return true;
    server_.kill();
    return server_.waitForFinished(10000);
}

MariadbServer::~MariadbServer()
{
    stop();
}

QSqlDatabase MariadbServer::connect(const QString& name, const QString& database) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket_);
    db.setUserName(user());
    if (!database.isEmpty())
        db.setDatabaseName(database);
    db.open();
    return db;
}

bool MariadbServer::run(QSqlDatabase& db, const QString& statements, QString* error)
{
    QString current;
    const QStringList lines = statements.split(QLatin1Char('\n'));
    QSqlQuery q(db);
    for (const QString& line : lines) {
        current += line + QLatin1Char('\n');
        if (!line.trimmed().endsWith(QLatin1Char(';')))
            continue;
        const QString statement = current.trimmed();
        current.clear();
        if (statement == QLatin1String(";"))
            continue;
        if (!q.exec(statement)) {
            if (error)
                *error = statement + QStringLiteral(": ") + q.lastError().text();
            return false;
        }
    }
    if (!current.trimmed().isEmpty() && !q.exec(current.trimmed())) {
        if (error)
            *error = current.trimmed() + QStringLiteral(": ") + q.lastError().text();
        return false;
    }
    return true;
}
