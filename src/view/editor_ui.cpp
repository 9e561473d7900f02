// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/editor_ui.h"

#include "card/decoder/picture_decoder.h"
#include "card/gr_base.h"
#include "platform/commands.h"
#include "platform/prompts.h"

#include <utility>
#include <vector>

#include <QCoreApplication>

namespace {
// The context of this file's messages in the translations.
struct Msg {
    Q_DECLARE_TR_FUNCTIONS(EditorUi)
};
} // namespace

EditorUi::EditorUi(std::function<void()> repaint) : repaint_(std::move(repaint))
{
    QObject::connect(&pictures_, &PictureLoader::decoded, &pictures_, [this] {
        if (repaint_)
            repaint_();
    });
}

EditorUi::~EditorUi()
{
    // One by one, so a dialog going away never sees the map half-destroyed.
    while (!dialogs_.empty()) {
        std::unique_ptr<ObjectDialog> closing = std::move(dialogs_.begin()->second);
        dialogs_.erase(dialogs_.begin());
    }
}

int EditorUi::showContextMenu(CGrBase& object)
{
    std::vector<PopupMenuItem> items{
        {Msg::tr("Edit"), Cmd::EditObject, false},
        {Msg::tr("Delete"), Cmd::DeleteObject, false},
        {Msg::tr("Duplicate"), Cmd::DuplicateObject, false},
        {Msg::tr("Move to the Bottom"), Cmd::MoveToBottom, false},
        {Msg::tr("Move to the Top"), Cmd::MoveToTop, false},
        {Msg::tr("Enable Print"), Cmd::EnablePrint, object.printEnabled != 0},
    };
    const auto item = [this](const QString& text, int command) {
        return PopupMenuItem(text, command, false, !commandEnabled_ || commandEnabled_(command));
    };
    // The clipboard and the layers one step at a time, after the entries
    // above in their order.
    items.push_back(PopupMenuItem::separator());
    items.push_back(item(Msg::tr("Cut"), Cmd::EditCut));
    items.push_back(item(Msg::tr("Copy"), Cmd::EditCopy));
    items.push_back(item(Msg::tr("Paste"), Cmd::EditPaste));
    items.push_back(PopupMenuItem::separator());
    items.push_back(item(Msg::tr("Lock"), Cmd::LockObject));
    PopupMenuItem order(Msg::tr("Order"), 0);
    order.submenu = {item(Msg::tr("To Top"), Cmd::MoveToTop), item(Msg::tr("Raise"), Cmd::RaiseObject),
                     item(Msg::tr("Lower"), Cmd::LowerObject), item(Msg::tr("To Bottom"), Cmd::MoveToBottom)};
    items.push_back(std::move(order));
    menuOpen_ = true;
    const int chosen = editorPrompts().popupMenu(items);
    menuOpen_ = false;
    return chosen;
}

int EditorUi::showCardMenu(bool gridShown)
{
    const auto item = [this](const QString& text, int command) {
        return PopupMenuItem(text, command, false, !commandEnabled_ || commandEnabled_(command));
    };
    const std::vector<PopupMenuItem> items{item(Msg::tr("Paste"), Cmd::EditPaste),
                                           item(Msg::tr("Select All"), Cmd::EditSelectAll),
                                           PopupMenuItem::separator(),
                                           PopupMenuItem(Msg::tr("Grid"), Cmd::ViewGrid, gridShown)};
    menuOpen_ = true;
    const int chosen = editorPrompts().popupMenu(items);
    menuOpen_ = false;
    return chosen;
}

void EditorUi::openDialog(CGrBase& object)
{
    if (hasDialog(object) || !factory_)
        return;
    ++dialogsOpened_;
    if (std::unique_ptr<ObjectDialog> dialog = factory_->createDialog(object))
        dialogs_[&object] = std::move(dialog);
}

void EditorUi::closeDialog(CGrBase& object)
{
    const auto it = dialogs_.find(&object);
    if (it == dialogs_.end())
        return;
    // The dialog may call back into CloseDialog while it goes; by then it
    // is out of the map and the nested call does nothing.
    std::unique_ptr<ObjectDialog> closing = std::move(it->second);
    dialogs_.erase(it);
    closing.reset();
    if (repaint_)
        repaint_();
}

void EditorUi::refreshDialog(CGrBase& object)
{
    if (ObjectDialog* dialog = dialogOf(object))
        dialog->refresh();
}

bool EditorUi::hasDialog(const CGrBase& object) const
{
    return dialogOf(object) != nullptr;
}

ObjectDialog* EditorUi::dialogOf(const CGrBase& object) const
{
    const auto it = dialogs_.find(&object);
    return it == dialogs_.end() ? nullptr : it->second.get();
}

void EditorUi::acceptDialog(CGrBase& object)
{
    if (ObjectDialog* dialog = dialogOf(object))
        dialog->accept();
}

Answer EditorUi::askSaveChanges(const QString& name)
{
    return prompts().askYesNoCancel(Msg::tr("Save changes to %1?").arg(name));
}

std::optional<QString> EditorUi::saveAsPath(const QString& proposed)
{
    FileDialogRequest request;
    request.title = Msg::tr("Save As");
    request.filters = {Msg::tr("Cardwise files (*.qsl)"), Msg::tr("All Files (*)")};
    request.initialPath = proposed;
    request.defaultSuffix = QStringLiteral("qsl");
    return prompts().saveFileName(request);
}

std::optional<QString> EditorUi::pictureFile()
{
    FileDialogRequest request;
    request.title = Msg::tr("Open");
    request.filters = {pictureFileFilter(), Msg::tr("All Files (*)")};
    request.fileMustExist = true;
    return prompts().openFileName(request);
}

std::optional<Size> EditorUi::editCardSize(Size size)
{
    return editorPrompts().editCardSize(size);
}

bool EditorUi::editCardSetup(CardSetup& setup)
{
    return editorPrompts().editCardSetup(setup);
}

std::optional<LabelSheet> EditorUi::editLabelSheet(const LabelSheet& sheet)
{
    return editorPrompts().editLabelSheet(sheet);
}
