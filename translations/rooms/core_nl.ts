<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>pace::CsvRecords</name>
    <message>
        <location filename="../../recording/CsvRecords.cpp" line="+79"/>
        <source>a row longer than %1 characters</source>
        <translation>een regel van meer dan %1 tekens</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>text after the closing quote of a field</source>
        <translation>tekst na het sluitende aanhalingsteken van een veld</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quote inside an unquoted field</source>
        <translation>een aanhalingsteken in een veld zonder aanhalingstekens</translation>
    </message>
</context>
<context>
    <name>pace::DemoPort</name>
    <message>
        <location filename="../../sim/DemoPort.cpp" line="+31"/>
        <source>the demo port is open already</source>
        <translation>de demopoort is al geopend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such device: %1</source>
        <translation>apparaat bestaat niet: %1</translation>
    </message>
</context>
<context>
    <name>pace::LinkTrace</name>
    <message>
        <location filename="../../link/LinkTrace.cpp" line="+63"/>
        <source>standard error</source>
        <translation>standaardfoutuitvoer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the trace to %1 has stopped: %2</source>
        <translation>de trace naar %1 is gestopt: %2</translation>
    </message>
</context>
<context>
    <name>pace::PortAdvice</name>
    <message>
        <location filename="../../diagnosis/PortAdvice.cpp" line="+29"/>
        <source>To use it, ask the system&apos;s administrator for read and write access to its device.</source>
        <translation>Om deze te gebruiken, vraagt u de systeembeheerder om lees- en schrijfrechten op het apparaat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are in the group %1, but this session started before you joined it: log out and in again to use it.</source>
        <translation>U bent lid van de groep %1, maar deze sessie begon voordat u lid werd: meld u af en weer aan om deze te gebruiken.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To use it, join the group %1: %2, then log out and in again.</source>
        <translation>Om deze te gebruiken, wordt u lid van de groep %1: %2, en meldt u zich daarna af en weer aan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>permission denied. %1</source>
        <translation>toegang geweigerd. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a Bluetooth link, left alone by the search; to probe it, start the program with %1</source>
        <translation>een Bluetooth-verbinding, overgeslagen door de zoektocht; start het programma met %1 om deze te testen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the system console, left alone by the search</source>
        <translation>de systeemconsole, overgeslagen door de zoektocht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another program</source>
        <translation>een ander programma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in use by %1 (pid %2)</source>
        <translation>in gebruik door %1 (pid %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use by %1</source>
        <translation>in gebruik door %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <extracomment>A port&apos;s name, then what is said of it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ports that could not be opened:</source>
        <translation>Poorten die niet geopend konden worden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ports not probed:</source>
        <translation>Niet geteste poorten:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: can be opened</source>
        <translation>%1: kan worden geopend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: can be opened (opening took %2 s)</source>
        <translation>%1: kan worden geopend (openen duurde %2 s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: cannot be opened, %2</source>
        <translation>%1: kan niet worden geopend, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: cannot be opened (after %2 s), %3</source>
        <translation>%1: kan niet worden geopend (na %2 s), %3</translation>
    </message>
</context>
<context>
    <name>pace::PortDiagnosis</name>
    <message>
        <location filename="../../diagnosis/PortDiagnosis.cpp" line="+102"/>
        <source>USB serial converter %1</source>
        <translation>USB-seriële converter %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial device %1</source>
        <translation>Serieel USB-apparaat %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>%1: ModemManager is running and may send modem commands to it. To make it leave the device alone, put the udev rule %2 into a file in %3 (for example %4), then unplug the device and plug it in again.</source>
        <translation>%1: ModemManager draait en stuurt er mogelijk modemopdrachten naar. Om het apparaat met rust te laten, zet u de udev-regel %2 in een bestand in %3 (bijvoorbeeld %4), en haalt u daarna het apparaat los en sluit u het opnieuw aan.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is plugged in but has no serial device: the braille display daemon brltty took it. If you use no braille display, remove it (%2) or mask its udev service (%3), then unplug the converter and plug it in again.</source>
        <translation>%1 is aangesloten maar heeft geen serieel apparaat: de brailleleesregeldienst brltty heeft het overgenomen. Als u geen brailleleesregel gebruikt, verwijdert u die dienst (%2) of maskeert u de udev-service ervan (%3), en haalt u daarna de converter los en sluit u hem opnieuw aan.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is plugged in but has no serial device (no driver is bound to it). Unplug it and plug it in again; %2 tells what the system did with it.</source>
        <translation>%1 is aangesloten maar heeft geen serieel apparaat (er is geen stuurprogramma aan gekoppeld). Haal het los en sluit het opnieuw aan; %2 laat zien wat het systeem ermee heeft gedaan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is plugged in but has no serial device (bound to %2). Unplug it and plug it in again; %3 tells what the system did with it.</source>
        <translation>%1 is aangesloten maar heeft geen serieel apparaat (gekoppeld aan %2). Haal het los en sluit het opnieuw aan; %3 laat zien wat het systeem ermee heeft gedaan.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>No serial port found, and no USB serial converter is plugged in.</source>
        <translation>Geen seriële poort gevonden, en er is geen USB-seriële converter aangesloten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No serial port found.</source>
        <translation>Geen seriële poort gevonden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No serial port found. If the transceiver&apos;s adapter is plugged in, its driver may be missing: look for the adapter in Device Manager, under &quot;Ports (COM &amp; LPT)&quot; or &quot;Other devices&quot;.</source>
        <extracomment>Device Manager and its two groups are named as Windows names them in this language.</extracomment>
        <translation>Geen seriële poort gevonden. Als de adapter van de zendontvanger is aangesloten, ontbreekt mogelijk het stuurprogramma: zoek de adapter in Apparaatbeheer, onder &apos;Poorten (COM &amp; LPT)&apos; of &apos;Andere apparaten&apos;.</translation>
    </message>
</context>
<context>
    <name>pace::PortFault</name>
    <message>
        <location filename="../../link/SerialPort.cpp" line="+9"/>
        <source>permission denied</source>
        <translation>toegang geweigerd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use by another program</source>
        <translation>in gebruik door een ander programma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such device</source>
        <translation>apparaat bestaat niet</translation>
    </message>
</context>
<context>
    <name>pace::PortReport</name>
    <message>
        <location filename="../../app/PortReport.cpp" line="+55"/>
        <source>the system has not finished opening it in time</source>
        <translation>het systeem was niet op tijd klaar met openen</translation>
    </message>
</context>
<context>
    <name>pace::QtSerialPort</name>
    <message>
        <location filename="../../link/QtSerialPort.cpp" line="+166"/>
        <source>The port is already open.</source>
        <translation>De poort is al geopend.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system is still opening or closing %1.</source>
        <translation>Het systeem is %1 nog aan het openen of sluiten.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The system has not finished opening %1.</source>
        <translation>Het systeem is nog niet klaar met het openen van %1.</translation>
    </message>
</context>
<context>
    <name>pace::RecordFile</name>
    <message>
        <location filename="../../recording/RecordFile.cpp" line="+17"/>
        <source>cannot read the recording %1: %2</source>
        <translation>de opname %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>standard output</source>
        <translation>standaarduitvoer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is recording into it</source>
        <translation>een ander programma neemt er al in op</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it holds %1 rows, the most a recording may hold</source>
        <translation>deze bevat %1 regels, het maximum voor een opname</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds %1 MiB, the most a recording may hold</source>
        <translation>deze bevat %1 MiB, het maximum voor een opname</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot create the recording %1: %2</source>
        <translation>de opname %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the recording to %1 has stopped: %2</source>
        <translation>de opname naar %1 is gestopt: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>het is geen bestand maar een map, een pipe of een apparaat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a recording: it is larger than %2 MiB</source>
        <translation>%1 is geen opname: het bestand is groter dan %2 MiB</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a recording: %2</source>
        <translation>%1 is geen opname: %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordFormat</name>
    <message>
        <location filename="../../recording/RecordFormat.cpp" line="+73"/>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>the file holds binary data, not text</source>
        <translation>het bestand bevat binaire gegevens, geen tekst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is empty; no recording header</source>
        <translation>het bestand is leeg; geen kopregel van een opname</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the header names the format &apos;%1&apos;, which is not a format number</source>
        <translation>de kopregel noemt het formaat &apos;%1&apos;, dat geen formaatnummer is</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a recording of format %1, and this program reads recordings of format %2 and older; a newer version of the program reads it</source>
        <translation>het is een opname in formaat %1, en dit programma leest opnamen in formaat %2 en ouder; een nieuwere versie van het programma leest deze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a recording of format %1, and this program reads recordings of format %2; a newer version of the program reads it</source>
        <translation>het is een opname in formaat %1, en dit programma leest opnamen in formaat %2; een nieuwere versie van het programma leest deze</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the header has the column %1 twice</source>
        <translation>de kopregel bevat de kolom %1 twee keer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the fields are separated by tabs, which are not a separator of recordings (commas or semicolons are)</source>
        <translation>de velden zijn gescheiden door tabs, die in opnamen geen scheidingsteken zijn (komma&apos;s of puntkomma&apos;s wel)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the header has no column %1</source>
        <translation>de kopregel mist de kolom %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the header has no columns %1</source>
        <translation>de kopregel mist de kolommen %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>more than %1 rows</source>
        <translation>meer dan %1 regels</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 field, %2 expected</source>
        <translation>%1 veld, %2 verwacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 fields, %2 expected</source>
        <translation>%1 velden, %2 verwacht</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is empty</source>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 &apos;%2&apos; is not a whole number</source>
        <translation>%1 &apos;%2&apos; is geen geheel getal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not from %3 to %4</source>
        <translation>%1 %2 ligt niet tussen %3 en %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 &apos;%2&apos; is not a time in seconds</source>
        <translation>%1 &apos;%2&apos; is geen tijd in seconden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is earlier than the row before</source>
        <translation>%1 %2 ligt vóór de vorige regel</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 &apos;%2&apos; is not from %3 to %4 volts</source>
        <translation>%1 &apos;%2&apos; ligt niet tussen %3 en %4 volt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown event &apos;%1&apos;</source>
        <translation>onbekende gebeurtenis &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the event row &apos;%1&apos; has a value in %2</source>
        <translation>de gebeurtenisregel &apos;%1&apos; heeft een waarde in %2</translation>
    </message>
    <message>
        <location filename="../../recording/RecordFormat.h" line="+127"/>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>pace::SystemFile</name>
    <message>
        <location filename="../../recording/SystemFile_unix.cpp" line="+45"/>
        <source>it is a pipe that no program reads</source>
        <translation>het is een pipe die door geen programma wordt gelezen</translation>
    </message>
    <message>
        <location filename="../../recording/SystemFile_win.cpp" line="+64"/>
        <source>there is no standard output</source>
        <translation>er is geen standaarduitvoer</translation>
    </message>
</context>
</TS>
