<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>pace::CommandLine</name>
    <message>
        <location filename="../../app/CommandLine.h" line="+25"/>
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
        <location filename="../../app/CommandLine.cpp" line="+55"/>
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
        <location filename="../../app/MonitorCommandLine.cpp" line="+16"/>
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
        <location filename="../../app/pacecfg_main.cpp" line="+24"/>
        <source>A setup file (.pacesetup) to open in the Sent to Throttles window, as File &gt; Open Setup opens one: the window opens, and a file that cannot be opened is said in a box there.</source>
        <translation>Un fichier de réglages (.pacesetup) à ouvrir dans la fenêtre des réglages envoyés aux poignées, comme le fait le menu Fichier : la fenêtre s&apos;ouvre, et un fichier qui ne peut pas être ouvert y est signalé dans une boîte de message.</translation>
    </message>
</context>
<context>
    <name>pace::Dialogs</name>
    <message>
        <location filename="../../controls/Dialogs.cpp" line="+23"/>
        <source>%1 (now %2)</source>
        <extracomment>A folder picker&apos;s title: %1 what it asks for, %2 the folder chosen now.</extracomment>
        <translation>%1 (actuellement %2)</translation>
    </message>
</context>
<context>
    <name>pace::Display</name>
    <message>
        <location filename="../../app/Display.cpp" line="+44"/>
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
    <name>pace::PortReportDialog</name>
    <message>
        <location filename="../../window/PortReportDialog.h" line="+43"/>
        <source>Looking at the serial ports…</source>
        <translation>Examen des ports série…</translation>
    </message>
    <message>
        <location filename="../../window/PortReportDialog.cpp" line="+28"/>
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
        <location filename="../../app/ProgramSeams.cpp" line="+75"/>
        <source>No serial port found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
</context>
<context>
    <name>pace::TraceFile</name>
    <message>
        <location filename="../../app/TraceFile.cpp" line="+58"/>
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
        <location filename="../../window/TransceiverWindow.cpp" line="+89"/>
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
        <location line="+5"/>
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
        <location filename="../../window/UserGuideWindow.h" line="+17"/>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <location filename="../../window/UserGuideWindow.cpp" line="+23"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
