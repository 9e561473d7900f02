#include "view/card_view.h"

#include "card/card_document.h"
#include "card/gr_base.h"
#include "platform/commands.h"
#include "platform/prompts.h"
#include "view/cardwise_state.h"
#include "view/sheet_fit.h"

#include <algorithm>
#include <utility>

CardView::CardView(CCardwiseDoc& doc, CardwiseState& state, IniFile* settingsFile, QObject* parent)
    : QObject(parent), settings(settingsFile), doc_(doc), state_(state),
      // A dialog that closes may change the current object, and with it the
      // Edit commands' state.
      ui_([this] {
          invalidate();
          emit commandStateChanged();
      })
{
    doc_.setUi(&ui_);
    doc_.setObjectUi(&ui_);
    windowExtent = MappingExtents::forResolution(dpiX_, dpiY_).window;
    viewportExtent = MappingExtents::forResolution(dpiX_, dpiY_).viewport;
    registerCommands();
    // The document's update notification: a plain change repaints, a new
    // template or label layout first drops the contacts of the old one.
    connect(&doc_, &CCardwiseDoc::contentsChanged, this, &CardView::invalidate);
    connect(&doc_, &CCardwiseDoc::layoutChanged, this, [this] {
        state_.ClearQslData();
        invalidate();
    });
}

CardView::~CardView()
{
    state_.ClearQslData();
    if (&doc_.ui() == &ui_)
        doc_.setUi(nullptr);
    if (doc_.objectUi() == &ui_)
        doc_.setObjectUi(nullptr);
}

void CardView::setScreenResolution(int dpiX, int dpiY)
{
    dpiX_ = std::max(1, dpiX);
    dpiY_ = std::max(1, dpiY);
}

bool CardView::RefreshPageGeometry()
{
    const std::optional<DeviceCaps> caps = pageSource_ ? pageSource_() : std::nullopt;
    if (!caps || caps->logPixelsX <= 0 || caps->logPixelsY <= 0) {
        state_.prompts().message(QStringLiteral("Error getting print info"), MessageIcon::None);
        return false;
    }
    const PageGeometry page = pageGeometryFromCaps(*caps);
    pageOrigin = page.pageOrigin;
    printableSize = page.printableSize;
    paperSize = page.paperSize;
    return true;
}

void CardView::UpdatePageLayout(bool resize)
{
    // Without a page there is nothing to fit the window to: shrinking it to
    // an empty scroll area would leave no room for its menu.
    const bool read = RefreshPageGeometry();
    emit pageLayoutChanged(resize && read);
}

void CardView::ComputeDrawingExtent()
{
    drawingExtent = ::ComputeDrawingExtent(pageGeometry(), extents());
}

const LabelOffset* CardView::labelOffset(LabelOffset& storage) const
{
    if (doc_.media() != Media::Labels)
        return nullptr;
    const LabelPlace first = labelPlace(doc_.labelSheet(), 0, 0);
    storage = {int32_t(std::clamp<int64_t>(first.left, INT32_MIN, INT32_MAX)),
               int32_t(std::clamp<int64_t>(first.top, INT32_MIN, INT32_MAX))};
    return &storage;
}

Point CardView::ClientToCard(Point client) const
{
    LabelOffset labels;
    return ::ClientToCard(client, scroll, pageGeometry(), extents(), labelOffset(labels));
}

HitCode CardView::FindHit(Point client)
{
    const Point q = ClientToCard(client);
    for (size_t i = doc_.objects().size(); i-- > 0;) {
        const int r = doc_.objects()[i]->HitTest(q.x, q.y);
        if (r > 0)
            return HitCode{.object = int(i), .part = r};
    }
    return HitCode::none();
}

int CardView::CurrentObjectIndex() const
{
    const int count = int(doc_.objects().size());
    if (!hitCode.isNone() && hitCode.object < count)
        return hitCode.object;
    for (int i = count; i-- > 0;)
        if (doc_.objects()[size_t(i)]->dialogOpen())
            return i;
    return -1;
}

CGrBase* CardView::currentObject() const
{
    const int i = CurrentObjectIndex();
    return i >= 0 ? doc_.objects()[size_t(i)].get() : nullptr;
}

void CardView::OnInitialUpdate()
{
    // A new or opened template starts with no current object: the old
    // index would name an object the user never pointed at.
    hitCode = HitCode::none();
    const MappingExtents e = MappingExtents::forResolution(dpiX_, dpiY_);
    windowExtent = e.window;
    viewportExtent = e.viewport;
    UpdatePageLayout(true);
    ComputeDrawingExtent();
    invalidate();
}

void CardView::OnTimer()
{
    if (onTimer)
        onTimer();
}

ViewDrawing CardView::drawing(Rect clientRect) const
{
    ViewDrawing d;
    d.page = pageGeometry();
    d.currentObject = CurrentObjectIndex();
    d.showPrintableArea = showPrintableArea != 0;
    d.qslData = state_.currentQslData();
    d.link = &state_.link;
    d.deviceArea = {0, 0, std::max(clientRect.right, drawingExtent.right),
                    std::max(clientRect.bottom, drawingExtent.bottom)};
    return d;
}

void CardView::DrawView(DrawContext& dc, Rect clientRect)
{
    ::DrawView(dc, doc_, drawing(clientRect));
}

void CardView::invalidate()
{
    emit invalidated();
}

void CardView::setHitCode(HitCode code)
{
    if (code == hitCode)
        return;
    hitCode = code;
    emit commandStateChanged();
}

void CardView::mouseMove(Point client)
{
    CGrBase* current = currentObject();
    if (dragging && dragsObject_ && current) {
        const Point q = ClientToCard(client);
        const int32_t dx = lastMousePoint.x - q.x;
        const int32_t dy = lastMousePoint.y - q.y;
        current->MoveBy(dx, dy);
        if (dx != 0 || dy != 0)
            dragMoved_ = true;
        lastMousePoint = q;
        invalidate();
        return;
    }
    lastMousePoint = ClientToCard(client);
    const HitCode h = FindHit(client);
    if (h != hitCode)
        invalidate();
    setHitCode(h);
}

void CardView::leftButtonDown(Point client)
{
    dragging = true;
    dragMoved_ = false;
    // What is current now is dragged; a press on empty card drags nothing,
    // even when the pointer then passes over an object.
    dragsObject_ = CurrentObjectIndex() >= 0;
    lastMousePoint = ClientToCard(client);
}

void CardView::leftButtonUp()
{
    dragging = false;
    dragsObject_ = false;
    // A drag changes what the file stores: mark it once, at the end.
    if (std::exchange(dragMoved_, false))
        doc_.setModified();
}

void CardView::leftDoubleClick()
{
    route(Cmd::EditObject);
}

void CardView::rightButtonDown(Point client, bool alt, bool shift)
{
    const HitCode h = FindHit(client);
    if (!h.isNone()) {
        const size_t i = size_t(h.object);
        if (alt) {
            doc_.moveObjectToBottom(i);
        } else if (shift) {
            doc_.deleteObject(i);
            setHitCode(HitCode::none());
        } else if (const int chosen = doc_.objects()[i]->ShowContextMenu()) {
            route(chosen);
        }
    }
    invalidate();
}

std::optional<CursorShape> CardView::cursor() const
{
    const CGrBase* current = currentObject();
    if (!current)
        return std::nullopt;
    if (ui_.menuOpen())
        return CursorShape::Arrow;
    return current->QueryCursor() == DragEffect::Move ? CursorShape::SizeAll : CursorShape::Arrow;
}

void CardView::route(int command)
{
    if (sendCommand_)
        sendCommand_(command);
    else
        onCommand(command);
}

void CardView::EditObject()
{
    // Open dialogs accept their values and close, topmost first.
    for (size_t i = doc_.objects().size(); i-- > 0;) {
        if (i >= doc_.objects().size())
            continue;
        ui_.acceptDialog(*doc_.objects()[i]);
    }
    // Opening changes nothing; the dialog marks the template when it does.
    if (CGrBase* current = currentObject())
        current->OpenDialog();
}

void CardView::DeleteObject()
{
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.deleteObject(size_t(i));
    setHitCode(HitCode::none());
    invalidate();
}

void CardView::DuplicateObject()
{
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.duplicateObject(size_t(i));
    invalidate();
}

void CardView::MoveToBottom()
{
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.moveObjectToBottom(size_t(i));
    setHitCode(HitCode{.object = 0});
    invalidate();
}

void CardView::MoveToTop()
{
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.moveObjectToTop(size_t(i));
    setHitCode(HitCode{.object = int(doc_.objects().size()) - 1});
    invalidate();
}

void CardView::EnablePrint()
{
    CGrBase* current = currentObject();
    if (!current)
        return;
    current->printEnabled = current->printEnabled ? 0 : 1;
    // The flag is stored in the template.
    doc_.setModified();
    emit commandStateChanged();
}

void CardView::SetDisplayUnits(int mode)
{
    state_.units.setMode(mode);
    for (size_t i = doc_.objects().size(); i-- > 0;)
        if (i < doc_.objects().size())
            doc_.objects()[i]->RefreshDialog();
    emit commandStateChanged();
}

void CardView::CycleDisplayUnits()
{
    const int mode = state_.units.unitMode;
    SetDisplayUnits(mode == 0 ? 1 : mode == 1 ? 2 : 0);
}

void CardView::deleteQueueAsked()
{
    const int count = int(state_.queue.ListQueueFiles(false).size());
    if (count == 0)
        return;
    const QString question = count == 1 ? QStringLiteral("Delete the file in the print queue?")
                                        : QStringLiteral("Delete the %1 files in the print queue?").arg(count);
    if (!state_.prompts().askYesNo(question))
        return;
    state_.queue.EraseQueueFiles();
    emit commandStateChanged();
}

void CardView::registerCommands()
{
    const auto hasCurrent = [this](CommandUpdate& u) { u.enabled = CurrentObjectIndex() >= 0; };
    on(Cmd::EditObject, [this] { EditObject(); }, hasCurrent);
    on(Cmd::DeleteObject, [this] { DeleteObject(); }, hasCurrent);
    on(Cmd::DuplicateObject, [this] { DuplicateObject(); }, hasCurrent);
    on(Cmd::MoveToBottom, [this] { MoveToBottom(); }, hasCurrent);
    on(Cmd::MoveToTop, [this] { MoveToTop(); }, hasCurrent);
    on(Cmd::EnablePrint, [this] { EnablePrint(); }, [this](CommandUpdate& u) {
        const CGrBase* current = currentObject();
        u.enabled = current != nullptr;
        u.setCheck(current && current->printEnabled != 0);
    });

    const auto media = [this](int id, Media value) {
        on(id,
           [this, value] {
               doc_.setMedia(value);
               invalidate();
               emit commandStateChanged();
           },
           [this, value](CommandUpdate& u) { u.setCheck(doc_.media() == value); });
    };
    media(Cmd::MediaQsl, Media::Qsl);
    media(Cmd::MediaLabels, Media::Labels);
    media(Cmd::MediaPaper, Media::Paper);

    on(Cmd::PrintableArea,
       [this] {
           showPrintableArea = showPrintableArea ? 0 : 1;
           invalidate();
           emit commandStateChanged();
       },
       [this](CommandUpdate& u) { u.setCheck(showPrintableArea != 0); });
    on(Cmd::OpenLast,
       [this] {
           openLastAtStartup = openLastAtStartup ? 0 : 1;
           emit commandStateChanged();
       },
       [this](CommandUpdate& u) { u.setCheck(openLastAtStartup != 0); });

    const auto unit = [this](int id, int mode) {
        on(id, [this, mode] { SetDisplayUnits(mode); },
           [this, mode](CommandUpdate& u) { u.setCheck(state_.units.unitMode == mode); });
    };
    unit(Cmd::UnitsMetric, 0);
    unit(Cmd::UnitsEnglish, 1);
    unit(Cmd::UnitsPrecise, 2);
    on(Cmd::CycleUnits, [this] { CycleDisplayUnits(); });

    on(Cmd::PrinterChanged, [this] {
        UpdatePageLayout(true);
        ComputeDrawingExtent();
        invalidate();
    });

    // The toolbar's "Delete the Queue": the queue erase, after a question,
    // since a toolbar button is easily hit by accident.
    on(Cmd::DeleteQueue, [this] { deleteQueueAsked(); },
       [this](CommandUpdate& u) { u.enabled = state_.queue.QueueHasFiles(); });
}
