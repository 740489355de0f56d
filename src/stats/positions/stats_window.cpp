#include "stats/positions/stats_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/numeric_text.h"
#include "stats/positions/position_messages.h"
#include "stats/positions/summary_placement.h"
#include "stats/season_summary_model.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>

namespace stats {

namespace {

using ui::Kind;
namespace F = ui::F;

// In creation order, which is also the keyboard order.
// clang-format off
const ui::ControlSpec kControls[] = {
    {.name = "StatsDrawerListBox", .kind = Kind::ListBox, .x = 17, .y = 205, .w = 210, .h = 337,
     .textSize = 10, .flags = F::ScrollV | F::GridH | F::GridV | F::Sortable,
     .text = "Player Name\nBA", .columns = 2, .widths = "60%,40%"},
    {.name = "BOStatsPushButton", .kind = Kind::PushButton, .x = 78, .y = 159, .w = 69, .h = 20,
     .textSize = 12, .text = "Stats"},
    {.name = "StaticText1", .kind = Kind::Label, .x = 37, .y = 140, .w = 150, .h = 20, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline, .text = "Press to Display Stats"},
    {.name = "closePushButton", .kind = Kind::PushButton, .x = 90, .y = 556, .w = 69, .h = 20,
     .textSize = 12, .text = "Close"},
    {.name = "SelStatsPopupMenu", .kind = Kind::PopupMenu, .x = 41, .y = 98, .w = 150, .h = 20,
     .textSize = 11, .text = "Batting Order\nInnings Played", .initialIndex = 0},
    {.name = "StaticText2", .kind = Kind::Label, .x = 30, .y = 77, .w = 170, .h = 20, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline, .text = "Select Type of Information"},
    {.name = "StaticText3", .kind = Kind::Label, .x = 19, .y = 32, .w = 200, .h = 20, .textSize = 14,
     .flags = F::Underline | F::AlignCenter, .text = "Season Stats Summary"},
};
// clang-format on

using B = ui::Binding<StatsWindow>;
// clang-format off
const B kBindings[] = {
    {.control = "StatsDrawerListBox", .event = ui::Event::CompareRows,
     .compare = &StatsWindow::StatsDrawerListBox_CompareRows},
    {.control = "StatsDrawerListBox", .event = ui::Event::CellBackgroundPaint,
     .paint = &StatsWindow::StatsDrawerListBox_CellBackgroundPaint},
    {.control = "BOStatsPushButton", .event = ui::Event::Action,
     .handler = &StatsWindow::BOStatsPushButton_Action},
    {.control = "closePushButton", .event = ui::Event::Action,
     .handler = &StatsWindow::closePushButton_Action},
};
// clang-format on

// The title bar and borders around a top-level window, as far as they are
// known: none before the window manager has framed it.
QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

} // namespace

StatsWindow::StatsWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("StatsWindow"), QStringLiteral("Stats Window"), QSize(244, 611), parent)
{
    // A small window that belongs to the main window and stands beside it.
    setWindowFlag(Qt::Tool);
    ui::buildForm({.window = content(), .pages = {}, .pageOrigin = {}}, kControls);
    m_list = ui::control<ui::ListBox>(content(), QStringLiteral("StatsDrawerListBox"));
    m_report = ui::control<ui::PopupMenu>(content(), QStringLiteral("SelStatsPopupMenu"));
    ui::bindForm<StatsWindow>(this, kBindings);
    setResizable(true);
}

void StatsWindow::placeBeside(QWidget* anchor)
{
    if (!anchor)
        return;
    const QScreen* screen = anchor->screen();
    placeBeside(anchor, screen ? screen->availableGeometry() : QRect());
}

void StatsWindow::placeBeside(QWidget* anchor, const QRect& available)
{
    if (!anchor)
        return;
    if (!available.isEmpty()) {
        // Until the window manager has framed this window, its frame is
        // unknown (frameGeometry() equals geometry()); the main window's,
        // drawn by the same window manager, stands in for it, until this
        // window is on the screen (eventFilter).
        QMargins frame = frameMargins(*this);
        m_placedFor = nullptr;
        if (frame.isNull()) {
            frame = frameMargins(*anchor);
            m_placedFor = anchor;
            m_placedOn = available;
            m_placedFrame = frame;
        }
        // Placed as the window inside the frame, which the frame then goes
        // around. move() would place the frame's top left, but where Qt
        // does not know the frame yet (a window shown again before the
        // window manager has framed it) it puts the window itself there,
        // its title bar above the spot.
        setGeometry(summaryPlacement(anchor->frameGeometry(), designedSize(), frame, available)
                        .marginsRemoved(frame));
    }
    winId(); // makes the native window, so it can belong to the anchor's and be watched
    if (QWindow* above = anchor->windowHandle())
        windowHandle()->setTransientParent(above);
    windowHandle()->installEventFilter(this);
}

// The window comes on the screen framed: its frame is known by then. When it
// was placed with a stand-in other than its own frame, it is placed again,
// once, with its own (a later expose, after the coach moved it, leaves it
// where he put it).
bool StatsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_placedFor && isVisible()
        && windowHandle()->isExposed()) {
        const QPointer<QWidget> anchor = m_placedFor;
        m_placedFor = nullptr;
        const QMargins own = frameMargins(*this);
        if (!own.isNull() && own != m_placedFrame)
            placeBeside(anchor, m_placedOn);
    }
    return ui::FormWindow::eventFilter(watched, event);
}

// "Stats": the chosen report of every player of the current team, in the
// order the players were added; column 1 headed "BA" or "Ings Played". The
// list is emptied first, under the chosen report's heading: a press whose
// connection or read fails says so once and leaves no figure of an earlier
// press on show.
void StatsWindow::BOStatsPushButton_Action()
{
    const SummaryReport report = summaryReportFor(m_report->text());
    const QSignalBlocker blocker(m_list);
    m_list->deleteAllRows();
    m_list->clearSortColumn();
    m_list->setHeadings(summaryHeadings(report));
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(msg::noConnection());
        return;
    }
    const auto lines = readSeasonSummary(connection.db(), Module1::currentTeam(), report);
    if (!lines) {
        ui::MsgBox(msg::statisticsReadFailed());
        return;
    }
    m_list->setColumnAlignment(SummaryValueColumn, Qt::AlignHCenter);
    for (const SummaryLine& line : *lines)
        m_list->addRow(QStringList{line.name, line.value});
}

void StatsWindow::closePushButton_Action() { hide(); }

bool StatsWindow::StatsDrawerListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                                 const QTreeWidgetItem& b, int column, int& order)
{
    if (!summaryColumnSortsByValue(sender.headingIndex()))
        return false;
    order = data::CompareRowsNumeric(a.text(column), b.text(column));
    return true;
}

bool StatsWindow::StatsDrawerListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell,
                                                         int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

StatsWindow* statsWindow()
{
    static QPointer<StatsWindow> window;
    if (!window)
        window = new StatsWindow;
    return window;
}

void toggleStatsWindow(QWidget* anchor)
{
    StatsWindow* window = statsWindow();
    if (window->isVisible()) {
        window->hide();
        return;
    }
    // Placed before it is shown, so it appears where it belongs, and again
    // once shown, with its own frame if the window manager has framed it by
    // then.
    window->placeBeside(anchor);
    window->show();
    window->placeBeside(anchor);
}

} // namespace stats
