<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>pace::LanguageMenu</name>
    <message>
        <location filename="../../window/LanguageMenu.cpp" line="+14"/>
        <source>&amp;Language</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System Language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The language you chose takes effect the next time you start the program.</source>
        <translation>De gekozen taal geldt vanaf de volgende keer dat u het programma start.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
</TS>
