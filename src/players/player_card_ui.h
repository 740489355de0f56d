#pragma once

#include "players/player_model.h"

#include <QByteArray>
#include <QImage>

#include <optional>

class QWidget;

// The player card on the main window's "Player Information" page: its name
// label, nineteen text fields and photo well, reached by name below `window`
// (the main window, which keeps the player the card loaded).
namespace players {

// The names of the nineteen text fields, in the order of cardColumns().
const std::array<QString, kCardFieldCount>& cardFieldNames();

// Puts a loaded card on the page: the label, the fields, the decoded photo
// (no picture when there is none), and keeps the card as loaded, which the
// save compares with the stored row.
void showCard(QWidget* window, const PlayerCard& card);

// The card as the page shows it, for the player it shows (his rowid and
// team as loaded); the photo is left empty (photoOnPage gives it).
PlayerCard cardOnPage(QWidget* window);

// The row of the player whose card the page shows, 0 when none: the card
// must have been loaded and the player selector must still name that player.
qint64 loadedPlayer(QWidget* window);

// Empties the label and the nineteen fields and forgets the loaded player;
// the selector and the well are left as they are.
void ClearPlayerCard(QWidget* window);

// Forgets which player the card shows and leaves what it shows as it is:
// until a player is loaded again, nothing can be saved or deleted through it.
void forgetLoadedPlayer(QWidget* window);

// The picture the well shows, and setting it to a picture that has no
// photo bytes of its own (the default picture).
QImage wellPicture(QWidget* window);
void setWellPicture(QWidget* window, const QImage& picture);

// Shows the photo whose JPEG bytes are `bytes` in the well: `picture`, or
// when that is null the bytes decoded (no picture for none). The bytes are
// kept for the save.
void showPhoto(QWidget* window, const QByteArray& bytes, const QImage& picture = {});

// The photo bytes "Save Changes" stores: those of the photo the well shows,
// as they were loaded or dropped, never encoded again; for a picture without
// bytes of its own (the default picture) its JPEG encoding at quality 100.
// nullopt when that encoding failed.
std::optional<QByteArray> photoOnPage(QWidget* window);

} // namespace players
