<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Cart…</source>
        <translation>&amp;Ablage…</translation>
    </message>
    <message>
        <source>&amp;Export to Card…</source>
        <translation>Auf Karte &amp;exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import from Card…</source>
        <translation>Von Karte &amp;importieren…</translation>
    </message>
    <message>
        <source>Check &amp;Photos…</source>
        <translation>Fotos &amp;prüfen…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tagwell &amp;Help</source>
        <translation>Tagwell-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Software License Agreement</source>
        <translation>&amp;Softwarelizenzvereinbarung</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <translation>Über &amp;Tagwell</translation>
    </message>
    <message>
        <source>The help is missing from this installation.</source>
        <translation>Die Hilfe fehlt in dieser Installation.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Softwarelizenzvereinbarung</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>IPTCAboutWindowController</name>
    <message>
        <source>About Tagwell</source>
        <translation>Über Tagwell</translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tagwell developers
Released under the MIT License</source>
        <translation>Copyright © 2026 die Tagwell-Entwickler
Veröffentlicht unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>Tagwell Ver. %1</source>
        <translation>Tagwell Version %1</translation>
    </message>
</context>
<context>
    <name>IPTCAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
</context>
<context>
    <name>IPTCCardExport</name>
    <message>
        <source>No space left on the card.</source>
        <translation>Auf der Karte ist kein Speicherplatz mehr frei.</translation>
    </message>
    <message>
        <source>The card is read-only.</source>
        <translation>Die Karte ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The card was removed.</source>
        <translation>Die Karte wurde entfernt.</translation>
    </message>
    <message>
        <source>Cart slot %1 is not a folder.</source>
        <translation>Ablagefach %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The slot holds %1 files.</source>
        <translation>Das Fach enthält %1 Dateien.</translation>
    </message>
    <message>
        <source>Its file is not a preset (.xmp).</source>
        <translation>Die Datei im Fach ist keine Vorgabe (.xmp).</translation>
    </message>
    <message>
        <source>Its file cannot be read.</source>
        <translation>Die Datei im Fach kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 on the card is a link; Tagwell writes only onto the card itself.</source>
        <translation>%1 ist auf der Karte eine Verknüpfung; Tagwell schreibt nur auf die Karte selbst.</translation>
    </message>
    <message>
        <source>%1 on the card is not a folder.</source>
        <translation>%1 ist auf der Karte kein Ordner.</translation>
    </message>
    <message>
        <source>%1 on the card leads to another file system.</source>
        <translation>%1 führt auf der Karte zu einem anderen Dateisystem.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) written to %1.</source>
        <translation>
            <numerusform>%n Vorgabe auf %1 geschrieben.</numerusform>
            <numerusform>%n Vorgaben auf %1 geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCardImport</name>
    <message>
        <source>%1 on the card is a link; Tagwell reads only the card itself.</source>
        <translation>%1 ist auf der Karte eine Verknüpfung; Tagwell liest nur von der Karte selbst.</translation>
    </message>
    <message>
        <source>The card holds no presets folder.</source>
        <translation>Die Karte enthält keinen Vorgabenordner.</translation>
    </message>
    <message>
        <source>%1 on the card: %2.</source>
        <translation>%1 auf der Karte: %2.</translation>
    </message>
    <message>
        <source>It is a link.</source>
        <translation>Es handelt sich um eine Verknüpfung.</translation>
    </message>
    <message>
        <source>The card&apos;s presets are being written, or their writing was interrupted; export to the card again, or wait until the export has finished.</source>
        <translation>Die Vorgaben auf der Karte werden gerade geschrieben, oder das Schreiben wurde unterbrochen; exportieren Sie erneut auf die Karte oder warten Sie, bis der Export abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportModel</name>
    <message>
        <source>fill the empty slot</source>
        <translation>leeres Fach belegen</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>ersetzen</translation>
    </message>
    <message>
        <source>keep the cart&apos;s preset</source>
        <translation>Vorgabe der Ablage behalten</translation>
    </message>
    <message>
        <source>skip: not a preset</source>
        <translation>überspringen: keine Vorgabe</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>On the card</source>
        <translation>Auf der Karte</translation>
    </message>
    <message>
        <source>In the cart</source>
        <translation>In der Ablage</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportWindowController</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>Von Karte importieren</translation>
    </message>
    <message>
        <source>Presets on %1:</source>
        <translation>Vorgaben auf %1:</translation>
    </message>
    <message>
        <source>Card presets and cart slots</source>
        <translation>Vorgaben der Karte und Fächer der Ablage</translation>
    </message>
    <message>
        <source>&amp;Replace presets in filled slots</source>
        <translation>Vorgaben in belegten Fächern &amp;ersetzen</translation>
    </message>
    <message>
        <source>The card holds no presets.</source>
        <translation>Die Karte enthält keine Vorgaben.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n preset(s) will be imported.</source>
        <translation>
            <numerusform>Zum Import vorgesehen: %1 von %n Vorgabe.</numerusform>
            <numerusform>Zum Import vorgesehen: %1 von %n Vorgaben.</numerusform>
        </translation>
    </message>
    <message>
        <source> Other files in the card&apos;s folder are left alone: %1.</source>
        <translation> Andere Dateien im Ordner der Karte bleiben unverändert: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n filled cart slot(s) will be replaced by the card&apos;s presets. Do you want to continue?</source>
        <translation>
            <numerusform>%n belegtes Ablagefach wird durch die Vorgabe von der Karte ersetzt. Möchten Sie fortfahren?</numerusform>
            <numerusform>%n belegte Ablagefächer werden durch die Vorgaben von der Karte ersetzt. Möchten Sie fortfahren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCart</name>
    <message>
        <source>Its name does not end in .xmp or .XMP.</source>
        <translation>Der Dateiname endet nicht auf .xmp oder .XMP.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei.</translation>
    </message>
    <message>
        <source>The cart folder holds a link: %1.</source>
        <translation>Der Ablageordner enthält eine Verknüpfung: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCCartLock</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The cart folder %1 cannot be made: %2</source>
        <translation>Der Ablageordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The cart folder holds a link: .lock.</source>
        <translation>Der Ablageordner enthält eine Verknüpfung: .lock.</translation>
    </message>
    <message>
        <source>Another Tagwell is changing or exporting the cart; try again when it has finished.</source>
        <translation>Eine andere Tagwell-Instanz ändert oder exportiert gerade die Ablage; versuchen Sie es erneut, wenn sie fertig ist.</translation>
    </message>
</context>
<context>
    <name>IPTCCartModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
</context>
<context>
    <name>IPTCCheckPhotosWindowController</name>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Nur &amp;Abweichungen</translation>
    </message>
    <message>
        <source>&amp;Save Report…</source>
        <translation>Bericht &amp;speichern…</translation>
    </message>
    <message>
        <source>Check Photos</source>
        <translation>Fotos prüfen</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <source>Preset to check against</source>
        <translation>Vorgabe für die Prüfung</translation>
    </message>
    <message>
        <source>The preset in the form</source>
        <translation>Die Vorgabe im Formular</translation>
    </message>
    <message>
        <source>Cart slot %1: %2</source>
        <translation>Ablagefach %1: %2</translation>
    </message>
    <message>
        <source>Add P&amp;hotos…</source>
        <translation>&amp;Fotos hinzufügen…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Fields of the preset against each photo</source>
        <translation>Felder der Vorgabe im Vergleich mit jedem Foto</translation>
    </message>
    <message>
        <source>Photos checked</source>
        <translation>Geprüfte Fotos</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Prüfung abbrechen</translation>
    </message>
    <message>
        <source>Show only the fields and photos that differ from the preset</source>
        <translation>Nur die Felder und Fotos anzeigen, die von der Vorgabe abweichen</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Fotos hinzufügen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) of the preset will be compared. Add photos or a folder of them.</source>
        <translation>
            <numerusform>%n Feld der Vorgabe wird verglichen. Fügen Sie Fotos oder einen Ordner mit Fotos hinzu.</numerusform>
            <numerusform>%n Felder der Vorgabe werden verglichen. Fügen Sie Fotos oder einen Ordner mit Fotos hinzu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) differ</source>
        <translation>
            <numerusform>%1 von %n Feld abweichend</numerusform>
            <numerusform>%1 von %n Feldern abweichend</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Vorgabe: %1</translation>
    </message>
    <message>
        <source>Photo: (none)</source>
        <translation>Foto: (kein Eintrag)</translation>
    </message>
    <message>
        <source>Photo: %1 (%2)</source>
        <translation>Foto: %1 (%2)</translation>
    </message>
    <message>
        <source>Also in the photo: %1 (%2)</source>
        <translation>Außerdem im Foto: %1 (%2)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Unable to save the report.</source>
        <translation>Der Bericht kann nicht gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Checking %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Foto %L1 von %Ln wird geprüft…</numerusform>
            <numerusform>Foto %L1 von %Ln wird geprüft…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) carry every field of the preset unchanged.</source>
        <translation>
            <numerusform>Alle Felder der Vorgabe sind in %L1 von %Ln Foto unverändert enthalten.</numerusform>
            <numerusform>Alle Felder der Vorgabe sind in %L1 von %Ln Fotos unverändert enthalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled: %L1 of %Ln photo(s) checked.</source>
        <translation>
            <numerusform>Prüfung abgebrochen: %L1 von %Ln Foto geprüft.</numerusform>
            <numerusform>Prüfung abgebrochen: %L1 von %Ln Fotos geprüft.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Apply to Differing Photos…</source>
        <translation>Auf abweichende Fotos an&amp;wenden…</translation>
    </message>
    <message>
        <source>Write the preset&apos;s fields into the photos that differ from it</source>
        <translation>Die Felder der Vorgabe in die Fotos schreiben, die von ihr abweichen</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n differing photo(s)?</source>
        <translation>
            <numerusform>Soll die Vorgabe in %n abweichendes Foto geschrieben werden?</numerusform>
            <numerusform>Soll die Vorgabe in %n abweichende Fotos geschrieben werden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields that will change: %1. Each photo is written anew and replaces the original only once it is verified.</source>
        <translation>Zu ändernde Felder: %1. Jedes Foto wird neu geschrieben und ersetzt das Original erst nach erfolgreicher Überprüfung.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Foto %L1 von %Ln wird geschrieben…</numerusform>
            <numerusform>Foto %L1 von %Ln wird geschrieben…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>%L1 von %Ln Foto aktualisiert.</numerusform>
            <numerusform>%L1 von %Ln Fotos aktualisiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing cancelled: %L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Schreibvorgang abgebrochen: %L1 von %Ln Foto aktualisiert.</numerusform>
            <numerusform>Schreibvorgang abgebrochen: %L1 von %Ln Fotos aktualisiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCommandLine</name>
    <message>
        <source>Reads and writes Tagwell presets, with the rules of the Tagwell window.
</source>
        <translation>Liest und schreibt Tagwell-Vorgaben nach den Regeln des Tagwell-Fensters.
</translation>
    </message>
    <message>
        <source>Field IDs run from 2000 to 2049; &apos;tagwell-cli show --json&apos; lists them all.
Exit status: 0 done, 1 refused or failed, 2 a wrong command line.
</source>
        <translation>Die Feld-IDs reichen von 2000 bis 2049; &apos;tagwell-cli show --json&apos; nennt alle.
Exit-Status: 0 erledigt, 1 abgelehnt oder fehlgeschlagen, 2 falscher Aufruf.
</translation>
    </message>
    <message>
        <source>  show FILE          print the preset fields found in FILE (a preset, an XMP
                     file, a photo or a camera raw file), one &apos;label: value&apos;
                     line per filled field
  show --json FILE   print all fifty fields as one JSON object keyed by field ID
</source>
        <translation>  show FILE          gibt die Vorgabefelder aus, die in FILE stehen (einer
                     Vorgabe, einer XMP-Datei, einem Foto oder einer RAW-Datei),
                     eine Zeile &apos;Bezeichnung: Wert&apos; je ausgefülltem Feld
  show --json FILE   gibt alle fünfzig Felder als ein JSON-Objekt mit den
                     Feld-IDs als Schlüsseln aus
</translation>
    </message>
    <message>
        <source>  save OUT           write a preset to OUT (its extension becomes .xmp); the
                     fields come from --json INPUT (a JSON object keyed by
                     field ID, &apos;-&apos; for standard input) and from each
                     --set ID=TEXT, applied in order
</source>
        <translation>  save OUT           schreibt eine Vorgabe nach OUT (die Endung wird .xmp); die
                     Felder stammen aus --json INPUT (ein JSON-Objekt mit den
                     Feld-IDs als Schlüsseln, &apos;-&apos; für die Standardeingabe) und
                     aus jedem --set ID=TEXT, in dieser Reihenfolge angewandt
</translation>
    </message>
    <message>
        <source>  cart               list the 20 cart slots: number, file name, time
  cart put SLOT FILE put a copy of the preset FILE into slot SLOT (1 to 20)
  cart clear SLOT    empty slot SLOT
</source>
        <translation>  cart               listet die 20 Ablagefächer auf: Nummer, Dateiname, Zeit
  cart put SLOT FILE legt eine Kopie der Vorgabe FILE in Fach SLOT (1 bis 20)
  cart clear SLOT    leert Fach SLOT
</translation>
    </message>
    <message>
        <source>  volumes            the volumes an export may write to: name, tab, path
</source>
        <translation>  volumes            die Datenträger, auf die exportiert werden kann: Name,
                     Tabulator, Pfad
</translation>
    </message>
    <message>
        <source>  export DIR         write the cart to the memory card mounted at DIR, as
                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR must be a
                     card that &apos;volumes&apos; lists, or any folder with
                     --to-folder
</source>
        <translation>  export DIR         schreibt die Ablage auf die unter DIR eingehängte
                     Speicherkarte, als DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp;
                     DIR muss eine Karte sein, die &apos;volumes&apos; auflistet, oder mit
                     --to-folder ein beliebiger Ordner
</translation>
    </message>
    <message>
        <source>  card list VOLUME   the presets on the card: slot, tab, Preset Name, tab, file
  card import VOLUME put the card&apos;s IPTC_nnn.xmp into cart slot nnn; filled
                     slots are kept unless --replace is given
</source>
        <translation>  card list VOLUME   die Vorgaben auf der Karte: Fach, Tabulator, Vorgabename,
                     Tabulator, Datei
  card import VOLUME legt IPTC_nnn.xmp von der Karte in das Ablagefach nnn;
                     belegte Fächer bleiben erhalten, außer bei --replace
</translation>
    </message>
    <message>
        <source>%1: not a JSON object of field texts (%2)</source>
        <translation>%1: kein JSON-Objekt mit Feldtexten (%2)</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a field ID (2000 to 2049)</source>
        <translation>%1: &apos;%2&apos; ist keine Feld-ID (2000 bis 2049)</translation>
    </message>
    <message>
        <source>%1: the value of %2 is not a text</source>
        <translation>%1: Der Wert von %2 ist kein Text</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ID=TEXT with a field ID from 2000 to 2049</source>
        <translation>&apos;%1&apos; hat nicht die Form ID=TEXT mit einer Feld-ID von 2000 bis 2049</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a memory card: it is not the top folder of removable media that &apos;tagwell-cli volumes&apos; lists. To export into an ordinary folder, use &apos;tagwell-cli export --to-folder %1&apos;.</source>
        <translation>%1 ist keine Speicherkarte: Es handelt sich nicht um den obersten Ordner eines Wechseldatenträgers, den &apos;tagwell-cli volumes&apos; auflistet. Um in einen gewöhnlichen Ordner zu exportieren, verwenden Sie &apos;tagwell-cli export --to-folder %1&apos;.</translation>
    </message>
    <message>
        <source>(Into an ordinary folder, not a memory card.)</source>
        <translation>(In einen gewöhnlichen Ordner, nicht auf eine Speicherkarte.)</translation>
    </message>
    <message>
        <source>Unable to read the card.</source>
        <translation>Die Karte kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cart slot %1 holds no preset.</source>
        <translation>Ablagefach %1 enthält keine Vorgabe.</translation>
    </message>
    <message>
        <source>No photos in %1.</source>
        <translation>Keine Fotos in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s)</source>
        <translation>
            <numerusform>%Ln Foto</numerusform>
            <numerusform>%Ln Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>  check PRESET PHOTO compare every field the preset fills with what each photo
                     carries (Exif, XMP or IIM, as the Metadata Working
                     Group&apos;s rule picks); folders are searched; --slot N
                     takes the preset in cart slot N; photos are read N at a
                     time with --jobs N (default: one per core), each in a
                     reader process of its own
</source>
        <translation>  check PRESET PHOTO vergleicht jedes in der Vorgabe ausgefüllte Feld mit dem,
                     was jedes Foto enthält (Exif, XMP oder IIM, nach der Regel
                     der Metadata Working Group); Ordner werden durchsucht;
                     --slot N nimmt die Vorgabe aus Ablagefach N; mit --jobs N
                     werden N Fotos gleichzeitig gelesen (Standard: eines je
                     Prozessorkern), jedes in einem eigenen Leseprozess
</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s); %3 unreadable.</source>
        <translation>
            <numerusform>%1 von %2 weicht ab; %3 nicht lesbar.</numerusform>
            <numerusform>%1 von %2 weichen ab; %3 nicht lesbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s).</source>
        <translation>
            <numerusform>%1 von %2 weicht ab.</numerusform>
            <numerusform>%1 von %2 weichen ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 would be updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 von %2 würde aktualisiert; %3 übersprungen.</numerusform>
            <numerusform>%1 von %2 würden aktualisiert; %3 übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 von %2 wurde aktualisiert; %3 übersprungen.</numerusform>
            <numerusform>%1 von %2 wurden aktualisiert; %3 übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>  apply PRESET PHOTO write every field the preset fills (all but Preset Name,
                     or those of --fields) into each photo: XMP, the IIM
                     datasets with their digest, and Exif&apos;s description,
                     artist and copyright where the photo has them; camera
                     raw files get an XMP sidecar NAME.xmp instead; lists
                     replace the photo&apos;s (--lists merge adds to them);
                     each photo is written anew, verified and swapped in;
                     --dry-run says what would change and writes nothing;
                     --keep-date keeps the photos&apos; modification times;
                     photos are written N at a time with --jobs N, each
                     in a helper process of its own
</source>
        <translation>  apply PRESET PHOTO schreibt jedes in der Vorgabe ausgefüllte Feld (alle außer
                     dem Vorgabenamen; mit --fields nur die genannten) in jedes
                     Foto: in XMP, in die IIM-Datensätze samt ihrer Prüfsumme
                     und in die Exif-Tags Beschreibung, Künstler und Copyright,
                     sofern das Foto sie enthält; RAW-Dateien erhalten
                     stattdessen eine XMP-Begleitdatei NAME.xmp; Listenfelder
                     ersetzen die des Fotos (--lists merge ergänzt sie); jedes
                     Foto wird neu geschrieben, überprüft und gegen das
                     Original getauscht; --dry-run zeigt, was sich ändern
                     würde, und schreibt nichts; --keep-date behält die
                     Änderungszeiten der Fotos bei; mit --jobs N werden N Fotos
                     gleichzeitig geschrieben, jedes in einem eigenen
                     Hilfsprozess
</translation>
    </message>
</context>
<context>
    <name>IPTCCommonUtility</name>
    <message>
        <source>Tagwell could not open %1</source>
        <translation>Tagwell konnte %1 nicht öffnen</translation>
    </message>
    <message>
        <source>No web browser or document viewer could be started on this desktop. Copy the address above and open it in a program of your choice.</source>
        <translation>In dieser Arbeitsumgebung konnte weder ein Webbrowser noch ein Dokumentbetrachter gestartet werden. Kopieren Sie die obige Adresse und öffnen Sie sie in einem Programm Ihrer Wahl.</translation>
    </message>
</context>
<context>
    <name>IPTCCountryTable</name>
    <message>
        <source>(none)</source>
        <translation>(keine Angabe)</translation>
    </message>
</context>
<context>
    <name>IPTCExportFileCartWindowController</name>
    <message>
        <source>Cart</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Preset file:</source>
        <translation>Vorgabedatei:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For single preset models, copy the preset file to &quot; No. [01:] &quot;.</source>
        <translation>Kopieren Sie bei Kameramodellen, die nur eine Vorgabe unterstützen, die Vorgabedatei in das Ablagefach &quot; Nr. [01:] &quot;.</translation>
    </message>
    <message>
        <source>Cart slots</source>
        <translation>Ablagefächer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>IPTCExportWindowController</name>
    <message>
        <source>Export to a memory card</source>
        <translation>Export auf eine Speicherkarte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a drive to export to. </source>
        <translation>Wählen Sie das Laufwerk für den Export. </translation>
    </message>
    <message>
        <source>Note:<byte value="xd"/>
Only memory cards formatted on the camera can be exported to.</source>
        <translation>Hinweis:
Exportieren ist nur auf Speicherkarten möglich, die in der Kamera formatiert wurden.</translation>
    </message>
    <message>
        <source>No memory card found. Insert a card formatted on the camera.</source>
        <translation>Keine Speicherkarte gefunden. Legen Sie eine in der Kamera formatierte Karte ein.</translation>
    </message>
    <message>
        <source>Memory card</source>
        <translation>Speicherkarte</translation>
    </message>
</context>
<context>
    <name>IPTCFieldCatalogue</name>
    <message>
        <source>IPTC Scene Code</source>
        <translation>IPTC-Szenecode</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: %1)</source>
        <translation>Geben Sie nur Werte aus dem kontrollierten Vokabular „IPTC Scene NewsCodes“ ein (siehe: %1)</translation>
    </message>
    <message>
        <source>IPTC Subject Code</source>
        <translation>IPTC-Themencode</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: %1)</source>
        <translation>Geben Sie nur Werte aus dem kontrollierten Vokabular „IPTC Subject NewsCodes“ ein (siehe: %1)</translation>
    </message>
    <message>
        <source>Intellectual Genre</source>
        <translation>Intellektuelles Genre</translation>
    </message>
    <message>
        <source>Enter a term to describe the nature of the image in terms of its intellectual or journalistic characteristics, such as daybook, or feature(examples at : %1)</source>
        <translation>Geben Sie einen Begriff ein, der die Art des Bildes nach seinen intellektuellen oder journalistischen Merkmalen beschreibt, etwa „daybook“ oder „feature“ (Beispiele unter: %1)</translation>
    </message>
    <message>
        <source>Email(s)</source>
        <translation>E-Mail-Adresse(n)</translation>
    </message>
    <message>
        <source>Enter the work Email address(es) for the person that created this image, such as %1</source>
        <translation>Geben Sie die geschäftliche(n) E-Mail-Adresse(n) der Person ein, die dieses Bild erstellt hat, z. B. %1</translation>
    </message>
    <message>
        <source>Web URL(s)</source>
        <translation>Web-URL(s)</translation>
    </message>
    <message>
        <source>Enter the work Web URL(s) for the person that created this image, such as %1</source>
        <translation>Geben Sie die geschäftliche(n) Web-URL(s) der Person ein, die dieses Bild erstellt hat, z. B. %1</translation>
    </message>
    <message>
        <source>Preset Information</source>
        <translation>Vorgabeinformationen</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Vorgabename</translation>
    </message>
    <message>
        <source>Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.</source>
        <translation>Geben Sie den Vorgabenamen ein. Im Vorgabenamen sind nur US-ASCII-Zeichen zulässig.</translation>
    </message>
    <message>
        <source>Image Content</source>
        <translation>Bildinhalt</translation>
    </message>
    <message>
        <source>Caption/Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter a &quot;caption&quot; describing the who, what, and why of what is happening in this image, this might include names of people, and/or their role in the action that is taking place within the image.</source>
        <translation>Geben Sie eine Beschreibung ein, die erklärt, wer auf diesem Bild was tut und warum; sie kann die Namen von Personen und/oder ihre Rolle im abgebildeten Geschehen enthalten.</translation>
    </message>
    <message>
        <source>Caption/Description writer</source>
        <translation>Verfasser der Beschreibung</translation>
    </message>
    <message>
        <source>Enter the name of the person involved in writing, editing or correcting the description of the image</source>
        <translation>Geben Sie den Namen der Person ein, die die Beschreibung des Bildes verfasst, bearbeitet oder korrigiert hat</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Enter a brief publishable synopsis or summary of the contents of the image</source>
        <translation>Geben Sie eine kurze, zur Veröffentlichung geeignete Zusammenfassung des Bildinhalts ein</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Enter any number of keywords, terms or phrases used to express the subject matter in the image.</source>
        <translation>Geben Sie beliebig viele Stichwörter, Begriffe oder Wendungen ein, die das Thema des Bildes beschreiben.</translation>
    </message>
    <message>
        <source>Person shown</source>
        <translation>Abgebildete Person</translation>
    </message>
    <message>
        <source>Enter the name of the person shown in this image</source>
        <translation>Geben Sie den Namen der auf diesem Bild abgebildeten Person ein</translation>
    </message>
    <message>
        <source>Name of featured Organisation</source>
        <translation>Abgebildete Organisation</translation>
    </message>
    <message>
        <source>Enter the name of the organisation which is featured by this image</source>
        <translation>Geben Sie den Namen der Organisation ein, die auf diesem Bild abgebildet ist</translation>
    </message>
    <message>
        <source>Code of featured Organisation</source>
        <translation>Code der Organisation</translation>
    </message>
    <message>
        <source>Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)</source>
        <translation>Geben Sie eine Kennung für das kontrollierte Vokabular ein, dann einen Doppelpunkt und zuletzt den Code, den das Vokabular der auf diesem Bild abgebildeten Organisation zuweist (z. B. nasdaq:companyA)</translation>
    </message>
    <message>
        <source>Image Rights</source>
        <translation>Bildrechte</translation>
    </message>
    <message>
        <source>Creator/Photographer</source>
        <translation>Ersteller/Fotograf</translation>
    </message>
    <message>
        <source>Enter the name of the person that created this image</source>
        <translation>Geben Sie den Namen der Person ein, die dieses Bild erstellt hat</translation>
    </message>
    <message>
        <source>Creator&apos;s Job Title</source>
        <translation>Position des Erstellers</translation>
    </message>
    <message>
        <source>Enter the Job Title of the person listed in the Creator field</source>
        <translation>Geben Sie die Position der Person ein, die im Feld „Ersteller/Fotograf“ steht</translation>
    </message>
    <message>
        <source>Copyright Notice</source>
        <translation>Copyright-Vermerk</translation>
    </message>
    <message>
        <source>Enter a Notice on the current owner of the Copyright for this image, such as ©2008 Jane Doe</source>
        <translation>Geben Sie einen Vermerk zum aktuellen Inhaber des Copyrights an diesem Bild ein, z. B. ©2008 Erika Mustermann</translation>
    </message>
    <message>
        <source>Credit Line</source>
        <translation>Bildnachweis</translation>
    </message>
    <message>
        <source>Enter who should be credited when this image is published</source>
        <translation>Geben Sie an, wer bei der Veröffentlichung dieses Bildes genannt werden soll</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Source.</source>
        <translation>Quelle.</translation>
    </message>
    <message>
        <source>Copyright Info URL</source>
        <translation>Copyright-Info-URL</translation>
    </message>
    <message>
        <source>Rights Usage Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Enter instructions on how this image can legally be used</source>
        <translation>Geben Sie an, wie dieses Bild rechtmäßig verwendet werden darf</translation>
    </message>
    <message>
        <source>Event and Location</source>
        <translation>Ereignis und Ort</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Enter the name or description of the event where this image was taken</source>
        <translation>Geben Sie den Namen oder eine Beschreibung des Ereignisses ein, bei dem dieses Bild aufgenommen wurde</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Enter the name of the city pictured in this image</source>
        <translation>Geben Sie den Namen der auf diesem Bild gezeigten Stadt ein</translation>
    </message>
    <message>
        <source>Sublocation</source>
        <translation>Ortsdetail</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation pictured in this image</source>
        <translation>Geben Sie den Namen des auf diesem Bild gezeigten Ortsdetails ein</translation>
    </message>
    <message>
        <source>Province/State</source>
        <translation>Bundesland oder Provinz</translation>
    </message>
    <message>
        <source>Enter the name of the province or state pictured in this image</source>
        <translation>Geben Sie den Namen des auf diesem Bild gezeigten Bundeslands oder der Provinz ein</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Enter the name of the country pictured in this image</source>
        <translation>Geben Sie den Namen des auf diesem Bild gezeigten Landes ein</translation>
    </message>
    <message>
        <source>ISO Country Code</source>
        <translation>ISO-Ländercode</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image</source>
        <translation>Geben Sie den Ländercode nach ISO 3166 (2 oder 3 Buchstaben) des auf diesem Bild gezeigten Landes ein</translation>
    </message>
    <message>
        <source>Locations Taken</source>
        <translation>Aufnahmeort</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation</source>
        <translation>Geben Sie den Namen des Ortsdetails ein</translation>
    </message>
    <message>
        <source>Enter the name of the City</source>
        <translation>Geben Sie den Namen der Stadt ein</translation>
    </message>
    <message>
        <source>Province or State</source>
        <translation>Bundesland oder Provinz</translation>
    </message>
    <message>
        <source>Enter the name of the Province or State</source>
        <translation>Geben Sie den Namen des Bundeslands oder der Provinz ein</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Enter the name of the Country</source>
        <translation>Geben Sie den Namen des Landes ein</translation>
    </message>
    <message>
        <source>Country ISO - Code</source>
        <translation>ISO-Ländercode</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country</source>
        <translation>Geben Sie den Ländercode nach ISO 3166 (2 oder 3 Buchstaben) des Landes ein</translation>
    </message>
    <message>
        <source>World Region</source>
        <translation>Weltregion</translation>
    </message>
    <message>
        <source>Enter the name of the World Region</source>
        <translation>Geben Sie den Namen der Weltregion ein</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Title/Object Name</source>
        <translation>Titel/Objektname</translation>
    </message>
    <message>
        <source>Enter a short verbal and human readable name for the image, this may be the file name</source>
        <translation>Geben Sie einen kurzen, gut lesbaren Namen für das Bild ein; das kann auch der Dateiname sein</translation>
    </message>
    <message>
        <source>Job ID / Trans Ref</source>
        <translation>Auftragskennung</translation>
    </message>
    <message>
        <source>Enter a number or identifier needed for workflow control or tracking</source>
        <translation>Geben Sie eine Nummer oder Kennung ein, die zur Steuerung oder Nachverfolgung des Arbeitsablaufs benötigt wird</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>Enter information about embargoes, or other restrictions not covered by the Rights Usage field</source>
        <translation>Geben Sie Informationen zu Sperrfristen oder anderen Einschränkungen ein, die nicht im Feld „Nutzungsbedingungen“ erfasst sind</translation>
    </message>
    <message>
        <source>Edit Status</source>
        <translation>Status der Bearbeitung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Category. Limited to 3 7-bit ASCII characters.</source>
        <translation>Kategorie. Auf 3 Zeichen aus 7-Bit-ASCII beschränkt.</translation>
    </message>
    <message>
        <source>Supp Cat 1</source>
        <translation>Zusatzkategorie 1</translation>
    </message>
    <message>
        <source>Supplemental category.</source>
        <translation>Zusatzkategorie.</translation>
    </message>
    <message>
        <source>Supp Cat 2</source>
        <translation>Zusatzkategorie 2</translation>
    </message>
    <message>
        <source>Supp Cat 3</source>
        <translation>Zusatzkategorie 3</translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation>Kontaktinformationen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Enter Address for the person that created this image</source>
        <translation>Geben Sie die Adresse der Person ein, die dieses Bild erstellt hat</translation>
    </message>
    <message>
        <source>Enter the City for the address of the person that created this image</source>
        <translation>Geben Sie die Stadt in der Adresse der Person ein, die dieses Bild erstellt hat</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>Bundesland oder Provinz</translation>
    </message>
    <message>
        <source>Enter the State for the address of the person that created this image</source>
        <translation>Geben Sie das Bundesland bzw. die Provinz in der Adresse der Person ein, die dieses Bild erstellt hat</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Enter the Postal Code for the address of the person that created this image</source>
        <translation>Geben Sie die Postleitzahl in der Adresse der Person ein, die dieses Bild erstellt hat</translation>
    </message>
    <message>
        <source>Enter the Country name for the address of the person that created this image</source>
        <translation>Geben Sie das Land in der Adresse der Person ein, die dieses Bild erstellt hat</translation>
    </message>
    <message>
        <source>Phone(s)</source>
        <translation>Telefonnummer(n)</translation>
    </message>
    <message>
        <source>Enter the work Phone number(s) for the person that created this image, using the international format, such as + 1 (123) 456789</source>
        <translation>Geben Sie die geschäftliche(n) Telefonnummer(n) der Person, die dieses Bild erstellt hat, im internationalen Format ein, z. B. + 1 (123) 456789</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Lizenzierung</translation>
    </message>
    <message>
        <source>Copyright owner</source>
        <translation>Copyright-Inhaber</translation>
    </message>
    <message>
        <source>Enter the owner or owners of the copyright in the licensed image</source>
        <translation>Geben Sie den oder die Inhaber des Copyrights am lizenzierten Bild ein</translation>
    </message>
    <message>
        <source>Image Creator</source>
        <translation>Bildersteller</translation>
    </message>
    <message>
        <source>Enter details about the creator or creators of this image</source>
        <translation>Geben Sie Angaben zum Ersteller oder zu den Erstellern dieses Bildes ein</translation>
    </message>
    <message>
        <source>Models, Properties, and Artwork</source>
        <translation>Models, Eigentum und Kunstwerke</translation>
    </message>
    <message>
        <source>Additional Model Info</source>
        <translation>Weitere Angaben zum Model</translation>
    </message>
    <message>
        <source>Enter information like ethnicity or other details about the model(s) in this image</source>
        <translation>Geben Sie Informationen wie die ethnische Zugehörigkeit oder andere Angaben zu den Models auf diesem Bild ein</translation>
    </message>
    <message>
        <source>Model age</source>
        <translation>Alter des Models</translation>
    </message>
    <message>
        <source>Enter the age of the human model(s) at the time this image was made</source>
        <translation>Geben Sie das Alter der Models zum Zeitpunkt der Aufnahme dieses Bildes ein</translation>
    </message>
</context>
<context>
    <name>IPTCFooterView</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Clear all fields</source>
        <translation>Alle Felder leeren</translation>
    </message>
    <message>
        <source>Load IPTC metadata from an XMP file</source>
        <translation>IPTC-Metadaten aus einer XMP-Datei laden</translation>
    </message>
    <message>
        <source>Save IPTC metadata to an XMP file</source>
        <translation>IPTC-Metadaten in einer XMP-Datei speichern</translation>
    </message>
    <message>
        <source>A newer version of this application is available</source>
        <translation>Eine neuere Version dieser Anwendung ist verfügbar</translation>
    </message>
    <message>
        <source>Export the IPTC metadata to a memory card for transfer to camera</source>
        <translation>IPTC-Metadaten zur Übertragung in die Kamera auf eine Speicherkarte exportieren</translation>
    </message>
    <message>
        <source>Copy multiple preset files to the Cart before exporting.</source>
        <translation>Mehrere Vorgabedateien vor dem Export in die Ablage kopieren.</translation>
    </message>
</context>
<context>
    <name>IPTCFormBuilder</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Choose the country code from a list of countries</source>
        <translation>Ländercode aus einer Liste von Ländern auswählen</translation>
    </message>
</context>
<context>
    <name>IPTCISOSelectWindowController</name>
    <message>
        <source>Select Country Code</source>
        <translation>Ländercode auswählen</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Ländercode</translation>
    </message>
</context>
<context>
    <name>IPTCIimReader</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>Die IPTC-Datensätze sind beschädigt.</translation>
    </message>
</context>
<context>
    <name>IPTCIimWriter</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>Die IPTC-Datensätze sind beschädigt.</translation>
    </message>
    <message>
        <source>Its Photoshop resources are damaged.</source>
        <translation>Die Photoshop-Ressourcen sind beschädigt.</translation>
    </message>
</context>
<context>
    <name>IPTCLicenseWindowController</name>
    <message>
        <source>The license text is missing from this installation.</source>
        <translation>Der Lizenztext fehlt in dieser Installation.</translation>
    </message>
</context>
<context>
    <name>IPTCMainController</name>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>Von Karte importieren</translation>
    </message>
    <message>
        <source>Select the card to import presets from. </source>
        <translation>Wählen Sie die Karte, von der Vorgaben importiert werden sollen. </translation>
    </message>
    <message>
        <source>Note:
The presets are read from the card into the cart; nothing on the card changes.</source>
        <translation>Hinweis:
Die Vorgaben werden von der Karte in die Ablage gelesen; auf der Karte wird nichts verändert.</translation>
    </message>
    <message>
        <source>Importing completed.</source>
        <translation>Import abgeschlossen.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) imported into the cart.</source>
        <translation>
            <numerusform>%n Vorgabe in die Ablage importiert.</numerusform>
            <numerusform>%n Vorgaben in die Ablage importiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCMessages</name>
    <message>
        <source>No such file or directory.</source>
        <translation>Datei oder Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>It is a folder or a path that cannot be opened as a file.</source>
        <translation>Es handelt sich um einen Ordner oder einen Pfad, der sich nicht als Datei öffnen lässt.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Zu viele offene Dateien.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Auf dem Datenträger ist kein Speicherplatz mehr frei.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>A preset file holds at most %1 bytes; this one has %2.</source>
        <translation>Eine Vorgabedatei darf höchstens %1 Byte groß sein; diese hat %2 Byte.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei.</translation>
    </message>
    <message>
        <source>It is not a photo Tagwell can read.</source>
        <translation>Es handelt sich nicht um ein Foto, das Tagwell lesen kann.</translation>
    </message>
    <message>
        <source>It is not an XMP document.</source>
        <translation>Es handelt sich nicht um ein XMP-Dokument.</translation>
    </message>
    <message>
        <source>Its XMP packet is larger than 2 MiB.</source>
        <translation>Das XMP-Paket ist größer als 2 MiB.</translation>
    </message>
    <message>
        <source>Its XMP packet is cut off in the middle of a character.</source>
        <translation>Das XMP-Paket bricht mitten in einem Zeichen ab.</translation>
    </message>
    <message>
        <source>Its XMP is not valid UTF-8.</source>
        <translation>Die XMP-Daten sind kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>Its XMP holds characters that XML does not allow.</source>
        <translation>Die XMP-Daten enthalten Zeichen, die in XML nicht zulässig sind.</translation>
    </message>
    <message>
        <source>Its XMP is not well-formed (toolkit error %1).</source>
        <translation>Die XMP-Daten sind nicht wohlgeformt (Toolkit-Fehler %1).</translation>
    </message>
    <message>
        <source>Its XMP nests deeper than any real metadata.</source>
        <translation>Die XMP-Daten sind tiefer verschachtelt, als echte Metadaten es je sind.</translation>
    </message>
    <message>
        <source>Its XMP holds more properties in one place than any real metadata.</source>
        <translation>Die XMP-Daten enthalten an einer Stelle mehr Eigenschaften, als echte Metadaten je haben.</translation>
    </message>
    <message>
        <source>Its XMP declares more namespaces than any real metadata.</source>
        <translation>Die XMP-Daten deklarieren mehr Namensräume, als echte Metadaten je verwenden.</translation>
    </message>
    <message>
        <source>Its XMP declares a document type, which XMP never does.</source>
        <translation>Die XMP-Daten deklarieren einen Dokumenttyp, was XMP nie tut.</translation>
    </message>
    <message>
        <source>There was not enough memory to read its XMP.</source>
        <translation>Zum Lesen der XMP-Daten war nicht genügend Speicher verfügbar.</translation>
    </message>
    <message>
        <source>The metadata could not be written as XMP.</source>
        <translation>Die Metadaten konnten nicht als XMP geschrieben werden.</translation>
    </message>
    <message>
        <source>It needs more memory than Tagwell gives a photo&apos;s metadata.</source>
        <translation>Die Datei benötigt mehr Speicher, als Tagwell den Metadaten eines Fotos zugesteht.</translation>
    </message>
    <message>
        <source>The reader stopped: %1.</source>
        <translation>Der Leseprozess wurde beendet: %1.</translation>
    </message>
    <message>
        <source>The reader took longer than %1 s.</source>
        <translation>Der Leseprozess hat länger als %1 s gebraucht.</translation>
    </message>
    <message>
        <source>The reader broke off.</source>
        <translation>Der Leseprozess ist abgebrochen.</translation>
    </message>
    <message>
        <source>The reader could not be started: %1.</source>
        <translation>Der Leseprozess konnte nicht gestartet werden: %1.</translation>
    </message>
    <message>
        <source>Your edits will be replaced.<byte value="xd"/>
Text that is too long may be cut off.<byte value="xd"/>
<byte value="xd"/>
Note:<byte value="xd"/>
Only IPTC metadata that Tagwell can work with will be loaded.</source>
        <translation>Ihre Änderungen werden ersetzt.
Zu langer Text wird möglicherweise gekürzt.

Hinweis:
Es werden nur IPTC-Metadaten geladen, die Tagwell verarbeiten kann.</translation>
    </message>
    <message>
        <source>It holds no XMP metadata.</source>
        <translation>Die Datei enthält keine XMP-Metadaten.</translation>
    </message>
    <message>
        <source>Your edits will be discarded. Do you want to continue?</source>
        <translation>Ihre Änderungen werden verworfen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Your changes will not be saved. Do you want to exit the application?</source>
        <translation>Ihre Änderungen werden nicht gespeichert. Möchten Sie die Anwendung beenden?</translation>
    </message>
    <message>
        <source>To export your changes, save your changes before exporting. Do you want to continue?</source>
        <translation>Um Ihre Änderungen zu exportieren, speichern Sie sie vor dem Export. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is not a preset (.xmp); to load a photo&apos;s metadata, drop the photo on the Tagwell form.</source>
        <translation>%1 ist keine Vorgabe (.xmp); um die Metadaten eines Fotos zu laden, ziehen Sie das Foto auf das Tagwell-Formular.</translation>
    </message>
    <message>
        <source>Only US-ASCII characters are allowed in %1.</source>
        <translation>Im Feld „%1“ sind nur US-ASCII-Zeichen zulässig.</translation>
    </message>
    <message>
        <source>Tagwell&apos;s photo reader is missing: %1.</source>
        <translation>Das Foto-Leseprogramm von Tagwell fehlt: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCOpenPanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>XMP-Dateien (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCPhotoWriter</name>
    <message>
        <source>Its Exif block is damaged.</source>
        <translation>Der Exif-Block ist beschädigt.</translation>
    </message>
    <message>
        <source>Its Photoshop resources span several segments.</source>
        <translation>Die Photoshop-Ressourcen verteilen sich auf mehrere Segmente.</translation>
    </message>
    <message>
        <source>Its XMP would be larger than one JPEG segment holds.</source>
        <translation>Die XMP-Daten wären größer, als ein JPEG-Segment fassen kann.</translation>
    </message>
    <message>
        <source>Its Photoshop resources would be larger than one JPEG segment holds.</source>
        <translation>Die Photoshop-Ressourcen wären größer, als ein JPEG-Segment fassen kann.</translation>
    </message>
    <message>
        <source>Its other Exif tags would not stay as they are.</source>
        <translation>Die übrigen Exif-Tags würden nicht unverändert bleiben.</translation>
    </message>
    <message>
        <source>It is a link; Tagwell writes only the file itself.</source>
        <translation>Es handelt sich um eine Verknüpfung; Tagwell schreibt nur in die Datei selbst.</translation>
    </message>
    <message>
        <source>It is larger than any photo Tagwell writes.</source>
        <translation>Die Datei ist zu groß, als dass Tagwell in sie schreiben würde.</translation>
    </message>
    <message>
        <source>It is on a read-only volume.</source>
        <translation>Die Datei liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>There is not enough free space beside it for the new file.</source>
        <translation>Für die neue Datei ist neben der alten nicht genügend Speicherplatz frei.</translation>
    </message>
    <message>
        <source>It is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Der Ordner der Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Writing it would change more than its metadata.</source>
        <translation>Das Schreiben würde mehr als nur die Metadaten verändern.</translation>
    </message>
    <message>
        <source>Read back, it would not carry %1 as written.</source>
        <translation>Beim Zurücklesen enthielte die Datei das Feld „%1“ nicht so, wie es geschrieben wurde.</translation>
    </message>
    <message>
        <source>exiv2 could not write this TIFF.</source>
        <translation>exiv2 konnte diese TIFF-Datei nicht schreiben.</translation>
    </message>
    <message>
        <source>Writing it would change its image data.</source>
        <translation>Das Schreiben würde die Bilddaten verändern.</translation>
    </message>
    <message>
        <source>Its IPTC digest would not match its IIM.</source>
        <translation>Die IPTC-Prüfsumme würde nicht zu den IIM-Daten passen.</translation>
    </message>
</context>
<context>
    <name>IPTCPresetRules</name>
    <message>
        <source>%1 (%2) takes up to three letters A to Z.</source>
        <translation>Das Feld „%1“ (%2) erlaubt höchstens drei Buchstaben von A bis Z.</translation>
    </message>
    <message>
        <source>%1 (%2) holds a character that XML does not allow.</source>
        <translation>Das Feld „%1“ (%2) enthält ein Zeichen, das in XML nicht zulässig ist.</translation>
    </message>
    <message>
        <source>%1 (%2) holds at most %3 characters; the text has %4.</source>
        <translation>Das Feld „%1“ (%2) fasst höchstens %3 Zeichen; der Text hat %4.</translation>
    </message>
</context>
<context>
    <name>IPTCRequestOperation</name>
    <message>
        <source>The response is larger than 1 MiB.</source>
        <translation>Die Antwort ist größer als 1 MiB.</translation>
    </message>
</context>
<context>
    <name>IPTCResult</name>
    <message>
        <source>Exporting completed.</source>
        <translation>Export abgeschlossen.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1.&apos;</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to save the file. Saving in this location is not allowed.</source>
        <translation>Die Datei kann nicht gespeichert werden. An diesem Ort ist das Speichern nicht zulässig.</translation>
    </message>
    <message>
        <source>Unable to save the file.</source>
        <translation>Die Datei kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unable to save the file. Only US-ASCII characters are allowed in %1.</source>
        <translation>Die Datei kann nicht gespeichert werden. Im Feld „%1“ sind nur US-ASCII-Zeichen zulässig.</translation>
    </message>
    <message>
        <source>[%1]Unable to save the file. Cut off the text.</source>
        <translation>[%1] Die Datei kann nicht gespeichert werden. Kürzen Sie den Text.</translation>
    </message>
    <message>
        <source>Unable to export.</source>
        <translation>Der Export ist nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to export. Preset file in cart &quot; No: [%1] &quot; is corrupted. Please copy the preset file to cart &quot; No: [%1] &quot; again.</source>
        <translation>Der Export ist nicht möglich. Die Vorgabedatei im Ablagefach &quot; Nr. [%1] &quot; ist beschädigt. Kopieren Sie die Vorgabedatei erneut in das Ablagefach &quot; Nr. [%1] &quot;.</translation>
    </message>
    <message>
        <source>Unable to import.</source>
        <translation>Der Import ist nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart.</source>
        <translation>Die Vorgabedatei kann nicht kopiert werden. Nur Vorgaben (Dateien mit der Endung .xmp oder .XMP) können in die Ablage gelegt werden.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. The original file is not found.</source>
        <translation>Die Vorgabedatei kann nicht kopiert werden. Die Originaldatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file.</source>
        <translation>Die Vorgabedatei kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in use and try again.</source>
        <translation>Die Vorgabedatei kann nicht kopiert werden. Die Ablage konnte nicht bereinigt werden. Schließen Sie alle anderen laufenden Anwendungen und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>IPTCSavePanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>XMP-Dateien (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCStagedFile</name>
    <message>
        <source>Its owner or group could not be kept: %1</source>
        <translation>Besitzer oder Gruppe der Datei konnten nicht beibehalten werden: %1</translation>
    </message>
    <message>
        <source>Its extended attributes could not be kept: %1</source>
        <translation>Die erweiterten Attribute der Datei konnten nicht beibehalten werden: %1</translation>
    </message>
    <message>
        <source>The new file did not read back as written.</source>
        <translation>Die neue Datei ließ sich nicht so zurücklesen, wie sie geschrieben wurde.</translation>
    </message>
    <message>
        <source>It was changed by another program meanwhile.</source>
        <translation>Die Datei wurde inzwischen von einem anderen Programm geändert.</translation>
    </message>
</context>
<context>
    <name>IPTCVolumeList</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s)</source>
        <translation>
            <numerusform>%n Vorgabe</numerusform>
            <numerusform>%n Vorgaben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCWindow</name>
    <message>
        <source>Tagwell</source>
        <translation>Tagwell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make IPTC metadata presets and copy them to a camera&apos;s memory card.
Files named .xmp or .XMP are opened in the form.</source>
        <translation>Erstellt IPTC-Metadatenvorgaben und kopiert sie auf die Speicherkarte einer Kamera.
Dateien mit der Endung .xmp oder .XMP werden im Formular geöffnet.</translation>
    </message>
    <message>
        <source>Preset files to open.</source>
        <translation>Zu öffnende Vorgabedateien.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FILE...]</translation>
    </message>
</context>
</TS>
