/*
 * Qt Test cases for dragging rows within a batting-order list box on a shown main window.
 * initTestCase builds one window and list that every case shares, and init refills the list with
 * four rows before each case. dropPlace checks which insertion index a pointer position maps to,
 * and moveRows checks the resulting order, row count, selection and drop flags.
 */
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"

#include <QTabBar>
#include <QTest>

// Reordering rows of a batting-order list by drag: a row lands between two
// rows, whole (its hidden player id with it), never inside another row.
class BattingOrderDragTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void dropPlace_data();
    void dropPlace();
    void moveRows_data();
    void moveRows();

private:
    // Flattens each row to "name#id", for example "Ann#11". A suffix is added when the row holds
    // children, so a row dropped inside another fails the comparison.
    QStringList order() const
    {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r) {
            const QTreeWidgetItem* item = list->topLevelItem(r);
            out << item->text(0) + QLatin1Char('#') + item->text(1)
                    + (item->childCount() ? QStringLiteral(" with rows inside") : QString());
        }
        return out;
    }
    testing::TestEnv* env = nullptr;
    MainWindow* window = nullptr;
    ui::ListBox* list = nullptr;
};

void BattingOrderDragTest::initTestCase()
{
    env = new testing::TestEnv;
    window = new MainWindow;
    window->show();
    window->tabBar()->setCurrentIndex(2);
    list = window->BOListBox(1);
    list->setEnabled(true);
    list->show();
    // Waiting for exposure lets the item rectangles that dropPlace reads be laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void BattingOrderDragTest::cleanupTestCase()
{
    delete window;
    delete env;
}

void BattingOrderDragTest::init()
{
    list->deleteAllRows();
    // The id is 11 plus the letter offset: 'A' gives 11 for Ann, and Bob, Cy and Dee get 12, 13
    // and 14, as the expected strings show.
    for (const char* name : {"Ann", "Bob", "Cy", "Dee"})
        list->addRow(QStringList{QString::fromLatin1(name), QString::number(name[0] - 'A' + 11)});
}

void BattingOrderDragTest::dropPlace_data()
{
    QTest::addColumn<int>("row"); // row under the pointer, -1 below the last
    QTest::addColumn<bool>("upperHalf");
    QTest::addColumn<int>("before");
    QTest::newRow("upper half of the first") << 0 << true << 0;
    QTest::newRow("lower half of the first") << 0 << false << 1;
    QTest::newRow("upper half of the third") << 2 << true << 2;
    // An index equal to the row count, 4, means appending after the last row.
    QTest::newRow("lower half of the last") << 3 << false << 4;
    QTest::newRow("below every row") << -1 << false << 4;
}

void BattingOrderDragTest::dropPlace()
{
    QFETCH(int, row);
    QFETCH(bool, upperHalf);
    QFETCH(int, before);
    QPoint at;
    if (row < 0) {
        const QRect last = list->visualItemRect(list->topLevelItem(3));
        // A point 20 pixels below the last row's bottom stands for empty space under every row.
        at = QPoint(last.center().x(), last.bottom() + 20);
    } else {
        const QRect r = list->visualItemRect(list->topLevelItem(row));
        // Staying one pixel inside the top or bottom edge picks a half without landing on the
        // border between rows.
        at = QPoint(r.center().x(), upperHalf ? r.top() + 1 : r.bottom() - 1);
    }
    QCOMPARE(list->dropRowAt(at), before);
}

void BattingOrderDragTest::moveRows_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("before");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first to the end")
        << QList<int>{0} << 4 << QStringList{"Bob#12", "Cy#13", "Dee#14", "Ann#11"};
    QTest::newRow("last to the top") << QList<int>{3} << 0
                                     << QStringList{"Dee#14", "Ann#11", "Bob#12", "Cy#13"};
    QTest::newRow("down between two")
        << QList<int>{0} << 2 << QStringList{"Bob#12", "Ann#11", "Cy#13", "Dee#14"};
    QTest::newRow("onto its own place")
        << QList<int>{1} << 1 << QStringList{"Ann#11", "Bob#12", "Cy#13", "Dee#14"};
    // Rows 3 and 0 go before Cy, whose original index is 2. They land in list order, Ann then Dee,
    // not in the order they are passed.
    QTest::newRow("two rows together")
        << QList<int>{3, 0} << 2 << QStringList{"Bob#12", "Ann#11", "Dee#14", "Cy#13"};
}

void BattingOrderDragTest::moveRows()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, before);
    QFETCH(QStringList, expected);
    list->moveRows(rows, before);
    QCOMPARE(order(), expected);
    QCOMPARE(list->rowCount(), 4);
    // The moved rows stay selected, one for each moved index.
    QCOMPARE(list->selectedItems().size(), rows.size());
    // No row accepts another dropped into it.
    for (int r = 0; r < list->rowCount(); ++r)
        QVERIFY(!(list->topLevelItem(r)->flags() & Qt::ItemIsDropEnabled));
}

QTEST_MAIN(BattingOrderDragTest)
#include "batting_order_drag_test.moc"
