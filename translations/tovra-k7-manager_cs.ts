<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Card</name>
    <message>
        <source>Card %1</source>
        <translation>Čip %1</translation>
    </message>
    <message>
        <source>This card</source>
        <translation>Tento čip</translation>
    </message>
    <message>
        <source>%1 holds %2 punch that was not read out. Overwrite?</source>
        <translation>%1 obsahuje %2 nevyčtené ražení. Přepsat?</translation>
    </message>
    <message>
        <source>%1 holds %2 punches that were not read out. Overwrite?</source>
        <translation>%1 obsahuje nevyčtená ražení: %2. Přepsat?</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Soubor &quot;%1&quot; nelze vytvořit. %2</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <source>%1 of %2 programmed, %3 failed</source>
        <translation>%1 z %2 naprogramováno, %3 selhalo</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translatorcomment>check: &quot;Clearing&quot; station = nulování (SI Clear); or keep &quot;Clear&quot;?</translatorcomment>
        <translation>Nulování</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Control %1</source>
        <translation>Kontrola %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>%1 (unit of control %2)</source>
        <translation>%1 (jednotka kontroly %2)</translation>
    </message>
    <message>
        <source>not yet programmed</source>
        <translation>nenaprogramováno</translation>
    </message>
    <message>
        <source>cannot be programmed: %1</source>
        <translation>nelze naprogramovat: %1</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2; clock set before the PC clock moved</source>
        <translation>naprogramováno v %1, hodiny na %2; nastaveny před posunem hodin PC</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2</source>
        <translation>naprogramováno v %1, hodiny na %2</translation>
    </message>
    <message>
        <source>last try failed: %1</source>
        <translation>poslední pokus selhal: %1</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>the kernel&apos;s clock cannot be read (%1)</source>
        <translation>hodiny jádra nelze přečíst (%1)</translation>
    </message>
    <message>
        <source>the Windows Time service</source>
        <translation>služba Čas systému Windows</translation>
    </message>
    <message>
        <source>%1 cannot be asked (%2)</source>
        <translation>%1: nelze se dotázat (%2)</translation>
    </message>
    <message>
        <source>%1 is not running</source>
        <translation>%1 neběží</translation>
    </message>
    <message>
        <source>%1 did not answer (error %2)</source>
        <translation>%1: bez odpovědi (chyba %2)</translation>
    </message>
    <message>
        <source>w32time.dll is not there</source>
        <translation>w32time.dll chybí</translation>
    </message>
    <message>
        <source>w32time.dll has no W32TimeQueryStatus</source>
        <translation>w32time.dll nemá W32TimeQueryStatus</translation>
    </message>
    <message>
        <source>its status came in an unknown form</source>
        <translation>stav přišel v neznámém tvaru</translation>
    </message>
    <message>
        <source>this system&apos;s time service is not asked</source>
        <translation>časová služba tohoto systému se nedotazuje</translation>
    </message>
    <message>
        <source>PC clock synchronized (estimated error %1 ms)</source>
        <translation>Hodiny PC synchronizovány (odhad chyby %1 ms)</translation>
    </message>
    <message>
        <source>PC clock synchronized</source>
        <translation>Hodiny PC synchronizovány</translation>
    </message>
    <message>
        <source>PC clock not synchronized</source>
        <translation>Hodiny PC nesynchronizovány</translation>
    </message>
    <message>
        <source>PC clock state unknown: %1</source>
        <translation>Stav hodin PC neznámý: %1</translation>
    </message>
    <message>
        <source>PC clock not synchronized: stations take their time from it</source>
        <translation>Hodiny PC nesynchronizovány: jednotky z nich berou čas</translation>
    </message>
    <message>
        <source>PC clock not known to be synchronized: stations take their time from it</source>
        <translation>Synchronizace hodin PC nejistá: jednotky z nich berou čas</translation>
    </message>
    <message>
        <source>PC clock moved %1%2 s at %3</source>
        <translation>Hodiny PC posunuty o %1%2 s v %3</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>course data</source>
        <translation>data tratí</translation>
    </message>
    <message>
        <source>the file lists more than %1 controls</source>
        <translation>soubor uvádí víc než %1 kontrol</translation>
    </message>
    <message>
        <source>the file lists more than %1 courses</source>
        <translation>soubor uvádí víc než %1 tratí</translation>
    </message>
    <message>
        <source>a course lists more than %1 controls</source>
        <translation>trať uvádí víc než %1 kontrol</translation>
    </message>
    <message>
        <source>the file lists more than %1 course assignments</source>
        <translation>soubor uvádí víc než %1 přiřazení tratí</translation>
    </message>
    <message>
        <source>the course data lists no controls</source>
        <translation>data tratí neuvádějí žádné kontroly</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>závod bez názvu</translation>
    </message>
    <message>
        <source>%1, %2, %3 from %4, %5</source>
        <translatorcomment>check: meaning of %4 and %5 unclear (event name, date?); &quot;from&quot; given as a dash</translatorcomment>
        <translation>%1, %2, %3 – %4, %5</translation>
    </message>
    <message>
        <source>%1 control</source>
        <translation>%1 kontrola</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 kontrol</translation>
    </message>
    <message>
        <source>%1 start</source>
        <translation>%1 start</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 startů</translation>
    </message>
    <message>
        <source>%1 finish</source>
        <translation>%1 cíl</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 cílů</translation>
    </message>
    <message>
        <source>%1 course</source>
        <translation>%1 trať</translation>
    </message>
    <message>
        <source>%1 courses</source>
        <translation>%1 tratí</translation>
    </message>
    <message>
        <source>code 0 marks an empty punch record: its punches would never be read</source>
        <translation>kód 0 značí prázdný záznam ražení: jeho ražení by se nikdy nevyčetla</translation>
    </message>
    <message>
        <source>code %1 does not fit: stations take codes up to %2</source>
        <translation>kód %1 nelze: jednotky berou kódy do %2</translation>
    </message>
    <message>
        <source>code %1 is the Start station&apos;s role code</source>
        <translation>kód %1 je kód role jednotky Start</translation>
    </message>
    <message>
        <source>code %1 is the Finish station&apos;s role code</source>
        <translation>kód %1 je kód role jednotky Cíl</translation>
    </message>
    <message>
        <source>code %1 is the Clearing station&apos;s role code</source>
        <translation>kód %1 je kód role jednotky Nulování</translation>
    </message>
    <message>
        <source>code %1 is the mark that number writing leaves on a card</source>
        <translation>kód %1 je značka, kterou na čipu nechá zápis čísla</translation>
    </message>
    <message>
        <source>the control has no Id</source>
        <translation>kontrola nemá Id</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 není číslo</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>a start list or an entry list</source>
        <translation>startovní listina nebo přihlášky</translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation>soubor uvádí víc než %1 přihlášek</translation>
    </message>
    <message>
        <source>the start list lists no entries</source>
        <translation>startovní listina je prázdná</translation>
    </message>
    <message>
        <source>the entry list lists no entries</source>
        <translation>seznam přihlášek je prázdný</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>závod bez názvu</translation>
    </message>
    <message>
        <source>%1 in %2 from %3</source>
        <translatorcomment>check: &quot;in&quot;/&quot;from&quot; given as comma and dash to avoid Czech case endings after numbers</translatorcomment>
        <translation>%1, %2 – %3</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 přihláška</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 přihlášek</translation>
    </message>
    <message>
        <source>%1 class</source>
        <translation>%1 kategorie</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>%1 kategorií</translation>
    </message>
    <message>
        <source>%1, %2 given to two entries</source>
        <translation>%1, %2 u dvou přihlášek</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 čip</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 čipů</translation>
    </message>
    <message>
        <source>Written: %1, %2, %3</source>
        <translation>Zapsáno: %1, %2, %3</translation>
    </message>
    <message>
        <source>Written: %1, not in the entries</source>
        <translation>Zapsáno: %1, není v přihláškách</translation>
    </message>
    <message>
        <source>%1. %2 is on another card too: one of them must be written again</source>
        <translation>%1. %2 je i na jiném čipu: jeden z nich zapište znovu</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Exporting to %1</source>
        <translation>Export do %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>soubor je větší než %1 MB</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>soubor nelze přečíst (%1)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 has no namespace (IOF XML 2.0 or another format)</source>
        <translation>není IOF XML 3.0: kořenový prvek %1 nemá jmenný prostor (IOF XML 2.0 nebo jiný formát)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 is in the namespace %2</source>
        <translation>není IOF XML 3.0: kořenový prvek %1 je ve jmenném prostoru %2</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: iofVersion is &quot;%1&quot;</source>
        <translation>není IOF XML 3.0: iofVersion je &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not %1: the file is an IOF %2</source>
        <translation>není %1: soubor je IOF %2</translation>
    </message>
    <message>
        <source>the file has a document type declaration, which IOF XML never has; it is not read</source>
        <translation>soubor má deklaraci typu dokumentu, kterou IOF XML nikdy nemá; nečte se</translation>
    </message>
    <message>
        <source>the file nests elements deeper than %1 levels</source>
        <translation>soubor vnořuje prvky hlouběji než %1 úrovní</translation>
    </message>
    <message>
        <source>not XML: %1 at line %2</source>
        <translation>není XML: %1 na řádku %2</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Platí jen pro toto spuštění</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read without a number)</source>
        <translation>Číslo pro čip vyčtený v %1 (vyčten bez čísla)</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read as %2)</source>
        <translation>Číslo pro čip vyčtený v %1 (vyčten jako %2)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Active Mode On</source>
        <translation>Aktivní režim zap.</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Aktivní režim vyp.</translation>
    </message>
    <message>
        <source>Reset / Battery check</source>
        <translation>Reset / Test baterie</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translatorcomment>check: abbreviated to fit; on the Hardware Setup column header &quot;Jednotka&quot; is used</translatorcomment>
        <translation>Nast. jednotky</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Ověření</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formátování</translation>
    </message>
    <message>
        <source>Read cell</source>
        <translation>Čtení buňky</translation>
    </message>
    <message>
        <source>Write cell</source>
        <translation>Zápis buňky</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pípnutí</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Čtečka</translation>
    </message>
</context>
<context>
    <name>OperationLogPage</name>
    <message>
        <source>moved %1%2 s</source>
        <extracomment>The PC clock moved: %1 is &quot;+&quot; for forward or nothing, %2 the seconds (negative for back)</extracomment>
        <translation>posun %1%2 s</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Úspěch</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>All outcomes</source>
        <translation>Všechny výsledky</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Všechny operace</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Zahájeno</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Target time</source>
        <translatorcomment>check: &quot;Cílový čas&quot; avoided (reads as finish time); &quot;Zadaný čas&quot; = time the station clock was set for</translatorcomment>
        <translation>Zadaný čas</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Závodník</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Důvod</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Všechny dny</translation>
    </message>
    <message>
        <source>no local database</source>
        <translation>žádná místní databáze</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Nic se neukládá: %1</translation>
    </message>
    <message>
        <source>Nothing is kept to export</source>
        <translation>Není co exportovat</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Control %1</source>
        <translation>Kontrola %1</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Nulování</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>%1 punch</source>
        <translation>%1 ražení</translation>
    </message>
    <message>
        <source>%1 punches</source>
        <translation>%1 ražení</translation>
    </message>
    <message>
        <source>%1 set for %2</source>
        <translation>%1: nastaveno na %2</translation>
    </message>
    <message>
        <source>Card read: %1</source>
        <translation>Čip vyčten: %1</translation>
    </message>
    <message>
        <source>Card %1 written</source>
        <translation>Čip %1 zapsán</translation>
    </message>
    <message>
        <source>Card %1 formatted</source>
        <translation>Čip %1 naformátován</translation>
    </message>
    <message>
        <source>Card formatted</source>
        <translation>Čip naformátován</translation>
    </message>
    <message>
        <source>%1 card written</source>
        <translatorcomment>check: %1 assumed to be a card kind (e.g. Clearing), gives &quot;Čip Nulování zapsán&quot;</translatorcomment>
        <translation>Čip %1 zapsán</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Buňka %1: %2</translation>
    </message>
    <message>
        <source>Cell %1 written</source>
        <translation>Buňka %1 zapsána</translation>
    </message>
    <message>
        <source>Beep sent</source>
        <translation>Pípnuto</translation>
    </message>
    <message>
        <source>Card %1 read: %2</source>
        <translation>Čip %1 vyčten: %2</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1: nenastaveno</translation>
    </message>
    <message>
        <source>Card not read</source>
        <translation>Čip nevyčten</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Nezapsáno</translation>
    </message>
    <message>
        <source>Not formatted</source>
        <translation>Nenaformátováno</translation>
    </message>
    <message>
        <source>%1 card not written</source>
        <translation>Čip %1 nezapsán</translation>
    </message>
    <message>
        <source>Cell %1 not read</source>
        <translation>Buňka %1 nepřečtena</translation>
    </message>
    <message>
        <source>Cell %1 not written</source>
        <translation>Buňka %1 nezapsána</translation>
    </message>
    <message>
        <source>No beep</source>
        <translation>Bez pípnutí</translation>
    </message>
    <message>
        <source>no station found</source>
        <translation>jednotka nenalezena</translation>
    </message>
    <message>
        <source>the station could not be opened</source>
        <translation>jednotku nelze otevřít</translation>
    </message>
    <message>
        <source>the station could not be opened (%1)</source>
        <translation>jednotku nelze otevřít (%1)</translation>
    </message>
    <message>
        <source>%1; is the udev rule 70-tovra-k7.rules installed?</source>
        <translation>%1; je nainstalováno pravidlo udev 70-tovra-k7.rules?</translation>
    </message>
    <message>
        <source>the station is busy with another operation</source>
        <translation>jednotka je zaneprázdněna jinou operací</translation>
    </message>
    <message>
        <source>no card on the station</source>
        <translation>na jednotce není čip</translation>
    </message>
    <message>
        <source>card taken away at cell %1</source>
        <translation>čip odebrán u buňky %1</translation>
    </message>
    <message>
        <source>no reply at cell %1</source>
        <translation>bez odpovědi u buňky %1</translation>
    </message>
    <message>
        <source>a reply that did not belong at cell %1</source>
        <translation>nepatřičná odpověď u buňky %1</translation>
    </message>
    <message>
        <source>read back %1 instead of %2 at cell %3</source>
        <translation>zpětně přečteno %1 místo %2 u buňky %3</translation>
    </message>
    <message>
        <source>station unplugged at cell %1</source>
        <translation>jednotka odpojena u buňky %1</translation>
    </message>
    <message>
        <source>the station did not take the beep</source>
        <translation>jednotka pípnutí nepřijala</translation>
    </message>
    <message>
        <source>number out of range (0 to %1)</source>
        <translation>číslo mimo rozsah (0 až %1)</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>číslo mimo rozsah</translation>
    </message>
    <message>
        <source>number %1 out of range (0 to %2)</source>
        <translation>číslo %1 mimo rozsah (0 až %2)</translation>
    </message>
    <message>
        <source>number %1 out of range</source>
        <translation>číslo %1 mimo rozsah</translation>
    </message>
    <message>
        <source>its punches were not read out</source>
        <translation>jeho ražení nebyla vyčtena</translation>
    </message>
    <message>
        <source>Setting %1</source>
        <translation>Nastavuji %1</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Čtu čip</translation>
    </message>
    <message>
        <source>Writing card %1</source>
        <translation>Zapisuji čip %1</translation>
    </message>
    <message>
        <source>Formatting card</source>
        <translation>Formátuji čip</translation>
    </message>
    <message>
        <source>Writing %1 card</source>
        <translation>Zapisuji čip %1</translation>
    </message>
    <message>
        <source>Reading cell %1</source>
        <translation>Čtu buňku %1</translation>
    </message>
    <message>
        <source>Writing cell %1</source>
        <translation>Zapisuji buňku %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or off?)</source>
        <translation>tiskárna na %1 přijala včas jen %2 z %3 bajtů (došel papír, nebo je vypnutá?)</translation>
    </message>
    <message>
        <source>there is no printer at %1 (unplugged?)</source>
        <translation>na %1 není tiskárna (odpojená?)</translation>
    </message>
    <message>
        <source>no printer is connected at %1</source>
        <translation>na %1 není připojena tiskárna</translation>
    </message>
    <message>
        <source>%1 cannot be written by this user (for a USB printer: the group lp)</source>
        <translation>tento uživatel nemůže zapisovat do %1 (u USB tiskárny: skupina lp)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a printer (for PDF files: pdf:%1)</source>
        <translation>%1 je složka, ne tiskárna (pro soubory PDF: pdf:%1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 nelze otevřít (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 went away during the slip</source>
        <translation>tiskárna na %1 zmizela během tisku lístku</translation>
    </message>
    <message>
        <source>the printer at %1 failed (%2)</source>
        <translation>tiskárna na %1 selhala (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be opened (%2)</source>
        <translation>tiskárnu na %1 nelze otevřít (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>no file can be written in %1 (%2)</source>
        <translation>do %1 nelze zapsat žádný soubor (%2)</translation>
    </message>
    <message>
        <source>the slip cannot be written in %1 (%2)</source>
        <translation>lístek nelze zapsat do %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 refused the connection (is it on?)</source>
        <translation>tiskárna na %1 odmítla spojení (je zapnutá?)</translation>
    </message>
    <message>
        <source>no host is known as %1</source>
        <translation>server %1 je neznámý</translation>
    </message>
    <message>
        <source>the printer at %1 did not answer within %2 s</source>
        <translation>tiskárna na %1 neodpověděla do %2 s</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be reached (%2)</source>
        <translation>tiskárna na %1 je nedostupná (%2)</translation>
    </message>
    <message>
        <source>the printer at %1: %2</source>
        <translation>tiskárna na %1: %2</translation>
    </message>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or busy?)</source>
        <translation>tiskárna na %1 přijala včas jen %2 z %3 bajtů (došel papír, nebo je zaneprázdněná?)</translation>
    </message>
    <message>
        <source>the printer at %1 closed the connection during the slip</source>
        <translation>tiskárna na %1 ukončila spojení během tisku lístku</translation>
    </message>
    <message>
        <source>the printer did not finish the slip within %1 s</source>
        <translation>tiskárna nedokončila lístek do %1 s</translation>
    </message>
    <message>
        <source>no receipt printer is set</source>
        <translation>není nastavena tiskárna lístků</translation>
    </message>
    <message>
        <source>no fixed-pitch font can be drawn</source>
        <translation>nelze vykreslit žádné neproporcionální písmo</translation>
    </message>
    <message>
        <source>the page cannot be started</source>
        <translation>stránku nelze zahájit</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>stránku nelze dokončit</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be opened (%2)</source>
        <translation>tiskárnu &quot;%1&quot; nelze otevřít (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; takes no document (%2)</source>
        <translation>tiskárna &quot;%1&quot; nepřijímá dokument (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed (%2)</source>
        <translation>tiskárna &quot;%1&quot; selhala (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; took %2 of %3 bytes</source>
        <translation>tiskárna &quot;%1&quot; přijala %2 z %3 bajtů</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: printing raw to a printer by name needs the Windows spooler; here give its device file or tcp:// address</source>
        <translation>&quot;%1&quot;: přímý tisk na tiskárnu podle názvu vyžaduje zařazovací službu Windows; zde zadejte její soubor zařízení nebo adresu tcp://</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>tiskárna &quot;%1&quot; neexistuje</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;: %2</source>
        <translation>tiskárna &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed</source>
        <translation>tiskárna &quot;%1&quot; selhala</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this build prints to no system printer; give raw:%1</source>
        <translation>&quot;%1&quot;: tato verze netiskne na systémové tiskárny; zadejte raw:%1</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>The host refused the connection.</source>
        <translation>Server odmítl spojení.</translation>
    </message>
    <message>
        <source>The host was not found.</source>
        <translation>Server nenalezen.</translation>
    </message>
    <message>
        <source>The host closed the connection without an answer.</source>
        <translation>Server ukončil spojení bez odpovědi.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>Server neodpověděl včas.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1 with a reply page larger than 1 MiB.</source>
        <translation>Server odpověděl HTTP %1 se stránkou větší než 1 MiB.</translation>
    </message>
    <message>
        <source>The host&apos;s reply was larger than 1 MiB.</source>
        <translation>Odpověď serveru byla větší než 1 MiB.</translation>
    </message>
    <message>
        <source>The host sent the result on to another address (%1); it was not followed.</source>
        <translation>Server přesměroval výsledek na jinou adresu (%1); přesměrování se neprovedlo.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1.</source>
        <translation>Server odpověděl HTTP %1.</translation>
    </message>
    <message>
        <source>The host&apos;s reply page is too large or too complex to show as a page. Its text:

</source>
        <translation>Stránka odpovědi serveru je příliš velká nebo složitá na zobrazení. Její text:

</translation>
    </message>
    <message>
        <source>The result could not be sent</source>
        <translation>Výsledek se nepodařilo odeslat</translation>
    </message>
    <message>
        <source>The result was sent</source>
        <translation>Výsledek odeslán</translation>
    </message>
    <message>
        <source>Only http and https addresses that name a host can take a result.</source>
        <translation>Výsledek lze poslat jen na adresu http nebo https se jménem serveru.</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>PC858 (Western Europe, with €)</source>
        <translation>PC858 (západní Evropa, s €)</translation>
    </message>
    <message>
        <source>PC850 (Western Europe)</source>
        <translation>PC850 (západní Evropa)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western Europe)</source>
        <translation>Windows-1252 (západní Evropa)</translation>
    </message>
    <message>
        <source>PC852 (Central Europe)</source>
        <translation>PC852 (střední Evropa)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central Europe)</source>
        <translation>Windows-1250 (střední Evropa)</translation>
    </message>
    <message>
        <source>PC437 (USA, the usual factory setting)</source>
        <translation>PC437 (USA, běžné tovární nastavení)</translation>
    </message>
    <message>
        <source>ASCII only (letters transliterated)</source>
        <translation>Jen ASCII (bez diakritiky)</translation>
    </message>
    <message>
        <source>nothing follows the kind of destination</source>
        <translation>za typem adresy nic nenásleduje</translation>
    </message>
    <message>
        <source>%1 is not a network printer&apos;s address (tcp://host:port)</source>
        <translation>%1 není adresa síťové tiskárny (tcp://host:port)</translation>
    </message>
    <message>
        <source>a network printer&apos;s address is tcp://host:port and nothing more</source>
        <translation>adresa síťové tiskárny je tcp://host:port a nic víc</translation>
    </message>
    <message>
        <source>the port of %1 is not one from 1 to 65535</source>
        <translation>port v %1 není v rozsahu 1 až 65535</translation>
    </message>
    <message>
        <source>%1: only tcp:// addresses are printers</source>
        <translation>%1: tiskárnami jsou jen adresy tcp://</translation>
    </message>
    <message>
        <source>no receipt printer</source>
        <translation>bez tiskárny lístků</translation>
    </message>
    <message>
        <source>network printer %1:%2</source>
        <translation>síťová tiskárna %1:%2</translation>
    </message>
    <message>
        <source>printer device %1</source>
        <translation>zařízení tiskárny %1</translation>
    </message>
    <message>
        <source>PDF files in %1</source>
        <translation>soubory PDF v %1</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot;</source>
        <translation>tiskárna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; (raw)</source>
        <translation>tiskárna &quot;%1&quot; (raw)</translation>
    </message>
</context>
<context>
    <name>ReceiptsBinding</name>
    <message>
        <source>Test slip</source>
        <translation>Zkušební lístek</translation>
    </message>
    <message>
        <source>No receipt printer is set</source>
        <translation>Není nastavena tiskárna lístků</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Lístek nevytištěn: %1</translation>
    </message>
    <message>
        <source>that result is no longer kept</source>
        <translation>ten výsledek už není uložen</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Print test slip</source>
        <translation>Zkušební tisk</translation>
    </message>
    <message>
        <source>Print waiting now</source>
        <translation>Tisknout frontu</translation>
    </message>
    <message>
        <source>Drop waiting</source>
        <translation>Zrušit frontu</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>%1 mm, %2 characters</source>
        <translation>%1 mm, %2 znaků</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>none: no receipts</source>
        <translation>žádná: bez lístků</translation>
    </message>
    <message>
        <source>tcp://192.168.1.20:9100, /dev/usb/lp0, a folder for PDF files, raw:NAME or a printer&apos;s name</source>
        <translation>tcp://192.168.1.20:9100, /dev/usb/lp0, složka pro PDF, raw:NAME nebo název tiskárny</translation>
    </message>
    <message>
        <source>Characters</source>
        <translatorcomment>check: unclear if character set (code page) or characters per line; neutral &quot;Znaky&quot;</translatorcomment>
        <translation>Znaky</translation>
    </message>
    <message>
        <source>A receipt after each readout</source>
        <translation>Lístek po každém vyčtení</translation>
    </message>
    <message>
        <source>Test slip queued for printing</source>
        <translation>Zkušební lístek zařazen k tisku</translation>
    </message>
    <message>
        <source>1 slip dropped</source>
        <translation>1 lístek zrušen</translation>
    </message>
    <message>
        <source>%1 slips dropped</source>
        <translation>Zrušeno lístků: %1</translation>
    </message>
    <message>
        <source> (given for this run)</source>
        <translation> (zadáno pro toto spuštění)</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Platí jen pro toto spuštění</translation>
    </message>
    <message>
        <source>1 slip waiting</source>
        <translation>1 lístek čeká</translation>
    </message>
    <message>
        <source>%1 slips waiting</source>
        <translation>Čekající lístky: %1</translation>
    </message>
    <message>
        <source>: receipt not printed: </source>
        <translation>: lístek nevytištěn: </translation>
    </message>
    <message>
        <source>, printing</source>
        <translation>, tiskne se</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>%1 (read %2)</source>
        <translation>%1 (vyčteno %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translatorcomment>check: unclear what is &quot;none&quot; here (no verdict, no sending?); neuter &quot;žádné&quot; used</translatorcomment>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Waiting to resend</source>
        <translation>Čeká na opakování</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Odesláno</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odmítnuto</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Přeskočeno</translation>
    </message>
    <message>
        <source>%1, next try %2</source>
        <translation>%1, další pokus %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdikt</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Čas běhu</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Ražení</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Poslední chyba</translation>
    </message>
    <message>
        <source>%1 ends neither in .xml nor in .csv</source>
        <translation>%1 nekončí na .xml ani na .csv</translation>
    </message>
    <message>
        <source>the results cannot be read (%1)</source>
        <translation>výsledky nelze přečíst (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 nelze zapsat (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsBar</name>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
</context>
<context>
    <name>ResultsListPage</name>
    <message>
        <source>Print receipt</source>
        <translation>Tisk lístku</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Odeslat znovu</translation>
    </message>
    <message>
        <source>Send all unsent</source>
        <translation>Odeslat vše</translation>
    </message>
    <message>
        <source>Correct number</source>
        <translation>Opravit číslo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>That result is no longer kept</source>
        <translation>Ten výsledek už není uložen</translation>
    </message>
    <message>
        <source>That result was sent already</source>
        <translation>Ten výsledek už byl odeslán</translation>
    </message>
    <message>
        <source>That result is being sent: wait for the answer</source>
        <translation>Ten výsledek se odesílá: počkejte na odpověď</translation>
    </message>
    <message>
        <source>A competitor number is needed first: &quot;Correct number&quot;</source>
        <translation>Nejdřív je třeba číslo závodníka: &quot;Opravit číslo&quot;</translation>
    </message>
    <message>
        <source>Choose a result first</source>
        <translation>Nejdřív vyberte výsledek</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>IOF XML result list (*.xml)</source>
        <translation>Výsledky IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>Readouts for results programs (*.csv)</source>
        <translation>Vyčtení pro výsledkové programy (*.csv)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Export výsledků</translation>
    </message>
    <message>
        <source>Results exported to %1</source>
        <translation>Výsledky exportovány do %1</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <translation>Výsledky nelze exportovat: %1</translation>
    </message>
    <message>
        <source>%1 results exported to %2</source>
        <translation>Exportováno výsledků: %1 do %2</translation>
    </message>
</context>
<context>
    <name>ResultsStatus</name>
    <message>
        <source>%1 card skipped</source>
        <translation>%1 čip přeskočen</translation>
    </message>
    <message>
        <source>%1 cards skipped</source>
        <translation>%1 čipů přeskočeno</translation>
    </message>
    <message>
        <source>Unsent: %1</source>
        <translation>Neodesl.: %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Odmítnuto: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Přeskočeno: %1</translation>
    </message>
    <message>
        <source>Next try %1</source>
        <translation>Znovu %1</translation>
    </message>
    <message>
        <source>next try %1</source>
        <translation>znovu %1</translation>
    </message>
    <message>
        <source>%1 result is not sent yet</source>
        <translation>%1 výsledek ještě není odeslán</translation>
    </message>
    <message>
        <source>%1 results are not sent yet</source>
        <translation>Ještě neodesláno výsledků: %1</translation>
    </message>
    <message>
        <source>%1 result sent, %2 not sent</source>
        <translation>Odesláno: %1, neodesláno: %2</translation>
    </message>
    <message>
        <source>%1 results sent, %2 not sent</source>
        <translation>Odesláno: %1, neodesláno: %2</translation>
    </message>
    <message>
        <source>%1; %2 without a number: &quot;Correct number&quot; gives one</source>
        <extracomment>%1: how many were sent and not sent; %2: &quot;3 cards skipped&quot;</extracomment>
        <translation>%1; %2 bez čísla: doplní ho &quot;Opravit číslo&quot;</translation>
    </message>
    <message>
        <source>No. %1: sending</source>
        <translation>Č. %1: odesílá se</translation>
    </message>
    <message>
        <source>No. %1: sent</source>
        <translation>Č. %1: odesláno</translation>
    </message>
    <message>
        <source>No. %1: waiting to resend</source>
        <translation>Č. %1: čeká na opakování</translation>
    </message>
    <message>
        <source>No. %1: rejected</source>
        <translation>Č. %1: odmítnuto</translation>
    </message>
    <message>
        <source>Card skipped: give it a number under &quot;Results&quot;</source>
        <translation>Čip přeskočen: číslo mu dejte v &quot;Výsledky&quot;</translation>
    </message>
    <message>
        <source>No. %1: skipped, not sent</source>
        <translation>Č. %1: přeskočeno, neodesláno</translation>
    </message>
    <message>
        <source>Results from an earlier run wait to be sent: %1</source>
        <translation>Výsledky z dřívějšího spuštění čekají na odeslání: %1</translation>
    </message>
    <message>
        <source>%1 result waits for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 výsledek čeká na heslo: &quot;Ukázat nastavení&quot;, zadejte ho, &quot;Skrýt&quot;</translation>
    </message>
    <message>
        <source>%1 results wait for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>Výsledky čekají na heslo (%1): &quot;Ukázat nastavení&quot;, zadejte ho, &quot;Skrýt&quot;</translation>
    </message>
    <message>
        <source>Results are not being kept: %1</source>
        <translation>Výsledky se neukládají: %1</translation>
    </message>
    <message>
        <source>%1 result is held in memory only</source>
        <translation>%1 výsledek je jen v paměti</translation>
    </message>
    <message>
        <source>%1 results are held in memory only</source>
        <translation>Výsledky jen v paměti: %1</translation>
    </message>
</context>
<context>
    <name>Slip</name>
    <message>
        <source>Receipt %1</source>
        <translation>Lístek %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Chybí: %1</translation>
    </message>
    <message>
        <source>No finish</source>
        <translation>Bez cíle</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Punched</source>
        <translation>Raženo</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Úsek</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>chybí</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Oddíl</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsl.</translation>
    </message>
    <message>
        <source>No punches</source>
        <translation>Bez ražení</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Ražení</translation>
    </message>
    <message>
        <source>Extra punches</source>
        <translation>Ražení navíc</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Tištěno</translation>
    </message>
</context>
<context>
    <name>StationIndicator</name>
    <message>
        <source>Station: looking</source>
        <translation>Jednotka: hledám</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Jednotka připojena</translation>
    </message>
    <message>
        <source>No station</source>
        <translation>Bez jednotky</translation>
    </message>
</context>
<context>
    <name>StationsChecklistPage</name>
    <message>
        <source>Import course</source>
        <translation>Import tratí</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Import přihlášek</translation>
    </message>
    <message>
        <source>Add Clearing</source>
        <translation>Přidat nulování</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Název závodu</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <translation>rrrr-mm-dd</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Závod</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Nic se neukládá: %1</translation>
    </message>
    <message>
        <source>Cards given to two entries: %1</source>
        <translation>Čipy u dvou přihlášek: %1</translation>
    </message>
    <message>
        <source>No course imported</source>
        <translation>Tratě neimportovány</translation>
    </message>
    <message>
        <source>%1 cannot be programmed: %2</source>
        <translation>%1 nelze naprogramovat: %2</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 nelze importovat: %2</translation>
    </message>
    <message>
        <source>Replace the %1 stations of %2 with those of %3?</source>
        <translation>Nahradit %1 jednotek z %2 jednotkami z %3?</translation>
    </message>
    <message>
        <source>the imported course</source>
        <translation>importovaná trať</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Nechat</translation>
    </message>
    <message>
        <source>Replace the %1 entries of %2 with those of %3?</source>
        <translation>Nahradit %1 přihlášek z %2 přihláškami z %3?</translation>
    </message>
    <message>
        <source>the imported list</source>
        <translation>importovaný seznam</translation>
    </message>
    <message>
        <source>Import course data</source>
        <translation>Import dat tratí</translation>
    </message>
    <message>
        <source>IOF XML course data (*.xml)</source>
        <translation>Data tratí IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>IOF XML start or entry list (*.xml)</source>
        <translation>Startovka nebo přihlášky IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>Export the stations</source>
        <translation>Export jednotek</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Stations exported to %1</source>
        <translation>Jednotky exportovány do %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>the database file %1 was deleted</source>
        <translation>soubor databáze %1 byl smazán</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>databáze je jen pro čtení</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>databázi zamkl jiný program</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>soubor databáze nelze otevřít</translation>
    </message>
    <message>
        <source>there is no database at %1</source>
        <translation>v %1 není databáze</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (libqt6sql6-sqlite) is not installed</source>
        <translation>ovladač SQLite pro Qt (libqt6sql6-sqlite) není nainstalován</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 nelze otevřít (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 nelze přečíst (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>the database %1 is in use by another running copy of the program</source>
        <translation>databázi %1 používá jiná spuštěná kopie programu</translation>
    </message>
    <message>
        <source>the lock beside %1 cannot be written</source>
        <translation>zámek vedle %1 nelze zapsat</translation>
    </message>
    <message>
        <source>journal mode %1 instead of WAL</source>
        <translation>režim žurnálu %1 místo WAL</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation>%1 nelze použít (%2)</translation>
    </message>
    <message>
        <source>the courses cannot be kept</source>
        <translation>tratě nelze uložit</translation>
    </message>
    <message>
        <source>the courses cannot be replaced</source>
        <translation>tratě nelze nahradit</translation>
    </message>
    <message>
        <source>a course cannot be kept</source>
        <translation>trať nelze uložit</translation>
    </message>
    <message>
        <source>a course assignment cannot be kept</source>
        <translation>přiřazení tratě nelze uložit</translation>
    </message>
    <message>
        <source>the entries cannot be kept</source>
        <translation>přihlášky nelze uložit</translation>
    </message>
    <message>
        <source>the entries cannot be replaced</source>
        <translation>přihlášky nelze nahradit</translation>
    </message>
    <message>
        <source>an entry cannot be kept</source>
        <translation>přihlášku nelze uložit</translation>
    </message>
    <message>
        <source>the entries cannot be read</source>
        <translation>přihlášky nelze přečíst</translation>
    </message>
    <message>
        <source>the event&apos;s stations cannot be kept</source>
        <translation>jednotky závodu nelze uložit</translation>
    </message>
    <message>
        <source>a station cannot be kept</source>
        <translation>jednotku nelze uložit</translation>
    </message>
    <message>
        <source>the stations cannot be replaced</source>
        <translation>jednotky nelze nahradit</translation>
    </message>
    <message>
        <source>the event cannot be kept</source>
        <translation>závod nelze uložit</translation>
    </message>
    <message>
        <source>the stations cannot be read</source>
        <translation>jednotky nelze přečíst</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>zrušeno</translation>
    </message>
    <message>
        <source>the operation journal cannot be made</source>
        <translation>záznam operací nelze vytvořit</translation>
    </message>
    <message>
        <source>the operation cannot be kept</source>
        <translation>operaci nelze uložit</translation>
    </message>
    <message>
        <source>the move of the PC clock cannot be kept</source>
        <translation>posun hodin PC nelze uložit</translation>
    </message>
    <message>
        <source>the operation journal cannot be read</source>
        <translation>záznam operací nelze přečíst</translation>
    </message>
    <message>
        <source>the receipt queue cannot be kept</source>
        <translation>frontu lístků nelze uložit</translation>
    </message>
    <message>
        <source>a slip cannot be queued</source>
        <translation>lístek nelze zařadit do fronty</translation>
    </message>
    <message>
        <source>old slips cannot be dropped</source>
        <translation>staré lístky nelze zahodit</translation>
    </message>
    <message>
        <source>the waiting slips cannot be read</source>
        <translation>čekající lístky nelze přečíst</translation>
    </message>
    <message>
        <source>a printed slip cannot be noted</source>
        <translation>vytištěný lístek nelze zaznamenat</translation>
    </message>
    <message>
        <source>a failed print cannot be noted</source>
        <translation>neúspěšný tisk nelze zaznamenat</translation>
    </message>
    <message>
        <source>the waiting slips cannot be dropped</source>
        <translation>čekající lístky nelze zahodit</translation>
    </message>
    <message>
        <source>the results table cannot be made</source>
        <translation>tabulku výsledků nelze vytvořit</translation>
    </message>
    <message>
        <source>results cannot be kept</source>
        <translation>výsledky nelze uložit</translation>
    </message>
    <message>
        <source>a result cannot be kept</source>
        <translation>výsledek nelze uložit</translation>
    </message>
    <message>
        <source>an outcome cannot be kept</source>
        <translation>výsledek operace nelze uložit</translation>
    </message>
    <message>
        <source>a result cannot be readdressed</source>
        <translation>výsledek nelze přeadresovat</translation>
    </message>
    <message>
        <source>a number cannot be corrected</source>
        <translation>číslo nelze opravit</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>External reader mode</source>
        <translation>Režim externí čtečky</translation>
    </message>
    <message>
        <source>Controls</source>
        <translatorcomment>check: unclear if UI controls (&quot;Ovládání&quot;) or orienteering controls (&quot;Kontroly&quot;)</translatorcomment>
        <translation>Kontroly</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Allow to read number from card</source>
        <translation>Povolit čtení čísla z čipu</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>http:// sends the password unencrypted: https:// protects it</source>
        <translation>http:// posílá heslo nešifrovaně: https:// ho chrání</translation>
    </message>
    <message>
        <source>With an http:// host the password travels unencrypted: anyone on the network can read it. An https:// host protects it.</source>
        <translation>Se serverem http:// jde heslo nešifrovaně: kdokoli v síti ho může přečíst. Server https:// ho chrání.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Ukázat nastavení</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translatorcomment>check: receipt/slip = &quot;lístek&quot;; do orienteers prefer &quot;výčetka&quot; / &quot;mezičasy&quot;?</translatorcomment>
        <translation>Lístky</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Waiting for card</source>
        <translation>Čekám na čip</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Čtu čip</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>Zadejte číslo</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Odesílám</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Event stations</source>
        <translation>Jednotky závodu</translation>
    </message>
    <message>
        <source>Hardware Setup</source>
        <translation>Nastavení HW</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Check Units</source>
        <translatorcomment>check: &quot;Kontrola&quot; is taken by control; &quot;Ověření&quot; used for Check</translatorcomment>
        <translation>Ověření</translation>
    </message>
    <message>
        <source>Set Card</source>
        <translation>Čipy</translation>
    </message>
    <message>
        <source>   Control</source>
        <translation>   Kontrola</translation>
    </message>
    <message>
        <source>Increment</source>
        <translatorcomment>check: assumed a toggle to raise the control code by 1 after each set</translatorcomment>
        <translation>Přičítat</translation>
    </message>
    <message>
        <source>   Clearing</source>
        <translation>   Nulování</translation>
    </message>
    <message>
        <source>   Start</source>
        <translation>   Start</translation>
    </message>
    <message>
        <source>   Finish</source>
        <translation>   Cíl</translation>
    </message>
    <message>
        <source>   Advanced</source>
        <translation>   Pokročilé</translation>
    </message>
    <message>
        <source>   Operation log</source>
        <translation>   Záznam operací</translation>
    </message>
    <message>
        <source>   External reader</source>
        <translation>   Externí čtečka</translation>
    </message>
    <message>
        <source>   Active Mode On</source>
        <translation>   Aktivní režim zap.</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Aktivní režim vyp.</translation>
    </message>
    <message>
        <source>   Reset / Battery check</source>
        <translation>   Reset / Test baterie</translation>
    </message>
    <message>
        <source>Simple commands</source>
        <translation>Základní příkazy</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Buň.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodn.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Číst</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Psát</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Pípat</translation>
    </message>
    <message>
        <source>   Show main settings</source>
        <translation>   Hlavní nastavení</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Do souboru</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Do schránky</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translatorcomment>check: meaning unclear (a card that clears? clearing the card?); &quot;Nulovací čip&quot; guessed</translatorcomment>
        <translation>Vymazat čip</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formátovat</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Záznam operací</translation>
    </message>
    <message>
        <source>%1 punch copied to the clipboard</source>
        <translation>%1 ražení zkopírováno do schránky</translation>
    </message>
    <message>
        <source>%1 punches copied to the clipboard</source>
        <translation>%1 ražení zkopírováno do schránky</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>%1 punch saved to %2</source>
        <translation>%1 ražení uloženo do %2</translation>
    </message>
    <message>
        <source>%1 punches saved to %2</source>
        <translation>%1 ražení uloženo do %2</translation>
    </message>
    <message>
        <source>Ask before overwriting punches</source>
        <translation>Ptát se před přepsáním ražení</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Read failed, retrying</source>
        <translation>Čtení selhalo, opakuji</translation>
    </message>
    <message>
        <source>Type the number and press Enter, or &quot;Skip card&quot;</source>
        <translation>Zadejte číslo, Enter nebo &quot;Přeskočit&quot;</translation>
    </message>
    <message>
        <source>Reader stopped while the settings are open: &quot;Hide&quot; starts it</source>
        <translation>Čtečka stojí: &quot;Skrýt&quot; ji spustí</translation>
    </message>
    <message>
        <source>Reader stopped: &quot;Show settings&quot;, then &quot;Hide&quot; starts it</source>
        <translation>Čtečka stojí: &quot;Ukázat nastavení&quot;, pak &quot;Skrýt&quot; ji spustí</translation>
    </message>
    <message>
        <source>Reader running, but no station: plug the master station in</source>
        <translatorcomment>check: master station = &quot;vyčítací jednotka&quot; or &quot;řídicí jednotka&quot;?</translatorcomment>
        <translation>Čtečka běží, ale chybí jednotka: připojte vyčítací jednotku</translation>
    </message>
    <message>
        <source>The last card was not read whole: lay it on the station again</source>
        <translation>Poslední čip nebyl přečten celý: přiložte ho znovu k jednotce</translation>
    </message>
    <message>
        <source>Reader running: cards are read as they come</source>
        <translation>Čtečka běží: čipy se čtou průběžně</translation>
    </message>
    <message>
        <source>A number is needed: type it, then Enter</source>
        <translation>Je třeba číslo: zadejte ho, pak Enter</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Platí jen pro toto spuštění</translation>
    </message>
    <message>
        <source>Receipt queued for printing</source>
        <translation>Lístek zařazen k tisku</translation>
    </message>
    <message>
        <source>: &quot;Receipts&quot; under &quot;Show settings&quot;</source>
        <translation>: &quot;Lístky&quot; v &quot;Ukázat nastavení&quot;</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Lístek nevytištěn: %1</translation>
    </message>
    <message>
        <source>%1. Exit anyway?</source>
        <translation>%1. Přesto ukončit?</translation>
    </message>
    <message>
        <source>Exit anyway</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zůstat</translation>
    </message>
    <message>
        <source>   Language</source>
        <translation>   Jazyk</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>no start punch or start time: %1</source>
        <translation>bez ražení startu i startovního času: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>chybí %1</translation>
    </message>
    <message>
        <source>no finish</source>
        <translation>bez cíle</translation>
    </message>
    <message>
        <source>check by hand</source>
        <translation>ověřit ručně</translation>
    </message>
    <message>
        <source>no course</source>
        <translation>bez tratě</translation>
    </message>
    <message>
        <source>not in the entries</source>
        <translation>není v přihláškách</translation>
    </message>
</context>
</TS>
