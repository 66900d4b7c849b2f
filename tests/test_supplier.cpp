// The supplier-details window and dodavatel.ini: what it reads and writes, its three commands, its
// pictures, and files that are damaged or cannot be read or written.
#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "editor/uFaktura.h"
#include "platform/filenameedit.h"
#include "platform/picturepreview.h"
#include "settings/uDodavatel.h"
#include "support/dialogscript.h"
#include "support/environment.h"
#include "support/userinput.h"

#include <sys/stat.h>

using dialogs::Kind;

namespace {

// The fifteen edits of lines 1 to 15, by name, in the order of the file's lines.
const char* const edits[] = {"edDodavatel", "edUlicaDod", "edPscDod", "edMestoDod", "edTelDod",
                             "edIcoDod",    "edMobilDod", "edDicDod", "edFaxDod",   "edMailDod",
                             "edBankaDod",  "edUcetDod",  "edKodDod", "edIcdphDod", "edWebDod"};

// The supplier file's name. Each helper here that reads, writes or removes the file joins it to
// the program folder through TestFolders::inProgram.
QString dod() {
    return QStringLiteral("dodavatel.ini");
}

// A picture of one colour in the program folder; returns its full path.
QString picture(const TestFolders& f, const QString& name, QColor colour, QSize size = {300, 120}) {
    // The file is written anew on every call, so a test can repaint a picture already named in
    // dodavatel.ini and the window must read it again. The default 300 by 120 picture is larger
    // than the 200 by 80 logo box it is shown in.
    const QString path = f.inProgram(name);
    writePicture(path, colour, size);
    return path;
}

// The colour in the middle of a picture box, or an invalid colour when it shows nothing.
QColor shown(const QLabel* box) {
    // The middle pixel is sampled so that borders and scaling at the edges do not matter. A box
    // that shows nothing gives an invalid QColor, which no compared colour equals.
    const QPixmap p = box->pixmap();
    if (p.isNull()) return {};
    return p.toImage().pixelColor(p.width() / 2, p.height() / 2);
}

// A complete dodavatel.ini with diacritics, a non-payer, and pictures that exist.
QStringList fullLines(const TestFolders& f) {
    // The 22 lines in file order: indices 0 to 14 match `edits`, 15 and 16 are the two note rows,
    // 17 the non-payer line, 18 and 19 IBAN and SWIFT, 20 and 21 the logo and signature paths.
    // Each call writes both pictures again.
    return {QStringLiteral("Ďateľ & syn, s. r. o."),
            QStringLiteral("Škultétyho 7"),
            QStringLiteral("040 01"),
            QStringLiteral("Košice"),
            QStringLiteral("055/622 11 22"),
            QStringLiteral("36555666"),
            QStringLiteral("0911 222 333"),
            QStringLiteral("2021555666"),
            QStringLiteral("055/622 11 23"),
            QStringLiteral("obchod@datel.sk"),
            QStringLiteral("Slovenská sporiteľňa"),
            QStringLiteral("000000-123456789"),
            QStringLiteral("0900"),
            QStringLiteral("SK2021555666"),
            QStringLiteral("www.datel.sk"),
            QStringLiteral("Zapísaná v OR Okresného súdu Košice I"),
            QStringLiteral("oddiel Sro, vložka č. 4711/V"),
            QStringLiteral("Neplatca_DPH"),
            QStringLiteral("SK89 0900 0000 0001 2345 6789"),
            QStringLiteral("GIBASKBX"),
            picture(f, QStringLiteral("logo.png"), Qt::red),
            picture(f, QStringLiteral("podpis.png"), Qt::blue, {300, 100})};
}

// The file as raw bytes, so that saves are checked byte for byte against supplierBytes.
QByteArray fileBytes(const TestFolders& f) {
    return TestFolders::read(f.inProgram(dod()));
}

// The confirmation with OK and Cancel that the save button brings; commands() scripts it only for
// "save" and uses expectChangedQuestion for every other command.
void expectSaveQuestion(DialogScript& d, dialogs::Button answer) {
    d.message(QStringLiteral("ZORVAN"), QStringLiteral("Skutočne chcete zmeny uložiť?"), Kind::Confirmation,
              dialogs::Ok | dialogs::Cancel, answer);
}

// The confirmation that copying, Exit or Escape brings after a change. The same text appears
// whether the answer then saves or not.
void expectChangedQuestion(DialogScript& d, dialogs::Button answer) {
    d.message(QStringLiteral("ZORVAN"), QStringLiteral("Osobné údaje boli zmenené! Chcete zmeny uložiť?"),
              Kind::Confirmation, dialogs::Ok | dialogs::Cancel, answer);
}

// "loga" or "podpisu".
void expectPictureMessage(DialogScript& d, const QString& which) {
    // An error with a single OK; `which` is put between the quotes. At opening it comes once for
    // the logo path and then once for the signature path.
    d.message(QStringLiteral("ZORVAN"), QStringLiteral("Neplatná cesta k obrázku \"%1\"!").arg(which),
              Kind::Error, dialogs::Ok, dialogs::Ok);
}

// A program whose dodavatel.ini holds the given bytes (none: no file, and the start greets).
struct Program : StartedProgram {
    // An empty `file` is the default; it means no dodavatel.ini, and the start then shows the
    // greeting, which must be scripted in its place.
    explicit Program(const std::function<QByteArray(TestFolders&)>& file = {})
        : StartedProgram([&](TestFolders& f, DialogScript& d) {
              // Removed first, so that only `file` decides whether the start finds a file.
              QFile::remove(f.inProgram(dod()));
              if (file)
                  TestFolders::write(f.inProgram(dod()), file(f));
              else
                  expectGreeting(d);
          }) {
        // The main window holds the menu entry that inWindow triggers and the invoice fields that
        // copying fills.
        fUdaje->show();
    }
};

// Opens the window from the menu entry and plays the user in it, the window shown and active;
// `inside` scripts the dialogs the user meets there. Returns whether the window was shown.
bool inWindow(Program& p, const std::function<void(TfDodavatel&)>& user,
              const std::function<void(DialogScript&)>& inside = {}) {
    // Set inside the window's handler, so it tells whether the dialog was ever shown.
    bool opened = false;
    // The handler is registered before the menu entry fires. It plays the user and hands the
    // dialog's result back as the dialog's outcome.
    p.dlg->window(QStringLiteral("fDodavatel"), [&](QDialog& d) {
        opened = true;
        d.show();
        d.activateWindow();
        // Key presses go to the active window, so a window that never becomes active is reported,
        // but the test goes on.
        if (!QTest::qWaitForWindowActive(&d)) qWarning("the supplier window did not become active");
        user(static_cast<TfDodavatel&>(d));
        return d.result();
    });
    // The dialogs met inside the window are scripted after the window itself and before the
    // trigger, so they belong to the run the trigger starts.
    if (inside) inside(*p.dlg);
    fUdaje->MenuItem13->trigger();
    // When the window never opened, the script's problems say which dialog came instead.
    if (!opened) qWarning("%s", qPrintable(p.dlg->problems()));
    return opened;
}

// The user double-clicks a cell of the notes grid; returns the cell editor it opens.
QLineEdit* openNote(StringGrid* grid, int row) {
    // The cell's centre in viewport coordinates, where the mouse events below are sent.
    const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
    // A double click comes as a click and then the second press as a double click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The second press, which the grid takes as the double click that opens the cell editor.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    // Ends the second press, so the viewport is not left with a button held down.
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    // The cell editor is a QLineEdit inside the viewport. The result is null when no editor
    // opened, and callers check for that.
    return grid->viewport()->findChild<QLineEdit*>();
}

// The user types into a cell of the notes grid and ends the edit with Enter.
void typeNote(StringGrid* grid, int row, const QString& text) {
    // Without an editor nothing is typed; the comparison of the saved note then fails.
    QLineEdit* editor = openNote(grid, row);
    if (!editor) return;
    // Selecting all makes the typed text replace the cell's text rather than add to it.
    editor->selectAll();
    type(editor, text);
    // Return commits the editor's text to the grid.
    press(editor, Qt::Key_Return);
}

// Pasting brings characters such as line breaks that typing cannot put into a line edit.
void pasteInto(QWidget* w, const QString& text) {
    QApplication::clipboard()->setText(text);
    // Focus first, so that Ctrl+V reaches this widget.
    w->setFocus();
    press(w, Qt::Key_V, Qt::ControlModifier);
}

// Bitwise CRC-32 in the reflected form that PNG chunks carry, one bit per step with no lookup
// table.
QByteArray crc32(const QByteArray& bytes) {
    // The register starts with all ones, as the checksum requires.
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        // Each byte enters the low eight bits of the register.
        c ^= quint8(ch);
        // For each bit, `0u - (c & 1u)` is all ones when the low bit is 1 and zero otherwise. The
        // polynomial is therefore XORed in only after a 1 is shifted out; for example c = 3 gives
        // 1 ^ 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    // The final inversion completes the checksum.
    c ^= 0xFFFFFFFFu;
    // The four checksum bytes, most significant first, as PNG stores them.
    QByteArray out(4, '\0');
    qToBigEndian(c, out.data());
    return out;
}

// The length counts only `data`. Type and data follow it, and then the CRC of type and data
// together.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray size(4, '\0');
    qToBigEndian(quint32(data.size()), size.data());
    return size + type + data + crc32(type + data);
}

// A valid black-and-white PNG of the given size: small on disk and even decoded, but far more
// pixels than a logo ever has.
QByteArray hugePng(quint32 width, quint32 height) {
    // The 13-byte IHDR: width, then height, both big-endian. The zeros left after bit depth and
    // colour type select compression, filter and interlace method 0.
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 1; // bit depth
    header[9] = 0; // grey
    // Each scanline is one filter byte (0, none) followed by the packed bits. For a width of 5000
    // that is 1 + 625 = 626 bytes.
    const QByteArray row = QByteArray(1 + int((width + 7) / 8), '\0');
    // The rows are all zeros, so 4000 of them (about 2.5 MB) compress to very little. qCompress
    // puts a 4-byte length before its zlib stream, and mid(4) drops it.
    const QByteArray pixels = qCompress(row.repeated(int(height)), 9).mid(4); // zlib stream
    // The signature, then the header, the pixel data and an empty IEND chunk.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) +
           pngChunk("IEND", {});
}

} // namespace

// Each slot starts its own Program and reaches the supplier window only through the main window's
// menu entry, as a user would.
class TestSupplier : public QObject {
    Q_OBJECT
private slots:
    // Every line reaches its control; saving writes exactly the 22 lines back with the edit, and
    // the next opening, a new window, shows what the first one saved.
    void linesRoundTripAndASecondOpeningShowsTheSavedFile() {
        // Filled while the program starts, because fullLines writes the pictures into that run's
        // folders.
        QStringList lines;
        Program p([&](TestFolders& f) {
            lines = fullLines(f);
            // The extra line must not reach any control. The save is compared with
            // supplierBytes(lines) alone, so writing drops it.
            return supplierBytes(lines) + "a 23rd line is ignored\r\n";
        });
        // A guarded pointer, to see whether the window is deleted once it closes.
        QPointer<TfDodavatel> first;
        const auto saveOk = [](DialogScript& d) { expectSaveQuestion(d, dialogs::Ok); };
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                first = &w;
                // While it is open, the global fDodavatel points at the shown window, and the
                // invoice window is its parent.
                QCOMPARE(fDodavatel, &w);
                QCOMPARE(w.parentWidget(), fUdaje);
                QCOMPARE(w.windowTitle(), QStringLiteral("Osobné údaje dodávateľa"));
                for (int i = 0; i < 15; ++i)
                    QCOMPARE(w.findChild<QLineEdit*>(QLatin1String(edits[i]))->text(), lines[i]);
                QCOMPARE(w.sgPoznamky->cell(0, 0), lines[15]);
                QCOMPARE(w.sgPoznamky->cell(0, 1), lines[16]);
                QVERIFY(w.chbNeDph->isChecked());
                QCOMPARE(w.edIbanDod->text(), lines[18]);
                QCOMPARE(w.edSwiftDod->text(), lines[19]);
                QCOMPARE(w.fnedLogo->text(), lines[20]);
                QCOMPARE(w.fnedPodpis->text(), lines[21]);
                QCOMPARE(shown(w.imgLogo), QColor(Qt::red));
                QCOMPARE(shown(w.imgPodpis), QColor(Qt::blue));
                // The boxes keep their size whatever the picture's size, 300 by 120 for the logo
                // and 300 by 100 for the signature.
                QCOMPARE(w.imgLogo->size(), QSize(200, 80));
                QCOMPARE(w.imgPodpis->size(), QSize(200, 70));
                // Filling the controls from the file does not count as a change.
                QVERIFY(!w.zmenaUdajov);

                // The city is index 3, edMestoDod in `edits`.
                retype(w.edMestoDod, QStringLiteral("Prešov"));
                QTest::mouseClick(w.btUlozit, Qt::LeftButton);
                // Saving keeps the window open and clears the change mark, so the Exit that
                // follows asks nothing and one scripted question is enough.
                QVERIFY(w.isVisible());
                QVERIFY(!w.zmenaUdajov);
                QTest::mouseClick(w.btCancel, Qt::LeftButton); // saved: nothing to ask
            },
            saveOk));
        VERIFY_DIALOGS(*p.dlg);
        // The window is deleted once closed, and the global pointer is cleared with it.
        QVERIFY(first.isNull()); // released once closed
        QVERIFY(!fDodavatel);
        lines[3] = QStringLiteral("Prešov");
        // The file now equals the edited 22 lines exactly: the 23rd line is gone and the new city
        // is in place.
        QCOMPARE(fileBytes(p.folders), supplierBytes(lines));

        // A second opening makes a new window, which shows what the first one saved.
        QVERIFY(inWindow(p, [&](TfDodavatel& w) {
            QCOMPARE(w.edMestoDod->text(), QStringLiteral("Prešov"));
            QCOMPARE(w.edDodavatel->text(), lines[0]);
            w.close();
        }));
        VERIFY_DIALOGS(*p.dlg);
    }

    // Only "Neplatca_DPH" byte for byte checks the box; saving writes the box's state back.
    void nonPayerLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("checked");
        // Only the exact spelling checks the box. Another letter case, a trailing blank or an
        // empty line leaves it unchecked.
        QTest::newRow("non-payer") << "Neplatca_DPH" << true;
        QTest::newRow("payer") << "Platca_DPH" << false;
        QTest::newRow("other letter case") << "neplatca_dph" << false;
        QTest::newRow("trailing blank") << "Neplatca_DPH " << false;
        QTest::newRow("empty") << "" << false;
    }
    void nonPayerLine() {
        QFETCH(QString, line);
        QFETCH(bool, checked);
        QStringList lines;
        Program p([&](TestFolders& f) {
            lines = fullLines(f);
            // Index 17 is the non-payer line.
            lines[17] = line;
            return supplierBytes(lines);
        });
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                QCOMPARE(w.chbNeDph->isChecked(), checked);
                QTest::mouseClick(w.btUlozit, Qt::LeftButton);
                w.close();
            },
            [](DialogScript& d) { expectSaveQuestion(d, dialogs::Ok); }));
        VERIFY_DIALOGS(*p.dlg);
        // Saving writes one of the two fixed spellings, so any unrecognised line is written back
        // as "Platca_DPH".
        lines[17] = checked ? QStringLiteral("Neplatca_DPH") : QStringLiteral("Platca_DPH");
        QCOMPARE(fileBytes(p.folders), supplierBytes(lines));
    }

    // Without dodavatel.ini the window opens empty and says nothing; saving writes 22 lines.
    void missingFileGivesAnEmptyWindow() {
        Program p;
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                // With no file, every line edit opens empty, the path edits included.
                for (const QLineEdit* e : w.findChildren<QLineEdit*>())
                    QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
                QVERIFY(w.sgPoznamky->cell(0, 0).isEmpty() && w.sgPoznamky->cell(0, 1).isEmpty());
                QVERIFY(!w.chbNeDph->isChecked());
                QVERIFY(w.imgLogo->pixmap().isNull());
                QTest::mouseClick(w.btUlozit, Qt::LeftButton);
                w.close();
            },
            [](DialogScript& d) { expectSaveQuestion(d, dialogs::Ok); }));
        VERIFY_DIALOGS(*p.dlg);
        // 22 empty lines; only the non-payer line has a value, because the unchecked box is
        // written as "Platca_DPH".
        QStringList expected(22);
        expected[17] = QStringLiteral("Platca_DPH");
        QCOMPARE(fileBytes(p.folders), supplierBytes(expected));
    }

    // The three buttons, Escape and the close box, after each kind of edit: what is asked, what is
    // saved, what reaches the invoice, and whether the window closes.
    void commands_data() {
        // What the user changes first: nothing, a typed street, a typed note or a click on the
        // non-payer box.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("command");
        // The answer given to the question. NoButton means the command must ask nothing, and no
        // question is scripted.
        QTest::addColumn<int>("answer"); // to the question; NoButton: no question
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("closes");
        // The answers are stored as int in the table and cast back to dialogs::Button in
        // `question`.
        const int none = dialogs::NoButton, ok = dialogs::Ok, cancel = dialogs::Cancel;
        QTest::newRow("save unchanged, OK") << ""
                                            << "save" << ok << true << false << false;
        QTest::newRow("save unchanged, Cancel") << ""
                                                << "save" << cancel << false << false << false;
        QTest::newRow("save typed, OK") << "typed"
                                        << "save" << ok << true << false << false;
        QTest::newRow("copy typed, OK") << "typed"
                                        << "copy" << ok << true << true << true;
        QTest::newRow("copy typed, Cancel") << "typed"
                                            << "copy" << cancel << false << true << true;
        // An unchanged copy asks nothing and does not save, yet it still fills the invoice and
        // closes the window.
        QTest::newRow("copy unchanged") << ""
                                        << "copy" << none << false << true << true;
        QTest::newRow("copy after a note, Cancel") << "note"
                                                   << "copy" << cancel << false << true << true;
        QTest::newRow("exit typed, OK") << "typed"
                                        << "exit" << ok << true << false << true;
        // Cancel at Exit closes the window without saving; Cancel at a copy still copies.
        QTest::newRow("exit typed, Cancel") << "typed"
                                            << "exit" << cancel << false << false << true;
        QTest::newRow("exit after the non-payer box, OK") << "box"
                                                          << "exit" << ok << true << false << true;
        QTest::newRow("exit after a note, OK") << "note"
                                               << "exit" << ok << true << false << true;
        QTest::newRow("exit unchanged") << ""
                                        << "exit" << none << false << false << true;
        QTest::newRow("Escape typed, Cancel") << "typed"
                                              << "escape" << cancel << false << false << true;
        // The close box asks nothing, even after an edit, and saves nothing.
        QTest::newRow("close box typed") << "typed"
                                         << "close box" << none << false << false << true;
    }
    void commands() {
        QFETCH(QString, edit);
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, copied);
        QFETCH(bool, closes);
        QStringList lines;
        // A 23rd line shows whether the file was written again, also when nothing changed.
        Program p([&](TestFolders& f) {
            lines = fullLines(f);
            lines[17] = QStringLiteral("Platca_DPH");
            // The 23rd line shows whether the file was written at all: each save writes only 22
            // lines, and an unwritten file still ends with it.
            return supplierBytes(lines) + "23\r\n";
        });
        const QByteArray before = fileBytes(p.folders);
        // Marker values in the invoice show whether the copy reached the invoice. The change flag
        // is cleared so that only the copy can set it.
        fUdaje->edUlicaDod->setText(QStringLiteral("v faktúre"));
        fUdaje->sgPoznamky->setCell(0, 1, QStringLiteral("v faktúre"));
        fUdaje->dataZmenene = false;

        const auto question = [&](DialogScript& d) {
            // Rows with NoButton script no question, so any question shown would be unexpected.
            if (answer == dialogs::NoButton) return;
            if (command == "save")
                expectSaveQuestion(d, dialogs::Button(answer));
            else
                expectChangedQuestion(d, dialogs::Button(answer));
        };
        bool open = false;
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                if (edit == "typed") retype(w.edUlicaDod, QStringLiteral("Nová 5"));
                if (edit == "note") typeNote(w.sgPoznamky, 1, QStringLiteral("Nová 5"));
                if (edit == "box")
                    QTest::mouseClick(w.chbNeDph, Qt::LeftButton, {}, QPoint(4, w.chbNeDph->height() / 2));
                // Each of the three edits marks the window changed; no edit leaves it unmarked.
                QCOMPARE(w.zmenaUdajov, !edit.isEmpty());
                if (command == "save") QTest::mouseClick(w.btUlozit, Qt::LeftButton);
                if (command == "copy") QTest::mouseClick(w.btOK, Qt::LeftButton);
                if (command == "exit") QTest::mouseClick(w.btCancel, Qt::LeftButton);
                if (command == "escape") press(&w, Qt::Key_Escape);
                if (command == "close box") w.close();
                // Whether the command closed the window is recorded first. A window still open is
                // then closed so the run can end.
                open = w.isVisible();
                if (open) w.close();
            },
            question));
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(open, !closes);

        QStringList edited = lines;
        // The expected file by line index: street 1, second note 16, non-payer 17.
        if (edit == "typed") edited[1] = QStringLiteral("Nová 5");
        if (edit == "note") edited[16] = QStringLiteral("Nová 5");
        if (edit == "box") edited[17] = QStringLiteral("Neplatca_DPH");
        QCOMPARE(fileBytes(p.folders), saved ? supplierBytes(edited) : before);
        // The invoice keeps its markers unless the command copied.
        QCOMPARE(fUdaje->edUlicaDod->text(), copied ? edited[1] : QStringLiteral("v faktúre"));
        QCOMPARE(fUdaje->sgPoznamky->cell(0, 1), copied ? edited[16] : QStringLiteral("v faktúre"));
        QCOMPARE(fUdaje->dataZmenene, copied);
    }

    // " Zapísať do faktúry" fills the supplier block in the order of the file's lines through the
    // editor's own change handlers, then sets the picture paths.
    void copyFollowsTheLinesThroughTheEditorsHandlers() {
        // There is no file at start, so the start greets. The file is written afterwards, so only
        // the window reads it.
        Program p; // no file at start: the editor's supplier block is empty
        const QStringList lines = fullLines(p.folders);
        TestFolders::write(p.folders.inProgram(dod()), supplierBytes(lines));
        QStringList order;
        QStringList notesWhenIban;
        QString logoWhenBic = QStringLiteral("-");
        QList<QObject*> watched;
        for (const char* name : edits)
            watched << fUdaje->findChild<QLineEdit*>(QLatin1String(name));
        watched << fUdaje->chbNeDph << fUdaje->edIbanDod << fUdaje->edSwiftDod;
        for (QObject* o : watched) {
            // `o` is captured by value, since each connection must name its own control.
            auto record = [&, o] {
                order << o->objectName();
                // The notes are read when the IBAN changes, to show that they were copied before
                // it.
                if (o == fUdaje->edIbanDod)
                    notesWhenIban = {fUdaje->sgPoznamky->cell(0, 0), fUdaje->sgPoznamky->cell(0, 1)};
                // The logo path is read when the SWIFT edit changes, to show that the paths are
                // set only after the last edit.
                if (o == fUdaje->edSwiftDod) logoWhenBic = fUdaje->cestaLogo;
            };
            // Edits report through textChanged and the check box through toggled. The box goes
            // from unchecked to checked because the file's line says non-payer.
            if (auto* e = qobject_cast<QLineEdit*>(o))
                connect(e, &QLineEdit::textChanged, this, record);
            else
                connect(fUdaje->chbNeDph, &QCheckBox::toggled, this, record);
        }
        // The VAT rates start enabled, so disabled rates afterwards show that the box's handler
        // ran.
        QVERIFY(fUdaje->pDPH->isEnabled());
        QVERIFY(!fUdaje->dataZmenene);
        // An unchanged copy asks nothing, so nothing is scripted inside the window.
        QVERIFY(inWindow(p, [](TfDodavatel& w) { QTest::mouseClick(w.btOK, Qt::LeftButton); }));
        VERIFY_DIALOGS(*p.dlg);

        QStringList expectedOrder;
        for (const char* name : edits)
            expectedOrder << QLatin1String(name);
        expectedOrder << "chbNeDph"
                      << "edIbanDod"
                      << "edSwiftDod";
        QCOMPARE(order, expectedOrder);
        QCOMPARE(notesWhenIban, lines.mid(15, 2));
        // logoWhenBic starts as "-", so a SWIFT handler that never ran does not pass as an empty
        // path.
        QCOMPARE(logoWhenBic, QString());
        QCOMPARE(fUdaje->cestaLogo, lines[20]);
        QCOMPARE(fUdaje->cestaPodpis, lines[21]);
        QVERIFY(!fUdaje->pDPH->isEnabled()); // the non-payer's box disabled the VAT rates
        QVERIFY(fUdaje->dataZmenene);
    }

    // A note line changed alone marks the invoice changed when it is copied; a copy that changes
    // nothing leaves the invoice as it was.
    void copiedNoteMarksTheInvoiceChanged_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("note");
        QTest::newRow("first line changed") << 0 << "Zapísaný v OR";
        QTest::newRow("second line changed") << 1 << "Oddiel Sro";
        // Row -1 edits nothing: no question is scripted and the invoice must stay unmarked.
        QTest::newRow("nothing changed") << -1 << "";
    }
    void copiedNoteMarksTheInvoiceChanged() {
        QFETCH(int, row);
        QFETCH(QString, note);
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        QVERIFY(!fUdaje->dataZmenene);
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                // Only an edited note makes the copy ask; Cancel copies without saving.
                if (row >= 0) typeNote(w.sgPoznamky, row, note);
                QTest::mouseClick(w.btOK, Qt::LeftButton);
            },
            [&](DialogScript& d) {
                if (row >= 0) expectChangedQuestion(d, dialogs::Cancel);
            }));
        VERIFY_DIALOGS(*p.dlg);
        if (row >= 0) QCOMPARE(fUdaje->sgPoznamky->cell(0, row), note);
        QCOMPARE(fUdaje->dataZmenene, row >= 0);
    }

    // A line break pasted into a value is written as a blank: the later lines keep their places.
    void lineBreakInAValueIsWrittenAsABlank_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("line");
        QTest::newRow("street") << "edUlicaDod" << 1;
        QTest::newRow("note") << "sgPoznamky" << 15;
    }
    void lineBreakInAValueIsWrittenAsABlank() {
        QFETCH(QString, where);
        QFETCH(int, line);
        QStringList lines;
        Program p([&](TestFolders& f) {
            lines = fullLines(f);
            return supplierBytes(lines);
        });
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                const bool note = where == "sgPoznamky";
                // A note is pasted into the grid's cell editor, a field into its own line edit.
                QLineEdit* e = note ? openNote(w.sgPoznamky, 0) : w.findChild<QLineEdit*>(where);
                QVERIFY(e);
                e->selectAll();
                pasteInto(e, QStringLiteral("Hlavná\r\n12"));
                // The line edit keeps both break characters until the save.
                QCOMPARE(e->text(), QStringLiteral("Hlavná\r\n12"));
                // Return commits the note before the save reads the grid.
                if (note) press(e, Qt::Key_Return);
                QTest::mouseClick(w.btUlozit, Qt::LeftButton);
                w.close();
            },
            [](DialogScript& d) { expectSaveQuestion(d, dialogs::Ok); }));
        VERIFY_DIALOGS(*p.dlg);
        // CR and LF each become one blank, so the value stays on one line and every later line
        // keeps its index.
        lines[line] = QStringLiteral("Hlavná  12");
        QCOMPARE(fileBytes(p.folders), supplierBytes(lines));
    }

    // What the picture paths name when the window opens: only a picture shows; anything else gets
    // the path's message before the window shows, and the window still opens.
    void picturePathsAtOpening_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture") << "picture" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("text file") << "text" << false;
        QTest::newRow("damaged picture") << "damaged" << false;
        QTest::newRow("oversized picture") << "huge" << false;
        QTest::newRow("FIFO") << "fifo" << false;
    }
    void picturePathsAtOpening() {
        QFETCH(QString, what);
        QFETCH(bool, picture);
        Program p([&](TestFolders& f) {
            QStringList lines = fullLines(f);
            // The bytes of a valid PNG, taken from the logo that fullLines wrote.
            QByteArray png = TestFolders::read(lines[20]);
            for (int line : {20, 21}) {
                // Both path lines name files whose content depends on the row; index 20 is the
                // logo and 21 the signature.
                const QString path = f.inProgram(QStringLiteral("obrazok%1.png").arg(line));
                lines[line] = path;
                if (what == "picture") placeUnder(path, Under::Bytes, png);
                if (what == "folder") placeUnder(path, Under::Folder);
                if (what == "text") placeUnder(path, Under::Bytes, "Toto nie je obrázok.\r\n");
                // The first half of a valid PNG.
                if (what == "damaged") placeUnder(path, Under::Bytes, png.left(png.size() / 2));
                // A PNG that is small on disk but 5000 by 4000, 20 million pixels.
                if (what == "huge") placeUnder(path, Under::Bytes, hugePng(5000, 4000));
                if (what == "fifo") placeUnder(path, Under::Fifo);
            }
            return supplierBytes(lines);
        });
        // For each non-picture the logo's message comes, then the signature's, before the window
        // itself shows.
        if (!picture) {
            expectPictureMessage(*p.dlg, QStringLiteral("loga"));
            expectPictureMessage(*p.dlg, QStringLiteral("podpisu"));
        }
        QVERIFY(inWindow(p, [&](TfDodavatel& w) {
            QCOMPARE(w.imgLogo->pixmap().isNull(), !picture);
            QCOMPARE(w.imgPodpis->pixmap().isNull(), !picture);
            // A rejected path at opening does not mark the window changed.
            QVERIFY(!w.zmenaUdajov);
            w.close();
        }));
        VERIFY_DIALOGS(*p.dlg);
    }

    // The button beside a path opens the picture dialog. A new file shows and counts as a change;
    // the file already set is read again from disk without counting as one; Cancel does nothing.
    void choosingAPicture_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("choice");
        for (const char* group : {"logo", "signature"}) {
            QTest::addRow("%s: another file", group) << group << "other";
            QTest::addRow("%s: the same file, changed on disk", group) << group << "same";
            QTest::addRow("%s: cancelled", group) << group << "cancel";
        }
    }
    void choosingAPicture() {
        QFETCH(QString, group);
        QFETCH(QString, choice);
        const bool logo = group == "logo";
        QStringList lines;
        Program p([&](TestFolders& f) {
            lines = fullLines(f);
            return supplierBytes(lines);
        });
        // The path the dialog must be asked to start from.
        const QString current = lines[logo ? 20 : 21];
        const QColor before = logo ? Qt::red : Qt::blue;
        std::optional<QString> answer;
        QColor after = before;
        if (choice == "other") {
            answer = picture(p.folders, QStringLiteral("iny.png"), Qt::green);
            after = Qt::green;
        } else if (choice == "same") {
            // The same file is chosen again, but it is repainted yellow after the window opened,
            // so yellow proves it was read from disk again.
            answer = current;
            after = Qt::yellow;
        }
        const auto inside = [&](DialogScript& d) {
            // Answers the file request with `answer` (no value means Cancel) and checks what the
            // window asked for.
            d.file(answer, [&](const dialogs::FileRequest& r) {
                QCOMPARE(r.mode, dialogs::FileRequest::Mode::Open);
                QCOMPARE(r.title,
                         logo ? QStringLiteral("Obrázok - logo firmy") : QStringLiteral("Obrázok - podpis"));
                // Only the logo's dialog starts in the parent folder; the signature's gives no
                // folder.
                QCOMPARE(r.directory, logo ? QStringLiteral("../") : QString());
                QCOMPARE(r.fileName, current);
                QVERIFY(r.mustExist);
                QCOMPARE(r.filter,
                         QStringLiteral(
                             "Obrázky (*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.ico;*.icns;*.cur;*.jpg;*.jpeg;"
                             "*.jpe;*.jfif;*.tif;*.tiff;*.gif)|*.bmp;*.xpm;*.png;*.pbm;*.pgm;*.ppm;*.ico;"
                             "*.icns;*.cur;*.jpg;*.jpeg;*.jpe;*.jfif;*.tif;*.tiff;*.gif"));
            });
            // Only a new file counts as a change, so only then does Exit ask.
            if (choice == "other") expectChangedQuestion(d, dialogs::Cancel);
        };
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                FileNameEdit* fned = logo ? w.fnedLogo : w.fnedPodpis;
                QLabel* img = logo ? w.imgLogo : w.imgPodpis;
                QCOMPARE(shown(img), before);
                if (choice == "same") picture(p.folders, QFileInfo(current).fileName(), Qt::yellow);
                QTest::mouseClick(fned->button(), Qt::LeftButton);
                QCOMPARE(shown(img), after);
                // Cancel leaves the path as it was.
                QCOMPARE(fned->text(), answer.value_or(current));
                // Exit brings the changed question only after a new file was chosen.
                QTest::mouseClick(w.btCancel, Qt::LeftButton); // asks only after a change
            },
            inside));
        VERIFY_DIALOGS(*p.dlg);
    }

    // The logo dialog shows the current file's picture beside its list, keeping its proportions;
    // a damaged PNG, a text named .png and a folder leave it empty. A FIFO named .png is not even
    // listed, so it never becomes current and is never read.
    // The signature dialog has no preview.
    void logoDialogPreviewsThePicture() {
        QStringList lines;
        Program p([&](TestFolders& f) {
            lines = fullLines(f);
            return supplierBytes(lines);
        });
        // Beside the current logo, where the dialog opens; named to come first among the files.
        const QDir dir = QFileInfo(lines[20]).absoluteDir();
        // A 300 by 100 picture; its 3:1 proportion is what the preview's height is checked
        // against.
        writePicture(dir.filePath("0a_logo.png"), Qt::green, QSize(300, 100));
        // The first 60 bytes of a valid PNG, which is not enough to decode.
        TestFolders::write(dir.filePath("0b_poskodeny.png"),
                           TestFolders::read(dir.filePath("0a_logo.png")).left(60));
        TestFolders::write(dir.filePath("0c_text.png"), "toto nie je obrazok\r\n");
        // A FIFO with a .png name, which must never be opened.
        placeUnder(dir.filePath("0d_fifo.png"), Under::Fifo);
        QVERIFY(dir.mkdir("zz_priecinok.png")); // the last folder, just before the files
        // The expected walk: the folder first, then the files in name order, with only the valid
        // logo previewed.
        const QList<std::pair<QString, bool>> steps = {{"zz_priecinok.png", false}, {"0a_logo.png", true},
                                                       {"0b_poskodeny.png", false}, {"0c_text.png", false}};
        QStringList seen;
        bool signatureWithout = false;
        QVERIFY(inWindow(p, [&](TfDodavatel& w) {
            // The real dialogs from here on.
            std::unique_ptr<dialogs::Handler> script = dialogs::setHandler(nullptr);
            const auto scriptBack = qScopeGuard([&] { dialogs::setHandler(std::move(script)); });
            // Runs once the next dialog shows.
            whenShown([&](QWidget* dialog) {
                // The guard rejects the dialog even when a failed check leaves the lambda early.
                const auto close = qScopeGuard([dialog] { static_cast<QDialog*>(dialog)->reject(); });
                auto* preview = dialog->findChild<PicturePreview*>();
                auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
                QVERIFY(preview && list);
                QModelIndex folder;
                // The file list fills asynchronously, so the folder's entry is awaited.
                QTRY_VERIFY((folder = list->model()->match(list->model()->index(0, 0, list->rootIndex()),
                                                           Qt::DisplayRole, steps[0].first, 1, Qt::MatchExactly)
                                          .value(0))
                                .isValid());
                // The name field keeps the focus; the user goes on in the list with the arrow keys.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(folder).center());
                // Each Down key moves to the next entry while the name field keeps the focus.
                for (qsizetype i = 0; i < steps.size(); ++i) {
                    if (i > 0) QTest::keyClick(list, Qt::Key_Down);
                    const QString path = dir.filePath(steps[i].first);
                    QCOMPARE(list->currentIndex().data().toString(), steps[i].first);
                    // The preview decides asynchronously; decided() names the path it finished
                    // with.
                    QTRY_COMPARE(preview->decided(), path);
                    const QPixmap shown = preview->pixmap();
                    QCOMPARE(!shown.isNull(), steps[i].second);
                    if (!shown.isNull()) {
                        QCOMPARE(shown.width(), preview->contentsRect().width());
                        // The preview keeps the picture's 3:1 proportion at its full width.
                        QCOMPARE(shown.height(), preview->contentsRect().width() / 3);
                        QCOMPARE(shown.toImage().pixelColor(shown.rect().center()), QColor(Qt::green));
                    }
                    seen << steps[i].first;
                }
                // The FIFO is not among the listed names.
                QVERIFY(!list->model()
                             ->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                     QStringLiteral("0d_fifo.png"), 1, Qt::MatchExactly)
                             .value(0)
                             .isValid());
                // Escape closes the dialog; the guard's reject then finds it already closed.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            // The click opens the logo dialog, and the handler above runs in it.
            QTest::mouseClick(w.fnedLogo->button(), Qt::LeftButton);
            // Registered only after the logo dialog is gone, so it answers the signature dialog.
            whenShown([&](QWidget* dialog) {
                signatureWithout = !dialog->findChild<PicturePreview*>();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            QTest::mouseClick(w.fnedPodpis->button(), Qt::LeftButton);
            QTest::mouseClick(w.btCancel, Qt::LeftButton);
        }));
        // Proves the walk reached its end; a failed check inside returns from the lambda early.
        QCOMPARE(seen.size(), steps.size());
        QVERIFY(signatureWithout);
        VERIFY_DIALOGS(*p.dlg);
    }

    // A path typed by hand is checked at every key: while it names no picture, each key brings the
    // message and the picture shown stays.
    void typingAPathChecksEveryKey() {
        // The logo path is typed by hand, with no dialog.
        Program p([&](TestFolders& f) { return supplierBytes(fullLines(f)); });
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                QLineEdit* path = w.fnedLogo->lineEdit();
                QTest::mouseClick(path, Qt::LeftButton);
                QTest::keyClick(path, Qt::Key_End);
                // Two keys, each leaving a path that names no picture, so two logo messages come.
                type(path, QStringLiteral("xž"));
                // A rejected path leaves the earlier picture in the box.
                QCOMPARE(shown(w.imgLogo), QColor(Qt::red));
                QTest::mouseClick(w.btCancel, Qt::LeftButton);
            },
            [](DialogScript& d) {
                expectPictureMessage(d, QStringLiteral("loga"));
                expectPictureMessage(d, QStringLiteral("loga"));
                // The typed path counts as a change, so Exit asks.
                expectChangedQuestion(d, dialogs::Cancel);
            }));
        VERIFY_DIALOGS(*p.dlg);
    }

    // A damaged dodavatel.ini never brings the program down: the window opens with what its first
    // 22 lines decode to.
    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("web"); // line 15
        QTest::addColumn<bool>("pathMessages");
        // Binary bytes on one line.
        const QByteArray junk = randomBytes(8192).replace('\r', 'x').replace('\n', 'x');
        QByteArray numbered;
        for (int i = 1; i <= 5000; ++i)
            numbered += "riadok " + QByteArray::number(i) + "\r\n";
        // The expected name is the first 8 characters of the first 4096 bytes decoded; only that
        // prefix of the supplier edit is compared.
        QTest::newRow("binary") << junk << QString::fromUtf8(junk.left(4096)).left(8) << "" << false;
        QTest::newRow("invalid UTF-8")
            << QByteArray("Firma \xff\xc3\x28\r\n") << QStringLiteral("Firma \uFFFD\uFFFD(") << "" << false;
        // A one-megabyte line reaches the edit cut to 4096 characters.
        QTest::newRow("megabyte line") << QByteArray(1 << 20, 'M') + "\r\n"
                                       << QString(4096, QLatin1Char('M')) << "" << false;
        QTest::newRow("thousands of lines") << numbered << "riadok 1"
                                            << "riadok 15" << true;
        // replace changes `numbered` in place, so the rows build on each other: CRLF, then LF,
        // then CR line ends.
        QTest::newRow("LF line ends") << numbered.replace("\r\n", "\n") << "riadok 1"
                                      << "riadok 15" << true;
        QTest::newRow("CR line ends") << numbered.replace('\n', '\r') << "riadok 1"
                                      << "riadok 15" << true;
        // The byte-order mark does not reach the name.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "Firma\r\n")
                                         << QStringLiteral("Firma") << "" << false;
    }
    void damagedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, web);
        QFETCH(bool, pathMessages);
        // The start reads the file too; only the window's opening is watched here.
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        TestFolders::write(p.folders.inProgram(dod()), bytes);
        if (pathMessages) {
            expectPictureMessage(*p.dlg, QStringLiteral("loga"));
            expectPictureMessage(*p.dlg, QStringLiteral("podpisu"));
        }
        QVERIFY(inWindow(p, [&](TfDodavatel& w) {
            QCOMPARE(w.edDodavatel->text().left(name.size()), name);
            QCOMPARE(w.edWebDod->text(), web);
            for (const QLineEdit* e : w.findChildren<QLineEdit*>())
                QVERIFY(e->text().size() <= 4096);
            w.close();
        }));
        VERIFY_DIALOGS(*p.dlg);
    }

    // A dodavatel.ini that is there but cannot be read: the general error report, and no window.
    void unreadableFile_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("no permission") << "no permission";
    }
    void unreadableFile() {
        QFETCH(QString, what);
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        const QString path = p.folders.inProgram(dod());
        if (what == "no permission") {
            // Only the owner's write bit is left, which takes away reading.
            QFile::setPermissions(path, QFileDevice::WriteOwner);
            // A user who reads every file anyway cannot reach this case, so the test is skipped.
            if (::access(QFile::encodeName(path).constData(), R_OK) == 0) QSKIP("this user reads every file");
        } else {
            // The file is replaced by a folder or a FIFO of the same name.
            QFile::remove(path);
            placeUnder(path, what == "folder" ? Under::Folder : Under::Fifo);
        }
        // Only the report: a window shown after it would be an unexpected dialog.
        p.dlg->errorReport(QStringLiteral("dodavatel.ini"));
        // Triggered directly, since no window may show and inWindow would expect one.
        fUdaje->MenuItem13->trigger();
        VERIFY_DIALOGS(*p.dlg);
        // After the report, no window is left.
        QVERIFY(!fDodavatel);
    }

    // Saving into a folder that refuses it: the error report; the window stays open with the edits
    // still marked, and nothing reaches the invoice.
    void saveIntoAReadOnlyFolder() {
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        const QByteArray before = fileBytes(p.folders);
        const QString dir = p.folders.programDir();
        // A marker in the invoice, which a failed copy must leave in place.
        fUdaje->edUlicaDod->setText(QStringLiteral("v faktúre"));
        bool immutable = false;
        // Whatever happens, the folder gets its write bit back and loses the immutable flag, if it
        // was set.
        const auto writable = qScopeGuard([&] {
            if (immutable) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dir});
            QFile::setPermissions(dir,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                retype(w.edUlicaDod, QStringLiteral("Nová 5"));
                // Write permission is taken from the program folder while the window is open.
                QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                // Permissions do not bind an administrator; the file system's immutable flag does.
                immutable = ::access(QFile::encodeName(dir).constData(), W_OK) == 0 &&
                            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dir}) == 0;
                // When neither bit nor flag keeps the folder from being written, the window is
                // closed before skipping, so the run can end.
                if (::access(QFile::encodeName(dir).constData(), W_OK) == 0 && !immutable) {
                    w.close();
                    QSKIP("the folder cannot be made read-only here");
                }
                // Copying after a change asks first; OK tries to save, which fails and brings the
                // report.
                QTest::mouseClick(w.btOK, Qt::LeftButton);
                // The failed save keeps the window open and still changed.
                QVERIFY(w.isVisible());
                QVERIFY(w.zmenaUdajov);
                w.close();
            },
            [](DialogScript& d) {
                expectChangedQuestion(d, dialogs::Ok);
                d.errorReport(QStringLiteral("dodavatel.ini"));
            }));
        VERIFY_DIALOGS(*p.dlg);
        QCOMPARE(fileBytes(p.folders), before);
        // The failed save stops the copy, so the invoice keeps its marker.
        QCOMPARE(fUdaje->edUlicaDod->text(), QStringLiteral("v faktúre"));
    }

    // The keyboard alone reaches every control: the notes grid is one stop, Tab and Shift+Tab
    // leave it at once.
    void tabRoundReachesEveryControl_data() { addTabDirections(); }
    void tabRoundReachesEveryControl() {
        QFETCH(bool, forward);
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        QVERIFY(inWindow(p, [&](TfDodavatel& w) {
            // Tab or Shift+Tab, at most 100 presses, from the supplier edit; returns the names the
            // focus passed.
            const QStringList passed = tabRound(w.edDodavatel, forward, 100);
            // The round ends where it began.
            QCOMPARE(QApplication::focusWidget(), w.edDodavatel);
            // The first edit is where the round starts, so it is left out of the list.
            QStringList controls(std::begin(edits) + 1, std::end(edits));
            controls << "chbNeDph"
                     << "sgPoznamky"
                     << "fnedLogo"
                     << "fnedPodpis"
                     << "btUlozit"
                     << "btOK"
                     << "btCancel";
            // Exactly once each, so the notes grid is a single stop and no control is passed
            // twice.
            for (const QString& c : std::as_const(controls))
                QVERIFY2(passed.count(c) == 1, qPrintable(passed.join(' ') + " / " + c));
            w.close();
        }));
        VERIFY_DIALOGS(*p.dlg);
    }

    // Saving on a full disk: the report, and dodavatel.ini keeps every byte.
    void saveOnAFullDisk() {
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        const QByteArray before = fileBytes(p.folders);
        QVERIFY(inWindow(
            p,
            [&](TfDodavatel& w) {
                retype(w.edUlicaDod, QStringLiteral("Nová 5"));
                {
                    // Writes beyond half the file's size fail only inside this scope, so the save
                    // cannot be completed.
                    FileSizeLimit fullDisk(before.size() / 2);
                    QTest::mouseClick(w.btUlozit, Qt::LeftButton);
                }
                // The failed save keeps the edit marked.
                QVERIFY(w.zmenaUdajov);
                w.close();
            },
            [](DialogScript& d) {
                expectSaveQuestion(d, dialogs::Ok);
                d.errorReport(QStringLiteral("dodavatel.ini"));
            }));
        VERIFY_DIALOGS(*p.dlg);
        // The failed save leaves every byte of the old file as it was.
        QCOMPARE(fileBytes(p.folders), before);
    }

    // The designed client area holds every control, each with the room its text asks for.
    void controlsFitTheDesignedClientArea() {
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        QVERIFY(inWindow(p, [&](TfDodavatel& w) {
            // The window's designed client size.
            QCOMPARE(w.size(), QSize(592, 388));
            for (QWidget* c : w.findChildren<QWidget*>()) {
                const bool text = qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c) ||
                                  qobject_cast<QGroupBox*>(c) || qobject_cast<QLineEdit*>(c);
                // Only visible controls that show text are checked; widgets without a parent are
                // skipped.
                if (!text || !c->isVisibleTo(&w) || c->parentWidget() == nullptr) continue;
                const QString what = c->metaObject()->className() + QStringLiteral(" ") + c->objectName();
                // Each control lies wholly inside the window, its position mapped into window
                // coordinates.
                QVERIFY2(w.rect().contains(QRect(c->mapTo(&w, QPoint()), c->size())), qPrintable(what));
                const QSize asks = c->minimumSizeHint();
                // Each control is at least as large as its minimumSizeHint.
                QVERIFY2(c->width() >= asks.width() && c->height() >= asks.height(), qPrintable(what));
            }
            w.close();
        }));
        VERIFY_DIALOGS(*p.dlg);
    }

    // The window's controls and texts as the user meets them.
    void looksAsDesigned() {
        Program p([](TestFolders& f) { return supplierBytes(fullLines(f)); });
        // The menu entry that opens the window must be enabled in the invoice window.
        QVERIFY(fUdaje->MenuItem13->isEnabled());
        QVERIFY(inWindow(p, [&](TfDodavatel& w) {
            QCOMPARE(w.btUlozit->text(), QStringLiteral(" Uložiť osobné údaje"));
            QCOMPARE(w.btOK->text(), QStringLiteral(" Zapísať do faktúry"));
            QCOMPARE(w.btCancel->text(), QStringLiteral("  EXIT"));
            QCOMPARE(w.chbNeDph->text(), QStringLiteral("   Neplatca DPH"));
            QCOMPARE(w.chbNeDph->toolTip(), QStringLiteral("Neuvedie sa DPH\na rekapitulácia DPH"));
            QCOMPARE(w.sgPoznamky->toolTip(),
                     QStringLiteral("Vložené údaje budú na faktúre\nzobrazené v sekcii \"Dodávateľ\""));
            QCOMPARE(w.sgPoznamky->model()->headerData(0, Qt::Horizontal).toString(),
                     QStringLiteral("Poznámky:"));
            QVERIFY(w.sgPoznamky->horizontalHeader()->isVisible());
            QCOMPARE(w.sgPoznamky->rowCount(), 2);
            QCOMPARE(w.gbLogo->title(), QStringLiteral(" Logo firmy "));
            QCOMPARE(w.gbPodpis->title(), QStringLiteral(" Podpis "));
            QStringList notes;
            for (const QLabel* l : w.findChildren<QLabel*>())
                if (l->text().startsWith(QStringLiteral("Obrázok"))) notes << l->text();
            // The two size notes, in the order findChildren returns them.
            QCOMPARE(notes, (QStringList{"Obrázok 200 x 80 pixelov", "Obrázok 200 x 70 pixelov"}));
            QVERIFY(w.width() >= 592 && w.height() >= 388);
            // Equal minimum and maximum sizes: the window cannot be resized.
            QCOMPARE(w.minimumSize(), w.maximumSize());
            // Only the close button is offered: no minimise, maximise or help button.
            QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(w.windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
            // Tab walks the fields in the order of the file's lines.
            QTest::mouseClick(w.edDodavatel, Qt::LeftButton);
            // From the supplier edit, each Tab reaches the next edit in file order.
            for (int i = 1; i < 15; ++i) {
                press(&w, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(edits[i]));
            }
            w.close();
        }));
        VERIFY_DIALOGS(*p.dlg);
    }
};

// Creates the application and runs every private slot, with its data rows, in turn.
QTEST_MAIN(TestSupplier)
#include "test_supplier.moc"
