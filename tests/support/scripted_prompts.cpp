// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_prompts.h"

#include <gtest/gtest.h>

namespace {

template <typename Queue>
typename Queue::value_type take(Queue& queue, const char* what, typename Queue::value_type fallback)
{
    if (queue.empty()) {
        ADD_FAILURE() << "unscripted " << what;
        return fallback;
    }
    typename Queue::value_type value = queue.front();
    queue.pop_front();
    return value;
}

} // namespace

void ScriptedPrompts::message(const QString& text, MessageIcon)
{
    messages << text;
}

Answer ScriptedPrompts::askYesNoCancel(const QString& text)
{
    questions << text;
    return take(yesNoCancel, "Yes/No/Cancel question", Answer::Cancel);
}

bool ScriptedPrompts::askYesNo(const QString& text, Answer defaultAnswer)
{
    questions << text;
    yesNoDefaults.push_back(defaultAnswer);
    return take(yesNo, "Yes/No question", false);
}

std::optional<QString> ScriptedPrompts::openFileName(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    const QString name = take(fileNames, "file dialog", QString());
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

std::optional<QString> ScriptedPrompts::saveFileName(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    const QString name = take(fileNames, "file dialog", QString());
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

std::optional<QString> ScriptedPrompts::openFileNameWithOptions(const FileDialogRequest& request, FileOptions& options)
{
    fileOptionsShown.push_back(options);
    const std::optional<QString> path = openFileName(request);
    const auto edit = take(fileOptionEdits, "file dialog options", std::function<void(FileOptions&)>());
    if (path && edit)
        edit(options);
    return path;
}

std::optional<ColorRef> ScriptedPrompts::chooseColor(ColorRef)
{
    return take(colors, "colour dialog", std::optional<ColorRef>());
}

std::optional<FontChoice> ScriptedPrompts::chooseFont(const FontChoice&)
{
    return take(fonts, "font dialog", std::optional<FontChoice>());
}

std::optional<int> ScriptedPrompts::askNumber(const QString& prompt, int value, int minimum, int maximum)
{
    numberPrompts.push_back(prompt);
    numberRequests.push_back({value, minimum, maximum});
    return take(numbers, "number prompt", std::optional<int>());
}

std::optional<QString> ScriptedPrompts::askPassword(const QString& question)
{
    passwordQuestions << question;
    if (passwords.empty()) {
        ADD_FAILURE() << "unscripted password question";
        return std::nullopt;
    }
    const QString answer = passwords.front().value_or(QString());
    const bool given = passwords.front().has_value();
    passwords.pop_front();
    if (!given)
        return std::nullopt;
    return answer;
}

std::optional<Size> ScriptedPrompts::editCardSize(Size)
{
    return take(cardSizes, "card size dialog", std::optional<Size>());
}

std::optional<LabelSheet> ScriptedPrompts::editLabelSheet(const LabelSheet&)
{
    if (labelSheets.empty()) {
        ADD_FAILURE() << "unscripted label sheet dialog";
        return std::nullopt;
    }
    std::optional<LabelSheet> sheet;
    sheet.swap(labelSheets.front());
    labelSheets.pop_front();
    return sheet;
}

bool ScriptedPrompts::editQslData(QslDataFields& fields)
{
    auto edit = take(qslEdits, "QSL data dialog", std::function<bool(QslDataFields&)>());
    return edit ? edit(fields) : false;
}

int ScriptedPrompts::popupMenu(const std::vector<PopupMenuItem>& items)
{
    menus.push_back(items);
    if (whileMenuShown)
        whileMenuShown();
    return take(menuChoices, "pop-up menu", 0);
}
