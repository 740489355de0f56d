/*
 * Tests the player card page of the main window: choosing a name in the popup selector fills a
 * label, 19 line edits and an image well from the Player row, and the Save, Delete and Add buttons
 * and JPEG drops change that row. Each test starts from init(), which builds a fresh database
 * holding two teams, fills the selector for "O'Brien's Bears" and then closes the shared
 * connection. The page's actions are then driven through the window's named controls, so they are
 * checked with the connection closed between steps. Results are checked through messages the
 * environment collects, the widgets' contents and SQL run through column() and countRows(). A
 * second Database opened on the same file stands for another copy of the program.
 */
#include "app/default_picture.h"
#include "app/file_types.h"
#include "app/module1.h"
#include "data/database.h"
#include "players/add_player_window.h"
#include "players/delete_player_window.h"
#include "players/photo_codec.h"
#include "players/player_card_ui.h"
#include "players/player_messages.h"
#include "players/player_model.h"
#include "support/controls.h"
#include "support/fixtures.h"
#include "support/photo_tags.h"
#include "support/test_env.h"
#include "ui/form.h"
#include "ui/image_well.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Object names of the card's 19 line edits, in the order field(i) indexes them; the tests go on to
// show that index 0 is stored as PlayerNumber, 2 as City, 6 as CellPhone and 8 as EMail.
const char* const kFields[] = {
    "JerseyEditField",          "CNTAddressEditField",      "CNTCityEditField",
    "CNTStateEditField",        "CNTZipEditField",          "CNTHomePhoneEditField",
    "CNTCellPhoneEditField",    "CNTWorkPhoneEditField",    "CNTEmailEditField",
    "CNT1stNameEditField",      "CNT1stHomePhoneEditField", "CNT1stWorkPhoneEditField",
    "CNT1stCellPhoneEditField", "CNT1stEmailEditField",     "CNT2ndNameEditField",
    "CNT2ndHomePhoneEditField", "CNT2ndWorkPhoneEditField", "CNT2ndCellPhoneEditField",
    "CNT2ndEmailEditField",
};

// Builds a two-colour test picture: columns with x below width / 2 are red (200, 30, 30), the rest
// blue (30, 30, 200). For a width of 152 the split falls at x = 76, so pixels sampled at a quarter
// and three quarters of the width land well inside each half, even after JPEG blurs the edge.
QImage stripes(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, x < size.width() / 2 ? qRgb(200, 30, 30) : qRgb(30, 30, 200));
    return img;
}

// A picture of many colours, which a JPEG encoding cannot keep exactly.
QImage colours(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    // Every channel is a different function of x and y taken modulo 256, so neighbouring pixels
    // differ and a lossy re-encode would show up as changed bytes.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y * 5) % 256, (x * y + 40) % 256));
    return img;
}

} // namespace

// Test case for the card page; it uses the shared connection from testing::SharedConnectionFixture
// through db(), openDatabase() and closeDatabase(). QtTest runs init() before and cleanup() after
// each test slot, so every test sees the same four-player team.
class PlayerCardTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    QTemporaryDir files;
    // Rowids returned by addTeam for the team's players, in the order the names were given; two
    // players share the name Sam, so tests address rows by rowid instead of by name.
    QList<qint64> ids; // Sam, D'Arcy, Ann, Sam
    // Owned by the test; built in init() and deleted in cleanup().
    MainWindow* w = nullptr;
    // The name holds apostrophes, so any SQL the page builds from it must quote it; the data rows
    // below write it as 'O''Brien''s Bears'.
    const QString team = QStringLiteral("O'Brien's Bears");

    ui::PopupMenu* popup() { return w->control<ui::PopupMenu>("CNTPopupMenu"); }
    QLabel* label() { return w->control<QLabel>("CNTStaticText"); }
    // i must lie in 0..18, the range of kFields.
    QLineEdit* field(int i) { return w->control<QLineEdit>(kFields[i]); }
    ui::ImageWell* well() { return w->control<ui::ImageWell>("PLRImageWell"); }
    QPushButton* pageButton(const char* name) { return w->control<QPushButton>(name); }

    // Setting the index is what loads a card; a row of -1 clears the choice, and setting it under
    // a QSignalBlocker changes the selector without loading anything.
    void choose(int popupRow) { popup()->setListIndex(popupRow); }
    // Returns the first row whose text matches, so "Sam" always finds the first Sam; -1 means the
    // name is not listed, and choose(-1) then clears the selection.
    int rowOf(const QString& name)
    {
        for (int i = 0; i < popup()->listCount(); ++i)
            if (popup()->list(i) == name)
                return i;
        return -1;
    }
    // Writes a striped picture at JPEG quality 95 into the temporary directory; calls that reuse
    // the same name overwrite the earlier file.
    QString jpegFile(QSize size, const char* name = "photo.jpg")
    {
        const QString path = files.filePath(QString::fromLatin1(name));
        stripes(size).save(path, "JPEG", 95);
        return path;
    }
    // Wraps each path as a local-file URL in one QMimeData and hands it to the well as a copy
    // drop, which is how a drop from a file manager arrives.
    void drop(const QStringList& paths)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        mime.setUrls(urls);
        well()->drop(mime, Qt::CopyAction);
    }
    // Reads one expression of a Player row. sql is spliced into the select, so it can be a column,
    // a CAST or a test such as "Zip is null" that yields 0 or 1. Returns an invalid QVariant when
    // no row has that rowid.
    QVariant column(qint64 rowid, const QString& sql)
    {
        // Leaves the connection as it found it: a connection the test opened itself stays open,
        // which keeps a temp trigger set on it alive.
        const bool wasOpen = db().isOpen();
        db().connect();
        auto row =
            db().selectOne(QStringLiteral("select %1 as v from Player where rowid = ?").arg(sql), {rowid});
        if (!wasOpen)
            db().close();
        return row ? row->value(QStringLiteral("v")) : QVariant();
    }

private slots:
    // Both teams are written in one transaction; the Tigers' single player Tom gives rows that
    // must never show among this team's four.
    void init()
    {
        QVERIFY(openDatabase());
        {
            data::Transaction tx(db());
            ids = testing::addTeam(db(), team, 6,
                                   {QStringLiteral("Sam"), QStringLiteral("D'Arcy"), QStringLiteral("Ann"),
                                    QStringLiteral("Sam")});
            testing::addTeam(db(), QStringLiteral("Tigers"), 6, {QStringLiteral("Tom")});
            QVERIFY(tx.commit());
        }
        // The current team and an open connection are both in place before the selector is filled.
        Module1::setCurrentTeam(team);
        w = mainWindow();
        w->RefillPlayerPopup();
        // Closed so that every action a test drives later has to get its own access to the file.
        db().close();
        QCOMPARE(popup()->listCount(), 4);
    }
    // The add and delete dialogs are deleted first, then the main window; closeDatabase() ends the
    // shared connection.
    void cleanup()
    {
        delete players::addPlayerWindow();
        delete players::deletePlayerWindow();
        delete w;
        closeDatabase();
    }

    // Typing values into a chosen card, saving and choosing the card again must give back exactly
    // what was typed. It also checks the state the page is left in after a save.
    void cardRoundTripsThroughThePage()
    {
        choose(rowOf(QStringLiteral("D'Arcy")));
        QCOMPARE(label()->text(), QStringLiteral("D'Arcy"));
        for (int i = 0; i < 19; ++i)
            QVERIFY(field(i)->text().isEmpty());
        QVERIFY(well()->image().isNull()); // no photo yet, and not the default picture

        QStringList typed;
        // Fields 3, 7, 11 and 15 (i % 4 == 3) are left empty; each other value holds an
        // apostrophe, and field 8 gets an e-mail address in its place.
        for (int i = 0; i < 19; ++i)
            typed << (i % 4 == 3 ? QString() : QStringLiteral("it's #%1").arg(i));
        typed[8] = QStringLiteral("darcy@example.org");
        for (int i = 0; i < 19; ++i)
            field(i)->setText(typed[i]);
        pageButton("CNTSavePushButton")->click();
        QVERIFY(env->messages.isEmpty());

        // Afterwards: selector refilled without a choice, card empty, default picture.
        QCOMPARE(popup()->listIndex(), -1);
        QCOMPARE(popup()->listCount(), 4);
        QCOMPARE(label()->text(), QString());
        for (int i = 0; i < 19; ++i)
            QVERIFY(field(i)->text().isEmpty());
        QVERIFY(!app::DRDP().isNull());
        QCOMPARE(well()->image(), app::DRDP());
        // The save leaves the shared connection closed, as it found it.
        QVERIFY(!db().isOpen());
        QCOMPARE(column(ids[1], QStringLiteral("EMail")).toString(), QStringLiteral("darcy@example.org"));
        QCOMPARE(column(ids[1], QStringLiteral("Zip is null")).toInt(), 0); // empty, not NULL

        choose(rowOf(QStringLiteral("D'Arcy")));
        QCOMPARE(label()->text(), QStringLiteral("D'Arcy"));
        for (int i = 0; i < 19; ++i)
            QCOMPARE(field(i)->text(), typed[i]);
        // No photo was stored, so the reloaded card shows an empty well, not the default picture
        // shown after the save.
        QVERIFY(well()->image().isNull());

        // A second click after the save has no player to store.
        pageButton("CNTSavePushButton")->click();
        // The first click saves the reloaded card again without a message and clears it, so only
        // the second one is refused, because the label is now blank.
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Name Cannot be Blank!")});
    }

    void secondPlayerOfTheSameNameIsHisOwn()
    {
        // Row 3 is the second Sam; rowOf would find the first.
        choose(3); // the second Sam
        field(0)->setText(QStringLiteral("22"));
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(column(ids[3], QStringLiteral("PlayerNumber")).toString(), QStringLiteral("22"));
        // Only the row of the chosen Sam changes: the save goes by rowid, not by name.
        QVERIFY(column(ids[0], QStringLiteral("PlayerNumber")).isNull());
        choose(0);
        QVERIFY(field(0)->text().isEmpty());
    }

    // The expected sizes fit in 152 x 112 and keep the aspect ratio. 304 x 224 halves to 152 x
    // 112; 608 x 112 is bound by its width (divided by 4) to 152 x 28; 76 x 224 is bound by its
    // height to 38 x 112.
    void droppedPhotoIsScaledSavedAndShownAgain_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("304 x 224") << QSize(304, 224) << QSize(152, 112);
        QTest::newRow("608 x 112") << QSize(608, 112) << QSize(152, 28);
        QTest::newRow("76 x 224") << QSize(76, 224) << QSize(38, 112);
        // 480 / 112 is about 4.29, and 640 / 4.29 is about 149.3, so the width rounds down to 149.
        QTest::newRow("640 x 480") << QSize(640, 480) << QSize(149, 112);
        // A picture already inside the box is kept at its size, not enlarged.
        QTest::newRow("100 x 80") << QSize(100, 80) << QSize(100, 80);
    }
    void droppedPhotoIsScaledSavedAndShownAgain()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, shown);
        choose(rowOf(QStringLiteral("Ann")));
        const QString file = jpegFile(source);
        // Decoded straight at the well's size.
        QCOMPARE(players::takeDroppedPhoto(file).original.size(), shown);
        drop({file});
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(well()->image().size(), shown);
        // Dropping changes only the well; the row is written on save.
        QVERIFY(column(ids[2], QStringLiteral("PlayerPic")).isNull()); // nothing stored yet

        pageButton("CNTSavePushButton")->click();
        QVERIFY(env->messages.isEmpty());
        // The CAST returns the value's bytes, which are then read back through QImageReader from
        // memory.
        const QByteArray stored = column(ids[2], QStringLiteral("CAST(PlayerPic AS BLOB)")).toByteArray();
        QBuffer buffer;
        buffer.setData(stored);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), shown);

        choose(rowOf(QStringLiteral("Ann")));
        const QImage back = well()->image();
        QCOMPARE(back.size(), shown);
        // Left half red, right half blue, as dropped.
        const QColor left = back.pixelColor(shown.width() / 4, shown.height() / 2);
        const QColor right = back.pixelColor(shown.width() * 3 / 4, shown.height() / 2);
        // The thresholds leave room for JPEG's loss of exact colour.
        QVERIFY2(left.red() > 150 && left.blue() < 90, qPrintable(left.name()));
        QVERIFY2(right.blue() > 150 && right.red() < 90, qPrintable(right.name()));
    }

    // "Save Changes" stores the photo as the bytes it was loaded from, or
    // encoded as once when it was dropped: saved again and again, it never
    // changes (a new encoding of its picture would pale it save by save).
    void savesKeepThePhotosBytes_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<int>("saves");
        QTest::newRow("stored photo, five phone saves") << "stored" << 5;
        QTest::newRow("dropped photo, three more saves") << "dropped" << 3;
        QTest::newRow("stored photo the decoder cannot read") << "damaged" << 2;
    }
    // Each case first puts known bytes in Ann's row, then saves her card again several times,
    // changing only the cell phone, and checks that the stored photo bytes never change.
    void savesKeepThePhotosBytes()
    {
        QFETCH(QString, photo);
        QFETCH(int, saves);
        const qint64 ann = ids[2];
        const QString pic = QStringLiteral("CAST(PlayerPic AS BLOB)");
        QByteArray bytes;
        if (photo == QLatin1String("dropped")) {
            const QString file = files.filePath(QStringLiteral("colours.jpg"));
            QVERIFY(colours({304, 224}).save(file, "JPEG", 90));
            // takeDroppedPhoto's own encoding of the same file is what the drop must store; the
            // comparison below expects the same bytes from a second encoding of the file.
            bytes = players::takeDroppedPhoto(file).jpeg;
            QVERIFY(!bytes.isEmpty());
            choose(rowOf(QStringLiteral("Ann")));
            drop({file});
            pageButton("CNTSavePushButton")->click();
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(column(ann, pic).toByteArray(), bytes);
        } else {
            // Both the stored and the damaged case write the bytes straight into the row, as
            // another program would, and bypass the page.
            bytes = photo == QLatin1String("stored") ? players::encodePhoto(colours({112, 84}))
                                                     : QByteArrayLiteral("\xFF\xD8\xFF\xD9");
            QVERIFY(db().connect());
            QVERIFY(
                db().exec(QStringLiteral("update Player set PlayerPic = ? where rowid = ?"), {bytes, ann}));
            db().close();
        }
        for (int i = 0; i < saves; ++i) {
            choose(rowOf(QStringLiteral("Ann")));
            // A different number on each pass (555-0100, 555-0101, ...) makes every save write a
            // real change.
            field(6)->setText(QStringLiteral("555-010%1").arg(i));
            pageButton("CNTSavePushButton")->click();
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(column(ann, QStringLiteral("CellPhone")).toString(), QStringLiteral("555-010%1").arg(i));
            QCOMPARE(column(ann, pic).toByteArray(), bytes);
        }
    }

    // Checks the stored JPEG with the external djpeg tool, so the result does not rest on Qt's own
    // reader. The test is skipped where djpeg is not on the path.
    void storedPhotoReadsWithAnIndependentDecoder()
    {
        const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
        if (djpeg.isEmpty())
            QSKIP("djpeg is not installed");
        choose(rowOf(QStringLiteral("Ann")));
        drop({jpegFile({640, 480})});
        pageButton("CNTSavePushButton")->click();
        const QByteArray stored = column(ids[2], QStringLiteral("CAST(PlayerPic AS BLOB)")).toByteArray();
        QProcess p;
        // djpeg reads the JPEG from standard input and writes a binary PPM to standard output.
        p.start(djpeg, {QStringLiteral("-pnm")});
        QVERIFY(p.waitForStarted());
        p.write(stored);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        const QByteArray out = p.readAllStandardOutput();
        // The PPM header "P6\n149 112\n255\n" is 3 + 8 + 4 = 15 bytes, for the 149 x 112 size the
        // 640 x 480 drop is fitted to.
        QVERIFY2(out.startsWith("P6\n149 112\n255\n"), out.left(20).constData());
        // After the header come 3 bytes of RGB per pixel: 15 + 149 * 112 * 3 = 50079 bytes.
        QCOMPARE(out.size(), 15 + 149 * 112 * 3);
    }

    // A phone stores a portrait photo lying on its side, with orientation tag
    // 6 (turn it clockwise): drawn by fourColours() as stored, it reads "BRYG"
    // upright. Dropped, it is stored upright, for any reader; stored with its
    // tag by another program, it is shown upright.
    void phonePortraitPhotoIsShownUpright_data()
    {
        QTest::addColumn<bool>("dropped"); // else written into Ann's row as it is
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        // The expected size is the fit of the upright 480 x 640 shape, not of the 640 x 480 pixels
        // as stored.
        QTest::newRow("dropped 640 x 480")
            << true << QSize(640, 480) << players::fittedPhotoSize(QSize(480, 640));
        // 112 x 84 turned upright is 84 x 112, which already fits the 112 height, so it is shown
        // without scaling.
        QTest::newRow("stored 112 x 84") << false << QSize(112, 84) << QSize(84, 112);
    }
    void phonePortraitPhotoIsShownUpright()
    {
        QFETCH(bool, dropped);
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        const QString upright = QStringLiteral("BRYG");
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(testing::fourColours(stored).save(&buffer, "jpeg", 90));
        // The pixels are stored on their side, and only the orientation tag says how to turn them.
        const QByteArray tagged = testing::withOrientation(jpeg, 6);
        if (dropped) {
            QFile file(files.filePath(QStringLiteral("portrait.jpg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(tagged);
            file.close();
            choose(rowOf(QStringLiteral("Ann")));
            drop({file.fileName()});
            QCOMPARE(env->takeMessages(), QStringList());
            QCOMPARE(well()->image().size(), shown);
            QCOMPARE(testing::quarters(well()->image()), upright);

            pageButton("CNTSavePushButton")->click();
            QCOMPARE(env->takeMessages(), QStringList());
            // Reading with autoTransform off ignores any tag, so "BRYG" here proves the drop
            // turned the pixels themselves.
            QBuffer saved;
            saved.setData(column(ids[2], QStringLiteral("CAST(PlayerPic AS BLOB)")).toByteArray());
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QImageReader reader(&saved, "jpeg");
            reader.setAutoTransform(false); // the pixels as stored
            const QImage pixels = reader.read();
            QCOMPARE(pixels.size(), shown);
            QCOMPARE(testing::quarters(pixels), upright);
        } else {
            QVERIFY(db().connect());
            QVERIFY(db().exec(QStringLiteral("update Player set PlayerPic = ? where rowid = ?"),
                              {tagged, ids[2]}));
            db().close();
        }
        // Both cases end with a fresh load from the row, which must also show the picture upright.
        choose(rowOf(QStringLiteral("Ann")));
        QCOMPARE(well()->image().size(), shown);
        QCOMPARE(testing::quarters(well()->image()), upright);
    }

    // A drop with no player chosen, files that are not JPEG pictures, a second file in the same
    // drop and a change of player before saving: none of these may change the well or the row in
    // the way being tested.
    void dropsThatChangeNothing()
    {
        // The well takes the files of the declared JPEG type only.
        QCOMPARE(well()->acceptedSuffixes(), (QStringList{QStringLiteral("jpg"), QStringLiteral("jpeg")}));
        QCOMPARE(well()->acceptedSuffixes(), app::FileTypes::pImageJPEG.suffixList());
        // No player chosen.
        const QImage before = well()->image();
        drop({jpegFile({304, 224})});
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select Player Name before adding JPEG!")});
        QCOMPARE(well()->image(), before);

        choose(rowOf(QStringLiteral("Sam")));
        drop({jpegFile({100, 80}, "first.jpg")});
        const QImage taken = well()->image();
        QCOMPARE(taken.size(), QSize(100, 80));
        // A PNG named as a JPEG and a file that is no picture are said to be
        // unreadable; a PNG is not taken at all. The well keeps its picture.
        const QString png = files.filePath(QStringLiteral("fake.jpg"));
        QVERIFY(stripes({304, 224}).save(png, "PNG"));
        // The name ends in .jpg but the content is PNG, so it passes the suffix check and fails as
        // a JPEG.
        drop({png});
        QFile junk(files.filePath(QStringLiteral("junk.jpeg")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("no picture");
        junk.close();
        drop({junk.fileName()});
        const QString realPng = files.filePath(QStringLiteral("real.png"));
        QVERIFY(stripes({304, 224}).save(realPng, "PNG"));
        // A .png suffix is not among the accepted ones, so this drop adds no message; that is why
        // only two "unreadable" messages are expected.
        drop({realPng});
        QCOMPARE(well()->image(), taken);
        const QString unreadable = QStringLiteral("This file could not be read as a JPEG picture.");
        QCOMPARE(env->takeMessages(), (QStringList{unreadable, unreadable}));
        // Of two files only the first is taken.
        drop({jpegFile({304, 224}, "a.jpg"), jpegFile({76, 224}, "b.jpg")});
        // 152 x 112 is the fit of a.jpg (304 x 224); b.jpg would have given 38 x 112.
        QCOMPARE(well()->image().size(), QSize(152, 112));

        // Another player chosen before saving: the photo is gone, no row changed.
        choose(rowOf(QStringLiteral("Ann")));
        // Ann has no stored photo, so her card shows an empty well; Sam's dropped but unsaved
        // photo was not written to any row.
        QVERIFY(well()->image().isNull());
        QCOMPARE(
            testing::countRows(QStringLiteral("select count(*) from Player where PlayerPic is not null")), 0);
    }

    // Loading the team again puts back the "Player Name" placeholder and an empty card, dropping
    // what was typed for Ann.
    void openingTheTeamAgainLeavesTheCardWithoutAPlayer()
    {
        choose(rowOf(QStringLiteral("Ann")));
        field(0)->setText(QStringLiteral("7"));
        QVERIFY(db().connect());
        QVERIFY(w->loadTeam(team));
        db().close();
        QCOMPARE(label()->text(), QStringLiteral("Player Name"));
        QVERIFY(field(0)->text().isEmpty());
        // The selector names Ann again without her card being read (a read
        // that failed): the card still belongs to nobody.
        {
            // Blocking the selector's signals moves its index to Ann without the load that a
            // choice would start.
            const QSignalBlocker quiet(popup());
            popup()->setListIndex(rowOf(QStringLiteral("Ann")));
        }
        // The page still has no player loaded, so Save and Delete both refuse and Ann's row keeps
        // its name.
        QCOMPARE(players::loadedPlayer(w), 0);
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select a Player Name to Save")});
        pageButton("PLRDeletePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select a Player Name to Delete")});
        QCOMPARE(column(ids[2], QStringLiteral("PlayerName")).toString(), QStringLiteral("Ann"));
    }

    // Neither the placeholder label nor a selector refilled after a choice counts as a loaded
    // player; both buttons refuse, and no row gets a number.
    void saveRefusesWithoutALoadedPlayer()
    {
        // At start the label reads "Player Name", which names nobody.
        label()->setText(QStringLiteral("Player Name"));
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select a Player Name to Save")});
        // A card loaded before the team was opened again: the selector names nobody.
        choose(rowOf(QStringLiteral("Sam")));
        // The refill clears the selector's choice while the card still shows Sam.
        db().connect();
        w->RefillPlayerPopup();
        db().close();
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select a Player Name to Save")});
        pageButton("PLRDeletePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select a Player Name to Delete")});
        QCOMPARE(
            testing::countRows(QStringLiteral("select count(*) from Player where PlayerNumber is not null")),
            0);
    }

    // A save that the database refuses must keep everything on the card, in the selector and in
    // the row as before, and must work when clicked again later.
    void failedSaveKeepsTheCard()
    {
        choose(rowOf(QStringLiteral("Sam")));
        drop({jpegFile({304, 224})});
        field(2)->setText(QStringLiteral("Springfield"));
        const QImage dropped = well()->image();
        // The shared connection refuses every change of a Player row.
        QVERIFY(db().connect());
        // A temp trigger exists only on the connection that made it. The connection is left open
        // so the page's save meets the trigger, and column() keeps it open.
        QVERIFY(db().exec(QStringLiteral("create temp trigger refuse before update on Player "
                                         "begin select raise(abort, 'refused'); end")));
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(
            env->takeMessages(),
            QStringList{QStringLiteral("Could not save the Player's changes; they are still on the card")});
        QCOMPARE(label()->text(), QStringLiteral("Sam"));
        QCOMPARE(field(2)->text(), QStringLiteral("Springfield"));
        QCOMPARE(well()->image(), dropped);
        QCOMPARE(popup()->text(), QStringLiteral("Sam"));
        // Both City and PlayerPic are still NULL: neither part of the card was written.
        QVERIFY(column(ids[0], QStringLiteral("City")).isNull());
        QVERIFY(column(ids[0], QStringLiteral("PlayerPic")).isNull());
        // The save works once the file takes it.
        db().close();
        // Closing the connection ended the temp trigger, so the same click now stores the card.
        pageButton("CNTSavePushButton")->click();
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(column(ids[0], QStringLiteral("City")).toString(), QStringLiteral("Springfield"));
    }

    // Another copy of the program changed the row of the player whose card
    // is shown after it was loaded: deleted him and added a player, of this
    // team or another, who got his rowid, or changed any field of his, the
    // photo too. "Save Changes" writes nothing over the row, and says why;
    // the card keeps what was typed. Loaded again, the card shows the other
    // program's change, and saves with a photo dropped meanwhile.
    void saveWritesOnlyOverTheCardLoaded_data()
    {
        QTest::addColumn<QStringList>("change"); // statements on Ann's rowid
        QTest::addColumn<QString>("kept");       // true of her row afterwards
        QTest::addColumn<bool>("stillAnn");
        const QString remove = QStringLiteral("delete from Player where rowid = ?");
        QTest::newRow("new player of the team")
            << QStringList{remove,
                           "insert into Player(rowid, TeamName, PlayerName) "
                           "values(?, 'O''Brien''s Bears', 'Newcomer')"}
            << "PlayerName = 'Newcomer'" << false;
        QTest::newRow("another team's player of that name")
            << QStringList{remove,
                           "insert into Player(rowid, TeamName, PlayerName) values(?, 'Tigers', 'Ann')"}
            << "TeamName = 'Tigers'" << false;
        QTest::newRow("cell phone") << QStringList{"update Player set CellPhone = '555-0101' where rowid = ?"}
                                    << "CellPhone = '555-0101'" << true;
        QTest::newRow("number") << QStringList{"update Player set PlayerNumber = '12' where rowid = ?"}
                                << "PlayerNumber = '12'" << true;
        QTest::newRow("second parent's e-mail")
            << QStringList{"update Player set Parent2EMail = 'p2@example.org' where rowid = ?"}
            << "Parent2EMail = 'p2@example.org'" << true;
        QTest::newRow("photo") << QStringList{"update Player set PlayerPic = x'FFD8FFD9' where rowid = ?"}
                               << "PlayerPic = x'FFD8FFD9'" << true;
        QTest::newRow("photo removed") << QStringList{"update Player set PlayerPic = NULL where rowid = ?"}
                                       << "PlayerPic is null" << true;
    }
    void saveWritesOnlyOverTheCardLoaded()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, kept);
        QFETCH(bool, stillAnn);
        // Ann's card as stored: a photo, and columns never written (NULL).
        QVERIFY(db().connect());
        // A stored photo makes the "photo" and "photo removed" changes real differences from the
        // card as loaded.
        QVERIFY(db().exec(QStringLiteral("update Player set PlayerPic = ? where rowid = ?"),
                          {players::encodePhoto(stripes({60, 40})), ids[2]}));
        db().close();
        choose(rowOf(QStringLiteral("Ann")));
        field(2)->setText(QStringLiteral("Springfield"));
        {
            // The second connection is closed at the end of this block, before the save runs, so
            // its changes are already in the file.
            data::Database other(db().file());
            QVERIFY(other.connect());
            for (const QString& statement : change)
                QVERIFY(other.exec(statement, {ids[2]}));
        }
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{players::playerChangedMessage()});
        // City is still NULL, so nothing of the card was written; kept is an SQL test that
        // column() turns into 1 when it holds.
        QVERIFY(column(ids[2], QStringLiteral("City")).isNull());
        QCOMPARE(column(ids[2], kept).toInt(), 1);
        QCOMPARE(label()->text(), QStringLiteral("Ann"));
        QCOMPARE(field(2)->text(), QStringLiteral("Springfield"));
        if (!stillAnn)
            return;

        // The selection is cleared first, so choosing Ann again is a change of selection that
        // reads her row afresh.
        choose(-1);
        choose(rowOf(QStringLiteral("Ann")));
        field(2)->setText(QStringLiteral("Springfield"));
        drop({jpegFile({100, 80})});
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(column(ids[2], QStringLiteral("City")).toString(), QStringLiteral("Springfield"));
        // A photo change made elsewhere is replaced by the drop and saved; any other change made
        // elsewhere must survive the save.
        if (!kept.startsWith(QStringLiteral("PlayerPic")))
            QCOMPARE(column(ids[2], kept).toInt(), 1);
        choose(rowOf(QStringLiteral("Ann")));
        QCOMPARE(well()->image().size(), QSize(100, 80));
    }

    // The file gone: "Save Changes" says so and the card keeps what it
    // shows; another player chosen shows nothing of the player shown before.
    void noDatabaseFile()
    {
        // Deleting the database file makes both the save and the next load fail to connect.
        choose(rowOf(QStringLiteral("Sam")));
        QVERIFY(QFile::remove(db().file()));
        pageButton("CNTSavePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Could not connect to dbFile")});
        QCOMPARE(label()->text(), QStringLiteral("Sam"));
        choose(rowOf(QStringLiteral("Ann")));
        // A failed load clears the card rather than leaving the previous player's details under
        // another name.
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Can not connect to dbFile")});
        QCOMPARE(label()->text(), QString());
        QCOMPARE(players::loadedPlayer(w), 0);
    }

    // Deleting a player removes his rows from the per-game tables and his Player row, and leaves
    // the games and the other players' rows.
    void deletingAPlayerWhoPlayedThreeGames()
    {
        const qint64 sam = ids[0];
        db().connect();
        for (int g = 1; g <= 3; ++g) {
            const qint64 game = testing::addGame(db(), team, QStringLiteral("2010-05-0%1 18:30:00").arg(g));
            QVERIFY(game > 0);
            QVERIFY(testing::setAttendance(db(), game, ids));
        }
        db().close();
        // Counts a player's rows across the four per-game tables; with one row in each table per
        // game, three games give 12.
        auto perGame = [this](qint64 player) {
            qint64 n = 0;
            for (const char* t : {"Attendance", "BattingOrder", "Position", "BattingStats"})
                n += testing::countRows(
                    QStringLiteral("select count(*) from %1 where Playerid = ?").arg(QLatin1String(t)),
                    {player});
            return n;
        };
        QCOMPARE(perGame(sam), 12);

        // Nothing loaded: no window.
        label()->setText(QString());
        // An empty label means no player, so no confirmation window opens.
        pageButton("PLRDeletePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select a Player Name to Delete")});

        choose(rowOf(QStringLiteral("Sam")));
        drop({jpegFile({304, 224})});
        const QImage photo = well()->image();
        // The dropped photo is left unsaved, to show it has no effect on the delete and stays in
        // the well afterwards.
        pageButton("PLRDeletePushButton")->click();
        players::DeletePlayerWindow* ask = players::deletePlayerWindow();
        QVERIFY(ask->isVisible());
        // Cancel changes nothing.
        ui::control<QPushButton>(ask, QStringLiteral("CancelPushButton"))->click();
        QVERIFY(!ask->isVisible());
        QCOMPARE(perGame(sam), 12);
        QCOMPARE(label()->text(), QStringLiteral("Sam"));
        QCOMPARE(popup()->text(), QStringLiteral("Sam"));

        pageButton("PLRDeletePushButton")->click();
        QVERIFY(ask->isVisible());
        // Deleting, unlike Cancel, removes the player's per-game rows and his Player row.
        ui::control<QPushButton>(ask, QStringLiteral("DeletePushButton"))->click();
        QVERIFY(env->messages.isEmpty());
        QVERIFY(!ask->isVisible());
        QCOMPARE(perGame(sam), 0);
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) from Player where rowid = ?"), {sam}), 0);
        for (qint64 other : {ids[1], ids[2], ids[3]})
            QCOMPARE(perGame(other), 12);
        // Games and Results each keep one row per game; Player goes from 5 rows (four of this team
        // plus Tom) to 4.
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) from Games")), 3);
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) from Results")), 3);
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) from Player")), 4);
        // The selector lists the others, nothing chosen; the card is empty, the well as it was.
        QCOMPARE(popup()->listCount(), 3);
        QCOMPARE(popup()->listIndex(), -1);
        QCOMPARE(label()->text(), QString());
        // The well is not cleared by a delete; it still holds the photo dropped before.
        QCOMPARE(well()->image(), photo);
        pageButton("PLRDeletePushButton")->click();
        QCOMPARE(env->takeMessages(), QStringList{QStringLiteral("Select a Player Name to Delete")});
    }

    // Another copy of the program changed the row of the player whose card
    // is shown, between the card's load and "Delete": deleted her and added
    // a player who got her rowid (of this team, under her name too, or of
    // another team under her name), renamed her, or changed another field.
    // As for "Save Changes", the row is compared with the card as it was
    // read, not as typed since: nothing is deleted, the message says so, and
    // the card stays. Chosen again, she shows as stored, and "Delete" then
    // deletes her; a row that holds another name is listed anew instead.
    void deleteRemovesOnlyThePlayerTheCardShows_data()
    {
        QTest::addColumn<QStringList>("change"); // statements on Ann's rowid
        QTest::addColumn<QString>("kept");       // true of her row when nothing is deleted
        QTest::addColumn<bool>("stillAnn");      // the row still lists as Ann of the team
        const QString remove = QStringLiteral("delete from Player where rowid = ?");
        QTest::newRow("new player of the team")
            << QStringList{remove,
                           "insert into Player(rowid, TeamName, PlayerName) "
                           "values(?, 'O''Brien''s Bears', 'Newcomer')"}
            << "PlayerName = 'Newcomer'" << false;
        // Her name and team come back on the same rowid, so she still lists as Ann, but the City
        // typed elsewhere differs from the card as read.
        QTest::newRow("new player of the team of her name, his city typed")
            << QStringList{remove,
                           "insert into Player(rowid, TeamName, PlayerName) "
                           "values(?, 'O''Brien''s Bears', 'Ann')",
                           "update Player set City = 'Elm' where rowid = ?"}
            << "City = 'Elm'" << true;
        QTest::newRow("another team's player of that name")
            << QStringList{remove,
                           "insert into Player(rowid, TeamName, PlayerName) values(?, 'Tigers', 'Ann')"}
            << "TeamName = 'Tigers'" << false;
        QTest::newRow("renamed") << QStringList{"update Player set PlayerName = 'Annie' where rowid = ?"}
                                 << "PlayerName = 'Annie'" << false;
        QTest::newRow("cell phone") << QStringList{"update Player set CellPhone = '555-0101' where rowid = ?"}
                                    << "CellPhone = '555-0101'" << true;
    }
    // One game gives Ann one row in each of the four per-game tables, so perGame() is 4 until she
    // is really deleted.
    void deleteRemovesOnlyThePlayerTheCardShows()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, kept);
        QFETCH(bool, stillAnn);
        const qint64 ann = ids[2];
        QVERIFY(db().connect());
        const qint64 game = testing::addGame(db(), team, QStringLiteral("2010-05-01 18:30:00"));
        QVERIFY(testing::setAttendance(db(), game, ids));
        db().close();
        auto perGame = [ann] {
            qint64 n = 0;
            for (const char* t : {"Attendance", "BattingOrder", "Position", "BattingStats"})
                n += testing::countRows(
                    QStringLiteral("select count(*) from %1 where Playerid = ?").arg(QLatin1String(t)),
                    {ann});
            return n;
        };
        choose(rowOf(QStringLiteral("Ann")));
        field(2)->setText(QStringLiteral("Springfield"));
        // The confirmation window is opened first, and the row is changed elsewhere while it
        // waits.
        pageButton("PLRDeletePushButton")->click();
        players::DeletePlayerWindow* ask = players::deletePlayerWindow();
        QVERIFY(ask->isVisible());
        {
            data::Database other(db().file());
            QVERIFY(other.connect());
            for (const QString& statement : change)
                QVERIFY(other.exec(statement, {ann}));
        }
        ui::control<QPushButton>(ask, QStringLiteral("DeletePushButton"))->click();
        QVERIFY(!ask->isVisible());
        QCOMPARE(env->takeMessages(), QStringList{players::playerChangedNotDeletedMessage()});
        QCOMPARE(column(ann, kept).toInt(), 1);
        QCOMPARE(perGame(), 4);
        // A delete followed by an insert on the same rowid leaves 5 Player rows, so the count
        // shows nothing was deleted.
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) from Player")), 5);
        // The card and the selector as they were.
        QCOMPARE(label()->text(), QStringLiteral("Ann"));
        QCOMPARE(field(2)->text(), QStringLiteral("Springfield"));
        QCOMPARE(popup()->text(), QStringLiteral("Ann"));
        QCOMPARE(popup()->listCount(), 4);

        // Chosen again, as the message says.
        testing::choose(w, "CNTPopupMenu", QStringLiteral("Ann"));
        // Where the row no longer holds this team's Ann, choosing her reports the change, loads
        // nothing, and the refilled selector no longer lists her.
        if (!stillAnn) {
            QCOMPARE(env->takeMessages(), QStringList{players::msg::playerChangedElsewhere()});
            QCOMPARE(label()->text(), QString());
            QCOMPARE(players::loadedPlayer(w), 0);
            QCOMPARE(rowOf(QStringLiteral("Ann")), -1);
            QCOMPARE(perGame(), 4);
            return;
        }
        QCOMPARE(env->takeMessages(), QStringList());
        // The reloaded card shows the stored City, e.g. "Elm", or an empty field where City is
        // NULL, not the "Springfield" typed before.
        QCOMPARE(field(2)->text(), column(ann, QStringLiteral("City")).toString());
        pageButton("PLRDeletePushButton")->click();
        ui::control<QPushButton>(ask, QStringLiteral("DeletePushButton"))->click();
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(testing::countRows(QStringLiteral("select count(*) from Player where rowid = ?"), {ann}), 0);
        QCOMPARE(perGame(), 0);
        QCOMPARE(label()->text(), QString());
        QCOMPARE(popup()->listCount(), 3);
    }

    // Adding a player through the Add window refills the selector and leaves the card empty with
    // the default picture, as a save does.
    void addingAPlayerLeavesThePageAsASaveDoes()
    {
        choose(rowOf(QStringLiteral("Sam")));
        players::AddPlayerWindow* add = players::addPlayerWindow();
        pageButton("AddPlayerPushButton")->click();
        QVERIFY(add->isVisible());
        ui::control<QLineEdit>(add, QStringLiteral("NameEditField"))->setText(QStringLiteral("Kim"));
        ui::control<QPushButton>(add, QStringLiteral("AddPushButton"))->click();
        QVERIFY(env->messages.isEmpty());
        QVERIFY(!add->isVisible());
        // The new player is listed last, at row 4, and nothing is chosen afterwards.
        QCOMPARE(popup()->listCount(), 5);
        QCOMPARE(popup()->list(4), QStringLiteral("Kim"));
        QCOMPARE(popup()->listIndex(), -1);
        QCOMPARE(label()->text(), QString());
        QVERIFY(!app::DRDP().isNull());
        QCOMPARE(well()->image(), app::DRDP());
        choose(4);
        QCOMPARE(label()->text(), QStringLiteral("Kim"));
        // A new player has no photo, so his card shows an empty well rather than the default
        // picture.
        QVERIFY(well()->image().isNull());
    }
};

// Creates the application object that the widgets need, then runs every private slot of
// PlayerCardTest with its data rows.
QTEST_MAIN(PlayerCardTest)
#include "player_card_test.moc"
