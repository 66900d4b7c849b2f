#include "platform/pictures.h"

#include <QImageReader>

#include "platform/textfiles.h"

namespace pictures {

QImage load(const QString& path) {
    // A folder, a device or a FIFO is no picture; reading a FIFO would also wait for a writer.
    if (path.isEmpty()) return {};
    const qint64 bytes = textfiles::regularFileSize(path);
    if (bytes < 0 || bytes > maxBytes) return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels) return {};
    QImage picture;
    if (!reader.read(&picture)) return {};
    return picture;
}

} // namespace pictures
