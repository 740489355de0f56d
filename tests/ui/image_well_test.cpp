/*
 * Sends drag-enter events built from five kinds of MIME payload to a ui::ImageWell that accepts
 * only "jpg" and "jpeg". Each case checks whether the event ends up accepted. The drop hook counts
 * calls and must stay at zero, since no drop is sent.
 */
#include "ui/image_well.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

// Which drags the photo well takes: the first dropped file must be a local
// file with one of its extensions; a drag that names no file is refused.
class ImageWellTest : public QObject {
    Q_OBJECT
private slots:
    void dragEnter_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("rawEmptyList");
        QTest::addColumn<bool>("taken");
        // The suffix is upper case, so acceptance does not depend on letter case.
        QTest::newRow("jpeg file") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.JPG")} << false << true;
        QTest::newRow("other file first")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/b.jpg")} << false
            << false;
        QTest::newRow("remote jpeg") << QList<QUrl>{QUrl("http://example.com/a.jpg")} << false << false;
        // This row writes a text/uri-list holding only a line break, a file list that names no
        // file. The last row instead carries plain text alone.
        QTest::newRow("file list without a file") << QList<QUrl>{} << true << false;
        QTest::newRow("no file list") << QList<QUrl>{} << false << false;
    }
    void dragEnter()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, rawEmptyList);
        QFETCH(bool, taken);

        ui::ImageWell well;
        int drops = 0;
        well.setDropHook([&drops](const QMimeData&, Qt::DropAction) { ++drops; });
        well.setAcceptedSuffixes({QStringLiteral("jpg"), QStringLiteral("jpeg")});

        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        else if (rawEmptyList)
            data.setData(QStringLiteral("text/uri-list"), QByteArray("\r\n"));
        else
            data.setText(QStringLiteral("Ann"));

        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The event starts out refused, so an accepted event afterwards means the well accepted
        // it.
        event.setAccepted(false);
        QApplication::sendEvent(&well, &event);
        QCOMPARE(event.isAccepted(), taken);
        QCOMPARE(drops, 0);
    }
};

QTEST_MAIN(ImageWellTest)
#include "image_well_test.moc"
