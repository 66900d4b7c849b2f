#pragma once
// What the invoice page is drawn on. The layout speaks in page units (760 across, 1100 down,
// origin top left) and in font points; each canvas maps them onto its own device, so the preview
// picture, the PDF picture and the printer share one layout.
#include <QString>

class QImage;

class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    // Font size in points and style; the face is the page's own.
    virtual void setFont(int points, bool bold) = 0;
    // Pen width in units.
    virtual void setPen(int width) = 0;

    // Plain text: top-left corner at (x, y), one line, unclipped, on a white cell as wide as the
    // text and as high as the font's line, so it hides the lines it crosses.
    virtual void text(int x, int y, const QString& text) = 0;
    // Cell text: ends at the rectangle's right edge with its top at textTop, cut off at the
    // rectangle's edges, drawn without a background.
    virtual void cellText(int left, int top, int right, int bottom, int textTop, const QString& text) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Outlined with the pen and filled white: it hides what lay under it.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    // Filled white, no outline.
    virtual void fillRect(int left, int top, int right, int bottom) = 0;
    // The picture stretched to fill the rectangle, its proportions not kept.
    virtual void picture(int left, int top, int right, int bottom, const QImage& image) = 0;
};
