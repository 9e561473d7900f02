#include "qso/log_line.h"

#include "platform/c_runtime.h"

namespace {

// Lines are cut to what the 1024-byte working buffer holds.
constexpr size_t kMaxLine = 1023;

class FieldReader {
public:
    explicit FieldReader(std::string_view line) : rest_(line) {}

    // The next field, up to its ";"; false when there is no ";" left.
    bool next(std::string_view& field)
    {
        const size_t end = rest_.find(';');
        if (end == std::string_view::npos)
            return false;
        field = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool hasAnother() const { return rest_.find(';') != std::string_view::npos; }

private:
    std::string_view rest_;
};

std::string trimmedRight(std::string_view s)
{
    return std::string(crt::trimRight(s));
}

// "%d"; 0 when no number is read.
int scanNumber(std::string_view field)
{
    size_t pos = 0;
    int value = 0;
    return crt::scanInt(field, pos, 0, value) ? value : 0;
}

// "%4d%2d%2d": a date at 00:00, or the zero date without three numbers.
OleDateTime scanDate(std::string_view field)
{
    size_t pos = 0;
    int y = 0, m = 0, d = 0;
    OleDateTime date;
    if (crt::scanInt(field, pos, 4, y) && crt::scanInt(field, pos, 2, m) && crt::scanInt(field, pos, 2, d))
        date.setDate(y, m, d);
    return date;
}

} // namespace

bool ParseLogLine(std::string_view line, QsoRecord& r)
{
    // The working buffer is a C string: it ends at a zero byte.
    line = line.substr(0, line.find('\0')).substr(0, kMaxLine);
    r.flags &= ~QsoRecord::kParsedFlag;
    FieldReader fields(line);
    std::string_view f;

    if (!fields.next(f))
        return false;
    r.myCall = std::string(f);

    if (!fields.next(f))
        return false;
    r.call = std::string(crt::trimRight(crt::trimLeft(f)));

    if (!fields.next(f))
        return false;
    {
        // "%4d%2d%2d%2d%2d%2d": all six numbers or the line is rejected.
        static constexpr int kWidths[6] = {4, 2, 2, 2, 2, 2};
        size_t pos = 0;
        int v[6] = {};
        for (int i = 0; i < 6; ++i)
            if (!crt::scanInt(f, pos, kWidths[i], v[i]))
                return false;
        r.startTime.setDateTime(v[0], v[1], v[2], v[3], v[4], v[5]);
    }

    if (!fields.next(f))
        return false;
    const int duration = f.empty() ? 0 : scanNumber(f);
    r.endTime = r.startTime;
    r.endTime.addMinutes(duration);

    if (!fields.next(f))
        return false;
    r.date1 = scanDate(f);
    if (!fields.next(f))
        return false;
    r.date2 = scanDate(f);

    if (!fields.next(f))
        return false;
    int a = scanNumber(f);
    if (!fields.next(f))
        return false;
    int b = scanNumber(f);
    if (a == 0)
        a = b;
    if (b == 0)
        b = a;
    r.freqHz = uint32_t(a);
    r.freq2Hz = uint32_t(b);

    for (std::string* text : {&r.extra9, &r.mode, &r.rstSent, &r.rstRcvd, &r.exchSent, &r.exchRcvd, &r.name, &r.qth,
                              &r.notes, &r.domain, &r.manager}) {
        if (!fields.next(f))
            return false;
        *text = trimmedRight(f);
    }

    if (!fields.hasAnother()) {
        r.country.clear();
        r.iota.clear();
        r.loc.clear();
    } else {
        fields.next(f);
        r.country = trimmedRight(f);
        if (!fields.next(f))
            return false;
        r.iota = trimmedRight(f);
        // In the longer forms the duration counts seconds.
        r.endTime = r.startTime;
        r.endTime.addSeconds(duration);

        if (!fields.hasAnother()) {
            r.loc.clear();
        } else {
            fields.next(f);
            r.loc = trimmedRight(f);
            if (!fields.hasAnother()) {
                r.qslInfo.clear();
                r.extra26.clear();
                r.date3 = OleDateTime::zero();
                r.date4 = OleDateTime::zero();
            } else {
                fields.next(f);
                r.qslInfo = trimmedRight(f);
                if (!fields.next(f))
                    return false;
                r.date3 = scanDate(f);
                if (!fields.next(f))
                    return false;
                r.date4 = scanDate(f);
                if (!fields.next(f))
                    return false;
                r.extra26 = trimmedRight(f);
            }
        }
    }

    r.flags |= QsoRecord::kParsedFlag;
    return true;
}
