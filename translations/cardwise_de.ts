<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdifImport</name>
    <message>
        <source>Cannot import %1: %2.</source>
        <translation>%1 kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>die Datei lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be created</source>
        <translation>der Warteschlangenordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>another import is writing into the queue folder</source>
        <translation>ein anderer Import schreibt gerade in den Warteschlangenordner</translation>
    </message>
    <message>
        <source>nothing can be written into the queue folder %1 (%2)</source>
        <translation>in den Warteschlangenordner %1 lässt sich nichts schreiben (%2)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be opened (%2)</source>
        <translation>der Warteschlangenordner %1 lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>the staging folder %1 cannot be made</source>
        <translation>der Zwischenordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the staging folder cannot be opened (%1)</source>
        <translation>der Zwischenordner lässt sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>the staging folder cannot be written (%1)</source>
        <translation>in den Zwischenordner lässt sich nicht schreiben (%1)</translation>
    </message>
    <message>
        <source>the queue file %1 cannot be written (%2)</source>
        <translation>die Warteschlangendatei %1 lässt sich nicht schreiben (%2)</translation>
    </message>
    <message>
        <source>the queue files cannot be saved to disk (%1)</source>
        <translation>die Warteschlangendateien lassen sich nicht auf den Datenträger sichern (%1)</translation>
    </message>
    <message>
        <source>the list of the import cannot be written (%1)</source>
        <translation>die Liste des Imports lässt sich nicht schreiben (%1)</translation>
    </message>
    <message>
        <source>the queue files cannot be moved into the queue (%1)</source>
        <translation>die Warteschlangendateien lassen sich nicht in die Warteschlange verschieben (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1;</source>
        <translation>
            <numerusform>%n Datensatz aus %1 gelesen;</numerusform>
            <numerusform>%n Datensätze aus %1 gelesen;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>completed its interrupted import: %n queue file(s) now in %1.</source>
        <translation>
            <numerusform>den unterbrochenen Import abgeschlossen: %n Warteschlangendatei ist jetzt in %1.</numerusform>
            <numerusform>den unterbrochenen Import abgeschlossen: %n Warteschlangendateien sind jetzt in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1; wrote nothing: its contacts from an earlier import still wait in %2.</source>
        <translation>
            <numerusform>%n Datensatz aus %1 gelesen; nichts geschrieben: die Verbindungen aus einem früheren Import warten noch in %2.</numerusform>
            <numerusform>%n Datensätze aus %1 gelesen; nichts geschrieben: die Verbindungen aus einem früheren Import warten noch in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1; wrote nothing into the queue.</source>
        <translation>
            <numerusform>%n Datensatz aus %1 gelesen; nichts in die Warteschlange geschrieben.</numerusform>
            <numerusform>%n Datensätze aus %1 gelesen; nichts in die Warteschlange geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n contact(s) in %1 to %2.</source>
        <translation>
            <numerusform>%n Verbindung in %1 nach %2 geschrieben.</numerusform>
            <numerusform>%n Verbindungen in %1 nach %2 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s)</source>
        <translation>
            <numerusform>%n Warteschlangendatei</numerusform>
            <numerusform>%n Warteschlangendateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n record(s):</source>
        <translation>
            <numerusform>%n Datensatz übersprungen:</numerusform>
            <numerusform>%n Datensätze übersprungen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n incomplete (cut off, or a length runs past the end of the file)</source>
        <translation>
            <numerusform>%n unvollständig (abgeschnitten, oder eine Länge reicht über das Dateiende hinaus)</numerusform>
            <numerusform>%n unvollständig (abgeschnitten, oder eine Länge reicht über das Dateiende hinaus)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no CALL</source>
        <translation>
            <numerusform>%n ohne CALL</numerusform>
            <numerusform>%n ohne CALL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no valid QSO_DATE</source>
        <translation>
            <numerusform>%n ohne gültiges QSO_DATE</numerusform>
            <numerusform>%n ohne gültiges QSO_DATE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no readable TIME_ON (HHMM or HHMMSS)</source>
        <translation>
            <numerusform>%n ohne lesbares TIME_ON (HHMM oder HHMMSS)</numerusform>
            <numerusform>%n ohne lesbares TIME_ON (HHMM oder HHMMSS)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not requested (QSL_SENT is not R or Q)</source>
        <translation>
            <numerusform>%n nicht angefordert (QSL_SENT ist nicht R oder Q)</numerusform>
            <numerusform>%n nicht angefordert (QSL_SENT ist nicht R oder Q)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already sent (QSL_SENT is Y or I)</source>
        <translation>
            <numerusform>%n bereits verschickt (QSL_SENT ist Y oder I)</numerusform>
            <numerusform>%n bereits verschickt (QSL_SENT ist Y oder I)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) had no TIME_ON; TIME_OFF was taken as the start.</source>
        <translation>
            <numerusform>%n Verbindung hatte kein TIME_ON; TIME_OFF wurde als Beginn genommen.</numerusform>
            <numerusform>%n Verbindungen hatten kein TIME_ON; TIME_OFF wurde als Beginn genommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed an interrupted earlier import: moved %n queue file(s) into the queue.</source>
        <translation>
            <numerusform>Einen unterbrochenen früheren Import abgeschlossen: %n Warteschlangendatei in die Warteschlange verschoben.</numerusform>
            <numerusform>Einen unterbrochenen früheren Import abgeschlossen: %n Warteschlangendateien in die Warteschlange verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) had their long texts shortened to fit the queue&apos;s lines of 1023 characters.</source>
        <translation>
            <numerusform>Bei %n Verbindung wurden zu lange Texte auf die 1023 Zeichen einer Warteschlangenzeile gekürzt.</numerusform>
            <numerusform>Bei %n Verbindungen wurden zu lange Texte auf die 1023 Zeichen einer Warteschlangenzeile gekürzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) already wait in the queue; they were not queued again.</source>
        <translation>
            <numerusform>%n Verbindung wartet schon in der Warteschlange; sie wurde nicht noch einmal eingereiht.</numerusform>
            <numerusform>%n Verbindungen warten schon in der Warteschlange; sie wurden nicht noch einmal eingereiht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) repeat earlier records of the log; they were not queued twice.</source>
        <translation>
            <numerusform>%n Datensatz wiederholt einen früheren Datensatz des Logs; er wurde nicht zweimal eingereiht.</numerusform>
            <numerusform>%n Datensätze wiederholen frühere Datensätze des Logs; sie wurden nicht zweimal eingereiht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)</source>
        <translation>
            <numerusform>%n bereits bestätigt (QSL_RCVD, LOTW_QSL_RCVD oder EQSL_QSL_RCVD ist Y)</numerusform>
            <numerusform>%n bereits bestätigt (QSL_RCVD, LOTW_QSL_RCVD oder EQSL_QSL_RCVD ist Y)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n whose card goes electronically (QSL_SENT_VIA is E)</source>
        <translation>
            <numerusform>%n, deren Karte elektronisch geht (QSL_SENT_VIA ist E)</numerusform>
            <numerusform>%n, deren Karte elektronisch geht (QSL_SENT_VIA ist E)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n whose card the ledger of cards sent holds already</source>
        <translation>
            <numerusform>%n, deren Karte schon im Verzeichnis verschickter Karten steht</numerusform>
            <numerusform>%n, deren Karte schon im Verzeichnis verschickter Karten steht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to stations that had a card already (the ledger)</source>
        <translation>
            <numerusform>%n an Stationen, die schon eine Karte bekamen (laut Verzeichnis)</numerusform>
            <numerusform>%n an Stationen, die schon eine Karte bekamen (laut Verzeichnis)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdifReader</name>
    <message>
        <source>the file is larger than %1 bytes, more than any log holds</source>
        <translation>die Datei ist größer als %1 Bytes, mehr als jedes Log enthält</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>line %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>the file is not well-formed XML at %1</source>
        <translation>die Datei ist bei %1 kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>The XML breaks off at %1; the rest of the file was not read.</source>
        <translation>Das XML bricht bei %1 ab; der Rest der Datei wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>die Datei lässt sich nicht öffnen (%1)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file can only be written once, from its start</source>
        <translation>die Datei kann nur einmal und von Anfang an geschrieben werden</translation>
    </message>
    <message>
        <source>the disk took no more</source>
        <translation>der Datenträger nahm nichts mehr auf</translation>
    </message>
</context>
<context>
    <name>BarcodePreset</name>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Link to an online log</source>
        <translation>Link auf ein Online-Log</translation>
    </message>
</context>
<context>
    <name>BorderPanel</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Cardwise</source>
        <translation>Über Cardwise</translation>
    </message>
    <message>
        <source>Copyright (C) The Cardwise authors</source>
        <translation>Copyright (C) Die Cardwise-Autoren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cardwise Version %1</source>
        <translation>Cardwise Version %1</translation>
    </message>
    <message>
        <source>Cardwise is free software: you may share and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Cardwise ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder neuer, weitergeben und verändern. Es gibt keinerlei Garantie.</translation>
    </message>
</context>
<context>
    <name>CBarcodeDialog</name>
    <message>
        <source>Edit Barcode</source>
        <translation>Barcode bearbeiten</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>Aztec</source>
        <translation>Aztec</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>L: 7% may be lost</source>
        <translation>L: 7 % dürfen fehlen</translation>
    </message>
    <message>
        <source>M: 15% may be lost</source>
        <translation>M: 15 % dürfen fehlen</translation>
    </message>
    <message>
        <source>Q: 25% may be lost</source>
        <translation>Q: 25 % dürfen fehlen</translation>
    </message>
    <message>
        <source>H: 30% may be lost</source>
        <translation>H: 30 % dürfen fehlen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source> modules</source>
        <translation> Module</translation>
    </message>
    <message>
        <source>Text under the code</source>
        <translation>Text unter dem Code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>&amp;Error correction</source>
        <translation>&amp;Fehlerkorrektur</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Quiet zone</source>
        <translation>&amp;Ruhezone</translation>
    </message>
    <message>
        <source>Bars </source>
        <translation>Balken </translation>
    </message>
    <message>
        <source>Background </source>
        <translation>Hintergrund </translation>
    </message>
    <message>
        <source>There is nothing to put in the code.</source>
        <translation>Es gibt nichts, was in den Code käme.</translation>
    </message>
    <message>
        <source>The content is too long for this kind of code.</source>
        <translation>Der Inhalt ist zu lang für diese Art von Code.</translation>
    </message>
    <message>
        <source>This kind of code cannot hold some characters of the content; Code 128 holds only letters without accents, digits and the signs of ASCII.</source>
        <translation>Diese Art von Code kann einige Zeichen des Inhalts nicht aufnehmen; Code 128 nimmt nur Buchstaben ohne Akzente, Ziffern und die Zeichen von ASCII auf.</translation>
    </message>
</context>
<context>
    <name>CBitmapDialog</name>
    <message>
        <source>Edit Bitmap</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CCardSizeDialog</name>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The card width must be more than 0.2 in (200 units).</source>
        <translation>Die Kartenbreite muss mehr als 0,2 Zoll (200 Einheiten) betragen.</translation>
    </message>
    <message>
        <source>The card height must be more than 0.</source>
        <translation>Die Kartenhöhe muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The card must be no wider or higher than 100 in (100000 units).</source>
        <translation>Die Karte darf höchstens 100 Zoll (100000 Einheiten) breit und hoch sein.</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>Two sides</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>Other side:</source>
        <translation>Andere Seite:</translation>
    </message>
    <message>
        <source>none: the card has one side</source>
        <translation>keine: die Karte hat eine Seite</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>This is the contact side (the back)</source>
        <translation>Dies ist die Kontaktseite (die Rückseite)</translation>
    </message>
    <message>
        <source>Turned over:</source>
        <translation>Gewendet:</translation>
    </message>
    <message>
        <source>along the long edge</source>
        <translation>über die lange Kante</translation>
    </message>
    <message>
        <source>along the short edge</source>
        <translation>über die kurze Kante</translation>
    </message>
    <message>
        <source>Several cards a sheet of plain paper, with cut marks</source>
        <translation>Mehrere Karten je Blatt Normalpapier, mit Schnittmarken</translation>
    </message>
    <message>
        <source>Cards a sheet:</source>
        <translation>Karten je Blatt:</translation>
    </message>
    <message>
        <source>as many as fit</source>
        <translation>so viele wie passen</translation>
    </message>
    <message>
        <source>Gap between cards:</source>
        <translation>Abstand zwischen den Karten:</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>The Card&apos;s Other Side</source>
        <translation>Die andere Seite der Karte</translation>
    </message>
    <message>
        <source>Cardwise templates (*.qsl)</source>
        <translation>Cardwise-Vorlagen (*.qsl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The other side must be another template than this one.</source>
        <translation>Die andere Seite muss eine andere Vorlage sein als diese.</translation>
    </message>
</context>
<context>
    <name>CCardwiseApp</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A contact from the station link was not queued: %1.</source>
        <translation>Eine Verbindung vom Stationslink kam nicht in die Warteschlange: %1.</translation>
    </message>
    <message>
        <source>Printing from the command line is not available.</source>
        <translation>Drucken von der Kommandozeile ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Import ADIF into Queue</source>
        <translation>ADIF in die Warteschlange importieren</translation>
    </message>
    <message>
        <source>ADIF logs (*.adi *.adif *.adx)</source>
        <translation>ADIF-Logs (*.adi *.adif *.adx)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All contacts</source>
        <translation>Alle Verbindungen</translation>
    </message>
    <message>
        <source>Only contacts whose QSL is requested (QSL_SENT R or Q)</source>
        <translation>Nur Verbindungen, deren QSL angefordert ist (QSL_SENT R oder Q)</translation>
    </message>
    <message>
        <source>Only contacts whose QSL is not sent yet (QSL_SENT not Y or I)</source>
        <translation>Nur Verbindungen, deren QSL noch nicht verschickt ist (QSL_SENT nicht Y oder I)</translation>
    </message>
    <message>
        <source>My call, for logs that do not name it:</source>
        <translation>Mein Rufzeichen, für Logs, die es nicht nennen:</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written; the link&apos;s settings last only until Cardwise ends.</source>
        <translation>Die Einstellungsdatei %1 lässt sich nicht schreiben; die Einstellungen des Links gelten nur, bis Cardwise beendet wird.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cardwise files (*.qsl)</source>
        <translation>Cardwise-Dateien (*.qsl)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written; the printer&apos;s offset is not kept.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden; der Druckerversatz wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The print queue folder %1 cannot be made: a logging program cannot queue contacts there.</source>
        <translation>Der Ordner der Druckwarteschlange %1 kann nicht angelegt werden: Ein Logbuchprogramm kann dort keine Verbindungen einreihen.</translation>
    </message>
    <message>
        <source>Cardwise cannot save its settings in %1: %2.</source>
        <translation>Cardwise kann seine Einstellungen nicht in %1 speichern: %2.</translation>
    </message>
    <message>
        <source>What you change in the settings (the print options, the recent files, the label sheet, the labels to skip) is lost when Cardwise ends.</source>
        <translation>Was Sie an den Einstellungen ändern (die Druckoptionen, die zuletzt geöffneten Dateien, den Etikettenbogen, die zu überspringenden Etiketten), geht verloren, wenn Cardwise beendet wird.</translation>
    </message>
    <message>
        <source>The user guide is not installed: %1 is missing.</source>
        <translation>Das Benutzerhandbuch ist nicht installiert: %1 fehlt.</translation>
    </message>
    <message>
        <source>No program opens the user guide %1.</source>
        <translation>Kein Programm öffnet das Benutzerhandbuch %1.</translation>
    </message>
    <message>
        <source>The grid&apos;s spacing must lie between %1 and %2 %3.</source>
        <translation>Der Rasterabstand muss zwischen %1 und %2 %3 liegen.</translation>
    </message>
    <message>
        <source>Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)</source>
        <translation>Bereits bestätigte Verbindungen auslassen (QSL_RCVD, LOTW_QSL_RCVD oder EQSL_QSL_RCVD Y)</translation>
    </message>
    <message>
        <source>Leave out contacts whose card goes electronically (QSL_SENT_VIA E)</source>
        <translation>Verbindungen auslassen, deren Karte elektronisch geht (QSL_SENT_VIA E)</translation>
    </message>
    <message>
        <source>Only the first card for each station (leave out stations in the ledger of cards sent)</source>
        <translation>Nur die erste Karte je Station (Stationen im Verzeichnis verschickter Karten auslassen)</translation>
    </message>
    <message>
        <source>Queue again contacts whose card the ledger of cards sent holds</source>
        <translation>Auch Verbindungen einreihen, deren Karte schon im Verzeichnis verschickter Karten steht</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1.

Import without leaving out the cards it holds?</source>
        <translation>Das Verzeichnis verschickter Karten ist nicht nutzbar: %1.

Importieren, ohne die darin verzeichneten Karten auszulassen?</translation>
    </message>
    <message>
        <source>Cannot import from the logbook: %1.</source>
        <translation>Aus dem Logbuch kann nicht importiert werden: %1.</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1.

Import without marking the cards sent in %2 after the print?</source>
        <translation>Das Verzeichnis verschickter Karten kann nicht verwendet werden: %1.

Importieren, ohne die Karten nach dem Druck in %2 als versandt zu markieren?</translation>
    </message>
</context>
<context>
    <name>CCircleDialog</name>
    <message>
        <source>Edit Circle</source>
        <translation>Kreis bearbeiten</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CGrBarcode</name>
    <message>
        <source>No content</source>
        <translation>Kein Inhalt</translation>
    </message>
    <message>
        <source>Too long for this code</source>
        <translation>Zu lang für diesen Code</translation>
    </message>
    <message>
        <source>Characters this code lacks</source>
        <translation>Zeichen, die dieser Code nicht kennt</translation>
    </message>
</context>
<context>
    <name>CGrPicture</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>CGridDialog</name>
    <message>
        <source>Grid Spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>&amp;Spacing:</source>
        <translation>&amp;Abstand:</translation>
    </message>
</context>
<context>
    <name>CLabelsDialog</name>
    <message>
        <source>Horizontal pitch</source>
        <translation>Horizontaler Abstand</translation>
    </message>
    <message>
        <source>Side margin</source>
        <translation>Seitenrand</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Vertical
pitch</source>
        <translation>Vertikaler
Abstand</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Number across</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Number down</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Vertical pitch</source>
        <translation>Vertikaler Abstand</translation>
    </message>
    <message>
        <source>Find a sheet: maker, code or size, as 7160</source>
        <translation>Bogen suchen: Hersteller, Nummer oder Größe, z. B. 7160</translation>
    </message>
    <message>
        <source>gLabels File...</source>
        <translation>gLabels-Datei...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open gLabels Templates</source>
        <translation>gLabels-Vorlagen öffnen</translation>
    </message>
    <message>
        <source>gLabels templates (*.xml)</source>
        <translation>gLabels-Vorlagen (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 holds no sheet of rectangular labels Cardwise can print on.
%2</source>
        <translation>%1 enthält keinen Bogen mit rechteckigen Etiketten, den Cardwise bedrucken kann.
%2</translation>
    </message>
    <message>
        <source> (gLabels)</source>
        <translation> (gLabels)</translation>
    </message>
    <message>
        <source>Sheet: custom</source>
        <translation>Bogen: eigene Maße</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <translation>Bogen: %1</translation>
    </message>
    <message>
        <source>, on %1 paper</source>
        <translation>, auf %1-Papier</translation>
    </message>
    <message>
        <source>There must be at least one label across and one down.</source>
        <translation>Es muss mindestens ein Etikett waagerecht und eines senkrecht geben.</translation>
    </message>
    <message>
        <source>Side margin</source>
        <comment>the diagram: little room</comment>
        <translation>Seitenrand</translation>
    </message>
    <message>
        <source>Top margin</source>
        <comment>the diagram: little room</comment>
        <translation>Oberer Rand</translation>
    </message>
</context>
<context>
    <name>CLineDialog</name>
    <message>
        <source>Edit Line</source>
        <translation>Linie bearbeiten</translation>
    </message>
    <message>
        <source>only width = 1</source>
        <translation>nur bei Breite = 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>End points</source>
        <translation>Endpunkte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Start left</source>
        <translation>Anfang links</translation>
    </message>
    <message>
        <source>Start top</source>
        <translation>Anfang oben</translation>
    </message>
    <message>
        <source>End left</source>
        <translation>Ende links</translation>
    </message>
    <message>
        <source>End top</source>
        <translation>Ende oben</translation>
    </message>
</context>
<context>
    <name>CLinkDialog</name>
    <message>
        <source>Station Link</source>
        <translation>Stationslink</translation>
    </message>
    <message>
        <source>&amp;Listen for logged contacts and the station being worked</source>
        <translation>Auf geloggte Verbindungen und die gearbeitete Station &amp;hören</translation>
    </message>
    <message>
        <source>UDP &amp;port:</source>
        <translation>UDP-&amp;Port:</translation>
    </message>
    <message>
        <source>empty: unicast; or a group such as 239.255.0.1</source>
        <translation>leer: Unicast; oder eine Gruppe wie 239.255.0.1</translation>
    </message>
    <message>
        <source>Multicast &amp;group:</source>
        <translation>Multicast-&amp;Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Interface:</source>
        <translation>&amp;Schnittstelle:</translation>
    </message>
    <message>
        <source>&amp;Answer the senders&apos; heartbeats</source>
        <translation>Heartbeats der Sender &amp;beantworten</translation>
    </message>
    <message>
        <source>WSJT-X, JTDX and the programs speaking their protocol announce every logged contact over UDP. Set the same address and port as their UDP Server (Settings &gt; Reporting).</source>
        <translation>WSJT-X, JTDX und die Programme, die ihr Protokoll sprechen, melden jede geloggte Verbindung über UDP. Stellen Sie dieselbe Adresse und denselben Port ein wie bei deren UDP-Server (Settings &gt; Reporting).</translation>
    </message>
</context>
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
        <source>Contact data…</source>
        <translation>Verbindungsdaten…</translation>
    </message>
    <message numerus="yes">
        <source>Queue: %n file(s)</source>
        <translation>
            <numerusform>Warteschlange: %n Datei</numerusform>
            <numerusform>Warteschlange: %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Selected…</source>
        <translation>Ausgewählt…</translation>
    </message>
</context>
<context>
    <name>CNumberDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>CPrinterOffsetDialog</name>
    <message>
        <source>Printer Offset</source>
        <translation>Druckerversatz</translation>
    </message>
    <message>
        <source>How far &quot;%1&quot; puts the print from where it should be, as measured on its calibration page (File, Print Calibration Page): to the right and down; negative to the left and up. Every print on this printer is moved back by it.</source>
        <translation>Wie weit „%1“ den Druck von seinem Sollort versetzt, gemessen auf seiner Kalibrierseite (Datei, Kalibrierseite drucken): nach rechts und unten; negativ nach links und oben. Jeder Druck auf diesem Drucker wird um diesen Wert zurückgeschoben.</translation>
    </message>
    <message>
        <source>&amp;Across (X):</source>
        <translation>&amp;Waagerecht (X):</translation>
    </message>
    <message>
        <source>&amp;Down (Y):</source>
        <translation>&amp;Senkrecht (Y):</translation>
    </message>
</context>
<context>
    <name>CQslDataDialog</name>
    <message>
        <source>QSL data</source>
        <translation>QSL-Daten</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>via</source>
        <translation>via</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>QSL Comments</source>
        <translation>QSL-Bemerkungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CRectDialog</name>
    <message>
        <source>Edit Rectangle</source>
        <translation>Rechteck bearbeiten</translation>
    </message>
    <message>
        <source>Border </source>
        <translation>Rahmen </translation>
    </message>
    <message>
        <source>Fill </source>
        <translation>Füllung </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CTextDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>Auf Breite verkleinern</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Keeps its</source>
        <translation>&amp;Verankert an</translation>
    </message>
    <message>
        <source>&amp;Rotation</source>
        <translation>&amp;Drehung</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>L&amp;eft</source>
        <translation>L&amp;inks</translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>Slashed &amp;zero (Ø)</source>
        <translation>Durchgestrichene &amp;Null (Ø)</translation>
    </message>
    <message>
        <source>Shows every digit zero of this text as Ø, as callsigns are written</source>
        <translation>Zeigt jede Ziffer Null dieses Textes als Ø, wie man Rufzeichen schreibt</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Cardwise calibration page. Each crosshair&apos;s label gives its place in mm from the paper&apos;s top-left corner.<byte value="xd"/>
Measure where a crosshair landed: how far right (X) and down (Y) of its place it is goes into Print Setup<byte value="xd"/>
(negative for left and up). A page printed after that has its crosshairs on their places.</source>
        <translation>Cardwise-Kalibrierseite. Die Beschriftung jedes Fadenkreuzes gibt seinen Ort in mm ab der linken oberen Papierecke an.<byte value="xd"/>
Messen Sie, wo ein Fadenkreuz gelandet ist: Wie weit es rechts (X) und unterhalb (Y) seines Orts liegt, gehört in die Druckereinrichtung<byte value="xd"/>
(negativ für links und oben). Eine danach gedruckte Seite hat ihre Fadenkreuze an ihren Orten.</translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message>
        <source>Edit Object</source>
        <translation>Objekt bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move to the Top Layer</source>
        <translation>In die oberste Ebene</translation>
    </message>
    <message>
        <source>Move to the Bottom Layer</source>
        <translation>In die unterste Ebene</translation>
    </message>
    <message>
        <source>Enable Print</source>
        <translation>Objekt drucken</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Verrücken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>The clipboard holds no objects that can be pasted: %1</source>
        <translation>Die Zwischenablage enthält keine Objekte, die sich einfügen lassen: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Error getting print info</source>
        <translation>Fehler beim Abfragen der Druckerdaten</translation>
    </message>
    <message>
        <source>Contact data: your QSL data</source>
        <translation>Verbindungsdaten: Ihre QSL-Daten</translation>
    </message>
    <message>
        <source>Contact data: %1 from the queue (%2)</source>
        <translation>Verbindungsdaten: %1 aus der Warteschlange (%2)</translation>
    </message>
    <message>
        <source>Contact data: a sample contact (the queue is empty)</source>
        <translation>Verbindungsdaten: eine Beispielverbindung (die Warteschlange ist leer)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Form ändern</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n file(s) in the print queue?</source>
        <translation>
            <numerusform>Die Datei in der Druckwarteschlange löschen?</numerusform>
            <numerusform>Die %n Dateien in der Druckwarteschlange löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Centers</source>
        <translation>Horizontale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Tops</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Middles</source>
        <translation>Vertikale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align Bottoms</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Center on Card Horizontally</source>
        <translation>Auf der Karte horizontal zentrieren</translation>
    </message>
    <message>
        <source>Center on Card Vertically</source>
        <translation>Auf der Karte vertikal zentrieren</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Eine Ebene nach oben</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Eine Ebene nach unten</translation>
    </message>
    <message numerus="yes">
        <source>%n selected: %1, %2; %3 × %4 %5</source>
        <translation>
            <numerusform>%n ausgewählt: %1, %2; %3 × %4 %5</numerusform>
            <numerusform>%n ausgewählt: %1, %2; %3 × %4 %5</numerusform>
        </translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Change Order</source>
        <translation>Reihenfolge ändern</translation>
    </message>
    <message>
        <source>New Barcode</source>
        <translation>Neuer Barcode</translation>
    </message>
</context>
<context>
    <name>CardsSent</name>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is too large to be a cards-sent list.</source>
        <translation>%1 ist zu groß für eine Liste versandter Karten.</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is not an ADI log that a cards-sent list can be added to; it was left as it was. Choose a new file or an earlier cards-sent list.</source>
        <translation>%1 ist kein ADI-Log, an das eine Liste versandter Karten angehängt werden kann; die Datei blieb unverändert. Wählen Sie eine neue Datei oder eine frühere Liste versandter Karten.</translation>
    </message>
    <message>
        <source>%1 changed while the list was written; it stays as it is now.</source>
        <translation>%1 hat sich geändert, während die Liste geschrieben wurde; die Datei bleibt, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>cannot write %1: %2; it stays as it was.</source>
        <translation>%1 lässt sich nicht schreiben: %2; die Datei bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>CardsSentDialog</name>
    <message>
        <source>Cards-sent List</source>
        <translation>Liste versandter Karten</translation>
    </message>
    <message>
        <source>After each queue print, add the contacts printed to this ADIF file</source>
        <translation>Nach jedem Druck der Warteschlange die gedruckten Verbindungen an diese ADIF-Datei anhängen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Bureau (B)</source>
        <translation>Büro (B)</translation>
    </message>
    <message>
        <source>Direct (D)</source>
        <translation>Direkt (D)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Cards sent via:</source>
        <translation>Karten verschickt über:</translation>
    </message>
    <message>
        <source>An existing file is added to, never replaced; your logger&apos;s import marks these cards sent.</source>
        <translation>An eine vorhandene Datei wird angehängt, sie wird nie ersetzt; der Import in Ihr Logprogramm markiert diese Karten als verschickt.</translation>
    </message>
    <message>
        <source>ADIF files (*.adi *.adif);;All Files (*)</source>
        <translation>ADIF-Dateien (*.adi *.adif);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please name the file.</source>
        <translation>Bitte die Datei angeben.</translation>
    </message>
</context>
<context>
    <name>CardwiseMain</name>
    <message>
        <source>Usage: cardwise [TEMPLATE]
       cardwise -p TEMPLATE
       cardwise -pt TEMPLATE PRINTER [DRIVER [PORT]]

Design and print QSL cards. Without TEMPLATE the window opens with a new
template, or with the last one when &quot;Open last QSL at startup&quot; is on.

  TEMPLATE
      A template (.qsl) to open.
  -p TEMPLATE
      Print one page of TEMPLATE on the current printer without opening the
      window, then end.
  -pt TEMPLATE PRINTER [DRIVER [PORT]]
      The same on the CUPS printer PRINTER; DRIVER and PORT mean nothing here.
  --help, -h
      Show this text.
  --version
      Show the program version.

Qt&apos;s own options (-platform NAME, -style NAME) are taken before these. More in
cardwise(1); the command-line tool is cardwise-cli(1).
</source>
        <translation>Aufruf: cardwise [VORLAGE]
        cardwise -p VORLAGE
        cardwise -pt VORLAGE DRUCKER [TREIBER [ANSCHLUSS]]

Entwirft und druckt QSL-Karten. Ohne VORLAGE öffnet sich das Fenster mit einer
neuen Vorlage oder, wenn „Letzte QSL beim Start öffnen“ eingeschaltet ist, mit
der zuletzt verwendeten.

  VORLAGE
      Eine Vorlage (.qsl), die geöffnet wird.
  -p VORLAGE
      Druckt eine Seite der VORLAGE auf dem aktuellen Drucker, ohne das Fenster
      zu öffnen, und beendet sich dann.
  -pt VORLAGE DRUCKER [TREIBER [ANSCHLUSS]]
      Dasselbe auf dem CUPS-Drucker DRUCKER; TREIBER und ANSCHLUSS haben hier
      keine Bedeutung.
  --help, -h
      Zeigt diesen Text.
  --version
      Zeigt die Programmversion.

Die Optionen von Qt selbst (-platform NAME, -style NAME) werden vorher
ausgewertet. Mehr in cardwise(1); das Kommandozeilenwerkzeug ist cardwise-cli(1).
</translation>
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
    <message>
        <source>Print rulers and crosshairs to measure how far the printer puts the print off
Print Calibration Page</source>
        <translation>Lineale und Fadenkreuze drucken, um zu messen, wie weit der Drucker den Druck versetzt
Kalibrierseite drucken</translation>
    </message>
    <message>
        <source>Show every sheet the queue print would print, with its contacts
Preview Queue</source>
        <translation>Jeden Bogen zeigen, den der Druck der Warteschlange drucken würde, mit seinen Verbindungen
Vorschau der Warteschlange</translation>
    </message>
    <message>
        <source>Open the user guide: designing a card, printing a log on labels, troubleshooting
User Guide</source>
        <translation>Das Benutzerhandbuch öffnen: eine Karte gestalten, ein Log auf Etiketten drucken, Fehlersuche
Benutzerhandbuch</translation>
    </message>
    <message>
        <source>List every key and the command it gives
Keyboard Shortcuts</source>
        <translation>Jede Taste mit dem Befehl, den sie gibt, auflisten
Tastenkürzel</translation>
    </message>
    <message>
        <source>Show or hide the grid; drags snap to it while it shows
Grid</source>
        <translation>Das Raster zeigen oder ausblenden; solange es sichtbar ist, rasten gezogene Objekte daran ein
Raster</translation>
    </message>
    <message>
        <source>Set the grid&apos;s spacing in the display unit
Grid Spacing</source>
        <translation>Den Rasterabstand in der Anzeigeeinheit festlegen
Rasterabstand</translation>
    </message>
    <message>
        <source>Snap dragged objects to the grid, other objects and the card&apos;s edges and centre; Alt while dragging turns it off
Snap</source>
        <translation>Gezogene Objekte am Raster, an anderen Objekten und an den Kanten und der Mitte der Karte einrasten; Alt beim Ziehen schaltet es ab
Einrasten</translation>
    </message>
    <message>
        <source>Show or hide the rulers
Rulers</source>
        <translation>Die Lineale zeigen oder ausblenden
Lineale</translation>
    </message>
    <message>
        <source>Move the object one layer up, over the next one
Raise</source>
        <translation>Das Objekt eine Ebene nach oben legen, über das nächste
Eine Ebene nach oben</translation>
    </message>
    <message>
        <source>Move the object one layer down, under the next one
Lower</source>
        <translation>Das Objekt eine Ebene nach unten legen, unter das nächste
Eine Ebene nach unten</translation>
    </message>
    <message>
        <source>Line up the left edges with the object selected first (one object: with the card)
Align Left Edges</source>
        <translation>Die linken Kanten am zuerst ausgewählten Objekt ausrichten (ein Objekt: an der Karte)
Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Line up the centers, left to right, with the object selected first (one object: with the card)
Align Centers</source>
        <translation>Die Mitten von links nach rechts am zuerst ausgewählten Objekt ausrichten (ein Objekt: an der Karte)
Horizontale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Line up the right edges with the object selected first (one object: with the card)
Align Right Edges</source>
        <translation>Die rechten Kanten am zuerst ausgewählten Objekt ausrichten (ein Objekt: an der Karte)
Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Line up the top edges with the object selected first (one object: with the card)
Align Tops</source>
        <translation>Die oberen Kanten am zuerst ausgewählten Objekt ausrichten (ein Objekt: an der Karte)
Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Line up the middles, top to bottom, with the object selected first (one object: with the card)
Align Middles</source>
        <translation>Die Mitten von oben nach unten am zuerst ausgewählten Objekt ausrichten (ein Objekt: an der Karte)
Vertikale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Line up the bottom edges with the object selected first (one object: with the card)
Align Bottoms</source>
        <translation>Die unteren Kanten am zuerst ausgewählten Objekt ausrichten (ein Objekt: an der Karte)
Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Space three or more objects with equal gaps from left to right
Distribute Horizontally</source>
        <translation>Drei oder mehr Objekte von links nach rechts mit gleichen Abständen verteilen
Horizontal verteilen</translation>
    </message>
    <message>
        <source>Space three or more objects with equal gaps from top to bottom
Distribute Vertically</source>
        <translation>Drei oder mehr Objekte von oben nach unten mit gleichen Abständen verteilen
Vertikal verteilen</translation>
    </message>
    <message>
        <source>Move the selection to the middle of the card (or label), left to right
Center on Card Horizontally</source>
        <translation>Die Auswahl von links nach rechts in die Mitte der Karte (oder des Etiketts) schieben
Auf der Karte horizontal zentrieren</translation>
    </message>
    <message>
        <source>Move the selection to the middle of the card (or label), top to bottom
Center on Card Vertically</source>
        <translation>Die Auswahl von oben nach unten in die Mitte der Karte (oder des Etiketts) schieben
Auf der Karte vertikal zentrieren</translation>
    </message>
    <message>
        <source>Show or hide the list of the card&apos;s objects
Object List</source>
        <translation>Die Liste der Objekte auf der Karte ein- oder ausblenden
Objektliste</translation>
    </message>
    <message>
        <source>Turn the selected texts a quarter turn counter-clockwise
Rotate Text</source>
        <translation>Die gewählten Texte eine Vierteldrehung gegen den Uhrzeigersinn drehen
Text drehen</translation>
    </message>
    <message>
        <source>Print the queue files in the order of their names
File Order</source>
        <translation>Die Warteschlangendateien in der Reihenfolge ihrer Namen drucken
Dateireihenfolge</translation>
    </message>
    <message>
        <source>Print the queue in the order QSL bureaus sort cards: by the DXCC entity&apos;s prefix, a manager&apos;s cards with the manager&apos;s country
Bureau Order</source>
        <translation>Die Warteschlange so drucken, wie QSL-Büros Karten sortieren: nach dem Präfix des DXCC-Gebiets, Karten für einen Manager beim Land des Managers
Büro-Reihenfolge</translation>
    </message>
    <message>
        <source>Print the queue in the order of the calls
Call Order</source>
        <translation>Die Warteschlange nach Rufzeichen geordnet drucken
Nach Rufzeichen</translation>
    </message>
    <message>
        <source>Print the queue in the order of the contacts&apos; dates
Date Order</source>
        <translation>Die Warteschlange nach dem Datum der Verbindungen geordnet drucken
Nach Datum</translation>
    </message>
    <message>
        <source>Show the ledger of every card sent, searchable by call
Cards Sent</source>
        <translation>Das Verzeichnis aller verschickten Karten zeigen, nach Rufzeichen durchsuchbar
Verschickte Karten</translation>
    </message>
    <message>
        <source>Open the card&apos;s other side: the contact side of a picture side, or the picture side of a contact side
Other side of the card</source>
        <translation>Die andere Seite der Karte öffnen: die Kontaktseite einer Bildseite oder die Bildseite einer Kontaktseite
Andere Seite der Karte</translation>
    </message>
    <message>
        <source>Draw a barcode or QR code filled from the contact: drag a square on the card
New Barcode</source>
        <translation>Einen Barcode oder QR-Code aus dem Kontakt zeichnen: ein Quadrat auf der Karte aufziehen
Neuer Barcode</translation>
    </message>
    <message>
        <source>Put the contacts waiting for a card straight from QLog&apos;s or CQRLOG&apos;s database into the print queue, and mark them sent there after the print
Import from Logbook</source>
        <translation>Die Verbindungen, die auf eine Karte warten, direkt aus der Datenbank von QLog oder CQRLOG in die Druckwarteschlange stellen und sie dort nach dem Druck als versandt markieren
Aus Logbuch importieren</translation>
    </message>
</context>
<context>
    <name>CountryFile</name>
    <message>
        <source>it holds no country and prefix</source>
        <translation>sie enthält kein Land und keinen Präfix</translation>
    </message>
    <message>
        <source>cannot read the country file %1: %2</source>
        <translation>die Länderdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the country file %1 is not one: %2</source>
        <translation>%1 ist keine Länderdatei: %2</translation>
    </message>
    <message>
        <source>There is no country file: install hamradio-files, or choose a country file (cty.csv or cty.dat).</source>
        <translation>Es gibt keine Länderdatei: Installieren Sie hamradio-files oder wählen Sie eine Länderdatei (cty.csv oder cty.dat).</translation>
    </message>
</context>
<context>
    <name>CqrlogLogbook</name>
    <message>
        <source>the database %1 cannot be read: %2</source>
        <translation>die Datenbank %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the database %1 is no CQRLOG log: it has no tables db_version and cqrlog_main</source>
        <translation>die Datenbank %1 ist kein CQRLOG-Log: ihr fehlen die Tabellen db_version und cqrlog_main</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 does not say its schema version: its db_version table should hold one row</source>
        <translation>CQRLOGs Log %1 nennt seine Schemaversion nicht: seine Tabelle db_version sollte genau eine Zeile enthalten</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 has schema version %2, which Cardwise does not know (it reads versions %3 to %4)</source>
        <translation>CQRLOGs Log %1 hat die Schemaversion %2, die Cardwise nicht kennt (es liest die Versionen %3 bis %4)</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 (schema version %2) has no column %3 in cqrlog_main</source>
        <translation>CQRLOGs Log %1 (Schemaversion %2) hat keine Spalte %3 in cqrlog_main</translation>
    </message>
    <message>
        <source>%1 on %2%3</source>
        <translation>%1 auf %2%3</translation>
    </message>
    <message>
        <source>%1 on the server at %2</source>
        <translation>%1 auf dem Server an %2</translation>
    </message>
    <message>
        <source>%1 on this computer&apos;s server</source>
        <translation>%1 auf dem Server dieses Rechners</translation>
    </message>
    <message>
        <source>Cardwise will change, in CQRLOG&apos;s log %1, only two columns of each printed contact: its QSL sent code (qsl_s; SB becomes B, SD becomes D, SMB becomes MB) and its QSL sent date (qsls_date). No other column, row or table changes.</source>
        <translation>Cardwise ändert in CQRLOGs Log %1 bei jedem gedruckten Kontakt nur zwei Spalten: den Code der gesendeten QSL (qsl_s; aus SB wird B, aus SD wird D, aus SMB wird MB) und das Sendedatum der QSL (qsls_date). Keine andere Spalte, Zeile oder Tabelle ändert sich.</translation>
    </message>
    <message>
        <source>no valid day to mark the cards sent on</source>
        <translation>kein gültiger Tag, an dem die Karten als gesendet vermerkt werden</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s log %1 is busy (%2); nothing was marked, the cards stay to be marked</source>
        <translation>CQRLOGs Log %1 ist belegt (%2); nichts wurde vermerkt, die Karten bleiben zum Vermerken vorgemerkt</translation>
    </message>
    <message>
        <source>the contacts of CQRLOG&apos;s log %1 cannot be read: %2</source>
        <translation>die Kontakte von CQRLOGs Log %1 lassen sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the cards cannot be marked sent in CQRLOG&apos;s log %1: %2</source>
        <translation>die Karten lassen sich in CQRLOGs Log %1 nicht als gesendet vermerken: %2</translation>
    </message>
    <message>
        <source>the cards cannot be marked sent in CQRLOG&apos;s log %1: row %2 did not change</source>
        <translation>die Karten lassen sich in CQRLOGs Log %1 nicht als gesendet vermerken: Zeile %2 hat sich nicht geändert</translation>
    </message>
    <message>
        <source>the MySQL driver of Qt SQL is not installed (libqt6sql6-mysql)</source>
        <translation>der MySQL-Treiber von Qt SQL ist nicht installiert (libqt6sql6-mysql)</translation>
    </message>
    <message>
        <source>no CQRLOG log database is named (such as cqrlog001)</source>
        <translation>keine Log-Datenbank von CQRLOG angegeben (etwa cqrlog001)</translation>
    </message>
    <message>
        <source>cannot connect to CQRLOG&apos;s log %1: %2</source>
        <translation>keine Verbindung zu CQRLOGs Log %1: %2</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s own database server, on its socket %1</source>
        <translation>CQRLOGs eigener Datenbankserver, über seinen Socket %1</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s own database server at 127.0.0.1:64000 (start CQRLOG first when it is not running)</source>
        <translation>CQRLOGs eigener Datenbankserver an 127.0.0.1:64000 (starten Sie zuerst CQRLOG, wenn er nicht läuft)</translation>
    </message>
    <message>
        <source>the database server that CQRLOG uses, %1:%2</source>
        <translation>der Datenbankserver, den CQRLOG nutzt, %1:%2</translation>
    </message>
    <message>
        <source>CQRLOG keeps no password for it: it is asked for</source>
        <translation>CQRLOG hat dafür kein Passwort gespeichert: es wird erfragt</translation>
    </message>
    <message>
        <source>no CQRLOG login settings in %1</source>
        <translation>keine Anmeldeeinstellungen von CQRLOG in %1</translation>
    </message>
    <message>
        <source>the log %1</source>
        <translation>das Log %1</translation>
    </message>
    <message>
        <source>CQRLOG&apos;s online log upload is on: its own trigger notes each marked contact for upload, as when CQRLOG marks a card itself.</source>
        <translation>CQRLOGs Online-Log-Upload ist eingeschaltet: sein eigener Trigger merkt jeden vermerkten Kontakt zum Hochladen vor, wie wenn CQRLOG selbst eine Karte vermerkt.</translation>
    </message>
</context>
<context>
    <name>DisplayUnits</name>
    <message>
        <source>millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>thousandths of an inch</source>
        <translation>Tausendstel Zoll</translation>
    </message>
    <message>
        <source>enter a number of %1.</source>
        <translation>geben Sie eine Zahl in %1 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of %2: the decimal point is a full stop.</source>
        <translation>„%1“ ist keine Zahl in %2: das Dezimalzeichen ist ein Punkt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of %2.</source>
        <translation>„%1“ ist keine Zahl in %2.</translation>
    </message>
</context>
<context>
    <name>EditorUi</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Move to the Bottom</source>
        <translation>Nach ganz unten</translation>
    </message>
    <message>
        <source>Move to the Top</source>
        <translation>Nach ganz oben</translation>
    </message>
    <message>
        <source>Enable Print</source>
        <translation>Objekt drucken</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cardwise files (*.qsl)</source>
        <translation>Cardwise-Dateien (*.qsl)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>To Top</source>
        <translation>Nach ganz oben</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Eine Ebene nach oben</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Eine Ebene nach unten</translation>
    </message>
    <message>
        <source>To Bottom</source>
        <translation>Nach ganz unten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
</context>
<context>
    <name>ExportImagesDialog</name>
    <message>
        <source>Export Cards as Images</source>
        <translation>Karten als Bilder exportieren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Erase the queue files once their cards are written</source>
        <translation>Die Warteschlangendateien löschen, sobald ihre Karten geschrieben sind</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG-Qualität:</translation>
    </message>
    <message>
        <source>Please name the folder the cards go into.</source>
        <translation>Bitte den Ordner angeben, in den die Karten kommen.</translation>
    </message>
    <message>
        <source>Print-ready PDF (bleed and crop marks)</source>
        <translation>Druckfertiges PDF (Beschnitt und Schnittmarken)</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bleed:</source>
        <translation>Beschnittzugabe:</translation>
    </message>
</context>
<context>
    <name>FieldCodePicker</name>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>QSL</source>
        <translation>QSL</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Insert a field code at the cursor</source>
        <translation>Einen Feldcode an der Schreibmarke einfügen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Plain (first contact)</source>
        <translation>Einfach (erste Verbindung)</translation>
    </message>
    <message>
        <source>DDE items</source>
        <translation>DDE-Elemente</translation>
    </message>
</context>
<context>
    <name>FillPanel</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>FitCheck</name>
    <message numerus="yes">
        <source>%n card(s) have a text cut at the card&apos;s edge.</source>
        <translation>
            <numerusform>%n Karte hat einen Text, der am Kartenrand abgeschnitten wird.</numerusform>
            <numerusform>%n Karten haben einen Text, der am Kartenrand abgeschnitten wird.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) have a text cut at the card&apos;s edge: %1.</source>
        <translation>
            <numerusform>%n Karte hat einen Text, der am Kartenrand abgeschnitten wird: %1.</numerusform>
            <numerusform>%n Karten haben einen Text, der am Kartenrand abgeschnitten wird: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n label(s) have a text cut at the label&apos;s edge.</source>
        <translation>
            <numerusform>%n Etikett hat einen Text, der am Etikettenrand abgeschnitten wird.</numerusform>
            <numerusform>%n Etiketten haben einen Text, der am Etikettenrand abgeschnitten wird.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n label(s) have a text cut at the label&apos;s edge: %1.</source>
        <translation>
            <numerusform>%n Etikett hat einen Text, der am Etikettenrand abgeschnitten wird: %1.</numerusform>
            <numerusform>%n Etiketten haben einen Text, der am Etikettenrand abgeschnitten wird: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>GLabelsReader</name>
    <message>
        <source>its %1 &quot;%2&quot; is not a length</source>
        <translation>sein %1 „%2“ ist keine Länge</translation>
    </message>
    <message>
        <source>its %1 &quot;%2&quot; is not a count of labels</source>
        <translation>sein %1 „%2“ ist keine Anzahl von Etiketten</translation>
    </message>
    <message>
        <source>round labels</source>
        <translation>runde Etiketten</translation>
    </message>
    <message>
        <source>elliptical labels</source>
        <translation>elliptische Etiketten</translation>
    </message>
    <message>
        <source>CD/DVD labels</source>
        <translation>CD/DVD-Etiketten</translation>
    </message>
    <message>
        <source>a continuous roll</source>
        <translation>eine Endlosrolle</translation>
    </message>
    <message>
        <source>labels of the kind %1</source>
        <translation>Etiketten der Art %1</translation>
    </message>
    <message>
        <source>it has %1, not rectangles</source>
        <translation>er hat %1, keine Rechtecke</translation>
    </message>
    <message>
        <source>it has %1 kinds of label</source>
        <translation>er hat %1 Etikettenarten</translation>
    </message>
    <message>
        <source>its labels lie in %1 layouts, not one grid</source>
        <translation>seine Etiketten liegen in %1 Anordnungen, nicht in einem Raster</translation>
    </message>
    <message>
        <source>its labels have no layout</source>
        <translation>seine Etiketten haben keine Anordnung</translation>
    </message>
    <message>
        <source>it is a roll, not a sheet</source>
        <translation>es ist eine Rolle, kein Bogen</translation>
    </message>
    <message>
        <source>its paper &quot;%1&quot; is not one Cardwise knows</source>
        <translation>sein Papier „%1“ kennt Cardwise nicht</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it is not a gLabels template file</source>
        <translation>es ist keine gLabels-Vorlagendatei</translation>
    </message>
    <message>
        <source>it is the same as %1 %2, which the file does not describe</source>
        <translation>er gleicht %1 %2, den die Datei nicht beschreibt</translation>
    </message>
    <message>
        <source>it describes no labels</source>
        <translation>er beschreibt keine Etiketten</translation>
    </message>
    <message>
        <source>it has no brand or part</source>
        <translation>er hat keinen Hersteller und keine Nummer</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a gLabels template file</source>
        <translation>%1 ist zu groß für eine gLabels-Vorlagendatei</translation>
    </message>
    <message>
        <source>%1 is not a gLabels template file: %2</source>
        <translation>%1 ist keine gLabels-Vorlagendatei: %2</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>every name for %1 in %2 is taken</source>
        <translation>jeder Name für %1 in %2 ist vergeben</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <translation>%1 lässt sich nicht auf den Datenträger sichern: %2</translation>
    </message>
    <message>
        <source>Not enough memory for a page of %1 x %2 pixels.</source>
        <translation>Nicht genug Speicher für eine Seite von %1 x %2 Pixeln.</translation>
    </message>
    <message>
        <source>Cannot make the folder %1.

Nothing was exported; the queue files stay.</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen.

Nichts wurde exportiert; die Warteschlangendateien bleiben.</translation>
    </message>
    <message>
        <source>A print-ready PDF shows QSL cards, and this template prints on labels or paper. Choose Media → Setup QSL first.

Nothing was exported; the queue files stay.</source>
        <translation>Ein druckfertiges PDF zeigt QSL-Karten, diese Vorlage druckt aber auf Etiketten oder Papier. Wählen Sie zuerst Medium → QSL-Karte einrichten.

Nichts wurde exportiert; die Warteschlangendateien bleiben.</translation>
    </message>
    <message>
        <source>The card cannot be exported with both its sides: %1

Nothing was exported; the queue files stay.</source>
        <translation>Die Karte kann nicht mit beiden Seiten exportiert werden: %1

Es wurde nichts exportiert; die Warteschlangendateien bleiben.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>LabelCatalogue</name>
    <message>
        <source>no maker or no code</source>
        <translation>kein Hersteller oder keine Nummer</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos;</source>
        <translation>unbekanntes Papier „%1“</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; is neither mm nor in</source>
        <translation>die Einheit „%1“ ist weder mm noch in</translation>
    </message>
    <message>
        <source>columns and rows are 1 to 256</source>
        <translation>Spalten und Zeilen gehen von 1 bis 256</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a length</source>
        <translation>„%1“ ist keine Länge</translation>
    </message>
    <message>
        <source>it has %1 x %2 labels</source>
        <translation>er hat %1 x %2 Etiketten</translation>
    </message>
    <message>
        <source>its labels have no size</source>
        <translation>seine Etiketten haben keine Größe</translation>
    </message>
    <message>
        <source>its labels overlap (a pitch is smaller than the label)</source>
        <translation>seine Etiketten überlappen (ein Abstand ist kleiner als das Etikett)</translation>
    </message>
    <message>
        <source>its labels reach %1 x %2 mm, past its %3 x %4 mm paper</source>
        <translation>seine Etiketten reichen bis %1 x %2 mm, über sein Papier von %3 x %4 mm hinaus</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s), not 13</source>
        <translation>
            <numerusform>%n Feld, nicht 13</numerusform>
            <numerusform>%n Felder, nicht 13</numerusform>
        </translation>
    </message>
    <message>
        <source>its paper of %1 x %2 mm is no paper of labels (%3 to %4 mm a side)</source>
        <translation>sein Papier von %1 x %2 mm ist kein Etikettenpapier (%3 bis %4 mm je Seite)</translation>
    </message>
    <message>
        <source>its labels reach %1 x %2 mm, beyond any paper of labels (%3 mm a side)</source>
        <translation>seine Etiketten reichen bis %1 x %2 mm, über jedes Etikettenpapier hinaus (%3 mm je Seite)</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <source>the ledger %1 cannot be read (%2); it may be damaged, or it is no ledger of Cardwise</source>
        <translation>das Verzeichnis %1 lässt sich nicht lesen (%2); es ist wohl beschädigt oder kein Verzeichnis von Cardwise</translation>
    </message>
    <message>
        <source>the ledger %1 cannot be written: %2</source>
        <translation>in das Verzeichnis %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>%1 is an SQLite database of another kind, not a ledger of cards sent</source>
        <translation>%1 ist eine SQLite-Datenbank anderer Art, kein Verzeichnis verschickter Karten</translation>
    </message>
    <message>
        <source>the ledger %1 was written by a later version of Cardwise</source>
        <translation>das Verzeichnis %1 stammt von einer neueren Version von Cardwise</translation>
    </message>
    <message>
        <source>the ledger %1 is not a file</source>
        <translation>das Verzeichnis %1 ist keine Datei</translation>
    </message>
    <message>
        <source>the folder of the ledger %1 cannot be made</source>
        <translation>der Ordner des Verzeichnisses %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed (libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt SQL ist nicht installiert (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>the ledger %1 cannot be opened: %2</source>
        <translation>das Verzeichnis %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>the ledger %1 is locked by another program (%2)</source>
        <translation>das Verzeichnis %1 ist von einem anderen Programm gesperrt (%2)</translation>
    </message>
    <message>
        <source>the ledger %1 cannot be read: %2</source>
        <translation>das Verzeichnis %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>no SQLite connection</source>
        <translation>keine SQLite-Verbindung</translation>
    </message>
    <message>
        <source>its rows do not read back</source>
        <translation>seine Zeilen lassen sich nicht zurücklesen</translation>
    </message>
</context>
<context>
    <name>LedgerDialog</name>
    <message>
        <source>Cards Sent</source>
        <translation>Verschickte Karten</translation>
    </message>
    <message>
        <source>a call or a part of it</source>
        <translation>ein Rufzeichen oder ein Teil davon</translation>
    </message>
    <message>
        <source>&amp;Search call:</source>
        <translation>Rufzeichen &amp;suchen:</translation>
    </message>
    <message>
        <source>Printed (UTC)</source>
        <translation>Gedruckt (UTC)</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Own call</source>
        <translation>Eigenes Rufzeichen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be read: %1.</source>
        <translation>Das Verzeichnis verschickter Karten lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>direkt</translation>
    </message>
    <message>
        <source>bureau</source>
        <translation>Büro</translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>%n Karte verschickt</numerusform>
            <numerusform>%n Karten verschickt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LengthField</name>
    <message>
        <source>it cannot be negative.</source>
        <translation>darf nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>LinkQueue</name>
    <message>
        <source>the queue file %1 cannot be written (%2)</source>
        <translation>die Warteschlangendatei %1 lässt sich nicht schreiben (%2)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be created</source>
        <translation>der Warteschlangenordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>a queue file cannot be written into %1 (%2)</source>
        <translation>in %1 lässt sich keine Warteschlangendatei schreiben (%2)</translation>
    </message>
    <message>
        <source>the queue folder %1 cannot be used (%2)</source>
        <translation>der Warteschlangenordner %1 lässt sich nicht verwenden (%2)</translation>
    </message>
</context>
<context>
    <name>Logbook</name>
    <message>
        <source>CQRLOG&apos;s database server %1 wants the password of %2 for the log %3.</source>
        <translation>Der Datenbankserver %1 von CQRLOG verlangt das Passwort von %2 für das Log %3.</translation>
    </message>
    <message>
        <source>The server %1 refused the password of %2 for the log %3; try again.</source>
        <translation>Der Server %1 hat das Passwort von %2 für das Log %3 abgelehnt; bitte noch einmal.</translation>
    </message>
    <message>
        <source>the server wants a password that CQRLOG&apos;s settings do not hold</source>
        <translation>der Server verlangt ein Passwort, das in den Einstellungen von CQRLOG nicht steht</translation>
    </message>
</context>
<context>
    <name>LogbookImportDialog</name>
    <message>
        <source>Import from Logbook</source>
        <translation>Aus Logbuch importieren</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Logbuch</translation>
    </message>
    <message>
        <source>&amp;Logger:</source>
        <translation>&amp;Logprogramm:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>&amp;Datenbankdatei:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Log &amp;database:</source>
        <translation>Log-&amp;Datenbank:</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>&amp;All contacts</source>
        <translation>&amp;Alle Verbindungen</translation>
    </message>
    <message>
        <source>Only contacts whose card is &amp;requested (QSL_SENT R or Q)</source>
        <translation>Nur Verbindungen, deren Karte &amp;angefordert ist (QSL_SENT R oder Q)</translation>
    </message>
    <message>
        <source>Only contacts whose card is &amp;not sent yet (QSL_SENT not Y or I)</source>
        <translation>Nur Verbindungen, deren Karte &amp;noch nicht versandt ist (QSL_SENT nicht Y oder I)</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>My call, for contacts that do not name it:</source>
        <translation>Mein Rufzeichen, für Verbindungen, die keines nennen:</translation>
    </message>
    <message>
        <source>Leave out contacts confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD Y)</source>
        <translation>Bereits bestätigte Verbindungen auslassen (QSL_RCVD, LOTW_QSL_RCVD oder EQSL_QSL_RCVD Y)</translation>
    </message>
    <message>
        <source>Leave out contacts whose card goes electronically (QSL_SENT_VIA E)</source>
        <translation>Verbindungen auslassen, deren Karte elektronisch geht (QSL_SENT_VIA E)</translation>
    </message>
    <message>
        <source>Only the first card for each station (leave out stations in the ledger of cards sent)</source>
        <translation>Nur die erste Karte je Station (Stationen im Verzeichnis verschickter Karten auslassen)</translation>
    </message>
    <message>
        <source>Queue again contacts whose card the ledger of cards sent holds</source>
        <translation>Auch Verbindungen einreihen, deren Karte im Verzeichnis verschickter Karten steht</translation>
    </message>
    <message>
        <source>&amp;Count</source>
        <translation>&amp;Zählen</translation>
    </message>
    <message>
        <source>After a print run, Cardwise marks the printed contacts sent in the logbook; it asks before it first writes to a database.</source>
        <translation>Nach einem Druck markiert Cardwise die gedruckten Verbindungen im Logbuch als versandt; bevor es zum ersten Mal in eine Datenbank schreibt, fragt es nach.</translation>
    </message>
    <message>
        <source>&amp;Import into Queue</source>
        <translation>In Warteschlange &amp;importieren</translation>
    </message>
    <message>
        <source>QLog&apos;s Database</source>
        <translation>Datenbank von QLog</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite)</source>
        <translation>SQLite-Datenbanken (*.db *.sqlite)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>QLog&apos;s database is there.</source>
        <translation>Die Datenbank von QLog ist vorhanden.</translation>
    </message>
    <message>
        <source>There is no database at %1.</source>
        <translation>Unter %1 gibt es keine Datenbank.</translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) in the logbook match these choices.</source>
        <translation>
            <numerusform>%n Verbindung im Logbuch entspricht dieser Auswahl.</numerusform>
            <numerusform>%n Verbindungen im Logbuch entsprechen dieser Auswahl.</numerusform>
        </translation>
    </message>
    <message>
        <source>A host name, or the path of the server&apos;s local socket</source>
        <translation>Ein Hostname oder der Pfad des lokalen Sockets des Servers</translation>
    </message>
    <message>
        <source>&amp;Server or socket:</source>
        <translation>&amp;Server oder Socket:</translation>
    </message>
    <message>
        <source>as CQRLOG&apos;s settings hold it</source>
        <translation>wie in den Einstellungen von CQRLOG</translation>
    </message>
    <message>
        <source>From CQRLOG&apos;s settings: %1.</source>
        <translation>Aus den Einstellungen von CQRLOG: %1.</translation>
    </message>
</context>
<context>
    <name>LogbookMarks</name>
    <message>
        <source>Cannot import from %1: %2.</source>
        <translation>Aus %1 kann nicht importiert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked in a logger this Cardwise does not know (%1).</source>
        <translation>
            <numerusform>%n Verbindung wartet auf die Markierung in einem Logprogramm, das dieses Cardwise nicht kennt (%1).</numerusform>
            <numerusform>%n Verbindungen warten auf die Markierung in einem Logprogramm, das dieses Cardwise nicht kennt (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked sent: %1.</source>
        <translation>
            <numerusform>%n Verbindung wartet darauf, als versandt markiert zu werden: %1.</numerusform>
            <numerusform>%n Verbindungen warten darauf, als versandt markiert zu werden: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked sent in %1 %2, which Cardwise was not allowed to write to.</source>
        <translation>
            <numerusform>%n Verbindung wartet darauf, in %1 %2 als versandt markiert zu werden; Cardwise durfte dort nicht schreiben.</numerusform>
            <numerusform>%n Verbindungen warten darauf, in %1 %2 als versandt markiert zu werden; Cardwise durfte dort nicht schreiben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 (row %4 of %5)</source>
        <translation>%1 %2 %3 (Zeile %4 von %5)</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n contact(s) sent in the logbook.</source>
        <translation>
            <numerusform>%n Verbindung im Logbuch als versandt markiert.</numerusform>
            <numerusform>%n Verbindungen im Logbuch als versandt markiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) not marked: the logbook no longer shows the call, start and band printed:</source>
        <translation>
            <numerusform>%n Verbindung nicht markiert: Das Logbuch zeigt nicht mehr Rufzeichen, Beginn und Band, die gedruckt wurden:</numerusform>
            <numerusform>%n Verbindungen nicht markiert: Das Logbuch zeigt nicht mehr Rufzeichen, Beginn und Band, die gedruckt wurden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked; the next print or cardwise-cli mark-sent marks them.</source>
        <translation>
            <numerusform>%n Verbindung wartet auf die Markierung; der nächste Druck oder cardwise-cli mark-sent markiert sie.</numerusform>
            <numerusform>%n Verbindungen warten auf die Markierung; der nächste Druck oder cardwise-cli mark-sent markiert sie.</numerusform>
        </translation>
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
        <translation>D&amp;ruckereinrichtung...	Alt+S</translation>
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
        <translation>A&amp;lles auswählen	Ctrl+A</translation>
    </message>
    <message>
        <source>Edit Object	DblClk</source>
        <translation>Objekt bearbeiten	Doppelklick</translation>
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
    <message>
        <source>Print Calibration Page</source>
        <translation>Kalibrierseite drucken</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue...</source>
        <translation>Vorschau der Vorn2-Warteschlange...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Grid Spacing...</source>
        <translation>Rasterabstand...</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Einrasten</translation>
    </message>
    <message>
        <source>&amp;Rulers</source>
        <translation>&amp;Lineale</translation>
    </message>
    <message>
        <source>Raise One Layer	Ctrl+]</source>
        <translation>Eine Ebene nach oben	Ctrl+]</translation>
    </message>
    <message>
        <source>Lower One Layer	Ctrl+[</source>
        <translation>Eine Ebene nach unten	Ctrl+[</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>An&amp;ordnen</translation>
    </message>
    <message>
        <source>Align &amp;Left Edges</source>
        <translation>&amp;Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Centers</source>
        <translation>Horizontale &amp;Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Right Edges</source>
        <translation>&amp;Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Tops</source>
        <translation>&amp;Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Middles</source>
        <translation>Vertikale M&amp;itten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Bottoms</source>
        <translation>&amp;Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Distribute &amp;Horizontally</source>
        <translation>&amp;Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>&amp;Vertikal verteilen</translation>
    </message>
    <message>
        <source>Center on Card Hori&amp;zontally</source>
        <translation>Auf der Karte horizontal &amp;zentrieren</translation>
    </message>
    <message>
        <source>Center on Card Verti&amp;cally</source>
        <translation>Auf der Karte vertikal zen&amp;trieren</translation>
    </message>
    <message>
        <source>&amp;Object List</source>
        <translation>&amp;Objektliste</translation>
    </message>
    <message>
        <source>Rotate Text 90°</source>
        <translation>Text um 90° drehen</translation>
    </message>
    <message>
        <source>Print Order</source>
        <translation>Druckreihenfolge</translation>
    </message>
    <message>
        <source>File Order</source>
        <translation>Dateireihenfolge</translation>
    </message>
    <message>
        <source>Bureau Order</source>
        <translation>Büro-Reihenfolge</translation>
    </message>
    <message>
        <source>Call Order</source>
        <translation>Nach Rufzeichen</translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>Cards Sent...</source>
        <translation>Verschickte Karten...</translation>
    </message>
    <message>
        <source>Other Side of the Card</source>
        <translation>Andere Seite der Karte</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Import from Logbook...</source>
        <translation>Aus Logbuch importieren...</translation>
    </message>
</context>
<context>
    <name>ObjectListDock</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>The top layer first</source>
        <translation>Die oberste Ebene zuerst</translation>
    </message>
    <message>
        <source>Printed; off: shown on screen only</source>
        <translation>Wird gedruckt; aus: nur auf dem Bildschirm zu sehen</translation>
    </message>
    <message>
        <source>Locked: the mouse and the arrow keys leave it alone on the card</source>
        <translation>Gesperrt: Maus und Pfeiltasten lassen es auf der Karte unverändert</translation>
    </message>
    <message>
        <source>Object List</source>
        <translation>Objektliste</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1 is a symbolic link where Cardwise keeps its own files; Cardwise does not work through it</source>
        <translation>%1 ist eine symbolische Verknüpfung an der Stelle, an der Cardwise seine eigenen Dateien ablegt; Cardwise arbeitet nicht über sie</translation>
    </message>
</context>
<context>
    <name>PdfRewrite</name>
    <message>
        <source>a picture of the PDF file was lost</source>
        <translation>ein Bild der PDF-Datei ging verloren</translation>
    </message>
</context>
<context>
    <name>PdfSheetPrinter</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot start the PDF file %1</source>
        <translation>die PDF-Datei %1 lässt sich nicht beginnen</translation>
    </message>
    <message>
        <source>cannot add a page to %1</source>
        <translation>an %1 lässt sich keine Seite anfügen</translation>
    </message>
    <message>
        <source>cannot finish the PDF file %1</source>
        <translation>die PDF-Datei %1 lässt sich nicht abschließen</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg *.jpe *.png)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg *.jpe *.png)</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3 pixels, more than the %4 megapixels Cardwise draws; it is left out. A smaller copy of it (fewer pixels) can be drawn.</source>
        <translation>Das Bild %1 hat %2 x %3 Pixel, mehr als die %4 Megapixel, die Cardwise zeichnet; es wird weggelassen. Eine kleinere Kopie davon (mit weniger Pixeln) kann gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>The picture %1 was not found.</source>
        <translation>Das Bild %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>PlacementPanel</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>

Nothing was printed.</source>
        <translation>

Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The cards-sent list cannot be written: %1

Nothing was printed; the queue files stay.</source>
        <translation>Die Liste versandter Karten lässt sich nicht schreiben: %1

Es wurde nichts gedruckt; die Warteschlangendateien bleiben.</translation>
    </message>
    <message>
        <source>%1 - queue</source>
        <translation>%1 - Warteschlange</translation>
    </message>
    <message>
        <source>Exporting the queue: file %1 of %2</source>
        <translation>Warteschlange wird exportiert: Datei %1 von %2</translation>
    </message>
    <message>
        <source>Error getting print info</source>
        <translation>Fehler beim Abfragen der Druckerdaten</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: 1 sheet, 1 contact</source>
        <translation>Vorschau der Vorn2-Warteschlange: 1 Bogen, 1 Verbindung</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: 1 sheet, %1 contacts</source>
        <translation>Vorschau der Vorn2-Warteschlange: 1 Bogen, %1 Verbindungen</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: %1 sheets, 1 contact</source>
        <translation>Vorschau der Vorn2-Warteschlange: %1 Bögen, 1 Verbindung</translation>
    </message>
    <message>
        <source>Preview Vorn2 Queue: %1 sheets, %2 contacts</source>
        <translation>Vorschau der Vorn2-Warteschlange: %1 Bögen, %2 Verbindungen</translation>
    </message>
    <message>
        <source>Calibration page</source>
        <translation>Kalibrierseite</translation>
    </message>
    <message numerus="yes">
        <source>Printing the queue: sheet %1 of %2, %n contact(s)</source>
        <translation>
            <numerusform>Warteschlange wird gedruckt: Bogen %1 von %2, %n Verbindung</numerusform>
            <numerusform>Warteschlange wird gedruckt: Bogen %1 von %2, %n Verbindungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written into %1.</source>
        <translation>
            <numerusform>%n Datei nach %1 geschrieben.</numerusform>
            <numerusform>%n Dateien nach %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards printed were not added to the cards-sent list: %1

Their records:
%2</source>
        <translation>Die gedruckten Karten wurden nicht in die Liste versandter Karten eingetragen: %1

Ihre Datensätze:
%2</translation>
    </message>
    <message>
        <source>The file %1 already exists.

Replace it?</source>
        <translation>Die Datei %1 existiert bereits.

Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>Es wurde nichts gedruckt.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n Bogen</numerusform>
            <numerusform>%n Bogen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s)</source>
        <translation>
            <numerusform>%n Verbindung</numerusform>
            <numerusform>%n Verbindungen</numerusform>
        </translation>
    </message>
    <message>
        <source>the queue files stay</source>
        <translation>die Warteschlangendateien bleiben</translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s) erased</source>
        <translation>
            <numerusform>%n Warteschlangendatei gelöscht</numerusform>
            <numerusform>%n Warteschlangendateien gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped after %1, %2; %3</source>
        <translation>Abgebrochen nach %1, %2; %3</translation>
    </message>
    <message>
        <source>Failed after %1, %2; %3</source>
        <translation>Fehlgeschlagen nach %1, %2; %3</translation>
    </message>
    <message>
        <source>Printed %1, %2; %3</source>
        <translation>Gedruckt: %1, %2; %3</translation>
    </message>
    <message>
        <source>%1; by bureau: %2</source>
        <translation>%1; nach Büro: %2</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1.

Print without recording the cards in it?</source>
        <translation>Das Verzeichnis verschickter Karten ist nicht nutzbar: %1.

Drucken, ohne die Karten darin zu verzeichnen?</translation>
    </message>
    <message>
        <source>The card cannot be printed on both sides: %1

Nothing was printed.</source>
        <translation>Die Karte kann nicht beidseitig gedruckt werden: %1

Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>%1

Export anyway, see them outlined in the preview, or cancel?</source>
        <translation>%1

Trotzdem exportieren, sie in der Vorschau umrandet ansehen oder abbrechen?</translation>
    </message>
    <message>
        <source>%1

Print anyway, see them outlined in the preview, or cancel?</source>
        <translation>%1

Trotzdem drucken, sie in der Vorschau umrandet ansehen oder abbrechen?</translation>
    </message>
    <message>
        <source>Export anyway</source>
        <translation>Trotzdem exportieren</translation>
    </message>
    <message>
        <source>Print anyway</source>
        <translation>Trotzdem drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>card %1 (%2, %3)</source>
        <extracomment>%1 the card&apos;s number in the run, %2 its calls; %3 the queue file</extracomment>
        <translation>Karte %1 (%2, %3)</translation>
    </message>
    <message numerus="yes">
        <source>A barcode cannot hold its content (too long for its kind, characters it lacks, or nothing at all) on %n card(s): %1.

Print anyway, with those codes left blank?</source>
        <translation>
            <numerusform>Ein Barcode kann seinen Inhalt nicht aufnehmen (zu lang für seine Art, Zeichen, die er nicht kennt, oder gar nichts) auf %n Karte: %1.

Trotzdem drucken und diese Codes leer lassen?</numerusform>
            <numerusform>Ein Barcode kann seinen Inhalt nicht aufnehmen (zu lang für seine Art, Zeichen, die er nicht kennt, oder gar nichts) auf %n Karten: %1.

Trotzdem drucken und diese Codes leer lassen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards printed were not marked sent in the logbook: %1</source>
        <translation>Die gedruckten Karten wurden im Logbuch nicht als versandt markiert: %1</translation>
    </message>
    <message>
        <source>Mark the printed contacts sent in %1 now? Cardwise asks only this once for this database.</source>
        <translation>Die gedruckten Verbindungen jetzt in %1 als versandt markieren? Cardwise fragt für diese Datenbank nur dieses eine Mal.</translation>
    </message>
</context>
<context>
    <name>PrintJournal</name>
    <message>
        <source>the queue folder cannot be written</source>
        <translation>in den Warteschlangenordner lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>the journal could not be written</source>
        <translation>das Journal ließ sich nicht schreiben</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>PrintSwitch</name>
    <message>
        <source>Name the printer to print on after the template.</source>
        <translation>Nennen Sie nach der Vorlage den Drucker, auf dem gedruckt werden soll.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <translation>Drucken nicht möglich: %1.</translation>
    </message>
    <message>
        <source>Name the template to print.</source>
        <translation>Nennen Sie die Vorlage, die gedruckt werden soll.</translation>
    </message>
    <message>
        <source>Cannot print: there is no printer, and without a display no print dialog can ask for one. Set up a printer in CUPS, or name one after the template with -pt.</source>
        <translation>Drucken nicht möglich: Es gibt keinen Drucker, und ohne Bildschirm kann kein Druckdialog nach einem fragen. Richten Sie in CUPS einen Drucker ein oder nennen Sie mit -pt einen nach der Vorlage.</translation>
    </message>
</context>
<context>
    <name>PrinterSheetPrinter</name>
    <message>
        <source>there is no printer to print on</source>
        <translation>es gibt keinen Drucker zum Drucken</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; could not start the job</source>
        <translation>der Drucker „%1“ konnte den Auftrag nicht beginnen</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take another page</source>
        <translation>der Drucker „%1“ nahm keine weitere Seite an</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; did not take the job</source>
        <translation>der Drucker „%1“ nahm den Auftrag nicht an</translation>
    </message>
    <message>
        <source>there is no default printer</source>
        <translation>es gibt keinen Standarddrucker</translation>
    </message>
    <message>
        <source>there is no printer &quot;%1&quot;</source>
        <translation>es gibt keinen Drucker „%1“</translation>
    </message>
</context>
<context>
    <name>PropertyDialog</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
</context>
<context>
    <name>QLogLogbook</name>
    <message>
        <source>%1 cannot be read (%2); it may be damaged, or it is no SQLite database</source>
        <translation>%1 kann nicht gelesen werden (%2); die Datei ist vielleicht beschädigt oder keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>%1 is not a QLog database (it has no tables schema_versions and contacts)</source>
        <translation>%1 ist keine Datenbank von QLog (die Tabellen schema_versions und contacts fehlen)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 has QLog&apos;s schema version %2, which Cardwise does not know (it reads versions %3 to %4); nothing was read or written</source>
        <translation>%1 hat die Schemaversion %2 von QLog, die Cardwise nicht kennt (es liest die Versionen %3 bis %4); es wurde nichts gelesen oder geschrieben</translation>
    </message>
    <message>
        <source>the contacts of %1 (QLog&apos;s schema version %2) lack the columns %3; nothing was read or written</source>
        <translation>den Verbindungen von %1 (Schemaversion %2 von QLog) fehlen die Spalten %3; es wurde nichts gelesen oder geschrieben</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cardwise will mark the printed contacts sent in QLog&apos;s database %1: in the table contacts it sets qsl_sent to Y, qsl_sdate to the day of the print and qsl_sent_via to B (bureau) or D (direct), and changes nothing else.</source>
        <translation>Cardwise wird die gedruckten Verbindungen in der Datenbank von QLog %1 als versandt markieren: In der Tabelle contacts setzt es qsl_sent auf Y, qsl_sdate auf den Tag des Drucks und qsl_sent_via auf B (Büro) oder D (direkt) und ändert sonst nichts.</translation>
    </message>
    <message>
        <source>%1 is gone; nothing was marked</source>
        <translation>%1 ist nicht mehr vorhanden; es wurde nichts markiert</translation>
    </message>
    <message>
        <source>%1 is locked by another program (%2); the marks wait</source>
        <translation>%1 ist von einem anderen Programm gesperrt (%2); die Markierungen warten</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2; nothing was marked</source>
        <translation>%1 kann nicht geschrieben werden: %2; es wurde nichts markiert</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed (libqt6sql6-sqlite)</source>
        <translation>der SQLite-Treiber von Qt SQL ist nicht installiert (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>there is no QLog database at %1</source>
        <translation>unter %1 gibt es keine Datenbank von QLog</translation>
    </message>
</context>
<context>
    <name>QueuePrint</name>
    <message>
        <source>Printing, number<byte value="xd"/>
labels to skip:</source>
        <translation>Drucken, Anzahl der
zu überspringenden Etiketten:</translation>
    </message>
    <message>
        <source>Export stopped: %1</source>
        <translation>Export abgebrochen: %1</translation>
    </message>
    <message>
        <source>Printing stopped: %1</source>
        <translation>Drucken abgebrochen: %1</translation>
    </message>
    <message>
        <source>Queue files whose contacts were not all exported stay in the queue.</source>
        <translation>Warteschlangendateien, deren Verbindungen nicht alle exportiert wurden, bleiben in der Warteschlange.</translation>
    </message>
    <message>
        <source>Queue files whose contacts were not all printed stay in the queue.</source>
        <translation>Warteschlangendateien, deren Verbindungen nicht alle gedruckt wurden, bleiben in der Warteschlange.</translation>
    </message>
    <message>
        <source>

Nothing was printed; the queue files stay.</source>
        <translation>

Es wurde nichts gedruckt; die Warteschlangendateien bleiben.</translation>
    </message>
    <message>
        <source>

Nothing was exported; the queue files stay.</source>
        <translation>

Nichts wurde exportiert; die Warteschlangendateien bleiben.</translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled after %1 of %n file(s).</source>
        <translation>
            <numerusform>Export nach %1 von %n Datei abgebrochen.</numerusform>
            <numerusform>Export nach %1 von %n Dateien abgebrochen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printing cancelled after %1 of %n sheet(s).</source>
        <translation>
            <numerusform>Drucken nach %1 von %n Bogen abgebrochen.</numerusform>
            <numerusform>Drucken nach %1 von %n Bögen abgebrochen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the queue could not be read as contacts; their labels stayed blank.</source>
        <translation>
            <numerusform>%n Zeile der Warteschlange ließ sich nicht als Verbindung lesen; ihr Etikett blieb leer.</numerusform>
            <numerusform>%n Zeilen der Warteschlange ließen sich nicht als Verbindungen lesen; ihre Etiketten blieben leer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) holding them moved to %1.</source>
        <translation>
            <numerusform>Die Datei mit diesen Zeilen wurde nach %1 verschoben.</numerusform>
            <numerusform>Die %n Dateien mit diesen Zeilen wurden nach %1 verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s) were written to while printing; they stay in the queue and print again next time.</source>
        <translation>
            <numerusform>In %n Warteschlangendatei wurde während des Druckens geschrieben; sie bleibt in der Warteschlange und wird beim nächsten Mal wieder gedruckt.</numerusform>
            <numerusform>In %n Warteschlangendateien wurde während des Druckens geschrieben; sie bleiben in der Warteschlange und werden beim nächsten Mal wieder gedruckt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n printed queue file(s) could not be erased (%1); they stay in the queue and will print again next time.</source>
        <translation>
            <numerusform>%n gedruckte Warteschlangendatei ließ sich nicht löschen (%1); sie bleibt in der Warteschlange und wird beim nächsten Mal wieder gedruckt.</numerusform>
            <numerusform>%n gedruckte Warteschlangendateien ließen sich nicht löschen (%1); sie bleiben in der Warteschlange und werden beim nächsten Mal wieder gedruckt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another print run is under way on the queue folder %1. Nothing was printed; try again when it has finished.</source>
        <translation>Im Warteschlangenordner %1 läuft bereits ein anderer Druckvorgang. Es wurde nichts gedruckt; versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>%1 holds the cards of a print run that was stopped before it ended; this run would replace them. Nothing was printed; print into another file.</source>
        <translation>%1 enthält die Karten eines Druckvorgangs, der vor seinem Ende abgebrochen wurde; dieser Druck würde sie ersetzen. Es wurde nichts gedruckt; drucken Sie in eine andere Datei.</translation>
    </message>
    <message>
        <source>There is no country file: install hamradio-files, or choose a country file (cty.csv or cty.dat).</source>
        <translation>Es gibt keine Länderdatei: Installieren Sie hamradio-files oder wählen Sie eine Länderdatei (cty.csv oder cty.dat).</translation>
    </message>
    <message>
        <source>Bureau order needs a country file. %1</source>
        <translation>Die Büro-Reihenfolge braucht eine Länderdatei. %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ohne Büro</translation>
    </message>
    <message>
        <source>The cards printed could not be recorded in the ledger of cards sent (%1); the next print records them.</source>
        <translation>Die gedruckten Karten ließen sich nicht im Verzeichnis verschickter Karten verzeichnen (%1); der nächste Druck trägt sie nach.</translation>
    </message>
    <message>
        <source>The cards printed could not be recorded in the ledger of cards sent (%1).</source>
        <translation>Die gedruckten Karten ließen sich nicht im Verzeichnis verschickter Karten verzeichnen (%1).</translation>
    </message>
    <message>
        <source>The ledger of cards sent cannot be used: %1. Nothing was printed; the queue files stay.</source>
        <translation>Das Verzeichnis verschickter Karten ist nicht nutzbar: %1. Es wurde nichts gedruckt; die Warteschlangendateien bleiben.</translation>
    </message>
    <message>
        <source>The cards of a print run that was stopped before it ended could not be recorded in the ledger of cards sent: %1. Nothing was printed; the queue files stay.</source>
        <translation>Die Karten eines vorzeitig abgebrochenen Drucklaufs ließen sich nicht im Verzeichnis verschickter Karten verzeichnen: %1. Es wurde nichts gedruckt; die Warteschlangendateien bleiben.</translation>
    </message>
    <message numerus="yes">
        <source>The first sides of %n sheet(s) were printed; the next print of the queue offers to print only their second sides.</source>
        <translation>
            <numerusform>Die ersten Seiten von %n Bogen wurden gedruckt; der nächste Druck der Warteschlange bietet an, nur ihre zweiten Seiten zu drucken.</numerusform>
            <numerusform>Die ersten Seiten von %n Bogen wurden gedruckt; der nächste Druck der Warteschlange bietet an, nur ihre zweiten Seiten zu drucken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The second sides of %n sheet(s) were not printed; the next print of the queue offers them again.</source>
        <translation>
            <numerusform>Die zweiten Seiten von %n Bogen wurden nicht gedruckt; der nächste Druck der Warteschlange bietet sie erneut an.</numerusform>
            <numerusform>Die zweiten Seiten von %n Bogen wurden nicht gedruckt; der nächste Druck der Warteschlange bietet sie erneut an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The second sides of %n sheet(s) are printed.</source>
        <translation>
            <numerusform>Die zweiten Seiten von %n Bogen sind gedruckt.</numerusform>
            <numerusform>Die zweiten Seiten von %n Bogen sind gedruckt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The other contacts of the queue were not printed; put blank paper in and print the queue again for them.</source>
        <translation>Die übrigen Verbindungen der Warteschlange wurden nicht gedruckt; legen Sie leeres Papier ein und drucken Sie die Warteschlange für sie erneut.</translation>
    </message>
    <message numerus="yes">
        <source>A print run stopped after the first sides of %n sheet(s) were printed; their second sides were not printed. Open the two-sided template and print the queue to print them. Nothing was printed; the queue files stay.</source>
        <translation>
            <numerusform>Ein Druckauftrag brach ab, nachdem die ersten Seiten von %n Bogen gedruckt waren; ihre zweiten Seiten wurden nicht gedruckt. Öffnen Sie die zweiseitige Vorlage und drucken Sie die Warteschlange, um sie zu drucken. Es wurde nichts gedruckt; die Warteschlangendateien bleiben.</numerusform>
            <numerusform>Ein Druckauftrag brach ab, nachdem die ersten Seiten von %n Bogen gedruckt waren; ihre zweiten Seiten wurden nicht gedruckt. Öffnen Sie die zweiseitige Vorlage und drucken Sie die Warteschlange, um sie zu drucken. Es wurde nichts gedruckt; die Warteschlangendateien bleiben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetFit</name>
    <message>
        <source>%1 mm past the left edge</source>
        <translation>%1 mm über den linken Rand hinaus</translation>
    </message>
    <message>
        <source>%1 mm past the top edge</source>
        <translation>%1 mm über den oberen Rand hinaus</translation>
    </message>
    <message>
        <source>%1 mm past the right edge</source>
        <translation>%1 mm über den rechten Rand hinaus</translation>
    </message>
    <message>
        <source>%1 mm past the bottom edge</source>
        <translation>%1 mm über den unteren Rand hinaus</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The sheet of labels holds no label: it has %1 across and %2 down. Set at least 1 across and 1 down in Setup Labels.</source>
        <translation>Der Etikettenbogen enthält kein Etikett: er hat %1 waagerecht und %2 senkrecht. Stellen Sie unter „Etiketten einrichten“ mindestens 1 waagerecht und 1 senkrecht ein.</translation>
    </message>
    <message>
        <source>the paper is %1 x %2 mm</source>
        <translation>das Papier ist %1 x %2 mm groß</translation>
    </message>
    <message>
        <source>The labels do not fit on the paper: the %1 x %2 labels reach %3 x %4 mm from the paper&apos;s top-left corner, and %5. They run %6.</source>
        <translation>Die Etiketten passen nicht auf das Papier: die %1 x %2 Etiketten reichen von der oberen linken Ecke des Papiers bis %3 x %4 mm, und %5. Sie reichen %6.</translation>
    </message>
    <message>
        <source>The card does not fit on the paper: the card is %1 x %2 mm, and %3. It runs %4.</source>
        <translation>Die Karte passt nicht auf das Papier: die Karte ist %1 x %2 mm groß, und %3. Sie reicht %4.</translation>
    </message>
    <message>
        <source>the sheet of cards is %1 x %2 mm with a gap of %3 mm</source>
        <translation>das Kartenblatt ist %1 x %2 mm groß, mit %3 mm Abstand</translation>
    </message>
    <message>
        <source>The cards do not fit on the paper: %1 cards of %2 x %3 mm were asked for, and %4; only %5 fit.</source>
        <translation>Die Karten passen nicht auf das Papier: %1 Karten von %2 x %3 mm sind verlangt, und %4; nur %5 passen.</translation>
    </message>
    <message>
        <source>The cards do not fit on the paper: the card is %1 x %2 mm, and %3; not one fits.</source>
        <translation>Die Karten passen nicht auf das Papier: die Karte ist %1 x %2 mm groß, und %3; nicht eine passt.</translation>
    </message>
    <message>
        <source>The sheet of cards does not fit on the paper: it is laid out on %1 x %2 mm, and %3. It runs %4.</source>
        <translation>Das Kartenblatt passt nicht auf das Papier: es ist für %1 x %2 mm angelegt, und %3. Es reicht %4.</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>StrokePanel</name>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
</context>
<context>
    <name>TemplateArchive</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
</context>
<context>
    <name>TemplateExtension</name>
    <message>
        <source>Part of this template is damaged (its extension block %1), so the circles&apos; border widths and the label sheet kept in it were ignored: its circles have the standard border and it uses the label sheet of the settings. The objects open as stored.</source>
        <extracomment>%1 says what is wrong with the block, e.g. &quot;ends early&quot;</extracomment>
        <translation>Ein Teil dieser Vorlage ist beschädigt (ihr Erweiterungsblock %1), daher wurden die darin gespeicherten Rahmenbreiten der Kreise und der Etikettenbogen ignoriert: ihre Kreise haben den Standardrahmen, und sie verwendet den Etikettenbogen der Einstellungen. Die Objekte werden wie gespeichert geöffnet.</translation>
    </message>
    <message>
        <source>The circles&apos; border widths kept in this template are damaged and were ignored: its circles have the standard border. The objects open as stored.</source>
        <translation>Die in dieser Vorlage gespeicherten Rahmenbreiten der Kreise sind beschädigt und wurden ignoriert: ihre Kreise haben den Standardrahmen. Die Objekte werden wie gespeichert geöffnet.</translation>
    </message>
    <message>
        <source>The label sheet kept in this template is damaged and was ignored: it uses the label sheet of the settings. The objects open as stored.</source>
        <translation>Der in dieser Vorlage gespeicherte Etikettenbogen ist beschädigt und wurde ignoriert: sie verwendet den Etikettenbogen der Einstellungen. Die Objekte werden wie gespeichert geöffnet.</translation>
    </message>
    <message>
        <source>ends inside its header</source>
        <translation>endet mitten in seinem Kopf</translation>
    </message>
    <message>
        <source>has version 0</source>
        <translation>hat die Version 0</translation>
    </message>
    <message>
        <source>ends early</source>
        <translation>endet zu früh</translation>
    </message>
    <message>
        <source>has a record cut inside its header</source>
        <translation>hat einen Datensatz, der mitten in seinem Kopf abbricht</translation>
    </message>
    <message>
        <source>has a record running past its end</source>
        <translation>hat einen Datensatz, der über sein Ende hinausreicht</translation>
    </message>
    <message>
        <source>The locks kept in this template are damaged and were ignored: no object is locked. The objects open as stored.</source>
        <translation>Die in dieser Vorlage gespeicherten Sperren sind beschädigt und wurden ignoriert: kein Objekt ist gesperrt. Die Objekte werden wie gespeichert geöffnet.</translation>
    </message>
    <message>
        <source>The alignment, anchor and shrink to fit kept in this template for its texts are damaged and were ignored: its texts are centred and keep their left edge. The objects open as stored.</source>
        <translation>Die in dieser Vorlage gespeicherte Ausrichtung, Verankerung und Verkleinerung ihrer Texte ist beschädigt und wurde übergangen: Ihre Texte sind zentriert und behalten ihren linken Rand. Die Objekte öffnen sich wie gespeichert.</translation>
    </message>
    <message>
        <source>The other side and the sheet of cards kept in this template are damaged and were ignored: it prints one side, one card a page. The objects open as stored.</source>
        <translation>Die in dieser Vorlage gespeicherte andere Seite und das Kartenblatt sind beschädigt und wurden übergangen: sie druckt eine Seite, eine Karte je Seite. Die Objekte öffnen sich wie gespeichert.</translation>
    </message>
    <message>
        <source>The barcodes kept in this template are damaged and were left out. The other objects open as stored.</source>
        <translation>Die in dieser Vorlage gespeicherten Barcodes sind beschädigt und wurden weggelassen. Die übrigen Objekte öffnen sich wie gespeichert.</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>A sharing violation occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten: ein anderes Programm hält die Datei geöffnet.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Datenträger voll beim Zugriff auf %1.</translation>
    </message>
    <message>
        <source>The card width must be more than 0.2 in (200 units) to be saved.</source>
        <translation>Die Kartenbreite muss zum Speichern mehr als 0,2 Zoll (200 Einheiten) betragen.</translation>
    </message>
    <message>
        <source>The card height must be more than 0 to be saved.</source>
        <translation>Die Kartenhöhe muss zum Speichern größer als 0 sein.</translation>
    </message>
    <message>
        <source>The card must be no wider or higher than 100 in (100000 units) to be saved.</source>
        <translation>Die Karte darf zum Speichern höchstens 100 Zoll (100000 Einheiten) breit und hoch sein.</translation>
    </message>
    <message>
        <source>The media must be QSL, Labels or Paper to be saved.</source>
        <translation>Das Medium muss zum Speichern QSL-Karte, Etiketten oder Papier sein.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Die Vorlage ließ sich nicht speichern.</translation>
    </message>
</context>
<context>
    <name>TwoSided</name>
    <message>
        <source>the template names no other side</source>
        <translation>die Vorlage nennt keine andere Seite</translation>
    </message>
    <message>
        <source>its other side %1 cannot be read: %2</source>
        <translation>ihre andere Seite %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its other side %1 cannot be read</source>
        <translation>ihre andere Seite %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Both sides of a card print in QSL media; set Media to QSL on both sides.</source>
        <translation>Beide Seiten einer Karte drucken im Medium QSL; stellen Sie auf beiden Seiten das Medium QSL ein.</translation>
    </message>
    <message>
        <source>The two sides of the card differ in size: the picture side is %1 x %2 mm, the contact side %3 x %4 mm. Give both the same size in Setup QSL.</source>
        <translation>Die beiden Seiten der Karte sind verschieden groß: die Bildseite ist %1 x %2 mm, die Kontaktseite %3 x %4 mm. Geben Sie beiden unter „QSL-Karte einrichten“ dieselbe Größe.</translation>
    </message>
    <message>
        <source>the first sides were printed, the second sides were not</source>
        <translation>die Vorderseiten wurden gedruckt, die Rückseiten nicht</translation>
    </message>
    <message>
        <source>the first sides were printed; the printer would not take the second sides</source>
        <translation>die Vorderseiten wurden gedruckt; der Drucker nahm die Rückseiten nicht an</translation>
    </message>
    <message>
        <source>the first sides were printed; the second sides stopped: %1</source>
        <translation>die Vorderseiten wurden gedruckt; die Rückseiten brachen ab: %1</translation>
    </message>
    <message>
        <source>the first sides were printed; the second sides failed: %1</source>
        <translation>die Vorderseiten wurden gedruckt; die Rückseiten schlugen fehl: %1</translation>
    </message>
    <message>
        <source>Turn the whole stack over along its long edge, as you turn the page of a book.</source>
        <translation>Wenden Sie den ganzen Stapel über seine lange Kante, wie Sie eine Buchseite umblättern.</translation>
    </message>
    <message>
        <source>Turn the whole stack over along its short edge, as you turn the page of a calendar.</source>
        <translation>Wenden Sie den ganzen Stapel über seine kurze Kante, wie Sie ein Kalenderblatt umblättern.</translation>
    </message>
    <message numerus="yes">
        <source>The first sides of %n sheet(s) are printed. Take them from the printer without changing their order.</source>
        <translation>
            <numerusform>Die Vorderseite von %n Blatt ist gedruckt. Nehmen Sie es aus dem Drucker.</numerusform>
            <numerusform>Die Vorderseiten von %n Blättern sind gedruckt. Nehmen Sie sie aus dem Drucker, ohne ihre Reihenfolge zu ändern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put the stack back in the paper tray the way you put in blank paper, with the printed side away from the side the printer prints on, so that the sheet printed first is fed first.

Print the second sides now?</source>
        <translation>Legen Sie den Stapel so in das Papierfach zurück, wie Sie leeres Papier einlegen, mit der bedruckten Seite weg von der Seite, die der Drucker bedruckt, sodass das zuerst gedruckte Blatt zuerst eingezogen wird.

Die Rückseiten jetzt drucken?</translation>
    </message>
    <message numerus="yes">
        <source>A print run stopped after the first sides of %n sheet(s) were printed; their second sides were not printed.</source>
        <translation>
            <numerusform>Ein Druckauftrag brach ab, nachdem die ersten Seiten von %n Bogen gedruckt waren; ihre zweiten Seiten wurden nicht gedruckt.</numerusform>
            <numerusform>Ein Druckauftrag brach ab, nachdem die ersten Seiten von %n Bogen gedruckt waren; ihre zweiten Seiten wurden nicht gedruckt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Put that printed stack in the paper tray the way you put in blank paper, with the printed side away from the side the printer prints on, so that the sheet printed first is fed first.

Yes prints only their second sides. No prints both sides of those cards again. Cancel prints nothing.</source>
        <translation>Legen Sie diesen bedruckten Stapel so in das Papierfach, wie Sie leeres Papier einlegen, mit der bedruckten Seite von der Seite abgewandt, auf die der Drucker druckt, sodass der zuerst gedruckte Bogen zuerst eingezogen wird.

Ja druckt nur ihre zweiten Seiten. Nein druckt beide Seiten dieser Karten noch einmal. Abbrechen druckt nichts.</translation>
    </message>
</context>
<context>
    <name>UdpLink</name>
    <message>
        <source>%1 is not an IPv4 multicast group (224.0.0.0 to 239.255.255.255).</source>
        <translation>%1 ist keine IPv4-Multicast-Gruppe (224.0.0.0 bis 239.255.255.255).</translation>
    </message>
    <message>
        <source>%1 is not the address of an interface.</source>
        <translation>%1 ist nicht die Adresse einer Schnittstelle.</translation>
    </message>
    <message>
        <source>Cannot join the group %1 on %2: %3.</source>
        <translation>Beitritt zur Gruppe %1 auf %2 nicht möglich: %3.</translation>
    </message>
    <message>
        <source>Cannot listen on %1 port %2: %3.</source>
        <translation>Empfang auf %1 Port %2 nicht möglich: %3.</translation>
    </message>
    <message>
        <source>Link: off</source>
        <translation>Link: aus</translation>
    </message>
    <message>
        <source>Link: not listening</source>
        <translation>Link: empfängt nicht</translation>
    </message>
    <message numerus="yes">
        <source>Link: %1, %n sender(s), %2 queued</source>
        <translation>
            <numerusform>Link: %1, %n Sender, %2 eingereiht</numerusform>
            <numerusform>Link: %1, %n Sender, %2 eingereiht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Link: %1, %n sender(s), %2 queued, %3 lost by the system</source>
        <translation>
            <numerusform>Link: %1, %n Sender, %2 eingereiht, vom System verworfen: %3</numerusform>
            <numerusform>Link: %1, %n Sender, %2 eingereiht, vom System verworfen: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnitsPanel</name>
    <message>
        <source>units</source>
        <translation>Einheiten</translation>
    </message>
</context>
</TS>
