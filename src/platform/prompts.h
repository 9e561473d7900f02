// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generic modal asks (message boxes, questions, the file, colour and
// font dialogs, the number prompt) go through Prompts: the program hands
// down one built on Qt's dialogs, the command-line tool one that writes
// messages to stderr, and tests a scripted one, so nothing ever blocks on a
// dialog that nobody can answer. Whoever owns one passes it to what asks;
// there is no process-wide one. The program's own dialogs are asked for
// through the editor's interfaces above this layer.

#include "color.h"
#include "geometry.h"
#include "log_font.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class MessageIcon { None, Exclamation, Information, Question };
enum class Answer { Yes, No, Cancel };

struct FileDialogRequest {
    QString title;           // "Open", "Save As"; empty for the platform's default
    QStringList filters;     // Qt filter entries, e.g. "Cardwise files (*.qsl)"
    QString initialPath;     // proposed file name or starting folder
    QString defaultSuffix;   // added to a name typed without extension ("qsl")
    bool fileMustExist = false;
};

struct FontChoice {
    LogFont font;    // height in length units (0.001 in), as a text stores it
    ColorRef color = 0;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with the caption "Cardwise" and an OK button.
    virtual void message(const QString& text, MessageIcon icon = MessageIcon::Exclamation) = 0;
    // Yes, No and Cancel buttons.
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // Yes and No buttons; true for Yes. defaultAnswer is the default button
    // (what Enter presses): No where Yes destroys something.
    virtual bool askYesNo(const QString& text, Answer defaultAnswer = Answer::Yes) = 0;
    // A question with buttons of its own, in this order: the first is the
    // default (what Enter presses), the last the escape. The index of the
    // one pressed. Unless a kind of prompts shows its own, the Yes, No and
    // Cancel question stands for three buttons.
    virtual int askChoice(const QString& text, const QStringList& buttons);

    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;

    // An open-file dialog with choices under the file list: one of a few
    // options and a line of text. On OK the file, with the options as the
    // user left them. Without its own dialog an implementation asks for the
    // file alone and leaves the options unchanged.
    struct FileOptions {
        QStringList choices; // the options' texts
        int choice = 0;
        QString textLabel;   // the text line's label
        QString text;
        // Boxes to tick below them, each on or off.
        struct Check {
            QString text;
            bool on = false;
        };
        QList<Check> checks;
    };
    virtual std::optional<QString> openFileNameWithOptions(const FileDialogRequest& request, FileOptions& options);
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<ColorRef> chooseColor(ColorRef initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;

    // The number prompt: a whole number between minimum and maximum; anything
    // else is refused with a message and the prompt stays open.
    virtual std::optional<int> askNumber(const QString& prompt, int value, int minimum, int maximum) = 0;

    // A password: the question, a line that does not show what is typed,
    // OK and Cancel. None on Cancel; whoever asks keeps it no longer than
    // the one use. Without a dialog of its own nothing is asked.
    virtual std::optional<QString> askPassword(const QString& question);
};

// Writes messages to stderr and answers every question with No / Cancel.
class HeadlessPrompts : public Prompts {
public:
    void message(const QString& text, MessageIcon icon) override;
    Answer askYesNoCancel(const QString& text) override;
    bool askYesNo(const QString& text, Answer defaultAnswer = Answer::Yes) override;
    std::optional<QString> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<ColorRef> chooseColor(ColorRef) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<int> askNumber(const QString&, int, int, int) override { return std::nullopt; }
};
