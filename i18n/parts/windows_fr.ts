<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ResultTexts</name>
    <message>
        <source>Click &apos;Browse&apos; to open the folder containing the image or click &apos;view to view your changed image.</source>
        <translation>« Parcourir » ouvre le dossier de l’image, « Afficher » montre l’image modifiée.</translation>
    </message>
    <message>
        <source>Original modified</source>
        <translation>Original modifié</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Size: %2 kb<byte value="xd"/>
Height: %3<byte value="xd"/>
 Width: %4</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Taille : %2 ko<byte value="xd"/>
Hauteur : %3<byte value="xd"/>
 Largeur : %4</translation>
    </message>
    <message>
        <source> Cancelled after %1 of 1 image.</source>
        <translation> Annulé après %1 sur 1 image.</translation>
    </message>
    <message numerus="yes">
        <source> Cancelled after %1 of %n images.</source>
        <translation>
            <numerusform> Annulé après %1 sur %n image.</numerusform>
            <numerusform> Annulé après %1 sur %n images.</numerusform>
        </translation>
    </message>
    <message>
        <source> The processing has completed.</source>
        <translation> Le traitement est terminé.</translation>
    </message>
    <message>
        <source>No original image was modified</source>
        <translation>Aucune image d’origine n’a été modifiée</translation>
    </message>
    <message>
        <source>Original images were modified according to the settings in the options menu</source>
        <translation>Les images d’origine ont été modifiées selon les options</translation>
    </message>
    <message>
        <source>Click &apos;Browse&apos; to browse the folder: %1</source>
        <translation>« Parcourir » ouvre le dossier : %1</translation>
    </message>
    <message>
        <source>%1 was created</source>
        <translation>%1 a été créé</translation>
    </message>
    <message>
        <source>New folder size: %1 kb</source>
        <translation>Nouvelle taille du dossier : %1 ko</translation>
    </message>
    <message>
        <source>1 image converted</source>
        <translation>1 image convertie</translation>
    </message>
    <message numerus="yes">
        <source>%n images converted</source>
        <translation>
            <numerusform>%n image convertie</numerusform>
            <numerusform>%n images converties</numerusform>
        </translation>
    </message>
    <message>
        <source>1 image could not be converted</source>
        <translation>1 image n’a pas pu être convertie</translation>
    </message>
    <message numerus="yes">
        <source>%n images could not be converted</source>
        <translation>
            <numerusform>%n image n’a pas pu être convertie</numerusform>
            <numerusform>%n images n’ont pas pu être converties</numerusform>
        </translation>
    </message>
    <message>
        <source>Browse the containing folder: %1</source>
        <translation>Parcourir le dossier : %1</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>   Click on &apos;Folder&apos; to process all images in a folder or click on the image to work on a single image.</source>
        <translation>   Cliquez sur « Dossier » pour traiter un dossier entier, ou sur l’image pour une seule image.</translation>
    </message>
    <message>
        <source>%1 ( %2 by %3   %4 kb)  ===&gt;  %5</source>
        <translation>%1 ( %2 × %3   %4 ko)  ===&gt;  %5</translation>
    </message>
    <message>
        <source>Caution: the original file: %1 size %2 kb will be modified</source>
        <translation>Attention : le fichier d’origine %1 (%2 ko) sera modifié</translation>
    </message>
    <message>
        <source>%1... total size = %2kb</source>
        <translation>%1 … taille totale = %2 ko</translation>
    </message>
    <message>
        <source>file %1 has been permanently modified</source>
        <translation>Le fichier %1 a été modifié définitivement</translation>
    </message>
    <message>
        <source>file %1 has been created in the same folder</source>
        <translation>Le fichier %1 a été créé dans le même dossier</translation>
    </message>
    <message>
        <source>file %1 has been created in %2</source>
        <translation>Le fichier %1 a été créé dans %2</translation>
    </message>
    <message>
        <source>file %1 was not converted: %2</source>
        <translation>Le fichier %1 n’a pas été converti : %2</translation>
    </message>
    <message>
        <source>new file size: %1 kb</source>
        <translation>nouvelle taille : %1 ko</translation>
    </message>
    <message>
        <source>No program was found to show the preview. It is saved as:
%1</source>
        <translation>Aucun programme n’a été trouvé pour afficher l’aperçu. Il est enregistré sous :
%1</translation>
    </message>
</context>
<context>
    <name>brimvale::ImageViewer</name>
    <message>
        <source>no image</source>
        <translation>aucune image</translation>
    </message>
    <message>
        <source>image %1 by %2</source>
        <translation>image %1 × %2</translation>
    </message>
    <message>
        <source>image %1 by %2, selection %3 by %4 at %5, %6</source>
        <translation>image %1 × %2, sélection %3 × %4 à %5, %6</translation>
    </message>
</context>
<context>
    <name>brimvale::frmFinished</name>
    <message>
        <source>Image processing complete: Select an option</source>
        <translation>Traitement des images terminé : choisissez une action</translation>
    </message>
    <message>
        <source>headline</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>produced file</source>
        <translation>fichier produit</translation>
    </message>
    <message>
        <source>result summary</source>
        <translation>résumé du résultat</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>open the folder of the result</source>
        <translation>ouvrir le dossier du résultat</translation>
    </message>
    <message>
        <source>View your processed image</source>
        <translation>Afficher l’image traitée</translation>
    </message>
    <message>
        <source>Copy or rename your image from it&apos;s current location</source>
        <translation>Copier ou renommer l’image depuis son emplacement</translation>
    </message>
    <message>
        <source>hint line</source>
        <translation>ligne d’aide</translation>
    </message>
    <message>
        <source>one line per file, with the reason</source>
        <translation>une ligne par fichier, avec la raison</translation>
    </message>
    <message>
        <source>Files not converted:</source>
        <translation>Fichiers non convertis :</translation>
    </message>
    <message>
        <source>heading of the list of files not converted</source>
        <translation>titre de la liste des fichiers non convertis</translation>
    </message>
    <message>
        <source>Files not converted</source>
        <translation>Fichiers non convertis</translation>
    </message>
    <message>
        <source>Notes on the converted files:</source>
        <translation>Remarques sur les fichiers convertis :</translation>
    </message>
    <message>
        <source>heading of the list of notes on the converted files</source>
        <translation>titre des remarques sur les fichiers convertis</translation>
    </message>
    <message>
        <source>Notes on the converted files</source>
        <translation>Remarques sur les fichiers convertis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>close this window</source>
        <translation>fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Put the replaced originals back and move the converted pictures to the Trash</source>
        <translation>Remettre les originaux remplacés et placer les images converties dans la Corbeille</translation>
    </message>
    <message>
        <source>select a folder to copy the file or type in a new name</source>
        <translation>Choisissez un dossier pour la copie ou saisissez un nouveau nom</translation>
    </message>
    <message>
        <source>The copy could not be made: %1.</source>
        <translation>La copie n’a pas pu être faite : %1.</translation>
    </message>
</context>
<context>
    <name>brimvale::frmMain</name>
    <message>
        <source>Process all images in a folder</source>
        <translation>Traiter toutes les images d’un dossier</translation>
    </message>
    <message>
        <source>Reset system and startover</source>
        <translation>Tout réinitialiser et recommencer</translation>
    </message>
    <message>
        <source>Select a single image to process</source>
        <translation>Choisir une seule image à traiter</translation>
    </message>
    <message>
        <source>Preview how the image will look</source>
        <translation>Aperçu de l’image obtenue</translation>
    </message>
    <message>
        <source>crop, rotate, add effects, and more...</source>
        <translation>recadrer, pivoter, ajouter des effets et plus…</translation>
    </message>
    <message>
        <source>Set common options: size, quality, etc.</source>
        <translation>Options courantes : taille, qualité, etc.</translation>
    </message>
    <message>
        <source>finalize the image or folder</source>
        <translation>finaliser l’image ou le dossier</translation>
    </message>
    <message>
        <source>Capture the desktop screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>Brimvale Easy: The smartest, easiest, fastest way to modify and share your images!</source>
        <translation>Brimvale Easy : la façon la plus simple et rapide de modifier et partager vos images !</translation>
    </message>
    <message>
        <source>status line</source>
        <translation>ligne d’état</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>process all images in a folder</source>
        <translation>traiter toutes les images d’un dossier</translation>
    </message>
    <message>
        <source>Single image</source>
        <translation>Image seule</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>Capture screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>preview what the image will look like with it&apos;s new dimensions</source>
        <translation>aperçu de l’image à ses nouvelles dimensions</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Modifier l’image</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>display and set new image properties</source>
        <translation>afficher et définir les propriétés de l’image</translation>
    </message>
    <message>
        <source>settings summary</source>
        <translation>résumé des réglages</translation>
    </message>
    <message>
        <source>size report</source>
        <translation>taille obtenue</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progression du traitement</translation>
    </message>
    <message>
        <source>Image display</source>
        <translation>Affichage de l’image</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>help line</source>
        <translation>ligne d’aide</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Convert the image or folder of images!</source>
        <translation>Convertir l’image ou le dossier d’images !</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Assistance en ligne</translation>
    </message>
    <message>
        <source>Check for upgrades</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Undo last run</source>
        <translation>Annuler le dernier traitement</translation>
    </message>
    <message>
        <source>Put back the originals the last run replaced and move what it wrote beside them to the Trash (Ctrl+Z)</source>
        <translation>Remettre les originaux remplacés par le dernier traitement et placer ce qu’il a écrit à côté dans la Corbeille (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Brimvale</source>
        <translation>Fermer Brimvale</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Chose to process an image or an entire folder</source>
        <translation>Choisissez une image ou un dossier entier</translation>
    </message>
    <message>
        <source>your current display settings. Click options to change</source>
        <translation>Vos réglages actuels. Modifiez-les dans « Options »</translation>
    </message>
    <message>
        <source>Image display window. Click to select a single image</source>
        <translation>Affichage de l’image. Cliquez pour choisir une image</translation>
    </message>
    <message>
        <source>Go to the online support page</source>
        <translation>Aller à la page d’assistance en ligne</translation>
    </message>
    <message>
        <source>Check for your free upgrades</source>
        <translation>Rechercher les mises à jour gratuites</translation>
    </message>
    <message>
        <source>No images found. Try another folder.</source>
        <translation>Aucune image trouvée. Essayez un autre dossier.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n images</source>
        <translation>
            <numerusform>%1 sur %n image</numerusform>
            <numerusform>%1 sur %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Image modification complete</source>
        <translation>Modification des images terminée</translation>
    </message>
    <message>
        <source>The screen could not be captured: this desktop does not allow programs to take a picture of the screen.</source>
        <translation>L’écran n’a pas pu être capturé : ce bureau ne permet pas aux programmes de faire une capture d’écran.</translation>
    </message>
    <message>
        <source>The screen capture could not be saved: %1.</source>
        <translation>La capture d’écran n’a pas pu être enregistrée : %1.</translation>
    </message>
    <message>
        <source>Select a folder that contains images</source>
        <translation>Choisissez un dossier contenant des images</translation>
    </message>
    <message numerus="yes">
        <source>%n images in folder</source>
        <translation>
            <numerusform>%n image dans le dossier</numerusform>
            <numerusform>%n images dans le dossier</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened: there is no such file or folder.</source>
        <translation>%1 n’a pas pu être ouvert : ce fichier ou dossier n’existe pas.</translation>
    </message>
    <message>
        <source>Picture (%1)</source>
        <translation>Image (%1)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>%1 n’a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>the desktop folder cannot be found</source>
        <translation>le dossier du bureau est introuvable</translation>
    </message>
    <message>
        <source>The preview could not be written: %1.</source>
        <translation>L’aperçu n’a pas pu être écrit : %1.</translation>
    </message>
    <message>
        <source>The preview could not be made: %1.</source>
        <translation>L’aperçu n’a pas pu être créé : %1.</translation>
    </message>
</context>
<context>
    <name>brimvale::frmSplashScreen</name>
    <message>
        <source>Brimvale is starting</source>
        <translation>Brimvale démarre</translation>
    </message>
    <message>
        <source>product web page</source>
        <translation>page web du produit</translation>
    </message>
</context>
</TS>
