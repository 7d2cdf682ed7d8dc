<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TTMain::TForm1</name>
    <message>
        <location filename="../../monitor/TTMain.cpp" line="+105"/>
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
        <location filename="../../monitor/TTMainFile.cpp" line="+51"/>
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
    <name>pace::MonitorFiles</name>
    <message>
        <location filename="../../monitor/MonitorFiles.cpp" line="+10"/>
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
        <location filename="../../monitor/MonitorRecordings.cpp" line="+52"/>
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
        <location filename="../../monitor/plot/PictureExport.cpp" line="+75"/>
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
        <location filename="../../monitor/plot/PlotDialogs.cpp" line="+11"/>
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
        <location filename="../../monitor/plot/PlotWindow.cpp" line="+42"/>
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
        <location line="+18"/>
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
    <name>pace::RecordingPlotText</name>
    <message>
        <location filename="../../recording/RecordingPlotText.cpp" line="+27"/>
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
    <name>pace::SessionKeeper</name>
    <message>
        <location filename="../../monitor/SessionKeeper.cpp" line="+50"/>
        <source>cannot create the sessions folder %1</source>
        <translation>der Sitzungsordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>pace::TimeChart</name>
    <message>
        <location filename="../../monitor/plot/TimeChart.cpp" line="+261"/>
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
</TS>
