<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TSetupMain::SentToThrottles</name>
    <message>
        <location filename="../../setup/SentToThrottles.cpp" line="+40"/>
        <source>%1   (Min %2, Max %3, Shape %4)</source>
        <extracomment>%1 lists the curve&apos;s eleven points</extracomment>
        <translation>%1   (Min %2, Max %3, Forme %4)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>car %1 PIN %2.%3</source>
        <extracomment>A file name: no characters that file names cannot hold; %3 is the files&apos; suffix</extracomment>
        <translation>voiture %1 PIN %2.%3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ID and PIN</source>
        <translation>ID et PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car %1, PIN %2</source>
        <translation>voiture %1, PIN %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Curve %1</source>
        <translation>Courbe %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Throttles this PC has sent to:</source>
        <translation>&amp;Poignées auxquelles ce PC a envoyé des réglages&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Car ID</source>
        <translation>ID voiture</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Driver</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last Send</source>
        <translation>Dernier envoi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throttles</source>
        <translation>Poignées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What it holds, as far as this PC knows:</source>
        <translation>&amp;Ce qu&apos;elle contient, d&apos;après ce PC&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sent</source>
        <translation>Envoyé le</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What it holds</source>
        <translation>Ce qu&apos;elle contient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Put in the Window</source>
        <translation>&amp;Mettre dans la fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send &amp;All…</source>
        <translation>&amp;Tout envoyer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save as Setup File…</source>
        <translation>&amp;Enregistrer comme fichier de réglages…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Forget…</source>
        <translation>&amp;Oublier…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send All progress</source>
        <translation>Avancement de «&#xa0;Tout envoyer&#xa0;»</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Typed as “%1”</source>
        <translation>Saisi comme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>record of sends</source>
        <translation>historique des envois</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>%1 of %2 sent</source>
        <extracomment>How far Send All has come, as &quot;3 of 12 sent&quot;</extracomment>
        <translation>%1 sur %2 envoyés</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take %1 out of this list? The file stays as it is.</source>
        <translation>Retirer %1 de cette liste&#xa0;? Le fichier lui-même reste tel quel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Forget every send to car %1 with PIN %2? The record of sends keeps nothing of it after this.</source>
        <translation>Oublier tous les envois à la voiture %1 avec le PIN %2&#xa0;? L&apos;historique des envois n&apos;en gardera plus rien.</translation>
    </message>
    <message>
        <location filename="../../setup/SentToThrottles.h" line="+22"/>
        <source>Sent to Throttles</source>
        <translation>Envoyés aux poignées</translation>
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
        <translation>Pilote&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Driver</source>
        <translation>Pilote</translation>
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
        <translation>Envoyer pilote</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Send ID &amp;&amp; PIN</source>
        <extracomment>A designed button that sends the car ID and PIN: short; &quot;&amp;&amp;&quot; shows one &quot;&amp;&quot;</extracomment>
        <translation>Envoyer ID &amp;&amp; PIN</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Throttle Curve %</source>
        <extracomment>A designed label above the curve number and the grid of the curve&apos;s points in percent</extracomment>
        <translation>Courbe d&apos;accélération %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Throttle Curve</source>
        <translation>Courbe d&apos;accélération</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Min:</source>
        <extracomment>A designed label left of a narrow box: the curve&apos;s lowest point</extracomment>
        <translation>Min&#xa0;:</translation>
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
        <translation>Max&#xa0;:</translation>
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
        <translation>Forme&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Set Curve</source>
        <extracomment>A narrow designed button that computes the curve from Min, Max and Shape: one short word</extracomment>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Send Throttle Curve</source>
        <extracomment>A designed button that sends the curve shown: short</extracomment>
        <translation>Envoyer la courbe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The throttle will hold “%1”: a character it cannot show goes out as “?”.</source>
        <extracomment>%1 is the driver name as the throttle will hold it</extracomment>
        <translation>La poignée recevra «&#xa0;%1&#xa0;»&#xa0;: un caractère qu&apos;elle ne peut pas afficher est envoyé comme «&#xa0;?&#xa0;».</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Throttle Position</source>
        <extracomment>The chart&apos;s axis of how far the throttle&apos;s trigger is pulled</extracomment>
        <translation>Position de la gâchette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motor Drive</source>
        <extracomment>The chart&apos;s axis of the power the car&apos;s motor gets</extracomment>
        <translation>Puissance moteur</translation>
    </message>
    <message>
        <location line="+186"/>
        <source>%1 copies the curve, %2 pastes a curve</source>
        <extracomment>%1 and %2 are the keys, as &quot;Ctrl+Shift+C&quot; and &quot;Ctrl+Shift+V&quot;</extracomment>
        <translation>%1 copie la courbe, %2 colle une courbe</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>1 value was left out: the curve has no more points.</source>
        <translation>1 valeur a été ignorée&#xa0;: la courbe n&apos;a pas plus de points.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n values were left out: the curve has no more points.</source>
        <translation>
            <numerusform>%n valeur a été ignorée&#xa0;: la courbe n&apos;a pas plus de points.</numerusform>
            <numerusform>%n valeurs ont été ignorées&#xa0;: la courbe n&apos;a pas plus de points.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../setup/TSetupMain.h" line="+46"/>
        <source>PIN must be between 0 and 9999 Inclusive</source>
        <translation>Le PIN doit être compris entre 0 et 9999 inclus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN Range Error</source>
        <translation>PIN hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve Points must be between 0 and 100% Inclusive</source>
        <translation>Les points de la courbe doivent être compris entre 0 et 100 % inclus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Curve Point Range Error</source>
        <translation>Point de courbe hors limites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Curve</source>
        <translation>Copier la courbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste Curve</source>
        <translation>Coller une courbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Setup As</source>
        <translation>Enregistrer les réglages sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Setup</source>
        <translation>Ouvrir des réglages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a car ID from 1 to 24 first: a setup file names its throttle by its car ID and PIN.</source>
        <translation>Choisissez d&apos;abord un ID voiture de 1 à 24&#xa0;: un fichier de réglages désigne sa poignée par son ID voiture et son PIN.</translation>
    </message>
    <message>
        <location filename="../../setup/TSetupMainSetups.cpp" line="+65"/>
        <source>the window</source>
        <extracomment>Where a setup came from, as in &quot;In the window: PIN 10000 is not between 0 and 9999.&quot;</extracomment>
        <translation>la fenêtre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Put in the Window</source>
        <translation>Mettre dans la fenêtre</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Put in the window: car %1 with PIN %2, the name “%3” and curve %4.</source>
        <translation>Mis dans la fenêtre&#xa0;: voiture %1 avec le PIN %2, le nom «&#xa0;%3&#xa0;» et la courbe %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put in the window: car %1 with PIN %2 and the name “%3”.</source>
        <translation>Mis dans la fenêtre&#xa0;: voiture %1 avec le PIN %2 et le nom «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put in the window: car %1 with PIN %2 and curve %3.</source>
        <translation>Mis dans la fenêtre&#xa0;: voiture %1 avec le PIN %2 et la courbe %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put in the window: car %1 with PIN %2.</source>
        <translation>Mis dans la fenêtre&#xa0;: voiture %1 avec le PIN %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Saved as %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 It was taken off Recent Setups.</source>
        <extracomment>%1 says why the file cannot be opened (a whole sentence)</extracomment>
        <translation>%1 Il a été retiré des réglages récents.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>The record of sends has nothing sent to car %1 with PIN %2.</source>
        <translation>L&apos;historique des envois ne contient aucun envoi à la voiture %1 avec le PIN %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open Setup…</source>
        <translation>&amp;Ouvrir des réglages…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Setup As…</source>
        <translation>&amp;Enregistrer les réglages sous…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Recent Setups</source>
        <translation>Réglages &amp;récents</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Th&amp;rottle</source>
        <translation>&amp;Poignée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sent to &amp;Throttles…</source>
        <translation>&amp;Envoyés aux poignées…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Send &amp;All…</source>
        <translation>&amp;Tout envoyer…</translation>
    </message>
</context>
<context>
    <name>TSetupMain::ThrottleSender</name>
    <message>
        <location filename="../../setup/ThrottleSender.cpp" line="+61"/>
        <source>%1 of %2: the driver name “%3”, to car %4 with PIN %5.</source>
        <extracomment>Before one send of Send All: &quot;3 of 12: ...&quot;; %4 and %5 name the throttle</extracomment>
        <translation>%1 sur %2&#xa0;: le nom du pilote «&#xa0;%3&#xa0;», à la voiture %4 avec le PIN %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2: curve %3, to car %4 with PIN %5.</source>
        <translation>%1 sur %2&#xa0;: la courbe %3, à la voiture %4 avec le PIN %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2: the car ID %3 and PIN %4, to car %3 with PIN %4.</source>
        <extracomment>The car ID and PIN sent are also the ones the throttle is named by</extracomment>
        <translation>%1 sur %2&#xa0;: l&apos;ID voiture %3 et le PIN %4, à la voiture %3 avec le PIN %4.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../setup/ThrottleSender.h" line="+26"/>
        <source>Select Configure from Throttle Menu, Then Press LC</source>
        <extracomment>The throttle&apos;s own menu words (&quot;Configure&quot;) and its button &quot;LC&quot; stay as the throttle shows them</extracomment>
        <translation>Choisissez «&#xa0;Configure&#xa0;» dans le menu de la poignée, puis appuyez sur LC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Setup Throttle</source>
        <translation>Régler la poignée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No transceiver connected</source>
        <translation>Aucun émetteur-récepteur connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The transceiver did not take the data in time</source>
        <translation>L&apos;émetteur-récepteur n&apos;a pas pris les données à temps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send All</source>
        <translation>Tout envoyer</translation>
    </message>
</context>
<context>
    <name>pace::AnsiCodePage</name>
    <message>
        <location filename="../../setup/AnsiCodePage_unix.cpp" line="+21"/>
        <source>The Windows-1252 code page is not available</source>
        <translation>La page de codes Windows-1252 n&apos;est pas disponible</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../setup/AnsiCodePage_win.cpp" line="+29"/>
        <location line="+21"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>Code page conversion failed</source>
        <translation>La conversion de page de codes a échoué</translation>
    </message>
</context>
<context>
    <name>pace::CurveMath</name>
    <message>
        <location filename="../../setup/CurveMath.cpp" line="+26"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the cell&apos;s text as typed</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas une valeur à virgule flottante valide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
</context>
<context>
    <name>pace::CurveText</name>
    <message>
        <location filename="../../setup/CurveText.cpp" line="+38"/>
        <source>Nothing was pasted: the clipboard holds more than %1 characters, far more than the points of a curve.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le presse-papiers contient plus de %1 caractères, bien plus que les points d&apos;une courbe.</translation>
    </message>
</context>
<context>
    <name>pace::SendRecord</name>
    <message>
        <location filename="../../setupfiles/SendRecord.cpp" line="+115"/>
        <source>In the part of %1 that was read, 1 line is damaged and was skipped.</source>
        <extracomment>%1 names the record of sends</extracomment>
        <translation>Dans la partie lue de %1, 1 ligne est endommagée et a été ignorée.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>In the part of %1 that was read, %n lines are damaged and were skipped.</source>
        <translation>
            <numerusform>Dans la partie lue de %1, %n ligne est endommagée et a été ignorée.</numerusform>
            <numerusform>Dans la partie lue de %1, %n lignes sont endommagées et ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 of %2 is damaged and was skipped.</source>
        <extracomment>%1 is the line&apos;s number, %2 names the record of sends</extracomment>
        <translation>La ligne %1 de %2 est endommagée et a été ignorée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lines %1 and %2 of %3 are damaged and were skipped.</source>
        <extracomment>%1 lists line numbers (&quot;3, 8&quot;), %2 is the last one, %3 names the record of sends</extracomment>
        <translation>Les lignes %1 et %2 de %3 sont endommagées et ont été ignorées.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 lines of %2 are damaged and were skipped: lines %3 and %n more.</source>
        <extracomment>%1 counts the damaged lines, %2 names the record of sends, %3 lists the first lines&apos; numbers (&quot;3, 8, 12, 13, 20&quot;), %n counts the others</extracomment>
        <translation>
            <numerusform>%1 lignes de %2 sont endommagées et ont été ignorées&#xa0;: les lignes %3 et %n autre.</numerusform>
            <numerusform>%1 lignes de %2 sont endommagées et ont été ignorées&#xa0;: les lignes %3 et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>the record of sends %1</source>
        <translation>l&apos;historique des envois %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The send went out, but %1 could not be written: %2.</source>
        <translation>L&apos;envoi est parti, mais %1 n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 could not be read: %2.</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than %2: only its end was read.</source>
        <translation>%1 dépasse %2&#xa0;: seule sa fin a été lue.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The throttle could not be taken out of %1: %2.</source>
        <translation>La poignée n&apos;a pas pu être retirée de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is writing it</source>
        <translation>un autre programme est en train d&apos;y écrire</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its lock file %1 cannot be made</source>
        <translation>son fichier de verrou %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>pace::SetupChecks</name>
    <message>
        <location filename="../../setupfiles/SetupChecks.cpp" line="+72"/>
        <source>car ID %1 is not between %2 and %3</source>
        <translation>l&apos;ID voiture %1 n&apos;est pas compris entre %2 et %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car ID %1 is not a whole number between %2 and %3</source>
        <translation>l&apos;ID voiture %1 n&apos;est pas un nombre entier compris entre %2 et %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN %1 is not between %2 and %3</source>
        <translation>le PIN %1 n&apos;est pas compris entre %2 et %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN %1 is not a whole number between %2 and %3</source>
        <translation>le PIN %1 n&apos;est pas un nombre entier compris entre %2 et %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>curve number %1 is not between %2 and %3</source>
        <translation>le numéro de courbe %1 n&apos;est pas compris entre %2 et %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curve number %1 is not a whole number between %2 and %3</source>
        <translation>le numéro de courbe %1 n&apos;est pas un nombre entier compris entre %2 et %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>curve %1, the point at %2 %: %3 is not between 0 and 100</source>
        <extracomment>%2 is the throttle position of the point in percent, %3 the point&apos;s value</extracomment>
        <translation>courbe %1, le point à %2 %&#xa0;: %3 n&apos;est pas compris entre 0 et 100</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the driver name is not valid UTF-8 text</source>
        <translation>le nom du pilote n&apos;est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the driver name&apos;s byte %1 (%2) does not stand for its character %1</source>
        <extracomment>%1 counts the bytes and the characters from 1, %2 is the byte&apos;s value</extracomment>
        <translation>l&apos;octet %1 (%2) du nom du pilote ne correspond pas à son caractère %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the driver name has %1 characters but %2 bytes</source>
        <translation>le nom du pilote a %1 caractères mais %2 octets</translation>
    </message>
</context>
<context>
    <name>pace::SetupDialogs</name>
    <message>
        <location filename="../../setup/SetupDialogs.cpp" line="+12"/>
        <source>Throttle setups (*.%1)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.%1)&quot; as it is</extracomment>
        <translation>Réglages de poignée (*.%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open Setup</source>
        <translation>Ouvrir des réglages</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Setup As</source>
        <translation>Enregistrer les réglages sous</translation>
    </message>
</context>
<context>
    <name>pace::SetupFile</name>
    <message>
        <location filename="../../setupfiles/SetupFile.cpp" line="+34"/>
        <source>The file %1 cannot be opened as a setup: %2.</source>
        <translation>Le fichier %1 ne peut pas être ouvert comme réglages&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 at character %2</source>
        <extracomment>%1 is the JSON reader&apos;s own reason, %2 a count of characters from the start</extracomment>
        <translation>%1 au caractère %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it holds no JSON object</source>
        <translation>il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is not a throttle setup (no format &quot;%1&quot;)</source>
        <translation>ce ne sont pas des réglages de poignée (pas de format «&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its version is not a whole number from 1 on</source>
        <translation>sa version n&apos;est pas un nombre entier à partir de 1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it was made by a newer version (%1) than this program reads (%2)</source>
        <translation>il a été créé par une version plus récente (%1) que celle que ce programme lit (%2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the setup file %1</source>
        <translation>le fichier de réglages %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>not a list</source>
        <translation>pas une liste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, entry %2</source>
        <extracomment>%1 is the file&apos;s key &quot;curves&quot;, which stays as it is</extracomment>
        <translation>%1, entrée %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>curve %1 is given twice</source>
        <translation>la courbe %1 figure deux fois</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+6"/>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The setup file %1 could not be written: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>pace::SetupJson</name>
    <message>
        <location filename="../../setupfiles/SetupJson.cpp" line="+18"/>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not a text</source>
        <translation>pas un texte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>not a date</source>
        <translation>pas une date</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>not bytes in hexadecimal</source>
        <translation>pas des octets en hexadécimal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>not a list of %1 numbers</source>
        <translation>pas une liste de %1 nombres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the point at %1 % is not a number</source>
        <translation>le point à %1 % n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>pace::ThrottleSetup</name>
    <message>
        <location filename="../../setupfiles/ThrottleSetup.cpp" line="+78"/>
        <source>In %1, line %2: %3.</source>
        <extracomment>%1 names where the setup came from (&quot;the setup file …&quot;, &quot;the record of sends …&quot;), %3 what is wrong</extracomment>
        <translation>Dans %1, ligne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In %1: %2.</source>
        <extracomment>%1 names where the setup came from (&quot;the setup file …&quot;, &quot;the window&quot;), %2 what is wrong</extracomment>
        <translation>Dans %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>pace::WholeFile</name>
    <message>
        <location filename="../../setupfiles/WholeFile.cpp" line="+29"/>
        <source>it could not be written whole</source>
        <translation>il n&apos;a pas pu être écrit en entier</translation>
    </message>
</context>
</TS>
