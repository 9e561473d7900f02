#pragma once
// The main window's resources as data: the main menu (resource 128), the
// command strings ("prompt\ntooltip", as the string table holds them), the
// accelerator table and the toolbar's buttons. The frame builds its menus,
// keys and buttons from these tables alone.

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
    {Popup, "&File"},
    {Item, "&New\tCtrl+N", Cmd::FileNew},
    {Item, "&Open...\tCtrl+O", Cmd::FileOpen},
    {Item, "&Save\tCtrl+S", Cmd::FileSave},
    {Item, "Save &As...", Cmd::FileSaveAs},
    {Item, "Open last QSL at startup", Cmd::OpenLast},
    {Separator},
    {Item, "&Print...\tCtrl+P", Cmd::FilePrint},
    {Item, "Print Pre&view\tAlt+V", Cmd::FilePrintPreview},
    {Item, "P&rint Setup...\tAlt+S", Cmd::FilePrintSetup},
    {Item, "Print Calibration Page", Cmd::PrintCalibration},
    {Separator},
    {Item, "Recent File", Cmd::FileMru1},
    {Separator},
    {Item, "Print Vorn2 Queue\tAlt+Q", Cmd::PrintQueue},
    {Item, "Preview Vorn2 Queue...", Cmd::PreviewQueue},
    {Item, "Reversed order", Cmd::ReversedOrder},
    {Item, "Erase Vorn2 Queue\tAlt+D", Cmd::EraseQueue},
    {Item, "Auto Erase after Print", Cmd::AutoErase},
    {Item, "Import ADIF into Queue...", Cmd::ImportAdif},
    {Item, "Station Link (WSJT-X, JTDX)...", Cmd::StationLink},
    {Item, "Export Cards as Images...", Cmd::ExportImages},
    {Item, "Cards-sent List...", Cmd::CardsSentList},
    {Separator},
    {Item, "E&xit\tAlt+X", Cmd::AppExit},
    {End},
    {Popup, "&Edit"},
    {Item, "&Undo\tCtrl+Z", Cmd::EditUndo},
    {Item, "&Redo\tCtrl+Y", Cmd::EditRedo},
    {Separator},
    {Item, "Cu&t\tCtrl+X", Cmd::EditCut},
    {Item, "&Copy\tCtrl+Ins", Cmd::EditCopy},
    {Item, "&Paste\tCtrl+V", Cmd::EditPaste},
    {Item, "Select &All\tCtrl+A", Cmd::EditSelectAll},
    {Separator},
    {Item, "Edit Object\tDblClk", Cmd::EditObject},
    {Item, "Delete Object\tDel", Cmd::DeleteObject},
    {Item, "Duplicate Object\tIns", Cmd::DuplicateObject},
    // The keys as bound: Page Down sends to the bottom, Page Up to the top.
    {Item, "Move to the Bottom Layer\tPgDn", Cmd::MoveToBottom},
    {Item, "Move to the Top Layer\tPgUp", Cmd::MoveToTop},
    {Item, "Enable Print Object\t+", Cmd::EnablePrint},
    {Separator},
    {Popup, "QSL data"},
    {Item, "New QSL", Cmd::NewQsl},
    {Item, "Edit current", Cmd::EditCurrentQsl},
    {Item, "Load from Queue", Cmd::LoadFromQueue},
    {Item, "Clear", Cmd::ClearQsl},
    {End},
    {End},
    {Popup, "&View"},
    {Item, "&Toolbar", Cmd::ViewToolbar},
    {Item, "&Status Bar", Cmd::ViewStatusBar},
    {Item, "Printable area", Cmd::PrintableArea},
    {Item, "Show contact data", Cmd::ShowContactData},
    {Separator},
    {Item, "Zoom In\tCtrl+=", Cmd::ZoomIn},
    {Item, "Zoom Out\tCtrl+-", Cmd::ZoomOut},
    {Item, "Whole Card\tCtrl+0", Cmd::ZoomFit},
    {Item, "Actual Size (100 %)", Cmd::ZoomActual},
    {Separator},
    {Popup, "Units"},
    {Item, "Metric (mm)", Cmd::UnitsMetric},
    {Item, "English (in.)", Cmd::UnitsEnglish},
    {Item, "Precise", Cmd::UnitsPrecise},
    {End},
    {End},
    {Popup, "Media"},
    {Item, "QSL", Cmd::MediaQsl},
    {Item, "Labels", Cmd::MediaLabels},
    {Item, "Paper", Cmd::MediaPaper},
    {Separator},
    {Item, "Setup QSL", Cmd::SetupQsl},
    {Item, "Setup Labels", Cmd::SetupLabels},
    {End},
    {Popup, "New"},
    {Item, "Rect\tCtrl+R", Cmd::NewRect},
    {Item, "Circle\tCtrl+C", Cmd::NewCircle},
    {Item, "Text\tCtrl+T", Cmd::NewText},
    {Item, "Line\tCtrl+L", Cmd::NewLine},
    {Item, "Bitmap\tCtrl+B", Cmd::NewBitmap},
    {End},
    {Popup, "&Help"},
    {Item, "&About Cardwise...", Cmd::AppAbout},
    {End},
};

// The string of a command: the status-bar prompt, then after "\n" the
// tooltip. Commands without a string show no prompt.
struct CommandString {
    int command;
    const char* text;
};

inline constexpr CommandString kCommandStrings[] = {
    {Cmd::FileNew, "Create a new document\nNew"},
    {Cmd::FileOpen, "Open an existing document\nOpen"},
    {Cmd::FileSave, "Save the active document\nSave"},
    {Cmd::FileSaveAs, "Save the active document with a new name\nSave As"},
    {Cmd::OpenLast, "Reload last template at startup\nOpen last QSL at startup"},
    {Cmd::FilePrint, "Print the active document\nPrint"},
    {Cmd::FilePrintPreview, "Display full pages\nPrint Preview"},
    {Cmd::FilePrintSetup, "Change the printer and printing options\nPrint Setup"},
    {Cmd::PrintCalibration, "Print rulers and crosshairs to measure how far the printer puts the print off\nPrint Calibration Page"},
    {Cmd::FileMru1, "Open this document"},
    {Cmd::FileMru2, "Open this document"},
    {Cmd::FileMru3, "Open this document"},
    {Cmd::FileMru4, "Open this document"},
    {Cmd::PrintQueue, "Print Vorn2 QSL Queue\nPrint Queue"},
    {Cmd::PreviewQueue, "Show every sheet the queue print would print, with its contacts\nPreview Queue"},
    {Cmd::ReversedOrder, "Reversed order\nReversed order"},
    {Cmd::EraseQueue, "Delete every file of the Vorn2 print queue\nErase Queue"},
    {Cmd::AutoErase, "Auto Erase after Print\nAuto Erase after Print"},
    {Cmd::ImportAdif, "Put the contacts of an ADIF log from any logger into the print queue\nImport ADIF"},
    {Cmd::StationLink, "Listen for the contacts that WSJT-X or JTDX logs, and show the station being worked\nStation Link"},
    {Cmd::ExportImages, "Write the queued cards as image files, one per card, for sending by e-mail\nExport Cards"},
    {Cmd::CardsSentList, "After a queue print, add the contacts printed to an ADIF file for the logger\nCards-sent List"},
    {Cmd::AppExit, "Quit the application; prompts to save documents\nExit"},
    {Cmd::DeleteObject, "Delete object\nDelete object"},
    {Cmd::DuplicateObject, "Duplicate Object\nDuplicate"},
    {Cmd::MoveToBottom, "Move to the Bottom Layer\nMove to the Bottom Layer"},
    {Cmd::MoveToTop, "Move to the Top Layer\nMove to the Top Layer"},
    {Cmd::EnablePrint, "Print the object, or show it on screen only\nEnable Print"},
    {Cmd::NewQsl, "Type the contact the card shows\nNew QSL"},
    {Cmd::LoadFromQueue, "Load from Queue\nLoad from Queue"},
    {Cmd::ClearQsl, "Clear QSL data\nClear QSL data"},
    {Cmd::ViewToolbar, "Show or hide the toolbar\nToggle ToolBar"},
    {Cmd::ViewStatusBar, "Show or hide the status bar\nToggle StatusBar"},
    {Cmd::PrintableArea, "Show Printable area\nPrintable area"},
    {Cmd::ShowContactData, "Fill the card on screen with the first contact of the queue, or a sample\nShow contact data"},
    {Cmd::ZoomIn, "Show the card larger\nZoom In"},
    {Cmd::ZoomOut, "Show the card smaller\nZoom Out"},
    {Cmd::ZoomFit, "Show the whole card in the window\nWhole Card"},
    {Cmd::ZoomActual, "Show the card at its actual size\nActual Size"},
    {Cmd::MediaQsl, "Media type: QSL\nMedia type: QSL"},
    {Cmd::MediaLabels, "Media type: labels\nMedia type: labels"},
    {Cmd::MediaPaper, "Media type: paper\nMedia type: paper"},
    {Cmd::NewRect, "New Rect\nNew Rect"},
    {Cmd::NewCircle, "New Circle\nNew Circle"},
    {Cmd::NewText, "New Text\nNew Text"},
    {Cmd::NewLine, "New Line\nNew Line"},
    {Cmd::NewBitmap, "New Image\nNew Image"},
    {Cmd::DeleteQueue, "Delete the Queue\nDelete the Queue"},
    {Cmd::EditUndo, "Undo the last change\nUndo"},
    {Cmd::EditRedo, "Redo the change last undone\nRedo"},
    {Cmd::EditCut, "Cut the selection to the clipboard\nCut"},
    {Cmd::EditCopy, "Copy the selection to the clipboard\nCopy"},
    {Cmd::EditPaste, "Insert the objects on the clipboard\nPaste"},
    {Cmd::EditSelectAll, "Select every object\nSelect All"},
    {Cmd::AppAbout, "Display program information, version number and copyright\nAbout"},
};

// The message pane's text when no prompt is shown (string 57345).
inline constexpr const char* kReady = "Ready";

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
    Cmd::NewRect, Cmd::NewCircle, Cmd::NewLine, Cmd::NewText, Cmd::NewBitmap, 0,
    Cmd::DeleteObject, 0,
    Cmd::DuplicateObject, 0,
    Cmd::MediaQsl, Cmd::MediaLabels, Cmd::MediaPaper,
    0, Cmd::ShowContactData,
};

// The document type's strings (resource 128).
inline constexpr const char* kAppTitle = "Cardwise";
inline constexpr const char* kNewDocumentName = "QSL";
inline constexpr const char* kFilterName = "Cardwise files";
inline constexpr const char* kFilterExtension = ".qsl";

} // namespace ui
