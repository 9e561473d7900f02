// A full repaint of the editor view: a 1280 x 1024 window showing a card
// of 100 objects of every kind, texts with field codes filled from a
// contact, drawn by DrawView through PainterDrawContext as the widget does.
// This is the cost of every mouse move while an object is dragged; the
// median should stay at or below 4 ms. The same card with the 4000 x 3000
// photo (bench_photo.h) as its background, decoded once as a template load
// does, should stay at or below 8 ms.

#include "bench_photo.h"
#include "card/card_document.h"
#include "card/gr_circle.h"
#include "card/gr_line.h"
#include "card/gr_picture.h"
#include "card/gr_rect.h"
#include "card/gr_text.h"
#include "platform/painter_draw_context.h"
#include "qso/qsl_data.h"
#include "view/draw_view.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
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

void repaint(benchmark::State& state, bool withPhoto)
{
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
    fill(doc, picture);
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
    drawing.currentObject = 42;
    drawing.deviceArea = {0, 0, 1280, 1024};
    drawing.qslData = &contacts;

    QImage window(1280, 1024, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&window);
        PainterDrawContext dc(painter, 96, 96, false);
        DrawView(dc, doc, drawing);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}

void BM_Repaint(benchmark::State& state)
{
    repaint(state, false);
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_RepaintWithPhoto(benchmark::State& state)
{
    repaint(state, true);
}
BENCHMARK(BM_RepaintWithPhoto)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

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
