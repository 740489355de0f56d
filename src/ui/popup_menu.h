#pragma once

#include "ui/text_fit.h"

#include <QComboBox>
#include <QVariant>

namespace ui {

class PageRemedy;

// A popup menu. "Nothing selected" is index -1 with text "". Each row may
// carry a tag beside its visible text (a game's or player's rowid).
// Its Change event is currentIndexChanged; code that refills it blocks it.
// Choosing the row already chosen raises no Change, so that a mis-click keeps
// what the user arranged on the page, except while the page owes a read
// after a refusal or a failed read (its PageRemedy, askRemedy): then Change
// runs (signal chosenAgain, bound with Change).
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

    // The remedy of the page this popup belongs to (PageRemedy::watch):
    // while it owes a read, the user choosing the row that is chosen now
    // runs Change as if he had chosen another, which is what a refusal's
    // "choose the Game again" needs. The choice whose own Change raised the
    // refusal (a failed read) is not such a choice: one click reads once.
    void askRemedy(const PageRemedy* remedy) { m_remedy = remedy; }

    // The chosen row's text as it is drawn: whole, or shortened with "…".
    QString shownText() const;
    // The width in pixels the style leaves that text.
    int textRoom() const;

Q_SIGNALS:
    // The user chose the chosen row again while the page's remedy owes a read.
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

    const PageRemedy* m_remedy = nullptr;
    // The chosen row changed since the user's choice began: the `activated`
    // that ends this choice follows a Change, and is no choice of the same row.
    bool m_changedInChoice = false;
    bool m_choosingByCode = false; // inside setListIndex
};

} // namespace ui
