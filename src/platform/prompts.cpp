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

std::optional<Prompts::FileWithOption> Prompts::openFileNameWithOption(const FileDialogRequest& request,
                                                                       const QString&, bool checked)
{
    const std::optional<QString> path = openFileName(request);
    if (!path)
        return std::nullopt;
    return FileWithOption{*path, checked};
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
