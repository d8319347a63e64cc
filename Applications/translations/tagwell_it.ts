<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Ca&amp;ncella</translation>
    </message>
    <message>
        <source>&amp;Cart…</source>
        <translation>Ca&amp;rrello…</translation>
    </message>
    <message>
        <source>&amp;Export to Card…</source>
        <translation>&amp;Esporta su scheda…</translation>
    </message>
    <message>
        <source>&amp;Import from Card…</source>
        <translation>&amp;Importa da scheda…</translation>
    </message>
    <message>
        <source>Check &amp;Photos…</source>
        <translation>Controlla &amp;foto…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Tagwell &amp;Help</source>
        <translation>&amp;Guida di Tagwell</translation>
    </message>
    <message>
        <source>&amp;Software License Agreement</source>
        <translation>&amp;Contratto di licenza software</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licenza</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <translation>&amp;Informazioni su Tagwell</translation>
    </message>
    <message>
        <source>The help is missing from this installation.</source>
        <translation>La guida non è presente in questa installazione.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza software</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
</context>
<context>
    <name>IPTCAboutWindowController</name>
    <message>
        <source>About Tagwell</source>
        <translation>Informazioni su Tagwell</translation>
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
        <translation>Copyright © 2026 gli sviluppatori di Tagwell
Distribuito con licenza MIT</translation>
    </message>
    <message>
        <source>Tagwell Ver. %1</source>
        <translation>Tagwell versione %1</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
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
        <translation>Spazio esaurito sulla scheda.</translation>
    </message>
    <message>
        <source>The card is read-only.</source>
        <translation>La scheda è di sola lettura.</translation>
    </message>
    <message>
        <source>The card was removed.</source>
        <translation>La scheda è stata rimossa.</translation>
    </message>
    <message>
        <source>Cart slot %1 is not a folder.</source>
        <translation>La posizione %1 del carrello non è una cartella.</translation>
    </message>
    <message>
        <source>The slot holds %1 files.</source>
        <translation>La posizione contiene %1 file.</translation>
    </message>
    <message>
        <source>Its file is not a preset (.xmp).</source>
        <translation>Il file nella posizione non è un preset (.xmp).</translation>
    </message>
    <message>
        <source>Its file cannot be read.</source>
        <translation>Impossibile leggere il file nella posizione.</translation>
    </message>
    <message>
        <source>%1 on the card is a link; Tagwell writes only onto the card itself.</source>
        <translation>Sulla scheda, %1 è un collegamento: Tagwell scrive solo sulla scheda stessa.</translation>
    </message>
    <message>
        <source>%1 on the card is not a folder.</source>
        <translation>Sulla scheda, %1 non è una cartella.</translation>
    </message>
    <message>
        <source>%1 on the card leads to another file system.</source>
        <translation>Sulla scheda, %1 rimanda a un altro file system.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) written to %1.</source>
        <translation>
            <numerusform>%n preset scritto su %1.</numerusform>
            <numerusform>%n preset scritti su %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCardImport</name>
    <message>
        <source>%1 on the card is a link; Tagwell reads only the card itself.</source>
        <translation>Sulla scheda, %1 è un collegamento: Tagwell legge solo la scheda stessa.</translation>
    </message>
    <message>
        <source>The card holds no presets folder.</source>
        <translation>La scheda non contiene la cartella dei preset.</translation>
    </message>
    <message>
        <source>%1 on the card: %2.</source>
        <translation>%1 sulla scheda: %2.</translation>
    </message>
    <message>
        <source>It is a link.</source>
        <translation>È un collegamento.</translation>
    </message>
    <message>
        <source>The card&apos;s presets are being written, or their writing was interrupted; export to the card again, or wait until the export has finished.</source>
        <translation>I preset della scheda sono in fase di scrittura oppure la loro scrittura è stata interrotta: esportare di nuovo sulla scheda o attendere il termine dell&apos;esportazione.</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportModel</name>
    <message>
        <source>fill the empty slot</source>
        <translation>occupare la posizione vuota</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>sostituire</translation>
    </message>
    <message>
        <source>keep the cart&apos;s preset</source>
        <translation>mantenere il preset del carrello</translation>
    </message>
    <message>
        <source>skip: not a preset</source>
        <translation>saltare: non è un preset</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>On the card</source>
        <translation>Sulla scheda</translation>
    </message>
    <message>
        <source>In the cart</source>
        <translation>Nel carrello</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportWindowController</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>Importa da scheda</translation>
    </message>
    <message>
        <source>Presets on %1:</source>
        <translation>Preset su %1:</translation>
    </message>
    <message>
        <source>Card presets and cart slots</source>
        <translation>Preset della scheda e posizioni del carrello</translation>
    </message>
    <message>
        <source>&amp;Replace presets in filled slots</source>
        <translation>&amp;Sostituisci i preset nelle posizioni occupate</translation>
    </message>
    <message>
        <source>The card holds no presets.</source>
        <translation>La scheda non contiene preset.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n preset(s) will be imported.</source>
        <translation>
            <numerusform>Preset da importare: %1 su %n.</numerusform>
            <numerusform>Preset da importare: %1 su %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> Other files in the card&apos;s folder are left alone: %1.</source>
        <translation> Gli altri file nella cartella della scheda vengono ignorati: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n filled cart slot(s) will be replaced by the card&apos;s presets. Do you want to continue?</source>
        <translation>
            <numerusform>%n posizione occupata del carrello verrà sostituita dal preset della scheda. Continuare?</numerusform>
            <numerusform>%n posizioni occupate del carrello verranno sostituite dai preset della scheda. Continuare?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCart</name>
    <message>
        <source>Its name does not end in .xmp or .XMP.</source>
        <translation>Il nome non termina con .xmp o .XMP.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>The cart folder holds a link: %1.</source>
        <translation>La cartella del carrello contiene un collegamento: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCCartLock</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>The cart folder %1 cannot be made: %2</source>
        <translation>Impossibile creare la cartella del carrello %1: %2</translation>
    </message>
    <message>
        <source>The cart folder holds a link: .lock.</source>
        <translation>La cartella del carrello contiene un collegamento: .lock.</translation>
    </message>
    <message>
        <source>Another Tagwell is changing or exporting the cart; try again when it has finished.</source>
        <translation>Un&apos;altra istanza di Tagwell sta modificando o esportando il carrello: riprovare al termine dell&apos;operazione.</translation>
    </message>
</context>
<context>
    <name>IPTCCartModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
</context>
<context>
    <name>IPTCCheckPhotosWindowController</name>
    <message>
        <source>same</source>
        <translation>uguale</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diverso</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Solo &amp;differenze</translation>
    </message>
    <message>
        <source>&amp;Save Report…</source>
        <translation>&amp;Salva rapporto…</translation>
    </message>
    <message>
        <source>Check Photos</source>
        <translation>Controlla foto</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preset:</translation>
    </message>
    <message>
        <source>Preset to check against</source>
        <translation>Preset di riferimento per il controllo</translation>
    </message>
    <message>
        <source>The preset in the form</source>
        <translation>Il preset nel modulo</translation>
    </message>
    <message>
        <source>Cart slot %1: %2</source>
        <translation>Posizione %1 del carrello: %2</translation>
    </message>
    <message>
        <source>Add P&amp;hotos…</source>
        <translation>Aggiungi &amp;foto…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Aggiungi &amp;cartella…</translation>
    </message>
    <message>
        <source>Fields of the preset against each photo</source>
        <translation>Campi del preset a confronto con ogni foto</translation>
    </message>
    <message>
        <source>Photos checked</source>
        <translation>Foto controllate</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Annulla il controllo</translation>
    </message>
    <message>
        <source>Show only the fields and photos that differ from the preset</source>
        <translation>Mostra solo i campi e le foto che differiscono dal preset</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Aggiungi foto</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) of the preset will be compared. Add photos or a folder of them.</source>
        <translation>
            <numerusform>Verrà confrontato %n campo del preset. Aggiungere foto o una cartella di foto.</numerusform>
            <numerusform>Verranno confrontati %n campi del preset. Aggiungere foto o una cartella di foto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>Impossibile leggere: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) differ</source>
        <translation>
            <numerusform>Campi diversi: %1 su %n</numerusform>
            <numerusform>Campi diversi: %1 su %n</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Preset: %1</translation>
    </message>
    <message>
        <source>Photo: (none)</source>
        <translation>Foto: (nessun valore)</translation>
    </message>
    <message>
        <source>Photo: %1 (%2)</source>
        <translation>Foto: %1 (%2)</translation>
    </message>
    <message>
        <source>Also in the photo: %1 (%2)</source>
        <translation>Anche nella foto: %1 (%2)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>Unable to save the report.</source>
        <translation>Impossibile salvare il rapporto.</translation>
    </message>
    <message numerus="yes">
        <source>Checking %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Controllo della foto %L1 di %Ln…</numerusform>
            <numerusform>Controllo della foto %L1 di %Ln…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) carry every field of the preset unchanged.</source>
        <translation>
            <numerusform>Foto con tutti i campi del preset invariati: %L1 su %Ln.</numerusform>
            <numerusform>Foto con tutti i campi del preset invariati: %L1 su %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled: %L1 of %Ln photo(s) checked.</source>
        <translation>
            <numerusform>Controllo annullato. Foto controllate: %L1 su %Ln.</numerusform>
            <numerusform>Controllo annullato. Foto controllate: %L1 su %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Apply to Differing Photos…</source>
        <translation>&amp;Applica alle foto con differenze…</translation>
    </message>
    <message>
        <source>Write the preset&apos;s fields into the photos that differ from it</source>
        <translation>Scrive i campi del preset nelle foto che ne differiscono</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n differing photo(s)?</source>
        <translation>
            <numerusform>Scrivere il preset in %n foto che ne differisce?</numerusform>
            <numerusform>Scrivere il preset nelle %n foto che ne differiscono?</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields that will change: %1. Each photo is written anew and replaces the original only once it is verified.</source>
        <translation>Campi che verranno modificati: %1. Ogni foto viene riscritta in un nuovo file, che sostituisce l&apos;originale solo dopo essere stato verificato.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Scrittura della foto %L1 di %Ln…</numerusform>
            <numerusform>Scrittura della foto %L1 di %Ln…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Foto aggiornate: %L1 su %Ln.</numerusform>
            <numerusform>Foto aggiornate: %L1 su %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing cancelled: %L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Scrittura annullata. Foto aggiornate: %L1 su %Ln.</numerusform>
            <numerusform>Scrittura annullata. Foto aggiornate: %L1 su %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCommandLine</name>
    <message>
        <source>Reads and writes Tagwell presets, with the rules of the Tagwell window.
</source>
        <translation>Legge e scrive i preset di Tagwell con le stesse regole della sua finestra.
</translation>
    </message>
    <message>
        <source>Field IDs run from 2000 to 2049; &apos;tagwell-cli show --json&apos; lists them all.
Exit status: 0 done, 1 refused or failed, 2 a wrong command line.
</source>
        <translation>Gli ID di campo vanno da 2000 a 2049; &apos;tagwell-cli show --json&apos; li elenca tutti.
Stato di uscita: 0 eseguito, 1 rifiutato o fallito, 2 riga di comando errata.
</translation>
    </message>
    <message>
        <source>  show FILE          print the preset fields found in FILE (a preset, an XMP
                     file, a photo or a camera raw file), one &apos;label: value&apos;
                     line per filled field
  show --json FILE   print all fifty fields as one JSON object keyed by field ID
</source>
        <translation>  show FILE          mostra i campi del preset trovati in FILE (un preset, un
                     file XMP, una foto o un file raw della fotocamera), una
                     riga &apos;etichetta: valore&apos; per ogni campo compilato
  show --json FILE   mostra tutti i cinquanta campi come un unico oggetto JSON
                     con l&apos;ID del campo come chiave
</translation>
    </message>
    <message>
        <source>  save OUT           write a preset to OUT (its extension becomes .xmp); the
                     fields come from --json INPUT (a JSON object keyed by
                     field ID, &apos;-&apos; for standard input) and from each
                     --set ID=TEXT, applied in order
</source>
        <translation>  save OUT           scrive un preset in OUT (la sua estensione diventa .xmp);
                     i campi provengono da --json INPUT (un oggetto JSON con
                     l&apos;ID del campo come chiave, &apos;-&apos; per lo standard input) e
                     da ogni --set ID=TEXT, applicati nell&apos;ordine
</translation>
    </message>
    <message>
        <source>  cart               list the 20 cart slots: number, file name, time
  cart put SLOT FILE put a copy of the preset FILE into slot SLOT (1 to 20)
  cart clear SLOT    empty slot SLOT
</source>
        <translation>  cart               elenca le 20 posizioni del carrello: numero, nome file,
                     data e ora
  cart put SLOT FILE mette una copia del preset FILE nella posizione SLOT
                     (da 1 a 20)
  cart clear SLOT    svuota la posizione SLOT
</translation>
    </message>
    <message>
        <source>  volumes            the volumes an export may write to: name, tab, path
</source>
        <translation>  volumes            i volumi su cui un&apos;esportazione può scrivere: nome,
                     tabulazione, percorso
</translation>
    </message>
    <message>
        <source>  export DIR         write the cart to the memory card mounted at DIR, as
                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR must be a
                     card that &apos;volumes&apos; lists, or any folder with
                     --to-folder
</source>
        <translation>  export DIR         scrive il carrello sulla scheda di memoria montata in DIR,
                     come DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR deve
                     essere una scheda elencata da &apos;volumes&apos; oppure, con
                     --to-folder, una cartella qualsiasi
</translation>
    </message>
    <message>
        <source>  card list VOLUME   the presets on the card: slot, tab, Preset Name, tab, file
  card import VOLUME put the card&apos;s IPTC_nnn.xmp into cart slot nnn; filled
                     slots are kept unless --replace is given
</source>
        <translation>  card list VOLUME   i preset sulla scheda: posizione, tabulazione, Nome preset,
                     tabulazione, file
  card import VOLUME mette ogni IPTC_nnn.xmp della scheda nella posizione nnn
                     del carrello; le posizioni occupate vengono mantenute,
                     a meno che non si indichi --replace
</translation>
    </message>
    <message>
        <source>%1: not a JSON object of field texts (%2)</source>
        <translation>%1: non è un oggetto JSON di testi dei campi (%2)</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>non è un oggetto</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a field ID (2000 to 2049)</source>
        <translation>%1: &apos;%2&apos; non è un ID di campo (da 2000 a 2049)</translation>
    </message>
    <message>
        <source>%1: the value of %2 is not a text</source>
        <translation>%1: il valore di %2 non è un testo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ID=TEXT with a field ID from 2000 to 2049</source>
        <translation>&apos;%1&apos; non è nella forma ID=TEXT con un ID di campo da 2000 a 2049</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 is not a memory card: it is not the top folder of removable media that &apos;tagwell-cli volumes&apos; lists. To export into an ordinary folder, use &apos;tagwell-cli export --to-folder %1&apos;.</source>
        <translation>%1 non è una scheda di memoria: non è la cartella principale di un supporto rimovibile elencato da &apos;tagwell-cli volumes&apos;. Per esportare in una cartella normale, usare &apos;tagwell-cli export --to-folder %1&apos;.</translation>
    </message>
    <message>
        <source>(Into an ordinary folder, not a memory card.)</source>
        <translation>(In una cartella normale, non su una scheda di memoria.)</translation>
    </message>
    <message>
        <source>Unable to read the card.</source>
        <translation>Impossibile leggere la scheda.</translation>
    </message>
    <message>
        <source>Cart slot %1 holds no preset.</source>
        <translation>La posizione %1 del carrello non contiene alcun preset.</translation>
    </message>
    <message>
        <source>No photos in %1.</source>
        <translation>Nessuna foto in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s)</source>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln foto</numerusform>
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
        <translation>  check PRESET PHOTO confronta ogni campo compilato nel preset con quanto
                     contiene ciascuna foto (Exif, XMP o IIM, secondo la
                     regola del Metadata Working Group); nelle cartelle
                     vengono cercate le foto; --slot N usa il preset nella
                     posizione N del carrello; con --jobs N le foto vengono
                     lette N alla volta (predefinito: una per core), ciascuna
                     in un proprio processo di lettura
</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s); %3 unreadable.</source>
        <translation>
            <numerusform>%1 su %2 differisce; illeggibili: %3.</numerusform>
            <numerusform>%1 su %2 differiscono; illeggibili: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s).</source>
        <translation>
            <numerusform>%1 su %2 differisce.</numerusform>
            <numerusform>%1 su %2 differiscono.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 would be updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 su %2 verrebbe aggiornata; saltate: %3.</numerusform>
            <numerusform>%1 su %2 verrebbero aggiornate; saltate: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 su %2 aggiornata; saltate: %3.</numerusform>
            <numerusform>%1 su %2 aggiornate; saltate: %3.</numerusform>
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
        <translation>  apply PRESET PHOTO scrive ogni campo compilato nel preset (tutti tranne Nome
                     preset, o quelli di --fields) in ciascuna foto: XMP, i
                     dataset IIM con il relativo digest e, dove la foto li
                     contiene, descrizione, autore e copyright Exif; per i file
                     raw della fotocamera viene invece scritto un file XMP
                     collaterale NOME.xmp; gli elenchi sostituiscono quelli
                     della foto (con --lists merge vengono aggiunti ai suoi);
                     ogni foto viene scritta in un nuovo file che, una volta
                     verificato, sostituisce l&apos;originale; --dry-run indica cosa
                     cambierebbe senza scrivere nulla; --keep-date mantiene le
                     date di modifica delle foto; con --jobs N le foto vengono
                     scritte N alla volta, ciascuna in un proprio processo
                     ausiliario
</translation>
    </message>
</context>
<context>
    <name>IPTCCommonUtility</name>
    <message>
        <source>Tagwell could not open %1</source>
        <translation>Tagwell non è riuscito ad aprire %1</translation>
    </message>
    <message>
        <source>No web browser or document viewer could be started on this desktop. Copy the address above and open it in a program of your choice.</source>
        <translation>Impossibile avviare un browser web o un visualizzatore di documenti su questo desktop. Copiare l&apos;indirizzo riportato sopra e aprirlo con un programma a scelta.</translation>
    </message>
</context>
<context>
    <name>IPTCCountryTable</name>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
</context>
<context>
    <name>IPTCExportFileCartWindowController</name>
    <message>
        <source>Cart</source>
        <translation>Carrello</translation>
    </message>
    <message>
        <source>Preset file:</source>
        <translation>File di preset:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For single preset models, copy the preset file to &quot; No. [01:] &quot;.</source>
        <translation>Per le fotocamere con un solo preset, copiare il file di preset in &quot; N. [01:] &quot;.</translation>
    </message>
    <message>
        <source>Cart slots</source>
        <translation>Posizioni del carrello</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>IPTCExportWindowController</name>
    <message>
        <source>Export to a memory card</source>
        <translation>Esporta su una scheda di memoria</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a drive to export to. </source>
        <translation>Selezionare l&apos;unità su cui esportare. </translation>
    </message>
    <message>
        <source>Note:<byte value="xd"/>
Only memory cards formatted on the camera can be exported to.</source>
        <translation>Nota:
È possibile esportare solo su schede di memoria formattate nella fotocamera.</translation>
    </message>
    <message>
        <source>No memory card found. Insert a card formatted on the camera.</source>
        <translation>Nessuna scheda di memoria trovata. Inserire una scheda formattata nella fotocamera.</translation>
    </message>
    <message>
        <source>Memory card</source>
        <translation>Scheda di memoria</translation>
    </message>
</context>
<context>
    <name>IPTCFieldCatalogue</name>
    <message>
        <source>IPTC Scene Code</source>
        <translation>Codice scena IPTC</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: %1)</source>
        <translation>Immettere solo valori del vocabolario controllato IPTC Scene NewsCodes (vedere: %1)</translation>
    </message>
    <message>
        <source>IPTC Subject Code</source>
        <translation>Codice soggetto IPTC</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: %1)</source>
        <translation>Immettere solo valori del vocabolario controllato IPTC Subject NewsCodes (vedere: %1)</translation>
    </message>
    <message>
        <source>Intellectual Genre</source>
        <translation>Genere intellettuale</translation>
    </message>
    <message>
        <source>Enter a term to describe the nature of the image in terms of its intellectual or journalistic characteristics, such as daybook, or feature(examples at : %1)</source>
        <translation>Immettere un termine che descriva la natura dell&apos;immagine in base alle sue caratteristiche intellettuali o giornalistiche, ad esempio daybook o feature (esempi in: %1)</translation>
    </message>
    <message>
        <source>Email(s)</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Enter the work Email address(es) for the person that created this image, such as %1</source>
        <translation>Immettere uno o più indirizzi e-mail di lavoro della persona che ha creato questa immagine, ad esempio %1</translation>
    </message>
    <message>
        <source>Web URL(s)</source>
        <translation>URL web</translation>
    </message>
    <message>
        <source>Enter the work Web URL(s) for the person that created this image, such as %1</source>
        <translation>Immettere uno o più URL web di lavoro della persona che ha creato questa immagine, ad esempio %1</translation>
    </message>
    <message>
        <source>Preset Information</source>
        <translation>Informazioni sul preset</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Nome preset</translation>
    </message>
    <message>
        <source>Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.</source>
        <translation>Immettere il nome del preset. Nel campo Nome preset sono consentiti solo caratteri US-ASCII.</translation>
    </message>
    <message>
        <source>Image Content</source>
        <translation>Contenuto dell&apos;immagine</translation>
    </message>
    <message>
        <source>Caption/Description</source>
        <translation>Didascalia/Descrizione</translation>
    </message>
    <message>
        <source>Enter a &quot;caption&quot; describing the who, what, and why of what is happening in this image, this might include names of people, and/or their role in the action that is taking place within the image.</source>
        <translation>Immettere una &quot;didascalia&quot; che descriva chi, che cosa e perché di ciò che accade in questa immagine; può includere i nomi delle persone e/o il loro ruolo nell&apos;azione che si svolge nell&apos;immagine.</translation>
    </message>
    <message>
        <source>Caption/Description writer</source>
        <translation>Autore didascalia/descrizione</translation>
    </message>
    <message>
        <source>Enter the name of the person involved in writing, editing or correcting the description of the image</source>
        <translation>Immettere il nome della persona che ha scritto, modificato o corretto la descrizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Enter a brief publishable synopsis or summary of the contents of the image</source>
        <translation>Immettere una breve sintesi pubblicabile o un riepilogo del contenuto dell&apos;immagine</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Enter any number of keywords, terms or phrases used to express the subject matter in the image.</source>
        <translation>Immettere un numero qualsiasi di parole chiave, termini o frasi che esprimano il soggetto dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Person shown</source>
        <translation>Persona raffigurata</translation>
    </message>
    <message>
        <source>Enter the name of the person shown in this image</source>
        <translation>Immettere il nome della persona raffigurata in questa immagine</translation>
    </message>
    <message>
        <source>Name of featured Organisation</source>
        <translation>Nome organizzazione</translation>
    </message>
    <message>
        <source>Enter the name of the organisation which is featured by this image</source>
        <translation>Immettere il nome dell&apos;organizzazione raffigurata in questa immagine</translation>
    </message>
    <message>
        <source>Code of featured Organisation</source>
        <translation>Codice organizzazione</translation>
    </message>
    <message>
        <source>Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)</source>
        <translation>Immettere un identificatore del vocabolario controllato, seguito da due punti e infine dal codice che il vocabolario assegna all&apos;organizzazione raffigurata in questa immagine (ad es. nasdaq:companyA)</translation>
    </message>
    <message>
        <source>Image Rights</source>
        <translation>Diritti dell&apos;immagine</translation>
    </message>
    <message>
        <source>Creator/Photographer</source>
        <translation>Autore/Fotografo</translation>
    </message>
    <message>
        <source>Enter the name of the person that created this image</source>
        <translation>Immettere il nome della persona che ha creato questa immagine</translation>
    </message>
    <message>
        <source>Creator&apos;s Job Title</source>
        <translation>Qualifica dell&apos;autore</translation>
    </message>
    <message>
        <source>Enter the Job Title of the person listed in the Creator field</source>
        <translation>Immettere la qualifica della persona indicata nel campo Autore/Fotografo</translation>
    </message>
    <message>
        <source>Copyright Notice</source>
        <translation>Avviso di copyright</translation>
    </message>
    <message>
        <source>Enter a Notice on the current owner of the Copyright for this image, such as ©2008 Jane Doe</source>
        <translation>Immettere un avviso sull&apos;attuale titolare del copyright di questa immagine, ad esempio ©2008 Mario Rossi</translation>
    </message>
    <message>
        <source>Credit Line</source>
        <translation>Riga di credito</translation>
    </message>
    <message>
        <source>Enter who should be credited when this image is published</source>
        <translation>Immettere chi deve essere citato nei crediti quando questa immagine viene pubblicata</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Source.</source>
        <translation>Fonte.</translation>
    </message>
    <message>
        <source>Copyright Info URL</source>
        <translation>URL informazioni copyright</translation>
    </message>
    <message>
        <source>Rights Usage Terms</source>
        <translation>Condizioni d&apos;uso dei diritti</translation>
    </message>
    <message>
        <source>Enter instructions on how this image can legally be used</source>
        <translation>Immettere le istruzioni su come questa immagine può essere utilizzata legalmente</translation>
    </message>
    <message>
        <source>Event and Location</source>
        <translation>Evento e luogo</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Enter the name or description of the event where this image was taken</source>
        <translation>Immettere il nome o la descrizione dell&apos;evento in cui è stata scattata questa immagine</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Enter the name of the city pictured in this image</source>
        <translation>Immettere il nome della città raffigurata in questa immagine</translation>
    </message>
    <message>
        <source>Sublocation</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation pictured in this image</source>
        <translation>Immettere il nome della località raffigurata in questa immagine</translation>
    </message>
    <message>
        <source>Province/State</source>
        <translation>Provincia/Stato</translation>
    </message>
    <message>
        <source>Enter the name of the province or state pictured in this image</source>
        <translation>Immettere il nome della provincia o dello stato raffigurati in questa immagine</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Enter the name of the country pictured in this image</source>
        <translation>Immettere il nome del paese raffigurato in questa immagine</translation>
    </message>
    <message>
        <source>ISO Country Code</source>
        <translation>Codice paese ISO</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image</source>
        <translation>Immettere il codice paese ISO 3166 di 2 o 3 lettere del paese raffigurato in questa immagine</translation>
    </message>
    <message>
        <source>Locations Taken</source>
        <translation>Luogo di ripresa</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation</source>
        <translation>Immettere il nome della località</translation>
    </message>
    <message>
        <source>Enter the name of the City</source>
        <translation>Immettere il nome della città</translation>
    </message>
    <message>
        <source>Province or State</source>
        <translation>Provincia o stato</translation>
    </message>
    <message>
        <source>Enter the name of the Province or State</source>
        <translation>Immettere il nome della provincia o dello stato</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Nome paese</translation>
    </message>
    <message>
        <source>Enter the name of the Country</source>
        <translation>Immettere il nome del paese</translation>
    </message>
    <message>
        <source>Country ISO - Code</source>
        <translation>Codice ISO paese</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country</source>
        <translation>Immettere il codice paese ISO 3166 di 2 o 3 lettere del paese</translation>
    </message>
    <message>
        <source>World Region</source>
        <translation>Regione del mondo</translation>
    </message>
    <message>
        <source>Enter the name of the World Region</source>
        <translation>Immettere il nome della regione del mondo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Title/Object Name</source>
        <translation>Titolo/Nome oggetto</translation>
    </message>
    <message>
        <source>Enter a short verbal and human readable name for the image, this may be the file name</source>
        <translation>Immettere un nome breve e leggibile per l&apos;immagine; può essere il nome del file</translation>
    </message>
    <message>
        <source>Job ID / Trans Ref</source>
        <translation>ID lavoro / Rif. trasmissione</translation>
    </message>
    <message>
        <source>Enter a number or identifier needed for workflow control or tracking</source>
        <translation>Immettere un numero o un identificatore necessario per il controllo o il tracciamento del flusso di lavoro</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Enter information about embargoes, or other restrictions not covered by the Rights Usage field</source>
        <translation>Immettere informazioni su embarghi o altre restrizioni non coperte dal campo Condizioni d&apos;uso dei diritti</translation>
    </message>
    <message>
        <source>Edit Status</source>
        <translation>Stato modifica</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Category. Limited to 3 7-bit ASCII characters.</source>
        <translation>Categoria. Limitata a 3 caratteri ASCII a 7 bit.</translation>
    </message>
    <message>
        <source>Supp Cat 1</source>
        <translation>Categoria suppl. 1</translation>
    </message>
    <message>
        <source>Supplemental category.</source>
        <translation>Categoria supplementare.</translation>
    </message>
    <message>
        <source>Supp Cat 2</source>
        <translation>Categoria suppl. 2</translation>
    </message>
    <message>
        <source>Supp Cat 3</source>
        <translation>Categoria suppl. 3</translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation>Informazioni di contatto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Enter Address for the person that created this image</source>
        <translation>Immettere l&apos;indirizzo della persona che ha creato questa immagine</translation>
    </message>
    <message>
        <source>Enter the City for the address of the person that created this image</source>
        <translation>Immettere la città dell&apos;indirizzo della persona che ha creato questa immagine</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>Stato/Provincia</translation>
    </message>
    <message>
        <source>Enter the State for the address of the person that created this image</source>
        <translation>Immettere lo stato o la provincia dell&apos;indirizzo della persona che ha creato questa immagine</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Codice postale</translation>
    </message>
    <message>
        <source>Enter the Postal Code for the address of the person that created this image</source>
        <translation>Immettere il codice postale dell&apos;indirizzo della persona che ha creato questa immagine</translation>
    </message>
    <message>
        <source>Enter the Country name for the address of the person that created this image</source>
        <translation>Immettere il nome del paese dell&apos;indirizzo della persona che ha creato questa immagine</translation>
    </message>
    <message>
        <source>Phone(s)</source>
        <translation>Telefono/i</translation>
    </message>
    <message>
        <source>Enter the work Phone number(s) for the person that created this image, using the international format, such as + 1 (123) 456789</source>
        <translation>Immettere uno o più numeri di telefono di lavoro della persona che ha creato questa immagine, nel formato internazionale, ad esempio + 1 (123) 456789</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Copyright owner</source>
        <translation>Titolare del copyright</translation>
    </message>
    <message>
        <source>Enter the owner or owners of the copyright in the licensed image</source>
        <translation>Immettere il titolare o i titolari del copyright dell&apos;immagine concessa in licenza</translation>
    </message>
    <message>
        <source>Image Creator</source>
        <translation>Creatore dell&apos;immagine</translation>
    </message>
    <message>
        <source>Enter details about the creator or creators of this image</source>
        <translation>Immettere i dati del creatore o dei creatori di questa immagine</translation>
    </message>
    <message>
        <source>Models, Properties, and Artwork</source>
        <translation>Modelli, proprietà e opere d&apos;arte</translation>
    </message>
    <message>
        <source>Additional Model Info</source>
        <translation>Altre informazioni sui modelli</translation>
    </message>
    <message>
        <source>Enter information like ethnicity or other details about the model(s) in this image</source>
        <translation>Immettere informazioni come l&apos;etnia o altri dettagli sui modelli presenti in questa immagine</translation>
    </message>
    <message>
        <source>Model age</source>
        <translation>Età del modello</translation>
    </message>
    <message>
        <source>Enter the age of the human model(s) at the time this image was made</source>
        <translation>Immettere l&apos;età dei modelli al momento in cui è stata realizzata questa immagine</translation>
    </message>
</context>
<context>
    <name>IPTCFooterView</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Carrello</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Clear all fields</source>
        <translation>Cancella tutti i campi</translation>
    </message>
    <message>
        <source>Load IPTC metadata from an XMP file</source>
        <translation>Carica i metadati IPTC da un file XMP</translation>
    </message>
    <message>
        <source>Save IPTC metadata to an XMP file</source>
        <translation>Salva i metadati IPTC in un file XMP</translation>
    </message>
    <message>
        <source>A newer version of this application is available</source>
        <translation>È disponibile una versione più recente di questa applicazione</translation>
    </message>
    <message>
        <source>Export the IPTC metadata to a memory card for transfer to camera</source>
        <translation>Esporta i metadati IPTC su una scheda di memoria per trasferirli nella fotocamera</translation>
    </message>
    <message>
        <source>Copy multiple preset files to the Cart before exporting.</source>
        <translation>Copia più file di preset nel carrello prima dell&apos;esportazione.</translation>
    </message>
</context>
<context>
    <name>IPTCFormBuilder</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleziona %1</translation>
    </message>
    <message>
        <source>Choose the country code from a list of countries</source>
        <translation>Scegliere il codice paese da un elenco di paesi</translation>
    </message>
</context>
<context>
    <name>IPTCISOSelectWindowController</name>
    <message>
        <source>Select Country Code</source>
        <translation>Seleziona codice paese</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Paesi</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Codice paese</translation>
    </message>
</context>
<context>
    <name>IPTCIimReader</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>I record IPTC sono danneggiati.</translation>
    </message>
</context>
<context>
    <name>IPTCIimWriter</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>I record IPTC sono danneggiati.</translation>
    </message>
    <message>
        <source>Its Photoshop resources are damaged.</source>
        <translation>Le risorse Photoshop sono danneggiate.</translation>
    </message>
</context>
<context>
    <name>IPTCLicenseWindowController</name>
    <message>
        <source>The license text is missing from this installation.</source>
        <translation>Il testo della licenza non è presente in questa installazione.</translation>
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
        <translation>Importa da scheda</translation>
    </message>
    <message>
        <source>Select the card to import presets from. </source>
        <translation>Selezionare la scheda da cui importare i preset. </translation>
    </message>
    <message>
        <source>Note:
The presets are read from the card into the cart; nothing on the card changes.</source>
        <translation>Nota:
I preset vengono letti dalla scheda e inseriti nel carrello; la scheda non viene modificata.</translation>
    </message>
    <message>
        <source>Importing completed.</source>
        <translation>Importazione completata.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) imported into the cart.</source>
        <translation>
            <numerusform>%n preset importato nel carrello.</numerusform>
            <numerusform>%n preset importati nel carrello.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCMessages</name>
    <message>
        <source>No such file or directory.</source>
        <translation>File o cartella inesistente.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>It is a folder or a path that cannot be opened as a file.</source>
        <translation>È una cartella o un percorso che non può essere aperto come file.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Troppi file aperti.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Spazio esaurito sul dispositivo.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>A preset file holds at most %1 bytes; this one has %2.</source>
        <translation>Un file di preset può contenere al massimo %1 byte; questo ne ha %2.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file regolare.</translation>
    </message>
    <message>
        <source>It is not a photo Tagwell can read.</source>
        <translation>Non è una foto che Tagwell è in grado di leggere.</translation>
    </message>
    <message>
        <source>It is not an XMP document.</source>
        <translation>Non è un documento XMP.</translation>
    </message>
    <message>
        <source>Its XMP packet is larger than 2 MiB.</source>
        <translation>Il pacchetto XMP supera i 2 MiB.</translation>
    </message>
    <message>
        <source>Its XMP packet is cut off in the middle of a character.</source>
        <translation>Il pacchetto XMP è troncato a metà di un carattere.</translation>
    </message>
    <message>
        <source>Its XMP is not valid UTF-8.</source>
        <translation>L&apos;XMP non è in UTF-8 valido.</translation>
    </message>
    <message>
        <source>Its XMP holds characters that XML does not allow.</source>
        <translation>L&apos;XMP contiene caratteri non consentiti in XML.</translation>
    </message>
    <message>
        <source>Its XMP is not well-formed (toolkit error %1).</source>
        <translation>L&apos;XMP non è ben formato (errore del toolkit %1).</translation>
    </message>
    <message>
        <source>Its XMP nests deeper than any real metadata.</source>
        <translation>L&apos;XMP ha un annidamento più profondo di qualsiasi metadato reale.</translation>
    </message>
    <message>
        <source>Its XMP holds more properties in one place than any real metadata.</source>
        <translation>L&apos;XMP contiene in un solo punto più proprietà di qualsiasi metadato reale.</translation>
    </message>
    <message>
        <source>Its XMP declares more namespaces than any real metadata.</source>
        <translation>L&apos;XMP dichiara più spazi dei nomi di qualsiasi metadato reale.</translation>
    </message>
    <message>
        <source>Its XMP declares a document type, which XMP never does.</source>
        <translation>L&apos;XMP dichiara un tipo di documento, cosa che l&apos;XMP non fa mai.</translation>
    </message>
    <message>
        <source>There was not enough memory to read its XMP.</source>
        <translation>Memoria insufficiente per leggere l&apos;XMP.</translation>
    </message>
    <message>
        <source>The metadata could not be written as XMP.</source>
        <translation>Impossibile scrivere i metadati in formato XMP.</translation>
    </message>
    <message>
        <source>It needs more memory than Tagwell gives a photo&apos;s metadata.</source>
        <translation>Richiede più memoria di quella che Tagwell riserva ai metadati di una foto.</translation>
    </message>
    <message>
        <source>The reader stopped: %1.</source>
        <translation>Il lettore di foto si è arrestato: %1.</translation>
    </message>
    <message>
        <source>The reader took longer than %1 s.</source>
        <translation>Il lettore di foto ha impiegato più di %1 s.</translation>
    </message>
    <message>
        <source>The reader broke off.</source>
        <translation>Il lettore di foto si è interrotto.</translation>
    </message>
    <message>
        <source>The reader could not be started: %1.</source>
        <translation>Impossibile avviare il lettore di foto: %1.</translation>
    </message>
    <message>
        <source>Your edits will be replaced.<byte value="xd"/>
Text that is too long may be cut off.<byte value="xd"/>
<byte value="xd"/>
Note:<byte value="xd"/>
Only IPTC metadata that Tagwell can work with will be loaded.</source>
        <translation>Le modifiche verranno sostituite.
Il testo troppo lungo potrebbe essere troncato.

Nota:
Verranno caricati solo i metadati IPTC che Tagwell è in grado di gestire.</translation>
    </message>
    <message>
        <source>It holds no XMP metadata.</source>
        <translation>Non contiene metadati XMP.</translation>
    </message>
    <message>
        <source>Your edits will be discarded. Do you want to continue?</source>
        <translation>Le modifiche andranno perse. Continuare?</translation>
    </message>
    <message>
        <source>Your changes will not be saved. Do you want to exit the application?</source>
        <translation>Le modifiche non verranno salvate. Uscire dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>To export your changes, save your changes before exporting. Do you want to continue?</source>
        <translation>Per esportare le modifiche, salvarle prima dell&apos;esportazione. Continuare?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>%1 is not a preset (.xmp); to load a photo&apos;s metadata, drop the photo on the Tagwell form.</source>
        <translation>%1 non è un preset (.xmp); per caricare i metadati di una foto, trascinare la foto sul modulo di Tagwell.</translation>
    </message>
    <message>
        <source>Only US-ASCII characters are allowed in %1.</source>
        <translation>In %1 sono consentiti solo caratteri US-ASCII.</translation>
    </message>
    <message>
        <source>Tagwell&apos;s photo reader is missing: %1.</source>
        <translation>Il lettore di foto di Tagwell non è presente: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCOpenPanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>File XMP (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCPhotoWriter</name>
    <message>
        <source>Its Exif block is damaged.</source>
        <translation>Il blocco Exif è danneggiato.</translation>
    </message>
    <message>
        <source>Its Photoshop resources span several segments.</source>
        <translation>Le risorse Photoshop si estendono su più segmenti.</translation>
    </message>
    <message>
        <source>Its XMP would be larger than one JPEG segment holds.</source>
        <translation>L&apos;XMP supererebbe la capacità di un segmento JPEG.</translation>
    </message>
    <message>
        <source>Its Photoshop resources would be larger than one JPEG segment holds.</source>
        <translation>Le risorse Photoshop supererebbero la capacità di un segmento JPEG.</translation>
    </message>
    <message>
        <source>Its other Exif tags would not stay as they are.</source>
        <translation>Gli altri tag Exif non resterebbero invariati.</translation>
    </message>
    <message>
        <source>It is a link; Tagwell writes only the file itself.</source>
        <translation>È un collegamento: Tagwell scrive solo nel file stesso.</translation>
    </message>
    <message>
        <source>It is larger than any photo Tagwell writes.</source>
        <translation>Supera la dimensione massima delle foto in cui Tagwell scrive.</translation>
    </message>
    <message>
        <source>It is on a read-only volume.</source>
        <translation>Si trova su un volume di sola lettura.</translation>
    </message>
    <message>
        <source>There is not enough free space beside it for the new file.</source>
        <translation>Spazio libero insufficiente per il nuovo file nella stessa cartella.</translation>
    </message>
    <message>
        <source>It is read-only.</source>
        <translation>È di sola lettura.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>La sua cartella è di sola lettura.</translation>
    </message>
    <message>
        <source>Writing it would change more than its metadata.</source>
        <translation>La scrittura modificherebbe non solo i metadati.</translation>
    </message>
    <message>
        <source>Read back, it would not carry %1 as written.</source>
        <translation>Alla rilettura, il campo %1 non corrisponderebbe a quanto scritto.</translation>
    </message>
    <message>
        <source>exiv2 could not write this TIFF.</source>
        <translation>exiv2 non è riuscito a scrivere questo file TIFF.</translation>
    </message>
    <message>
        <source>Writing it would change its image data.</source>
        <translation>La scrittura modificherebbe i dati dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Its IPTC digest would not match its IIM.</source>
        <translation>Il digest IPTC non corrisponderebbe ai dati IIM.</translation>
    </message>
</context>
<context>
    <name>IPTCPresetRules</name>
    <message>
        <source>%1 (%2) takes up to three letters A to Z.</source>
        <translation>%1 (%2) accetta al massimo tre lettere dalla A alla Z.</translation>
    </message>
    <message>
        <source>%1 (%2) holds a character that XML does not allow.</source>
        <translation>%1 (%2) contiene un carattere non consentito in XML.</translation>
    </message>
    <message>
        <source>%1 (%2) holds at most %3 characters; the text has %4.</source>
        <translation>%1 (%2) può contenere al massimo %3 caratteri; il testo ne ha %4.</translation>
    </message>
</context>
<context>
    <name>IPTCRequestOperation</name>
    <message>
        <source>The response is larger than 1 MiB.</source>
        <translation>La risposta supera 1 MiB.</translation>
    </message>
</context>
<context>
    <name>IPTCResult</name>
    <message>
        <source>Exporting completed.</source>
        <translation>Esportazione completata.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1.&apos;</source>
        <translation>Impossibile leggere &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unable to save the file. Saving in this location is not allowed.</source>
        <translation>Impossibile salvare il file. Non è consentito salvare in questa cartella.</translation>
    </message>
    <message>
        <source>Unable to save the file.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Unable to save the file. Only US-ASCII characters are allowed in %1.</source>
        <translation>Impossibile salvare il file. In %1 sono consentiti solo caratteri US-ASCII.</translation>
    </message>
    <message>
        <source>[%1]Unable to save the file. Cut off the text.</source>
        <translation>[%1] Impossibile salvare il file. Accorciare il testo.</translation>
    </message>
    <message>
        <source>Unable to export.</source>
        <translation>Impossibile esportare.</translation>
    </message>
    <message>
        <source>Unable to export. Preset file in cart &quot; No: [%1] &quot; is corrupted. Please copy the preset file to cart &quot; No: [%1] &quot; again.</source>
        <translation>Impossibile esportare. Il file di preset nella posizione &quot; N. [%1] &quot; del carrello è danneggiato. Copiare di nuovo il file di preset nella posizione &quot; N. [%1] &quot; del carrello.</translation>
    </message>
    <message>
        <source>Unable to import.</source>
        <translation>Impossibile importare.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart.</source>
        <translation>Impossibile copiare il file di preset. Nel carrello è possibile inserire solo preset (file con estensione .xmp o .XMP).</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. The original file is not found.</source>
        <translation>Impossibile copiare il file di preset. Il file originale non è stato trovato.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file.</source>
        <translation>Impossibile copiare il file di preset.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in use and try again.</source>
        <translation>Impossibile copiare il file di preset. Non è stato possibile ripulire il carrello. Chiudere tutte le altre applicazioni in uso e riprovare.</translation>
    </message>
</context>
<context>
    <name>IPTCSavePanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>File XMP (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCStagedFile</name>
    <message>
        <source>Its owner or group could not be kept: %1</source>
        <translation>Impossibile mantenere il proprietario o il gruppo: %1</translation>
    </message>
    <message>
        <source>Its extended attributes could not be kept: %1</source>
        <translation>Impossibile mantenere gli attributi estesi: %1</translation>
    </message>
    <message>
        <source>The new file did not read back as written.</source>
        <translation>Alla rilettura, il nuovo file non corrisponde a quanto scritto.</translation>
    </message>
    <message>
        <source>It was changed by another program meanwhile.</source>
        <translation>Nel frattempo un altro programma vi ha apportato modifiche.</translation>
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
            <numerusform>%n preset</numerusform>
            <numerusform>%n preset</numerusform>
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
        <translation>Crea preset di metadati IPTC e li copia sulla scheda di memoria di una fotocamera.
I file con estensione .xmp o .XMP vengono aperti nel modulo.</translation>
    </message>
    <message>
        <source>Preset files to open.</source>
        <translation>File di preset da aprire.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FILE...]</translation>
    </message>
</context>
</TS>
