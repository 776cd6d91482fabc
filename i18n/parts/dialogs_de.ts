<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
