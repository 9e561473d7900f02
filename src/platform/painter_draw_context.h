// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A DrawContext that paints with a QPainter in device coordinates: logical
// points are mapped here, so text is never mirrored by the y-up mapping.
// The painter may be on a widget, a QImage, a QPrinter or a QPdfWriter.

#include "draw_context.h"

#include <QPointF>
#include <QRectF>

class QFont;
class QImage;
class QPainter;

// What a PDF draws in a picture's place: a stand-in that the finished file
// gets the picture's own JPEG bytes for (see view/pdf_rewrite.h).
class PictureStandIns {
public:
    virtual ~PictureStandIns() = default;
    // The stand-in for `image`, the same one every time (so that the PDF
    // holds it once); null when the picture is drawn as it is.
    virtual const QImage* standIn(const Image& image) = 0;
};

class PainterDrawContext : public DrawContext {
public:
    // deviceOrigin: where logical (0, 0) lands with window origin (0, 0),
    // in device pixels (the printable-area corner on a printer).
    PainterDrawContext(QPainter& painter, int dpiX, int dpiY, bool printing, QPointF deviceOrigin = {});
    // Leaves the painter clipped as it was given.
    ~PainterDrawContext() override;

    int logPixelsX() const override { return dpiX_; }
    int logPixelsY() const override { return dpiY_; }

    QPainter& painter() { return painter_; }

    // On screen, while a picture may change its size at every frame: a
    // picture is drawn by stretching the copy it last made for the screen
    // instead of scaling the whole picture smoothly again. Never on paper.
    void setFastPictures(bool fast) { fastPictures_ = fast; }

    // Printing into a PDF: pictures that have a stand-in are drawn as it.
    void setStandIns(PictureStandIns* standIns) { standIns_ = standIns; }

    // Logical to device mapping of the current state.
    QPointF toDevice(Point p) const;
    QRectF toDevice(const Rect& r) const; // normalised device rectangle
    // Device to logical, the covering rectangle, normalised.
    Rect toLogical(const QRectF& device) const;

    void rectangle(const Rect& r) override;
    void ellipse(const Rect& r) override;
    void roundRect(const Rect& r, int32_t ellipseWidth, int32_t ellipseHeight) override;
    void line(Point from, Point to) override;
    void polyline(std::span<const Point> points) override;
    void fillSolidRect(const Rect& r, ColorRef color) override;
    Rect fillModules(const ModuleSymbol& symbol, const Rect& area, ColorRef dark, ColorRef light) override;
    void stretchImage(const Image& image, const Rect& dest) override;

    // The Qt font a LogFont becomes at a resolution of dpiY. The reference
    // points into a bounded cache: copy it rather than keep it.
    static const QFont& qfont(const LogFont& font, int dpiY, MapMode mode);

protected:
    Size textExtent(std::string_view line) override;
    Size joinedTextExtent(std::string_view line, std::string_view appended) override;
    void drawTextLine(std::string_view line, Point topLeft, Size extent) override;

private:
    double scaleX() const;
    double scaleY() const; // signed: negative in MM_HIENGLISH
    double lengthToDevice(int32_t length) const;
    // A text's width and height in device pixels as a logical extent.
    Size extentOf(double deviceWidth, double deviceHeight) const;
    void applyPenAndBrush();
    // Brings the painter's clip up to the selected one: every primitive
    // calls it before it paints.
    void applyClip();
    bool thinPen() const; // at most about one device pixel wide
    // Whether the selected pen's outline of `device` is drawn by fillOutline.
    bool outlineAsFills(const QRectF& device) const;
    void fillOutline(const QRectF& device);

    QPainter& painter_;
    int dpiX_;
    int dpiY_;
    QPointF deviceOrigin_;
    std::optional<ClipRect> appliedClip_; // on top of the painter's own clip
    bool fastPictures_ = false;
    PictureStandIns* standIns_ = nullptr;
};
