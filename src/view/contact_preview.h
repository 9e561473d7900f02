// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Show contact data": what the card shows on screen while the user has no
// QSL data of his own. That is the first card the queue print would make
// (the first contacts of the first queue file, in the order the queue
// prints), or a built-in sample contact while the queue holds none. Only
// the screen shows it; paper always gets what the QSL data says.

#include "qso/qso_record.h"

#include <QString>
#include <QStringList>
#include <vector>

class PrintQueue;

class ContactPreview {
public:
    enum class Source { Queue, Sample };

    // Reads the queue again: up to a card's worth of contacts of the first
    // of files (the queue's files in the run's order) that holds a contact.
    void refresh(const PrintQueue& queue, const QStringList& files);

    // The first perCard contacts (at least one), as the first card shows
    // them. The list lives until the next refresh or call.
    const QsoList& contacts(int perCard) const;
    Source source() const { return records_.empty() ? Source::Sample : Source::Queue; }
    // The queue file the contacts come from; empty for the sample.
    const QString& fileName() const { return file_; }

    static QsoRecord sampleContact();

private:
    std::vector<QsoRecord> records_;
    QString file_;
    mutable QsoList shown_;
    mutable int shownCount_ = -1;
};
