/*
 * Tells a picture's content type from its first bytes alone: the first signature in the table that
 * the bytes start with gives the type, and bytes matching none, empty ones included, give an empty
 * type.
 */
#include "reader/picture_kind.h"

namespace reader
{

QByteArray pictureContentType(QByteArrayView bytes)
{
    const struct {
        QByteArrayView signature;
        const char* type;
    } kinds[] = {
        {QByteArrayView("\xFF\xD8\xFF", 3), "image/jpeg"},
        {"GIF87a", "image/gif"},
        {"GIF89a", "image/gif"},
        {"BM", "image/bmp"},
        {QByteArrayView("\x89PNG\r\n\x1A\n", 8), "image/png"},
    };
    for (const auto& kind : kinds) {
        if (bytes.startsWith(kind.signature))
            return kind.type;
    }
    return {};
}

} // namespace reader
