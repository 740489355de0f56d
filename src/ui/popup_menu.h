#pragma once

#include <QComboBox>
#include <QVariant>

namespace ui {

// A popup menu. "Nothing selected" is index -1 with text "". Each row may
// carry a tag beside its visible text (a game's or player's rowid).
// Its Change event is currentIndexChanged; code that refills it blocks it.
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

private:
    bool holds(const QStringList& texts, const QVariantList& tags) const;
};

} // namespace ui
