#include "dialogs/qsl_data_dialog.h"

#include "dialogs/dialog_units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

CQslDataDialog::CQslDataDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("QSL data"));
    DialogTemplate t(this, 203, 133);
    struct Box {
        const char* label;
        int x, y, cx;
    };
    // Template order is tab order; labels sit right-aligned left of their box.
    static constexpr Box kBoxes[] = {
        {"Call", 32, 7, 65}, {"via", 140, 7, 55}, {"Date", 32, 27, 65}, {"UTC", 140, 27, 55},
        {"Freq", 32, 47, 65}, {"Mode", 140, 47, 55}, {"RST", 32, 67, 65},
    };
    int i = 0;
    for (const Box& b : kBoxes) {
        t.label(QString::fromLatin1(b.label), b.x - 32, b.y + 3, 29, 8, Qt::AlignRight);
        boxes_[size_t(i++)] = t.edit(b.x, b.y, b.cx, 14);
    }
    t.label(QStringLiteral("QSL Comments"), 7, 90, 66, 8, Qt::AlignLeft);
    boxes_[7] = t.edit(75, 87, 111, 14);

    QPushButton* cancel = t.button(QStringLiteral("Cancel"), 75, 112, 50, 14);
    QPushButton* ok = t.button(QStringLiteral("OK"), 146, 112, 50, 14, true);
    connect(ok, &QPushButton::clicked, this, &CQslDataDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CQslDataDialog::reject);
}

std::array<QString*, 8> CQslDataDialog::texts()
{
    return {&call, &via, &date, &utc, &freq, &mode, &rst, &comments};
}

void CQslDataDialog::setFields(const QslDataFields& f)
{
    call = f.call;
    via = f.via;
    date = f.date;
    utc = f.utc;
    freq = f.freq;
    mode = f.mode;
    rst = f.rst;
    comments = f.comments;
}

QslDataFields CQslDataDialog::fields() const
{
    return {call, via, date, utc, freq, mode, rst, comments};
}

void CQslDataDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const auto fields = texts();
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(*fields[i]);
}

void CQslDataDialog::accept()
{
    const auto fields = texts();
    for (size_t i = 0; i < boxes_.size(); ++i)
        *fields[i] = boxes_[i]->text();
    QDialog::accept();
}
