#pragma once
// The program's look: the platform's style, with some things drawn more cheaply and looking the
// same, pixel for pixel where the style is Fusion:
// - frames of group boxes as plain lines: Fusion stretches a picture over each whole box, which
//   cost more than painting all the main window's fields;
// - the panel of a line edit drawn by the style once for each look, small, and stretched over each
//   edit: drawing its rounded outline anew for each edit cost more than the rest of the edits;
// - the sections of a grid's column titles drawn by the style once for each look, narrow, and
//   stretched over each section, so that the toolkit does not hand their lines to other threads;
// - scroll bars and the toolbar's background drawn in small tiles, so that the toolkit does not
//   hand their fills to other threads, whose waking was most of the waiting at the first paint;
// - the arrows of the toolbar's and the menu bar's overflow buttons, which show only when a bar is
//   too narrow for its entries, decoded when first drawn, not when the bars are built.
#include <QProxyStyle>

// Puts the program's look in force for the whole program, before its windows are created: the
// style below, and text drawn without hinting. At the window's sizes unhinted text looks the same,
// and the start no longer pays for fitting each of the many glyphs of Slovak texts to the pixel
// grid (the most costly part of drawing them the first time).
void useProgramLook();

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
