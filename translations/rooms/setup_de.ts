<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TSetupMain::SentToThrottles</name>
    <message>
        <location filename="../../setup/SentToThrottles.cpp" line="+40"/>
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
        <location filename="../../setup/SentToThrottles.h" line="+22"/>
        <source>Sent to Throttles</source>
        <translation>An Handregler gesendet</translation>
    </message>
</context>
<context>
    <name>TSetupMain::TForm1</name>
    <message>
        <location filename="../../setup/TSetupMain.cpp" line="+139"/>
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
        <location filename="../../setup/TSetupMain.h" line="+46"/>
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
        <location filename="../../setup/TSetupMainSetups.cpp" line="+65"/>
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
        <location filename="../../setup/ThrottleSender.cpp" line="+61"/>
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
        <location filename="../../setup/ThrottleSender.h" line="+26"/>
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
    <name>pace::AnsiCodePage</name>
    <message>
        <location filename="../../setup/AnsiCodePage_unix.cpp" line="+21"/>
        <source>The Windows-1252 code page is not available</source>
        <translation>Die Codepage Windows-1252 ist nicht verfügbar</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../setup/AnsiCodePage_win.cpp" line="+29"/>
        <location line="+21"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>Code page conversion failed</source>
        <translation>Die Umwandlung in die Codepage ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>pace::CurveMath</name>
    <message>
        <location filename="../../setup/CurveMath.cpp" line="+26"/>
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
        <location filename="../../setup/CurveText.cpp" line="+38"/>
        <source>Nothing was pasted: the clipboard holds more than %1 characters, far more than the points of a curve.</source>
        <translation>Nichts wurde eingefügt: Die Zwischenablage enthält mehr als %1 Zeichen, weit mehr als die Punkte einer Kurve.</translation>
    </message>
</context>
<context>
    <name>pace::SendRecord</name>
    <message>
        <location filename="../../setupfiles/SendRecord.cpp" line="+115"/>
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
    <name>pace::SetupChecks</name>
    <message>
        <location filename="../../setupfiles/SetupChecks.cpp" line="+72"/>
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
        <location filename="../../setup/SetupDialogs.cpp" line="+12"/>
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
        <location filename="../../setupfiles/SetupFile.cpp" line="+34"/>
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
        <location filename="../../setupfiles/SetupJson.cpp" line="+18"/>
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
    <name>pace::ThrottleSetup</name>
    <message>
        <location filename="../../setupfiles/ThrottleSetup.cpp" line="+78"/>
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
    <name>pace::WholeFile</name>
    <message>
        <location filename="../../setupfiles/WholeFile.cpp" line="+29"/>
        <source>it could not be written whole</source>
        <translation>sie konnte nicht vollständig geschrieben werden</translation>
    </message>
</context>
</TS>
