#pragma once
// The kind of picture a file holds, told by its first bytes and never by its name: a page or a
// script renamed to ".jpg" is no picture.

#include <QByteArray>
#include <QByteArrayView>

namespace reader
{

/// The content type of the picture `bytes` hold (JPEG, GIF, BMP or PNG); empty for anything else.
QByteArray pictureContentType(QByteArrayView bytes);

} // namespace reader
