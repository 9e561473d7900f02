// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A GDI-like drawing context. The model draws through it in logical units
// (MM_HIENGLISH: 0.001 in, y up; or MM_TEXT: device pixels, y down) with a
// window origin, selected pen, brush and font, background mode and colours.
// The selected state lives here; subclasses only turn primitives into
// pixels (PainterDrawContext) or into a list of calls (RecordingDrawContext).

#include "color.h"
#include "geometry.h"
#include "log_font.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Image;

// A barcode's dark modules in module units, x to the right and y down from
// the symbol's top-left corner, quiet zone included.
struct ModuleRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ModuleRect&, const ModuleRect&) = default;
};

struct ModuleSymbol {
    std::vector<ModuleRect> dark;
    float width = 0;  // modules across
    float height = 0; // modules down
    // One module size both ways (a 2-D code); else the bars stretch to the
    // area's height (a linear code).
    bool square = true;
};

enum class MapMode { Text = 1, HiEnglish = 5 };
enum class BkMode { Transparent = 1, Opaque = 2 };

// Values of the PS_ constants; Null is PS_NULL.
enum class PenStyle : int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 0; // logical units; 0 is one device pixel
    ColorRef color = 0;

    static Pen solid(int32_t width, ColorRef color) { return {PenStyle::Solid, width, color}; }
    static Pen none() { return {PenStyle::Null, 0, 0}; }

    // GDI draws a styled pen wider than one logical unit solid.
    PenStyle effectiveStyle() const { return width > 1 && style != PenStyle::Null ? PenStyle::Solid : style; }

    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    bool hollow = false;
    ColorRef color = 0xFFFFFF;

    static Brush solid(ColorRef color) { return {false, color}; }
    static Brush none() { return {true, 0}; }

    friend bool operator==(const Brush&, const Brush&) = default;
};

// DrawText format flags, with their Windows values.
namespace DT {
constexpr unsigned Left = 0x0;
constexpr unsigned Center = 0x1;
constexpr unsigned Right = 0x2;
constexpr unsigned CalcRect = 0x400;
} // namespace DT

// A clip rectangle stays where it was on the device when it was set, as a
// GDI clip region does: it keeps the frame (window origin, mapping mode)
// its logical rectangle was given in.
struct ClipRect {
    Rect rect;
    Point windowOrigin;
    MapMode mapMode = MapMode::Text;

    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// Text drawn turned counter-clockwise by `tenths` of a degree about
// `pivot` (logical units of the current frame), on top of any
// escapement of the font; 0 draws text upright.
struct TextTurn {
    Point pivot;
    int32_t tenths = 0;

    friend bool operator==(const TextTurn&, const TextTurn&) = default;
};

// Everything a drawing routine may select; drawing routines put back what
// they changed, and tests compare snapshots before and after.
struct DrawState {
    MapMode mapMode = MapMode::Text;
    Point windowOrigin;
    Pen pen;                  // BLACK_PEN
    Brush brush;              // WHITE_BRUSH
    LogFont font;             // see DrawContext::defaultFont()
    ColorRef textColor = 0;
    ColorRef bkColor = 0xFFFFFF;
    BkMode bkMode = BkMode::Opaque;
    std::optional<ClipRect> clip; // none: the whole device
    TextTurn textTurn;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

class DrawContext {
public:
    explicit DrawContext(bool printing);
    virtual ~DrawContext();

    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Printer and print preview: the view leaves out its editing aids.
    bool isPrinting() const { return printing_; }

    // The editor's window: a large picture not decoded yet is decoded in
    // the background and shows a placeholder until it comes. Off unless
    // set, and never while printing: paper and exports get the picture.
    void setBackgroundPictures(bool on) { backgroundPictures_ = on; }
    bool backgroundPictures() const { return backgroundPictures_ && !printing_; }

    // Device resolution, pixels per inch.
    virtual int logPixelsX() const = 0;
    virtual int logPixelsY() const = 0;

    // The font a fresh context has selected.
    static LogFont defaultFont();

    const DrawState& state() const { return state_; }
    void restoreState(const DrawState& saved) { state_ = saved; }

    MapMode mapMode() const { return state_.mapMode; }
    void setMapMode(MapMode mode) { state_.mapMode = mode; }
    Point windowOrigin() const { return state_.windowOrigin; }
    void setWindowOrigin(Point origin) { state_.windowOrigin = origin; }

    // Each returns what was selected before.
    Pen selectPen(const Pen& pen);
    Brush selectBrush(const Brush& brush);
    LogFont selectFont(const LogFont& font);
    ColorRef setTextColor(ColorRef color);
    ColorRef setBkColor(ColorRef color);
    BkMode setBkMode(BkMode mode);
    // Turns the text drawn from now on as a whole block; returns the turn
    // before.
    TextTurn setTextTurn(const TextTurn& turn);

    // From now on nothing is drawn outside r (logical units of the current
    // frame); it replaces the clip before, which it returns.
    std::optional<ClipRect> setClipRect(const Rect& r);
    // Puts back a clip setClipRect returned; none draws on the whole device.
    std::optional<ClipRect> selectClip(const std::optional<ClipRect>& clip);

    // Primitives in logical units with the selected pen and brush.
    virtual void rectangle(const Rect& r) = 0;
    virtual void ellipse(const Rect& r) = 0;
    virtual void roundRect(const Rect& r, int32_t ellipseWidth, int32_t ellipseHeight) = 0;
    virtual void line(Point from, Point to) = 0;
    virtual void polyline(std::span<const Point> points) = 0;
    virtual void fillSolidRect(const Rect& r, ColorRef color) = 0;

    // Fills a symbol's modules, the largest that fit, centred in `area`,
    // after its background in `light` (kNoColor: none). Wherever a module
    // takes a device pixel or more, every module takes the same whole
    // number of them. Returns the rectangle covered (logical, normalised).
    virtual Rect fillModules(const ModuleSymbol& symbol, const Rect& area, ColorRef dark, ColorRef light) = 0;

    // Copies the whole image onto dest (left, top, right - left, bottom - top
    // in logical units); a negative extent mirrors, as StretchBlt does.
    virtual void stretchImage(const Image& image, const Rect& dest) = 0;

    // DrawText. Lines break at CR LF, CR or LF; each is centred across the
    // rectangle with DT::Center, put against its right edge with
    // DT::Right, else left-aligned; the first line sits at
    // the rectangle's top. With DT::CalcRect nothing is drawn and the
    // measured rectangle is returned: left and top kept, right = left +
    // widest line, bottom the text's height below top. Without it, the
    // returned rectangle is the one the text covers.
    Rect drawText(std::string_view ansiText, const Rect& rect, unsigned format);

    // DT::CalcRect of ansiText followed by `appended` (which holds no line
    // break), without laying out the joined text: drawing ansiText after
    // this finds its lines already measured.
    Rect measureText(std::string_view ansiText, const Rect& rect, std::string_view appended = {});

    static std::vector<std::string_view> splitLines(std::string_view text);

protected:
    // One line's extent in logical units with the selected font.
    virtual Size textExtent(std::string_view line) = 0;
    // The extent of `line` followed by `appended`, as one line.
    virtual Size joinedTextExtent(std::string_view line, std::string_view appended);
    // Draws one line whose cell's top-left corner is topLeft (logical).
    virtual void drawTextLine(std::string_view line, Point topLeft, Size extent) = 0;

    // +1 when logical y grows downward (MM_TEXT), -1 when it grows upward.
    int downSign() const { return state_.mapMode == MapMode::Text ? 1 : -1; }

private:
    bool printing_;
    bool backgroundPictures_ = false;
    DrawState state_;
};
