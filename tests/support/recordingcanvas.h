#pragma once
// A canvas that keeps what is drawn on it, in page units, one line of text per element:
//   text 50,20 14b "Zálohová faktúra"          plain text, font 14 bold
//   cell 640,355,700,370@355 8 "24,00"          cell text: rectangle, @ text top, font 8 regular
//   line 50,805,700,805 pen1
//   rect 410,820,560,849 pen3
//   fill 0,0,760,1100
//   picture 50,815,250,895 20x10                the picture's own size
#include <QStringList>

#include "output/pagecanvas.h"

class RecordingCanvas : public PageCanvas {
public:
    QStringList drawn;

    // The elements whose first coordinates are (x, y); y alone when x is -1.
    QStringList at(int x, int y) const;
    // The elements of one kind ("text", "cell", "line", "rect", "picture").
    QStringList ofKind(const QString& kind) const;
    // The texts of the text and cell elements, in order.
    QStringList texts() const;

    void setFont(int points, bool bold) override;
    void setPen(int width) override;
    void text(int x, int y, const QString& text) override;
    void cellText(int left, int top, int right, int bottom, int textTop, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(int left, int top, int right, int bottom) override;
    void picture(int left, int top, int right, int bottom, const QImage& image) override;

private:
    QString font() const;
    int m_points = 0;
    bool m_bold = false;
    int m_pen = 0;
};
