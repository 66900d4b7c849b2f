// The main window's invoice on the page: which controls go where, the "0" fill of the item grid,
// the pictures chosen by the preferences, and the page picture itself.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <memory>

#include "editor/uFaktura.h"
#include "output/pagelayout.h"
#include "output/paintercanvas.h"
#include "output/uNahlad.h"
#include "platform/errors.h"
#include "platform/picturebox.h"
#include "settings/uNastavene.h"
#include "support/dialogscript.h"
#include "support/environment.h"
#include "support/recordingcanvas.h"

namespace {

// Draws the main window's invoice onto a fresh RecordingCanvas and returns it, so a test can
// search the recorded lines. Any exception from kresliFakturu, such as a ConversionError, reaches
// the caller.
RecordingCanvas nakresli() {
    RecordingCanvas c;
    fUdaje->kresliFakturu(c);
    return c;
}

// How many pixels of column x, within 6 of y, are dark.
int tmave(const QImage& image, int x, int y) {
    // Counts a vertical strip of 13 pixels, rows y-6 through y+6, so a border crossing the strip
    // counts as its thickness in pixels. y must lie at least 6 rows inside the picture.
    int n = 0;
    for (int row = y - 6; row <= y + 6; ++row)
        n += qGray(image.pixel(x, row)) < 128;
    return n;
}


// The texts of a page drawn at a scale, each measured alone on a grey picture: the pixels it
// changes (its white cell and its ink) and its ink, drawn as the page draws it and, for a cell
// text, also with its cell grown downwards, so a text cut by its cell's bottom shows as ink
// missing. (A text whose top lies above its cell loses that part by design.)
class Stopy : public PageCanvas {
public:
    // One measured text: plocha and atrament come from a single drawing on a grey band, and celych
    // is the ink of a second drawing with the cell 20 units taller. The test compares these
    // fields.
    struct Stopa {
        QString text;
        int y;           // text top in units
        QRect plocha;    // every pixel it changed
        QRect atrament;  // its ink
        int bodov = 0;   // ink pixels as drawn
        int celych = -1; // ink pixels with the cell grown downwards; -1 for plain text
    };
    QList<Stopa> stopy;

    // The members are built in their declaration order: the scale, then the picture sized from it
    // (760 by 1100 units), then the painter on that picture, then the canvas on that painter. Each
    // needs the one before it.
    explicit Stopy(float s)
        : m_scale{s, s, s}, m_obraz(QSize(m_scale.mapX(760), m_scale.mapY(1100)), QImage::Format_RGB32),
          m_painter(&m_obraz), m_canvas(m_painter, m_scale) {}

    void setFont(int points, bool bold) override { m_canvas.setFont(points, bold); }
    void setPen(int width) override { m_canvas.setPen(width); }
    // Each plain text is measured as soon as it is drawn, so every trace is taken alone and not
    // over earlier texts.
    void text(int x, int y, const QString& t) override {
        stopy << zmeraj(t, y, [&] { m_canvas.text(x, y, t); });
    }
    // The cell text is drawn twice, each time on a freshly greyed band. If the second drawing,
    // with its bottom 20 units lower, has more ink than the first, the real cell clipped the text.
    void cellText(int left, int top, int right, int bottom, int textTop, const QString& t) override {
        Stopa s = zmeraj(t, textTop, [&] { m_canvas.cellText(left, top, right, bottom, textTop, t); });
        s.celych =
            zmeraj(t, textTop, [&] { m_canvas.cellText(left, top, right, bottom + 20, textTop, t); }).bodov;
        stopy << s;
    }
    // Lines, boxes, fills and pictures are dropped, so only text ever changes the grey band's
    // pixels.
    void line(int, int, int, int) override {}
    void rectangle(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void picture(int, int, int, int, const QImage&) override {}

private:
    // Paints a 48-pixel band starting 4 pixels above the text top, runs the drawing, then scans
    // the band. Any pixel that is not the exact grey joins plocha, and one darker than 120 also
    // joins atrament and counts in bodov. For example, at scale 1.5 a top of 100 units gives rows
    // 146 through 193.
    Stopa zmeraj(const QString& t, int y, const std::function<void()>& kresli) {
        const QRgb seda = qRgb(128, 128, 128);
        const QRect pas = QRect(0, m_scale.mapY(y) - 4, m_obraz.width(), 48).intersected(m_obraz.rect());
        m_painter.fillRect(pas, seda);
        kresli();
        // The braces leave bodov at 0 and celych at -1, so a plain text is marked as having no
        // cell.
        Stopa s{t, y, {}, {}};
        for (int r = pas.top(); r <= pas.bottom(); ++r) {
            const auto* riadok = reinterpret_cast<const QRgb*>(m_obraz.constScanLine(r));
            for (int x = 0; x < m_obraz.width(); ++x) {
                if (riadok[x] == seda) continue;
                s.plocha |= QRect(x, r, 1, 1);
                if (qGray(riadok[x]) < 120) {
                    s.atrament |= QRect(x, r, 1, 1);
                    ++s.bodov;
                }
            }
        }
        return s;
    }
    PageScale m_scale;
    QImage m_obraz;
    QPainter m_painter;
    PainterCanvas m_canvas;
};

// An invoice whose every label has its value, with amounts in the VAT recapitulation.
UdajeStrany plnaStrana(bool inaMena) {
    // Every field the page can show is filled. Item 1 has all eight cells and item 2 has an empty
    // last cell. inaMena chooses whether the page is in CZK at 25.5 or in euro, and the dual
    // display is on in both cases.
    UdajeStrany u;
    u.faktura = QStringLiteral("20260001");
    u.dodavatel = QStringLiteral("Dodávateľ s.r.o.");
    u.ulicaDod = QStringLiteral("Hlavná 12");
    u.pscDod = QStringLiteral("811 01");
    u.mestoDod = QStringLiteral("Bratislava");
    u.telDod = u.mobilDod = u.faxDod = u.telefonOdb = u.mobilOdb = u.faxOdb = QStringLiteral("0905 123 456");
    u.mailDod = u.mailOdb = QStringLiteral("info@firma.sk");
    u.webDod = QStringLiteral("www.firma.sk");
    u.icoDod = u.icoOdb = QStringLiteral("36123456");
    u.dicDod = u.dicOdb = QStringLiteral("2023111222");
    u.icdphDod = u.icdphOdb = QStringLiteral("SK2023111222");
    u.bankaDod = u.bankaOdb = QStringLiteral("Tatra banka");
    u.ucetDod = u.ucetOdb = QStringLiteral("2612345678");
    u.kodDod = u.kodOdb = QStringLiteral("1100");
    u.swiftDod = QStringLiteral("TATRSKBX");
    u.ibanDod = u.ibanOdb = QStringLiteral("SK3111000000002612345678");
    u.doplnujuce = {QStringLiteral("Zapísaná v OR Bratislava I"), QStringLiteral("vložka 1/B")};
    u.menoOdb = QStringLiteral("Odberateľ a.s.");
    u.ulicaOdb = QStringLiteral("Dlhá 5");
    u.pscOdb = QStringLiteral("010 01");
    u.mestoOdb = QStringLiteral("Žilina");
    u.datVyst = QStringLiteral("13.12.2026");
    u.datSplat = QStringLiteral("27.12.2026");
    u.platba = QStringLiteral("Prevodom");
    u.variab = QStringLiteral("20260001");
    u.konst = QStringLiteral("0308");
    u.specif = QStringLiteral("12");
    u.polozky[1] = {"55", "Skrutka", "200", "ks", "12,5", "20", "0", "5"};
    u.polozky[2] = {"56", "Matica", "10", "ks", "1234,5", "10", "0", ""};
    u.inaMena = inaMena;
    u.dualne = true;
    u.euro = 25.5;
    u.kodMeny = QStringLiteral("CZK");
    u.datPlnenie = QStringLiteral("13.12.2026");
    u.poznamka = QStringLiteral("Ďakujeme");
    return u;
}
} // namespace

// Each test builds its own supplier file and program windows, and afterwards takes them down
// again.
class TestInvoicePage : public QObject {
    Q_OBJECT
    std::unique_ptr<TestFolders> folders;
    std::unique_ptr<ProgramWindows> windows;

    // The supplier file is written before the windows are created, so the windows start with that
    // supplier. pagePictureAtItsScale calls this again with empty values.
    void start(const QStringList& supplier) {
        folders = std::make_unique<TestFolders>();
        folders->writeSupplier(supplier);
        windows = std::make_unique<ProgramWindows>();
    }

private slots:
    void init() { start(sampleSupplier()); }
    // The windows go first, in reverse order of creation, while their folders still exist.
    void cleanup() {
        windows.reset();
        folders.reset();
    }

    // For each head control, the expected record has its position in units, its font, and the
    // control's own name as its text.
    void headShowsEachControlInItsPlace_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        const struct {
            const char* name;
            int x, y;
            const char* font;
        } places[] = {
            {"edDodavatel", 55, 70, "11b"},   {"edUlicaDod", 55, 90, "10"},
            {"edPscDod", 55, 108, "10"},      {"edMestoDod", 110, 108, "10"},
            {"edTelDod", 232, 135, "8"},      {"edIcoDod", 95, 135, "8"},
            {"edMobilDod", 232, 150, "8"},    {"edDicDod", 95, 150, "8"},
            {"edFaxDod", 232, 165, "8"},      {"edIcdphDod", 95, 165, "8"},
            {"edMailDod", 95, 180, "8"},      {"edWebDod", 232, 180, "8"},
            {"edSwiftDod", 260, 230, "8"},    {"edBankaDod", 100, 199, "9b"},
            {"edIbanDod", 100, 214, "9"},     {"edMenoOdb", 350, 70, "12b"},
            {"edUlicaOdb", 350, 90, "10"},    {"edPscOdb", 350, 108, "10"},
            {"edMestoOdb", 405, 108, "10"},   {"edIcoOdb", 390, 143, "9"},
            {"edDicOdb", 390, 160, "9"},      {"edIcdphOdb", 390, 178, "9"},
            {"edOdbDodat", 487, 143, "9"},    {"edUlicaOdbDodat", 487, 160, "9"},
            {"edPscOdbDodat", 487, 178, "9"}, {"edMestoOdbDodat", 535, 178, "9"},
            {"edTelefonOdb", 388, 209, "8"},  {"edMobilOdb", 388, 226, "8"},
            {"edFaxOdb", 388, 243, "8"},      {"edMailOdb", 388, 260, "8"},
            {"edBankaOdb", 520, 208, "8"},    {"edIbanOdb", 520, 226, "8"},
            {"edVariab", 385, 305, "9b"},     {"edKonst", 610, 288, "9b"},
            {"edSpecif", 610, 305, "9b"},
        };
        for (const auto& p : places)
            QTest::newRow(p.name)
                << QString::fromLatin1(p.name)
                << QStringLiteral("text %1,%2 %3 \"%4\"").arg(p.x).arg(p.y).arg(p.font, p.name);
    }
    // The control's text is set to its own name, so exactly one drawn line can match. On failure,
    // the lines that mention the name are printed.
    void headShowsEachControlInItsPlace() {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        auto* edit = fUdaje->findChild<QLineEdit*>(control);
        QVERIFY(edit);
        edit->setText(control);
        const QStringList drawn = nakresli().drawn;
        QVERIFY2(drawn.contains(expected), qPrintable(drawn.filter(control).join('\n')));
    }

    // These texts are built from several controls: "č. " before the number, account and bank code
    // joined by " / ", payment index 1 shown as "V hotovosti", the advance box changing the title,
    // and the two note lines at 13-unit steps.
    void headShowsTheComposedTexts() {
        fUdaje->edFaktura->setText("F-7");
        fUdaje->edDatVyst->setText("02.01.2024");
        fUdaje->edDatSplat->setText("16.01.2024");
        fUdaje->cbPlatba->setCurrentIndex(1);
        fUdaje->edUcetOdb->setText("123");
        fUdaje->edKodOdb->setText("0200");
        fUdaje->sgPoznamky->setCell(0, 1, "vložka 1/B");
        fUdaje->chbZalohova->setChecked(true);
        const RecordingCanvas c = nakresli();
        for (const QString& e :
             {QStringLiteral("text 50,20 14b \"Zálohová faktúra\""),
              QStringLiteral("text 580,22 12b \"č. F-7\""), QStringLiteral("text 160,288 9b \"02.01.2024\""),
              QStringLiteral("text 160,305 9b \"16.01.2024\""),
              QStringLiteral("text 385,288 9b \"V hotovosti\""),
              QStringLiteral("text 100,230 8 \"2612345678 / 1100\""),
              QStringLiteral("text 520,243 8 \"123 / 0200\""),
              QStringLiteral("text 55,250 7 \"Zapísaná v OR Bratislava I\""),
              QStringLiteral("text 55,263 7 \"vložka 1/B\"")})
            QVERIFY2(c.drawn.contains(e), qPrintable(e));
    }

    // Worked numbers: 2 × 10 gives a base of 20,00 € in the 5% row, because seDph10 is set to 5.
    // With 5% the total is 21, and at a rate of 1.1 in the other currency that is 23,10 USD.
    void bodyReadsRatesCurrencyAndNotes() {
        fUdaje->sgPolozky->setCell(stKod, 1, "K1");
        fUdaje->sgPolozky->setCell(stNazov, 1, "A");
        fUdaje->sgPolozky->setCell(stPocet, 1, "2");
        fUdaje->sgPolozky->setCell(stCena, 1, "10");
        fUdaje->sgPolozky->setCell(stDph, 1, "5");
        fUdaje->seDph10->setValue(5);
        fUdaje->cbMena->setCurrentIndex(4);
        fUdaje->chbDualne->setChecked(true);
        fUdaje->edEuro->setValue(1.1);
        fUdaje->edDatPlnenie->setText("15.01.2024");
        fUdaje->edPoznamka->setText("Ďakujeme");
        const RecordingCanvas c = nakresli();
        for (const QString& e : {QStringLiteral("text 60,498 7 \"5%\""),
                                 QStringLiteral("cell 105,498,195,508@497 7 \"20,00 €\""),
                                 QStringLiteral("cell 560,390,690,417@390 11 \"23,10 USD\""),
                                 QStringLiteral("text 210,545 8b \"15.01.2024\""),
                                 QStringLiteral("text 50,1013 8 \"*Poznámka: Ďakujeme\"")})
            QVERIFY2(c.drawn.contains(e), qPrintable(e));

        // With the other currency set to CZK, the same total of 21 moves to the bold column at 420
        // as 21,00 CZK.
        fUdaje->chbInaMena->setChecked(true);
        fUdaje->cbMena->setCurrentIndex(1);
        QVERIFY(nakresli().drawn.contains("cell 420,390,550,417@390 11b \"21,00 CZK\""));
    }

    // Row 3 has no price, and the drawing stops at row 2's price "x". So row 1 and the cells of
    // row 2 before that point get "0" in their empty count, rate and sixth-column cells. The last
    // column stays empty.
    void drawingFillsZerosWithoutMarkingAChange() {
        StringGrid* g = fUdaje->sgPolozky;
        const QStringList first = {"K1", "A", "", "ks", "5", "20", "", ""};
        const QStringList second = {"K2", "B", "", "ks", "x", "", "", ""};
        const QStringList third = {"K3", "C", "", "", "", "", "", ""};
        for (int c = 0; c < 8; ++c) {
            g->setCell(c, 1, first[c]);
            g->setCell(c, 2, second[c]);
            g->setCell(c, 3, third[c]);
        }
        // Cleared first, so the assertion at the end shows that the zero fill itself does not mark
        // a change.
        fUdaje->dataZmenene = false;
        // The second row's price stops the drawing; the zeros written up to there stay in the grid.
        QVERIFY_THROWS_EXCEPTION(ConversionError, nakresli());
        auto row = [g](int r) {
            QStringList cells;
            for (int c = 0; c < 8; ++c)
                cells << g->cell(c, r);
            return cells;
        };
        QCOMPARE(row(1), (QStringList{"K1", "A", "0", "ks", "5", "20", "0", ""}));
        QCOMPARE(row(2), (QStringList{"K2", "B", "0", "ks", "x", "0", "0", ""}));
        QCOMPARE(row(3), third);
        QVERIFY(!fUdaje->dataZmenene);
    }

    // The preview uses the print flags and the PDF uses the PDF flags. For example, "pdf, logo for
    // print only" has logoPdf false and podpisPdf true, so only the signature is drawn.
    void picturesFollowThePreferences_data() {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("logoTlac");
        QTest::addColumn<bool>("logoPdf");
        QTest::addColumn<bool>("podpisTlac");
        QTest::addColumn<bool>("podpisPdf");
        QTest::addColumn<QStringList>("pictures");
        const QString logo = QStringLiteral("picture 50,380,250,460 20x10");
        const QString podpis = QStringLiteral("picture 485,475,655,545 30x15");
        QTest::newRow("preview, logo for print only")
            << false << true << false << false << true << QStringList{logo};
        QTest::newRow("pdf, logo for print only")
            << true << true << false << false << true << QStringList{podpis};
        QTest::newRow("preview, both") << false << true << true << true << true << QStringList{logo, podpis};
        QTest::newRow("pdf, none") << true << true << false << true << false << QStringList();
    }
    // Both picture files are written fresh for each row. tlacDoPdf chooses which pair of
    // preference boxes applies.
    void picturesFollowThePreferences() {
        QFETCH(bool, pdf);
        QFETCH(bool, logoTlac);
        QFETCH(bool, logoPdf);
        QFETCH(bool, podpisTlac);
        QFETCH(bool, podpisPdf);
        QFETCH(QStringList, pictures);
        fUdaje->cestaLogo = folders->inProgram("logo.png");
        fUdaje->cestaPodpis = folders->inProgram("podpis.png");
        writePicture(fUdaje->cestaLogo, Qt::red, {20, 10});
        writePicture(fUdaje->cestaPodpis, Qt::red, {30, 15});
        fNastavene->chbLogoTlac->setChecked(logoTlac);
        fNastavene->chbLogoPDF->setChecked(logoPdf);
        fNastavene->chbPodpisTlac->setChecked(podpisTlac);
        fNastavene->chbPodpisPDF->setChecked(podpisPdf);
        fUdaje->tlacDoPdf = pdf;
        const RecordingCanvas c = nakresli();
        QCOMPARE(c.ofKind("picture"), pictures);
        // The pictures come last and cover what lies under them.
        QCOMPARE(c.drawn.mid(c.drawn.size() - pictures.size()), pictures);
    }

    // The picture size in the record follows the file on disk between drawings, 20x10 then 40x20.
    // This shows the file is read again each time. The ScriptedDialogs expects no dialog.
    void picturesAreLoadedAtEveryDrawing() {
        ScriptedDialogs dlg;
        fUdaje->cestaLogo = folders->inProgram("logo.png");
        fNastavene->chbLogoTlac->setChecked(true);
        writePicture(fUdaje->cestaLogo, Qt::red, {20, 10});
        QCOMPARE(nakresli().ofKind("picture"), QStringList{"picture 50,380,250,460 20x10"});
        writePicture(fUdaje->cestaLogo, Qt::red, {40, 20});
        QCOMPARE(nakresli().ofKind("picture"), QStringList{"picture 50,380,250,460 40x20"});
        // A file that is gone is left out without a word.
        QVERIFY(QFile::remove(fUdaje->cestaLogo));
        QCOMPARE(nakresli().ofKind("picture"), QStringList());
        VERIFY_DIALOGS(*dlg);
    }

    // A file that is not a picture produces one error report naming logo.png. The drawing ends at
    // the bottom line at 1034, which was already recorded before the logo's turn.
    void unreadablePictureStopsTheDrawing() {
        ScriptedDialogs dlg;
        dlg->errorReport("logo.png");
        fUdaje->cestaLogo = folders->inProgram("logo.png");
        fNastavene->chbLogoTlac->setChecked(true);
        TestFolders::write(fUdaje->cestaLogo, "no picture");
        RecordingCanvas c;
        errors::run([&] { fUdaje->kresliFakturu(c); });
        VERIFY_DIALOGS(*dlg);
        QCOMPARE(c.drawn.last(), "line 50,1034,700,1034 pen1");
    }

    // Sizes are the 760 by 1100 unit page mapped by s. For example, 760 × 1.178 = 895.3 gives 895,
    // and 1100 × 1.178 = 1295.8 gives 1296. thin and thick are the border widths in pixels.
    void pagePictureAtItsScale_data() {
        QTest::addColumn<float>("s");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("thin");
        QTest::addColumn<int>("thick");
        QTest::newRow("preview") << 1.0f << QSize(760, 1100) << 1 << 3;
        QTest::newRow("pdf") << 1.178f << QSize(895, 1296) << 1 << 4;
        QTest::newRow("1.5") << 1.5f << QSize(1140, 1650) << 2 << 4;
    }
    // The program restarts with 22 empty supplier values, so no text crosses the box edges that
    // tmave counts.
    void pagePictureAtItsScale() {
        // An empty supplier leaves the box edges clear of texts.
        cleanup();
        start(QStringList(22, QString()));
        QFETCH(float, s);
        QFETCH(QSize, size);
        QFETCH(int, thin);
        QFETCH(int, thick);
        fUdaje->kresliFakturu(s);
        const QImage& page = fNahlad->Platno->picture();
        QCOMPARE(page.size(), size);
        QCOMPARE(fNahlad->Platno->size(), size);
        const PageScale m{s, s, s};
        // A point in the left margin, at 20 units, stays white.
        QCOMPARE(page.pixel(m.mapX(20), m.mapY(600)), qRgb(255, 255, 255));
        QCOMPARE(tmave(page, m.mapX(300), m.mapY(60)), thin);  // supplier box
        QCOMPARE(tmave(page, m.mapX(600), m.mapY(60)), thick); // customer box
    }

    // Whatever the scale, a label ends before its value's white cell begins, texts on one line
    // keep apart, and no cell cuts its text.
    void textsKeepApartAtEveryScale_data() {
        // Five scales times two currencies gives ten rows.
        QTest::addColumn<float>("s");
        QTest::addColumn<bool>("inaMena");
        for (float s : {1.0f, 1.178f, 1.2f, 1.44f, 1.5f})
            for (bool inaMena : {false, true})
                QTest::addRow("%g %s", double(s), inaMena ? "CZK" : "euro") << s << inaMena;
    }
    // Every pair is checked once, the earlier text's ink against the later text's whole footprint,
    // and only when both have the same text top. Every clipped cell text is also reported, with
    // its pixel counts.
    void textsKeepApartAtEveryScale() {
        QFETCH(float, s);
        QFETCH(bool, inaMena);
        UdajeStrany u = plnaStrana(inaMena);
        Stopy c(s);
        kresliStranu(c, u);
        QStringList zrazky;
        for (qsizetype i = 0; i < c.stopy.size(); ++i) {
            const auto& a = c.stopy[i];
            // celych is -1 for plain text, so only cell texts take part in the clipping check.
            if (a.celych >= 0 && a.bodov != a.celych)
                zrazky << QStringLiteral("\"%1\" cut: %2 of %3").arg(a.text).arg(a.bodov).arg(a.celych);
            for (qsizetype j = i + 1; j < c.stopy.size(); ++j) {
                const auto& b = c.stopy[j];
                if (a.y == b.y && a.atrament.intersects(b.plocha))
                    zrazky << QStringLiteral("\"%1\" under \"%2\"").arg(a.text, b.text);
            }
        }
        QVERIFY2(zrazky.isEmpty(), qPrintable(zrazky.join(QStringLiteral("; "))));
    }

    // Restarts with an empty supplier so the box's right edge at row 360 is not covered by text.
    void halfUnitsRoundToEvenOnThePicture() {
        cleanup();
        start(QStringList(22, QString()));
        fUdaje->kresliFakturu(1.5f);
        const QImage& page = fNahlad->Platno->picture();
        // The supplier box's right edge, 335 units, is 502.5 pixels: it ends before pixel 502,
        // where rounding halves away from zero would have put it.
        const int y = 360;
        // Pixels 500 and 501 form the 1.5 × 1 = 2-pixel-wide edge that ends at 502.5.
        QCOMPARE(qGray(page.pixel(500, y)) < 128, true);
        QCOMPARE(qGray(page.pixel(501, y)) < 128, true);
        // Pixel 502 is white, which shows that 502.5 rounded down to the even 502 as the end and
        // not up to 503.
        QCOMPARE(page.pixel(502, y), qRgb(255, 255, 255));
    }
};

// Builds the application object and runs every slot of TestInvoicePage.
QTEST_MAIN(TestInvoicePage)
#include "test_invoicepage.moc"
