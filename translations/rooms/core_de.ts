<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>pace::CsvRecords</name>
    <message>
        <location filename="../../recording/CsvRecords.cpp" line="+79"/>
        <source>a row longer than %1 characters</source>
        <translation>eine Zeile mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Feldes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quote inside an unquoted field</source>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
    </message>
</context>
<context>
    <name>pace::DemoPort</name>
    <message>
        <location filename="../../sim/DemoPort.cpp" line="+31"/>
        <source>the demo port is open already</source>
        <translation>der Demo-Anschluss ist bereits geöffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such device: %1</source>
        <translation>Gerät nicht vorhanden: %1</translation>
    </message>
</context>
<context>
    <name>pace::LinkTrace</name>
    <message>
        <location filename="../../link/LinkTrace.cpp" line="+63"/>
        <source>standard error</source>
        <translation>Standardfehlerausgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the trace to %1 has stopped: %2</source>
        <translation>der Mitschnitt nach %1 wurde beendet: %2</translation>
    </message>
</context>
<context>
    <name>pace::PortAdvice</name>
    <message>
        <location filename="../../diagnosis/PortAdvice.cpp" line="+29"/>
        <source>To use it, ask the system&apos;s administrator for read and write access to its device.</source>
        <translation>Um ihn zu nutzen, bitten Sie den Administrator des Systems um Lese- und Schreibzugriff auf sein Gerät.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are in the group %1, but this session started before you joined it: log out and in again to use it.</source>
        <translation>Sie sind in der Gruppe %1, aber diese Sitzung hat begonnen, bevor Sie ihr beigetreten sind: Melden Sie sich ab und wieder an, um ihn zu nutzen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To use it, join the group %1: %2, then log out and in again.</source>
        <translation>Um ihn zu nutzen, treten Sie der Gruppe %1 bei: %2, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>permission denied. %1</source>
        <translation>Zugriff verweigert. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a Bluetooth link, left alone by the search; to probe it, start the program with %1</source>
        <translation>eine Bluetooth-Verbindung, von der Suche ausgelassen; um sie zu prüfen, starten Sie das Programm mit %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the system console, left alone by the search</source>
        <translation>die Systemkonsole, von der Suche ausgelassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in use by %1 (pid %2)</source>
        <translation>belegt von %1 (PID %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use by %1</source>
        <translation>belegt von %1</translation>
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
        <translation>Anschlüsse, die sich nicht öffnen ließen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ports not probed:</source>
        <translation>Nicht geprüfte Anschlüsse:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: can be opened</source>
        <translation>%1: lässt sich öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: can be opened (opening took %2 s)</source>
        <translation>%1: lässt sich öffnen (Öffnen dauerte %2 s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: cannot be opened, %2</source>
        <translation>%1: lässt sich nicht öffnen, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: cannot be opened (after %2 s), %3</source>
        <translation>%1: lässt sich nicht öffnen (nach %2 s), %3</translation>
    </message>
</context>
<context>
    <name>pace::PortDiagnosis</name>
    <message>
        <location filename="../../diagnosis/PortDiagnosis.cpp" line="+102"/>
        <source>USB serial converter %1</source>
        <translation>USB-Seriell-Wandler %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial device %1</source>
        <translation>Serielles USB-Gerät %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>%1: ModemManager is running and may send modem commands to it. To make it leave the device alone, put the udev rule %2 into a file in %3 (for example %4), then unplug the device and plug it in again.</source>
        <translation>%1: ModemManager läuft und sendet womöglich Modembefehle an das Gerät. Damit er es in Ruhe lässt, schreiben Sie die udev-Regel %2 in eine Datei in %3 (zum Beispiel %4), ziehen Sie dann das Gerät ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is plugged in but has no serial device: the braille display daemon brltty took it. If you use no braille display, remove it (%2) or mask its udev service (%3), then unplug the converter and plug it in again.</source>
        <translation>%1 ist eingesteckt, hat aber kein serielles Gerät: Der Braillezeilen-Dienst brltty hat es übernommen. Wenn Sie keine Braillezeile verwenden, entfernen Sie den Dienst (%2) oder maskieren Sie seinen udev-Dienst (%3), ziehen Sie dann den Wandler ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is plugged in but has no serial device (no driver is bound to it). Unplug it and plug it in again; %2 tells what the system did with it.</source>
        <translation>%1 ist eingesteckt, hat aber kein serielles Gerät (kein Treiber ist daran gebunden). Ziehen Sie es ab und stecken Sie es wieder ein; %2 zeigt, was das System damit gemacht hat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is plugged in but has no serial device (bound to %2). Unplug it and plug it in again; %3 tells what the system did with it.</source>
        <translation>%1 ist eingesteckt, hat aber kein serielles Gerät (gebunden an %2). Ziehen Sie es ab und stecken Sie es wieder ein; %3 zeigt, was das System damit gemacht hat.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>No serial port found, and no USB serial converter is plugged in.</source>
        <translation>Kein serieller Anschluss gefunden, und kein USB-Seriell-Wandler ist eingesteckt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No serial port found.</source>
        <translation>Kein serieller Anschluss gefunden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No serial port found. If the transceiver&apos;s adapter is plugged in, its driver may be missing: look for the adapter in Device Manager, under &quot;Ports (COM &amp; LPT)&quot; or &quot;Other devices&quot;.</source>
        <extracomment>Device Manager and its two groups are named as Windows names them in this language.</extracomment>
        <translation>Kein serieller Anschluss gefunden. Wenn der Adapter des Transceivers eingesteckt ist, fehlt womöglich sein Treiber: Suchen Sie den Adapter im Geräte-Manager unter „Anschlüsse (COM &amp; LPT)“ oder „Andere Geräte“.</translation>
    </message>
</context>
<context>
    <name>pace::PortFault</name>
    <message>
        <location filename="../../link/SerialPort.cpp" line="+9"/>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such device</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>pace::PortReport</name>
    <message>
        <location filename="../../app/PortReport.cpp" line="+55"/>
        <source>the system has not finished opening it in time</source>
        <translation>das System hat das Öffnen nicht rechtzeitig abgeschlossen</translation>
    </message>
</context>
<context>
    <name>pace::QtSerialPort</name>
    <message>
        <location filename="../../link/QtSerialPort.cpp" line="+166"/>
        <source>The port is already open.</source>
        <translation>Der Anschluss ist bereits geöffnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system is still opening or closing %1.</source>
        <translation>Das System öffnet oder schließt %1 noch.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The system has not finished opening %1.</source>
        <translation>Das System hat das Öffnen von %1 noch nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>pace::RecordFile</name>
    <message>
        <location filename="../../recording/RecordFile.cpp" line="+17"/>
        <source>cannot read the recording %1: %2</source>
        <translation>die Aufzeichnung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is recording into it</source>
        <translation>ein anderes Programm zeichnet bereits darin auf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it holds %1 rows, the most a recording may hold</source>
        <translation>sie enthält %1 Zeilen, die Höchstzahl für eine Aufzeichnung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds %1 MiB, the most a recording may hold</source>
        <translation>sie umfasst %1 MiB, das Höchstmaß für eine Aufzeichnung</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot create the recording %1: %2</source>
        <translation>die Aufzeichnung %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the recording to %1 has stopped: %2</source>
        <translation>die Aufzeichnung nach %1 wurde beendet: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>es ist keine Datei, sondern ein Ordner, eine Pipe oder ein Gerät</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a recording: it is larger than %2 MiB</source>
        <translation>%1 ist keine Aufzeichnung: Die Datei ist größer als %2 MiB</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a recording: %2</source>
        <translation>%1 ist keine Aufzeichnung: %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordFormat</name>
    <message>
        <location filename="../../recording/RecordFormat.cpp" line="+73"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>the file holds binary data, not text</source>
        <translation>die Datei enthält Binärdaten, keinen Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is empty; no recording header</source>
        <translation>die Datei ist leer; keine Kopfzeile einer Aufzeichnung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the header names the format &apos;%1&apos;, which is not a format number</source>
        <translation>die Kopfzeile nennt das Format &apos;%1&apos;, das keine Formatnummer ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a recording of format %1, and this program reads recordings of format %2 and older; a newer version of the program reads it</source>
        <translation>es ist eine Aufzeichnung im Format %1, und dieses Programm liest Aufzeichnungen im Format %2 und älter; eine neuere Version des Programms liest sie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a recording of format %1, and this program reads recordings of format %2; a newer version of the program reads it</source>
        <translation>es ist eine Aufzeichnung im Format %1, und dieses Programm liest Aufzeichnungen im Format %2; eine neuere Version des Programms liest sie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the header has the column %1 twice</source>
        <translation>die Kopfzeile enthält die Spalte %1 zweimal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the fields are separated by tabs, which are not a separator of recordings (commas or semicolons are)</source>
        <translation>die Felder sind durch Tabulatoren getrennt, die in Aufzeichnungen kein Trennzeichen sind (Kommas oder Semikolons sind es)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the header has no column %1</source>
        <translation>der Kopfzeile fehlt die Spalte %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the header has no columns %1</source>
        <translation>der Kopfzeile fehlen die Spalten %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>more than %1 rows</source>
        <translation>mehr als %1 Zeilen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 field, %2 expected</source>
        <translation>%1 Feld, %2 erwartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 fields, %2 expected</source>
        <translation>%1 Felder, %2 erwartet</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 &apos;%2&apos; is not a whole number</source>
        <translation>%1 &apos;%2&apos; ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not from %3 to %4</source>
        <translation>%1 %2 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 &apos;%2&apos; is not a time in seconds</source>
        <translation>%1 &apos;%2&apos; ist keine Zeit in Sekunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is earlier than the row before</source>
        <translation>%1 %2 liegt vor der vorigen Zeile</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 &apos;%2&apos; is not from %3 to %4 volts</source>
        <translation>%1 &apos;%2&apos; liegt nicht zwischen %3 und %4 Volt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown event &apos;%1&apos;</source>
        <translation>unbekanntes Ereignis &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the event row &apos;%1&apos; has a value in %2</source>
        <translation>die Ereigniszeile &apos;%1&apos; hat einen Wert in %2</translation>
    </message>
    <message>
        <location filename="../../recording/RecordFormat.h" line="+127"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>pace::SystemFile</name>
    <message>
        <location filename="../../recording/SystemFile_unix.cpp" line="+45"/>
        <source>it is a pipe that no program reads</source>
        <translation>es ist eine Pipe, die kein Programm liest</translation>
    </message>
    <message>
        <location filename="../../recording/SystemFile_win.cpp" line="+64"/>
        <source>there is no standard output</source>
        <translation>es gibt keine Standardausgabe</translation>
    </message>
</context>
</TS>
