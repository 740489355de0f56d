#include "ui/popup_menu.h"

#include "ui/page_remedy.h"

#include <QHelpEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <memory>
#include <utility>
#include <vector>

namespace ui {

PopupMenu::PopupMenu(QWidget* parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    // `activated` follows the index change when the user chose a new row.
    // Its Change may leave a read owed (a read that failed): that is for the
    // next choice, not for this one's `activated`.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { m_changedInChoice = !m_choosingByCode; });
    connect(this, &QComboBox::activated, this, [this](int index) {
        const bool changed = std::exchange(m_changedInChoice, false);
        if (changed || !m_remedy || !m_remedy->owes() || index < 0 || index != currentIndex())
            return;
        Q_EMIT chosenAgain();
    });
}

void PopupMenu::showPopup()
{
    m_changedInChoice = false;
    QComboBox::showPopup();
}

void PopupMenu::keyPressEvent(QKeyEvent* event)
{
    m_changedInChoice = false;
    QComboBox::keyPressEvent(event);
}

void PopupMenu::wheelEvent(QWheelEvent* event)
{
    m_changedInChoice = false;
    QComboBox::wheelEvent(event);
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
    // Code's choice: no user's `activated` follows it.
    const bool wasChoosing = std::exchange(m_choosingByCode, true);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    m_choosingByCode = wasChoosing;
}

QString PopupMenu::text() const { return currentIndex() < 0 ? QString() : currentText(); }

int PopupMenu::textRoom() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style draws the label one pixel in from each side of its field.
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

FittedText PopupMenu::fitted() const { return fitText(text(), font(), textRoom()); }

QString PopupMenu::shownText() const { return fitted().text; }

void PopupMenu::paintEvent(QPaintEvent* event)
{
    const FittedText fit = fitted();
    if (!fit.shortened && fit.font == font()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    opt.currentText = fit.text;
    painter.setFont(fit.font);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

bool PopupMenu::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (const FittedText fit = fitted(); fit.shortened) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this, rect());
            return true;
        }
    }
    return QComboBox::event(event);
}

namespace {

// The rows last built for a refill, kept to be copied into the next popup
// refilled with the very same lists: the game-date popups are refilled one
// after another with one list of games, and copying a finished row is much
// cheaper than building it anew. The lists are recognised by sharing their
// data with the ones kept, so a changed list is never taken for the old one.
struct BuiltRows {
    QStringList texts;
    QVariantList tags;
    std::vector<std::unique_ptr<QStandardItem>> rows;

    bool builtFor(const QStringList& t, const QVariantList& g) const
    {
        return !rows.empty() && texts.isSharedWith(t) && tags.isSharedWith(g);
    }

    void build(const QStringList& t, const QVariantList& g)
    {
        texts = t;
        tags = g;
        rows.clear();
        rows.reserve(std::size_t(t.size()));
        for (qsizetype i = 0; i < t.size(); ++i) {
            auto row = std::make_unique<QStandardItem>(t.at(i));
            if (i < g.size() && g.at(i).isValid())
                row->setData(g.at(i), Qt::UserRole);
            rows.push_back(std::move(row));
        }
    }
};

BuiltRows& builtRows()
{
    static BuiltRows built;
    return built;
}

} // namespace

bool PopupMenu::holds(const QStringList& texts, const QVariantList& tags) const
{
    if (count() != texts.size())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) != texts.at(i) || itemData(i) != (i < tags.size() ? tags.at(i) : QVariant()))
            return false;
    }
    return true;
}

void PopupMenu::refill(const QStringList& texts, const QVariantList& tags)
{
    QSignalBlocker block(this);
    // A popup that holds these rows already keeps them.
    if (holds(texts, tags)) {
        setCurrentIndex(-1);
        return;
    }
    clear();
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (items && !texts.isEmpty()) {
        BuiltRows& built = builtRows();
        if (!built.builtFor(texts, tags))
            built.build(texts, tags);
        // All rows in one insertion: the popup's list and the models that
        // follow it react once, not once per row.
        QList<QStandardItem*> rows;
        rows.reserve(texts.size());
        for (const auto& row : built.rows)
            rows.append(row->clone());
        items->invisibleRootItem()->appendRows(rows);
    } else {
        for (qsizetype i = 0; i < texts.size(); ++i)
            addItem(texts.at(i), i < tags.size() ? tags.at(i) : QVariant());
    }
    setCurrentIndex(-1);
}

} // namespace ui
