<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>pace::LanguageMenu</name>
    <message>
        <location filename="../../window/LanguageMenu.cpp" line="+14"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The language you chose takes effect the next time you start the program.</source>
        <translation>La langue choisie s’appliquera au prochain démarrage du programme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
</TS>
