#include "gr_base.h"

#include "card/card_math.h"
#include "card/template_archive.h"
#include "platform/commands.h"
#include "platform/draw_context.h"
#include "platform/prompts.h"

#include <utility>
#include <vector>

const RuntimeClass CGrBase::runtimeClass{"CGrBase", 1, [] { return std::unique_ptr<CGrBase>(std::make_unique<CGrBase>()); }};

CGrBase::CGrBase() = default;

const RuntimeClass* CGrBase::GetRuntimeClass() const
{
    return &runtimeClass;
}

CGrBase::~CGrBase()
{
    closeDialogNow();
}

void CGrBase::Serialize(TemplateArchive& ar)
{
    ar.int32(refPoint.x);
    ar.int32(refPoint.y);
    ar.string(tag);
    ar.int32(printEnabled);
}

void CGrBase::CloseDialog()
{
    closeDialogNow();
}

void CGrBase::closeDialogNow()
{
    if (!dialog)
        return;
    // The dialog may call back into CloseDialog while it goes; by then
    // `dialog` is already empty and the nested call does nothing.
    std::unique_ptr<ObjectDialog> closing = std::move(dialog);
    closing.reset();
    if (ObjectDialogHost* host = ObjectDialogHost::instance())
        host->repaintView();
}

void CGrBase::Draw(DrawContext&, int, const FieldContext&) {}

bool CGrBase::showsMark(const DrawContext& dc, int selected) const
{
    return !dc.isPrinting() && (selected == 1 || dialog != nullptr);
}

void CGrBase::OpenDialog() {}

void CGrBase::openDialogThroughHost()
{
    if (dialog)
        return;
    if (ObjectDialogHost* host = ObjectDialogHost::instance())
        dialog = host->createDialog(*this);
}

int CGrBase::ShowContextMenu()
{
    const std::vector<PopupMenuItem> items{
        {"Edit", Cmd::EditObject, false},
        {"Delete", Cmd::DeleteObject, false},
        {"Duplicate", Cmd::DuplicateObject, false},
        {"Move to the Bottom", Cmd::MoveToBottom, false},
        {"Move to the Top", Cmd::MoveToTop, false},
        {"Enable Print", Cmd::EnablePrint, printEnabled != 0},
    };
    cursorOverride = CursorShape::Arrow;
    const int chosen = Prompts::instance().popupMenu(items);
    cursorOverride.reset();
    return chosen;
}

int CGrBase::HitTest(int32_t, int32_t)
{
    return 0;
}

std::string CGrBase::GetDisplayText() const
{
    return tag;
}

void CGrBase::SetTag(std::string_view newTag)
{
    tag = std::string(newTag);
}

void CGrBase::MoveBy(int32_t dx, int32_t dy)
{
    refPoint = cardmath::offset(refPoint, dx, dy);
}

CursorShape CGrBase::QueryCursor() const
{
    return cursorOverride.value_or(CursorShape::SizeAll);
}

void CGrBase::CopyFrom(const CGrBase& source)
{
    refPoint = source.refPoint;
    tag = source.tag;
}

void CGrBase::RefreshDialog()
{
    if (dialog)
        dialog->refresh();
}
