/*
 * Checks the player-photo code: fitting a picture into a 152 by 112 well without enlarging it,
 * encoding it as a top-quality JPEG, decoding damaged or orientation-tagged bytes, and taking a
 * dropped file only when it really holds a readable JPEG. Test pictures come from gradient() or
 * testing::fourColours(), whose four quarter colours let testing::quarters() tell which way a
 * result is turned. quantizationValues() reads the encoder's own output, so the quality can be
 * checked from the file itself. Each data-driven slot fetches the columns of its _data() table,
 * and storedPhotoIsShownUpright reuses the table of droppedPhotoIsTurnedUpright.
 */
#include "players/photo_codec.h"
#include "support/photo_tags.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Red rises with x and green with y, so neighbouring pixels differ and a decoded copy can be
// compared pixel by pixel; e.g. pixel (70, 50) is qRgb(490 % 256 = 234, 250, 128).
QImage gradient(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, 128));
    return img;
}

// The values of every quantization table in a JPEG file.
QList<int> quantizationValues(const QByteArray& jpeg)
{
    QList<int> values;
    auto byte = [&](qsizetype i) { return int(uchar(jpeg.at(i))); };
    // Starts past the two-byte start-of-image marker; each segment is FF, a marker byte and a
    // big-endian length that counts its own two bytes but not the marker.
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && byte(i) == 0xFF) {
        const int marker = byte(i + 1);
        const int length = byte(i + 2) * 256 + byte(i + 3);
        if (marker == 0xDA)
            break; // image data follows
        // A DQT segment may hold several tables, each a byte whose high nibble is the precision
        // (nonzero meaning 16-bit values) followed by 64 values.
        if (marker == 0xDB) {
            qsizetype p = i + 4;
            // i + 2 + length is the first byte after the segment; e.g. length 67 holds one 8-bit
            // table: 2 length bytes, 1 precision byte and 64 values.
            while (p < i + 2 + length) {
                const bool wide = byte(p) >> 4;
                ++p;
                for (int k = 0; k < 64; ++k, p += wide ? 2 : 1)
                    values << (wide ? byte(p) * 256 + byte(p + 1) : byte(p));
            }
        }
        // Skips the marker and its segment; the walk also ends when fewer than four bytes remain
        // or the next byte is not FF.
        i += 2 + length;
    }
    return values;
}

} // namespace

class PhotoCodecTest : public QObject {
    Q_OBJECT
private slots:
    // Sizes scale by the smaller of 152/width and 112/height, never above 1 and to at least one
    // pixel; e.g. 640 x 480 gives min(0.2375, 0.2333), so 149.33 x 112, expected as 149 x 112,
    // while 2 x 5000 gives 0.09 x 112, kept at 1 x 112.
    void fittedSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("twice the well") << QSize(304, 224) << QSize(152, 112);
        QTest::newRow("width decides") << QSize(608, 112) << QSize(152, 28);
        QTest::newRow("height decides") << QSize(76, 224) << QSize(38, 112);
        QTest::newRow("640 x 480") << QSize(640, 480) << QSize(149, 112);
        QTest::newRow("smaller, not enlarged") << QSize(100, 80) << QSize(100, 80);
        QTest::newRow("exactly the well") << QSize(152, 112) << QSize(152, 112);
        QTest::newRow("very tall") << QSize(2, 5000) << QSize(1, 112);
        QTest::newRow("very wide") << QSize(9000, 3) << QSize(152, 1);
    }
    void fittedSize()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, fitted);
        QCOMPARE(players::fittedPhotoSize(source), fitted);
        // The scaling itself must agree with fittedPhotoSize and return a 32-bit picture whatever
        // the source.
        const QImage scaled = players::fitPhotoToWell(gradient(source));
        QCOMPARE(scaled.size(), fitted);
        QCOMPARE(scaled.depth(), 32);
    }

    void encodesAtTopQualityAndDecodes()
    {
        const QImage picture = gradient({149, 112});
        bool ok = false;
        const QByteArray jpeg = players::encodePhoto(picture, &ok);
        QVERIFY(ok);
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
        QVERIFY(jpeg.endsWith("\xFF\xD9"));
        // Quality 100 makes every quantization step 1.
        const QList<int> q = quantizationValues(jpeg);
        // At least one full table must be found, so max_element below has values to compare.
        QVERIFY(q.size() >= 64);
        QCOMPARE(*std::max_element(q.begin(), q.end()), 1);

        const QImage back = players::decodePhoto(jpeg);
        QCOMPARE(back.size(), picture.size());
        const QColor a = picture.pixelColor(70, 50), b = back.pixelColor(70, 50);
        // Lossy coding allows small differences; red and green are checked because they carry the
        // gradient, while blue is constant.
        QVERIFY(qAbs(a.red() - b.red()) < 8 && qAbs(a.green() - b.green()) < 8);

        // An empty image encodes to no bytes, yet still reports success.
        QVERIFY(players::encodePhoto(QImage(), &ok).isEmpty());
        QVERIFY(ok);
    }

    void damagedDataIsTolerated()
    {
        const QByteArray jpeg = players::encodePhoto(gradient({120, 90}));
        // Cut off after the headers and a part of the picture.
        const QImage cut = players::decodePhoto(jpeg.left(jpeg.size() / 2));
        // The picture comes back at its full 120 x 90 even though half the bytes are gone.
        QCOMPARE(cut.size(), QSize(120, 90));
        // Bytes scrambled in the middle of the picture data.
        QByteArray scrambled = jpeg;
        for (qsizetype i = scrambled.size() / 2; i < scrambled.size() / 2 + 40; ++i)
            scrambled[i] = char(0x5A);
        QCOMPARE(players::decodePhoto(scrambled).size(), QSize(120, 90));

        // Empty or non-JPEG bytes give a null image rather than a partial one.
        QVERIFY(players::decodePhoto(QByteArray()).isNull());
        QVERIFY(players::decodePhoto(QByteArrayLiteral("not a picture at all")).isNull());
    }

    void droppedFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("kind"); // what the file holds
        QTest::addColumn<QSize>("shown");  // empty: not taken
        // A 640 x 480 source, fitted as in fittedSize to 149 x 112.
        QTest::newRow("jpeg") << QStringLiteral("a.jpg") << "jpeg" << QSize(149, 112);
        // Larger than the decoder may allocate at full size: read scaled.
        QTest::newRow("camera photo 6000 x 6000")
            << QStringLiteral("camera.jpg") << "camera" << QSize(112, 112);
        // The content decides, not the name: a PNG saved as .jpg is refused.
        QTest::newRow("png named .jpg") << QStringLiteral("b.jpg") << "png" << QSize();
        QTest::newRow("junk named .jpeg") << QStringLiteral("c.jpeg") << "junk" << QSize();
        // Only the first 40 bytes of a JPEG are written, too few for the picture to be read.
        QTest::newRow("cut-off jpeg header") << QStringLiteral("d.jpg") << "cut" << QSize();
        QTest::newRow("missing file") << QStringLiteral("gone.jpg") << "missing" << QSize();
        // Opening a FIFO would wait for a writer for ever.
        QTest::newRow("fifo named .jpg") << QStringLiteral("x.jpg") << "fifo" << QSize();
        QTest::newRow("folder named .jpg") << QStringLiteral("f.jpg") << "folder" << QSize();
    }
    void droppedFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, kind);
        QFETCH(QSize, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        QFile f(path);
        if (kind == u"jpeg" || kind == u"png") {
            QVERIFY(gradient({640, 480}).save(path, kind == u"jpeg" ? "jpeg" : "png"));
        } else if (kind == u"camera") {
            QImage photo(6000, 6000, QImage::Format_RGB888);
            photo.fill(QColor(40, 120, 200));
            QVERIFY(photo.save(path, "jpeg", 90));
        } else if (kind == u"junk") {
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\xFF\xD8 this is not really a picture");
        } else if (kind == u"cut") {
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QVERIFY(gradient({640, 480}).save(&buffer, "jpeg"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(jpeg.left(40));
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"folder") {
            QVERIFY(QDir(dir.path()).mkdir(fileName));
        }
        // A no-op for the kinds that never opened f; for junk and cut it flushes the bytes before
        // they are read.
        f.close();
        const players::DroppedPhoto r = players::takeDroppedPhoto(path);
        // Ok status, a non-null picture and a non-empty expected size must all agree, row by row.
        QCOMPARE(r.status == players::DroppedPhoto::Ok, !shown.isEmpty());
        QCOMPARE(r.picture.isNull(), shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(r.picture.size(), shown);
        if (kind == u"camera")
            QCOMPARE(r.picture.pixelColor(56, 56).blue() > 150, true);
    }

    // A phone stores a portrait photo lying on its side, with a tag that says
    // how to turn it. Drawn by fourColours() as stored; `quarters` as shown.
    void droppedPhotoIsTurnedUpright_data()
    {
        // Values 1 to 8 are the EXIF orientations; 9 lies outside them and must read as untagged.
        QTest::addColumn<int>("orientation"); // 0: no tag
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QString>("quarters");
        QTest::newRow("no tag") << 0 << QSize(100, 50) << QSize(100, 50) << "RGBY";
        QTest::newRow("1 as stored") << 1 << QSize(100, 50) << QSize(100, 50) << "RGBY";
        QTest::newRow("2 mirrored") << 2 << QSize(100, 50) << QSize(100, 50) << "GRYB";
        QTest::newRow("3 turned half round") << 3 << QSize(100, 50) << QSize(100, 50) << "YBGR";
        QTest::newRow("4 upside down") << 4 << QSize(100, 50) << QSize(100, 50) << "BYRG";
        QTest::newRow("5 transposed") << 5 << QSize(100, 50) << QSize(50, 100) << "RBGY";
        QTest::newRow("6 turned clockwise") << 6 << QSize(100, 50) << QSize(50, 100) << "BRYG";
        QTest::newRow("7 transversed") << 7 << QSize(100, 50) << QSize(50, 100) << "YGBR";
        QTest::newRow("8 turned anticlockwise") << 8 << QSize(100, 50) << QSize(50, 100) << "GYRB";
        QTest::newRow("9, no orientation") << 9 << QSize(100, 50) << QSize(100, 50) << "RGBY";
        // Decoded scaled: to the well's size of the picture as shown.
        QTest::newRow("6, phone photo 4000 x 3000") << 6 << QSize(4000, 3000) << QSize(84, 112) << "BRYG";
        // 640 x 480 turned stands 480 x 640 and scales by 112/640 = 0.175 to 84 x 112; turned half
        // round it stays 640 x 480 and fits to 149 x 112 as in fittedSize.
        QTest::newRow("8, 640 x 480") << 8 << QSize(640, 480) << QSize(84, 112) << "GYRB";
        QTest::newRow("3, 640 x 480") << 3 << QSize(640, 480) << QSize(149, 112) << "YBGR";
    }
    void droppedPhotoIsTurnedUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        QFETCH(QString, quarters);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(testing::fourColours(stored).save(&buffer, "jpeg", 90));
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("photo.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Without a tag the plain encoder output is written, which must read as stored.
        file.write(orientation ? testing::withOrientation(jpeg, orientation) : jpeg);
        file.close();

        const players::DroppedPhoto r = players::takeDroppedPhoto(file.fileName());
        QCOMPARE(r.status, players::DroppedPhoto::Ok);
        // The original, like the picture, comes back upright and at the well's size.
        QCOMPARE(r.original.size(), shown);
        QCOMPARE(r.picture.size(), shown);
        QCOMPARE(testing::quarters(r.picture), quarters);
        // The stored JPEG holds the pixels upright, for any reader.
        QBuffer stream(const_cast<QByteArray*>(&r.jpeg));
        QVERIFY(stream.open(QIODevice::ReadOnly));
        QImageReader reader(&stream, "jpeg");
        // With Qt's own use of the tag turned off, the reader returns the pixels as stored, so the
        // check proves they were turned before encoding.
        reader.setAutoTransform(false);
        const QImage pixels = reader.read();
        QCOMPARE(pixels.size(), shown);
        QCOMPARE(testing::quarters(pixels), quarters);
    }

    // Stored bytes that carry an orientation tag are shown as it says, cut
    // off or whole.
    void storedPhotoIsShownUpright_data() { droppedPhotoIsTurnedUpright_data(); }
    void storedPhotoIsShownUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        QFETCH(QString, quarters);
        QByteArray jpeg = players::encodePhoto(testing::fourColours(stored));
        if (orientation)
            jpeg = testing::withOrientation(jpeg, orientation);
        const QImage picture = players::decodePhoto(jpeg);
        // Upright: as wide and high as the well shows the dropped photo.
        QCOMPARE(players::fittedPhotoSize(picture.size()), shown);
        QCOMPARE(testing::quarters(picture), quarters);
        // Half the bytes must still decode to the same, already turned, size.
        QCOMPARE(players::decodePhoto(jpeg.left(jpeg.size() / 2)).size(), picture.size());
    }

    void jpegFileNames()
    {
        // The suffix is matched without regard to case; a bare "jpg" with no dot does not count.
        QVERIFY(players::isJpegFileName(QStringLiteral("/x/Photo.JPG")));
        QVERIFY(players::isJpegFileName(QStringLiteral("p.jpeg")));
        QVERIFY(!players::isJpegFileName(QStringLiteral("p.png")));
        QVERIFY(!players::isJpegFileName(QStringLiteral("jpg")));
    }
};

// Runs without a GUI, as these checks need only images and files.
QTEST_GUILESS_MAIN(PhotoCodecTest)
#include "photo_codec_test.moc"
