#include "display_units.h"

#include "platform/c_runtime.h"

#include <cmath>
#include <limits>

namespace {

struct UnitRow {
    const char* text;
    double factor;
    const char* format;
};

constexpr UnitRow kUnits[] = {
    {"mm", 0.0254, "%.1f"},
    {"inch", 0.001, "%.2f"},
    {"precise", 1.0, "%.0f"},
};

} // namespace

DisplayUnits& DisplayUnits::current()
{
    static DisplayUnits units;
    return units;
}

void DisplayUnits::setMode(int mode)
{
    if (mode < 0 || mode > 2)
        mode = 0;
    unitMode = mode;
    unitText = kUnits[mode].text;
    unitFactor = kUnits[mode].factor;
    numberFormat = kUnits[mode].format;
}

void DisplayUnits::cycle()
{
    setMode(unitMode == 0 ? 1 : unitMode == 1 ? 2 : 0);
}

QString LengthToText(int32_t length)
{
    const DisplayUnits& units = DisplayUnits::current();
    return QString::fromStdString(crt::format(units.numberFormat, double(length) * units.unitFactor));
}

int32_t TextToLength(const QString& text, bool round)
{
    double value = crt::atof(text.toStdString()) / DisplayUnits::current().unitFactor;
    if (round)
        value += 0.5;
    value = std::trunc(value);
    // Out-of-range text saturates instead of overflowing the conversion.
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (!(value >= lo))
        return value != value ? 0 : std::numeric_limits<int32_t>::min();
    if (value > hi)
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}
