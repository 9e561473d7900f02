// ParseLogLine on any bytes: never more than the 1023 characters it keeps,
// and the parsed flag says exactly whether the line was accepted. An
// accepted record then prints every field, as a card with it would.

#include "fuzz_support.h"

#include "qso/field_format.h"
#include "qso/log_line.h"

#include <algorithm>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    QsoRecord record;
    const bool accepted = ParseLogLine(line, record);
    FUZZ_CHECK(accepted == ((record.flags & QsoRecord::kParsedFlag) != 0));

    const std::string_view kept = line.substr(0, std::min(line.find('\0'), size_t(1023)));
    if (accepted)
        FUZZ_CHECK(std::count(kept.begin(), kept.end(), ';') >= 19);
    for (const std::string* text : {&record.myCall, &record.call, &record.mode, &record.name, &record.extra26})
        FUZZ_CHECK(text->size() <= kept.size());

    if (accepted)
        for (int code = 0; code <= 41; ++code)
            FormatField(record, code);

    // Whatever follows the 1023rd character is lost, so it cannot matter.
    if (size > 1023) {
        QsoRecord cut;
        FUZZ_CHECK(ParseLogLine(line.substr(0, 1023), cut) == accepted);
        FUZZ_CHECK(cut.call == record.call && cut.extra26 == record.extra26 && cut.freqHz == record.freqHz);
    }
    return 0;
}
