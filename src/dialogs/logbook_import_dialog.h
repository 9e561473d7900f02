// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File -> Import from Logbook...: the logger, its database (found where
// the logger keeps it), which contacts, and how many there are before
// anything is queued. CQRLOG's server, account and log start from
// CQRLOG's own settings; a password typed here serves the one import and
// is never kept.

#include "qso/adif_import.h"
#include "qso/logbook.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

struct LogbookImportChoices {
    LogbookKind kind = LogbookKind::QLog;
    LogbookLocation where;
    LogbookFilter filter;
    ImportOptions options; // selection, my call and the boxes; no ledger
};

class LogbookImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit LogbookImportDialog(QWidget* parent = nullptr);

    // Cardwise's settings file: the account on CQRLOG's own server. CQRLOG's
    // fields start from where CQRLOG's settings point (cqrlogDefaultLocation).
    void setSettingsFile(const QString& settingsFile);

    // Shown as the dialog opens (the settings' last choices); the
    // password is never among them.
    void setChoices(const LogbookImportChoices& choices);
    LogbookImportChoices choices() const;

    // Reads the database with the choices and shows how many contacts
    // they take; none (and the reason shown) when it cannot be read.
    std::optional<int> count();

    QComboBox* loggerBox() const { return logger_; }
    QLineEdit* databaseEdit() const { return database_; }
    QLineEdit* serverEdit() const { return host_; }
    QSpinBox* portBox() const { return port_; }
    QLineEdit* userEdit() const { return user_; }
    QLineEdit* logDatabaseEdit() const { return schema_; }
    QLabel* foundLabel() const { return found_; }
    QLineEdit* passwordEdit() const { return password_; }
    QRadioButton* requestedButton() const { return requested_; }
    QRadioButton* notSentButton() const { return notSent_; }
    QCheckBox* sinceBox() const { return sinceOn_; }
    QDateEdit* sinceEdit() const { return since_; }
    QLabel* countLabel() const { return count_; }

private:
    void showKind();
    void showCqrlogDefaults();

    QComboBox* logger_;
    QLineEdit* database_;
    QLabel* found_;
    QWidget* server_;
    QLineEdit* host_;
    QSpinBox* port_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* schema_;
    QRadioButton* all_;
    QRadioButton* requested_;
    QRadioButton* notSent_;
    QCheckBox* sinceOn_;
    QDateEdit* since_;
    QCheckBox* untilOn_;
    QDateEdit* until_;
    QLineEdit* myCall_;
    QCheckBox* skipConfirmed_;
    QCheckBox* skipElectronic_;
    QCheckBox* firstCardOnly_;
    QCheckBox* again_;
    QLabel* count_;
    QString settingsFile_;
    QString cqrlogNote_;
};
