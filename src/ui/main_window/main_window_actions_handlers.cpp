// The report check boxes of the "Position Stats" page, the two View buttons and the About item.

#include "ui/main_window/main_window.h"

#include "app/about_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// "Single Game" and "Complete Season" of a statistics page: checking one
// unchecks the other and enables (single game) or disables (season) the
// game choice. Unchecking changes nothing else.
void chooseReport(const MainWindow& w, const char* box, const char* other, bool singleGame,
                  const char* label, const char* popup)
{
    auto* self = w.control<QCheckBox>(box);
    if (!self || !self->isChecked())
        return;
    if (auto* o = w.control<QCheckBox>(other))
        o->setChecked(false);
    if (auto* l = w.control<QLabel>(label))
        l->setEnabled(singleGame);
    if (auto* p = w.control<ui::PopupMenu>(popup))
        p->setEnabled(singleGame);
}

} // namespace

void MainWindow::PostionsCompleteCheckBox_Action()
{
    chooseReport(*this, "PostionsCompleteCheckBox", "PositonsSingleCheckBox", false,
                 "StaticText79", "PositionstatDatePopupMenu");
}

void MainWindow::PositonsSingleCheckBox_Action()
{
    chooseReport(*this, "PositonsSingleCheckBox", "PostionsCompleteCheckBox", true,
                 "StaticText79", "PositionstatDatePopupMenu");
}

// The season summary window comes with the position statistics; until it
// exists there is nothing to show or hide.
void MainWindow::ViewPushButton_Action()
{
}

void MainWindow::ViewPushButton2_Action()
{
}

// "About Diamondly": shows the one About window (made on first use). The
// command is not marked as handled.
bool MainWindow::_AppleAboutDiamondly_Action()
{
    app::AboutWindow* about = app::aboutWindow();
    about->setVisible(true);
    about->raise();
    about->activateWindow();
    return false;
}
