/*
 * Drives the application's windows as a user would for the tests. Controls are found by object
 * name below a root widget and then clicked or chosen, and QVERIFY2 fails the test with the
 * control's name when one is missing or disabled. The readers turn lists, popups and the shown
 * Positions rows into string lists for comparison, and closeTopLevelWindows clears every window
 * between tests.
 */
#include "support/controls.h"

#include "app/team_mgr_window.h"
#include "lineup/positions_model.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace testing {

void click(const QWidget* root, const char* button)
{
    auto* b = ui::control<QPushButton>(root, QString::fromLatin1(button));
    // QVERIFY2 only returns from this helper. The calling test goes on after a failure unless it
    // checks for one.
    QVERIFY2(b, button);
    QVERIFY2(b->isEnabled(), button);
    b->click();
}

void choose(const QWidget* root, const char* popup, const QString& text)
{
    auto* p = ui::control<ui::PopupMenu>(root, QString::fromLatin1(popup));
    QVERIFY2(p, popup);
    const int row = p->findText(text);
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("%1 has no row %2").arg(QLatin1String(popup), text)));
    // As a click on the row of the open list: Change when it is another
    // row, and `activated` in any case.
    p->QComboBox::setCurrentIndex(row);
    Q_EMIT p->activated(row);
}

QStringList positionRows(const MainWindow& window)
{
    QStringList out;
    // Hidden rows are skipped, so the result holds only the rows shown, each as "label=code".
    for (int i = 0; i < lineup::kPositionRows; ++i)
        if (!window.PLRStaticText(i)->isHidden())
            out << window.PLRStaticText(i)->text() + QLatin1Char('=') + window.PLRPopupMenu(i)->text();
    return out;
}

QStringList listNames(const ui::ListBox* list)
{
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->cell(i, 0);
    return out;
}

QStringList popupRows(const ui::PopupMenu* popup)
{
    QStringList out;
    for (int i = 0; i < popup->count(); ++i)
        out << popup->itemText(i);
    return out;
}

QStringList teamsListed()
{
    // Goes through the application's getter for the Team Manager window, which the header says
    // makes a new window after the windows are closed.
    const ui::ListBox* list = app::teamMgrWindow()->teamsListBox();
    QStringList rows;
    for (int i = 0; i < list->rowCount(); ++i)
        rows.append(list->cell(i, 0));
    return rows;
}

void closeTopLevelWindows()
{
    // A QPointer turns null when its widget is deleted along with another window, and deleting
    // null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->parentWidget())
            windows.append(w);
    }
    // Deleting one window may delete others it owns: each goes only once.
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
}

} // namespace testing
