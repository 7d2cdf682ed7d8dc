<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>TSetupMain::SentToThrottles</name>
    <message>
        <location filename="../setup/SentToThrottles.cpp" line="+40"/>
        <source>%1   (Min %2, Max %3, Shape %4)</source>
        <extracomment>%1 lists the curve&apos;s eleven points</extracomment>
        <translation>%1   (Min %2, Max %3, Vorm %4)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>car %1 PIN %2.%3</source>
        <extracomment>A file name: no characters that file names cannot hold; %3 is the files&apos; suffix</extracomment>
        <translation>auto %1 PIN %2.%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ID and PIN</source>
        <translation>ID en PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car %1, PIN %2</source>
        <translation>auto %1, PIN %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Curve %1</source>
        <translation>Curve %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Throttles this PC has sent to:</source>
        <translation>&amp;Handregelaars waarnaar deze pc heeft verzonden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Car ID</source>
        <translation>Auto-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Driver</source>
        <translation>Coureur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Send</source>
        <translation>Laatst verzonden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Herkomst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throttles</source>
        <translation>Handregelaars</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What it holds, as far as this PC knows:</source>
        <translation>&amp;Wat erin staat, voor zover deze pc weet:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Item</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sent</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What it holds</source>
        <translation>Wat erin staat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Put in the Window</source>
        <translation>In het &amp;venster zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send &amp;All…</source>
        <translation>&amp;Alles verzenden…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save as Setup File…</source>
        <translation>Als instellingenbestand &amp;opslaan…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forget…</source>
        <translation>Ver&amp;geten…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send All progress</source>
        <translation>Voortgang van ‘Alles verzenden’</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Typed as “%1”</source>
        <translation>Ingetypt als ‘%1’</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record of sends</source>
        <translation>verzendlogboek</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>%1 of %2 sent</source>
        <extracomment>How far Send All has come, as &quot;3 of 12 sent&quot;</extracomment>
        <translation>%1 van %2 verzonden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget</source>
        <translation>Vergeten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take %1 out of this list? The file stays as it is.</source>
        <translation>Het %1 uit deze lijst halen? Het bestand zelf blijft zoals het is.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Forget every send to car %1 with PIN %2? The record of sends keeps nothing of it after this.</source>
        <translation>Alle verzendingen naar auto %1 met PIN %2 vergeten? Het verzendlogboek bewaart er daarna niets meer van.</translation>
    </message>
    <message>
        <location filename="../setup/SentToThrottles.h" line="+22"/>
        <source>Sent to Throttles</source>
        <translation>Naar handregelaars verzonden</translation>
    </message>
</context>
<context>
    <name>TSetupMain::TForm1</name>
    <message>
        <location filename="../setup/TSetupMain.cpp" line="+139"/>
        <source>Port</source>
        <extracomment>The name a screen reader gives the box that shows the transceiver&apos;s port</extracomment>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>ID</source>
        <extracomment>A designed label left of the car ID box: a few letters only</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Driver:</source>
        <extracomment>A designed label left of the driver name box: short</extracomment>
        <translation>Naam:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Driver</source>
        <translation>Coureursnaam</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <source>PIN</source>
        <extracomment>A designed label left of the PIN box: a few letters only</extracomment>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send Driver</source>
        <extracomment>A designed button that sends the driver name: short</extracomment>
        <translation>Naam verzenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send ID &amp;&amp; PIN</source>
        <extracomment>A designed button that sends the car ID and PIN: short; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;</extracomment>
        <translation>ID &amp;&amp; PIN verzenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Throttle Curve %</source>
        <extracomment>A designed label above the curve number and the grid of the curve&apos;s points in percent</extracomment>
        <translation>Gascurve %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Throttle Curve</source>
        <translation>Gascurve</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Min:</source>
        <extracomment>A designed label left of a narrow box: the curve&apos;s lowest point</extracomment>
        <translation>Min:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Max:</source>
        <extracomment>A designed label left of a narrow box: the curve&apos;s highest point</extracomment>
        <translation>Max:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shape:</source>
        <extracomment>A designed label left of a narrow box: how the curve bends</extracomment>
        <translation>Vorm:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Curve</source>
        <extracomment>A narrow designed button that computes the curve from Min, Max and Shape: one short word</extracomment>
        <translation>Bereken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send Throttle Curve</source>
        <extracomment>A designed button that sends the curve shown: short</extracomment>
        <translation>Curve verzenden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The throttle will hold “%1”: a character it cannot show goes out as “?”.</source>
        <extracomment>%1 is the driver name as the throttle will hold it</extracomment>
        <translation>De handregelaar krijgt ‘%1’: een teken dat hij niet kan tonen, wordt als ‘?’ verzonden.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Throttle Position</source>
        <extracomment>The chart&apos;s axis of how far the throttle&apos;s trigger is pulled</extracomment>
        <translation>Stand van de trekker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motor Drive</source>
        <extracomment>The chart&apos;s axis of the power the car&apos;s motor gets</extracomment>
        <translation>Motorvermogen</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>%1 copies the curve, %2 pastes a curve</source>
        <extracomment>%1 and %2 are the keys, as &quot;Ctrl+Shift+C&quot; and &quot;Ctrl+Shift+V&quot;</extracomment>
        <translation>%1 kopieert de curve, %2 plakt een curve</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>1 value was left out: the curve has no more points.</source>
        <translation>1 waarde is weggelaten: de curve heeft niet meer punten.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n values were left out: the curve has no more points.</source>
        <translation>
            <numerusform>%n waarde is weggelaten: de curve heeft niet meer punten.</numerusform>
            <numerusform>%n waarden zijn weggelaten: de curve heeft niet meer punten.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../setup/TSetupMain.h" line="+46"/>
        <source>PIN must be between 0 and 9999 Inclusive</source>
        <translation>De PIN moet tussen 0 en 9999 liggen (inclusief)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN Range Error</source>
        <translation>PIN buiten bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve Points must be between 0 and 100% Inclusive</source>
        <translation>Curvepunten moeten tussen 0 en 100% liggen (inclusief)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve Point Range Error</source>
        <translation>Curvepunt buiten bereik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Curve</source>
        <translation>Curve kopiëren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste Curve</source>
        <translation>Curve plakken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Setup As</source>
        <translation>Instellingen opslaan als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Setup</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a car ID from 1 to 24 first: a setup file names its throttle by its car ID and PIN.</source>
        <translation>Kies eerst een auto-ID van 1 tot en met 24: een instellingenbestand noemt zijn handregelaar naar auto-ID en PIN.</translation>
    </message>
    <message>
        <location filename="../setup/TSetupMainSetups.cpp" line="+65"/>
        <source>the window</source>
        <extracomment>Where a setup came from, as in &quot;In the window: PIN 10000 is not between 0 and 9999.&quot;</extracomment>
        <translation>venster</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put in the Window</source>
        <translation>In het venster zetten</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Put in the window: car %1 with PIN %2, the name “%3” and curve %4.</source>
        <translation>In het venster gezet: auto %1 met PIN %2, de naam ‘%3’ en curve %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put in the window: car %1 with PIN %2 and the name “%3”.</source>
        <translation>In het venster gezet: auto %1 met PIN %2 en de naam ‘%3’.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put in the window: car %1 with PIN %2 and curve %3.</source>
        <translation>In het venster gezet: auto %1 met PIN %2 en curve %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put in the window: car %1 with PIN %2.</source>
        <translation>In het venster gezet: auto %1 met PIN %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 It was taken off Recent Setups.</source>
        <extracomment>%1 says why the file cannot be opened (a whole sentence)</extracomment>
        <translation>%1 Het is uit ‘Recente instellingen’ gehaald.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The record of sends has nothing sent to car %1 with PIN %2.</source>
        <translation>Het verzendlogboek bevat niets dat naar auto %1 met PIN %2 is verzonden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Setup…</source>
        <translation>Instellingen &amp;openen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Setup As…</source>
        <translation>Instellingen op&amp;slaan als…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Recent Setups</source>
        <translation>&amp;Recente instellingen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Th&amp;rottle</source>
        <translation>&amp;Regelaar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sent to &amp;Throttles…</source>
        <translation>Naar handregelaars &amp;verzonden…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send &amp;All…</source>
        <translation>Alles ver&amp;zenden…</translation>
    </message>
</context>
<context>
    <name>TSetupMain::ThrottleSender</name>
    <message>
        <location filename="../setup/ThrottleSender.cpp" line="+61"/>
        <source>%1 of %2: the driver name “%3”, to car %4 with PIN %5.</source>
        <extracomment>Before one send of Send All: &quot;3 of 12: ...&quot;; %4 and %5 name the throttle</extracomment>
        <translation>%1 van %2: de coureursnaam ‘%3’, naar auto %4 met PIN %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2: curve %3, to car %4 with PIN %5.</source>
        <translation>%1 van %2: curve %3, naar auto %4 met PIN %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2: the car ID %3 and PIN %4, to car %3 with PIN %4.</source>
        <extracomment>The car ID and PIN sent are also the ones the throttle is named by</extracomment>
        <translation>%1 van %2: de auto-ID %3 en PIN %4, naar auto %3 met PIN %4.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../setup/ThrottleSender.h" line="+26"/>
        <source>Select Configure from Throttle Menu, Then Press LC</source>
        <extracomment>The throttle&apos;s own menu words (&quot;Configure&quot;) and its button &quot;LC&quot; stay as the throttle shows them</extracomment>
        <translation>Kies ‘Configure’ in het menu van de handregelaar en druk dan op LC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Setup Throttle</source>
        <translation>Handregelaar instellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No transceiver connected</source>
        <translation>Geen zendontvanger aangesloten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The transceiver did not take the data in time</source>
        <translation>De zendontvanger heeft de gegevens niet op tijd aangenomen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send All</source>
        <translation>Alles verzenden</translation>
    </message>
</context>
<context>
    <name>TTMain::TForm1</name>
    <message>
        <location filename="../monitor/TTMain.cpp" line="+105"/>
        <source>ID</source>
        <extracomment>The caption of the car ID box; 24 pixels up to the box.</extracomment>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+57"/>
        <source>Throttle</source>
        <extracomment>The caption under the throttle&apos;s bar (its position); 64 pixels up to &quot;Brake&quot;.
----------
The throttle bar&apos;s name for a screen reader.</extracomment>
        <translation>Gas</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+49"/>
        <source>Brake</source>
        <extracomment>The caption under the brake&apos;s bar; 38 pixels up to the window&apos;s edge.
----------
The brake bar&apos;s name for a screen reader.</extracomment>
        <translation>Rem</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>No Signal</source>
        <extracomment>Shown while no telemetry comes; 80 pixels up to &quot;Throttle&quot;.</extracomment>
        <translation>Geen signaal</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <source>Version</source>
        <extracomment>The caption of the throttle&apos;s firmware version box.
----------
The version box&apos;s name for a screen reader.</extracomment>
        <translation>Versie</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+47"/>
        <source>PIN</source>
        <extracomment>The caption of the PIN box; 24 pixels up to the box.
----------
The PIN box&apos;s name for a screen reader.</extracomment>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Lane Change</source>
        <extracomment>The lane-change button&apos;s panel, yellow while the button is pressed; 73 x 33 pixels.</extracomment>
        <translation>Baanwissel</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Port</source>
        <extracomment>The name for a screen reader of the box that shows the serial port being probed.</extracomment>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Start</source>
        <extracomment>The button that begins monitoring the car chosen; 73 x 27 pixels.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <extracomment>The Start button while monitoring: it stops, back to looking for the transceiver; 73 x 27 pixels.</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Pressed</source>
        <extracomment>For a screen reader: the lane-change button held down.</extracomment>
        <translation>Ingedrukt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Released</source>
        <extracomment>For a screen reader: the lane-change button let go.</extracomment>
        <translation>Losgelaten</translation>
    </message>
    <message>
        <location filename="../monitor/TTMainFile.cpp" line="+51"/>
        <source>Replay Recording</source>
        <extracomment>The title of File, Replay Recording&apos;s file dialog and box.</extracomment>
        <translation>Opname afspelen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Plot Recording</source>
        <extracomment>The title of File, Plot Recording&apos;s file dialog and box.</extracomment>
        <translation>Grafiek van een opname</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <extracomment>The File menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keep Every Session</source>
        <extracomment>Records each run from Start to Close into a file of its own in the sessions folder.</extracomment>
        <translation>&amp;Elke sessie bewaren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions &amp;Folder…</source>
        <translation>Sessie&amp;map…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Repl&amp;ay Recording…</source>
        <extracomment>Plays a recording in the demo transceiver.</extracomment>
        <translation>Opname afspe&amp;len…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Plot Recording…</source>
        <translation>&amp;Grafiek van een opname…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R&amp;ecent Recordings</source>
        <translation>&amp;Recente opnamen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recording</source>
        <extracomment>The name for a screen reader of the line below the window that says what is recorded.</extracomment>
        <translation>Opname</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Record Session…</source>
        <translation>Sessie &amp;opnemen…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop Recording</source>
        <translation>Opname &amp;stoppen</translation>
    </message>
</context>
<context>
    <name>pace::AnsiCodePage</name>
    <message>
        <location filename="../setup/AnsiCodePage_unix.cpp" line="+21"/>
        <source>The Windows-1252 code page is not available</source>
        <translation>De codetabel Windows-1252 is niet beschikbaar</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../setup/AnsiCodePage_win.cpp" line="+29"/>
        <location line="+21"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>Code page conversion failed</source>
        <translation>Omzetten naar de codetabel is mislukt</translation>
    </message>
</context>
<context>
    <name>pace::CommandLine</name>
    <message>
        <location filename="../app/CommandLine.h" line="+25"/>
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
        <location filename="../app/CommandLine.cpp" line="+56"/>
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
        <location filename="../app/MonitorCommandLine.cpp" line="+16"/>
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
        <location filename="../app/pacecfg_main.cpp" line="+24"/>
        <source>A setup file (.pacesetup) to open in the Sent to Throttles window, as File &gt; Open Setup opens one: the window opens, and a file that cannot be opened is said in a box there.</source>
        <translation>Een instellingenbestand (.pacesetup) om te openen in het venster met de naar de handregelaars verzonden instellingen, zoals het menu Bestand dat doet: het venster opent, en een bestand dat niet geopend kan worden, wordt daar in een meldingsvenster genoemd.</translation>
    </message>
</context>
<context>
    <name>pace::CsvRecords</name>
    <message>
        <location filename="../recording/CsvRecords.cpp" line="+79"/>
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
    <name>pace::CurveMath</name>
    <message>
        <location filename="../setup/CurveMath.cpp" line="+26"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the cell&apos;s text as typed</extracomment>
        <translation>&apos;%1&apos; is geen geldige drijvendekommawaarde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Floating point overflow</source>
        <translation>Overloop bij drijvendekommaberekening</translation>
    </message>
</context>
<context>
    <name>pace::CurveText</name>
    <message>
        <location filename="../setup/CurveText.cpp" line="+38"/>
        <source>Nothing was pasted: the clipboard holds more than %1 characters, far more than the points of a curve.</source>
        <translation>Er is niets geplakt: het klembord bevat meer dan %1 tekens, veel meer dan de punten van een curve.</translation>
    </message>
</context>
<context>
    <name>pace::DemoPort</name>
    <message>
        <location filename="../sim/DemoPort.cpp" line="+31"/>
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
    <name>pace::Dialogs</name>
    <message>
        <location filename="../controls/Dialogs.cpp" line="+23"/>
        <source>%1 (now %2)</source>
        <extracomment>A folder picker&apos;s title: %1 what it asks for, %2 the folder chosen now.</extracomment>
        <translation>%1 (nu %2)</translation>
    </message>
</context>
<context>
    <name>pace::Display</name>
    <message>
        <location filename="../app/Display.cpp" line="+44"/>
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
    <name>pace::LanguageMenu</name>
    <message>
        <location filename="../window/LanguageMenu.cpp" line="+14"/>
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
<context>
    <name>pace::LinkTrace</name>
    <message>
        <location filename="../link/LinkTrace.cpp" line="+63"/>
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
    <name>pace::MonitorFiles</name>
    <message>
        <location filename="../monitor/MonitorFiles.cpp" line="+10"/>
        <source>Recordings (*.csv);;All files (*)</source>
        <extracomment>The file types in the file dialog; the patterns in brackets stay as they are.</extracomment>
        <translation>Opnamen (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record Session</source>
        <extracomment>The title of the file dialog of File, Record Session.</extracomment>
        <translation>Sessie opnemen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recordings (*.csv)</source>
        <extracomment>The file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>Opnamen (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sessions Folder</source>
        <extracomment>The title of the folder dialog of File, Sessions Folder.</extracomment>
        <translation>Sessiemap</translation>
    </message>
</context>
<context>
    <name>pace::MonitorRecordings</name>
    <message>
        <location filename="../monitor/MonitorRecordings.cpp" line="+53"/>
        <source>%1 is being replayed; record into another file.</source>
        <translation>%1 wordt afgespeeld; neem op in een ander bestand.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>standard output</source>
        <extracomment>In the recording line where --record - writes to standard output.</extracomment>
        <translation>standaarduitvoer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording</source>
        <extracomment>The recording line: &quot;Recording lap.csv — 0:01:05&quot;. Where the window is narrow this and the time make a line of their own, the file&apos;s name below: keep it short.</extracomment>
        <translation>Opname</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keeping this run</source>
        <extracomment>The recording line: &quot;Keeping this run in session-2026-06-01-1405.csv — 0:01:05&quot;. Where the window is narrow this and the time make a line of their own, the next words and the file&apos;s name below: keep it short.</extracomment>
        <translation>Sessie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in</source>
        <extracomment>The words before the file&apos;s name in &quot;Keeping this run in session….csv&quot;.</extracomment>
        <translation>wordt bewaard in</translation>
    </message>
</context>
<context>
    <name>pace::PictureExport</name>
    <message>
        <location filename="../monitor/plot/PictureExport.cpp" line="+75"/>
        <source>cannot write the picture %1: its name must end in .png or .svg</source>
        <translation>kan de afbeelding %1 niet schrijven: de naam moet eindigen op .png of .svg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot write the picture %1: this build writes PNG pictures only</source>
        <translation>kan de afbeelding %1 niet schrijven: deze versie van het programma schrijft alleen PNG-afbeeldingen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot write the picture %1: %2</source>
        <extracomment>The picture&apos;s file name, then why it cannot be written.</extracomment>
        <translation>kan de afbeelding %1 niet schrijven: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the picture could not be made</source>
        <translation>de afbeelding kon niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>pace::PlotDialogs</name>
    <message>
        <location filename="../monitor/plot/PlotDialogs.cpp" line="+11"/>
        <source>Compare With</source>
        <extracomment>The title of the file dialog of File, Compare With.</extracomment>
        <translation>Vergelijken met</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recordings (*.csv);;All files (*)</source>
        <extracomment>The file types in the file dialog; the patterns in brackets stay as they are.</extracomment>
        <translation>Opnamen (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PNG picture (*.png)</source>
        <extracomment>A file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SVG picture (*.svg)</source>
        <extracomment>A file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>SVG-afbeelding (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Picture</source>
        <extracomment>The title of the file dialog of File, Export Picture.</extracomment>
        <translation>Afbeelding exporteren</translation>
    </message>
</context>
<context>
    <name>pace::PlotWindow</name>
    <message>
        <location filename="../monitor/plot/PlotWindow.cpp" line="+42"/>
        <source>Wheel or + and -: zoom · drag across: zoom to that span · arrows, Shift+drag or middle drag: move · Ctrl+arrows: frame by frame · Home: the whole recording</source>
        <extracomment>The line under the chart while the pointer is elsewhere: the keys and the mouse.</extracomment>
        <translation>Scrollwiel of + en -: zoomen · over een stuk slepen: daarop inzoomen · pijltjestoetsen, Shift+slepen of slepen met de middelste knop: verschuiven · Ctrl+pijltjestoetsen: meting voor meting · Home: de hele opname</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 · left out at the end: %2</source>
        <extracomment>The summary, then what the recording holds at its end that could not be read.</extracomment>
        <translation>%1 · aan het eind weggelaten: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Summary of the recording compared</source>
        <translation>Samenvatting van de vergeleken opname</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value under the pointer</source>
        <translation>Waarde onder de muisaanwijzer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording %1</source>
        <extracomment>The window&apos;s name for a screen reader: the recording&apos;s file name.</extracomment>
        <translation>Opname %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <extracomment>The File menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Picture…</source>
        <translation>Afbeelding &amp;exporteren…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Com&amp;pare With…</source>
        <translation>&amp;Vergelijken met…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <extracomment>Closes the plot window.</extracomment>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <extracomment>The View menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Beeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset Zoom</source>
        <translation>Zoom he&amp;rstellen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Reading %1…</source>
        <extracomment>While the recording to compare with is read: its file name.</extracomment>
        <translation>%1 wordt gelezen…</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Throttle of %1</source>
        <extracomment>The legend&apos;s name of the throttle line of the recording compared: its file name.</extracomment>
        <translation>Gas van %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <extracomment>The recording compared: its file name, then its summary.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Throttle, brake and battery over time</source>
        <translation>Gas, rem en accu in de tijd</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+31"/>
        <source>Share of the time</source>
        <extracomment>The bars of the recording shown, in the legend while another is compared.
----------
The title of the axis of the bars&apos; heights.</extracomment>
        <translation>Aandeel van de tijd</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Where the throttle spends its time (each frame until the next, at most %1 ms)</source>
        <translation>Verdeling van de tijd over de gasstanden (elke meting tot de volgende, hoogstens %1 ms)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Throttle position (nearest point of the throttle curve)</source>
        <translation>Gasstand (dichtstbijzijnde punt van de gascurve)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Share of the time at each throttle position</source>
        <translation>Aandeel van de tijd bij elke gasstand</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 %: %2 % of the time, %3 % in %4</source>
        <extracomment>For a screen reader: a throttle band, the share of the time in it, and the same share in the recording compared (its file name).</extracomment>
        <translation>%1 %: %2 % van de tijd, %3 % in %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %: %2 % of the time</source>
        <extracomment>For a screen reader: a throttle band and the share of the time in it.</extracomment>
        <translation>%1 %: %2 % van de tijd</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time since the start (h:mm:ss)</source>
        <translation>Tijd sinds de start (h:mm:ss)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time since the start (s)</source>
        <translation>Tijd sinds de start (s)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>At %1 s: %2</source>
        <extracomment>The pointer&apos;s time in seconds, then what the recording shows there.</extracomment>
        <translation>Op %1 s: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At %1 s (%2): %3</source>
        <extracomment>The pointer&apos;s time in seconds and in hours, minutes and seconds, then what the recording shows there.</extracomment>
        <translation>Op %1 s (%2): %3</translation>
    </message>
</context>
<context>
    <name>pace::PortAdvice</name>
    <message>
        <location filename="../diagnosis/PortAdvice.cpp" line="+29"/>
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
        <location filename="../diagnosis/PortDiagnosis.cpp" line="+102"/>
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
        <location filename="../link/SerialPort.cpp" line="+9"/>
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
        <location filename="../app/PortReport.cpp" line="+55"/>
        <source>the system has not finished opening it in time</source>
        <translation>het systeem was niet op tijd klaar met openen</translation>
    </message>
</context>
<context>
    <name>pace::PortReportDialog</name>
    <message>
        <location filename="../window/PortReportDialog.h" line="+43"/>
        <source>Looking at the serial ports…</source>
        <translation>De seriële poorten worden bekeken…</translation>
    </message>
    <message>
        <location filename="../window/PortReportDialog.cpp" line="+28"/>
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
        <location filename="../app/ProgramSeams.cpp" line="+76"/>
        <source>No serial port found.</source>
        <translation>Geen seriële poort gevonden.</translation>
    </message>
</context>
<context>
    <name>pace::QtSerialPort</name>
    <message>
        <location filename="../link/QtSerialPort.cpp" line="+166"/>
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
        <location filename="../recording/RecordFile.cpp" line="+17"/>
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
    <message>
        <location line="+25"/>
        <source>replaying %1: %2</source>
        <translation>afspelen van %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>plotting %1: %2</source>
        <translation>grafiek van %1: %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordFormat</name>
    <message>
        <location filename="../recording/RecordFormat.cpp" line="+73"/>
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
        <location line="+27"/>
        <source>line %1 is blank and was left out</source>
        <translation>regel %1 is leeg en is weggelaten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines %1 to %2 are blank and were left out</source>
        <translation>de regels %1 tot en met %2 zijn leeg en zijn weggelaten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>line %1 is cut off (it has no line end) and was left out</source>
        <translation>regel %1 is afgebroken (zonder regeleinde) en is weggelaten</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <location filename="../recording/RecordFormat.h" line="+127"/>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordingPlotText</name>
    <message>
        <location filename="../recording/RecordingPlotText.cpp" line="+27"/>
        <source>%1 and others</source>
        <extracomment>A car, PIN or version read in the recording, when others were read too: &quot;car 3 and others&quot;.</extracomment>
        <translation>%1 en andere</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no battery reading</source>
        <translation>geen accumeting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>battery %1 first, %2 last</source>
        <translation>accu eerst %1, laatst %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 lowest</source>
        <extracomment>The battery&apos;s first and last reading, then its lowest: &quot;battery 33.75 V first, 38.57 V last, 16.88 V lowest&quot;.</extracomment>
        <translation>%1, laagst %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 frame</source>
        <translation>%1 meting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 metingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car %1</source>
        <translation>auto %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no car ID</source>
        <translation>geen auto-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN %1</source>
        <translation>pincode %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no PIN</source>
        <translation>geen pincode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>version %1</source>
        <translation>versie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no version</source>
        <translation>geen versie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lane-change press</source>
        <translation>baanwissel %1 keer ingedrukt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lane-change presses</source>
        <translation>baanwissel %1 keer ingedrukt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 without signal</source>
        <extracomment>The time of the recording without telemetry: &quot;2.8 s without signal&quot;.</extracomment>
        <translation>%1 zonder signaal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no signal</source>
        <extracomment>The pointer&apos;s line where the recording had no telemetry.</extracomment>
        <translation>geen signaal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frame</source>
        <extracomment>The pointer&apos;s line before the first frame or beyond a frame&apos;s hold.</extracomment>
        <translation>geen meting</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>pressed</source>
        <extracomment>The lane-change button held down, after &quot;lane change&quot;.</extracomment>
        <translation>ingedrukt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>released</source>
        <extracomment>The lane-change button let go, after &quot;lane change&quot;.</extracomment>
        <translation>losgelaten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>throttle %1, brake %2, lane change %3</source>
        <extracomment>The pointer&apos;s line: positions as &quot;128 (50 %)&quot;, then the lane-change button&apos;s state.</extracomment>
        <translation>gas %1, rem %2, baanwissel %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, battery %2</source>
        <extracomment>The pointer&apos;s line with the battery&apos;s reading: &quot;throttle …, battery 38.57 V&quot;.</extracomment>
        <translation>%1, accu %2</translation>
    </message>
</context>
<context>
    <name>pace::SendRecord</name>
    <message>
        <location filename="../setupfiles/SendRecord.cpp" line="+115"/>
        <source>In the part of %1 that was read, 1 line is damaged and was skipped.</source>
        <extracomment>%1 names the record of sends</extracomment>
        <translation>In het gelezen deel van het %1 is 1 regel beschadigd en overgeslagen.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In the part of %1 that was read, %n lines are damaged and were skipped.</source>
        <translation>
            <numerusform>In het gelezen deel van het %1 is %n regel beschadigd en overgeslagen.</numerusform>
            <numerusform>In het gelezen deel van het %1 zijn %n regels beschadigd en overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 of %2 is damaged and was skipped.</source>
        <extracomment>%1 is the line&apos;s number, %2 names the record of sends</extracomment>
        <translation>Regel %1 van het %2 is beschadigd en overgeslagen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lines %1 and %2 of %3 are damaged and were skipped.</source>
        <extracomment>%1 lists line numbers (&quot;3, 8&quot;), %2 is the last one, %3 names the record of sends</extracomment>
        <translation>Regels %1 en %2 van het %3 zijn beschadigd en overgeslagen.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 lines of %2 are damaged and were skipped: lines %3 and %n more.</source>
        <extracomment>%1 counts the damaged lines, %2 names the record of sends, %3 lists the first lines&apos; numbers (&quot;3, 8, 12, 13, 20&quot;), %n counts the others</extracomment>
        <translation>
            <numerusform>%1 regels van het %2 zijn beschadigd en overgeslagen: regels %3 en nog %n.</numerusform>
            <numerusform>%1 regels van het %2 zijn beschadigd en overgeslagen: regels %3 en nog %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>the record of sends %1</source>
        <translation>verzendlogboek %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its folder cannot be made</source>
        <translation>de map ervan kan niet worden gemaakt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The send went out, but %1 could not be written: %2.</source>
        <translation>De verzending is gelukt, maar het %1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 could not be read: %2.</source>
        <translation>Het %1 kon niet worden gelezen: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than %2: only its end was read.</source>
        <translation>Het %1 is groter dan %2: alleen het einde is gelezen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The throttle could not be taken out of %1: %2.</source>
        <translation>De handregelaar kon niet uit het %1 worden gehaald: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is writing it</source>
        <translation>een ander programma schrijft erin</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its lock file %1 cannot be made</source>
        <translation>het vergrendelbestand %1 kan niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>pace::SessionKeeper</name>
    <message>
        <location filename="../monitor/SessionKeeper.cpp" line="+50"/>
        <source>cannot create the sessions folder %1</source>
        <translation>kan de sessiemap %1 niet aanmaken</translation>
    </message>
</context>
<context>
    <name>pace::SetupChecks</name>
    <message>
        <location filename="../setupfiles/SetupChecks.cpp" line="+72"/>
        <source>car ID %1 is not between %2 and %3</source>
        <translation>auto-ID %1 ligt niet tussen %2 en %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car ID %1 is not a whole number between %2 and %3</source>
        <translation>auto-ID %1 is geen geheel getal tussen %2 en %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN %1 is not between %2 and %3</source>
        <translation>PIN %1 ligt niet tussen %2 en %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN %1 is not a whole number between %2 and %3</source>
        <translation>PIN %1 is geen geheel getal tussen %2 en %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>curve number %1 is not between %2 and %3</source>
        <translation>curvenummer %1 ligt niet tussen %2 en %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve number %1 is not a whole number between %2 and %3</source>
        <translation>curvenummer %1 is geen geheel getal tussen %2 en %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>curve %1, the point at %2 %: %3 is not between 0 and 100</source>
        <extracomment>%2 is the throttle position of the point in percent, %3 the point&apos;s value</extracomment>
        <translation>curve %1, het punt bij %2 %: %3 ligt niet tussen 0 en 100</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the driver name is not valid UTF-8 text</source>
        <translation>de coureursnaam is geen geldige UTF-8-tekst</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the driver name&apos;s byte %1 (%2) does not stand for its character %1</source>
        <extracomment>%1 counts the bytes and the characters from 1, %2 is the byte&apos;s value</extracomment>
        <translation>byte %1 (%2) van de coureursnaam staat niet voor teken %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the driver name has %1 characters but %2 bytes</source>
        <translation>de coureursnaam heeft %1 tekens maar %2 bytes</translation>
    </message>
</context>
<context>
    <name>pace::SetupDialogs</name>
    <message>
        <location filename="../setup/SetupDialogs.cpp" line="+12"/>
        <source>Throttle setups (*.%1)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.%1)&quot; as it is</extracomment>
        <translation>Instellingen van handregelaars (*.%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Setup</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Setup As</source>
        <translation>Instellingen opslaan als</translation>
    </message>
</context>
<context>
    <name>pace::SetupFile</name>
    <message>
        <location filename="../setupfiles/SetupFile.cpp" line="+34"/>
        <source>The file %1 cannot be opened as a setup: %2.</source>
        <translation>Het bestand %1 kan niet als instellingen worden geopend: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>it is empty</source>
        <translation>het is leeg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 at character %2</source>
        <extracomment>%1 is the JSON reader&apos;s own reason, %2 a count of characters from the start</extracomment>
        <translation>%1 bij teken %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it holds no JSON object</source>
        <translation>het bevat geen JSON-object</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not a throttle setup (no format &quot;%1&quot;)</source>
        <translation>het zijn geen instellingen van een handregelaar (geen formaat ‘%1’)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its version is not a whole number from 1 on</source>
        <translation>de versie is geen geheel getal vanaf 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was made by a newer version (%1) than this program reads (%2)</source>
        <translation>het is gemaakt door een nieuwere versie (%1) dan dit programma kan lezen (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the setup file %1</source>
        <translation>instellingenbestand %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>not a list</source>
        <translation>geen lijst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, entry %2</source>
        <extracomment>%1 is the file&apos;s key &quot;curves&quot;, which stays as it is</extracomment>
        <translation>%1, item %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not an object</source>
        <translation>geen object</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>curve %1 is given twice</source>
        <translation>curve %1 staat er twee keer in</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+6"/>
        <source>it is larger than %1 bytes</source>
        <translation>het is groter dan %1 bytes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The setup file %1 could not be written: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Het instellingenbestand %1 kon niet worden geschreven: %2.</translation>
    </message>
</context>
<context>
    <name>pace::SetupJson</name>
    <message>
        <location filename="../setupfiles/SetupJson.cpp" line="+18"/>
        <source>missing</source>
        <translation>ontbreekt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a number</source>
        <translation>geen getal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a whole number</source>
        <translation>%1 is geen geheel getal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not a text</source>
        <translation>geen tekst</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an object</source>
        <translation>geen object</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a date</source>
        <translation>geen datum</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not bytes in hexadecimal</source>
        <translation>geen bytes in hexadecimale notatie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>not a list of %1 numbers</source>
        <translation>geen lijst van %1 getallen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the point at %1 % is not a number</source>
        <translation>het punt bij %1 % is geen getal</translation>
    </message>
</context>
<context>
    <name>pace::SystemFile</name>
    <message>
        <location filename="../recording/SystemFile_unix.cpp" line="+45"/>
        <source>it is a pipe that no program reads</source>
        <translation>het is een pipe die door geen programma wordt gelezen</translation>
    </message>
    <message>
        <location filename="../recording/SystemFile_win.cpp" line="+64"/>
        <source>there is no standard output</source>
        <translation>er is geen standaarduitvoer</translation>
    </message>
</context>
<context>
    <name>pace::ThrottleSetup</name>
    <message>
        <location filename="../setupfiles/ThrottleSetup.cpp" line="+78"/>
        <source>In %1, line %2: %3.</source>
        <extracomment>%1 names where the setup came from (&quot;the setup file …&quot;, &quot;the record of sends …&quot;), %3 what is wrong</extracomment>
        <translation>In het %1, regel %2: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1: %2.</source>
        <extracomment>%1 names where the setup came from (&quot;the setup file …&quot;, &quot;the window&quot;), %2 what is wrong</extracomment>
        <translation>In het %1: %2.</translation>
    </message>
</context>
<context>
    <name>pace::TimeChart</name>
    <message>
        <location filename="../monitor/plot/TimeChart.cpp" line="+261"/>
        <source>No signal</source>
        <extracomment>The legend&apos;s name of the grey spans where the recording had no telemetry.</extracomment>
        <translation>Geen signaal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Throttle</source>
        <extracomment>The legend&apos;s name of the throttle position&apos;s line.</extracomment>
        <translation>Gas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brake</source>
        <extracomment>The legend&apos;s name of the brake position&apos;s line.</extracomment>
        <translation>Rem</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Battery (V)</source>
        <translation>Accu (V)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Lane change</source>
        <extracomment>The legend&apos;s name of the marks where the lane-change button was pressed.</extracomment>
        <translation>Baanwissel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <extracomment>The legend&apos;s name of the marks where monitoring was started.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <extracomment>The legend&apos;s name of the marks where monitoring was stopped.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lost</source>
        <extracomment>The legend&apos;s name of the marks where the transceiver was lost.</extracomment>
        <translation>Verloren</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Throttle and brake (0-255, as recorded)</source>
        <translation>Gas en rem (0-255, zoals opgenomen)</translation>
    </message>
</context>
<context>
    <name>pace::TraceFile</name>
    <message>
        <location filename="../app/TraceFile.cpp" line="+58"/>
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
        <location filename="../window/TransceiverWindow.cpp" line="+91"/>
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
        <location line="+7"/>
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
        <location filename="../window/UserGuideWindow.h" line="+17"/>
        <source>User Guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <location filename="../window/UserGuideWindow.cpp" line="+23"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>pace::WholeFile</name>
    <message>
        <location filename="../setupfiles/WholeFile.cpp" line="+29"/>
        <source>it could not be written whole</source>
        <translation>het kon niet volledig worden geschreven</translation>
    </message>
</context>
</TS>
