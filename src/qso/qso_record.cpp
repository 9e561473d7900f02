#include "qso/qso_record.h"

#include <utility>

QsoRecord::QsoRecord()
    : startTime(OleDateTime::currentLocal()), endTime(startTime)
{
}

void textsToUtf8(QsoRecord& record, TextEncoding from)
{
    forEachText(record, [from](std::string& text) {
        if (from == TextEncoding::Windows1252)
            text = ansi::toUtf8(text);
        else
            // A long line is cut at its byte limit, which may fall inside a letter.
            text.resize(ansi::withoutCutSequence(text).size());
    });
}

std::optional<QsoRecord> recordInAnsi(const QsoRecord& record)
{
    std::optional<QsoRecord> out(record);
    bool representable = true;
    forEachText(*out, [&representable](std::string& text) {
        if (!representable)
            return;
        std::optional<std::string> ansiText = ansi::utf8ToAnsi(text);
        if (ansiText)
            text = std::move(*ansiText);
        else
            representable = false;
    });
    if (!representable)
        out.reset();
    return out;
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
