#pragma once
// The base of every card object. The fourteen operations below are the
// whole interface the document, the view, the template file and the
// property dialogs use; each kind overrides what it draws, hits and moves.

#include "card/object_dialog.h"
#include "card/runtime_class.h"
#include "platform/geometry.h"
#include "qso/field_codes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class DrawContext;
class TemplateArchive;

// The cursors an object asks the view for.
enum class CursorShape { Arrow, SizeAll };

class CGrBase {
public:
    static const RuntimeClass runtimeClass;

    CGrBase();
    virtual const RuntimeClass* GetRuntimeClass() const;
    virtual ~CGrBase();

    CGrBase(const CGrBase&) = delete;
    CGrBase& operator=(const CGrBase&) = delete;

    // Reads or writes the object's body in the archive's direction.
    virtual void Serialize(TemplateArchive& ar);

    // Destroys an open property dialog and repaints the view.
    virtual void CloseDialog();
    virtual void Draw(DrawContext& dc, int selected, const FieldContext& fields);
    virtual void OpenDialog();
    // The object's pop-up menu; returns the chosen command, 0 for none,
    // for the view to route.
    virtual int ShowContextMenu();
    // x, y in length units; 0 is a miss.
    virtual int HitTest(int32_t x, int32_t y);
    virtual std::string GetDisplayText() const;
    virtual void SetTag(std::string_view newTag);
    // dx, dy: the previous pointer position minus the current one.
    virtual void MoveBy(int32_t dx, int32_t dy);
    virtual CursorShape QueryCursor() const;
    // Takes the values of another object of the same kind (Duplicate).
    virtual void CopyFrom(const CGrBase& source);
    virtual void RefreshDialog();

    Point refPoint;
    int32_t printEnabled = 1;
    std::string tag;
    std::optional<CursorShape> cursorOverride;
    std::unique_ptr<ObjectDialog> dialog;

protected:
    // Asks the installed host for this object's dialog unless one is open.
    void openDialogThroughHost();
    // Selected by the view, or its property dialog is open; never on paper
    // or in the preview, which show the card as it will be printed.
    bool showsMark(const DrawContext& dc, int selected) const;

private:
    void closeDialogNow();
};

// Kind tests by run-time class: exactly one class matches.
template <class Kind>
bool isKind(const CGrBase& object)
{
    return object.GetRuntimeClass() == &Kind::runtimeClass;
}

template <class Kind>
Kind* kindCast(CGrBase* object)
{
    return object && isKind<Kind>(*object) ? static_cast<Kind*>(object) : nullptr;
}

template <class Kind>
const Kind* kindCast(const CGrBase* object)
{
    return object && isKind<Kind>(*object) ? static_cast<const Kind*>(object) : nullptr;
}
