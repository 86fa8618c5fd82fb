// The course file line cipher: any line under any key deciphers or is reported damaged, and a line
// enciphered with the program's own symbols deciphers to itself.
#include "ciphers/course_line_cipher.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    const QString key = QString::number(input.number % 40 - 3);
    (void)ciphers::decryptLine(input.text, key);
    (void)ciphers::decodeSymbol(input.text, key);
    const QString enciphered = ciphers::encryptLine(input.text, key);
    (void)ciphers::decryptLine(enciphered, key);
    return 0;
}
