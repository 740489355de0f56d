#include "ui/popup_menu.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

// A popup's chosen row that names a player or a park as long as a real
// team's is drawn inside the popup, never cut off mid-letter.
class PopupMenuTest : public QObject {
    Q_OBJECT
private slots:
    void longChoicesShowWholeOrShortened_data()
    {
        QTest::addColumn<double>("room"); // the field's width for the text's width at the popup's size
        QTest::addColumn<bool>("shortened");
        QTest::newRow("fits") << 1.2 << false;
        QTest::newRow("fits a little smaller") << 0.9 << false;
        QTest::newRow("too long even smaller") << 0.6 << true;
    }
    // Drawn whole at the popup's size where it fits; else up to a fifth
    // smaller; only a text still too long is shortened with "…", and shows
    // whole as the tool tip. text() stays whole.
    void longChoicesShowWholeOrShortened()
    {
        QFETCH(double, room);
        QFETCH(bool, shortened);
        const QString name = QStringLiteral("Alexander Montgomery-Castellanos");
        QWidget window;
        window.resize(400, 60);
        ui::PopupMenu& popup = *new ui::PopupMenu(&window);
        QFont font = popup.font();
        font.setPixelSize(12);
        popup.setFont(font);
        popup.addRow(name, 7);
        popup.setListIndex(0);
        // The popup's width for a field of the wanted room.
        popup.resize(200, 22);
        const int frame = popup.width() - popup.textRoom();
        popup.resize(int(QFontMetrics(font).horizontalAdvance(name) * room) + frame, 22);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(popup.text(), name);
        QCOMPARE(popup.shownText() != name, shortened);
        if (shortened)
            QVERIFY(popup.shownText().endsWith(QChar(0x2026)));
        const QPoint at = popup.rect().center();
        QHelpEvent help(QEvent::ToolTip, at, popup.mapToGlobal(at));
        QApplication::sendEvent(&popup, &help);
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), shortened ? name : QString());
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(PopupMenuTest)
#include "popup_menu_test.moc"
