<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Card</name>
    <message>
        <source>Card %1</source>
        <translation>Puce %1</translation>
    </message>
    <message>
        <source>This card</source>
        <translation>Cette puce</translation>
    </message>
    <message>
        <source>%1 holds %2 punch that was not read out. Overwrite?</source>
        <translation>%1 contient %2 poinçon non lu. Écraser ?</translation>
    </message>
    <message>
        <source>%1 holds %2 punches that were not read out. Overwrite?</source>
        <translation>%1 contient %2 poinçons non lus. Écraser ?</translation>
    </message>
</context>
<context>
    <name>CardExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>Checklist</name>
    <message>
        <source>%1 of %2 programmed, %3 failed</source>
        <translation>%1 sur %2 programmés, %3 en échec</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Control %1</source>
        <translation>Poste %1</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>%1 (unit of control %2)</source>
        <translation>%1 (boîtier du poste %2)</translation>
    </message>
    <message>
        <source>not yet programmed</source>
        <translation>pas encore programmé</translation>
    </message>
    <message>
        <source>cannot be programmed: %1</source>
        <translation>programmation impossible : %1</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2; clock set before the PC clock moved</source>
        <translation>programmé à %1, horloge réglée sur %2 ; réglée avant le décalage de l&apos;horloge PC</translation>
    </message>
    <message>
        <source>programmed at %1, clock set for %2</source>
        <translation>programmé à %1, horloge réglée sur %2</translation>
    </message>
    <message>
        <source>last try failed: %1</source>
        <translation>dernier essai échoué : %1</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>the kernel&apos;s clock cannot be read (%1)</source>
        <translation>l&apos;horloge du noyau est illisible (%1)</translation>
    </message>
    <message>
        <source>the Windows Time service</source>
        <translation>le service Temps Windows</translation>
    </message>
    <message>
        <source>%1 cannot be asked (%2)</source>
        <translation>%1 ne peut pas être interrogé (%2)</translation>
    </message>
    <message>
        <source>%1 is not running</source>
        <translation>%1 n&apos;est pas démarré</translation>
    </message>
    <message>
        <source>%1 did not answer (error %2)</source>
        <translation>%1 n&apos;a pas répondu (erreur %2)</translation>
    </message>
    <message>
        <source>w32time.dll is not there</source>
        <translation>w32time.dll est absent</translation>
    </message>
    <message>
        <source>w32time.dll has no W32TimeQueryStatus</source>
        <translation>w32time.dll n&apos;a pas W32TimeQueryStatus</translation>
    </message>
    <message>
        <source>its status came in an unknown form</source>
        <translation>son état a une forme inconnue</translation>
    </message>
    <message>
        <source>this system&apos;s time service is not asked</source>
        <translation>le service de temps de ce système n&apos;est pas interrogé</translation>
    </message>
    <message>
        <source>PC clock synchronized (estimated error %1 ms)</source>
        <translation>Horloge PC synchronisée (erreur estimée %1 ms)</translation>
    </message>
    <message>
        <source>PC clock synchronized</source>
        <translation>Horloge PC synchronisée</translation>
    </message>
    <message>
        <source>PC clock not synchronized</source>
        <translation>Horloge PC non synchronisée</translation>
    </message>
    <message>
        <source>PC clock state unknown: %1</source>
        <translation>État de l&apos;horloge PC inconnu : %1</translation>
    </message>
    <message>
        <source>PC clock not synchronized: stations take their time from it</source>
        <translation>Horloge PC non synchronisée : les boîtiers prennent l&apos;heure sur elle</translation>
    </message>
    <message>
        <source>PC clock not known to be synchronized: stations take their time from it</source>
        <translation>Synchro de l&apos;horloge PC incertaine : les boîtiers prennent l&apos;heure sur elle</translation>
    </message>
    <message>
        <source>PC clock moved %1%2 s at %3</source>
        <translation>Horloge PC décalée de %1%2 s à %3</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>course data</source>
        <translation>des données de circuits</translation>
    </message>
    <message>
        <source>the file lists more than %1 controls</source>
        <translation>le fichier contient plus de %1 postes</translation>
    </message>
    <message>
        <source>the file lists more than %1 courses</source>
        <translation>le fichier contient plus de %1 circuits</translation>
    </message>
    <message>
        <source>a course lists more than %1 controls</source>
        <translation>un circuit a plus de %1 postes</translation>
    </message>
    <message>
        <source>the file lists more than %1 course assignments</source>
        <translation>le fichier contient plus de %1 affectations de circuit</translation>
    </message>
    <message>
        <source>the course data lists no controls</source>
        <translation>les données de circuits ne contiennent aucun poste</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>Épreuve sans nom</translation>
    </message>
    <message>
        <source>%1, %2, %3 from %4, %5</source>
        <translation>%4 : %1, %2, %3, %5</translation>
    </message>
    <message>
        <source>%1 control</source>
        <translation>%1 poste</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 postes</translation>
    </message>
    <message>
        <source>%1 start</source>
        <translation>%1 départ</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 départs</translation>
    </message>
    <message>
        <source>%1 finish</source>
        <translation>%1 arrivée</translation>
    </message>
    <message>
        <source>%1 finishes</source>
        <translation>%1 arrivées</translation>
    </message>
    <message>
        <source>%1 course</source>
        <translation>%1 circuit</translation>
    </message>
    <message>
        <source>%1 courses</source>
        <translation>%1 circuits</translation>
    </message>
    <message>
        <source>code 0 marks an empty punch record: its punches would never be read</source>
        <translation>le code 0 marque un emplacement de poinçon vide : ses poinçons ne seraient jamais lus</translation>
    </message>
    <message>
        <source>code %1 does not fit: stations take codes up to %2</source>
        <translation>le code %1 ne convient pas : les boîtiers acceptent les codes jusqu&apos;à %2</translation>
    </message>
    <message>
        <source>code %1 is the Start station&apos;s role code</source>
        <translation>le code %1 est le code de rôle du boîtier Départ</translation>
    </message>
    <message>
        <source>code %1 is the Finish station&apos;s role code</source>
        <translation>le code %1 est le code de rôle du boîtier Arrivée</translation>
    </message>
    <message>
        <source>code %1 is the Clearing station&apos;s role code</source>
        <translation>le code %1 est le code de rôle du boîtier Effacement</translation>
    </message>
    <message>
        <source>code %1 is the mark that number writing leaves on a card</source>
        <translation>le code %1 est la marque que l&apos;écriture du numéro laisse sur une puce</translation>
    </message>
    <message>
        <source>the control has no Id</source>
        <translation>le poste n&apos;a pas d&apos;Id</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>Entries</name>
    <message>
        <source>a start list or an entry list</source>
        <translation>une liste de départ ou d&apos;inscrits</translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation>le fichier contient plus de %1 inscrits</translation>
    </message>
    <message>
        <source>the start list lists no entries</source>
        <translation>la liste de départ est vide</translation>
    </message>
    <message>
        <source>the entry list lists no entries</source>
        <translation>la liste d&apos;inscrits est vide</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>Épreuve sans nom</translation>
    </message>
    <message>
        <source>%1 in %2 from %3</source>
        <translation>%3 : %1 dans %2</translation>
    </message>
    <message>
        <source>%1 entry</source>
        <translation>%1 inscrit</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 inscrits</translation>
    </message>
    <message>
        <source>%1 class</source>
        <translation>%1 catégorie</translation>
    </message>
    <message>
        <source>%1 classes</source>
        <translation>%1 catégories</translation>
    </message>
    <message>
        <source>%1, %2 given to two entries</source>
        <translatorcomment>check: &apos;en double&apos; = card number given to two entries</translatorcomment>
        <translation>%1, %2 en double</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 puce</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 puces</translation>
    </message>
    <message>
        <source>Written: %1, %2, %3</source>
        <translation>Écrit : %1, %2, %3</translation>
    </message>
    <message>
        <source>Written: %1, not in the entries</source>
        <translation>Écrit : %1, non inscrit</translation>
    </message>
    <message>
        <source>%1. %2 is on another card too: one of them must be written again</source>
        <translation>%1. %2 est aussi sur une autre puce : réécrire l&apos;une des deux</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Exporting to %1</source>
        <translation>Export vers %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier est illisible (%1)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 has no namespace (IOF XML 2.0 or another format)</source>
        <translation>pas de l&apos;IOF XML 3.0 : l&apos;élément racine %1 n&apos;a pas d&apos;espace de noms (IOF XML 2.0 ou autre format)</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: the root element %1 is in the namespace %2</source>
        <translation>pas de l&apos;IOF XML 3.0 : l&apos;élément racine %1 est dans l&apos;espace de noms %2</translation>
    </message>
    <message>
        <source>not IOF XML 3.0: iofVersion is &quot;%1&quot;</source>
        <translation>pas de l&apos;IOF XML 3.0 : iofVersion vaut « %1 »</translation>
    </message>
    <message>
        <source>not %1: the file is an IOF %2</source>
        <translation>pas %1 : le fichier est un IOF %2</translation>
    </message>
    <message>
        <source>the file has a document type declaration, which IOF XML never has; it is not read</source>
        <translation>le fichier a une déclaration de type de document, jamais présente en IOF XML ; il n&apos;est pas lu</translation>
    </message>
    <message>
        <source>the file nests elements deeper than %1 levels</source>
        <translation>le fichier imbrique des éléments sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>not XML: %1 at line %2</source>
        <translation>pas du XML : %1 à la ligne %2</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Valable pour cette session seulement</translation>
    </message>
</context>
<context>
    <name>NumPad</name>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>NumberCorrectionPanel</name>
    <message>
        <source>Save</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read without a number)</source>
        <translation>Numéro de la puce lue à %1 (lue sans numéro)</translation>
    </message>
    <message>
        <source>Number for the card read at %1 (read as %2)</source>
        <translation>Numéro de la puce lue à %1 (lue comme %2)</translation>
    </message>
</context>
<context>
    <name>Operation</name>
    <message>
        <source>Active Mode On</source>
        <translatorcomment>check: French name of the station&apos;s active mode; ON/OFF kept</translatorcomment>
        <translation>Mode actif ON</translation>
    </message>
    <message>
        <source>Active Mode Off</source>
        <translation>Mode actif OFF</translation>
    </message>
    <message>
        <source>Reset / Battery check</source>
        <translation>Réinit. / Test pile</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Régler boîtier</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formater puce</translation>
    </message>
    <message>
        <source>Read cell</source>
        <translation>Lire cellule</translation>
    </message>
    <message>
        <source>Write cell</source>
        <translation>Écrire cellule</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>OperationLogPage</name>
    <message>
        <source>moved %1%2 s</source>
        <extracomment>The PC clock moved: %1 is &quot;+&quot; for forward or nothing, %2 the seconds (negative for back)</extracomment>
        <translation>décalage %1%2 s</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>All outcomes</source>
        <translation>Tous résultats</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Toutes opérations</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Target time</source>
        <translation>Heure cible</translation>
    </message>
    <message>
        <source>Competitor</source>
        <translation>Coureur</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Toutes dates</translation>
    </message>
    <message>
        <source>no local database</source>
        <translation>aucune base locale</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Rien n&apos;est conservé : %1</translation>
    </message>
    <message>
        <source>Nothing is kept to export</source>
        <translation>Rien à exporter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Control %1</source>
        <translation>Poste %1</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Clearing</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>%1 punch</source>
        <translation>%1 poinçon</translation>
    </message>
    <message>
        <source>%1 punches</source>
        <translation>%1 poinçons</translation>
    </message>
    <message>
        <source>%1 set for %2</source>
        <translatorcomment>check: meaning unclear (station set for a clock time?); wording avoids gender agreement</translatorcomment>
        <translation>%1 : réglé à %2</translation>
    </message>
    <message>
        <source>Card read: %1</source>
        <translation>Puce lue : %1</translation>
    </message>
    <message>
        <source>Card %1 written</source>
        <translation>Puce %1 écrite</translation>
    </message>
    <message>
        <source>Card %1 formatted</source>
        <translation>Puce %1 formatée</translation>
    </message>
    <message>
        <source>Card formatted</source>
        <translation>Puce formatée</translation>
    </message>
    <message>
        <source>%1 card written</source>
        <translation>Puce « %1 » écrite</translation>
    </message>
    <message>
        <source>Cell %1: %2</source>
        <translation>Cellule %1 : %2</translation>
    </message>
    <message>
        <source>Cell %1 written</source>
        <translation>Cellule %1 écrite</translation>
    </message>
    <message>
        <source>Beep sent</source>
        <translation>Bip envoyé</translation>
    </message>
    <message>
        <source>Card %1 read: %2</source>
        <translation>Puce %1 lue : %2</translation>
    </message>
    <message>
        <source>%1 not set</source>
        <translation>%1 : non réglé</translation>
    </message>
    <message>
        <source>Card not read</source>
        <translation>Puce non lue</translation>
    </message>
    <message>
        <source>Not written</source>
        <translation>Non écrit</translation>
    </message>
    <message>
        <source>Not formatted</source>
        <translation>Non formaté</translation>
    </message>
    <message>
        <source>%1 card not written</source>
        <translation>Puce « %1 » non écrite</translation>
    </message>
    <message>
        <source>Cell %1 not read</source>
        <translation>Cellule %1 non lue</translation>
    </message>
    <message>
        <source>Cell %1 not written</source>
        <translation>Cellule %1 non écrite</translation>
    </message>
    <message>
        <source>No beep</source>
        <translation>Pas de bip</translation>
    </message>
    <message>
        <source>no station found</source>
        <translation>aucun boîtier trouvé</translation>
    </message>
    <message>
        <source>the station could not be opened</source>
        <translation>impossible d&apos;ouvrir le boîtier</translation>
    </message>
    <message>
        <source>the station could not be opened (%1)</source>
        <translation>impossible d&apos;ouvrir le boîtier (%1)</translation>
    </message>
    <message>
        <source>%1; is the udev rule 70-tovra-k7.rules installed?</source>
        <translation>%1 ; la règle udev 70-tovra-k7.rules est-elle installée ?</translation>
    </message>
    <message>
        <source>the station is busy with another operation</source>
        <translation>le boîtier est occupé par une autre opération</translation>
    </message>
    <message>
        <source>no card on the station</source>
        <translation>aucune puce sur le boîtier</translation>
    </message>
    <message>
        <source>card taken away at cell %1</source>
        <translation>puce retirée à la cellule %1</translation>
    </message>
    <message>
        <source>no reply at cell %1</source>
        <translation>pas de réponse à la cellule %1</translation>
    </message>
    <message>
        <source>a reply that did not belong at cell %1</source>
        <translation>réponse inattendue à la cellule %1</translation>
    </message>
    <message>
        <source>read back %1 instead of %2 at cell %3</source>
        <translation>relu %1 au lieu de %2 à la cellule %3</translation>
    </message>
    <message>
        <source>station unplugged at cell %1</source>
        <translation>boîtier débranché à la cellule %1</translation>
    </message>
    <message>
        <source>the station did not take the beep</source>
        <translation>le boîtier n&apos;a pas accepté le bip</translation>
    </message>
    <message>
        <source>number out of range (0 to %1)</source>
        <translation>numéro hors limites (0 à %1)</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>numéro hors limites</translation>
    </message>
    <message>
        <source>number %1 out of range (0 to %2)</source>
        <translation>numéro %1 hors limites (0 à %2)</translation>
    </message>
    <message>
        <source>number %1 out of range</source>
        <translation>numéro %1 hors limites</translation>
    </message>
    <message>
        <source>its punches were not read out</source>
        <translation>ses poinçons n&apos;ont pas été lus</translation>
    </message>
    <message>
        <source>Setting %1</source>
        <translation>Réglage %1</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Lecture puce</translation>
    </message>
    <message>
        <source>Writing card %1</source>
        <translation>Écriture puce %1</translation>
    </message>
    <message>
        <source>Formatting card</source>
        <translation>Formatage puce</translation>
    </message>
    <message>
        <source>Writing %1 card</source>
        <translation>Écriture puce « %1 »</translation>
    </message>
    <message>
        <source>Reading cell %1</source>
        <translation>Lecture cellule %1</translation>
    </message>
    <message>
        <source>Writing cell %1</source>
        <translation>Écriture cellule %1</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or off?)</source>
        <translation>l&apos;imprimante %1 a pris %2 octets sur %3, puis plus rien à temps (plus de papier, ou éteinte ?)</translation>
    </message>
    <message>
        <source>there is no printer at %1 (unplugged?)</source>
        <translation>aucune imprimante sur %1 (débranchée ?)</translation>
    </message>
    <message>
        <source>no printer is connected at %1</source>
        <translation>aucune imprimante connectée sur %1</translation>
    </message>
    <message>
        <source>%1 cannot be written by this user (for a USB printer: the group lp)</source>
        <translation>cet utilisateur ne peut pas écrire sur %1 (imprimante USB : groupe lp)</translation>
    </message>
    <message>
        <source>%1 is a folder, not a printer (for PDF files: pdf:%1)</source>
        <translation>%1 est un dossier, pas une imprimante (pour des PDF : pdf:%1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>impossible d&apos;ouvrir %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 went away during the slip</source>
        <translation>l&apos;imprimante %1 a disparu pendant le ticket</translation>
    </message>
    <message>
        <source>the printer at %1 failed (%2)</source>
        <translation>erreur de l&apos;imprimante %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be opened (%2)</source>
        <translation>impossible d&apos;ouvrir l&apos;imprimante %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>no file can be written in %1 (%2)</source>
        <translation>impossible d&apos;écrire un fichier dans %1 (%2)</translation>
    </message>
    <message>
        <source>the slip cannot be written in %1 (%2)</source>
        <translation>impossible d&apos;écrire le ticket dans %1 (%2)</translation>
    </message>
    <message>
        <source>the printer at %1 refused the connection (is it on?)</source>
        <translation>l&apos;imprimante %1 a refusé la connexion (allumée ?)</translation>
    </message>
    <message>
        <source>no host is known as %1</source>
        <translation>aucun hôte connu sous le nom %1</translation>
    </message>
    <message>
        <source>the printer at %1 did not answer within %2 s</source>
        <translation>l&apos;imprimante %1 n&apos;a pas répondu en %2 s</translation>
    </message>
    <message>
        <source>the printer at %1 cannot be reached (%2)</source>
        <translation>l&apos;imprimante %1 est injoignable (%2)</translation>
    </message>
    <message>
        <source>the printer at %1: %2</source>
        <translation>l&apos;imprimante %1 : %2</translation>
    </message>
    <message>
        <source>the printer at %1 took %2 of %3 bytes and no more in time (out of paper, or busy?)</source>
        <translation>l&apos;imprimante %1 a pris %2 octets sur %3, puis plus rien à temps (plus de papier, ou occupée ?)</translation>
    </message>
    <message>
        <source>the printer at %1 closed the connection during the slip</source>
        <translation>l&apos;imprimante %1 a fermé la connexion pendant le ticket</translation>
    </message>
    <message>
        <source>the printer did not finish the slip within %1 s</source>
        <translation>l&apos;imprimante n&apos;a pas fini le ticket en %1 s</translation>
    </message>
    <message>
        <source>no receipt printer is set</source>
        <translation>aucune imprimante de tickets n&apos;est définie</translation>
    </message>
    <message>
        <source>no fixed-pitch font can be drawn</source>
        <translation>aucune police à chasse fixe disponible</translation>
    </message>
    <message>
        <source>the page cannot be started</source>
        <translation>impossible de commencer la page</translation>
    </message>
    <message>
        <source>the page cannot be finished</source>
        <translation>impossible de terminer la page</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; cannot be opened (%2)</source>
        <translation>impossible d&apos;ouvrir l&apos;imprimante « %1 » (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; takes no document (%2)</source>
        <translation>l&apos;imprimante « %1 » refuse le document (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed (%2)</source>
        <translation>erreur de l&apos;imprimante « %1 » (%2)</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; took %2 of %3 bytes</source>
        <translation>l&apos;imprimante « %1 » a pris %2 octets sur %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: printing raw to a printer by name needs the Windows spooler; here give its device file or tcp:// address</source>
        <translation>« %1 » : l&apos;impression brute vers une imprimante nommée exige le spouleur Windows ; indiquez ici son fichier de périphérique ou son adresse tcp://</translation>
    </message>
    <message>
        <source>there is no printer named &quot;%1&quot;</source>
        <translation>aucune imprimante nommée « %1 »</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot;: %2</source>
        <translation>l&apos;imprimante « %1 » : %2</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; failed</source>
        <translation>erreur de l&apos;imprimante « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this build prints to no system printer; give raw:%1</source>
        <translation>« %1 » : cette version n&apos;imprime sur aucune imprimante système ; indiquez raw:%1</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>The host refused the connection.</source>
        <translation>L&apos;hôte a refusé la connexion.</translation>
    </message>
    <message>
        <source>The host was not found.</source>
        <translation>Hôte introuvable.</translation>
    </message>
    <message>
        <source>The host closed the connection without an answer.</source>
        <translation>L&apos;hôte a fermé la connexion sans répondre.</translation>
    </message>
    <message>
        <source>The host did not answer in time.</source>
        <translation>L&apos;hôte n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1 with a reply page larger than 1 MiB.</source>
        <translation>L&apos;hôte a répondu HTTP %1 avec une page de plus de 1 Mio.</translation>
    </message>
    <message>
        <source>The host&apos;s reply was larger than 1 MiB.</source>
        <translation>La réponse de l&apos;hôte dépasse 1 Mio.</translation>
    </message>
    <message>
        <source>The host sent the result on to another address (%1); it was not followed.</source>
        <translation>L&apos;hôte a redirigé le résultat vers une autre adresse (%1) ; elle n&apos;a pas été suivie.</translation>
    </message>
    <message>
        <source>The host answered HTTP %1.</source>
        <translation>L&apos;hôte a répondu HTTP %1.</translation>
    </message>
    <message>
        <source>The host&apos;s reply page is too large or too complex to show as a page. Its text:

</source>
        <translation>La page de réponse de l&apos;hôte est trop grande ou trop complexe pour être affichée. Son texte :

</translation>
    </message>
    <message>
        <source>The result could not be sent</source>
        <translation>Le résultat n&apos;a pas pu être envoyé</translation>
    </message>
    <message>
        <source>The result was sent</source>
        <translation>Le résultat a été envoyé</translation>
    </message>
    <message>
        <source>Only http and https addresses that name a host can take a result.</source>
        <translation>Seules les adresses http et https avec un nom d&apos;hôte peuvent recevoir un résultat.</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>PC858 (Western Europe, with €)</source>
        <translation>PC858 (Europe de l&apos;Ouest, avec €)</translation>
    </message>
    <message>
        <source>PC850 (Western Europe)</source>
        <translation>PC850 (Europe de l&apos;Ouest)</translation>
    </message>
    <message>
        <source>Windows-1252 (Western Europe)</source>
        <translation>Windows-1252 (Europe de l&apos;Ouest)</translation>
    </message>
    <message>
        <source>PC852 (Central Europe)</source>
        <translation>PC852 (Europe centrale)</translation>
    </message>
    <message>
        <source>Windows-1250 (Central Europe)</source>
        <translation>Windows-1250 (Europe centrale)</translation>
    </message>
    <message>
        <source>PC437 (USA, the usual factory setting)</source>
        <translation>PC437 (USA, réglage d&apos;usine courant)</translation>
    </message>
    <message>
        <source>ASCII only (letters transliterated)</source>
        <translation>ASCII seul (lettres translittérées)</translation>
    </message>
    <message>
        <source>nothing follows the kind of destination</source>
        <translation>rien ne suit le type de destination</translation>
    </message>
    <message>
        <source>%1 is not a network printer&apos;s address (tcp://host:port)</source>
        <translation>%1 n&apos;est pas une adresse d&apos;imprimante réseau (tcp://host:port)</translation>
    </message>
    <message>
        <source>a network printer&apos;s address is tcp://host:port and nothing more</source>
        <translation>l&apos;adresse d&apos;une imprimante réseau est tcp://host:port, sans rien de plus</translation>
    </message>
    <message>
        <source>the port of %1 is not one from 1 to 65535</source>
        <translation>le port de %1 n&apos;est pas entre 1 et 65535</translation>
    </message>
    <message>
        <source>%1: only tcp:// addresses are printers</source>
        <translation>%1 : seules les adresses tcp:// sont des imprimantes</translation>
    </message>
    <message>
        <source>no receipt printer</source>
        <translation>aucune imprimante de tickets</translation>
    </message>
    <message>
        <source>network printer %1:%2</source>
        <translation>imprimante réseau %1:%2</translation>
    </message>
    <message>
        <source>printer device %1</source>
        <translation>périphérique d&apos;impression %1</translation>
    </message>
    <message>
        <source>PDF files in %1</source>
        <translation>fichiers PDF dans %1</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot;</source>
        <translation>imprimante « %1 »</translation>
    </message>
    <message>
        <source>printer &quot;%1&quot; (raw)</source>
        <translation>imprimante « %1 » (brut)</translation>
    </message>
</context>
<context>
    <name>ReceiptsBinding</name>
    <message>
        <source>Test slip</source>
        <translation>Ticket de test</translation>
    </message>
    <message>
        <source>No receipt printer is set</source>
        <translation>Aucune imprimante de tickets définie</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Ticket non imprimé : %1</translation>
    </message>
    <message>
        <source>that result is no longer kept</source>
        <translation>ce résultat n&apos;est plus conservé</translation>
    </message>
</context>
<context>
    <name>ReceiptsPage</name>
    <message>
        <source>Print test slip</source>
        <translation>Imprimer test</translation>
    </message>
    <message>
        <source>Print waiting now</source>
        <translation>Imprimer la file</translation>
    </message>
    <message>
        <source>Drop waiting</source>
        <translation>Vider la file</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>%1 mm, %2 characters</source>
        <translation>%1 mm, %2 caractères</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>none: no receipts</source>
        <translation>aucune : pas de tickets</translation>
    </message>
    <message>
        <source>tcp://192.168.1.20:9100, /dev/usb/lp0, a folder for PDF files, raw:NAME or a printer&apos;s name</source>
        <translation>tcp://192.168.1.20:9100, /dev/usb/lp0, un dossier pour PDF, raw:NAME ou un nom d&apos;imprimante</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>A receipt after each readout</source>
        <translation>Un ticket après chaque lecture</translation>
    </message>
    <message>
        <source>Test slip queued for printing</source>
        <translation>Ticket de test mis en file</translation>
    </message>
    <message>
        <source>1 slip dropped</source>
        <translation>1 ticket supprimé</translation>
    </message>
    <message>
        <source>%1 slips dropped</source>
        <translation>%1 tickets supprimés</translation>
    </message>
    <message>
        <source> (given for this run)</source>
        <translation> (pour cette session)</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Valable pour cette session seulement</translation>
    </message>
    <message>
        <source>1 slip waiting</source>
        <translation>1 ticket en attente</translation>
    </message>
    <message>
        <source>%1 slips waiting</source>
        <translation>%1 tickets en attente</translation>
    </message>
    <message>
        <source>: receipt not printed: </source>
        <translation>: ticket non imprimé : </translation>
    </message>
    <message>
        <source>, printing</source>
        <translation>, impression</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>%1 (read %2)</source>
        <translation>%1 (lu %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Waiting to resend</source>
        <translation>À renvoyer</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejeté</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>%1, next try %2</source>
        <translation>%1, nouvel essai %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Catég.</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Run time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Poinçons</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 ends neither in .xml nor in .csv</source>
        <translation>%1 ne finit ni par .xml ni par .csv</translation>
    </message>
    <message>
        <source>the results cannot be read (%1)</source>
        <translation>impossible de lire les résultats (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>impossible d&apos;écrire %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ResultsBar</name>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>ResultsListPage</name>
    <message>
        <source>Print receipt</source>
        <translation>Imprimer ticket</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Send all unsent</source>
        <translation>Tout envoyer</translation>
    </message>
    <message>
        <source>Correct number</source>
        <translation>Corriger n°</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>That result is no longer kept</source>
        <translation>Ce résultat n&apos;est plus conservé</translation>
    </message>
    <message>
        <source>That result was sent already</source>
        <translation>Ce résultat est déjà envoyé</translation>
    </message>
    <message>
        <source>That result is being sent: wait for the answer</source>
        <translation>Ce résultat est en cours d&apos;envoi : attendez la réponse</translation>
    </message>
    <message>
        <source>A competitor number is needed first: &quot;Correct number&quot;</source>
        <translation>Il faut d&apos;abord un numéro de coureur : « Corriger n° »</translation>
    </message>
    <message>
        <source>Choose a result first</source>
        <translation>Choisissez d&apos;abord un résultat</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>IOF XML result list (*.xml)</source>
        <translation>Liste de résultats IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>Readouts for results programs (*.csv)</source>
        <translation>Lectures pour logiciel de résultats (*.csv)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>Results exported to %1</source>
        <translation>Résultats exportés vers %1</translation>
    </message>
    <message>
        <source>The results could not be exported: %1</source>
        <translation>Les résultats n&apos;ont pas pu être exportés : %1</translation>
    </message>
    <message>
        <source>%1 results exported to %2</source>
        <translation>%1 résultats exportés vers %2</translation>
    </message>
</context>
<context>
    <name>ResultsStatus</name>
    <message>
        <source>%1 card skipped</source>
        <translation>%1 puce ignorée</translation>
    </message>
    <message>
        <source>%1 cards skipped</source>
        <translation>%1 puces ignorées</translation>
    </message>
    <message>
        <source>Unsent: %1</source>
        <translation>Non env. : %1</translation>
    </message>
    <message>
        <source>Rejected: %1</source>
        <translation>Rejetés : %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorés : %1</translation>
    </message>
    <message>
        <source>Next try %1</source>
        <translation>Essai %1</translation>
    </message>
    <message>
        <source>next try %1</source>
        <translation>essai %1</translation>
    </message>
    <message>
        <source>%1 result is not sent yet</source>
        <translation>%1 résultat pas encore envoyé</translation>
    </message>
    <message>
        <source>%1 results are not sent yet</source>
        <translation>%1 résultats pas encore envoyés</translation>
    </message>
    <message>
        <source>%1 result sent, %2 not sent</source>
        <translation>%1 résultat envoyé, non envoyés : %2</translation>
    </message>
    <message>
        <source>%1 results sent, %2 not sent</source>
        <translation>%1 résultats envoyés, non envoyés : %2</translation>
    </message>
    <message>
        <source>%1; %2 without a number: &quot;Correct number&quot; gives one</source>
        <extracomment>%1: how many were sent and not sent; %2: &quot;3 cards skipped&quot;</extracomment>
        <translation>%1 ; %2 sans numéro : « Corriger n° » en donne un</translation>
    </message>
    <message>
        <source>No. %1: sending</source>
        <translation>N° %1 : envoi</translation>
    </message>
    <message>
        <source>No. %1: sent</source>
        <translation>N° %1 : envoyé</translation>
    </message>
    <message>
        <source>No. %1: waiting to resend</source>
        <translation>N° %1 : à renvoyer</translation>
    </message>
    <message>
        <source>No. %1: rejected</source>
        <translation>N° %1 : rejeté</translation>
    </message>
    <message>
        <source>Card skipped: give it a number under &quot;Results&quot;</source>
        <translation>Puce ignorée : donnez-lui un numéro dans « Résultats »</translation>
    </message>
    <message>
        <source>No. %1: skipped, not sent</source>
        <translation>N° %1 : ignoré, non envoyé</translation>
    </message>
    <message>
        <source>Results from an earlier run wait to be sent: %1</source>
        <translation>Résultats d&apos;une session précédente à envoyer : %1</translation>
    </message>
    <message>
        <source>%1 result waits for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 résultat attend le mot de passe : « Voir réglages », saisissez-le, « Masquer »</translation>
    </message>
    <message>
        <source>%1 results wait for the password: &quot;Show settings&quot;, type it, &quot;Hide&quot;</source>
        <translation>%1 résultats attendent le mot de passe : « Voir réglages », saisissez-le, « Masquer »</translation>
    </message>
    <message>
        <source>Results are not being kept: %1</source>
        <translation>Les résultats ne sont pas conservés : %1</translation>
    </message>
    <message>
        <source>%1 result is held in memory only</source>
        <translation>%1 résultat gardé en mémoire seulement</translation>
    </message>
    <message>
        <source>%1 results are held in memory only</source>
        <translation>%1 résultats gardés en mémoire seulement</translation>
    </message>
</context>
<context>
    <name>Slip</name>
    <message>
        <source>Receipt %1</source>
        <translation>Ticket %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translatorcomment>check: &apos;Manque&apos; vs &apos;PM&apos; (poste manquant) as used in results</translatorcomment>
        <translation>Manque : %1</translation>
    </message>
    <message>
        <source>No finish</source>
        <translation>Pas d&apos;arrivée</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Punched</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Leg</source>
        <translatorcomment>check: &apos;Tronçon&apos; vs &apos;Inter&apos; or &apos;Partiel&apos; on split-time slips</translatorcomment>
        <translation>Tronçon</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Cumul</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manque</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Catég.</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résult.</translation>
    </message>
    <message>
        <source>No punches</source>
        <translation>Aucun poinçon</translation>
    </message>
    <message>
        <source>Punches</source>
        <translation>Poinçons</translation>
    </message>
    <message>
        <source>Extra punches</source>
        <translation>Poinçons en plus</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
</context>
<context>
    <name>StationIndicator</name>
    <message>
        <source>Station: looking</source>
        <translation>Boîtier : recherche</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Boîtier connecté</translation>
    </message>
    <message>
        <source>No station</source>
        <translation>Aucun boîtier</translation>
    </message>
</context>
<context>
    <name>StationsChecklistPage</name>
    <message>
        <source>Import course</source>
        <translation>Importer circuits</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Importer inscrits</translation>
    </message>
    <message>
        <source>Add Clearing</source>
        <translation>+ Effacement</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Nom épreuve</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <translation>aaaa-mm-jj</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Épreuve</translation>
    </message>
    <message>
        <source>Nothing is being kept: %1</source>
        <translation>Rien n&apos;est conservé : %1</translation>
    </message>
    <message>
        <source>Cards given to two entries: %1</source>
        <translation>Puces en double : %1</translation>
    </message>
    <message>
        <source>No course imported</source>
        <translation>Aucun circuit importé</translation>
    </message>
    <message>
        <source>%1 cannot be programmed: %2</source>
        <translation>Impossible de programmer %1 : %2</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>Impossible d&apos;importer %1 : %2</translation>
    </message>
    <message>
        <source>Replace the %1 stations of %2 with those of %3?</source>
        <translation>Remplacer les %1 boîtiers de « %2 » par ceux de « %3 » ?</translation>
    </message>
    <message>
        <source>the imported course</source>
        <translation>circuit importé</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Replace the %1 entries of %2 with those of %3?</source>
        <translation>Remplacer les %1 inscrits de « %2 » par ceux de « %3 » ?</translation>
    </message>
    <message>
        <source>the imported list</source>
        <translation>liste importée</translation>
    </message>
    <message>
        <source>Import course data</source>
        <translation>Importer les circuits</translation>
    </message>
    <message>
        <source>IOF XML course data (*.xml)</source>
        <translation>Circuits IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>IOF XML start or entry list (*.xml)</source>
        <translation>Liste de départ ou d&apos;inscrits IOF XML (*.xml)</translation>
    </message>
    <message>
        <source>Export the stations</source>
        <translation>Exporter les boîtiers</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Stations exported to %1</source>
        <translation>Boîtiers exportés vers %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>the database file %1 was deleted</source>
        <translation>le fichier de base de données %1 a été supprimé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>la base de données est en lecture seule</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>la base de données est verrouillée par un autre programme</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>impossible d&apos;ouvrir le fichier de base de données</translation>
    </message>
    <message>
        <source>there is no database at %1</source>
        <translation>aucune base de données dans %1</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt (libqt6sql6-sqlite) is not installed</source>
        <translation>le pilote SQLite de Qt (libqt6sql6-sqlite) n&apos;est pas installé</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>impossible d&apos;ouvrir %1 (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>impossible de lire %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the database %1 is in use by another running copy of the program</source>
        <translation>la base %1 est utilisée par une autre instance du programme</translation>
    </message>
    <message>
        <source>the lock beside %1 cannot be written</source>
        <translation>impossible d&apos;écrire le verrou à côté de %1</translation>
    </message>
    <message>
        <source>journal mode %1 instead of WAL</source>
        <translation>mode de journal %1 au lieu de WAL</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation>impossible d&apos;utiliser %1 (%2)</translation>
    </message>
    <message>
        <source>the courses cannot be kept</source>
        <translation>impossible d&apos;enregistrer les circuits</translation>
    </message>
    <message>
        <source>the courses cannot be replaced</source>
        <translation>impossible de remplacer les circuits</translation>
    </message>
    <message>
        <source>a course cannot be kept</source>
        <translation>impossible d&apos;enregistrer un circuit</translation>
    </message>
    <message>
        <source>a course assignment cannot be kept</source>
        <translation>impossible d&apos;enregistrer une affectation de circuit</translation>
    </message>
    <message>
        <source>the entries cannot be kept</source>
        <translation>impossible d&apos;enregistrer les inscrits</translation>
    </message>
    <message>
        <source>the entries cannot be replaced</source>
        <translation>impossible de remplacer les inscrits</translation>
    </message>
    <message>
        <source>an entry cannot be kept</source>
        <translation>impossible d&apos;enregistrer un inscrit</translation>
    </message>
    <message>
        <source>the entries cannot be read</source>
        <translation>impossible de lire les inscrits</translation>
    </message>
    <message>
        <source>the event&apos;s stations cannot be kept</source>
        <translation>impossible d&apos;enregistrer les boîtiers de l&apos;épreuve</translation>
    </message>
    <message>
        <source>a station cannot be kept</source>
        <translation>impossible d&apos;enregistrer un boîtier</translation>
    </message>
    <message>
        <source>the stations cannot be replaced</source>
        <translation>impossible de remplacer les boîtiers</translation>
    </message>
    <message>
        <source>the event cannot be kept</source>
        <translation>impossible d&apos;enregistrer l&apos;épreuve</translation>
    </message>
    <message>
        <source>the stations cannot be read</source>
        <translation>impossible de lire les boîtiers</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the operation journal cannot be made</source>
        <translation>impossible de créer le journal des opérations</translation>
    </message>
    <message>
        <source>the operation cannot be kept</source>
        <translation>impossible d&apos;enregistrer l&apos;opération</translation>
    </message>
    <message>
        <source>the move of the PC clock cannot be kept</source>
        <translation>impossible d&apos;enregistrer le décalage de l&apos;horloge PC</translation>
    </message>
    <message>
        <source>the operation journal cannot be read</source>
        <translation>impossible de lire le journal des opérations</translation>
    </message>
    <message>
        <source>the receipt queue cannot be kept</source>
        <translation>impossible d&apos;enregistrer la file des tickets</translation>
    </message>
    <message>
        <source>a slip cannot be queued</source>
        <translation>impossible de mettre un ticket en file</translation>
    </message>
    <message>
        <source>old slips cannot be dropped</source>
        <translation>impossible de supprimer les anciens tickets</translation>
    </message>
    <message>
        <source>the waiting slips cannot be read</source>
        <translation>impossible de lire les tickets en attente</translation>
    </message>
    <message>
        <source>a printed slip cannot be noted</source>
        <translation>impossible de noter un ticket imprimé</translation>
    </message>
    <message>
        <source>a failed print cannot be noted</source>
        <translation>impossible de noter un échec d&apos;impression</translation>
    </message>
    <message>
        <source>the waiting slips cannot be dropped</source>
        <translation>impossible de supprimer les tickets en attente</translation>
    </message>
    <message>
        <source>the results table cannot be made</source>
        <translation>impossible de créer la table des résultats</translation>
    </message>
    <message>
        <source>results cannot be kept</source>
        <translation>impossible d&apos;enregistrer les résultats</translation>
    </message>
    <message>
        <source>a result cannot be kept</source>
        <translation>impossible d&apos;enregistrer un résultat</translation>
    </message>
    <message>
        <source>an outcome cannot be kept</source>
        <translatorcomment>check: outcome of sending a result to the host, as understood</translatorcomment>
        <translation>impossible d&apos;enregistrer l&apos;issue d&apos;un envoi</translation>
    </message>
    <message>
        <source>a result cannot be readdressed</source>
        <translation>impossible de changer la destination d&apos;un résultat</translation>
    </message>
    <message>
        <source>a number cannot be corrected</source>
        <translation>impossible de corriger un numéro</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>External reader mode</source>
        <translation>Mode lecteur externe</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Postes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Allow to read number from card</source>
        <translation>Lire le numéro sur la puce</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>http:// sends the password unencrypted: https:// protects it</source>
        <translation>http:// envoie le mot de passe en clair : https:// le protège</translation>
    </message>
    <message>
        <source>With an http:// host the password travels unencrypted: anyone on the network can read it. An https:// host protects it.</source>
        <translation>Avec un hôte http://, le mot de passe circule en clair : tout le monde sur le réseau peut le lire. Un hôte https:// le protège.</translation>
    </message>
    <message>
        <source>Login</source>
        <translatorcomment>check: &apos;Login&apos; kept; &apos;Identifiant&apos; is too long for the label</translatorcomment>
        <translation>Login</translation>
    </message>
    <message>
        <source>Password</source>
        <translatorcomment>check: &apos;Mot de passe&apos; is 50% longer than English; does it fit?</translatorcomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Voir réglages</translation>
    </message>
    <message>
        <source>Skip card</source>
        <translatorcomment>check: &apos;Passer&apos; alone (skip number entry for this card), also quoted in other texts</translatorcomment>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Waiting for card</source>
        <translation>En attente de puce</translation>
    </message>
    <message>
        <source>Reading card</source>
        <translation>Lecture puce</translation>
    </message>
    <message>
        <source>Input number</source>
        <translation>Saisir numéro</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Event stations</source>
        <translation>Boîtiers épreuve</translation>
    </message>
    <message>
        <source>Hardware Setup</source>
        <translation>Réglage matériel</translation>
    </message>
    <message>
        <source>Set Unit</source>
        <translation>Régler boîtier</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Check Units</source>
        <translation>Test boîtiers</translation>
    </message>
    <message>
        <source>Set Card</source>
        <translatorcomment>check: column heading; &apos;Écrire puce&apos; (writes number / formats card)</translatorcomment>
        <translation>Écrire puce</translation>
    </message>
    <message>
        <source>   Control</source>
        <translation>   Poste</translation>
    </message>
    <message>
        <source>Increment</source>
        <translatorcomment>check: checkbox for automatic +1 of the number; &apos;Incrément&apos; or &apos;Auto +1&apos;?</translatorcomment>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>   Clearing</source>
        <translatorcomment>check: usual French term for the Clearing station (Effacement / Clear?)</translatorcomment>
        <translation>   Effacement</translation>
    </message>
    <message>
        <source>   Start</source>
        <translation>   Départ</translation>
    </message>
    <message>
        <source>   Finish</source>
        <translation>   Arrivée</translation>
    </message>
    <message>
        <source>   Advanced</source>
        <translation>   Avancé</translation>
    </message>
    <message>
        <source>   Operation log</source>
        <translation>   Journal</translation>
    </message>
    <message>
        <source>   External reader</source>
        <translation>   Lecteur externe</translation>
    </message>
    <message>
        <source>   Active Mode On</source>
        <translation>   Mode actif ON</translation>
    </message>
    <message>
        <source>   Active Mode Off</source>
        <translation>   Mode actif OFF</translation>
    </message>
    <message>
        <source>   Reset / Battery check</source>
        <translatorcomment>check: &apos;pile&apos; vs &apos;batterie&apos; for station power</translatorcomment>
        <translation>   Réinit. / Test pile</translation>
    </message>
    <message>
        <source>Simple commands</source>
        <translation>Commandes simples</translation>
    </message>
    <message>
        <source>Cell</source>
        <translatorcomment>check: &apos;Cell.&apos; (cellule) must fit in 30 px</translatorcomment>
        <translation>Cell.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Val.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>   Show main settings</source>
        <translation>   Menu principal</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Clearing card</source>
        <translation>Effacer la puce</translation>
    </message>
    <message>
        <source>Format Card</source>
        <translation>Formater puce</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>%1 punch copied to the clipboard</source>
        <translation>%1 poinçon copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>%1 punches copied to the clipboard</source>
        <translation>%1 poinçons copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>%1 punch saved to %2</source>
        <translation>%1 poinçon enregistré dans %2</translation>
    </message>
    <message>
        <source>%1 punches saved to %2</source>
        <translation>%1 poinçons enregistrés dans %2</translation>
    </message>
    <message>
        <source>Ask before overwriting punches</source>
        <translation>Demander avant d&apos;écraser les poinçons</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Read failed, retrying</source>
        <translation>Échec de lecture, nouvel essai</translation>
    </message>
    <message>
        <source>Type the number and press Enter, or &quot;Skip card&quot;</source>
        <translation>Tapez le numéro, Entrée ou « Passer »</translation>
    </message>
    <message>
        <source>Reader stopped while the settings are open: &quot;Hide&quot; starts it</source>
        <translation>Lecteur arrêté : « Masquer » le relance</translation>
    </message>
    <message>
        <source>Reader stopped: &quot;Show settings&quot;, then &quot;Hide&quot; starts it</source>
        <translation>Lecteur arrêté : « Voir réglages », puis « Masquer » le relance</translation>
    </message>
    <message>
        <source>Reader running, but no station: plug the master station in</source>
        <translation>Lecteur actif mais sans boîtier : branchez le boîtier maître</translation>
    </message>
    <message>
        <source>The last card was not read whole: lay it on the station again</source>
        <translation>La dernière puce n&apos;a pas été lue en entier : reposez-la sur le boîtier</translation>
    </message>
    <message>
        <source>Reader running: cards are read as they come</source>
        <translation>Lecteur actif : les puces sont lues à leur arrivée</translation>
    </message>
    <message>
        <source>A number is needed: type it, then Enter</source>
        <translation>Numéro requis : tapez-le, puis Entrée</translation>
    </message>
    <message>
        <source>Used in this run, not kept for the next</source>
        <translation>Valable pour cette session seulement</translation>
    </message>
    <message>
        <source>Receipt queued for printing</source>
        <translation>Ticket mis en file d&apos;impression</translation>
    </message>
    <message>
        <source>: &quot;Receipts&quot; under &quot;Show settings&quot;</source>
        <translation>: « Tickets » sous « Voir réglages »</translation>
    </message>
    <message>
        <source>Receipt not printed: %1</source>
        <translation>Ticket non imprimé : %1</translation>
    </message>
    <message>
        <source>%1. Exit anyway?</source>
        <translation>%1. Quitter quand même ?</translation>
    </message>
    <message>
        <source>Exit anyway</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>   Language</source>
        <translation>   Langue</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>no start punch or start time: %1</source>
        <translation>sans poinçon ni heure de départ : %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>manque %1</translation>
    </message>
    <message>
        <source>no finish</source>
        <translation>pas d&apos;arrivée</translation>
    </message>
    <message>
        <source>check by hand</source>
        <translation>à vérifier</translation>
    </message>
    <message>
        <source>no course</source>
        <translation>sans circuit</translation>
    </message>
    <message>
        <source>not in the entries</source>
        <translation>non inscrit</translation>
    </message>
</context>
</TS>
