// SPDX-License-Identifier: GPL-3.0-or-later
#include "qso/logbook.h"

#include "qso/cqrlog_logbook.h"
#include "qso/qlog_logbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(Logbook)
};
} // namespace

QString logbookKindName(LogbookKind kind)
{
    return kind == LogbookKind::QLog ? QStringLiteral("qlog") : QStringLiteral("cqrlog");
}

std::optional<LogbookKind> logbookKindFromName(const QString& name)
{
    if (name.compare(QLatin1String("qlog"), Qt::CaseInsensitive) == 0)
        return LogbookKind::QLog;
    if (name.compare(QLatin1String("cqrlog"), Qt::CaseInsensitive) == 0)
        return LogbookKind::Cqrlog;
    return std::nullopt;
}

QString defaultQLogDatabase()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(QStringLiteral("hamradio/QLog/qlog.db"));
}

QString logbookSourceKey(LogbookKind kind, const LogbookLocation& where)
{
    if (kind == LogbookKind::QLog) {
        const QFileInfo info(where.path);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    }
    const QString server = where.host.isEmpty() ? where.socket : where.host + ':' + QString::number(where.port);
    return where.user + '@' + server + '/' + where.database;
}

LogbookLocation logbookLocationFromKey(LogbookKind kind, const QString& key)
{
    LogbookLocation where;
    if (kind == LogbookKind::QLog) {
        where.path = key;
        return where;
    }
    const qsizetype at = key.indexOf('@');
    const qsizetype slash = key.lastIndexOf('/');
    if (at < 0 || slash < at)
        return where;
    where.user = key.left(at);
    where.database = key.mid(slash + 1);
    const QString server = key.mid(at + 1, slash - at - 1);
    const qsizetype colon = server.lastIndexOf(':');
    if (server.startsWith('/') || colon < 0) {
        where.socket = server;
    } else {
        where.host = server.left(colon);
        where.port = server.mid(colon + 1).toInt();
    }
    return where;
}

std::unique_ptr<LogbookSource> openLogbook(LogbookKind kind, const LogbookLocation& where, QString* error,
                                           const QString& settingsFile)
{
    if (kind == LogbookKind::QLog)
        return openQLog(where, error);
    return openCqrlog(completeCqrlogLocation(where, settingsFile), error);
}

std::unique_ptr<LogbookSource> openLogbook(LogbookKind kind, const LogbookLocation& where, QString* error,
                                           const QString& settingsFile, const LogbookPasswordQuestion& askPassword)
{
    if (kind == LogbookKind::QLog)
        return openQLog(where, error);
    LogbookLocation full = completeCqrlogLocation(where, settingsFile);
    QString why;
    bool refused = false;
    std::unique_ptr<LogbookSource> source = openCqrlog(full, CqrlogOptions{}, &why, &refused);
    for (int asked = 0; !source && refused && askPassword && asked < 3; ++asked) {
        const QString server = full.host.isEmpty()
                                   ? QDir::toNativeSeparators(full.socket)
                                   : full.host + (full.port > 0 ? QStringLiteral(":%1").arg(full.port) : QString());
        const QString question =
            asked == 0 ? Msg::tr("CQRLOG's database server %1 wants the password of %2 for the log %3.")
                             .arg(server, full.user, full.database)
                       : Msg::tr("The server %1 refused the password of %2 for the log %3; try again.")
                             .arg(server, full.user, full.database);
        const std::optional<QString> password = askPassword(question);
        if (!password)
            break;
        full.password = *password;
        source = openCqrlog(full, CqrlogOptions{}, &why, &refused);
    }
    if (!source && refused)
        why += QStringLiteral("; ") + Msg::tr("the server wants a password that CQRLOG's settings do not hold");
    if (error)
        *error = why;
    return source;
}
