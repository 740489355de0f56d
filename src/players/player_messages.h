#pragma once

#include "data/names.h"

#include <QString>

// What the players' windows and handlers say to the user.
namespace players::msg {

// Loading a card.
inline QString cannotConnectLoad() { return QStringLiteral("Can not connect to dbFile"); }
inline QString cannotReadPlayer()
{
    return QStringLiteral("Could not read the Player from the Baseball file");
}
// Saving a card.
inline QString nameBlank() { return QStringLiteral("Name Cannot be Blank!"); }
inline QString noPlayerToSave() { return QStringLiteral("Select a Player Name to Save"); }
inline QString cannotConnectSave() { return QStringLiteral("Could not connect to dbFile"); }
// Saving or deleting while the card of the player chosen could not be read
// (it shows nothing of anybody): choosing him again reads it.
inline QString cardNotRead()
{
    return QStringLiteral("The card of this Player could not be read; choose the Player again. "
                          "Nothing was saved or deleted.");
}
// Choosing, saving or deleting a player whose Player row another program
// deleted: the players are listed anew, without him, and the card shows
// nobody.
inline QString playerDeletedElsewhere()
{
    return QStringLiteral("This Player was deleted by another program. The Players are listed again.");
}
// Choosing a player whose Player row another program gave another name or
// team: renamed, or deleted and his number given to a new player, which the
// file cannot tell apart. The players are listed anew and the card shows
// nobody.
inline QString playerChangedElsewhere()
{
    return QStringLiteral(
        "This Player was changed or deleted by another program. The Players are listed again.");
}
inline QString saveFailed()
{
    return QStringLiteral("Could not save the Player's changes; they are still on the card");
}
// The photo.
inline QString noPlayerForPhoto() { return QStringLiteral("Select Player Name before adding JPEG!"); }
inline QString jpegError() { return QStringLiteral("Error on creating the JPEG file."); }
inline QString unreadablePhoto() { return QStringLiteral("This file could not be read as a JPEG picture."); }
// Adding a player.
inline QString enterName() { return QStringLiteral("Enter Player's Name"); }
inline QString cannotConnect() { return QStringLiteral("Could not connet to Baseball file"); }
inline QString noTeam() { return QStringLiteral("Open a Team before adding a Player"); }
inline QString nameTaken() { return QStringLiteral("A Player of this Name is already on the Team"); }
inline QString nameHasLineBreak() { return data::nameLineBreakMessage(); }
inline QString addFailed() { return QStringLiteral("Could not add the Player"); }
// Deleting a player.
inline QString noPlayerToDelete() { return QStringLiteral("Select a Player Name to Delete"); }
inline QString deleteFailed() { return QStringLiteral("Could not delete the Player"); }

} // namespace players::msg
