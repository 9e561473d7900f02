// SPDX-License-Identifier: GPL-3.0-or-later
#include "prompts.h"

#include <algorithm>
#include <cstdio>

std::optional<QString> Prompts::openFileNameWithOptions(const FileDialogRequest& request, FileOptions&)
{
    return openFileName(request);
}

std::optional<QString> Prompts::askPassword(const QString&)
{
    return std::nullopt;
}

int Prompts::askChoice(const QString& text, const QStringList& buttons)
{
    const int last = std::max(0, int(buttons.size()) - 1);
    switch (askYesNoCancel(text)) {
    case Answer::Yes: return 0;
    case Answer::No: return std::min(1, last);
    case Answer::Cancel: break;
    }
    return last;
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

bool HeadlessPrompts::askYesNo(const QString& text, Answer)
{
    message(text, MessageIcon::Question);
    return false;
}
