// SPDX-License-Identifier: GPL-3.0-or-later
// A full repaint of the editor view: a 1280 x 1024 window showing a card
// of 100 objects of every kind, texts with field codes filled from a
// contact, drawn by DrawView through PainterDrawContext as the widget does.
// This is the cost of every mouse move while an object is dragged; the
// median should stay at or below 4 ms. The same card with the 4000 x 3000
// photo (bench_photo.h) as its background, decoded once as a template load
// does, should stay at or below 8 ms.
//
// Zoomed to 400 % (the view draws at four times the screen's resolution)
// the same window onto the middle of the card should stay at or below
// 6 ms. While the photo is resized, every frame draws it at a new size;
// with the view's quick pictures during a drag a frame should stay at or
// below 16 ms (BM_ResizePhotoSmooth is the smooth rescale of each frame,
// for comparison).
//
// BM_DragSelection and BM_DragSelectionZoom400 are the drag of a selection
// of a quarter of the objects: each frame moves them and draws their marks
// too, within the same 4 ms and 6 ms.
//
// BM_DragSnapped and BM_DragSnappedZoom400 drag one object with snapping
// on and the 1 mm grid shown: each frame snaps the pointer's delta to the
// other 99 objects, the card and the grid, moves the object there and
// draws the grid and the guide lines too, within the same 4 ms and 6 ms.
//
// BM_DragQrCode is the snapped drag of a 1 in QR code of the contact
// (call, date, time, band, mode, report) added on top of the 100 objects:
// within the same 4 ms.

#include "bench_photo.h"
#include "card/card_document.h"
#include "card/gr_barcode.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "platform/painter_draw_context.h"
#include "qso/qsl_data.h"
#include "view/draw_view.h"
#include "view/object_geometry.h"
#include "view/snapping.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const kTexts[] = {
    "<CALL>", "To Radio <CALL> from PA3XYZ", "<DATE> <TIME> UTC", "<MHZ> MHz <BAND>", "<MODE> RST <RSTS>",
    "Tnx fer QSO, 73!", "<VIAMANAGER>", "QTH <QTH>",
};

void fill(CCardwiseDoc& doc, const QString& picture)
{
    for (int i = 0; i < 100; ++i) {
        const int x = 200 + (i % 10) * 520;
        const int y = -200 - (i / 10) * 330;
        switch (i % 5) {
        case 0: {
            auto r = std::make_unique<CGrRect>();
            r->bounds = {x, y - 300, x + 480, y};
            doc.appendObject(std::move(r));
            break;
        }
        case 1: {
            auto c = std::make_unique<CGrCircle>();
            c->center = {x + 150, y - 150};
            c->radius = 140;
            doc.appendObject(std::move(c));
            break;
        }
        case 2: {
            auto l = std::make_unique<CGrLine>();
            l->start = {x, y};
            l->end = {x + 480, y - 300};
            l->lineWidth = i % 3 == 0 ? 1 : 12;
            l->lineStyle = i % 3 == 0 ? 2 : 0;
            doc.appendObject(std::move(l));
            break;
        }
        case 3: {
            auto t = std::make_unique<CGrText>();
            t->text = kTexts[(i / 5) % std::size(kTexts)];
            t->bounds = {x, y, x + 480, y - 300};
            t->font.height = -120;
            doc.appendObject(std::move(t));
            break;
        }
        case 4: {
            auto p = std::make_unique<CGrPicture>(picture.toStdString());
            p->bounds = {x, y - 300, x + 480, y};
            doc.appendObject(std::move(p));
            break;
        }
        }
    }
}

std::string photoPath;

struct Scene {
    bool withPhoto = false;
    int zoom = 100;          // percent
    bool resizePhoto = false; // the photo's size changes every frame
    bool fastPictures = false;
    bool dragSelection = false; // every fourth object selected and moved
    bool snapDrag = false;      // one object dragged, snapped, grid shown
    bool qrCode = false;        // a QR code of the contact on top, the one dragged
};

void repaint(benchmark::State& state, Scene scene)
{
    const bool withPhoto = scene.withPhoto || scene.resizePhoto;
    QTemporaryDir dir;
    QImage small(320, 200, QImage::Format_RGB888);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QString picture = dir.filePath("small.bmp");
    small.save(picture, "BMP");

    CCardwiseDoc doc(nullptr);
    if (withPhoto) {
        auto background = std::make_unique<CGrPicture>(photoPath);
        if (!background->image) {
            state.SkipWithError("the photo did not decode");
            return;
        }
        background->bounds = {0, 0, doc.cardWidth(), -doc.cardHeight()};
        background->borderWidth = 0;
        doc.appendObject(std::move(background));
    }
    CGrPicture* photo = withPhoto ? static_cast<CGrPicture*>(doc.objects()[0].get()) : nullptr;
    fill(doc, picture);
    if (scene.qrCode) {
        auto qr = std::make_unique<CGrBarcode>();
        qr->bounds = {3000, -2500, 4000, -1500};
        qr->content = "<CALL> <DATE> <TIME> <BAND> <MODE> <RSTS>";
        doc.appendObject(std::move(qr));
    }
    QslData contacts(3, 7);
    QsoRecord record;
    record.call = "DL1ABC";
    record.freqHz = 14025000;
    record.mode = "CW";
    record.rstSent = "599";
    record.manager = "DJ9ZB";
    record.qth = "Berlin";
    contacts.slot(0)->append(record);

    // A 96 dpi screen on Letter paper with quarter-inch margins.
    ViewDrawing drawing;
    drawing.page = {{-250, 250}, {8000, 10500}, {8500, 11000}};
    // The dragged object: the QR code, else one in the middle.
    const size_t dragged = scene.qrCode ? doc.objects().size() - 1 : 42;
    drawing.currentObject = int(dragged);
    drawing.qslData = &contacts;
    if (scene.dragSelection)
        for (int i = 0; i < int(doc.objects().size()); i += 4)
            drawing.selected.push_back(i);

    // As the widget paints: the whole drawing's pixels at this zoom, the
    // window scrolled onto the card's middle when zoomed in.
    const int dpi = 96 * scene.zoom / 100;
    drawing.deviceArea = {0, 0, std::max(1280, (8500 + 100) * dpi / 1000), std::max(1024, (11000 + 100) * dpi / 1000)};
    const QPointF origin = scene.zoom > 100 ? QPointF(-2800 * dpi / 1000.0, -1800 * dpi / 1000.0) : QPointF();

    // A snapped drag, as the view sets it up at the press: the dragged
    // object's box and the targets; the tolerance is 6 pixels.
    snapping::Lines moving;
    snapping::Lines targets;
    Point applied;
    const int32_t tolerance = 6 * 1000 / (96 * scene.zoom / 100) + 1;
    if (scene.snapDrag) {
        drawing.gridSpacing = 1000 / 25.4;
        snapping::addBox(moving, objectBounds(*doc.objects()[dragged]));
        targets = snapping::targetsOf(doc, {dragged}, cardCell(doc, drawing.page));
    }

    QImage window(1280, 1024, QImage::Format_RGB32);
    const auto frame = [&](bool fast) {
        QPainter painter(&window);
        PainterDrawContext dc(painter, dpi, dpi, false, origin);
        dc.setFastPictures(fast);
        DrawView(dc, doc, drawing);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    };
    // The view as it was when the button went down.
    frame(false);
    int32_t step = 0;
    for (auto _ : state) {
        if (scene.resizePhoto) {
            // A corner dragged out and back, ten units a frame.
            step = (step + 1) % 200;
            const int32_t d = 10 * (step < 100 ? step : 200 - step);
            photo->bounds = {0, 0, doc.cardWidth() - d, -doc.cardHeight() + d};
        }
        if (scene.dragSelection) {
            // Out and back, ten units a frame, as the mouse drags them.
            step = (step + 1) % 200;
            const int32_t d = step < 100 ? 10 : -10;
            for (const int i : drawing.selected)
                moveObjectBy(*doc.objects()[size_t(i)], d, -d);
        }
        if (scene.snapDrag) {
            // The pointer out and back, seven units a frame, snapped.
            step = (step + 1) % 200;
            const int32_t raw = 7 * (step < 100 ? step : 200 - step);
            const snapping::Result r =
                snapping::snapDelta(moving, {raw, -raw}, targets, drawing.gridSpacing, {tolerance, tolerance});
            moveObjectBy(*doc.objects()[dragged], r.delta.x - applied.x, r.delta.y - applied.y);
            applied = r.delta;
            drawing.guides = r.guides;
        }
        frame(scene.fastPictures);
    }
}

void BM_Repaint(benchmark::State& state)
{
    repaint(state, {});
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_RepaintWithPhoto(benchmark::State& state)
{
    repaint(state, {.withPhoto = true});
}
BENCHMARK(BM_RepaintWithPhoto)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_RepaintZoom400(benchmark::State& state)
{
    repaint(state, {.zoom = 400});
}
BENCHMARK(BM_RepaintZoom400)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_DragSelection(benchmark::State& state)
{
    repaint(state, {.dragSelection = true});
}
BENCHMARK(BM_DragSelection)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_DragSelectionZoom400(benchmark::State& state)
{
    repaint(state, {.zoom = 400, .dragSelection = true});
}
BENCHMARK(BM_DragSelectionZoom400)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_DragSnapped(benchmark::State& state)
{
    repaint(state, {.snapDrag = true});
}
BENCHMARK(BM_DragSnapped)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_DragSnappedZoom400(benchmark::State& state)
{
    repaint(state, {.zoom = 400, .snapDrag = true});
}
BENCHMARK(BM_DragSnappedZoom400)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_DragQrCode(benchmark::State& state)
{
    repaint(state, {.snapDrag = true, .qrCode = true});
}
BENCHMARK(BM_DragQrCode)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_ResizePhoto(benchmark::State& state)
{
    repaint(state, {.resizePhoto = true, .fastPictures = true});
}
BENCHMARK(BM_ResizePhoto)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_ResizePhotoSmooth(benchmark::State& state)
{
    repaint(state, {.resizePhoto = true});
}
BENCHMARK(BM_ResizePhotoSmooth)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    photoPath = benchphoto::fromArgs(argc, argv);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (photoPath.empty()) {
        std::fprintf(stderr, "cannot write the photo\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
