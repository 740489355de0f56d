#include "players/delete_player_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "players/player_card_ui.h"
#include "players/player_messages.h"
#include "players/player_model.h"
#include "ui/form.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"

#include <QPointer>
#include <QPushButton>

namespace players {

namespace {

// clang-format off
const ui::ControlSpec kControls[] = {
    {.name = "StaticText1", .kind = ui::Kind::Label, .x = 20, .y = 6, .w = 330, .h = 70, .textSize = 18,
     .flags = ui::F::Bold | ui::F::AlignCenter | ui::F::Multiline,
     .text = "Deleting a Player will Permanently remove all Information about his Player! ",
     .color = qRgb(255, 0, 0)},
    {.name = "DeletePushButton", .kind = ui::Kind::PushButton, .x = 71, .y = 88, .w = 69, .h = 20, .textSize = 12,
     .text = "Delete"},
    {.name = "CancelPushButton", .kind = ui::Kind::PushButton, .x = 232, .y = 88, .w = 69, .h = 20,
     .textSize = 12, .flags = ui::F::Default, .text = "Cancel"},
};
// clang-format on

// clang-format off
const ui::Binding<DeletePlayerWindow> kBindings[] = {
    {.control = "DeletePushButton", .event = ui::Event::Action,
     .handler = &DeletePlayerWindow::DeletePushButton_Action},
    {.control = "CancelPushButton", .event = ui::Event::Action,
     .handler = &DeletePlayerWindow::CancelPushButton_Action},
};
// clang-format on

} // namespace

DeletePlayerWindow::DeletePlayerWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DeleteWindow"));
    setWindowTitle(QStringLiteral("Warning"));
    setModal(true);
    resize(370, 123);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    ui::FormTarget target;
    target.window = this;
    ui::buildForm(target, kControls);
    ui::bindForm<DeletePlayerWindow>(this, kBindings);
    // "Cancel" is the dialog's default button: Return answers it.
    if (auto* cancel = ui::control<QPushButton>(this, QStringLiteral("CancelPushButton")))
        cancel->setDefault(true);
}

void DeletePlayerWindow::DeletePushButton_Action()
{
    data::Result deleted = data::Result::notFound();
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(msg::cannotConnect());
            hide();
            return;
        }
        MainWindow* main = mainWindow();
        const qint64 rowid = main ? loadedPlayer(main) : 0;
        // Deleted only while his row still holds the card as it was read:
        // another copy of the program may have changed him, or deleted him
        // and given his rowid to a new player.
        if (rowid > 0) {
            const PlayerCard& card = main->loadedCard();
            if (card.teamName == Module1::currentTeam())
                deleted = deletePlayer(connection.db(), card);
        }
        if (deleted) {
            // The well keeps its picture until another player is chosen.
            main->RefillPlayerPopup();
            ClearPlayerCard(main);
            main->remedies().playerCard.settle(); // the card shows nobody now
            main->showStoredPlayers(rowid); // no page lists him any more
        }
    }
    // Refused: the card stays as it is, and so does the row the other
    // program wrote; a player another program deleted is no longer listed.
    if (deleted.reason() == data::Result::Reason::PlayerGone) {
        if (MainWindow* main = mainWindow())
            main->showPlayersListedAnew(deleted);
    } else if (deleted.kind() == data::Result::Kind::Refused) {
        ui::MsgBox(deleted.message());
        if (MainWindow* main = mainWindow())
            main->remedies().playerCard.owe(); // the player chosen again shows him as stored
    } else if (!deleted)
        ui::MsgBox(msg::deleteFailed());
    hide();
}

void DeletePlayerWindow::CancelPushButton_Action() { hide(); }

DeletePlayerWindow* deletePlayerWindow()
{
    static QPointer<DeletePlayerWindow> window;
    if (!window) {
        window = new DeletePlayerWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    return window;
}

} // namespace players
