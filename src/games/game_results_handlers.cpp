// The "Game Results" page: each game's score, and the season's results list.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/database.h"
#include "data/game_date.h"
#include "data/team_guard.h"
#include "games/game_messages.h"
#include "games/games_model.h"
#include "data/numeric_text.h"
#include "games/results_model.h"
#include "ui/list_box.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QLineEdit>
#include <QSignalBlocker>

bool MainWindow::ResultsListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                            const QTreeWidgetItem& b, int, int& order)
{
    // Scores by their values, "Date" by the hidden seconds key in column 1;
    // "Opponent" and "Win/Loss" by text.
    const int sorted = sender.headingIndex();
    int key = -1;
    if (sorted == 3 || sorted == 4)
        key = sorted;
    else if (sorted == 0)
        key = 1;
    if (key < 0)
        return false;
    order = data::CompareRowsNumeric(a.text(key), b.text(key));
    return true;
}

bool MainWindow::ResultsListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell,
                                                    int row, int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::ResultsLoadPushButton_Action()
{
    auto* list = control<ui::ListBox>("ResultsListBox");
    if (!list)
        return;
    data::Database& db = Module1::db();
    if (!db.connect()) {
        ui::MsgBox(games::msg::noConnection());
        return;
    }
    const auto lines = games::loadResults(db, Module1::currentTeam());
    db.close();
    if (!lines) {
        ui::MsgBox(games::msg::readFailed());
        return;
    }
    list->deleteAllRows();
    for (int c = 1; c <= 4; ++c)
        list->setColumnAlignment(c, Qt::AlignHCenter);
    for (const games::ScoreRow& line : *lines) {
        const auto when = data::parseGameDateText(line.dateText);
        list->addRow({when ? data::shortDate(when->date()) : line.dateText,
                      when ? QString::number(data::sortSeconds(*when)) : QStringLiteral("0"),
                      line.opponent, line.ourScore, line.theirScore, line.winLoss});
    }
    list->viewport()->update();
}

void MainWindow::ResultsSavePushButton_Action()
{
    auto* popup = control<ui::PopupMenu>("ResultsGameDatePopupMenu");
    auto* ourField = control<QLineEdit>("ResultsOurScoreEditField");
    auto* theirField = control<QLineEdit>("ResultsThemScoreEditField");
    if (!popup || !ourField || !theirField)
        return;
    if (popup->text().isEmpty() || ourField->text().trimmed().isEmpty()
        || theirField->text().trimmed().isEmpty()) {
        ui::MsgBox(games::msg::selectGameAndScores());
        return;
    }
    const auto ours = games::parseScore(ourField->text());
    const auto theirs = games::parseScore(theirField->text());
    if (!ours || !theirs) {
        ui::MsgBox(games::msg::wholeScores());
        return;
    }
    data::Database& db = Module1::db();
    if (!db.connect()) {
        ui::MsgBox(games::msg::noConnection());
        return;
    }
    // A save that finds no game stores nothing, says so and keeps the scores.
    const QString team = Module1::currentTeam();
    const auto game = games::FindGameId(db, team, popup->text(), popup->tag());
    const games::ResultStatus status = game ? games::saveResult(db, team, *game, *ours, *theirs)
                                            : games::ResultStatus::NotFound;
    db.close();
    switch (status) {
    case games::ResultStatus::Ok: {
        ourField->setText(QStringLiteral("0"));
        theirField->setText(QStringLiteral("0"));
        // The game is let go with the scores: "Save" pressed again asks for a
        // game instead of storing the reset fields over the score just saved.
        const QSignalBlocker quiet(popup);
        popup->setListIndex(-1);
        break;
    }
    case games::ResultStatus::NotFound:
        ui::MsgBox(games::msg::gameNotFound());
        break;
    case games::ResultStatus::TeamGone:
        ui::MsgBox(data::teamGoneMessage());
        break;
    case games::ResultStatus::Failed:
        ui::MsgBox(games::msg::saveFailed());
        break;
    }
}
