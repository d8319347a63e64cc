<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Card…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import from Card…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;Photos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagwell &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Software License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tagwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help is missing from this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCAboutWindowController</name>
    <message>
        <source>About Tagwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tagwell developers
Released under the MIT License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagwell Ver. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCAlert</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagwell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCardExport</name>
    <message>
        <source>No space left on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart slot %1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slot holds %1 files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its file is not a preset (.xmp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the card is a link; Tagwell writes only onto the card itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the card is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the card leads to another file system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) written to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCardImport</name>
    <message>
        <source>%1 on the card is a link; Tagwell reads only the card itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card holds no presets folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on the card: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card&apos;s presets are being written, or their writing was interrupted; export to the card again, or wait until the export has finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCardImportModel</name>
    <message>
        <source>fill the empty slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep the cart&apos;s preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skip: not a preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the cart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCardImportWindowController</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets on %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card presets and cart slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace presets in filled slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card holds no presets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n preset(s) will be imported.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Other files in the card&apos;s folder are left alone: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n filled cart slot(s) will be replaced by the card&apos;s presets. Do you want to continue?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCart</name>
    <message>
        <source>Its name does not end in .xmp or .XMP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cart folder holds a link: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCartLock</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cart folder %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cart folder holds a link: .lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Tagwell is changing or exporting the cart; try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCartModel</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCheckPhotosWindowController</name>
    <message>
        <source>same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Differences only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset to check against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset in the form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart slot %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add P&amp;hotos…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields of the preset against each photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the fields and photos that differ from the preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) of the preset will be compared. Add photos or a folder of them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) differ</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo: (none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also in the photo: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Checking %L1 of %Ln photo(s)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) carry every field of the preset unchanged.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled: %L1 of %Ln photo(s) checked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCommandLine</name>
    <message>
        <source>Reads and writes Tagwell presets, with the rules of the Tagwell window.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field IDs run from 2000 to 2049; &apos;tagwell-cli show --json&apos; lists them all.
Exit status: 0 done, 1 refused or failed, 2 a wrong command line.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  show FILE          print the preset fields found in FILE (a preset, an XMP
                     file, a photo or a camera raw file), one &apos;label: value&apos;
                     line per filled field
  show --json FILE   print all fifty fields as one JSON object keyed by field ID
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  save OUT           write a preset to OUT (its extension becomes .xmp); the
                     fields come from --json INPUT (a JSON object keyed by
                     field ID, &apos;-&apos; for standard input) and from each
                     --set ID=TEXT, applied in order
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  cart               list the 20 cart slots: number, file name, time
  cart put SLOT FILE put a copy of the preset FILE into slot SLOT (1 to 20)
  cart clear SLOT    empty slot SLOT
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  volumes            the volumes an export may write to: name, tab, path
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  export DIR         write the cart to the memory card mounted at DIR, as
                     DIR/PRIVATE/VEXA/CAM_META/IPTC_nnn.xmp; DIR must be a
                     card that &apos;volumes&apos; lists, or any folder with
                     --to-folder
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  card list VOLUME   the presets on the card: slot, tab, Preset Name, tab, file
  card import VOLUME put the card&apos;s IPTC_nnn.xmp into cart slot nnn; filled
                     slots are kept unless --replace is given
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  check PRESET PHOTO compare every field the preset fills with what each photo
                     carries (XMP, or IIM where XMP has none); folders are
                     searched; --slot N takes the preset in cart slot N;
                     photos are read N at a time with --jobs N (default:
                     one per core), each in a reader process of its own
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a JSON object of field texts (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a field ID (2000 to 2049)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value of %2 is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ID=TEXT with a field ID from 2000 to 2049</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a memory card: it is not the top folder of removable media that &apos;tagwell-cli volumes&apos; lists. To export into an ordinary folder, use &apos;tagwell-cli export --to-folder %1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Into an ordinary folder, not a memory card.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart slot %1 holds no preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No photos in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln photo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 unreadable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCommonUtility</name>
    <message>
        <source>Tagwell could not open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser or document viewer could be started on this desktop. Copy the address above and open it in a program of your choice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCCountryTable</name>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCExportFileCartWindowController</name>
    <message>
        <source>Cart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For single preset models, copy the preset file to &quot; No. [01:] &quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCExportWindowController</name>
    <message>
        <source>Export to a memory card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a drive to export to. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:<byte value="xd"/>
Only memory cards formatted on the camera can be exported to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No memory card found. Insert a card formatted on the camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCFieldCatalogue</name>
    <message>
        <source>IPTC Scene Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Scene NewsCodes Controlled Vocabulary(see: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPTC Subject Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter only values from the IPTC Subject NewsCode Controlled Vocabulary(see: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a term to describe the nature of the image in terms of its intellectual or journalistic characteristics, such as daybook, or feature(examples at : %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the work Email address(es) for the person that created this image, such as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web URL(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the work Web URL(s) for the person that created this image, such as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Preset Name. Only US-ASCII characters are allowed in Preset Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption/Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a &quot;caption&quot; describing the who, what, and why of what is happening in this image, this might include names of people, and/or their role in the action that is taking place within the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption/Description writer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the person involved in writing, editing or correcting the description of the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a brief publishable synopsis or summary of the contents of the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter any number of keywords, terms or phrases used to express the subject matter in the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the person shown in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of featured Organisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the organisation which is featured by this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code of featured Organisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an identifier for the controlled vocabulary, then a colon, and finally the code from the vocabulary assigned to the organisation shown in this image (e.g. nasdaq:companyA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creator/Photographer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the person that created this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creator&apos;s Job Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Job Title of the person listed in the Creator field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a Notice on the current owner of the Copyright for this image, such as ©2008 Jane Doe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter who should be credited when this image is published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright Info URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rights Usage Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter instructions on how this image can legally be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event and Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name or description of the event where this image was taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the city pictured in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sublocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation pictured in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province/State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the province or state pictured in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the country pictured in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Country Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country pictured in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the Sublocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province or State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the Province or State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country ISO - Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the 2 or 3 letter ISO 3166 Country Code of the Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the World Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title/Object Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a short verbal and human readable name for the image, this may be the file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job ID / Trans Ref</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number or identifier needed for workflow control or tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter information about embargoes, or other restrictions not covered by the Rights Usage field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category. Limited to 3 7-bit ASCII characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supp Cat 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplemental category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supp Cat 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supp Cat 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Address for the person that created this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the City for the address of the person that created this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State/Province</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the State for the address of the person that created this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postal Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Postal Code for the address of the person that created this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Country name for the address of the person that created this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the work Phone number(s) for the person that created this image, using the international format, such as + 1 (123) 456789</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the owner or owners of the copyright in the licensed image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter details about the creator or creators of this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models, Properties, and Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Model Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter information like ethnicity or other details about the model(s) in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the age of the human model(s) at the time this image was made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCFooterView</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load IPTC metadata from an XMP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save IPTC metadata to an XMP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of this application is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the IPTC metadata to a memory card for transfer to camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy multiple preset files to the Cart before exporting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCFormBuilder</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the country code from a list of countries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCISOSelectWindowController</name>
    <message>
        <source>Select Country Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCIimReader</name>
    <message>
        <source>Its IPTC records are damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCLicenseWindowController</name>
    <message>
        <source>The license text is missing from this installation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCMainController</name>
    <message>
        <source>Tagwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the card to import presets from. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:
The presets are read from the card into the cart; nothing on the card changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s) imported into the cart.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCMessages</name>
    <message>
        <source>No such file or directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder or a path that cannot be opened as a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset file holds at most %1 bytes; this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a photo Tagwell can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not an XMP document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP packet is larger than 2 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP packet is cut off in the middle of a character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP holds characters that XML does not allow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP is not well-formed (toolkit error %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP nests deeper than any real metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP holds more properties in one place than any real metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP declares more namespaces than any real metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its XMP declares a document type, which XMP never does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to read its XMP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The metadata could not be written as XMP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs more memory than Tagwell gives a photo&apos;s metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reader stopped: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reader took longer than %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reader broke off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reader could not be started: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits will be replaced.<byte value="xd"/>
Text that is too long may be cut off.<byte value="xd"/>
<byte value="xd"/>
Note:<byte value="xd"/>
Only IPTC metadata that Tagwell can work with will be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no XMP metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits will be discarded. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes will not be saved. Do you want to exit the application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To export your changes, save your changes before exporting. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a preset (.xmp); to load a photo&apos;s metadata, drop the photo on the Tagwell form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only US-ASCII characters are allowed in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagwell&apos;s photo reader is missing: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCOpenPanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCPresetRules</name>
    <message>
        <source>%1 (%2) takes up to three letters A to Z.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) holds a character that XML does not allow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) holds at most %3 characters; the text has %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCRequestOperation</name>
    <message>
        <source>The response is larger than 1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCResult</name>
    <message>
        <source>Exporting completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &apos;%1.&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file. Saving in this location is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file. Only US-ASCII characters are allowed in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1]Unable to save the file. Cut off the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to export. Preset file in cart &quot; No: [%1] &quot; is corrupted. Please copy the preset file to cart &quot; No: [%1] &quot; again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Only presets (files named .xmp or .XMP) can be put into the cart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the preset file. The original file is not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the preset file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the preset file. Failed to cleanup the cart. Please close all other applications in use and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCSavePanel</name>
    <message>
        <source>XMP files (*.xmp *.XMP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPTCVolumeList</name>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n preset(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCWindow</name>
    <message>
        <source>Tagwell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make IPTC metadata presets and copy them to a camera&apos;s memory card.
Files named .xmp or .XMP are opened in the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset files to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
