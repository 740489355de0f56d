#pragma once

#include "ui/text_fit.h"

#include <QComboBox>
#include <QVariant>

namespace ui {

// A popup menu. "Nothing selected" is index -1 with text "". Each row may
// carry a tag beside its visible text (a game's or player's rowid).
// Its Change event is currentIndexChanged; code that refills it blocks it.
// Choosing the row already chosen raises no Change, so that a mis-click keeps
// what the user arranged on the page, except once after a refusal that asks
// for the row to be chosen again (reloadOnSameChoice): then Change runs
// (signal chosenAgain, bound with Change).
// The chosen row's text (a player's name) is drawn as ui::fitText fits it,
// and shown whole as the tool tip when it is drawn shortened.
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void addRow(const QString& text, const QVariant& tag = {});
    void deleteAllRows(); // no Change event
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index); // raises Change like a user's choice
    QString text() const;         // selected row's text or ""
    QVariant rowTag(int index) const { return itemData(index); }
    QVariant tag() const { return listIndex() < 0 ? QVariant() : rowTag(listIndex()); }
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }

    // Replaces all rows without raising Change and ends with nothing selected.
    void refill(const QStringList& texts, const QVariantList& tags = {});

    // The next time the user chooses the row that is chosen now, Change runs
    // as if he had chosen another: what a refusal's "choose the Game again"
    // needs. Ends with any change of the chosen row, and after that one run.
    // The choice that raised the refusal (a failed read in its own Change)
    // is not that next time: one click reads once.
    void reloadOnSameChoice();
    // Ends that wait: what the refusal left is repaired (a save stored, the
    // page was read anew), so the row chosen again keeps what the user has
    // arranged since.
    void endReloadOnSameChoice() { m_reloadOnSameChoice = false; }
    // reloadOnSameChoice() when `reload` (a refusal or failed read left
    // something to read anew), endReloadOnSameChoice() otherwise.
    void setReloadOnSameChoice(bool reload) { reload ? reloadOnSameChoice() : endReloadOnSameChoice(); }

    // The chosen row's text as it is drawn: whole, or shortened with "…".
    QString shownText() const;
    // The width in pixels the style leaves that text.
    int textRoom() const;

Q_SIGNALS:
    // The user chose the chosen row again after reloadOnSameChoice().
    void chosenAgain();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    // Where a user's choice begins: the list opened, a key, the wheel.
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool holds(const QStringList& texts, const QVariantList& tags) const;
    FittedText fitted() const;

    bool m_reloadOnSameChoice = false;
    // The chosen row changed since the user's choice began: the `activated`
    // that ends this choice follows a Change, and is no choice of the same row.
    bool m_changedInChoice = false;
    bool m_choosingByCode = false; // inside setListIndex
};

} // namespace ui
