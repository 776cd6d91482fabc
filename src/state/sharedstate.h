#pragma once

#include "state/extrasettings.h"
#include "state/picture.h"
#include "state/value.h"

#include <QString>

namespace brimvale
{

// The one record of settings and of the current job that every window reads and writes directly.
// Exactly one instance lives for the whole run (created in main); it is never copied.
struct SharedState {
    SharedState() = default;
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    QString WorkMode; // "", "image", "folder" or "screen"
    Value NewWidth;   // target width; 9999 keeps each image's own size
    Value NewHeight;  // target height
    // The current image's size, set and read as the target size is resolved; 32 bits: pictures wider
    // than 32767 pixels are common today.
    qint32 SourceWidth = 0;
    Value SourceHeight;
    QString SizeCaption;   // caption of the chosen size preset
    QString Quality;       // JPEG quality as decimal digits
    QString ModifyFlag;    // "n" create new files, "m" overwrite the originals
    double FolderKb = 0;   // size of the batch folder's images in 1024-byte kilobytes
    qint16 KeepAspect = 0; // 1 keeps the aspect ratio; anything else stretches
    Value SourceTitle;     // file name of the loaded image, without folder
    Value SourceBytes;     // its size in bytes
    Value ResultBytes;     // size in bytes of the produced file
    // Pixel size of the file the last single conversion produced, as written.
    qint32 ResultWidth = 0;
    qint32 ResultHeight = 0;
    QString TargetPath;    // path of the file written last
    Picture SourcePicture; // the current image handed to the editor and back
    QString TargetFormat;  // output extension, three letters, lower case
    Value DesktopPath;     // the desktop folder a screen capture's conversion is written to
    QString FolderPath;    // folder chosen for batch processing
    bool WatermarkOn = false;
    Value WatermarkFont;
    Value WatermarkText;
    Value WatermarkColor;     // 0x00BBGGRR
    qint32 WatermarkSize = 0; // points
    Value WatermarkAngle;     // degrees, 0 to 359
    Value WatermarkX;         // percent of the image width
    qint16 WatermarkY = 0;    // percent of the image height
    Value WatermarkBold;
    Value WatermarkItalic;
    ExtraSettings Extra; // the choices kept in brimvale.conf
};

} // namespace brimvale
