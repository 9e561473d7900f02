#include "cli_command.h"

int runVersion(const QStringList&)
{
    printOut("Cardwise 1.0\n");
    return 0;
}
