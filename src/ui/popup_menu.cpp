#include "ui/popup_menu.h"

#include <QSignalBlocker>

namespace ui {

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
}

void PopupMenu::addRow(const QString& text, const QVariant& tag)
{
    const bool wasEmpty = count() == 0;
    {
        // A first row must not select itself.
        QSignalBlocker block(this);
        addItem(text, tag);
        if (wasEmpty)
            setCurrentIndex(-1);
    }
}

void PopupMenu::deleteAllRows()
{
    QSignalBlocker block(this);
    clear();
    setCurrentIndex(-1);
}

void PopupMenu::setListIndex(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString PopupMenu::text() const
{
    return currentIndex() < 0 ? QString() : currentText();
}

void PopupMenu::refill(const QStringList& texts, const QVariantList& tags)
{
    QSignalBlocker block(this);
    clear();
    for (int i = 0; i < texts.size(); ++i)
        addItem(texts.at(i), i < tags.size() ? tags.at(i) : QVariant());
    setCurrentIndex(-1);
}

} // namespace ui
