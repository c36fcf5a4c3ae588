<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Card</name>
    <message>
        <source>Card %1</source>
        <translation>Brikke %1</translation>
    </message>
    <message>
        <source>This card</source>
        <translation>Brikken</translation>
    </message>
    <message>
        <source>%1 holds %2 punch that was not read out. Overwrite?</source>
        <translation>%1 har %2 stempling som ikke er lest ut. Overskrive?</translation>
    </message>
    <message>
        <source>%1 holds %2 punches that were not read out. Overwrite?</source>
        <translation>%1 har %2 stemplinger som ikke er lest ut. Overskrive?</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan ikke opprette filen &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <source>%1 of %2 programmed, %3 failed</source>
        <translation>%1 av %2 programmert, %3 feilet</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translatorcomment>check: «Sletting» used for the Clearing station role; Norwegian clubs may say «Clear» (SI) instead</translatorcomment>
        <translation>Sletting</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Control %1</source>
        <translation>Post %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>%1 (unit of control %2)</source>
        <translation>%1 (enhet for post %2)</translation>
    </message>
    <message>
        <source>not yet programmed</source>
        <translation>ikke programmert ennå</translation>
    </message>
    <message>
        <source>cannot be programmed: %1</source>
        <translation>kan ikke programmeres: %1</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2; clock set before the PC clock moved</source>
        <translation>programmert %1, klokke stilt til %2; stilt før PC-klokken flyttet seg</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2</source>
        <translation>programmert %1, klokke stilt til %2</translation>
    </message>
    <message>
        <source>last try failed: %1</source>
        <translation>siste forsøk feilet: %1</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>the kernel&apos;s clock cannot be read (%1)</source>
        <translation>kjernens klokke kan ikke leses (%1)</translation>
    </message>
    <message>
        <source>the Windows Time service</source>
        <translation>Windows Time-tjenesten</translation>
    </message>
    <message>
        <source>%1 cannot be asked (%2)</source>
        <translation>%1 kan ikke spørres (%2)</translation>
    </message>
    <message>
        <source>%1 is not running</source>
        <translation>%1 kjører ikke</translation>
    </message>
    <message>
        <source>%1 did not answer (error %2)</source>
        <translation>%1 svarte ikke (feil %2)</translation>
    </message>
    <message>
        <source>w32time.dll is not there</source>
        <translation>w32time.dll finnes ikke</translation>
    </message>
    <message>
        <source>w32time.dll has no W32TimeQueryStatus</source>
        <translation>w32time.dll mangler W32TimeQueryStatus</translation>
    </message>
    <message>
        <source>its status came in an unknown form</source>
        <translation>statusen kom i ukjent form</translation>
    </message>
    <message>
        <source>this system&apos;s time service is not asked</source>
        <translation>systemets tidstjeneste spørres ikke</translation>
    </message>
    <message>
        <source>PC clock synchronized (estimated error %1 ms)</source>
        <translation>PC-klokken synkronisert (anslått feil %1 ms)</translation>
    </message>
    <message>
        <source>PC clock synchronized</source>
        <translation>PC-klokken synkronisert</translation>
    </message>
    <message>
        <source>PC clock not synchronized</source>
        <translation>PC-klokken ikke synkronisert</translation>
    </message>
    <message>
        <source>PC clock state unknown: %1</source>
        <translation>PC-klokkens tilstand ukjent: %1</translation>
    </message>
    <message>
        <source>PC clock not synchronized: stations take their time from it</source>
        <translation>PC-klokken ikke synkronisert: stasjonene får tiden fra den</translation>
    </message>
    <message>
        <source>PC clock not known to be synchronized: stations take their time from it</source>
        <translation>Ukjent om PC-klokken er synkronisert: stasjonene får tiden fra den</translation>
    </message>
    <message>
        <source>PC clock moved %1%2 s at %3</source>
        <translation>PC-klokken flyttet %1%2 s kl. %3</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>course data</source>
        <translation>løypedata</translation>
    </message>
    <message>
        <source>the file lists more than %1 controls</source>
        <translation>filen har mer enn %1 poster</translation>
    </message>
    <message>
        <source>the file lists more than %1 courses</source>
        <translation>filen har mer enn %1 løyper</translation>
    </message>
    <message>
        <source>a course lists more than %1 controls</source>
        <translation>en løype har mer enn %1 poster</translation>
    </message>
    <message>
        <source>the file lists more than %1 course assignments</source>
        <translation>filen har mer enn %1 løypetildelinger</translation>
    </message>
    <message>
        <source>the course data lists no controls</source>
        <translation>løypedataene har ingen poster</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>et løp uten navn</translation>
    </message>
    <message>
        <source>%1, %2, %3 from %4, %5</source>
        <translation>%1, %2, %3 fra %4, %5</translation>
    </message>
    <message>
        <source>%1 control</source>
        <translation>%1 post</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 poster</translation>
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
        <translation>%1 løype</translation>
    </message>
    <message>
        <source>%1 courses</source>
        <translation>%1 løyper</translation>
    </message>
    <message>
        <source>code 0 marks an empty punch record: its punches would never be read</source>
        <translation>kode 0 betyr en tom stemplingsplass: stemplingene ville aldri bli lest</translation>
    </message>
    <message>
        <source>code %1 does not fit: stations take codes up to %2</source>
        <translation>kode %1 passer ikke: stasjonene tar koder opp til %2</translation>
    </message>
    <message>
        <source>code %1 is the Start station&apos;s role code</source>
        <translation>kode %1 er rollekoden til startstasjonen</translation>
    </message>
    <message>
        <source>code %1 is the Finish station&apos;s role code</source>
        <translation>kode %1 er rollekoden til målstasjonen</translation>
    </message>
    <message>
        <source>code %1 is the Clearing station&apos;s role code</source>
        <translation>kode %1 er rollekoden til slettestasjonen</translation>
    </message>
    <message>
        <source>code %1 is the mark that number writing leaves on a card</source>
        <translation>kode %1 er merket som nummerskriving setter på en brikke</translation>
    </message>
    <message>
        <source>the control has no Id</source>
        <translation>posten har ingen Id</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 er ikke et tall</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>a start list or an entry list</source>
        <translation>en start- eller påmeldingsliste</translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation>filen har mer enn %1 påmeldinger</translation>
    </message>
    <message>
        <source>the start list lists no entries</source>
        <translation>startlisten har ingen påmeldinger</translation>
    </message>
    <message>
        <source>the entry list lists no entries</source>
        <translation>påmeldingslisten har ingen påmeldinger</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>et løp uten navn</translation>
    </message>
    <message>
        <source>%1 in %2 from %3</source>
        <translation>%1 i %2 fra %3</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 påmelding</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 påmeldinger</translation>
    </message>
    <message>
        <source>%1 class</source>
        <translation>%1 klasse</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>%1 klasser</translation>
    </message>
    <message>
        <source>%1, %2 given to two entries</source>
        <translatorcomment>check: unclear what %1 and %2 are (card numbers? a count and a list?)</translatorcomment>
        <translation>%1, %2 gitt til to påmeldinger</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 brikke</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 brikker</translation>
    </message>
    <message>
        <source>Written: %1, %2, %3</source>
        <translation>Skrevet: %1, %2, %3</translation>
    </message>
    <message>
        <source>Written: %1, not in the entries</source>
        <translation>Skrevet: %1, ikke påmeldt</translation>
    </message>
    <message>
        <source>%1. %2 is on another card too: one of them must be written again</source>
        <translation>%1. %2 er også på en annen brikke: én av dem må skrives på nytt</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Exporting to %1</source>
        <translation>Eksporterer til %1</translation>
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
        <translation>filen er større enn %1 MB</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>filen kan ikke leses (%1)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 has no namespace (IOF XML 2.0 or another format)</source>
        <translation>ikke IOF XML 3.0: rotelementet %1 har ikke navnerom (IOF XML 2.0 eller et annet format)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 is in the namespace %2</source>
        <translation>ikke IOF XML 3.0: rotelementet %1 er i navnerommet %2</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: iofVersion is &quot;%1&quot;</source>
        <translation>ikke IOF XML 3.0: iofVersion er &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not %1: the file is an IOF %2</source>
        <translation>ikke %1: filen er en IOF %2</translation>
    </message>
    <message>
        <source>the file has a document type declaration, which IOF XML never has; it is not read</source>
        <translation>filen har en dokumenttypedeklarasjon, noe IOF XML aldri har; den leses ikke</translation>
    </message>
    <message>
        <source>the file nests elements deeper than %1 levels</source>
        <translation>filen nøster elementer dypere enn %1 nivåer</translation>
    </message>
    <message>
        <source>not XML: %1 at line %2</source>
        <translation>ikke XML: %1 på linje %2</translation>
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
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Brukes nå, lagres ikke til neste gang</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read without a number)</source>
        <translation>Nummer for brikken lest kl. %1 (lest uten nummer)</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read as %2)</source>
        <translation>Nummer for brikken lest kl. %1 (lest som %2)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Active Mode On</source>
        <translatorcomment>check: «Aktiv modus» for the stations&apos; Active mode; usual Norwegian term?</translatorcomment>
        <translation>Aktiv modus på</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Aktiv modus av</translation>
    </message>
    <message>
        <source>Reset / Battery check</source>
        <translation>Nullstill / batterisjekk</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Sett enhet</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sjekk</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formater brikke</translation>
    </message>
    <message>
        <source>Read cell</source>
        <translation>Les celle</translation>
    </message>
    <message>
        <source>Write cell</source>
        <translation>Skriv celle</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pip</translation>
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
        <translation>flyttet %1%2 s</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Lyktes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Feilet</translation>
    </message>
    <message>
        <source>All outcomes</source>
        <translation>Alle utfall</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Alle operasjoner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Startet</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operasjon</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Target time</source>
        <translation>Innstilt tid</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Løper</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Årsak</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle dager</translation>
    </message>
    <message>
        <source>no local database</source>
        <translation>ingen lokal database</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Ingenting lagres: %1</translation>
    </message>
    <message>
        <source>Nothing is kept to export</source>
        <translation>Ingenting lagret å eksportere</translation>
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
        <translation>Post %1</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Sletting</translation>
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
        <translation>%1 stempling</translation>
    </message>
    <message>
        <source>%1 punches</source>
        <translation>%1 stemplinger</translation>
    </message>
    <message>
        <source>%1 set for %2</source>
        <translatorcomment>check: %2 assumed to be the clock/target time the station was set to</translatorcomment>
        <translation>%1 satt til %2</translation>
    </message>
    <message>
        <source>Card read: %1</source>
        <translation>Brikke lest: %1</translation>
    </message>
    <message>
        <source>Card %1 written</source>
        <translation>Brikke %1 skrevet</translation>
    </message>
    <message>
        <source>Card %1 formatted</source>
        <translation>Brikke %1 formatert</translation>
    </message>
    <message>
        <source>Card formatted</source>
        <translation>Brikke formatert</translation>
    </message>
    <message>
        <source>%1 card written</source>
        <translatorcomment>check: %1 assumed to be a role name (e.g. Sletting), giving «Sletting-brikke»</translatorcomment>
        <translation>%1-brikke skrevet</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Celle %1: %2</translation>
    </message>
    <message>
        <source>Cell %1 written</source>
        <translation>Celle %1 skrevet</translation>
    </message>
    <message>
        <source>Beep sent</source>
        <translation>Pip sendt</translation>
    </message>
    <message>
        <source>Card %1 read: %2</source>
        <translation>Brikke %1 lest: %2</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 ikke satt</translation>
    </message>
    <message>
        <source>Card not read</source>
        <translation>Brikke ikke lest</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Ikke skrevet</translation>
    </message>
    <message>
        <source>Not formatted</source>
        <translation>Ikke formatert</translation>
    </message>
    <message>
        <source>%1 card not written</source>
        <translation>%1-brikke ikke skrevet</translation>
    </message>
    <message>
        <source>Cell %1 not read</source>
        <translation>Celle %1 ikke lest</translation>
    </message>
    <message>
        <source>Cell %1 not written</source>
        <translation>Celle %1 ikke skrevet</translation>
    </message>
    <message>
        <source>No beep</source>
        <translation>Intet pip</translation>
    </message>
    <message>
        <source>no station found</source>
        <translation>ingen stasjon funnet</translation>
    </message>
    <message>
        <source>the station could not be opened</source>
        <translation>stasjonen kunne ikke åpnes</translation>
    </message>
    <message>
        <source>the station could not be opened (%1)</source>
        <translation>stasjonen kunne ikke åpnes (%1)</translation>
    </message>
    <message>
        <source>%1; is the udev rule 70-tovra-k7.rules installed?</source>
        <translation>%1; er udev-regelen 70-tovra-k7.rules installert?</translation>
    </message>
    <message>
        <source>the station is busy with another operation</source>
        <translation>stasjonen er opptatt med en annen operasjon</translation>
    </message>
    <message>
        <source>no card on the station</source>
        <translation>ingen brikke på stasjonen</translation>
    </message>
    <message>
        <source>card taken away at cell %1</source>
        <translation>brikken fjernet ved celle %1</translation>
    </message>
    <message>
        <source>no reply at cell %1</source>
        <translation>intet svar ved celle %1</translation>
    </message>
    <message>
        <source>a reply that did not belong at cell %1</source>
        <translation>et uventet svar ved celle %1</translation>
    </message>
    <message>
        <source>read back %1 instead of %2 at cell %3</source>
        <translation>leste tilbake %1 i stedet for %2 ved celle %3</translation>
    </message>
    <message>
        <source>station unplugged at cell %1</source>
        <translation>stasjonen koblet fra ved celle %1</translation>
    </message>
    <message>
        <source>the station did not take the beep</source>
        <translation>stasjonen tok ikke imot pipet</translation>
    </message>
    <message>
        <source>number out of range (0 to %1)</source>
        <translation>nummer utenfor området (0 til %1)</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>nummer utenfor området</translation>
    </message>
    <message>
        <source>number %1 out of range (0 to %2)</source>
        <translation>nummer %1 utenfor området (0 til %2)</translation>
    </message>
    <message>
        <source>number %1 out of range</source>
        <translation>nummer %1 utenfor området</translation>
    </message>
    <message>
        <source>its punches were not read out</source>
        <translation>stemplingene er ikke lest ut</translation>
    </message>
    <message>
        <source>Setting %1</source>
        <translation>Setter %1</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Leser brikke</translation>
    </message>
    <message>
        <source>Writing card %1</source>
        <translation>Skriver brikke %1</translation>
    </message>
    <message>
        <source>Formatting card</source>
        <translation>Formaterer brikke</translation>
    </message>
    <message>
        <source>Writing %1 card</source>
        <translation>Skriver %1-brikke</translation>
    </message>
    <message>
        <source>Reading cell %1</source>
        <translation>Leser celle %1</translation>
    </message>
    <message>
        <source>Writing cell %1</source>
        <translation>Skriver celle %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or off?)</source>
        <translation>skriveren på %1 tok %2 av %3 byte og ikke mer i tide (tomt for papir, eller av?)</translation>
    </message>
    <message>
        <source>there is no printer at %1 (unplugged?)</source>
        <translation>det er ingen skriver på %1 (frakoblet?)</translation>
    </message>
    <message>
        <source>no printer is connected at %1</source>
        <translation>ingen skriver er tilkoblet på %1</translation>
    </message>
    <message>
        <source>%1 cannot be written by this user (for a USB printer: the group lp)</source>
        <translation>%1 kan ikke skrives av denne brukeren (for USB-skriver: gruppen lp)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a printer (for PDF files: pdf:%1)</source>
        <translation>%1 er en mappe, ikke en skriver (for PDF-filer: pdf:%1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 kan ikke åpnes (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 went away during the slip</source>
        <translation>skriveren på %1 forsvant under utskriften</translation>
    </message>
    <message>
        <source>the printer at %1 failed (%2)</source>
        <translation>skriveren på %1 feilet (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be opened (%2)</source>
        <translation>skriveren på %1 kan ikke åpnes (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mappen %1 kan ikke opprettes</translation>
    </message>
    <message>
        <source>no file can be written in %1 (%2)</source>
        <translation>ingen fil kan skrives i %1 (%2)</translation>
    </message>
    <message>
        <source>the slip cannot be written in %1 (%2)</source>
        <translation>lappen kan ikke skrives i %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 refused the connection (is it on?)</source>
        <translation>skriveren på %1 avviste tilkoblingen (er den på?)</translation>
    </message>
    <message>
        <source>no host is known as %1</source>
        <translation>ingen vert er kjent som %1</translation>
    </message>
    <message>
        <source>the printer at %1 did not answer within %2 s</source>
        <translation>skriveren på %1 svarte ikke innen %2 s</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be reached (%2)</source>
        <translation>skriveren på %1 kan ikke nås (%2)</translation>
    </message>
    <message>
        <source>the printer at %1: %2</source>
        <translation>skriveren på %1: %2</translation>
    </message>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or busy?)</source>
        <translation>skriveren på %1 tok %2 av %3 byte og ikke mer i tide (tomt for papir, eller opptatt?)</translation>
    </message>
    <message>
        <source>the printer at %1 closed the connection during the slip</source>
        <translation>skriveren på %1 lukket tilkoblingen under utskriften</translation>
    </message>
    <message>
        <source>the printer did not finish the slip within %1 s</source>
        <translation>skriveren ble ikke ferdig med lappen innen %1 s</translation>
    </message>
    <message>
        <source>no receipt printer is set</source>
        <translation>ingen kvitteringsskriver valgt</translation>
    </message>
    <message>
        <source>no fixed-pitch font can be drawn</source>
        <translation>ingen skrift med fast bredde kan tegnes</translation>
    </message>
    <message>
        <source>the page cannot be started</source>
        <translation>siden kan ikke startes</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>siden kan ikke avsluttes</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be opened (%2)</source>
        <translation>skriveren &quot;%1&quot; kan ikke åpnes (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; takes no document (%2)</source>
        <translation>skriveren &quot;%1&quot; tar ikke imot dokumenter (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed (%2)</source>
        <translation>skriveren &quot;%1&quot; feilet (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; took %2 of %3 bytes</source>
        <translation>skriveren &quot;%1&quot; tok %2 av %3 byte</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: printing raw to a printer by name needs the Windows spooler; here give its device file or tcp:// address</source>
        <translation>&quot;%1&quot;: rå utskrift til en skriver ved navn krever Windows-utskriftskøen; oppgi her enhetsfilen eller tcp://-adressen</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>det finnes ingen skriver med navnet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;: %2</source>
        <translation>skriveren &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed</source>
        <translation>skriveren &quot;%1&quot; feilet</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this build prints to no system printer; give raw:%1</source>
        <translation>&quot;%1&quot;: denne versjonen skriver ikke til systemskrivere; oppgi raw:%1</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>The host refused the connection.</source>
        <translation>Verten avviste tilkoblingen.</translation>
    </message>
    <message>
        <source>The host was not found.</source>
        <translation>Verten ble ikke funnet.</translation>
    </message>
    <message>
        <source>The host closed the connection without an answer.</source>
        <translation>Verten lukket tilkoblingen uten svar.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Verten svarte ikke i tide.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1 with a reply page larger than 1 MiB.</source>
        <translation>Verten svarte HTTP %1 med en svarside større enn 1 MiB.</translation>
    </message>
    <message>
        <source>The host&apos;s reply was larger than 1 MiB.</source>
        <translation>Svaret fra verten var større enn 1 MiB.</translation>
    </message>
    <message>
        <source>The host sent the result on to another address (%1); it was not followed.</source>
        <translation>Verten sendte resultatet videre til en annen adresse (%1); den ble ikke fulgt.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1.</source>
        <translation>Verten svarte HTTP %1.</translation>
    </message>
    <message>
        <source>The host&apos;s reply page is too large or too complex to show as a page. Its text:

</source>
        <translation>Svarsiden fra verten er for stor eller kompleks til å vises som side. Teksten:

</translation>
    </message>
    <message>
        <source>The result could not be sent</source>
        <translation>Resultatet kunne ikke sendes</translation>
    </message>
    <message>
        <source>The result was sent</source>
        <translation>Resultatet ble sendt</translation>
    </message>
    <message>
        <source>Only http and https addresses that name a host can take a result.</source>
        <translation>Bare http- og https-adresser med et vertsnavn kan ta imot resultater.</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>PC858 (Western Europe, with €)</source>
        <translation>PC858 (Vest-Europa, med €)</translation>
    </message>
    <message>
        <source>PC850 (Western Europe)</source>
        <translation>PC850 (Vest-Europa)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western Europe)</source>
        <translation>Windows-1252 (Vest-Europa)</translation>
    </message>
    <message>
        <source>PC852 (Central Europe)</source>
        <translation>PC852 (Sentral-Europa)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central Europe)</source>
        <translation>Windows-1250 (Sentral-Europa)</translation>
    </message>
    <message>
        <source>PC437 (USA, the usual factory setting)</source>
        <translation>PC437 (USA, vanlig fabrikkinnstilling)</translation>
    </message>
    <message>
        <source>ASCII only (letters transliterated)</source>
        <translation>Bare ASCII (bokstaver translitterert)</translation>
    </message>
    <message>
        <source>nothing follows the kind of destination</source>
        <translation>ingenting står etter destinasjonstypen</translation>
    </message>
    <message>
        <source>%1 is not a network printer&apos;s address (tcp://host:port)</source>
        <translation>%1 er ikke en nettverksskriveradresse (tcp://host:port)</translation>
    </message>
    <message>
        <source>a network printer&apos;s address is tcp://host:port and nothing more</source>
        <translation>en nettverksskrivers adresse er tcp://host:port og ikke noe mer</translation>
    </message>
    <message>
        <source>the port of %1 is not one from 1 to 65535</source>
        <translation>porten i %1 er ikke mellom 1 og 65535</translation>
    </message>
    <message>
        <source>%1: only tcp:// addresses are printers</source>
        <translation>%1: bare tcp://-adresser er skrivere</translation>
    </message>
    <message>
        <source>no receipt printer</source>
        <translation>ingen kvitteringsskriver</translation>
    </message>
    <message>
        <source>network printer %1:%2</source>
        <translation>nettverksskriver %1:%2</translation>
    </message>
    <message>
        <source>printer device %1</source>
        <translation>skriverenhet %1</translation>
    </message>
    <message>
        <source>PDF files in %1</source>
        <translation>PDF-filer i %1</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot;</source>
        <translation>skriver &quot;%1&quot;</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; (raw)</source>
        <translation>skriver &quot;%1&quot; (rå)</translation>
    </message>
</context>
<context>
    <name>ReceiptsBinding</name>
    <message>
        <source>Test slip</source>
        <translation>Testlapp</translation>
    </message>
    <message>
        <source>No receipt printer is set</source>
        <translation>Ingen kvitteringsskriver valgt</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Kvittering ikke skrevet ut: %1</translation>
    </message>
    <message>
        <source>that result is no longer kept</source>
        <translation>det resultatet er ikke lenger lagret</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Print test slip</source>
        <translation>Skriv ut testlapp</translation>
    </message>
    <message>
        <source>Print waiting now</source>
        <translation>Skriv ut ventende</translation>
    </message>
    <message>
        <source>Drop waiting</source>
        <translation>Slett ventende</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>%1 mm, %2 characters</source>
        <translation>%1 mm, %2 tegn</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skriver</translation>
    </message>
    <message>
        <source>none: no receipts</source>
        <translation>ingen: ingen kvitteringer</translation>
    </message>
    <message>
        <source>tcp://192.168.1.20:9100, /dev/usb/lp0, a folder for PDF files, raw:NAME or a printer&apos;s name</source>
        <translation>tcp://192.168.1.20:9100, /dev/usb/lp0, en mappe for PDF-filer, raw:NAME eller navnet på en skriver</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>A receipt after each readout</source>
        <translation>Kvittering etter hver avlesning</translation>
    </message>
    <message>
        <source>Test slip queued for printing</source>
        <translation>Testlapp lagt i utskriftskø</translation>
    </message>
    <message>
        <source>1 slip dropped</source>
        <translation>1 lapp slettet</translation>
    </message>
    <message>
        <source>%1 slips dropped</source>
        <translation>%1 lapper slettet</translation>
    </message>
    <message>
        <source> (given for this run)</source>
        <translation> (gitt for denne kjøringen)</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Brukes nå, lagres ikke til neste gang</translation>
    </message>
    <message>
        <source>1 slip waiting</source>
        <translation>1 lapp venter</translation>
    </message>
    <message>
        <source>%1 slips waiting</source>
        <translation>%1 lapper venter</translation>
    </message>
    <message>
        <source>: receipt not printed: </source>
        <translation>: kvittering ikke skrevet ut: </translation>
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
        <translation>%1 (lest %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Waiting to resend</source>
        <translation>Sendes på nytt</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sendt</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Avvist</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Utelatt</translation>
    </message>
    <message>
        <source>%1, next try %2</source>
        <translation>%1, neste forsøk %2</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Løpstid</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Stempl.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Siste feil</translation>
    </message>
    <message>
        <source>%1 ends neither in .xml nor in .csv</source>
        <translation>%1 slutter verken på .xml eller .csv</translation>
    </message>
    <message>
        <source>the results cannot be read (%1)</source>
        <translation>resultatene kan ikke leses (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kan ikke skrives (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsBar</name>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
</context>
<context>
    <name>ResultsListPage</name>
    <message>
        <source>Print receipt</source>
        <translation>Skriv kvittering</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Send igjen</translation>
    </message>
    <message>
        <source>Send all unsent</source>
        <translation>Send alle usendte</translation>
    </message>
    <message>
        <source>Correct number</source>
        <translation>Endre nummer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>That result is no longer kept</source>
        <translation>Det resultatet er ikke lenger lagret</translation>
    </message>
    <message>
        <source>That result was sent already</source>
        <translation>Det resultatet er allerede sendt</translation>
    </message>
    <message>
        <source>That result is being sent: wait for the answer</source>
        <translation>Resultatet sendes nå: vent på svar</translation>
    </message>
    <message>
        <source>A competitor number is needed first: &quot;Correct number&quot;</source>
        <translation>Startnummer trengs først: &quot;Endre nummer&quot;</translation>
    </message>
    <message>
        <source>Choose a result first</source>
        <translation>Velg et resultat først</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>IOF XML result list (*.xml)</source>
        <translation>IOF XML-resultatliste (*.xml)</translation>
    </message>
    <message>
        <source>Readouts for results programs (*.csv)</source>
        <translation>Avlesninger for resultatprogrammer (*.csv)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Eksporter resultater</translation>
    </message>
    <message>
        <source>Results exported to %1</source>
        <translation>Resultater eksportert til %1</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <translation>Resultatene kunne ikke eksporteres: %1</translation>
    </message>
    <message>
        <source>%1 results exported to %2</source>
        <translation>%1 resultater eksportert til %2</translation>
    </message>
</context>
<context>
    <name>ResultsStatus</name>
    <message>
        <source>%1 card skipped</source>
        <translation>%1 brikke utelatt</translation>
    </message>
    <message>
        <source>%1 cards skipped</source>
        <translation>%1 brikker utelatt</translation>
    </message>
    <message>
        <source>Unsent: %1</source>
        <translation>Usendt: %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Avvist: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Utelatt: %1</translation>
    </message>
    <message>
        <source>Next try %1</source>
        <translation>Igjen %1</translation>
    </message>
    <message>
        <source>next try %1</source>
        <translation>igjen %1</translation>
    </message>
    <message>
        <source>%1 result is not sent yet</source>
        <translation>%1 resultat er ikke sendt ennå</translation>
    </message>
    <message>
        <source>%1 results are not sent yet</source>
        <translation>%1 resultater er ikke sendt ennå</translation>
    </message>
    <message>
        <source>%1 result sent, %2 not sent</source>
        <translation>%1 resultat sendt, %2 ikke sendt</translation>
    </message>
    <message>
        <source>%1 results sent, %2 not sent</source>
        <translation>%1 resultater sendt, %2 ikke sendt</translation>
    </message>
    <message>
        <source>%1; %2 without a number: &quot;Correct number&quot; gives one</source>
        <extracomment>%1: how many were sent and not sent; %2: &quot;3 cards skipped&quot;</extracomment>
        <translation>%1; %2 uten nummer: &quot;Endre nummer&quot; gir nummer</translation>
    </message>
    <message>
        <source>No. %1: sending</source>
        <translation>Nr. %1: sendes</translation>
    </message>
    <message>
        <source>No. %1: sent</source>
        <translation>Nr. %1: sendt</translation>
    </message>
    <message>
        <source>No. %1: waiting to resend</source>
        <translation>Nr. %1: sendes på nytt</translation>
    </message>
    <message>
        <source>No. %1: rejected</source>
        <translation>Nr. %1: avvist</translation>
    </message>
    <message>
        <source>Card skipped: give it a number under &quot;Results&quot;</source>
        <translation>Brikke utelatt: gi den et nummer under &quot;Resultater&quot;</translation>
    </message>
    <message>
        <source>No. %1: skipped, not sent</source>
        <translation>Nr. %1: utelatt, ikke sendt</translation>
    </message>
    <message>
        <source>Results from an earlier run wait to be sent: %1</source>
        <translation>Resultater fra en tidligere kjøring venter på sending: %1</translation>
    </message>
    <message>
        <source>%1 result waits for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 resultat venter på passordet: &quot;Innstillinger&quot;, skriv det, &quot;Skjul&quot;</translation>
    </message>
    <message>
        <source>%1 results wait for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 resultater venter på passordet: &quot;Innstillinger&quot;, skriv det, &quot;Skjul&quot;</translation>
    </message>
    <message>
        <source>Results are not being kept: %1</source>
        <translation>Resultater lagres ikke: %1</translation>
    </message>
    <message>
        <source>%1 result is held in memory only</source>
        <translation>%1 resultat finnes bare i minnet</translation>
    </message>
    <message>
        <source>%1 results are held in memory only</source>
        <translation>%1 resultater finnes bare i minnet</translation>
    </message>
</context>
<context>
    <name>Slip</name>
    <message>
        <source>Receipt %1</source>
        <translation>Kvittering %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Mangler: %1</translation>
    </message>
    <message>
        <source>No finish</source>
        <translation>Mangler mål</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Punched</source>
        <translatorcomment>check: slip column of the punch time, max 7 characters; «Stemplet» is too long</translatorcomment>
        <translation>Stemp.</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Strekk</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mangler</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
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
        <translatorcomment>check: «Resultat» is 8 characters (slip limit 7), so «Utfall» is used</translatorcomment>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>No punches</source>
        <translation>Tom brikke</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Stempl.</translation>
    </message>
    <message>
        <source>Extra punches</source>
        <translation>Ekstra stempl.</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Printet</translation>
    </message>
</context>
<context>
    <name>StationIndicator</name>
    <message>
        <source>Station: looking</source>
        <translation>Stasjon: søker</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Stasjon tilkoblet</translation>
    </message>
    <message>
        <source>No station</source>
        <translation>Ingen stasjon</translation>
    </message>
</context>
<context>
    <name>StationsChecklistPage</name>
    <message>
        <source>Import course</source>
        <translation>Importer løype</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Hent påmeldte</translation>
    </message>
    <message>
        <source>Add Clearing</source>
        <translation>Ny sletteenhet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Løpsnavn</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <translation>åååå-mm-dd</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Løp</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Ingenting lagres: %1</translation>
    </message>
    <message>
        <source>Cards given to two entries: %1</source>
        <translation>Brikker gitt til to påmeldinger: %1</translation>
    </message>
    <message>
        <source>No course imported</source>
        <translation>Ingen løype importert</translation>
    </message>
    <message>
        <source>%1 cannot be programmed: %2</source>
        <translation>%1 kan ikke programmeres: %2</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 kan ikke importeres: %2</translation>
    </message>
    <message>
        <source>Replace the %1 stations of %2 with those of %3?</source>
        <translation>Erstatte %1 stasjoner i %2 med dem fra %3?</translation>
    </message>
    <message>
        <source>the imported course</source>
        <translation>den importerte løypen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Replace the %1 entries of %2 with those of %3?</source>
        <translation>Erstatte %1 påmeldinger i %2 med dem fra %3?</translation>
    </message>
    <message>
        <source>the imported list</source>
        <translation>den importerte listen</translation>
    </message>
    <message>
        <source>Import course data</source>
        <translation>Importer løypedata</translation>
    </message>
    <message>
        <source>IOF XML course data (*.xml)</source>
        <translation>IOF XML-løypedata (*.xml)</translation>
    </message>
    <message>
        <source>IOF XML start or entry list (*.xml)</source>
        <translation>IOF XML start- eller påmeldingsliste (*.xml)</translation>
    </message>
    <message>
        <source>Export the stations</source>
        <translation>Eksporter stasjonene</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Stations exported to %1</source>
        <translation>Stasjoner eksportert til %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>the database file %1 was deleted</source>
        <translation>databasefilen %1 ble slettet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disken er full</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>databasen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>databasen er låst av et annet program</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>databasefilen kan ikke åpnes</translation>
    </message>
    <message>
        <source>there is no database at %1</source>
        <translation>det finnes ingen database på %1</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (libqt6sql6-sqlite) is not installed</source>
        <translation>SQLite-driveren til Qt (libqt6sql6-sqlite) er ikke installert</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 kan ikke åpnes (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kan ikke leses (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>mappen %1 kan ikke opprettes</translation>
    </message>
    <message>
        <source>the database %1 is in use by another running copy of the program</source>
        <translation>databasen %1 brukes av en annen kjørende kopi av programmet</translation>
    </message>
    <message>
        <source>the lock beside %1 cannot be written</source>
        <translation>låsen ved siden av %1 kan ikke skrives</translation>
    </message>
    <message>
        <source>journal mode %1 instead of WAL</source>
        <translation>journalmodus %1 i stedet for WAL</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation>%1 kan ikke brukes (%2)</translation>
    </message>
    <message>
        <source>the courses cannot be kept</source>
        <translation>løypene kan ikke lagres</translation>
    </message>
    <message>
        <source>the courses cannot be replaced</source>
        <translation>løypene kan ikke erstattes</translation>
    </message>
    <message>
        <source>a course cannot be kept</source>
        <translation>en løype kan ikke lagres</translation>
    </message>
    <message>
        <source>a course assignment cannot be kept</source>
        <translation>en løypetildeling kan ikke lagres</translation>
    </message>
    <message>
        <source>the entries cannot be kept</source>
        <translation>påmeldingene kan ikke lagres</translation>
    </message>
    <message>
        <source>the entries cannot be replaced</source>
        <translation>påmeldingene kan ikke erstattes</translation>
    </message>
    <message>
        <source>an entry cannot be kept</source>
        <translation>en påmelding kan ikke lagres</translation>
    </message>
    <message>
        <source>the entries cannot be read</source>
        <translation>påmeldingene kan ikke leses</translation>
    </message>
    <message>
        <source>the event&apos;s stations cannot be kept</source>
        <translation>løpets stasjoner kan ikke lagres</translation>
    </message>
    <message>
        <source>a station cannot be kept</source>
        <translation>en stasjon kan ikke lagres</translation>
    </message>
    <message>
        <source>the stations cannot be replaced</source>
        <translation>stasjonene kan ikke erstattes</translation>
    </message>
    <message>
        <source>the event cannot be kept</source>
        <translation>løpet kan ikke lagres</translation>
    </message>
    <message>
        <source>the stations cannot be read</source>
        <translation>stasjonene kan ikke leses</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbrutt</translation>
    </message>
    <message>
        <source>the operation journal cannot be made</source>
        <translation>operasjonsloggen kan ikke opprettes</translation>
    </message>
    <message>
        <source>the operation cannot be kept</source>
        <translation>operasjonen kan ikke lagres</translation>
    </message>
    <message>
        <source>the move of the PC clock cannot be kept</source>
        <translation>flyttingen av PC-klokken kan ikke lagres</translation>
    </message>
    <message>
        <source>the operation journal cannot be read</source>
        <translation>operasjonsloggen kan ikke leses</translation>
    </message>
    <message>
        <source>the receipt queue cannot be kept</source>
        <translation>kvitteringskøen kan ikke lagres</translation>
    </message>
    <message>
        <source>a slip cannot be queued</source>
        <translation>en lapp kan ikke legges i kø</translation>
    </message>
    <message>
        <source>old slips cannot be dropped</source>
        <translation>gamle lapper kan ikke slettes</translation>
    </message>
    <message>
        <source>the waiting slips cannot be read</source>
        <translation>de ventende lappene kan ikke leses</translation>
    </message>
    <message>
        <source>a printed slip cannot be noted</source>
        <translation>en utskrevet lapp kan ikke registreres</translation>
    </message>
    <message>
        <source>a failed print cannot be noted</source>
        <translation>en mislykket utskrift kan ikke registreres</translation>
    </message>
    <message>
        <source>the waiting slips cannot be dropped</source>
        <translation>de ventende lappene kan ikke slettes</translation>
    </message>
    <message>
        <source>the results table cannot be made</source>
        <translation>resultattabellen kan ikke opprettes</translation>
    </message>
    <message>
        <source>results cannot be kept</source>
        <translation>resultater kan ikke lagres</translation>
    </message>
    <message>
        <source>a result cannot be kept</source>
        <translation>et resultat kan ikke lagres</translation>
    </message>
    <message>
        <source>an outcome cannot be kept</source>
        <translation>et utfall kan ikke lagres</translation>
    </message>
    <message>
        <source>a result cannot be readdressed</source>
        <translatorcomment>check: meaning of «readdressed» (result moved to another host?) is unclear</translatorcomment>
        <translation>et resultat kan ikke få ny adresse</translation>
    </message>
    <message>
        <source>a number cannot be corrected</source>
        <translation>et nummer kan ikke rettes</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>External reader mode</source>
        <translation>Ekstern lesermodus</translation>
    </message>
    <message>
        <source>Controls</source>
        <translatorcomment>check: assumed to mean the on-screen buttons (UI controls), not orienteering controls (poster)</translatorcomment>
        <translation>Poster</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Allow to read number from card</source>
        <translation>Les nummer fra brikken</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>http:// sends the password unencrypted: https:// protects it</source>
        <translation>http:// sender passordet ukryptert: https:// beskytter det</translation>
    </message>
    <message>
        <source>With an http:// host the password travels unencrypted: anyone on the network can read it. An https:// host protects it.</source>
        <translation>Med en http://-vert går passordet ukryptert: alle på nettverket kan lese det. En https://-vert beskytter det.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translatorcomment>check: «Vis innstillinger» was too long for the button; the short «Innstillinger» is used (also quoted in other texts)</translatorcomment>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translatorcomment>check: «Kvitteringer» too long for the button; «Utskrift» (printing) is used for the receipt printer page</translatorcomment>
        <translation>Utskrift</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Waiting for card</source>
        <translation>Venter på brikke</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Leser brikke</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>Skriv nummer</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Event stations</source>
        <translation>Løpets stasjoner</translation>
    </message>
    <message>
        <source>Hardware Setup</source>
        <translation>Enhetsoppsett</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Sett enhet</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avansert oppsett</translation>
    </message>
    <message>
        <source>Check Units</source>
        <translation>Sjekk enheter</translation>
    </message>
    <message>
        <source>Set Card</source>
        <translation>Brikke</translation>
    </message>
    <message>
        <source>   Control</source>
        <translation>   Post</translation>
    </message>
    <message>
        <source>Increment</source>
        <translatorcomment>check: assumed to be the option that counts the number/code up by one after each write</translatorcomment>
        <translation>Tell opp</translation>
    </message>
    <message>
        <source>   Clearing</source>
        <translation>   Sletting</translation>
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
        <translation>   Avansert</translation>
    </message>
    <message>
        <source>   Operation log</source>
        <translation>   Operasjonslogg</translation>
    </message>
    <message>
        <source>   External reader</source>
        <translation>   Ekstern leser</translation>
    </message>
    <message>
        <source>   Active Mode On</source>
        <translation>   Aktiv modus på</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Aktiv modus av</translation>
    </message>
    <message>
        <source>   Reset / Battery check</source>
        <translation>   Nullstill / batterisjekk</translation>
    </message>
    <message>
        <source>Simple commands</source>
        <translation>Enkle kommandoer</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celle</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Les</translation>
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
        <translation>   Hovedinnstillinger</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sjekk</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Lagre til fil</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translatorcomment>check: assumed to be a service card that makes a station a Clearing station</translatorcomment>
        <translation>Tøm brikken</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formater brikke</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Operasjonslogg</translation>
    </message>
    <message>
        <source>%1 punch copied to the clipboard</source>
        <translation>%1 stempling kopiert til utklippstavlen</translation>
    </message>
    <message>
        <source>%1 punches copied to the clipboard</source>
        <translation>%1 stemplinger kopiert til utklippstavlen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>%1 punch saved to %2</source>
        <translation>%1 stempling lagret i %2</translation>
    </message>
    <message>
        <source>%1 punches saved to %2</source>
        <translation>%1 stemplinger lagret i %2</translation>
    </message>
    <message>
        <source>Ask before overwriting punches</source>
        <translation>Spør før stemplinger overskrives</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Read failed, retrying</source>
        <translation>Lesefeil, prøver igjen</translation>
    </message>
    <message>
        <source>Type the number and press Enter, or &quot;Skip card&quot;</source>
        <translation>Skriv nummeret, Enter eller &quot;Hopp over&quot;</translation>
    </message>
    <message>
        <source>Reader stopped while the settings are open: &quot;Hide&quot; starts it</source>
        <translation>Leseren stoppet: &quot;Skjul&quot; starter den</translation>
    </message>
    <message>
        <source>Reader stopped: &quot;Show settings&quot;, then &quot;Hide&quot; starts it</source>
        <translation>Leseren stoppet: &quot;Innstillinger&quot;, så starter &quot;Skjul&quot; den</translation>
    </message>
    <message>
        <source>Reader running, but no station: plug the master station in</source>
        <translatorcomment>check: Norwegian term for the master station (masterstasjon / lesestasjon?)</translatorcomment>
        <translation>Leseren går, men ingen stasjon: koble til masterstasjonen</translation>
    </message>
    <message>
        <source>The last card was not read whole: lay it on the station again</source>
        <translation>Forrige brikke ble ikke lest helt: legg den på stasjonen igjen</translation>
    </message>
    <message>
        <source>Reader running: cards are read as they come</source>
        <translation>Leseren går: brikker leses etter hvert som de kommer</translation>
    </message>
    <message>
        <source>A number is needed: type it, then Enter</source>
        <translation>Nummer trengs: skriv det, så Enter</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Brukes nå, lagres ikke til neste gang</translation>
    </message>
    <message>
        <source>Receipt queued for printing</source>
        <translation>Kvittering lagt i utskriftskø</translation>
    </message>
    <message>
        <source>: &quot;Receipts&quot; under &quot;Show settings&quot;</source>
        <translation>: &quot;Utskrift&quot; under &quot;Innstillinger&quot;</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Kvittering ikke skrevet ut: %1</translation>
    </message>
    <message>
        <source>%1. Exit anyway?</source>
        <translation>%1. Avslutte likevel?</translation>
    </message>
    <message>
        <source>Exit anyway</source>
        <translation>Avslutt likevel</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bli</translation>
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
        <translation>ingen startstempling eller starttid: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>mangler %1</translation>
    </message>
    <message>
        <source>no finish</source>
        <translation>mangler mål</translation>
    </message>
    <message>
        <source>check by hand</source>
        <translation>sjekk manuelt</translation>
    </message>
    <message>
        <source>no course</source>
        <translation>ingen løype</translation>
    </message>
    <message>
        <source>not in the entries</source>
        <translation>ikke påmeldt</translation>
    </message>
</context>
</TS>
