<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>pace::CommandLine</name>
    <message>
        <location filename="../../app/CommandLine.h" line="+25"/>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sends a throttle its car ID and PIN, its driver name and its throttle curves, through the transceiver that it finds among the serial ports.</source>
        <translation>Stuurt een handregelaar zijn auto-ID en pincode, de naam van zijn coureur en zijn gascurves, via de zendontvanger die het programma tussen de seriële poorten vindt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Polls one car through the transceiver that it finds among the serial ports, and shows the throttle&apos;s live telemetry.</source>
        <translation>Vraagt één auto uit via de zendontvanger die het programma tussen de seriële poorten vindt, en toont de live-telemetrie van de handregelaar.</translation>
    </message>
    <message>
        <location filename="../../app/CommandLine.cpp" line="+55"/>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opdrachtregelopties.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays version information.</source>
        <translation>Toont de versie-informatie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probe only the serial port &lt;name&gt; instead of every port the system lists. Repeat it for more ports; they are probed in the order given.</source>
        <extracomment>&lt;name&gt; is the option&apos;s value, as &quot;name&quot; is translated.</extracomment>
        <translation>Alleen de seriële poort &lt;naam&gt; aftasten in plaats van elke poort die het systeem opsomt. Herhaal de optie voor meer poorten; ze worden afgetast in de opgegeven volgorde.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>name</source>
        <extracomment>The value of --port in the help: &lt;name&gt;.</extracomment>
        <translation>naam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List the serial ports that would be probed (those given with --port, or else every port the system lists), in that order, and whether each can be opened now, with what keeps a serial device from being found; then exit. Nothing is written to any port.</source>
        <translation>De seriële poorten opsommen die zouden worden afgetast (die met --port opgegeven, anders elke poort die het systeem opsomt), in die volgorde, en of elke poort nu geopend kan worden, met wat verhindert dat een serieel apparaat gevonden wordt; daarna stoppen. Er wordt naar geen enkele poort geschreven.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try the program without a transceiver: probe only a simulated transceiver inside the program; no serial port is opened.</source>
        <translation>Het programma zonder zendontvanger uitproberen: alleen een gesimuleerde zendontvanger in het programma aftasten; er wordt geen seriële poort geopend.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Write every byte string sent and every frame received, and each step of the search, to &lt;file&gt; as text lines (- for standard error).</source>
        <extracomment>&lt;file&gt; is the option&apos;s value, as &quot;file&quot; is translated.</extracomment>
        <translation>Elke verzonden bytereeks en elk ontvangen frame, en elke stap van het zoeken, als tekstregels naar &lt;bestand&gt; schrijven (- voor de standaardfoutuitvoer).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>[file]</source>
        <extracomment>How the help shows the file that may be named without an option.</extracomment>
        <translation>[bestand]</translation>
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
Afsluitstatus:
  %1  Het venster is gesloten, of de gevraagde tekst is afgedrukt.
  %2  Het venster kan hier niet getoond worden: er is geen beeldscherm
     opgegeven, of de X-server ervan antwoordt niet.
  %3  De opdrachtregel, of een bestand dat een van de opties noemt, wordt
     geweigerd.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is given more than once; give it once</source>
        <translation>%1 is meer dan eens opgegeven; geef het één keer op</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file to open has an empty name</source>
        <translation>het te openen bestand heeft een lege naam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--port needs the name of a port</source>
        <translation>--port heeft de naam van een poort nodig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--list-ports lists the serial ports that would be probed; --demo and --replay probe none, so they cannot be given with it</source>
        <translation>--list-ports somt de seriële poorten op die zouden worden afgetast; --demo en --replay tasten er geen af, dus kunnen ze er niet samen mee worden opgegeven</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--demo and --replay probe no serial port; they cannot be given with --port</source>
        <translation>--demo en --replay tasten geen seriële poort af; ze kunnen niet samen met --port worden opgegeven</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--trace needs a file name, or - for standard error</source>
        <translation>--trace heeft een bestandsnaam nodig, of - voor de standaardfoutuitvoer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 and %2 name the same file %3; give each its own</source>
        <extracomment>%1 and %2 two options, %3 the file.</extracomment>
        <translation>%1 en %2 noemen hetzelfde bestand %3; geef elke optie een eigen bestand</translation>
    </message>
    <message>
        <location filename="../../app/MonitorCommandLine.cpp" line="+16"/>
        <source>--plot needs the name of a recording</source>
        <translation>--plot heeft de naam van een opname nodig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--export needs the name of a picture file</source>
        <translation>--export heeft de naam van een afbeeldingsbestand nodig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--demo and --replay cannot be given together</source>
        <translation>--demo en --replay kunnen niet samen worden opgegeven</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--export needs --plot FILE</source>
        <translation>--export heeft --plot BESTAND nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--plot draws a recording without a transceiver; it cannot be given with --port, --demo, --replay or --record</source>
        <translation>--plot tekent een opname zonder zendontvanger; het kan niet samen met --port, --demo, --replay of --record worden opgegeven</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--plot draws a recording without a transceiver, so there is no link to trace; --trace cannot be given with it</source>
        <translation>--plot tekent een opname zonder zendontvanger, er is dus geen verbinding om te tracen; --trace kan er niet samen mee worden opgegeven</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Record every telemetry frame shown, and the start, stop and silences of the monitoring, to &lt;file&gt; as CSV.</source>
        <translation>Elk getoond telemetrieframe, en de start, de stop en de stiltes van de bewaking, als CSV in &lt;bestand&gt; opnemen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--record needs a file name, or - for standard output</source>
        <translation>--record heeft een bestandsnaam nodig, of - voor de standaarduitvoer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try the program without a transceiver: a simulated transceiver plays the recording &lt;file&gt; made with --record.</source>
        <translation>Het programma zonder zendontvanger uitproberen: een gesimuleerde zendontvanger speelt de met --record gemaakte opname &lt;bestand&gt; af.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replay needs the name of a recording</source>
        <translation>--replay heeft de naam van een opname nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the recording &lt;file&gt; made with --record in a window: throttle, brake, lane-change presses, silences, events and battery over time, the share of the time at each throttle position, and a summary. No transceiver is used.</source>
        <translation>De met --record gemaakte opname &lt;bestand&gt; in een venster tekenen: gas, rem, drukken op baanwissel, stiltes, gebeurtenissen en accu in de tijd, het aandeel van de tijd in elke stand van de handregelaar, en een samenvatting. Er wordt geen zendontvanger gebruikt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --plot: write the drawing to the picture &lt;file&gt; (PNG or SVG, by its name&apos;s ending) instead of showing it, and exit. Needs no display.</source>
        <translation>Met --plot: de tekening naar het afbeeldingsbestand &lt;bestand&gt; schrijven (PNG of SVG, naar de extensie van de naam) in plaats van haar te tonen, en stoppen. Heeft geen beeldscherm nodig.</translation>
    </message>
    <message>
        <location filename="../../app/pacecfg_main.cpp" line="+24"/>
        <source>A setup file (.pacesetup) to open in the Sent to Throttles window, as File &gt; Open Setup opens one: the window opens, and a file that cannot be opened is said in a box there.</source>
        <translation>Een instellingenbestand (.pacesetup) om te openen in het venster met de naar de handregelaars verzonden instellingen, zoals het menu Bestand dat doet: het venster opent, en een bestand dat niet geopend kan worden, wordt daar in een meldingsvenster genoemd.</translation>
    </message>
</context>
<context>
    <name>pace::Dialogs</name>
    <message>
        <location filename="../../controls/Dialogs.cpp" line="+23"/>
        <source>%1 (now %2)</source>
        <extracomment>A folder picker&apos;s title: %1 what it asks for, %2 the folder chosen now.</extracomment>
        <translation>%1 (nu %2)</translation>
    </message>
</context>
<context>
    <name>pace::Display</name>
    <message>
        <location filename="../../app/Display.cpp" line="+44"/>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY noch WAYLAND_DISPLAY is ingesteld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>het X-beeldscherm &apos;%1&apos; is niet bereikbaar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: no display was found to show the window on: %2. (--help, --version and --list-ports need no display.)
</source>
        <extracomment>%1 the program, %2 what is missing.</extracomment>
        <translation>%1: er is geen beeldscherm gevonden om het venster op te tonen: %2. (--help, --version en --list-ports hebben geen beeldscherm nodig.)
</translation>
    </message>
</context>
<context>
    <name>pace::PortReportDialog</name>
    <message>
        <location filename="../../window/PortReportDialog.h" line="+43"/>
        <source>Looking at the serial ports…</source>
        <translation>De seriële poorten worden bekeken…</translation>
    </message>
    <message>
        <location filename="../../window/PortReportDialog.cpp" line="+28"/>
        <source>Port Report</source>
        <translation>Poortrapport</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port report</source>
        <translation>Poortrapport</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Vernieuwen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The serial ports could not be listed: %1</source>
        <translation>De seriële poorten konden niet worden opgesomd: %1</translation>
    </message>
</context>
<context>
    <name>pace::ProgramSeams</name>
    <message>
        <location filename="../../app/ProgramSeams.cpp" line="+75"/>
        <source>No serial port found.</source>
        <translation>Geen seriële poort gevonden.</translation>
    </message>
</context>
<context>
    <name>pace::TraceFile</name>
    <message>
        <location filename="../../app/TraceFile.cpp" line="+58"/>
        <source>cannot write the trace to standard error: %1</source>
        <translation>de trace kan niet naar de standaardfoutuitvoer worden geschreven: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot create the trace file %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>het tracebestand %1 kan niet worden aangemaakt: %2</translation>
    </message>
</context>
<context>
    <name>pace::TransceiverWindow</name>
    <message>
        <location filename="../../window/TransceiverWindow.cpp" line="+89"/>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Transceiver</source>
        <extracomment>The menu bar of the test window is narrow (about 200 pixels for all its menus): a short word, the link rather than the device where the device&apos;s name is long.</extracomment>
        <translation>&amp;Verbinding</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Search Serial Ports</source>
        <translation>&amp;Seriële poorten doorzoeken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Demo Transceiver</source>
        <translation>&amp;Demo-zendontvanger</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Port Report…</source>
        <translation>&amp;Poortrapport…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Trace to File…</source>
        <translation>&amp;Trace naar bestand…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op Trace</source>
        <translation>Trace st&amp;oppen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Gebruikershandleiding</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Trace to File</source>
        <translation>Trace naar bestand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trace files (*.txt *.log);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the patterns in parentheses stay as they are.</extracomment>
        <translation>Tracebestanden (*.txt *.log);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The User Guide could not be opened: %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>De gebruikershandleiding kon niet worden geopend: %1: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The User Guide was not found. It was looked for in:
%1</source>
        <extracomment>%1: the places looked in, one a line.</extracomment>
        <translation>De gebruikershandleiding is niet gevonden. Er is gezocht in:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</source>
        <extracomment>The About box, rich text: %1 the program&apos;s caption, %2 its version, %3 Qt&apos;s version.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Versie %2&lt;/p&gt;&lt;p&gt;Licentie: GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>pace::UserGuideWindow</name>
    <message>
        <location filename="../../window/UserGuideWindow.h" line="+17"/>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <location filename="../../window/UserGuideWindow.cpp" line="+23"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
