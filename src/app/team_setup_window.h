#pragma once

#include "app/team_model.h"
#include "ui/form_window.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace app {

// The "Team Setup" window: a new team is made in three steps down the
// window: its name, number of players and innings; the player names; the
// fielding positions it uses. The values of each step are kept by the
// window, and the team is stored, all at once, by the last step.
class TeamSetupWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit TeamSetupWindow(QWidget* parent = nullptr);

    // The control arrays: PlayerName 1..20 and PositionCheckBox 0..18;
    // nullptr outside those ranges.
    QLineEdit* playerName(int index) const;
    QCheckBox* positionCheckBox(int index) const;

    // Back to the state of a new window: step 1 empty and usable, steps 2
    // and 3 empty and disabled, nothing kept.
    void resetToDesignState();

    virtual bool NumPlayersEditField_KeyDown(const QString& key);
    virtual bool NumInningsEditField_KeyDown(const QString& key);
    virtual void TeamNamePushButton_Action();
    virtual void SubmitNamesPushButton_Action();
    virtual void PositionPushButton_Action();

private:
    void setStep1Enabled(bool on);
    void setStep2Enabled(bool on);
    void setStep3Enabled(bool on);

    QLineEdit* m_teamName = nullptr;
    QLineEdit* m_numPlayers = nullptr;
    QLineEdit* m_numInnings = nullptr;
    QPushButton* m_teamNameButton = nullptr;
    QPushButton* m_submitNamesButton = nullptr;
    QPushButton* m_positionButton = nullptr;
    std::array<QLineEdit*, kMaxPlayers> m_playerNames{};      // PlayerName 1..20 at 0..19
    std::array<QCheckBox*, kPositionCount> m_positionBoxes{}; // by position code index

    // What the steps before the last have taken.
    TeamBasics m_basics;
    QStringList m_players;
};

// The one "Team Setup" window, created (and shown) on first use; its close
// box destroys it, and the next use makes a new one.
TeamSetupWindow* teamSetupWindow();

} // namespace app
