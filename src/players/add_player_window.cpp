/*
 * Builds the "Add Player" window from a table of control specs and a table of event bindings, and
 * adds a typed name as a new player of the current team. Return in the name field clicks Add. Add
 * checks the name, the team and the connection before calling addPlayer; on success it clears the
 * field, hides the window and refreshes the main window's player popup, card, well picture and
 * player lists. Cancel only hides. addPlayerWindow keeps one live window behind a QPointer.
 */
#include "players/add_player_window.h"

#include "app/default_picture.h"
#include "app/module1.h"
#include "data/connection.h"
#include "players/player_card_ui.h"
#include "players/player_messages.h"
#include "players/player_model.h"
#include "ui/form.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace players {

namespace {

// clang-format off
const ui::ControlSpec kControls[] = {
    {.name = "StaticText1", .kind = ui::Kind::Label, .x = 36, .y = 31, .w = 120, .h = 20, .textSize = 12,
     .text = "Enter Player's Name"},
    {.name = "NameEditField", .kind = ui::Kind::EditField, .x = 168, .y = 30, .w = 172, .h = 22, .textSize = 12},
    {.name = "AddPushButton", .kind = ui::Kind::PushButton, .x = 237, .y = 75, .w = 69, .h = 20, .textSize = 12,
     .text = "Add"},
    {.name = "CancelPushButton", .kind = ui::Kind::PushButton, .x = 87, .y = 75, .w = 69, .h = 20, .textSize = 12,
     .text = "Cancel"},
};
// clang-format on

// clang-format off
const ui::Binding<AddPlayerWindow> kBindings[] = {
    {.control = "NameEditField", .event = ui::Event::KeyDown, .key = &AddPlayerWindow::NameEditField_KeyDown},
    {.control = "AddPushButton", .event = ui::Event::Action, .handler = &AddPlayerWindow::AddPushButton_Action},
    {.control = "CancelPushButton", .event = ui::Event::Action,
     .handler = &AddPlayerWindow::CancelPushButton_Action},
};
// clang-format on

} // namespace

AddPlayerWindow::AddPlayerWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("AddPlayerWindow"), QStringLiteral("Add Player"), QSize(387, 115), parent)
{
    setResizable(true);
    ui::FormTarget target;
    target.window = content();
    ui::buildForm(target, kControls);
    ui::bindForm<AddPlayerWindow>(this, kBindings);
    // Found by the name given in the control table; the Add handler uses it without a null check,
    // so the two names must stay equal.
    m_name = ui::control<QLineEdit>(this, QStringLiteral("NameEditField"));
}

bool AddPlayerWindow::NameEditField_KeyDown(const QString& key)
{
    // Character 13 is the carriage return that Return types; it runs the Add button's own action.
    if (key == QString(QChar(13))) {
        if (auto* add = ui::control<QPushButton>(this, QStringLiteral("AddPushButton")))
            add->click();
    }
    return false;
}

void AddPlayerWindow::AddPushButton_Action()
{
    const QString name = m_name->text();
    // A name of only spaces counts as empty, but the untrimmed text is what goes to addPlayer.
    if (name.trimmed().isEmpty()) {
        ui::MsgBox(msg::enterName());
        return;
    }
    const QString team = Module1::currentTeam();
    if (team.isEmpty()) {
        ui::MsgBox(msg::noTeam());
        return;
    }
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(msg::cannotConnect());
        return;
    }
    qint64 newId = 0;
    // newId receives the id addPlayer gives the new player, used below to show him.
    const data::Result added = addPlayer(connection.db(), team, name, &newId);
    if (!added) {
        // The window stays, with the name typed.
        ui::MsgBox(added.kind() == data::Result::Kind::Refused ? added.message() : msg::addFailed());
        return;
    }
    // Cleared before hiding, so the window starts empty the next time it is shown.
    m_name->setText(QString());
    hide();
    // Without a main window the player is still added; only the refreshes are skipped.
    if (MainWindow* main = mainWindow()) {
        main->RefillPlayerPopup();
        ClearPlayerCard(main);
        setWellPicture(main, app::DRDP());
        main->showStoredPlayers(0, newId); // "Not Playing" lists him
    }
}

void AddPlayerWindow::CancelPushButton_Action() { hide(); }

AddPlayerWindow* addPlayerWindow()
{
    // The QPointer turns null once the window deletes itself on close, so the next call makes a
    // new, hidden one.
    static QPointer<AddPlayerWindow> window;
    if (!window) {
        window = new AddPlayerWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}

} // namespace players
