<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue: 1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue: %1 files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandStrings</name>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload last template at startup
Open last QSL at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Vorn2 QSL Queue
Print Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed order
Reversed order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete every file of the Vorn2 print queue
Erase Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Erase after Print
Auto Erase after Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the contacts of an ADIF log from any logger into the print queue
Import ADIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen for the contacts that WSJT-X or JTDX logs, and show the station being worked
Station Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the queued cards as image files, one per card, for sending by e-mail
Export Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a queue print, add the contacts printed to an ADIF file for the logger
Cards-sent List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete object
Delete object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Object
Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Bottom Layer
Move to the Bottom Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Top Layer
Move to the Top Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the object, or show it on screen only
Enable Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the contact the card shows
New QSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from Queue
Load from Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear QSL data
Clear QSL data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Printable area
Printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the card on screen with the first contact of the queue, or a sample
Show contact data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the card larger
Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the card smaller
Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole card in the window
Whole Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the card at its actual size
Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media type: QSL
Media type: QSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media type: labels
Media type: labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media type: paper
Media type: paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Rect
New Rect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Circle
New Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Text
New Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Line
New Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Image
New Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the Queue
Delete the Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the change last undone
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the objects on the clipboard
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every object
Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open last QSL at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view	Alt+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...	Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Vorn2 Queue	Alt+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversed order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Vorn2 Queue	Alt+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Erase after Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import ADIF into Queue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Link (WSJT-X, JTDX)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cards as Images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards-sent List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Object	DblClk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Object	Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Object	Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Bottom Layer	PgDn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Top Layer	PgUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Print Object	+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSL data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New QSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printable area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contact data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In	Ctrl+=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out	Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Card	Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (in.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup QSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rect	Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line	Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap	Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Cardwise...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
