// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command numbers. Menu items, toolbar buttons, accelerator keys and dialog
// buttons all produce these; the numbers are the program's resource ids.

namespace Cmd {
enum : int {
    PrinterChanged = 127, // sent after Print Setup: re-read the page geometry
    CycleUnits = 1074,    // the dialogs' "units" button

    NewRect = 32771,
    NewCircle = 32772,
    NewText = 32773,
    NewLine = 32774,
    NewBitmap = 32779,
    TestDisplay = 32780,
    TestPrinter = 32781,
    EditObject = 32782,
    DeleteObject = 32783,
    DuplicateObject = 32785,
    EnablePrint = 32786,
    UnitsMetric = 32787,
    UnitsEnglish = 32788,
    UnitsPrecise = 32789,
    PrintQueue = 32790,
    EraseQueue = 32791,
    AutoErase = 32792,
    MoveToBottom = 32793,
    MoveToTop = 32794,
    MediaPaper = 32795,
    MediaLabels = 32797,
    MediaQsl = 32798,
    SetupQsl = 32799,
    SetupLabels = 32801,
    PrintableArea = 32803,
    ReversedOrder = 32804,
    OpenLast = 32805,
    TestFolder = 32806,
    NewQsl = 32807,
    EditCurrentQsl = 32808,
    LoadFromQueue = 32809,
    ClearQsl = 32810,
    DeleteQueue = 32815, // toolbar button "Delete the Queue"
    ImportAdif = 32816,
    ImportLogbook = 33140, // File: contacts straight from a logger's database
    ShowContactData = 32940, // View: the card on screen with the queue's first contact
    ZoomIn = 32920,
    ZoomOut = 32921,
    ZoomFit = 32922,    // the whole card in the window
    ZoomActual = 32923, // 100 %
    StationLink = 32980, // the WSJT-X / JTDX link's settings
    ExportImages = 33020,    // File: the queue as image files, one per card
    CardsSentList = 33021,   // File: the cards-sent ADIF list written after a queue print
    CardsSent = 33022,       // File: the ledger of cards sent, searchable
    PrintCalibration = 33000, // rulers and crosshairs, for the printer's offset
    PreviewQueue = 33001,     // every sheet of a queue print, before it prints
    ViewGrid = 33040,         // View: the grid on screen
    GridSpacing = 33041,      // View: the grid's spacing, in a small dialog
    ViewSnap = 33042,         // View and toolbar: drags snap
    ViewRulers = 33043,       // View: rulers along the top and left

    // Arrange: align the selection to its first-selected object (one
    // object: to the card or label), distribute, centre on the card.
    AlignLeft = 33100,
    AlignCenter = 33101,
    AlignRight = 33102,
    AlignTop = 33103,
    AlignMiddle = 33104,
    AlignBottom = 33105,
    DistributeHorizontally = 33106,
    DistributeVertically = 33107,
    CenterHorizontally = 33108,
    CenterVertically = 33109,
    RaiseObject = 33110, // one layer up, beside MoveToTop
    LowerObject = 33111, // one layer down, beside MoveToBottom
    ViewObjectList = 33061,   // View: the object list beside the card
    LockObject = 33062,       // the object menu: lock the selection (or the current object)
    RotateText = 33060,       // Edit: the selected texts a quarter turn counter-clockwise
    // File → Print Order: the order the queue files print in (queue_order.h).
    // Barcodes: the tool that draws one.
    NewBarcode = 33150,
    OrderFile = 33120,
    OrderBureau = 33121,
    OrderCall = 33122,
    OrderDate = 33123,
    // View: the card's other side (the contact side of a picture side, or
    // the picture side of a contact side) in the editor.
    ViewOtherSide = 33160,

    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    FilePrintSetup = 57606,
    FilePrint = 57607,
    FilePrintDirect = 57608,
    FilePrintPreview = 57609,
    FileMru1 = 57616,
    FileMru2 = 57617,
    FileMru3 = 57618,
    FileMru4 = 57619,
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditSelectAll = 57642,
    EditUndo = 57643,
    EditRedo = 57644,
    AppAbout = 57664,
    AppExit = 57665,
    HelpUserGuide = 57666,
    HelpShortcuts = 57668,
    NextPane = 57680,
    PrevPane = 57681,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
};
} // namespace Cmd
