// ADIF logs, both forms: the reader splits any bytes into records or says
// why it cannot, and never reports records together with an error.

#include "fuzz_support.h"

#include "qso/adif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const AdifReadResult result = readAdif(bytes);
    if (!result.ok()) {
        FUZZ_CHECK(result.records.empty());
        return 0;
    }
    FUZZ_CHECK(result.incomplete >= 0);
    for (const AdifRecord& record : result.records) {
        FUZZ_CHECK(!record.fields.empty());
        for (const AdifField& field : record.fields) {
            FUZZ_CHECK(!field.name.isEmpty());
            FUZZ_CHECK(field.name == field.name.toUpper());
        }
    }
    return 0;
}
