#include "games/edit_game_window.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/game_date.h"
#include "data/team_guard.h"
#include "games/game_entry.h"
#include "games/game_entry_ui.h"
#include "games/game_messages.h"
#include "ui/form.h"
#include "ui/main_window/main_window.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <array>

namespace games {

namespace {

using ui::Kind;
namespace F = ui::F;

// Rows of the date and time popups are filled after the build.
// clang-format off
constexpr std::array<ui::ControlSpec, 18> kControls = {{
    {.name = "MonthPopupMenu", .kind = Kind::PopupMenu, .x = 77, .y = 47, .w = 60, .h = 20, .textSize = 11},
    {.name = "DayPopupMenu", .kind = Kind::PopupMenu, .x = 148, .y = 47, .w = 60, .h = 20, .textSize = 11},
    {.name = "YearPopupMenu", .kind = Kind::PopupMenu, .x = 223, .y = 47, .w = 89, .h = 20, .textSize = 11},
    {.name = "HourPopupMenu", .kind = Kind::PopupMenu, .x = 114, .y = 74, .w = 60, .h = 20, .textSize = 11},
    {.name = "MinutePopupMenu", .kind = Kind::PopupMenu, .x = 186, .y = 74, .w = 60, .h = 20, .textSize = 11},
    {.name = "HVPopupMenu", .kind = Kind::PopupMenu, .x = 144, .y = 101, .w = 80, .h = 20, .textSize = 11,
     .text = "Home\nVisitor", .initialIndex = 0},
    // An opponent's or a field's name seldom fits 80 pixels: both fields reach
    // on to the window's right margin, where nothing else stands.
    {.name = "OpponentEditField", .kind = Kind::EditField, .x = 144, .y = 125, .w = 180, .h = 22, .textSize = 12},
    {.name = "LocationEditField", .kind = Kind::EditField, .x = 144, .y = 150, .w = 180, .h = 22, .textSize = 12},
    {.name = "GamePushButton", .kind = Kind::PushButton, .x = 148, .y = 184, .w = 69, .h = 20, .textSize = 12,
     .text = "Save"},
    {.name = "StaticText3", .x = 69, .y = 126, .w = 100, .h = 20, .textSize = 12, .text = "Opponent"},
    {.name = "StaticText12", .x = 77, .y = 152, .w = 100, .h = 20, .textSize = 12, .text = "Location"},
    {.name = "StaticText13", .x = 49, .y = 101, .w = 100, .h = 20, .textSize = 12, .text = "Home/Visitor"},
    {.name = "StaticText14", .x = 66, .y = 74, .w = 60, .h = 20, .textSize = 12, .text = "Time"},
    {.name = "StaticText15", .x = 178, .y = 74, .w = 10, .h = 20, .textSize = 12, .flags = F::Bold, .text = ":"},
    {.name = "StaticText16", .x = 140, .y = 47, .w = 10, .h = 20, .textSize = 12, .flags = F::Bold, .text = "/"},
    {.name = "StaticText19", .x = 213, .y = 47, .w = 10, .h = 20, .textSize = 12, .flags = F::Bold, .text = "/"},
    {.name = "StaticText21", .x = 35, .y = 47, .w = 50, .h = 20, .textSize = 12, .text = "Date"},
    {.name = "StaticText1", .x = 90, .y = 14, .w = 212, .h = 20, .textSize = 14, .flags = F::Underline,
     .text = "Edit Game Information"},
}};
// clang-format on

// clang-format off
const std::array<ui::Binding<EditGameWindow>, 1> kBindings = {{
    {.control = "GamePushButton", .event = ui::Event::Action, .handler = &EditGameWindow::GamePushButton_Action},
}};
// clang-format on

// The year the new window shows before any game is loaded: the one before the
// current season.
constexpr int kInitialYearRow = kCurrentYearRow - 1;

// Selects the row whose text is `value` written with `width` digits; a value
// the popup lacks (an older game's year, a minute off the five-minute steps)
// gets a row of its own in order, so saving the game unchanged keeps it.
void selectValue(ui::PopupMenu* p, int value, int width)
{
    const QString text = QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    int row = p->findText(text);
    if (row < 0) {
        row = 0;
        while (row < p->count() && p->itemText(row).toInt() < value)
            ++row;
        const QSignalBlocker block(p);
        p->insertItem(row, text);
    }
    const QSignalBlocker block(p);
    p->setListIndex(row);
}

} // namespace

EditGameWindow::EditGameWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EditGameWindow"));
    setWindowTitle(QStringLiteral("Edit Game Information"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setSizeGripEnabled(false);
    resize(348, 225);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);

    ui::FormTarget target;
    target.window = this;
    ui::buildForm(target, kControls);
    resetDateRows();
    ui::bindForm<EditGameWindow>(this, kBindings);
}

ui::PopupMenu* EditGameWindow::popup(const char* name) const
{
    return ui::control<ui::PopupMenu>(this, QLatin1String(name));
}

QLineEdit* EditGameWindow::field(const char* name) const
{
    return ui::control<QLineEdit>(this, QLatin1String(name));
}

void EditGameWindow::resetDateRows()
{
    popup("MonthPopupMenu")->refill(monthRows());
    popup("DayPopupMenu")->refill(dayRows());
    popup("YearPopupMenu")->refill(yearRows());
    popup("HourPopupMenu")->refill(hourRows());
    popup("MinutePopupMenu")->refill(minuteRows());
    for (const char* name : {"MonthPopupMenu", "DayPopupMenu", "HourPopupMenu", "MinutePopupMenu"})
        popup(name)->setListIndex(0);
    popup("YearPopupMenu")->setListIndex(kInitialYearRow);
}

void EditGameWindow::loadGame(const Game& game)
{
    m_game = game;
    // Long names show their beginning, not their end.
    field("OpponentEditField")->setText(game.opponent);
    field("OpponentEditField")->setCursorPosition(0);
    field("LocationEditField")->setText(game.location);
    field("LocationEditField")->setCursorPosition(0);
    popup("HVPopupMenu")->setListIndex(game.homeVisitor == QLatin1String("Home") ? 0 : 1);

    // Each load starts from the standard rows, so nothing of an earlier edit
    // shows through.
    resetDateRows();
    const auto when = data::parseGameDateText(game.dateText);
    if (!when)
        return;
    selectValue(popup("MonthPopupMenu"), when->date().month(), 2);
    selectValue(popup("DayPopupMenu"), when->date().day(), 2);
    selectValue(popup("YearPopupMenu"), when->date().year(), 4);
    selectValue(popup("HourPopupMenu"), when->time().hour(), 2);
    selectValue(popup("MinutePopupMenu"), when->time().minute(), 2);
}

GameInput EditGameWindow::input() const { return readGameEntry(this); }

void EditGameWindow::GamePushButton_Action()
{
    const GameInput in = input();
    // An impossible date is refused before anything is touched; the window
    // stays open so the coach can correct it.
    if (!data::gameDateText(in.year, in.month, in.day, in.hour, in.minute)) {
        ui::MsgBox(msg::invalidDate());
        return;
    }
    data::Connection connection(Module1::db());
    if (!connection) {
        ui::MsgBox(msg::noConnection());
        hide();
        return;
    }
    const data::Result updated = updateGame(connection.db(), Module1::currentTeam(), m_game, in);
    switch (updated.kind()) {
    case data::Result::Kind::Done:
        mainWindow()->RebuildGameList();
        break;
    case data::Result::Kind::Refused:
        ui::MsgBox(updated.message());
        // The date was checked above: the game was changed or deleted by
        // another program. The list shows the games as they now are, and the
        // pages whose games still stand keep them.
        mainWindow()->listGamesChangedElsewhere();
        break;
    case data::Result::Kind::NotFound: // not a result of updateGame
    case data::Result::Kind::Failed:
        ui::MsgBox(msg::saveFailed());
        break;
    }
    hide();
}

void EditGameWindow::keyPressEvent(QKeyEvent* event)
{
    // Return and Escape press no button: the only way out is Save (or the
    // close box, which saves nothing).
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

EditGameWindow* editGameWindow()
{
    static QPointer<EditGameWindow> window;
    if (!window) {
        window = new EditGameWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}

} // namespace games
