// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/contact_preview.h"

#include "qso/field_codes.h"
#include "qso/log_line.h"
#include "qso/print_queue.h"

#include <algorithm>

namespace {

// As the queue print keeps of a line.
constexpr size_t kPreviewLineLength = kMaxLogLineBytes;

} // namespace

void ContactPreview::refresh(const PrintQueue& queue, const QStringList& files)
{
    records_.clear();
    file_.clear();
    shownCount_ = -1;
    for (const QString& name : files) {
        QueueLineReader reader(queue.queueFilePath(name), kPreviewLineLength);
        QueueLine line;
        while (int(records_.size()) < kContactsPerCard && reader.next(line)) {
            QsoRecord record;
            // A line the print would skip is no contact of the card.
            if (parseQueueLine(line, record))
                records_.push_back(std::move(record));
        }
        if (!records_.empty()) {
            file_ = name;
            return;
        }
    }
}

const QsoList& ContactPreview::contacts(int perCard) const
{
    const int count = records_.empty() ? 1 : std::clamp(perCard, 1, int(records_.size()));
    if (count != shownCount_) {
        shown_.clear();
        if (records_.empty())
            shown_.append(sampleContact());
        for (int i = 0; i < count && i < int(records_.size()); ++i)
            shown_.append(records_[size_t(i)]);
        shownCount_ = count;
    }
    return shown_;
}

QsoRecord ContactPreview::sampleContact()
{
    // N0CALL is the radio amateurs' call sign for "nobody"; a fixed date
    // keeps the sample the same every day.
    QsoRecord r;
    r.myCall = "MY0CALL";
    r.call = "N0CALL";
    r.startTime.setDateTime(2026, 1, 1, 12, 34, 0);
    r.endTime = r.startTime;
    r.freqHz = 14074000;
    r.mode = "FT8";
    r.rstSent = "-10";
    r.rstRcvd = "-12";
    r.name = "Sample";
    r.qth = "Anytown";
    r.loc = "JO00AA";
    r.country = "Sample Country";
    r.domain = "EU";
    r.iota = "EU-000";
    r.manager = "MY0QSL";
    r.qslInfo = "PSE QSL TNX";
    r.notes = "Sample contact";
    return r;
}
