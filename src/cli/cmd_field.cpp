// cardwise-cli field CODE FILE...: one field of every accepted record.

#include "cli_command.h"
#include "platform/ansi_text.h"
#include "qso/field_format.h"
#include "queue_input.h"

int runField(const QStringList& args)
{
    bool ok = false;
    const int code = args.isEmpty() ? 0 : args.front().toInt(&ok);
    if (!ok || args.size() < 2)
        return usageError("field");
    const bool allRead = forEachQueueRecord(
        args.mid(1), [&](const QString&, const QueueLine&, bool accepted, const QsoRecord& record) {
            if (accepted)
                printOut(ansi::toQString(FormatField(record, code)).toUtf8() + '\n');
        });
    return allRead ? 0 : 1;
}
