// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QLog database made by the test: the tables schema_versions and
// contacts as QLog's schema version 44 has them (the contact columns a QSL
// card and its marks touch, and those around them), WAL journal, with
// contacts in every state of qsl_sent. Real SQLite through Qt SQL.

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

#include <vector>

struct QLogContact {
    QString callsign;
    QString start; // as QLog writes it: "2024-05-04T09:12:00.000Z"
    QString band;
    double freq = 0; // MHz
    QString mode;
    QString qslSent; // Y N R Q I, or null
    QString qslVia;
    QString qslSentVia;
    QString station = "PA3XY";
    QString lotwRcvd;
};

// Every qsl_sent state, a manager, a card sent direct, one confirmed on LoTW.
inline std::vector<QLogContact> qlogContacts()
{
    return {
        {"DL1ABC", "2024-05-04T09:12:00.000Z", "20m", 14.074, "FT8", "R", "", "", "PA3XY", ""},
        {"G4XYZ", "2024-05-04T09:31:15.000Z", "20m", 14.0745, "FT8", "Q", "M0MGR", "D", "PA3XY", "Y"},
        {"JA1QQ", "2024-05-05T07:12:00.000Z", "40m", 7.074, "FT8", "N", "", "", "PA3XY", ""},
        {"K1ZZZ", "2024-05-06T18:00:00.000Z", "15m", 21.074, "CW", "Y", "", "B", "PA3XY", ""},
        {"VK2AA", "2024-05-06T19:00:00.000Z", "15m", 21.02, "CW", "I", "", "", "PA3XY", ""},
        {"ZS6BB", "2024-05-07T20:00:00.000Z", "10m", 28.074, "FT8", QString(), "", "", "PA3XY", ""},
        {"OH2CC", "2024-05-08T06:05:00.000Z", "20m", 14.2, "SSB", "R", "", "", "PA3XY", ""},
    };
}

inline QString qlogSql(const QString& text)
{
    if (text.isNull())
        return "NULL";
    QString quoted = text;
    return "'" + quoted.replace("'", "''") + "'";
}

// Writes the database at path; false (with a test failure) when it cannot.
inline bool makeQLogDatabase(const QString& path, const std::vector<QLogContact>& contacts, int version = 44)
{
    static QAtomicInteger<int> serial;
    const QString name = QString("qlog-fixture-%1").arg(serial.fetchAndAddRelaxed(1));
    bool ok = true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open()) {
            ADD_FAILURE() << db.lastError().text().toStdString();
            return false;
        }
        QSqlQuery q(db);
        const QStringList schema = {
            "PRAGMA journal_mode = WAL",
            "CREATE TABLE schema_versions (version INTEGER PRIMARY KEY, updated DATETIME)",
            "CREATE TABLE contacts (id INTEGER PRIMARY KEY, start_time DATETIME, end_time DATETIME, "
            "callsign VARCHAR(20) NOT NULL, rst_sent VARCHAR(10), rst_rcvd VARCHAR(10), freq DOUBLE, "
            "band VARCHAR(10), mode VARCHAR(20), submode VARCHAR(20), name VARCHAR(100), qth VARCHAR(100), "
            "gridsquare VARCHAR(12), dxcc INTEGER, country VARCHAR(64), cont VARCHAR(2), cqz INTEGER, ituz INTEGER, "
            "prefix VARCHAR(32), state VARCHAR(2), cnty VARCHAR(32), iota VARCHAR(10), "
            "qsl_rcvd VARCHAR(1), qsl_rdate DATE, qsl_sent VARCHAR(1), qsl_sdate DATE, "
            "qsl_rcvd_via VARCHAR(1), qsl_sent_via VARCHAR(1), qsl_via VARCHAR(64), qslmsg TEXT, "
            "lotw_qsl_rcvd VARCHAR(1), lotw_qslrdate DATE, lotw_qsl_sent VARCHAR(1), lotw_qslsdate DATE, "
            "eqsl_qsl_rcvd VARCHAR(1), eqsl_qslrdate DATE, eqsl_qsl_sent VARCHAR(1), eqsl_qslsdate DATE, "
            "tx_pwr DOUBLE, station_callsign VARCHAR(32), operator VARCHAR(32), my_gridsquare VARCHAR(12), "
            "comment TEXT, fields JSON, "
            "clublog_qso_upload_date DATE, clublog_qso_upload_status VARCHAR(1), "
            "hrdlog_qso_upload_date DATE, hrdlog_qso_upload_status VARCHAR(1))",
            "CREATE INDEX start_time_idx ON contacts (start_time)",
            "CREATE INDEX callsign_idx ON contacts (callsign)",
        };
        for (const QString& s : schema)
            if (!q.exec(s)) {
                ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
                ok = false;
            }
        db.transaction();
        for (int v = 1; v <= version; ++v)
            q.exec(QString("INSERT INTO schema_versions VALUES (%1, '2024-01-01 00:00:00')").arg(v));
        for (const QLogContact& c : contacts) {
            const QString sql =
                QString("INSERT INTO contacts (start_time, end_time, callsign, rst_sent, rst_rcvd, freq, band, mode, "
                        "name, qth, qsl_sent, qsl_rcvd, qsl_via, qsl_sent_via, lotw_qsl_rcvd, station_callsign, "
                        "comment, clublog_qso_upload_status) VALUES (%1, %1, %2, '599', '579', %3, %4, %5, 'Op', "
                        "'Town', %6, 'N', %7, %8, %9, %10, 'tnx', 'Y')")
                    .arg(qlogSql(c.start), qlogSql(c.callsign), QString::number(c.freq, 'g', 12), qlogSql(c.band),
                         qlogSql(c.mode), qlogSql(c.qslSent), qlogSql(c.qslVia.isEmpty() ? QString() : c.qslVia),
                         qlogSql(c.qslSentVia.isEmpty() ? QString() : c.qslSentVia),
                         qlogSql(c.lotwRcvd.isEmpty() ? QString() : c.lotwRcvd))
                    .arg(qlogSql(c.station));
            if (!q.exec(sql)) {
                ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
                ok = false;
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Every row, every column, as text: compared before and after.
inline std::vector<QStringList> qlogRows(const QString& path)
{
    static QAtomicInteger<int> serial;
    const QString name = QString("qlog-rows-%1").arg(serial.fetchAndAddRelaxed(1));
    std::vector<QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec("SELECT * FROM contacts ORDER BY id"));
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.record().fieldName(i) + "=" + (q.value(i).isNull() ? QString("<null>") : q.value(i).toString());
            rows.push_back(row);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}
