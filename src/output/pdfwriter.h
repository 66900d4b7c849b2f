#pragma once
// A PDF file of one page that carries one picture. Qt's own PDF writer records neither viewer
// preferences nor a creation date of our choosing, so the few objects are written here.
#include <QByteArray>

class QDateTime;
class QImage;

namespace pdf {

// The page in points, and the box its picture is fitted into with its proportions kept:
// 12 points in from the left edge, at the top of the page.
constexpr int pageWidth = 590, pageHeight = 840;
constexpr int boxLeft = 12, boxWidth = 578, boxHeight = 836;

// Lossless Deflate in the zlib format that the FlateDecode filter reads.
QByteArray deflate(const QByteArray& data);

// The PDF form of a moment: D:YYYYMMDDHHmmSS with its offset from UTC (+01'00', or Z).
QByteArray date(const QDateTime& moment);

// A PDF 1.4 file of one page holding the picture as an 8-bit RGB image, compressed without loss.
// The document information holds only the creator and the creation date; the viewer hides its
// controls, fits its window to the page and centres it.
QByteArray onePage(const QImage& picture, const QByteArray& creator, const QDateTime& created);

} // namespace pdf
