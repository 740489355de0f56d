// The handlers of the "Player Information" page: the player card, its photo
// and the buttons that add and delete a player.

#include "ui/main_window/main_window.h"

#include "app/default_picture.h"
#include "app/file_types.h"
#include "app/module1.h"
#include "data/connection.h"
#include "players/add_player_window.h"
#include "players/delete_player_window.h"
#include "players/photo_codec.h"
#include "players/player_card_ui.h"
#include "players/player_messages.h"
#include "players/player_model.h"
#include "ui/form.h"
#include "ui/image_well.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QMimeData>
#include <QUrl>

using namespace players;

// Choosing a player reads his card, as the selector lists him (his rowid,
// the name chosen, the team opened). A player whose row is gone or holds
// another name or team (another program deleted or renamed him, perhaps
// giving his rowid to a new player) is listed anew (showPlayersListedAnew). A
// read that fails (no connection, a query failed) leaves the card showing
// nobody: the label and the fields empty and the default picture, so that
// nothing of the player shown before stands under the name chosen; the
// player chosen again reads him once more.
void MainWindow::CNTPopupMenu_Change()
{
    auto* popup = ui::control<ui::PopupMenu>(this, QStringLiteral("CNTPopupMenu"));
    if (!popup || popup->listIndex() < 0)
        return; // nothing chosen: the card stays as it is
    ui::PageRemedy& remedy = m_remedies.playerCard;
    LoadResult loaded;
    bool connected = false;
    {
        data::Connection connection(Module1::db());
        connected = connection.ok();
        if (connected)
            loaded = loadListedCard(
                connection.db(), PlayerRef{popup->tag().toLongLong(), Module1::currentTeam(), popup->text()});
    }
    if (loaded.result) {
        showCard(this, loaded.card);
        remedy.settle();
        return;
    }
    if (loaded.result.reason() == data::Result::Reason::PlayerGone
        || loaded.result.reason() == data::Result::Reason::PlayerChanged) {
        showPlayersListedAnew(loaded.result);
        return;
    }
    ui::MsgBox(connected ? msg::cannotReadPlayer() : msg::cannotConnectLoad());
    ClearPlayerCard(this);
    setWellPicture(this, app::DRDP());
    remedy.owe();
}

void MainWindow::showPlayersListedAnew(const data::Result& refusal)
{
    {
        data::Connection connection(Module1::db());
        if (connection)
            RefillPlayerPopup(); // a failed read keeps the selector as it is
    }
    ClearPlayerCard(this);
    setWellPicture(this, app::DRDP());
    m_remedies.playerCard.settle(); // nothing left to read: he is not listed any more
    ui::MsgBox(refusal.message());
}

namespace {

// Whether the card shows nobody because the read of the player the selector
// has chosen failed: then "Save Changes" and "Delete" say so, and choosing
// him again reads him.
bool cardNotRead(MainWindow& window)
{
    auto* popup = window.control<ui::PopupMenu>("CNTPopupMenu");
    return popup && popup->listIndex() >= 0 && window.remedies().playerCard.owes()
        && loadedPlayer(&window) <= 0;
}

} // namespace

void MainWindow::CNTSavePushButton_Action()
{
    if (cardNotRead(*this)) {
        ui::MsgBox(msg::cardNotRead());
        return;
    }
    // An empty label with no player loaded (the card emptied); a player
    // stored without a name shows an empty label too, and his card saves.
    auto* label = ui::control<QLabel>(this, QStringLiteral("CNTStaticText"));
    if (!label || (label->text().isEmpty() && loadedPlayer(this) <= 0)) {
        ui::MsgBox(msg::nameBlank());
        return;
    }
    PlayerCard card = cardOnPage(this);
    if (card.rowid <= 0) {
        ui::MsgBox(msg::noPlayerToSave());
        return;
    }
    // The photo's bytes as loaded or dropped, not a new encoding of its
    // picture, which would lose a little of it at every save.
    const std::optional<QByteArray> photo = photoOnPage(this);
    if (!photo) {
        ui::MsgBox(msg::jpegError());
        return;
    }
    card.photo = *photo;
    data::Result saved = data::Result::notFound();
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(msg::cannotConnectSave());
            return;
        }
        // Written only over the row as the card loaded it.
        saved = saveCard(connection.db(), m_loadedCard, card);
        if (saved) {
            m_remedies.playerCard.settle(); // the card shows nobody now
            RefillPlayerPopup();
            ClearPlayerCard(this);
            setWellPicture(this, app::DRDP());
            return;
        }
    }
    // The row gone: there is no player left to save the card for.
    if (saved.reason() == data::Result::Reason::PlayerGone) {
        showPlayersListedAnew(saved);
        return;
    }
    // The card keeps what was typed. Refused: the row no longer holds the
    // card as loaded, and is left as the other program wrote it; the player
    // chosen again shows it so.
    ui::MsgBox(saved.kind() == data::Result::Kind::Refused ? saved.message() : msg::saveFailed());
    if (saved.kind() == data::Result::Kind::Refused)
        m_remedies.playerCard.owe();
}

void MainWindow::AddPlayerPushButton_Action()
{
    AddPlayerWindow* window = addPlayerWindow();
    window->setVisible(!window->isVisible());
}

void MainWindow::PLRDeletePushButton_Action()
{
    auto* label = ui::control<QLabel>(this, QStringLiteral("CNTStaticText"));
    // No player loaded: an emptied card, or a name that is no longer the
    // chosen player's. A player stored without a name is loaded, with an
    // empty label, and can be deleted.
    if (!label || loadedPlayer(this) <= 0) {
        ui::MsgBox(cardNotRead(*this) ? msg::cardNotRead() : msg::noPlayerToDelete());
        return;
    }
    deletePlayerWindow()->show();
}

void MainWindow::PLRImageWell_Open()
{
    if (auto* well = ui::control<ui::ImageWell>(this, QStringLiteral("PLRImageWell")))
        well->setAcceptedSuffixes(app::FileTypes::pImageJPEG.suffixList());
}

void MainWindow::PLRImageWell_DropObject(QWidget& sender, const QMimeData& data, Qt::DropAction)
{
    auto* popup = ui::control<ui::PopupMenu>(this, QStringLiteral("CNTPopupMenu"));
    if (!popup || popup->listIndex() < 0) { // a player without a name is chosen too
        ui::MsgBox(msg::noPlayerForPhoto());
        return;
    }
    // The well takes JPEG files; of several files only the first.
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile() || !isJpegFileName(urls.first().toLocalFile()))
        return;
    const DroppedPhoto photo = takeDroppedPhoto(urls.first().toLocalFile(), sender.size());
    if (photo.status == DroppedPhoto::NotJpeg) {
        ui::MsgBox(msg::unreadablePhoto()); // the well keeps what it shows
        return;
    }
    if (photo.status == DroppedPhoto::EncodeFailed) {
        ui::MsgBox(msg::jpegError()); // the well keeps what it shows
        return;
    }
    // Encoded once, here: the save stores these bytes.
    showPhoto(this, photo.jpeg, photo.picture);
}
