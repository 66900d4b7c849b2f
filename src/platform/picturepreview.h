#pragma once
// The preview beside a picture dialog's file list: the current file's picture, scaled to fit and
// keeping its proportions; empty for a folder, a file that holds no picture, or nothing.
#include <QLabel>
#include <QTimer>

class PicturePreview : public QLabel {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget* parent = nullptr);

    // The file now current. The preview empties at once and reads the file only once the user
    // stays on it a moment, so moving through a folder of many pictures reads none of those
    // passed over.
    void showFile(const QString& path);
    // The file the preview shows, or has found to hold no picture; empty while it waits.
    QString decided() const { return m_decided; }

private:
    void read();

    QTimer m_delay;
    QString m_path;
    QString m_decided;
};
