#include "ui/list_box.h"

#include "ui/text_fit.h"

#include <algorithm>

#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace ui {

QColor alternatingRowColor(int row) { return row % 2 != 0 ? QColor(172, 255, 145) : QColor(158, 238, 255); }

void PaintAlternatingRows(QPainter& g, const QRect& cell, int row)
{
    g.fillRect(cell, alternatingRowColor(row));
}

namespace {

class ListBoxItem : public QTreeWidgetItem {
public:
    ListBoxItem()
        : QTreeWidgetItem(UserType)
    {
    }

    // A cell without an alignment of its own has its column's: rows cost
    // nothing more to add, and a column's alignment reaches every row.
    QVariant data(int column, int role) const override
    {
        QVariant value = QTreeWidgetItem::data(column, role);
        if (role == Qt::TextAlignmentRole && !value.isValid()) {
            if (const auto* list = qobject_cast<const ListBox*>(treeWidget())) {
                if (const Qt::Alignment a = list->columnAlignment(column))
                    return int(a | Qt::AlignVCenter);
            }
        }
        return value;
    }
    // Whatever sorts the list, Qt orders its rows through this: the column is
    // the one the header shows as sorted by.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* list = qobject_cast<const ListBox*>(treeWidget());
        const int column = list ? list->sortColumn() : 0;
        int order = 0;
        if (list && list->compareRows(*this, other, column, order))
            return order < 0;
        return text(column) < other.text(column);
    }
};

class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox* list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    int gridH = 0;
    int gridV = 0;

    // A cell's text, as the list's own data, is drawn whole at the list's
    // size where it fits its room; otherwise at most a fifth smaller, and
    // where even that is too long, shortened at the end with "…" (then its
    // tool tip is the whole text). The font it is drawn in, and whether it
    // is shortened.
    std::pair<QFont, bool> fitted(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* view = opt.widget ? opt.widget : m_list;
        const int room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).width();
        const FittedText fit = fitText(opt.text, opt.font, room);
        return {fit.font, fit.shortened}; // the view shortens the text itself
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        cell.font = fitted(option, index).first;
        cell.fontMetrics = QFontMetrics(cell.font);
        if (!index.parent().isValid() && m_list->hasPaintHook()) {
            painter->save();
            m_list->paintCellBackground(*painter, option.rect, index.row(), index.column());
            painter->restore();
            // The rows' colours are light whatever the palette: their text
            // is dark (a selected row keeps the palette's highlight).
            cell.palette.setColor(QPalette::Text, Qt::black);
        }
        QStyledItemDelegate::paint(painter, cell, index);
        if (gridH || gridV) {
            painter->save();
            painter->setPen(QColor(192, 192, 192));
            if (gridH)
                painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            if (gridV)
                painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->restore();
        }
    }

    // A cell whose text is shortened shows it whole as its tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event && view && event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()
            && fitted(option, index).second) {
            QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view, option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    ListBox* m_list;
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QTreeWidget(parent)
{
    setItemDelegate(new ListBoxDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    setHeaderHidden(true);
    setColumnCount(1);
    invisibleRootItem()->setFlags(invisibleRootItem()->flags() & ~Qt::ItemIsDropEnabled);
    // A heading click sorts by its column, ascending, or the other way round
    // when the rows are sorted by that column already. A click of the mouse
    // has turned the header's sort indicator so before sectionClicked comes;
    // a sectionClicked without it (raised by code) turns it here. Rows added
    // later stay where they are added.
    connect(header(), &QHeaderView::sectionPressed, this, [this] {
        m_indicatorAtPress = {header()->sortIndicatorSection(), header()->sortIndicatorOrder()};
    });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        const std::pair<int, Qt::SortOrder> now{header()->sortIndicatorSection(),
                                                header()->sortIndicatorOrder()};
        const bool turned = m_indicatorAtPress && *m_indicatorAtPress != now;
        m_indicatorAtPress.reset();
        if (!header()->sectionsClickable())
            return;
        Qt::SortOrder order = now.second;
        if (!turned)
            order = (now.first == column && now.second == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
        sortItems(column, order);
    });
    header()->setSectionsClickable(false);
    clearSortColumn();
}

void ListBox::setColumnCountWidths(int columns, const QString& widths)
{
    // Unchanged, the columns keep their widths (the header would lay itself
    // out again for nothing).
    if (qMax(1, columns) == columnCount() && widths == m_widths)
        return;
    setColumnCount(qMax(1, columns));
    m_widths = widths;
    applyColumnWidths();
}

void ListBox::setHeadings(const QStringList& headings)
{
    setHeaderHidden(headings.isEmpty());
    // A column without a heading (a hidden one) has an empty one, not its number.
    QStringList all = headings;
    while (!all.isEmpty() && all.size() < columnCount())
        all.append(QString());
    if (!all.isEmpty())
        setHeaderLabels(all);
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCount())
        return;
    // The rows take it from the column (ListBoxItem::data).
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    if (m_alignments.size() <= column)
        m_alignments.resize(column + 1, 0);
    m_alignments[column] = static_cast<int>(alignment);
    viewport()->update();
}

void ListBox::clearColumnAlignments()
{
    m_alignments.clear();
    viewport()->update();
}

Qt::Alignment ListBox::columnAlignment(int column) const
{
    return column >= 0 && column < m_alignments.size() ? Qt::Alignment(m_alignments.at(column))
                                                       : Qt::Alignment();
}

void ListBox::setGridLines(int horizontal, int vertical)
{
    auto* d = static_cast<ListBoxDelegate*>(itemDelegate());
    d->gridH = horizontal;
    d->gridV = vertical;
    viewport()->update();
}

void ListBox::setSortable(bool on)
{
    header()->setSectionsClickable(on);
    header()->setSortIndicatorShown(on);
}

void ListBox::setDragReorder(bool on)
{
    m_dragReorder = on;
    setDragEnabled(on);
    setAcceptDrops(on || m_drop);
    setDropIndicatorShown(on);
    setDragDropMode(on ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
}

void ListBox::setMultipleSelection(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QTreeWidgetItem* ListBox::newItem(const QStringList& cells) const
{
    auto* item = new ListBoxItem;
    // Rows are dropped between rows, never into one another.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled
                   | Qt::ItemNeverHasChildren);
    const int columns = columnCount();
    for (int c = 0; c < cells.size() && c < columns; ++c)
        item->setText(c, cells.at(c));
    return item;
}

int ListBox::addRow(const QString& firstCell) { return addRow(QStringList{firstCell}); }

int ListBox::addRow(const QStringList& cells)
{
    QTreeWidgetItem* item = newItem(cells);
    addTopLevelItem(item);
    // A list that sorts as rows come in may have put the row anywhere.
    m_lastIndex = isSortingEnabled() ? indexOfTopLevelItem(item) : topLevelItemCount() - 1;
    return m_lastIndex;
}

int ListBox::addRows(const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return m_lastIndex;
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows)
        items.append(newItem(cells));
    addTopLevelItems(items);
    m_lastIndex = isSortingEnabled() ? indexOfTopLevelItem(items.last()) : topLevelItemCount() - 1;
    return m_lastIndex;
}

void ListBox::removeRow(int row)
{
    if (row < 0 || row >= topLevelItemCount())
        return;
    delete takeTopLevelItem(row);
    m_lastIndex = topLevelItemCount() - 1;
}

void ListBox::deleteAllRows()
{
    // An empty list has no rows and no selection to clear.
    if (topLevelItemCount() > 0)
        clear();
    m_lastIndex = -1;
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row); item && column >= 0 && column < columnCount())
        item->setText(column, text);
}

QStringList ListBox::rowCells(int row) const
{
    QStringList cells;
    if (const QTreeWidgetItem* item = topLevelItem(row))
        for (int c = 0; c < columnCount(); ++c)
            cells << item->text(c);
    return cells;
}

int ListBox::listIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return -1;
    int first = topLevelItemCount();
    for (QTreeWidgetItem* item : selected)
        first = qMin(first, indexOfTopLevelItem(item));
    return first;
}

void ListBox::setListIndex(int row)
{
    clearSelection();
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setSelected(true);
        setCurrentItem(item);
    }
}

QString ListBox::text() const
{
    const int row = listIndex();
    return row < 0 ? QString() : cell(row, 0);
}

bool ListBox::isSelected(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->isSelected();
}

bool ListBox::paintCellBackground(QPainter& g, const QRect& cell, int row, int column) const
{
    return m_paint ? m_paint(g, cell, row, column) : false;
}

bool ListBox::compareRows(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column, int& order) const
{
    return m_compare ? m_compare(a, b, column, order) : false;
}

void ListBox::clearSortColumn() { header()->setSortIndicator(-1, Qt::AscendingOrder); }

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    const int total = viewport()->width() > 0 ? viewport()->width() : width();
    const QStringList parts = m_widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int columns = columnCount();
    QList<int> widths(columns, -1);
    int used = 0;
    int unset = 0;
    for (int c = 0; c < columns; ++c) {
        if (c < parts.size()) {
            QString p = parts.at(c).trimmed();
            int w = 0;
            if (p.endsWith(QLatin1Char('%'))) {
                p.chop(1);
                w = qRound(total * p.toDouble() / 100.0);
            } else if (p == QLatin1String("*")) {
                w = -1;
            } else {
                w = p.toInt();
            }
            widths[c] = w;
            if (w > 0)
                used += w;
            else if (w < 0)
                ++unset;
        } else {
            ++unset;
        }
    }
    const int share = unset > 0 ? qMax(0, (total - used) / unset) : 0;
    for (int c = 0; c < columns; ++c) {
        const int w = widths[c] < 0 ? share : widths[c];
        setColumnHidden(c, w <= 0);
        if (w > 0)
            setColumnWidth(c, w);
    }
}

void ListBox::setDragOut(bool on)
{
    // The rows stay where they are: a drag out offers a copy of their text.
    setDragEnabled(on || m_dragReorder);
    if (!m_dragReorder) {
        setDragDropMode(on ? QAbstractItemView::DragOnly : QAbstractItemView::NoDragDrop);
        setDefaultDropAction(Qt::CopyAction);
    }
}

QMimeData* ListBox::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    QMimeData* data = QTreeWidget::mimeData(items);
    if (data) {
        QList<QTreeWidgetItem*> rows = items;
        std::sort(rows.begin(), rows.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return indexOfTopLevelItem(a) < indexOfTopLevelItem(b);
        });
        QStringList texts;
        for (const QTreeWidgetItem* item : std::as_const(rows))
            texts << item->text(0);
        data->setText(texts.join(QLatin1Char('\n')));
    }
    return data;
}

QStringList ListBox::mimeTypes() const { return QTreeWidget::mimeTypes() << QStringLiteral("text/plain"); }

void ListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this && m_dragReorder) {
        QTreeWidget::dragEnterEvent(event);
        return;
    }
    if (m_drop) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

void ListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this && m_dragReorder) {
        // Anywhere in the list is a place between two rows (or after the last).
        QTreeWidget::dragMoveEvent(event);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    if (m_drop) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

int ListBox::dropRowAt(const QPoint& position) const
{
    QTreeWidgetItem* item = itemAt(position);
    if (!item)
        return position.y() < 0 ? 0 : rowCount();
    const int row = indexOfTopLevelItem(item);
    return position.y() < visualItemRect(item).center().y() ? row : row + 1;
}

void ListBox::moveRows(QList<int> rows, int before)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([this](int r) { return r < 0 || r >= rowCount(); });
    if (rows.isEmpty())
        return;
    before = std::clamp(before, 0, rowCount());
    QList<QTreeWidgetItem*> moving;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        moving.prepend(takeTopLevelItem(*it));
        if (*it < before)
            --before;
    }
    insertTopLevelItems(before, moving);
    clearSelection();
    for (QTreeWidgetItem* item : std::as_const(moving))
        item->setSelected(true);
    setCurrentItem(moving.first(), 0, QItemSelectionModel::NoUpdate);
    m_lastIndex = topLevelItemCount() - 1;
}

void ListBox::drop(const QMimeData& data, Qt::DropAction action)
{
    if (m_drop)
        m_drop(data, action);
}

void ListBox::dropEvent(QDropEvent* event)
{
    if (event->source() == this && m_dragReorder) {
        QList<int> rows;
        for (QTreeWidgetItem* item : selectedItems())
            rows << indexOfTopLevelItem(item);
        moveRows(rows, dropRowAt(event->position().toPoint()));
        // The rows are moved already: the drag must not remove them again.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        return;
    }
    if (m_drop && event->mimeData()) {
        m_drop(*event->mimeData(), event->dropAction());
        // A copy: the control the rows came from keeps them.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace ui
