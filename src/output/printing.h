#pragma once
// The printed page's mapping onto the printer's printable area.
#include <QSize>

#include "output/paintercanvas.h"

// The scales of a printable area of the given size in device pixels: the page is 750 units
// across and 1100 down, each axis has its own scale, and font sizes keep their points.
PageScale mierkaTlace(QSize plocha);
