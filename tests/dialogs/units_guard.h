#pragma once

#include "view/display_units.h"

// Puts the display unit back to millimetres, where every run starts.
struct UnitsGuard {
    UnitsGuard() { DisplayUnits::current().setMode(0); }
    ~UnitsGuard() { DisplayUnits::current().setMode(0); }
};
