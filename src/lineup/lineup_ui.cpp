#include "lineup/lineup_ui.h"

#include "app/module1.h"
#include "games/games_model.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QLabel>

#include <algorithm>

namespace lineup {

namespace {

// The inning lists keep the player's rowid in hidden column 1, and the
// BattingOrder row's rowid as that cell's data.
constexpr int kPlayerIdColumn = 1;
constexpr int kRowIdRole = Qt::UserRole;
// A position row's label keeps its player's rowid and the rowids of his
// Position rows of the game.
const char* const kPlayerIdProperty = "Playerid";
const char* const kRowIdsProperty = "PositionRowids";
// The first inning list and the overview grid keep the game they show; the
// inning selector keeps the inning whose positions the rows show.
const char* const kGameProperty = "shownGame";
const char* const kShownInningProperty = "shownInning";

void setShownGame(QWidget* holder, const std::optional<games::GameRef>& game)
{
    if (holder)
        holder->setProperty(kGameProperty, game ? QVariant::fromValue(*game) : QVariant());
}

std::optional<games::GameRef> shownGame(const QWidget* holder)
{
    const QVariant game = holder ? holder->property(kGameProperty) : QVariant();
    if (!game.canConvert<games::GameRef>())
        return std::nullopt;
    return game.value<games::GameRef>();
}

void setShownInning(MainWindow& window, int inning)
{
    if (auto* innings = window.control<ui::PopupMenu>("POSInningPopupMenu"))
        innings->setProperty(kShownInningProperty, inning);
}

void showControl(MainWindow& window, const char* name, bool enable = false)
{
    if (QWidget* w = window.control<QWidget>(name)) {
        if (enable)
            w->setEnabled(true);
        w->setVisible(true);
    }
}

// A popup's selection for a stored entry number: none for 0 or a number
// beyond its entries.
int popupIndex(const ui::PopupMenu& popup, int entry)
{
    return entry >= 1 && entry <= popup.count() ? entry - 1 : -1;
}

qint64 rowPlayer(const MainWindow& window, int row)
{
    const QLabel* label = window.PLRStaticText(row);
    return label ? label->property(kPlayerIdProperty).toLongLong() : 0;
}

} // namespace

bool popupShowsGame(const ui::PopupMenu& popup, const games::GameRef& game)
{
    if (popup.listIndex() < 0 || popup.text() != game.dateText)
        return false;
    const QVariant tag = popup.tag();
    return !tag.isValid() || tag.isNull() || tag.toLongLong() == game.id;
}

// ---- Batting order ------------------------------------------------------

void clearBattingOrderLists(MainWindow& window)
{
    for (int i = 1; i <= MainWindow::kBattingOrderLists; ++i)
        if (ui::ListBox* list = window.BOListBox(i))
            list->deleteAllRows();
    setShownGame(window.BOListBox(1), std::nullopt);
}

std::optional<games::GameRef> battingOrderGame(const MainWindow& window)
{
    return shownGame(window.BOListBox(1));
}

void showBattingOrder(MainWindow& window, const games::GameRef& game, const GameBattingOrder& order)
{
    for (int k = 0; k < kInnings; ++k) {
        ui::ListBox* list = window.BOListBox(k + 1);
        if (!list)
            continue;
        list->setUpdatesEnabled(false);
        list->deleteAllRows();
        for (const LineupPlayer& player : order.innings[k]) {
            const int row = list->addRow({player.name, QString::number(player.playerId)});
            list->topLevelItem(row)->setData(kPlayerIdColumn, kRowIdRole, player.rowId);
        }
        list->setUpdatesEnabled(true);
    }
    setShownGame(window.BOListBox(1), game);
}

std::array<QList<ListedRow>, kInnings> battingOrderOnPage(const MainWindow& window)
{
    std::array<QList<ListedRow>, kInnings> lists;
    for (int k = 0; k < kInnings; ++k) {
        const ui::ListBox* list = window.BOListBox(k + 1);
        if (!list)
            continue;
        for (int row = 0; row < list->rowCount(); ++row)
            lists[k].append({list->topLevelItem(row)->data(kPlayerIdColumn, kRowIdRole).toLongLong(),
                             games::rowIdFromText(list->cell(row, kPlayerIdColumn)).value_or(0)});
    }
    return lists;
}

void showBattingOrderControls(MainWindow& window)
{
    if (ui::ListBox* first = window.BOListBox(1)) {
        first->setEnabled(true);
        first->setVisible(true);
    }
    showControl(window, "StaticText28", true);
    showControl(window, "StaticText85");
    showControl(window, "ViewPushButton");
    showControl(window, "StaticText81");
    showControl(window, "PrintBOPushButton");
    showControl(window, "PLRSavePushButton", true);
    showControl(window, "MultiInningCheckBox", true);
}

void showInningLists(MainWindow& window, int innings, bool multiInning)
{
    for (int i = 2; i <= MainWindow::kBattingOrderLists; ++i) {
        ui::ListBox* list = window.BOListBox(i);
        if (!list)
            continue;
        const bool shown = multiInning && i <= innings;
        list->setEnabled(shown);
        list->setVisible(shown);
    }
}

// ---- Positions ----------------------------------------------------------

void hidePositionRows(MainWindow& window)
{
    if (auto* innings = window.control<ui::PopupMenu>("POSInningPopupMenu"))
        innings->deleteAllRows();
    setShownInning(window, -1);
    setShownGame(window.control<ui::ListBox>("PositonsListBox"), std::nullopt);
    for (int i = 0; i < MainWindow::kPositionRows; ++i) {
        if (QLabel* label = window.PLRStaticText(i)) {
            label->setVisible(false);
            label->setProperty(kPlayerIdProperty, QVariant());
            label->setProperty(kRowIdsProperty, QVariant());
        }
        if (ui::PopupMenu* popup = window.PLRPopupMenu(i))
            popup->setVisible(false);
    }
}

void clearPositionGrid(MainWindow& window)
{
    if (auto* grid = window.control<ui::ListBox>("PositonsListBox"))
        grid->deleteAllRows();
}

void showGamePositions(MainWindow& window, const games::GameRef& ref, const GamePositions& game)
{
    const int innings = std::clamp(game.innings, 0, kInnings);
    auto* inningPopup = window.control<ui::PopupMenu>("POSInningPopupMenu");
    auto* grid = window.control<ui::ListBox>("PositonsListBox");
    if (!inningPopup || !grid)
        return;

    QStringList inningTexts;
    for (int k = 1; k <= innings; ++k)
        inningTexts << QString::number(k);
    inningPopup->refill(inningTexts);
    // Selecting inning 1 runs the inning handler, which stays quiet: the
    // rows get inning 1 below.
    Module1::Checkbit = 0;
    inningPopup->setListIndex(0);
    Module1::Checkbit = 1;

    grid->setUpdatesEnabled(false);
    grid->deleteAllRows();
    grid->setColumnCountWidths(innings + 1, grid->columnWidthsText());
    for (int k = 1; k <= innings; ++k)
        grid->setColumnAlignment(k, Qt::AlignHCenter);

    const int rows = int(std::min<qsizetype>(game.players.size(), MainWindow::kPositionRows));
    for (int i = 0; i < rows; ++i) {
        const PlayerPositions& player = game.players.at(i);
        QStringList cells{player.name};
        for (int k = 0; k < innings; ++k)
            cells << player.innings[k].code;
        // The name column is 100 wide: a long name shows whole in its tip.
        const int row = grid->addRow(cells);
        grid->topLevelItem(row)->setToolTip(0, player.name);
        if (QLabel* label = window.PLRStaticText(i)) {
            label->setText(player.name);
            label->setProperty(kPlayerIdProperty, player.playerId);
            QVariantList rowIds;
            for (qint64 id : player.rowIds)
                rowIds << id;
            label->setProperty(kRowIdsProperty, rowIds);
            label->setVisible(true);
        }
    }
    grid->setUpdatesEnabled(true);

    // Every popup, shown or not, offers the team's positions in use.
    for (int i = 0; i < MainWindow::kPositionRows; ++i) {
        ui::PopupMenu* popup = window.PLRPopupMenu(i);
        if (!popup)
            continue;
        popup->refill(game.positionsInUse);
        if (i < rows) {
            popup->setListIndex(popupIndex(*popup, game.players.at(i).innings[0].entry));
            popup->setVisible(true);
        }
    }

    setShownGame(grid, ref);
    setShownInning(window, innings > 0 ? 0 : -1);

    for (const char* name :
         {"PositonsListBox", "StaticText6", "StaticText7", "StaticText25", "POSInningPopupMenu",
          "POSSavePushButton", "GroupBox11", "StaticText74", "StaticText75", "StaticText82", "StaticText58",
          "ViewPushButton2", "PrintPositionPushButton"})
        showControl(window, name);
}

std::optional<games::GameRef> positionsGame(const MainWindow& window)
{
    return shownGame(window.control<ui::ListBox>("PositonsListBox"));
}

int shownInning(const MainWindow& window)
{
    const auto* innings = window.control<ui::PopupMenu>("POSInningPopupMenu");
    bool ok = false;
    const int inning = innings ? innings->property(kShownInningProperty).toInt(&ok) : -1;
    return ok && inning >= 0 && inning < kInnings ? inning : -1;
}

void selectShownInning(MainWindow& window)
{
    auto* innings = window.control<ui::PopupMenu>("POSInningPopupMenu");
    if (!innings)
        return;
    const int inning = shownInning(window);
    Module1::Checkbit = 0;
    innings->setListIndex(inning < innings->count() ? inning : -1);
    Module1::Checkbit = 1;
}

int positionRowsShown(const MainWindow& window)
{
    const auto* grid = window.control<ui::ListBox>("PositonsListBox");
    if (!grid)
        return 0;
    int rows = 0;
    while (rows < MainWindow::kPositionRows && rows < grid->rowCount() && rowPlayer(window, rows) != 0
           && window.PLRPopupMenu(rows))
        ++rows;
    return rows;
}

QList<PositionChoice> positionChoices(const MainWindow& window)
{
    QList<PositionChoice> choices;
    const int rows = positionRowsShown(window);
    for (int i = 0; i < rows; ++i) {
        const ui::PopupMenu* popup = window.PLRPopupMenu(i);
        QList<qint64> rowIds;
        for (const QVariant& id : window.PLRStaticText(i)->property(kRowIdsProperty).toList())
            rowIds << id.toLongLong();
        choices.append({rowPlayer(window, i), popup->listIndex() + 1, popup->text(), rowIds});
    }
    return choices;
}

void showInning(MainWindow& window, const QHash<qint64, InningPositions>& stored, int inning)
{
    if (inning < 0 || inning >= kInnings)
        return;
    const int rows = positionRowsShown(window);
    for (int i = 0; i < rows; ++i) {
        ui::PopupMenu* popup = window.PLRPopupMenu(i);
        const auto it = stored.constFind(rowPlayer(window, i));
        const int entry = it == stored.cend() ? 0 : (*it)[inning].entry;
        popup->setListIndex(popupIndex(*popup, entry));
    }
    setShownInning(window, inning);
}

void clearPositionSelections(MainWindow& window)
{
    const int rows = positionRowsShown(window);
    for (int i = 0; i < rows; ++i)
        window.PLRPopupMenu(i)->setListIndex(-1);
    setShownInning(window, -1);
}

void showSavedInning(MainWindow& window, int inning, const QList<PositionChoice>& choices,
                     const QList<bool>& stored)
{
    auto* grid = window.control<ui::ListBox>("PositonsListBox");
    if (!grid || inning < 0 || inning >= kInnings)
        return;
    for (int i = 0; i < choices.size() && i < stored.size() && i < grid->rowCount(); ++i) {
        if (stored.at(i))
            grid->setCell(i, inning + 1, choices.at(i).code);
    }
    grid->viewport()->update();
}

} // namespace lineup
