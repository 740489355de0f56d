#include "ui/form.h"

#include "ui/caption_fit.h"
#include "ui/data_label.h"
#include "ui/disabled_text.h"
#include "ui/image_well.h"
#include "ui/label_tips.h"
#include "ui/list_box.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace ui {

namespace {

// Keeps controls locked to the right or bottom edge of their parent in place
// (or stretched) when the parent is resized.
class AnchorFilter : public QObject {
public:
    explicit AnchorFilter(QWidget* parent)
        : QObject(parent)
        , m_parent(parent)
    {
    }

    void track(QWidget* w, unsigned flags)
    {
        m_items.append({w, w->geometry(), flags});
        m_base = m_parent->size();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_parent && event->type() == QEvent::Resize && m_base.isValid()) {
            const int dx = m_parent->width() - m_base.width();
            const int dy = m_parent->height() - m_base.height();
            for (const Item& it : std::as_const(m_items)) {
                if (!it.w)
                    continue;
                QRect r = it.rect;
                const bool left = (it.flags & F::LockLeft) || !(it.flags & F::LockRight);
                const bool top = (it.flags & F::LockTop) || !(it.flags & F::LockBottom);
                if (it.flags & F::LockRight) {
                    if (left)
                        r.setWidth(qMax(0, r.width() + dx));
                    else
                        r.moveLeft(r.left() + dx);
                }
                if (it.flags & F::LockBottom) {
                    if (top)
                        r.setHeight(qMax(0, r.height() + dy));
                    else
                        r.moveTop(r.top() + dy);
                }
                it.w->setGeometry(r);
            }
        }
        return false;
    }

private:
    struct Item {
        QPointer<QWidget> w;
        QRect rect;
        unsigned flags;
    };
    QWidget* m_parent;
    QSize m_base;
    QList<Item> m_items;
};

// The controls the forms of one window made, by name, in the order they were
// made: reaching a control by name is then one look-up instead of a walk
// over every widget of the window. Kept on the window as a child object.
class ControlIndex : public QObject {
public:
    explicit ControlIndex(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        windows().insert(window, this);
    }
    ~ControlIndex() override { windows().remove(m_window); }

    void add(const QString& name, int index, QWidget* w) { m_controls[name].append({w, index}); }

    // The first control of that name (and index, -1 for a control outside an
    // array, as its form gave it) below `root`; nullptr when the index knows none.
    QWidget* find(const QWidget* root, const QString& name, int index) const
    {
        const auto it = m_controls.constFind(name);
        if (it == m_controls.cend())
            return nullptr;
        for (const Entry& e : it.value()) {
            if (e.index == index && e.widget && e.widget != root && root->isAncestorOf(e.widget)
                && e.widget->objectName() == name)
                return e.widget;
        }
        return nullptr;
    }

    // Every control of that name below `root` (only the member of that index
    // when `index` is not -1), in the order they were made; nothing when the
    // index knows none.
    QList<QWidget*> members(const QWidget* root, const QString& name, int index) const
    {
        QList<QWidget*> out;
        const auto it = m_controls.constFind(name);
        if (it == m_controls.cend())
            return out;
        for (const Entry& e : it.value()) {
            if ((index < 0 || e.index == index) && e.widget && e.widget != root
                && root->isAncestorOf(e.widget) && e.widget->objectName() == name)
                out.append(e.widget);
        }
        return out;
    }

    static ControlIndex* of(const QWidget* window) { return windows().value(window); }

private:
    struct Entry {
        QPointer<QWidget> widget;
        int index;
    };

    static QHash<const QWidget*, ControlIndex*>& windows()
    {
        static QHash<const QWidget*, ControlIndex*> all;
        return all;
    }

    const QWidget* m_window;
    QHash<QString, QList<Entry>> m_controls;
};

AnchorFilter* anchorsOf(QWidget* parent)
{
    // The filter has no meta-object of its own, so findChild would take any
    // child for it: look for it by its C++ type.
    AnchorFilter* f = nullptr;
    for (QObject* child : parent->children()) {
        if ((f = dynamic_cast<AnchorFilter*>(child)))
            break;
    }
    if (!f) {
        f = new AnchorFilter(parent);
        parent->installEventFilter(f);
    }
    return f;
}

// The character a KeyDown handler is given for a key that types no text of
// its own: the codes the cursor and forward-delete keys have always had, so
// a handler can refuse them like any other key. Empty for the rest.
QString editingKeyText(int key)
{
    switch (key) {
    case Qt::Key_Home:
        return QString(QChar(1));
    case Qt::Key_End:
        return QString(QChar(4));
    case Qt::Key_PageUp:
        return QString(QChar(11));
    case Qt::Key_PageDown:
        return QString(QChar(12));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        return {};
    }
}

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(const QString&)> fn)
        : QObject(parent)
        , m_fn(std::move(fn))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Command keys (Ctrl+V, Ctrl+A ...) are not typed text.
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString editing = editingKeyText(key->key());
        const QString text = editing.isEmpty() ? key->text() : editing;
        if (text.isEmpty())
            return false;
        return m_fn(text);
    }

private:
    std::function<bool(const QString&)> m_fn;
};

// Shows a one-line field's whole text as its tool tip while the text is
// longer than the field shows; a field whose text fits keeps its own tip.
class WholeTextTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* e = qobject_cast<QLineEdit*>(watched);
        if (!e || event->type() != QEvent::ToolTip || e->echoMode() != QLineEdit::Normal)
            return false;
        const QMargins margins = e->textMargins();
        const int frame =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        // QLineEdit keeps two pixels clear on either side of its text.
        const int room = e->contentsRect().width() - margins.left() - margins.right() - 2 * frame - 4;
        if (QFontMetrics(e->font()).horizontalAdvance(e->text()) <= room)
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), e->text(), e);
        return true;
    }
};

// A check box whose caption wraps onto several lines within its width.
class WrappingCheckBox : public QCheckBox {
public:
    WrappingCheckBox(const QString& text, QWidget* parent)
        : QCheckBox(text, parent)
    {
        setProperty("wordWrap", true); // as a label says it with its own property
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_CheckBox, opt);
        opt.text = caption;
        QRect r = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
        r.setRight(rect().right());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QStringList splitLines(const char* text)
{
    if (!text || !*text)
        return {};
    // The texts are the forms' constants: each is split once, and every
    // reset of a control gets the same list (which lets a popup see that it
    // holds these rows already). The text is compared too, in case a form
    // was built from a text that did not last.
    struct Split {
        QByteArray source;
        QStringList lines;
    };
    static QHash<const char*, Split> split;
    auto it = split.find(text);
    if (it == split.end() || qstrcmp(it->source.constData(), text) != 0) {
        const QByteArray source(text);
        it = split.insert(text, {source, QString::fromUtf8(source).split(QLatin1Char('\n'))});
    }
    return it->lines;
}

Qt::Alignment alignmentOf(unsigned flags)
{
    if (flags & F::AlignCenter)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (flags & F::AlignRight)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void applyFont(QWidget* w, const ControlSpec& s)
{
    QFont f = w->font();
    if (s.font && *s.font) {
        f.setFamilies(
            {QString::fromUtf8(s.font), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    }
    f.setPixelSize(s.textSize > 0 ? s.textSize : 12);
    f.setBold(s.flags & F::Bold);
    f.setItalic(s.flags & F::Italic);
    f.setUnderline(s.flags & F::Underline);
    w->setFont(f);
}

void applyColor(QWidget* w, QRgb color)
{
    if ((color & 0xffffff) == 0)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(color));
    p.setColor(QPalette::Text, QColor::fromRgb(color));
    p.setColor(QPalette::ButtonText, QColor::fromRgb(color));
    w->setPalette(p);
}

QWidget* makeControl(const ControlSpec& s, QWidget* parent)
{
    const QString text = s.text ? QString::fromUtf8(s.text) : QString();
    switch (s.kind) {
    case Kind::Label: {
        auto* l = (s.flags & F::Data) ? new DataLabel(text, parent) : new QLabel(text, parent);
        l->setTextFormat(Qt::PlainText); // names typed by the user are never markup
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment((alignmentOf(s.flags) & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
        l->setWordWrap(s.flags & F::Multiline);
        return l;
    }
    case Kind::PushButton: {
        auto* b = new QPushButton(text, parent);
        b->setAutoDefault(false);
        if (s.flags & F::Default) {
            for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
                auto* sc = new QShortcut(QKeySequence(key), b);
                sc->setContext(Qt::WindowShortcut);
                QObject::connect(sc, &QShortcut::activated, b, [b] {
                    if (b->isEnabled() && b->isVisible())
                        b->click();
                });
            }
        }
        if (s.flags & F::Cancel) {
            auto* sc = new QShortcut(QKeySequence(Qt::Key_Escape), b);
            sc->setContext(Qt::WindowShortcut);
            QObject::connect(sc, &QShortcut::activated, b, [b] {
                if (b->isEnabled() && b->isVisible())
                    b->click();
            });
        }
        return b;
    }
    case Kind::CheckBox: {
        auto* c = (s.flags & F::Multiline) ? new WrappingCheckBox(text, parent) : new QCheckBox(text, parent);
        c->setChecked(s.flags & F::Checked);
        return c;
    }
    case Kind::EditField: {
        auto* e = new QLineEdit(text, parent);
        e->setReadOnly(s.flags & F::ReadOnly);
        if (s.flags & F::Password)
            e->setEchoMode(QLineEdit::Password);
        if (s.maxLength > 0)
            e->setMaxLength(s.maxLength);
        if (s.mask && *s.mask) {
            // Digit places: at most that many digits, nothing else.
            const int places = int(QByteArray(s.mask).count('#'));
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(places)), e));
            e->setMaxLength(places);
        }
        e->setAlignment(alignmentOf(s.flags));
        e->installEventFilter(new WholeTextTip(e));
        return e;
    }
    case Kind::TextArea: {
        auto* e = new QPlainTextEdit(text, parent);
        e->setReadOnly(s.flags & F::ReadOnly);
        return e;
    }
    case Kind::PopupMenu: {
        auto* p = new PopupMenu(parent);
        p->refill(splitLines(s.text));
        if (s.initialIndex >= 0) {
            const QSignalBlocker block(p);
            p->setListIndex(s.initialIndex);
        }
        return p;
    }
    case Kind::ListBox: {
        auto* l = new ListBox(parent);
        l->setColumnCountWidths(s.columns > 0 ? s.columns : 1,
                                s.widths ? QString::fromUtf8(s.widths) : QString());
        l->setHeadings(splitLines(s.text));
        l->setVerticalScrollBarPolicy((s.flags & F::ScrollV) ? Qt::ScrollBarAsNeeded
                                                             : Qt::ScrollBarAlwaysOff);
        l->setHorizontalScrollBarPolicy((s.flags & F::ScrollH) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
        l->setMultipleSelection(s.flags & F::MultiSelect);
        l->setDragReorder(s.flags & F::DragReorder);
        if (s.flags & F::DragOut)
            l->setDragOut(true);
        l->setSortable(s.flags & F::Sortable);
        l->setGridLines((s.flags & F::GridH) ? 2 : 0, (s.flags & F::GridV) ? 2 : 0);
        return l;
    }
    case Kind::GroupBox: {
        // A frame only: the pointer passes through it, also to the labels
        // within it, so it never takes an event meant for a control it frames.
        auto* g = new QGroupBox(text, parent);
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
    }
    case Kind::Separator: {
        auto* f = new QFrame(parent);
        f->setFrameShape((s.flags & F::Vertical) ? QFrame::VLine : QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    }
    case Kind::ImageWell:
        return new ImageWell(parent);
    }
    return nullptr;
}

} // namespace

QList<QWidget*> buildForm(const FormTarget& target, std::span<const ControlSpec> table)
{
    QList<QWidget*> made;
    QList<QWidget*> groups;
    QWidget* window = target.window ? target.window->window() : nullptr;
    ControlIndex* index = ControlIndex::of(window);
    if (!index && window)
        index = new ControlIndex(window);
    for (const ControlSpec& s : table) {
        QWidget* parent = target.window;
        QPoint origin;
        if (s.page > 0 && s.page <= target.pages.size()) {
            parent = target.pages.at(s.page - 1);
            origin = target.pageOrigin;
        }
        if (s.parent && *s.parent) {
            // Inside an earlier control of the table; geometry stays in window
            // coordinates, so subtract that control's window position.
            for (qsizetype i = made.size() - 1; i >= 0; --i) {
                if (made.at(i)->objectName() == QLatin1String(s.parent)) {
                    const ControlSpec& outer = table[std::size_t(i)];
                    parent = made.at(i);
                    origin = QPoint(outer.x, outer.y);
                    break;
                }
            }
        }
        QWidget* w = makeControl(s, parent);
        w->setObjectName(QString::fromLatin1(s.name));
        if (s.index >= 0)
            w->setProperty("index", s.index);
        if (index)
            index->add(w->objectName(), s.index, w);
        w->setGeometry(QRect(QPoint(s.x, s.y) - origin, QSize(s.w, s.h)));
        applyFont(w, s);
        if (!(s.flags & (F::LockRight | F::LockBottom)))
            keepFormPlace(w);
        applyColor(w, s.color);
        if (s.helpTag && *s.helpTag)
            w->setToolTip(QString::fromUtf8(s.helpTag));
        if (auto* label = qobject_cast<QLabel*>(w);
            label && (!label->toolTip().isEmpty() || (s.flags & F::Data)))
            showTipsOf(label);
        if (s.kind == Kind::EditField || s.kind == Kind::TextArea)
            keepDisabledTextReadable(w); // it shows what the user entered
        w->setEnabled(!(s.flags & F::Disabled));
        if (s.flags & F::NoTabStop)
            w->setFocusPolicy(Qt::NoFocus);
        if (s.flags & (F::LockRight | F::LockBottom))
            anchorsOf(parent)->track(w, s.flags);
        w->setVisible(!(s.flags & F::Hidden));
        if (s.kind == Kind::GroupBox)
            groups.append(w);
        made.append(w);
    }
    // Frames go behind the controls they frame.
    for (QWidget* g : groups)
        g->lower();
    // A control of an earlier table may have taken room this one now uses.
    fitCaptions(made);
    // Focus moves in table order.
    QWidget* previous = nullptr;
    for (QWidget* w : made) {
        const bool focusable = w->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(w)
            && !qobject_cast<QGroupBox*>(w) && w->metaObject() != &QFrame::staticMetaObject
            && !qobject_cast<ImageWell*>(w);
        if (!focusable)
            continue;
        if (previous && previous->window() == w->window())
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    return made;
}

void resetControl(QWidget* w, const ControlSpec& s)
{
    if (!w)
        return;
    const QSignalBlocker block(w);
    const QString text = s.text ? QString::fromUtf8(s.text) : QString();
    switch (s.kind) {
    case Kind::Label:
        static_cast<QLabel*>(w)->setText(text);
        break;
    case Kind::PushButton:
        static_cast<QPushButton*>(w)->setText(text);
        break;
    case Kind::CheckBox:
        static_cast<QCheckBox*>(w)->setChecked(s.flags & F::Checked);
        break;
    case Kind::EditField:
        static_cast<QLineEdit*>(w)->setText(text);
        break;
    case Kind::TextArea:
        static_cast<QPlainTextEdit*>(w)->setPlainText(text);
        break;
    case Kind::PopupMenu: {
        auto* p = static_cast<PopupMenu*>(w);
        p->refill(splitLines(s.text));
        if (s.initialIndex >= 0)
            p->setListIndex(s.initialIndex);
        break;
    }
    case Kind::ListBox: {
        auto* l = static_cast<ListBox*>(w);
        l->deleteAllRows();
        l->clearSortColumn();
        l->clearColumnAlignments();
        const int columns = s.columns > 0 ? s.columns : 1;
        l->setColumnCountWidths(columns, s.widths ? QString::fromUtf8(s.widths) : QString());
        // Headings are set anew only when they changed: a list's header
        // lays itself out again on every change.
        const QStringList headings = splitLines(s.text);
        QTreeWidgetItem* heading = l->headerItem();
        bool same = heading && l->isHeaderHidden() == headings.isEmpty();
        for (int c = 0; same && c < heading->columnCount(); ++c)
            same = heading->text(c) == headings.value(c);
        if (!same) {
            if (heading) {
                for (int c = 0; c < heading->columnCount(); ++c)
                    heading->setText(c, QString());
            }
            l->setHeadings(headings);
        }
        break;
    }
    case Kind::ImageWell:
        static_cast<ImageWell*>(w)->setImage(QImage());
        break;
    case Kind::GroupBox:
    case Kind::Separator:
        break;
    }
    w->setEnabled(!(s.flags & F::Disabled));
    w->setVisible(!(s.flags & F::Hidden));
}

QWidget* findControl(const QWidget* root, const QString& name, int index)
{
    if (!root)
        return nullptr;
    if (const ControlIndex* known = ControlIndex::of(root->window())) {
        if (QWidget* w = known->find(root, name, index))
            return w;
    }
    // A control no form made (or one moved to another window).
    const QList<QWidget*> all = root->findChildren<QWidget*>(name);
    for (QWidget* w : all) {
        const QVariant i = w->property("index");
        if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index))
            return w;
    }
    return nullptr;
}

namespace detail {

QList<QWidget*> membersOf(const QWidget* root, const QString& name, int index)
{
    if (const ControlIndex* known = ControlIndex::of(root->window())) {
        if (QList<QWidget*> found = known->members(root, name, index); !found.isEmpty())
            return found;
    }
    // Controls no form made.
    QList<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>(name)) {
        const QVariant i = w->property("index");
        if (index < 0 || (i.isValid() && i.toInt() == index))
            out.append(w);
    }
    return out;
}

void bindAction(QWidget* control, Event event, std::function<void()> fn)
{
    if (auto* c = qobject_cast<QCheckBox*>(control)) {
        // A check box's Action runs whenever its value changes.
        QObject::connect(c, &QCheckBox::toggled, c, [fn](bool) { fn(); });
    } else if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        QObject::connect(b, &QAbstractButton::clicked, b, [fn](bool) { fn(); });
    } else if (auto* p = qobject_cast<QComboBox*>(control)) {
        QObject::connect(p, &QComboBox::currentIndexChanged, p, [fn](int) { fn(); });
        if (auto* popup = qobject_cast<PopupMenu*>(p))
            QObject::connect(popup, &PopupMenu::chosenAgain, popup, fn);
    } else if (auto* e = qobject_cast<QLineEdit*>(control); e && event == Event::TextChange) {
        QObject::connect(e, &QLineEdit::textChanged, e, [fn](const QString&) { fn(); });
    } else {
        qWarning("bindForm: %s has no event to bind", qPrintable(control->objectName()));
    }
}

void bindPaint(QWidget* control, std::function<bool(ListBox&, QPainter&, const QRect&, int, int)> fn)
{
    if (auto* l = qobject_cast<ListBox*>(control))
        l->setPaintHook(
            [l, fn](QPainter& g, const QRect& r, int row, int col) { return fn(*l, g, r, row, col); });
}

void bindCompare(QWidget* control,
                 std::function<bool(ListBox&, const QTreeWidgetItem&, const QTreeWidgetItem&, int, int&)> fn)
{
    if (auto* l = qobject_cast<ListBox*>(control)) {
        l->setSortable(true);
        l->setCompareHook([l, fn](const QTreeWidgetItem& a, const QTreeWidgetItem& b, int col, int& order) {
            return fn(*l, a, b, col, order);
        });
    }
}

void bindDrop(QWidget* control, std::function<void(QWidget&, const QMimeData&, Qt::DropAction)> fn)
{
    if (auto* l = qobject_cast<ListBox*>(control))
        l->setDropHook([l, fn](const QMimeData& m, Qt::DropAction a) { fn(*l, m, a); });
    else if (auto* w = qobject_cast<ImageWell*>(control))
        w->setDropHook([w, fn](const QMimeData& m, Qt::DropAction a) { fn(*w, m, a); });
}

void bindKey(QWidget* control, std::function<bool(const QString&)> fn)
{
    control->installEventFilter(new KeyFilter(control, std::move(fn)));
}

} // namespace detail

} // namespace ui
