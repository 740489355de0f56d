// The "Game Results" page: each game's score, and the season's results list.

#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "data/numeric_text.h"
#include "games/game_messages.h"
#include "games/games_model.h"
#include "games/results_model.h"
#include "ui/list_box.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QLineEdit>
#include <QSignalBlocker>

bool MainWindow::ResultsListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                            const QTreeWidgetItem& b, int, int& order)
{
    // Scores by their values, "Date" by the hidden seconds key; "Opponent"
    // and "Win/Loss" by text.
    namespace col = games::resultsList;
    const int sorted = sender.headingIndex();
    int key = -1;
    if (sorted == col::kOurScore || sorted == col::kTheirScore)
        key = sorted;
    else if (sorted == col::kDate)
        key = col::kSortKey;
    if (key < 0)
        return false;
    order = data::CompareRowsNumeric(a.text(key), b.text(key));
    return true;
}

bool MainWindow::ResultsListBox_CellBackgroundPaint(ui::ListBox&, QPainter& g, const QRect& cell, int row,
                                                    int)
{
    ui::PaintAlternatingRows(g, cell, row);
    return false;
}

void MainWindow::ResultsLoadPushButton_Action()
{
    auto* list = control<ui::ListBox>("ResultsListBox");
    if (!list)
        return;
    std::optional<QList<games::ScoreRow>> lines;
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(games::msg::noConnection());
            return;
        }
        lines = games::loadResults(connection.db(), Module1::currentTeam());
    }
    if (!lines) {
        ui::MsgBox(games::msg::readFailed());
        return;
    }
    list->deleteAllRows();
    for (int c = games::resultsList::kSortKey; c <= games::resultsList::kTheirScore; ++c)
        list->setColumnAlignment(c, Qt::AlignHCenter);
    QList<QStringList> rows;
    rows.reserve(lines->size());
    for (const games::ScoreRow& line : *lines)
        rows.append(games::resultsListRow(line));
    list->addRows(rows);
    list->viewport()->update();
}

// The game whose score "Save" stores: the game chosen, as it is stored now.
// The score fields keep what they show.
void MainWindow::ResultsGameDatePopupMenu_Change()
{
    m_resultsGame.reset();
    auto* popup = control<ui::PopupMenu>("ResultsGameDatePopupMenu");
    ui::PageRemedy& remedy = m_remedies.results;
    remedy.settle();
    if (!popup || popup->listIndex() < 0)
        return;
    // Whatever fails, the page owes the read: the game chosen again tries
    // once more.
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(games::msg::noConnection());
        remedy.owe();
        return;
    }
    m_resultsGame = readChosenGame(connection.db(), *popup, games::msg::readFailed(), &remedy).game;
}

// "Save": the typed score of the game chosen, while that game is still the
// one found when it was chosen (every field of it). Only a save that stored
// the score resets the fields and the choice; otherwise the user is told and
// keeps both.
void MainWindow::ResultsSavePushButton_Action()
{
    auto* popup = control<ui::PopupMenu>("ResultsGameDatePopupMenu");
    auto* ourField = control<QLineEdit>("ResultsOurScoreEditField");
    auto* theirField = control<QLineEdit>("ResultsThemScoreEditField");
    if (!popup || !ourField || !theirField)
        return;
    if (popup->listIndex() < 0 || ourField->text().trimmed().isEmpty()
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
    data::Result saved = data::Result::notFound();
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(games::msg::noConnection());
            return;
        }
        // A game whose read failed when it was chosen stores nothing: the
        // user keeps the scores, and the game chosen again reads it.
        const std::optional<games::GameRef>& game = m_resultsGame;
        if (!game || popup->tag().toLongLong() != game->id) {
            ui::MsgBox(games::msg::gameNotRead());
            m_remedies.results.owe();
            return;
        }
        saved = games::saveResult(connection.db(), *game, *ours, *theirs);
    }
    switch (saved.kind()) {
    case data::Result::Kind::Done: {
        ourField->setText(QStringLiteral("0"));
        theirField->setText(QStringLiteral("0"));
        // The game is let go with the scores: "Save" pressed again asks for a
        // game instead of storing the reset fields over the score just saved.
        const QSignalBlocker quiet(popup);
        popup->setListIndex(-1);
        m_remedies.results.settle();
        m_resultsGame.reset();
        break;
    }
    case data::Result::Kind::NotFound:
        ui::MsgBox(games::msg::gameNotFound());
        break;
    case data::Result::Kind::Refused:
        ui::MsgBox(saved.message()); // the game changed, or the team is gone
        m_remedies.results.owe();
        break;
    case data::Result::Kind::Failed:
        ui::MsgBox(games::msg::saveFailed());
        break;
    }
}
