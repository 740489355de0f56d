/*
 * Builds and inspects test photos: a four-colour image whose quarters reveal any turn or mirror, a
 * reader that names the colour at each quarter's centre, and a splicer that inserts an Exif
 * orientation segment into JPEG bytes.
 */
#include "support/photo_tags.h"

#include <QColor>
#include <QPainter>
#include <QPoint>

#include <utility>

namespace testing {

QImage fourColours(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    // Odd sizes give the right and bottom parts the extra pixel: width 5 gives a left part of 2
    // and a right part of 3.
    const int w = size.width() / 2, h = size.height() / 2;
    QPainter g(&img);
    g.fillRect(0, 0, w, h, Qt::red);
    g.fillRect(w, 0, size.width() - w, h, Qt::green);
    g.fillRect(0, h, w, size.height() - h, Qt::blue);
    g.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return img;
}

QString quarters(const QImage& img)
{
    const std::pair<QChar, QColor> colours[] = {
        {u'R', Qt::red}, {u'G', Qt::green}, {u'B', Qt::blue}, {u'Y', Qt::yellow}};
    QString letters;
    for (const QPoint p : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 3), QPoint(3, 3)}) {
        // Samples at 1/4 and 3/4 of each side, (25, 25) and so on in a 100×100 image; a colour
        // matches when each channel is within 80, so slightly shifted colours still count.
        const QColor c = img.pixelColor(img.width() * p.x() / 4, img.height() * p.y() / 4);
        QChar letter = u'?';
        for (const auto& [name, colour] : colours)
            if (qAbs(c.red() - colour.red()) < 80 && qAbs(c.green() - colour.green()) < 80
                && qAbs(c.blue() - colour.blue()) < 80)
                letter = name;
        letters += letter;
    }
    return letters;
}

QByteArray withOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08"
                    "\0\x01"
                    "\x01\x12\0\x03\0\0\0\x01",
                    24);
    // The SHORT value fills the first two of the entry's four value bytes, big-endian, high byte
    // zero.
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(2 + 4, 0); // padding; no next directory
    // The JPEG segment length counts its own two length bytes and the payload, but not the FF E1
    // marker.
    const int length = int(exif.size()) + 2;
    return jpeg.left(2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + exif + jpeg.mid(2);
}

} // namespace testing
