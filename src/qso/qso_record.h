#pragma once
// One contact (QSO) and the ordered list of the contacts that one card or
// one label shows. Texts are bytes of the ANSI code page.

#include "qso/ole_date_time.h"

#include <cstdint>
#include <string>
#include <vector>

struct QsoRecord {
    // Set in flags by a successful ParseLogLine.
    static constexpr uint32_t kParsedFlag = 2;

    QsoRecord();

    std::string myCall;
    std::string call;
    OleDateTime startTime; // the current local date and time
    OleDateTime endTime;   // the current local date and time
    OleDateTime date1;     // the zero date: not set
    OleDateTime date2;
    OleDateTime date3;
    OleDateTime date4;
    uint32_t freqHz = 0;
    uint32_t freq2Hz = 0;
    std::string extra9;
    std::string mode;
    std::string rstSent;
    std::string rstRcvd;
    std::string exchSent;
    std::string exchRcvd;
    std::string name;
    std::string qth;
    std::string notes;
    std::string qslInfo;
    std::string manager;
    std::string domain;
    std::string country;
    std::string iota;
    std::string loc;
    std::string extra26;
    uint32_t flags = 0;

    friend bool operator==(const QsoRecord&, const QsoRecord&) = default;
};

class QsoList {
public:
    int count() const { return int(records_.size()); }
    bool isEmpty() const { return records_.empty(); }

    // 0 <= index < count().
    const QsoRecord& at(int index) const { return records_[size_t(index)]; }

    // Returns the index of the new record.
    int append(QsoRecord record);
    // False (and nothing changes) when index is not that of a record.
    bool replace(int index, QsoRecord record);
    void clear() { records_.clear(); }

private:
    std::vector<QsoRecord> records_;
};
