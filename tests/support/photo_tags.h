#pragma once

// Photos as a phone or camera stores them, and how they come out.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace testing {

// A picture in four colours: red top left, green top right, blue bottom left,
// yellow bottom right; so every way of turning or mirroring it shows.
QImage fourColours(QSize size);

// The colours at the middles of a picture's quarters, top left, top right,
// bottom left, bottom right, as letters: "RGBY" for fourColours(), "?" for
// a colour that is none of its four.
QString quarters(const QImage& img);

// `jpeg` with the orientation tag a camera writes: an APP1 "Exif" segment
// right after the start marker, holding a big-endian TIFF header and one
// directory entry, Orientation (0x0112), one SHORT of value `orientation`.
QByteArray withOrientation(const QByteArray& jpeg, int orientation);

} // namespace testing
