<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>TSetupMain::SentToThrottles</name>
    <message>
        <location filename="../../setup/SentToThrottles.cpp" line="+40"/>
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
        <location filename="../../setup/SentToThrottles.h" line="+22"/>
        <source>Sent to Throttles</source>
        <translation>Naar handregelaars verzonden</translation>
    </message>
</context>
<context>
    <name>TSetupMain::TForm1</name>
    <message>
        <location filename="../../setup/TSetupMain.cpp" line="+139"/>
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
        <location filename="../../setup/TSetupMain.h" line="+46"/>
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
        <location filename="../../setup/TSetupMainSetups.cpp" line="+65"/>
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
        <location filename="../../setup/ThrottleSender.cpp" line="+61"/>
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
        <location filename="../../setup/ThrottleSender.h" line="+26"/>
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
    <name>pace::AnsiCodePage</name>
    <message>
        <location filename="../../setup/AnsiCodePage_unix.cpp" line="+21"/>
        <source>The Windows-1252 code page is not available</source>
        <translation>De codetabel Windows-1252 is niet beschikbaar</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../setup/AnsiCodePage_win.cpp" line="+29"/>
        <location line="+21"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>Code page conversion failed</source>
        <translation>Omzetten naar de codetabel is mislukt</translation>
    </message>
</context>
<context>
    <name>pace::CurveMath</name>
    <message>
        <location filename="../../setup/CurveMath.cpp" line="+26"/>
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
        <location filename="../../setup/CurveText.cpp" line="+38"/>
        <source>Nothing was pasted: the clipboard holds more than %1 characters, far more than the points of a curve.</source>
        <translation>Er is niets geplakt: het klembord bevat meer dan %1 tekens, veel meer dan de punten van een curve.</translation>
    </message>
</context>
<context>
    <name>pace::SendRecord</name>
    <message>
        <location filename="../../setupfiles/SendRecord.cpp" line="+115"/>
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
    <name>pace::SetupChecks</name>
    <message>
        <location filename="../../setupfiles/SetupChecks.cpp" line="+72"/>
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
        <location filename="../../setup/SetupDialogs.cpp" line="+12"/>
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
        <location filename="../../setupfiles/SetupFile.cpp" line="+34"/>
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
        <location filename="../../setupfiles/SetupJson.cpp" line="+18"/>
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
    <name>pace::ThrottleSetup</name>
    <message>
        <location filename="../../setupfiles/ThrottleSetup.cpp" line="+78"/>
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
    <name>pace::WholeFile</name>
    <message>
        <location filename="../../setupfiles/WholeFile.cpp" line="+29"/>
        <source>it could not be written whole</source>
        <translation>het kon niet volledig worden geschreven</translation>
    </message>
</context>
</TS>
