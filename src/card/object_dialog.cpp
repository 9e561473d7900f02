#include "object_dialog.h"

namespace {

ObjectDialogHost* installedHost = nullptr;

} // namespace

ObjectDialogHost* ObjectDialogHost::instance()
{
    return installedHost;
}

void ObjectDialogHost::install(ObjectDialogHost* host)
{
    installedHost = host;
}
