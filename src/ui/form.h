#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class QMimeData;
class QPainter;
class QTreeWidgetItem;

namespace ui {

class ListBox;

// What kind of control a table row makes.
enum class Kind {
    Label,      // QLabel (ui::DataLabel for stored data), lets mouse clicks through
    PushButton, // QPushButton
    CheckBox,   // QCheckBox
    EditField,  // QLineEdit (one line)
    TextArea,   // QPlainTextEdit (several lines)
    PopupMenu,  // ui::PopupMenu
    ListBox,    // ui::ListBox
    GroupBox,   // QGroupBox, sent to the back; a frame the pointer passes through
    Separator,  // QFrame line
    ImageWell,  // ui::ImageWell
};

// Style and state flags of a control.
namespace F {
enum : unsigned {
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
    AlignCenter = 1u << 3,
    AlignRight = 1u << 4,
    Hidden = 1u << 5,
    Disabled = 1u << 6,
    Checked = 1u << 7,      // check box
    ReadOnly = 1u << 8,     // edit field
    Password = 1u << 9,     // edit field
    ScrollV = 1u << 10,     // list box
    ScrollH = 1u << 11,     // list box
    MultiSelect = 1u << 12, // list box
    DragReorder = 1u << 13, // list box
    Sortable = 1u << 14,    // list box: heading click sorts
    GridH = 1u << 15,       // list box
    GridV = 1u << 16,       // list box
    Default = 1u << 17,     // push button: Return presses it
    Cancel = 1u << 18,      // push button: Escape presses it
    LockLeft = 1u << 19,    // anchoring on resize (none set: left and top)
    LockTop = 1u << 20,
    LockRight = 1u << 21,
    LockBottom = 1u << 22,
    NoTabStop = 1u << 23,
    Vertical = 1u << 24,  // separator
    Multiline = 1u << 25, // label or check-box caption wraps
    DragOut = 1u << 26,   // list box: rows can be dragged out (as their first cells' text)
    Data = 1u << 27,      // label: shows stored data (a name), not a caption; see ui::DataLabel
};
}

// One control of a window, as its form gives it. Geometry is in the window's
// coordinates (also for a control on a tab page). Text sizes are points of the
// old 72-unit screen, used as pixel sizes.
struct ControlSpec {
    const char* name;
    int index = -1; // control-array member index, -1 for none
    Kind kind = Kind::Label;
    int page = 0; // tab page 1..n, 0 for the window itself
    int x = 0, y = 0, w = 0, h = 0;
    int textSize = 0; // 0: 12, the system font's size (not the platform's default size)
    unsigned flags = 0;
    // Caption, or popup items / list headings separated by '\n'.
    const char* text = nullptr;
    QRgb color = 0xff000000;       // text colour
    const char* font = nullptr;    // nullptr: the system font
    int columns = 0;               // list box column count
    const char* widths = nullptr;  // list box column widths, "20%,0%,..."
    int initialIndex = -1;         // popup menu: selected row at creation
    int maxLength = 0;             // edit field: longest text, 0 for no limit
    const char* helpTag = nullptr; // tool tip shown while the pointer rests on it
    const char* mask = nullptr;    // edit field: entry mask, each '#' one digit place ("###")
    const char* parent = nullptr;  // name of an earlier control of the table to sit in
                                   // (a group box's title: the pointer passes through a
                                   // group box and all within it); nullptr: the page
};

// Where the controls of a form go: the window's own widget for page 0, the
// page widgets of its tab panel for the others. Page widgets are placed so
// that window coordinates can be translated by `pageOrigin`.
struct FormTarget {
    QWidget* window = nullptr; // page 0
    QList<QWidget*> pages;     // pages[k-1] for page k
    QPoint pageOrigin;         // window position of the pages' (0,0)
};

// Makes every control of the table, in table order (which is also the focus
// and stacking order), with its name as objectName and, for array members,
// an "index" property. Returns the controls in order.
//
// Captions that do not fit their rectangles are fitted (ui/caption_fit.h);
// controls of earlier tables on the same parents are fitted again with this
// table's. A label's help tag shows while the pointer rests on it, though the
// pointer passes through it (ui/label_tips.h). An edit field's text stays
// readable while it is disabled (ui/disabled_text.h).
QList<QWidget*> buildForm(const FormTarget& target, std::span<const ControlSpec> table);

// Puts a control made from `entry` back into its state at creation: its text,
// items or rows (and a list's columns and headings), its selection, check
// mark, visibility and enabled state. Raises none of its events.
void resetControl(QWidget* control, const ControlSpec& entry);

// A control reached by name (and index for array members) below `root`.
QWidget* findControl(const QWidget* root, const QString& name, int index = -1);
template <class T> T* control(const QWidget* root, const QString& name, int index = -1)
{
    return qobject_cast<T*>(findControl(root, name, index));
}

// Events a form binds to the window's handlers.
enum class Event { Action, Change, Open, CellBackgroundPaint, CompareRows, DropObject, KeyDown, TextChange };

// One binding: the control (with index -1 for every member of an array) and
// the window's handler for one event. Only the member matching the event's
// signature is set.
template <class W> struct Binding {
    const char* control;
    Event event;
    void (W::*handler)() = nullptr; // Action, Change, Open, TextChange
    bool (W::*paint)(ListBox&, QPainter&, const QRect&, int,
                     int) = nullptr; // CellBackgroundPaint: sender, cell, row, column
    bool (W::*compare)(ListBox&, const QTreeWidgetItem&, const QTreeWidgetItem&, int,
                       int&) = nullptr;                                    // CompareRows
    void (W::*drop)(QWidget&, const QMimeData&, Qt::DropAction) = nullptr; // DropObject: sender, data, action
    bool (W::*key)(const QString&) = nullptr;                              // KeyDown: true swallows the key
    int index = -1;
};

namespace detail {
void bindAction(QWidget* control, Event event, std::function<void()> fn);
void bindPaint(QWidget* control, std::function<bool(ListBox&, QPainter&, const QRect&, int, int)> fn);
void bindCompare(QWidget* control,
                 std::function<bool(ListBox&, const QTreeWidgetItem&, const QTreeWidgetItem&, int, int&)> fn);
void bindDrop(QWidget* control, std::function<void(QWidget&, const QMimeData&, Qt::DropAction)> fn);
void bindKey(QWidget* control, std::function<bool(const QString&)> fn);
QList<QWidget*> membersOf(const QWidget* root, const QString& name, int index);
} // namespace detail

// Connects each binding of the table to its control(s) below `window`. The
// handlers are called through member pointers, so a subclass's override runs.
template <class W> void bindForm(W* window, std::span<const Binding<W>> table)
{
    for (const Binding<W>& b : table) {
        for (QWidget* c : detail::membersOf(window, QString::fromLatin1(b.control), b.index)) {
            switch (b.event) {
            case Event::Action:
            case Event::Change:
            case Event::TextChange:
                detail::bindAction(c, b.event, [window, h = b.handler] { (window->*h)(); });
                break;
            case Event::Open:
                (window->*b.handler)();
                break;
            case Event::CellBackgroundPaint:
                detail::bindPaint(c,
                                  [window, h = b.paint](ListBox& l, QPainter& g, const QRect& r, int row,
                                                        int col) { return (window->*h)(l, g, r, row, col); });
                break;
            case Event::CompareRows:
                detail::bindCompare(c,
                                    [window, h = b.compare](ListBox& l, const QTreeWidgetItem& a,
                                                            const QTreeWidgetItem& bb, int col, int& order) {
                                        return (window->*h)(l, a, bb, col, order);
                                    });
                break;
            case Event::DropObject:
                detail::bindDrop(c, [window, h = b.drop](QWidget& w, const QMimeData& m, Qt::DropAction a) {
                    (window->*h)(w, m, a);
                });
                break;
            case Event::KeyDown:
                detail::bindKey(c, [window, h = b.key](const QString& k) { return (window->*h)(k); });
                break;
            }
        }
    }
}

} // namespace ui
