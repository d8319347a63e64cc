<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Effa&amp;cer</translation>
    </message>
    <message>
        <source>&amp;Cart…</source>
        <translation>&amp;Panier…</translation>
    </message>
    <message>
        <source>&amp;Export to Card…</source>
        <translation>E&amp;xporter vers la carte…</translation>
    </message>
    <message>
        <source>&amp;Import from Card…</source>
        <translation>&amp;Importer depuis la carte…</translation>
    </message>
    <message>
        <source>Check &amp;Photos…</source>
        <translation>&amp;Vérifier des photos…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tagwell &amp;Help</source>
        <translation>&amp;Aide de Tagwell</translation>
    </message>
    <message>
        <source>&amp;Software License Agreement</source>
        <translation>&amp;Contrat de licence du logiciel</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;Licence</translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <translation>À &amp;propos de Tagwell</translation>
    </message>
    <message>
        <source>The help is missing from this installation.</source>
        <translation>L&apos;aide est absente de cette installation.</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence du logiciel</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
</context>
<context>
    <name>IPTCAboutWindowController</name>
    <message>
        <source>About Tagwell</source>
        <translation>À propos de Tagwell</translation>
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
        <translation>Copyright © 2026 Les développeurs de Tagwell
Publié sous licence MIT</translation>
    </message>
    <message>
        <source>Tagwell Ver. %1</source>
        <translation>Tagwell version %1</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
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
        <translation>Il n&apos;y a plus d&apos;espace libre sur la carte.</translation>
    </message>
    <message>
        <source>The card is read-only.</source>
        <translation>La carte est en lecture seule.</translation>
    </message>
    <message>
        <source>The card was removed.</source>
        <translation>La carte a été retirée.</translation>
    </message>
    <message>
        <source>Cart slot %1 is not a folder.</source>
        <translation>L&apos;emplacement %1 du panier n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The slot holds %1 files.</source>
        <translation>L&apos;emplacement contient %1 fichiers.</translation>
    </message>
    <message>
        <source>Its file is not a preset (.xmp).</source>
        <translation>Son fichier n&apos;est pas un préréglage (.xmp).</translation>
    </message>
    <message>
        <source>Its file cannot be read.</source>
        <translation>Son fichier est illisible.</translation>
    </message>
    <message>
        <source>%1 on the card is a link; Tagwell writes only onto the card itself.</source>
        <translation>Sur la carte, %1 est un lien&#xa0;; Tagwell n&apos;écrit que sur la carte elle-même.</translation>
    </message>
    <message>
        <source>%1 on the card is not a folder.</source>
        <translation>Sur la carte, %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1 on the card leads to another file system.</source>
        <translation>Sur la carte, %1 mène à un autre système de fichiers.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) written to %1.</source>
        <translation>
            <numerusform>%n préréglage écrit sur %1.</numerusform>
            <numerusform>%n préréglages écrits sur %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCardImport</name>
    <message>
        <source>%1 on the card is a link; Tagwell reads only the card itself.</source>
        <translation>Sur la carte, %1 est un lien&#xa0;; Tagwell ne lit que la carte elle-même.</translation>
    </message>
    <message>
        <source>The card holds no presets folder.</source>
        <translation>La carte ne contient pas de dossier de préréglages.</translation>
    </message>
    <message>
        <source>%1 on the card: %2.</source>
        <translation>Sur la carte, %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>It is a link.</source>
        <translation>C&apos;est un lien.</translation>
    </message>
    <message>
        <source>The card&apos;s presets are being written, or their writing was interrupted; export to the card again, or wait until the export has finished.</source>
        <translation>Les préréglages de la carte sont en cours d&apos;écriture, ou leur écriture a été interrompue&#xa0;; exportez de nouveau vers la carte, ou attendez la fin de l&apos;exportation.</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportModel</name>
    <message>
        <source>fill the empty slot</source>
        <translation>remplir l&apos;emplacement vide</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>remplacer</translation>
    </message>
    <message>
        <source>keep the cart&apos;s preset</source>
        <translation>conserver le préréglage du panier</translation>
    </message>
    <message>
        <source>skip: not a preset</source>
        <translation>ignorer&#xa0;: pas un préréglage</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>On the card</source>
        <translation>Sur la carte</translation>
    </message>
    <message>
        <source>In the cart</source>
        <translation>Dans le panier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
</context>
<context>
    <name>IPTCCardImportWindowController</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation>Importer depuis la carte</translation>
    </message>
    <message>
        <source>Presets on %1:</source>
        <translation>Préréglages sur %1&#xa0;:</translation>
    </message>
    <message>
        <source>Card presets and cart slots</source>
        <translation>Préréglages de la carte et emplacements du panier</translation>
    </message>
    <message>
        <source>&amp;Replace presets in filled slots</source>
        <translation>&amp;Remplacer les préréglages des emplacements occupés</translation>
    </message>
    <message>
        <source>The card holds no presets.</source>
        <translation>La carte ne contient aucun préréglage.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n preset(s) will be imported.</source>
        <translation>
            <numerusform>Préréglages à importer&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Préréglages à importer&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source> Other files in the card&apos;s folder are left alone: %1.</source>
        <translation> Les autres fichiers du dossier de la carte sont ignorés&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n filled cart slot(s) will be replaced by the card&apos;s presets. Do you want to continue?</source>
        <translation>
            <numerusform>%n emplacement occupé du panier sera remplacé par le préréglage de la carte. Voulez-vous continuer&#xa0;?</numerusform>
            <numerusform>%n emplacements occupés du panier seront remplacés par les préréglages de la carte. Voulez-vous continuer&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCart</name>
    <message>
        <source>Its name does not end in .xmp or .XMP.</source>
        <translation>Son nom ne se termine pas par .xmp ou .XMP.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The cart folder holds a link: %1.</source>
        <translation>Le dossier du panier contient un lien&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCCartLock</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The cart folder %1 cannot be made: %2</source>
        <translation>Impossible de créer le dossier du panier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The cart folder holds a link: .lock.</source>
        <translation>Le dossier du panier contient un lien&#xa0;: .lock.</translation>
    </message>
    <message>
        <source>Another Tagwell is changing or exporting the cart; try again when it has finished.</source>
        <translation>Une autre instance de Tagwell modifie ou exporte le panier&#xa0;; réessayez quand elle aura terminé.</translation>
    </message>
</context>
<context>
    <name>IPTCCartModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
</context>
<context>
    <name>IPTCCheckPhotosWindowController</name>
    <message>
        <source>same</source>
        <translation>identique</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>différent</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation>Différences &amp;uniquement</translation>
    </message>
    <message>
        <source>&amp;Save Report…</source>
        <translation>&amp;Enregistrer le rapport…</translation>
    </message>
    <message>
        <source>Check Photos</source>
        <translation>Vérifier des photos</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Preset to check against</source>
        <translation>Préréglage de référence</translation>
    </message>
    <message>
        <source>The preset in the form</source>
        <translation>Le préréglage du formulaire</translation>
    </message>
    <message>
        <source>Cart slot %1: %2</source>
        <translation>Emplacement %1 du panier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Add P&amp;hotos…</source>
        <translation>Ajouter des p&amp;hotos…</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <source>Fields of the preset against each photo</source>
        <translation>Champs du préréglage comparés à chaque photo</translation>
    </message>
    <message>
        <source>Photos checked</source>
        <translation>Photos vérifiées</translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation>Annuler la vérification</translation>
    </message>
    <message>
        <source>Show only the fields and photos that differ from the preset</source>
        <translation>N&apos;afficher que les champs et les photos qui diffèrent du préréglage</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) of the preset will be compared. Add photos or a folder of them.</source>
        <translation>
            <numerusform>%n champ du préréglage sera comparé. Ajoutez des photos ou un dossier de photos.</numerusform>
            <numerusform>%n champs du préréglage seront comparés. Ajoutez des photos ou un dossier de photos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) differ</source>
        <translation>
            <numerusform>Champ différent&#xa0;: %1 sur %n</numerusform>
            <numerusform>Champs différents&#xa0;: %1 sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation>Préréglage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Photo: (none)</source>
        <translation>Photo&#xa0;: (aucune)</translation>
    </message>
    <message>
        <source>Photo: %1 (%2)</source>
        <translation>Photo&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Also in the photo: %1 (%2)</source>
        <translation>Également dans la photo&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Unable to save the report.</source>
        <translation>Impossible d&apos;enregistrer le rapport.</translation>
    </message>
    <message numerus="yes">
        <source>Checking %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Vérification&#xa0;: %L1 sur %Ln photo…</numerusform>
            <numerusform>Vérification&#xa0;: %L1 sur %Ln photos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) carry every field of the preset unchanged.</source>
        <translation>
            <numerusform>Photos reprenant tous les champs du préréglage à l&apos;identique&#xa0;: %L1 sur %Ln.</numerusform>
            <numerusform>Photos reprenant tous les champs du préréglage à l&apos;identique&#xa0;: %L1 sur %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled: %L1 of %Ln photo(s) checked.</source>
        <translation>
            <numerusform>Vérification annulée. Photos vérifiées&#xa0;: %L1 sur %Ln.</numerusform>
            <numerusform>Vérification annulée. Photos vérifiées&#xa0;: %L1 sur %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Apply to Differing Photos…</source>
        <translation>&amp;Appliquer aux photos qui diffèrent…</translation>
    </message>
    <message>
        <source>Write the preset&apos;s fields into the photos that differ from it</source>
        <translation>Écrire les champs du préréglage dans les photos qui en diffèrent</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n differing photo(s)?</source>
        <translation>
            <numerusform>Écrire le préréglage dans %n photo qui en diffère&#xa0;?</numerusform>
            <numerusform>Écrire le préréglage dans les %n photos qui en diffèrent&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields that will change: %1. Each photo is written anew and replaces the original only once it is verified.</source>
        <translation>Champs qui seront modifiés&#xa0;: %1. Chaque photo est réécrite dans un nouveau fichier, qui ne remplace l&apos;original qu&apos;une fois vérifié.</translation>
    </message>
    <message numerus="yes">
        <source>Writing %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Écriture&#xa0;: %L1 sur %Ln photo…</numerusform>
            <numerusform>Écriture&#xa0;: %L1 sur %Ln photos…</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Photos mises à jour&#xa0;: %L1 sur %Ln.</numerusform>
            <numerusform>Photos mises à jour&#xa0;: %L1 sur %Ln.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing cancelled: %L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Écriture annulée. Photos mises à jour&#xa0;: %L1 sur %Ln.</numerusform>
            <numerusform>Écriture annulée. Photos mises à jour&#xa0;: %L1 sur %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCommandLine</name>
    <message>
        <source>Reads and writes Tagwell presets, with the rules of the Tagwell window.
</source>
        <translation>Lit et écrit des préréglages Tagwell, selon les règles de la fenêtre de Tagwell.
</translation>
    </message>
    <message>
        <source>Field IDs run from 2000 to 2049; &apos;tagwell-cli show --json&apos; lists them all.
Exit status: 0 done, 1 refused or failed, 2 a wrong command line.
</source>
        <translation>Les identifiants de champ vont de 2000 à 2049&#xa0;; «&#xa0;tagwell-cli show --json&#xa0;»
les liste tous.
Code de sortie&#xa0;: 0 réussite, 1 refus ou échec, 2 ligne de commande incorrecte.
</translation>
    </message>
    <message>
        <source>  show FILE          print the preset fields found in FILE (a preset, an XMP
                     file, a photo or a camera raw file), one &apos;label: value&apos;
                     line per filled field
  show --json FILE   print all fifty fields as one JSON object keyed by field ID
</source>
        <translation>  show FILE          affiche les champs de préréglage trouvés dans FILE (un
                     préréglage, un fichier XMP, une photo ou un fichier RAW
                     d&apos;appareil photo), à raison d&apos;une ligne «&#xa0;libellé: valeur&#xa0;»
                     par champ rempli
  show --json FILE   affiche les cinquante champs en un seul objet JSON dont les
                     clés sont les identifiants de champ
</translation>
    </message>
    <message>
        <source>  save OUT           write a preset to OUT (its extension becomes .xmp); the
                     fields come from --json INPUT (a JSON object keyed by
                     field ID, &apos;-&apos; for standard input) and from each
                     --set ID=TEXT, applied in order
</source>
        <translation>  save OUT           écrit un préréglage dans OUT (son extension devient .xmp)&#xa0;;
                     les champs proviennent de --json INPUT (un objet JSON dont
                     les clés sont les identifiants de champ, «&#xa0;-&#xa0;» pour
                     l&apos;entrée standard) et de chaque --set ID=TEXT, appliqués
                     dans l&apos;ordre
</translation>
    </message>
    <message>
        <source>  cart               list the 20 cart slots: number, file name, time
  cart put SLOT FILE put a copy of the preset FILE into slot SLOT (1 to 20)
  cart clear SLOT    empty slot SLOT
</source>
        <translation>  cart               liste les 20 emplacements du panier&#xa0;: numéro, nom de
                     fichier, heure
  cart put SLOT FILE place une copie du préréglage FILE dans l&apos;emplacement SLOT
                     (1 à 20)
  cart clear SLOT    vide l&apos;emplacement SLOT
</translation>
    </message>
    <message>
        <source>  volumes            the volumes an export may write to: name, tab, path
</source>
        <translation>  volumes            les volumes sur lesquels une exportation peut écrire&#xa0;: nom,
                     tabulation, chemin
</translation>
    </message>
    <message>
        <source>  export DIR         write the cart to the memory card mounted at DIR, as
                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR must be a
                     card that &apos;volumes&apos; lists, or any folder with
                     --to-folder
</source>
        <translation>  export DIR         écrit le panier sur la carte mémoire montée sur DIR, sous
                     la forme DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp&#xa0;; DIR doit
                     être une carte listée par «&#xa0;volumes&#xa0;», ou n&apos;importe quel
                     dossier avec --to-folder
</translation>
    </message>
    <message>
        <source>  card list VOLUME   the presets on the card: slot, tab, Preset Name, tab, file
  card import VOLUME put the card&apos;s IPTC_nnn.xmp into cart slot nnn; filled
                     slots are kept unless --replace is given
</source>
        <translation>  card list VOLUME   les préréglages de la carte&#xa0;: emplacement, tabulation, nom
                     du préréglage, tabulation, fichier
  card import VOLUME place le fichier IPTC_nnn.xmp de la carte dans
                     l&apos;emplacement nnn du panier&#xa0;; les emplacements occupés sont
                     conservés, sauf avec --replace
</translation>
    </message>
    <message>
        <source>%1: not a JSON object of field texts (%2)</source>
        <translation>%1&#xa0;: ce n&apos;est pas un objet JSON de textes de champs (%2)</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a field ID (2000 to 2049)</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un identifiant de champ (2000 à 2049)</translation>
    </message>
    <message>
        <source>%1: the value of %2 is not a text</source>
        <translation>%1&#xa0;: la valeur de %2 n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ID=TEXT with a field ID from 2000 to 2049</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas de la forme ID=TEXT avec un identifiant de champ de 2000 à 2049</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is not a memory card: it is not the top folder of removable media that &apos;tagwell-cli volumes&apos; lists. To export into an ordinary folder, use &apos;tagwell-cli export --to-folder %1&apos;.</source>
        <translation>%1 n&apos;est pas une carte mémoire&#xa0;: ce n&apos;est pas le dossier racine d&apos;un support amovible listé par «&#xa0;tagwell-cli volumes&#xa0;». Pour exporter dans un dossier ordinaire, utilisez «&#xa0;tagwell-cli export --to-folder %1&#xa0;».</translation>
    </message>
    <message>
        <source>(Into an ordinary folder, not a memory card.)</source>
        <translation>(Dans un dossier ordinaire, pas sur une carte mémoire.)</translation>
    </message>
    <message>
        <source>Unable to read the card.</source>
        <translation>Impossible de lire la carte.</translation>
    </message>
    <message>
        <source>Cart slot %1 holds no preset.</source>
        <translation>L&apos;emplacement %1 du panier ne contient aucun préréglage.</translation>
    </message>
    <message>
        <source>No photos in %1.</source>
        <translation>Aucune photo dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s)</source>
        <translation>
            <numerusform>%Ln photo</numerusform>
            <numerusform>%Ln photos</numerusform>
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
        <translation>  check PRESET PHOTO compare chaque champ rempli par le préréglage avec ce que
                     contient chaque photo (Exif, XMP ou IIM, selon la règle du
                     Metadata Working Group)&#xa0;; les dossiers sont parcourus&#xa0;;
                     --slot N prend le préréglage de l&apos;emplacement N du panier&#xa0;;
                     les photos sont lues N à la fois avec --jobs N
                     (par défaut&#xa0;: une par cœur), chacune dans son propre
                     processus de lecture
</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s); %3 unreadable.</source>
        <translation>
            <numerusform>%1 sur %2 diffère&#xa0;; illisibles&#xa0;: %3.</numerusform>
            <numerusform>%1 sur %2 diffèrent&#xa0;; illisibles&#xa0;: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s).</source>
        <translation>
            <numerusform>%1 sur %2 diffère.</numerusform>
            <numerusform>%1 sur %2 diffèrent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 would be updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 sur %2 serait mise à jour&#xa0;; ignorées&#xa0;: %3.</numerusform>
            <numerusform>%1 sur %2 seraient mises à jour&#xa0;; ignorées&#xa0;: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 sur %2 a été mise à jour&#xa0;; ignorées&#xa0;: %3.</numerusform>
            <numerusform>%1 sur %2 ont été mises à jour&#xa0;; ignorées&#xa0;: %3.</numerusform>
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
        <translation>  apply PRESET PHOTO écrit chaque champ rempli par le préréglage (tous sauf le
                     nom du préréglage, ou ceux de --fields) dans chaque photo&#xa0;:
                     XMP, les jeux de données IIM avec leur empreinte, et la
                     description, l&apos;auteur et le copyright Exif si la photo les
                     contient&#xa0;; les fichiers RAW d&apos;appareil photo reçoivent à la
                     place un fichier annexe XMP NAME.xmp&#xa0;; les listes
                     remplacent celles de la photo (avec --lists merge, elles
                     s&apos;y ajoutent)&#xa0;; chaque photo est réécrite dans un nouveau
                     fichier qui, une fois vérifié, remplace l&apos;original&#xa0;;
                     --dry-run indique ce qui changerait et n&apos;écrit rien&#xa0;;
                     --keep-date conserve la date de modification des photos&#xa0;;
                     les photos sont écrites N à la fois avec --jobs N, chacune
                     dans son propre processus auxiliaire
</translation>
    </message>
</context>
<context>
    <name>IPTCCommonUtility</name>
    <message>
        <source>Tagwell could not open %1</source>
        <translation>Tagwell n&apos;a pas pu ouvrir %1</translation>
    </message>
    <message>
        <source>No web browser or document viewer could be started on this desktop. Copy the address above and open it in a program of your choice.</source>
        <translation>Aucun navigateur web ni visionneuse de documents n&apos;a pu être lancé sur ce bureau. Copiez l&apos;adresse ci-dessus et ouvrez-la dans le programme de votre choix.</translation>
    </message>
</context>
<context>
    <name>IPTCCountryTable</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>IPTCExportFileCartWindowController</name>
    <message>
        <source>Cart</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Preset file:</source>
        <translation>Fichier de préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For single preset models, copy the preset file to &quot; No. [01:] &quot;.</source>
        <translation>Pour les modèles d&apos;appareil qui n&apos;acceptent qu&apos;un seul préréglage, copiez le fichier de préréglage dans &quot; N° [01:] &quot;.</translation>
    </message>
    <message>
        <source>Cart slots</source>
        <translation>Emplacements du panier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>IPTCExportWindowController</name>
    <message>
        <source>Export to a memory card</source>
        <translation>Exporter vers une carte mémoire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select a drive to export to. </source>
        <translation>Sélectionnez le lecteur vers lequel exporter. </translation>
    </message>
    <message>
        <source>Note:<byte value="xd"/>
Only memory cards formatted on the camera can be exported to.</source>
        <translation>Remarque&#xa0;:
L&apos;exportation n&apos;est possible que vers des cartes mémoire formatées dans l&apos;appareil photo.</translation>
    </message>
    <message>
        <source>No memory card found. Insert a card formatted on the camera.</source>
        <translation>Aucune carte mémoire trouvée. Insérez une carte formatée dans l&apos;appareil photo.</translation>
    </message>
    <message>
        <source>Memory card</source>
        <translation>Carte mémoire</translation>
    </message>
</context>
<context>
    <name>IPTCFieldCatalogue</name>
    <message>
        <source>IPTC Scene Code</source>
        <translation>Code de scène IPTC</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: %1)</source>
        <translation>Saisissez uniquement des valeurs du vocabulaire contrôlé IPTC Scene NewsCodes (voir&#xa0;: %1)</translation>
    </message>
    <message>
        <source>IPTC Subject Code</source>
        <translation>Code de sujet IPTC</translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: %1)</source>
        <translation>Saisissez uniquement des valeurs du vocabulaire contrôlé IPTC Subject NewsCodes (voir&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Intellectual Genre</source>
        <translation>Genre intellectuel</translation>
    </message>
    <message>
        <source>Enter a term to describe the nature of the image in terms of its intellectual or journalistic characteristics, such as daybook, or feature(examples at : %1)</source>
        <translation>Saisissez un terme décrivant la nature de l&apos;image du point de vue de ses caractéristiques intellectuelles ou journalistiques, par exemple daybook ou feature (exemples sur&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Email(s)</source>
        <translation>E-mail(s)</translation>
    </message>
    <message>
        <source>Enter the work Email address(es) for the person that created this image, such as %1</source>
        <translation>Saisissez la ou les adresses e-mail professionnelles de la personne qui a créé cette image, par exemple %1</translation>
    </message>
    <message>
        <source>Web URL(s)</source>
        <translation>URL web</translation>
    </message>
    <message>
        <source>Enter the work Web URL(s) for the person that created this image, such as %1</source>
        <translation>Saisissez la ou les URL web professionnelles de la personne qui a créé cette image, par exemple %1</translation>
    </message>
    <message>
        <source>Preset Information</source>
        <translation>Informations sur le préréglage</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Nom du préréglage</translation>
    </message>
    <message>
        <source>Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.</source>
        <translation>Saisissez le nom du préréglage. Seuls les caractères US-ASCII sont autorisés dans le nom du préréglage.</translation>
    </message>
    <message>
        <source>Image Content</source>
        <translation>Contenu de l&apos;image</translation>
    </message>
    <message>
        <source>Caption/Description</source>
        <translation>Légende/Description</translation>
    </message>
    <message>
        <source>Enter a &quot;caption&quot; describing the who, what, and why of what is happening in this image, this might include names of people, and/or their role in the action that is taking place within the image.</source>
        <translation>Saisissez une «&#xa0;légende&#xa0;» qui décrit ce qui se passe sur cette image&#xa0;: qui, quoi et pourquoi&#xa0;; elle peut mentionner le nom des personnes et/ou leur rôle dans l&apos;action représentée.</translation>
    </message>
    <message>
        <source>Caption/Description writer</source>
        <translation>Rédacteur de la description</translation>
    </message>
    <message>
        <source>Enter the name of the person involved in writing, editing or correcting the description of the image</source>
        <translation>Saisissez le nom de la personne qui a rédigé, modifié ou corrigé la description de l&apos;image</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Enter a brief publishable synopsis or summary of the contents of the image</source>
        <translation>Saisissez un résumé bref et publiable du contenu de l&apos;image</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Enter any number of keywords, terms or phrases used to express the subject matter in the image.</source>
        <translation>Saisissez autant de mots-clés, termes ou expressions que nécessaire pour décrire le sujet de l&apos;image.</translation>
    </message>
    <message>
        <source>Person shown</source>
        <translation>Personne représentée</translation>
    </message>
    <message>
        <source>Enter the name of the person shown in this image</source>
        <translation>Saisissez le nom de la personne représentée sur cette image</translation>
    </message>
    <message>
        <source>Name of featured Organisation</source>
        <translation>Organisation représentée</translation>
    </message>
    <message>
        <source>Enter the name of the organisation which is featured by this image</source>
        <translation>Saisissez le nom de l&apos;organisation représentée sur cette image</translation>
    </message>
    <message>
        <source>Code of featured Organisation</source>
        <translation>Code de l&apos;organisation</translation>
    </message>
    <message>
        <source>Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)</source>
        <translation>Saisissez l&apos;identifiant du vocabulaire contrôlé, puis un deux-points, et enfin le code attribué dans ce vocabulaire à l&apos;organisation représentée sur cette image (par exemple nasdaq:companyA)</translation>
    </message>
    <message>
        <source>Image Rights</source>
        <translation>Droits de l&apos;image</translation>
    </message>
    <message>
        <source>Creator/Photographer</source>
        <translation>Créateur/Photographe</translation>
    </message>
    <message>
        <source>Enter the name of the person that created this image</source>
        <translation>Saisissez le nom de la personne qui a créé cette image</translation>
    </message>
    <message>
        <source>Creator&apos;s Job Title</source>
        <translation>Fonction du créateur</translation>
    </message>
    <message>
        <source>Enter the Job Title of the person listed in the Creator field</source>
        <translation>Saisissez la fonction de la personne indiquée dans le champ Créateur/Photographe</translation>
    </message>
    <message>
        <source>Copyright Notice</source>
        <translation>Mention de copyright</translation>
    </message>
    <message>
        <source>Enter a Notice on the current owner of the Copyright for this image, such as ©2008 Jane Doe</source>
        <translation>Saisissez une mention indiquant le titulaire actuel du copyright de cette image, par exemple ©2008 Marie Dupont</translation>
    </message>
    <message>
        <source>Credit Line</source>
        <translation>Mention de crédit</translation>
    </message>
    <message>
        <source>Enter who should be credited when this image is published</source>
        <translation>Indiquez qui doit être crédité lors de la publication de cette image</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Source.</source>
        <translation>Source.</translation>
    </message>
    <message>
        <source>Copyright Info URL</source>
        <translation>URL d&apos;info sur le copyright</translation>
    </message>
    <message>
        <source>Rights Usage Terms</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Enter instructions on how this image can legally be used</source>
        <translation>Saisissez les instructions indiquant comment cette image peut être utilisée légalement</translation>
    </message>
    <message>
        <source>Event and Location</source>
        <translation>Événement et lieu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Enter the name or description of the event where this image was taken</source>
        <translation>Saisissez le nom ou la description de l&apos;événement au cours duquel cette image a été prise</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Enter the name of the city pictured in this image</source>
        <translation>Saisissez le nom de la ville représentée sur cette image</translation>
    </message>
    <message>
        <source>Sublocation</source>
        <translation>Lieu précis</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation pictured in this image</source>
        <translation>Saisissez le nom du lieu précis représenté sur cette image</translation>
    </message>
    <message>
        <source>Province/State</source>
        <translation>Province/État</translation>
    </message>
    <message>
        <source>Enter the name of the province or state pictured in this image</source>
        <translation>Saisissez le nom de la province ou de l&apos;État représenté sur cette image</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Enter the name of the country pictured in this image</source>
        <translation>Saisissez le nom du pays représenté sur cette image</translation>
    </message>
    <message>
        <source>ISO Country Code</source>
        <translation>Code pays ISO</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image</source>
        <translation>Saisissez le code pays ISO 3166 à 2 ou 3 lettres du pays représenté sur cette image</translation>
    </message>
    <message>
        <source>Locations Taken</source>
        <translation>Lieu de prise de vue</translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation</source>
        <translation>Saisissez le nom du lieu précis</translation>
    </message>
    <message>
        <source>Enter the name of the City</source>
        <translation>Saisissez le nom de la ville</translation>
    </message>
    <message>
        <source>Province or State</source>
        <translation>Province ou État</translation>
    </message>
    <message>
        <source>Enter the name of the Province or State</source>
        <translation>Saisissez le nom de la province ou de l&apos;État</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Nom du pays</translation>
    </message>
    <message>
        <source>Enter the name of the Country</source>
        <translation>Saisissez le nom du pays</translation>
    </message>
    <message>
        <source>Country ISO - Code</source>
        <translation>Code ISO du pays</translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country</source>
        <translation>Saisissez le code pays ISO 3166 à 2 ou 3 lettres du pays</translation>
    </message>
    <message>
        <source>World Region</source>
        <translation>Région du monde</translation>
    </message>
    <message>
        <source>Enter the name of the World Region</source>
        <translation>Saisissez le nom de la région du monde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Title/Object Name</source>
        <translation>Intitulé/Nom d&apos;objet</translation>
    </message>
    <message>
        <source>Enter a short verbal and human readable name for the image, this may be the file name</source>
        <translation>Saisissez un nom court et lisible désignant l&apos;image&#xa0;; il peut s&apos;agir du nom de fichier</translation>
    </message>
    <message>
        <source>Job ID / Trans Ref</source>
        <translation>ID de tâche / Réf.&#xa0;transmission</translation>
    </message>
    <message>
        <source>Enter a number or identifier needed for workflow control or tracking</source>
        <translation>Saisissez un numéro ou un identifiant nécessaire au contrôle ou au suivi du flux de travail</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Enter information about embargoes, or other restrictions not covered by the Rights Usage field</source>
        <translation>Saisissez des informations sur les embargos ou autres restrictions non couvertes par le champ Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Edit Status</source>
        <translation>Statut d&apos;édition</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Category. Limited to 3 7-bit ASCII characters.</source>
        <translation>Catégorie. Limitée à 3 caractères ASCII 7 bits.</translation>
    </message>
    <message>
        <source>Supp Cat 1</source>
        <translation>Cat. supp. 1</translation>
    </message>
    <message>
        <source>Supplemental category.</source>
        <translation>Catégorie supplémentaire.</translation>
    </message>
    <message>
        <source>Supp Cat 2</source>
        <translation>Cat. supp. 2</translation>
    </message>
    <message>
        <source>Supp Cat 3</source>
        <translation>Cat. supp. 3</translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Enter Address for the person that created this image</source>
        <translation>Saisissez l&apos;adresse de la personne qui a créé cette image</translation>
    </message>
    <message>
        <source>Enter the City for the address of the person that created this image</source>
        <translation>Saisissez la ville de l&apos;adresse de la personne qui a créé cette image</translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation>État/Province</translation>
    </message>
    <message>
        <source>Enter the State for the address of the person that created this image</source>
        <translation>Saisissez l&apos;État ou la province de l&apos;adresse de la personne qui a créé cette image</translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Enter the Postal Code for the address of the person that created this image</source>
        <translation>Saisissez le code postal de l&apos;adresse de la personne qui a créé cette image</translation>
    </message>
    <message>
        <source>Enter the Country name for the address of the person that created this image</source>
        <translation>Saisissez le nom du pays de l&apos;adresse de la personne qui a créé cette image</translation>
    </message>
    <message>
        <source>Phone(s)</source>
        <translation>Téléphone(s)</translation>
    </message>
    <message>
        <source>Enter the work Phone number(s) for the person that created this image, using the international format, such as + 1 (123) 456789</source>
        <translation>Saisissez le ou les numéros de téléphone professionnels de la personne qui a créé cette image, au format international, par exemple + 1 (123) 456789</translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Copyright owner</source>
        <translation>Titulaire du copyright</translation>
    </message>
    <message>
        <source>Enter the owner or owners of the copyright in the licensed image</source>
        <translation>Saisissez le ou les titulaires du copyright de l&apos;image sous licence</translation>
    </message>
    <message>
        <source>Image Creator</source>
        <translation>Créateur de l&apos;image</translation>
    </message>
    <message>
        <source>Enter details about the creator or creators of this image</source>
        <translation>Saisissez des informations sur le ou les créateurs de cette image</translation>
    </message>
    <message>
        <source>Models, Properties, and Artwork</source>
        <translation>Modèles, biens et œuvres d&apos;art</translation>
    </message>
    <message>
        <source>Additional Model Info</source>
        <translation>Autres infos sur le modèle</translation>
    </message>
    <message>
        <source>Enter information like ethnicity or other details about the model(s) in this image</source>
        <translation>Saisissez des informations telles que l&apos;origine ethnique ou d&apos;autres détails sur le ou les modèles de cette image</translation>
    </message>
    <message>
        <source>Model age</source>
        <translation>Âge du modèle</translation>
    </message>
    <message>
        <source>Enter the age of the human model(s) at the time this image was made</source>
        <translation>Saisissez l&apos;âge du ou des modèles au moment de la réalisation de cette image</translation>
    </message>
</context>
<context>
    <name>IPTCFooterView</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Panier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Clear all fields</source>
        <translation>Effacer tous les champs</translation>
    </message>
    <message>
        <source>Load IPTC metadata from an XMP file</source>
        <translation>Charger les métadonnées IPTC depuis un fichier XMP</translation>
    </message>
    <message>
        <source>Save IPTC metadata to an XMP file</source>
        <translation>Enregistrer les métadonnées IPTC dans un fichier XMP</translation>
    </message>
    <message>
        <source>A newer version of this application is available</source>
        <translation>Une version plus récente de cette application est disponible</translation>
    </message>
    <message>
        <source>Export the IPTC metadata to a memory card for transfer to camera</source>
        <translation>Exporter les métadonnées IPTC vers une carte mémoire pour les transférer dans l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Copy multiple preset files to the Cart before exporting.</source>
        <translation>Copier plusieurs fichiers de préréglage dans le panier avant l&apos;exportation.</translation>
    </message>
</context>
<context>
    <name>IPTCFormBuilder</name>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Choisir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Choose the country code from a list of countries</source>
        <translation>Choisir le code pays dans une liste de pays</translation>
    </message>
</context>
<context>
    <name>IPTCISOSelectWindowController</name>
    <message>
        <source>Select Country Code</source>
        <translation>Choisir le code pays</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Liste des pays</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>Code pays</translation>
    </message>
</context>
<context>
    <name>IPTCIimReader</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>Ses enregistrements IPTC sont endommagés.</translation>
    </message>
</context>
<context>
    <name>IPTCIimWriter</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation>Ses enregistrements IPTC sont endommagés.</translation>
    </message>
    <message>
        <source>Its Photoshop resources are damaged.</source>
        <translation>Ses ressources Photoshop sont endommagées.</translation>
    </message>
</context>
<context>
    <name>IPTCLicenseWindowController</name>
    <message>
        <source>The license text is missing from this installation.</source>
        <translation>Le texte de la licence est absent de cette installation.</translation>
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
        <translation>Importer depuis la carte</translation>
    </message>
    <message>
        <source>Select the card to import presets from. </source>
        <translation>Sélectionnez la carte depuis laquelle importer les préréglages. </translation>
    </message>
    <message>
        <source>Note:
The presets are read from the card into the cart; nothing on the card changes.</source>
        <translation>Remarque&#xa0;:
Les préréglages sont lus sur la carte et placés dans le panier&#xa0;; rien n&apos;est modifié sur la carte.</translation>
    </message>
    <message>
        <source>Importing completed.</source>
        <translation>Importation terminée.</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) imported into the cart.</source>
        <translation>
            <numerusform>%n préréglage importé dans le panier.</numerusform>
            <numerusform>%n préréglages importés dans le panier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCMessages</name>
    <message>
        <source>No such file or directory.</source>
        <translation>Fichier ou dossier introuvable.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Autorisation refusée.</translation>
    </message>
    <message>
        <source>It is a folder or a path that cannot be opened as a file.</source>
        <translation>C&apos;est un dossier ou un chemin qui ne peut pas être ouvert comme un fichier.</translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation>Trop de fichiers ouverts.</translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation>Il n&apos;y a plus d&apos;espace libre sur le périphérique.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Le fichier n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>A preset file holds at most %1 bytes; this one has %2.</source>
        <translation>Un fichier de préréglage fait au plus %1 octets&#xa0;; celui-ci en fait %2.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is not a photo Tagwell can read.</source>
        <translation>Ce n&apos;est pas une photo que Tagwell sait lire.</translation>
    </message>
    <message>
        <source>It is not an XMP document.</source>
        <translation>Ce n&apos;est pas un document XMP.</translation>
    </message>
    <message>
        <source>Its XMP packet is larger than 2 MiB.</source>
        <translation>Son paquet XMP dépasse 2 Mio.</translation>
    </message>
    <message>
        <source>Its XMP packet is cut off in the middle of a character.</source>
        <translation>Son paquet XMP est coupé au milieu d&apos;un caractère.</translation>
    </message>
    <message>
        <source>Its XMP is not valid UTF-8.</source>
        <translation>Son XMP n&apos;est pas en UTF-8 valide.</translation>
    </message>
    <message>
        <source>Its XMP holds characters that XML does not allow.</source>
        <translation>Son XMP contient des caractères interdits en XML.</translation>
    </message>
    <message>
        <source>Its XMP is not well-formed (toolkit error %1).</source>
        <translation>Son XMP est mal formé (erreur %1 de la bibliothèque XMP).</translation>
    </message>
    <message>
        <source>Its XMP nests deeper than any real metadata.</source>
        <translation>Son XMP comporte plus de niveaux d&apos;imbrication qu&apos;aucune métadonnée réelle.</translation>
    </message>
    <message>
        <source>Its XMP holds more properties in one place than any real metadata.</source>
        <translation>Son XMP contient plus de propriétés en un même endroit qu&apos;aucune métadonnée réelle.</translation>
    </message>
    <message>
        <source>Its XMP declares more namespaces than any real metadata.</source>
        <translation>Son XMP déclare plus d&apos;espaces de noms qu&apos;aucune métadonnée réelle.</translation>
    </message>
    <message>
        <source>Its XMP declares a document type, which XMP never does.</source>
        <translation>Son XMP déclare un type de document, ce que XMP ne fait jamais.</translation>
    </message>
    <message>
        <source>There was not enough memory to read its XMP.</source>
        <translation>Mémoire insuffisante pour lire son XMP.</translation>
    </message>
    <message>
        <source>The metadata could not be written as XMP.</source>
        <translation>Les métadonnées n&apos;ont pas pu être écrites au format XMP.</translation>
    </message>
    <message>
        <source>It needs more memory than Tagwell gives a photo&apos;s metadata.</source>
        <translation>Le fichier demande plus de mémoire que Tagwell n&apos;en accorde aux métadonnées d&apos;une photo.</translation>
    </message>
    <message>
        <source>The reader stopped: %1.</source>
        <translation>Le lecteur de photos s&apos;est arrêté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The reader took longer than %1 s.</source>
        <translation>Le lecteur de photos a mis plus de %1 s.</translation>
    </message>
    <message>
        <source>The reader broke off.</source>
        <translation>Le lecteur de photos s&apos;est interrompu.</translation>
    </message>
    <message>
        <source>The reader could not be started: %1.</source>
        <translation>Le lecteur de photos n&apos;a pas pu être démarré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your edits will be replaced.<byte value="xd"/>
Text that is too long may be cut off.<byte value="xd"/>
<byte value="xd"/>
Note:<byte value="xd"/>
Only IPTC metadata that Tagwell can work with will be loaded.</source>
        <translation>Vos modifications seront remplacées.
Un texte trop long risque d&apos;être tronqué.

Remarque&#xa0;:
Seules les métadonnées IPTC prises en charge par Tagwell seront chargées.</translation>
    </message>
    <message>
        <source>It holds no XMP metadata.</source>
        <translation>Le fichier ne contient aucune métadonnée XMP.</translation>
    </message>
    <message>
        <source>Your edits will be discarded. Do you want to continue?</source>
        <translation>Vos modifications seront perdues. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Your changes will not be saved. Do you want to exit the application?</source>
        <translation>Vos modifications ne seront pas enregistrées. Voulez-vous quitter l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>To export your changes, save your changes before exporting. Do you want to continue?</source>
        <translation>Pour exporter vos modifications, enregistrez-les avant l&apos;exportation. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is not a preset (.xmp); to load a photo&apos;s metadata, drop the photo on the Tagwell form.</source>
        <translation>%1 n&apos;est pas un préréglage (.xmp)&#xa0;; pour charger les métadonnées d&apos;une photo, déposez la photo sur le formulaire de Tagwell.</translation>
    </message>
    <message>
        <source>Only US-ASCII characters are allowed in %1.</source>
        <translation>Seuls les caractères US-ASCII sont autorisés dans le champ %1.</translation>
    </message>
    <message>
        <source>Tagwell&apos;s photo reader is missing: %1.</source>
        <translation>Le lecteur de photos de Tagwell est introuvable&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>IPTCOpenPanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>Fichiers XMP (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCPhotoWriter</name>
    <message>
        <source>Its Exif block is damaged.</source>
        <translation>Son bloc Exif est endommagé.</translation>
    </message>
    <message>
        <source>Its Photoshop resources span several segments.</source>
        <translation>Ses ressources Photoshop s&apos;étendent sur plusieurs segments.</translation>
    </message>
    <message>
        <source>Its XMP would be larger than one JPEG segment holds.</source>
        <translation>Son XMP dépasserait la capacité d&apos;un segment JPEG.</translation>
    </message>
    <message>
        <source>Its Photoshop resources would be larger than one JPEG segment holds.</source>
        <translation>Ses ressources Photoshop dépasseraient la capacité d&apos;un segment JPEG.</translation>
    </message>
    <message>
        <source>Its other Exif tags would not stay as they are.</source>
        <translation>Ses autres balises Exif ne resteraient pas inchangées.</translation>
    </message>
    <message>
        <source>It is a link; Tagwell writes only the file itself.</source>
        <translation>C&apos;est un lien&#xa0;; Tagwell n&apos;écrit que dans le fichier lui-même.</translation>
    </message>
    <message>
        <source>It is larger than any photo Tagwell writes.</source>
        <translation>Le fichier est trop volumineux pour que Tagwell y écrive.</translation>
    </message>
    <message>
        <source>It is on a read-only volume.</source>
        <translation>Le fichier se trouve sur un volume en lecture seule.</translation>
    </message>
    <message>
        <source>There is not enough free space beside it for the new file.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre dans son dossier pour le nouveau fichier.</translation>
    </message>
    <message>
        <source>It is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Its folder is read-only.</source>
        <translation>Son dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>Writing it would change more than its metadata.</source>
        <translation>L&apos;écriture du fichier modifierait plus que ses métadonnées.</translation>
    </message>
    <message>
        <source>Read back, it would not carry %1 as written.</source>
        <translation>À la relecture, le fichier ne restituerait pas le champ %1 tel qu&apos;il a été écrit.</translation>
    </message>
    <message>
        <source>exiv2 could not write this TIFF.</source>
        <translation>exiv2 n&apos;a pas pu écrire ce fichier TIFF.</translation>
    </message>
    <message>
        <source>Writing it would change its image data.</source>
        <translation>L&apos;écriture du fichier modifierait ses données d&apos;image.</translation>
    </message>
    <message>
        <source>Its IPTC digest would not match its IIM.</source>
        <translation>Son empreinte IPTC ne correspondrait pas à ses données IIM.</translation>
    </message>
</context>
<context>
    <name>IPTCPresetRules</name>
    <message>
        <source>%1 (%2) takes up to three letters A to Z.</source>
        <translation>Le champ %1 (%2) accepte jusqu&apos;à trois lettres de A à Z.</translation>
    </message>
    <message>
        <source>%1 (%2) holds a character that XML does not allow.</source>
        <translation>Le champ %1 (%2) contient un caractère interdit en XML.</translation>
    </message>
    <message>
        <source>%1 (%2) holds at most %3 characters; the text has %4.</source>
        <translation>Le champ %1 (%2) accepte au plus %3 caractères&#xa0;; le texte en compte %4.</translation>
    </message>
</context>
<context>
    <name>IPTCRequestOperation</name>
    <message>
        <source>The response is larger than 1 MiB.</source>
        <translation>La réponse dépasse 1 Mio.</translation>
    </message>
</context>
<context>
    <name>IPTCResult</name>
    <message>
        <source>Exporting completed.</source>
        <translation>Exportation terminée.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1.&apos;</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unable to save the file. Saving in this location is not allowed.</source>
        <translation>Impossible d&apos;enregistrer le fichier. L&apos;enregistrement dans ce dossier n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <source>Unable to save the file.</source>
        <translation>Impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Unable to save the file. Only US-ASCII characters are allowed in %1.</source>
        <translation>Impossible d&apos;enregistrer le fichier. Seuls les caractères US-ASCII sont autorisés dans le champ %1.</translation>
    </message>
    <message>
        <source>[%1]Unable to save the file. Cut off the text.</source>
        <translation>[%1] Impossible d&apos;enregistrer le fichier. Raccourcissez le texte.</translation>
    </message>
    <message>
        <source>Unable to export.</source>
        <translation>Impossible d&apos;exporter.</translation>
    </message>
    <message>
        <source>Unable to export. Preset file in cart &quot; No: [%1] &quot; is corrupted. Please copy the preset file to cart &quot; No: [%1] &quot; again.</source>
        <translation>Impossible d&apos;exporter. Le fichier de préréglage de l&apos;emplacement &quot; N° [%1] &quot; du panier est endommagé. Copiez de nouveau le fichier de préréglage dans l&apos;emplacement &quot; N° [%1] &quot; du panier.</translation>
    </message>
    <message>
        <source>Unable to import.</source>
        <translation>Impossible d&apos;importer.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart.</source>
        <translation>Impossible de copier le fichier de préréglage. Seuls les préréglages (fichiers en .xmp ou .XMP) peuvent être placés dans le panier.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. The original file is not found.</source>
        <translation>Impossible de copier le fichier de préréglage. Le fichier d&apos;origine est introuvable.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file.</source>
        <translation>Impossible de copier le fichier de préréglage.</translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in use and try again.</source>
        <translation>Impossible de copier le fichier de préréglage. Le nettoyage du panier a échoué. Fermez toutes les autres applications ouvertes et réessayez.</translation>
    </message>
</context>
<context>
    <name>IPTCSavePanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation>Fichiers XMP (*.xmp *.XMP)</translation>
    </message>
</context>
<context>
    <name>IPTCStagedFile</name>
    <message>
        <source>Its owner or group could not be kept: %1</source>
        <translation>Son propriétaire ou son groupe n&apos;a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its extended attributes could not be kept: %1</source>
        <translation>Ses attributs étendus n&apos;ont pas pu être conservés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The new file did not read back as written.</source>
        <translation>À la relecture, le nouveau fichier ne correspondait pas à ce qui avait été écrit.</translation>
    </message>
    <message>
        <source>It was changed by another program meanwhile.</source>
        <translation>Le fichier a été modifié entre-temps par un autre programme.</translation>
    </message>
</context>
<context>
    <name>IPTCVolumeList</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s)</source>
        <translation>
            <numerusform>%n préréglage</numerusform>
            <numerusform>%n préréglages</numerusform>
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
        <translation>Créez des préréglages de métadonnées IPTC et copiez-les sur la carte mémoire d&apos;un appareil photo.
Les fichiers en .xmp ou .XMP sont ouverts dans le formulaire.</translation>
    </message>
    <message>
        <source>Preset files to open.</source>
        <translation>Fichiers de préréglage à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FILE...]</translation>
    </message>
</context>
</TS>
