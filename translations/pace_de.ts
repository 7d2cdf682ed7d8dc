<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TSetupMain::SentToThrottles</name>
    <message>
        <location filename="../setup/SentToThrottles.cpp" line="+40"/>
        <source>%1   (Min %2, Max %3, Shape %4)</source>
        <extracomment>%1 lists the curve&apos;s eleven points</extracomment>
        <translation>%1   (Min %2, Max %3, Form %4)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>car %1 PIN %2.%3</source>
        <extracomment>A file name: no characters that file names cannot hold; %3 is the files&apos; suffix</extracomment>
        <translation>Auto %1 PIN %2.%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ID and PIN</source>
        <translation>ID und PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car %1, PIN %2</source>
        <translation>Auto %1, PIN %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Curve %1</source>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Throttles this PC has sent to:</source>
        <translation>&amp;Handregler, an die dieser PC gesendet hat:</translation>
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
        <translation>Fahrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Send</source>
        <translation>Zuletzt gesendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throttles</source>
        <translation>Handregler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What it holds, as far as this PC knows:</source>
        <translation>&amp;Was er enthält, soweit dieser PC es weiß:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What it holds</source>
        <translation>Was er enthält</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Put in the Window</source>
        <translation>Ins &amp;Fenster übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send &amp;All…</source>
        <translation>&amp;Alles senden…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save as Setup File…</source>
        <translation>Als Einstellungsdatei &amp;speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forget…</source>
        <translation>&amp;Vergessen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send All progress</source>
        <translation>Fortschritt von „Alles senden“</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Typed as “%1”</source>
        <translation>Eingegeben als „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record of sends</source>
        <translation>Sendeprotokoll</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>%1 of %2 sent</source>
        <extracomment>How far Send All has come, as &quot;3 of 12 sent&quot;</extracomment>
        <translation>%1 von %2 gesendet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take %1 out of this list? The file stays as it is.</source>
        <translation>%1 aus dieser Liste nehmen? Die Datei selbst bleibt, wie sie ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Forget every send to car %1 with PIN %2? The record of sends keeps nothing of it after this.</source>
        <translation>Alle Sendungen an Auto %1 mit PIN %2 vergessen? Das Sendeprotokoll behält danach nichts davon.</translation>
    </message>
    <message>
        <location filename="../setup/SentToThrottles.h" line="+22"/>
        <source>Sent to Throttles</source>
        <translation>An Handregler gesendet</translation>
    </message>
</context>
<context>
    <name>TSetupMain::TForm1</name>
    <message>
        <location filename="../setup/TSetupMain.cpp" line="+139"/>
        <source>Port</source>
        <extracomment>The name a screen reader gives the box that shows the transceiver&apos;s port</extracomment>
        <translation>Port</translation>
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
        <translation>Fahrer:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Driver</source>
        <translation>Fahrer</translation>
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
        <translation>Fahrer senden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send ID &amp;&amp; PIN</source>
        <extracomment>A designed button that sends the car ID and PIN: short; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;</extracomment>
        <translation>ID &amp;&amp; PIN senden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Throttle Curve %</source>
        <extracomment>A designed label above the curve number and the grid of the curve&apos;s points in percent</extracomment>
        <translation>Gaskurve %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Throttle Curve</source>
        <translation>Gaskurve</translation>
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
        <translation>Form:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Curve</source>
        <extracomment>A narrow designed button that computes the curve from Min, Max and Shape: one short word</extracomment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send Throttle Curve</source>
        <extracomment>A designed button that sends the curve shown: short</extracomment>
        <translation>Kurve senden</translation>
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
        <translation>Der Handregler erhält „%1“: Ein Zeichen, das er nicht anzeigen kann, wird als „?“ gesendet.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Throttle Position</source>
        <extracomment>The chart&apos;s axis of how far the throttle&apos;s trigger is pulled</extracomment>
        <translation>Reglerstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motor Drive</source>
        <extracomment>The chart&apos;s axis of the power the car&apos;s motor gets</extracomment>
        <translation>Motorleistung</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>%1 copies the curve, %2 pastes a curve</source>
        <extracomment>%1 and %2 are the keys, as &quot;Ctrl+Shift+C&quot; and &quot;Ctrl+Shift+V&quot;</extracomment>
        <translation>%1 kopiert die Kurve, %2 fügt eine Kurve ein</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>1 value was left out: the curve has no more points.</source>
        <translation>1 Wert wurde weggelassen: Die Kurve hat nicht mehr Punkte.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n values were left out: the curve has no more points.</source>
        <translation>
            <numerusform>%n Wert wurde weggelassen: Die Kurve hat nicht mehr Punkte.</numerusform>
            <numerusform>%n Werte wurden weggelassen: Die Kurve hat nicht mehr Punkte.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../setup/TSetupMain.h" line="+46"/>
        <source>PIN must be between 0 and 9999 Inclusive</source>
        <translation>Die PIN muss zwischen 0 und 9999 liegen (einschließlich)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN Range Error</source>
        <translation>PIN außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve Points must be between 0 and 100% Inclusive</source>
        <translation>Die Kurvenpunkte müssen zwischen 0 und 100 % liegen (einschließlich)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve Point Range Error</source>
        <translation>Kurvenpunkt außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Curve</source>
        <translation>Kurve kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste Curve</source>
        <translation>Kurve einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Setup As</source>
        <translation>Einstellungen speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Setup</source>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a car ID from 1 to 24 first: a setup file names its throttle by its car ID and PIN.</source>
        <translation>Wählen Sie zuerst eine Auto-ID von 1 bis 24: Eine Einstellungsdatei benennt ihren Handregler nach Auto-ID und PIN.</translation>
    </message>
    <message>
        <location filename="../setup/TSetupMainSetups.cpp" line="+65"/>
        <source>the window</source>
        <extracomment>Where a setup came from, as in &quot;In the window: PIN 10000 is not between 0 and 9999.&quot;</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put in the Window</source>
        <translation>Ins Fenster übernehmen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Put in the window: car %1 with PIN %2, the name “%3” and curve %4.</source>
        <translation>Ins Fenster übernommen: Auto %1 mit PIN %2, der Name „%3“ und Kurve %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put in the window: car %1 with PIN %2 and the name “%3”.</source>
        <translation>Ins Fenster übernommen: Auto %1 mit PIN %2 und der Name „%3“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put in the window: car %1 with PIN %2 and curve %3.</source>
        <translation>Ins Fenster übernommen: Auto %1 mit PIN %2 und Kurve %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put in the window: car %1 with PIN %2.</source>
        <translation>Ins Fenster übernommen: Auto %1 mit PIN %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 It was taken off Recent Setups.</source>
        <extracomment>%1 says why the file cannot be opened (a whole sentence)</extracomment>
        <translation>%1 Sie wurde aus „Zuletzt verwendet“ entfernt.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The record of sends has nothing sent to car %1 with PIN %2.</source>
        <translation>Das Sendeprotokoll enthält nichts, was an Auto %1 mit PIN %2 gesendet wurde.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Setup…</source>
        <translation>Einstellungsdatei ö&amp;ffnen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Setup As…</source>
        <translation>Einstellungen &amp;speichern unter…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Recent Setups</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Th&amp;rottle</source>
        <translation>&amp;Regler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sent to &amp;Throttles…</source>
        <translation>An Handregler &amp;gesendet…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send &amp;All…</source>
        <translation>&amp;Alles senden…</translation>
    </message>
</context>
<context>
    <name>TSetupMain::ThrottleSender</name>
    <message>
        <location filename="../setup/ThrottleSender.cpp" line="+61"/>
        <source>%1 of %2: the driver name “%3”, to car %4 with PIN %5.</source>
        <extracomment>Before one send of Send All: &quot;3 of 12: ...&quot;; %4 and %5 name the throttle</extracomment>
        <translation>%1 von %2: der Fahrername „%3“, an Auto %4 mit PIN %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2: curve %3, to car %4 with PIN %5.</source>
        <translation>%1 von %2: Kurve %3, an Auto %4 mit PIN %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2: the car ID %3 and PIN %4, to car %3 with PIN %4.</source>
        <extracomment>The car ID and PIN sent are also the ones the throttle is named by</extracomment>
        <translation>%1 von %2: die Auto-ID %3 und PIN %4, an Auto %3 mit PIN %4.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location filename="../setup/ThrottleSender.h" line="+26"/>
        <source>Select Configure from Throttle Menu, Then Press LC</source>
        <extracomment>The throttle&apos;s own menu words (&quot;Configure&quot;) and its button &quot;LC&quot; stay as the throttle shows them</extracomment>
        <translation>Wählen Sie im Menü des Handreglers „Configure“ und drücken Sie dann LC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Setup Throttle</source>
        <translation>Handregler einstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No transceiver connected</source>
        <translation>Kein Transceiver angeschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The transceiver did not take the data in time</source>
        <translation>Der Transceiver hat die Daten nicht rechtzeitig angenommen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send All</source>
        <translation>Alles senden</translation>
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
        <translation>Bremse</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>No Signal</source>
        <extracomment>Shown while no telemetry comes; 80 pixels up to &quot;Throttle&quot;.</extracomment>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+39"/>
        <source>Version</source>
        <extracomment>The caption of the throttle&apos;s firmware version box.
----------
The version box&apos;s name for a screen reader.</extracomment>
        <translation>Version</translation>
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
        <translation>Spurwechsel</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Port</source>
        <extracomment>The name for a screen reader of the box that shows the serial port being probed.</extracomment>
        <translation>Port</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Pressed</source>
        <extracomment>For a screen reader: the lane-change button held down.</extracomment>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Released</source>
        <extracomment>For a screen reader: the lane-change button let go.</extracomment>
        <translation>Losgelassen</translation>
    </message>
    <message>
        <location filename="../monitor/TTMainFile.cpp" line="+51"/>
        <source>Replay Recording</source>
        <extracomment>The title of File, Replay Recording&apos;s file dialog and box.</extracomment>
        <translation>Aufzeichnung wiedergeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Plot Recording</source>
        <extracomment>The title of File, Plot Recording&apos;s file dialog and box.</extracomment>
        <translation>Diagramm einer Aufzeichnung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <extracomment>The File menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keep Every Session</source>
        <extracomment>Records each run from Start to Close into a file of its own in the sessions folder.</extracomment>
        <translation>&amp;Jede Sitzung speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions &amp;Folder…</source>
        <translation>Sitzungs&amp;ordner…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Repl&amp;ay Recording…</source>
        <extracomment>Plays a recording in the demo transceiver.</extracomment>
        <translation>Aufzeichnung &amp;wiedergeben…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Plot Recording…</source>
        <translation>&amp;Diagramm einer Aufzeichnung…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R&amp;ecent Recordings</source>
        <translation>&amp;Letzte Aufzeichnungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recording</source>
        <extracomment>The name for a screen reader of the line below the window that says what is recorded.</extracomment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Record Session…</source>
        <translation>Sitzung &amp;aufzeichnen…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop Recording</source>
        <translation>Aufzeichnung &amp;stoppen</translation>
    </message>
</context>
<context>
    <name>pace::AnsiCodePage</name>
    <message>
        <location filename="../setup/AnsiCodePage_unix.cpp" line="+21"/>
        <source>The Windows-1252 code page is not available</source>
        <translation>Die Codepage Windows-1252 ist nicht verfügbar</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../setup/AnsiCodePage_win.cpp" line="+29"/>
        <location line="+21"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>Code page conversion failed</source>
        <translation>Die Umwandlung in die Codepage ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>pace::CommandLine</name>
    <message>
        <location filename="../app/CommandLine.h" line="+25"/>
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
        <location filename="../app/CommandLine.cpp" line="+56"/>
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
        <location filename="../app/MonitorCommandLine.cpp" line="+16"/>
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
        <location filename="../app/pacecfg_main.cpp" line="+24"/>
        <source>A setup file (.pacesetup) to open in the Sent to Throttles window, as File &gt; Open Setup opens one: the window opens, and a file that cannot be opened is said in a box there.</source>
        <translation>Eine Einstellungsdatei (.pacesetup), die im Fenster der an die Handregler gesendeten Einstellungen geöffnet wird, wie es das Menü Datei tut: Das Fenster öffnet sich, und eine Datei, die sich nicht öffnen lässt, wird dort in einem Meldungsfenster genannt.</translation>
    </message>
</context>
<context>
    <name>pace::CsvRecords</name>
    <message>
        <location filename="../recording/CsvRecords.cpp" line="+79"/>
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
    <name>pace::CurveMath</name>
    <message>
        <location filename="../setup/CurveMath.cpp" line="+26"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the cell&apos;s text as typed</extracomment>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>pace::CurveText</name>
    <message>
        <location filename="../setup/CurveText.cpp" line="+38"/>
        <source>Nothing was pasted: the clipboard holds more than %1 characters, far more than the points of a curve.</source>
        <translation>Nichts wurde eingefügt: Die Zwischenablage enthält mehr als %1 Zeichen, weit mehr als die Punkte einer Kurve.</translation>
    </message>
</context>
<context>
    <name>pace::DemoPort</name>
    <message>
        <location filename="../sim/DemoPort.cpp" line="+31"/>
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
    <name>pace::Dialogs</name>
    <message>
        <location filename="../controls/Dialogs.cpp" line="+23"/>
        <source>%1 (now %2)</source>
        <extracomment>A folder picker&apos;s title: %1 what it asks for, %2 the folder chosen now.</extracomment>
        <translation>%1 (jetzt %2)</translation>
    </message>
</context>
<context>
    <name>pace::Display</name>
    <message>
        <location filename="../app/Display.cpp" line="+44"/>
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
    <name>pace::LanguageMenu</name>
    <message>
        <location filename="../window/LanguageMenu.cpp" line="+14"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The language you chose takes effect the next time you start the program.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>pace::LinkTrace</name>
    <message>
        <location filename="../link/LinkTrace.cpp" line="+63"/>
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
    <name>pace::MonitorFiles</name>
    <message>
        <location filename="../monitor/MonitorFiles.cpp" line="+10"/>
        <source>Recordings (*.csv);;All files (*)</source>
        <extracomment>The file types in the file dialog; the patterns in brackets stay as they are.</extracomment>
        <translation>Aufzeichnungen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record Session</source>
        <extracomment>The title of the file dialog of File, Record Session.</extracomment>
        <translation>Sitzung aufzeichnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recordings (*.csv)</source>
        <extracomment>The file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>Aufzeichnungen (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sessions Folder</source>
        <extracomment>The title of the folder dialog of File, Sessions Folder.</extracomment>
        <translation>Sitzungsordner</translation>
    </message>
</context>
<context>
    <name>pace::MonitorRecordings</name>
    <message>
        <location filename="../monitor/MonitorRecordings.cpp" line="+53"/>
        <source>%1 is being replayed; record into another file.</source>
        <translation>%1 wird gerade wiedergegeben; zeichnen Sie in eine andere Datei auf.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>standard output</source>
        <extracomment>In the recording line where --record - writes to standard output.</extracomment>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording</source>
        <extracomment>The recording line: &quot;Recording lap.csv — 0:01:05&quot;. Where the window is narrow this and the time make a line of their own, the file&apos;s name below: keep it short.</extracomment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keeping this run</source>
        <extracomment>The recording line: &quot;Keeping this run in session-2026-06-01-1405.csv — 0:01:05&quot;. Where the window is narrow this and the time make a line of their own, the next words and the file&apos;s name below: keep it short.</extracomment>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in</source>
        <extracomment>The words before the file&apos;s name in &quot;Keeping this run in session….csv&quot;.</extracomment>
        <translation>wird gespeichert in</translation>
    </message>
</context>
<context>
    <name>pace::PictureExport</name>
    <message>
        <location filename="../monitor/plot/PictureExport.cpp" line="+75"/>
        <source>cannot write the picture %1: its name must end in .png or .svg</source>
        <translation>das Bild %1 kann nicht geschrieben werden: sein Name muss auf .png oder .svg enden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot write the picture %1: this build writes PNG pictures only</source>
        <translation>das Bild %1 kann nicht geschrieben werden: diese Ausgabe des Programms schreibt nur PNG-Bilder</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot write the picture %1: %2</source>
        <extracomment>The picture&apos;s file name, then why it cannot be written.</extracomment>
        <translation>das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the picture could not be made</source>
        <translation>das Bild konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>pace::PlotDialogs</name>
    <message>
        <location filename="../monitor/plot/PlotDialogs.cpp" line="+11"/>
        <source>Compare With</source>
        <extracomment>The title of the file dialog of File, Compare With.</extracomment>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recordings (*.csv);;All files (*)</source>
        <extracomment>The file types in the file dialog; the patterns in brackets stay as they are.</extracomment>
        <translation>Aufzeichnungen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PNG picture (*.png)</source>
        <extracomment>A file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SVG picture (*.svg)</source>
        <extracomment>A file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Picture</source>
        <extracomment>The title of the file dialog of File, Export Picture.</extracomment>
        <translation>Bild exportieren</translation>
    </message>
</context>
<context>
    <name>pace::PlotWindow</name>
    <message>
        <location filename="../monitor/plot/PlotWindow.cpp" line="+42"/>
        <source>Wheel or + and -: zoom · drag across: zoom to that span · arrows, Shift+drag or middle drag: move · Ctrl+arrows: frame by frame · Home: the whole recording</source>
        <extracomment>The line under the chart while the pointer is elsewhere: the keys and the mouse.</extracomment>
        <translation>Mausrad oder + und -: zoomen · über eine Spanne ziehen: auf sie zoomen · Pfeiltasten, Umschalt+Ziehen oder Ziehen mit der mittleren Taste: verschieben · Strg+Pfeiltasten: Messwert für Messwert · Pos1: die ganze Aufzeichnung</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 · left out at the end: %2</source>
        <extracomment>The summary, then what the recording holds at its end that could not be read.</extracomment>
        <translation>%1 · am Ende ausgelassen: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Summary of the recording compared</source>
        <translation>Zusammenfassung der verglichenen Aufzeichnung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value under the pointer</source>
        <translation>Wert unter dem Mauszeiger</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording %1</source>
        <extracomment>The window&apos;s name for a screen reader: the recording&apos;s file name.</extracomment>
        <translation>Aufzeichnung %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <extracomment>The File menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Picture…</source>
        <translation>Bild &amp;exportieren…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Com&amp;pare With…</source>
        <translation>&amp;Vergleichen mit…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <extracomment>Closes the plot window.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <extracomment>The View menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset Zoom</source>
        <translation>Zoom &amp;zurücksetzen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Reading %1…</source>
        <extracomment>While the recording to compare with is read: its file name.</extracomment>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Throttle of %1</source>
        <extracomment>The legend&apos;s name of the throttle line of the recording compared: its file name.</extracomment>
        <translation>Gas von %1</translation>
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
        <translation>Gas, Bremse und Akku im Zeitverlauf</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+31"/>
        <source>Share of the time</source>
        <extracomment>The bars of the recording shown, in the legend while another is compared.
----------
The title of the axis of the bars&apos; heights.</extracomment>
        <translation>Anteil der Zeit</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Where the throttle spends its time (each frame until the next, at most %1 ms)</source>
        <translation>Verteilung der Zeit auf die Gasstellungen (jeder Messwert bis zum nächsten, höchstens %1 ms)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Throttle position (nearest point of the throttle curve)</source>
        <translation>Gasstellung (nächster Punkt der Gaskurve)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Share of the time at each throttle position</source>
        <translation>Anteil der Zeit bei jeder Gasstellung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 %: %2 % of the time, %3 % in %4</source>
        <extracomment>For a screen reader: a throttle band, the share of the time in it, and the same share in the recording compared (its file name).</extracomment>
        <translation>%1 %: %2 % der Zeit, %3 % in %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %: %2 % of the time</source>
        <extracomment>For a screen reader: a throttle band and the share of the time in it.</extracomment>
        <translation>%1 %: %2 % der Zeit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time since the start (h:mm:ss)</source>
        <translation>Zeit seit dem Start (h:mm:ss)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time since the start (s)</source>
        <translation>Zeit seit dem Start (s)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>At %1 s: %2</source>
        <extracomment>The pointer&apos;s time in seconds, then what the recording shows there.</extracomment>
        <translation>Bei %1 s: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At %1 s (%2): %3</source>
        <extracomment>The pointer&apos;s time in seconds and in hours, minutes and seconds, then what the recording shows there.</extracomment>
        <translation>Bei %1 s (%2): %3</translation>
    </message>
</context>
<context>
    <name>pace::PortAdvice</name>
    <message>
        <location filename="../diagnosis/PortAdvice.cpp" line="+29"/>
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
        <location filename="../diagnosis/PortDiagnosis.cpp" line="+102"/>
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
        <location filename="../link/SerialPort.cpp" line="+9"/>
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
        <location filename="../app/PortReport.cpp" line="+55"/>
        <source>the system has not finished opening it in time</source>
        <translation>das System hat das Öffnen nicht rechtzeitig abgeschlossen</translation>
    </message>
</context>
<context>
    <name>pace::PortReportDialog</name>
    <message>
        <location filename="../window/PortReportDialog.h" line="+43"/>
        <source>Looking at the serial ports…</source>
        <translation>Die seriellen Anschlüsse werden geprüft…</translation>
    </message>
    <message>
        <location filename="../window/PortReportDialog.cpp" line="+28"/>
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
        <location filename="../app/ProgramSeams.cpp" line="+76"/>
        <source>No serial port found.</source>
        <translation>Kein serieller Anschluss gefunden.</translation>
    </message>
</context>
<context>
    <name>pace::QtSerialPort</name>
    <message>
        <location filename="../link/QtSerialPort.cpp" line="+166"/>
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
        <location filename="../recording/RecordFile.cpp" line="+17"/>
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
    <message>
        <location line="+25"/>
        <source>replaying %1: %2</source>
        <translation>Wiedergabe von %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>plotting %1: %2</source>
        <translation>Diagramm von %1: %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordFormat</name>
    <message>
        <location filename="../recording/RecordFormat.cpp" line="+73"/>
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
        <location line="+27"/>
        <source>line %1 is blank and was left out</source>
        <translation>Zeile %1 ist leer und wurde ausgelassen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines %1 to %2 are blank and were left out</source>
        <translation>die Zeilen %1 bis %2 sind leer und wurden ausgelassen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>line %1 is cut off (it has no line end) and was left out</source>
        <translation>Zeile %1 ist abgeschnitten (ohne Zeilenende) und wurde ausgelassen</translation>
    </message>
    <message>
        <location line="+9"/>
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
        <location filename="../recording/RecordFormat.h" line="+127"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordingPlotText</name>
    <message>
        <location filename="../recording/RecordingPlotText.cpp" line="+27"/>
        <source>%1 and others</source>
        <extracomment>A car, PIN or version read in the recording, when others were read too: &quot;car 3 and others&quot;.</extracomment>
        <translation>%1 und andere</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no battery reading</source>
        <translation>kein Akkuwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>battery %1 first, %2 last</source>
        <translation>Akku zuerst %1, zuletzt %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 lowest</source>
        <extracomment>The battery&apos;s first and last reading, then its lowest: &quot;battery 33.75 V first, 38.57 V last, 16.88 V lowest&quot;.</extracomment>
        <translation>%1, am niedrigsten %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 frame</source>
        <translation>%1 Messwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 Messwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no car ID</source>
        <translation>keine Auto-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN %1</source>
        <translation>PIN %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no PIN</source>
        <translation>keine PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no version</source>
        <translation>keine Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lane-change press</source>
        <translation>Spurwechsel %1-mal gedrückt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lane-change presses</source>
        <translation>Spurwechsel %1-mal gedrückt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 without signal</source>
        <extracomment>The time of the recording without telemetry: &quot;2.8 s without signal&quot;.</extracomment>
        <translation>%1 ohne Signal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no signal</source>
        <extracomment>The pointer&apos;s line where the recording had no telemetry.</extracomment>
        <translation>kein Signal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frame</source>
        <extracomment>The pointer&apos;s line before the first frame or beyond a frame&apos;s hold.</extracomment>
        <translation>kein Messwert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>pressed</source>
        <extracomment>The lane-change button held down, after &quot;lane change&quot;.</extracomment>
        <translation>gedrückt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>released</source>
        <extracomment>The lane-change button let go, after &quot;lane change&quot;.</extracomment>
        <translation>losgelassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>throttle %1, brake %2, lane change %3</source>
        <extracomment>The pointer&apos;s line: positions as &quot;128 (50 %)&quot;, then the lane-change button&apos;s state.</extracomment>
        <translation>Gas %1, Bremse %2, Spurwechsel %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, battery %2</source>
        <extracomment>The pointer&apos;s line with the battery&apos;s reading: &quot;throttle …, battery 38.57 V&quot;.</extracomment>
        <translation>%1, Akku %2</translation>
    </message>
</context>
<context>
    <name>pace::SendRecord</name>
    <message>
        <location filename="../setupfiles/SendRecord.cpp" line="+115"/>
        <source>In the part of %1 that was read, 1 line is damaged and was skipped.</source>
        <extracomment>%1 names the record of sends</extracomment>
        <translation>Im gelesenen Teil von %1 ist 1 Zeile beschädigt und wurde übersprungen.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In the part of %1 that was read, %n lines are damaged and were skipped.</source>
        <translation>
            <numerusform>Im gelesenen Teil von %1 ist %n Zeile beschädigt und wurde übersprungen.</numerusform>
            <numerusform>Im gelesenen Teil von %1 sind %n Zeilen beschädigt und wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 of %2 is damaged and was skipped.</source>
        <extracomment>%1 is the line&apos;s number, %2 names the record of sends</extracomment>
        <translation>Zeile %1 im %2 ist beschädigt und wurde übersprungen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lines %1 and %2 of %3 are damaged and were skipped.</source>
        <extracomment>%1 lists line numbers (&quot;3, 8&quot;), %2 is the last one, %3 names the record of sends</extracomment>
        <translation>Die Zeilen %1 und %2 im %3 sind beschädigt und wurden übersprungen.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 lines of %2 are damaged and were skipped: lines %3 and %n more.</source>
        <extracomment>%1 counts the damaged lines, %2 names the record of sends, %3 lists the first lines&apos; numbers (&quot;3, 8, 12, 13, 20&quot;), %n counts the others</extracomment>
        <translation>
            <numerusform>%1 Zeilen im %2 sind beschädigt und wurden übersprungen: die Zeilen %3 und %n weitere.</numerusform>
            <numerusform>%1 Zeilen im %2 sind beschädigt und wurden übersprungen: die Zeilen %3 und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>the record of sends %1</source>
        <translation>Sendeprotokoll %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The send went out, but %1 could not be written: %2.</source>
        <translation>Die Sendung ist erfolgt, aber das %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 could not be read: %2.</source>
        <translation>Das %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than %2: only its end was read.</source>
        <translation>Das %1 ist größer als %2: Nur sein Ende wurde gelesen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The throttle could not be taken out of %1: %2.</source>
        <translation>Der Handregler konnte nicht aus dem %1 entfernt werden: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is writing it</source>
        <translation>ein anderes Programm schreibt gerade hinein</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its lock file %1 cannot be made</source>
        <translation>seine Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>pace::SessionKeeper</name>
    <message>
        <location filename="../monitor/SessionKeeper.cpp" line="+50"/>
        <source>cannot create the sessions folder %1</source>
        <translation>der Sitzungsordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>pace::SetupChecks</name>
    <message>
        <location filename="../setupfiles/SetupChecks.cpp" line="+72"/>
        <source>car ID %1 is not between %2 and %3</source>
        <translation>Auto-ID %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car ID %1 is not a whole number between %2 and %3</source>
        <translation>Auto-ID %1 ist keine ganze Zahl zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN %1 is not between %2 and %3</source>
        <translation>PIN %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN %1 is not a whole number between %2 and %3</source>
        <translation>PIN %1 ist keine ganze Zahl zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>curve number %1 is not between %2 and %3</source>
        <translation>Kurvennummer %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve number %1 is not a whole number between %2 and %3</source>
        <translation>Kurvennummer %1 ist keine ganze Zahl zwischen %2 und %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>curve %1, the point at %2 %: %3 is not between 0 and 100</source>
        <extracomment>%2 is the throttle position of the point in percent, %3 the point&apos;s value</extracomment>
        <translation>Kurve %1, der Punkt bei %2 %: %3 liegt nicht zwischen 0 und 100</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the driver name is not valid UTF-8 text</source>
        <translation>der Fahrername ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the driver name&apos;s byte %1 (%2) does not stand for its character %1</source>
        <extracomment>%1 counts the bytes and the characters from 1, %2 is the byte&apos;s value</extracomment>
        <translation>Byte %1 (%2) des Fahrernamens steht nicht für sein Zeichen %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the driver name has %1 characters but %2 bytes</source>
        <translation>der Fahrername hat %1 Zeichen, aber %2 Bytes</translation>
    </message>
</context>
<context>
    <name>pace::SetupDialogs</name>
    <message>
        <location filename="../setup/SetupDialogs.cpp" line="+12"/>
        <source>Throttle setups (*.%1)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.%1)&quot; as it is</extracomment>
        <translation>Regler-Einstellungen (*.%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Setup</source>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Setup As</source>
        <translation>Einstellungen speichern unter</translation>
    </message>
</context>
<context>
    <name>pace::SetupFile</name>
    <message>
        <location filename="../setupfiles/SetupFile.cpp" line="+34"/>
        <source>The file %1 cannot be opened as a setup: %2.</source>
        <translation>Die Datei %1 kann nicht als Einstellungsdatei geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 at character %2</source>
        <extracomment>%1 is the JSON reader&apos;s own reason, %2 a count of characters from the start</extracomment>
        <translation>%1 bei Zeichen %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it holds no JSON object</source>
        <translation>sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not a throttle setup (no format &quot;%1&quot;)</source>
        <translation>sie enthält keine Regler-Einstellungen (kein Format „%1“)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its version is not a whole number from 1 on</source>
        <translation>ihre Version ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was made by a newer version (%1) than this program reads (%2)</source>
        <translation>sie stammt von einer neueren Version (%1), als dieses Programm lesen kann (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the setup file %1</source>
        <translation>Einstellungsdatei %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>not a list</source>
        <translation>keine Liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, entry %2</source>
        <extracomment>%1 is the file&apos;s key &quot;curves&quot;, which stays as it is</extracomment>
        <translation>%1, Eintrag %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>curve %1 is given twice</source>
        <translation>Kurve %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+6"/>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Bytes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The setup file %1 could not be written: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>pace::SetupJson</name>
    <message>
        <location filename="../setupfiles/SetupJson.cpp" line="+18"/>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not a text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not bytes in hexadecimal</source>
        <translation>keine Bytes in Hexadezimalschreibweise</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>not a list of %1 numbers</source>
        <translation>keine Liste aus %1 Zahlen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the point at %1 % is not a number</source>
        <translation>der Punkt bei %1 % ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>pace::SystemFile</name>
    <message>
        <location filename="../recording/SystemFile_unix.cpp" line="+45"/>
        <source>it is a pipe that no program reads</source>
        <translation>es ist eine Pipe, die kein Programm liest</translation>
    </message>
    <message>
        <location filename="../recording/SystemFile_win.cpp" line="+64"/>
        <source>there is no standard output</source>
        <translation>es gibt keine Standardausgabe</translation>
    </message>
</context>
<context>
    <name>pace::ThrottleSetup</name>
    <message>
        <location filename="../setupfiles/ThrottleSetup.cpp" line="+78"/>
        <source>In %1, line %2: %3.</source>
        <extracomment>%1 names where the setup came from (&quot;the setup file …&quot;, &quot;the record of sends …&quot;), %3 what is wrong</extracomment>
        <translation>%1, Zeile %2: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1: %2.</source>
        <extracomment>%1 names where the setup came from (&quot;the setup file …&quot;, &quot;the window&quot;), %2 what is wrong</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>pace::TimeChart</name>
    <message>
        <location filename="../monitor/plot/TimeChart.cpp" line="+261"/>
        <source>No signal</source>
        <extracomment>The legend&apos;s name of the grey spans where the recording had no telemetry.</extracomment>
        <translation>Kein Signal</translation>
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
        <translation>Bremse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Battery (V)</source>
        <translation>Akku (V)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Lane change</source>
        <extracomment>The legend&apos;s name of the marks where the lane-change button was pressed.</extracomment>
        <translation>Spurwechsel</translation>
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
        <translation>Stopp</translation>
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
        <translation>Gas und Bremse (0-255, Rohwerte)</translation>
    </message>
</context>
<context>
    <name>pace::TraceFile</name>
    <message>
        <location filename="../app/TraceFile.cpp" line="+58"/>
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
        <location filename="../window/TransceiverWindow.cpp" line="+91"/>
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
        <location line="+7"/>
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
        <location filename="../window/UserGuideWindow.h" line="+17"/>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location filename="../window/UserGuideWindow.cpp" line="+23"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>pace::WholeFile</name>
    <message>
        <location filename="../setupfiles/WholeFile.cpp" line="+29"/>
        <source>it could not be written whole</source>
        <translation>sie konnte nicht vollständig geschrieben werden</translation>
    </message>
</context>
</TS>
