// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every integer setting of the settings file, with its section, key and
// default, in one place. The owners build their ProfileInts from these.

struct IntSetting {
    const char* section;
    const char* key;
    int defaultValue;
};

namespace Settings {
// Application
constexpr IntSetting PreviewPages{"Settings", "PreviewPages", 0};
// Document: the label sheet
constexpr IntSetting NumX{"Labels", "NumX", 3};
constexpr IntSetting NumY{"Labels", "NumY", 7};
constexpr IntSetting MarginX{"Labels", "MarginX", 100};
constexpr IntSetting MarginY{"Labels", "MarginY", 100};
constexpr IntSetting SizeX{"Labels", "SizeX", 2300};
constexpr IntSetting SizeY{"Labels", "SizeY", 1500};
constexpr IntSetting PitchX{"Labels", "PitchX", 2350};
constexpr IntSetting PitchY{"Labels", "PitchY", 1550};
// View
constexpr IntSetting AutoErase{"PrintQueue", "AutoErase", 1};
constexpr IntSetting ReversedOrder{"PrintQueue", "ReversedOrder", 0};
constexpr IntSetting SkipLabels{"PrintQueue", "SkipLabels", 0};
// The queue print's order: 0 file, 1 bureau, 2 call, 3 date. Bureau order
// reads the country file the text "CountryFile" of the same section names,
// else hamradio-files'.
constexpr IntSetting PrintOrder{"PrintQueue", "PrintOrder", 0};
// The ADIF import's choice of contacts, as the user last left it: only
// requested ones, or else (when set) only those not sent yet. Its own call
// for logs that name none is the text "ImportMyCall" of the same section.
constexpr IntSetting ImportOnlyRequested{"PrintQueue", "ImportOnlyRequested", 0};
constexpr IntSetting ImportNotSent{"PrintQueue", "ImportNotSent", 0};
// The cards-sent list after a queue print: on (1) or off, into the text
// "CardsSentFile", QSL_SENT_VIA the text "CardsSentVia" (B or D).
constexpr IntSetting CardsSentList{"PrintQueue", "CardsSentList", 0};
// Export Cards as Images; the folder is the text "Folder" of the section.
constexpr IntSetting ExportFormat{"Export", "Format", 0}; // 0 PNG, 1 JPEG, 2 PDF, 3 print-ready PDF
constexpr IntSetting ExportBleedTenthsMm{"Export", "BleedTenthsMm", 30};
constexpr IntSetting ExportDpi{"Export", "Dpi", 300};
constexpr IntSetting ExportJpegQuality{"Export", "JpegQuality", 90};
constexpr IntSetting ExportEraseQueue{"Export", "EraseQueue", 0};
constexpr IntSetting PrintMargin{"View", "PrintMargin", 1};
constexpr IntSetting OpenLast{"View", "OpenLast", 1};
// The editor's aids: the grid shown, snapping while dragging, the rulers,
// and the grid's spacing in each display unit (metric in micrometres,
// English and precise in length units).
constexpr IntSetting ShowGrid{"View", "Grid", 0};
constexpr IntSetting SnapOn{"View", "Snap", 1};
constexpr IntSetting ShowRulers{"View", "Rulers", 1};
constexpr IntSetting GridMetric{"View", "GridMetric", 1000};
constexpr IntSetting GridEnglish{"View", "GridEnglish", 50};
constexpr IntSetting GridPrecise{"View", "GridPrecise", 50};
// The object list beside the card: shown (1) or hidden.
constexpr IntSetting ObjectList{"View", "ObjectList", 1};
// Dialogs' shared position
constexpr IntSetting DialogLeft{"Dialog", "Left", 0};
constexpr IntSetting DialogTop{"Dialog", "Top", 0};
} // namespace Settings

// The recent-file list: section "Recent File List", keys File1 ... File4.
namespace RecentFiles {
constexpr const char* kSection = "Recent File List";
constexpr int kCount = 4;
} // namespace RecentFiles
