<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Artwork</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Single image</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>resize – watermark – share</source>
        <translation>verkleinern – markieren – teilen</translation>
    </message>
    <message>
        <source>Click here to choose an image</source>
        <translation>Hier klicken, um ein Bild zu wählen</translation>
    </message>
    <message>
        <source>Pictures made small, ready to share</source>
        <translation>Bilder klein gemacht, bereit zum Teilen</translation>
    </message>
</context>
<context>
    <name>BatchPlan</name>
    <message>
        <source> Choose a folder for the new files in the options.</source>
        <translation> Wählen Sie in den Optionen einen Ordner für die neuen Dateien.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because %2 is a file, so no images were converted.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden, weil %2 eine Datei ist; es wurden keine Bilder umgewandelt.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because %2 is read-only, so no images were converted.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden, weil %2 schreibgeschützt ist; es wurden keine Bilder umgewandelt.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because you may not write in %2, so no images were converted.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden, weil Sie in %2 nicht schreiben dürfen; es wurden keine Bilder umgewandelt.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because a file of that name is in the way, so no images were converted.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden, weil eine gleichnamige Datei im Weg ist; es wurden keine Bilder umgewandelt.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only, so no images were converted.</source>
        <translation>Der Ordner %1 ist schreibgeschützt; es wurden keine Bilder umgewandelt.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1, so no images were converted.</source>
        <translation>Sie dürfen im Ordner %1 nicht schreiben; es wurden keine Bilder umgewandelt.</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 text; rename it to convert it</source>
        <translation>sein Name ist kein gültiger UTF-8-Text; benennen Sie die Datei um, um sie umzuwandeln</translation>
    </message>
    <message>
        <source>skipped: its output %1 is already the output of %2</source>
        <translation>übersprungen: seine Ausgabe %1 ist schon die Ausgabe von %2</translation>
    </message>
    <message>
        <source>skipped: its output %1 would replace another original</source>
        <translation>übersprungen: seine Ausgabe %1 würde ein anderes Original ersetzen</translation>
    </message>
    <message>
        <source>skipped: its output %1 would replace an original (use --modify to change originals)</source>
        <translation>übersprungen: seine Ausgabe %1 würde ein Original ersetzen (mit --modify werden Originale geändert)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shrinks pictures with the rules of Brimvale.

Each INPUT is a picture file or a folder. A folder&apos;s pictures (bmp, dib, jpg, jpeg, jpe, jfif, tif,
tiff, png, gif, heic, heif, avif, webp, in any case; hidden files and subfolders are left out) are
written into its folder
&quot;%1&quot; under their own names; a single file is written beside it as %2&lt;name&gt;.
With --modify the originals are replaced instead (each one atomically: an interrupted run leaves
either the old or the new file), and each replaced original is kept in the Trash. Every output
keeps its file&apos;s own format, except that HEIC and AVIF pictures are written as JPEG (see
--format); an original is never replaced by another type: the new file is written beside it.

Defaults come from the program&apos;s settings file system.txt (size, keep-aspect, JPEG quality, new or
modify) and brimvale.conf beside it (Trash, never enlarge, target file size); every option below
overrides them. A width of 9999 means the same as --keep-size.

Exit status: 0 when every file was converted, 1 when some were not (each is named on standard
error with the reason), 2 for a usage error (a settings file or file list that cannot be used
included). A progress bar is drawn on a terminal only.</source>
        <translation>Verkleinert Bilder nach den Regeln von Brimvale.

Jedes INPUT ist eine Bilddatei oder ein Ordner. Die Bilder eines Ordners (bmp, dib, jpg, jpeg, jpe,
jfif, tif, tiff, png, gif, heic, heif, avif, webp, in beliebiger Schreibung; versteckte Dateien und
Unterordner bleiben außen vor) werden unter ihrem eigenen Namen in seinen Ordner
„%1“ geschrieben; eine einzelne Datei wird daneben als %2&lt;Name&gt; geschrieben.
Mit --modify werden stattdessen die Originale ersetzt (jedes in einem Schritt: ein unterbrochener
Lauf hinterlässt die alte oder die neue Datei), und jedes ersetzte Original wird im Papierkorb
aufgehoben. Jede Ausgabe behält das Format ihrer Datei, außer dass HEIC- und AVIF-Bilder als JPEG
geschrieben werden (siehe --format); ein Original wird nie durch einen anderen Typ ersetzt: die neue
Datei wird daneben geschrieben.

Die Vorgaben stammen aus der Einstellungsdatei system.txt des Programms (Größe, Seitenverhältnis,
JPEG-Qualität, neu oder ändern) und der brimvale.conf daneben (Papierkorb, nie vergrößern,
Zieldateigröße); jede Option unten hat Vorrang. Eine Breite von 9999 bedeutet dasselbe wie
--keep-size.

Rückgabewert: 0, wenn jede Datei umgewandelt wurde, 1, wenn einige nicht (jede wird mit Grund auf
der Standardfehlerausgabe genannt), 2 bei einem Aufruffehler (auch bei einer nicht verwendbaren
Einstellungsdatei oder Dateiliste). Ein Fortschrittsbalken erscheint nur in einem Terminal.</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: %3</source>
        <translation>ungültiger Wert „%1“ für --%2: %3</translation>
    </message>
    <message>
        <source>--font, --font-size, --color, --x, --y and --angle need --watermark</source>
        <translation>--font, --font-size, --color, --x, --y und --angle brauchen --watermark</translation>
    </message>
    <message>
        <source>--logo-anchor, --logo-margin, --logo-size and --logo-opacity need --logo (or a logo set in the options)</source>
        <translation>--logo-anchor, --logo-margin, --logo-size und --logo-opacity brauchen --logo (oder ein in den Optionen gewähltes Logo)</translation>
    </message>
    <message>
        <source>Target width in pixels.</source>
        <translation>Zielbreite in Pixeln.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 65535</source>
        <translation>eine ganze Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>Target height in pixels (used with --stretch).</source>
        <translation>Zielhöhe in Pixeln (mit --stretch).</translation>
    </message>
    <message>
        <source>Resize to exactly width by height instead of keeping the aspect ratio.</source>
        <translation>Genau auf Breite mal Höhe bringen, statt das Seitenverhältnis beizubehalten.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio: the height follows the width.</source>
        <translation>Seitenverhältnis beibehalten: die Höhe folgt der Breite.</translation>
    </message>
    <message>
        <source>Keep each image&apos;s own size.</source>
        <translation>Jedes Bild behält seine eigene Größe.</translation>
    </message>
    <message>
        <source>How a picture is fitted: width (default: the width drives, the height follows), within (as large as fits inside --width by --height), long-side (see --long-side), percent (see --percent) or fill (covers --width by --height, the centre cut to exactly that size).</source>
        <translation>Wie ein Bild eingepasst wird: width (Vorgabe: die Breite bestimmt, die Höhe folgt), within (so groß, wie es in --width mal --height passt), long-side (siehe --long-side), percent (siehe --percent) oder fill (füllt --width mal --height, die Mitte genau auf diese Größe zugeschnitten).</translation>
    </message>
    <message>
        <source>width, within, long-side, percent or fill</source>
        <translation>width, within, long-side, percent oder fill</translation>
    </message>
    <message>
        <source>Make the longer side of each picture N pixels (--fit long-side).</source>
        <translation>Die längere Seite jedes Bildes wird N Pixel lang (--fit long-side).</translation>
    </message>
    <message>
        <source>Scale each picture to N per cent of its size (--fit percent).</source>
        <translation>Jedes Bild auf N Prozent seiner Größe skalieren (--fit percent).</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>Never make a picture larger: one smaller than the target keeps its size.</source>
        <translation>Nie ein Bild vergrößern: ein kleineres als das Ziel behält seine Größe.</translation>
    </message>
    <message>
        <source>Keep the original&apos;s bytes when the new file, in its format and at its size, would be larger.</source>
        <translation>Die Bytes des Originals behalten, wenn die neue Datei in ihrem Format und ihrer Größe größer würde.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100.</source>
        <translation>JPEG-Qualität, 1 bis 100.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 100</source>
        <translation>eine ganze Zahl von 1 bis 100</translation>
    </message>
    <message>
        <source>Make JPEG and WebP outputs at most N KB (1000 bytes) by lowering the quality, never below 10; 0 for no limit.</source>
        <translation>JPEG- und WebP-Ausgaben höchstens N KB (1000 Bytes) groß machen, indem die Qualität gesenkt wird, nie unter 10; 0 für keine Grenze.</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation>eine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <source>Overwrite the original files.</source>
        <translation>Die Originaldateien überschreiben.</translation>
    </message>
    <message>
        <source>With --modify, do not keep the replaced originals in the Trash (this run only).</source>
        <translation>Mit --modify die ersetzten Originale nicht im Papierkorb aufheben (nur bei diesem Lauf).</translation>
    </message>
    <message>
        <source>Take back the last --modify run: put its originals back from the Trash and move the pictures it wrote to the Trash. A file changed since is left alone and named.</source>
        <translation>Den letzten Lauf mit --modify zurücknehmen: seine Originale aus dem Papierkorb zurücklegen und die geschriebenen Bilder in den Papierkorb verschieben. Eine seither geänderte Datei bleibt unberührt und wird genannt.</translation>
    </message>
    <message>
        <source>Create new files and keep the originals.</source>
        <translation>Neue Dateien anlegen und die Originale behalten.</translation>
    </message>
    <message>
        <source>Draw this text on every image.</source>
        <translation>Diesen Text auf jedes Bild schreiben.</translation>
    </message>
    <message>
        <source>Font of the text (default Arial).</source>
        <translation>Schriftart des Textes (Vorgabe Arial).</translation>
    </message>
    <message>
        <source>a font name</source>
        <translation>ein Schriftname</translation>
    </message>
    <message>
        <source>Size of the text in points (default 12).</source>
        <translation>Größe des Textes in Punkt (Vorgabe 12).</translation>
    </message>
    <message>
        <source>a whole number of points from 1 to 1000</source>
        <translation>eine ganze Zahl von Punkt von 1 bis 1000</translation>
    </message>
    <message>
        <source>Colour of the text (default #000000).</source>
        <translation>Farbe des Textes (Vorgabe #000000).</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>eine Farbe in der Form #RRGGBB</translation>
    </message>
    <message>
        <source>Left edge of the text in percent of the width (default 10).</source>
        <translation>Linker Rand des Textes in Prozent der Breite (Vorgabe 10).</translation>
    </message>
    <message>
        <source>a percentage from 0 to 999</source>
        <translation>ein Prozentwert von 0 bis 999</translation>
    </message>
    <message>
        <source>Top edge of the text in percent of the height (default 10).</source>
        <translation>Oberer Rand des Textes in Prozent der Höhe (Vorgabe 10).</translation>
    </message>
    <message>
        <source>a whole percentage from 0 to 999</source>
        <translation>ein ganzzahliger Prozentwert von 0 bis 999</translation>
    </message>
    <message>
        <source>Angle of the text in degrees, 0 to 359, counter-clockwise (default 0).</source>
        <translation>Winkel des Textes in Grad, 0 bis 359, gegen den Uhrzeigersinn (Vorgabe 0).</translation>
    </message>
    <message>
        <source>degrees from 0 to 359</source>
        <translation>Grad von 0 bis 359</translation>
    </message>
    <message>
        <source>Lay this PNG or SVG picture over every image (besides any text); a picture whose logo cannot be read is not converted.</source>
        <translation>Dieses PNG- oder SVG-Bild über jedes Bild legen (neben einem Text); ein Bild, dessen Logo nicht lesbar ist, wird nicht umgewandelt.</translation>
    </message>
    <message>
        <source>a PNG or SVG file</source>
        <translation>eine PNG- oder SVG-Datei</translation>
    </message>
    <message>
        <source>Where the logo sits: top-left, top, top-right, left, centre, right, bottom-left, bottom or bottom-right (default bottom-right).</source>
        <translation>Wo das Logo sitzt: top-left, top, top-right, left, centre, right, bottom-left, bottom oder bottom-right (Vorgabe bottom-right).</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, centre, right, bottom-left, bottom or bottom-right</source>
        <translation>top-left, top, top-right, left, centre, right, bottom-left, bottom oder bottom-right</translation>
    </message>
    <message>
        <source>Distance of the logo from the edges in percent of the picture&apos;s shorter side, 0 to 45 (default 3).</source>
        <translation>Abstand des Logos von den Rändern in Prozent der kürzeren Bildseite, 0 bis 45 (Vorgabe 3).</translation>
    </message>
    <message>
        <source>a whole percentage from 0 to %1</source>
        <translation>ein ganzzahliger Prozentwert von 0 bis %1</translation>
    </message>
    <message>
        <source>Width of the logo in percent of the picture&apos;s width, 1 to 100 (default 20); never larger than the picture.</source>
        <translation>Breite des Logos in Prozent der Bildbreite, 1 bis 100 (Vorgabe 20); nie größer als das Bild.</translation>
    </message>
    <message>
        <source>a whole percentage from 1 to 100</source>
        <translation>ein ganzzahliger Prozentwert von 1 bis 100</translation>
    </message>
    <message>
        <source>Opacity of the logo in percent, 1 to 100 (default 70).</source>
        <translation>Deckkraft des Logos in Prozent, 1 bis 100 (Vorgabe 70).</translation>
    </message>
    <message>
        <source>Draw no logo, even when one is set in the options (this run only).</source>
        <translation>Kein Logo zeichnen, auch wenn in den Optionen eines gewählt ist (nur bei diesem Lauf).</translation>
    </message>
    <message>
        <source>Give every output the modification time of its source.</source>
        <translation>Jeder Ausgabe die Änderungszeit ihrer Quelle geben.</translation>
    </message>
    <message>
        <source>Type of every output: jpg, png, webp, avif, or keep (default): each file keeps its own type, except HEIC, HEIF and AVIF pictures, which are written as JPEG (.jpg).</source>
        <translation>Typ jeder Ausgabe: jpg, png, webp, avif oder keep (Vorgabe): jede Datei behält ihren eigenen Typ, außer HEIC-, HEIF- und AVIF-Bildern, die als JPEG (.jpg) geschrieben werden.</translation>
    </message>
    <message>
        <source>jpg, png, webp, avif or keep</source>
        <translation>jpg, png, webp, avif oder keep</translation>
    </message>
    <message>
        <source>Follow a saved recipe: its outputs, metadata, watermark, new or modify, Trash and output folder. RECIPE is its name, its id or the path of a recipe file; the other options override it.</source>
        <translation>Einem gespeicherten Rezept folgen: seine Ausgaben, Metadaten, Wasserzeichen, neu oder ändern, Papierkorb und Ausgabeordner. RECIPE ist sein Name, seine ID oder der Pfad einer Rezeptdatei; die anderen Optionen haben Vorrang.</translation>
    </message>
    <message>
        <source>List the saved recipes, one a line: the id, a tab and the name.</source>
        <translation>Die gespeicherten Rezepte auflisten, eines pro Zeile: ID, Tabulator und Name.</translation>
    </message>
    <message>
        <source>Make this output of every picture; repeat it for several outputs, each picture decoded once. OUTPUT is LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], for example web:1600,fit=within,format=webp,q=80 or thumb:200x200,fit=fill. SIZE is a width, a long side or a percentage by the fit, or WxH for within and fill (N alone: N by N). What an OUTPUT leaves out comes from the other options. With several outputs each name carries its LABEL: photo_web.jpg.</source>
        <translation>Diese Ausgabe von jedem Bild erzeugen; für mehrere Ausgaben wiederholen, jedes Bild wird nur einmal dekodiert. OUTPUT ist LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], zum Beispiel web:1600,fit=within,format=webp,q=80 oder thumb:200x200,fit=fill. SIZE ist je nach fit eine Breite, eine lange Seite oder ein Prozentwert, oder BxH für within und fill (N allein: N mal N). Was eine OUTPUT weglässt, kommt aus den anderen Optionen. Bei mehreren Ausgaben trägt jeder Name sein LABEL: photo_web.jpg.</translation>
    </message>
    <message>
        <source>What of a picture&apos;s metadata its output keeps: keep (everything, with its colour profile), no-location (default: everything but the GPS position, the XMP and IPTC blocks and the maker notes) or strip (nothing). Except with keep, colours are converted to sRGB for jpg, png, webp and avif.</source>
        <translation>Welche Metadaten eines Bildes seine Ausgabe behält: keep (alles, mit Farbprofil), no-location (Vorgabe: alles außer GPS-Position, XMP- und IPTC-Blöcken und Herstellerangaben) oder strip (nichts). Außer bei keep werden die Farben für jpg, png, webp und avif nach sRGB umgerechnet.</translation>
    </message>
    <message>
        <source>keep, no-location or strip</source>
        <translation>keep, no-location oder strip</translation>
    </message>
    <message>
        <source>Write every output into this folder, under its own name.</source>
        <translation>Jede Ausgabe unter ihrem eigenen Namen in diesen Ordner schreiben.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>Number of images converted at once (default: one per processor core).</source>
        <translation>Anzahl gleichzeitig umgewandelter Bilder (Vorgabe: eines pro Prozessorkern).</translation>
    </message>
    <message>
        <source>a whole number from 1 to 256</source>
        <translation>eine ganze Zahl von 1 bis 256</translation>
    </message>
    <message>
        <source>Memory the images in progress may take together, in megabytes; a worker waits rather than pass it (default: half of the machine&apos;s memory).</source>
        <translation>Speicher, den die laufenden Bilder zusammen belegen dürfen, in Megabyte; ein Arbeitsthread wartet, statt ihn zu überschreiten (Vorgabe: die Hälfte des Arbeitsspeichers).</translation>
    </message>
    <message>
        <source>a whole number of megabytes from 16 to 16777216</source>
        <translation>eine ganze Zahl von Megabyte von 16 bis 16777216</translation>
    </message>
    <message>
        <source>Refuse pictures whose header claims more pixels than N (default 1000000000).</source>
        <translation>Bilder ablehnen, deren Kopfdaten mehr als N Pixel angeben (Vorgabe 1000000000).</translation>
    </message>
    <message>
        <source>Read the defaults from this settings file instead of the program&apos;s system.txt.</source>
        <translation>Die Vorgaben aus dieser Einstellungsdatei lesen statt aus der system.txt des Programms.</translation>
    </message>
    <message>
        <source>Also convert the files and folders named in FILE, one per line (&apos;-&apos;: standard input).</source>
        <translation>Auch die in FILE genannten Dateien und Ordner umwandeln, einen pro Zeile („-“: Standardeingabe).</translation>
    </message>
    <message>
        <source>The names in the --files-from list end with a NUL character instead of a line end, so any name passes.</source>
        <translation>Die Namen in der Liste von --files-from enden mit einem NUL-Zeichen statt mit einem Zeilenende, so passt jeder Name.</translation>
    </message>
    <message>
        <source>json</source>
        <translation>json</translation>
    </message>
    <message>
        <source>Add the image library&apos;s own words to the message of a picture it could not decode.</source>
        <translation>Der Meldung zu einem nicht dekodierbaren Bild die eigenen Worte der Bildbibliothek hinzufügen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>a name longer than %1 bytes</source>
        <translation>ein Name mit mehr als %1 Bytes</translation>
    </message>
    <message>
        <source>LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], see --help</source>
        <translation>LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], siehe --help</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --output: the label before &apos;:&apos; is 1 to 32 letters, digits, &apos;-&apos; or &apos;_&apos;</source>
        <translation>ungültiger Wert „%1“ für --output: das Label vor „:“ besteht aus 1 bis 32 Buchstaben, Ziffern, „-“ oder „_“</translation>
    </message>
    <message>
        <source>the --output label &apos;%1&apos; is given twice</source>
        <translation>das Label „%1“ von --output ist doppelt angegeben</translation>
    </message>
    <message>
        <source>--modify replaces each original with one picture: it cannot be combined with several --output</source>
        <translation>--modify ersetzt jedes Original durch ein Bild: es lässt sich nicht mit mehreren --output verbinden</translation>
    </message>
    <message>
        <source>--fit long-side needs a --long-side</source>
        <translation>--fit long-side braucht ein --long-side</translation>
    </message>
    <message>
        <source>--fit %1 needs a --height</source>
        <translation>--fit %1 braucht ein --height</translation>
    </message>
    <message>
        <source>--stretch needs a --height</source>
        <translation>--stretch braucht ein --height</translation>
    </message>
    <message>
        <source>the settings file &apos;%1&apos; gives no size: give --width or --keep-size</source>
        <translation>die Einstellungsdatei „%1“ gibt keine Größe an: geben Sie --width oder --keep-size an</translation>
    </message>
    <message>
        <source>the settings file &apos;%1&apos; gives no height to stretch to: give --height or --keep-aspect</source>
        <translation>die Einstellungsdatei „%1“ gibt keine Höhe zum Strecken an: geben Sie --height oder --keep-aspect an</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null braucht --files-from</translation>
    </message>
    <message>
        <source>cannot read the file list &apos;%1&apos;: %2</source>
        <translation>die Dateiliste „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no input files or folders given</source>
        <translation>keine Dateien oder Ordner angegeben</translation>
    </message>
    <message>
        <source>Picture files and folders to convert.</source>
        <translation>Umzuwandelnde Bilddateien und Ordner.</translation>
    </message>
    <message>
        <source>--list-recipes takes no files or folders</source>
        <translation>--list-recipes nimmt keine Dateien oder Ordner</translation>
    </message>
    <message>
        <source>--undo-last takes no files or folders</source>
        <translation>--undo-last nimmt keine Dateien oder Ordner</translation>
    </message>
    <message>
        <source>cannot read the settings file &apos;%1&apos;: %2</source>
        <translation>die Einstellungsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a settings file: it holds none of its records</source>
        <translation>„%1“ ist keine Einstellungsdatei: sie enthält keinen ihrer Einträge</translation>
    </message>
    <message>
        <source>--keep-size cannot be combined with --width or --height</source>
        <translation>--keep-size lässt sich nicht mit --width oder --height verbinden</translation>
    </message>
    <message>
        <source>--stretch and --keep-aspect exclude each other</source>
        <translation>--stretch und --keep-aspect schließen einander aus</translation>
    </message>
    <message>
        <source>--modify and --new exclude each other</source>
        <translation>--modify und --new schließen einander aus</translation>
    </message>
    <message>
        <source>--long-side and --percent exclude each other</source>
        <translation>--long-side und --percent schließen einander aus</translation>
    </message>
    <message>
        <source>--%1 goes with --fit %1 only</source>
        <translation>--%1 gehört nur zu --fit %1</translation>
    </message>
    <message>
        <source>--logo and --no-logo exclude each other</source>
        <translation>--logo und --no-logo schließen einander aus</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid UTF-8 text, so the file or folder it names cannot be used exactly; rename it</source>
        <translation>das Argument „%1“ ist kein gültiger UTF-8-Text, daher kann die genannte Datei oder der Ordner nicht genau verwendet werden; benennen Sie sie um</translation>
    </message>
    <message>
        <source>Try &apos;brimvale-cli --help&apos; for more information.</source>
        <translation>Mit „brimvale-cli --help“ erhalten Sie weitere Informationen.</translation>
    </message>
    <message>
        <source>nothing to undo: no run has replaced originals since the last undo</source>
        <translation>nichts rückgängig zu machen: seit dem letzten Rückgängigmachen hat kein Lauf Originale ersetzt</translation>
    </message>
    <message>
        <source>nothing undone: %1</source>
        <translation>nichts rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>%1: the output folder cannot be created</source>
        <translation>%1: der Ausgabeordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read</source>
        <translation>%1: der Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: the journal for --undo-last cannot be written</source>
        <translation>%1: das Protokoll für --undo-last kann nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1 of %n files were not started</source>
        <translation>
            <numerusform>angehalten: %1 von %n Datei nicht begonnen</numerusform>
            <numerusform>angehalten: %1 von %n Dateien nicht begonnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n images converted</source>
        <translation>
            <numerusform>%1 von %n Bild umgewandelt</numerusform>
            <numerusform>%1 von %n Bildern umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>Shrinks pictures for e-mail, the web, handheld devices or the desktop.</source>
        <translation>Verkleinert Bilder für E-Mail, das Web, Mobilgeräte oder den Desktop.</translation>
    </message>
    <message>
        <source>A picture or a folder of pictures.</source>
        <translation>Ein Bild oder ein Ordner mit Bildern.</translation>
    </message>
    <message>
        <source>brimvale: give at most one PATH</source>
        <translation>brimvale: geben Sie höchstens einen PATH an</translation>
    </message>
    <message>
        <source>Write one line per file on standard output, in file order (one per output with several --output). FORMAT json: an object with source, target, output (the output&apos;s label, with --output only), recipe (its id, with --recipe only), status (converted or not converted), reason, code (the reason as one word that never changes: missing, damaged, needs-memory, ...; see the manual page), dropped (what the output&apos;s format could not hold), width, height, bytes and note.</source>
        <translation>Eine Zeile pro Datei auf die Standardausgabe schreiben, in Dateireihenfolge (eine pro Ausgabe bei mehreren --output). FORMAT json: ein Objekt mit source, target, output (das Label der Ausgabe, nur mit --output), recipe (seine ID, nur mit --recipe), status (converted oder not converted), reason, code (der Grund als ein Wort, das sich nie ändert: missing, damaged, needs-memory, ...; siehe die Handbuchseite), dropped (was das Format der Ausgabe nicht fassen konnte), width, height, bytes und note.</translation>
    </message>
    <message>
        <source>Smaller PNG, visually lossless: at most 256 colours wherever the picture looks the same with them (drawings, screenshots); photographs keep every colour.</source>
        <translation>Kleineres PNG, sichtbar verlustfrei: höchstens 256 Farben, wo das Bild damit gleich aussieht (Zeichnungen, Bildschirmfotos); Fotos behalten alle Farben.</translation>
    </message>
    <message>
        <source>A folder&apos;s pictures include those of all its subfolders (hidden folders, links to folders and the program&apos;s own output folders are not entered). Without --keep-structure all new files go into one folder; names that meet get a counter: photo_2.jpg.</source>
        <translation>Die Bilder eines Ordners umfassen die aller seiner Unterordner (versteckte Ordner, Verknüpfungen auf Ordner und die eigenen Ausgabeordner des Programms werden ausgelassen). Ohne --keep-structure kommen alle neuen Dateien in einen Ordner; gleiche Namen erhalten einen Zähler: photo_2.jpg.</translation>
    </message>
    <message>
        <source>With --recursive, the new files go into the same subfolders below the output folder as their originals are below the input folder.</source>
        <translation>Mit --recursive kommen die neuen Dateien in dieselben Unterordner unter dem Ausgabeordner, in denen ihre Originale unter dem Eingabeordner liegen.</translation>
    </message>
    <message>
        <source>Follow the recipe chosen in the window&apos;s options, as --recipe does (the file managers&apos; menu entries use it).</source>
        <translation>Dem in den Optionen des Fensters gewählten Rezept folgen, wie --recipe (die Menüeinträge der Dateimanager nutzen es).</translation>
    </message>
    <message>
        <source>Name new files by PATTERN instead of the usual names: {name} and {ext} of the source, {width} and {height} of the output, {recipe} (the output&apos;s label or the recipe&apos;s name), {date:FORMAT} (the file&apos;s time), {taken:FORMAT} (when the photo was taken, else the file&apos;s time), {n} or {n:3} (a counter); FORMAT of yyyy, yy, MM, dd, HH, mm and ss (default yyyy-MM-dd). The output&apos;s extension follows; a / makes folders inside the output folder; outputs of one run that would get one name get _2, _3.</source>
        <translation>Neue Dateien nach PATTERN statt mit den üblichen Namen benennen: {name} und {ext} der Quelle, {width} und {height} der Ausgabe, {recipe} (die Bezeichnung der Ausgabe oder der Name des Rezepts), {date:FORMAT} (die Zeit der Datei), {taken:FORMAT} (wann das Foto aufgenommen wurde, sonst die Zeit der Datei), {n} oder {n:3} (ein Zähler); FORMAT aus yyyy, yy, MM, dd, HH, mm und ss (Vorgabe yyyy-MM-dd). Die Endung der Ausgabe folgt; ein / legt Ordner im Ausgabeordner an; Ausgaben eines Laufs, die denselben Namen bekämen, erhalten _2, _3.</translation>
    </message>
    <message>
        <source>a name pattern</source>
        <translation>ein Namensmuster</translation>
    </message>
    <message>
        <source>no recipe is chosen in the window&apos;s options: choose one there, or name one with --recipe</source>
        <translation>in den Optionen des Fensters ist kein Rezept gewählt: wählen Sie dort eines oder nennen Sie eines mit --recipe</translation>
    </message>
    <message>
        <source>--keep-structure needs --recursive</source>
        <translation>--keep-structure braucht --recursive</translation>
    </message>
    <message>
        <source>--name names new files, so it cannot be used while originals are modified (add --new)</source>
        <translation>--name benennt neue Dateien und kann daher nicht verwendet werden, während Originale geändert werden (--new hinzufügen)</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>the size %1 by %2 cannot be used</source>
        <translation>die Größe %1 mal %2 ist nicht verwendbar</translation>
    </message>
    <message>
        <source>the size %1 by %2 is too large</source>
        <translation>die Größe %1 mal %2 ist zu groß</translation>
    </message>
    <message>
        <source>stopped before it was finished</source>
        <translation>vor dem Ende angehalten</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Einzelbild</numerusform>
            <numerusform>%n Einzelbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1, and a %2 file holds one</source>
        <translation>hat %1, und eine %2-Datei fasst nur eine</translation>
    </message>
    <message>
        <source>has %1, and only the first %2 are kept</source>
        <translation>hat %1, und nur die ersten %2 werden behalten</translation>
    </message>
    <message>
        <source>has %1 of different sizes, and only the first (%2 by %3) is kept</source>
        <translation>hat %1 in verschiedenen Größen, und nur die erste (%2 mal %3) wird behalten</translation>
    </message>
    <message>
        <source>has %1 with too many pixels together, and only the first (%2 by %3) is kept</source>
        <translation>hat %1 mit zusammen zu vielen Pixeln, und nur die erste (%2 mal %3) wird behalten</translation>
    </message>
    <message>
        <source>has 16 bits a sample, and a %1 file holds 8</source>
        <translation>hat 16 Bit pro Kanal, und eine %1-Datei fasst 8</translation>
    </message>
    <message>
        <source>has %1, and the edited picture is one</source>
        <translation>hat %1, und das bearbeitete Bild ist eine</translation>
    </message>
    <message>
        <source>has 16 bits a sample, and the edited picture 8</source>
        <translation>hat 16 Bit pro Kanal, und das bearbeitete Bild 8</translation>
    </message>
    <message>
        <source>replaced the existing %1</source>
        <translation>hat die vorhandene Datei %1 ersetzt</translation>
    </message>
    <message>
        <source>replaced the existing %1 (kept in the Trash)</source>
        <translation>hat die vorhandene Datei %1 ersetzt (im Papierkorb aufgehoben)</translation>
    </message>
    <message>
        <source>no writer for this file type</source>
        <translation>für diesen Dateityp gibt es kein Schreibmodul</translation>
    </message>
    <message>
        <source>%1 is already there; left as it is</source>
        <translation>%1 ist schon vorhanden; unverändert gelassen</translation>
    </message>
    <message>
        <source>already at size</source>
        <translation>hat schon die Größe</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>could not be converted</source>
        <translation>konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>has %1, and only the first %2 could be read</source>
        <translation>hat %1, und nur die ersten %2 konnten gelesen werden</translation>
    </message>
    <message>
        <source>could not be encoded</source>
        <translation>konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>kept the original&apos;s bytes: the new file would have been larger</source>
        <translation>die Bytes des Originals behalten: die neue Datei wäre größer gewesen</translation>
    </message>
    <message>
        <source>over %1 KB even at quality %2</source>
        <translation>über %1 KB selbst bei Qualität %2</translation>
    </message>
    <message>
        <source>quality %1 for at most %2 KB</source>
        <translation>Qualität %1 für höchstens %2 KB</translation>
    </message>
    <message>
        <source>the original is kept; written beside it as %1</source>
        <translation>das Original bleibt erhalten; daneben als %1 geschrieben</translation>
    </message>
    <message>
        <source>kept the full-colour PNG: fewer colours would have shown</source>
        <translation>PNG mit allen Farben behalten: weniger Farben wären sichtbar gewesen</translation>
    </message>
</context>
<context>
    <name>EditorText</name>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>You can save the image from the current (%1) format to another format by specifying the format type below:</source>
        <translation>Sie können das Bild vom aktuellen Format (%1) in ein anderes Format speichern. Wählen Sie es unten aus:</translation>
    </message>
    <message>
        <source>Note: you requested %1 to be saved to a new format - %2</source>
        <translation>Hinweis: %1 wird in einem neuen Format gespeichert - %2</translation>
    </message>
    <message>
        <source>Ready to process %1</source>
        <translation>Bereit zur Verarbeitung von %1</translation>
    </message>
    <message>
        <source>The edit could not be applied: there is no picture to work on.</source>
        <translation>Die Bearbeitung war nicht möglich: Es ist kein Bild geladen.</translation>
    </message>
    <message>
        <source>The edit could not be applied: there is not enough memory for it. Close other programs or make the picture smaller, then try again.</source>
        <translation>Die Bearbeitung war nicht möglich: Der Speicher reicht nicht aus. Schließen Sie andere Programme oder verkleinern Sie das Bild und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The edit could not be applied: the rectangle does not cover any of the picture.</source>
        <translation>Die Bearbeitung war nicht möglich: Das Rechteck liegt außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>The edit could not be applied to this picture. The picture is unchanged.</source>
        <translation>Die Bearbeitung war bei diesem Bild nicht möglich. Das Bild ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Grey Scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Light contour</source>
        <translation>Helle Kontur</translation>
    </message>
    <message>
        <source>Dark contour</source>
        <translation>Dunkle Kontur</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Streuen</translation>
    </message>
    <message>
        <source>Diffuse more</source>
        <translation>Stärker streuen</translation>
    </message>
    <message>
        <source>Edge enhance</source>
        <translation>Kanten betonen</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Prägen</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>Gravieren</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erodieren</translation>
    </message>
    <message>
        <source>Erode more</source>
        <translation>Stärker erodieren</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Sharpen more</source>
        <translation>Stärker schärfen</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Quantize</source>
        <translation>Farbreduktion</translation>
    </message>
    <message>
        <source>Quantize more</source>
        <translation>Starke Farbreduktion</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>the file to copy is missing</source>
        <translation>die zu kopierende Datei fehlt</translation>
    </message>
    <message>
        <source>a folder or device of that name is in the way</source>
        <translation>ein gleichnamiger Ordner oder ein Gerät ist im Weg</translation>
    </message>
    <message>
        <source>the copy could not be written</source>
        <translation>die Kopie konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>FolderRename</name>
    <message>
        <source>%1: no longer the renamed file; left as it is</source>
        <translation>%1: nicht mehr die umbenannte Datei; unverändert gelassen</translation>
    </message>
    <message>
        <source>%1: its old name %2 has been taken since; left as it is</source>
        <translation>%1: der alte Name %2 ist inzwischen vergeben; unverändert gelassen</translation>
    </message>
    <message>
        <source>%1: could not be renamed back; left as it is</source>
        <translation>%1: konnte nicht zurückbenannt werden; unverändert gelassen</translation>
    </message>
</context>
<context>
    <name>ImageLoad</name>
    <message>
        <source>too large: %1 × %2 pixels</source>
        <translation>zu groß: %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>damaged or incomplete picture</source>
        <translation>beschädigtes oder unvollständiges Bild</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>not a picture (a symbolic link to nothing)</source>
        <translation>kein Bild (ein symbolischer Link ins Leere)</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>not a picture (symbolic link loop)</source>
        <translation>kein Bild (Schleife symbolischer Links)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>not a picture (a folder)</source>
        <translation>kein Bild (ein Ordner)</translation>
    </message>
    <message>
        <source>not a picture (not a regular file)</source>
        <translation>kein Bild (keine normale Datei)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>damaged or incomplete picture (empty file)</source>
        <translation>beschädigtes oder unvollständiges Bild (leere Datei)</translation>
    </message>
    <message>
        <source>holds more than %1 MB of text beside its picture</source>
        <translation>enthält neben dem Bild mehr als %1 MB Text</translation>
    </message>
    <message>
        <source>too large to open: it needs about %1 MB of memory, and one picture may take %2 MB; converting its folder reads it in strips, which needs less</source>
        <translation>zu groß zum Öffnen: es braucht etwa %1 MB Speicher, und ein Bild darf %2 MB belegen; beim Umwandeln seines Ordners wird es in Streifen gelesen, was weniger braucht</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory at this size, more than the %2 MB of --memory; --memory %1 or a smaller size would allow it</source>
        <translation>braucht bei dieser Größe etwa %1 MB Speicher, mehr als die %2 MB von --memory; mit --memory %1 oder einer kleineren Größe ginge es</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory, more than the %2 MB of --memory; --memory %1 would allow it</source>
        <translation>braucht etwa %1 MB Speicher, mehr als die %2 MB von --memory; mit --memory %1 ginge es</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory at this size, more than the %2 MB one picture may take (half of this computer&apos;s memory); a smaller size would allow it</source>
        <translation>braucht bei dieser Größe etwa %1 MB Speicher, mehr als die %2 MB, die ein Bild belegen darf (die Hälfte des Arbeitsspeichers); mit einer kleineren Größe ginge es</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory, more than the %2 MB one picture may take (half of this computer&apos;s memory); a computer with more memory would allow it</source>
        <translation>braucht etwa %1 MB Speicher, mehr als die %2 MB, die ein Bild belegen darf (die Hälfte des Arbeitsspeichers); mit einem Computer mit mehr Speicher ginge es</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <source>no writer for this file type</source>
        <translation>für diesen Dateityp gibt es kein Schreibmodul</translation>
    </message>
    <message>
        <source>could not be encoded</source>
        <translation>konnte nicht kodiert werden</translation>
    </message>
</context>
<context>
    <name>Imaging</name>
    <message>
        <source>no image</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>unknown image</source>
        <translation>unbekanntes Bild</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>the crop rectangle does not cover any of the image</source>
        <translation>der Zuschneiderahmen deckt nichts vom Bild ab</translation>
    </message>
    <message>
        <source>unknown rotate-flip code %1</source>
        <translation>unbekannter Dreh-/Spiegelcode %1</translation>
    </message>
    <message>
        <source>nothing to print</source>
        <translation>nichts zu drucken</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>The date format &quot;%1&quot; of {%2} holds a /: write one token per folder, such as {%2:yyyy}/{%2:MM}.</source>
        <translation>Das Datumsformat „%1“ von {%2} enthält einen /: Schreiben Sie einen Platzhalter je Ordner, etwa {%2:yyyy}/{%2:MM}.</translation>
    </message>
    <message>
        <source>The date format &quot;%1&quot; of {%2} is not understood at &quot;%3&quot;: use yyyy, yy, MM, dd, HH, mm and ss with separators between them.</source>
        <translation>Das Datumsformat „%1“ von {%2} ist bei „%3“ nicht verständlich: Verwenden Sie yyyy, yy, MM, dd, HH, mm und ss mit Trennzeichen dazwischen.</translation>
    </message>
    <message>
        <source>The token {%1} takes nothing after a colon.</source>
        <translation>Der Platzhalter {%1} nimmt nichts nach einem Doppelpunkt.</translation>
    </message>
    <message>
        <source>The counter {n:%1} needs a number of digits from 1 to 9, such as {n:3}.</source>
        <translation>Der Zähler {n:%1} braucht eine Stellenzahl von 1 bis 9, etwa {n:3}.</translation>
    </message>
    <message>
        <source>The name pattern has an unknown token {%1}. Use {name}, {ext}, {width}, {height}, {recipe}, {date}, {taken} or {n}.</source>
        <translation>Das Namensmuster enthält den unbekannten Platzhalter {%1}. Verwenden Sie {name}, {ext}, {width}, {height}, {recipe}, {date}, {taken} oder {n}.</translation>
    </message>
    <message>
        <source>The name pattern has a } without a { before it.</source>
        <translation>Das Namensmuster enthält eine } ohne { davor.</translation>
    </message>
    <message>
        <source>The name pattern has a { that is not closed with }.</source>
        <translation>Das Namensmuster enthält eine {, die nicht mit } geschlossen wird.</translation>
    </message>
    <message>
        <source>The name pattern is only spaces: it would give no name.</source>
        <translation>Das Namensmuster besteht nur aus Leerzeichen: Es ergäbe keinen Namen.</translation>
    </message>
    <message>
        <source>The name pattern starts with /: its folders are made inside the output folder, so it cannot be a path from the top of the disk.</source>
        <translation>Das Namensmuster beginnt mit /: Seine Ordner entstehen im Ausgabeordner, daher kann es kein Pfad vom Anfang des Datenträgers sein.</translation>
    </message>
    <message>
        <source>The name pattern has a .. folder: the files would leave the output folder.</source>
        <translation>Das Namensmuster enthält einen Ordner ..: Die Dateien würden den Ausgabeordner verlassen.</translation>
    </message>
    <message>
        <source>The name pattern has an empty folder name: remove the extra /.</source>
        <translation>Das Namensmuster enthält einen leeren Ordnernamen: Entfernen Sie den überzähligen /.</translation>
    </message>
    <message>
        <source>The name pattern can give an empty name: add {name}, {n} or some text.</source>
        <translation>Das Namensmuster kann einen leeren Namen ergeben: Fügen Sie {name}, {n} oder etwas Text hinzu.</translation>
    </message>
</context>
<context>
    <name>OptionsConfirm</name>
    <message>
        <source>Please enter a whole number for the Width</source>
        <translation>Bitte geben Sie für die Breite eine ganze Zahl ein</translation>
    </message>
    <message>
        <source>Please enter a whole number for the Height</source>
        <translation>Bitte geben Sie für die Höhe eine ganze Zahl ein</translation>
    </message>
    <message>
        <source>Caution: the original file: %1 size %2 kb will be modified</source>
        <translation>Achtung: Die Originaldatei %1 (%2 KB) wird verändert</translation>
    </message>
    <message>
        <source>%1 (%2 kb)  ===&gt;  %3</source>
        <translation>%1 (%2 KB)  ===&gt;  %3</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>%1: %2 cannot be written (%3)</source>
        <translation>%1: %2 kann nicht geschrieben werden (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1: %2 (the output of %3)</source>
        <translation>%1: %2 (die Ausgabe von %3)</translation>
    </message>
    <message>
        <source>%1 was converted, but it %2.</source>
        <translation>%1 wurde umgewandelt, aber die Quelle %2.</translation>
    </message>
    <message>
        <source>%1: converted, but it %2</source>
        <translation>%1: umgewandelt, aber die Quelle %2</translation>
    </message>
    <message>
        <source>%1 was converted; %2.</source>
        <translation>%1 wurde umgewandelt; %2.</translation>
    </message>
    <message>
        <source>%1: converted; %2</source>
        <translation>%1: umgewandelt; %2</translation>
    </message>
</context>
<context>
    <name>OutputSize</name>
    <message>
        <source>Nothing would be written: %1</source>
        <translation>Es würde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>Estimated new size: under 1 KB</source>
        <translation>Geschätzte neue Größe: unter 1 KB</translation>
    </message>
    <message>
        <source>Estimated new size: %1 KB</source>
        <translation>Geschätzte neue Größe: %1 KB</translation>
    </message>
    <message>
        <source>Estimated new size: about %1 KB</source>
        <translation>Geschätzte neue Größe: etwa %1 KB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>about %1 bytes</source>
        <translation>etwa %1 Byte</translation>
    </message>
    <message>
        <source>Estimated new size: working it out...</source>
        <translation>Geschätzte neue Größe: wird berechnet...</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Click &apos;Browse&apos; to open the folder containing the image or click &apos;view to view your changed image.</source>
        <translation>„Durchsuchen“ öffnet den Ordner des Bildes, „Ansehen“ zeigt das geänderte Bild.</translation>
    </message>
    <message>
        <source>Original modified</source>
        <translation>Original geändert</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Size: %2 kb<byte value="xd"/>
Height: %3<byte value="xd"/>
 Width: %4</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Größe: %2 kB<byte value="xd"/>
Höhe: %3<byte value="xd"/>
 Breite: %4</translation>
    </message>
    <message>
        <source> Cancelled after %1 of 1 image.</source>
        <translation> Abgebrochen nach %1 von 1 Bild.</translation>
    </message>
    <message numerus="yes">
        <source> Cancelled after %1 of %n images.</source>
        <translation>
            <numerusform> Abgebrochen nach %1 von %n Bild.</numerusform>
            <numerusform> Abgebrochen nach %1 von %n Bildern.</numerusform>
        </translation>
    </message>
    <message>
        <source> The processing has completed.</source>
        <translation> Die Verarbeitung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>No original image was modified</source>
        <translation>Kein Originalbild wurde geändert</translation>
    </message>
    <message>
        <source>Original images were modified according to the settings in the options menu</source>
        <translation>Die Originalbilder wurden gemäß den Optionen geändert</translation>
    </message>
    <message>
        <source>Click &apos;Browse&apos; to browse the folder: %1</source>
        <translation>„Durchsuchen“ öffnet den Ordner: %1</translation>
    </message>
    <message>
        <source>%1 was created</source>
        <translation>%1 wurde angelegt</translation>
    </message>
    <message>
        <source>New folder size: %1 kb</source>
        <translation>Neue Ordnergröße: %1 kB</translation>
    </message>
    <message>
        <source>1 image converted</source>
        <translation>1 Bild umgewandelt</translation>
    </message>
    <message numerus="yes">
        <source>%n images converted</source>
        <translation>
            <numerusform>%n Bild umgewandelt</numerusform>
            <numerusform>%n Bilder umgewandelt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image could not be converted</source>
        <translation>1 Bild konnte nicht umgewandelt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be converted</source>
        <translation>
            <numerusform>%n Bild konnte nicht umgewandelt werden</numerusform>
            <numerusform>%n Bilder konnten nicht umgewandelt werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse the containing folder: %1</source>
        <translation>Ordner durchsuchen: %1</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein gleichnamiger Ordner ist im Weg</translation>
    </message>
    <message>
        <source>a symbolic link (the file it points to is left as it is)</source>
        <translation>ein symbolischer Link (die Datei, auf die er zeigt, bleibt unverändert)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>changed while it was converted; left as it is</source>
        <translation>während der Umwandlung geändert; unverändert gelassen</translation>
    </message>
    <message>
        <source>owned by another user; left as it is</source>
        <translation>gehört einem anderen Benutzer; unverändert gelassen</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its group cannot be kept; left as it is</source>
        <translation>seine Gruppe kann nicht erhalten werden; unverändert gelassen</translation>
    </message>
    <message>
        <source>its temporary file was replaced by another program</source>
        <translation>seine temporäre Datei wurde von einem anderen Programm ersetzt</translation>
    </message>
    <message>
        <source>a file of that name appeared meanwhile; left as it is</source>
        <translation>inzwischen ist eine gleichnamige Datei aufgetaucht; unverändert gelassen</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>too large for a settings file (more than %1 KiB)</source>
        <translation>zu groß für eine Einstellungsdatei (mehr als %1 KiB)</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>ein FIFO, keine normale Datei</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1 (%2). They stay in force until the program is closed.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden (%2). Sie gelten, bis das Programm geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>SettingsSummary</name>
    <message>
        <source>Never enlarge</source>
        <translation>Nie vergrößern</translation>
    </message>
    <message>
        <source>Never larger than the original</source>
        <translation>Nie größer als das Original</translation>
    </message>
    <message>
        <source>At most %1 KB</source>
        <translation>Höchstens %1 KB</translation>
    </message>
    <message>
        <source>Replaced originals not kept in the Trash</source>
        <translation>Ersetzte Originale nicht im Papierkorb aufheben</translation>
    </message>
    <message>
        <source>Metadata: all kept, location too</source>
        <translation>Metadaten: alle behalten, auch der Ort</translation>
    </message>
    <message>
        <source>Metadata: all removed</source>
        <translation>Metadaten: alle entfernt</translation>
    </message>
    <message>
        <source>File dates kept</source>
        <translation>Dateidaten bleiben erhalten</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo: %1</translation>
    </message>
    <message>
        <source>New files go to %1</source>
        <translation>Neue Dateien kommen nach %1</translation>
    </message>
    <message>
        <source>Current settings:</source>
        <translation>Aktuelle Einstellungen:</translation>
    </message>
    <message>
        <source>Size: No change</source>
        <translation>Größe: unverändert</translation>
    </message>
    <message>
        <source>Size: %1 by %2</source>
        <translation>Größe: %1 mal %2</translation>
    </message>
    <message>
        <source>Quality: %1%</source>
        <translation>Qualität: %1 %</translation>
    </message>
    <message>
        <source>Create new image/s</source>
        <translation>Neue Bilder anlegen</translation>
    </message>
    <message>
        <source>Modify original image</source>
        <translation>Originalbild ändern</translation>
    </message>
    <message>
        <source>Maintain aspect ratio.</source>
        <translation>Proportionen beibehalten.</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>Place text on images</source>
        <translation>Text auf Bilder setzen</translation>
    </message>
    <message>
        <source>Smaller PNG, visually lossless</source>
        <translation>Kleineres PNG, sichtbar verlustfrei</translation>
    </message>
    <message>
        <source>Subfolders included, folders kept</source>
        <translation>Unterordner einbezogen, Ordner beibehalten</translation>
    </message>
    <message>
        <source>Subfolders included</source>
        <translation>Unterordner einbezogen</translation>
    </message>
    <message>
        <source>Names: %1</source>
        <translation>Namen: %1</translation>
    </message>
    <message>
        <source>Recipe: %1</source>
        <translation>Rezept: %1</translation>
    </message>
</context>
<context>
    <name>SizePresets</name>
    <message>
        <source>email large:      fills most of the screen  1024 x 768</source>
        <translation>E-Mail groß:      fast bildschirmfüllend  1024 x 768</translation>
    </message>
    <message>
        <source>email medium: fills around half of the screen 800 x 600</source>
        <translation>E-Mail mittel: etwa halber Bildschirm 800 x 600</translation>
    </message>
    <message>
        <source>email small:     fills around quarter of screen 640 x 480</source>
        <translation>E-Mail klein:     etwa viertel Bildschirm 640 x 480</translation>
    </message>
    <message>
        <source>handheld:        mobile devices. horizontal 320 x 240</source>
        <translation>Handgerät:        Mobilgeräte, quer 320 x 240</translation>
    </message>
    <message>
        <source>handheld:        mobile devices. vertical 240 x 320</source>
        <translation>Handgerät:        Mobilgeräte, hoch 240 x 320</translation>
    </message>
    <message>
        <source>web pages:      MySpace YouTube etc. medium 750 x 500</source>
        <translation>Webseiten:      MySpace, YouTube usw. mittel 750 x 500</translation>
    </message>
    <message>
        <source>web pages:      MySpace Youtube etc. small 426 x 320</source>
        <translation>Webseiten:      MySpace, YouTube usw. klein 426 x 320</translation>
    </message>
    <message>
        <source>iPhone PSP:   and other handheld devices vertical 320 x 480</source>
        <translation>iPhone, PSP:   und andere Handgeräte, hoch 320 x 480</translation>
    </message>
    <message>
        <source>iPhone PSP:   and other handheld devices horizontal 480 x 320</source>
        <translation>iPhone, PSP:   und andere Handgeräte, quer 480 x 320</translation>
    </message>
    <message>
        <source>Icon:               small icon size (32 x 32)</source>
        <translation>Symbol:             kleines Symbol (32 x 32)</translation>
    </message>
    <message>
        <source>thumbnail:      make a Windows style thumbnail 96 x 96</source>
        <translation>Miniatur:       Vorschaubild wie unter Windows 96 x 96</translation>
    </message>
    <message>
        <source>original:          keep the original size</source>
        <translation>Original:          Originalgröße beibehalten</translation>
    </message>
    <message>
        <source>Specify my own size</source>
        <translation>Eigene Größe angeben</translation>
    </message>
    <message>
        <source>desktop:        create wallpaper for my desktop</source>
        <translation>Desktop:        Hintergrundbild für meinen Desktop</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>   Click on &apos;Folder&apos; to process all images in a folder or click on the image to work on a single image.</source>
        <translation>   Klicken Sie auf „Ordner“ für alle Bilder eines Ordners oder auf das Bild für ein einzelnes Bild.</translation>
    </message>
    <message>
        <source>%1 ( %2 by %3   %4 kb)  ===&gt;  %5</source>
        <translation>%1 ( %2 × %3   %4 kB)  ===&gt;  %5</translation>
    </message>
    <message>
        <source>Caution: the original file: %1 size %2 kb will be modified</source>
        <translation>Achtung: Die Originaldatei %1 (%2 kB) wird geändert</translation>
    </message>
    <message>
        <source>%1... total size = %2kb</source>
        <translation>%1 … Gesamtgröße = %2 kB</translation>
    </message>
    <message>
        <source>file %1 has been permanently modified</source>
        <translation>Die Datei %1 wurde dauerhaft geändert</translation>
    </message>
    <message>
        <source>file %1 has been created in the same folder</source>
        <translation>Die Datei %1 wurde im selben Ordner angelegt</translation>
    </message>
    <message>
        <source>file %1 has been created in %2</source>
        <translation>Die Datei %1 wurde in %2 angelegt</translation>
    </message>
    <message>
        <source>file %1 was not converted: %2</source>
        <translation>Die Datei %1 wurde nicht umgewandelt: %2</translation>
    </message>
    <message>
        <source>new file size: %1 kb</source>
        <translation>neue Dateigröße: %1 kB</translation>
    </message>
    <message>
        <source>No program was found to show the preview. It is saved as:
%1</source>
        <translation>Es wurde kein Programm gefunden, das die Vorschau anzeigen kann. Sie ist gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>1 file created: %1</source>
        <translation>1 Datei angelegt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files created: %1</source>
        <translation>
            <numerusform>%n Datei angelegt: %1</numerusform>
            <numerusform>%n Dateien angelegt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file created, %1 not: %2</source>
        <translation>1 Datei angelegt, %1 nicht: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files created, %1 not: %2</source>
        <translation>
            <numerusform>%n Datei angelegt, %1 nicht: %2</numerusform>
            <numerusform>%n Dateien angelegt, %1 nicht: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>symbolic link loop</source>
        <translation>Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>a disk error</source>
        <translation>ein Datenträgerfehler</translation>
    </message>
    <message>
        <source>the folder is no longer there</source>
        <translation>der Ordner ist nicht mehr da</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>auf den Datenträger konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is too large for this disk</source>
        <translation>die Datei ist zu groß für diesen Datenträger</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>the folder is full</source>
        <translation>der Ordner ist voll</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the Trash cannot be used</source>
        <translation>der Papierkorb kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <source>%1 of %n originals put back.</source>
        <translation>
            <numerusform>%1 von %n Original zurückgelegt.</numerusform>
            <numerusform>%1 von %n Originalen zurückgelegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files written beside their originals moved to the Trash.</source>
        <translation>
            <numerusform>%1 von %n neben ihrem Original geschriebenen Datei in den Papierkorb verschoben.</numerusform>
            <numerusform>%1 von %n neben ihren Originalen geschriebenen Dateien in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo: no run has replaced originals since the last undo.</source>
        <translation>Nichts rückgängig zu machen: seit dem letzten Rückgängigmachen hat kein Lauf Originale ersetzt.</translation>
    </message>
    <message>
        <source>Nothing was put back: %1.</source>
        <translation>Nichts wurde zurückgelegt: %1.</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Unverändert gelassen:</translation>
    </message>
    <message>
        <source>the journal cannot be read (%1)</source>
        <translation>das Protokoll kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the journal is not a regular file; not read</source>
        <translation>das Protokoll ist keine normale Datei; nicht gelesen</translation>
    </message>
    <message>
        <source>the journal is not the user&apos;s own, or others may write it; not read</source>
        <translation>das Protokoll gehört nicht dem Benutzer, oder andere dürfen es schreiben; nicht gelesen</translation>
    </message>
    <message>
        <source>the journal is too large; not read</source>
        <translation>das Protokoll ist zu groß; nicht gelesen</translation>
    </message>
    <message>
        <source>the journal cannot be read</source>
        <translation>das Protokoll kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the journal does not name a file; left as it is</source>
        <translation>das Protokoll nennt keine Datei; unverändert gelassen</translation>
    </message>
    <message>
        <source>changed since the run; left as it is</source>
        <translation>seit dem Lauf geändert; unverändert gelassen</translation>
    </message>
    <message>
        <source>its folder cannot be opened; left as it is</source>
        <translation>sein Ordner kann nicht geöffnet werden; unverändert gelassen</translation>
    </message>
    <message>
        <source>could not be moved to the Trash; left as it is</source>
        <translation>konnte nicht in den Papierkorb verschoben werden; unverändert gelassen</translation>
    </message>
    <message>
        <source>its original is not in the Trash the run used; left as it is</source>
        <translation>sein Original ist nicht in dem Papierkorb, den der Lauf benutzt hat; unverändert gelassen</translation>
    </message>
    <message>
        <source>its original is no longer in the Trash; left as it is</source>
        <translation>sein Original ist nicht mehr im Papierkorb; unverändert gelassen</translation>
    </message>
    <message>
        <source>the file in the Trash is not the original the run kept; left as it is</source>
        <translation>die Datei im Papierkorb ist nicht das vom Lauf aufgehobene Original; unverändert gelassen</translation>
    </message>
    <message>
        <source>could not be put back; left as it is</source>
        <translation>konnte nicht zurückgelegt werden; unverändert gelassen</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>the logo %1 cannot be read</source>
        <translation>das Logo %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the logo %1 is not a PNG or SVG picture</source>
        <translation>das Logo %1 ist kein PNG- oder SVG-Bild</translation>
    </message>
</context>
<context>
    <name>WorkLimits</name>
    <message>
        <source>stopped before it was finished</source>
        <translation>vor dem Ende angehalten</translation>
    </message>
    <message>
        <source>took longer than %1 seconds; stopped</source>
        <translation>dauerte länger als %1 Sekunden; angehalten</translation>
    </message>
    <message>
        <source>needed more than the %1 MB of memory one picture may take; stopped</source>
        <translation>brauchte mehr als die %1 MB Speicher, die ein Bild belegen darf; angehalten</translation>
    </message>
</context>
<context>
    <name>brimvale::ImageViewer</name>
    <message>
        <source>no image</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>image %1 by %2</source>
        <translation>Bild %1 × %2</translation>
    </message>
    <message>
        <source>image %1 by %2, selection %3 by %4 at %5, %6</source>
        <translation>Bild %1 × %2, Auswahl %3 × %4 bei %5, %6</translation>
    </message>
</context>
<context>
    <name>brimvale::frmFinished</name>
    <message>
        <source>Image processing complete: Select an option</source>
        <translation>Bildverarbeitung abgeschlossen: Wählen Sie eine Aktion</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>produced file</source>
        <translation>erzeugte Datei</translation>
    </message>
    <message>
        <source>result summary</source>
        <translation>Zusammenfassung des Ergebnisses</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>open the folder of the result</source>
        <translation>den Ordner des Ergebnisses öffnen</translation>
    </message>
    <message>
        <source>View your processed image</source>
        <translation>Das bearbeitete Bild ansehen</translation>
    </message>
    <message>
        <source>Copy or rename your image from it&apos;s current location</source>
        <translation>Das Bild von seinem Ort kopieren oder umbenennen</translation>
    </message>
    <message>
        <source>hint line</source>
        <translation>Hinweiszeile</translation>
    </message>
    <message>
        <source>one line per file, with the reason</source>
        <translation>eine Zeile je Datei, mit dem Grund</translation>
    </message>
    <message>
        <source>Files not converted:</source>
        <translation>Nicht umgewandelte Dateien:</translation>
    </message>
    <message>
        <source>heading of the list of files not converted</source>
        <translation>Überschrift der Liste nicht umgewandelter Dateien</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Nicht umgewandelte Dateien</translation>
    </message>
    <message>
        <source>Notes on the converted files:</source>
        <translation>Hinweise zu den umgewandelten Dateien:</translation>
    </message>
    <message>
        <source>heading of the list of notes on the converted files</source>
        <translation>Überschrift der Hinweise zu den umgewandelten Dateien</translation>
    </message>
    <message>
        <source>Notes on the converted files</source>
        <translation>Hinweise zu den umgewandelten Dateien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>close this window</source>
        <translation>dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Put the replaced originals back and move the converted pictures to the Trash</source>
        <translation>Die ersetzten Originale zurücklegen und die umgewandelten Bilder in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>select a folder to copy the file or type in a new name</source>
        <translation>Wählen Sie einen Ordner für die Kopie oder geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>The copy could not be made: %1.</source>
        <translation>Die Kopie konnte nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>Files written:</source>
        <translation>Geschriebene Dateien:</translation>
    </message>
    <message>
        <source>heading of the list of the files written</source>
        <translation>Überschrift der Liste der geschriebenen Dateien</translation>
    </message>
    <message>
        <source>Files written</source>
        <translation>Geschriebene Dateien</translation>
    </message>
</context>
<context>
    <name>brimvale::frmMain</name>
    <message>
        <source>Process all images in a folder</source>
        <translation>Alle Bilder eines Ordners verarbeiten</translation>
    </message>
    <message>
        <source>Reset system and startover</source>
        <translation>Alles zurücksetzen und neu beginnen</translation>
    </message>
    <message>
        <source>Select a single image to process</source>
        <translation>Ein einzelnes Bild zum Verarbeiten wählen</translation>
    </message>
    <message>
        <source>Preview how the image will look</source>
        <translation>Vorschau, wie das Bild aussehen wird</translation>
    </message>
    <message>
        <source>crop, rotate, add effects, and more...</source>
        <translation>zuschneiden, drehen, Effekte hinzufügen und mehr …</translation>
    </message>
    <message>
        <source>Set common options: size, quality, etc.</source>
        <translation>Die wichtigsten Optionen: Größe, Qualität usw.</translation>
    </message>
    <message>
        <source>finalize the image or folder</source>
        <translation>das Bild oder den Ordner fertigstellen</translation>
    </message>
    <message>
        <source>Capture the desktop screen</source>
        <translation>Den Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Brimvale Easy: The smartest, easiest, fastest way to modify and share your images!</source>
        <translation>Brimvale Easy: Bilder klug, einfach und schnell ändern und teilen!</translation>
    </message>
    <message>
        <source>status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>process all images in a folder</source>
        <translation>alle Bilder eines Ordners verarbeiten</translation>
    </message>
    <message>
        <source>Single image</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>preview what the image will look like with it&apos;s new dimensions</source>
        <translation>Vorschau des Bildes in seinen neuen Maßen</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>display and set new image properties</source>
        <translation>neue Bildeigenschaften anzeigen und festlegen</translation>
    </message>
    <message>
        <source>settings summary</source>
        <translation>Übersicht der Einstellungen</translation>
    </message>
    <message>
        <source>size report</source>
        <translation>Größenangabe</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Fortschritt der Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Image display</source>
        <translation>Bildanzeige</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>help line</source>
        <translation>Hilfezeile</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Convert the image or folder of images!</source>
        <translation>Das Bild oder den Bilderordner umwandeln!</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Check for upgrades</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Letzten Lauf rückgängig</translation>
    </message>
    <message>
        <source>Put back the originals the last run replaced and move what it wrote beside them to the Trash (Ctrl+Z)</source>
        <translation>Die vom letzten Lauf ersetzten Originale zurücklegen und das daneben Geschriebene in den Papierkorb verschieben (Strg+Z)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Brimvale</source>
        <translation>Brimvale schließen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Chose to process an image or an entire folder</source>
        <translation>Wählen Sie ein Bild oder einen ganzen Ordner</translation>
    </message>
    <message>
        <source>your current display settings. Click options to change</source>
        <translation>Ihre aktuellen Einstellungen. Ändern unter „Optionen“</translation>
    </message>
    <message>
        <source>Image display window. Click to select a single image</source>
        <translation>Bildanzeige. Klicken Sie, um ein Bild zu wählen</translation>
    </message>
    <message>
        <source>Go to the online support page</source>
        <translation>Zur Online-Hilfe</translation>
    </message>
    <message>
        <source>Check for your free upgrades</source>
        <translation>Nach kostenlosen Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>No images found. Try another folder.</source>
        <translation>Keine Bilder gefunden. Versuchen Sie einen anderen Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n images</source>
        <translation>
            <numerusform>%1 von %n Bild</numerusform>
            <numerusform>%1 von %n Bildern</numerusform>
        </translation>
    </message>
    <message>
        <source>Image modification complete</source>
        <translation>Bildbearbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>The screen could not be captured: this desktop does not allow programs to take a picture of the screen.</source>
        <translation>Der Bildschirm konnte nicht aufgenommen werden: Diese Arbeitsumgebung erlaubt Programmen keine Bildschirmaufnahmen.</translation>
    </message>
    <message>
        <source>The screen capture could not be saved: %1.</source>
        <translation>Die Bildschirmaufnahme konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Select a folder that contains images</source>
        <translation>Wählen Sie einen Ordner mit Bildern</translation>
    </message>
    <message numerus="yes">
        <source>%n images in folder</source>
        <translation>
            <numerusform>%n Bild im Ordner</numerusform>
            <numerusform>%n Bilder im Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened: there is no such file or folder.</source>
        <translation>%1 konnte nicht geöffnet werden: Diese Datei oder dieser Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Picture (%1)</source>
        <translation>Bild (%1)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>the desktop folder cannot be found</source>
        <translation>der Schreibtischordner ist nicht zu finden</translation>
    </message>
    <message>
        <source>The preview could not be written: %1.</source>
        <translation>Die Vorschau konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The preview could not be made: %1.</source>
        <translation>Die Vorschau konnte nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>size of the new file</source>
        <translation>Größe der neuen Datei</translation>
    </message>
    <message>
        <source>Counting images...</source>
        <translation>Bilder werden gezählt...</translation>
    </message>
</context>
<context>
    <name>brimvale::frmOptions</name>
    <message>
        <source>Select &quot;Specify my own size&quot; in the drop down list to activate</source>
        <translation>Wählen Sie „Eigene Größe angeben“ in der Liste, um dies zu aktivieren</translation>
    </message>
    <message>
        <source>select your options</source>
        <translation>Optionen wählen</translation>
    </message>
    <message>
        <source>Select image scale and quality. Click &apos;more options&apos; to add text to your images or rename all images in a folder.</source>
        <translation>Wählen Sie Bildgröße und Qualität. Klicken Sie auf „weitere Optionen“, um Text in Ihre Bilder einzufügen oder alle Bilder eines Ordners umzubenennen.</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Details kept in the pictures</source>
        <translation>In den Bildern behaltene Angaben</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Alles behalten</translation>
    </message>
    <message>
        <source>Keep everything but the location</source>
        <translation>Alles außer dem Aufnahmeort behalten</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Alles entfernen</translation>
    </message>
    <message>
        <source>Camera, date, copyright and where the picture was taken, as the converted files keep them</source>
        <translation>Kamera, Datum, Urheberrecht und Aufnahmeort, wie die umgewandelten Dateien sie behalten</translation>
    </message>
    <message>
        <source>Keep the files&apos; dates</source>
        <translation>Datum der Dateien beibehalten</translation>
    </message>
    <message>
        <source>Each converted file gets the date and time its original was last changed</source>
        <translation>Jede umgewandelte Datei erhält Datum und Uhrzeit der letzten Änderung ihres Originals</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The chosen language is used from the next start of the program.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Programmstart.</translation>
    </message>
    <message>
        <source>Scale - what size do want the image to be?</source>
        <translation>Größe - wie groß soll das Bild werden?</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source> by   Height:</source>
        <translation> mal   Höhe:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Maintain the aspect ratio (image won&apos;t stretch or pinch)</source>
        <translation>Seitenverhältnis beibehalten (Bild wird nicht verzerrt)</translation>
    </message>
    <message>
        <source>Never enlarge</source>
        <translation>Nie vergrößern</translation>
    </message>
    <message>
        <source>A picture already smaller than the chosen size keeps its size</source>
        <translation>Ein Bild, das schon kleiner als die gewählte Größe ist, behält seine Größe</translation>
    </message>
    <message>
        <source>Never larger than the original</source>
        <translation>Nie größer als das Original</translation>
    </message>
    <message>
        <source>A picture that would come out larger in its own format and size keeps the original&apos;s bytes</source>
        <translation>Ein Bild, das im eigenen Format und in eigener Größe größer würde, behält die Bytes des Originals</translation>
    </message>
    <message>
        <source>Quality- affects the file size and overall quality of the image/s</source>
        <translation>Qualität - bestimmt Dateigröße und Gesamtqualität der Bilder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Quality percent</source>
        <translation>Qualität in Prozent</translation>
    </message>
    <message>
        <source>larger file size</source>
        <translation>größere Datei</translation>
    </message>
    <message>
        <source>smaller file size</source>
        <translation>kleinere Datei</translation>
    </message>
    <message>
        <source>JPEG file size:</source>
        <translation>JPEG-Dateigröße:</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>höchstens </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>keine Grenze</translation>
    </message>
    <message>
        <source>JPEG file size</source>
        <translation>JPEG-Dateigröße</translation>
    </message>
    <message>
        <source>The quality is lowered as far as needed, never below 10, to keep each JPEG (or WebP) within this size; 0 for no limit</source>
        <translation>Die Qualität wird so weit wie nötig gesenkt, nie unter 10, damit jedes JPEG (oder WebP) diese Größe einhält; 0 für keine Grenze</translation>
    </message>
    <message>
        <source>Modify the original or make a brand new copy?</source>
        <translation>Original ändern oder eine neue Kopie anlegen?</translation>
    </message>
    <message>
        <source>I want to create a new image and keep the orginal intact</source>
        <translation>Neues Bild anlegen und das Original unverändert lassen</translation>
    </message>
    <message>
        <source>Modify the original permanently with the new settings</source>
        <translation>Das Original dauerhaft mit den neuen Einstellungen ändern</translation>
    </message>
    <message>
        <source>Keep replaced originals in the Trash</source>
        <translation>Ersetzte Originale in den Papierkorb legen</translation>
    </message>
    <message>
        <source>Each original a conversion replaces goes to the desktop&apos;s Trash, where it can be restored</source>
        <translation>Jedes Original, das eine Umwandlung ersetzt, kommt in den Papierkorb und lässt sich von dort wiederherstellen</translation>
    </message>
    <message>
        <source>New files go to:</source>
        <translation>Neue Dateien in:</translation>
    </message>
    <message>
        <source>the folder of each original</source>
        <translation>den Ordner des jeweiligen Originals</translation>
    </message>
    <message>
        <source>Folder for new files</source>
        <translation>Ordner für neue Dateien</translation>
    </message>
    <message>
        <source>New files are written to this folder under their own names, as --out does on the command line. When it is empty they go beside each original, and a folder&apos;s into its &quot;%1&quot; folder.</source>
        <translation>Neue Dateien werden unter ihrem eigenen Namen in diesen Ordner geschrieben, wie mit --out auf der Kommandozeile. Ist er leer, kommen sie neben das jeweilige Original, die eines Ordners in dessen Ordner „%1“.</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Choose the folder for new files</source>
        <translation>Ordner für neue Dateien wählen</translation>
    </message>
    <message>
        <source>Beside the originals</source>
        <translation>Neben die Originale</translation>
    </message>
    <message>
        <source>New files go beside each original again.</source>
        <translation>Neue Dateien kommen wieder neben das jeweilige Original.</translation>
    </message>
    <message>
        <source>more options</source>
        <translation>weitere Optionen</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>set options</source>
        <translation>Optionen setzen</translation>
    </message>
    <message>
        <source>Set options</source>
        <translation>Optionen setzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scale - what size do want the image to be? Current image is %1 by %2</source>
        <translation>Größe - wie groß soll das Bild werden? Aktuelles Bild: %1 x %2</translation>
    </message>
    <message>
        <source>Select image scale and quality.
 Click &apos;more options&apos; to add text to your images or rename all images in a folder.</source>
        <translation>Wählen Sie Bildgröße und Qualität.
 Klicken Sie auf „weitere Optionen“, um Text in Ihre Bilder einzufügen oder alle Bilder eines Ordners umzubenennen.</translation>
    </message>
    <message>
        <source>Select the folder for new files</source>
        <translation>Ordner für neue Dateien wählen</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1. They stay in force until the program is closed.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden. Sie gelten, bis das Programm geschlossen wird.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Logodatei</translation>
    </message>
    <message>
        <source>no logo</source>
        <translation>kein Logo</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>wählen...</translation>
    </message>
    <message>
        <source>Choose logo</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>place:</source>
        <translation>Lage:</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>Logo place</source>
        <translation>Lage des Logos</translation>
    </message>
    <message>
        <source>margin:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Logo margin, percent of the shorter side</source>
        <translation>Rand des Logos, Prozent der kürzeren Seite</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Logo width, percent of the picture&apos;s width</source>
        <translation>Breite des Logos, Prozent der Bildbreite</translation>
    </message>
    <message>
        <source>opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Deckkraft des Logos</translation>
    </message>
    <message>
        <source>Select a logo</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>Logo pictures (*.png *.svg *.svgz)</source>
        <translation>Logobilder (*.png *.svg *.svgz)</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Rename all files in a folder</source>
        <translation>Alle Dateien eines Ordners umbenennen</translation>
    </message>
    <message>
        <source>Tired of cryptic camera names such as DSC01234.jpg? Give every image in a folder one descriptive name followed by a running number.</source>
        <translation>Genug von kryptischen Kameranamen wie DSC01234.jpg? Geben Sie allen Bildern eines Ordners einen aussagekräftigen Namen mit laufender Nummer.</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Enter a prefix for your images and select a folder. When you click &apos;commit&apos; all images in the folder will be renamed with the prefix e.g MyPictures1-99</source>
        <translation>Geben Sie einen Namen für Ihre Bilder ein und wählen Sie einen Ordner. Mit „umbenennen!“ erhalten alle Bilder im Ordner diesen Namen, z. B. MyPictures1-99</translation>
    </message>
    <message>
        <source>enter new name:</source>
        <translation>neuer Name:</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>only alphanumeric characters are allowed in filenames</source>
        <translation>In Dateinamen sind nur Buchstaben und Ziffern erlaubt</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>folder to rename</source>
        <translation>umzubenennender Ordner</translation>
    </message>
    <message>
        <source>images in the folder</source>
        <translation>Bilder im Ordner</translation>
    </message>
    <message>
        <source>commit!</source>
        <translation>umbenennen!</translation>
    </message>
    <message>
        <source>Commit renaming</source>
        <translation>Umbenennen ausführen</translation>
    </message>
    <message>
        <source>view </source>
        <translation>ansehen </translation>
    </message>
    <message>
        <source>View folder</source>
        <translation>Ordner ansehen</translation>
    </message>
    <message>
        <source>undo renaming</source>
        <translation>rückgängig</translation>
    </message>
    <message>
        <source>Undo renaming</source>
        <translation>Umbenennen rückgängig machen</translation>
    </message>
    <message>
        <source>Gives the files the last rename changed their old names back</source>
        <translation>Gibt den zuletzt umbenannten Dateien ihre alten Namen zurück</translation>
    </message>
    <message>
        <source>Select a folder that contains images</source>
        <translation>Wählen Sie einen Ordner mit Bildern</translation>
    </message>
    <message>
        <source>No images found. Try another folder.</source>
        <translation>Keine Bilder gefunden. Versuchen Sie einen anderen Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n images in the folder.</source>
        <translation>
            <numerusform>Im Ordner ist %n Bild.</numerusform>
            <numerusform>Im Ordner sind %n Bilder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please Select a folder that contains images to process</source>
        <translation>Bitte wählen Sie einen Ordner mit Bildern zum Verarbeiten</translation>
    </message>
    <message>
        <source>Please select a folder containing valid images</source>
        <translation>Bitte wählen Sie einen Ordner mit gültigen Bildern</translation>
    </message>
    <message>
        <source>Rename pictures</source>
        <translation>Bilder umbenennen</translation>
    </message>
    <message>
        <source>These files will be renamed in %1:</source>
        <translation>Diese Dateien in %1 werden umbenannt:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>File names already exist. Skipping some files.</source>
        <translation>Dateinamen existieren bereits. Einige Dateien werden übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be renamed</source>
        <translation>
            <numerusform>%n Datei konnte nicht umbenannt werden</numerusform>
            <numerusform>%n Dateien konnten nicht umbenannt werden</numerusform>
        </translation>
    </message>
    <message>
        <source>The files in the folder have been processed</source>
        <translation>Die Dateien im Ordner wurden verarbeitet</translation>
    </message>
    <message>
        <source>1 file has its old name back.</source>
        <translation>1 Datei hat ihren alten Namen zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n files have their old names back.</source>
        <translation>
            <numerusform>%n Datei hat ihren alten Namen zurück.</numerusform>
            <numerusform>%n Dateien haben ihre alten Namen zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left as they are:
%1</source>
        <translation>Diese blieben unverändert:
%1</translation>
    </message>
    <message>
        <source>add Text, Watermarks to my images</source>
        <translation>Text, Wasserzeichen zu meinen Bildern hinzufügen</translation>
    </message>
    <message>
        <source>Watermarks are semi-transparent text laid over part of your image. Give the position as x, y coordinates of the image, in percent. Press &apos;set options&apos;, then &apos;preview&apos; to see it on your image.</source>
        <translation>Wasserzeichen sind halbtransparenter Text über einem Teil Ihres Bildes. Geben Sie die Lage als x-, y-Koordinaten des Bildes in Prozent an. Klicken Sie auf „Optionen setzen“, dann auf „Vorschau“, um es auf Ihrem Bild zu sehen.</translation>
    </message>
    <message>
        <source>specify font, color, style and text</source>
        <translation>Schrift, Farbe, Stil und Text festlegen</translation>
    </message>
    <message>
        <source>font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>watermark font</source>
        <translation>Schrift des Wasserzeichens</translation>
    </message>
    <message>
        <source>size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>watermark font size in points</source>
        <translation>Schriftgröße des Wasserzeichens in Punkt</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>select font...</source>
        <translation>Schrift wählen...</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>type text in here</source>
        <translation>Text hier eingeben</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>Text des Wasserzeichens</translation>
    </message>
    <message>
        <source>place text </source>
        <translation>Text setzen </translation>
    </message>
    <message>
        <source>Percent from the left of the image</source>
        <translation>Prozent vom linken Bildrand</translation>
    </message>
    <message>
        <source>% from LEFT of the image.</source>
        <translation>% vom LINKEN Bildrand.</translation>
    </message>
    <message>
        <source>place text</source>
        <translation>Text setzen</translation>
    </message>
    <message>
        <source>Percent from the top of the image</source>
        <translation>Prozent vom oberen Bildrand</translation>
    </message>
    <message>
        <source>% from TOP of the image.</source>
        <translation>% vom OBEREN Bildrand.</translation>
    </message>
    <message>
        <source>rotate text</source>
        <translation>Text drehen</translation>
    </message>
    <message>
        <source>Degrees off horizontal</source>
        <translation>Grad gegen die Waagerechte</translation>
    </message>
    <message>
        <source>degrees off horizontal.</source>
        <translation>Grad gegen die Waagerechte.</translation>
    </message>
    <message>
        <source>set and preview</source>
        <translation>setzen und Vorschau</translation>
    </message>
    <message>
        <source>Set and preview</source>
        <translation>Setzen und Vorschau</translation>
    </message>
    <message>
        <source>to preview you must have a single image preloaded.</source>
        <translation>Für die Vorschau muss ein einzelnes Bild geladen sein.</translation>
    </message>
    <message>
        <source>No Image selected. Load a single image first on the main menu</source>
        <translation>Kein Bild ausgewählt. Laden Sie zuerst im Hauptfenster ein einzelnes Bild</translation>
    </message>
    <message>
        <source>size of the new file</source>
        <translation>Größe der neuen Datei</translation>
    </message>
    <message>
        <source>Scale: never enlarge. Quality: a file-size limit. New image: keep replaced originals in the Trash, a folder for the results. &apos;more options&apos;: text or a logo on the images, renaming, the details (metadata) the images keep, the language.</source>
        <translation>Größe: nie vergrößern. Qualität: eine Obergrenze der Dateigröße. Neues Bild: ersetzte Originale in den Papierkorb, ein Ordner für die Ergebnisse. „weitere Optionen“: Text oder ein Logo auf den Bildern, Umbenennen, die Angaben (Metadaten), die die Bilder behalten, die Sprache.</translation>
    </message>
    <message>
        <source>Smaller PNG, visually lossless</source>
        <translation>Kleineres PNG, sichtbar verlustfrei</translation>
    </message>
    <message>
        <source>PNGs of at most 256 colours where they look the same; photographs keep every colour</source>
        <translation>PNGs mit höchstens 256 Farben, wo sie gleich aussehen; Fotos behalten alle Farben</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>A folder&apos;s conversion takes the pictures of every folder inside it too</source>
        <translation>Die Umwandlung eines Ordners nimmt auch die Bilder aller Ordner darin mit</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Ordnerstruktur beibehalten</translation>
    </message>
    <message>
        <source>New files go into the same subfolders as their originals instead of all into one folder</source>
        <translation>Neue Dateien kommen in dieselben Unterordner wie ihre Originale statt alle in einen Ordner</translation>
    </message>
    <message>
        <source>Text or a logo on the images, renaming, the details (metadata) the images keep, the language. Click again to go back.</source>
        <translation>Text oder ein Logo auf den Bildern, Umbenennen, die Angaben (Metadaten), die die Bilder behalten, die Sprache. Noch einmal klicken, um zurückzukehren.</translation>
    </message>
    <message>
        <source>Names of new files</source>
        <translation>Namen neuer Dateien</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>Namensmuster:</translation>
    </message>
    <message>
        <source>the usual names</source>
        <translation>die üblichen Namen</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Namensmuster</translation>
    </message>
    <message>
        <source>Tokens: {name}, {ext}, {width}, {height}, {recipe}, {date:yyyy-MM-dd} (the file&apos;s time), {taken:yyyy-MM-dd} (when the photo was taken), {n} or {n:3} (a counter). A / makes a folder. Empty: the usual names.</source>
        <translation>Platzhalter: {name}, {ext}, {width}, {height}, {recipe}, {date:yyyy-MM-dd} (die Zeit der Datei), {taken:yyyy-MM-dd} (wann das Foto aufgenommen wurde), {n} oder {n:3} (ein Zähler). Ein / legt einen Ordner an. Leer: die üblichen Namen.</translation>
    </message>
    <message>
        <source>name pattern preview</source>
        <translation>Vorschau des Namensmusters</translation>
    </message>
    <message>
        <source>Not valid: %1</source>
        <translation>Ungültig: %1</translation>
    </message>
    <message>
        <source>New files keep the usual names.</source>
        <translation>Neue Dateien behalten die üblichen Namen.</translation>
    </message>
    <message>
        <source>First new file: %1</source>
        <translation>Erste neue Datei: %1</translation>
    </message>
    <message>
        <source>Recipe (%1)</source>
        <translation>Rezept (%1)</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>The outputs, size, type and other choices the conversions follow; None follows the choices of this dialog</source>
        <translation>Die Ausgaben, Größe, Typ und weiteren Wahlen, denen die Umwandlungen folgen; Keines folgt den Wahlen dieses Dialogs</translation>
    </message>
    <message>
        <source>Save as recipe…</source>
        <translation>Als Rezept sichern…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Save as recipe</source>
        <translation>Als Rezept sichern</translation>
    </message>
    <message>
        <source>Name of the new recipe:</source>
        <translation>Name des neuen Rezepts:</translation>
    </message>
    <message>
        <source>The recipe could not be saved: %1.</source>
        <translation>Das Rezept konnte nicht gesichert werden: %1.</translation>
    </message>
    <message>
        <source>The recipe could not be renamed: %1.</source>
        <translation>Das Rezept konnte nicht umbenannt werden: %1.</translation>
    </message>
    <message>
        <source>Rename recipe</source>
        <translation>Rezept umbenennen</translation>
    </message>
    <message>
        <source>New name of the recipe:</source>
        <translation>Neuer Name des Rezepts:</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>This recipe will be deleted:</source>
        <translation>Dieses Rezept wird gelöscht:</translation>
    </message>
    <message>
        <source>The recipe could not be deleted: %1.</source>
        <translation>Das Rezept konnte nicht gelöscht werden: %1.</translation>
    </message>
    <message>
        <source>Export the recipe</source>
        <translation>Rezept exportieren</translation>
    </message>
    <message>
        <source>The recipe could not be exported: %1.</source>
        <translation>Das Rezept konnte nicht exportiert werden: %1.</translation>
    </message>
    <message>
        <source>Import a recipe</source>
        <translation>Rezept importieren</translation>
    </message>
    <message>
        <source>The recipe could not be imported: %1.</source>
        <translation>Das Rezept konnte nicht importiert werden: %1.</translation>
    </message>
</context>
<context>
    <name>brimvale::frmSplashScreen</name>
    <message>
        <source>Brimvale is starting</source>
        <translation>Brimvale wird gestartet</translation>
    </message>
    <message>
        <source>product web page</source>
        <translation>Webseite des Produkts</translation>
    </message>
</context>
<context>
    <name>brimvale::frmWorkImage</name>
    <message>
        <source>message area</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Work Image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Image Characteristics</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>&lt;rotate left</source>
        <translation>&lt;links drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Links drehen</translation>
    </message>
    <message>
        <source>rotate right &gt;</source>
        <translation>rechts drehen &gt;</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <source>flip image</source>
        <translation>spiegeln</translation>
    </message>
    <message>
        <source>Flip image</source>
        <translation>Bild spiegeln</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>zuschneiden</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>click and drag a rectangle on the image to select a section to crop.</source>
        <translation>Ziehen Sie mit der Maus ein Rechteck auf dem Bild, um den Ausschnitt zu wählen.</translation>
    </message>
    <message>
        <source>Filters Effects and more</source>
        <translation>Filter, Effekte und mehr</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>anwenden</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Effekt anwenden</translation>
    </message>
    <message>
        <source>select an effect or filter using the drop down list. Then press &apos;apply&apos;</source>
        <translation>Wählen Sie einen Effekt oder Filter in der Liste. Klicken Sie dann auf „anwenden“</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>Bildformat ändern</translation>
    </message>
    <message>
        <source>current format</source>
        <translation>aktuelles Format</translation>
    </message>
    <message>
        <source>Image display</source>
        <translation>Bildanzeige</translation>
    </message>
    <message>
        <source>file information</source>
        <translation>Dateiangaben</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>file size in bytes</source>
        <translation>Dateigröße in Byte</translation>
    </message>
    <message>
        <source>file format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>height in pixels</source>
        <translation>Höhe in Pixeln</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Meldung:</translation>
    </message>
    <message>
        <source>message line</source>
        <translation>Meldungszeile</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>busy indicator</source>
        <translation>Arbeitsanzeige</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>anhalten</translation>
    </message>
    <message>
        <source>Stop the running step</source>
        <translation>Laufenden Schritt anhalten</translation>
    </message>
    <message>
        <source>apply settings</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>rückgängig</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <translation>Letzten Schritt rückgängig machen</translation>
    </message>
    <message>
        <source>Take back the last step (Ctrl+Z)</source>
        <translation>Den letzten Schritt zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>Draw a rectangle on the image by clicking and dragging the mouse to set the crop dimensions</source>
        <translation>Ziehen Sie mit gedrückter Maustaste ein Rechteck auf dem Bild, um den Ausschnitt festzulegen</translation>
    </message>
    <message>
        <source>draw the rectangle first</source>
        <translation>zuerst das Rechteck ziehen</translation>
    </message>
    <message>
        <source>applying effect: %1</source>
        <translation>Effekt wird angewendet: %1</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; was stopped. The picture is as it was before it.</source>
        <translation>Der Schritt „%1“ wurde angehalten. Das Bild ist wie vor dem Schritt.</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; was undone.</source>
        <translation>Der Schritt „%1“ wurde rückgängig gemacht.</translation>
    </message>
</context>
</TS>
