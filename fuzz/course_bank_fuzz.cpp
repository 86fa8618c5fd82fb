// Course word banks and the combined dictionary, loaded from any file: every line keeps its number, and
// each entry is the line as a lesson's lines split (a course bank) or as the plain line list splits it (the
// dictionary), its headword decoded (the dictionary's stored hyphens written "-"); each entry splits into
// parts that come from it.
#include "ciphers/headword_coder.h"
#include "ciphers/word_bank_line.h"
#include "fuzz/fuzz_file.h"
#include "platform/cp936.h"
#include "wordlists/course_bank.h"

#include <cstdlib>

namespace
{

using wordlists::CourseBank;

void checkBank(const std::optional<CourseBank>& bank, const QStringList& lines,
               QString (*decode)(QStringView))
{
    if (!bank || bank->lineCount() != lines.size() || !bank->entries.at(0).isEmpty())
        std::abort();
    for (qsizetype k = 1; k <= lines.size(); ++k) {
        const QStringView line = lines[k - 1];
        const qsizetype headwordEnd = line.indexOf(ciphers::kHeadwordEnd);
        const QString expected =
            headwordEnd < 1 ? QString() : decode(line.left(headwordEnd)).append(line.mid(headwordEnd));
        const QStringView entry = bank->entries.at(k);
        if (entry != expected)
            std::abort();
        wordlists::EntryParts parts;
        if (wordlists::splitEntry(entry, parts) && !entry.startsWith(parts.headword + ciphers::kHeadwordEnd))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzFolder folder;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString course = folder.write(QStringLiteral("codText/c.txt"), bytes);
    const QString dictionary = folder.write(QStringLiteral("easydic2.txt"), bytes);
    const QStringList lines = platform::decodeCp936Lines(bytes);
    QStringList textLines;
    platform::forEachCp936TextLine(bytes, [&textLines](QStringView line) {
        textLines.append(line.toString());
        return true;
    });

    checkBank(wordlists::loadCourseBank(course, folder.path()), textLines, ciphers::decodeCourseHeadword);
    checkBank(wordlists::loadCourseBank(wordlists::coursePathOf(folder.path(), wordlists::kCombinedCourse),
                                        folder.path()),
              lines, [](QStringView coded) {
                  return ciphers::withTypedHyphens(ciphers::decodeDictHeadword(coded));
              });
    const std::optional<platform::HeldLines> dictLines = wordlists::loadDictLines(dictionary);
    if (!dictLines || dictLines->size() != lines.size() + 1)
        std::abort();
    for (qsizetype k = 1; k <= lines.size(); ++k) {
        if (dictLines->at(k) != lines[k - 1])
            std::abort();
    }
    return 0;
}
