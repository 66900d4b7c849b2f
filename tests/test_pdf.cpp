// The PDF file of the invoice page: what a viewer finds in it.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "editor/uFaktura.h"
#include "output/pdfwriter.h"
#include "output/uNahlad.h"
#include "platform/picturebox.h"
#include "settings/uNastavene.h"
#include "support/document.h"
#include "support/environment.h"
#include "support/invoiceregister.h"
#include "support/pdftools.h"

namespace {

// A picture of the PDF's size with a black frame at its edges and a field of varied colours, so
// that any loss or shift shows.
QImage vzorka() {
    // The size 895 x 1296 is the one the export tests find in the preview's picture. Format_RGB32
    // keeps every pixel opaque, so converting to RGB888 on both sides drops nothing.
    QImage image(895, 1296, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The coloured field covers x 50 to 599 and y 100 to 399. Each channel follows x, y or a mix
    // of both, so any shift or resampling changes some pixel. For example, (300, 200) gets red 300
    // % 256 = 44, green 200 and blue (2100 + 2600) % 256 = 92.
    for (int y = 100; y < 400; ++y)
        for (int x = 50; x < 600; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 13) % 256));
    // The black top and bottom rows, together with the left and right columns below, make the
    // picture's own bounds the bounds of its dark area, which tmavaPlocha measures on a rendering.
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

// Every call writes to the same name in the temporary directory, so a second call in one directory
// replaces the first file. "Kelvaro 2.1" is the Creator text that opensCleanlyWithItsInformation
// reads back.
QString zapis(const QTemporaryDir& dir, const QImage& image, const QDateTime& created) {
    const QString path = dir.filePath(QStringLiteral("strana.pdf"));
    TestFolders::write(path, pdf::onePage(image, "Kelvaro 2.1", created));
    return path;
}

// The first and last columns and rows of a page rendering that are not white.
QRect tmavaPlocha(const QImage& page) {
    // A default QRect is null, and OR-ing a null rect with a pixel rect gives that pixel rect. The
    // first dark pixel therefore starts the box and each later one grows it. An all-white page
    // returns a null rect. Dark means a grey level below 128.
    QRect r;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
    return r;
}

// Pure red pixels: the test pictures for the logo and the signature are red.
int cervene(const QImage& image) {
    // Only exact qRgb(255, 0, 0) counts, so blended or antialiased edge pixels of the red pictures
    // are left out. The bool comparison adds 0 or 1.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

QAction* akcia(const char* name) {
    // findChild returns nullptr when no action under fUdaje has that object name. Callers
    // dereference the result directly.
    return fUdaje->findChild<QAction*>(QLatin1String(name));
}

// What the save dialog was asked to be.
QString ziadost(const dialogs::FileRequest& r) {
    // Folds the request into one string so a single QCOMPARE checks every field. The two-string
    // arg call fills %2 and %3 at once. The tests expect the bools to appear as 1 or 0.
    return QStringLiteral("save=%1 filter=%2 suffix=%3 overwrite=%4 details=%5 name=%6")
        .arg(r.mode == dialogs::FileRequest::Mode::Save)
        .arg(r.filter, r.defaultSuffix)
        .arg(r.confirmOverwrite)
        .arg(r.detailView)
        .arg(r.fileName);
}

} // namespace

// Tests either write PDFs directly into a QTemporaryDir or start a whole program through spusti.
// cleanup drops that program after every test, so no state carries over.
class TestPdf : public QObject {
    Q_OBJECT
    std::unique_ptr<StartedProgram> program;

    // A started program with a valid one-row invoice in the editor, logo and signature on file.
    void spusti(const std::function<void(TestFolders&, DialogScript&)>& priprava = {}) {
        // The optional priprava runs with the test folders and the dialog script. For example,
        // failedWriteOffWritesNoFile passes bezRegistraSkladu through it.
        program = std::make_unique<StartedProgram>(priprava);
        TfUdaje& f = *fUdaje;
        vyplnJednuPolozku(f);
        f.cestaLogo = program->folders.inProgram("logo.png");
        f.cestaPodpis = program->folders.inProgram("podpis.png");
        // Both pictures are pure red 40 x 20, so cervene can tell whether the logo or the
        // signature was drawn at all.
        writePicture(f.cestaLogo, Qt::red, {40, 20});
        writePicture(f.cestaPodpis, Qt::red, {40, 20});
        // All four choices start on: logo and signature, for print and for PDF. Each test then
        // turns off only what it needs.
        for (QCheckBox* chb : {fNastavene->chbLogoTlac, fNastavene->chbLogoPDF, fNastavene->chbPodpisTlac,
                               fNastavene->chbPodpisPDF})
            chb->setChecked(true);
        akoVystavena(f);
    }
    DialogScript& dlg() { return *program->dlg; }
    QString subor(const QString& name) { return program->folders.inWork(name); }

private slots:
    // Tests that never called spusti leave program empty; resetting an empty unique_ptr does
    // nothing.
    void cleanup() { program.reset(); }

    void dateKeepsTheOffset_data() {
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<QByteArray>("expected");
        // A PDF date carries its offset as sign, hours, apostrophe, minutes and apostrophe, and a
        // zero offset becomes Z.
        QTest::newRow("east of Greenwich") << 120 << QByteArray("D:20240315091502+02'00'");
        QTest::newRow("west, with minutes") << -(5 * 60 + 30) << QByteArray("D:20240315091502-05'30'");
        QTest::newRow("UTC") << 0 << QByteArray("D:20240315091502Z");
    }
    void dateKeepsTheOffset() {
        QFETCH(int, offsetMinutes);
        QFETCH(QByteArray, expected);
        // The offset goes in as seconds: 120 minutes is 7200 s, giving +02'00', and -330 minutes
        // gives -05'30'. The digits 20240315091502 are the same in every row, so the date is
        // written in its own offset, not converted to UTC.
        const QDateTime t(QDate(2024, 3, 15), QTime(9, 15, 2), Qt::OffsetFromUTC, offsetMinutes * 60);
        QCOMPARE(pdf::date(t), expected);
    }

    void opensCleanlyWithItsInformation() {
        QTemporaryDir dir;
        // PDF dates hold whole seconds, so the bounds are widened by one second on each side. The
        // truncated creation time then cannot fall outside them.
        const QDateTime pred = QDateTime::currentDateTime().addSecs(-1);
        const QString path = zapis(dir, vzorka(), QDateTime::currentDateTime());
        const QDateTime po = QDateTime::currentDateTime().addSecs(1);

        QString err;
        const auto info = pdfInfo(path, &err);
        QCOMPARE(err, QString());
        // The page is 590 x 840 points. The picture stands 836 points high, 12 points in from the
        // left, and 895 x 836 / 1296 ≈ 577.3 points wide.
        QCOMPARE(info.value("PDF version"), "1.4");
        QCOMPARE(info.value("Pages"), "1");
        QCOMPARE(info.value("Page size"), "590 x 840 pts");
        QCOMPARE(info.value("Creator"), "Kelvaro 2.1");
        // The Info dictionary has neither entry; catalogAsksTheViewerToFitAndCentre checks it
        // holds exactly CreationDate and Creator.
        QVERIFY(!info.contains("Producer"));
        QVERIFY(!info.contains("ModDate"));
        const QDateTime vytvorene = QDateTime::fromString(info.value("CreationDate"), Qt::ISODate);
        QVERIFY2(vytvorene.isValid() && pred <= vytvorene && vytvorene <= po,
                 qPrintable(info.value("CreationDate")));

        // qpdf --check must exit with 0, print its no-error line and write nothing to stderr, so
        // warnings fail the test as well as errors.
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
        // Objects are keyed "obj:" followed by the reference string the trailer gives. The catalog
        // is reached through /Root, and the Info dictionary through /Info further down.
        const QJsonObject catalog = objects.value("obj:" + root).toObject().value("value").toObject();
        QCOMPARE(catalog.value("/Type").toString(), "/Catalog");
        const QJsonObject prefs = catalog.value("/ViewerPreferences").toObject();
        // QJsonObject keys come back sorted, so this compares exactly these three preferences in
        // this order; any extra preference fails.
        QCOMPARE(prefs.keys(), (QStringList{"/CenterWindow", "/FitWindow", "/HideWindowUI"}));
        for (const QJsonValue v : prefs)
            QCOMPARE(v, QJsonValue(true));
        QVERIFY(!catalog.contains("/Outlines"));
        const QJsonObject info = objects.value("obj:" + trailer.value("/Info").toString()).toObject();
        // Exactly two Info keys: no Producer, ModDate or other entries.
        QCOMPARE(info.value("value").toObject().keys(), (QStringList{"/CreationDate", "/Creator"}));
    }

    void pictureIsKeptWithoutLoss() {
        QTemporaryDir dir;
        const QImage image = vzorka();
        const QString path = zapis(dir, image, QDateTime::currentDateTime());
        const QStringList list = pdfImageList(path);
        QCOMPARE(list.size(), 1);
        // simplified() collapses runs of spaces, so split(' ') yields one column per field of the
        // listing line.
        const QStringList columns = list.first().simplified().split(' ');
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        QCOMPARE(columns.mid(2, 6), (QStringList{"image", "895", "1296", "rgb", "3", "8"}));
        // Columns 12 and 13 are x-ppi and y-ppi. 1296 pixels over 836 points is 1296 x 72 / 836 ≈
        // 111.6 ppi, listed as 112.
        QCOMPARE(columns.mid(12, 2), (QStringList{"112", "112"}));

        const QImage extracted = pdfPicture(path);
        // Both sides are converted to RGB888, so only pixel values are compared. Exact equality
        // shows the picture was stored without lossy compression.
        QCOMPARE(extracted.convertToFormat(QImage::Format_RGB888),
                 image.convertToFormat(QImage::Format_RGB888));
    }

    void pictureFillsTheBoxHeightAtThePageTop() {
        QTemporaryDir dir;
        // At 144 dpi a point is two pixels: the box is 12 points in, the picture 836 points high
        // and 895 x 836 / 1296 = 577.3 points wide.
        const QImage page = pdfPage(zapis(dir, vzorka(), QDateTime::currentDateTime()), 144);
        // At 144 dpi each point is two pixels: 590 x 840 points become 1180 x 1680 pixels.
        QCOMPARE(page.size(), QSize(1180, 1680));
        const QRect frame = tmavaPlocha(page);
        // Left edge 24 = 12 points x 2. Top 0 means the picture touches the page's top edge.
        QCOMPARE(frame.left(), 24);
        QCOMPARE(frame.top(), 0);
        // The renderer may darken one more pixel where an edge falls inside it.
        QVERIFY2(qAbs(frame.bottom() - 1671) <= 1, qPrintable(QString::number(frame.bottom())));
        QVERIFY2(qAbs(frame.right() - 1178) <= 1, qPrintable(QString::number(frame.right())));
    }

    void exportWritesThePagePicture_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("toolbar") << "btPdf";
        QTest::newRow("menu") << "mnPDF";
    }
    void exportWritesThePagePicture() {
        QFETCH(QString, action);
        spusti();
        // Non-ASCII letters, a space and a dot in the folder and file names check that the chosen
        // path reaches the writer unchanged.
        QDir(program->folders.workDir()).mkdir("môj priečinok");
        const QString cesta = subor("môj priečinok/Faktúra č. 1.pdf");
        QString request;
        // The next file dialog is answered with cesta, and its request is captured for the
        // comparison below.
        dlg().file(cesta, [&](const dialogs::FileRequest& r) { request = ziadost(r); });
        QAction* a = akcia(qPrintable(action));
        QVERIFY(a->isEnabled());
        a->trigger();
        VERIFY_DIALOGS(dlg());
        // Save mode, a filter given as description|pattern pairs, default suffix pdf, overwrite
        // confirmation, detail view and an empty proposed name on the first export.
        QCOMPARE(request, "save=1 filter=Súbory Adobe PDF (*.pdf)|*.pdf|Všetky súbory (*.*)|*.*"
                          " suffix=pdf overwrite=1 details=1 name=");
        // tlacDoPdf is down again after a completed export, so later previews are not drawn for
        // PDF.
        QVERIFY(!fUdaje->tlacDoPdf);

        QString err;
        const auto info = pdfInfo(cesta, &err);
        QCOMPARE(err, QString());
        QCOMPARE(info.value("Pages"), "1");
        // The page stays in the preview's picture at the PDF's scale; the file holds it unchanged.
        const QImage& strana = fNahlad->Platno->picture();
        // After an export the preview's picture stays at the PDF's 895 x 1296, not the 760 x 1100
        // of a normal preview. The file's picture must match it pixel for pixel.
        QCOMPARE(strana.size(), QSize(895, 1296));
        QCOMPARE(pdfPicture(cesta).convertToFormat(QImage::Format_RGB888),
                 strana.convertToFormat(QImage::Format_RGB888));
        QCOMPARE(runTool("qpdf", {"--check", cesta}).exitCode, 0);
        // Logo and signature are both on for PDF here, so red must appear in the exported page.
        QVERIFY(cervene(strana) > 0);
    }

    void saveDialogProposesTheLastConfirmedName() {
        spusti();
        QStringList navrhy;
        auto zapamataj = [&](const dialogs::FileRequest& r) { navrhy << r.fileName; };
        // Three scripted dialogs: choose prva.pdf, cancel, then choose druha.pdf.
        dlg()
            .file(subor("prva.pdf"), zapamataj)
            .file(std::nullopt, zapamataj)
            .file(subor("druha.pdf"), zapamataj);
        for (int i = 0; i < 3; ++i)
            akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        // The first proposal is empty. After prva.pdf is confirmed it is proposed, and the
        // cancelled dialog in between does not clear it, so the third dialog proposes prva.pdf
        // again.
        QCOMPARE(navrhy, (QStringList{"", subor("prva.pdf"), subor("prva.pdf")}));
        QVERIFY(QFile::exists(subor("prva.pdf")));
        QVERIFY(QFile::exists(subor("druha.pdf")));
    }

    // The first export starts in the working directory, the next where the last PDF was chosen.
    void exportStartsWhereTheLastPdfWasChosen() {
        spusti();
        QDir(program->folders.workDir()).mkdir("pdf");
        QStringList zaciatky;
        auto zapamataj = [&](const dialogs::FileRequest& r) { zaciatky << r.directory; };
        dlg().file(subor("pdf/a.pdf"), zapamataj).file(std::nullopt, zapamataj);
        akcia("btPdf")->trigger();
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        // The first dialog starts in QDir::currentPath(). The second starts in the folder of
        // a.pdf, even though it is then cancelled.
        QCOMPARE(zaciatky, (QStringList{QDir::currentPath(), subor("pdf")}));
    }

    void cancelledExportLeavesTheBiggerPreviewOnly() {
        spusti();
        // The logo is on for print only and the signature is off everywhere, so a page drawn for
        // PDF has no red while a print preview does.
        fNastavene->chbLogoTlac->setChecked(true);
        fNastavene->chbLogoPDF->setChecked(false);
        fNastavene->chbPodpisTlac->setChecked(false);
        fNastavene->chbPodpisPDF->setChecked(false);
        // A new invoice: a store would be refused with messages of its own, none of which comes.
        fUdaje->fakturaVDb = 0;
        fUdaje->dataZmenene = true;
        // A snapshot of the invoice's content, taken to show that a cancelled export changes
        // nothing in it.
        const auto pred = dokument(*fUdaje);
        dlg().file(std::nullopt);
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        // No file of any kind appears in the working directory after the cancel.
        QCOMPARE(program->folders.workEntries(QDir::Files), QStringList());
        QCOMPARE(dokument(*fUdaje), pred);
        QVERIFY(fUdaje->dataZmenene);
        QVERIFY(!fUdaje->tlacDoPdf);
        // The preview is left at the PDF scale with no red, because the PDF choices turned both
        // pictures off.
        QCOMPARE(fNahlad->Platno->picture().size(), QSize(895, 1296));
        QCOMPARE(cervene(fNahlad->Platno->picture()), 0);
        // The next preview draws by the print choices again.
        akcia("dtVytvor")->trigger();
        // dtVytvor draws by the print choices again: 760 x 1100 with the red logo.
        QCOMPARE(fNahlad->Platno->picture().size(), QSize(760, 1100));
        QVERIFY(cervene(fNahlad->Platno->picture()) > 0);
    }

    void refusedStoreStillWritesTheFile() {
        spusti();
        ulozenaAZabudnuta(*fUdaje);
        fUdaje->dataZmenene = true;
        // The store confirmation is answered with Cancel. The information that nothing was stored
        // and no stock is written off follows, and the file is still written.
        dlg()
            .file(subor("nova.pdf"))
            .message("ZORVAN", "Faktúra číslo 2024001 sa v zozname už nachádza. Chcete ju prepísať?",
                     dialogs::Kind::Confirmation, dialogs::Ok | dialogs::Cancel, dialogs::Cancel)
            .message("ZORVAN - informácia", "Faktúra nebola uložená. Odpis skladových položiek sa nevykoná.",
                     dialogs::Kind::Information, dialogs::Ok, dialogs::Ok);
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(pdfInfo(subor("nova.pdf")).value("Pages"), "1");
        // The invoice stays marked changed because the store was refused.
        QVERIFY(fUdaje->dataZmenene);
    }

    void failedWriteOffWritesNoFile() {
        spusti(bezRegistraSkladu);
        // Goods taken from the stock, not yet written off, and no stock register to do it.
        fUdaje->typPolozky[1] = PolozkaTovar;
        fUdaje->stavFaktury = 1;
        fNastavene->chbLogoPDF->setChecked(false);
        fNastavene->chbPodpisPDF->setChecked(false);
        dlg()
            .file(subor("odpis.pdf"))
            .message("ZORVAN - chyba", "Chyba pri odpise skladových položiek! Vykonavanie zastavené.",
                     dialogs::Kind::Error, dialogs::Ok, dialogs::Ok);
        akcia("mnPDF")->trigger();
        VERIFY_DIALOGS(dlg());
        QVERIFY(!QFile::exists(subor("odpis.pdf")));
        // QDir::Hidden is included so a hidden temporary file would also show. The working
        // directory must hold no file at all.
        QCOMPARE(program->folders.workEntries(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!fUdaje->tlacDoPdf);
        // The chosen path is still remembered as the last PDF although nothing was written.
        QCOMPARE(fUdaje->poslednyPdf, subor("odpis.pdf"));
        akcia("dtVytvor")->trigger();
        // The PDF mode has ended, so the next preview draws by the print choices again and shows
        // the red pictures.
        QVERIFY(cervene(fNahlad->Platno->picture()) > 0);
    }

    void logoOnForPrintOffForPdf() {
        spusti();
        fNastavene->chbLogoTlac->setChecked(true);
        fNastavene->chbLogoPDF->setChecked(false);
        fNastavene->chbPodpisPDF->setChecked(false);
        akcia("dtVytvor")->trigger();
        // The print preview shows red, while the PDF written right after it has none, because each
        // drawing follows its own choices.
        QVERIFY(cervene(fNahlad->Platno->picture()) > 0);
        dlg().file(subor("bez loga.pdf"));
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        QCOMPARE(cervene(pdfPicture(subor("bez loga.pdf"))), 0);
    }

    void invalidInvoiceIsNotExported() {
        spusti();
        fUdaje->edFaktura->clear();
        // Only the warning is scripted, with no file dialog, so the export must stop at validation
        // before asking for a path.
        dlg().message("ZORVAN", "Nie je zadané číslo faktúry!", dialogs::Kind::Warning, dialogs::Ok,
                      dialogs::Ok);
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        // Validation stops before any drawing, so the preview never gets a picture.
        QVERIFY(fNahlad->Platno->picture().isNull());
        QVERIFY(!fUdaje->tlacDoPdf);
    }

    void pictureThatIsNoPictureStopsBeforeTheDialog() {
        spusti();
        // The logo path now holds text, not image data. The error report must name logo.png, and
        // no file dialog is scripted.
        TestFolders::write(fUdaje->cestaLogo, "no picture");
        dlg().errorReport("logo.png");
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        QVERIFY(!fUdaje->tlacDoPdf);
        QCOMPARE(program->folders.workEntries(QDir::Files), QStringList());
    }

    void fileThatCannotBeWrittenIsReported_data() {
        QTest::addColumn<QString>("name");
        // Two unwritable targets: a path into a folder that does not exist, and a path that names
        // an existing folder.
        QTest::newRow("folder missing") << "chýba/faktúra.pdf";
        QTest::newRow("a folder of that name") << "priečinok";
    }
    void fileThatCannotBeWrittenIsReported() {
        QFETCH(QString, name);
        spusti();
        QDir(program->folders.workDir()).mkdir("priečinok");
        // The error report must name the chosen path.
        dlg().file(subor(name)).errorReport(subor(name));
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        QVERIFY(!fUdaje->tlacDoPdf);
        // Only the folder is left, and it is still empty, so no partial file remains in either
        // case.
        QCOMPARE(program->folders.workEntries(), QStringList{"priečinok"});
        QVERIFY(QDir(subor("priečinok")).isEmpty());
    }

    // A file that cannot be written stops the export before the invoice is issued: nothing stored,
    // no number recorded, no goods written off.
    void fileThatCannotBeWrittenIssuesNothing_data() { fileThatCannotBeWrittenIsReported_data(); }
    void fileThatCannotBeWrittenIssuesNothing() {
        QFETCH(QString, name);
        // Starts with invoice and stock registers, unlike spusti, so storing, numbering and
        // write-off can be checked.
        program = programSRegistrami();
        QDir(program->folders.workDir()).mkdir("priečinok");
        faktura(*fUdaje, "2024100", {{riadokZaEuro("7", "Skrutka", "5"), PolozkaTovar}});
        fUdaje->stavFaktury = 1;
        dlg().file(subor(name)).errorReport(subor(name));
        akcia("btPdf")->trigger();
        VERIFY_DIALOGS(dlg());
        // Nothing was issued. No invoice row was stored, oldcislo.ini still holds 2023999 with its
        // CRLF, the label shows it, no TOVAR row was added and stock 1 stays at 100.
        QCOMPARE(faktury("SELECT COUNT(*) FROM Faktury"), QStringList{"0"});
        QCOMPARE(TestFolders::read(program->folders.inProgram("oldcislo.ini")), QByteArray("2023999\r\n"));
        QCOMPARE(fUdaje->lnaposledy->text(), QStringLiteral("2023999"));
        QCOMPARE(sklad("SELECT COUNT(*) FROM TOVAR"), QStringList{"0"});
        QCOMPARE(sklad("SELECT Stav FROM SKLAD WHERE ID_Sklad = 1"), QStringList{"100"});
        QVERIFY(fUdaje->dataZmenene);
    }

    void markedPictureRecordsItsResolution_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("naMeter");
        // Dots per metre are dpi / 0.0254 rounded. 100 gives 3937.0, 96 gives 3779.5 which rounds
        // to 3780, and 2000 gives 78740.2 which rounds to 78740. The last is above 65535, so the
        // value is not cut to 16 bits.
        QTest::newRow("100 dpi") << 100 << 3937;
        QTest::newRow("96 dpi") << 96 << 3780;
        QTest::newRow("beyond 16 bits") << 2000 << 78740;
    }
    void markedPictureRecordsItsResolution() {
        QFETCH(int, dpi);
        QFETCH(int, naMeter);
        QImage image(10, 10, QImage::Format_RGB32);
        TfUdaje::nastavDpi(image, dpi);
        QCOMPARE(image.dotsPerMeterX(), naMeter);
        QCOMPARE(image.dotsPerMeterY(), naMeter);
    }
};

QTEST_MAIN(TestPdf)
#include "test_pdf.moc"
