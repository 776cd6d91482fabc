<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>EditorText</name>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>You can save the image from the current (%1) format to another format by specifying the format type below:</source>
        <translation>Vous pouvez enregistrer l’image du format actuel (%1) dans un autre format en le choisissant ci-dessous :</translation>
    </message>
    <message>
        <source>Note: you requested %1 to be saved to a new format - %2</source>
        <translation>Remarque : %1 sera enregistrée dans un nouveau format - %2</translation>
    </message>
    <message>
        <source>Ready to process %1</source>
        <translation>Prêt à traiter %1</translation>
    </message>
    <message>
        <source>The edit could not be applied: there is no picture to work on.</source>
        <translation>La modification n’a pas pu être appliquée : aucune image n’est chargée.</translation>
    </message>
    <message>
        <source>The edit could not be applied: there is not enough memory for it. Close other programs or make the picture smaller, then try again.</source>
        <translation>La modification n’a pas pu être appliquée : la mémoire ne suffit pas. Fermez d’autres programmes ou réduisez l’image, puis réessayez.</translation>
    </message>
    <message>
        <source>The edit could not be applied: the rectangle does not cover any of the picture.</source>
        <translation>La modification n’a pas pu être appliquée : le rectangle ne couvre aucune partie de l’image.</translation>
    </message>
    <message>
        <source>The edit could not be applied to this picture. The picture is unchanged.</source>
        <translation>La modification n’a pas pu être appliquée à cette image. L’image est inchangée.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Grey Scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Light contour</source>
        <translation>Contour clair</translation>
    </message>
    <message>
        <source>Dark contour</source>
        <translation>Contour foncé</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffuser</translation>
    </message>
    <message>
        <source>Diffuse more</source>
        <translation>Diffuser plus</translation>
    </message>
    <message>
        <source>Edge enhance</source>
        <translation>Renforcer les bords</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Estamper</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>Graver</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Éroder</translation>
    </message>
    <message>
        <source>Erode more</source>
        <translation>Éroder plus</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief ombré</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Accentuer</translation>
    </message>
    <message>
        <source>Sharpen more</source>
        <translation>Accentuer plus</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Soften</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>Quantize</source>
        <translation>Postériser</translation>
    </message>
    <message>
        <source>Quantize more</source>
        <translation>Postériser plus</translation>
    </message>
</context>
<context>
    <name>FolderRename</name>
    <message>
        <source>%1: no longer the renamed file; left as it is</source>
        <translation>%1 : n’est plus le fichier renommé ; laissé tel quel</translation>
    </message>
    <message>
        <source>%1: its old name %2 has been taken since; left as it is</source>
        <translation>%1 : son ancien nom %2 est pris entre-temps ; laissé tel quel</translation>
    </message>
    <message>
        <source>%1: could not be renamed back; left as it is</source>
        <translation>%1 : n’a pas pu reprendre son nom ; laissé tel quel</translation>
    </message>
</context>
<context>
    <name>OptionsConfirm</name>
    <message>
        <source>Please enter a whole number for the Width</source>
        <translation>Veuillez saisir un nombre entier pour la largeur</translation>
    </message>
    <message>
        <source>Please enter a whole number for the Height</source>
        <translation>Veuillez saisir un nombre entier pour la hauteur</translation>
    </message>
    <message>
        <source>Caution: the original file: %1 size %2 kb will be modified</source>
        <translation>Attention : le fichier original %1 (%2 Ko) sera modifié</translation>
    </message>
    <message>
        <source>%1 (%2 kb)  ===&gt;  %3</source>
        <translation>%1 (%2 Ko)  ===&gt;  %3</translation>
    </message>
</context>
<context>
    <name>SizePresets</name>
    <message>
        <source>email large:      fills most of the screen  1024 x 768</source>
        <translation>e-mail grand :      presque tout l’écran  1024 x 768</translation>
    </message>
    <message>
        <source>email medium: fills around half of the screen 800 x 600</source>
        <translation>e-mail moyen : environ la moitié de l’écran 800 x 600</translation>
    </message>
    <message>
        <source>email small:     fills around quarter of screen 640 x 480</source>
        <translation>e-mail petit :     environ un quart de l’écran 640 x 480</translation>
    </message>
    <message>
        <source>handheld:        mobile devices. horizontal 320 x 240</source>
        <translation>portable :        appareils mobiles, horizontal 320 x 240</translation>
    </message>
    <message>
        <source>handheld:        mobile devices. vertical 240 x 320</source>
        <translation>portable :        appareils mobiles, vertical 240 x 320</translation>
    </message>
    <message>
        <source>web pages:      MySpace YouTube etc. medium 750 x 500</source>
        <translation>pages web :      MySpace, YouTube, etc. moyen 750 x 500</translation>
    </message>
    <message>
        <source>web pages:      MySpace Youtube etc. small 426 x 320</source>
        <translation>pages web :      MySpace, YouTube, etc. petit 426 x 320</translation>
    </message>
    <message>
        <source>iPhone PSP:   and other handheld devices vertical 320 x 480</source>
        <translation>iPhone, PSP :   et autres appareils mobiles, vertical 320 x 480</translation>
    </message>
    <message>
        <source>iPhone PSP:   and other handheld devices horizontal 480 x 320</source>
        <translation>iPhone, PSP :   et autres appareils mobiles, horizontal 480 x 320</translation>
    </message>
    <message>
        <source>Icon:               small icon size (32 x 32)</source>
        <translation>Icône :             petite icône (32 x 32)</translation>
    </message>
    <message>
        <source>thumbnail:      make a Windows style thumbnail 96 x 96</source>
        <translation>vignette :      miniature façon Windows 96 x 96</translation>
    </message>
    <message>
        <source>original:          keep the original size</source>
        <translation>original :          conserver la taille d’origine</translation>
    </message>
    <message>
        <source>Specify my own size</source>
        <translation>Indiquer ma propre taille</translation>
    </message>
    <message>
        <source>desktop:        create wallpaper for my desktop</source>
        <translation>bureau :        fond d’écran pour mon bureau</translation>
    </message>
</context>
<context>
    <name>brimvale::frmOptions</name>
    <message>
        <source>Select &quot;Specify my own size&quot; in the drop down list to activate</source>
        <translation>Choisissez « Indiquer ma propre taille » dans la liste pour activer</translation>
    </message>
    <message>
        <source>select your options</source>
        <translation>choisissez vos options</translation>
    </message>
    <message>
        <source>Select image scale and quality. Click &apos;more options&apos; to add text to your images or rename all images in a folder.</source>
        <translation>Choisissez la taille et la qualité de l’image. Cliquez sur « plus d’options » pour ajouter du texte à vos images ou renommer toutes les images d’un dossier.</translation>
    </message>
    <message>
        <source>instructions</source>
        <translation>instructions</translation>
    </message>
    <message>
        <source>Details kept in the pictures</source>
        <translation>Détails conservés dans les images</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Tout conserver</translation>
    </message>
    <message>
        <source>Keep everything but the location</source>
        <translation>Tout sauf le lieu de prise de vue</translation>
    </message>
    <message>
        <source>Remove everything</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Camera, date, copyright and where the picture was taken, as the converted files keep them</source>
        <translation>Appareil, date, droits d’auteur et lieu de prise de vue, tels que les fichiers convertis les conservent</translation>
    </message>
    <message>
        <source>Keep the files&apos; dates</source>
        <translation>Conserver la date des fichiers</translation>
    </message>
    <message>
        <source>Each converted file gets the date and time its original was last changed</source>
        <translation>Chaque fichier converti reçoit la date et l’heure de la dernière modification de son original</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The chosen language is used from the next start of the program.</source>
        <translation>La langue choisie s’applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>Scale - what size do want the image to be?</source>
        <translation>Taille - quelle taille voulez-vous pour l’image ?</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source> by   Height:</source>
        <translation> sur   Hauteur :</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Maintain the aspect ratio (image won&apos;t stretch or pinch)</source>
        <translation>Conserver les proportions (l’image n’est pas déformée)</translation>
    </message>
    <message>
        <source>Never enlarge</source>
        <translation>Ne jamais agrandir</translation>
    </message>
    <message>
        <source>A picture already smaller than the chosen size keeps its size</source>
        <translation>Une image déjà plus petite que la taille choisie garde sa taille</translation>
    </message>
    <message>
        <source>Never larger than the original</source>
        <translation>Jamais plus gros que l’original</translation>
    </message>
    <message>
        <source>A picture that would come out larger in its own format and size keeps the original&apos;s bytes</source>
        <translation>Une image qui grossirait dans son propre format et sa propre taille garde les octets de l’original</translation>
    </message>
    <message>
        <source>Quality- affects the file size and overall quality of the image/s</source>
        <translation>Qualité - influe sur la taille du fichier et la qualité des images</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Quality percent</source>
        <translation>Qualité en pourcentage</translation>
    </message>
    <message>
        <source>larger file size</source>
        <translation>fichier plus gros</translation>
    </message>
    <message>
        <source>smaller file size</source>
        <translation>fichier plus petit</translation>
    </message>
    <message>
        <source>JPEG file size:</source>
        <translation>Taille du JPEG :</translation>
    </message>
    <message>
        <source>at most </source>
        <translation>au plus </translation>
    </message>
    <message>
        <source> KB</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>JPEG file size</source>
        <translation>Taille du JPEG</translation>
    </message>
    <message>
        <source>The quality is lowered as far as needed, never below 10, to keep each JPEG (or WebP) within this size; 0 for no limit</source>
        <translation>La qualité est baissée autant que nécessaire, jamais sous 10, pour que chaque JPEG (ou WebP) tienne dans cette taille ; 0 pour aucune limite</translation>
    </message>
    <message>
        <source>Modify the original or make a brand new copy?</source>
        <translation>Modifier l’original ou créer une nouvelle copie ?</translation>
    </message>
    <message>
        <source>I want to create a new image and keep the orginal intact</source>
        <translation>Créer une nouvelle image et garder l’original intact</translation>
    </message>
    <message>
        <source>Modify the original permanently with the new settings</source>
        <translation>Modifier l’original définitivement avec les nouveaux réglages</translation>
    </message>
    <message>
        <source>Keep replaced originals in the Trash</source>
        <translation>Garder les originaux remplacés dans la Corbeille</translation>
    </message>
    <message>
        <source>Each original a conversion replaces goes to the desktop&apos;s Trash, where it can be restored</source>
        <translation>Chaque original remplacé par une conversion va dans la Corbeille, d’où il peut être restauré</translation>
    </message>
    <message>
        <source>New files go to:</source>
        <translation>Nouveaux fichiers dans :</translation>
    </message>
    <message>
        <source>the folder of each original</source>
        <translation>le dossier de chaque original</translation>
    </message>
    <message>
        <source>Folder for new files</source>
        <translation>Dossier des nouveaux fichiers</translation>
    </message>
    <message>
        <source>New files are written to this folder under their own names, as --out does on the command line. When it is empty they go beside each original, and a folder&apos;s into its &quot;%1&quot; folder.</source>
        <translation>Les nouveaux fichiers sont écrits dans ce dossier sous leur propre nom, comme avec --out en ligne de commande. S’il est vide, ils vont à côté de chaque original, et ceux d’un dossier dans son dossier « %1 ».</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Choose the folder for new files</source>
        <translation>Choisir le dossier des nouveaux fichiers</translation>
    </message>
    <message>
        <source>Beside the originals</source>
        <translation>À côté des originaux</translation>
    </message>
    <message>
        <source>New files go beside each original again.</source>
        <translation>Les nouveaux fichiers vont de nouveau à côté de chaque original.</translation>
    </message>
    <message>
        <source>more options</source>
        <translation>plus d’options</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>set options</source>
        <translation>appliquer</translation>
    </message>
    <message>
        <source>Set options</source>
        <translation>Appliquer les options</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scale - what size do want the image to be? Current image is %1 by %2</source>
        <translation>Taille - quelle taille voulez-vous pour l’image ? Image actuelle : %1 x %2</translation>
    </message>
    <message>
        <source>Select image scale and quality.
 Click &apos;more options&apos; to add text to your images or rename all images in a folder.</source>
        <translation>Choisissez la taille et la qualité de l’image.
 Cliquez sur « plus d’options » pour ajouter du texte à vos images ou renommer toutes les images d’un dossier.</translation>
    </message>
    <message>
        <source>Select the folder for new files</source>
        <translation>Choisir le dossier des nouveaux fichiers</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1. They stay in force until the program is closed.</source>
        <translation>Vos réglages n’ont pas pu être enregistrés dans %1. Ils restent en vigueur jusqu’à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>picture:</source>
        <translation>image :</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Fichier du logo</translation>
    </message>
    <message>
        <source>no logo</source>
        <translation>aucun logo</translation>
    </message>
    <message>
        <source>choose...</source>
        <translation>choisir...</translation>
    </message>
    <message>
        <source>Choose logo</source>
        <translation>Choisir le logo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>No logo</source>
        <translation>Aucun logo</translation>
    </message>
    <message>
        <source>place:</source>
        <translation>position :</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>Logo place</source>
        <translation>Position du logo</translation>
    </message>
    <message>
        <source>margin:</source>
        <translation>marge :</translation>
    </message>
    <message>
        <source>Logo margin, percent of the shorter side</source>
        <translation>Marge du logo, en pourcentage du petit côté</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>largeur :</translation>
    </message>
    <message>
        <source>Logo width, percent of the picture&apos;s width</source>
        <translation>Largeur du logo, en pourcentage de la largeur de l’image</translation>
    </message>
    <message>
        <source>opacity:</source>
        <translation>opacité :</translation>
    </message>
    <message>
        <source>Logo opacity</source>
        <translation>Opacité du logo</translation>
    </message>
    <message>
        <source>Select a logo</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>Logo pictures (*.png *.svg *.svgz)</source>
        <translation>Images de logo (*.png *.svg *.svgz)</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Choisissez un dossier</translation>
    </message>
    <message>
        <source>Rename all files in a folder</source>
        <translation>Renommer tous les fichiers d’un dossier</translation>
    </message>
    <message>
        <source>Tired of cryptic camera names such as DSC01234.jpg? Give every image in a folder one descriptive name followed by a running number.</source>
        <translation>Assez des noms d’appareil obscurs comme DSC01234.jpg ? Donnez à chaque image d’un dossier un nom parlant suivi d’un numéro.</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>Enter a prefix for your images and select a folder. When you click &apos;commit&apos; all images in the folder will be renamed with the prefix e.g MyPictures1-99</source>
        <translation>Saisissez un préfixe pour vos images et choisissez un dossier. En cliquant sur « renommer ! », toutes les images du dossier prennent ce préfixe, p. ex. MyPictures1-99</translation>
    </message>
    <message>
        <source>enter new name:</source>
        <translation>nouveau nom :</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>only alphanumeric characters are allowed in filenames</source>
        <translation>Seuls les lettres et les chiffres sont permis dans les noms de fichier</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>folder to rename</source>
        <translation>dossier à renommer</translation>
    </message>
    <message>
        <source>images in the folder</source>
        <translation>images du dossier</translation>
    </message>
    <message>
        <source>commit!</source>
        <translation>renommer !</translation>
    </message>
    <message>
        <source>Commit renaming</source>
        <translation>Lancer le renommage</translation>
    </message>
    <message>
        <source>view </source>
        <translation>voir </translation>
    </message>
    <message>
        <source>View folder</source>
        <translation>Voir le dossier</translation>
    </message>
    <message>
        <source>undo renaming</source>
        <translation>annuler le renommage</translation>
    </message>
    <message>
        <source>Undo renaming</source>
        <translation>Annuler le renommage</translation>
    </message>
    <message>
        <source>Gives the files the last rename changed their old names back</source>
        <translation>Rend leurs anciens noms aux fichiers du dernier renommage</translation>
    </message>
    <message>
        <source>Select a folder that contains images</source>
        <translation>Choisissez un dossier contenant des images</translation>
    </message>
    <message>
        <source>No images found. Try another folder.</source>
        <translation>Aucune image trouvée. Essayez un autre dossier.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n images in the folder.</source>
        <translation>
            <numerusform>Le dossier contient %n image.</numerusform>
            <numerusform>Le dossier contient %n images.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please Select a folder that contains images to process</source>
        <translation>Veuillez choisir un dossier contenant des images à traiter</translation>
    </message>
    <message>
        <source>Please select a folder containing valid images</source>
        <translation>Veuillez choisir un dossier contenant des images valides</translation>
    </message>
    <message>
        <source>Rename pictures</source>
        <translation>Renommer les images</translation>
    </message>
    <message>
        <source>These files will be renamed in %1:</source>
        <translation>Ces fichiers seront renommés dans %1 :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>File names already exist. Skipping some files.</source>
        <translation>Des noms de fichier existent déjà. Certains fichiers sont ignorés.</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be renamed</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être renommé</numerusform>
            <numerusform>%n fichiers n’ont pas pu être renommés</numerusform>
        </translation>
    </message>
    <message>
        <source>The files in the folder have been processed</source>
        <translation>Les fichiers du dossier ont été traités</translation>
    </message>
    <message>
        <source>1 file has its old name back.</source>
        <translation>1 fichier a retrouvé son ancien nom.</translation>
    </message>
    <message numerus="yes">
        <source>%n files have their old names back.</source>
        <translation>
            <numerusform>%n fichier a retrouvé son ancien nom.</numerusform>
            <numerusform>%n fichiers ont retrouvé leur ancien nom.</numerusform>
        </translation>
    </message>
    <message>
        <source>These were left as they are:
%1</source>
        <translation>Ceux-ci sont restés tels quels :
%1</translation>
    </message>
    <message>
        <source>add Text, Watermarks to my images</source>
        <translation>ajouter du texte, un filigrane à mes images</translation>
    </message>
    <message>
        <source>Watermarks are semi-transparent text laid over part of your image. Give the position as x, y coordinates of the image, in percent. Press &apos;set options&apos;, then &apos;preview&apos; to see it on your image.</source>
        <translation>Un filigrane est un texte semi-transparent posé sur une partie de l’image. Indiquez la position en coordonnées x, y de l’image, en pourcentage. Cliquez sur « appliquer », puis sur « aperçu » pour le voir sur votre image.</translation>
    </message>
    <message>
        <source>specify font, color, style and text</source>
        <translation>police, couleur, style et texte</translation>
    </message>
    <message>
        <source>font:</source>
        <translation>police :</translation>
    </message>
    <message>
        <source>font name</source>
        <translation>nom de la police</translation>
    </message>
    <message>
        <source>watermark font</source>
        <translation>police du filigrane</translation>
    </message>
    <message>
        <source>size:</source>
        <translation>taille :</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>taille de police</translation>
    </message>
    <message>
        <source>watermark font size in points</source>
        <translation>taille de la police du filigrane en points</translation>
    </message>
    <message>
        <source>color:</source>
        <translation>couleur :</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>select font...</source>
        <translation>choisir la police...</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>type text in here</source>
        <translation>saisissez le texte ici</translation>
    </message>
    <message>
        <source>Watermark text</source>
        <translation>Texte du filigrane</translation>
    </message>
    <message>
        <source>place text </source>
        <translation>placer le texte </translation>
    </message>
    <message>
        <source>Percent from the left of the image</source>
        <translation>Pourcentage depuis la gauche de l’image</translation>
    </message>
    <message>
        <source>% from LEFT of the image.</source>
        <translation>% depuis la GAUCHE de l’image.</translation>
    </message>
    <message>
        <source>place text</source>
        <translation>placer le texte</translation>
    </message>
    <message>
        <source>Percent from the top of the image</source>
        <translation>Pourcentage depuis le haut de l’image</translation>
    </message>
    <message>
        <source>% from TOP of the image.</source>
        <translation>% depuis le HAUT de l’image.</translation>
    </message>
    <message>
        <source>rotate text</source>
        <translation>tourner le texte</translation>
    </message>
    <message>
        <source>Degrees off horizontal</source>
        <translation>Degrés par rapport à l’horizontale</translation>
    </message>
    <message>
        <source>degrees off horizontal.</source>
        <translation>degrés par rapport à l’horizontale.</translation>
    </message>
    <message>
        <source>set and preview</source>
        <translation>appliquer et aperçu</translation>
    </message>
    <message>
        <source>Set and preview</source>
        <translation>Appliquer et afficher l’aperçu</translation>
    </message>
    <message>
        <source>to preview you must have a single image preloaded.</source>
        <translation>pour l’aperçu, une seule image doit être chargée.</translation>
    </message>
    <message>
        <source>No Image selected. Load a single image first on the main menu</source>
        <translation>Aucune image choisie. Chargez d’abord une seule image dans la fenêtre principale</translation>
    </message>
</context>
<context>
    <name>brimvale::frmWorkImage</name>
    <message>
        <source>message area</source>
        <translation>zone de messages</translation>
    </message>
    <message>
        <source>Work Image</source>
        <translation>Retoucher l’image</translation>
    </message>
    <message>
        <source>Image Characteristics</source>
        <translation>Caractéristiques de l’image</translation>
    </message>
    <message>
        <source>&lt;rotate left</source>
        <translation>&lt;pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>rotate right &gt;</source>
        <translation>pivoter à droite &gt;</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>flip image</source>
        <translation>retourner</translation>
    </message>
    <message>
        <source>Flip image</source>
        <translation>Retourner l’image</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>rogner</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>click and drag a rectangle on the image to select a section to crop.</source>
        <translation>tracez un rectangle sur l’image avec la souris pour choisir la partie à garder.</translation>
    </message>
    <message>
        <source>Filters Effects and more</source>
        <translation>Filtres, effets et plus</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>appliquer</translation>
    </message>
    <message>
        <source>Apply effect</source>
        <translation>Appliquer l’effet</translation>
    </message>
    <message>
        <source>select an effect or filter using the drop down list. Then press &apos;apply&apos;</source>
        <translation>choisissez un effet ou un filtre dans la liste, puis cliquez sur « appliquer »</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>Changer le format</translation>
    </message>
    <message>
        <source>current format</source>
        <translation>format actuel</translation>
    </message>
    <message>
        <source>Image display</source>
        <translation>Affichage de l’image</translation>
    </message>
    <message>
        <source>file information</source>
        <translation>informations du fichier</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>nom du fichier</translation>
    </message>
    <message>
        <source>file size in bytes</source>
        <translation>taille du fichier en octets</translation>
    </message>
    <message>
        <source>file format</source>
        <translation>format du fichier</translation>
    </message>
    <message>
        <source>width in pixels</source>
        <translation>largeur en pixels</translation>
    </message>
    <message>
        <source>height in pixels</source>
        <translation>hauteur en pixels</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>nom :</translation>
    </message>
    <message>
        <source>size:</source>
        <translation>taille :</translation>
    </message>
    <message>
        <source>format:</source>
        <translation>format :</translation>
    </message>
    <message>
        <source>width:</source>
        <translation>largeur :</translation>
    </message>
    <message>
        <source>height:</source>
        <translation>hauteur :</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>message line</source>
        <translation>ligne de message</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>busy indicator</source>
        <translation>indicateur d’activité</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>arrêter</translation>
    </message>
    <message>
        <source>Stop the running step</source>
        <translation>Arrêter l’étape en cours</translation>
    </message>
    <message>
        <source>apply settings</source>
        <translation>appliquer les réglages</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK!</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <translation>Annuler la dernière étape</translation>
    </message>
    <message>
        <source>Take back the last step (Ctrl+Z)</source>
        <translation>Annuler la dernière étape (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Draw a rectangle on the image by clicking and dragging the mouse to set the crop dimensions</source>
        <translation>Tracez un rectangle sur l’image en faisant glisser la souris pour définir la zone à rogner</translation>
    </message>
    <message>
        <source>draw the rectangle first</source>
        <translation>tracez d’abord le rectangle</translation>
    </message>
    <message>
        <source>applying effect: %1</source>
        <translation>application de l’effet : %1</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; was stopped. The picture is as it was before it.</source>
        <translation>L’étape « %1 » a été arrêtée. L’image est telle qu’avant.</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; was undone.</source>
        <translation>L’étape « %1 » a été annulée.</translation>
    </message>
</context>
</TS>
