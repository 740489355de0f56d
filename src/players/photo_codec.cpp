#include "players/photo_codec.h"

#include "app/file_types.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace players {

namespace {
const QByteArray kJpeg = QByteArrayLiteral("jpeg");
}

QSize fittedPhotoSize(QSize source, QSize well)
{
    if (source.isEmpty() || well.isEmpty())
        return {};
    const double f =
        std::min({double(well.width()) / source.width(), double(well.height()) / source.height(), 1.0});
    // Rounded, so that 480 * (112 / 480) gives 112 whatever the last bit says.
    const int w = std::max(1, int(std::lround(source.width() * f)));
    const int h = std::max(1, int(std::lround(source.height() * f)));
    return {std::min(w, well.width()), std::min(h, well.height())};
}

QImage fitPhotoToWell(const QImage& picture, QSize well)
{
    const QSize size = fittedPhotoSize(picture.size(), well);
    if (size.isEmpty())
        return {};
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter g(&out);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(QPoint(0, 0), size), picture, picture.rect());
    g.end();
    return out;
}

QByteArray encodePhoto(const QImage& picture, bool* ok)
{
    if (ok)
        *ok = true;
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kJpeg);
    writer.setQuality(100);
    if (!writer.write(picture)) {
        if (ok)
            *ok = false;
        return {};
    }
    return bytes;
}

QImage decodePhoto(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The codec fills what a damaged or cut-off file lacks and goes on.
    QImageReader reader(&buffer, kJpeg);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true); // upright, as its orientation tag says
    QImage picture;
    if (!reader.read(&picture))
        return {};
    return picture;
}

bool isJpegFileName(const QString& file) { return app::FileTypes::pImageJPEG.matches(file); }

DroppedPhoto takeDroppedPhoto(const QString& file, QSize well)
{
    DroppedPhoto result;
    // Only a regular file is opened: a FIFO or device would wait for ever.
    if (!QFileInfo(file).isFile())
        return result;
    QImageReader reader(file);
    if (reader.format() != kJpeg)
        return result;
    // A phone stores a portrait photo lying on its side, with a tag that says
    // how to turn it: it is turned upright as it is read, and kept so.
    reader.setAutoTransform(true);
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // A camera photo is far larger than the well, and than the decoder may
    // allocate at full size: it is decoded straight to the size the well
    // shows it at. The reader scales the pixels as stored, before it turns
    // them, while the fit is that of the upright picture.
    const QSize stored = reader.size();
    const QSize upright = turned ? stored.transposed() : stored;
    const QSize fitted = fittedPhotoSize(upright, well);
    if (fitted.isValid() && fitted != upright)
        reader.setScaledSize(turned ? fitted.transposed() : fitted);
    if (!reader.read(&result.original) || result.original.isNull())
        return result;
    result.scaled = fitPhotoToWell(result.original, well);
    bool ok = false;
    result.jpeg = encodePhoto(result.scaled, &ok);
    if (!ok || result.jpeg.isEmpty()) {
        result.status = DroppedPhoto::EncodeFailed;
        return result;
    }
    result.picture = decodePhoto(result.jpeg);
    result.status = result.picture.isNull() ? DroppedPhoto::EncodeFailed : DroppedPhoto::Ok;
    return result;
}

} // namespace players
