#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace brimvale
{

// SVG pictures are drawn by librsvg itself rather than through libvips, which holds its SVG loader back
// as unfit for untrusted files: only a file the user chose on purpose (a logo) is drawn this way, and no
// picture to convert ever is.

// The size the SVG file at `path` declares, in pixels (from its width and height, or else its view box);
// empty when the file cannot be read or declares none.
QSize SvgSize(const QString& path);

// The SVG file at `path` drawn to fill `size` (premultiplied ARGB); a null image when it cannot be read.
QImage RenderSvg(const QString& path, QSize size);

} // namespace brimvale
