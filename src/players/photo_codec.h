#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A player's photo: the bytes of one JPEG file, written at the top of the
// codec's quality scale and read back with damaged data tolerated.
namespace players {

// The size of the photo well on the "Player Information" page.
inline constexpr QSize kPhotoWellSize{152, 112};

// The size a picture of `source` pixels takes in a well of `well` pixels:
// as large as fits with its proportions kept, never enlarged, and at least
// one pixel on either side.
QSize fittedPhotoSize(QSize source, QSize well = kPhotoWellSize);

// `picture` drawn scaled onto a new 32-bit picture of its fitted size.
QImage fitPhotoToWell(const QImage& picture, QSize well = kPhotoWellSize);

// The bytes of a JPEG file of `picture` at quality 100. Empty for a null
// picture; `ok` is false when the encoder failed on a real picture.
QByteArray encodePhoto(const QImage& picture, bool* ok = nullptr);

// The picture in stored photo bytes, upright as an orientation tag in them
// says: as much as the decoder makes of damaged data, a null picture for
// empty or undecodable bytes.
QImage decodePhoto(const QByteArray& bytes);

// What became of a file dropped on the well.
struct DroppedPhoto {
    enum Status { Ok, NotJpeg, EncodeFailed };
    Status status = NotJpeg;
    QImage original; // the file as decoded: upright, scaled to the well's size while decoding
    QImage scaled;   // fitted to the well, 32 bits deep
    QByteArray jpeg; // the JPEG encoding of `scaled`
    QImage picture;  // the picture to show: `jpeg` decoded again
};

// Opens `file` as a JPEG picture, turned upright as its orientation tag says,
// fits it to the well and passes it once through encoding and decoding, as
// the well then shows it; the encoding carries no tag. Only a regular
// file is opened; a picture larger than the well is decoded at the well's
// size, so a photo of any size is taken. NotJpeg for anything that cannot
// be read as a JPEG picture.
DroppedPhoto takeDroppedPhoto(const QString& file, QSize well = kPhotoWellSize);

// Whether a file name carries one of the extensions of the JPEG file type.
bool isJpegFileName(const QString& file);

} // namespace players
