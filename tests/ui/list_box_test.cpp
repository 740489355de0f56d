#include "ui/list_box.h"
#include "ui/popup_menu.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void rowColours_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("first") << 0 << QColor(158, 238, 255);
        QTest::newRow("second") << 1 << QColor(172, 255, 145);
        QTest::newRow("third") << 2 << QColor(158, 238, 255);
    }
    void rowColours()
    {
        QFETCH(int, row);
        QFETCH(QColor, colour);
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
        list.setColumnCountWidths(7, QStringLiteral("20%,0%,20%,0%"));
        QVERIFY(!list.isColumnHidden(0));
        QVERIFY(list.isColumnHidden(1));
        QVERIFY(!list.isColumnHidden(2));
        QVERIFY(list.isColumnHidden(3));
        for (int c = 4; c < 7; ++c)
            QVERIFY(!list.isColumnHidden(c));
        list.addRow(QStringList{QStringLiteral("a"), QStringLiteral("42")});
        QCOMPARE(list.cell(0, 1), QStringLiteral("42"));
    }

    void compareHookDecidesTheOrder()
    {
        ui::ListBox list;
        list.setColumnCountWidths(2, QString());
        for (const char* v : {"10", "9", "100"})
            list.addRow(QStringList{QString::fromLatin1(v), QString()});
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

    void selectionAndText()
    {
        ui::ListBox list;
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.text(), QString());
        list.addRow(QStringLiteral("Blue"));
        list.addRow(QStringLiteral("Red"));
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
        list.setColumnCountWidths(1, QString());
        list.addRow(QStringLiteral("Mid"));
        list.setColumnAlignment(0, Qt::AlignHCenter);
        list.addRows({{QStringLiteral("Mid")}});
        // The leftmost dark pixel of each row's text.
        auto textLeft = [&list](int row) {
            const QImage image = list.viewport()->grab().toImage();
            const QRect cell = list.visualItemRect(list.topLevelItem(row));
            for (int x = 0; x < image.width(); ++x)
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    if (qGray(image.pixel(x, y)) < 100)
                        return x;
            return -1;
        };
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
        popup.refill({QStringLiteral("a"), QStringLiteral("b")}, {1, 2});
        popup.deleteAllRows();
        popup.addRow(QStringLiteral("c"), 3);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(popup.listIndex(), -1);
        QCOMPARE(popup.text(), QString());
        popup.setListIndex(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(popup.tag().toInt(), 3);
    }
};

QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
