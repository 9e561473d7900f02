// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/card_view.h"

#include "card/gr_barcode.h"
#include "card/card_document.h"
#include "card/gr_base.h"
#include "platform/ansi_text.h"
#include "card/card_math.h"
#include "card/gr_picture.h"
#include "card/gr_text.h"
#include "platform/commands.h"
#include "platform/prompts.h"
#include "view/cardwise_state.h"
#include "qso/country_file.h"
#include "qso/queue_order.h"
#include "view/object_geometry.h"
#include "view/queue_print.h"
#include "view/sheet_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The zoom steps of Zoom In and Zoom Out, in percent.
constexpr std::array<int, 13> kZoomSteps{25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400, 600, 800};

// Rounded to the nearest: 96 dpi at 33 % is 31.68, so 32. At least 1, so that a small zoom cannot
// give a resolution of zero.
int scaledDpi(int dpi, int percent)
{
    return std::max(1, int(std::lround(double(dpi) * percent / 100.0)));
}

} // namespace

CardView::CardView(CCardwiseDoc& doc, CardwiseState& state, IniFile* settingsFile, QObject* parent)
    : QObject(parent), settings(settingsFile), doc_(doc), state_(state),
      // A dialog that closes may change the current object, and with it the
      // Edit commands' state.
      ui_([this] {
          invalidate();
          emit commandStateChanged();
      }),
      history_(doc)
{
    // The document now points at a member of this view, which is why the destructor has to take
    // the pointers back.
    doc_.setUi(&ui_);
    doc_.setObjectUi(&ui_);
    windowExtent = MappingExtents::forResolution(displayDpiX(), displayDpiY()).window;
    viewportExtent = MappingExtents::forResolution(displayDpiX(), displayDpiY()).viewport;
    registerCommands();
    registerEditingCommands();
    registerGridCommands();
    registerArrangeCommands();
    // The document's update notification: a plain change repaints, a new
    // template or label layout first drops the contacts of the old one.
    // Either may take objects of the selection away, and is an undo step.
    connect(&doc_, &CCardwiseDoc::contentsChanged, this, [this] {
        // Pruned before the change is recorded, so that recordChange() does not run while the
        // selection still names objects that are gone.
        pruneSelection();
        recordChange();
        invalidate();
    });
    connect(&doc_, &CCardwiseDoc::layoutChanged, this, [this] {
        pruneSelection();
        recordChange();
        state_.ClearQslData();
        invalidate();
    });
    // Saved: undoing back to here clears the mark.
    connect(&doc_, &CCardwiseDoc::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            history_.setClean();
    });
}

CardView::~CardView()
{
    state_.ClearQslData();
    // Let go only while the document still points at this view's UI; one it has been given since
    // then stays in place.
    if (&doc_.ui() == &ui_)
        doc_.setUi(nullptr);
    if (doc_.objectUi() == &ui_)
        doc_.setObjectUi(nullptr);
}

void CardView::setScreenResolution(int dpiX, int dpiY)
{
    // Kept at 1 or more because zoomToFit() divides by these. The mapping extents do not change
    // here but at the next applyZoom(), which OnInitialUpdate() also calls.
    dpiX_ = std::max(1, dpiX);
    dpiY_ = std::max(1, dpiY);
}

int CardView::displayDpiX() const
{
    return scaledDpi(dpiX_, zoom_);
}

int CardView::displayDpiY() const
{
    return scaledDpi(dpiY_, zoom_);
}

void CardView::applyZoom()
{
    // The extents have to be set before ComputeDrawingExtent(), which works out the drawing's size
    // from them.
    const MappingExtents e = MappingExtents::forResolution(displayDpiX(), displayDpiY());
    windowExtent = e.window;
    viewportExtent = e.viewport;
    ComputeDrawingExtent();
}

void CardView::setZoom(int percent, Point anchor)
{
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == zoom_)
        return;
    // The page point under the anchor is taken with the old extents, before zoomTo() replaces
    // them. The free function is called without a label offset, so the point is one of the page
    // and not of a label.
    zoomTo(percent, ::ClientToCard(anchor, scroll, pageGeometry(), extents()), anchor);
}

void CardView::zoomTo(int percent, Point pagePoint, Point client)
{
    zoom_ = percent;
    applyZoom();
    // Sent after the new extents are in place, with the page point and the client position it
    // belongs to, so that a receiver can scroll the one back to the other.
    emit zoomChanged(pagePoint, client);
    // The pointer has not moved, but the same pixel now lies over another point of the card, so
    // its text is out of date.
    emit pointerChanged();
    emit commandStateChanged();
    invalidate();
}

void CardView::zoomIn(Point anchor)
{
    // The first step strictly above the zoom: 100 goes to 125, and so does an odd value such as
    // 110 left by zoomToFit().
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    setZoom(next == kZoomSteps.end() ? kMaxZoom : *next, anchor);
}

void CardView::zoomOut(Point anchor)
{
    // lower_bound finds the first step not below the zoom, and the one before it is strictly
    // smaller: 110 finds 125 and goes to 100, while 100 finds itself and goes to 75.
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
    setZoom(next == kZoomSteps.begin() ? kMinZoom : *std::prev(next), anchor);
}

void CardView::zoomToFit()
{
    // The card at the paper corner, or the labels of the sheet.
    using cardmath::clamp32;
    // Card coordinates grow upwards, so the bottom is the top minus the height. The sums are made
    // in 64 bits and clamped, since a large origin plus a large card could overflow 32.
    Rect area{pageOrigin.x, pageOrigin.y, clamp32(int64_t(pageOrigin.x) + doc_.cardWidth()),
              clamp32(int64_t(pageOrigin.y) - doc_.cardHeight())};
    if (doc_.media() == Media::Labels) {
        const LabelGeometry sheet = doc_.labelGeometry();
        // At least one label each way, so that a sheet without counts still gives an area. The
        // 64-bit type also widens the products below.
        const int64_t columns = std::max(1, sheet.numX);
        const int64_t rows = std::max(1, sheet.numY);
        area.left = clamp32(int64_t(pageOrigin.x) + sheet.marginX);
        area.top = clamp32(int64_t(pageOrigin.y) - sheet.marginY);
        // The last label ends after its own width and not after a full pitch: 3 columns with a
        // pitch of 2750 and a width of 2600 span 2 * 2750 + 2600 = 8100.
        area.right = clamp32(area.left + (columns - 1) * sheet.pitchX + sheet.sizeX);
        area.bottom = clamp32(area.top - (rows - 1) * sheet.pitchY - sheet.sizeY);
    }
    const double width = std::abs(double(area.right) - area.left);
    const double height = std::abs(double(area.top) - area.bottom);
    // A margin of 16 pixels all round.
    const double roomX = std::max(1, clientSize.cx - 32);
    const double roomY = std::max(1, clientSize.cy - 32);
    // A width in mils covers width / 1000 * dpi * percent / 100 pixels, solved here for percent. A
    // card 5500 wide at 96 dpi in 1024 pixels of room gives 193.9, floored to 193 so that it does
    // not run over. The tighter direction wins, and an empty one sets no limit.
    double percent = kMaxZoom;
    if (width > 0)
        percent = std::min(percent, std::floor(roomX * 1000.0 * 100.0 / (width * dpiX_)));
    if (height > 0)
        percent = std::min(percent, std::floor(roomY * 1000.0 * 100.0 / (height * dpiY_)));
    const Point centre{int32_t((int64_t(area.left) + area.right) / 2), int32_t((int64_t(area.top) + area.bottom) / 2)};
    // Goes straight to zoomTo() and not through setZoom(), which returns early on an unchanged
    // percentage: the area is to be centred even when the zoom already fits.
    zoomTo(int(std::clamp<double>(percent, kMinZoom, kMaxZoom)), centre, {clientSize.cx / 2, clientSize.cy / 2});
}

void CardView::setPointer(std::optional<Point> client)
{
    pointer = client;
    emit pointerChanged();
}

QString CardView::zoomText() const
{
    return QStringLiteral("%1 %").arg(zoom_);
}

QString CardView::pointerText() const
{
    if (!pointer)
        return {};
    // The y value is negated for display, since card coordinates grow upwards and the text counts
    // downwards as positive. The 64-bit step keeps INT32_MIN from overflowing.
    const Point q = ClientToCard(*pointer);
    const DisplayUnits& units = state_.units;
    return QStringLiteral("%1, %2 %3")
        .arg(units.LengthToText(q.x), units.LengthToText(cardmath::clamp32(-int64_t(q.y))),
             QString::fromLatin1(units.unitText));
}

bool CardView::RefreshPageGeometry()
{
    const std::optional<DeviceCaps> caps = pageSource_ ? pageSource_() : std::nullopt;
    // No page source, no answer from it and a resolution of zero all end here. The geometry read
    // last is kept, so the view can go on drawing with it.
    if (!caps || caps->logPixelsX <= 0 || caps->logPixelsY <= 0) {
        state_.prompts().message(tr("Error getting print info"), MessageIcon::None);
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
    // Null means that no offset applies, as on a plain card.
    if (doc_.media() != Media::Labels)
        return nullptr;
    // The first label's place is the offset, so card coordinates count from its corner. The result
    // points into the caller's storage and lives no longer than that.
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
    // From the last object to the first, since the last one lies on top: where two overlap, the
    // pointer takes the upper one.
    for (size_t i = doc_.objects().size(); i-- > 0;) {
        // A locked object lets the pointer through to what lies below.
        if (doc_.objects()[i]->locked)
            continue;
        const int r = doc_.objects()[i]->HitTest(q.x, q.y);
        // A positive result is the part that was hit; anything else is a miss.
        if (r > 0)
            return HitCode{.object = int(i), .part = r};
    }
    return HitCode::none();
}

int CardView::CurrentObjectIndex() const
{
    const int count = int(doc_.objects().size());
    // hitCode may outlive the object it names, for instance after a change to the list, so its
    // index is checked against the count. Without a valid hit, the topmost object with an open
    // dialog is current.
    if (!hitCode.isNone() && hitCode.object < count)
        return hitCode.object;
    for (int i = count; i-- > 0;)
        if (doc_.objects()[size_t(i)]->dialogOpen())
            return i;
    return -1;
}

CGrBase* CardView::currentObject() const
{
    // The document owns the object. The pointer is good for the moment only, since a command may
    // remove the object or reorder the list.
    const int i = CurrentObjectIndex();
    return i >= 0 ? doc_.objects()[size_t(i)].get() : nullptr;
}

void CardView::OnInitialUpdate()
{
    // A new or opened template starts with no current object: the old
    // index would name an object the user never pointed at.
    hitCode = HitCode::none();
    // Selection, pick order and undo history belong to the old document just as the index does,
    // and go with it.
    selection_.clear();
    pickOrder_.clear();
    history_.reset();
    applyZoom();
    UpdatePageLayout(true);
    // applyZoom() has already computed this once, but from the page geometry as it was before
    // UpdatePageLayout() read the current one.
    ComputeDrawingExtent();
    refreshContactPreview();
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
    for (const size_t i : selectedIndices())
        d.selected.push_back(int(i));
    d.rubberBand = rubberBand();
    d.showPrintableArea = showPrintableArea != 0;
    d.gridSpacing = showGrid ? gridSpacing() : 0.0;
    d.guides = guides_;
    d.qslData = state_.currentQslData();
    d.link = state_.drawingLink();
    // Points at contacts held by preview_, so the drawing is to be used before the preview is
    // refreshed again. With QSL data or plain codes it stays unset.
    if (contactSource() == ContactSource::Queue || contactSource() == ContactSource::Sample)
        d.preview = &preview_.contacts(doc_.QsosPerCard());
    // The larger of window and drawing in each direction, so that the surroundings of a small page
    // are covered too.
    d.deviceArea = {0, 0, std::max(clientRect.right, drawingExtent.right),
                    std::max(clientRect.bottom, drawingExtent.bottom)};
    return d;
}

void CardView::setShowContactData(bool on)
{
    // Set before the refresh, which returns at once while the flag is off.
    showContactData = on;
    refreshContactPreview();
    emit commandStateChanged();
}

void CardView::refreshContactPreview()
{
    if (!showContactData)
        return;
    // The first card the queue print would make, in the order it prints.
    QueueOptions order;
    order.reversedOrder = reversedOrder != 0;
    order.order = queueOrderFromSetting(settings.printOrder);
    // Only the bureau order needs the country list. It is kept between refreshes and loaded again
    // when the path changes or when there is none yet; a file changed under the same path is not
    // read again.
    if (order.order == QueueOrder::Bureau) {
        const QString path = countryFilePath(countryFile);
        if (!countries_ || path != countriesPath_) {
            QString unused;
            countries_ = loadCountryFile(countryFile, &unused);
            countriesPath_ = path;
        }
        order.countries = countries_;
    }
    // The preview gets the files in the order the options above give, so its first contact matches
    // the first card of a print run.
    preview_.refresh(state_.queue, queueFilesInRunOrder(state_.queue, order));
    invalidate();
}

CardView::ContactSource CardView::contactSource() const
{
    if (!showContactData)
        return ContactSource::Codes;
    // QSL data that is present goes before the queue, and the sample stands in when the preview
    // has found nothing in the queue.
    if (state_.currentQslData())
        return ContactSource::QslData;
    return preview_.source() == ContactPreview::Source::Queue ? ContactSource::Queue : ContactSource::Sample;
}

QString CardView::contactSourceText() const
{
    switch (contactSource()) {
    case ContactSource::Codes:
        break;
    case ContactSource::QslData:
        return tr("Contact data: your QSL data");
    case ContactSource::Queue:
        return tr("Contact data: %1 from the queue (%2)")
            .arg(QString::fromStdString(preview_.contacts(doc_.QsosPerCard()).at(0).call), preview_.fileName());
    case ContactSource::Sample:
        return tr("Contact data: a sample contact (the queue is empty)");
    }
    return {};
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
    // Moving about within the same part of an object ends here, so the commands are not brought up
    // to date on each mouse move.
    if (code == hitCode)
        return;
    hitCode = code;
    emit commandStateChanged();
}

void CardView::mouseMove(Point client, bool keepAspect, bool noSnap)
{
    // The kinds of drag that leftButtonDown() set up are tried in turn and each returns, so the
    // hover test at the end does not change the current object in the middle of a drag.
    pointer = client;
    emit pointerChanged();
    CGrBase* current = currentObject();
    if (dragging && placed_) {
        const Point q = ClientToCard(client);
        placed_ = squareTo(q);
        lastMousePoint = q;
        invalidate();
        return;
    }
    if (dragging && band_) {
        const Point q = ClientToCard(client);
        band_ = Rect{pressPoint_.x, pressPoint_.y, q.x, q.y};
        lastMousePoint = q;
        invalidate();
        return;
    }
    if (dragging && dragsSelection_) {
        const Point q = ClientToCard(client);
        // Placed from the press, snapped: the step still to go.
        const Point want = snappedDelta({cardmath::clamp32(int64_t(q.x) - dragStart_.x),
                                         cardmath::clamp32(int64_t(q.y) - dragStart_.y)},
                                        noSnap);
        // want is the whole way from the press and dragApplied_ the part already done: with 300
        // wanted and 250 done, the objects move by 50. Measuring from the press keeps snapping
        // errors from adding up over many small moves.
        const int32_t dx = cardmath::clamp32(int64_t(want.x) - dragApplied_.x);
        const int32_t dy = cardmath::clamp32(int64_t(want.y) - dragApplied_.y);
        dragApplied_ = want;
        // Locked members of the selection stay where they are while the others move.
        for (const size_t i : unlocked(selectedIndices()))
            moveObjectBy(*doc_.objects()[i], dx, dy);
        // Compares the pointer's own places, not the snapped ones, so a drag counts as moved even
        // while a snap target holds the objects still.
        if (q.x != lastMousePoint.x || q.y != lastMousePoint.y)
            dragMoved_ = true;
        lastMousePoint = q;
        invalidate();
        return;
    }
    if (dragging && dragsObject_ && current) {
        const Point q = ClientToCard(client);
        const Point raw{cardmath::clamp32(int64_t(q.x) - dragStart_.x), cardmath::clamp32(int64_t(q.y) - dragStart_.y)};
        auto* picture = dynamic_cast<CGrPicture*>(current);
        // Once Shift has held a picture's proportions, the corner is placed
        // from the drag's start, so that it meets the pointer again. The
        // proportions decide such a corner, not the targets.
        if (picture && picture->hitPart >= 1 && picture->hitPart <= 4 && (keepAspect || aspectDrag_)) {
            // Stays set until the button is released. After Shift is let go the corner is still
            // placed from the starting bounds, now without the fixed proportions.
            aspectDrag_ = true;
            const Point want = keepAspect ? raw : snappedDelta(raw, noSnap);
            if (keepAspect)
                guides_.clear();
            picture->dragCorner(dragStartBounds_, want, keepAspect);
            dragApplied_ = want;
        } else {
            // MoveBy takes the previous place minus the new one.
            const Point want = snappedDelta(raw, noSnap);
            // For a drag to the right with 40 done and 100 wanted this is 40 - 100 = -60, which
            // MoveBy takes as 60 to the right.
            const int32_t back = cardmath::clamp32(int64_t(dragApplied_.x) - want.x);
            const int32_t down = cardmath::clamp32(int64_t(dragApplied_.y) - want.y);
            dragApplied_ = want;
            current->MoveBy(back, down);
        }
        const int32_t dx = lastMousePoint.x - q.x;
        const int32_t dy = lastMousePoint.y - q.y;
        if (dx != 0 || dy != 0)
            dragMoved_ = true;
        lastMousePoint = q;
        invalidate();
        return;
    }
    lastMousePoint = ClientToCard(client);
    // No drag is under way: the topmost unlocked object under the pointer becomes the current one,
    // or none does.
    const HitCode h = FindHit(client);
    if (h != hitCode)
        invalidate();
    setHitCode(h);
}

void CardView::leftButtonDown(Point client, bool shift)
{
    dragging = true;
    dragMoved_ = false;
    // Placing a barcode needs only the press point and a square that is still empty. The other
    // drag fields are left alone, as mouseMove() and leftButtonUp() look at placed_ first.
    if (placing_) {
        pressPoint_ = lastMousePoint = ClientToCard(client);
        placed_ = Rect{pressPoint_.x, pressPoint_.y, pressPoint_.x, pressPoint_.y};
        return;
    }
    // What is current now is dragged; a press on empty card drags nothing,
    // even when the pointer then passes over an object. A locked object
    // current through its open dialog is not dragged either.
    int current = CurrentObjectIndex();
    if (current >= 0 && doc_.objects()[size_t(current)]->locked)
        current = -1;
    dragsObject_ = current >= 0;
    lastMousePoint = ClientToCard(client);
    dragStart_ = lastMousePoint;
    aspectDrag_ = false;
    // The bounds before the drag, from which mouseMove() places a corner once Shift has been held.
    if (const auto* picture = dynamic_cast<const CGrPicture*>(currentObject()))
        dragStartBounds_ = picture->bounds;
    pressPoint_ = lastMousePoint;
    shiftPress_ = shift;
    // Taken from the hit itself and not from current, which may be an object far from the pointer
    // whose dialog is open. A click on empty card must not choose that one.
    pressedObject_ = hitCode.isNone() ? -1 : hitCode.object;
    // A selected object taken by its inside drags the whole selection with
    // it; by a corner, rim or end it reshapes alone, as any current object
    // (the pointer shows which).
    const std::vector<size_t> selected = selectedIndices();
    // Remembered at the press, because it also decides in leftButtonUp() whether the undo step is
    // called Reshape or Move.
    reshapes_ = current >= 0 && doc_.objects()[size_t(current)]->QueryCursor() == DragEffect::Reshape;
    dragsSelection_ = selected.size() > 1 && current >= 0 && !reshapes_ &&
                      std::find(selected.begin(), selected.end(), size_t(current)) != selected.end();
    // On empty card a drag draws a rubber band.
    if (current < 0)
        band_ = Rect{pressPoint_.x, pressPoint_.y, pressPoint_.x, pressPoint_.y};
    prepareSnap(current);
}

void CardView::leftButtonUp()
{
    // Tested first: a press that placed a barcode did not set up the fields used further down.
    if (placed_) {
        dragging = false;
        placeBarcode();
        return;
    }
    dragging = false;
    dragsObject_ = false;
    dragsSelection_ = false;
    aspectDrag_ = false;
    // Takes the guides away and repaints only if some were showing.
    if (!std::exchange(guides_, {}).empty())
        invalidate();
    if (const std::optional<Rect> band = std::exchange(band_, std::nullopt)) {
        // A band with any extent selects what it encloses. One without is a click on empty card
        // and clears the selection, unless Shift was down at the press.
        if (band->left != band->right || band->top != band->bottom)
            selectEnclosed(*band);
        else if (!shiftPress_)
            clearSelection();
        invalidate();
        return;
    }
    // A drag changes what the file stores: mark it once, at the end. The
    // mark repaints, and pictures drawn quickly during the drag are drawn
    // smoothly again.
    if (std::exchange(dragMoved_, false)) {
        const QString name = reshapes_ ? tr("Reshape") : tr("Move");
        // mouseMove() has already moved the objects, so all that is left to do inside the named
        // undo step is to mark the document.
        history_.perform(name, [this] { doc_.setModified(); });
        return;
    }
    // A click without a move chooses the object under the pointer; one on
    // empty card (with a dialog's object current) clears the choice.
    if (pressedObject_ >= 0)
        clickObject(size_t(pressedObject_));
    else if (!shiftPress_)
        clearSelection();
}

void CardView::leftDoubleClick()
{
    route(Cmd::EditObject);
}

int CardView::menuOf(size_t index)
{
    // An object's menu acts on it: one outside the selection lets the
    // selection go, so its commands reach the object under the pointer.
    const std::vector<size_t> selected = selectedIndices();
    // An object within the selection keeps it, so a command from the menu then acts on the whole
    // selection.
    if (!selected.empty() && std::find(selected.begin(), selected.end(), index) == selected.end())
        clearSelection();
    return doc_.objects()[index]->ShowContextMenu();
}

void CardView::rightButtonDown(Point client, bool alt, bool shift)
{
    // Looked up afresh at the click's own position. Locked objects are passed over, so a right
    // click on one reaches what lies below it or the card's menu.
    const HitCode h = FindHit(client);
    if (!h.isNone()) {
        const size_t i = size_t(h.object);
        // Alt is tested before Shift, so with both held the object goes to the bottom and is not
        // deleted.
        if (alt) {
            history_.perform(tr("Move to the Bottom Layer"), [&] { doc_.moveObjectToBottom(i); });
        } else if (shift) {
            history_.perform(tr("Delete object"), [&] { doc_.deleteObject(i); });
            // The deleted object's index would now name the one that moved up into its place.
            setHitCode(HitCode::none());
        } else if (const int chosen = menuOf(i)) {
            route(chosen);
        }
    } else if (!alt && !shift) {
        cardMenu();
    }
    invalidate();
}

std::optional<CursorShape> CardView::cursor() const
{
    // Placing goes before everything else, since a press then starts a barcode even over an
    // object.
    if (placing_)
        return CursorShape::Cross;
    const CGrBase* current = currentObject();
    if (!current)
        return std::nullopt;
    // An open menu shows the plain arrow, even over an object that could be moved.
    if (ui_.menuOpen())
        return CursorShape::Arrow;
    return current->QueryCursor() == DragEffect::Move ? CursorShape::SizeAll : CursorShape::Arrow;
}

void CardView::route(int command)
{
    // Commands chosen in the view go through the handler if one is set, and otherwise straight to
    // the view's own table.
    if (sendCommand_)
        sendCommand_(command);
    else
        onCommand(command);
}

void CardView::EditObject()
{
    // Open dialogs accept their values and close, topmost first.
    for (size_t i = doc_.objects().size(); i-- > 0;) {
        // Accepting a dialog may shorten the list while the loop runs, so the index is checked
        // again before each use.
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
    // A selection goes before the object under the pointer, here and in the commands that follow.
    if (!selection_.empty()) {
        deleteSelection();
        return;
    }
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.deleteObject(size_t(i));
    setHitCode(HitCode::none());
    invalidate();
}

void CardView::DuplicateObject()
{
    if (!selection_.empty()) {
        duplicateSelection();
        return;
    }
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.duplicateObject(size_t(i));
    invalidate();
}

void CardView::MoveToBottom()
{
    if (!selection_.empty()) {
        moveSelectionToLayer(false);
        return;
    }
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.moveObjectToBottom(size_t(i));
    // The object is now first in the list; the hit code follows it there, so that it stays current
    // and a second command does not reach its neighbour.
    setHitCode(HitCode{.object = 0});
    invalidate();
}

void CardView::MoveToTop()
{
    if (!selection_.empty()) {
        moveSelectionToLayer(true);
        return;
    }
    const int i = CurrentObjectIndex();
    if (i < 0)
        return;
    doc_.moveObjectToTop(size_t(i));
    // The top layer is the end of the list, so the object is found at the last index.
    setHitCode(HitCode{.object = int(doc_.objects().size()) - 1});
    invalidate();
}

void CardView::EnablePrint()
{
    if (!selection_.empty()) {
        enablePrintSelection();
        return;
    }
    CGrBase* current = currentObject();
    if (!current)
        return;
    current->printEnabled = current->printEnabled ? 0 : 1;
    // The flag is stored in the template.
    doc_.setModified();
    emit commandStateChanged();
}

void CardView::RotateTexts()
{
    // Stays false when no target is a text, and the template is then not marked as changed.
    bool turned = false;
    for (const size_t i : targets()) {
        if (auto* text = kindCast<CGrText>(doc_.objects()[i].get())) {
            text->rotateBy(900);
            turned = true;
        }
    }
    if (!turned)
        return;
    doc_.setModified();
    invalidate();
    emit commandStateChanged();
}

void CardView::SetDisplayUnits(int mode)
{
    state_.units.setMode(mode);
    emit pointerChanged();
    // Open dialogs show their lengths in the new units. The index is tested again because a
    // refresh might change the list.
    for (size_t i = doc_.objects().size(); i-- > 0;)
        if (i < doc_.objects().size())
            doc_.objects()[i]->RefreshDialog();
    emit commandStateChanged();
}

void CardView::CycleDisplayUnits()
{
    const int mode = state_.units.unitMode;
    // Goes 0, 1, 2 and back to 0; any other value also ends at 0.
    SetDisplayUnits(mode == 0 ? 1 : mode == 1 ? 2 : 0);
}

void CardView::deleteQueueAsked()
{
    // Counted for the question's text. An empty queue asks nothing and returns.
    const int count = int(state_.queue.ListQueueFiles(false).size());
    if (count == 0)
        return;
    const QString question = tr("Delete the %n file(s) in the print queue?", nullptr, count);
    // What cannot be undone is not the default.
    if (!state_.prompts().askYesNo(question, Answer::No))
        return;
    state_.queue.EraseQueueFiles();
    emit commandStateChanged();
}

FieldContext CardView::shownFields() const
{
    // Chooses the same source as the drawing does. Queue and sample contacts both come from
    // preview_, QSL data gives its first slot, and codes have no contact at all.
    switch (contactSource()) {
    case ContactSource::Queue:
    case ContactSource::Sample: return FieldContext(&preview_.contacts(doc_.QsosPerCard()), state_.drawingLink());
    case ContactSource::QslData: {
        const QslData* data = state_.currentQslData();
        return FieldContext(data ? data->slot(0) : nullptr, state_.drawingLink());
    }
    case ContactSource::Codes: break;
    }
    return FieldContext(nullptr, state_.drawingLink());
}

Rect CardView::squareTo(Point q) const
{
    // In 64 bits, since two 32-bit coordinates can lie further apart than an int32_t can hold.
    const int64_t dx = int64_t(q.x) - pressPoint_.x;
    const int64_t dy = int64_t(q.y) - pressPoint_.y;
    // The longer way sets the side and the signs keep the direction: a press at (1000, 1000)
    // dragged to (1300, 900) gives a side of 300 and the corner (1300, 700). normalized() then
    // puts the edges in order.
    const int64_t side = std::max(std::abs(dx), std::abs(dy));
    return Rect{pressPoint_.x, pressPoint_.y, cardmath::clamp32(pressPoint_.x + (dx < 0 ? -side : side)),
                cardmath::clamp32(pressPoint_.y + (dy < 0 ? -side : side))}
        .normalized();
}

void CardView::startPlacingBarcode()
{
    // Only switches the mode on. The next press starts the square, and its release calls
    // placeBarcode(), which ends the mode.
    placing_ = true;
    emit commandStateChanged();
}

void CardView::placeBarcode()
{
    // Requires placed_ to hold a square, which leftButtonUp() has checked. Taking it out here also
    // ends the drawing of the square.
    Rect square = *std::exchange(placed_, std::nullopt);
    placing_ = false;
    // A click, or a square too small to scan: a 0.8 in code below and to
    // the right of the press.
    constexpr int32_t kSmallest = 100;
    // The width speaks for both directions, as squareTo() makes them equal.
    if (square.width() < kSmallest)
        square = Rect{pressPoint_.x, cardmath::clamp32(int64_t(pressPoint_.y) - 800), cardmath::clamp32(int64_t(pressPoint_.x) + 800),
                      pressPoint_.y};
    history_.perform(tr("New Barcode"), [&] {
        auto barcode = std::make_unique<CGrBarcode>();
        barcode->bounds = square;
        doc_.appendObject(std::move(barcode));
    });
    // A new object is appended, so the last index is the barcode just made.
    selectObjects({doc_.objects().size() - 1});
    invalidate();
    emit commandStateChanged();
}

void CardView::registerCommands()
{
    on(Cmd::NewBarcode, [this] { startPlacingBarcode(); }, [this](CommandUpdate& u) {
        u.enabled = true;
        u.setCheck(placing_);
    });
    // Edit works on the one current object, while the commands below take all of targets(), so the
    // two kinds are enabled by different tests.
    const auto hasCurrent = [this](CommandUpdate& u) { u.enabled = CurrentObjectIndex() >= 0; };
    const auto hasTargets = [this](CommandUpdate& u) { u.enabled = !targets().empty(); };
    on(Cmd::EditObject, [this] { EditObject(); }, hasCurrent);
    on(Cmd::DeleteObject, [this] { DeleteObject(); }, hasTargets);
    on(Cmd::DuplicateObject, [this] { DuplicateObject(); }, hasTargets);
    on(Cmd::MoveToBottom, [this] { MoveToBottom(); }, hasTargets);
    on(Cmd::MoveToTop, [this] { MoveToTop(); }, hasTargets);
    // Unlocked again in the object list: a locked object takes no click.
    on(Cmd::LockObject, [this] { setLocked(targets(), true); },
       [this](CommandUpdate& u) { u.enabled = !unlocked(targets()).empty(); });
    on(Cmd::EnablePrint, [this] { EnablePrint(); }, [this](CommandUpdate& u) {
        // The check mark shows the state of the first target alone. In this function `on` is the
        // list and hides the method of that name.
        const std::vector<size_t> on = targets();
        const CGrBase* current = on.empty() ? nullptr : doc_.objects()[on.front()].get();
        u.enabled = current != nullptr;
        u.setCheck(current && current->printEnabled != 0);
    });

    on(Cmd::RotateText, [this] { RotateTexts(); }, [this](CommandUpdate& u) {
        const std::vector<size_t> on = targets();
        u.enabled = std::any_of(on.begin(), on.end(),
                                [this](size_t i) { return kindCast<CGrText>(doc_.objects()[i].get()) != nullptr; });
    });

    // The three media entries behave like radio buttons: each compares the document's media with
    // its own value, so a change from elsewhere shows as well.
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
    on(Cmd::ShowContactData, [this] { setShowContactData(!showContactData); },
       [this](CommandUpdate& u) { u.setCheck(showContactData); });
    // The other side opens in place of this one, asking to save it first.
    on(Cmd::ViewOtherSide, [this] { showOtherSide(); },
       [this](CommandUpdate& u) {
           // A one-sided document has no other side to show; the check mark means that the back is
           // the side now open.
           u.enabled = doc_.sides().twoSided();
           u.setCheck(doc_.sides().twoSided() && doc_.sides().isBack);
       });
    on(Cmd::OpenLast,
       [this] {
           openLastAtStartup = openLastAtStartup ? 0 : 1;
           emit commandStateChanged();
       },
       [this](CommandUpdate& u) { u.setCheck(openLastAtStartup != 0); });

    // The numbers are the modes that CycleDisplayUnits() steps through.
    const auto unit = [this](int id, int mode) {
        on(id, [this, mode] { SetDisplayUnits(mode); },
           [this, mode](CommandUpdate& u) { u.setCheck(state_.units.unitMode == mode); });
    };
    unit(Cmd::UnitsMetric, 0);
    unit(Cmd::UnitsEnglish, 1);
    unit(Cmd::UnitsPrecise, 2);
    on(Cmd::CycleUnits, [this] { CycleDisplayUnits(); });

    // A command from a menu or key carries no pointer position, so the window's centre is the
    // anchor. It is worked out when the command runs and so follows the window's size.
    const auto centre = [this] { return Point{clientSize.cx / 2, clientSize.cy / 2}; };
    on(Cmd::ZoomIn, [this, centre] { zoomIn(centre()); }, [this](CommandUpdate& u) { u.enabled = zoom_ < kMaxZoom; });
    on(Cmd::ZoomOut, [this, centre] { zoomOut(centre()); }, [this](CommandUpdate& u) { u.enabled = zoom_ > kMinZoom; });
    on(Cmd::ZoomFit, [this] { zoomToFit(); });
    on(Cmd::ZoomActual, [this, centre] { setZoom(100, centre()); },
       [this](CommandUpdate& u) { u.setCheck(zoom_ == 100); });

    // The new printer's page is read first, since the drawing extent is computed from it.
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

bool CardView::showOtherSide()
{
    // An empty path means there is no other side to open.
    const QString other = doc_.otherSidePath();
    if (other.isEmpty())
        return false;
    const bool opened = doc_.openDocument(other);
    // Sent whether or not the document opened, so the check mark of the command shows the side
    // that is really there.
    emit commandStateChanged();
    return opened;
}
