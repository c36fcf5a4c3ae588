<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Card</name>
    <message>
        <source>Card %1</source>
        <translatorcomment>check: &quot;Chip&quot; for the SI-like card throughout (&quot;Karte&quot; would read as the orienteering map)</translatorcomment>
        <translation>Chip %1</translation>
    </message>
    <message>
        <source>This card</source>
        <translation>Dieser Chip</translation>
    </message>
    <message>
        <source>%1 holds %2 punch that was not read out. Overwrite?</source>
        <translation>%1 enthält %2 nicht ausgelesenen Stempel. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 holds %2 punches that were not read out. Overwrite?</source>
        <translation>%1 enthält %2 nicht ausgelesene Stempel. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ nicht erstellbar. %2</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <source>%1 of %2 programmed, %3 failed</source>
        <translation>%1 von %2 programmiert, %3 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Control %1</source>
        <translation>Posten %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>%1 (unit of control %2)</source>
        <translation>%1 (Station für Posten %2)</translation>
    </message>
    <message>
        <source>not yet programmed</source>
        <translation>noch nicht programmiert</translation>
    </message>
    <message>
        <source>cannot be programmed: %1</source>
        <translation>nicht programmierbar: %1</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2; clock set before the PC clock moved</source>
        <translation>programmiert um %1, Uhr gestellt auf %2; Uhr vor Verstellen der PC-Uhr gestellt</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2</source>
        <translation>programmiert um %1, Uhr gestellt auf %2</translation>
    </message>
    <message>
        <source>last try failed: %1</source>
        <translation>zuletzt gescheitert: %1</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>the kernel&apos;s clock cannot be read (%1)</source>
        <translation>die Kernel-Uhr ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>the Windows Time service</source>
        <translation>der Windows-Zeitdienst</translation>
    </message>
    <message>
        <source>%1 cannot be asked (%2)</source>
        <translation>%1 ist nicht abfragbar (%2)</translation>
    </message>
    <message>
        <source>%1 is not running</source>
        <translation>%1 läuft nicht</translation>
    </message>
    <message>
        <source>%1 did not answer (error %2)</source>
        <translation>%1 antwortete nicht (Fehler %2)</translation>
    </message>
    <message>
        <source>w32time.dll is not there</source>
        <translation>w32time.dll fehlt</translation>
    </message>
    <message>
        <source>w32time.dll has no W32TimeQueryStatus</source>
        <translation>w32time.dll hat kein W32TimeQueryStatus</translation>
    </message>
    <message>
        <source>its status came in an unknown form</source>
        <translation>sein Status kam in unbekannter Form</translation>
    </message>
    <message>
        <source>this system&apos;s time service is not asked</source>
        <translation>der Zeitdienst dieses Systems wird nicht abgefragt</translation>
    </message>
    <message>
        <source>PC clock synchronized (estimated error %1 ms)</source>
        <translation>PC-Uhr synchronisiert (geschätzter Fehler %1 ms)</translation>
    </message>
    <message>
        <source>PC clock synchronized</source>
        <translation>PC-Uhr synchronisiert</translation>
    </message>
    <message>
        <source>PC clock not synchronized</source>
        <translation>PC-Uhr nicht synchronisiert</translation>
    </message>
    <message>
        <source>PC clock state unknown: %1</source>
        <translation>Zustand der PC-Uhr unbekannt: %1</translation>
    </message>
    <message>
        <source>PC clock not synchronized: stations take their time from it</source>
        <translation>PC-Uhr nicht synchronisiert: die Stationen übernehmen ihre Zeit</translation>
    </message>
    <message>
        <source>PC clock not known to be synchronized: stations take their time from it</source>
        <translation>PC-Uhr evtl. nicht synchronisiert: die Stationen übernehmen ihre Zeit</translation>
    </message>
    <message>
        <source>PC clock moved %1%2 s at %3</source>
        <translation>PC-Uhr um %1%2 s verstellt (%3)</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>course data</source>
        <translation>Bahndaten</translation>
    </message>
    <message>
        <source>the file lists more than %1 controls</source>
        <translation>die Datei enthält mehr als %1 Posten</translation>
    </message>
    <message>
        <source>the file lists more than %1 courses</source>
        <translation>die Datei enthält mehr als %1 Bahnen</translation>
    </message>
    <message>
        <source>a course lists more than %1 controls</source>
        <translation>eine Bahn enthält mehr als %1 Posten</translation>
    </message>
    <message>
        <source>the file lists more than %1 course assignments</source>
        <translation>die Datei enthält mehr als %1 Bahnzuteilungen</translation>
    </message>
    <message>
        <source>the course data lists no controls</source>
        <translation>die Bahndaten enthalten keine Posten</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>Wettkampf ohne Namen</translation>
    </message>
    <message>
        <source>%1, %2, %3 from %4, %5</source>
        <translation>%1, %2, %3 aus %4, %5</translation>
    </message>
    <message>
        <source>%1 control</source>
        <translation>%1 Posten</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 Posten</translation>
    </message>
    <message>
        <source>%1 start</source>
        <translation>%1 Start</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 Starts</translation>
    </message>
    <message>
        <source>%1 finish</source>
        <translation>%1 Ziel</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 Ziele</translation>
    </message>
    <message>
        <source>%1 course</source>
        <translation>%1 Bahn</translation>
    </message>
    <message>
        <source>%1 courses</source>
        <translation>%1 Bahnen</translation>
    </message>
    <message>
        <source>code 0 marks an empty punch record: its punches would never be read</source>
        <translation>Code 0 markiert einen leeren Stempelplatz: seine Stempel würden nie gelesen</translation>
    </message>
    <message>
        <source>code %1 does not fit: stations take codes up to %2</source>
        <translation>Code %1 passt nicht: Stationen nehmen Codes bis %2</translation>
    </message>
    <message>
        <source>code %1 is the Start station&apos;s role code</source>
        <translation>Code %1 ist der Rollencode der Startstation</translation>
    </message>
    <message>
        <source>code %1 is the Finish station&apos;s role code</source>
        <translation>Code %1 ist der Rollencode der Zielstation</translation>
    </message>
    <message>
        <source>code %1 is the Clearing station&apos;s role code</source>
        <translation>Code %1 ist der Rollencode der Löschstation</translation>
    </message>
    <message>
        <source>code %1 is the mark that number writing leaves on a card</source>
        <translatorcomment>check: meaning guessed (a reserved code that writing a number on a card leaves in its punch memory)</translatorcomment>
        <translation>Code %1 ist die Markierung, die das Nummernschreiben auf dem Chip hinterlässt</translation>
    </message>
    <message>
        <source>the control has no Id</source>
        <translation>der Posten hat keine Id</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>a start list or an entry list</source>
        <translation>Start- oder Meldeliste</translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation>die Datei enthält mehr als %1 Meldungen</translation>
    </message>
    <message>
        <source>the start list lists no entries</source>
        <translation>die Startliste enthält keine Meldungen</translation>
    </message>
    <message>
        <source>the entry list lists no entries</source>
        <translation>die Meldeliste enthält keine Meldungen</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>Wettkampf ohne Namen</translation>
    </message>
    <message>
        <source>%1 in %2 from %3</source>
        <translation>%1 in %2 aus %3</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 Meldung</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Meldungen</translation>
    </message>
    <message>
        <source>%1 class</source>
        <translation>%1 Klasse</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>%1 Klassen</translation>
    </message>
    <message>
        <source>%1, %2 given to two entries</source>
        <translation>%1, %2 an zwei Meldungen vergeben</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 Chip</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Chips</translation>
    </message>
    <message>
        <source>Written: %1, %2, %3</source>
        <translation>Geschrieben: %1, %2, %3</translation>
    </message>
    <message>
        <source>Written: %1, not in the entries</source>
        <translation>Geschrieben: %1, nicht gemeldet</translation>
    </message>
    <message>
        <source>%1. %2 is on another card too: one of them must be written again</source>
        <translation>%1. %2 steht auch auf einem anderen Chip: einer muss neu geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Exporting to %1</source>
        <translation>Export nach %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 has no namespace (IOF XML 2.0 or another format)</source>
        <translation>kein IOF XML 3.0: das Wurzelelement %1 hat keinen Namensraum (IOF XML 2.0 oder anderes Format)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 is in the namespace %2</source>
        <translation>kein IOF XML 3.0: das Wurzelelement %1 liegt im Namensraum %2</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: iofVersion is &quot;%1&quot;</source>
        <translation>kein IOF XML 3.0: iofVersion ist „%1“</translation>
    </message>
    <message>
        <source>not %1: the file is an IOF %2</source>
        <translation>keine %1: die Datei enthält IOF %2</translation>
    </message>
    <message>
        <source>the file has a document type declaration, which IOF XML never has; it is not read</source>
        <translation>die Datei hat eine Dokumenttyp-Deklaration, die IOF XML nie hat; sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>the file nests elements deeper than %1 levels</source>
        <translation>die Datei verschachtelt Elemente tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>not XML: %1 at line %2</source>
        <translation>kein XML: %1 in Zeile %2</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Nur für diese Sitzung, wird nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>NumPad</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>NumberCorrectionPanel</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read without a number)</source>
        <translation>Nummer für den um %1 gelesenen Chip (ohne Nummer gelesen)</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read as %2)</source>
        <translation>Nummer für den um %1 gelesenen Chip (als %2 gelesen)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Active Mode On</source>
        <translation>Aktivmodus ein</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Aktivmodus aus</translation>
    </message>
    <message>
        <source>Reset / Battery check</source>
        <translation>Reset / Batterietest</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Read cell</source>
        <translation>Zelle lesen</translation>
    </message>
    <message>
        <source>Write cell</source>
        <translation>Zelle schreiben</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piep</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leser</translation>
    </message>
</context>
<context>
    <name>OperationLogPage</name>
    <message>
        <source>moved %1%2 s</source>
        <extracomment>The PC clock moved: %1 is &quot;+&quot; for forward or nothing, %2 the seconds (negative for back)</extracomment>
        <translation>%1%2 s verstellt</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>All outcomes</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Alle Vorgänge</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Target time</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>no local database</source>
        <translation>keine lokale Datenbank</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Nichts wird gespeichert: %1</translation>
    </message>
    <message>
        <source>Nothing is kept to export</source>
        <translation>Nichts zu exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Control %1</source>
        <translation>Posten %1</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>%1 punch</source>
        <translation>%1 Stempel</translation>
    </message>
    <message>
        <source>%1 punches</source>
        <translation>%1 Stempel</translation>
    </message>
    <message>
        <source>%1 set for %2</source>
        <translation>%1 eingestellt (Uhr %2)</translation>
    </message>
    <message>
        <source>Card read: %1</source>
        <translation>Chip gelesen: %1</translation>
    </message>
    <message>
        <source>Card %1 written</source>
        <translation>Chip %1 geschrieben</translation>
    </message>
    <message>
        <source>Card %1 formatted</source>
        <translation>Chip %1 formatiert</translation>
    </message>
    <message>
        <source>Card formatted</source>
        <translation>Chip formatiert</translation>
    </message>
    <message>
        <source>%1 card written</source>
        <translation>Chip „%1“ geschrieben</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Zelle %1: %2</translation>
    </message>
    <message>
        <source>Cell %1 written</source>
        <translation>Zelle %1 geschrieben</translation>
    </message>
    <message>
        <source>Beep sent</source>
        <translation>Piep gesendet</translation>
    </message>
    <message>
        <source>Card %1 read: %2</source>
        <translation>Chip %1 gelesen: %2</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 nicht eingestellt</translation>
    </message>
    <message>
        <source>Card not read</source>
        <translation>Chip nicht gelesen</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Nicht geschrieben</translation>
    </message>
    <message>
        <source>Not formatted</source>
        <translation>Nicht formatiert</translation>
    </message>
    <message>
        <source>%1 card not written</source>
        <translation>Chip „%1“ nicht geschrieben</translation>
    </message>
    <message>
        <source>Cell %1 not read</source>
        <translation>Zelle %1 nicht gelesen</translation>
    </message>
    <message>
        <source>Cell %1 not written</source>
        <translation>Zelle %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>No beep</source>
        <translation>Kein Piep</translation>
    </message>
    <message>
        <source>no station found</source>
        <translation>keine Station gefunden</translation>
    </message>
    <message>
        <source>the station could not be opened</source>
        <translation>die Station ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>the station could not be opened (%1)</source>
        <translation>die Station ließ sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>%1; is the udev rule 70-tovra-k7.rules installed?</source>
        <translation>%1; ist die udev-Regel 70-tovra-k7.rules installiert?</translation>
    </message>
    <message>
        <source>the station is busy with another operation</source>
        <translation>die Station ist mit einem anderen Vorgang beschäftigt</translation>
    </message>
    <message>
        <source>no card on the station</source>
        <translation>kein Chip auf der Station</translation>
    </message>
    <message>
        <source>card taken away at cell %1</source>
        <translation>Chip bei Zelle %1 entfernt</translation>
    </message>
    <message>
        <source>no reply at cell %1</source>
        <translation>keine Antwort bei Zelle %1</translation>
    </message>
    <message>
        <source>a reply that did not belong at cell %1</source>
        <translation>unpassende Antwort bei Zelle %1</translation>
    </message>
    <message>
        <source>read back %1 instead of %2 at cell %3</source>
        <translation>%1 statt %2 zurückgelesen bei Zelle %3</translation>
    </message>
    <message>
        <source>station unplugged at cell %1</source>
        <translation>Station bei Zelle %1 getrennt</translation>
    </message>
    <message>
        <source>the station did not take the beep</source>
        <translation>die Station nahm den Piep nicht an</translation>
    </message>
    <message>
        <source>number out of range (0 to %1)</source>
        <translation>Nummer ungültig (0 bis %1)</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>Nummer ungültig</translation>
    </message>
    <message>
        <source>number %1 out of range (0 to %2)</source>
        <translation>Nummer %1 ungültig (0 bis %2)</translation>
    </message>
    <message>
        <source>number %1 out of range</source>
        <translation>Nummer %1 ungültig</translation>
    </message>
    <message>
        <source>its punches were not read out</source>
        <translation>seine Stempel wurden nicht ausgelesen</translation>
    </message>
    <message>
        <source>Setting %1</source>
        <translation>%1 wird eingestellt</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Chip wird gelesen</translation>
    </message>
    <message>
        <source>Writing card %1</source>
        <translation>Chip %1 wird geschrieben</translation>
    </message>
    <message>
        <source>Formatting card</source>
        <translation>Chip wird formatiert</translation>
    </message>
    <message>
        <source>Writing %1 card</source>
        <translation>Chip „%1“ wird geschrieben</translation>
    </message>
    <message>
        <source>Reading cell %1</source>
        <translation>Zelle %1 wird gelesen</translation>
    </message>
    <message>
        <source>Writing cell %1</source>
        <translation>Zelle %1 wird geschrieben</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or off?)</source>
        <translation>der Drucker an %1 nahm nur %2 von %3 Bytes rechtzeitig an (Papier leer oder aus?)</translation>
    </message>
    <message>
        <source>there is no printer at %1 (unplugged?)</source>
        <translation>an %1 ist kein Drucker (abgesteckt?)</translation>
    </message>
    <message>
        <source>no printer is connected at %1</source>
        <translation>an %1 ist kein Drucker angeschlossen</translation>
    </message>
    <message>
        <source>%1 cannot be written by this user (for a USB printer: the group lp)</source>
        <translation>%1 ist für diesen Benutzer nicht beschreibbar (bei USB-Druckern: Gruppe lp)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a printer (for PDF files: pdf:%1)</source>
        <translation>%1 ist ein Ordner, kein Drucker (für PDF-Dateien: pdf:%1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 went away during the slip</source>
        <translation>der Drucker an %1 verschwand während des Belegs</translation>
    </message>
    <message>
        <source>the printer at %1 failed (%2)</source>
        <translation>der Drucker an %1 meldet Fehler (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be opened (%2)</source>
        <translation>der Drucker an %1 lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no file can be written in %1 (%2)</source>
        <translation>in %1 kann keine Datei geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the slip cannot be written in %1 (%2)</source>
        <translation>der Beleg kann nicht in %1 geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 refused the connection (is it on?)</source>
        <translation>der Drucker an %1 verweigerte die Verbindung (ist er an?)</translation>
    </message>
    <message>
        <source>no host is known as %1</source>
        <translation>kein Host namens %1 bekannt</translation>
    </message>
    <message>
        <source>the printer at %1 did not answer within %2 s</source>
        <translation>der Drucker an %1 antwortete nicht binnen %2 s</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be reached (%2)</source>
        <translation>der Drucker an %1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the printer at %1: %2</source>
        <translation>der Drucker an %1: %2</translation>
    </message>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or busy?)</source>
        <translation>der Drucker an %1 nahm nur %2 von %3 Bytes rechtzeitig an (Papier leer oder belegt?)</translation>
    </message>
    <message>
        <source>the printer at %1 closed the connection during the slip</source>
        <translation>der Drucker an %1 schloss die Verbindung während des Belegs</translation>
    </message>
    <message>
        <source>the printer did not finish the slip within %1 s</source>
        <translation>der Drucker hat den Beleg nicht binnen %1 s fertig gedruckt</translation>
    </message>
    <message>
        <source>no receipt printer is set</source>
        <translation>kein Belegdrucker eingestellt</translation>
    </message>
    <message>
        <source>no fixed-pitch font can be drawn</source>
        <translation>keine Schrift mit fester Zeichenbreite verfügbar</translation>
    </message>
    <message>
        <source>the page cannot be started</source>
        <translation>die Seite kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>die Seite kann nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be opened (%2)</source>
        <translation>der Drucker „%1“ lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; takes no document (%2)</source>
        <translation>der Drucker „%1“ nimmt kein Dokument an (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed (%2)</source>
        <translation>der Drucker „%1“ meldet Fehler (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; took %2 of %3 bytes</source>
        <translation>der Drucker „%1“ nahm %2 von %3 Bytes an</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: printing raw to a printer by name needs the Windows spooler; here give its device file or tcp:// address</source>
        <translation>„%1“: Rohdruck an einen Drucker per Name braucht die Windows-Warteschlange; hier seine Gerätedatei oder tcp://-Adresse angeben</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>es gibt keinen Drucker namens „%1“</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;: %2</source>
        <translation>der Drucker „%1“: %2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed</source>
        <translation>der Drucker „%1“ meldet Fehler</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this build prints to no system printer; give raw:%1</source>
        <translation>„%1“: diese Version druckt auf keinen Systemdrucker; raw:%1 angeben</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>The host refused the connection.</source>
        <translation>Der Host verweigerte die Verbindung.</translation>
    </message>
    <message>
        <source>The host was not found.</source>
        <translation>Der Host wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The host closed the connection without an answer.</source>
        <translation>Der Host schloss die Verbindung ohne Antwort.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Der Host antwortete nicht rechtzeitig.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1 with a reply page larger than 1 MiB.</source>
        <translation>Der Host antwortete HTTP %1 mit einer Antwortseite über 1 MiB.</translation>
    </message>
    <message>
        <source>The host&apos;s reply was larger than 1 MiB.</source>
        <translation>Die Antwort des Hosts war größer als 1 MiB.</translation>
    </message>
    <message>
        <source>The host sent the result on to another address (%1); it was not followed.</source>
        <translation>Der Host leitete das Ergebnis an eine andere Adresse weiter (%1); dem wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1.</source>
        <translation>Der Host antwortete HTTP %1.</translation>
    </message>
    <message>
        <source>The host&apos;s reply page is too large or too complex to show as a page. Its text:

</source>
        <translation>Die Antwortseite des Hosts ist zu groß oder zu komplex für die Anzeige. Ihr Text:

</translation>
    </message>
    <message>
        <source>The result could not be sent</source>
        <translation>Das Ergebnis konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>The result was sent</source>
        <translation>Das Ergebnis wurde gesendet</translation>
    </message>
    <message>
        <source>Only http and https addresses that name a host can take a result.</source>
        <translation>Nur http- und https-Adressen mit Hostnamen können ein Ergebnis annehmen.</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>PC858 (Western Europe, with €)</source>
        <translation>PC858 (Westeuropa, mit €)</translation>
    </message>
    <message>
        <source>PC850 (Western Europe)</source>
        <translation>PC850 (Westeuropa)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western Europe)</source>
        <translation>Windows-1252 (Westeuropa)</translation>
    </message>
    <message>
        <source>PC852 (Central Europe)</source>
        <translation>PC852 (Mitteleuropa)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central Europe)</source>
        <translation>Windows-1250 (Mitteleuropa)</translation>
    </message>
    <message>
        <source>PC437 (USA, the usual factory setting)</source>
        <translation>PC437 (USA, übliche Werkseinstellung)</translation>
    </message>
    <message>
        <source>ASCII only (letters transliterated)</source>
        <translation>Nur ASCII (Buchstaben umschrieben)</translation>
    </message>
    <message>
        <source>nothing follows the kind of destination</source>
        <translation>nach der Druckerart (raw:, pdf:…) folgt nichts</translation>
    </message>
    <message>
        <source>%1 is not a network printer&apos;s address (tcp://host:port)</source>
        <translation>%1 ist keine Netzwerkdrucker-Adresse (tcp://host:port)</translation>
    </message>
    <message>
        <source>a network printer&apos;s address is tcp://host:port and nothing more</source>
        <translation>eine Netzwerkdrucker-Adresse ist tcp://host:port und nichts weiter</translation>
    </message>
    <message>
        <source>the port of %1 is not one from 1 to 65535</source>
        <translation>der Port von %1 liegt nicht zwischen 1 und 65535</translation>
    </message>
    <message>
        <source>%1: only tcp:// addresses are printers</source>
        <translation>%1: nur tcp://-Adressen sind Drucker</translation>
    </message>
    <message>
        <source>no receipt printer</source>
        <translation>kein Belegdrucker</translation>
    </message>
    <message>
        <source>network printer %1:%2</source>
        <translation>Netzwerkdrucker %1:%2</translation>
    </message>
    <message>
        <source>printer device %1</source>
        <translation>Druckergerät %1</translation>
    </message>
    <message>
        <source>PDF files in %1</source>
        <translation>PDF-Dateien in %1</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot;</source>
        <translation>Drucker „%1“</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; (raw)</source>
        <translation>Drucker „%1“ (raw)</translation>
    </message>
</context>
<context>
    <name>ReceiptsBinding</name>
    <message>
        <source>Test slip</source>
        <translation>Testbeleg</translation>
    </message>
    <message>
        <source>No receipt printer is set</source>
        <translation>Kein Belegdrucker eingestellt</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Beleg nicht gedruckt: %1</translation>
    </message>
    <message>
        <source>that result is no longer kept</source>
        <translation>dieses Ergebnis ist nicht mehr gespeichert</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Print test slip</source>
        <translation>Testbeleg drucken</translation>
    </message>
    <message>
        <source>Print waiting now</source>
        <translation>Wartende drucken</translation>
    </message>
    <message>
        <source>Drop waiting</source>
        <translatorcomment>check: shortened to &quot;Verwerfen&quot; (discard the waiting slips) to fit the button</translatorcomment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>%1 mm, %2 characters</source>
        <translation>%1 mm, %2 Zeichen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>none: no receipts</source>
        <translation>keiner: keine Belege</translation>
    </message>
    <message>
        <source>tcp://192.168.1.20:9100, /dev/usb/lp0, a folder for PDF files, raw:NAME or a printer&apos;s name</source>
        <translation>tcp://192.168.1.20:9100, /dev/usb/lp0, ein Ordner für PDF-Dateien, raw:NAME oder ein Druckername</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>A receipt after each readout</source>
        <translation>Beleg nach jedem Auslesen</translation>
    </message>
    <message>
        <source>Test slip queued for printing</source>
        <translation>Testbeleg zum Druck eingereiht</translation>
    </message>
    <message>
        <source>1 slip dropped</source>
        <translation>1 Beleg verworfen</translation>
    </message>
    <message>
        <source>%1 slips dropped</source>
        <translation>%1 Belege verworfen</translation>
    </message>
    <message>
        <source> (given for this run)</source>
        <translation> (für diese Sitzung)</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Nur für diese Sitzung, wird nicht gespeichert</translation>
    </message>
    <message>
        <source>1 slip waiting</source>
        <translation>1 Beleg wartet</translation>
    </message>
    <message>
        <source>%1 slips waiting</source>
        <translation>%1 Belege warten</translation>
    </message>
    <message>
        <source>: receipt not printed: </source>
        <translation>: Beleg nicht gedruckt: </translation>
    </message>
    <message>
        <source>, printing</source>
        <translation>, Druck läuft</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>%1 (read %2)</source>
        <translation>%1 (gelesen %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Waiting to resend</source>
        <translation>Wartet auf Senden</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>%1, next try %2</source>
        <translation>%1, nächster Versuch %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message>
        <source>%1 ends neither in .xml nor in .csv</source>
        <translation>%1 endet weder auf .xml noch auf .csv</translation>
    </message>
    <message>
        <source>the results cannot be read (%1)</source>
        <translation>die Ergebnisse sind nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsBar</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>ResultsListPage</name>
    <message>
        <source>Print receipt</source>
        <translation>Beleg drucken</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Neu senden</translation>
    </message>
    <message>
        <source>Send all unsent</source>
        <translation>Alle nachsenden</translation>
    </message>
    <message>
        <source>Correct number</source>
        <translation>Nummer ändern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>That result is no longer kept</source>
        <translation>Dieses Ergebnis ist nicht mehr gespeichert</translation>
    </message>
    <message>
        <source>That result was sent already</source>
        <translation>Dieses Ergebnis wurde schon gesendet</translation>
    </message>
    <message>
        <source>That result is being sent: wait for the answer</source>
        <translation>Dieses Ergebnis wird gerade gesendet: auf Antwort warten</translation>
    </message>
    <message>
        <source>A competitor number is needed first: &quot;Correct number&quot;</source>
        <translation>Zuerst ist eine Läufernummer nötig: „Nummer ändern“</translation>
    </message>
    <message>
        <source>Choose a result first</source>
        <translation>Zuerst ein Ergebnis wählen</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>IOF XML result list (*.xml)</source>
        <translation>Ergebnisliste IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>Readouts for results programs (*.csv)</source>
        <translation>Auslesedaten für Auswertung (*.csv)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Results exported to %1</source>
        <translation>Ergebnisse nach %1 exportiert</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <translation>Die Ergebnisse konnten nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>%1 results exported to %2</source>
        <translation>%1 Ergebnisse nach %2 exportiert</translation>
    </message>
</context>
<context>
    <name>ResultsStatus</name>
    <message>
        <source>%1 card skipped</source>
        <translation>%1 Chip übersprungen</translation>
    </message>
    <message>
        <source>%1 cards skipped</source>
        <translation>%1 Chips übersprungen</translation>
    </message>
    <message>
        <source>Unsent: %1</source>
        <translation>Offen: %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Next try %1</source>
        <translation>Neu um %1</translation>
    </message>
    <message>
        <source>next try %1</source>
        <translation>neu um %1</translation>
    </message>
    <message>
        <source>%1 result is not sent yet</source>
        <translation>%1 Ergebnis noch nicht gesendet</translation>
    </message>
    <message>
        <source>%1 results are not sent yet</source>
        <translation>%1 Ergebnisse noch nicht gesendet</translation>
    </message>
    <message>
        <source>%1 result sent, %2 not sent</source>
        <translation>%1 Ergebnis gesendet, %2 nicht gesendet</translation>
    </message>
    <message>
        <source>%1 results sent, %2 not sent</source>
        <translation>%1 Ergebnisse gesendet, %2 nicht gesendet</translation>
    </message>
    <message>
        <source>%1; %2 without a number: &quot;Correct number&quot; gives one</source>
        <extracomment>%1: how many were sent and not sent; %2: &quot;3 cards skipped&quot;</extracomment>
        <translation>%1; %2 ohne Nummer: „Nummer ändern“ vergibt eine</translation>
    </message>
    <message>
        <source>No. %1: sending</source>
        <translation>Nr. %1: wird gesendet</translation>
    </message>
    <message>
        <source>No. %1: sent</source>
        <translation>Nr. %1: gesendet</translation>
    </message>
    <message>
        <source>No. %1: waiting to resend</source>
        <translation>Nr. %1: wartet auf Senden</translation>
    </message>
    <message>
        <source>No. %1: rejected</source>
        <translation>Nr. %1: abgelehnt</translation>
    </message>
    <message>
        <source>Card skipped: give it a number under &quot;Results&quot;</source>
        <translation>Chip übersprungen: unter „Ergebnisse“ eine Nummer vergeben</translation>
    </message>
    <message>
        <source>No. %1: skipped, not sent</source>
        <translation>Nr. %1: übersprungen, nicht gesendet</translation>
    </message>
    <message>
        <source>Results from an earlier run wait to be sent: %1</source>
        <translation>Ergebnisse einer früheren Sitzung warten aufs Senden: %1</translation>
    </message>
    <message>
        <source>%1 result waits for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 Ergebnis wartet auf das Passwort: „Optionen“, eingeben, „Fertig“</translation>
    </message>
    <message>
        <source>%1 results wait for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 Ergebnisse warten auf das Passwort: „Optionen“, eingeben, „Fertig“</translation>
    </message>
    <message>
        <source>Results are not being kept: %1</source>
        <translation>Ergebnisse werden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 result is held in memory only</source>
        <translation>%1 Ergebnis nur im Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1 results are held in memory only</source>
        <translation>%1 Ergebnisse nur im Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>Slip</name>
    <message>
        <source>Receipt %1</source>
        <translation>Beleg %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Fehlt: %1</translation>
    </message>
    <message>
        <source>No finish</source>
        <translation>Kein Ziel</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Punched</source>
        <translatorcomment>check: column of the time of day of each punch; &quot;Uhrzeit&quot; (7 chars max)</translatorcomment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Leg</source>
        <translatorcomment>check: column of the time for the leg (split); &quot;Teil&quot; next to &quot;Gesamt&quot; - is there a better 7-char word?</translatorcomment>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Verein</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Result</source>
        <translatorcomment>check: label before the verdict (OK, Fehlt: 32...); &quot;Wertung&quot; chosen as &quot;Ergebnis&quot; is over 7 chars</translatorcomment>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>No punches</source>
        <translation>Keine Stempel</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Extra punches</source>
        <translation>Extra-Stempel</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Druck</translation>
    </message>
</context>
<context>
    <name>StationIndicator</name>
    <message>
        <source>Station: looking</source>
        <translation>Station: Suche</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Station verbunden</translation>
    </message>
    <message>
        <source>No station</source>
        <translation>Keine Station</translation>
    </message>
</context>
<context>
    <name>StationsChecklistPage</name>
    <message>
        <source>Import course</source>
        <translation>Bahnen laden</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Meldungen laden</translation>
    </message>
    <message>
        <source>Add Clearing</source>
        <translation>+ Löschstation</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Wettkampfname</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <translatorcomment>check: date field hint, German letters JJJJ-MM-TT (the entry itself stays ISO)</translatorcomment>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wettkampf</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Nichts wird gespeichert: %1</translation>
    </message>
    <message>
        <source>Cards given to two entries: %1</source>
        <translation>Chips an zwei Meldungen vergeben: %1</translation>
    </message>
    <message>
        <source>No course imported</source>
        <translation>Keine Bahn importiert</translation>
    </message>
    <message>
        <source>%1 cannot be programmed: %2</source>
        <translation>%1 nicht programmierbar: %2</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Replace the %1 stations of %2 with those of %3?</source>
        <translatorcomment>check: %2 taken as the event name (quoted), %3 is &quot;der importierten Bahn&quot; (dative after &quot;von&quot;)</translatorcomment>
        <translation>Die %1 Stationen von „%2“ durch die von %3 ersetzen?</translation>
    </message>
    <message>
        <source>the imported course</source>
        <translation>der importierten Bahn</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Replace the %1 entries of %2 with those of %3?</source>
        <translation>Die %1 Meldungen von „%2“ durch die von %3 ersetzen?</translation>
    </message>
    <message>
        <source>the imported list</source>
        <translation>der importierten Liste</translation>
    </message>
    <message>
        <source>Import course data</source>
        <translation>Bahndaten importieren</translation>
    </message>
    <message>
        <source>IOF XML course data (*.xml)</source>
        <translation>IOF XML Bahndaten (*.xml)</translation>
    </message>
    <message>
        <source>IOF XML start or entry list (*.xml)</source>
        <translation>IOF XML Start- oder Meldeliste (*.xml)</translation>
    </message>
    <message>
        <source>Export the stations</source>
        <translation>Stationen exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Stations exported to %1</source>
        <translation>Stationen nach %1 exportiert</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>the database file %1 was deleted</source>
        <translation>die Datenbankdatei %1 wurde gelöscht</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>die Datenbank ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>die Datenbank ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>die Datenbankdatei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>there is no database at %1</source>
        <translation>unter %1 gibt es keine Datenbank</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (libqt6sql6-sqlite) is not installed</source>
        <translation>der SQLite-Treiber von Qt (libqt6sql6-sqlite) ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ist nicht lesbar (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the database %1 is in use by another running copy of the program</source>
        <translation>die Datenbank %1 wird von einer anderen laufenden Instanz des Programms benutzt</translation>
    </message>
    <message>
        <source>the lock beside %1 cannot be written</source>
        <translation>die Sperrdatei neben %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>journal mode %1 instead of WAL</source>
        <translation>Journalmodus %1 statt WAL</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation>%1 ist nicht nutzbar (%2)</translation>
    </message>
    <message>
        <source>the courses cannot be kept</source>
        <translation>die Bahnen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the courses cannot be replaced</source>
        <translation>die Bahnen können nicht ersetzt werden</translation>
    </message>
    <message>
        <source>a course cannot be kept</source>
        <translation>eine Bahn kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a course assignment cannot be kept</source>
        <translation>eine Bahnzuteilung kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the entries cannot be kept</source>
        <translation>die Meldungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the entries cannot be replaced</source>
        <translation>die Meldungen können nicht ersetzt werden</translation>
    </message>
    <message>
        <source>an entry cannot be kept</source>
        <translation>eine Meldung kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the entries cannot be read</source>
        <translation>die Meldungen sind nicht lesbar</translation>
    </message>
    <message>
        <source>the event&apos;s stations cannot be kept</source>
        <translation>die Stationen des Wettkampfs können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a station cannot be kept</source>
        <translation>eine Station kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the stations cannot be replaced</source>
        <translation>die Stationen können nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the event cannot be kept</source>
        <translation>der Wettkampf kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the stations cannot be read</source>
        <translation>die Stationen sind nicht lesbar</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the operation journal cannot be made</source>
        <translation>das Vorgangsprotokoll kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the operation cannot be kept</source>
        <translation>der Vorgang kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the move of the PC clock cannot be kept</source>
        <translation>das Verstellen der PC-Uhr kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>the operation journal cannot be read</source>
        <translation>das Vorgangsprotokoll ist nicht lesbar</translation>
    </message>
    <message>
        <source>the receipt queue cannot be kept</source>
        <translation>die Beleg-Warteschlange kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a slip cannot be queued</source>
        <translation>ein Beleg kann nicht eingereiht werden</translation>
    </message>
    <message>
        <source>old slips cannot be dropped</source>
        <translation>alte Belege können nicht verworfen werden</translation>
    </message>
    <message>
        <source>the waiting slips cannot be read</source>
        <translation>die wartenden Belege sind nicht lesbar</translation>
    </message>
    <message>
        <source>a printed slip cannot be noted</source>
        <translation>ein gedruckter Beleg kann nicht vermerkt werden</translation>
    </message>
    <message>
        <source>a failed print cannot be noted</source>
        <translation>ein Druckfehler kann nicht vermerkt werden</translation>
    </message>
    <message>
        <source>the waiting slips cannot be dropped</source>
        <translation>die wartenden Belege können nicht verworfen werden</translation>
    </message>
    <message>
        <source>the results table cannot be made</source>
        <translation>die Ergebnistabelle kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>results cannot be kept</source>
        <translation>Ergebnisse können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a result cannot be kept</source>
        <translation>ein Ergebnis kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>an outcome cannot be kept</source>
        <translation>ein Vorgangsergebnis kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a result cannot be readdressed</source>
        <translation>ein Ergebnis kann keinem neuen Host zugeordnet werden</translation>
    </message>
    <message>
        <source>a number cannot be corrected</source>
        <translation>eine Nummer kann nicht korrigiert werden</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>External reader mode</source>
        <translation>Modus externer Leser</translation>
    </message>
    <message>
        <source>Controls</source>
        <translatorcomment>check: title of the column holding the grid of controls punched on the card read (not UI controls)</translatorcomment>
        <translation>Posten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Allow to read number from card</source>
        <translation>Nummer vom Chip lesen erlauben</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>http:// sends the password unencrypted: https:// protects it</source>
        <translation>http:// sendet das Passwort unverschlüsselt: https:// schützt es</translation>
    </message>
    <message>
        <source>With an http:// host the password travels unencrypted: anyone on the network can read it. An https:// host protects it.</source>
        <translation>Bei einem http://-Host geht das Passwort unverschlüsselt: jeder im Netzwerk kann es lesen. Ein https://-Host schützt es.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Hide</source>
        <translatorcomment>check: &quot;Fertig&quot; (done) instead of &quot;Ausblenden&quot;, which is too long; closes the settings and restarts the reader</translatorcomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Waiting for card</source>
        <translation>Warte auf Chip</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Lese Chip</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>Nr. eingeben</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Event stations</source>
        <translation>Stationsliste</translation>
    </message>
    <message>
        <source>Hardware Setup</source>
        <translation>Hardware-Setup</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translatorcomment>check: column header shortened to &quot;Einstellen&quot; (program a station); &quot;Set Card&quot; column is &quot;Chip&quot;</translatorcomment>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Check Units</source>
        <translation>Stationstest</translation>
    </message>
    <message>
        <source>Set Card</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>   Control</source>
        <translation>   Posten</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Hochzählen</translation>
    </message>
    <message>
        <source>   Clearing</source>
        <translation>   Löschen</translation>
    </message>
    <message>
        <source>   Start</source>
        <translation>   Start</translation>
    </message>
    <message>
        <source>   Finish</source>
        <translation>   Ziel</translation>
    </message>
    <message>
        <source>   Advanced</source>
        <translation>   Erweitert</translation>
    </message>
    <message>
        <source>   Operation log</source>
        <translation>   Protokoll</translation>
    </message>
    <message>
        <source>   External reader</source>
        <translation>   Externer Leser</translation>
    </message>
    <message>
        <source>   Active Mode On</source>
        <translation>   Aktivmodus ein</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Aktivmodus aus</translation>
    </message>
    <message>
        <source>   Reset / Battery check</source>
        <translation>   Reset / Batterietest</translation>
    </message>
    <message>
        <source>Simple commands</source>
        <translation>Einfache Befehle</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translatorcomment>check: &quot;Setzen&quot; so it fits the 66 px button (Simple commands); the same text is the big &quot;write number&quot; button of the card column</translatorcomment>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piep</translation>
    </message>
    <message>
        <source>   Show main settings</source>
        <translation>   Haupteinstellungen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translatorcomment>check: check box &quot;write and clear the whole card&quot; - taken as &quot;Chip löschen&quot;</translatorcomment>
        <translation>Chip löschen</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>%1 punch copied to the clipboard</source>
        <translation>%1 Stempel in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>%1 punches copied to the clipboard</source>
        <translation>%1 Stempel in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>%1 punch saved to %2</source>
        <translation>%1 Stempel in %2 gespeichert</translation>
    </message>
    <message>
        <source>%1 punches saved to %2</source>
        <translation>%1 Stempel in %2 gespeichert</translation>
    </message>
    <message>
        <source>Ask before overwriting punches</source>
        <translation>Vor Überschreiben fragen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Read failed, retrying</source>
        <translation>Lesefehler, neuer Versuch</translation>
    </message>
    <message>
        <source>Type the number and press Enter, or &quot;Skip card&quot;</source>
        <translation>Nummer eingeben, Enter oder „Überspringen“</translation>
    </message>
    <message>
        <source>Reader stopped while the settings are open: &quot;Hide&quot; starts it</source>
        <translation>Leser angehalten: „Fertig“ startet ihn</translation>
    </message>
    <message>
        <source>Reader stopped: &quot;Show settings&quot;, then &quot;Hide&quot; starts it</source>
        <translation>Leser angehalten: „Optionen“, dann startet „Fertig“ ihn</translation>
    </message>
    <message>
        <source>Reader running, but no station: plug the master station in</source>
        <translation>Leser läuft, aber keine Station: Masterstation anschließen</translation>
    </message>
    <message>
        <source>The last card was not read whole: lay it on the station again</source>
        <translation>Letzter Chip nicht vollständig gelesen: erneut auf die Station legen</translation>
    </message>
    <message>
        <source>Reader running: cards are read as they come</source>
        <translation>Leser läuft: Chips werden laufend gelesen</translation>
    </message>
    <message>
        <source>A number is needed: type it, then Enter</source>
        <translation>Nummer nötig: eingeben, dann Enter</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Nur für diese Sitzung, wird nicht gespeichert</translation>
    </message>
    <message>
        <source>Receipt queued for printing</source>
        <translation>Beleg zum Druck eingereiht</translation>
    </message>
    <message>
        <source>: &quot;Receipts&quot; under &quot;Show settings&quot;</source>
        <translation>: „Belege“ unter „Optionen“</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Beleg nicht gedruckt: %1</translation>
    </message>
    <message>
        <source>%1. Exit anyway?</source>
        <translation>%1. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Exit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>   Language</source>
        <translation>   Sprache</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>no start punch or start time: %1</source>
        <translation>weder Startstempel noch Startzeit: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>fehlt %1</translation>
    </message>
    <message>
        <source>no finish</source>
        <translation>kein Ziel</translation>
    </message>
    <message>
        <source>check by hand</source>
        <translation>von Hand prüfen</translation>
    </message>
    <message>
        <source>no course</source>
        <translation>keine Bahn</translation>
    </message>
    <message>
        <source>not in the entries</source>
        <translation>nicht gemeldet</translation>
    </message>
</context>
</TS>
