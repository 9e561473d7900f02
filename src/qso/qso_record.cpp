#include "qso/qso_record.h"

#include <utility>

QsoRecord::QsoRecord()
    : startTime(OleDateTime::currentLocal()), endTime(startTime)
{
}

int QsoList::append(QsoRecord record)
{
    records_.push_back(std::move(record));
    return count() - 1;
}

bool QsoList::replace(int index, QsoRecord record)
{
    if (index < 0 || index >= count())
        return false;
    records_[size_t(index)] = std::move(record);
    return true;
}
