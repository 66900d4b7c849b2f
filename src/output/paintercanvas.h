#pragma once
// The page drawn with a QPainter: every coordinate, pen width and font size mapped by Round (exact
// halves to the even neighbour) of its scale times the value.
#include <QPainter>

#include "output/pagecanvas.h"

struct PageScale {
    float x = 1;    // horizontal positions
    float y = 1;    // vertical positions and pen widths
    float font = 1; // font sizes in points

    int mapX(int units) const;
    int mapY(int units) const;
    int penWidth(int units) const;
    int fontPoints(int points) const;
};

class PainterCanvas : public PageCanvas {
public:
    PainterCanvas(QPainter& painter, PageScale scale);

    void setFont(int points, bool bold) override;
    void setPen(int width) override;
    void text(int x, int y, const QString& text) override;
    void cellText(int left, int top, int right, int bottom, int textTop, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void picture(int left, int top, int right, int bottom, const QImage& image) override;

private:
    // A rectangle given by its corners in units; right and bottom lie outside it.
    QRect map(int left, int top, int right, int bottom) const;
    QPainter& m_painter;
    PageScale m_scale;
};
