#pragma once

#include "ui/form_window.h"

class QLineEdit;

namespace players {

// "Add Player": the coach types a new player's name for the open team.
class AddPlayerWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit AddPlayerWindow(QWidget* parent = nullptr);

    bool NameEditField_KeyDown(const QString& key);
    void AddPushButton_Action();
    void CancelPushButton_Action();

private:
    QLineEdit* m_name = nullptr;
};

// The live window; made on first use (hidden) and after the user closed it.
AddPlayerWindow* addPlayerWindow();

} // namespace players
