// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private MariaDB server for the tests: a fresh data folder made by
// mariadb-install-db in a temporary folder, a mariadbd on its own socket
// there (no network), running as the user the test runs as, stopped and
// removed when the object goes. Its root account has no password.

#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class MariadbServer {
public:
    // A running server, or none with the reason the test is skipped.
    static std::unique_ptr<MariadbServer> start(QString& reason);
    ~MariadbServer();

    MariadbServer(const MariadbServer&) = delete;
    MariadbServer& operator=(const MariadbServer&) = delete;

    QString socket() const { return socket_; }
    QString user() const { return QStringLiteral("root"); }

    // An open QMYSQL connection of the given name as root, into database
    // (none: no default database); not open when it fails (see lastError).
    QSqlDatabase connect(const QString& name, const QString& database = QString()) const;

    // Runs the statements (separated by ";" at a line's end) on db; false
    // with the failing statement and the server's error in *error.
    static bool run(QSqlDatabase& db, const QString& statements, QString* error);

private:
    MariadbServer() = default;
    bool stop();

    std::unique_ptr<QTemporaryDir> dir_;
    QString socket_;
    QString admin_;
    QProcess server_;
};

// Skips the test with the reason unless a server starts.
#define MARIADB_SERVER_OR_SKIP(name)                                                                                   \
    QString name##Reason;                                                                                              \
    const std::unique_ptr<MariadbServer> name##Owned = MariadbServer::start(name##Reason);                             \
    if (!name##Owned)                                                                                                  \
        GTEST_SKIP() << name##Reason.toStdString();                                                                    \
    MariadbServer& name = *name##Owned
