// The "Position Stats" page: the report choice, the table of innings at each
// position, and its printout.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/numeric_text.h"
#include "print/printout_titles.h"
#include "print/start_print_page_ui.h"
#include "stats/positions/position_messages.h"
#include "stats/positions/position_printouts.h"
#include "stats/positions/position_stats_model.h"
#include "ui/list_box.h"
#include "ui/main_window/report_choice.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {

constexpr mainwindow::ReportChoice kReportChoice{.singleGameBox = "PositonsSingleCheckBox",
                                                 .seasonBox = "PostionsCompleteCheckBox",
                                                 .gameLabel = "StaticText79",
                                                 .gamePopup = "PositionstatDatePopupMenu"};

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
    mainwindow::chooseReport(*this, kReportChoice, mainwindow::Report::Season);
}

void MainWindow::PositonsSingleCheckBox_Action()
{
    mainwindow::chooseReport(*this, kReportChoice, mainwindow::Report::SingleGame);
}

// "Stats": the season table with "Complete Season" checked, otherwise the
// table of the game chosen in the popup. A game that is no longer the
// current team's gives the columns of the team and no row.
void MainWindow::PositionStatsPushButton_Action()
{
    auto* list = control<ui::ListBox>("PositionStatListBox");
    auto* season = control<QCheckBox>("PostionsCompleteCheckBox");
    auto* popup = control<ui::PopupMenu>("PositionstatDatePopupMenu");
    if (!list || !season || !popup)
        return;
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(stats::msg::noConnection());
        return;
    }
    const QString team = Module1::currentTeam();
    std::optional<stats::PositionTable> table;
    if (season->isChecked()) {
        table = stats::readSeasonPositionTable(connection.db(), team);
    } else if (popup->text().isEmpty()) {
        list->deleteAllRows();
        ui::MsgBox(stats::msg::selectDateToView());
        return;
    } else {
        table = stats::readGamePositionTable(connection.db(), team, mainwindow::chosenGame(*popup));
    }
    if (!table) {
        ui::MsgBox(stats::msg::statisticsReadFailed());
        return;
    }
    showPositionTable(*list, *table);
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
    auto* single = control<QCheckBox>("PositonsSingleCheckBox");
    auto* popup = control<ui::PopupMenu>("PositionstatDatePopupMenu");
    if (!single || !popup)
        return;
    print::PrintJob job =
        print::StartPrintPage(print::printoutTitle(Module1::currentTeam(), print::titles::PositionStats),
                              print::korvathFileFailure());
    if (!job)
        return;
    const QString team = Module1::currentTeam();
    std::optional<stats::PositionPrintout> printout;
    if (single->isChecked()) {
        const auto game = mainwindow::chosenGameHeader(*popup);
        if (!game) {
            job.closeDatabase();
            ui::MsgBox(stats::msg::selectDateToPrint());
            return;
        }
        printout = stats::readGamePositionPrintout(Module1::db(), team, *game);
    } else {
        printout = stats::readSeasonPositionPrintout(Module1::db(), team);
    }
    job.closeDatabase();
    if (!printout) {
        ui::MsgBox(stats::msg::statisticsReadFailed());
        return;
    }
    stats::drawPositionStats(*job, *printout);
}
