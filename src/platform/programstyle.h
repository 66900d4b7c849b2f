#pragma once
// The program's look: the platform's style, except that under the Fusion style the frames of
// group boxes are drawn as plain lines. Fusion stretches a picture over each whole box, and
// painting the main window's seven boxes that way cost more than painting all its fields.
#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
