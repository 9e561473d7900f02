<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Link: off</source>
        <translation>Link: aus</translation>
    </message>
    <message>
        <source>Queue: empty</source>
        <translation>Warteschlange: leer</translation>
    </message>
    <message>
        <source>Queue: 1 file</source>
        <translation>Warteschlange: 1 Datei</translation>
    </message>
    <message>
        <source>Queue: %1 files</source>
        <translation>Warteschlange: %1 Dateien</translation>
    </message>
</context>
<context>
    <name>CommandStrings</name>
    <message>
        <source>Create a new document
New</source>
        <translation>Eine neue Vorlage anlegen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Eine vorhandene Vorlage öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Die aktuelle Vorlage speichern
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Die aktuelle Vorlage unter neuem Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Reload last template at startup
Open last QSL at startup</source>
        <translation>Beim Start die zuletzt benutzte Vorlage laden
Letzte QSL beim Start öffnen</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Die aktuelle Vorlage drucken
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Diese Vorlage öffnen</translation>
    </message>
    <message>
        <source>Print Vorn2 QSL Queue
Print Queue</source>
        <translation>Die Vorn2-QSL-Druckwarteschlange drucken
Warteschlange drucken</translation>
    </message>
    <message>
        <source>Reversed order
Reversed order</source>
        <translation>Umgekehrte Reihenfolge
Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Delete every file of the Vorn2 print queue
Erase Queue</source>
        <translation>Alle Dateien der Vorn2-Druckwarteschlange löschen
Warteschlange löschen</translation>
    </message>
    <message>
        <source>Auto Erase after Print
Auto Erase after Print</source>
        <translation>Nach dem Drucken automatisch löschen
Nach dem Drucken löschen</translation>
    </message>
    <message>
        <source>Put the contacts of an ADIF log from any logger into the print queue
Import ADIF</source>
        <translation>Die Verbindungen eines ADIF-Logs aus einem beliebigen Logprogramm in die Druckwarteschlange stellen
ADIF importieren</translation>
    </message>
    <message>
        <source>Listen for the contacts that WSJT-X or JTDX logs, and show the station being worked
Station Link</source>
        <translation>Die von WSJT-X oder JTDX geloggten Verbindungen empfangen und die gearbeitete Station anzeigen
Stationslink</translation>
    </message>
    <message>
        <source>Write the queued cards as image files, one per card, for sending by e-mail
Export Cards</source>
        <translation>Die Karten der Warteschlange als Bilddateien schreiben, eine je Karte, zum Versand per E-Mail
Karten exportieren</translation>
    </message>
    <message>
        <source>After a queue print, add the contacts printed to an ADIF file for the logger
Cards-sent List</source>
        <translation>Nach dem Druck der Warteschlange die gedruckten Verbindungen für das Logprogramm an eine ADIF-Datei anhängen
Liste versandter Karten</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Das Programm beenden; fragt, ob Vorlagen gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Delete object
Delete object</source>
        <translation>Objekt löschen
Objekt löschen</translation>
    </message>
    <message>
        <source>Duplicate Object
Duplicate</source>
        <translation>Objekt duplizieren
Duplizieren</translation>
    </message>
    <message>
        <source>Move to the Bottom Layer
Move to the Bottom Layer</source>
        <translation>In die unterste Ebene verschieben
In die unterste Ebene</translation>
    </message>
    <message>
        <source>Move to the Top Layer
Move to the Top Layer</source>
        <translation>In die oberste Ebene verschieben
In die oberste Ebene</translation>
    </message>
    <message>
        <source>Print the object, or show it on screen only
Enable Print</source>
        <translation>Das Objekt drucken oder nur auf dem Bildschirm zeigen
Objekt drucken</translation>
    </message>
    <message>
        <source>Type the contact the card shows
New QSL</source>
        <translation>Die Verbindung eingeben, die die Karte zeigt
Neue QSL</translation>
    </message>
    <message>
        <source>Load from Queue
Load from Queue</source>
        <translation>Aus der Warteschlange laden
Aus der Warteschlange laden</translation>
    </message>
    <message>
        <source>Clear QSL data
Clear QSL data</source>
        <translation>QSL-Daten löschen
QSL-Daten löschen</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Symbolleiste ein- oder ausblenden
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Show Printable area
Printable area</source>
        <translation>Den bedruckbaren Bereich zeigen
Bedruckbarer Bereich</translation>
    </message>
    <message>
        <source>Fill the card on screen with the first contact of the queue, or a sample
Show contact data</source>
        <translation>Die Karte auf dem Bildschirm mit der ersten Verbindung der Warteschlange oder einem Beispiel füllen
Verbindungsdaten zeigen</translation>
    </message>
    <message>
        <source>Show the card larger
Zoom In</source>
        <translation>Die Karte größer zeigen
Vergrößern</translation>
    </message>
    <message>
        <source>Show the card smaller
Zoom Out</source>
        <translation>Die Karte kleiner zeigen
Verkleinern</translation>
    </message>
    <message>
        <source>Show the whole card in the window
Whole Card</source>
        <translation>Die ganze Karte im Fenster zeigen
Ganze Karte</translation>
    </message>
    <message>
        <source>Show the card at its actual size
Actual Size</source>
        <translation>Die Karte in Originalgröße zeigen
Originalgröße</translation>
    </message>
    <message>
        <source>Media type: QSL
Media type: QSL</source>
        <translation>Medium: QSL-Karte
Medium: QSL-Karte</translation>
    </message>
    <message>
        <source>Media type: labels
Media type: labels</source>
        <translation>Medium: Etiketten
Medium: Etiketten</translation>
    </message>
    <message>
        <source>Media type: paper
Media type: paper</source>
        <translation>Medium: Papier
Medium: Papier</translation>
    </message>
    <message>
        <source>New Rect
New Rect</source>
        <translation>Neues Rechteck
Neues Rechteck</translation>
    </message>
    <message>
        <source>New Circle
New Circle</source>
        <translation>Neuer Kreis
Neuer Kreis</translation>
    </message>
    <message>
        <source>New Text
New Text</source>
        <translation>Neuer Text
Neuer Text</translation>
    </message>
    <message>
        <source>New Line
New Line</source>
        <translation>Neue Linie
Neue Linie</translation>
    </message>
    <message>
        <source>New Image
New Image</source>
        <translation>Neues Bild
Neues Bild</translation>
    </message>
    <message>
        <source>Delete the Queue
Delete the Queue</source>
        <translation>Die Warteschlange löschen
Warteschlange löschen</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>Die letzte Änderung rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the change last undone
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen
Wiederherstellen</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard
Cut</source>
        <translation>Die Auswahl in die Zwischenablage ausschneiden
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard
Copy</source>
        <translation>Die Auswahl in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>Insert the objects on the clipboard
Paste</source>
        <translation>Die Objekte aus der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>Select every object
Select All</source>
        <translation>Alle Objekte auswählen
Alles auswählen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Über</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Da&amp;tei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Open last QSL at startup</source>
        <translation>Letzte QSL beim Start öffnen</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view	Alt+V</source>
        <translation>Druck&amp;vorschau	Alt+V</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...	Alt+S</source>
        <translation>Drucker&amp;einrichtung...	Alt+S</translation>
    </message>
    <message>
        <source>Print Vorn2 Queue	Alt+Q</source>
        <translation>Vorn2-Warteschlange drucken	Alt+Q</translation>
    </message>
    <message>
        <source>Reversed order</source>
        <translation>Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Erase Vorn2 Queue	Alt+D</source>
        <translation>Vorn2-Warteschlange löschen	Alt+D</translation>
    </message>
    <message>
        <source>Auto Erase after Print</source>
        <translation>Nach dem Drucken automatisch löschen</translation>
    </message>
    <message>
        <source>Import ADIF into Queue...</source>
        <translation>ADIF in die Warteschlange importieren...</translation>
    </message>
    <message>
        <source>Station Link (WSJT-X, JTDX)...</source>
        <translation>Stationslink (WSJT-X, JTDX)...</translation>
    </message>
    <message>
        <source>Export Cards as Images...</source>
        <translation>Karten als Bilder exportieren...</translation>
    </message>
    <message>
        <source>Cards-sent List...</source>
        <translation>Liste versandter Karten...</translation>
    </message>
    <message>
        <source>E&amp;xit	Alt+X</source>
        <translation>B&amp;eenden	Alt+X</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+Ins</source>
        <translation>&amp;Kopieren	Ctrl+Ins</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Einf&amp;ügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles &amp;markieren	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Object	DblClk</source>
        <translation>Objekt bearbeiten	DblClk</translation>
    </message>
    <message>
        <source>Delete Object	Del</source>
        <translation>Objekt löschen	Del</translation>
    </message>
    <message>
        <source>Duplicate Object	Ins</source>
        <translation>Objekt duplizieren	Ins</translation>
    </message>
    <message>
        <source>Move to the Bottom Layer	PgDn</source>
        <translation>In die unterste Ebene	PgDn</translation>
    </message>
    <message>
        <source>Move to the Top Layer	PgUp</source>
        <translation>In die oberste Ebene	PgUp</translation>
    </message>
    <message>
        <source>Enable Print Object	+</source>
        <translation>Objekt drucken	+</translation>
    </message>
    <message>
        <source>QSL data</source>
        <translation>QSL-Daten</translation>
    </message>
    <message>
        <source>New QSL</source>
        <translation>Neue QSL</translation>
    </message>
    <message>
        <source>Edit current</source>
        <translation>Aktuelle bearbeiten</translation>
    </message>
    <message>
        <source>Load from Queue</source>
        <translation>Aus der Warteschlange laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Printable area</source>
        <translation>Bedruckbarer Bereich</translation>
    </message>
    <message>
        <source>Show contact data</source>
        <translation>Verbindungsdaten zeigen</translation>
    </message>
    <message>
        <source>Zoom In	Ctrl+=</source>
        <translation>Vergrößern	Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom Out	Ctrl+-</source>
        <translation>Verkleinern	Ctrl+-</translation>
    </message>
    <message>
        <source>Whole Card	Ctrl+0</source>
        <translation>Ganze Karte	Ctrl+0</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>Metric (mm)</source>
        <translation>Metrisch (mm)</translation>
    </message>
    <message>
        <source>English (in.)</source>
        <translation>Zoll (in)</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>QSL</source>
        <translation>QSL-Karte</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Setup QSL</source>
        <translation>QSL-Karte einrichten</translation>
    </message>
    <message>
        <source>Setup Labels</source>
        <translation>Etiketten einrichten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Rect	Ctrl+R</source>
        <translation>Rechteck	Ctrl+R</translation>
    </message>
    <message>
        <source>Circle	Ctrl+C</source>
        <translation>Kreis	Ctrl+C</translation>
    </message>
    <message>
        <source>Text	Ctrl+T</source>
        <translation>Text	Ctrl+T</translation>
    </message>
    <message>
        <source>Line	Ctrl+L</source>
        <translation>Linie	Ctrl+L</translation>
    </message>
    <message>
        <source>Bitmap	Ctrl+B</source>
        <translation>Bild	Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Cardwise...</source>
        <translation>Ü&amp;ber Cardwise...</translation>
    </message>
</context>
</TS>
