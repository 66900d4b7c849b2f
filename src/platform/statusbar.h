#pragma once
// A status bar of fixed panels, each a plain text with its own width and alignment.
#include <QList>
#include <QStatusBar>

class QLabel;

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Adds a panel to the right of the others; returns its index.
    int addPanel(int width, const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft);
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    QLabel* panel(int index) const { return m_panels.value(index); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);

private:
    QList<QLabel*> m_panels;
};
