#pragma once
// A fixed caption beside a field: its text is laid out once and drawn from that layout, where a
// label lays it out again for each size it is asked for and for each paint.
#include <QStaticText>
#include <QWidget>

class Caption : public QWidget {
public:
    Caption(const QString& text, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    QString text() const { return m_text.text(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    void prepare() const;
    mutable QStaticText m_text;
    mutable bool m_prepared = false;
    Qt::Alignment m_alignment;
};
