// cardwise-cli expand TEXT [FILE...] [--dde ITEM=VALUE ...]: a text object's
// field codes against the contacts of queue files, or against DDE values.

#include "cli_command.h"
#include "platform/ansi_text.h"
#include "qso/dde_link.h"
#include "qso/field_codes.h"
#include "queue_input.h"

#include <optional>

namespace {

// Delivers the value as the link's advise data would.
void adviseDde(DdeLink& link, const QString& assignment)
{
    const qsizetype eq = assignment.indexOf('=');
    const std::string item = ansi::fromQString(assignment.left(eq));
    const std::string value = ansi::fromQString(assignment.mid(eq + 1));
    DdeTransaction t;
    t.type = XTYP_ADVDATA;
    t.format = 1; // CF_TEXT
    t.itemName = queriedItemName(item);
    t.data = std::string_view(value);
    if (ddeItemIndex(*t.itemName) < 0)
        printError(QString("cardwise-cli: '%1' is not a DDE item; its value is ignored").arg(assignment.left(eq)));
    link.DdeCallback(t);
    link.ddeActive = 1;
}

} // namespace

int runExpand(const QStringList& args)
{
    std::optional<QString> text;
    QStringList files;
    QStringList assignments;
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (options && (a == "--dde" || a.startsWith("--dde="))) {
            QString assignment = a == "--dde" ? (i + 1 < args.size() ? args[++i] : QString()) : a.mid(6);
            if (!assignment.contains('='))
                return usageError("expand");
            assignments.append(assignment);
        } else if (options && a == "--") {
            options = false;
        } else if (options && a.startsWith("--") && a.size() > 2) {
            return usageError("expand");
        } else if (!text) {
            text = a;
        } else {
            files.append(a);
        }
    }
    if (!text)
        return usageError("expand");

    DdeLink link;
    for (const QString& assignment : assignments)
        adviseDde(link, assignment);

    QsoList list;
    const bool allRead = forEachQueueRecord(
        files, [&](const QString&, const QueueLine&, bool accepted, const QsoRecord& record) {
            if (accepted)
                list.append(record);
        });
    const std::string expanded = ExpandFieldCodes(ansi::fromQString(*text), {files.isEmpty() ? nullptr : &list, &link});
    printOut(ansi::toQString(expanded).toUtf8() + '\n');
    return allRead ? 0 : 1;
}
