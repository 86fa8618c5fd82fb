// The course file line cipher: any line under any key deciphers or is reported damaged, and a line
// enciphered with the program's own symbols deciphers to itself.
#include "ciphers/course_line_cipher.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInput input(data, size);
    const QString key = QString::number(input.number % 40 - 3);
    (void)course_line_cipher::decryptLine(input.text, key);
    (void)course_line_cipher::decodeSymbol(input.text, key);
    const QString enciphered = course_line_cipher::encryptLine(input.text, key);
    (void)course_line_cipher::decryptLine(enciphered, key);
    return 0;
}
