/*
 * Checks ui::ListBox, a tree-widget list with hooks for painting and comparing rows, and
 * ui::PopupMenu, a combo box refilled from a list of texts and a list of tags. The tests cover
 * alternating row colours and their text contrast, and long cells that shrink or show a tool tip.
 * They also cover hidden columns from a width list, and sorting through the compare hook by every
 * route Qt offers. Selection indexes, bulk adds, column alignment and popup refills that raise no
 * change signal are checked too. Tests that read pixels or header positions show the widget and
 * wait until it is exposed first.
 */
#include "data/numeric_text.h"
#include "support/contrast.h"
#include "ui/list_box.h"
#include "ui/popup_menu.h"

#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void rowColours_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("colour");
        // Rows alternate between two fixed colours, so row 2 repeats row 0.
        QTest::newRow("first") << 0 << QColor(158, 238, 255);
        QTest::newRow("second") << 1 << QColor(172, 255, 145);
        QTest::newRow("third") << 2 << QColor(158, 238, 255);
    }
    void longCellsShowWholeOrShortened_data()
    {
        QTest::addColumn<double>("room"); // the column's width for the text's width at the list's size
        QTest::addColumn<bool>("shortened");
        // room scales the column to the text. At 1.2 the text fits as it is; at 0.9 it fits once
        // drawn up to a fifth smaller, since 0.8 is less than 0.9; at 0.6 it cannot fit even then.
        QTest::newRow("fits") << 1.2 << false;
        QTest::newRow("fits a little smaller") << 0.9 << false;
        QTest::newRow("too long even smaller") << 0.6 << true;
    }
    // A cell's text that its column cannot hold at the list's size is drawn
    // up to a fifth smaller; only one still too long is shortened, and shows
    // whole as a tool tip. The list's columns keep their widths.
    void longCellsShowWholeOrShortened()
    {
        QFETCH(double, room);
        QFETCH(bool, shortened);
        ui::ListBox list;
        QFont font = list.font();
        font.setPixelSize(12);
        list.setFont(font);
        const QString longName = QStringLiteral("Memorial Park Field 1, Riverside");
        // For example, text 200 pixels wide with room 0.6 gives a column of 120 plus 8, that is
        // 128 pixels.
        const int width = int(QFontMetrics(font).horizontalAdvance(longName) * room) + 8;
        list.resize(width + 100, 100);
        list.setColumnCountWidths(2, QStringLiteral("%1,100").arg(width));
        list.addRow(QStringList{longName, QStringLiteral("Field 1")});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.columnWidth(0), width);
        // The help event lands halfway across the first column and 5 pixels down into the first
        // row.
        const QPoint at = list.visualItemRect(list.topLevelItem(0)).topLeft() + QPoint(width / 2, 5);
        QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
        QApplication::sendEvent(list.viewport(), &help);
        // Only a shortened cell shows a tool tip, and that tip holds the full text; otherwise no
        // tip is visible.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shortened ? longName : QString());
        QCOMPARE(list.topLevelItem(0)->text(0), longName);
        QCOMPARE(list.columnWidth(0), width);
        QToolTip::hideText();
        // Hiding is not immediate, so QTRY waits until the tip is gone before the next test.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Under a dark palette the rows keep their light colours, so their text
    // is drawn dark on them.
    void rowTextStaysReadableUnderADarkPalette()
    {
        ui::ListBox list;
        list.setPalette(testing::darkPalette());
        // The hook paints only the alternating background, the same one rowColours checks.
        list.setPaintHook([](QPainter& g, const QRect& cell, int row, int) {
            ui::PaintAlternatingRows(g, cell, row);
            return false;
        });
        list.resize(200, 100);
        list.addRow(QStringLiteral("Riverside Player 12"));
        list.addRow(QStringLiteral("Hawks Player 7"));
        // With nothing current or selected, no highlight covers the row colours being sampled.
        list.setListIndex(-1);
        list.setCurrentItem(nullptr);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage image = list.viewport()->grab().toImage();
        for (int row = 0; row < 2; ++row) {
            // Each cell is inset from its edges before its commonest colour is taken as the
            // background.
            const QRect cell = list.visualItemRect(list.topLevelItem(row)).adjusted(1, 1, -2, -2);
            const QColor background = testing::dominantColor(image, cell);
            QCOMPARE(background, ui::alternatingRowColor(row));
            const double contrast = testing::strongestContrast(image, cell, background);
            // 4.5:1 is the WCAG contrast minimum for normal text.
            QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        }
    }

    void rowColours()
    {
        QFETCH(int, row);
        QFETCH(QColor, colour);
        // The black fill makes any pixel the call leaves unpainted fail the comparison.
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        ui::PaintAlternatingRows(p, QRect(0, 0, 10, 10), row);
        p.end();
        QCOMPARE(QColor(img.pixel(5, 5)), colour);
    }

    void hiddenColumnsFromTheWidthList()
    {
        ui::ListBox list;
        list.resize(376, 150);
        // Four widths for seven columns: the two "0%" entries hide columns 1 and 3, and columns 4
        // to 6, which the list does not reach, stay shown.
        list.setColumnCountWidths(7, QStringLiteral("20%,0%,20%,0%"));
        QVERIFY(!list.isColumnHidden(0));
        QVERIFY(list.isColumnHidden(1));
        QVERIFY(!list.isColumnHidden(2));
        QVERIFY(list.isColumnHidden(3));
        for (int c = 4; c < 7; ++c)
            QVERIFY(!list.isColumnHidden(c));
        list.addRow(QStringList{QStringLiteral("a"), QStringLiteral("42")});
        // A hidden column still stores and returns its cell text.
        QCOMPARE(list.cell(0, 1), QStringLiteral("42"));
    }

    void compareHookDecidesTheOrder()
    {
        ui::ListBox list;
        list.setColumnCountWidths(2, QString());
        for (const char* v : {"10", "9", "100"})
            list.addRow(QStringList{QString::fromLatin1(v), QString()});
        // The hook compares numerically, giving 9, 10, 100 where a text sort would give 10, 100,
        // 9.
        list.setCompareHook([](const QTreeWidgetItem& a, const QTreeWidgetItem& b, int col, int& order) {
            const double x = a.text(col).toDouble(), y = b.text(col).toDouble();
            order = x < y ? -1 : (x > y ? 1 : 0);
            return true;
        });
        list.sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(list.cell(0, 0), QStringLiteral("9"));
        QCOMPARE(list.cell(1, 0), QStringLiteral("10"));
        QCOMPARE(list.cell(2, 0), QStringLiteral("100"));
        QCOMPARE(list.headingIndex(), 0);
    }

    // However the list is asked to sort, the rows go through the compare hook,
    // the hook and headingIndex() see the column sorted by, and the header
    // shows it.
    void everySortPathUsesTheCompareHook_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("heading click") << QStringLiteral("click");
        QTest::newRow("sectionClicked raised by code") << QStringLiteral("signal");
        QTest::newRow("sortByColumn through QTreeView*") << QStringLiteral("sortByColumn");
        QTest::newRow("sortItems through QTreeWidget*") << QStringLiteral("sortItems");
    }
    void everySortPathUsesTheCompareHook()
    {
        QFETCH(QString, path);
        ui::ListBox list;
        list.resize(300, 200);
        list.setColumnCountWidths(2, QString());
        list.setHeadings({QStringLiteral("Name"), QStringLiteral("Runs")});
        list.setSortable(true);
        for (const char* runs : {"10", "9", "100"})
            list.addRow(QStringList{QStringLiteral("P") + QLatin1String(runs), QLatin1String(runs)});
        QList<int> hookColumns;
        QList<int> headingsSeen;
        list.setCompareHook([&](const QTreeWidgetItem& a, const QTreeWidgetItem& b, int col, int& order) {
            hookColumns << col;
            headingsSeen << list.headingIndex();
            order = data::CompareRowsNumeric(a.text(col), b.text(col));
            return true;
        });
        // Before any sort, no heading is current.
        QCOMPARE(list.headingIndex(), -1);

        auto sort = [&](Qt::SortOrder order) {
            if (path == QLatin1String("click")) {
                QHeaderView* header = list.header();
                // The click lands 5 pixels into section 1, at half the header's height.
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
            } else if (path == QLatin1String("signal")) {
                Q_EMIT list.header()->sectionClicked(1);
            } else if (path == QLatin1String("sortByColumn")) {
                // The casts call the base-class sort functions directly; the list must still route
                // these through the hook.
                static_cast<QTreeView&>(list).sortByColumn(1, order);
            } else {
                static_cast<QTreeWidget&>(list).sortItems(1, order);
            }
        };
        auto runs = [&] { return QStringList{list.cell(0, 1), list.cell(1, 1), list.cell(2, 1)}; };

        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        sort(Qt::AscendingOrder);
        QCOMPARE(runs(), (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")}));
        QVERIFY(!hookColumns.isEmpty());
        // Every comparison the hook saw was for column 1, and every one saw headingIndex() already
        // set to 1.
        QCOMPARE(hookColumns, QList<int>(hookColumns.size(), 1));
        QCOMPARE(headingsSeen, QList<int>(headingsSeen.size(), 1));
        QCOMPARE(list.headingIndex(), 1);
        QCOMPARE(list.header()->sortIndicatorSection(), 1);
        QCOMPARE(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);

        // Again (a second click on the same heading turns the order round).
        sort(Qt::DescendingOrder);
        QCOMPARE(runs(), (QStringList{QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("9")}));
        QCOMPARE(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);

        // Clearing the sort column sets headingIndex() back to -1.
        list.clearSortColumn();
        QCOMPARE(list.headingIndex(), -1);
    }

    void selectionAndText()
    {
        ui::ListBox list;
        // An empty list has no selection and empty text.
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.text(), QString());
        list.addRow(QStringLiteral("Blue"));
        list.addRow(QStringLiteral("Red"));
        // lastIndex() is the index of the last row, one less than the row count.
        QCOMPARE(list.lastIndex(), 1);
        list.setListIndex(1);
        QCOMPARE(list.text(), QStringLiteral("Red"));
        list.deleteAllRows();
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.rowCount(), 0);
    }

    void rowsAddedAtOnceFollowTheOthers()
    {
        ui::ListBox list;
        list.setColumnCountWidths(2, QString());
        list.addRow(QStringList{QStringLiteral("a"), QStringLiteral("1")});
        // addRows returns the new lastIndex(), 2 after adding two rows to one. A short row is
        // padded with empty cells, and an empty call leaves the count unchanged.
        QCOMPARE(list.addRows({{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("c")}}), 2);
        QCOMPARE(list.lastIndex(), 2);
        QCOMPARE(list.rowCells(1), (QStringList{"b", "2"}));
        QCOMPARE(list.rowCells(2), (QStringList{"c", ""}));
        QCOMPARE(list.addRows({}), 2);
        QCOMPARE(list.rowCount(), 3);
    }

    // A column's alignment shows in every row, added before or after it was set.
    void columnAlignmentShowsInEveryRow()
    {
        ui::ListBox list;
        list.resize(240, 120);
        // The alignment is set between the two adds, so one row predates it and one follows it.
        list.setColumnCountWidths(1, QString());
        list.addRow(QStringLiteral("Mid"));
        list.setColumnAlignment(0, Qt::AlignHCenter);
        list.addRows({{QStringLiteral("Mid")}});
        // The leftmost dark pixel of each row's text.
        auto textLeft = [&list](int row) {
            const QImage image = list.viewport()->grab().toImage();
            const QRect cell = list.visualItemRect(list.topLevelItem(row));
            // The scan runs column by column from the left, within the row's height, and the first
            // pixel darker than grey 100 counts as text.
            for (int x = 0; x < image.width(); ++x)
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    if (qGray(image.pixel(x, y)) < 100)
                        return x;
            return -1;
        };
        // In a list 240 pixels wide, text starting past 80 is centred. After the alignments are
        // cleared, a start below 30 means the text is back at the left.
        QVERIFY(textLeft(0) > 80);
        QVERIFY(textLeft(1) > 80);
        list.clearColumnAlignments();
        QVERIFY(textLeft(0) >= 0 && textLeft(0) < 30);
    }

    // Popups refilled one after another from one list show its rows; a list
    // changed since shows the change.
    void popupsRefilledFromOneListShowItsRows()
    {
        QStringList texts{QStringLiteral("2026-04-01 18:00:00"), QStringLiteral("2026-04-02 18:00:00")};
        QVariantList tags{11, 12};
        ui::PopupMenu a, b, c;
        // a and b must keep the rows they were given after texts and tags change below.
        a.refill(texts, tags);
        b.refill(texts, tags);
        texts[1] = QStringLiteral("2026-04-03 10:00:00");
        tags[1] = 13;
        c.refill(texts, tags);
        QCOMPARE(c.list(1), texts.at(1));
        QCOMPARE(c.rowTag(1).toInt(), 13);
        for (const ui::PopupMenu* p : {&a, &b}) {
            QCOMPARE(p->listCount(), 2);
            QCOMPARE(p->list(1), QStringLiteral("2026-04-02 18:00:00"));
            QCOMPARE(p->rowTag(1).toInt(), 12);
        }
        // Refilled with the rows it holds: nothing selected, and no Change.
        b.setListIndex(1);
        QSignalSpy spy(&b, &QComboBox::currentIndexChanged);
        b.refill({QStringLiteral("2026-04-01 18:00:00"), QStringLiteral("2026-04-02 18:00:00")}, {11, 12});
        QCOMPARE(b.listIndex(), -1);
        QCOMPARE(b.listCount(), 2);
        QCOMPARE(spy.count(), 0);
    }

    void popupRefillSelectsNothingAndRaisesNoChange()
    {
        ui::PopupMenu popup;
        QSignalSpy spy(&popup, &QComboBox::currentIndexChanged);
        // Refilling, deleting every row and adding a row raise no currentIndexChanged. Only the
        // setListIndex call below does.
        popup.refill({QStringLiteral("a"), QStringLiteral("b")}, {1, 2});
        popup.deleteAllRows();
        popup.addRow(QStringLiteral("c"), 3);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(popup.listIndex(), -1);
        QCOMPARE(popup.text(), QString());
        popup.setListIndex(0);
        QCOMPARE(spy.count(), 1);
        // tag() returns the tag of the selected row, here the 3 added with "c".
        QCOMPARE(popup.tag().toInt(), 3);
    }
};

QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
