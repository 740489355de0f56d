// The "Position Stats" page: the report choice, the table of innings at each
// position, and its printout.

#include "ui/main_window/main_window.h"

#include "data/database.h"
#include "data/numeric_text.h"
#include "print/printout_titles.h"
#include "stats/positions/position_messages.h"
#include "stats/positions/position_printouts.h"
#include "stats/positions/position_stats_model.h"
#include "stats/report_page_ui.h"
#include "ui/list_box.h"

#include <QSignalBlocker>

namespace {

constexpr stats::ReportPage kReportPage{.singleGameBox = "PositonsSingleCheckBox",
                                        .seasonBox = "PostionsCompleteCheckBox",
                                        .gameLabel = "StaticText79",
                                        .gamePopup = "PositionstatDatePopupMenu",
                                        .table = "PositionStatListBox",
                                        .readFailed = stats::msg::statisticsReadFailed};

// Reshapes the list for the table's positions in use and fills it, rows in
// the table's order.
void showPositionTable(ui::ListBox& list, const stats::PositionTable& table)
{
    const QSignalBlocker blocker(&list);
    list.setUpdatesEnabled(false);
    list.deleteAllRows();
    list.clearSortColumn();
    const int positions = static_cast<int>(table.setup.positions.size());
    list.setColumnCountWidths(stats::FirstPositionColumn + positions, stats::positionTableWidths(positions));
    list.setHeadings(stats::positionTableHeadings(table.setup.positions));
    for (int c = stats::PositionGamesColumn; c < list.columnCount(); ++c)
        list.setColumnAlignment(c, Qt::AlignHCenter);
    for (const stats::PositionLine& line : table.lines)
        list.addRow(stats::positionTableCells(line));
    list.setUpdatesEnabled(true);
}

} // namespace

void MainWindow::PostionsCompleteCheckBox_Action()
{
    stats::chooseReport(*this, kReportPage, stats::Report::Season);
}

void MainWindow::PositonsSingleCheckBox_Action()
{
    stats::chooseReport(*this, kReportPage, stats::Report::SingleGame);
}

// "Stats": the season table with "Complete Season" checked, otherwise the
// table of the game chosen in the popup (stats::statsScope: a game moved by
// another program, or not read, is said and empties the table).
void MainWindow::PositionStatsPushButton_Action()
{
    stats::showReport(
        *this, kReportPage,
        [](data::Database& db, const QString& team, const stats::ReportScope& scope) {
            return scope.season ? stats::readSeasonPositionTable(db, team)
                                : stats::readGamePositionTable(db, team, scope.game);
        },
        showPositionTable);
}

bool MainWindow::PositionStatListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                                 const QTreeWidgetItem& b, int column, int& order)
{
    if (!stats::positionColumnSortsByValue(sender.headingIndex()))
        return false;
    order = data::CompareRowsNumeric(a.text(column), b.text(column));
    return true;
}

bool MainWindow::PositionStatListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell,
                                                         int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

// "Print": the page of the game chosen in the popup with "Single Game"
// checked, otherwise the season page. The print dialog comes first.
void MainWindow::PrintPosStatsPushButton_Action()
{
    stats::printReport(
        *this, kReportPage, print::titles::PositionStats,
        [](data::Database& db, const QString& team, const std::optional<print::GameHeader>& game) {
            return game ? stats::readGamePositionPrintout(db, team, *game)
                        : stats::readSeasonPositionPrintout(db, team);
        },
        stats::drawPositionStats);
}
