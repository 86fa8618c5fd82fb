#pragma once
// Turning a fuzzer's bytes into the inputs of the parsers: the first byte picks a small number, the
// rest is code page 936 text as every data file is.

#include "platform/cp936.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

struct FuzzInput {
    FuzzInput(const uint8_t* data, size_t size)
        : number(size ? data[0] : 0),
          bytes(reinterpret_cast<const char*>(data) + (size ? 1 : 0), qsizetype(size ? size - 1 : 0)),
          text(platform::decodeCp936(bytes))
    {
    }

    int number;
    QByteArrayView bytes;
    QString text;
};
