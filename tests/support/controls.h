#pragma once

#include <QStringList>

class MainWindow;
class QWidget;
namespace ui {
class ListBox;
class PopupMenu;
} // namespace ui

// Working a window's controls the way a user does, for the tests.
namespace testing {

// Clicks the push button `button` below `root`; fails the test when there is
// none or it is disabled (a click on it would do nothing).
void click(const QWidget* root, const char* button);

// Chooses the row whose text is `text` in the popup `popup` below `root`, as
// the user does (its Change handler runs when it is not the row chosen
// already); fails the test when there is none.
void choose(const QWidget* root, const char* popup, const QString& text);

// The rows of the "Positions" page that are shown, as "name=code" (the
// player's label and what his position popup shows).
QStringList positionRows(const MainWindow& window);

// The texts of a list's first column (the players' names of the attendance
// and batting order lists), in row order.
QStringList listNames(const ui::ListBox* list);

// The texts of a popup's rows, in order.
QStringList popupRows(const ui::PopupMenu* popup);

// The thirteen count fields of the "Batting Stats" page, in count order
// (OUT .. CS).
inline const QStringList kBattingCountFields{
    "OutstatEditField",  "OneBstatsEditField", "TwoBstatsEditField", "ThreeBstatsEditField",
    "HRstatsEditField",  "RstatsEditField",    "RBIstatsEditField",  "BBstatsEditField",
    "HBPstatsEditField", "SFstatsEditField",   "SOstatsEditField",   "SBstatsEditField",
    "CSstatsEditField"};

// The team names the "Team Manager" list shows, in row order.
QStringList teamsListed();

// Deletes every top-level window, so the next test starts without any: the
// getters then make new ones.
void closeTopLevelWindows();

} // namespace testing
