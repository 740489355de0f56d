#pragma once

#include "games/games_model.h"

#include <QDialog>

namespace ui {
class PopupMenu;
}
class QLineEdit;

namespace games {

// The small dialog in which the coach changes a scheduled game: date, time,
// home or visitor, opponent and location. The Edit button of the Game Setup
// page loads a game into it and shows it; its Save button writes that game
// back and hides it. It remembers the game it loaded, as it was read, so the
// save never depends on what the games list selects by then, and writes only
// while the stored row still is that game.
class EditGameWindow : public QDialog {
    Q_OBJECT
public:
    explicit EditGameWindow(QWidget* parent = nullptr);

    // Sets all eight inputs from the game and remembers it as the game to save.
    void loadGame(const Game& game);
    qint64 gameId() const { return m_game.id; }
    // The game as the inputs now give it.
    GameInput input() const;

    // The Save button.
    virtual void GamePushButton_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::PopupMenu* popup(const char* name) const;
    QLineEdit* field(const char* name) const;
    void resetDateRows();

    Game m_game; // the game loaded, as read
};

// The one edit-game window, created hidden on first use. Its close box
// discards it; the next call makes a new one.
EditGameWindow* editGameWindow();

} // namespace games
