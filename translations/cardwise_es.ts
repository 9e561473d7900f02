<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdifImport</name>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read %1 from %2; completed its interrupted import: %3 now in %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue file is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue files are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read %1 from %2; wrote nothing: its contacts from an earlier import still wait in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read %1 from %2; wrote nothing into the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read %1 from %2; wrote %3 in %4 to %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>queue files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete (cut off, or a length runs past the end of the file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with no CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with no valid QSO_DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with no readable TIME_ON (HHMM or HHMMSS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not requested (QSL_SENT is not R or Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already sent (QSL_SENT is Y or I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no TIME_ON; TIME_OFF was taken as the start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contacts had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed an interrupted earlier import: moved %1 into the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 long texts shortened to fit the queue&apos;s lines of 1023 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact had its</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contacts had their</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another import is writing into the queue folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing can be written into the queue folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be opened (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the staging folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the staging folder cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the staging folder cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the queue file %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the queue files cannot be saved to disk (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list of the import cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the queue files cannot be moved into the queue (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdifReader</name>
    <message>
        <source>the file is larger than %1 bytes, more than any log holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not well-formed XML at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML breaks off at %1; the rest of the file was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file can only be written once, from its start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk took no more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BorderPanel</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Cardwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardwise Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) The Cardwise authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBitmapDialog</name>
    <message>
        <source>Edit Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCardSizeDialog</name>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card width must be more than 0.2 in (200 units).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card height must be more than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card must be no wider or higher than 100 in (100000 units).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCardwiseApp</name>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A contact from the station link was not queued: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing from the command line is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import ADIF into Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADIF logs (*.adi *.adif *.adx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only contacts whose QSL is requested (QSL_SENT R or Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only contacts whose QSL is not sent yet (QSL_SENT not Y or I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My call, for logs that do not name it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written; the link&apos;s settings last only until Cardwise ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardwise files (*.qsl)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCircleDialog</name>
    <message>
        <source>Edit Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLabelsDialog</name>
    <message>
        <source>Horizontal pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical
pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a sheet: maker, code or size, as 7160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gLabels File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open gLabels Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gLabels templates (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no sheet of rectangular labels Cardwise can print on.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (gLabels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet: custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, on %1 paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There must be at least one label across and one down.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only width = 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLinkDialog</name>
    <message>
        <source>Station Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Listen for logged contacts and the station being worked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP &amp;port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: unicast; or a group such as 239.255.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multicast &amp;group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer the senders&apos; heartbeats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>CNumberDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQslDataDialog</name>
    <message>
        <source>QSL data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>via</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSL Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRectDialog</name>
    <message>
        <source>Edit Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Edit Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Top Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Bottom Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds no objects that can be pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error getting print info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact data: your QSL data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact data: %1 from the queue (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact data: a sample contact (the queue is empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the file in the print queue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the %1 files in the print queue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardsSent</name>
    <message>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be a cards-sent list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ADI log that a cards-sent list can be added to; it was left as it was. Choose a new file or an earlier cards-sent list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed while the list was written; it stays as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2; it stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardsSentDialog</name>
    <message>
        <source>Cards-sent List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After each queue print, add the contacts printed to this ADIF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bureau (B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct (D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards sent via:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An existing file is added to, never replaced; your logger&apos;s import marks these cards sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADIF files (*.adi *.adif);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please name the file.</source>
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
    <name>DisplayUnits</name>
    <message>
        <source>millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousandths of an inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter a number of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of %2: the decimal point is a full stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorUi</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to the Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardwise files (*.qsl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportImagesDialog</name>
    <message>
        <source>Export Cards as Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the queue files once their cards are written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please name the folder the cards go into.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldCodePicker</name>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert a field code at the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain (first contact)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DDE items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillPanel</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GLabelsReader</name>
    <message>
        <source>its %1 &quot;%2&quot; is not a length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a count of labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elliptical labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a continuous roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>labels of the kind %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1, not rectangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1 kinds of label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its labels lie in %1 layouts, not one grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its labels have no layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a roll, not a sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its paper &quot;%1&quot; is not one Cardwise knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a gLabels template file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is the same as %1 %2, which the file does not describe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it describes no labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no brand or part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for a gLabels template file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a gLabels template file: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every name for %1 in %2 is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for a page of %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder %1.

Nothing was exported; the queue files stay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelCatalogue</name>
    <message>
        <source>%1 fields, not 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no maker or no code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; is neither mm nor in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns and rows are 1 to 256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1 x %2 labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its labels have no size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its labels overlap (a pitch is smaller than the label)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its labels reach %1 x %2 mm, past its %3 x %4 mm paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkQueue</name>
    <message>
        <source>the queue file %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a queue file cannot be written into %1 (%2)</source>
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
<context>
    <name>PdfSheetPrinter</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start the PDF file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot add a page to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot finish the PDF file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>The picture %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlacementPanel</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>

Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cards-sent list cannot be written: %1

Nothing was printed; the queue files stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the queue: sheet %1 of %2, %3 contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cards printed were not added to the cards-sent list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the queue: file %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 written into %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error getting print info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJournal</name>
    <message>
        <source>the queue folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the journal could not be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintSwitch</name>
    <message>
        <source>Name the printer to print on after the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the template to print.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterSheetPrinter</name>
    <message>
        <source>there is no printer to print on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; could not start the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take another page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyDialog</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueuePrint</name>
    <message>
        <source>Printing, number<byte value="xd"/>
labels to skip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cancelled after %1 of %2 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing cancelled after %1 of %2 sheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue files whose contacts were not all exported stay in the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue files whose contacts were not all printed stay in the queue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line of the queue could not be read as contacts; their labels stayed blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines of the queue could not be read as contacts; their labels stayed blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The file holding them moved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The %1 files holding them moved to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 queue file was written to while printing; it stays in the queue and print again next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 queue files were written to while printing; they stay in the queue and print again next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 printed queue file could not be erased (%1); it stays in the queue and will print again next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 printed queue files could not be erased (%2); they stay in the queue and will print again next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Nothing was printed; the queue files stay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetFit</name>
    <message>
        <source>%1 mm past the left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm past the top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm past the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm past the bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet of labels holds no label: it has %1 across and %2 down. Set at least 1 across and 1 down in Setup Labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the paper is %1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The labels do not fit on the paper: the %1 x %2 labels reach %3 x %4 mm from the paper&apos;s top-left corner, and %5. They run %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card does not fit on the paper: the card is %1 x %2 mm, and %3. It runs %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrokePanel</name>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateExtension</name>
    <message>
        <source>The template&apos;s extension block is damaged (%1); what it held was ignored, the objects open as stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends inside its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record ends inside its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record runs past the block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card width must be more than 0.2 in (200 units) to be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card height must be more than 0 to be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card must be no wider or higher than 100 in (100000 units) to be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The media must be QSL, Labels or Paper to be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UdpLink</name>
    <message>
        <source>%1 is not an IPv4 multicast group (224.0.0.0 to 239.255.255.255).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not the address of an interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot join the group %1 on %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot listen on %1 port %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: not listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: %1, 1 sender, %2 queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: %1, %2 senders, %3 queued</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitsPanel</name>
    <message>
        <source>units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
