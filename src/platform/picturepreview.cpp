/*
 * Empties the label at each showFile and reads the file only when the single-shot timer, restarted
 * by every call, runs out 150 ms after the last one.
 */
#include "platform/picturepreview.h"

#include <QPixmap>

#include "platform/pictures.h"

PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("imgNahlad"));
    setFixedSize(200, 200);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    m_delay.setSingleShot(true);
    m_delay.setInterval(150);
    connect(&m_delay, &QTimer::timeout, this, &PicturePreview::read);
}

void PicturePreview::showFile(const QString& path) {
    clear();
    m_decided.clear();
    m_path = path;
    m_delay.start();
}

void PicturePreview::read() {
    // The same reader as the pictures the program draws: regular files only, within their limits.
    const QImage picture = pictures::load(m_path);
    if (!picture.isNull())
        setPixmap(QPixmap::fromImage(
            picture.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // Set also for a file with no picture, which leaves the label empty.
    m_decided = m_path;
}
