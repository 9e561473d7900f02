// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's answers to what the document and its objects ask: the
// object menu, the property dialogs it keeps open per object, the save
// question and the file dialogs, and the media setup dialogs. The generic
// asks go through Prompts, the editor's own through EditorPrompts; the
// dialogs come from the factory the application hands over.

#include "card/document_ui.h"
#include "card/object_ui.h"
#include "card/picture_loader.h"
#include "view/editor_prompts.h"
#include "view/object_dialogs.h"

#include <functional>
#include <map>
#include <memory>

class EditorUi : public ObjectUi, public DocumentUi {
public:
    // repaint invalidates the view without erasing.
    explicit EditorUi(std::function<void()> repaint);
    // Closes every open dialog without repainting.
    ~EditorUi() override;

    EditorUi(const EditorUi&) = delete;
    EditorUi& operator=(const EditorUi&) = delete;

    void setDialogFactory(ObjectDialogFactory* factory) { factory_ = factory; }
    // Where messages, questions and file dialogs go, and where the menu and
    // the editor's own dialogs are asked (both borrowed); the headless
    // prompts until set.
    void setPrompts(Prompts* prompts, EditorPrompts* editorPrompts)
    {
        prompts_ = prompts;
        editorPrompts_ = editorPrompts;
    }
    Prompts& prompts() const override { return prompts_ ? *prompts_ : headlessPrompts_; }
    EditorPrompts& editorPrompts() const { return editorPrompts_ ? *editorPrompts_ : EditorPrompts::headless(); }
    // True while an object's menu is open: the pointer is an arrow then.
    bool menuOpen() const { return menuOpen_; }
    // The OK command of the object's open dialog, if any (it closes).
    void acceptDialog(CGrBase& object);
    // The object's open dialog, or null.
    ObjectDialog* dialogOf(const CGrBase& object) const;
    // Whether any dialog is open, and a number that changes with every
    // dialog opened: what one dialog changes is one undo step.
    bool anyDialogOpen() const { return !dialogs_.empty(); }
    int dialogSession() const { return dialogsOpened_; }

    int showContextMenu(CGrBase& object) override;
    // The menu of a right click on an empty spot of the card; the chosen
    // command or 0.
    int showCardMenu(bool gridShown);
    // Whether a command of the menus can run now (the view's answer);
    // without one every item is enabled.
    void setCommandEnabled(std::function<bool(int command)> enabled) { commandEnabled_ = std::move(enabled); }
    void openDialog(CGrBase& object) override;
    void closeDialog(CGrBase& object) override;
    void refreshDialog(CGrBase& object) override;
    bool hasDialog(const CGrBase& object) const override;
    // The window's background decodes of large pictures; each one done
    // repaints.
    PictureLoader* pictureLoader() override { return &pictures_; }

    Answer askSaveChanges(const QString& name) override;
    std::optional<QString> saveAsPath(const QString& proposed) override;
    std::optional<QString> pictureFile() override;
    std::optional<Size> editCardSize(Size size) override;
    bool editCardSetup(CardSetup& setup) override;
    std::optional<LabelSheet> editLabelSheet(const LabelSheet& sheet) override;

private:
    std::function<void()> repaint_;
    std::function<bool(int)> commandEnabled_;
    ObjectDialogFactory* factory_ = nullptr;
    Prompts* prompts_ = nullptr;
    mutable HeadlessPrompts headlessPrompts_;
    EditorPrompts* editorPrompts_ = nullptr;
    std::map<const CGrBase*, std::unique_ptr<ObjectDialog>> dialogs_;
    bool menuOpen_ = false;
    int dialogsOpened_ = 0;
    PictureLoader pictures_;
};
