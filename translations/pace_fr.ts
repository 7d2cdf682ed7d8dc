<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TSetupMain::SentToThrottles</name>
    <message>
        <location filename="../setup/SentToThrottles.cpp" line="+40"/>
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
        <location filename="../setup/SentToThrottles.h" line="+22"/>
        <source>Sent to Throttles</source>
        <translation>Envoyés aux poignées</translation>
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
        <location filename="../setup/TSetupMain.h" line="+46"/>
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
        <location filename="../setup/TSetupMainSetups.cpp" line="+65"/>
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
        <location filename="../setup/ThrottleSender.cpp" line="+61"/>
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
        <location filename="../setup/ThrottleSender.h" line="+26"/>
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
        <translation>Gaz</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+49"/>
        <source>Brake</source>
        <extracomment>The caption under the brake&apos;s bar; 38 pixels up to the window&apos;s edge.
----------
The brake bar&apos;s name for a screen reader.</extracomment>
        <translation>Frein</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>No Signal</source>
        <extracomment>Shown while no telemetry comes; 80 pixels up to &quot;Throttle&quot;.</extracomment>
        <translation>Pas de signal</translation>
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
        <translation>Chgt de voie</translation>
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
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <extracomment>The Start button while monitoring: it stops, back to looking for the transceiver; 73 x 27 pixels.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Pressed</source>
        <extracomment>For a screen reader: the lane-change button held down.</extracomment>
        <translation>Appuyé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Released</source>
        <extracomment>For a screen reader: the lane-change button let go.</extracomment>
        <translation>Relâché</translation>
    </message>
    <message>
        <location filename="../monitor/TTMainFile.cpp" line="+51"/>
        <source>Replay Recording</source>
        <extracomment>The title of File, Replay Recording&apos;s file dialog and box.</extracomment>
        <translation>Relire un enregistrement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Plot Recording</source>
        <extracomment>The title of File, Plot Recording&apos;s file dialog and box.</extracomment>
        <translation>Graphique d&apos;un enregistrement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File</source>
        <extracomment>The File menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Keep Every Session</source>
        <extracomment>Records each run from Start to Close into a file of its own in the sessions folder.</extracomment>
        <translation>&amp;Conserver chaque séance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sessions &amp;Folder…</source>
        <translation>&amp;Dossier des séances…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Repl&amp;ay Recording…</source>
        <extracomment>Plays a recording in the demo transceiver.</extracomment>
        <translation>Re&amp;lire un enregistrement…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Plot Recording…</source>
        <translation>&amp;Graphique d&apos;un enregistrement…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>R&amp;ecent Recordings</source>
        <translation>E&amp;nregistrements récents</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Recording</source>
        <extracomment>The name for a screen reader of the line below the window that says what is recorded.</extracomment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Record Session…</source>
        <translation>&amp;Enregistrer une séance…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Stop Recording</source>
        <translation>A&amp;rrêter l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>pace::AnsiCodePage</name>
    <message>
        <location filename="../setup/AnsiCodePage_unix.cpp" line="+21"/>
        <source>The Windows-1252 code page is not available</source>
        <translation>La page de codes Windows-1252 n&apos;est pas disponible</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../setup/AnsiCodePage_win.cpp" line="+29"/>
        <location line="+21"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>Code page conversion failed</source>
        <translation>La conversion de page de codes a échoué</translation>
    </message>
</context>
<context>
    <name>pace::CommandLine</name>
    <message>
        <location filename="../app/CommandLine.h" line="+25"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sends a throttle its car ID and PIN, its driver name and its throttle curves, through the transceiver that it finds among the serial ports.</source>
        <translation>Envoie à une poignée son ID voiture et son code PIN, le nom de son pilote et ses courbes d&apos;accélération, par l&apos;émetteur-récepteur que le programme trouve parmi les ports série.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Polls one car through the transceiver that it finds among the serial ports, and shows the throttle&apos;s live telemetry.</source>
        <translation>Interroge une voiture par l&apos;émetteur-récepteur que le programme trouve parmi les ports série, et affiche la télémétrie en direct de la poignée.</translation>
    </message>
    <message>
        <location filename="../app/CommandLine.cpp" line="+56"/>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Probe only the serial port &lt;name&gt; instead of every port the system lists. Repeat it for more ports; they are probed in the order given.</source>
        <extracomment>&lt;name&gt; is the option&apos;s value, as &quot;name&quot; is translated.</extracomment>
        <translation>Ne sonder que le port série &lt;nom&gt; au lieu de tous les ports que le système liste. Répétez l&apos;option pour d&apos;autres ports ; ils sont sondés dans l&apos;ordre donné.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>name</source>
        <extracomment>The value of --port in the help: &lt;name&gt;.</extracomment>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List the serial ports that would be probed (those given with --port, or else every port the system lists), in that order, and whether each can be opened now, with what keeps a serial device from being found; then exit. Nothing is written to any port.</source>
        <translation>Lister les ports série qui seraient sondés (ceux donnés avec --port, sinon tous les ports que le système liste), dans cet ordre, et si chacun peut être ouvert maintenant, avec ce qui empêche de trouver un appareil série ; puis quitter. Rien n&apos;est écrit sur aucun port.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Try the program without a transceiver: probe only a simulated transceiver inside the program; no serial port is opened.</source>
        <translation>Essayer le programme sans émetteur-récepteur : ne sonder qu&apos;un émetteur-récepteur simulé dans le programme ; aucun port série n&apos;est ouvert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Write every byte string sent and every frame received, and each step of the search, to &lt;file&gt; as text lines (- for standard error).</source>
        <extracomment>&lt;file&gt; is the option&apos;s value, as &quot;file&quot; is translated.</extracomment>
        <translation>Écrire chaque suite d&apos;octets envoyée et chaque trame reçue, ainsi que chaque étape de la recherche, dans &lt;fichier&gt; en lignes de texte (- pour la sortie d&apos;erreur standard).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>[file]</source>
        <extracomment>How the help shows the file that may be named without an option.</extracomment>
        <translation>[fichier]</translation>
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
Code de sortie :
  %1  La fenêtre a été fermée, ou le texte demandé a été affiché.
  %2  La fenêtre ne peut pas être affichée ici : aucun écran n&apos;est indiqué,
     ou son serveur X ne répond pas.
  %3  La ligne de commande, ou un fichier nommé par l&apos;une de ses options, est
     refusé.
</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is given more than once; give it once</source>
        <translation>%1 est donné plus d&apos;une fois ; donnez-le une seule fois</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file to open has an empty name</source>
        <translation>le fichier à ouvrir a un nom vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--port needs the name of a port</source>
        <translation>--port demande le nom d&apos;un port</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--list-ports lists the serial ports that would be probed; --demo and --replay probe none, so they cannot be given with it</source>
        <translation>--list-ports liste les ports série qui seraient sondés ; --demo et --replay n&apos;en sondent aucun, ils ne peuvent donc pas être donnés avec</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--demo and --replay probe no serial port; they cannot be given with --port</source>
        <translation>--demo et --replay ne sondent aucun port série ; ils ne peuvent pas être donnés avec --port</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--trace needs a file name, or - for standard error</source>
        <translation>--trace demande un nom de fichier, ou - pour la sortie d&apos;erreur standard</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 and %2 name the same file %3; give each its own</source>
        <extracomment>%1 and %2 two options, %3 the file.</extracomment>
        <translation>%1 et %2 nomment le même fichier %3 ; donnez à chacune le sien</translation>
    </message>
    <message>
        <location filename="../app/MonitorCommandLine.cpp" line="+16"/>
        <source>--plot needs the name of a recording</source>
        <translation>--plot demande le nom d&apos;un enregistrement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--export needs the name of a picture file</source>
        <translation>--export demande le nom d&apos;un fichier image</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--demo and --replay cannot be given together</source>
        <translation>--demo et --replay ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--export needs --plot FILE</source>
        <translation>--export demande --plot FICHIER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--plot draws a recording without a transceiver; it cannot be given with --port, --demo, --replay or --record</source>
        <translation>--plot dessine un enregistrement sans émetteur-récepteur ; il ne peut pas être donné avec --port, --demo, --replay ou --record</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--plot draws a recording without a transceiver, so there is no link to trace; --trace cannot be given with it</source>
        <translation>--plot dessine un enregistrement sans émetteur-récepteur, il n&apos;y a donc aucune liaison à tracer ; --trace ne peut pas être donné avec</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Record every telemetry frame shown, and the start, stop and silences of the monitoring, to &lt;file&gt; as CSV.</source>
        <translation>Enregistrer chaque trame de télémétrie affichée, ainsi que le début, l&apos;arrêt et les silences de la surveillance, dans &lt;fichier&gt; au format CSV.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--record needs a file name, or - for standard output</source>
        <translation>--record demande un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try the program without a transceiver: a simulated transceiver plays the recording &lt;file&gt; made with --record.</source>
        <translation>Essayer le programme sans émetteur-récepteur : un émetteur-récepteur simulé rejoue l&apos;enregistrement &lt;fichier&gt; fait avec --record.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--replay needs the name of a recording</source>
        <translation>--replay demande le nom d&apos;un enregistrement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the recording &lt;file&gt; made with --record in a window: throttle, brake, lane-change presses, silences, events and battery over time, the share of the time at each throttle position, and a summary. No transceiver is used.</source>
        <translation>Dessiner l&apos;enregistrement &lt;fichier&gt; fait avec --record dans une fenêtre : accélération, frein, appuis sur le changement de voie, silences, événements et batterie au fil du temps, la part du temps passée à chaque position de la poignée, et un résumé. Aucun émetteur-récepteur n&apos;est utilisé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --plot: write the drawing to the picture &lt;file&gt; (PNG or SVG, by its name&apos;s ending) instead of showing it, and exit. Needs no display.</source>
        <translation>Avec --plot : écrire le dessin dans le fichier image &lt;fichier&gt; (PNG ou SVG, selon la fin de son nom) au lieu de l&apos;afficher, puis quitter. N&apos;a pas besoin d&apos;écran.</translation>
    </message>
    <message>
        <location filename="../app/pacecfg_main.cpp" line="+24"/>
        <source>A setup file (.pacesetup) to open in the Sent to Throttles window, as File &gt; Open Setup opens one: the window opens, and a file that cannot be opened is said in a box there.</source>
        <translation>Un fichier de réglages (.pacesetup) à ouvrir dans la fenêtre des réglages envoyés aux poignées, comme le fait le menu Fichier : la fenêtre s&apos;ouvre, et un fichier qui ne peut pas être ouvert y est signalé dans une boîte de message.</translation>
    </message>
</context>
<context>
    <name>pace::CsvRecords</name>
    <message>
        <location filename="../recording/CsvRecords.cpp" line="+79"/>
        <source>a row longer than %1 characters</source>
        <translation>une ligne de plus de %1 caractères</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>text after the closing quote of a field</source>
        <translation>du texte après le guillemet fermant d&apos;un champ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a quote inside an unquoted field</source>
        <translation>un guillemet dans un champ sans guillemets</translation>
    </message>
</context>
<context>
    <name>pace::CurveMath</name>
    <message>
        <location filename="../setup/CurveMath.cpp" line="+26"/>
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
        <location filename="../setup/CurveText.cpp" line="+38"/>
        <source>Nothing was pasted: the clipboard holds more than %1 characters, far more than the points of a curve.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le presse-papiers contient plus de %1 caractères, bien plus que les points d&apos;une courbe.</translation>
    </message>
</context>
<context>
    <name>pace::DemoPort</name>
    <message>
        <location filename="../sim/DemoPort.cpp" line="+31"/>
        <source>the demo port is open already</source>
        <translation>le port de démo est déjà ouvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such device: %1</source>
        <translation>périphérique introuvable : %1</translation>
    </message>
</context>
<context>
    <name>pace::Dialogs</name>
    <message>
        <location filename="../controls/Dialogs.cpp" line="+23"/>
        <source>%1 (now %2)</source>
        <extracomment>A folder picker&apos;s title: %1 what it asks for, %2 the folder chosen now.</extracomment>
        <translation>%1 (actuellement %2)</translation>
    </message>
</context>
<context>
    <name>pace::Display</name>
    <message>
        <location filename="../app/Display.cpp" line="+44"/>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the X display &apos;%1&apos; cannot be reached</source>
        <translation>l&apos;écran X « %1 » est injoignable</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1: no display was found to show the window on: %2. (--help, --version and --list-ports need no display.)
</source>
        <extracomment>%1 the program, %2 what is missing.</extracomment>
        <translation>%1 : aucun écran n&apos;a été trouvé pour afficher la fenêtre : %2. (--help, --version et --list-ports n&apos;ont pas besoin d&apos;écran.)
</translation>
    </message>
</context>
<context>
    <name>pace::LanguageMenu</name>
    <message>
        <location filename="../window/LanguageMenu.cpp" line="+14"/>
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
<context>
    <name>pace::LinkTrace</name>
    <message>
        <location filename="../link/LinkTrace.cpp" line="+63"/>
        <source>standard error</source>
        <translation>la sortie d&apos;erreur standard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the trace to %1 has stopped: %2</source>
        <translation>la trace vers %1 s&apos;est arrêtée : %2</translation>
    </message>
</context>
<context>
    <name>pace::MonitorFiles</name>
    <message>
        <location filename="../monitor/MonitorFiles.cpp" line="+10"/>
        <source>Recordings (*.csv);;All files (*)</source>
        <extracomment>The file types in the file dialog; the patterns in brackets stay as they are.</extracomment>
        <translation>Enregistrements (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record Session</source>
        <extracomment>The title of the file dialog of File, Record Session.</extracomment>
        <translation>Enregistrer une séance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recordings (*.csv)</source>
        <extracomment>The file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>Enregistrements (*.csv)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sessions Folder</source>
        <extracomment>The title of the folder dialog of File, Sessions Folder.</extracomment>
        <translation>Dossier des séances</translation>
    </message>
</context>
<context>
    <name>pace::MonitorRecordings</name>
    <message>
        <location filename="../monitor/MonitorRecordings.cpp" line="+53"/>
        <source>%1 is being replayed; record into another file.</source>
        <translation>%1 est en cours de relecture ; enregistrez dans un autre fichier.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>standard output</source>
        <extracomment>In the recording line where --record - writes to standard output.</extracomment>
        <translation>sortie standard</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording</source>
        <extracomment>The recording line: &quot;Recording lap.csv — 0:01:05&quot;. Where the window is narrow this and the time make a line of their own, the file&apos;s name below: keep it short.</extracomment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keeping this run</source>
        <extracomment>The recording line: &quot;Keeping this run in session-2026-06-01-1405.csv — 0:01:05&quot;. Where the window is narrow this and the time make a line of their own, the next words and the file&apos;s name below: keep it short.</extracomment>
        <translation>Séance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in</source>
        <extracomment>The words before the file&apos;s name in &quot;Keeping this run in session….csv&quot;.</extracomment>
        <translation>conservée dans</translation>
    </message>
</context>
<context>
    <name>pace::PictureExport</name>
    <message>
        <location filename="../monitor/plot/PictureExport.cpp" line="+75"/>
        <source>cannot write the picture %1: its name must end in .png or .svg</source>
        <translation>impossible d&apos;écrire l&apos;image %1 : son nom doit se terminer par .png ou .svg</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>cannot write the picture %1: this build writes PNG pictures only</source>
        <translation>impossible d&apos;écrire l&apos;image %1 : cette version du programme n&apos;écrit que des images PNG</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot write the picture %1: %2</source>
        <extracomment>The picture&apos;s file name, then why it cannot be written.</extracomment>
        <translation>impossible d&apos;écrire l&apos;image %1 : %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the picture could not be made</source>
        <translation>l&apos;image n&apos;a pas pu être créée</translation>
    </message>
</context>
<context>
    <name>pace::PlotDialogs</name>
    <message>
        <location filename="../monitor/plot/PlotDialogs.cpp" line="+11"/>
        <source>Compare With</source>
        <extracomment>The title of the file dialog of File, Compare With.</extracomment>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recordings (*.csv);;All files (*)</source>
        <extracomment>The file types in the file dialog; the patterns in brackets stay as they are.</extracomment>
        <translation>Enregistrements (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PNG picture (*.png)</source>
        <extracomment>A file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SVG picture (*.svg)</source>
        <extracomment>A file type in the file dialog; the pattern in brackets stays as it is.</extracomment>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Picture</source>
        <extracomment>The title of the file dialog of File, Export Picture.</extracomment>
        <translation>Exporter l&apos;image</translation>
    </message>
</context>
<context>
    <name>pace::PlotWindow</name>
    <message>
        <location filename="../monitor/plot/PlotWindow.cpp" line="+42"/>
        <source>Wheel or + and -: zoom · drag across: zoom to that span · arrows, Shift+drag or middle drag: move · Ctrl+arrows: frame by frame · Home: the whole recording</source>
        <extracomment>The line under the chart while the pointer is elsewhere: the keys and the mouse.</extracomment>
        <translation>Molette ou + et - : zoom · glisser sur une plage : zoom sur elle · flèches, Maj+glisser ou glisser avec le bouton du milieu : déplacer · Ctrl+flèches : trame par trame · Origine : tout l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1 · left out at the end: %2</source>
        <extracomment>The summary, then what the recording holds at its end that could not be read.</extracomment>
        <translation>%1 · ignoré à la fin : %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Summary of the recording compared</source>
        <translation>Résumé de l&apos;enregistrement comparé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value under the pointer</source>
        <translation>Valeur sous le pointeur</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Recording %1</source>
        <extracomment>The window&apos;s name for a screen reader: the recording&apos;s file name.</extracomment>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <extracomment>The File menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Picture…</source>
        <translation>&amp;Exporter l&apos;image…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Com&amp;pare With…</source>
        <translation>Com&amp;parer avec…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <extracomment>Closes the plot window.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <extracomment>The View menu&apos;s name for a screen reader, without its accelerator.</extracomment>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Réinitialiser le zoom</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Reading %1…</source>
        <extracomment>While the recording to compare with is read: its file name.</extracomment>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Throttle of %1</source>
        <extracomment>The legend&apos;s name of the throttle line of the recording compared: its file name.</extracomment>
        <translation>Gaz de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <extracomment>The recording compared: its file name, then its summary.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Throttle, brake and battery over time</source>
        <translation>Gaz, frein et batterie au fil du temps</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+31"/>
        <source>Share of the time</source>
        <extracomment>The bars of the recording shown, in the legend while another is compared.
----------
The title of the axis of the bars&apos; heights.</extracomment>
        <translation>Part du temps</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Where the throttle spends its time (each frame until the next, at most %1 ms)</source>
        <translation>Répartition du temps selon la position des gaz (chaque trame jusqu&apos;à la suivante, au plus %1 ms)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Throttle position (nearest point of the throttle curve)</source>
        <translation>Position des gaz (point le plus proche de la courbe d&apos;accélération)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Share of the time at each throttle position</source>
        <translation>Part du temps à chaque position des gaz</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 %: %2 % of the time, %3 % in %4</source>
        <extracomment>For a screen reader: a throttle band, the share of the time in it, and the same share in the recording compared (its file name).</extracomment>
        <translation>%1 % : %2 % du temps, %3 % dans %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %: %2 % of the time</source>
        <extracomment>For a screen reader: a throttle band and the share of the time in it.</extracomment>
        <translation>%1 % : %2 % du temps</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Time since the start (h:mm:ss)</source>
        <translation>Temps depuis le départ (h:mm:ss)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time since the start (s)</source>
        <translation>Temps depuis le départ (s)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>At %1 s: %2</source>
        <extracomment>The pointer&apos;s time in seconds, then what the recording shows there.</extracomment>
        <translation>À %1 s : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>At %1 s (%2): %3</source>
        <extracomment>The pointer&apos;s time in seconds and in hours, minutes and seconds, then what the recording shows there.</extracomment>
        <translation>À %1 s (%2) : %3</translation>
    </message>
</context>
<context>
    <name>pace::PortAdvice</name>
    <message>
        <location filename="../diagnosis/PortAdvice.cpp" line="+29"/>
        <source>To use it, ask the system&apos;s administrator for read and write access to its device.</source>
        <translation>Pour l&apos;utiliser, demandez à l&apos;administrateur du système l&apos;accès en lecture et en écriture à son périphérique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are in the group %1, but this session started before you joined it: log out and in again to use it.</source>
        <translation>Vous êtes dans le groupe %1, mais cette session a commencé avant que vous le rejoigniez : déconnectez-vous puis reconnectez-vous pour l&apos;utiliser.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To use it, join the group %1: %2, then log out and in again.</source>
        <translation>Pour l&apos;utiliser, rejoignez le groupe %1 : %2, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>permission denied. %1</source>
        <translation>permission refusée. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a Bluetooth link, left alone by the search; to probe it, start the program with %1</source>
        <translation>une liaison Bluetooth, laissée de côté par la recherche ; pour la sonder, lancez le programme avec %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the system console, left alone by the search</source>
        <translation>la console du système, laissée de côté par la recherche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in use by %1 (pid %2)</source>
        <translation>utilisé par %1 (pid %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use by %1</source>
        <translation>utilisé par %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2</source>
        <extracomment>A port&apos;s name, then what is said of it.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Ports that could not be opened:</source>
        <translation>Ports qui n&apos;ont pas pu être ouverts :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ports not probed:</source>
        <translation>Ports non sondés :</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: can be opened</source>
        <translation>%1 : peut être ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: can be opened (opening took %2 s)</source>
        <translation>%1 : peut être ouvert (l&apos;ouverture a pris %2 s)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: cannot be opened, %2</source>
        <translation>%1 : ne peut pas être ouvert, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: cannot be opened (after %2 s), %3</source>
        <translation>%1 : ne peut pas être ouvert (après %2 s), %3</translation>
    </message>
</context>
<context>
    <name>pace::PortDiagnosis</name>
    <message>
        <location filename="../diagnosis/PortDiagnosis.cpp" line="+102"/>
        <source>USB serial converter %1</source>
        <translation>Convertisseur USB-série %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB serial device %1</source>
        <translation>Périphérique série USB %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>%1: ModemManager is running and may send modem commands to it. To make it leave the device alone, put the udev rule %2 into a file in %3 (for example %4), then unplug the device and plug it in again.</source>
        <translation>%1 : ModemManager est en cours d&apos;exécution et peut lui envoyer des commandes de modem. Pour qu&apos;il laisse le périphérique tranquille, placez la règle udev %2 dans un fichier de %3 (par exemple %4), puis débranchez le périphérique et rebranchez-le.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is plugged in but has no serial device: the braille display daemon brltty took it. If you use no braille display, remove it (%2) or mask its udev service (%3), then unplug the converter and plug it in again.</source>
        <translation>%1 est branché mais n&apos;a pas de périphérique série : le démon d&apos;afficheur braille brltty l&apos;a pris. Si vous n&apos;utilisez pas d&apos;afficheur braille, supprimez ce démon (%2) ou masquez son service udev (%3), puis débranchez le convertisseur et rebranchez-le.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is plugged in but has no serial device (no driver is bound to it). Unplug it and plug it in again; %2 tells what the system did with it.</source>
        <translation>%1 est branché mais n&apos;a pas de périphérique série (aucun pilote ne lui est associé). Débranchez-le et rebranchez-le ; %2 indique ce que le système en a fait.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is plugged in but has no serial device (bound to %2). Unplug it and plug it in again; %3 tells what the system did with it.</source>
        <translation>%1 est branché mais n&apos;a pas de périphérique série (associé à %2). Débranchez-le et rebranchez-le ; %3 indique ce que le système en a fait.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>No serial port found, and no USB serial converter is plugged in.</source>
        <translation>Aucun port série trouvé, et aucun convertisseur USB-série n&apos;est branché.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No serial port found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No serial port found. If the transceiver&apos;s adapter is plugged in, its driver may be missing: look for the adapter in Device Manager, under &quot;Ports (COM &amp; LPT)&quot; or &quot;Other devices&quot;.</source>
        <extracomment>Device Manager and its two groups are named as Windows names them in this language.</extracomment>
        <translation>Aucun port série trouvé. Si l&apos;adaptateur de l&apos;émetteur-récepteur est branché, son pilote manque peut-être : cherchez l&apos;adaptateur dans le Gestionnaire de périphériques, sous « Ports (COM et LPT) » ou « Autres périphériques ».</translation>
    </message>
</context>
<context>
    <name>pace::PortFault</name>
    <message>
        <location filename="../link/SerialPort.cpp" line="+9"/>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no such device</source>
        <translation>périphérique introuvable</translation>
    </message>
</context>
<context>
    <name>pace::PortReport</name>
    <message>
        <location filename="../app/PortReport.cpp" line="+55"/>
        <source>the system has not finished opening it in time</source>
        <translation>le système n&apos;a pas fini de l&apos;ouvrir à temps</translation>
    </message>
</context>
<context>
    <name>pace::PortReportDialog</name>
    <message>
        <location filename="../window/PortReportDialog.h" line="+43"/>
        <source>Looking at the serial ports…</source>
        <translation>Examen des ports série…</translation>
    </message>
    <message>
        <location filename="../window/PortReportDialog.cpp" line="+28"/>
        <source>Port Report</source>
        <translation>Rapport des ports</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port report</source>
        <translation>Rapport des ports</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The serial ports could not be listed: %1</source>
        <translation>Les ports série n&apos;ont pas pu être listés : %1</translation>
    </message>
</context>
<context>
    <name>pace::ProgramSeams</name>
    <message>
        <location filename="../app/ProgramSeams.cpp" line="+76"/>
        <source>No serial port found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
</context>
<context>
    <name>pace::QtSerialPort</name>
    <message>
        <location filename="../link/QtSerialPort.cpp" line="+166"/>
        <source>The port is already open.</source>
        <translation>Le port est déjà ouvert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system is still opening or closing %1.</source>
        <translation>Le système est encore en train d&apos;ouvrir ou de fermer %1.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The system has not finished opening %1.</source>
        <translation>Le système n&apos;a pas fini d&apos;ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>pace::RecordFile</name>
    <message>
        <location filename="../recording/RecordFile.cpp" line="+17"/>
        <source>cannot read the recording %1: %2</source>
        <translation>impossible de lire l&apos;enregistrement %1 : %2</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program is recording into it</source>
        <translation>un autre programme y enregistre déjà</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it holds %1 rows, the most a recording may hold</source>
        <translation>il contient %1 lignes, le maximum pour un enregistrement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds %1 MiB, the most a recording may hold</source>
        <translation>il occupe %1 Mio, le maximum pour un enregistrement</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot create the recording %1: %2</source>
        <translation>impossible de créer l&apos;enregistrement %1 : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the recording to %1 has stopped: %2</source>
        <translation>l&apos;enregistrement vers %1 s&apos;est arrêté : %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>it is not a file but a folder, a pipe or a device</source>
        <translation>ce n&apos;est pas un fichier mais un dossier, un tube ou un périphérique</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a recording: it is larger than %2 MiB</source>
        <translation>%1 n&apos;est pas un enregistrement : il dépasse %2 Mio</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is not a recording: %2</source>
        <translation>%1 n&apos;est pas un enregistrement : %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>replaying %1: %2</source>
        <translation>relecture de %1 : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>plotting %1: %2</source>
        <translation>graphique de %1 : %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordFormat</name>
    <message>
        <location filename="../recording/RecordFormat.cpp" line="+73"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>the file holds binary data, not text</source>
        <translation>le fichier contient des données binaires, pas du texte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is empty; no recording header</source>
        <translation>le fichier est vide ; pas d&apos;en-tête d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the header names the format &apos;%1&apos;, which is not a format number</source>
        <translation>l&apos;en-tête indique le format « %1 », qui n&apos;est pas un numéro de format</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a recording of format %1, and this program reads recordings of format %2 and older; a newer version of the program reads it</source>
        <translation>c&apos;est un enregistrement au format %1, et ce programme lit les enregistrements au format %2 et antérieurs ; une version plus récente du programme le lit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a recording of format %1, and this program reads recordings of format %2; a newer version of the program reads it</source>
        <translation>c&apos;est un enregistrement au format %1, et ce programme lit les enregistrements au format %2 ; une version plus récente du programme le lit</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the header has the column %1 twice</source>
        <translation>l&apos;en-tête contient deux fois la colonne %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the fields are separated by tabs, which are not a separator of recordings (commas or semicolons are)</source>
        <translation>les champs sont séparés par des tabulations, qui ne sont pas un séparateur d&apos;enregistrements (les virgules ou les points-virgules le sont)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the header has no column %1</source>
        <translation>l&apos;en-tête n&apos;a pas de colonne %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the header has no columns %1</source>
        <translation>l&apos;en-tête n&apos;a pas les colonnes %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>line %1 is blank and was left out</source>
        <translation>la ligne %1 est vide et a été laissée de côté</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>lines %1 to %2 are blank and were left out</source>
        <translation>les lignes %1 à %2 sont vides et ont été laissées de côté</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>line %1 is cut off (it has no line end) and was left out</source>
        <translation>la ligne %1 est tronquée (sans fin de ligne) et a été laissée de côté</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more than %1 rows</source>
        <translation>plus de %1 lignes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 field, %2 expected</source>
        <translation>%1 champ, %2 attendus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 fields, %2 expected</source>
        <translation>%1 champs, %2 attendus</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 &apos;%2&apos; is not a whole number</source>
        <translation>%1 « %2 » n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not from %3 to %4</source>
        <translation>%1 %2 n&apos;est pas compris entre %3 et %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 &apos;%2&apos; is not a time in seconds</source>
        <translation>%1 « %2 » n&apos;est pas une durée en secondes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is earlier than the row before</source>
        <translation>%1 %2 est antérieur à la ligne précédente</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 &apos;%2&apos; is not from %3 to %4 volts</source>
        <translation>%1 « %2 » n&apos;est pas compris entre %3 et %4 volts</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown event &apos;%1&apos;</source>
        <translation>événement inconnu « %1 »</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the event row &apos;%1&apos; has a value in %2</source>
        <translation>la ligne d&apos;événement « %1 » a une valeur dans %2</translation>
    </message>
    <message>
        <location filename="../recording/RecordFormat.h" line="+127"/>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>pace::RecordingPlotText</name>
    <message>
        <location filename="../recording/RecordingPlotText.cpp" line="+27"/>
        <source>%1 and others</source>
        <extracomment>A car, PIN or version read in the recording, when others were read too: &quot;car 3 and others&quot;.</extracomment>
        <translation>%1 et d&apos;autres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no battery reading</source>
        <translation>aucune mesure de batterie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>battery %1 first, %2 last</source>
        <translation>batterie %1 au début, %2 à la fin</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 lowest</source>
        <extracomment>The battery&apos;s first and last reading, then its lowest: &quot;battery 33.75 V first, 38.57 V last, 16.88 V lowest&quot;.</extracomment>
        <translation>%1, %2 au plus bas</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 frame</source>
        <translation>%1 trame</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 frames</source>
        <translation>%1 trames</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car %1</source>
        <translation>voiture %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no car ID</source>
        <translation>pas d&apos;ID voiture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN %1</source>
        <translation>code PIN %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no PIN</source>
        <translation>pas de code PIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no version</source>
        <translation>pas de version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lane-change press</source>
        <translation>%1 appui sur le changement de voie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 lane-change presses</source>
        <translation>%1 appuis sur le changement de voie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 without signal</source>
        <extracomment>The time of the recording without telemetry: &quot;2.8 s without signal&quot;.</extracomment>
        <translation>%1 sans signal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no signal</source>
        <extracomment>The pointer&apos;s line where the recording had no telemetry.</extracomment>
        <translation>pas de signal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no frame</source>
        <extracomment>The pointer&apos;s line before the first frame or beyond a frame&apos;s hold.</extracomment>
        <translation>aucune trame</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>pressed</source>
        <extracomment>The lane-change button held down, after &quot;lane change&quot;.</extracomment>
        <translation>appuyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>released</source>
        <extracomment>The lane-change button let go, after &quot;lane change&quot;.</extracomment>
        <translation>relâché</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>throttle %1, brake %2, lane change %3</source>
        <extracomment>The pointer&apos;s line: positions as &quot;128 (50 %)&quot;, then the lane-change button&apos;s state.</extracomment>
        <translation>gaz %1, frein %2, changement de voie %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, battery %2</source>
        <extracomment>The pointer&apos;s line with the battery&apos;s reading: &quot;throttle …, battery 38.57 V&quot;.</extracomment>
        <translation>%1, batterie %2</translation>
    </message>
</context>
<context>
    <name>pace::SendRecord</name>
    <message>
        <location filename="../setupfiles/SendRecord.cpp" line="+115"/>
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
    <name>pace::SessionKeeper</name>
    <message>
        <location filename="../monitor/SessionKeeper.cpp" line="+50"/>
        <source>cannot create the sessions folder %1</source>
        <translation>impossible de créer le dossier des séances %1</translation>
    </message>
</context>
<context>
    <name>pace::SetupChecks</name>
    <message>
        <location filename="../setupfiles/SetupChecks.cpp" line="+72"/>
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
        <location filename="../setup/SetupDialogs.cpp" line="+12"/>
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
        <location filename="../setupfiles/SetupFile.cpp" line="+34"/>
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
        <location filename="../setupfiles/SetupJson.cpp" line="+18"/>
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
    <name>pace::SystemFile</name>
    <message>
        <location filename="../recording/SystemFile_unix.cpp" line="+45"/>
        <source>it is a pipe that no program reads</source>
        <translation>c&apos;est un tube qu&apos;aucun programme ne lit</translation>
    </message>
    <message>
        <location filename="../recording/SystemFile_win.cpp" line="+64"/>
        <source>there is no standard output</source>
        <translation>il n&apos;y a pas de sortie standard</translation>
    </message>
</context>
<context>
    <name>pace::ThrottleSetup</name>
    <message>
        <location filename="../setupfiles/ThrottleSetup.cpp" line="+78"/>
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
    <name>pace::TimeChart</name>
    <message>
        <location filename="../monitor/plot/TimeChart.cpp" line="+261"/>
        <source>No signal</source>
        <extracomment>The legend&apos;s name of the grey spans where the recording had no telemetry.</extracomment>
        <translation>Pas de signal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Throttle</source>
        <extracomment>The legend&apos;s name of the throttle position&apos;s line.</extracomment>
        <translation>Gaz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brake</source>
        <extracomment>The legend&apos;s name of the brake position&apos;s line.</extracomment>
        <translation>Frein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Battery (V)</source>
        <translation>Batterie (V)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Lane change</source>
        <extracomment>The legend&apos;s name of the marks where the lane-change button was pressed.</extracomment>
        <translation>Changement de voie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <extracomment>The legend&apos;s name of the marks where monitoring was started.</extracomment>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <extracomment>The legend&apos;s name of the marks where monitoring was stopped.</extracomment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lost</source>
        <extracomment>The legend&apos;s name of the marks where the transceiver was lost.</extracomment>
        <translation>Perdu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Throttle and brake (0-255, as recorded)</source>
        <translation>Gaz et frein (0-255, valeurs brutes)</translation>
    </message>
</context>
<context>
    <name>pace::TraceFile</name>
    <message>
        <location filename="../app/TraceFile.cpp" line="+58"/>
        <source>cannot write the trace to standard error: %1</source>
        <translation>impossible d&apos;écrire la trace sur la sortie d&apos;erreur standard : %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot create the trace file %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer le fichier de trace %1 : %2</translation>
    </message>
</context>
<context>
    <name>pace::TransceiverWindow</name>
    <message>
        <location filename="../window/TransceiverWindow.cpp" line="+91"/>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Transceiver</source>
        <extracomment>The menu bar of the test window is narrow (about 200 pixels for all its menus): a short word, the link rather than the device where the device&apos;s name is long.</extracomment>
        <translation>&amp;Liaison</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Search Serial Ports</source>
        <translation>Rechercher les ports &amp;série</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Demo Transceiver</source>
        <translation>Émetteur-récepteur de &amp;démo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Port Report…</source>
        <translation>&amp;Rapport des ports…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Trace to File…</source>
        <translation>&amp;Trace dans un fichier…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>St&amp;op Trace</source>
        <translation>&amp;Arrêter la trace</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Trace to File</source>
        <translation>Trace dans un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Trace files (*.txt *.log);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the patterns in parentheses stay as they are.</extracomment>
        <translation>Fichiers de trace (*.txt *.log);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The User Guide could not be opened: %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translation>Le guide de l&apos;utilisateur n&apos;a pas pu être ouvert : %1 : %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The User Guide was not found. It was looked for in:
%1</source>
        <extracomment>%1: the places looked in, one a line.</extracomment>
        <translation>Le guide de l&apos;utilisateur est introuvable. Il a été cherché dans :
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Licence: GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</source>
        <extracomment>The About box, rich text: %1 the program&apos;s caption, %2 its version, %3 Qt&apos;s version.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Licence : GPL-3.0-or-later&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>pace::UserGuideWindow</name>
    <message>
        <location filename="../window/UserGuideWindow.h" line="+17"/>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../window/UserGuideWindow.cpp" line="+23"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>pace::WholeFile</name>
    <message>
        <location filename="../setupfiles/WholeFile.cpp" line="+29"/>
        <source>it could not be written whole</source>
        <translation>il n&apos;a pas pu être écrit en entier</translation>
    </message>
</context>
</TS>
