// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prompts and EditorPrompts for tests: records every message and question,
// answers from queues the test fills. A question nobody scripted fails the
// test and is answered with Cancel / No. Hand it to what the test builds:
// the state (CardwiseState::setPrompts), the editor (EditorUi::setPrompts),
// LoadPicture, the dialogs (PropertyDialogContext::prompts, the media and
// number dialogs, QtPrompts::setInnerPrompts, CColorSwatch::setPrompts).

#include "platform/prompts.h"
#include "view/editor_prompts.h"
#include "view/qsl_entry.h"

#include <deque>
#include <functional>
#include <optional>

class ScriptedPrompts : public Prompts, public EditorPrompts {
public:
    // What the program showed or asked, in order.
    QStringList messages;
    QStringList questions;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::vector<PopupMenuItem>> menus;
    std::vector<QString> numberPrompts;
    struct NumberRequest {
        int value, minimum, maximum;
    };
    std::vector<NumberRequest> numberRequests; // beside numberPrompts
    std::vector<Answer> yesNoDefaults;          // the default button of each askYesNo

    // Scripted answers, taken from the front.
    std::deque<Answer> yesNoCancel;
    std::deque<bool> yesNo;
    std::deque<QString> fileNames; // an empty name cancels the dialog
    // The user's changes to openFileNameWithOptions's options, after the file.
    std::deque<std::function<void(FileOptions&)>> fileOptionEdits;
    std::vector<FileOptions> fileOptionsShown;
    std::deque<std::optional<ColorRef>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<std::optional<int>> numbers;
    std::deque<std::optional<QString>> passwords; // none: Cancel
    QStringList passwordQuestions;
    std::deque<std::optional<Size>> cardSizes;
    std::deque<std::optional<LabelSheet>> labelSheets;
    std::deque<std::function<bool(QslDataFields&)>> qslEdits;
    std::deque<int> menuChoices;
    std::function<void()> whileMenuShown; // runs while a pop-up menu is open

    void message(const QString& text, MessageIcon icon) override;
    Answer askYesNoCancel(const QString& text) override;
    bool askYesNo(const QString& text, Answer defaultAnswer = Answer::Yes) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<QString> openFileNameWithOptions(const FileDialogRequest& request, FileOptions& options) override;
    std::optional<ColorRef> chooseColor(ColorRef initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<int> askNumber(const QString& prompt, int value, int minimum, int maximum) override;
    std::optional<QString> askPassword(const QString& question) override;
    std::optional<Size> editCardSize(Size size) override;
    std::optional<LabelSheet> editLabelSheet(const LabelSheet& sheet) override;
    bool editQslData(QslDataFields& fields) override;
    int popupMenu(const std::vector<PopupMenuItem>& items) override;
};
