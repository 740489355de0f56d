/*
 * Builds the Team Setup form from a table of control specs, keeps pointers to its controls, and
 * leads the user through three steps that unlock one after another. Step 1 checks the team name
 * and counts and asks the database whether the name is taken. Step 2 checks the player names. Step
 * 3 reads the position boxes, writes the whole team through createTeam, refills the team manager's
 * list and hides the window. The values of steps 1 and 2 wait in m_basics and m_players, and the
 * setStepNEnabled helpers pass the enabled state forward, so steps 2 and 3 open only after the
 * step before them succeeds.
 */
#include "app/team_setup_window.h"

#include "app/module1.h"
#include "app/team_mgr_window.h"
#include "data/connection.h"
#include "ui/form.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace app {

namespace {

using ui::Kind;
namespace F = ui::F;

// clang-format off
const ui::ControlSpec kControls[] = {
    {.name = "TeamNameEditField", .kind = Kind::EditField, .x = 300, .y = 14, .w = 105, .h = 22, .textSize = 12},
    {.name = "NumPlayersEditField", .kind = Kind::EditField, .x = 300, .y = 40, .w = 42, .h = 22, .textSize = 12},
    // One digit, as the field's "#" mask allows.
    {.name = "NumInningsEditField", .kind = Kind::EditField, .x = 300, .y = 79, .w = 42, .h = 22, .textSize = 12,
     .maxLength = 1},
    {.name = "TeamNamePushButton", .kind = Kind::PushButton, .x = 289, .y = 122, .w = 69, .h = 20, .textSize = 12,
     .text = "Submit"},
    {.name = "PlayerName", .index = 1, .kind = Kind::EditField, .x = 132, .y = 198, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 2, .kind = Kind::EditField, .x = 132, .y = 227, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 3, .kind = Kind::EditField, .x = 132, .y = 256, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 4, .kind = Kind::EditField, .x = 132, .y = 284, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 5, .kind = Kind::EditField, .x = 132, .y = 313, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 6, .kind = Kind::EditField, .x = 231, .y = 198, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 7, .kind = Kind::EditField, .x = 231, .y = 227, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 8, .kind = Kind::EditField, .x = 231, .y = 256, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 9, .kind = Kind::EditField, .x = 231, .y = 284, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 10, .kind = Kind::EditField, .x = 231, .y = 313, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 11, .kind = Kind::EditField, .x = 330, .y = 198, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 12, .kind = Kind::EditField, .x = 330, .y = 227, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 13, .kind = Kind::EditField, .x = 330, .y = 256, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 14, .kind = Kind::EditField, .x = 330, .y = 284, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 15, .kind = Kind::EditField, .x = 330, .y = 313, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 16, .kind = Kind::EditField, .x = 429, .y = 198, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 17, .kind = Kind::EditField, .x = 429, .y = 227, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 18, .kind = Kind::EditField, .x = 429, .y = 256, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 19, .kind = Kind::EditField, .x = 429, .y = 284, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "PlayerName", .index = 20, .kind = Kind::EditField, .x = 429, .y = 313, .w = 95, .h = 22, .textSize = 10, .flags = F::Disabled},
    {.name = "SubmitNamesPushButton", .kind = Kind::PushButton, .x = 289, .y = 339, .w = 69, .h = 20, .textSize = 12,
     .flags = F::Disabled, .text = "Submit"},
    {.name = "PositionPushButton", .kind = Kind::PushButton, .x = 289, .y = 551, .w = 69, .h = 20, .textSize = 12,
     .flags = F::Disabled, .text = "Submit"},
    {.name = "StaticText1", .kind = Kind::Label, .x = 347, .y = 42, .w = 300, .h = 20, .textSize = 10,
     .text = "Additional Players can be added later.", .color = 0xffff0000},
    {.name = "StaticText2", .kind = Kind::Label, .x = 20, .y = 41, .w = 290, .h = 20, .textSize = 13,
     .text = "Enter the number of players on the team"},
    {.name = "StaticText3", .kind = Kind::Label, .x = 305, .y = 57, .w = 100, .h = 20, .textSize = 9,
     .text = "Max 20"},
    {.name = "StaticText4", .kind = Kind::Label, .x = 64, .y = 79, .w = 246, .h = 20, .textSize = 13,
     .text = "Enter how many Innings per Game"},
    {.name = "StaticText5", .kind = Kind::Label, .x = 306, .y = 96, .w = 100, .h = 20, .textSize = 9,
     .text = "Max 9"},
    {.name = "StaticText6", .kind = Kind::Label, .x = 139, .y = 15, .w = 172, .h = 20, .textSize = 13,
     .text = "Enter your team name"},
    {.name = "StaticText7", .kind = Kind::Label, .x = 220, .y = 172, .w = 275, .h = 20, .textSize = 14,
     .flags = F::Underline, .text = "Enter the names of the players"},
    {.name = "StaticText8", .kind = Kind::Label, .x = 239, .y = 381, .w = 220, .h = 20, .textSize = 14,
     .flags = F::Underline, .text = "Check the positions required"},
    // Created, and tabbed through, in this order, not by index.
    {.name = "PositionCheckBox", .index = 0, .kind = Kind::CheckBox, .x = 22, .y = 400, .w = 110, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Catcher (Cat)"},
    {.name = "PositionCheckBox", .index = 1, .kind = Kind::CheckBox, .x = 22, .y = 423, .w = 110, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Pitcher (Pit)"},
    {.name = "PositionCheckBox", .index = 3, .kind = Kind::CheckBox, .x = 22, .y = 469, .w = 110, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "1st Base (1st)"},
    {.name = "PositionCheckBox", .index = 4, .kind = Kind::CheckBox, .x = 22, .y = 493, .w = 110, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "2nd Base (2nd)"},
    {.name = "PositionCheckBox", .index = 5, .kind = Kind::CheckBox, .x = 140, .y = 400, .w = 142, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "3rd Base (3rd)"},
    {.name = "PositionCheckBox", .index = 6, .kind = Kind::CheckBox, .x = 140, .y = 423, .w = 142, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Short Stop (SS)"},
    {.name = "PositionCheckBox", .index = 7, .kind = Kind::CheckBox, .x = 140, .y = 446, .w = 142, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Right Field (RF)"},
    {.name = "PositionCheckBox", .index = 9, .kind = Kind::CheckBox, .x = 140, .y = 493, .w = 142, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Right Center Field (RC)"},
    {.name = "PositionCheckBox", .index = 11, .kind = Kind::CheckBox, .x = 293, .y = 423, .w = 150, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Center Field (CF)"},
    {.name = "PositionCheckBox", .index = 13, .kind = Kind::CheckBox, .x = 293, .y = 469, .w = 190, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Left Center Field (LC)"},
    {.name = "PositionCheckBox", .index = 15, .kind = Kind::CheckBox, .x = 497, .y = 400, .w = 150, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Left Field (LF)"},
    {.name = "PositionCheckBox", .index = 17, .kind = Kind::CheckBox, .x = 497, .y = 446, .w = 150, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Floater (FTR)"},
    {.name = "PositionCheckBox", .index = 18, .kind = Kind::CheckBox, .x = 208, .y = 517, .w = 300, .h = 30, .textSize = 11,
     .flags = F::Disabled | F::Multiline,
     .text = "Sitting Out (Out)-Used when player present at game but sitting on bench for an inning"},
    {.name = "PositionCheckBox", .index = 8, .kind = Kind::CheckBox, .x = 140, .y = 469, .w = 142, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Deep Right Field (DRF)"},
    {.name = "PositionCheckBox", .index = 10, .kind = Kind::CheckBox, .x = 293, .y = 400, .w = 190, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Deep Right Center Field (DRC)"},
    {.name = "PositionCheckBox", .index = 12, .kind = Kind::CheckBox, .x = 293, .y = 446, .w = 190, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Deep Center Field (DCF)"},
    {.name = "PositionCheckBox", .index = 14, .kind = Kind::CheckBox, .x = 293, .y = 493, .w = 190, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Deep Left Center Field (DLC)"},
    {.name = "PositionCheckBox", .index = 16, .kind = Kind::CheckBox, .x = 497, .y = 423, .w = 150, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Deep Left Field (DLF)"},
    {.name = "PositionCheckBox", .index = 2, .kind = Kind::CheckBox, .x = 22, .y = 446, .w = 110, .h = 20, .textSize = 11,
     .flags = F::Disabled, .text = "Pitcher 2 (Pit2)"},
};
// clang-format on

using B = ui::Binding<TeamSetupWindow>;
// clang-format off
const B kBindings[] = {
    {.control = "NumPlayersEditField", .event = ui::Event::KeyDown, .key = &TeamSetupWindow::NumPlayersEditField_KeyDown},
    {.control = "NumInningsEditField", .event = ui::Event::KeyDown, .key = &TeamSetupWindow::NumInningsEditField_KeyDown},
    {.control = "TeamNamePushButton", .event = ui::Event::Action, .handler = &TeamSetupWindow::TeamNamePushButton_Action},
    {.control = "SubmitNamesPushButton", .event = ui::Event::Action,
     .handler = &TeamSetupWindow::SubmitNamesPushButton_Action},
    {.control = "PositionPushButton", .event = ui::Event::Action, .handler = &TeamSetupWindow::PositionPushButton_Action},
};
// clang-format on

const QString kStep1ConnectFailed = QStringLiteral("Could not connect to dbFile(NumPlayers)!");
// Each step has its own connect-failure text. Step 1 also shows its text when the name lookup
// itself fails, not only when the file cannot be opened.
const QString kStep2ConnectFailed = QStringLiteral("Could not connect to dbFile(SubmitNames)!");
const QString kStep3ConnectFailed = QStringLiteral("Could not connect to dbFile");

} // namespace

TeamSetupWindow::TeamSetupWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("TeamSetupWindow"), QStringLiteral("Team Setup"), QSize(658, 591), parent)
{
    // Together with setResizable(false) below, this keeps the window at the 658 by 591 size its
    // control coordinates were laid out for.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Creates every control of kControls inside content(). It has to run before the ui::control
    // lookups below, which find controls by the names and indexes given in that table.
    ui::buildForm({.window = content(), .pages = {}, .pageOrigin = {}}, kControls);
    const QWidget* root = content();
    // A control renamed in kControls must be renamed here too, or this lookup finds nothing.
    m_teamName = ui::control<QLineEdit>(root, QStringLiteral("TeamNameEditField"));
    m_numPlayers = ui::control<QLineEdit>(root, QStringLiteral("NumPlayersEditField"));
    m_numInnings = ui::control<QLineEdit>(root, QStringLiteral("NumInningsEditField"));
    m_teamNameButton = ui::control<QPushButton>(root, QStringLiteral("TeamNamePushButton"));
    m_submitNamesButton = ui::control<QPushButton>(root, QStringLiteral("SubmitNamesPushButton"));
    m_positionButton = ui::control<QPushButton>(root, QStringLiteral("PositionPushButton"));
    // PlayerName indexes are 1-based in the table and 0-based in the array: PlayerName 1 lands in
    // slot 0 and PlayerName 20 in slot 19.
    for (int i = 1; i <= kMaxPlayers; ++i)
        m_playerNames[std::size_t(i - 1)] = ui::control<QLineEdit>(root, QStringLiteral("PlayerName"), i);
    // The checkboxes are looked up by index, not in creation order. Slot i therefore always holds
    // PositionCheckBox i, even though the table creates index 2 last.
    for (int i = 0; i < kPositionCount; ++i)
        m_positionBoxes[std::size_t(i)] = ui::control<QCheckBox>(root, QStringLiteral("PositionCheckBox"), i);
    // The limits stand under their fields: keep their text clear of the frame.
    for (const char* limit : {"StaticText3", "StaticText5"})
        ui::control<QLabel>(root, QString::fromLatin1(limit))->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Connects each kBindings entry to the named control. KeyDown entries get the key and return a
    // bool, and Action entries take no arguments.
    ui::bindForm<TeamSetupWindow>(this, kBindings);
    setResizable(false);
}

// An out-of-range index returns nullptr: playerName(0) and playerName(21) give nullptr, and
// playerName(1) gives slot 0.
QLineEdit* TeamSetupWindow::playerName(int index) const
{
    return index >= 1 && index <= kMaxPlayers ? m_playerNames[std::size_t(index - 1)] : nullptr;
}

// Valid indexes run from 0 to kPositionCount - 1 with no offset, so the index is also the slot in
// m_positionBoxes and in NewTeam::used.
QCheckBox* TeamSetupWindow::positionCheckBox(int index) const
{
    return index >= 0 && index < kPositionCount ? m_positionBoxes[std::size_t(index)] : nullptr;
}

namespace {

// Enables a field, or disables one a step has taken: it stays for reading
// and shows what was entered from its beginning.
void setEntryEnabled(QLineEdit* field, bool on)
{
    // The cursor is reset only on disabling, so a long name left in a locked field shows its start
    // rather than its tail.
    field->setEnabled(on);
    if (!on)
        field->setCursorPosition(0);
}

} // namespace

// Switches the three step-1 fields and their Submit button together.
void TeamSetupWindow::setStep1Enabled(bool on)
{
    for (QLineEdit* field : {m_teamName, m_numPlayers, m_numInnings})
        setEntryEnabled(field, on);
    m_teamNameButton->setEnabled(on);
}

// Only the first m_basics.players name fields are switched on. With 12 players, fields 1 to 12
// open and 13 to 20 stay disabled. m_basics must be set before calling this with true. Turning the
// step off disables all 20 fields.
void TeamSetupWindow::setStep2Enabled(bool on)
{
    for (int i = 1; i <= kMaxPlayers; ++i)
        setEntryEnabled(playerName(i), on && i <= m_basics.players);
    m_submitNamesButton->setEnabled(on);
}

// Every position box opens at once, since step 3 lets the user pick any mix of positions.
void TeamSetupWindow::setStep3Enabled(bool on)
{
    for (QCheckBox* box : m_positionBoxes)
        box->setEnabled(on);
    m_positionButton->setEnabled(on);
}

// Clears the values the steps keep and empties every field and box. It then restores the starting
// enabled state: only step 1 usable.
void TeamSetupWindow::resetToDesignState()
{
    m_basics = {};
    m_players.clear();
    m_teamName->clear();
    m_numPlayers->clear();
    m_numInnings->clear();
    for (QLineEdit* name : m_playerNames)
        name->clear();
    for (QCheckBox* box : m_positionBoxes)
        box->setChecked(false);
    setStep1Enabled(true);
    setStep2Enabled(false);
    setStep3Enabled(false);
}

// Hands the key and the field's current text to numberKeyRefused and returns its answer to the key
// binding unchanged.
bool TeamSetupWindow::NumPlayersEditField_KeyDown(const QString& key)
{
    return numberKeyRefused(key, m_numPlayers->text());
}

// Same check as the players field, run against the innings field's own text.
bool TeamSetupWindow::NumInningsEditField_KeyDown(const QString& key)
{
    return numberKeyRefused(key, m_numInnings->text());
}

// Step 1: takes the team's name, number of players and innings, once they
// pass their checks and no stored team has that name.
void TeamSetupWindow::TeamNamePushButton_Action()
{
    // basics is kept only when checkTeamBasics returns an empty problem text. Any other result
    // shows that text and leaves the window in step 1.
    TeamBasics basics;
    const QString problem =
        checkTeamBasics(m_teamName->text(), m_numPlayers->text(), m_numInnings->text(), basics);
    if (!problem.isEmpty()) {
        ui::MsgBox(problem);
        return;
    }
    Module1::resetDb();
    // The lookup has three outcomes: no value when the query failed, true when a stored team
    // already has the name, and false when the name is free.
    std::optional<bool> taken;
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(kStep1ConnectFailed);
            return;
        }
        taken = teamExists(connection.db(), basics.name);
    }
    if (!taken) {
        ui::MsgBox(kStep1ConnectFailed);
        return;
    }
    if (*taken) {
        ui::MsgBox(msg::TeamExists);
        return;
    }
    // The checked values must be stored before setStep2Enabled, which reads m_basics.players to
    // decide how many name fields to open.
    m_basics = basics;
    setStep1Enabled(false);
    setStep2Enabled(true);
    // Focus moves to the first name only when at least one name field was opened.
    if (m_basics.players > 0)
        playerName(1)->setFocus();
}

// Step 2: takes the player names, once none is empty and no two are alike.
void TeamSetupWindow::SubmitNamesPushButton_Action()
{
    // Only the name fields opened in step 2 are read, one per player, in field order.
    QStringList typed;
    for (int i = 1; i <= m_basics.players; ++i)
        typed.append(playerName(i)->text());
    QStringList names;
    // names is the checked list. It replaces m_players only when no problem text comes back, so a
    // rejected submit keeps step 2 open for correction.
    const QString problem = checkPlayerNames(typed, names);
    if (!problem.isEmpty()) {
        ui::MsgBox(problem);
        return;
    }
    Module1::resetDb();
    // A temporary Connection opens and, if it opened the file, closes it again in the same
    // statement. This step only tests that the file can be reached; nothing is written until step
    // 3.
    if (!data::Connection(Module1::db())) {
        ui::MsgBox(kStep2ConnectFailed);
        return;
    }
    m_players = names;
    setStep2Enabled(false);
    setStep3Enabled(true);
}

// Step 3: stores the whole team in one go, lists it and hides the window.
void TeamSetupWindow::PositionPushButton_Action()
{
    // Combines what steps 1 and 2 kept with the position choices read below into one team for a
    // single write.
    NewTeam team{.name = m_basics.name, .innings = m_basics.innings, .players = m_players};
    for (int i = 0; i < kPositionCount; ++i)
        team.used[std::size_t(i)] = positionCheckBox(i)->isChecked();
    Module1::resetDb();
    std::optional<QStringList> teams;
    {
        data::Connection connection(Module1::db());
        if (!connection) {
            ui::MsgBox(kStep3ConnectFailed);
            return;
        }
        const data::Result created = createTeam(connection.db(), team);
        if (!created) {
            // A Refused result shows the message it carries. Any other failure shows the general
            // msg::TeamNotSaved text, and step 3 stays open so the user can try again.
            ui::MsgBox(created.kind() == data::Result::Kind::Refused ? created.message() : msg::TeamNotSaved);
            return;
        }
        // If the listing fails, teams holds no value; the stored team stays saved and the manager
        // gets an empty list at the next step.
        teams = listTeams(connection.db());
    }
    // hide() does not close the window, so WA_DeleteOnClose does not destroy it. teamSetupWindow()
    // keeps returning this hidden window until it is closed.
    setStep3Enabled(false);
    teamMgrWindow()->fillTeams(teams.value_or(QStringList()));
    hide();
}

TeamSetupWindow* teamSetupWindow()
{
    // The QPointer becomes null when the window is destroyed, which is how the next call knows to
    // build a new one.
    static QPointer<TeamSetupWindow> window;
    if (!window) {
        window = new TeamSetupWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Only a newly made window is shown here. An existing one, hidden or not, is returned as
        // it is.
        window->show();
    }
    return window;
}

} // namespace app
