#pragma once

#include <QImage>
#include <QSize>

// All of Brimvale's pictures are drawn in code so the program ships without
// image resources and every picture follows the same palette. Each function
// returns a freshly painted image (ARGB32 premultiplied). Sizes below are in
// logical pixels; `ratio` is the screen's device pixel ratio: the image holds
// that many device pixels per logical pixel and carries the ratio, so it stays
// sharp on a high-density screen. Callers draw them once at start-up and keep
// them.
namespace brimvale::artwork
{

// Picture-button images of the main window's image list, indexes 1..17.
// Normal / highlighted pairs: 1/2 Folder, 3/4 Single image, 5/6 Reset,
// 7/8 Preview, 10/11 Edit image, 12/13 Options, 15/14 Convert (15 is the
// normal one), 16/17 Capture. Index 9 and anything out of range give a null
// image. Size 122x29.
QImage ButtonPicture(int index, qreal ratio = 1.0);

// 122x29 "Cancel" button shown while a conversion runs.
QImage CancelPicture(qreal ratio = 1.0);

// Banner across the top of the main window (typically 632x60).
QImage TitlePicture(QSize size, qreal ratio = 1.0);

// Strip along the bottom of the main window (typically 632x36).
QImage BottomPicture(QSize size, qreal ratio = 1.0);

// 241x201 viewer placeholder when nothing is loaded yet.
QImage DefaultPicture(qreal ratio = 1.0);

// 241x201 viewer picture shown when a whole folder has been chosen.
QImage FolderPicture(qreal ratio = 1.0);

// 24x24 help / support icon.
QImage HelpPicture(qreal ratio = 1.0);

// 24x24 "update available / download" icon.
QImage UpdatePicture(qreal ratio = 1.0);

// Splash window background (328x226). The bands y 8..33 and y 184..209 and
// the caption line y 208..225 are left plain because the splash draws its
// own progress squares and caption there.
QImage SplashBackground(QSize size, qreal ratio = 1.0);

// 100x26 buttons of the results window: 0 Browse, 1 View, 2 Copy.
// Any other value gives a null image.
QImage ResultsButtonPicture(int which, bool highlighted, qreal ratio = 1.0);

// 20x20 close button of the results window.
QImage ClosePicture(bool highlighted, qreal ratio = 1.0);

// Square application icon (the logo) at the given pixel size (device pixel ratio 1).
QImage AppIcon(int size);

} // namespace brimvale::artwork
