#pragma once

#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <utility>

class QMimeData;

namespace ui {

// Fills one list cell in the row colouring every list of the program uses:
// odd rows light green RGB(172,255,145), even rows light blue RGB(158,238,255).
void PaintAlternatingRows(QPainter& g, const QRect& cell, int row);
QColor alternatingRowColor(int row);

// A list box: rows of text cells, an optional heading, columns whose width is
// given as one comma list (a column of width 0, or left without a share when
// the others take all the width, is hidden and keeps a row id), single or
// multiple selection, row reordering by drag, and hooks for the window's
// cell-painting, row-comparison and drop handlers.
class ListBox : public QTreeWidget {
    Q_OBJECT
public:
    // Returns true when it has set the order (-1, 0 or 1) of row a against row b.
    using CompareHook =
        std::function<bool(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column, int& order)>;
    // Paints the background of one cell; the list then draws the text over it.
    using PaintHook = std::function<bool(QPainter& g, const QRect& cell, int row, int column)>;
    // Handles something dropped on the list from elsewhere.
    using DropHook = std::function<void(const QMimeData& data, Qt::DropAction action)>;

    explicit ListBox(QWidget* parent = nullptr);

    // Structure
    void setColumnCountWidths(int columns, const QString& widths); // "20%,0%,20%,0%"
    QString columnWidthsText() const { return m_widths; }
    void setHeadings(const QStringList& headings); // empty: no heading row
    // How the cells of a column (and its heading) are aligned; a cell's own
    // alignment, when it has one, comes first.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const; // none set: empty
    void clearColumnAlignments();
    void setGridLines(int horizontal, int vertical); // 0 none, else lines
    void setSortable(bool on);                       // heading click sorts
    void setDragReorder(bool on);                    // rows move by drag
    void setDragOut(bool on);                        // rows can be dragged to another control, as text
    void setMultipleSelection(bool on);

    // Rows
    int addRow(const QString& firstCell); // returns its index
    int addRow(const QStringList& cells);
    // Adds the rows after the last one, all at once (one insertion for the
    // views and models to follow); returns the index of the last row.
    int addRows(const QList<QStringList>& rows);
    int lastIndex() const { return m_lastIndex; }
    int rowCount() const { return topLevelItemCount(); }
    void removeRow(int row);
    void deleteAllRows();
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QStringList rowCells(int row) const;

    // Selection
    int listIndex() const;      // -1 when no row is selected
    void setListIndex(int row); // -1 clears the selection
    QString text() const;       // first cell of the selected row, or ""
    bool isSelected(int row) const;
    // The column the rows were last sorted by, -1 for none: the header's sort
    // indicator, which every way of sorting sets (a heading click,
    // QTreeView::sortByColumn, QTreeWidget::sortItems).
    int headingIndex() const { return sortColumn(); }

    // Hooks and their events
    void setCompareHook(CompareHook hook) { m_compare = std::move(hook); }
    void setPaintHook(PaintHook hook) { m_paint = std::move(hook); }
    bool hasPaintHook() const { return bool(m_paint); }
    void setDropHook(DropHook hook)
    {
        m_drop = std::move(hook);
        setAcceptDrops(true);
    }
    void drop(const QMimeData& data, Qt::DropAction action); // runs the drop handler

    // Reordering by drag: the place a row dropped at `position` (viewport
    // coordinates) goes to, as the index of the row it lands before (the row
    // count for after the last), and the move itself: the given rows, whole
    // and in their order, put before that row. A row never lands inside another.
    int dropRowAt(const QPoint& position) const;
    void moveRows(QList<int> rows, int before);
    bool paintCellBackground(QPainter& g, const QRect& cell, int row, int column) const;
    // The comparison every sort of the list goes through: the compare hook's
    // order when it gives one, else the cells' texts.
    bool compareRows(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column, int& order) const;
    void clearSortColumn(); // no column sorted by, no order shown

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

private:
    void applyColumnWidths();
    QTreeWidgetItem* newItem(const QStringList& cells) const;

    QString m_widths;
    QList<int> m_alignments; // by column; 0 for the default
    int m_lastIndex = -1;
    std::optional<std::pair<int, Qt::SortOrder>> m_indicatorAtPress; // while a heading is pressed
    bool m_dragReorder = false;
    CompareHook m_compare;
    PaintHook m_paint;
    DropHook m_drop;
};

} // namespace ui
