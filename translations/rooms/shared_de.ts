<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>pace::CommandLine</name>
    <message>
        <location filename="../../app/CommandLine.h" line="+25"/>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sends a throttle its car ID and PIN, its driver name and its throttle curves, through the transceiver that it finds among the serial ports.</source>
        <translation>Sendet einem Handregler seine Auto-ID und PIN, den Namen seines Fahrers und seine Gaskurven über den Transceiver, den das Programm unter den seriellen Anschlüssen findet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Polls one car through the transceiver that it finds among the serial ports, and shows the throttle&apos;s live telemetry.</source>
        <translation>Fragt ein Auto über den Transceiver ab, den das Programm unter den seriellen Anschlüssen findet, und zeigt die Live-Telemetrie des Handreglers.</translation>
    </message>
    <message>
        <location filename="../../app/CommandLine.cpp" line="+55"/>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probe only the serial port &lt;name&gt; instead of every port the system lists. Repeat it for more ports; they are probed in the order given.</source>
        <extracomment>&lt;name&gt; is the option&apos;s value, as &quot;name&quot; is translated.</extracomment>
        <translation>Nur den seriellen Anschluss &lt;Name&gt; prüfen statt aller Anschlüsse, die das System aufführt. Für weitere Anschlüsse wiederholen; sie werden in der angegebenen Reihenfolge geprüft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>name</source>
        <extracomment>The value of --port in the help: &lt;name&gt;.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List the serial ports that would be probed (those given with --port, or else every port the system lists), in that order, and whether each can be opened now, with what keeps a serial device from being found; then exit. Nothing is written to any port.</source>
        <translation>Die seriellen Anschlüsse auflisten, die geprüft würden (die mit --port angegebenen, sonst alle, die das System aufführt), in dieser Reihenfolge, und ob sich jeder jetzt öffnen lässt, mit dem, was ein serielles Gerät am Gefundenwerden hindert; dann beenden. Auf keinen Anschluss wird etwas geschrieben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try the program without a transceiver: probe only a simulated transceiver inside the program; no serial port is opened.</source>
        <translation>Das Programm ohne Transceiver ausprobieren: nur einen simulierten Transceiver im Programm prüfen; kein serieller Anschluss wird geöffnet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Write every byte string sent and every frame received, and each step of the search, to &lt;file&gt; as text lines (- for standard error).</source>
        <extracomment>&lt;file&gt; is the option&apos;s value, as &quot;file&quot; is translated.</extracomment>
        <translation>Jede gesendete Bytefolge und jeden empfangenen Frame sowie jeden Schritt der Suche als Textzeilen in &lt;Datei&gt; schreiben (- für die Standardfehlerausgabe).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>[file]</source>
        <extracomment>How the help shows the file that may be named without an option.</extracomment>
        <translation>[Datei]</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>
Exit status:
  %1  The window was closed, or the text asked for was printed.
  %2  The window cannot be shown here: no display is named, or its X server
     does not answer.
  %3  The command line, or a file one of its options names, is refused.
</source>
        <extracomment>The end of --help: lines of at most 79 characters; %1 to %3 the statuses.</extracomment>
        <translation>
Exit-Status:
  %1  Das Fenster wurde geschlossen, oder der verlangte Text wurde ausgegeben.
  %2  Das Fenster kann hier nicht gezeigt werden: kein Display ist angegeben,
     oder sein X-Server antwortet nicht.
  %3  Die Befehlszeile oder eine Datei, die eine ihrer Optionen nennt, wird
     abgelehnt.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is given more than once; give it once</source>
        <translation>%1 ist mehrfach angegeben; geben Sie es nur einmal an</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file to open has an empty name</source>
        <translation>die zu öffnende Datei hat einen leeren Namen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--port needs the name of a port</source>
        <translation>--port braucht den Namen eines Anschlusses</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--list-ports lists the serial ports that would be probed; --demo and --replay probe none, so they cannot be given with it</source>
        <translation>--list-ports listet die seriellen Anschlüsse auf, die geprüft würden; --demo und --replay prüfen keinen, daher können sie nicht damit angegeben werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--demo and --replay probe no serial port; they cannot be given with --port</source>
        <translation>--demo und --replay prüfen keinen seriellen Anschluss; sie können nicht mit --port angegeben werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--trace needs a file name, or - for standard error</source>
        <translation>--trace braucht einen Dateinamen oder - für die Standardfehlerausgabe</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 and %2 name the same file %3; give each its own</source>
        <extracomment>%1 and %2 two options, %3 the file.</extracomment>
        <translation>%1 und %2 nennen dieselbe Datei %3; geben Sie jeder Option eine eigene</translation>
    </message>
    <message>
        <location filename="../../app/MonitorCommandLine.cpp" line="+16"/>
        <source>--plot needs the name of a recording</source>
        <translation>--plot braucht den Namen einer Aufzeichnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--export needs the name of a picture file</source>
        <translation>--export braucht den Namen einer Bilddatei</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--demo and --replay cannot be given together</source>
        <translation>--demo und --replay können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--export needs --plot FILE</source>
        <translation>--export braucht --plot DATEI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--plot draws a recording without a transceiver; it cannot be given with --port, --demo, --replay or --record</source>
        <translation>--plot zeichnet eine Aufzeichnung ohne Transceiver; es kann nicht mit --port, --demo, --replay oder --record angegeben werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--plot draws a recording without a transceiver, so there is no link to trace; --trace cannot be given with it</source>
        <translation>--plot zeichnet eine Aufzeichnung ohne Transceiver, es gibt also keine Verbindung mitzuschneiden; --trace kann nicht damit angegeben werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Record every telemetry frame shown, and the start, stop and silences of the monitoring, to &lt;file&gt; as CSV.</source>
        <translation>Jeden gezeigten Telemetrie-Frame sowie Start, Stopp und Signalpausen der Überwachung als CSV in &lt;Datei&gt; aufzeichnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--record needs a file name, or - for standard output</source>
        <translation>--record braucht einen Dateinamen oder - für die Standardausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try the program without a transceiver: a simulated transceiver plays the recording &lt;file&gt; made with --record.</source>
        <translation>Das Programm ohne Transceiver ausprobieren: ein simulierter Transceiver spielt die mit --record gemachte Aufzeichnung &lt;Datei&gt; ab.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replay needs the name of a recording</source>
        <translation>--replay braucht den Namen einer Aufzeichnung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the recording &lt;file&gt; made with --record in a window: throttle, brake, lane-change presses, silences, events and battery over time, the share of the time at each throttle position, and a summary. No transceiver is used.</source>
        <translation>Die mit --record gemachte Aufzeichnung &lt;Datei&gt; in einem Fenster als Diagramm zeichnen: Gas, Bremse, Spurwechsel-Tastendrücke, Signalpausen, Ereignisse und Akku über die Zeit, den Zeitanteil jeder Reglerstellung und eine Zusammenfassung. Es wird kein Transceiver benutzt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --plot: write the drawing to the picture &lt;file&gt; (PNG or SVG, by its name&apos;s ending) instead of showing it, and exit. Needs no display.</source>
        <translation>Mit --plot: die Zeichnung in die Bilddatei &lt;Datei&gt; schreiben (PNG oder SVG, nach der Endung des Namens), statt sie zu zeigen, und beenden. Braucht kein Display.</translation>
    </message>
    <message>
        <location filename="../../app/pacecfg_main.cpp" line="+24"/>
        <source>A setup file (.pacesetup) to open in the Sent to Throttles window, as File &gt; Open Setup opens one: the window opens, and a file that cannot be opened is said in a box there.</source>
        <translation>Eine Einstellungsdatei (.pacesetup), die im Fenster der an die Handregler gesendeten Einstellungen geöffnet wird, wie es das Menü Datei tut: Das Fenster öffnet sich, und eine Datei, die sich nicht öffnen lässt, wird dort in einem Meldungsfenster genannt.</translation>
    </message>
</context>
<context>
    <name>pace::Dialogs</name>
    <message>
        <location filename="../../controls/Dialogs.cpp" line="+23"/>
        <source>%1 (now %2)</source>
        <extracomment>A folder picker&apos;s title: %1 what it asks for, %2 the folder chosen now.</extracomment>
        <translation>%1 (jetzt %2)</translation>
    </message>
</context>
<context>
    <name>pace::Display</name>
    <message>
        <location filename="../../app/Display.cpp" line="+44"/>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>das X-Display &apos;%1&apos; ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: no display was found to show the window on: %2. (--help, --version and --list-ports need no display.)
</source>
        <extracomment>%1 the program, %2 what is missing.</extracomment>
        <translation>%1: Es wurde kein Display gefunden, auf dem das Fenster gezeigt werden kann: %2. (--help, --version und --list-ports brauchen kein Display.)
</translation>
    </message>
</context>
<context>
    <name>pace::PortReportDialog</name>
    <message>
        <location filename="../../window/PortReportDialog.h" line="+43"/>
        <source>Looking at the serial ports…</source>
        <translation>Die seriellen Anschlüsse werden geprüft…</translation>
    </message>
    <message>
        <location filename="../../window/PortReportDialog.cpp" line="+28"/>
        <source>Port Report</source>
        <translation>Anschlussbericht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port report</source>
        <translation>Anschlussbericht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The serial ports could not be listed: %1</source>
        <translation>Die seriellen Anschlüsse konnten nicht aufgelistet werden: %1</translation>
    </message>
</context>
<context>
    <name>pace::ProgramSeams</name>
    <message>
        <location filename="../../app/ProgramSeams.cpp" line="+75"/>
        <source>No serial port found.</source>
        <translation>Kein serieller Anschluss gefunden.</translation>
    </message>
</context>
<context>
    <name>pace::TraceFile</name>
    <message>
        <location filename="../../app/TraceFile.cpp" line="+58"/>
        <source>cannot write the trace to standard error: %1</source>
        <translation>der Mitschnitt kann nicht in die Standardfehlerausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot create the trace file %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>die Mitschnittdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>pace::TransceiverWindow</name>
    <message>
        <location filename="../../window/TransceiverWindow.cpp" line="+89"/>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Transceiver</source>
        <extracomment>The menu bar of the test window is narrow (about 200 pixels for all its menus): a short word, the link rather than the device where the device&apos;s name is long.</extracomment>
        <translation>&amp;Transceiver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Search Serial Ports</source>
        <translation>&amp;Serielle Anschlüsse durchsuchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Demo Transceiver</source>
        <translation>&amp;Demo-Transceiver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Port Report…</source>
        <translation>&amp;Anschlussbericht…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Trace to File…</source>
        <translation>&amp;Mitschnitt in Datei…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op Trace</source>
        <translation>Mitschnitt &amp;beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Trace to File</source>
        <translation>Mitschnitt in Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trace files (*.txt *.log);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the patterns in parentheses stay as they are.</extracomment>
        <translation>Mitschnittdateien (*.txt *.log);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The User Guide could not be opened: %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden: %1: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The User Guide was not found. It was looked for in:
%1</source>
        <extracomment>%1: the places looked in, one a line.</extracomment>
        <translation>Das Benutzerhandbuch wurde nicht gefunden. Gesucht wurde in:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</source>
        <extracomment>The About box, rich text: %1 the program&apos;s caption, %2 its version, %3 Qt&apos;s version.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Lizenz: GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>pace::UserGuideWindow</name>
    <message>
        <location filename="../../window/UserGuideWindow.h" line="+17"/>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../../window/UserGuideWindow.cpp" line="+23"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
