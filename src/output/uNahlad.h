#pragma once
// The preview window: the invoice page as a picture on a grey area, with zoom, fit and scrolling.
// Its picture Platno is the surface the page is drawn on.
#include <QWidget>

class PictureBox;
class QFrame;
class QLineEdit;
class QScrollBar;
class QToolButton;

class TfNahlad : public QWidget {
    Q_OBJECT
public:
    explicit TfNahlad(QWidget* parent = nullptr);
    ~TfNahlad() override;

    QWidget* Panel1; // the toolbar
    QLineEdit* edZoom;
    QToolButton *tbtnZvacsi, *tbtnZmensi, *tbtnCale, *tbtnTlac, *tbtnZavri;
    QFrame *Bevel2, *Bevel3;
    QFrame* pNahlad; // the grey page area
    PictureBox* Platno;
    QScrollBar *scbHor, *scbVertic;

    // Where the left button last went down on the picture, in its own pixels.
    int tahX = 0, tahY = 0;
    // How far the picture (with 50 pixels to spare) overflows the page area, from the last resize step.
    int presahX = 0, presahY = 0;

    void tbtnZvacsiClick();
    void tbtnZmensiClick();
    void tbtnCaleClick();
    // The main window's print command, validation and register steps included.
    void tbtnTlacClick();
    void tbtnZavriClick();
    // The scroll ranges after a change of the picture's or the window's size.
    void FormResize();
    void scbHorChange();
    void scbVerticChange();
    void PlatnoMouseDown(Qt::MouseButton button, QPoint at);
    void PlatnoMouseMove(Qt::MouseButtons buttons, QPoint at);
    void PlatnoMouseUp(Qt::MouseButton button);
    void PlatnoMouseWheel(int delta);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Draws the page at a zoom or fit scale and shows the new zoom.
    void zobrazMierku(float s);
};

extern TfNahlad* fNahlad;
