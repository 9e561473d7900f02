// Queue files (*.cwq): the line reader on any bytes, then every line it
// delivers through ParseLogLine, as the queue print does.

#include "fuzz_support.h"

#include "platform/c_runtime.h"
#include "qso/log_line.h"
#include "qso/print_queue.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::writeInput("queue.cwq", data, size);
    const auto lines = readNumberedQueueLines(path);
    FUZZ_CHECK(lines.has_value());

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const int lineCount = int(std::count(input.begin(), input.end(), '\n')) + (input.empty() || input.back() == '\n' ? 0 : 1);
    size_t delivered = 0;
    int previous = 0;
    for (const QueueLine& line : *lines) {
        FUZZ_CHECK(!line.text.empty());
        FUZZ_CHECK(line.text.find('\n') == std::string::npos);
        FUZZ_CHECK(crt::trimRight(line.text).size() == line.text.size());
        FUZZ_CHECK(line.number > previous && line.number <= lineCount);
        previous = line.number;
        delivered += line.text.size();
        QsoRecord record;
        ParseLogLine(line.text, record);
    }
    FUZZ_CHECK(delivered <= size);
    return 0;
}
