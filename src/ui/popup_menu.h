#pragma once

#include "ui/text_fit.h"

#include <QComboBox>
#include <QVariant>

namespace ui {

// A popup menu. "Nothing selected" is index -1 with text "". Each row may
// carry a tag beside its visible text (a game's or player's rowid).
// Its Change event is currentIndexChanged; code that refills it blocks it.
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

    // The chosen row's text as it is drawn: whole, or shortened with "…".
    QString shownText() const;
    // The width in pixels the style leaves that text.
    int textRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool holds(const QStringList& texts, const QVariantList& tags) const;
    FittedText fitted() const;
};

} // namespace ui
