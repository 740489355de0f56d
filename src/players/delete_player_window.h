#pragma once

#include <QDialog>

namespace players {

// "Warning": asks before the player whose card is shown is deleted.
class DeletePlayerWindow : public QDialog {
    Q_OBJECT
public:
    explicit DeletePlayerWindow(QWidget* parent = nullptr);

    void DeletePushButton_Action();
    void CancelPushButton_Action();
};

// The live window; a newly made one is shown at once.
DeletePlayerWindow* deletePlayerWindow();

} // namespace players
