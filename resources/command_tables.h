// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's resources as data: the main menu (resource 128), the
// command strings ("prompt\ntooltip", as the string table holds them), the
// accelerator table and the toolbar's buttons. The frame builds its menus,
// keys and buttons from these tables alone. The texts are English; the
// frame translates them as it shows them (contexts "MainMenu" and
// "CommandStrings"); the keys after "\t" stay as bound, written as Qt's
// portable key names, and are shown as Qt names them in the user's language.

#include "platform/commands.h"

#include <QKeyCombination>
#include <span>

namespace ui {

enum class MenuKind { Popup, Item, Separator, End };

struct MenuEntry {
    MenuKind kind;
    const char* text = nullptr; // "\t" separates the shortcut shown on the right
    int command = 0;
};

using enum MenuKind;

// Popup ... End nest; items and separators belong to the innermost popup.
inline constexpr MenuEntry kMainMenu[] = {
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "&File")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&New\tCtrl+N"), Cmd::FileNew},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Open...\tCtrl+O"), Cmd::FileOpen},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Save\tCtrl+S"), Cmd::FileSave},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Save &As..."), Cmd::FileSaveAs},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Open last QSL at startup"), Cmd::OpenLast},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Print...\tCtrl+P"), Cmd::FilePrint},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Print Pre&view\tAlt+V"), Cmd::FilePrintPreview},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "P&rint Setup...\tAlt+S"), Cmd::FilePrintSetup},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Print Calibration Page"), Cmd::PrintCalibration},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Recent File"), Cmd::FileMru1},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Print Vorn2 Queue\tAlt+Q"), Cmd::PrintQueue},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Preview Vorn2 Queue..."), Cmd::PreviewQueue},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Reversed order"), Cmd::ReversedOrder},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "Print Order")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "File Order"), Cmd::OrderFile},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Bureau Order"), Cmd::OrderBureau},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Call Order"), Cmd::OrderCall},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Date Order"), Cmd::OrderDate},
    {End},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Erase Vorn2 Queue\tAlt+D"), Cmd::EraseQueue},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Auto Erase after Print"), Cmd::AutoErase},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Import ADIF into Queue..."), Cmd::ImportAdif},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Import from Logbook..."), Cmd::ImportLogbook},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Station Link (WSJT-X, JTDX)..."), Cmd::StationLink},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Export Cards as Images..."), Cmd::ExportImages},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Cards-sent List..."), Cmd::CardsSentList},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Cards Sent..."), Cmd::CardsSent},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "E&xit\tAlt+X"), Cmd::AppExit},
    {End},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "&Edit")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Undo\tCtrl+Z"), Cmd::EditUndo},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Redo\tCtrl+Y"), Cmd::EditRedo},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Cu&t\tCtrl+X"), Cmd::EditCut},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Copy\tCtrl+Ins"), Cmd::EditCopy},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Paste\tCtrl+V"), Cmd::EditPaste},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Select &All\tCtrl+A"), Cmd::EditSelectAll},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Edit Object\tDblClk"), Cmd::EditObject},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Delete Object\tDel"), Cmd::DeleteObject},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Duplicate Object\tIns"), Cmd::DuplicateObject},
    // The keys as bound: Page Down sends to the bottom, Page Up to the top.
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Move to the Bottom Layer\tPgDn"), Cmd::MoveToBottom},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Move to the Top Layer\tPgUp"), Cmd::MoveToTop},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Raise One Layer\tCtrl+]"), Cmd::RaiseObject},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Lower One Layer\tCtrl+["), Cmd::LowerObject},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Enable Print Object\t+"), Cmd::EnablePrint},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Rotate Text 90°"), Cmd::RotateText},
    {Separator},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "QSL data")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "New QSL"), Cmd::NewQsl},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Edit current"), Cmd::EditCurrentQsl},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Load from Queue"), Cmd::LoadFromQueue},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Clear"), Cmd::ClearQsl},
    {End},
    {End},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "&View")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Toolbar"), Cmd::ViewToolbar},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Status Bar"), Cmd::ViewStatusBar},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Object List"), Cmd::ViewObjectList},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Printable area"), Cmd::PrintableArea},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Show contact data"), Cmd::ShowContactData},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Other Side of the Card"), Cmd::ViewOtherSide},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Grid"), Cmd::ViewGrid},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Grid Spacing..."), Cmd::GridSpacing},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "S&nap"), Cmd::ViewSnap},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&Rulers"), Cmd::ViewRulers},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Zoom In\tCtrl+="), Cmd::ZoomIn},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Zoom Out\tCtrl+-"), Cmd::ZoomOut},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Whole Card\tCtrl+0"), Cmd::ZoomFit},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Actual Size (100 %)"), Cmd::ZoomActual},
    {Separator},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "Units")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Metric (mm)"), Cmd::UnitsMetric},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "English (in.)"), Cmd::UnitsEnglish},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Precise"), Cmd::UnitsPrecise},
    {End},
    {End},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "Media")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "QSL"), Cmd::MediaQsl},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Labels"), Cmd::MediaLabels},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Paper"), Cmd::MediaPaper},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Setup QSL"), Cmd::SetupQsl},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Setup Labels"), Cmd::SetupLabels},
    {End},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "New")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Rect\tCtrl+R"), Cmd::NewRect},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Circle\tCtrl+C"), Cmd::NewCircle},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Text\tCtrl+T"), Cmd::NewText},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Line\tCtrl+L"), Cmd::NewLine},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Bitmap\tCtrl+B"), Cmd::NewBitmap},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Barcode"), Cmd::NewBarcode},
    {End},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "&Arrange")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Align &Left Edges"), Cmd::AlignLeft},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Align &Centers"), Cmd::AlignCenter},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Align &Right Edges"), Cmd::AlignRight},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Align &Tops"), Cmd::AlignTop},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Align &Middles"), Cmd::AlignMiddle},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Align &Bottoms"), Cmd::AlignBottom},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Distribute &Horizontally"), Cmd::DistributeHorizontally},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Distribute &Vertically"), Cmd::DistributeVertically},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Center on Card Hori&zontally"), Cmd::CenterHorizontally},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Center on Card Verti&cally"), Cmd::CenterVertically},
    {End},
    {Popup, QT_TRANSLATE_NOOP("MainMenu", "&Help")},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "User Guide"), Cmd::HelpUserGuide},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "Keyboard Shortcuts"), Cmd::HelpShortcuts},
    {Separator},
    {Item, QT_TRANSLATE_NOOP("MainMenu", "&About Cardwise..."), Cmd::AppAbout},
    {End},
};

// The string of a command: the status-bar prompt, then after "\n" the
// tooltip. Commands without a string show no prompt.
struct CommandString {
    int command;
    const char* text;
};

inline constexpr CommandString kCommandStrings[] = {
    {Cmd::FileNew, QT_TRANSLATE_NOOP("CommandStrings", "Create a new document\nNew")},
    {Cmd::FileOpen, QT_TRANSLATE_NOOP("CommandStrings", "Open an existing document\nOpen")},
    {Cmd::FileSave, QT_TRANSLATE_NOOP("CommandStrings", "Save the active document\nSave")},
    {Cmd::FileSaveAs, QT_TRANSLATE_NOOP("CommandStrings", "Save the active document with a new name\nSave As")},
    {Cmd::OpenLast, QT_TRANSLATE_NOOP("CommandStrings", "Reload last template at startup\nOpen last QSL at startup")},
    {Cmd::FilePrint, QT_TRANSLATE_NOOP("CommandStrings", "Print the active document\nPrint")},
    {Cmd::FilePrintPreview, QT_TRANSLATE_NOOP("CommandStrings", "Display full pages\nPrint Preview")},
    {Cmd::FilePrintSetup, QT_TRANSLATE_NOOP("CommandStrings", "Change the printer and printing options\nPrint Setup")},
    {Cmd::PrintCalibration, QT_TRANSLATE_NOOP("CommandStrings", "Print rulers and crosshairs to measure how far the printer puts the print off\nPrint Calibration Page")},
    {Cmd::FileMru1, QT_TRANSLATE_NOOP("CommandStrings", "Open this document")},
    {Cmd::FileMru2, QT_TRANSLATE_NOOP("CommandStrings", "Open this document")},
    {Cmd::FileMru3, QT_TRANSLATE_NOOP("CommandStrings", "Open this document")},
    {Cmd::FileMru4, QT_TRANSLATE_NOOP("CommandStrings", "Open this document")},
    {Cmd::PrintQueue, QT_TRANSLATE_NOOP("CommandStrings", "Print Vorn2 QSL Queue\nPrint Queue")},
    {Cmd::PreviewQueue, QT_TRANSLATE_NOOP("CommandStrings", "Show every sheet the queue print would print, with its contacts\nPreview Queue")},
    {Cmd::ReversedOrder, QT_TRANSLATE_NOOP("CommandStrings", "Reversed order\nReversed order")},
    {Cmd::OrderFile, QT_TRANSLATE_NOOP("CommandStrings", "Print the queue files in the order of their names\nFile Order")},
    {Cmd::OrderBureau, QT_TRANSLATE_NOOP("CommandStrings", "Print the queue in the order QSL bureaus sort cards: by the DXCC entity's prefix, a manager's cards with the manager's country\nBureau Order")},
    {Cmd::OrderCall, QT_TRANSLATE_NOOP("CommandStrings", "Print the queue in the order of the calls\nCall Order")},
    {Cmd::OrderDate, QT_TRANSLATE_NOOP("CommandStrings", "Print the queue in the order of the contacts' dates\nDate Order")},
    {Cmd::EraseQueue, QT_TRANSLATE_NOOP("CommandStrings", "Delete every file of the Vorn2 print queue\nErase Queue")},
    {Cmd::AutoErase, QT_TRANSLATE_NOOP("CommandStrings", "Auto Erase after Print\nAuto Erase after Print")},
    {Cmd::ImportAdif, QT_TRANSLATE_NOOP("CommandStrings", "Put the contacts of an ADIF log from any logger into the print queue\nImport ADIF")},
    {Cmd::ImportLogbook, QT_TRANSLATE_NOOP("CommandStrings", "Put the contacts waiting for a card straight from QLog's or CQRLOG's database into the print queue, and mark them sent there after the print\nImport from Logbook")},
    {Cmd::StationLink, QT_TRANSLATE_NOOP("CommandStrings", "Listen for the contacts that WSJT-X or JTDX logs, and show the station being worked\nStation Link")},
    {Cmd::ExportImages, QT_TRANSLATE_NOOP("CommandStrings", "Write the queued cards as image files, one per card, for sending by e-mail\nExport Cards")},
    {Cmd::CardsSentList, QT_TRANSLATE_NOOP("CommandStrings", "After a queue print, add the contacts printed to an ADIF file for the logger\nCards-sent List")},
    {Cmd::CardsSent, QT_TRANSLATE_NOOP("CommandStrings", "Show the ledger of every card sent, searchable by call\nCards Sent")},
    {Cmd::AppExit, QT_TRANSLATE_NOOP("CommandStrings", "Quit the application; prompts to save documents\nExit")},
    {Cmd::DeleteObject, QT_TRANSLATE_NOOP("CommandStrings", "Delete object\nDelete object")},
    {Cmd::DuplicateObject, QT_TRANSLATE_NOOP("CommandStrings", "Duplicate Object\nDuplicate")},
    {Cmd::MoveToBottom, QT_TRANSLATE_NOOP("CommandStrings", "Move to the Bottom Layer\nMove to the Bottom Layer")},
    {Cmd::MoveToTop, QT_TRANSLATE_NOOP("CommandStrings", "Move to the Top Layer\nMove to the Top Layer")},
    {Cmd::RaiseObject, QT_TRANSLATE_NOOP("CommandStrings", "Move the object one layer up, over the next one\nRaise")},
    {Cmd::LowerObject, QT_TRANSLATE_NOOP("CommandStrings", "Move the object one layer down, under the next one\nLower")},
    {Cmd::AlignLeft, QT_TRANSLATE_NOOP("CommandStrings", "Line up the left edges with the object selected first (one object: with the card)\nAlign Left Edges")},
    {Cmd::AlignCenter, QT_TRANSLATE_NOOP("CommandStrings", "Line up the centers, left to right, with the object selected first (one object: with the card)\nAlign Centers")},
    {Cmd::AlignRight, QT_TRANSLATE_NOOP("CommandStrings", "Line up the right edges with the object selected first (one object: with the card)\nAlign Right Edges")},
    {Cmd::AlignTop, QT_TRANSLATE_NOOP("CommandStrings", "Line up the top edges with the object selected first (one object: with the card)\nAlign Tops")},
    {Cmd::AlignMiddle, QT_TRANSLATE_NOOP("CommandStrings", "Line up the middles, top to bottom, with the object selected first (one object: with the card)\nAlign Middles")},
    {Cmd::AlignBottom, QT_TRANSLATE_NOOP("CommandStrings", "Line up the bottom edges with the object selected first (one object: with the card)\nAlign Bottoms")},
    {Cmd::DistributeHorizontally, QT_TRANSLATE_NOOP("CommandStrings", "Space three or more objects with equal gaps from left to right\nDistribute Horizontally")},
    {Cmd::DistributeVertically, QT_TRANSLATE_NOOP("CommandStrings", "Space three or more objects with equal gaps from top to bottom\nDistribute Vertically")},
    {Cmd::CenterHorizontally, QT_TRANSLATE_NOOP("CommandStrings", "Move the selection to the middle of the card (or label), left to right\nCenter on Card Horizontally")},
    {Cmd::CenterVertically, QT_TRANSLATE_NOOP("CommandStrings", "Move the selection to the middle of the card (or label), top to bottom\nCenter on Card Vertically")},
    {Cmd::EnablePrint, QT_TRANSLATE_NOOP("CommandStrings", "Print the object, or show it on screen only\nEnable Print")},
    {Cmd::RotateText, QT_TRANSLATE_NOOP("CommandStrings", "Turn the selected texts a quarter turn counter-clockwise\nRotate Text")},
    {Cmd::NewQsl, QT_TRANSLATE_NOOP("CommandStrings", "Type the contact the card shows\nNew QSL")},
    {Cmd::LoadFromQueue, QT_TRANSLATE_NOOP("CommandStrings", "Load from Queue\nLoad from Queue")},
    {Cmd::ClearQsl, QT_TRANSLATE_NOOP("CommandStrings", "Clear QSL data\nClear QSL data")},
    {Cmd::ViewToolbar, QT_TRANSLATE_NOOP("CommandStrings", "Show or hide the toolbar\nToggle ToolBar")},
    {Cmd::ViewStatusBar, QT_TRANSLATE_NOOP("CommandStrings", "Show or hide the status bar\nToggle StatusBar")},
    {Cmd::ViewObjectList, QT_TRANSLATE_NOOP("CommandStrings", "Show or hide the list of the card's objects\nObject List")},
    {Cmd::PrintableArea, QT_TRANSLATE_NOOP("CommandStrings", "Show Printable area\nPrintable area")},
    {Cmd::ShowContactData, QT_TRANSLATE_NOOP("CommandStrings", "Fill the card on screen with the first contact of the queue, or a sample\nShow contact data")},
    {Cmd::ViewOtherSide, QT_TRANSLATE_NOOP("CommandStrings", "Open the card's other side: the contact side of a picture side, or the picture side of a contact side\nOther side of the card")},
    {Cmd::ViewGrid, QT_TRANSLATE_NOOP("CommandStrings", "Show or hide the grid; drags snap to it while it shows\nGrid")},
    {Cmd::GridSpacing, QT_TRANSLATE_NOOP("CommandStrings", "Set the grid's spacing in the display unit\nGrid Spacing")},
    {Cmd::ViewSnap, QT_TRANSLATE_NOOP("CommandStrings", "Snap dragged objects to the grid, other objects and the card's edges and centre; Alt while dragging turns it off\nSnap")},
    {Cmd::ViewRulers, QT_TRANSLATE_NOOP("CommandStrings", "Show or hide the rulers\nRulers")},
    {Cmd::ZoomIn, QT_TRANSLATE_NOOP("CommandStrings", "Show the card larger\nZoom In")},
    {Cmd::ZoomOut, QT_TRANSLATE_NOOP("CommandStrings", "Show the card smaller\nZoom Out")},
    {Cmd::ZoomFit, QT_TRANSLATE_NOOP("CommandStrings", "Show the whole card in the window\nWhole Card")},
    {Cmd::ZoomActual, QT_TRANSLATE_NOOP("CommandStrings", "Show the card at its actual size\nActual Size")},
    {Cmd::MediaQsl, QT_TRANSLATE_NOOP("CommandStrings", "Media type: QSL\nMedia type: QSL")},
    {Cmd::MediaLabels, QT_TRANSLATE_NOOP("CommandStrings", "Media type: labels\nMedia type: labels")},
    {Cmd::MediaPaper, QT_TRANSLATE_NOOP("CommandStrings", "Media type: paper\nMedia type: paper")},
    {Cmd::NewRect, QT_TRANSLATE_NOOP("CommandStrings", "New Rect\nNew Rect")},
    {Cmd::NewCircle, QT_TRANSLATE_NOOP("CommandStrings", "New Circle\nNew Circle")},
    {Cmd::NewText, QT_TRANSLATE_NOOP("CommandStrings", "New Text\nNew Text")},
    {Cmd::NewLine, QT_TRANSLATE_NOOP("CommandStrings", "New Line\nNew Line")},
    {Cmd::NewBitmap, QT_TRANSLATE_NOOP("CommandStrings", "New Image\nNew Image")},
    {Cmd::NewBarcode, QT_TRANSLATE_NOOP("CommandStrings", "Draw a barcode or QR code filled from the contact: drag a square on the card\nNew Barcode")},
    {Cmd::DeleteQueue, QT_TRANSLATE_NOOP("CommandStrings", "Delete the Queue\nDelete the Queue")},
    {Cmd::EditUndo, QT_TRANSLATE_NOOP("CommandStrings", "Undo the last change\nUndo")},
    {Cmd::EditRedo, QT_TRANSLATE_NOOP("CommandStrings", "Redo the change last undone\nRedo")},
    {Cmd::EditCut, QT_TRANSLATE_NOOP("CommandStrings", "Cut the selection to the clipboard\nCut")},
    {Cmd::EditCopy, QT_TRANSLATE_NOOP("CommandStrings", "Copy the selection to the clipboard\nCopy")},
    {Cmd::EditPaste, QT_TRANSLATE_NOOP("CommandStrings", "Insert the objects on the clipboard\nPaste")},
    {Cmd::EditSelectAll, QT_TRANSLATE_NOOP("CommandStrings", "Select every object\nSelect All")},
    {Cmd::HelpUserGuide, QT_TRANSLATE_NOOP("CommandStrings", "Open the user guide: designing a card, printing a log on labels, troubleshooting\nUser Guide")},
    {Cmd::HelpShortcuts, QT_TRANSLATE_NOOP("CommandStrings", "List every key and the command it gives\nKeyboard Shortcuts")},
    {Cmd::AppAbout, QT_TRANSLATE_NOOP("CommandStrings", "Display program information, version number and copyright\nAbout")},
};

// The message pane's text when no prompt is shown (string 57345).
inline constexpr const char* kReady = QT_TRANSLATE_NOOP("CommandStrings", "Ready");

// The accelerator table: every key, and the command it sends while the
// main window is active.
struct Accelerator {
    QKeyCombination key;
    int command;
};

inline constexpr Accelerator kAccelerators[] = {
    {Qt::CTRL | Qt::Key_N, Cmd::FileNew},
    {Qt::CTRL | Qt::Key_O, Cmd::FileOpen},
    {Qt::CTRL | Qt::Key_S, Cmd::FileSave},
    {Qt::CTRL | Qt::Key_P, Cmd::FilePrint},
    {Qt::ALT | Qt::Key_V, Cmd::FilePrintPreview},
    {Qt::ALT | Qt::Key_S, Cmd::FilePrintSetup},
    {Qt::ALT | Qt::Key_X, Cmd::AppExit},
    {Qt::ALT | Qt::Key_Q, Cmd::PrintQueue},
    {Qt::ALT | Qt::Key_D, Cmd::EraseQueue},
    {Qt::CTRL | Qt::Key_R, Cmd::NewRect},
    {Qt::CTRL | Qt::Key_C, Cmd::NewCircle},
    {Qt::CTRL | Qt::Key_T, Cmd::NewText},
    {Qt::CTRL | Qt::Key_L, Cmd::NewLine},
    {Qt::CTRL | Qt::Key_B, Cmd::NewBitmap},
    {QKeyCombination(Qt::Key_Delete), Cmd::DeleteObject},
    {QKeyCombination(Qt::Key_Insert), Cmd::DuplicateObject},
    {QKeyCombination(Qt::Key_PageDown), Cmd::MoveToBottom},
    {QKeyCombination(Qt::Key_PageUp), Cmd::MoveToTop},
    {Qt::CTRL | Qt::Key_BracketRight, Cmd::RaiseObject},
    {Qt::CTRL | Qt::Key_BracketLeft, Cmd::LowerObject},
    {Qt::KeypadModifier | Qt::Key_Plus, Cmd::EnablePrint},
    // The main keyboard's + as well, shifted or not as the layout has it.
    {QKeyCombination(Qt::Key_Plus), Cmd::EnablePrint},
    {Qt::SHIFT | Qt::Key_Plus, Cmd::EnablePrint},
    {Qt::CTRL | Qt::Key_V, Cmd::EditPaste},
    {Qt::SHIFT | Qt::Key_Insert, Cmd::EditPaste},
    {Qt::CTRL | Qt::Key_X, Cmd::EditCut},
    {Qt::SHIFT | Qt::Key_Delete, Cmd::EditCut},
    {Qt::CTRL | Qt::Key_Insert, Cmd::EditCopy},
    {Qt::CTRL | Qt::Key_Z, Cmd::EditUndo},
    {Qt::ALT | Qt::Key_Backspace, Cmd::EditUndo},
    {Qt::CTRL | Qt::Key_Y, Cmd::EditRedo},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Cmd::EditRedo},
    {Qt::CTRL | Qt::Key_A, Cmd::EditSelectAll},
    {QKeyCombination(Qt::Key_F6), Cmd::NextPane},
    {Qt::SHIFT | Qt::Key_F6, Cmd::PrevPane},
    // Zoom; Ctrl++ is Ctrl+Shift+= on most layouts, and the keypad's too.
    {Qt::CTRL | Qt::Key_Equal, Cmd::ZoomIn},
    {Qt::CTRL | Qt::Key_Plus, Cmd::ZoomIn},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, Cmd::ZoomIn},
    {Qt::CTRL | Qt::Key_Minus, Cmd::ZoomOut},
    {Qt::CTRL | Qt::Key_0, Cmd::ZoomFit},
};

// Toolbar 128, left to right; 0 is a separator.
inline constexpr int kToolbar[] = {
    Cmd::FileNew, Cmd::FileOpen, Cmd::FileSave, 0,
    Cmd::NewQsl, Cmd::FilePrint, Cmd::PrintQueue, Cmd::DeleteQueue, 0,
    Cmd::NewRect, Cmd::NewCircle, Cmd::NewLine, Cmd::NewText, Cmd::NewBitmap, Cmd::NewBarcode, 0,
    Cmd::DeleteObject, 0,
    Cmd::DuplicateObject, 0,
    Cmd::MediaQsl, Cmd::MediaLabels, Cmd::MediaPaper,
    0, Cmd::ShowContactData, Cmd::ViewOtherSide,
    0, Cmd::ViewGrid, Cmd::ViewSnap,
    0, Cmd::EditUndo, Cmd::EditRedo,
    0, Cmd::ZoomOut, Cmd::ZoomIn, Cmd::ZoomFit,
    0, Cmd::AlignLeft, Cmd::AlignCenter, Cmd::AlignRight, Cmd::AlignTop, Cmd::AlignMiddle, Cmd::AlignBottom,
    Cmd::DistributeHorizontally, Cmd::DistributeVertically, Cmd::CenterHorizontally, Cmd::CenterVertically,
};

// The document type's strings (resource 128).
inline constexpr const char* kAppTitle = "Cardwise";
inline constexpr const char* kNewDocumentName = "QSL";
inline constexpr const char* kFilterName = "Cardwise files";
inline constexpr const char* kFilterExtension = ".qsl";

} // namespace ui
