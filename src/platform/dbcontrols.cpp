/*
 * Draws the navigator's button pictures and builds DbNavigator, a row of tool buttons that drive a
 * Dataset. It also builds FieldLink, which ties one edit control to one dataset column for DbEdit
 * and DbMemo. The navigator follows the dataset's signals to enable only the moves and edit
 * actions that apply. It routes each click through beforeAction, an optional per-button action and
 * errors::run. A FieldLink reloads its control from the current record on reset, cursor, row and
 * state signals. It marks itself dirty when the user types and puts the dataset into Edit. It
 * writes the text into the field when editing finishes or flushEdits runs, and it does nothing
 * until bind has been called.
 */
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include "platform/dbwidgets.h"
#include "platform/deferredicon.h"
#include "platform/errors.h"

namespace db {

namespace {

// The navigator's pictures, drawn rather than taken from a theme so they look the same everywhere.
QIcon glyph(DbNavigator::Button b, const QColor& color) {
    // The pictures are drawn on a 16 by 16 pixel canvas, and every coordinate below is in its
    // pixels.
    const int s = 16;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Triangles are filled with the brush, and no outline is drawn because the pen is off.
    auto triangle = [&p](QPointF a, QPointF b, QPointF c) { p.drawPolygon(QPolygonF({a, b, c})); };
    // Post and Cancel are drawn as strokes with this round-capped pen rather than as filled
    // shapes.
    QPen line(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (b) {
    case DbNavigator::First:
        p.drawRect(QRectF(3, 3, 2, 10));
        triangle({13, 3}, {13, 13}, {6, 8});
        break;
    case DbNavigator::Prior:
        triangle({11, 3}, {11, 13}, {4, 8});
        break;
    case DbNavigator::Next:
        triangle({5, 3}, {5, 13}, {12, 8});
        break;
    case DbNavigator::Last:
        triangle({3, 3}, {3, 13}, {10, 8});
        p.drawRect(QRectF(11, 3, 2, 10));
        break;
    case DbNavigator::Insert:
        p.drawRect(QRectF(7, 3, 2, 10));
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case DbNavigator::Delete:
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case DbNavigator::Edit:
        triangle({3, 11}, {13, 11}, {8, 4});
        break;
    case DbNavigator::Post:
        p.setPen(line);
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    case DbNavigator::Cancel:
        p.setPen(line);
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case DbNavigator::Refresh: {
        p.setPen(QPen(color, 1.8));
        p.setBrush(Qt::NoBrush);
        // Qt measures angles in sixteenths of a degree. The arc starts at 60 degrees and spans
        // 280, which leaves a gap near the top right where the arrowhead triangle sits.
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        triangle({9, 1}, {13.5, 4}, {9, 6.5});
        break;
    }
    }
    return QIcon(pixmap);
}

// Indexed by the Button value, in the same order as the enabled list in updateButtons. Each name
// becomes its button's object name.
const char* const buttonNames[DbNavigator::buttonCount] = {"first",  "prior", "next", "last",   "insert",
                                                           "delete", "edit",  "post", "cancel", "refresh"};

} // namespace

// ---- Navigator -------------------------------------------------------------------------------

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < buttonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(buttonNames[i]));
        // The colour is taken from the palette when the navigator is built. The glyph is drawn
        // only when deferredIcon asks for it.
        button->setIcon(deferredIcon(
            [b = Button(i), color = palette().color(QPalette::ButtonText)] { return glyph(b, color); }));
        button->setFixedSize(25, 25);
        // Buttons take no focus: an open cell editor stays where it is and is written by the post.
        button->setFocusPolicy(Qt::NoFocus);
        // Each button captures its own index, so a click acts on that button alone.
        connect(button, &QToolButton::clicked, this, [this, i] { act(Button(i)); });
        layout->addWidget(button);
        m_buttons[i] = button;
        // All buttons start visible, and m_visible lists them in button order for setHints.
        m_visible.append(Button(i));
    }
    updateButtons();
}

void DbNavigator::setDataset(Dataset* dataset) {
    // Drops every connection from the old dataset, so its signals no longer update these buttons.
    if (m_dataset) disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    if (dataset) {
        for (auto signal : {&Dataset::reset, &Dataset::cursorMoved, &Dataset::stateChanged})
            connect(dataset, signal, this, &DbNavigator::updateButtons);
        connect(dataset, &Dataset::rowInserted, this, &DbNavigator::updateButtons);
        connect(dataset, &Dataset::rowRemoved, this, &DbNavigator::updateButtons);
        connect(dataset, &QObject::destroyed, this, &DbNavigator::updateButtons);
    }
    updateButtons();
}

void DbNavigator::setVisibleButtons(const QList<Button>& buttons) {
    m_visible = buttons;
    for (int i = 0; i < buttonCount; ++i)
        m_buttons[i]->setVisible(buttons.contains(Button(i)));
}

void DbNavigator::setHints(const QStringList& hints) {
    // Hints pair with visible buttons by position. For example, with visible {Next, Post} and
    // hints {"a", "b"}, Next gets "a" and Post gets "b". Unmatched hints or buttons are left
    // alone.
    for (int i = 0; i < m_visible.size() && i < hints.size(); ++i)
        m_buttons[m_visible[i]]->setToolTip(hints[i]);
}

void DbNavigator::updateButtons() {
    const bool active = m_dataset && m_dataset->isActive();
    const bool editing = active && m_dataset->isEditing();
    // recNo is 1-based. For example, at 1 of 3, First and Prior are off and Next and Last are on.
    // An empty dataset gives 0 of 0, so Next, Last and Delete are off.
    const int at = active ? m_dataset->recNo() : 0;
    const int count = active ? m_dataset->recordCount() : 0;
    const bool enabled[buttonCount] = {
        active && at > 1,     // first
        active && at > 1,     // prior
        active && at < count, // next
        active && at < count, // last
        active && !editing,   // insert
        active && count > 0,  // delete
        active && !editing,   // edit
        editing,              // post
        editing,              // cancel
        active && !editing,   // refresh
    };
    for (int i = 0; i < buttonCount; ++i)
        m_buttons[i]->setEnabled(enabled[i]);
}

void DbNavigator::act(Button b) {
    if (!m_dataset) return;
    Dataset& d = *m_dataset;
    errors::run([&] {
        // beforeAction is emitted inside errors::run, before either a custom or a built-in action.
        emit beforeAction(b);
        // A custom action for this button replaces the built-in one entirely.
        if (m_actions[b]) {
            m_actions[b]();
            return;
        }
        switch (b) {
        case First:
            d.first();
            break;
        case Prior:
            d.prior();
            break;
        case Next:
            d.next();
            break;
        case Last:
            d.last();
            break;
        case Insert:
            d.insert();
            break;
        case Delete:
            // The user is asked only when m_confirmDelete is set. A declined answer leaves the
            // record in place.
            if (!m_confirmDelete || confirmDelete()) d.deleteRecord();
            break;
        case Edit:
            d.edit();
            break;
        case Post:
            d.post();
            break;
        case Cancel:
            d.cancel();
            break;
        case Refresh:
            d.refresh();
            break;
        }
    });
    // Runs even when the action failed, so the buttons match the dataset's actual state.
    updateButtons();
}

// ---- Bound controls --------------------------------------------------------------------------

FieldLink::FieldLink(QWidget* control, std::function<QString()> text,
                     std::function<void(const QString& text, bool writable)> show)
    : m_control(control), m_text(std::move(text)), m_show(std::move(show)) {}

FieldLink::~FieldLink() {
    if (!m_dataset) return;
    m_dataset->detachEditor(this);
    // A link may end before its control: the control must not call it any more.
    QObject::disconnect(m_dataset, nullptr, m_control, nullptr);
}

void FieldLink::bind(Dataset* dataset, const QString& field) {
    const int column = dataset->columnOf(field); // a name the table lacks is refused before anything changes
    // The old binding is undone only after the new column has resolved, so a bad name leaves the
    // old binding intact.
    if (m_dataset) {
        m_dataset->detachEditor(this);
        QObject::disconnect(m_dataset, nullptr, m_control, nullptr);
    }
    m_dataset = dataset;
    m_column = column;
    dataset->attachEditor(this);
    // The connections use the control as their context, so they end with it. The destructor and a
    // rebind also disconnect them.
    QObject::connect(dataset, &Dataset::reset, m_control, [this] { reload(false); });
    QObject::connect(dataset, &Dataset::cursorMoved, m_control, [this] { reload(false); });
    QObject::connect(dataset, &Dataset::rowChanged, m_control, [this](int row) {
        // Only a change to the current record's row is reloaded into the control.
        if (row == m_dataset->recNo() - 1) reload(false);
    });
    // Posted or cancelled: nothing typed is pending any more.
    QObject::connect(dataset, &Dataset::stateChanged, m_control, [this] { reload(!m_dataset->isEditing()); });
    // Binding discards any text typed under the previous binding and shows the new field.
    reload(true);
}

void FieldLink::reload(bool dropTyped) {
    if (dropTyped) m_dirty = false;
    // While the link is dirty, signals do not overwrite the typed text. Only a reload that drops
    // it, such as a post or cancel, replaces it.
    if (m_dirty || !m_dataset) return;
    const bool active = m_dataset->isActive();
    // An inactive dataset shows empty, non-writable text. An active one is writable under autoEdit
    // or while editing.
    m_show(active ? m_dataset->field(m_column).text() : QString(),
           active && (m_dataset->autoEdit() || m_dataset->isEditing()));
}

void FieldLink::typed() {
    if (!m_dataset || !m_dataset->isActive()) return;
    if (!m_dataset->autoEdit() && !m_dataset->isEditing()) {
        reload(true); // the control was read-only; nothing to take
        return;
    }
    m_dirty = true;
    // If entering Edit fails, the typed text is dropped and the field's value is shown again.
    if (!m_dataset->isEditing() && !errors::run([this] { m_dataset->edit(); })) reload(true);
}

void FieldLink::finished() {
    // A message box ends the editing too: reporting the text again from there would stack a second
    // report over the first.
    if (m_dirty && !focusTakenByDialog(m_control)) errors::run([this] { flushEdits(); });
}

void FieldLink::flushEdits() {
    // Writes only when something was typed and the dataset is in Edit.
    if (!m_dirty || !m_dataset || !m_dataset->isEditing()) return;
    m_dataset->field(m_column).setText(m_text()); // an error keeps the typed text for correcting
    // Reached only when setText returns, so a failed write leaves the link dirty and later reloads
    // keep the typed text.
    m_dirty = false;
}

DbEdit::DbEdit(QWidget* parent)
    : QLineEdit(parent), m_link(
                             this, [this] { return text(); },
                             [this](const QString& t, bool writable) {
                                 // Setting unchanged text is skipped, so the cursor and selection
                                 // stay where they are.
                                 if (t != text()) {
                                     setText(t);
                                     setCursorPosition(0); // long texts show from their start
                                 }
                                 setReadOnly(!writable);
                             }) {
    // textEdited fires only for the user's own edits, so the text a reload sets does not mark the
    // link dirty.
    connect(this, &QLineEdit::textEdited, this, [this] { m_link.typed(); });
    connect(this, &QLineEdit::editingFinished, this, [this] { m_link.finished(); });
}

DbMemo::DbMemo(QWidget* parent)
    : QPlainTextEdit(parent), m_link(
                                  this, [this] { return toPlainText(); },
                                  [this](const QString& t, bool writable) {
                                      if (t != toPlainText()) {
                                          m_loading = true; // not the user's typing
                                          setPlainText(t);
                                          m_loading = false;
                                      }
                                      setReadOnly(!writable);
                                  }) {
    // Tab goes on to the next control, as from a line edit: a tab character is no note's text.
    setTabChangesFocus(true);
    // textChanged also fires for setPlainText, which is why loads are filtered out through
    // m_loading.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading) m_link.typed();
    });
}

void DbMemo::focusOutEvent(QFocusEvent* e) {
    // The base handler runs first, and leaving the memo then writes the typed text.
    QPlainTextEdit::focusOutEvent(e);
    m_link.finished();
}

} // namespace db
