<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Card</name>
    <message>
        <source>Card %1</source>
        <translation>Bricka %1</translation>
    </message>
    <message>
        <source>This card</source>
        <translation>Brickan</translation>
    </message>
    <message>
        <source>%1 holds %2 punch that was not read out. Overwrite?</source>
        <translation>%1 har %2 stämpling som inte lästs av. Skriva över?</translation>
    </message>
    <message>
        <source>%1 holds %2 punches that were not read out. Overwrite?</source>
        <translation>%1 har %2 stämplingar som inte lästs av. Skriva över?</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan inte skapa filen &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <source>%1 of %2 programmed, %3 failed</source>
        <translation>%1 av %2 programmerade, %3 fel</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Nollställ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Control %1</source>
        <translation>Kontroll %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>%1 (unit of control %2)</source>
        <translation>%1 (enhet för kontroll %2)</translation>
    </message>
    <message>
        <source>not yet programmed</source>
        <translation>ej programmerad ännu</translation>
    </message>
    <message>
        <source>cannot be programmed: %1</source>
        <translation>kan inte programmeras: %1</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2; clock set before the PC clock moved</source>
        <translation>programmerad %1, klockan ställd på %2; ställd innan datorklockan ändrades</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2</source>
        <translation>programmerad %1, klockan ställd på %2</translation>
    </message>
    <message>
        <source>last try failed: %1</source>
        <translation>senast misslyckat: %1</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>the kernel&apos;s clock cannot be read (%1)</source>
        <translation>kärnans klocka kan inte läsas (%1)</translation>
    </message>
    <message>
        <source>the Windows Time service</source>
        <translation>tjänsten Windows Time</translation>
    </message>
    <message>
        <source>%1 cannot be asked (%2)</source>
        <translation>%1 kan inte tillfrågas (%2)</translation>
    </message>
    <message>
        <source>%1 is not running</source>
        <translation>%1 körs inte</translation>
    </message>
    <message>
        <source>%1 did not answer (error %2)</source>
        <translation>%1 svarade inte (fel %2)</translation>
    </message>
    <message>
        <source>w32time.dll is not there</source>
        <translation>w32time.dll saknas</translation>
    </message>
    <message>
        <source>w32time.dll has no W32TimeQueryStatus</source>
        <translation>w32time.dll saknar W32TimeQueryStatus</translation>
    </message>
    <message>
        <source>its status came in an unknown form</source>
        <translation>dess status kom i okänd form</translation>
    </message>
    <message>
        <source>this system&apos;s time service is not asked</source>
        <translation>systemets tidtjänst tillfrågas inte</translation>
    </message>
    <message>
        <source>PC clock synchronized (estimated error %1 ms)</source>
        <translation>Datorklockan synkad (uppskattat fel %1 ms)</translation>
    </message>
    <message>
        <source>PC clock synchronized</source>
        <translation>Datorklockan synkad</translation>
    </message>
    <message>
        <source>PC clock not synchronized</source>
        <translation>Datorklockan ej synkad</translation>
    </message>
    <message>
        <source>PC clock state unknown: %1</source>
        <translation>Datorklockans status okänd: %1</translation>
    </message>
    <message>
        <source>PC clock not synchronized: stations take their time from it</source>
        <translation>Datorklockan ej synkad: stationerna tar sin tid från den</translation>
    </message>
    <message>
        <source>PC clock not known to be synchronized: stations take their time from it</source>
        <translation>Okänt om datorklockan är synkad: stationerna tar sin tid från den</translation>
    </message>
    <message>
        <source>PC clock moved %1%2 s at %3</source>
        <translation>Datorklockan ändrad %1%2 s kl. %3</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>course data</source>
        <translation>bandata</translation>
    </message>
    <message>
        <source>the file lists more than %1 controls</source>
        <translation>filen har fler än %1 kontroller</translation>
    </message>
    <message>
        <source>the file lists more than %1 courses</source>
        <translation>filen har fler än %1 banor</translation>
    </message>
    <message>
        <source>a course lists more than %1 controls</source>
        <translation>en bana har fler än %1 kontroller</translation>
    </message>
    <message>
        <source>the file lists more than %1 course assignments</source>
        <translation>filen har fler än %1 bantilldelningar</translation>
    </message>
    <message>
        <source>the course data lists no controls</source>
        <translation>bandata saknar kontroller</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>en tävling utan namn</translation>
    </message>
    <message>
        <source>%1, %2, %3 from %4, %5</source>
        <translation>%1, %2, %3 från %4, %5</translation>
    </message>
    <message>
        <source>%1 control</source>
        <translation>%1 kontroll</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 kontroller</translation>
    </message>
    <message>
        <source>%1 start</source>
        <translation>%1 start</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 starter</translation>
    </message>
    <message>
        <source>%1 finish</source>
        <translation>%1 mål</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 mål</translation>
    </message>
    <message>
        <source>%1 course</source>
        <translation>%1 bana</translation>
    </message>
    <message>
        <source>%1 courses</source>
        <translation>%1 banor</translation>
    </message>
    <message>
        <source>code 0 marks an empty punch record: its punches would never be read</source>
        <translation>kod 0 betyder en tom stämplingspost: dess stämplingar skulle aldrig läsas</translation>
    </message>
    <message>
        <source>code %1 does not fit: stations take codes up to %2</source>
        <translation>kod %1 passar inte: stationer tar koder upp till %2</translation>
    </message>
    <message>
        <source>code %1 is the Start station&apos;s role code</source>
        <translation>kod %1 är startstationens rollkod</translation>
    </message>
    <message>
        <source>code %1 is the Finish station&apos;s role code</source>
        <translation>kod %1 är målstationens rollkod</translation>
    </message>
    <message>
        <source>code %1 is the Clearing station&apos;s role code</source>
        <translation>kod %1 är nollställningsstationens rollkod</translation>
    </message>
    <message>
        <source>code %1 is the mark that number writing leaves on a card</source>
        <translation>kod %1 är märket som nummerskrivning lämnar på en bricka</translation>
    </message>
    <message>
        <source>the control has no Id</source>
        <translation>kontrollen saknar Id</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 är inte ett tal</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>a start list or an entry list</source>
        <translation>en startlista eller anmälningslista</translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation>filen har fler än %1 anmälningar</translation>
    </message>
    <message>
        <source>the start list lists no entries</source>
        <translation>startlistan saknar deltagare</translation>
    </message>
    <message>
        <source>the entry list lists no entries</source>
        <translation>anmälningslistan saknar anmälningar</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>en tävling utan namn</translation>
    </message>
    <message>
        <source>%1 in %2 from %3</source>
        <translation>%1 i %2 från %3</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 anmälan</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 anmälningar</translation>
    </message>
    <message>
        <source>%1 class</source>
        <translation>%1 klass</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>%1 klasser</translation>
    </message>
    <message>
        <source>%1, %2 given to two entries</source>
        <translatorcomment>check: what %1 and %2 are is unclear</translatorcomment>
        <translation>%1, %2 på två anmälningar</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 bricka</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 brickor</translation>
    </message>
    <message>
        <source>Written: %1, %2, %3</source>
        <translation>Skrivet: %1, %2, %3</translation>
    </message>
    <message>
        <source>Written: %1, not in the entries</source>
        <translation>Skrivet: %1, ej anmäld</translation>
    </message>
    <message>
        <source>%1. %2 is on another card too: one of them must be written again</source>
        <translation>%1. %2 finns även på en annan bricka: en av dem måste skrivas om</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Exporting to %1</source>
        <translation>Exporterar till %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>filen är större än %1 MB</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>filen kan inte läsas (%1)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 has no namespace (IOF XML 2.0 or another format)</source>
        <translation>inte IOF XML 3.0: rotelementet %1 saknar namnrymd (IOF XML 2.0 eller annat format)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 is in the namespace %2</source>
        <translation>inte IOF XML 3.0: rotelementet %1 ligger i namnrymden %2</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: iofVersion is &quot;%1&quot;</source>
        <translation>inte IOF XML 3.0: iofVersion är &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not %1: the file is an IOF %2</source>
        <translation>inte %1: filen är en IOF %2</translation>
    </message>
    <message>
        <source>the file has a document type declaration, which IOF XML never has; it is not read</source>
        <translation>filen har en dokumenttypsdeklaration, vilket IOF XML aldrig har; den läses inte</translation>
    </message>
    <message>
        <source>the file nests elements deeper than %1 levels</source>
        <translation>filen nästlar element djupare än %1 nivåer</translation>
    </message>
    <message>
        <source>not XML: %1 at line %2</source>
        <translation>inte XML: %1 på rad %2</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Gäller denna körning, sparas inte</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read without a number)</source>
        <translation>Nummer för brickan läst %1 (läst utan nummer)</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read as %2)</source>
        <translation>Nummer för brickan läst %1 (läst som %2)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Active Mode On</source>
        <translation>Aktivt läge på</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Aktivt läge av</translation>
    </message>
    <message>
        <source>Reset / Battery check</source>
        <translation>Återställ / Batteritest</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Ställ in enhet</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formatera</translation>
    </message>
    <message>
        <source>Read cell</source>
        <translation>Läs cell</translation>
    </message>
    <message>
        <source>Write cell</source>
        <translation>Skriv cell</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pip</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Läsare</translation>
    </message>
</context>
<context>
    <name>OperationLogPage</name>
    <message>
        <source>moved %1%2 s</source>
        <extracomment>The PC clock moved: %1 is &quot;+&quot; for forward or nothing, %2 the seconds (negative for back)</extracomment>
        <translation>ändrad %1%2 s</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>All outcomes</source>
        <translation>Alla utfall</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Alla åtgärder</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Startad</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Target time</source>
        <translation>Inställd tid</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Deltagare</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Orsak</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alla dagar</translation>
    </message>
    <message>
        <source>no local database</source>
        <translation>ingen lokal databas</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Inget sparas: %1</translation>
    </message>
    <message>
        <source>Nothing is kept to export</source>
        <translation>Inget sparat att exportera</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Control %1</source>
        <translation>Kontroll %1</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Nollställ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>%1 punch</source>
        <translation>%1 stämpling</translation>
    </message>
    <message>
        <source>%1 punches</source>
        <translation>%1 stämplingar</translation>
    </message>
    <message>
        <source>%1 set for %2</source>
        <translatorcomment>check: meaning of %2 unclear (time? event?)</translatorcomment>
        <translation>%1 inställd för %2</translation>
    </message>
    <message>
        <source>Card read: %1</source>
        <translation>Bricka läst: %1</translation>
    </message>
    <message>
        <source>Card %1 written</source>
        <translation>Bricka %1 skriven</translation>
    </message>
    <message>
        <source>Card %1 formatted</source>
        <translation>Bricka %1 formaterad</translation>
    </message>
    <message>
        <source>Card formatted</source>
        <translation>Bricka formaterad</translation>
    </message>
    <message>
        <source>%1 card written</source>
        <translation>%1-bricka skriven</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Cell %1: %2</translation>
    </message>
    <message>
        <source>Cell %1 written</source>
        <translation>Cell %1 skriven</translation>
    </message>
    <message>
        <source>Beep sent</source>
        <translation>Pip skickat</translation>
    </message>
    <message>
        <source>Card %1 read: %2</source>
        <translation>Bricka %1 läst: %2</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 ej inställd</translation>
    </message>
    <message>
        <source>Card not read</source>
        <translation>Bricka ej läst</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Ej skriven</translation>
    </message>
    <message>
        <source>Not formatted</source>
        <translation>Ej formaterad</translation>
    </message>
    <message>
        <source>%1 card not written</source>
        <translation>%1-bricka ej skriven</translation>
    </message>
    <message>
        <source>Cell %1 not read</source>
        <translation>Cell %1 ej läst</translation>
    </message>
    <message>
        <source>Cell %1 not written</source>
        <translation>Cell %1 ej skriven</translation>
    </message>
    <message>
        <source>No beep</source>
        <translation>Inget pip</translation>
    </message>
    <message>
        <source>no station found</source>
        <translation>ingen station hittad</translation>
    </message>
    <message>
        <source>the station could not be opened</source>
        <translation>stationen kunde inte öppnas</translation>
    </message>
    <message>
        <source>the station could not be opened (%1)</source>
        <translation>stationen kunde inte öppnas (%1)</translation>
    </message>
    <message>
        <source>%1; is the udev rule 70-tovra-k7.rules installed?</source>
        <translation>%1; är udev-regeln 70-tovra-k7.rules installerad?</translation>
    </message>
    <message>
        <source>the station is busy with another operation</source>
        <translation>stationen är upptagen med en annan åtgärd</translation>
    </message>
    <message>
        <source>no card on the station</source>
        <translation>ingen bricka på stationen</translation>
    </message>
    <message>
        <source>card taken away at cell %1</source>
        <translation>brickan togs bort vid cell %1</translation>
    </message>
    <message>
        <source>no reply at cell %1</source>
        <translation>inget svar vid cell %1</translation>
    </message>
    <message>
        <source>a reply that did not belong at cell %1</source>
        <translation>felaktigt svar vid cell %1</translation>
    </message>
    <message>
        <source>read back %1 instead of %2 at cell %3</source>
        <translation>läste tillbaka %1 i stället för %2 vid cell %3</translation>
    </message>
    <message>
        <source>station unplugged at cell %1</source>
        <translation>stationen urkopplad vid cell %1</translation>
    </message>
    <message>
        <source>the station did not take the beep</source>
        <translation>stationen tog inte emot pipet</translation>
    </message>
    <message>
        <source>number out of range (0 to %1)</source>
        <translation>ogiltigt nummer (0 till %1)</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>ogiltigt nummer</translation>
    </message>
    <message>
        <source>number %1 out of range (0 to %2)</source>
        <translation>ogiltigt nummer %1 (0 till %2)</translation>
    </message>
    <message>
        <source>number %1 out of range</source>
        <translation>ogiltigt nummer %1</translation>
    </message>
    <message>
        <source>its punches were not read out</source>
        <translation>dess stämplingar har inte lästs av</translation>
    </message>
    <message>
        <source>Setting %1</source>
        <translation>Ställer in %1</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Läser bricka</translation>
    </message>
    <message>
        <source>Writing card %1</source>
        <translation>Skriver bricka %1</translation>
    </message>
    <message>
        <source>Formatting card</source>
        <translation>Formaterar bricka</translation>
    </message>
    <message>
        <source>Writing %1 card</source>
        <translation>Skriver %1-bricka</translation>
    </message>
    <message>
        <source>Reading cell %1</source>
        <translation>Läser cell %1</translation>
    </message>
    <message>
        <source>Writing cell %1</source>
        <translation>Skriver cell %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or off?)</source>
        <translation>skrivaren på %1 tog emot %2 av %3 byte och inte mer i tid (slut på papper, eller avstängd?)</translation>
    </message>
    <message>
        <source>there is no printer at %1 (unplugged?)</source>
        <translation>det finns ingen skrivare på %1 (urkopplad?)</translation>
    </message>
    <message>
        <source>no printer is connected at %1</source>
        <translation>ingen skrivare är ansluten på %1</translation>
    </message>
    <message>
        <source>%1 cannot be written by this user (for a USB printer: the group lp)</source>
        <translation>%1 kan inte skrivas av denna användare (för en USB-skrivare: gruppen lp)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a printer (for PDF files: pdf:%1)</source>
        <translation>%1 är en mapp, inte en skrivare (för PDF-filer: pdf:%1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 kan inte öppnas (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 went away during the slip</source>
        <translation>skrivaren på %1 försvann under utskriften</translation>
    </message>
    <message>
        <source>the printer at %1 failed (%2)</source>
        <translation>fel i skrivaren på %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be opened (%2)</source>
        <translation>skrivaren på %1 kan inte öppnas (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mappen %1 kan inte skapas</translation>
    </message>
    <message>
        <source>no file can be written in %1 (%2)</source>
        <translation>ingen fil kan skrivas i %1 (%2)</translation>
    </message>
    <message>
        <source>the slip cannot be written in %1 (%2)</source>
        <translation>kvittot kan inte skrivas i %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 refused the connection (is it on?)</source>
        <translation>skrivaren på %1 vägrade anslutningen (är den på?)</translation>
    </message>
    <message>
        <source>no host is known as %1</source>
        <translation>värden %1 är okänd</translation>
    </message>
    <message>
        <source>the printer at %1 did not answer within %2 s</source>
        <translation>skrivaren på %1 svarade inte inom %2 s</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be reached (%2)</source>
        <translation>skrivaren på %1 kan inte nås (%2)</translation>
    </message>
    <message>
        <source>the printer at %1: %2</source>
        <translation>skrivaren på %1: %2</translation>
    </message>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or busy?)</source>
        <translation>skrivaren på %1 tog emot %2 av %3 byte och inte mer i tid (slut på papper, eller upptagen?)</translation>
    </message>
    <message>
        <source>the printer at %1 closed the connection during the slip</source>
        <translation>skrivaren på %1 stängde anslutningen under utskriften</translation>
    </message>
    <message>
        <source>the printer did not finish the slip within %1 s</source>
        <translation>skrivaren blev inte klar med kvittot inom %1 s</translation>
    </message>
    <message>
        <source>no receipt printer is set</source>
        <translation>ingen kvittoskrivare är vald</translation>
    </message>
    <message>
        <source>no fixed-pitch font can be drawn</source>
        <translation>inget typsnitt med fast bredd kan ritas</translation>
    </message>
    <message>
        <source>the page cannot be started</source>
        <translation>sidan kan inte påbörjas</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>sidan kan inte avslutas</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be opened (%2)</source>
        <translation>skrivaren &quot;%1&quot; kan inte öppnas (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; takes no document (%2)</source>
        <translation>skrivaren &quot;%1&quot; tar inte emot dokument (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed (%2)</source>
        <translation>fel i skrivaren &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; took %2 of %3 bytes</source>
        <translation>skrivaren &quot;%1&quot; tog emot %2 av %3 byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: printing raw to a printer by name needs the Windows spooler; here give its device file or tcp:// address</source>
        <translation>&quot;%1&quot;: rå utskrift till en skrivare via namn kräver Windows utskriftshanterare; ange här dess enhetsfil eller tcp://-adress</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>det finns ingen skrivare som heter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;: %2</source>
        <translation>skrivaren &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed</source>
        <translation>fel i skrivaren &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this build prints to no system printer; give raw:%1</source>
        <translation>&quot;%1&quot;: denna version skriver inte till systemskrivare; ange raw:%1</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>The host refused the connection.</source>
        <translation>Värden vägrade anslutningen.</translation>
    </message>
    <message>
        <source>The host was not found.</source>
        <translation>Värden hittades inte.</translation>
    </message>
    <message>
        <source>The host closed the connection without an answer.</source>
        <translation>Värden stängde anslutningen utan svar.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Värden svarade inte i tid.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1 with a reply page larger than 1 MiB.</source>
        <translation>Värden svarade HTTP %1 med en svarssida större än 1 MiB.</translation>
    </message>
    <message>
        <source>The host&apos;s reply was larger than 1 MiB.</source>
        <translation>Värdens svar var större än 1 MiB.</translation>
    </message>
    <message>
        <source>The host sent the result on to another address (%1); it was not followed.</source>
        <translation>Värden skickade resultatet vidare till en annan adress (%1); det följdes inte.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1.</source>
        <translation>Värden svarade HTTP %1.</translation>
    </message>
    <message>
        <source>The host&apos;s reply page is too large or too complex to show as a page. Its text:

</source>
        <translation>Värdens svarssida är för stor eller för komplex för att visas som sida. Dess text:

</translation>
    </message>
    <message>
        <source>The result could not be sent</source>
        <translation>Resultatet kunde inte skickas</translation>
    </message>
    <message>
        <source>The result was sent</source>
        <translation>Resultatet skickades</translation>
    </message>
    <message>
        <source>Only http and https addresses that name a host can take a result.</source>
        <translation>Bara http- och https-adresser med ett värdnamn kan ta emot resultat.</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>PC858 (Western Europe, with €)</source>
        <translation>PC858 (Västeuropa, med €)</translation>
    </message>
    <message>
        <source>PC850 (Western Europe)</source>
        <translation>PC850 (Västeuropa)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western Europe)</source>
        <translation>Windows-1252 (Västeuropa)</translation>
    </message>
    <message>
        <source>PC852 (Central Europe)</source>
        <translation>PC852 (Centraleuropa)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central Europe)</source>
        <translation>Windows-1250 (Centraleuropa)</translation>
    </message>
    <message>
        <source>PC437 (USA, the usual factory setting)</source>
        <translation>PC437 (USA, vanlig fabriksinställning)</translation>
    </message>
    <message>
        <source>ASCII only (letters transliterated)</source>
        <translation>Bara ASCII (bokstäver omskrivna)</translation>
    </message>
    <message>
        <source>nothing follows the kind of destination</source>
        <translation>inget följer efter måltypen</translation>
    </message>
    <message>
        <source>%1 is not a network printer&apos;s address (tcp://host:port)</source>
        <translation>%1 är inte en nätverksskrivares adress (tcp://host:port)</translation>
    </message>
    <message>
        <source>a network printer&apos;s address is tcp://host:port and nothing more</source>
        <translation>en nätverksskrivares adress är tcp://host:port och inget mer</translation>
    </message>
    <message>
        <source>the port of %1 is not one from 1 to 65535</source>
        <translation>porten i %1 ligger inte mellan 1 och 65535</translation>
    </message>
    <message>
        <source>%1: only tcp:// addresses are printers</source>
        <translation>%1: bara tcp://-adresser är skrivare</translation>
    </message>
    <message>
        <source>no receipt printer</source>
        <translation>ingen kvittoskrivare</translation>
    </message>
    <message>
        <source>network printer %1:%2</source>
        <translation>nätverksskrivare %1:%2</translation>
    </message>
    <message>
        <source>printer device %1</source>
        <translation>skrivarenhet %1</translation>
    </message>
    <message>
        <source>PDF files in %1</source>
        <translation>PDF-filer i %1</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot;</source>
        <translation>skrivare &quot;%1&quot;</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; (raw)</source>
        <translation>skrivare &quot;%1&quot; (rå)</translation>
    </message>
</context>
<context>
    <name>ReceiptsBinding</name>
    <message>
        <source>Test slip</source>
        <translation>Testkvitto</translation>
    </message>
    <message>
        <source>No receipt printer is set</source>
        <translation>Ingen kvittoskrivare vald</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Kvitto ej utskrivet: %1</translation>
    </message>
    <message>
        <source>that result is no longer kept</source>
        <translation>resultatet finns inte längre kvar</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Print test slip</source>
        <translation>Testutskrift</translation>
    </message>
    <message>
        <source>Print waiting now</source>
        <translation>Skriv ut väntande</translation>
    </message>
    <message>
        <source>Drop waiting</source>
        <translation>Släng väntande</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>%1 mm, %2 characters</source>
        <translation>%1 mm, %2 tecken</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>none: no receipts</source>
        <translation>ingen: inga kvitton</translation>
    </message>
    <message>
        <source>tcp://192.168.1.20:9100, /dev/usb/lp0, a folder for PDF files, raw:NAME or a printer&apos;s name</source>
        <translation>tcp://192.168.1.20:9100, /dev/usb/lp0, en mapp för PDF-filer, raw:NAME eller skrivarens namn</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tecken</translation>
    </message>
    <message>
        <source>A receipt after each readout</source>
        <translation>Kvitto efter varje avläsning</translation>
    </message>
    <message>
        <source>Test slip queued for printing</source>
        <translation>Testkvitto köat för utskrift</translation>
    </message>
    <message>
        <source>1 slip dropped</source>
        <translation>1 kvitto slängt</translation>
    </message>
    <message>
        <source>%1 slips dropped</source>
        <translation>%1 kvitton slängda</translation>
    </message>
    <message>
        <source> (given for this run)</source>
        <translation> (för denna körning)</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Gäller denna körning, sparas inte</translation>
    </message>
    <message>
        <source>1 slip waiting</source>
        <translation>1 kvitto väntar</translation>
    </message>
    <message>
        <source>%1 slips waiting</source>
        <translation>%1 kvitton väntar</translation>
    </message>
    <message>
        <source>: receipt not printed: </source>
        <translation>: kvitto ej utskrivet: </translation>
    </message>
    <message>
        <source>, printing</source>
        <translation>, skriver ut</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>%1 (read %2)</source>
        <translation>%1 (läst %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Waiting to resend</source>
        <translation>Väntar på omsändning</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickad</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Avvisad</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translatorcomment>check: Överhoppad longer than English; Skippad colloquial</translatorcomment>
        <translation>Överhoppad</translation>
    </message>
    <message>
        <source>%1, next try %2</source>
        <translation>%1, nytt försök %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Löptid</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Stämpl.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Senaste fel</translation>
    </message>
    <message>
        <source>%1 ends neither in .xml nor in .csv</source>
        <translation>%1 slutar varken på .xml eller .csv</translation>
    </message>
    <message>
        <source>the results cannot be read (%1)</source>
        <translation>resultaten kan inte läsas (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kan inte skrivas (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsBar</name>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
</context>
<context>
    <name>ResultsListPage</name>
    <message>
        <source>Print receipt</source>
        <translation>Skriv ut kvitto</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Skicka igen</translation>
    </message>
    <message>
        <source>Send all unsent</source>
        <translation>Skicka alla osända</translation>
    </message>
    <message>
        <source>Correct number</source>
        <translation>Rätta nummer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>That result is no longer kept</source>
        <translation>Resultatet finns inte längre kvar</translation>
    </message>
    <message>
        <source>That result was sent already</source>
        <translation>Resultatet är redan skickat</translation>
    </message>
    <message>
        <source>That result is being sent: wait for the answer</source>
        <translation>Resultatet skickas: vänta på svar</translation>
    </message>
    <message>
        <source>A competitor number is needed first: &quot;Correct number&quot;</source>
        <translation>Ett deltagarnummer behövs först: &quot;Rätta nummer&quot;</translation>
    </message>
    <message>
        <source>Choose a result first</source>
        <translation>Välj ett resultat först</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>IOF XML result list (*.xml)</source>
        <translation>IOF XML resultatlista (*.xml)</translation>
    </message>
    <message>
        <source>Readouts for results programs (*.csv)</source>
        <translation>Avläsningar för resultatprogram (*.csv)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exportera resultat</translation>
    </message>
    <message>
        <source>Results exported to %1</source>
        <translation>Resultat exporterade till %1</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <translation>Resultaten kunde inte exporteras: %1</translation>
    </message>
    <message>
        <source>%1 results exported to %2</source>
        <translation>%1 resultat exporterade till %2</translation>
    </message>
</context>
<context>
    <name>ResultsStatus</name>
    <message>
        <source>%1 card skipped</source>
        <translation>%1 bricka överhoppad</translation>
    </message>
    <message>
        <source>%1 cards skipped</source>
        <translation>%1 brickor överhoppade</translation>
    </message>
    <message>
        <source>Unsent: %1</source>
        <translation>Osända: %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Avvisade: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Överhoppade: %1</translation>
    </message>
    <message>
        <source>Next try %1</source>
        <translation>Igen %1</translation>
    </message>
    <message>
        <source>next try %1</source>
        <translation>igen %1</translation>
    </message>
    <message>
        <source>%1 result is not sent yet</source>
        <translation>%1 resultat är inte skickat än</translation>
    </message>
    <message>
        <source>%1 results are not sent yet</source>
        <translation>%1 resultat är inte skickade än</translation>
    </message>
    <message>
        <source>%1 result sent, %2 not sent</source>
        <translation>%1 resultat skickat, %2 osända</translation>
    </message>
    <message>
        <source>%1 results sent, %2 not sent</source>
        <translation>%1 resultat skickade, %2 osända</translation>
    </message>
    <message>
        <source>%1; %2 without a number: &quot;Correct number&quot; gives one</source>
        <extracomment>%1: how many were sent and not sent; %2: &quot;3 cards skipped&quot;</extracomment>
        <translation>%1; %2 utan nummer: &quot;Rätta nummer&quot; ger ett</translation>
    </message>
    <message>
        <source>No. %1: sending</source>
        <translation>Nr %1: skickas</translation>
    </message>
    <message>
        <source>No. %1: sent</source>
        <translation>Nr %1: skickat</translation>
    </message>
    <message>
        <source>No. %1: waiting to resend</source>
        <translation>Nr %1: väntar på omsändning</translation>
    </message>
    <message>
        <source>No. %1: rejected</source>
        <translation>Nr %1: avvisat</translation>
    </message>
    <message>
        <source>Card skipped: give it a number under &quot;Results&quot;</source>
        <translation>Bricka överhoppad: ge den ett nummer under &quot;Resultat&quot;</translation>
    </message>
    <message>
        <source>No. %1: skipped, not sent</source>
        <translation>Nr %1: överhoppat, ej skickat</translation>
    </message>
    <message>
        <source>Results from an earlier run wait to be sent: %1</source>
        <translation>Resultat från en tidigare körning väntar på att skickas: %1</translation>
    </message>
    <message>
        <source>%1 result waits for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 resultat väntar på lösenordet: &quot;Inställningar&quot;, skriv det, &quot;Dölj&quot;</translation>
    </message>
    <message>
        <source>%1 results wait for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 resultat väntar på lösenordet: &quot;Inställningar&quot;, skriv det, &quot;Dölj&quot;</translation>
    </message>
    <message>
        <source>Results are not being kept: %1</source>
        <translation>Resultat sparas inte: %1</translation>
    </message>
    <message>
        <source>%1 result is held in memory only</source>
        <translation>%1 resultat finns bara i minnet</translation>
    </message>
    <message>
        <source>%1 results are held in memory only</source>
        <translation>%1 resultat finns bara i minnet</translation>
    </message>
</context>
<context>
    <name>Slip</name>
    <message>
        <source>Receipt %1</source>
        <translation>Kvitto %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Saknas: %1</translation>
    </message>
    <message>
        <source>No finish</source>
        <translation>Inget mål</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Punched</source>
        <translation>Stämpl.</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Sträcka</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>saknas</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Klubb</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Result</source>
        <translatorcomment>check: Resultat has 8 letters; Status used for 7-char limit</translatorcomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>No punches</source>
        <translation>Inga stämpl.</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Stämpl.</translation>
    </message>
    <message>
        <source>Extra punches</source>
        <translation>Extra stämpl.</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Utskr.</translation>
    </message>
</context>
<context>
    <name>StationIndicator</name>
    <message>
        <source>Station: looking</source>
        <translation>Station: söker</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Station ansluten</translation>
    </message>
    <message>
        <source>No station</source>
        <translation>Ingen station</translation>
    </message>
</context>
<context>
    <name>StationsChecklistPage</name>
    <message>
        <source>Import course</source>
        <translation>Importera bana</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Hämta anmälda</translation>
    </message>
    <message>
        <source>Add Clearing</source>
        <translation>+ Nollställ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Tävlingsnamn</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <translation>åååå-mm-dd</translation>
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
        <translation>Tävling</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Inget sparas: %1</translation>
    </message>
    <message>
        <source>Cards given to two entries: %1</source>
        <translation>Brickor på två anmälningar: %1</translation>
    </message>
    <message>
        <source>No course imported</source>
        <translation>Ingen bana importerad</translation>
    </message>
    <message>
        <source>%1 cannot be programmed: %2</source>
        <translation>%1 kan inte programmeras: %2</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 kan inte importeras: %2</translation>
    </message>
    <message>
        <source>Replace the %1 stations of %2 with those of %3?</source>
        <translation>Ersätta de %1 stationerna från %2 med dem från %3?</translation>
    </message>
    <message>
        <source>the imported course</source>
        <translation>den importerade banan</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>Replace the %1 entries of %2 with those of %3?</source>
        <translation>Ersätta de %1 anmälningarna från %2 med dem från %3?</translation>
    </message>
    <message>
        <source>the imported list</source>
        <translation>den importerade listan</translation>
    </message>
    <message>
        <source>Import course data</source>
        <translation>Importera bandata</translation>
    </message>
    <message>
        <source>IOF XML course data (*.xml)</source>
        <translation>IOF XML bandata (*.xml)</translation>
    </message>
    <message>
        <source>IOF XML start or entry list (*.xml)</source>
        <translation>IOF XML start- eller anmälningslista (*.xml)</translation>
    </message>
    <message>
        <source>Export the stations</source>
        <translation>Exportera stationerna</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Stations exported to %1</source>
        <translation>Stationer exporterade till %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>the database file %1 was deleted</source>
        <translation>databasfilen %1 har raderats</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken är full</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>databasen är skrivskyddad</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>databasen är låst av ett annat program</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>databasfilen kan inte öppnas</translation>
    </message>
    <message>
        <source>there is no database at %1</source>
        <translation>det finns ingen databas på %1</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (libqt6sql6-sqlite) is not installed</source>
        <translation>Qt:s SQLite-drivrutin (libqt6sql6-sqlite) är inte installerad</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 kan inte öppnas (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kan inte läsas (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>mappen %1 kan inte skapas</translation>
    </message>
    <message>
        <source>the database %1 is in use by another running copy of the program</source>
        <translation>databasen %1 används av en annan körande kopia av programmet</translation>
    </message>
    <message>
        <source>the lock beside %1 cannot be written</source>
        <translation>låsfilen bredvid %1 kan inte skrivas</translation>
    </message>
    <message>
        <source>journal mode %1 instead of WAL</source>
        <translation>journalläge %1 i stället för WAL</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation>%1 kan inte användas (%2)</translation>
    </message>
    <message>
        <source>the courses cannot be kept</source>
        <translation>banorna kan inte sparas</translation>
    </message>
    <message>
        <source>the courses cannot be replaced</source>
        <translation>banorna kan inte ersättas</translation>
    </message>
    <message>
        <source>a course cannot be kept</source>
        <translation>en bana kan inte sparas</translation>
    </message>
    <message>
        <source>a course assignment cannot be kept</source>
        <translation>en bantilldelning kan inte sparas</translation>
    </message>
    <message>
        <source>the entries cannot be kept</source>
        <translation>anmälningarna kan inte sparas</translation>
    </message>
    <message>
        <source>the entries cannot be replaced</source>
        <translation>anmälningarna kan inte ersättas</translation>
    </message>
    <message>
        <source>an entry cannot be kept</source>
        <translation>en anmälan kan inte sparas</translation>
    </message>
    <message>
        <source>the entries cannot be read</source>
        <translation>anmälningarna kan inte läsas</translation>
    </message>
    <message>
        <source>the event&apos;s stations cannot be kept</source>
        <translation>tävlingens stationer kan inte sparas</translation>
    </message>
    <message>
        <source>a station cannot be kept</source>
        <translation>en station kan inte sparas</translation>
    </message>
    <message>
        <source>the stations cannot be replaced</source>
        <translation>stationerna kan inte ersättas</translation>
    </message>
    <message>
        <source>the event cannot be kept</source>
        <translation>tävlingen kan inte sparas</translation>
    </message>
    <message>
        <source>the stations cannot be read</source>
        <translation>stationerna kan inte läsas</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbrutet</translation>
    </message>
    <message>
        <source>the operation journal cannot be made</source>
        <translation>åtgärdsloggen kan inte skapas</translation>
    </message>
    <message>
        <source>the operation cannot be kept</source>
        <translation>åtgärden kan inte sparas</translation>
    </message>
    <message>
        <source>the move of the PC clock cannot be kept</source>
        <translation>ändringen av datorklockan kan inte sparas</translation>
    </message>
    <message>
        <source>the operation journal cannot be read</source>
        <translation>åtgärdsloggen kan inte läsas</translation>
    </message>
    <message>
        <source>the receipt queue cannot be kept</source>
        <translation>kvittokön kan inte sparas</translation>
    </message>
    <message>
        <source>a slip cannot be queued</source>
        <translation>ett kvitto kan inte köas</translation>
    </message>
    <message>
        <source>old slips cannot be dropped</source>
        <translation>gamla kvitton kan inte slängas</translation>
    </message>
    <message>
        <source>the waiting slips cannot be read</source>
        <translation>väntande kvitton kan inte läsas</translation>
    </message>
    <message>
        <source>a printed slip cannot be noted</source>
        <translation>ett utskrivet kvitto kan inte noteras</translation>
    </message>
    <message>
        <source>a failed print cannot be noted</source>
        <translation>en misslyckad utskrift kan inte noteras</translation>
    </message>
    <message>
        <source>the waiting slips cannot be dropped</source>
        <translation>väntande kvitton kan inte slängas</translation>
    </message>
    <message>
        <source>the results table cannot be made</source>
        <translation>resultattabellen kan inte skapas</translation>
    </message>
    <message>
        <source>results cannot be kept</source>
        <translation>resultat kan inte sparas</translation>
    </message>
    <message>
        <source>a result cannot be kept</source>
        <translation>ett resultat kan inte sparas</translation>
    </message>
    <message>
        <source>an outcome cannot be kept</source>
        <translation>ett utfall kan inte sparas</translation>
    </message>
    <message>
        <source>a result cannot be readdressed</source>
        <translatorcomment>check: readdressed = moved to another number?</translatorcomment>
        <translation>ett resultat kan inte kopplas om</translation>
    </message>
    <message>
        <source>a number cannot be corrected</source>
        <translation>ett nummer kan inte rättas</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>External reader mode</source>
        <translation>Externt läsarläge</translation>
    </message>
    <message>
        <source>Controls</source>
        <translatorcomment>check: UI controls (buttons) or orienteering controls? Kontroller fits both</translatorcomment>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Allow to read number from card</source>
        <translation>Tillåt nummer från brickan</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>http:// sends the password unencrypted: https:// protects it</source>
        <translation>http:// skickar lösenordet okrypterat: https:// skyddar det</translation>
    </message>
    <message>
        <source>With an http:// host the password travels unencrypted: anyone on the network can read it. An https:// host protects it.</source>
        <translation>Med en http://-värd skickas lösenordet okrypterat: vem som helst i nätverket kan läsa det. En https://-värd skyddar det.</translation>
    </message>
    <message>
        <source>Login</source>
        <translatorcomment>check: kept English; Användare too long for label</translatorcomment>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Kvitton</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Waiting for card</source>
        <translation>Väntar på bricka</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Läser bricka</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>Ange nummer</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Skickar</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Event stations</source>
        <translation>Stationer</translation>
    </message>
    <message>
        <source>Hardware Setup</source>
        <translation>Hårdvara</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translatorcomment>check: column header shortened to Enhet for width</translatorcomment>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Check Units</source>
        <translation>Testa enheter</translation>
    </message>
    <message>
        <source>Set Card</source>
        <translation>Bricka</translation>
    </message>
    <message>
        <source>   Control</source>
        <translation>   Kontroll</translation>
    </message>
    <message>
        <source>Increment</source>
        <translatorcomment>check: assumed: code goes up by one after each Set Unit</translatorcomment>
        <translation>Räkna upp</translation>
    </message>
    <message>
        <source>   Clearing</source>
        <translatorcomment>check: Clearing = Nollställ (short); Töm or Nollställning also used?</translatorcomment>
        <translation>   Nollställ</translation>
    </message>
    <message>
        <source>   Start</source>
        <translation>   Start</translation>
    </message>
    <message>
        <source>   Finish</source>
        <translation>   Mål</translation>
    </message>
    <message>
        <source>   Advanced</source>
        <translation>   Avancerat</translation>
    </message>
    <message>
        <source>   Operation log</source>
        <translation>   Åtgärdslogg</translation>
    </message>
    <message>
        <source>   External reader</source>
        <translation>   Extern läsare</translation>
    </message>
    <message>
        <source>   Active Mode On</source>
        <translation>   Aktivt läge på</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Aktivt läge av</translation>
    </message>
    <message>
        <source>   Reset / Battery check</source>
        <translation>   Återställ / Batteritest</translation>
    </message>
    <message>
        <source>Simple commands</source>
        <translation>Enkla kommandon</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Läs</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pip</translation>
    </message>
    <message>
        <source>   Show main settings</source>
        <translation>   Huvudinställningar</translation>
    </message>
    <message>
        <source>Check</source>
        <translatorcomment>check: Check Units button = Testa; not the Check station role</translatorcomment>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Spara till fil</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translatorcomment>check: meaning unclear: a card made for the Clearing role?</translatorcomment>
        <translation>Töm brickan</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formatera</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Åtgärdslogg</translation>
    </message>
    <message>
        <source>%1 punch copied to the clipboard</source>
        <translation>%1 stämpling kopierad till urklipp</translation>
    </message>
    <message>
        <source>%1 punches copied to the clipboard</source>
        <translation>%1 stämplingar kopierade till urklipp</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>%1 punch saved to %2</source>
        <translation>%1 stämpling sparad i %2</translation>
    </message>
    <message>
        <source>%1 punches saved to %2</source>
        <translation>%1 stämplingar sparade i %2</translation>
    </message>
    <message>
        <source>Ask before overwriting punches</source>
        <translation>Fråga innan stämplingar skrivs över</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Read failed, retrying</source>
        <translation>Läsfel, försöker igen</translation>
    </message>
    <message>
        <source>Type the number and press Enter, or &quot;Skip card&quot;</source>
        <translation>Skriv numret, Enter eller &quot;Hoppa över&quot;</translation>
    </message>
    <message>
        <source>Reader stopped while the settings are open: &quot;Hide&quot; starts it</source>
        <translation>Läsaren stoppad: &quot;Dölj&quot; startar den</translation>
    </message>
    <message>
        <source>Reader stopped: &quot;Show settings&quot;, then &quot;Hide&quot; starts it</source>
        <translation>Läsaren stoppad: &quot;Inställningar&quot;, sedan startar &quot;Dölj&quot; den</translation>
    </message>
    <message>
        <source>Reader running, but no station: plug the master station in</source>
        <translatorcomment>check: master station = huvudstation; avläsningsenhet usual?</translatorcomment>
        <translation>Läsaren igång men ingen station: anslut huvudstationen</translation>
    </message>
    <message>
        <source>The last card was not read whole: lay it on the station again</source>
        <translation>Senaste brickan lästes inte helt: lägg den på stationen igen</translation>
    </message>
    <message>
        <source>Reader running: cards are read as they come</source>
        <translation>Läsaren igång: brickor läses när de kommer</translation>
    </message>
    <message>
        <source>A number is needed: type it, then Enter</source>
        <translation>Nummer behövs: skriv det, sedan Enter</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Gäller denna körning, sparas inte</translation>
    </message>
    <message>
        <source>Receipt queued for printing</source>
        <translation>Kvitto köat för utskrift</translation>
    </message>
    <message>
        <source>: &quot;Receipts&quot; under &quot;Show settings&quot;</source>
        <translation>: &quot;Kvitton&quot; under &quot;Inställningar&quot;</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Kvitto ej utskrivet: %1</translation>
    </message>
    <message>
        <source>%1. Exit anyway?</source>
        <translation>%1. Stäng ändå?</translation>
    </message>
    <message>
        <source>Exit anyway</source>
        <translation>Stäng ändå</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Stanna</translation>
    </message>
    <message>
        <source>   Language</source>
        <translation>   Språk</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>no start punch or start time: %1</source>
        <translation>ingen startstämpling eller starttid: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>saknar %1</translation>
    </message>
    <message>
        <source>no finish</source>
        <translation>inget mål</translation>
    </message>
    <message>
        <source>check by hand</source>
        <translation>kolla manuellt</translation>
    </message>
    <message>
        <source>no course</source>
        <translation>ingen bana</translation>
    </message>
    <message>
        <source>not in the entries</source>
        <translation>ej anmäld</translation>
    </message>
</context>
</TS>
