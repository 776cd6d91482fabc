#pragma once

#include <QString>

namespace brimvale
{

// Where the program keeps its own files: system.txt, preview.<ext> and the capture screen.jpg.
// The program folder is used when it is writable (a build tree, a portable copy); an installed
// program uses the user's config folder for settings and the cache folder for the rest.
struct AppPaths {
    QString settingsFile; // full path of system.txt
    QString dataFolder;   // folder of preview.<ext> and screen.jpg
    // Folder of the undo journals: always the user's own cache, never a program folder others may share,
    // since a journal names the user's files and says what undo may replace.
    QString journalFolder;
    // Folder of the recipes, one file each: beside system.txt (the user's config folder when installed).
    QString recipeFolder;

    // Decides for the running executable.
    static AppPaths Detect();
    // Decides for an executable in `programFolder`. An installed program (its menu entry lies in
    // ../share/applications) and a program folder the user cannot write both give the user's folders,
    // which are created; otherwise everything stays in the program folder.
    static AppPaths ForProgramFolder(const QString& programFolder);
    // Everything inside one folder (tests); the journals in its "undo" folder, the recipes in "recipes".
    static AppPaths InFolder(const QString& folder);

    QString previewFile(const QString& extension) const;
    QString captureFile() const;
};

} // namespace brimvale
