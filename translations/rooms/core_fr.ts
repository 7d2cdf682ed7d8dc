<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>pace::CsvRecords</name>
    <message>
        <location filename="../../recording/CsvRecords.cpp" line="+79"/>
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
    <name>pace::DemoPort</name>
    <message>
        <location filename="../../sim/DemoPort.cpp" line="+31"/>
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
    <name>pace::LinkTrace</name>
    <message>
        <location filename="../../link/LinkTrace.cpp" line="+63"/>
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
    <name>pace::PortAdvice</name>
    <message>
        <location filename="../../diagnosis/PortAdvice.cpp" line="+29"/>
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
        <location filename="../../diagnosis/PortDiagnosis.cpp" line="+102"/>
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
        <location filename="../../link/SerialPort.cpp" line="+9"/>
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
        <location filename="../../app/PortReport.cpp" line="+55"/>
        <source>the system has not finished opening it in time</source>
        <translation>le système n&apos;a pas fini de l&apos;ouvrir à temps</translation>
    </message>
</context>
<context>
    <name>pace::QtSerialPort</name>
    <message>
        <location filename="../../link/QtSerialPort.cpp" line="+166"/>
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
        <location filename="../../recording/RecordFile.cpp" line="+17"/>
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
</context>
<context>
    <name>pace::RecordFormat</name>
    <message>
        <location filename="../../recording/RecordFormat.cpp" line="+73"/>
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
        <location line="+56"/>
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
        <location filename="../../recording/RecordFormat.h" line="+127"/>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>pace::SystemFile</name>
    <message>
        <location filename="../../recording/SystemFile_unix.cpp" line="+45"/>
        <source>it is a pipe that no program reads</source>
        <translation>c&apos;est un tube qu&apos;aucun programme ne lit</translation>
    </message>
    <message>
        <location filename="../../recording/SystemFile_win.cpp" line="+64"/>
        <source>there is no standard output</source>
        <translation>il n&apos;y a pas de sortie standard</translation>
    </message>
</context>
</TS>
