<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdifImport</name>
    <message numerus="yes">
        <source>Read %n record(s) from %1;</source>
        <translation>
            <numerusform>Read %n record from %1;</numerusform>
            <numerusform>Read %n records from %1;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>completed its interrupted import: %n queue file(s) now in %1.</source>
        <translation>
            <numerusform>completed its interrupted import: %n queue file is now in %1.</numerusform>
            <numerusform>completed its interrupted import: %n queue files are now in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1; wrote nothing: its contacts from an earlier import still wait in %2.</source>
        <translation>
            <numerusform>Read %n record from %1; wrote nothing: its contacts from an earlier import still wait in %2.</numerusform>
            <numerusform>Read %n records from %1; wrote nothing: its contacts from an earlier import still wait in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %n record(s) from %1; wrote nothing into the queue.</source>
        <translation>
            <numerusform>Read %n record from %1; wrote nothing into the queue.</numerusform>
            <numerusform>Read %n records from %1; wrote nothing into the queue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrote %n contact(s) in %1 to %2.</source>
        <translation>
            <numerusform>wrote %n contact in %1 to %2.</numerusform>
            <numerusform>wrote %n contacts in %1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s)</source>
        <translation>
            <numerusform>%n queue file</numerusform>
            <numerusform>%n queue files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n record(s):</source>
        <translation>
            <numerusform>Skipped %n record:</numerusform>
            <numerusform>Skipped %n records:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n incomplete (cut off, or a length runs past the end of the file)</source>
        <translation>
            <numerusform>%n incomplete (cut off, or a length runs past the end of the file)</numerusform>
            <numerusform>%n incomplete (cut off, or a length runs past the end of the file)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no CALL</source>
        <translation>
            <numerusform>%n with no CALL</numerusform>
            <numerusform>%n with no CALL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no valid QSO_DATE</source>
        <translation>
            <numerusform>%n with no valid QSO_DATE</numerusform>
            <numerusform>%n with no valid QSO_DATE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with no readable TIME_ON (HHMM or HHMMSS)</source>
        <translation>
            <numerusform>%n with no readable TIME_ON (HHMM or HHMMSS)</numerusform>
            <numerusform>%n with no readable TIME_ON (HHMM or HHMMSS)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not requested (QSL_SENT is not R or Q)</source>
        <translation>
            <numerusform>%n not requested (QSL_SENT is not R or Q)</numerusform>
            <numerusform>%n not requested (QSL_SENT is not R or Q)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already sent (QSL_SENT is Y or I)</source>
        <translation>
            <numerusform>%n already sent (QSL_SENT is Y or I)</numerusform>
            <numerusform>%n already sent (QSL_SENT is Y or I)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) had no TIME_ON; TIME_OFF was taken as the start.</source>
        <translation>
            <numerusform>%n contact had no TIME_ON; TIME_OFF was taken as the start.</numerusform>
            <numerusform>%n contacts had no TIME_ON; TIME_OFF was taken as the start.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed an interrupted earlier import: moved %n queue file(s) into the queue.</source>
        <translation>
            <numerusform>Completed an interrupted earlier import: moved %n queue file into the queue.</numerusform>
            <numerusform>Completed an interrupted earlier import: moved %n queue files into the queue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) had their long texts shortened to fit the queue&apos;s lines of 1023 characters.</source>
        <translation>
            <numerusform>%n contact had its long texts shortened to fit the queue&apos;s lines of 1023 characters.</numerusform>
            <numerusform>%n contacts had their long texts shortened to fit the queue&apos;s lines of 1023 characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) already wait in the queue; they were not queued again.</source>
        <translation>
            <numerusform>%n contact already waits in the queue; it was not queued again.</numerusform>
            <numerusform>%n contacts already wait in the queue; they were not queued again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) repeat earlier records of the log; they were not queued twice.</source>
        <translation>
            <numerusform>%n record repeats an earlier record of the log; it was not queued twice.</numerusform>
            <numerusform>%n records repeat earlier records of the log; they were not queued twice.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)</source>
        <translation>
            <numerusform>%n confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)</numerusform>
            <numerusform>%n confirmed already (QSL_RCVD, LOTW_QSL_RCVD or EQSL_QSL_RCVD is Y)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n whose card goes electronically (QSL_SENT_VIA is E)</source>
        <translation>
            <numerusform>%n whose card goes electronically (QSL_SENT_VIA is E)</numerusform>
            <numerusform>%n whose cards go electronically (QSL_SENT_VIA is E)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n whose card the ledger of cards sent holds already</source>
        <translation>
            <numerusform>%n whose card the ledger of cards sent holds already</numerusform>
            <numerusform>%n whose cards the ledger of cards sent holds already</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to stations that had a card already (the ledger)</source>
        <translation>
            <numerusform>%n to stations that had a card already (the ledger)</numerusform>
            <numerusform>%n to stations that had a card already (the ledger)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message numerus="yes">
        <source>Queue: %n file(s)</source>
        <translation>
            <numerusform>Queue: %n file</numerusform>
            <numerusform>Queue: %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardView</name>
    <message numerus="yes">
        <source>Delete the %n file(s) in the print queue?</source>
        <translation>
            <numerusform>Delete the file in the print queue?</numerusform>
            <numerusform>Delete the %n files in the print queue?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected: %1, %2; %3 × %4 %5</source>
        <translation>
            <numerusform>%n selected: %1, %2; %3 × %4 %5</numerusform>
            <numerusform>%n selected: %1, %2; %3 × %4 %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FitCheck</name>
    <message numerus="yes">
        <source>%n card(s) have a text cut at the card&apos;s edge.</source>
        <translation>
            <numerusform>%n card has a text cut at the card&apos;s edge.</numerusform>
            <numerusform>%n cards have a text cut at the card&apos;s edge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) have a text cut at the card&apos;s edge: %1.</source>
        <translation>
            <numerusform>%n card has a text cut at the card&apos;s edge: %1.</numerusform>
            <numerusform>%n cards have a text cut at the card&apos;s edge: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n label(s) have a text cut at the label&apos;s edge.</source>
        <translation>
            <numerusform>%n label has a text cut at the label&apos;s edge.</numerusform>
            <numerusform>%n labels have a text cut at the label&apos;s edge.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n label(s) have a text cut at the label&apos;s edge: %1.</source>
        <translation>
            <numerusform>%n label has a text cut at the label&apos;s edge: %1.</numerusform>
            <numerusform>%n labels have a text cut at the label&apos;s edge: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelCatalogue</name>
    <message numerus="yes">
        <source>%n field(s), not 13</source>
        <translation>
            <numerusform>%n field, not 13</numerusform>
            <numerusform>%n fields, not 13</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LedgerDialog</name>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>%n card sent</numerusform>
            <numerusform>%n cards sent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogbookImportDialog</name>
    <message numerus="yes">
        <source>%n contact(s) in the logbook match these choices.</source>
        <translation>
            <numerusform>%n contact in the logbook match these choices.</numerusform>
            <numerusform>%n contacts in the logbook match these choices.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LogbookMarks</name>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked in a logger this Cardwise does not know (%1).</source>
        <translation>
            <numerusform>%n contact waits to be marked in a logger this Cardwise does not know (%1).</numerusform>
            <numerusform>%n contacts wait to be marked in a logger this Cardwise does not know (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked sent: %1.</source>
        <translation>
            <numerusform>%n contact waits to be marked sent: %1.</numerusform>
            <numerusform>%n contacts wait to be marked sent: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked sent in %1 %2, which Cardwise was not allowed to write to.</source>
        <translation>
            <numerusform>%n contact waits to be marked sent in %1 %2, which Cardwise was not allowed to write to.</numerusform>
            <numerusform>%n contacts wait to be marked sent in %1 %2, which Cardwise was not allowed to write to.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Marked %n contact(s) sent in the logbook.</source>
        <translation>
            <numerusform>Marked %n contact sent in the logbook.</numerusform>
            <numerusform>Marked %n contacts sent in the logbook.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) not marked: the logbook no longer shows the call, start and band printed:</source>
        <translation>
            <numerusform>%n contact not marked: the logbook no longer shows the call, start and band printed:</numerusform>
            <numerusform>%n contacts not marked: the logbook no longer shows the call, start and band printed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s) wait to be marked; the next print or cardwise-cli mark-sent marks them.</source>
        <translation>
            <numerusform>%n contact waits to be marked; the next print or cardwise-cli mark-sent marks it.</numerusform>
            <numerusform>%n contacts wait to be marked; the next print or cardwise-cli mark-sent marks them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message numerus="yes">
        <source>Printing the queue: sheet %1 of %2, %n contact(s)</source>
        <translation>
            <numerusform>Printing the queue: sheet %1 of %2, %n contact</numerusform>
            <numerusform>Printing the queue: sheet %1 of %2, %n contacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) written into %1.</source>
        <translation>
            <numerusform>%n file written into %1.</numerusform>
            <numerusform>%n files written into %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n contact(s)</source>
        <translation>
            <numerusform>%n contact</numerusform>
            <numerusform>%n contacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s) erased</source>
        <translation>
            <numerusform>%n queue file erased</numerusform>
            <numerusform>%n queue files erased</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A barcode cannot hold its content (too long for its kind, characters it lacks, or nothing at all) on %n card(s): %1.

Print anyway, with those codes left blank?</source>
        <translation>
            <numerusform>A barcode cannot hold its content (too long for its kind, characters it lacks, or nothing at all) on %n card: %1.

Print anyway, with those codes left blank?</numerusform>
            <numerusform>A barcode cannot hold its content (too long for its kind, characters it lacks, or nothing at all) on %n cards: %1.

Print anyway, with those codes left blank?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueuePrint</name>
    <message numerus="yes">
        <source>Export cancelled after %1 of %n file(s).</source>
        <translation>
            <numerusform>Export cancelled after %1 of %n file.</numerusform>
            <numerusform>Export cancelled after %1 of %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printing cancelled after %1 of %n sheet(s).</source>
        <translation>
            <numerusform>Printing cancelled after %1 of %n sheet.</numerusform>
            <numerusform>Printing cancelled after %1 of %n sheets.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the queue could not be read as contacts; their labels stayed blank.</source>
        <translation>
            <numerusform>%n line of the queue could not be read as contacts; their labels stayed blank.</numerusform>
            <numerusform>%n lines of the queue could not be read as contacts; their labels stayed blank.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n file(s) holding them moved to %1.</source>
        <translation>
            <numerusform>The file holding them moved to %1.</numerusform>
            <numerusform>The %n files holding them moved to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n queue file(s) were written to while printing; they stay in the queue and print again next time.</source>
        <translation>
            <numerusform>%n queue file was written to while printing; it stays in the queue and prints again next time.</numerusform>
            <numerusform>%n queue files were written to while printing; they stay in the queue and print again next time.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n printed queue file(s) could not be erased (%1); they stay in the queue and will print again next time.</source>
        <translation>
            <numerusform>%n printed queue file could not be erased (%1); it stays in the queue and will print again next time.</numerusform>
            <numerusform>%n printed queue files could not be erased (%1); they stay in the queue and will print again next time.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first sides of %n sheet(s) were printed; the next print of the queue offers to print only their second sides.</source>
        <translation>
            <numerusform>The first sides of %n sheet were printed; the next print of the queue offers to print only their second sides.</numerusform>
            <numerusform>The first sides of %n sheets were printed; the next print of the queue offers to print only their second sides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The second sides of %n sheet(s) were not printed; the next print of the queue offers them again.</source>
        <translation>
            <numerusform>The second sides of %n sheet were not printed; the next print of the queue offers them again.</numerusform>
            <numerusform>The second sides of %n sheets were not printed; the next print of the queue offers them again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The second sides of %n sheet(s) are printed.</source>
        <translation>
            <numerusform>The second sides of %n sheet are printed.</numerusform>
            <numerusform>The second sides of %n sheets are printed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A print run stopped after the first sides of %n sheet(s) were printed; their second sides were not printed. Open the two-sided template and print the queue to print them. Nothing was printed; the queue files stay.</source>
        <translation>
            <numerusform>A print run stopped after the first sides of %n sheet were printed; their second sides were not printed. Open the two-sided template and print the queue to print them. Nothing was printed; the queue files stay.</numerusform>
            <numerusform>A print run stopped after the first sides of %n sheets were printed; their second sides were not printed. Open the two-sided template and print the queue to print them. Nothing was printed; the queue files stay.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwoSided</name>
    <message numerus="yes">
        <source>The first sides of %n sheet(s) are printed. Take them from the printer without changing their order.</source>
        <translation>
            <numerusform>The first side of %n sheet is printed. Take it from the printer.</numerusform>
            <numerusform>The first sides of %n sheets are printed. Take them from the printer without changing their order.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A print run stopped after the first sides of %n sheet(s) were printed; their second sides were not printed.</source>
        <translation>
            <numerusform>A print run stopped after the first sides of %n sheet were printed; their second sides were not printed.</numerusform>
            <numerusform>A print run stopped after the first sides of %n sheets were printed; their second sides were not printed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UdpLink</name>
    <message numerus="yes">
        <source>Link: %1, %n sender(s), %2 queued</source>
        <translation>
            <numerusform>Link: %1, %n sender, %2 queued</numerusform>
            <numerusform>Link: %1, %n senders, %2 queued</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Link: %1, %n sender(s), %2 queued, %3 lost by the system</source>
        <translation>
            <numerusform>Link: %1, %n sender, %2 queued, %3 lost by the system</numerusform>
            <numerusform>Link: %1, %n senders, %2 queued, %3 lost by the system</numerusform>
        </translation>
    </message>
</context>
</TS>
