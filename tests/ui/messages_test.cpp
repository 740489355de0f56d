#include "ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The real message box, not the recorder the other tests put in its place.
class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    // A modal box with the text as given, read as plain text, one OK button,
    // and a title bar that names the program. Closing it ends the message.
    void messageBoxNamesTheProgram();
};

void MessagesTest::messageBoxNamesTheProgram()
{
    const QString text = QStringLiteral("Could not find <Tigers> & their games");
    struct Seen {
        bool shown = false;
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        Qt::WindowModality modality = Qt::NonModal;
        int buttons = 0;
    } seen;

    // The box runs its own event loop: look at it from there, then close it
    // with its button as the user would.
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        seen = {true,
                box->windowTitle(),
                box->text(),
                box->textFormat(),
                box->windowModality(),
                int(box->buttons().size())};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    });
    // Should the box never become the active modal widget, it is closed all
    // the same, so the test fails instead of waiting for ever.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->done(0);
        }
    });
    guard.start(10000);
    closer.start();

    ui::MsgBox(text);

    QVERIFY(seen.shown);
    QCOMPARE(seen.title, QStringLiteral("Team Manager"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
