// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/cardwise_view.h"

#include "card/card_math.h"
#include "card/gr_base.h"
#include "platform/painter_draw_context.h"
#include "view/cardwise_state.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

Point pointOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

CCardwiseView::CCardwiseView(CCardwiseDoc& doc, CardwiseState& state, IniFile* settings, QWidget* parent)
    : QAbstractScrollArea(parent), view_(doc, state, settings)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    // Every paint covers the whole viewport.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    view_.setScreenResolution(logicalDpiX(), logicalDpiY());

    connect(&view_, &CardView::invalidated, viewport(), qOverload<>(&QWidget::update));
    connect(&view_, &CardView::invalidated, this, &CCardwiseView::updateCursor);
    connect(&view_, &CardView::pageLayoutChanged, this, [this](bool resize) {
        updateScrollBars();
        emit pageLayoutChanged(resize);
    });
    connect(&view_, &CardView::zoomChanged, this, &CCardwiseView::scrollToPlace);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, &view_, &CardView::OnTimer);

    topRuler_ = new ViewRuler(Qt::Horizontal, [this] { return rulerScale(Qt::Horizontal); }, this);
    leftRuler_ = new ViewRuler(Qt::Vertical, [this] { return rulerScale(Qt::Vertical); }, this);
    const auto repaintRulers = [this] {
        topRuler_->update();
        leftRuler_->update();
    };
    connect(&view_, &CardView::pointerChanged, this, repaintRulers);
    connect(&view_, &CardView::invalidated, this, repaintRulers);
    connect(&view_, &CardView::aidsChanged, this, &CCardwiseView::layoutRulers);
    layoutRulers();
}

RulerScale CCardwiseView::rulerScale(Qt::Orientation orientation) const
{
    // The inverse of the painting's mapping, unrounded: a scroll-area pixel
    // is 1000 / dpi length units from the paper corner's inset.
    const double factor = view_.state().units.unitFactor;
    const Point corner = view_.ClientToCard({0, 0});
    RulerScale s;
    if (orientation == Qt::Horizontal) {
        const int32_t labelShift = corner.x - (view_.scroll.x - 50 + view_.pageOrigin.x);
        const double x = horizontalScrollBar()->value() * 1000.0 / view_.displayDpiX() - 50 + view_.pageOrigin.x + labelShift;
        s.valueAtZero = x * factor;
        s.pixelsPerUnit = view_.displayDpiX() / (1000.0 * factor);
        if (view_.pointer)
            s.pointer = view_.pointer->x;
    } else {
        const int32_t labelShift = corner.y - (view_.scroll.y + 50 + view_.pageOrigin.y);
        const double y = -verticalScrollBar()->value() * 1000.0 / view_.displayDpiY() + 50 + view_.pageOrigin.y + labelShift;
        // Downwards, as the status bar counts.
        s.valueAtZero = -y * factor;
        s.pixelsPerUnit = view_.displayDpiY() / (1000.0 * factor);
        if (view_.pointer)
            s.pointer = view_.pointer->y;
    }
    return s;
}

void CCardwiseView::layoutRulers()
{
    const bool shown = view_.showRulers != 0;
    const int t = shown ? ViewRuler::kThickness : 0;
    if (viewportMargins() != QMargins(t, t, 0, 0)) {
        setViewportMargins(t, t, 0, 0);
        view_.clientSize = {viewport()->width(), viewport()->height()};
        updateScrollBars();
        viewport()->update();
    }
    topRuler_->setVisible(shown);
    leftRuler_->setVisible(shown);
    if (!shown)
        return;
    const QRect v = viewport()->geometry();
    topRuler_->setGeometry(v.left(), v.top() - t, v.width(), t);
    leftRuler_->setGeometry(v.left() - t, v.top(), t, v.height());
    topRuler_->update();
    leftRuler_->update();
}

CCardwiseView::~CCardwiseView() = default;

void CCardwiseView::OnInitialUpdate()
{
    view_.setScreenResolution(logicalDpiX(), logicalDpiY());
    view_.OnInitialUpdate();
    timer_.start();
}

QSize CCardwiseView::scrollAreaPixels() const
{
    const Size total = scrollAreaSize(view_.pageGeometry());
    const MappingExtents e = view_.extents();
    return {mulDiv(total.cx, e.viewport.cx, e.window.cx), std::abs(mulDiv(total.cy, e.viewport.cy, e.window.cy))};
}

void CCardwiseView::updateScrollBars()
{
    const QSize total = scrollAreaPixels();
    const QSize client = viewport()->size();
    // Page steps of a tenth of the area, line steps of a tenth of that.
    horizontalScrollBar()->setRange(0, std::max(0, total.width() - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, total.width() / 10));
    horizontalScrollBar()->setSingleStep(std::max(1, total.width() / 100));
    verticalScrollBar()->setRange(0, std::max(0, total.height() - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, total.height() / 10));
    verticalScrollBar()->setSingleStep(std::max(1, total.height() / 100));
    updateScrollPosition();
}

void CCardwiseView::updateScrollPosition()
{
    const MappingExtents e = view_.extents();
    view_.scroll = {mulDiv(horizontalScrollBar()->value(), e.window.cx, e.viewport.cx),
                    mulDiv(verticalScrollBar()->value(), e.window.cy, e.viewport.cy)};
}

void CCardwiseView::scrollToPlace(Point pagePoint, Point client)
{
    updateScrollBars();
    // The inverse of ClientToCard: the scroll-area pixel of pagePoint.
    const MappingExtents e = view_.extents();
    const PageGeometry page = view_.pageGeometry();
    const int32_t x = mulDiv(cardmath::clamp32(int64_t(pagePoint.x) + 50 - page.pageOrigin.x), e.viewport.cx, e.window.cx);
    const int32_t y = mulDiv(cardmath::clamp32(int64_t(pagePoint.y) - 50 - page.pageOrigin.y), e.viewport.cy, e.window.cy);
    horizontalScrollBar()->setValue(x - client.x);
    verticalScrollBar()->setValue(y - client.y);
    updateScrollPosition();
    viewport()->update();
}

void CCardwiseView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPointF origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    PainterDrawContext dc(painter, view_.displayDpiX(), view_.displayDpiY(), false, origin);
    // A picture whose size changes at every mouse move is drawn from the
    // copy it has; the smooth copy follows when the button is let go.
    dc.setFastPictures(view_.dragging);
    // A photo being decoded shows a placeholder: the window paints at once.
    dc.setBackgroundPictures(true);
    // The client rectangle in scroll-area pixels.
    const QRect client = viewport()->rect().translated(horizontalScrollBar()->value(), verticalScrollBar()->value());
    view_.DrawView(dc, {0, 0, client.right() + 1, client.bottom() + 1});
}

void CCardwiseView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    view_.clientSize = {viewport()->width(), viewport()->height()};
    updateScrollBars();
    layoutRulers();
}

void CCardwiseView::scrollContentsBy(int, int)
{
    updateScrollPosition();
    viewport()->update();
    topRuler_->update();
    leftRuler_->update();
}

void CCardwiseView::mouseMoveEvent(QMouseEvent* event)
{
    view_.mouseMove(pointOf(event), event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::AltModifier);
    updateCursor();
}

void CCardwiseView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        // Qt keeps the mouse grabbed by the viewport while the button is down.
        view_.leftButtonDown(pointOf(event), event->modifiers() & Qt::ShiftModifier);
    } else if (event->button() == Qt::RightButton) {
        const Qt::KeyboardModifiers mods = event->modifiers();
        view_.rightButtonDown(pointOf(event), mods & Qt::AltModifier, mods & Qt::ShiftModifier);
        updateCursor();
    }
}

void CCardwiseView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        view_.leftButtonUp();
}

void CCardwiseView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click starts no drag.
    if (event->button() == Qt::LeftButton)
        view_.leftDoubleClick();
    else
        mousePressEvent(event);
}

void CCardwiseView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // A notch is 120; a touchpad sends smaller turns that add up to one.
    wheelAngle_ += event->angleDelta().y();
    const QPoint p = event->position().toPoint();
    while (wheelAngle_ >= 120) {
        wheelAngle_ -= 120;
        view_.zoomIn({p.x(), p.y()});
    }
    while (wheelAngle_ <= -120) {
        wheelAngle_ += 120;
        view_.zoomOut({p.x(), p.y()});
    }
}

bool CCardwiseView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        view_.setPointer(std::nullopt);
    return QAbstractScrollArea::viewportEvent(event);
}

void CCardwiseView::keyPressEvent(QKeyEvent* event)
{
    // The arrows nudge what is selected or current by a step of the display
    // unit (ten with Shift); with nothing to move they scroll, as before.
    const int steps = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    const Qt::KeyboardModifiers others = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    int right = 0;
    int up = 0;
    switch (event->key()) {
    case Qt::Key_Left: right = -steps; break;
    case Qt::Key_Right: right = steps; break;
    case Qt::Key_Up: up = steps; break;
    case Qt::Key_Down: up = -steps; break;
    case Qt::Key_Escape:
        if (!view_.selection().empty()) {
            view_.clearSelection();
            return;
        }
        break;
    default: break;
    }
    if ((right != 0 || up != 0) && !others && view_.nudge(right, up))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

void CCardwiseView::updateCursor()
{
    const std::optional<CursorShape> shape = view_.cursor();
    if (!shape)
        viewport()->unsetCursor();
    else
        viewport()->setCursor(*shape == CursorShape::SizeAll ? Qt::SizeAllCursor
                               : *shape == CursorShape::Cross ? Qt::CrossCursor
                                                              : Qt::ArrowCursor);
}
