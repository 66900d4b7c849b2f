#pragma once
// Pictures the user names by their path (the logo and the signature).
#include <QImage>
#include <QString>

namespace pictures {

// The most pixels a picture may have (4096 x 4096). A logo or a signature is drawn a few hundred
// pixels wide; a bigger picture would only take a long time and a lot of memory to decode.
constexpr qint64 maxPixels = qint64(1) << 24;
// The largest file read as a picture (64 MiB, what 4096 x 4096 pixels take uncompressed).
constexpr qint64 maxBytes = qint64(64) << 20;

// The picture in the file; a null image when the path names no regular file, or a file that holds
// no picture the program reads (another kind of file, a damaged or too large picture).
QImage load(const QString& path);

} // namespace pictures
