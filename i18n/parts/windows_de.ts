<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
