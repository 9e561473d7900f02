// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's Prompts and EditorPrompts: every question on Qt's dialogs
// and ours.

#include "dialogs/command_sender.h"
#include "platform/prompts.h"
#include "view/editor_prompts.h"

#include <QDir>
#include <QPointer>
#include <QWidget>

class IniFile;
struct DisplayUnits;
class QFileDialog;

class QtPrompts : public Prompts, public EditorPrompts {
public:
    // settings: where the dialogs remember their position (may be null);
    // sendCommand: how the "units" buttons reach the main window; units:
    // the display unit the media dialogs show, which outlives this.
    QtPrompts(IniFile* settings, CommandSender sendCommand, const DisplayUnits& units);

    // The window the dialogs stay on top of; none gives free-standing ones.
    void setParentWindow(QWidget* window) { parent_ = window; }

    // What the dialogs it opens ask in turn (a refused number's message, the
    // font dialog's colour swatch): these prompts unless another is set.
    void setInnerPrompts(Prompts* inner) { inner_ = inner; }

    void message(const QString& text, MessageIcon icon = MessageIcon::Exclamation) override;
    Answer askYesNoCancel(const QString& text) override;
    int askChoice(const QString& text, const QStringList& buttons) override;
    bool askYesNo(const QString& text, Answer defaultAnswer = Answer::Yes) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> openFileNameWithOptions(const FileDialogRequest& request, FileOptions& options) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    std::optional<ColorRef> chooseColor(ColorRef initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<int> askNumber(const QString& prompt, int value, int minimum, int maximum) override;
    std::optional<QString> askPassword(const QString& question) override;

    // The editor's own dialogs and the object menu.
    std::optional<Size> editCardSize(Size size) override;
    bool editCardSetup(CardSetup& setup) override;
    std::optional<LabelSheet> editLabelSheet(const LabelSheet& sheet) override;
    bool editQslData(QslDataFields& fields) override;
    int popupMenu(const std::vector<PopupMenuItem>& items) override;

    // Where the next file dialog starts when its request names no folder:
    // the folder of the last file chosen, at first the user's home.
    const QString& lastFolder() const { return lastFolder_; }

private:
    std::optional<QString> fileName(const FileDialogRequest& request, bool save);
    QString startPath(const QString& initialPath) const;
    // Runs the dialog; the chosen file's folder becomes the last one.
    std::optional<QString> chosenFile(QFileDialog& dialog);
    Prompts& inner() { return inner_ ? *inner_ : *this; }

    IniFile* settings_;
    const DisplayUnits& units_;
    CommandSender sendCommand_;
    QPointer<QWidget> parent_;
    Prompts* inner_ = nullptr;
    QString lastFolder_ = QDir::homePath();
};
