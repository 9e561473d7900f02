#include "prompts.h"

#include <cstdio>

namespace {

Prompts* installed = nullptr;

} // namespace

Prompts& Prompts::instance()
{
    static HeadlessPrompts headless;
    return installed ? *installed : headless;
}

void Prompts::install(Prompts* prompts)
{
    installed = prompts;
}

std::optional<QString> Prompts::openFileNameWithOptions(const FileDialogRequest& request, FileOptions&)
{
    return openFileName(request);
}

void HeadlessPrompts::message(const QString& text, MessageIcon)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

Answer HeadlessPrompts::askYesNoCancel(const QString& text)
{
    message(text, MessageIcon::Question);
    return Answer::Cancel;
}

bool HeadlessPrompts::askYesNo(const QString& text)
{
    message(text, MessageIcon::Question);
    return false;
}
