// The program's style draws what the platform's style draws, more cheaply.
#include <QtTest>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>

#include "output/paintercanvas.h"
#include "platform/caption.h"
#include "platform/deferredicon.h"
#include "platform/programstyle.h"

namespace {

// An empty group box, drawn with the given style.
QImage drawn(QStyle* style, const QString& title, bool checkable) {
    QWidget window;
    window.setStyle(style);
    auto* box = new QGroupBox(title, &window);
    box->setStyle(style);
    box->setCheckable(checkable);
    box->setGeometry(0, 0, 240, 120);
    window.resize(240, 120);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that stand out from the window: lines, text and marks, leaving out faint shading.
QList<QPoint> marks(const QImage& image) {
    const int window = qGray(image.pixel(0, 0));
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (window - qGray(image.pixel(x, y)) >= 20) points << QPoint(x, y);
    return points;
}

// A main window whose toolbar is too narrow for its buttons, so its overflow button shows, drawn
// with the given style as the program's style.
QImage narrowToolbar(QStyle* style) {
    QApplication::setStyle(style);
    QMainWindow window;
    QToolBar* bar = window.addToolBar(QStringLiteral("Nástroje"));
    for (int i = 0; i < 12; ++i)
        bar->addAction(QStringLiteral("Tlačidlo %1").arg(i));
    window.setCentralWidget(new QWidget);
    window.resize(300, 120);
    window.show();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The panel of a line edit of the given size and state, as the style draws it over the window.
QImage linePanel(QStyle* style, QSize size, QStyle::State state) {
    QWidget holder;
    auto* edit = new QLineEdit(&holder);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(QPoint(3, 2), size);
    option.state = state;
    option.lineWidth = 1;
    if (!(state & QStyle::State_Enabled)) option.palette.setCurrentColorGroup(QPalette::Disabled);
    QImage image(size + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
    image.fill(holder.palette().color(QPalette::Window));
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, edit);
    return image;
}

// A tall scroll bar, drawn with the given style.
QImage tallScrollBar(QStyle* style) {
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(style);
    bar.setRange(0, 100);
    bar.setValue(30);
    bar.resize(16, 400);
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A grid's column titles, sections of the given widths, drawn with the given style; the first
// one pressed when asked.
QImage columnTitles(QStyle* style, const QList<int>& widths, bool pressed) {
    QStandardItemModel model(1, int(widths.size()));
    QHeaderView header(Qt::Horizontal);
    header.setStyle(style);
    header.setModel(&model);
    header.setHighlightSections(true);
    int width = 0;
    for (int i = 0; i < widths.size(); ++i) {
        model.setHeaderData(i, Qt::Horizontal, QStringLiteral("Názov položky %1").arg(i));
        header.resizeSection(i, widths[i]);
        width += widths[i];
    }
    QItemSelectionModel selection(&model);
    header.setSelectionModel(&selection);
    if (pressed)
        selection.select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    header.resize(width + 20, 24);
    return header.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the marks of an image lie.
QRect extent(const QImage& image) {
    QRect r;
    for (const QPoint& p : marks(image))
        r |= QRect(p, QSize(1, 1));
    return r;
}

int darkest(const QImage& image) {
    int level = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            level = std::min(level, qGray(image.pixel(x, y)));
    return level;
}

// A caption or a label with the given text, right-aligned in a wider box, drawn enabled or not.
QImage drawnText(QWidget* w, bool enabled) {
    QWidget window;
    w->setParent(&window);
    w->setEnabled(enabled);
    w->setGeometry(0, 0, 200, 30);
    window.resize(200, 30);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    // The frame is Fusion's line where Fusion draws it; only the faint shading inside is left out.
    void groupBoxFramesAsFusionDrawsThem_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("without a title") << QString() << false;
        QTest::newRow("with a title") << QStringLiteral(" Dátum ") << false;
        QTest::newRow("checkable") << QStringLiteral("Dodávateľ") << true;
    }
    void groupBoxFramesAsFusionDrawsThem() {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
        const QImage expected = drawn(fusion.get(), title, checkable);
        const QImage got = drawn(&program, title, checkable);
        QCOMPARE(got.size(), expected.size());
        QVERIFY(!marks(expected).isEmpty());
        QCOMPARE(marks(got), marks(expected));
    }

    // The toolbar's background and the overflow button's arrow, taken from the style only when
    // drawn, are the style's own.
    void toolbarAsTheStyleDrawsIt() {
        const QImage program =
            narrowToolbar(new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        const QImage fusion = narrowToolbar(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(program, fusion);
    }

    // Drawn in tiles, a tall scroll bar is the style's own.
    void tallScrollBarAsTheStyleDrawsIt() {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(tallScrollBar(&program), tallScrollBar(fusion.get()));
    }

    // Column titles, stretched from the style's own narrow section, are the style's own at any
    // width, in any place along the header and in any state.
    void columnTitlesAsTheStyleDrawsThem_data() {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("one wide section") << QList<int>{300} << false;
        QTest::newRow("first, middle and last") << QList<int>{40, 250, 120} << false;
        QTest::newRow("narrow sections") << QList<int>{7, 8, 3} << false;
        QTest::newRow("highlighted section") << QList<int>{200, 150} << true;
    }
    void columnTitlesAsTheStyleDrawsThem() {
        QFETCH(QList<int>, widths);
        QFETCH(bool, pressed);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
        for (int twice = 0; twice < 2; ++twice) // drawn from the picture kept the first time
            QCOMPARE(columnTitles(&program, widths, pressed), columnTitles(fusion.get(), widths, pressed));
    }

    // An icon made at its first use is made once and then draws as the icon it made, in every mode.
    void deferredIconDrawsAsTheIconItMade() {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        {
            QPainter p(&picture);
            p.fillRect(QRect(3, 3, 10, 10), QColor(0x2f, 0x6f, 0xb3));
        }
        int made = 0;
        const QIcon deferred = deferredIcon([&] {
            ++made;
            return QIcon(picture);
        });
        const QIcon direct(picture);
        QCOMPARE(made, 0);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(8, 8)}) {
                QCOMPARE(deferred.actualSize(size, mode), direct.actualSize(size, mode));
                QCOMPARE(deferred.pixmap(size, mode).toImage(), direct.pixmap(size, mode).toImage());
            }
        QCOMPARE(made, 1);
    }

    // A line edit's panel, stretched from the style's own panel at a small size, is the style's
    // panel at any size and in any state.
    void lineEditPanelsAsTheStyleDrawsThem_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        const int enabled = QStyle::State_Enabled;
        QTest::newRow("field") << QSize(300, 21) << enabled;
        QTest::newRow("short field") << QSize(40, 21) << enabled;
        QTest::newRow("tall field") << QSize(120, 60) << enabled;
        QTest::newRow("focused") << QSize(200, 21) << (enabled | QStyle::State_HasFocus);
        QTest::newRow("read-only") << QSize(200, 21) << (enabled | QStyle::State_ReadOnly);
        QTest::newRow("disabled") << QSize(200, 21) << int(QStyle::State_None);
        QTest::newRow("too small to stretch") << QSize(8, 8) << enabled;
    }
    void lineEditPanelsAsTheStyleDrawsThem() {
        QFETCH(QSize, size);
        QFETCH(int, state);
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
        for (int twice = 0; twice < 2; ++twice) // drawn from the picture kept the first time
            QCOMPARE(linePanel(&program, size, QStyle::State(state)),
                     linePanel(fusion.get(), size, QStyle::State(state)));
    }

    // A caption takes the room a label takes and shows its text where a label shows it, greyed
    // out when disabled.
    void captionsAsLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("caption") << QStringLiteral("Dátum zdaniteľného plnenia:") << false;
        QTest::newRow("bold caption") << QStringLiteral("ČÍSLO FAKTÚRY :") << true;
    }
    void captionsAsLabels() {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFont font;
        font.setBold(bold);
        for (bool enabled : {true, false}) {
            auto* caption = new Caption(text, nullptr, Qt::AlignRight | Qt::AlignVCenter);
            auto* label = new QLabel(text);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            caption->setFont(font);
            label->setFont(font);
            QCOMPARE(caption->sizeHint(), label->sizeHint());
            const QImage byCaption = drawnText(caption, enabled);
            const QImage byLabel = drawnText(label, enabled);
            const QRect a = extent(byCaption), b = extent(byLabel);
            QVERIFY2(!a.isEmpty() && qAbs(a.left() - b.left()) <= 1 && qAbs(a.right() - b.right()) <= 1 &&
                         qAbs(a.top() - b.top()) <= 1 && qAbs(a.bottom() - b.bottom()) <= 1,
                     qPrintable(QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(a.width())
                                    .arg(a.height())
                                    .arg(b.x())
                                    .arg(b.y())
                                    .arg(b.width())
                                    .arg(b.height())));
            QVERIFY(qAbs(darkest(byCaption) - darkest(byLabel)) <= 24);
        }
    }

    // The program's look draws its windows unhinted; the invoice page, a document, keeps its
    // face's own hinting on every canvas. Last here: the look stays for the rest of the process.
    void pageKeepsItsHintingUnderTheProgramLook() {
        useProgramLook();
        QImage strana(100, 100, QImage::Format_RGB32);
        QPainter painter(&strana);
        PainterCanvas c(painter, PageScale{1.178f, 1.178f, 1.178f});
        for (bool bold : {false, true}) {
            c.setFont(8, bold);
            QCOMPARE(painter.font().hintingPreference(), QFont::PreferDefaultHinting);
        }
        QLineEdit okno;
        QCOMPARE(okno.font().hintingPreference(), QFont::PreferNoHinting);
    }
};

QTEST_MAIN(TestStyle)
#include "test_style.moc"
