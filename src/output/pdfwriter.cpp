#include "output/pdfwriter.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <algorithm>

namespace pdf {

namespace {

// The objects of the file, in this order; the cross-reference table lists them by number.
enum Object { Catalog = 1, Pages, Page, Image, Contents, Info, ObjectCount };

// Writes numbered objects and remembers where each begins, for the cross-reference table.
class Writer {
public:
    explicit Writer(qsizetype sizeHint) {
        m_out.reserve(sizeHint + 4096);
        // The comment of high bytes tells transfer programs that the file is binary.
        m_out += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    }

    void object(Object number, const QByteArray& body) {
        begin(number);
        m_out += body;
        m_out += "\nendobj\n";
    }

    // A stream object: its dictionary entries without the length, then the bytes.
    void stream(Object number, const QByteArray& entries, const char* data, qsizetype size) {
        begin(number);
        m_out += "<< " + entries + (entries.isEmpty() ? "" : " ") + "/Length " + QByteArray::number(size) +
                 " >>\nstream\n";
        m_out.append(data, size);
        m_out += "\nendstream\nendobj\n";
    }

    QByteArray finish() {
        const qsizetype xref = m_out.size();
        m_out += "xref\n0 " + QByteArray::number(int(ObjectCount)) + "\n";
        // Every entry is exactly 20 bytes: ten digits, five digits, the kind and a two-byte end.
        m_out += "0000000000 65535 f \n";
        for (int n = 1; n < ObjectCount; ++n)
            m_out += QByteArray::number(m_offsets[n]).rightJustified(10, '0') + " 00000 n \n";
        m_out += "trailer\n<< /Size " + QByteArray::number(int(ObjectCount)) + " /Root " + ref(Catalog) +
                 " /Info " + ref(Info) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return std::move(m_out);
    }

    static QByteArray ref(Object number) { return QByteArray::number(int(number)) + " 0 R"; }

private:
    void begin(Object number) {
        m_offsets[number] = m_out.size();
        m_out += QByteArray::number(int(number)) + " 0 obj\n";
    }

    QByteArray m_out;
    qsizetype m_offsets[ObjectCount] = {};
};

// The picture's pixels as RGB bytes, row after row from the top, without the rows' padding.
QByteArray rgbPixels(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const qsizetype row = qsizetype(rgb.width()) * 3;
    QByteArray pixels;
    pixels.reserve(row * rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), row);
    return pixels;
}

QByteArray decimal(double v) {
    return QByteArray::number(v, 'f', 4);
}

// A literal string: its parentheses and backslashes escaped.
QByteArray literal(const QByteArray& text) {
    QByteArray out = "(";
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out + ")";
}

QByteArray twoDigits(int v) {
    return QByteArray::number(v).rightJustified(2, '0');
}

} // namespace

QByteArray deflate(const QByteArray& data) {
    // qCompress puts the length in four bytes before the zlib stream; the stream alone is wanted.
    return qCompress(data).mid(4);
}

QByteArray date(const QDateTime& moment) {
    QByteArray d = "D:" + moment.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    const int offset = moment.offsetFromUtc() / 60;
    if (offset == 0) return d + "Z";
    const int a = std::abs(offset);
    return d + (offset < 0 ? "-" : "+") + twoDigits(a / 60) + "'" + twoDigits(a % 60) + "'";
}

QByteArray onePage(const QImage& picture, const QByteArray& creator, const QDateTime& created) {
    const QByteArray packed = deflate(rgbPixels(picture));

    // Fitted into the box with its proportions kept, its top at the top of the page.
    const double scale = std::min(double(boxWidth) / picture.width(), double(boxHeight) / picture.height());
    const double width = picture.width() * scale, height = picture.height() * scale;
    const QByteArray contents = "q\n" + decimal(width) + " 0 0 " + decimal(height) + " " +
                                QByteArray::number(boxLeft) + " " + decimal(pageHeight - height) +
                                " cm\n/Im1 Do\nQ";

    Writer w(packed.size());
    w.object(Catalog,
             "<< /Type /Catalog /Pages " + Writer::ref(Pages) +
                 " /ViewerPreferences << /HideWindowUI true /FitWindow true /CenterWindow true >> >>");
    w.object(Pages, "<< /Type /Pages /Kids [" + Writer::ref(Page) + "] /Count 1 >>");
    w.object(Page, "<< /Type /Page /Parent " + Writer::ref(Pages) + " /MediaBox [0 0 " +
                       QByteArray::number(pageWidth) + " " + QByteArray::number(pageHeight) +
                       "] /Resources << /XObject << /Im1 " + Writer::ref(Image) +
                       " >> /ProcSet [/PDF /ImageC] >> /Contents " + Writer::ref(Contents) + " >>");
    w.stream(Image,
             "/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width()) + " /Height " +
                 QByteArray::number(picture.height()) +
                 " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
             packed.constData(), packed.size());
    w.stream(Contents, QByteArray(), contents.constData(), contents.size());
    w.object(Info, "<< /Creator " + literal(creator) + " /CreationDate " + literal(date(created)) + " >>");
    return w.finish();
}

} // namespace pdf
