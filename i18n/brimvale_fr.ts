<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Artwork</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Single image</source>
        <translation>Une image</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Edit image</source>
        <translation>Retoucher</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>resize – watermark – share</source>
        <translation>réduire – filigrane – partager</translation>
    </message>
    <message>
        <source>Click here to choose an image</source>
        <translation>Cliquez ici pour choisir une image</translation>
    </message>
    <message>
        <source>Pictures made small, ready to share</source>
        <translation>Des images réduites, prêtes à partager</translation>
    </message>
</context>
<context>
    <name>BatchPlan</name>
    <message>
        <source> Choose a folder for the new files in the options.</source>
        <translation> Choisissez un dossier pour les nouveaux fichiers dans les options.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because %2 is a file, so no images were converted.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé car %2 est un fichier ; aucune image n&apos;a été convertie.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because %2 is read-only, so no images were converted.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé car %2 est en lecture seule ; aucune image n&apos;a été convertie.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because you may not write in %2, so no images were converted.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé car vous n&apos;avez pas le droit d&apos;écrire dans %2 ; aucune image n&apos;a été convertie.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created because a file of that name is in the way, so no images were converted.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé car un fichier du même nom existe déjà ; aucune image n&apos;a été convertie.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only, so no images were converted.</source>
        <translation>Le dossier %1 est en lecture seule ; aucune image n&apos;a été convertie.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1, so no images were converted.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans le dossier %1 ; aucune image n&apos;a été convertie.</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8 text; rename it to convert it</source>
        <translation>son nom n&apos;est pas un texte UTF-8 valide ; renommez-le pour le convertir</translation>
    </message>
    <message>
        <source>skipped: its output %1 is already the output of %2</source>
        <translation>ignoré : sa sortie %1 est déjà la sortie de %2</translation>
    </message>
    <message>
        <source>skipped: its output %1 would replace another original</source>
        <translation>ignoré : sa sortie %1 remplacerait un autre original</translation>
    </message>
    <message>
        <source>skipped: its output %1 would replace an original (use --modify to change originals)</source>
        <translation>ignoré : sa sortie %1 remplacerait un original (utilisez --modify pour modifier les originaux)</translation>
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
        <translation>Réduit les images selon les règles de Brimvale.

Chaque INPUT est un fichier image ou un dossier. Les images d&apos;un dossier (bmp, dib, jpg, jpeg, jpe,
jfif, tif, tiff, png, gif, heic, heif, avif, webp, en majuscules ou minuscules ; les fichiers cachés
et les sous-dossiers sont ignorés) sont écrites sous leur propre nom dans son dossier
« %1 » ; un fichier seul est écrit à côté de lui sous le nom %2&lt;nom&gt;.
Avec --modify, les originaux sont remplacés à la place (chacun d&apos;un seul coup : une exécution
interrompue laisse l&apos;ancien ou le nouveau fichier), et chaque original remplacé est gardé dans la
Corbeille. Chaque sortie garde le format de son fichier, sauf les images HEIC et AVIF, écrites en
JPEG (voir --format) ; un original n&apos;est jamais remplacé par un autre type : le nouveau fichier est
écrit à côté de lui.

Les réglages par défaut viennent du fichier de réglages system.txt du programme (taille,
proportions, qualité JPEG, nouveau ou modifier) et du fichier brimvale.conf à côté (Corbeille, ne
jamais agrandir, taille de fichier cible) ; chaque option ci-dessous l&apos;emporte sur eux. Une largeur
de 9999 équivaut à --keep-size.

Code de sortie : 0 quand chaque fichier a été converti, 1 quand certains ne l&apos;ont pas été (chacun
est nommé sur la sortie d&apos;erreur avec la raison), 2 pour une erreur d&apos;utilisation (y compris un
fichier de réglages ou une liste de fichiers inutilisable). Une barre de progression ne s&apos;affiche
que dans un terminal.</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --%2: %3</source>
        <translation>valeur « %1 » non valide pour --%2 : %3</translation>
    </message>
    <message>
        <source>--font, --font-size, --color, --x, --y and --angle need --watermark</source>
        <translation>--font, --font-size, --color, --x, --y et --angle nécessitent --watermark</translation>
    </message>
    <message>
        <source>--logo-anchor, --logo-margin, --logo-size and --logo-opacity need --logo (or a logo set in the options)</source>
        <translation>--logo-anchor, --logo-margin, --logo-size et --logo-opacity nécessitent --logo (ou un logo choisi dans les options)</translation>
    </message>
    <message>
        <source>Target width in pixels.</source>
        <translation>Largeur cible en pixels.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 65535</source>
        <translation>un nombre entier de 1 à 65535</translation>
    </message>
    <message>
        <source>Target height in pixels (used with --stretch).</source>
        <translation>Hauteur cible en pixels (avec --stretch).</translation>
    </message>
    <message>
        <source>Resize to exactly width by height instead of keeping the aspect ratio.</source>
        <translation>Redimensionner exactement à largeur sur hauteur au lieu de conserver les proportions.</translation>
    </message>
    <message>
        <source>Keep the aspect ratio: the height follows the width.</source>
        <translation>Conserver les proportions : la hauteur suit la largeur.</translation>
    </message>
    <message>
        <source>Keep each image&apos;s own size.</source>
        <translation>Chaque image garde sa propre taille.</translation>
    </message>
    <message>
        <source>How a picture is fitted: width (default: the width drives, the height follows), within (as large as fits inside --width by --height), long-side (see --long-side), percent (see --percent) or fill (covers --width by --height, the centre cut to exactly that size).</source>
        <translation>Comment une image est ajustée : width (par défaut : la largeur commande, la hauteur suit), within (aussi grande qu&apos;elle tient dans --width sur --height), long-side (voir --long-side), percent (voir --percent) ou fill (couvre --width sur --height, le centre recadré exactement à cette taille).</translation>
    </message>
    <message>
        <source>width, within, long-side, percent or fill</source>
        <translation>width, within, long-side, percent ou fill</translation>
    </message>
    <message>
        <source>Make the longer side of each picture N pixels (--fit long-side).</source>
        <translation>Le plus grand côté de chaque image mesure N pixels (--fit long-side).</translation>
    </message>
    <message>
        <source>Scale each picture to N per cent of its size (--fit percent).</source>
        <translation>Mettre chaque image à N pour cent de sa taille (--fit percent).</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>Never make a picture larger: one smaller than the target keeps its size.</source>
        <translation>Ne jamais agrandir une image : une image plus petite que la cible garde sa taille.</translation>
    </message>
    <message>
        <source>Keep the original&apos;s bytes when the new file, in its format and at its size, would be larger.</source>
        <translation>Garder les octets de l&apos;original quand le nouveau fichier, dans son format et à sa taille, serait plus gros.</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100.</source>
        <translation>Qualité JPEG, de 1 à 100.</translation>
    </message>
    <message>
        <source>a whole number from 1 to 100</source>
        <translation>un nombre entier de 1 à 100</translation>
    </message>
    <message>
        <source>Make JPEG and WebP outputs at most N KB (1000 bytes) by lowering the quality, never below 10; 0 for no limit.</source>
        <translation>Limiter les sorties JPEG et WebP à N Ko (1000 octets) en baissant la qualité, jamais sous 10 ; 0 pour aucune limite.</translation>
    </message>
    <message>
        <source>a whole number from 0 to %1</source>
        <translation>un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <source>Overwrite the original files.</source>
        <translation>Écraser les fichiers originaux.</translation>
    </message>
    <message>
        <source>With --modify, do not keep the replaced originals in the Trash (this run only).</source>
        <translation>Avec --modify, ne pas garder les originaux remplacés dans la Corbeille (pour cette exécution seulement).</translation>
    </message>
    <message>
        <source>Take back the last --modify run: put its originals back from the Trash and move the pictures it wrote to the Trash. A file changed since is left alone and named.</source>
        <translation>Annuler la dernière exécution avec --modify : remettre ses originaux depuis la Corbeille et mettre à la Corbeille les images qu&apos;elle a écrites. Un fichier modifié depuis est laissé tel quel et nommé.</translation>
    </message>
    <message>
        <source>Create new files and keep the originals.</source>
        <translation>Créer de nouveaux fichiers et garder les originaux.</translation>
    </message>
    <message>
        <source>Draw this text on every image.</source>
        <translation>Écrire ce texte sur chaque image.</translation>
    </message>
    <message>
        <source>Font of the text (default Arial).</source>
        <translation>Police du texte (Arial par défaut).</translation>
    </message>
    <message>
        <source>a font name</source>
        <translation>un nom de police</translation>
    </message>
    <message>
        <source>Size of the text in points (default 12).</source>
        <translation>Taille du texte en points (12 par défaut).</translation>
    </message>
    <message>
        <source>a whole number of points from 1 to 1000</source>
        <translation>un nombre entier de points de 1 à 1000</translation>
    </message>
    <message>
        <source>Colour of the text (default #000000).</source>
        <translation>Couleur du texte (#000000 par défaut).</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>une couleur écrite #RRGGBB</translation>
    </message>
    <message>
        <source>Left edge of the text in percent of the width (default 10).</source>
        <translation>Bord gauche du texte en pour cent de la largeur (10 par défaut).</translation>
    </message>
    <message>
        <source>a percentage from 0 to 999</source>
        <translation>un pourcentage de 0 à 999</translation>
    </message>
    <message>
        <source>Top edge of the text in percent of the height (default 10).</source>
        <translation>Bord supérieur du texte en pour cent de la hauteur (10 par défaut).</translation>
    </message>
    <message>
        <source>a whole percentage from 0 to 999</source>
        <translation>un pourcentage entier de 0 à 999</translation>
    </message>
    <message>
        <source>Angle of the text in degrees, 0 to 359, counter-clockwise (default 0).</source>
        <translation>Angle du texte en degrés, de 0 à 359, dans le sens inverse des aiguilles d&apos;une montre (0 par défaut).</translation>
    </message>
    <message>
        <source>degrees from 0 to 359</source>
        <translation>des degrés de 0 à 359</translation>
    </message>
    <message>
        <source>Lay this PNG or SVG picture over every image (besides any text); a picture whose logo cannot be read is not converted.</source>
        <translation>Poser cette image PNG ou SVG sur chaque image (en plus d&apos;un texte éventuel) ; une image dont le logo ne peut pas être lu n&apos;est pas convertie.</translation>
    </message>
    <message>
        <source>a PNG or SVG file</source>
        <translation>un fichier PNG ou SVG</translation>
    </message>
    <message>
        <source>Where the logo sits: top-left, top, top-right, left, centre, right, bottom-left, bottom or bottom-right (default bottom-right).</source>
        <translation>Position du logo : top-left, top, top-right, left, centre, right, bottom-left, bottom ou bottom-right (bottom-right par défaut).</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, centre, right, bottom-left, bottom or bottom-right</source>
        <translation>top-left, top, top-right, left, centre, right, bottom-left, bottom ou bottom-right</translation>
    </message>
    <message>
        <source>Distance of the logo from the edges in percent of the picture&apos;s shorter side, 0 to 45 (default 3).</source>
        <translation>Distance du logo aux bords en pour cent du plus petit côté de l&apos;image, de 0 à 45 (3 par défaut).</translation>
    </message>
    <message>
        <source>a whole percentage from 0 to %1</source>
        <translation>un pourcentage entier de 0 à %1</translation>
    </message>
    <message>
        <source>Width of the logo in percent of the picture&apos;s width, 1 to 100 (default 20); never larger than the picture.</source>
        <translation>Largeur du logo en pour cent de la largeur de l&apos;image, de 1 à 100 (20 par défaut) ; jamais plus grand que l&apos;image.</translation>
    </message>
    <message>
        <source>a whole percentage from 1 to 100</source>
        <translation>un pourcentage entier de 1 à 100</translation>
    </message>
    <message>
        <source>Opacity of the logo in percent, 1 to 100 (default 70).</source>
        <translation>Opacité du logo en pour cent, de 1 à 100 (70 par défaut).</translation>
    </message>
    <message>
        <source>Draw no logo, even when one is set in the options (this run only).</source>
        <translation>Ne dessiner aucun logo, même si un logo est choisi dans les options (pour cette exécution seulement).</translation>
    </message>
    <message>
        <source>Give every output the modification time of its source.</source>
        <translation>Donner à chaque sortie la date de modification de sa source.</translation>
    </message>
    <message>
        <source>Type of every output: jpg, png, webp, avif, or keep (default): each file keeps its own type, except HEIC, HEIF and AVIF pictures, which are written as JPEG (.jpg).</source>
        <translation>Type de chaque sortie : jpg, png, webp, avif ou keep (par défaut) : chaque fichier garde son propre type, sauf les images HEIC, HEIF et AVIF, écrites en JPEG (.jpg).</translation>
    </message>
    <message>
        <source>jpg, png, webp, avif or keep</source>
        <translation>jpg, png, webp, avif ou keep</translation>
    </message>
    <message>
        <source>Follow a saved recipe: its outputs, metadata, watermark, new or modify, Trash and output folder. RECIPE is its name, its id or the path of a recipe file; the other options override it.</source>
        <translation>Suivre une recette enregistrée : ses sorties, métadonnées, filigrane, nouveau ou modifier, Corbeille et dossier de sortie. RECIPE est son nom, son identifiant ou le chemin d&apos;un fichier de recette ; les autres options l&apos;emportent sur elle.</translation>
    </message>
    <message>
        <source>List the saved recipes, one a line: the id, a tab and the name.</source>
        <translation>Lister les recettes enregistrées, une par ligne : l&apos;identifiant, une tabulation et le nom.</translation>
    </message>
    <message>
        <source>Make this output of every picture; repeat it for several outputs, each picture decoded once. OUTPUT is LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], for example web:1600,fit=within,format=webp,q=80 or thumb:200x200,fit=fill. SIZE is a width, a long side or a percentage by the fit, or WxH for within and fill (N alone: N by N). What an OUTPUT leaves out comes from the other options. With several outputs each name carries its LABEL: photo_web.jpg.</source>
        <translation>Produire cette sortie de chaque image ; répétez-la pour plusieurs sorties, chaque image n&apos;étant décodée qu&apos;une fois. OUTPUT est LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], par exemple web:1600,fit=within,format=webp,q=80 ou thumb:200x200,fit=fill. SIZE est une largeur, un grand côté ou un pourcentage selon fit, ou LxH pour within et fill (N seul : N sur N). Ce qu&apos;une OUTPUT omet vient des autres options. Avec plusieurs sorties, chaque nom porte son LABEL : photo_web.jpg.</translation>
    </message>
    <message>
        <source>What of a picture&apos;s metadata its output keeps: keep (everything, with its colour profile), no-location (default: everything but the GPS position, the XMP and IPTC blocks and the maker notes) or strip (nothing). Except with keep, colours are converted to sRGB for jpg, png, webp and avif.</source>
        <translation>Ce que la sortie garde des métadonnées d&apos;une image : keep (tout, avec son profil de couleurs), no-location (par défaut : tout sauf la position GPS, les blocs XMP et IPTC et les notes du fabricant) ou strip (rien). Sauf avec keep, les couleurs sont converties en sRGB pour jpg, png, webp et avif.</translation>
    </message>
    <message>
        <source>keep, no-location or strip</source>
        <translation>keep, no-location ou strip</translation>
    </message>
    <message>
        <source>Write every output into this folder, under its own name.</source>
        <translation>Écrire chaque sortie dans ce dossier, sous son propre nom.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>Number of images converted at once (default: one per processor core).</source>
        <translation>Nombre d’images converties à la fois (par défaut : une par cœur de processeur).</translation>
    </message>
    <message>
        <source>a whole number from 1 to 256</source>
        <translation>un nombre entier de 1 à 256</translation>
    </message>
    <message>
        <source>Memory the images in progress may take together, in megabytes; a worker waits rather than pass it (default: half of the machine&apos;s memory).</source>
        <translation>Mémoire que les images en cours peuvent occuper ensemble, en mégaoctets ; un processus attend plutôt que de la dépasser (par défaut : la moitié de la mémoire de la machine).</translation>
    </message>
    <message>
        <source>a whole number of megabytes from 16 to 16777216</source>
        <translation>un nombre entier de mégaoctets de 16 à 16777216</translation>
    </message>
    <message>
        <source>Refuse pictures whose header claims more pixels than N (default 1000000000).</source>
        <translation>Refuser les images dont l&apos;en-tête annonce plus de N pixels (1000000000 par défaut).</translation>
    </message>
    <message>
        <source>Read the defaults from this settings file instead of the program&apos;s system.txt.</source>
        <translation>Lire les réglages par défaut dans ce fichier de réglages au lieu du fichier system.txt du programme.</translation>
    </message>
    <message>
        <source>Also convert the files and folders named in FILE, one per line (&apos;-&apos;: standard input).</source>
        <translation>Convertir aussi les fichiers et dossiers nommés dans FILE, un par ligne (« - » : entrée standard).</translation>
    </message>
    <message>
        <source>The names in the --files-from list end with a NUL character instead of a line end, so any name passes.</source>
        <translation>Les noms de la liste --files-from se terminent par un caractère NUL au lieu d’une fin de ligne, ainsi tout nom passe.</translation>
    </message>
    <message>
        <source>json</source>
        <translation>json</translation>
    </message>
    <message>
        <source>Add the image library&apos;s own words to the message of a picture it could not decode.</source>
        <translation>Ajouter les propres mots de la bibliothèque d&apos;images au message d&apos;une image qu&apos;elle n&apos;a pas pu décoder.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>a name longer than %1 bytes</source>
        <translation>un nom de plus de %1 octets</translation>
    </message>
    <message>
        <source>LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], see --help</source>
        <translation>LABEL:SIZE[,fit=MODE][,format=TYPE][,q=Q][,max-kb=N][,never-enlarge=yes|no], voir --help</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for --output: the label before &apos;:&apos; is 1 to 32 letters, digits, &apos;-&apos; or &apos;_&apos;</source>
        <translation>valeur « %1 » non valide pour --output : le libellé avant « : » compte de 1 à 32 lettres, chiffres, « - » ou « _ »</translation>
    </message>
    <message>
        <source>the --output label &apos;%1&apos; is given twice</source>
        <translation>le libellé « %1 » de --output est donné deux fois</translation>
    </message>
    <message>
        <source>--modify replaces each original with one picture: it cannot be combined with several --output</source>
        <translation>--modify remplace chaque original par une seule image : il ne peut pas être combiné avec plusieurs --output</translation>
    </message>
    <message>
        <source>--fit long-side needs a --long-side</source>
        <translation>--fit long-side nécessite un --long-side</translation>
    </message>
    <message>
        <source>--fit %1 needs a --height</source>
        <translation>--fit %1 nécessite un --height</translation>
    </message>
    <message>
        <source>--stretch needs a --height</source>
        <translation>--stretch nécessite un --height</translation>
    </message>
    <message>
        <source>the settings file &apos;%1&apos; gives no size: give --width or --keep-size</source>
        <translation>le fichier de réglages « %1 » ne donne aucune taille : indiquez --width ou --keep-size</translation>
    </message>
    <message>
        <source>the settings file &apos;%1&apos; gives no height to stretch to: give --height or --keep-aspect</source>
        <translation>le fichier de réglages « %1 » ne donne aucune hauteur à atteindre : indiquez --height ou --keep-aspect</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null nécessite --files-from</translation>
    </message>
    <message>
        <source>cannot read the file list &apos;%1&apos;: %2</source>
        <translation>impossible de lire la liste de fichiers « %1 » : %2</translation>
    </message>
    <message>
        <source>no input files or folders given</source>
        <translation>aucun fichier ni dossier donné</translation>
    </message>
    <message>
        <source>Picture files and folders to convert.</source>
        <translation>Fichiers image et dossiers à convertir.</translation>
    </message>
    <message>
        <source>--list-recipes takes no files or folders</source>
        <translation>--list-recipes n&apos;accepte ni fichiers ni dossiers</translation>
    </message>
    <message>
        <source>--undo-last takes no files or folders</source>
        <translation>--undo-last n&apos;accepte ni fichiers ni dossiers</translation>
    </message>
    <message>
        <source>cannot read the settings file &apos;%1&apos;: %2</source>
        <translation>impossible de lire le fichier de réglages « %1 » : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a settings file: it holds none of its records</source>
        <translation>« %1 » n&apos;est pas un fichier de réglages : il n&apos;en contient aucun enregistrement</translation>
    </message>
    <message>
        <source>--keep-size cannot be combined with --width or --height</source>
        <translation>--keep-size ne peut pas être combiné avec --width ou --height</translation>
    </message>
    <message>
        <source>--stretch and --keep-aspect exclude each other</source>
        <translation>--stretch et --keep-aspect s&apos;excluent</translation>
    </message>
    <message>
        <source>--modify and --new exclude each other</source>
        <translation>--modify et --new s&apos;excluent</translation>
    </message>
    <message>
        <source>--long-side and --percent exclude each other</source>
        <translation>--long-side et --percent s&apos;excluent</translation>
    </message>
    <message>
        <source>--%1 goes with --fit %1 only</source>
        <translation>--%1 ne va qu’avec --fit %1</translation>
    </message>
    <message>
        <source>--logo and --no-logo exclude each other</source>
        <translation>--logo et --no-logo s&apos;excluent</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid UTF-8 text, so the file or folder it names cannot be used exactly; rename it</source>
        <translation>l&apos;argument « %1 » n&apos;est pas un texte UTF-8 valide, le fichier ou dossier qu&apos;il nomme ne peut donc pas être utilisé exactement ; renommez-le</translation>
    </message>
    <message>
        <source>Try &apos;brimvale-cli --help&apos; for more information.</source>
        <translation>Essayez « brimvale-cli --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>nothing to undo: no run has replaced originals since the last undo</source>
        <translation>rien à annuler : aucune exécution n&apos;a remplacé d&apos;originaux depuis la dernière annulation</translation>
    </message>
    <message>
        <source>nothing undone: %1</source>
        <translation>rien annulé : %1</translation>
    </message>
    <message>
        <source>%1: the output folder cannot be created</source>
        <translation>%1 : le dossier de sortie ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1: the folder cannot be read</source>
        <translation>%1 : le dossier ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1: the journal for --undo-last cannot be written</source>
        <translation>%1 : le journal pour --undo-last ne peut pas être écrit</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %1 of %n files were not started</source>
        <translation>
            <numerusform>arrêté : fichier non commencé : %1 sur %n</numerusform>
            <numerusform>arrêté : fichiers non commencés : %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n images converted</source>
        <translation>
            <numerusform>image convertie : %1 sur %n</numerusform>
            <numerusform>images converties : %1 sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Shrinks pictures for e-mail, the web, handheld devices or the desktop.</source>
        <translation>Réduit les images pour l&apos;e-mail, le web, les appareils mobiles ou le bureau.</translation>
    </message>
    <message>
        <source>A picture or a folder of pictures.</source>
        <translation>Une image ou un dossier d&apos;images.</translation>
    </message>
    <message>
        <source>brimvale: give at most one PATH</source>
        <translation>brimvale : indiquez au plus un PATH</translation>
    </message>
    <message>
        <source>Write one line per file on standard output, in file order (one per output with several --output). FORMAT json: an object with source, target, output (the output&apos;s label, with --output only), recipe (its id, with --recipe only), status (converted or not converted), reason, code (the reason as one word that never changes: missing, damaged, needs-memory, ...; see the manual page), dropped (what the output&apos;s format could not hold), width, height, bytes and note.</source>
        <translation>Écrire une ligne par fichier sur la sortie standard, dans l&apos;ordre des fichiers (une par sortie avec plusieurs --output). FORMAT json : un objet avec source, target, output (le libellé de la sortie, avec --output seulement), recipe (son identifiant, avec --recipe seulement), status (converted ou not converted), reason, code (la raison en un mot qui ne change jamais : missing, damaged, needs-memory, ... ; voir la page de manuel), dropped (ce que le format de la sortie ne pouvait pas contenir), width, height, bytes et note.</translation>
    </message>
    <message>
        <source>Smaller PNG, visually lossless: at most 256 colours wherever the picture looks the same with them (drawings, screenshots); photographs keep every colour.</source>
        <translation>PNG plus léger, sans perte visible : 256 couleurs au plus là où l’image reste identique à l’œil (dessins, captures d’écran) ; les photos gardent toutes leurs couleurs.</translation>
    </message>
    <message>
        <source>A folder&apos;s pictures include those of all its subfolders (hidden folders, links to folders and the program&apos;s own output folders are not entered). Without --keep-structure all new files go into one folder; names that meet get a counter: photo_2.jpg.</source>
        <translation>Les images d’un dossier comprennent celles de tous ses sous-dossiers (les dossiers cachés, les liens vers des dossiers et les dossiers de sortie du programme lui-même sont laissés de côté). Sans --keep-structure, tous les nouveaux fichiers vont dans un seul dossier ; les noms identiques reçoivent un compteur : photo_2.jpg.</translation>
    </message>
    <message>
        <source>With --recursive, the new files go into the same subfolders below the output folder as their originals are below the input folder.</source>
        <translation>Avec --recursive, les nouveaux fichiers vont dans les mêmes sous-dossiers sous le dossier de sortie que leurs originaux sous le dossier d’entrée.</translation>
    </message>
    <message>
        <source>Follow the recipe chosen in the window&apos;s options, as --recipe does (the file managers&apos; menu entries use it).</source>
        <translation>Suivre la recette choisie dans les options de la fenêtre, comme --recipe (les entrées de menu des gestionnaires de fichiers l’utilisent).</translation>
    </message>
    <message>
        <source>Name new files by PATTERN instead of the usual names: {name} and {ext} of the source, {width} and {height} of the output, {recipe} (the output&apos;s label or the recipe&apos;s name), {date:FORMAT} (the file&apos;s time), {taken:FORMAT} (when the photo was taken, else the file&apos;s time), {n} or {n:3} (a counter); FORMAT of yyyy, yy, MM, dd, HH, mm and ss (default yyyy-MM-dd). The output&apos;s extension follows; a / makes folders inside the output folder; outputs of one run that would get one name get _2, _3.</source>
        <translation>Nommer les nouveaux fichiers selon PATTERN au lieu des noms habituels : {name} et {ext} de la source, {width} et {height} de la sortie, {recipe} (l&apos;étiquette de la sortie ou le nom de la recette), {date:FORMAT} (l&apos;heure du fichier), {taken:FORMAT} (la prise de vue, sinon l&apos;heure du fichier), {n} ou {n:3} (un compteur) ; FORMAT fait de yyyy, yy, MM, dd, HH, mm et ss (par défaut yyyy-MM-dd). L&apos;extension de la sortie suit ; un / crée des dossiers dans le dossier de sortie ; les sorties d&apos;une même exécution qui auraient le même nom reçoivent _2, _3.</translation>
    </message>
    <message>
        <source>a name pattern</source>
        <translation>un modèle de nom</translation>
    </message>
    <message>
        <source>no recipe is chosen in the window&apos;s options: choose one there, or name one with --recipe</source>
        <translation>aucune recette n’est choisie dans les options de la fenêtre : choisissez-en une, ou nommez-la avec --recipe</translation>
    </message>
    <message>
        <source>--keep-structure needs --recursive</source>
        <translation>--keep-structure nécessite --recursive</translation>
    </message>
    <message>
        <source>--name names new files, so it cannot be used while originals are modified (add --new)</source>
        <translation>--name nomme les nouveaux fichiers : il ne peut pas servir quand les originaux sont modifiés (ajoutez --new)</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>the size %1 by %2 cannot be used</source>
        <translation>la taille %1 sur %2 est inutilisable</translation>
    </message>
    <message>
        <source>the size %1 by %2 is too large</source>
        <translation>la taille %1 sur %2 est trop grande</translation>
    </message>
    <message>
        <source>stopped before it was finished</source>
        <translation>arrêté avant la fin</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n trame</numerusform>
            <numerusform>%n trames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>has %1, and a %2 file holds one</source>
        <translation>a %1, et un fichier %2 n’en contient qu’une</translation>
    </message>
    <message>
        <source>has %1, and only the first %2 are kept</source>
        <translation>a %1, et seules les %2 premières sont gardées</translation>
    </message>
    <message>
        <source>has %1 of different sizes, and only the first (%2 by %3) is kept</source>
        <translation>a %1 de tailles différentes, et seule la première (%2 sur %3) est gardée</translation>
    </message>
    <message>
        <source>has %1 with too many pixels together, and only the first (%2 by %3) is kept</source>
        <translation>a %1 avec trop de pixels au total, et seule la première (%2 sur %3) est gardée</translation>
    </message>
    <message>
        <source>has 16 bits a sample, and a %1 file holds 8</source>
        <translation>a 16 bits par échantillon, et un fichier %1 en contient 8</translation>
    </message>
    <message>
        <source>has %1, and the edited picture is one</source>
        <translation>a %1, et l&apos;image retouchée n&apos;en est qu&apos;une</translation>
    </message>
    <message>
        <source>has 16 bits a sample, and the edited picture 8</source>
        <translation>a 16 bits par échantillon, et l&apos;image retouchée 8</translation>
    </message>
    <message>
        <source>replaced the existing %1</source>
        <translation>a remplacé le fichier existant %1</translation>
    </message>
    <message>
        <source>replaced the existing %1 (kept in the Trash)</source>
        <translation>a remplacé le fichier existant %1 (gardé dans la Corbeille)</translation>
    </message>
    <message>
        <source>no writer for this file type</source>
        <translation>aucun module d&apos;écriture pour ce type de fichier</translation>
    </message>
    <message>
        <source>%1 is already there; left as it is</source>
        <translation>%1 existe déjà ; laissé tel quel</translation>
    </message>
    <message>
        <source>already at size</source>
        <translation>déjà à la bonne taille</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>could not be converted</source>
        <translation>n&apos;a pas pu être converti</translation>
    </message>
    <message>
        <source>has %1, and only the first %2 could be read</source>
        <translation>a %1, et seules les %2 premières ont pu être lues</translation>
    </message>
    <message>
        <source>could not be encoded</source>
        <translation>n&apos;a pas pu être encodé</translation>
    </message>
    <message>
        <source>kept the original&apos;s bytes: the new file would have been larger</source>
        <translation>octets de l&apos;original gardés : le nouveau fichier aurait été plus gros</translation>
    </message>
    <message>
        <source>over %1 KB even at quality %2</source>
        <translation>plus de %1 Ko même en qualité %2</translation>
    </message>
    <message>
        <source>quality %1 for at most %2 KB</source>
        <translation>qualité %1 pour %2 Ko au plus</translation>
    </message>
    <message>
        <source>the original is kept; written beside it as %1</source>
        <translation>l&apos;original est gardé ; écrit à côté sous le nom %1</translation>
    </message>
    <message>
        <source>kept the full-colour PNG: fewer colours would have shown</source>
        <translation>PNG en couleurs complètes conservé : moins de couleurs se seraient vues</translation>
    </message>
</context>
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
    <name>FileOps</name>
    <message>
        <source>the file to copy is missing</source>
        <translation>le fichier à copier est absent</translation>
    </message>
    <message>
        <source>a folder or device of that name is in the way</source>
        <translation>un dossier ou un périphérique du même nom gêne</translation>
    </message>
    <message>
        <source>the copy could not be written</source>
        <translation>la copie n&apos;a pas pu être écrite</translation>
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
    <name>ImageLoad</name>
    <message>
        <source>too large: %1 × %2 pixels</source>
        <translation>trop grande : %1 × %2 pixels</translation>
    </message>
    <message>
        <source>damaged or incomplete picture</source>
        <translation>image endommagée ou incomplète</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>ce n&apos;est pas une image</translation>
    </message>
    <message>
        <source>not a picture (a symbolic link to nothing)</source>
        <translation>ce n&apos;est pas une image (un lien symbolique vers rien)</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a picture (symbolic link loop)</source>
        <translation>ce n&apos;est pas une image (boucle de liens symboliques)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>not a picture (a folder)</source>
        <translation>ce n&apos;est pas une image (un dossier)</translation>
    </message>
    <message>
        <source>not a picture (not a regular file)</source>
        <translation>ce n&apos;est pas une image (pas un fichier ordinaire)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>damaged or incomplete picture (empty file)</source>
        <translation>image endommagée ou incomplète (fichier vide)</translation>
    </message>
    <message>
        <source>holds more than %1 MB of text beside its picture</source>
        <translation>contient plus de %1 Mo de texte à côté de son image</translation>
    </message>
    <message>
        <source>too large to open: it needs about %1 MB of memory, and one picture may take %2 MB; converting its folder reads it in strips, which needs less</source>
        <translation>trop grande pour être ouverte : elle demande environ %1 Mo de mémoire, et une image peut en prendre %2 Mo ; convertir son dossier la lit par bandes, ce qui en demande moins</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory at this size, more than the %2 MB of --memory; --memory %1 or a smaller size would allow it</source>
        <translation>demande environ %1 Mo de mémoire à cette taille, plus que les %2 Mo de --memory ; --memory %1 ou une taille plus petite le permettrait</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory, more than the %2 MB of --memory; --memory %1 would allow it</source>
        <translation>demande environ %1 Mo de mémoire, plus que les %2 Mo de --memory ; --memory %1 le permettrait</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory at this size, more than the %2 MB one picture may take (half of this computer&apos;s memory); a smaller size would allow it</source>
        <translation>demande environ %1 Mo de mémoire à cette taille, plus que les %2 Mo qu&apos;une image peut prendre (la moitié de la mémoire de cet ordinateur) ; une taille plus petite le permettrait</translation>
    </message>
    <message>
        <source>needs about %1 MB of memory, more than the %2 MB one picture may take (half of this computer&apos;s memory); a computer with more memory would allow it</source>
        <translation>demande environ %1 Mo de mémoire, plus que les %2 Mo qu&apos;une image peut prendre (la moitié de la mémoire de cet ordinateur) ; un ordinateur avec plus de mémoire le permettrait</translation>
    </message>
</context>
<context>
    <name>ImageWriter</name>
    <message>
        <source>no writer for this file type</source>
        <translation>aucun module d&apos;écriture pour ce type de fichier</translation>
    </message>
    <message>
        <source>could not be encoded</source>
        <translation>n&apos;a pas pu être encodé</translation>
    </message>
</context>
<context>
    <name>Imaging</name>
    <message>
        <source>no image</source>
        <translation>pas d&apos;image</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>pas d&apos;image</translation>
    </message>
    <message>
        <source>unknown image</source>
        <translation>image inconnue</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>the crop rectangle does not cover any of the image</source>
        <translation>le cadre de recadrage ne couvre aucune partie de l&apos;image</translation>
    </message>
    <message>
        <source>unknown rotate-flip code %1</source>
        <translation>code de rotation ou de retournement inconnu %1</translation>
    </message>
    <message>
        <source>nothing to print</source>
        <translation>rien à imprimer</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>The date format &quot;%1&quot; of {%2} holds a /: write one token per folder, such as {%2:yyyy}/{%2:MM}.</source>
        <translation>Le format de date « %1 » de {%2} contient un / : écrivez un jeton par dossier, par exemple {%2:yyyy}/{%2:MM}.</translation>
    </message>
    <message>
        <source>The date format &quot;%1&quot; of {%2} is not understood at &quot;%3&quot;: use yyyy, yy, MM, dd, HH, mm and ss with separators between them.</source>
        <translation>Le format de date « %1 » de {%2} n&apos;est pas compris à « %3 » : utilisez yyyy, yy, MM, dd, HH, mm et ss avec des séparateurs entre eux.</translation>
    </message>
    <message>
        <source>The token {%1} takes nothing after a colon.</source>
        <translation>Le jeton {%1} ne prend rien après deux-points.</translation>
    </message>
    <message>
        <source>The counter {n:%1} needs a number of digits from 1 to 9, such as {n:3}.</source>
        <translation>Le compteur {n:%1} demande un nombre de chiffres de 1 à 9, par exemple {n:3}.</translation>
    </message>
    <message>
        <source>The name pattern has an unknown token {%1}. Use {name}, {ext}, {width}, {height}, {recipe}, {date}, {taken} or {n}.</source>
        <translation>Le modèle de nom contient un jeton inconnu {%1}. Utilisez {name}, {ext}, {width}, {height}, {recipe}, {date}, {taken} ou {n}.</translation>
    </message>
    <message>
        <source>The name pattern has a } without a { before it.</source>
        <translation>Le modèle de nom contient une } sans { avant elle.</translation>
    </message>
    <message>
        <source>The name pattern has a { that is not closed with }.</source>
        <translation>Le modèle de nom contient une { qui n&apos;est pas fermée par }.</translation>
    </message>
    <message>
        <source>The name pattern is only spaces: it would give no name.</source>
        <translation>Le modèle de nom n&apos;est fait que d&apos;espaces : il ne donnerait aucun nom.</translation>
    </message>
    <message>
        <source>The name pattern starts with /: its folders are made inside the output folder, so it cannot be a path from the top of the disk.</source>
        <translation>Le modèle de nom commence par / : ses dossiers sont créés dans le dossier de sortie, il ne peut donc pas être un chemin depuis la racine du disque.</translation>
    </message>
    <message>
        <source>The name pattern has a .. folder: the files would leave the output folder.</source>
        <translation>Le modèle de nom contient un dossier .. : les fichiers sortiraient du dossier de sortie.</translation>
    </message>
    <message>
        <source>The name pattern has an empty folder name: remove the extra /.</source>
        <translation>Le modèle de nom contient un nom de dossier vide : retirez le / en trop.</translation>
    </message>
    <message>
        <source>The name pattern can give an empty name: add {name}, {n} or some text.</source>
        <translation>Le modèle de nom peut donner un nom vide : ajoutez {name}, {n} ou du texte.</translation>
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
    <name>Outcome</name>
    <message>
        <source>%1: %2 cannot be written (%3)</source>
        <translation>%1 : %2 ne peut pas être écrit (%3)</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 ne peut pas être écrit (%2)</translation>
    </message>
    <message>
        <source>%1: %2 (the output of %3)</source>
        <translation>%1 : %2 (la sortie de %3)</translation>
    </message>
    <message>
        <source>%1 was converted, but it %2.</source>
        <translation>%1 a été converti, mais la source %2.</translation>
    </message>
    <message>
        <source>%1: converted, but it %2</source>
        <translation>%1 : converti, mais la source %2</translation>
    </message>
    <message>
        <source>%1 was converted; %2.</source>
        <translation>%1 a été converti ; %2.</translation>
    </message>
    <message>
        <source>%1: converted; %2</source>
        <translation>%1 : converti ; %2</translation>
    </message>
</context>
<context>
    <name>OutputSize</name>
    <message>
        <source>Nothing would be written: %1</source>
        <translation>Rien ne serait écrit : %1</translation>
    </message>
    <message>
        <source>Estimated new size: under 1 KB</source>
        <translation>Nouvelle taille estimée : moins de 1 Ko</translation>
    </message>
    <message>
        <source>Estimated new size: %1 KB</source>
        <translation>Nouvelle taille estimée : %1 Ko</translation>
    </message>
    <message>
        <source>Estimated new size: about %1 KB</source>
        <translation>Nouvelle taille estimée : environ %1 Ko</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>about %1 bytes</source>
        <translation>environ %1 octets</translation>
    </message>
    <message>
        <source>Estimated new size: working it out...</source>
        <translation>Nouvelle taille estimée : calcul en cours...</translation>
    </message>
</context>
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
    <name>SafeWrite</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier du même nom gêne</translation>
    </message>
    <message>
        <source>a symbolic link (the file it points to is left as it is)</source>
        <translation>un lien symbolique (le fichier visé est laissé tel quel)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>en lecture seule</translation>
    </message>
    <message>
        <source>changed while it was converted; left as it is</source>
        <translation>modifié pendant la conversion ; laissé tel quel</translation>
    </message>
    <message>
        <source>owned by another user; left as it is</source>
        <translation>appartient à un autre utilisateur ; laissé tel quel</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>its group cannot be kept; left as it is</source>
        <translation>son groupe ne peut pas être conservé ; laissé tel quel</translation>
    </message>
    <message>
        <source>its temporary file was replaced by another program</source>
        <translation>son fichier temporaire a été remplacé par un autre programme</translation>
    </message>
    <message>
        <source>a file of that name appeared meanwhile; left as it is</source>
        <translation>un fichier du même nom est apparu entre-temps ; laissé tel quel</translation>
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
    <name>SettingsFile</name>
    <message>
        <source>too large for a settings file (more than %1 KiB)</source>
        <translation>trop gros pour un fichier de réglages (plus de %1 Kio)</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>un FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1 (%2). They stay in force until the program is closed.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés dans %1 (%2). Ils restent en vigueur jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>SettingsSummary</name>
    <message>
        <source>Never enlarge</source>
        <translation>Ne jamais agrandir</translation>
    </message>
    <message>
        <source>Never larger than the original</source>
        <translation>Jamais plus gros que l&apos;original</translation>
    </message>
    <message>
        <source>At most %1 KB</source>
        <translation>%1 Ko au plus</translation>
    </message>
    <message>
        <source>Replaced originals not kept in the Trash</source>
        <translation>Originaux remplacés non gardés dans la Corbeille</translation>
    </message>
    <message>
        <source>Metadata: all kept, location too</source>
        <translation>Métadonnées : toutes gardées, lieu compris</translation>
    </message>
    <message>
        <source>Metadata: all removed</source>
        <translation>Métadonnées : toutes supprimées</translation>
    </message>
    <message>
        <source>File dates kept</source>
        <translation>Dates des fichiers conservées</translation>
    </message>
    <message>
        <source>Logo: %1</source>
        <translation>Logo : %1</translation>
    </message>
    <message>
        <source>New files go to %1</source>
        <translation>Nouveaux fichiers dans %1</translation>
    </message>
    <message>
        <source>Current settings:</source>
        <translation>Réglages actuels :</translation>
    </message>
    <message>
        <source>Size: No change</source>
        <translation>Taille : inchangée</translation>
    </message>
    <message>
        <source>Size: %1 by %2</source>
        <translation>Taille : %1 sur %2</translation>
    </message>
    <message>
        <source>Quality: %1%</source>
        <translation>Qualité : %1 %</translation>
    </message>
    <message>
        <source>Create new image/s</source>
        <translation>Créer de nouvelles images</translation>
    </message>
    <message>
        <source>Modify original image</source>
        <translation>Modifier l&apos;image originale</translation>
    </message>
    <message>
        <source>Maintain aspect ratio.</source>
        <translation>Conserver les proportions.</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Place text on images</source>
        <translation>Placer un texte sur les images</translation>
    </message>
    <message>
        <source>Smaller PNG, visually lossless</source>
        <translation>PNG plus léger, sans perte visible</translation>
    </message>
    <message>
        <source>Subfolders included, folders kept</source>
        <translation>Sous-dossiers inclus, dossiers conservés</translation>
    </message>
    <message>
        <source>Subfolders included</source>
        <translation>Sous-dossiers inclus</translation>
    </message>
    <message>
        <source>Names: %1</source>
        <translation>Noms : %1</translation>
    </message>
    <message>
        <source>Recipe: %1</source>
        <translation>Recette : %1</translation>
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
    <message>
        <source>1 file created: %1</source>
        <translation>1 fichier créé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files created: %1</source>
        <translation>
            <numerusform>%n fichier créé : %1</numerusform>
            <numerusform>%n fichiers créés : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file created, %1 not: %2</source>
        <translation>1 fichier créé, %1 non : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files created, %1 not: %2</source>
        <translation>
            <numerusform>%n fichier créé, %1 non : %2</numerusform>
            <numerusform>%n fichiers créés, %1 non : %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>symbolic link loop</source>
        <translation>boucle de liens symboliques</translation>
    </message>
    <message>
        <source>a disk error</source>
        <translation>une erreur de disque</translation>
    </message>
    <message>
        <source>the folder is no longer there</source>
        <translation>le dossier n&apos;existe plus</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>le disque n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file is too large for this disk</source>
        <translation>le fichier est trop gros pour ce disque</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>le fichier est en cours d’utilisation</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>the folder is full</source>
        <translation>le dossier est plein</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the Trash cannot be used</source>
        <translation>la Corbeille ne peut pas être utilisée</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message numerus="yes">
        <source>%1 of %n originals put back.</source>
        <translation>
            <numerusform>Original remis en place : %1 sur %n.</numerusform>
            <numerusform>Originaux remis en place : %1 sur %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files written beside their originals moved to the Trash.</source>
        <translation>
            <numerusform>Fichier écrit à côté de son original mis à la Corbeille : %1 sur %n.</numerusform>
            <numerusform>Fichiers écrits à côté de leurs originaux mis à la Corbeille : %1 sur %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo: no run has replaced originals since the last undo.</source>
        <translation>Rien à annuler : aucune exécution n&apos;a remplacé d&apos;originaux depuis la dernière annulation.</translation>
    </message>
    <message>
        <source>Nothing was put back: %1.</source>
        <translation>Rien n&apos;a été remis en place : %1.</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Laissés tels quels :</translation>
    </message>
    <message>
        <source>the journal cannot be read (%1)</source>
        <translation>le journal ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the journal is not a regular file; not read</source>
        <translation>le journal n&apos;est pas un fichier ordinaire ; non lu</translation>
    </message>
    <message>
        <source>the journal is not the user&apos;s own, or others may write it; not read</source>
        <translation>le journal n&apos;appartient pas à l&apos;utilisateur, ou d&apos;autres peuvent y écrire ; non lu</translation>
    </message>
    <message>
        <source>the journal is too large; not read</source>
        <translation>le journal est trop gros ; non lu</translation>
    </message>
    <message>
        <source>the journal cannot be read</source>
        <translation>le journal ne peut pas être lu</translation>
    </message>
    <message>
        <source>the journal does not name a file; left as it is</source>
        <translation>le journal ne nomme aucun fichier ; laissé tel quel</translation>
    </message>
    <message>
        <source>changed since the run; left as it is</source>
        <translation>modifié depuis l&apos;exécution ; laissé tel quel</translation>
    </message>
    <message>
        <source>its folder cannot be opened; left as it is</source>
        <translation>son dossier ne peut pas être ouvert ; laissé tel quel</translation>
    </message>
    <message>
        <source>could not be moved to the Trash; left as it is</source>
        <translation>n&apos;a pas pu être mis à la Corbeille ; laissé tel quel</translation>
    </message>
    <message>
        <source>its original is not in the Trash the run used; left as it is</source>
        <translation>son original n&apos;est pas dans la Corbeille utilisée par l&apos;exécution ; laissé tel quel</translation>
    </message>
    <message>
        <source>its original is no longer in the Trash; left as it is</source>
        <translation>son original n&apos;est plus dans la Corbeille ; laissé tel quel</translation>
    </message>
    <message>
        <source>the file in the Trash is not the original the run kept; left as it is</source>
        <translation>le fichier de la Corbeille n&apos;est pas l&apos;original gardé par l&apos;exécution ; laissé tel quel</translation>
    </message>
    <message>
        <source>could not be put back; left as it is</source>
        <translation>n&apos;a pas pu être remis en place ; laissé tel quel</translation>
    </message>
</context>
<context>
    <name>Watermark</name>
    <message>
        <source>the logo %1 cannot be read</source>
        <translation>le logo %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the logo %1 is not a PNG or SVG picture</source>
        <translation>le logo %1 n&apos;est pas une image PNG ou SVG</translation>
    </message>
</context>
<context>
    <name>WorkLimits</name>
    <message>
        <source>stopped before it was finished</source>
        <translation>arrêté avant la fin</translation>
    </message>
    <message>
        <source>took longer than %1 seconds; stopped</source>
        <translation>a pris plus de %1 secondes ; arrêté</translation>
    </message>
    <message>
        <source>needed more than the %1 MB of memory one picture may take; stopped</source>
        <translation>a demandé plus que les %1 Mo de mémoire qu&apos;une image peut prendre ; arrêté</translation>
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
    <message>
        <source>Files written:</source>
        <translation>Fichiers écrits :</translation>
    </message>
    <message>
        <source>heading of the list of the files written</source>
        <translation>titre de la liste des fichiers écrits</translation>
    </message>
    <message>
        <source>Files written</source>
        <translation>Fichiers écrits</translation>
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
    <message>
        <source>size of the new file</source>
        <translation>taille du nouveau fichier</translation>
    </message>
    <message>
        <source>Counting images...</source>
        <translation>Comptage des images...</translation>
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
    <message>
        <source>size of the new file</source>
        <translation>taille du nouveau fichier</translation>
    </message>
    <message>
        <source>Scale: never enlarge. Quality: a file-size limit. New image: keep replaced originals in the Trash, a folder for the results. &apos;more options&apos;: text or a logo on the images, renaming, the details (metadata) the images keep, the language.</source>
        <translation>Échelle : ne jamais agrandir. Qualité : une taille de fichier maximale. Nouvelle image : garder les originaux remplacés dans la Corbeille, un dossier pour les résultats. « plus d’options » : texte ou logo sur les images, renommage, les informations (métadonnées) que gardent les images, la langue.</translation>
    </message>
    <message>
        <source>Smaller PNG, visually lossless</source>
        <translation>PNG plus léger, sans perte visible</translation>
    </message>
    <message>
        <source>PNGs of at most 256 colours where they look the same; photographs keep every colour</source>
        <translation>PNG de 256 couleurs au plus là où ils restent identiques à l’œil ; les photos gardent toutes leurs couleurs</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>A folder&apos;s conversion takes the pictures of every folder inside it too</source>
        <translation>La conversion d’un dossier prend aussi les images de tous les dossiers qu’il contient</translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation>Conserver l’arborescence</translation>
    </message>
    <message>
        <source>New files go into the same subfolders as their originals instead of all into one folder</source>
        <translation>Les nouveaux fichiers vont dans les mêmes sous-dossiers que leurs originaux au lieu d’un seul dossier</translation>
    </message>
    <message>
        <source>Text or a logo on the images, renaming, the details (metadata) the images keep, the language. Click again to go back.</source>
        <translation>Texte ou logo sur les images, renommage, les informations (métadonnées) que gardent les images, la langue. Cliquez de nouveau pour revenir.</translation>
    </message>
    <message>
        <source>Names of new files</source>
        <translation>Noms des nouveaux fichiers</translation>
    </message>
    <message>
        <source>Name pattern:</source>
        <translation>Modèle de nom :</translation>
    </message>
    <message>
        <source>the usual names</source>
        <translation>les noms habituels</translation>
    </message>
    <message>
        <source>Name pattern</source>
        <translation>Modèle de nom</translation>
    </message>
    <message>
        <source>Tokens: {name}, {ext}, {width}, {height}, {recipe}, {date:yyyy-MM-dd} (the file&apos;s time), {taken:yyyy-MM-dd} (when the photo was taken), {n} or {n:3} (a counter). A / makes a folder. Empty: the usual names.</source>
        <translation>Jetons : {name}, {ext}, {width}, {height}, {recipe}, {date:yyyy-MM-dd} (l&apos;heure du fichier), {taken:yyyy-MM-dd} (la prise de vue), {n} ou {n:3} (un compteur). Un / crée un dossier. Vide : les noms habituels.</translation>
    </message>
    <message>
        <source>name pattern preview</source>
        <translation>aperçu du modèle de nom</translation>
    </message>
    <message>
        <source>Not valid: %1</source>
        <translation>Non valide : %1</translation>
    </message>
    <message>
        <source>New files keep the usual names.</source>
        <translation>Les nouveaux fichiers gardent les noms habituels.</translation>
    </message>
    <message>
        <source>First new file: %1</source>
        <translation>Premier nouveau fichier : %1</translation>
    </message>
    <message>
        <source>Recipe (%1)</source>
        <translation>Recette (%1)</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recette</translation>
    </message>
    <message>
        <source>The outputs, size, type and other choices the conversions follow; None follows the choices of this dialog</source>
        <translation>Les sorties, taille, type et autres choix que suivent les conversions ; Aucune suit les choix de cette boîte de dialogue</translation>
    </message>
    <message>
        <source>Save as recipe…</source>
        <translation>Enregistrer comme recette…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Save as recipe</source>
        <translation>Enregistrer comme recette</translation>
    </message>
    <message>
        <source>Name of the new recipe:</source>
        <translation>Nom de la nouvelle recette :</translation>
    </message>
    <message>
        <source>The recipe could not be saved: %1.</source>
        <translation>La recette n’a pas pu être enregistrée : %1.</translation>
    </message>
    <message>
        <source>The recipe could not be renamed: %1.</source>
        <translation>La recette n’a pas pu être renommée : %1.</translation>
    </message>
    <message>
        <source>Rename recipe</source>
        <translation>Renommer la recette</translation>
    </message>
    <message>
        <source>New name of the recipe:</source>
        <translation>Nouveau nom de la recette :</translation>
    </message>
    <message>
        <source>Delete recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <source>This recipe will be deleted:</source>
        <translation>Cette recette sera supprimée :</translation>
    </message>
    <message>
        <source>The recipe could not be deleted: %1.</source>
        <translation>La recette n’a pas pu être supprimée : %1.</translation>
    </message>
    <message>
        <source>Export the recipe</source>
        <translation>Exporter la recette</translation>
    </message>
    <message>
        <source>The recipe could not be exported: %1.</source>
        <translation>La recette n’a pas pu être exportée : %1.</translation>
    </message>
    <message>
        <source>Import a recipe</source>
        <translation>Importer une recette</translation>
    </message>
    <message>
        <source>The recipe could not be imported: %1.</source>
        <translation>La recette n’a pas pu être importée : %1.</translation>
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
