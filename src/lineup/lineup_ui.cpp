#include "lineup/lineup_ui.h"

#include "app/module1.h"
#include "games/games_model.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QHash>
#include <QLabel>
#include <QSet>

#include <algorithm>

namespace lineup {

namespace {

// Each row of an inning list carries, on its hidden player cell, the index
// of its BattingOrder row in the page's record.
constexpr int kPlayerIdColumn = 1;
constexpr int kLoadedRowRole = Qt::UserRole;

void showControl(MainWindow& window, const char* name, bool enable = false)
{
    if (QWidget* w = window.control<QWidget>(name)) {
        if (enable)
            w->setEnabled(true);
        w->setVisible(true);
    }
}

// Sets a row's popup to the stored pair of the inning shown, and keeps what
// it was set to.
void showStored(ui::PopupMenu& popup, PositionRow& row, const InningPosition& stored,
                const QStringList& positionsInUse)
{
    row.shownIndex = popupIndexFor(stored, positionsInUse);
    popup.setListIndex(row.shownIndex);
}

QStringList popupItems(const ui::PopupMenu& popup)
{
    QStringList items;
    for (int i = 0; i < popup.count(); ++i)
        items << popup.itemText(i);
    return items;
}

// Shows a listing in the page's next row: its name on the label and in a new
// grid row, the codes of `innings` in the grid's inning columns, and its
// popup (already holding the positions in use) set to the stored pair of
// the inning shown (none while no inning is). A listing that names no
// player shows an empty name and its stored positions; its popup is
// disabled, as there is no player to save a position for.
void appendPageRow(MainWindow& window, PositionsPage& page, ui::ListBox& grid, const PlayerPositions& player,
                   const InningPositions& innings)
{
    const int i = int(page.rows.size());
    page.rows.append({player.playerId, player.rowIds, -1, player.listing});
    QStringList cells{player.name};
    for (int k = 0; k < std::min(grid.columnCount() - 1, kInnings); ++k)
        cells << innings[k].code;
    // The name column is 100 wide: a long name shows whole in its tip.
    const int row = grid.addRow(cells);
    grid.topLevelItem(row)->setToolTip(0, player.name);
    if (QLabel* label = window.PLRStaticText(i)) {
        label->setText(player.name);
        label->setVisible(true);
    }
    if (ui::PopupMenu* popup = window.PLRPopupMenu(i)) {
        if (page.inning >= 0 && page.inning < kInnings)
            showStored(*popup, page.rows.last(), innings[page.inning], popupItems(*popup));
        else
            popup->setListIndex(-1);
        popup->setEnabled(player.playerId > 0);
        popup->setVisible(true);
    }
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

void clearBattingOrderLists(MainWindow& window, BattingOrderPage& page)
{
    for (int i = 1; i <= MainWindow::kBattingOrderLists; ++i)
        if (ui::ListBox* list = window.BOListBox(i))
            list->deleteAllRows();
    page = {};
}

void showBattingOrder(MainWindow& window, BattingOrderPage& page, const games::GameRef& game,
                      const PageListings& listings, const GameBattingOrder& order,
                      const GameBattingOrder* stored)
{
    // Every inning lists every row of the game: the rows are those of inning 1.
    const GameBattingOrder& asStored = stored ? *stored : order;
    page = {game, {}, listedRows(asStored), asStored.rows, listings};
    QHash<qint64, int> indexOfRow;
    for (const LineupPlayer& player : order.innings[0]) {
        indexOfRow.insert(player.rowId, int(page.rows.size()));
        page.rows.append({player.rowId, player.playerId});
    }
    for (int k = 0; k < kInnings; ++k) {
        ui::ListBox* list = window.BOListBox(k + 1);
        if (!list)
            continue;
        list->setUpdatesEnabled(false);
        list->deleteAllRows();
        for (const LineupPlayer& player : order.innings[k]) {
            const int row = list->addRow({player.name, QString::number(player.playerId)});
            list->topLevelItem(row)->setData(kPlayerIdColumn, kLoadedRowRole,
                                             indexOfRow.value(player.rowId, -1));
        }
        list->setUpdatesEnabled(true);
    }
}

ListedOrder battingOrderOnPage(const MainWindow& window, const BattingOrderPage& page)
{
    ListedOrder lists;
    for (int k = 0; k < kInnings; ++k) {
        const ui::ListBox* list = window.BOListBox(k + 1);
        if (!list)
            continue;
        for (int row = 0; row < list->rowCount(); ++row) {
            bool ok = false;
            const int loaded = list->topLevelItem(row)->data(kPlayerIdColumn, kLoadedRowRole).toInt(&ok);
            if (ok && loaded >= 0 && loaded < page.rows.size())
                lists[k].append(page.rows.at(loaded));
        }
    }
    return lists;
}

void showSavedBattingOrder(MainWindow& window, BattingOrderPage& page, StoredOrder stored)
{
    QSet<qint64> rowsNow;
    rowsNow.reserve(stored.size());
    for (const StoredOrderRow& row : std::as_const(stored))
        rowsNow.insert(row.rowId);
    for (int k = 0; k < kInnings; ++k) {
        ui::ListBox* list = window.BOListBox(k + 1);
        if (!list)
            continue;
        for (int row = list->rowCount() - 1; row >= 0; --row) {
            const int loaded = list->topLevelItem(row)->data(kPlayerIdColumn, kLoadedRowRole).toInt();
            if (loaded >= 0 && loaded < page.rows.size() && !rowsNow.contains(page.rows.at(loaded).rowId))
                list->removeRow(row);
        }
    }
    page.filled = battingOrderOnPage(window, page); // the stored order now
    page.loaded = std::move(stored);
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

void hidePositionRows(MainWindow& window, PositionsPage& page)
{
    if (auto* innings = window.control<ui::PopupMenu>("POSInningPopupMenu"))
        innings->deleteAllRows();
    for (int i = 0; i < kPositionRows; ++i) {
        if (QLabel* label = window.PLRStaticText(i))
            label->setVisible(false);
        if (ui::PopupMenu* popup = window.PLRPopupMenu(i))
            popup->setVisible(false);
    }
    page = {};
}

void clearPositionGrid(MainWindow& window)
{
    if (auto* grid = window.control<ui::ListBox>("PositonsListBox"))
        grid->deleteAllRows();
}

void showGamePositions(MainWindow& window, PositionsPage& page, const games::GameRef& ref,
                       const GamePositions& game)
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

    // Every popup, shown or not, offers the team's positions in use.
    for (int i = 0; i < kPositionRows; ++i) {
        if (ui::PopupMenu* popup = window.PLRPopupMenu(i)) {
            popup->refill(game.positionsInUse);
            popup->setEnabled(true);
        }
    }

    grid->setUpdatesEnabled(false);
    grid->deleteAllRows();
    grid->setColumnCountWidths(innings + 1, grid->columnWidthsText());
    for (int k = 1; k <= innings; ++k)
        grid->setColumnAlignment(k, Qt::AlignHCenter);
    page = {ref, innings > 0 ? 0 : -1, {}, game.rows, game.listings, game.players.mid(kPositionRows)};
    for (qsizetype i = 0; i < game.players.size() && i < kPositionRows; ++i)
        appendPageRow(window, page, *grid, game.players.at(i), game.players.at(i).innings);
    grid->setUpdatesEnabled(true);

    for (const char* name :
         {"PositonsListBox", "StaticText6", "StaticText7", "StaticText25", "POSInningPopupMenu",
          "POSSavePushButton", "GroupBox11", "StaticText74", "StaticText75", "StaticText82", "StaticText58",
          "ViewPushButton2", "PrintPositionPushButton"})
        showControl(window, name);
}

void showGamePositionsAgain(MainWindow& window, PositionsPage& page, const games::GameRef& ref,
                            const GamePositions& game, const QHash<qint64, qint64>* movedListings)
{
    // The positions chosen and not saved, by the listing they were chosen
    // for (its Attendance rowid as it stands now, and its player).
    QHash<QPair<qint64, qint64>, int> chosen;
    for (int i = 0; i < page.rows.size(); ++i) {
        const PositionRow& row = page.rows.at(i);
        const ui::PopupMenu* popup = window.PLRPopupMenu(i);
        if (!popup || row.playerId <= 0 || popup->listIndex() == row.shownIndex)
            continue;
        if (!movedListings)
            chosen.insert({row.listing, row.playerId}, popup->listIndex());
        else if (const auto now = movedListings->constFind(row.listing); now != movedListings->cend())
            chosen.insert({*now, row.playerId}, popup->listIndex());
    }
    const int inning = page.inning;

    hidePositionRows(window, page);
    showGamePositions(window, page, ref, game); // inning 1 shown
    if (inning != page.inning) {
        if (inning < 0) {
            clearPositionSelections(window, page);
        } else {
            showInning(window, page, game.rows, inning);
        }
        selectShownInning(window, page);
    }
    for (int i = 0; i < page.rows.size(); ++i) {
        const PositionRow& row = page.rows.at(i);
        const auto it = chosen.constFind({row.listing, row.playerId});
        if (ui::PopupMenu* popup = window.PLRPopupMenu(i); popup && it != chosen.cend())
            popup->setListIndex(*it);
    }
}

void selectShownInning(MainWindow& window, const PositionsPage& page)
{
    auto* innings = window.control<ui::PopupMenu>("POSInningPopupMenu");
    if (!innings)
        return;
    Module1::Checkbit = 0;
    innings->setListIndex(page.inning < innings->count() ? page.inning : -1);
    Module1::Checkbit = 1;
}

QList<PositionChoice> positionChoices(const MainWindow& window, const PositionsPage& page)
{
    QList<PositionChoice> choices;
    for (int i = 0; i < page.rows.size(); ++i) {
        const PositionRow& row = page.rows.at(i);
        const ui::PopupMenu* popup = window.PLRPopupMenu(i);
        if (!popup)
            break;
        choices.append({row.playerId, popup->listIndex() + 1, popup->text(), row.rowIds,
                        popup->listIndex() == row.shownIndex, row.listing});
    }
    return choices;
}

namespace {

// The Position row each shown row was read from (its first rowid), null
// when it has none in `stored`.
QList<const StoredPositionRow*> ownRows(const PositionsPage& page, const StoredPositions& stored)
{
    QHash<qint64, const StoredPositionRow*> byRowId;
    byRowId.reserve(stored.size());
    for (const StoredPositionRow& row : stored)
        byRowId.insert(row.rowId, &row);
    QList<const StoredPositionRow*> out;
    out.reserve(page.rows.size());
    for (const PositionRow& row : page.rows)
        out << (row.rowIds.isEmpty() ? nullptr : byRowId.value(row.rowIds.first()));
    return out;
}

} // namespace

void showInning(MainWindow& window, PositionsPage& page, const StoredPositions& stored, int inning)
{
    if (inning < 0 || inning >= kInnings)
        return;
    const QList<const StoredPositionRow*> own = ownRows(page, stored);
    for (int i = 0; i < page.rows.size(); ++i) {
        ui::PopupMenu* popup = window.PLRPopupMenu(i);
        if (!popup)
            break;
        showStored(*popup, page.rows[i], own.at(i) ? own.at(i)->innings[inning] : InningPosition{},
                   popupItems(*popup));
    }
    page.inning = inning;
}

void clearPositionSelections(MainWindow& window, PositionsPage& page)
{
    for (int i = 0; i < page.rows.size(); ++i) {
        if (ui::PopupMenu* popup = window.PLRPopupMenu(i))
            popup->setListIndex(-1);
        page.rows[i].shownIndex = -1;
    }
    page.inning = -1;
}

namespace {

// Takes out of the page the rows whose listing the game no longer has
// (page.listings), the rows below moving up with their name, their popup's
// selection and their grid row; every row left holds its listing's rows as
// stored (`own`).
void dropGoneListings(MainWindow& window, PositionsPage& page, ui::ListBox& grid,
                      const QHash<qint64, QList<qint64>>& own)
{
    QList<PositionRow> kept;
    for (int from = 0; from < page.rows.size(); ++from) {
        const auto listed = own.constFind(page.rows.at(from).listing);
        if (listed == own.cend()) {
            grid.removeRow(int(kept.size()));
            continue;
        }
        const int to = int(kept.size());
        kept.append(page.rows.at(from));
        kept.last().rowIds = *listed;
        if (to == from)
            continue;
        QLabel* fromLabel = window.PLRStaticText(from);
        QLabel* toLabel = window.PLRStaticText(to);
        if (fromLabel && toLabel)
            toLabel->setText(fromLabel->text());
        ui::PopupMenu* fromPopup = window.PLRPopupMenu(from);
        ui::PopupMenu* toPopup = window.PLRPopupMenu(to);
        if (fromPopup && toPopup) {
            toPopup->setListIndex(fromPopup->listIndex());
            toPopup->setEnabled(fromPopup->isEnabled());
        }
    }
    for (int i = int(kept.size()); i < page.rows.size(); ++i) {
        if (QLabel* label = window.PLRStaticText(i))
            label->setVisible(false);
        if (ui::PopupMenu* popup = window.PLRPopupMenu(i))
            popup->setVisible(false);
    }
    page.rows = std::move(kept);
}

// Fills the page's rows up to kPositionRows with the listings past them that
// the game still has, in their order, each with its rows and positions as
// stored (`own`, page.loaded), a row made for it since included.
void showUnshownListings(MainWindow& window, PositionsPage& page, ui::ListBox& grid,
                         const QHash<qint64, QList<qint64>>& own)
{
    page.unshown.removeIf([&own](const PlayerPositions& player) { return !own.contains(player.listing); });
    QHash<qint64, const StoredPositionRow*> byRowId;
    for (const StoredPositionRow& row : std::as_const(page.loaded))
        byRowId.insert(row.rowId, &row);
    while (page.rows.size() < kPositionRows && !page.unshown.isEmpty()) {
        PlayerPositions player = page.unshown.takeFirst();
        player.rowIds = own.value(player.listing);
        const StoredPositionRow* first =
            player.rowIds.isEmpty() ? nullptr : byRowId.value(player.rowIds.first());
        appendPageRow(window, page, grid, player, first ? first->innings : InningPositions{});
    }
}

// Names each row of the page, on its label and in the grid, after its
// listing's player as page.listings hold him (as stored now).
void showListingNames(MainWindow& window, const PositionsPage& page, ui::ListBox& grid)
{
    QHash<qint64, QString> names;
    names.reserve(page.listings.size());
    for (const PageListing& listing : page.listings)
        names.insert(listing.row, listing.name);
    for (int i = 0; i < page.rows.size() && i < grid.rowCount(); ++i) {
        const QString name = names.value(page.rows.at(i).listing);
        grid.setCell(i, 0, name);
        grid.topLevelItem(i)->setToolTip(0, name);
        if (QLabel* label = window.PLRStaticText(i))
            label->setText(name);
    }
}

} // namespace

void showStoredPositionRows(MainWindow& window, PositionsPage& page, const PageListings& listings,
                            const StoredPositions& stored, int inning)
{
    auto* grid = window.control<ui::ListBox>("PositonsListBox");
    if (!grid)
        return;
    page.loaded = stored;
    page.listings = listings;
    const QHash<qint64, QList<qint64>> own = rowsOfListings(listings, stored);
    dropGoneListings(window, page, *grid, own);
    showUnshownListings(window, page, *grid, own);
    showListingNames(window, page, *grid);
    const QList<const StoredPositionRow*> first = ownRows(page, stored);
    const int innings = std::min(grid->columnCount() - 1, kInnings);
    for (int i = 0; i < page.rows.size() && i < grid->rowCount(); ++i)
        for (int k = 0; k < innings; ++k)
            grid->setCell(i, k + 1, first.at(i) ? first.at(i)->innings[k].code : QString());
    grid->viewport()->update();
    showInning(window, page, stored, inning);
}

} // namespace lineup
