<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>IPTCCardExport</name>
    <message numerus="yes">
        <source>%n preset(s) written to %1.</source>
        <translation>
            <numerusform>%n preset written to %1.</numerusform>
            <numerusform>%n presets written to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCardImportWindowController</name>
    <message numerus="yes">
        <source>%1 of %n preset(s) will be imported.</source>
        <translation>
            <numerusform>%1 of %n preset will be imported.</numerusform>
            <numerusform>%1 of %n presets will be imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n filled cart slot(s) will be replaced by the card&apos;s presets. Do you want to continue?</source>
        <translation>
            <numerusform>%n filled cart slot will be replaced by the card&apos;s presets. Do you want to continue?</numerusform>
            <numerusform>%n filled cart slots will be replaced by the card&apos;s presets. Do you want to continue?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCheckPhotosWindowController</name>
    <message numerus="yes">
        <source>%n field(s) of the preset will be compared. Add photos or a folder of them.</source>
        <translation>
            <numerusform>%n field of the preset will be compared. Add photos or a folder of them.</numerusform>
            <numerusform>%n fields of the preset will be compared. Add photos or a folder of them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n field(s) differ</source>
        <translation>
            <numerusform>%1 of %n field differs</numerusform>
            <numerusform>%1 of %n fields differ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Checking %L1 of %Ln photo…</numerusform>
            <numerusform>Checking %L1 of %Ln photos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) carry every field of the preset unchanged.</source>
        <translation>
            <numerusform>%L1 of %Ln photo carries every field of the preset unchanged.</numerusform>
            <numerusform>%L1 of %Ln photos carry every field of the preset unchanged.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check cancelled: %L1 of %Ln photo(s) checked.</source>
        <translation>
            <numerusform>Check cancelled: %L1 of %Ln photo checked.</numerusform>
            <numerusform>Check cancelled: %L1 of %Ln photos checked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n differing photo(s)?</source>
        <translation>
            <numerusform>Write the preset into %n differing photo?</numerusform>
            <numerusform>Write the preset into %n differing photos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing %L1 of %Ln photo(s)…</source>
        <translation>
            <numerusform>Writing %L1 of %Ln photo…</numerusform>
            <numerusform>Writing %L1 of %Ln photos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>%L1 of %Ln photo updated.</numerusform>
            <numerusform>%L1 of %Ln photos updated.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing cancelled: %L1 of %Ln photo(s) updated.</source>
        <translation>
            <numerusform>Writing cancelled: %L1 of %Ln photo updated.</numerusform>
            <numerusform>Writing cancelled: %L1 of %Ln photos updated.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCCommandLine</name>
    <message numerus="yes">
        <source>%Ln photo(s)</source>
        <translation>
            <numerusform>%Ln photo</numerusform>
            <numerusform>%Ln photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s); %3 unreadable.</source>
        <translation>
            <numerusform>%1 of %2 differs; %3 unreadable.</numerusform>
            <numerusform>%1 of %2 differ; %3 unreadable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 differ(s).</source>
        <translation>
            <numerusform>%1 of %2 differs.</numerusform>
            <numerusform>%1 of %2 differ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 would be updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 of %2 would be updated; %3 skipped.</numerusform>
            <numerusform>%1 of %2 would be updated; %3 skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 updated; %3 skipped.</source>
        <translation>
            <numerusform>%1 of %2 updated; %3 skipped.</numerusform>
            <numerusform>%1 of %2 updated; %3 skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCMainController</name>
    <message numerus="yes">
        <source>%n preset(s) imported into the cart.</source>
        <translation>
            <numerusform>%n preset imported into the cart.</numerusform>
            <numerusform>%n presets imported into the cart.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IPTCVolumeList</name>
    <message numerus="yes">
        <source>%n preset(s)</source>
        <translation>
            <numerusform>%n preset</numerusform>
            <numerusform>%n presets</numerusform>
        </translation>
    </message>
</context>
</TS>
