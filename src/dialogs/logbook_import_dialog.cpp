// SPDX-License-Identifier: GPL-3.0-or-later
#include "logbook_import_dialog.h"

#include "qso/cqrlog_logbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

LogbookImportDialog::LogbookImportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Import from Logbook"));
    auto* layout = new QVBoxLayout(this);

    auto* source = new QGroupBox(tr("Logbook"));
    auto* form = new QFormLayout(source);
    logger_ = new QComboBox;
    logger_->addItem(QStringLiteral("QLog"), int(LogbookKind::QLog));
    logger_->addItem(QStringLiteral("CQRLOG"), int(LogbookKind::Cqrlog));
    form->addRow(tr("&Logger:"), logger_);
    auto* file = new QHBoxLayout;
    database_ = new QLineEdit;
    auto* browse = new QPushButton(tr("&Browse..."));
    file->addWidget(database_, 1);
    file->addWidget(browse);
    auto* fileLabel = new QLabel(tr("&Database file:"));
    fileLabel->setBuddy(database_);
    form->addRow(fileLabel, file);
    found_ = new QLabel;
    found_->setWordWrap(true);
    form->addRow(QString(), found_);
    server_ = new QWidget;
    auto* serverForm = new QFormLayout(server_);
    serverForm->setContentsMargins(0, 0, 0, 0);
    host_ = new QLineEdit;
    host_->setToolTip(tr("A host name, or the path of the server's local socket"));
    port_ = new QSpinBox;
    port_->setRange(0, 65535);
    port_->setSpecialValueText(tr("default"));
    user_ = new QLineEdit;
    password_ = new QLineEdit;
    password_->setEchoMode(QLineEdit::Password);
    schema_ = new QLineEdit(QStringLiteral("cqrlog001"));
    serverForm->addRow(tr("&Server or socket:"), host_);
    serverForm->addRow(tr("&Port:"), port_);
    serverForm->addRow(tr("&User:"), user_);
    serverForm->addRow(tr("Pass&word:"), password_);
    serverForm->addRow(tr("Log &database:"), schema_);
    form->addRow(server_);
    layout->addWidget(source);

    auto* which = new QGroupBox(tr("Contacts"));
    auto* choices = new QVBoxLayout(which);
    all_ = new QRadioButton(tr("&All contacts"));
    requested_ = new QRadioButton(tr("Only contacts whose card is &requested (QSL_SENT R or Q)"));
    notSent_ = new QRadioButton(tr("Only contacts whose card is &not sent yet (QSL_SENT not Y or I)"));
    requested_->setChecked(true);
    choices->addWidget(all_);
    choices->addWidget(requested_);
    choices->addWidget(notSent_);
    auto* dates = new QHBoxLayout;
    sinceOn_ = new QCheckBox(tr("&From"));
    since_ = new QDateEdit(QDate::currentDate().addYears(-1));
    untilOn_ = new QCheckBox(tr("&to"));
    until_ = new QDateEdit(QDate::currentDate());
    for (QDateEdit* d : {since_, until_}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    for (auto [on, date] : {std::pair{sinceOn_, since_}, std::pair{untilOn_, until_}}) {
        date->setEnabled(false);
        connect(on, &QCheckBox::toggled, date, &QWidget::setEnabled);
    }
    dates->addWidget(sinceOn_);
    dates->addWidget(since_);
    dates->addWidget(untilOn_);
    dates->addWidget(until_);
    dates->addStretch();
    choices->addLayout(dates);
    auto* call = new QFormLayout;
    myCall_ = new QLineEdit;
    call->addRow(tr("My call, for contacts that do not name it:"), myCall_);
    choices->addLayout(call);
    skipConfirmed_ = new QCheckBox(tr("Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)"));
    skipElectronic_ = new QCheckBox(tr("Leave out contacts whose card goes electronically (QSL_SENT_VIA E)"));
    firstCardOnly_ = new QCheckBox(tr("Only the first card for each station (leave out stations in the ledger of cards sent)"));
    again_ = new QCheckBox(tr("Queue again contacts whose card the ledger of cards sent holds"));
    for (QCheckBox* c : {skipConfirmed_, skipElectronic_, firstCardOnly_, again_})
        choices->addWidget(c);
    layout->addWidget(which);

    auto* counting = new QHBoxLayout;
    auto* countButton = new QPushButton(tr("&Count"));
    count_ = new QLabel;
    count_->setWordWrap(true);
    counting->addWidget(countButton);
    counting->addWidget(count_, 1);
    layout->addLayout(counting);
    auto* note = new QLabel(tr("After a print run, Cardwise marks the printed contacts sent in the logbook; it asks "
                               "before it first writes to a database."));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import into Queue"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(countButton, &QPushButton::clicked, this, [this] { count(); });
    connect(logger_, &QComboBox::currentIndexChanged, this, [this] { showKind(); });
    connect(database_, &QLineEdit::textChanged, this, [this] { showKind(); });
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("QLog's Database"), database_->text(),
                                                          tr("SQLite databases (*.db *.sqlite)") + QStringLiteral(";;") +
                                                              tr("All Files (*)"));
        if (!path.isEmpty())
            database_->setText(path);
    });
    database_->setText(defaultQLogDatabase());
    showCqrlogDefaults();
    showKind();
}

void LogbookImportDialog::setSettingsFile(const QString& settingsFile)
{
    settingsFile_ = settingsFile;
    showCqrlogDefaults();
    showKind();
}

void LogbookImportDialog::showCqrlogDefaults()
{
    QString note;
    const LogbookLocation own = cqrlogDefaultLocation(&note, settingsFile_);
    cqrlogNote_ = note;
    host_->setText(own.socket.isEmpty() ? own.host : own.socket);
    port_->setValue(own.socket.isEmpty() ? own.port : 0);
    user_->setText(own.user);
    schema_->setText(own.database);
    password_->setPlaceholderText(own.password.isEmpty() ? QString() : tr("as CQRLOG's settings hold it"));
}

void LogbookImportDialog::showKind()
{
    const bool file = LogbookKind(logger_->currentData().toInt()) == LogbookKind::QLog;
    database_->setEnabled(file);
    server_->setVisible(!file);
    if (file)
        found_->setText(QFileInfo(database_->text()).isFile()
                            ? tr("QLog's database is there.")
                            : tr("There is no database at %1.").arg(QDir::toNativeSeparators(database_->text())));
    else
        found_->setText(tr("From CQRLOG's settings: %1.").arg(cqrlogNote_));
    count_->clear();
}

void LogbookImportDialog::setChoices(const LogbookImportChoices& c)
{
    logger_->setCurrentIndex(logger_->findData(int(c.kind)));
    if (!c.where.path.isEmpty())
        database_->setText(c.where.path);
    // A server chosen before; else CQRLOG's own, as its settings say.
    if (!c.where.socket.isEmpty() || !c.where.host.isEmpty()) {
        host_->setText(c.where.socket.isEmpty() ? c.where.host : c.where.socket);
        port_->setValue(c.where.socket.isEmpty() ? c.where.port : 0);
    }
    if (!c.where.user.isEmpty())
        user_->setText(c.where.user);
    if (!c.where.database.isEmpty())
        schema_->setText(c.where.database);
    all_->setChecked(!c.filter.requestedOnly && !c.filter.notSentOnly);
    requested_->setChecked(c.filter.requestedOnly);
    notSent_->setChecked(c.filter.notSentOnly);
    sinceOn_->setChecked(c.filter.since.isValid());
    if (c.filter.since.isValid())
        since_->setDate(c.filter.since);
    untilOn_->setChecked(c.filter.until.isValid());
    if (c.filter.until.isValid())
        until_->setDate(c.filter.until);
    myCall_->setText(c.options.myCall);
    skipConfirmed_->setChecked(c.options.skipConfirmed);
    skipElectronic_->setChecked(c.options.skipElectronic);
    firstCardOnly_->setChecked(c.options.firstCardOnly);
    again_->setChecked(c.options.again);
    showKind();
}

LogbookImportChoices LogbookImportDialog::choices() const
{
    LogbookImportChoices c;
    c.kind = LogbookKind(logger_->currentData().toInt());
    if (c.kind == LogbookKind::QLog) {
        c.where.path = database_->text().trimmed();
    } else {
        const QString server = host_->text().trimmed();
        if (server.startsWith(QLatin1Char('/'))) {
            c.where.socket = server;
        } else {
            c.where.host = server;
            c.where.port = port_->value();
        }
        c.where.user = user_->text().trimmed();
        c.where.password = password_->text();
        c.where.database = schema_->text().trimmed();
    }
    c.filter.requestedOnly = requested_->isChecked();
    c.filter.notSentOnly = notSent_->isChecked();
    if (sinceOn_->isChecked())
        c.filter.since = since_->date();
    if (untilOn_->isChecked())
        c.filter.until = until_->date();
    c.options.selection = c.filter.requestedOnly ? AdifSelection::Requested
                          : c.filter.notSentOnly ? AdifSelection::NotSent
                                                 : AdifSelection::All;
    c.options.myCall = myCall_->text().trimmed().toUpper();
    c.options.skipConfirmed = skipConfirmed_->isChecked();
    c.options.skipElectronic = skipElectronic_->isChecked();
    c.options.firstCardOnly = firstCardOnly_->isChecked();
    c.options.again = again_->isChecked();
    return c;
}

std::optional<int> LogbookImportDialog::count()
{
    const LogbookImportChoices c = choices();
    QString why;
    // No question: the password line is here.
    const std::unique_ptr<LogbookSource> source = openLogbook(c.kind, c.where, &why, settingsFile_, nullptr);
    std::optional<std::vector<LogbookRow>> rows;
    if (source)
        rows = source->read(c.filter, &why);
    if (!rows) {
        count_->setText(why);
        return std::nullopt;
    }
    count_->setText(tr("%n contact(s) in the logbook match these choices.", nullptr, int(rows->size())));
    return int(rows->size());
}
