// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card editor view without its window: page geometry, coordinates,
// drawing, mouse editing and the view's commands. The widget
// (CCardwiseView) owns one and only turns Qt events into calls here, so
// everything below runs and is tested without a window.
//
// Seams for the printing side:
// - DrawView(dc, clientRect) draws the page on any DrawContext; with a
//   printing context it draws what goes on paper (see draw_view.h).
// - This object is the view's CommandTarget: add the print commands with
//   on(id, run, update); they are routed to the view first.
// - setPageSource() supplies the current printer's capabilities;
//   RefreshPageGeometry() and UpdatePageLayout() read them.
// - onTimer runs every second once the view is set up (timer 1).

#include "platform/command_target.h"
#include "view/contact_preview.h"
#include "view/arrange.h"
#include "view/draw_view.h"
#include "view/edit_history.h"
#include "view/editor_ui.h"
#include "view/hit_code.h"
#include "view/page_geometry.h"
#include "view/snapping.h"
#include "view/view_settings.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CCardwiseDoc;
class CountryFile;
struct CardwiseState;
class CGrBase;
class DrawContext;
class IniFile;

// The pointers the view shows over an object.
enum class CursorShape { Arrow, SizeAll, Cross };

class CardView : public QObject, public CommandTable {
    Q_OBJECT
public:
    // Capabilities of the current printer; nothing when there is none.
    using PageSource = std::function<std::optional<DeviceCaps>()>;
    using CommandSender = std::function<void(int command)>;

    // Reads its settings from `settings` (may be null). The view
    // draws, prints and edits with `state`, which outlives it.
    CardView(CCardwiseDoc& doc, CardwiseState& state, IniFile* settings, QObject* parent = nullptr);
    // Drops the QSL data; the settings write themselves back.
    ~CardView() override;

    CCardwiseDoc& document() const { return doc_; }
    // View → Other Side of the Card: opens the template the card names as
    // its other side; false when it did not (kept, or not readable).
    bool showOtherSide();
    CardwiseState& state() const { return state_; }

    // --- Settings.
    ViewSettings settings;
    ProfileInt& autoErase = settings.autoErase;
    ProfileInt& showPrintableArea = settings.showPrintableArea;
    ProfileInt& reversedOrder = settings.reversedOrder;
    ProfileInt& openLastAtStartup = settings.openLastAtStartup;
    ProfileInt& skipLabels = settings.skipLabels;
    ProfileInt& showGrid = settings.showGrid;
    ProfileInt& snapOn = settings.snapOn;
    ProfileInt& showRulers = settings.showRulers;
    int32_t currentLabel = 0; // the queue commands' next slot

    // --- "Show contact data": the screen shows the first card of the queue
    // (or a sample) while there is no QSL data; the user's own QSL data
    // wins while it is set. Off: the codes as typed.
    bool showContactData = false;
    void setShowContactData(bool on);
    // The user's own country file for bureau order ("CountryFile"); empty:
    // hamradio-files'. The queue print and the preview's first card sort by it.
    QString countryFile;
    // Reads the queue again when the preview is on; the queue watcher and
    // the queue's order call it.
    void refreshContactPreview();
    // Where the card's contacts come from, as the status bar says it.
    enum class ContactSource { Codes, QslData, Queue, Sample };
    ContactSource contactSource() const;
    QString contactSourceText() const;

    // --- Page geometry (all zero until first read) and the display.
    Point pageOrigin;
    Size printableSize;
    Size paperSize;
    Rect drawingExtent;
    Size windowExtent;
    Size viewportExtent;
    PageGeometry pageGeometry() const { return {pageOrigin, printableSize, paperSize}; }
    MappingExtents extents() const { return {windowExtent, viewportExtent}; }

    // The scroll position in length units (x >= 0, y <= 0 scrolled down),
    // kept up to date by the widget.
    Point scroll;

    // --- Editing state.
    bool dragging = false;
    HitCode hitCode;
    Point lastMousePoint; // card coordinates

    void setPageSource(PageSource source) { pageSource_ = std::move(source); }
    // How commands chosen in an object's menu are routed (the router's
    // execute); without one they go to this view's own table.
    void setCommandSender(CommandSender sender) { sendCommand_ = std::move(sender); }
    // Where the objects' property dialogs come from (borrowed); without
    // one no dialog opens.
    void setDialogFactory(ObjectDialogFactory* factory) { ui_.setDialogFactory(factory); }
    // The document's and its objects' questions, menus and dialogs.
    EditorUi& ui() { return ui_; }
    // The screen's resolution, from which the display extents are taken.
    void setScreenResolution(int dpiX, int dpiY);

    // --- Zoom: the screen's resolution times zoom() / 100 is the one
    // resolution the view draws at and maps mouse points with.
    static constexpr int kMinZoom = 25;
    static constexpr int kMaxZoom = 800;
    int zoom() const { return zoom_; }
    int displayDpiX() const;
    int displayDpiY() const;
    // Sets the zoom (kept to kMinZoom ... kMaxZoom) so that the point under
    // `anchor` (client pixels) stays where it is.
    void setZoom(int percent, Point anchor);
    // The next step up or down from the present zoom.
    void zoomIn(Point anchor);
    void zoomOut(Point anchor);
    // The whole card (in Labels media the sheet's labels) in the window.
    void zoomToFit();
    // The viewport's size in pixels, kept up to date by the widget.
    Size clientSize;
    // Where the mouse is over the view (client pixels); none outside it.
    std::optional<Point> pointer;
    void setPointer(std::optional<Point> client);
    // The zoom, and the pointer's place in the frame the objects' dialogs
    // use (x right, y down from the origin) in the display unit.
    QString zoomText() const;
    QString pointerText() const;

    // Reads the current printer's page; "Error getting print info" and
    // false when there is none (the geometry then stays as it was).
    bool RefreshPageGeometry();
    // Refreshes the geometry and tells the widget to redo its scroll area
    // (and, with resize, to shrink the frame to it).
    void UpdatePageLayout(bool resize);
    void ComputeDrawingExtent();

    // Client pixels to the page frame, or to the top-left label's frame in
    // Labels media.
    Point ClientToCard(Point client) const;
    // The topmost object under a client point and its part, or none.
    HitCode FindHit(Point client);
    // The object under the mouse, else the topmost one with its dialog
    // open, else -1.
    int CurrentObjectIndex() const;
    CGrBase* currentObject() const;

    // For each new or opened template: page layout, display extents,
    // drawing extent. The widget starts timer 1 afterwards.
    void OnInitialUpdate();
    void OnTimer();
    std::function<void()> onTimer;

    // The page as the screen shows it (or, on a printing context, as it is
    // printed); clientRect in device pixels.
    void DrawView(DrawContext& dc, Rect clientRect = {});
    ViewDrawing drawing(Rect clientRect = {}) const;

    // --- Grid and snapping. The grid runs through the objects' origin in
    // the display unit; its spacing is kept for each unit.
    // The spacing in the display unit (e.g. 1 for 1 mm), and in length units.
    double gridSpacingInUnit() const;
    double gridSpacing() const;
    // Sets the present unit's spacing; false (and nothing changed) for a
    // spacing too small or too large to keep.
    bool setGridSpacingInUnit(double spacing);
    // How near (screen pixels) a moved edge or centre must come to a target
    // to snap onto it.
    static constexpr int kSnapPixels = 6;
    // The lines the drag in progress snapped to; empty otherwise.
    const std::vector<snapping::Guide>& guides() const { return guides_; }
    // The card's (QSL), first label's (Labels) or paper's (Paper) area in
    // the objects' frame: what snapping and the guides go by.
    Rect snapArea() const;

    // --- Mouse, in client pixels.
    // keepAspect (Shift held): a picture's corner keeps its proportions;
    // noSnap (Alt held): the drag follows the pointer exactly.
    void mouseMove(Point client, bool keepAspect = false, bool noSnap = false);
    // With shift a click adds or removes the object, a rubber band adds.
    void leftButtonDown(Point client, bool shift = false);
    void leftButtonUp();
    void leftDoubleClick();
    void rightButtonDown(Point client, bool alt, bool shift);
    // The current object's cursor (an arrow while its menu is open);
    // nothing for the window's arrow.
    std::optional<CursorShape> cursor() const;

    // --- Commands (also reachable through onCommand).
    void EditObject();
    void DeleteObject();
    void DuplicateObject();
    void MoveToBottom();
    void MoveToTop();
    void EnablePrint();
    // The texts among the selection (or the current object) a quarter turn
    // counter-clockwise, each about its middle.
    void RotateTexts();
    void SetDisplayUnits(int mode);
    void CycleDisplayUnits();
    void deleteQueueAsked();

    // Repaint the whole view without erasing.
    void invalidate();

    // --- The selection: objects chosen by click, Shift+click, rubber band
    // or Select All. While it holds any, the Edit commands, drags of its
    // objects and the arrow keys act on all of it; without, on the
    // current object. Kept in layer order, dropped when its objects go.
    const std::vector<const CGrBase*>& selection() const { return selection_; }
    std::vector<size_t> selectedIndices() const;
    void selectObjects(const std::vector<size_t>& indices);
    void selectAll();
    void clearSelection();
    // The rubber band being drawn (card coordinates), if any; while a
    // barcode is drawn, its square.
    std::optional<Rect> rubberBand() const { return placed_ ? placed_ : band_; }

    // The contacts the card shows on screen (its first label's), as the
    // preview of a dialog fills its field codes; no list: the codes as typed.
    FieldContext shownFields() const;

    // --- New Barcode: the next press on the card starts a square, its
    // release makes a barcode there (a click without a drag: 0.8 in).
    void startPlacingBarcode();
    bool placingBarcode() const { return placing_; }
    // Moves the selection, else the current object, by steps of the
    // display unit; false when there is nothing to move.
    bool nudge(int stepsRight, int stepsUp);
    // The selected object chosen first (the one Align lines the others up
    // with), null with no selection.
    const CGrBase* firstSelected() const;
    // "3 selected: 12.0, 8.5; 80.0 × 20.0 mm": the count, and the box that
    // holds the selection (left and top as the dialogs measure them, then
    // width and height) in the display unit; empty with no selection.
    QString selectionText() const;

    // --- Arrange (view/card_arrange.cpp). Each acts on the selection, else
    // the current object, and is one undo step.
    // Several: to the first selected; one: to the card (in Labels media
    // the label).
    void align(AlignEdge edge);
    // Three or more, with equal gaps.
    void distribute(ArrangeAxis axis);
    // The objects as one block onto the card's (label's) centre line.
    void centerOnCard(ArrangeAxis axis);
    // One layer up or down.
    void raise();
    void lower();
    // What Align with one object and Center on Card line up with: the card,
    // or in Labels media the label, in the objects' frame.
    Rect arrangeArea() const;

    // --- The object list's edits, each one undo step. Locked objects are
    // not hit, rubber-banded, selected by Select All, dragged or nudged on
    // the card; the list (selectObjects) still selects them.
    void setLocked(const std::vector<size_t>& indices, bool locked);
    void setPrintEnabled(const std::vector<size_t>& indices, bool printed);
    // The objects in a new layer order (CCardwiseDoc::reorderObjects); the
    // selection keeps its objects.
    void reorderObjects(const std::vector<size_t>& order);
    // Accepts the open dialogs, as Edit Object does, then opens the
    // dialog of object `index`, locked or not.
    void editObjectAt(size_t index);

    // --- Undo, redo and the clipboard.
    EditHistory& history() { return history_; }
    void undo();
    void redo();
    void copyToClipboard();
    void cutToClipboard();
    // The clipboard's objects on top, a little lower and to the right, as
    // the new selection; foreign or damaged bytes are refused with a
    // message, and a damaged extension block's warnings are shown.
    void pasteFromClipboard();
    static bool clipboardHasObjects();

signals:
    void invalidated();
    // The scroll area changed (paper size); resize: shrink the frame to it.
    void pageLayoutChanged(bool resize);
    // The current object or a setting changed: menus and buttons may
    // need a new state.
    void commandStateChanged();
    // The zoom changed: the widget redoes its scroll area and scrolls so
    // that pagePoint (page frame) lies under `client`.
    void zoomChanged(Point pagePoint, Point client);
    // The pointer moved or the zoom or the unit changed: the status bar's
    // texts may read otherwise.
    void pointerChanged();
    // The grid, snapping or rulers were turned on or off.
    void aidsChanged();
    // The selection may hold other objects now.
    void selectionChanged();

private:
    void registerCommands();
    void registerEditingCommands();
    void registerArrangeCommands();
    // The menu of a right click on an empty spot.
    void cardMenu();
    // The selection in the order it was chosen, else the current object.
    std::vector<CGrBase*> arrangeTargets() const;
    void reorder(bool up);
    void setHitCode(HitCode code);
    void applyZoom();
    // Sets the zoom and scrolls pagePoint under client.
    void zoomTo(int percent, Point pagePoint, Point client);
    // What the Edit commands act on: the selection, else the current object.
    std::vector<size_t> targets() const;
    void pruneSelection();
    void recordChange();
    // The indices without the locked objects'.
    std::vector<size_t> unlocked(std::vector<size_t> indices) const;
    void selectEnclosed(const Rect& band);
    void clickObject(size_t index);
    int menuOf(size_t index);
    void deleteSelection();
    void duplicateSelection();
    void moveSelectionToLayer(bool top);
    void enablePrintSelection();
    void route(int command);
    // The drag's snap set-up at the press: what moves and what it meets.
    void prepareSnap(int current);
    // The pointer's displacement since the press, snapped unless noSnap.
    Point snappedDelta(Point raw, bool noSnap);
    void registerGridCommands();
    const LabelOffset* labelOffset(LabelOffset& storage) const;

    CCardwiseDoc& doc_;
    CardwiseState& state_;
    EditorUi ui_;
    PageSource pageSource_;
    CommandSender sendCommand_;
    ContactPreview preview_;
    // The country file bureau order sorts the preview's queue by, read once.
    std::shared_ptr<const CountryFile> countries_;
    QString countriesPath_;
    int dpiX_ = 96;
    int dpiY_ = 96;
    bool dragMoved_ = false;
    bool dragsObject_ = false;
    int zoom_ = 100;
    // A picture's corner drag: where it began, for Shift's fixed ratio.
    Point dragStart_;
    Rect dragStartBounds_;
    bool aspectDrag_ = false;
    EditHistory history_;
    std::vector<const CGrBase*> selection_;
    // The selection's objects in the order they were chosen.
    std::vector<const CGrBase*> pickOrder_;
    bool shiftPress_ = false;
    bool dragsSelection_ = false;
    bool reshapes_ = false; // the press took a corner, rim or line end
    bool placing_ = false;       // New Barcode waits for its press
    std::optional<Rect> placed_; // the square being drawn
    // The square from the press to q, its sides the larger of the two.
    Rect squareTo(Point q) const;
    void placeBarcode();
    int pressedObject_ = -1; // under the pointer at the press, -1: empty card
    Point pressPoint_;
    std::optional<Rect> band_;
    // Snapping: the moving features at the press, the targets, how far the
    // objects have been moved since the press, and the guides shown.
    snapping::Lines snapMoving_;
    snapping::Lines snapTargets_;
    Point dragApplied_;
    std::vector<snapping::Guide> guides_;
    // The objects the last nudge moved, and the merge key of their run.
    std::vector<size_t> nudged_;
    int nudgeRun_ = 0;
};
