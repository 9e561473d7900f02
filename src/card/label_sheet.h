#pragma once
// A label sheet as its maker gives it: the product's name, its paper and
// the eight lengths of the layout in millimetres, exactly. `LabelGeometry`
// (thousandths of an inch, what the settings and the template's header
// hold) loses up to 0.0127 mm per length, which adds up over 13 rows; a
// sheet from the catalogue or a template keeps this form to the page.

#include "label_geometry.h"

#include <QString>

#include <cmath>
#include <cstdint>

struct PaperSize {
    QString name;          // "A4", "Letter", or empty for a custom size
    double widthMm = 0.0;
    double heightMm = 0.0;
    friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

struct LabelSheet {
    QString name;          // maker and product code, "Avery L7160"; empty: custom
    PaperSize paper;       // widthMm 0: the printer's page
    int32_t columns = 3, rows = 7;
    double leftMm = 2.54, topMm = 2.54;        // the first label's corner
    double widthMm = 58.42, heightMm = 38.1;   // one label
    double pitchXMm = 59.69, pitchYMm = 39.37; // corner to corner
    friend bool operator==(const LabelSheet&, const LabelSheet&) = default;
};

constexpr double kMmPerMil = 0.0254; // one thousandth of an inch

inline LabelSheet labelSheetFromGeometry(const LabelGeometry& g)
{
    LabelSheet sheet;
    sheet.columns = g.numX;
    sheet.rows = g.numY;
    sheet.leftMm = g.marginX * kMmPerMil;
    sheet.topMm = g.marginY * kMmPerMil;
    sheet.widthMm = g.sizeX * kMmPerMil;
    sheet.heightMm = g.sizeY * kMmPerMil;
    sheet.pitchXMm = g.pitchX * kMmPerMil;
    sheet.pitchYMm = g.pitchY * kMmPerMil;
    return sheet;
}

// The nearest thousandths of an inch, for the settings and the header.
inline LabelGeometry labelGeometryFromSheet(const LabelSheet& s)
{
    const auto mils = [](double mm) { return static_cast<int32_t>(std::lround(mm / kMmPerMil)); };
    return LabelGeometry{s.columns, s.rows, mils(s.leftMm), mils(s.topMm),
                         mils(s.widthMm), mils(s.heightMm), mils(s.pitchXMm), mils(s.pitchYMm)};
}
