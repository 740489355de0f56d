#pragma once

#include <QString>
#include <QStringList>

// What the "Batting Order" and "Positions" pages and their printouts say to
// the user.
namespace lineup::msg {

// Batting order page (each after a beep).
inline QString noConnectionBattingLoad() { return QStringLiteral("Could not connect to dbFile!"); }
inline QString noConnectionBattingSave() { return QStringLiteral("Could not connect to dbFile(PLRSave)"); }
inline QString noConnectionInnings() { return QStringLiteral("Can not connect to dbFile!"); }
inline QString selectGameForBattingOrder()
{
    return QStringLiteral("Select a Game to save its Batting Order");
}
inline QString battingOrderNotRead()
{
    return QStringLiteral("The Batting Order of this Game could not be read; choose the Game again, "
                          "then Save. Nothing was saved.");
}
inline QString battingOrderNotSaved()
{
    return QStringLiteral("Could not save the Batting Order; nothing was changed");
}

// Positions page.
inline QString noConnectionPositionsLoad() { return QStringLiteral("Could not Connect to Baseball file"); }
inline QString noConnectionPositionsSave() { return QStringLiteral("Could not connect to Baseball file"); }
inline QString selectGameForPositions() { return QStringLiteral("Select a Game to save its Positions"); }
inline QString positionsNotSaved()
{
    return QStringLiteral("Could not save the Positions; nothing was changed");
}
inline QString positionsNotRead()
{
    return QStringLiteral("The Positions of this Game could not be read; choose the Game again, "
                          "then Save. Nothing was saved.");
}
inline QString noInningToSave()
{
    return QStringLiteral("This team has no innings to save Positions for. Nothing was saved.");
}
// A game with more playing players than the page has rows: `names` are the
// players after the first `shown`, in the game's playing order.
inline QString playersNotShown(int shown, const QStringList& names)
{
    const bool one = names.size() == 1;
    return QStringLiteral("This page shows %1 players. %2 of this game's %3 playing players cannot be shown "
                          "here: %4. The fielding chart lists %5 too, with their stored positions.")
        .arg(shown)
        .arg(names.size())
        .arg(shown + names.size())
        .arg(names.join(QStringLiteral(", ")), one ? QStringLiteral("that player") : QStringLiteral("them"));
}
inline QString duplicatePosition(const QString& code)
{
    return QStringLiteral("Duplicate Position '") + code + QStringLiteral("' fix problem then Press Save!");
}

// Both pages: a save or a new read found the rows the page was loaded from
// changed (another program saved the game's attendance, its batting order or
// positions, or deleted a player and gave his rowid to another, since the
// page was loaded; a change made in this window is shown on both pages at
// once).
inline QString rowsChanged()
{
    return QStringLiteral("The players of this Game or their lineup were changed by another program since "
                          "this page showed them. Choose the Game again; nothing was saved.");
}

// Positions page: another inning chosen after another program changed the
// game or replaced its rows (nothing was being saved).
inline QString inningNotShown()
{
    return QStringLiteral("This Game or its players were changed by another program since this page showed "
                          "them, so another inning cannot be shown. Choose the Game again to show it as it "
                          "is stored now.");
}

// Both pages and the printouts.
inline QString readFailed() { return QStringLiteral("Could not read Baseball file"); }
inline QString selectDateToPrint() { return QStringLiteral("Please select a Date to Print"); }

} // namespace lineup::msg
