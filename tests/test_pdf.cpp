// The PDF file of the invoice page: what a viewer finds in it.
#include <QtTest>

#include <QDateTime>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimeZone>

#include "output/pdfwriter.h"
#include "support/environment.h"
#include "support/pdftools.h"

namespace {

// A picture of the PDF's size with a black frame at its edges and a field of varied colours, so
// that any loss or shift shows.
QImage vzorka() {
    QImage image(895, 1296, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 100; y < 400; ++y)
        for (int x = 50; x < 600; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 0, qRgb(0, 0, 0));
        image.setPixel(x, image.height() - 1, qRgb(0, 0, 0));
    }
    for (int y = 0; y < image.height(); ++y) {
        image.setPixel(0, y, qRgb(0, 0, 0));
        image.setPixel(image.width() - 1, y, qRgb(0, 0, 0));
    }
    return image;
}

QString zapis(const QTemporaryDir& dir, const QImage& image, const QDateTime& created) {
    const QString path = dir.filePath(QStringLiteral("strana.pdf"));
    TestFolders::write(path, pdf::onePage(image, "Kelvaro 2.1", created));
    return path;
}

// The first and last columns and rows of a page rendering that are not white.
QRect tmavaPlocha(const QImage& page) {
    QRect r;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class TestPdf : public QObject {
    Q_OBJECT
private slots:
    void dateKeepsTheOffset_data() {
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("east of Greenwich") << 120 << QByteArray("D:20240315091502+02'00'");
        QTest::newRow("west, with minutes") << -(5 * 60 + 30) << QByteArray("D:20240315091502-05'30'");
        QTest::newRow("UTC") << 0 << QByteArray("D:20240315091502Z");
    }
    void dateKeepsTheOffset() {
        QFETCH(int, offsetMinutes);
        QFETCH(QByteArray, expected);
        const QDateTime t(QDate(2024, 3, 15), QTime(9, 15, 2), Qt::OffsetFromUTC, offsetMinutes * 60);
        QCOMPARE(pdf::date(t), expected);
    }

    void opensCleanlyWithItsInformation() {
        QTemporaryDir dir;
        const QDateTime pred = QDateTime::currentDateTime().addSecs(-1);
        const QString path = zapis(dir, vzorka(), QDateTime::currentDateTime());
        const QDateTime po = QDateTime::currentDateTime().addSecs(1);

        QString err;
        const auto info = pdfInfo(path, &err);
        QCOMPARE(err, QString());
        QCOMPARE(info.value("PDF version"), "1.4");
        QCOMPARE(info.value("Pages"), "1");
        QCOMPARE(info.value("Page size"), "590 x 840 pts");
        QCOMPARE(info.value("Creator"), "Kelvaro 2.1");
        QVERIFY(!info.contains("Producer"));
        QVERIFY(!info.contains("ModDate"));
        const QDateTime vytvorene = QDateTime::fromString(info.value("CreationDate"), Qt::ISODate);
        QVERIFY2(vytvorene.isValid() && pred <= vytvorene && vytvorene <= po,
                 qPrintable(info.value("CreationDate")));

        const ToolRun check = runTool("qpdf", {"--check", path});
        QCOMPARE(check.exitCode, 0);
        QVERIFY2(check.out.contains("No syntax or stream encoding errors found"), qPrintable(check.out));
        QCOMPARE(check.err, QString());
    }

    void catalogAsksTheViewerToFitAndCentre() {
        QTemporaryDir dir;
        const QJsonObject objects = pdfObjects(zapis(dir, vzorka(), QDateTime::currentDateTime()));
        const QJsonObject trailer = objects.value("trailer").toObject().value("value").toObject();
        const QString root = trailer.value("/Root").toString();
        const QJsonObject catalog = objects.value("obj:" + root).toObject().value("value").toObject();
        QCOMPARE(catalog.value("/Type").toString(), "/Catalog");
        const QJsonObject prefs = catalog.value("/ViewerPreferences").toObject();
        QCOMPARE(prefs.keys(), (QStringList{"/CenterWindow", "/FitWindow", "/HideWindowUI"}));
        for (const QJsonValue v : prefs)
            QCOMPARE(v, QJsonValue(true));
        QVERIFY(!catalog.contains("/Outlines"));
        const QJsonObject info = objects.value("obj:" + trailer.value("/Info").toString()).toObject();
        QCOMPARE(info.value("value").toObject().keys(), (QStringList{"/CreationDate", "/Creator"}));
    }

    void pictureIsKeptWithoutLoss() {
        QTemporaryDir dir;
        const QImage image = vzorka();
        const QString path = zapis(dir, image, QDateTime::currentDateTime());
        const QStringList list = pdfImageList(path);
        QCOMPARE(list.size(), 1);
        const QStringList columns = list.first().simplified().split(' ');
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        QCOMPARE(columns.mid(2, 6), (QStringList{"image", "895", "1296", "rgb", "3", "8"}));
        QCOMPARE(columns.mid(12, 2), (QStringList{"112", "112"}));

        const QImage extracted = pdfPicture(path);
        QCOMPARE(extracted.convertToFormat(QImage::Format_RGB888),
                 image.convertToFormat(QImage::Format_RGB888));
    }

    void pictureFillsTheBoxHeightAtThePageTop() {
        QTemporaryDir dir;
        // At 144 dpi a point is two pixels: the box is 12 points in, the picture 836 points high
        // and 895 x 836 / 1296 = 577.3 points wide.
        const QImage page = pdfPage(zapis(dir, vzorka(), QDateTime::currentDateTime()), 144);
        QCOMPARE(page.size(), QSize(1180, 1680));
        const QRect frame = tmavaPlocha(page);
        QCOMPARE(frame.left(), 24);
        QCOMPARE(frame.top(), 0);
        // The renderer may darken one more pixel where an edge falls inside it.
        QVERIFY2(qAbs(frame.bottom() - 1671) <= 1, qPrintable(QString::number(frame.bottom())));
        QVERIFY2(qAbs(frame.right() - 1178) <= 1, qPrintable(QString::number(frame.right())));
    }
};

QTEST_MAIN(TestPdf)
#include "test_pdf.moc"
