#include "dictionary/word_entry_lookup.h"

#include "dictionary/indexed_data_file.h"

#include <QHash>
#include <QStringList>

namespace myFindWord {

namespace {

const QString kHeadwordEnd = QStringLiteral("2]");
const QString kPhoneticStart = QStringLiteral("3[");

/// Every dictionary line, and for each headword the first line that carries it.
struct WordEntryIndex {
    explicit WordEntryIndex(QStringList fileLines) : lines(std::move(fileLines))
    {
        firstLineOf.reserve(lines.size());
        // Inserting from the last line up lets an earlier line overwrite a later duplicate, so the
        // first line in file order is the one kept. The keys view the lines held above.
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            const QStringView line(lines.at(i));
            const qsizetype end = line.indexOf(kHeadwordEnd);
            if (end >= 0)
                firstLineOf.insert(line.left(end), i);
        }
    }

    QStringList lines;
    QHash<QStringView, qsizetype> firstLineOf;
};

lookup::IndexedDataFiles<WordEntryIndex>& dictionaries()
{
    static lookup::IndexedDataFiles<WordEntryIndex> files;
    return files;
}

} // namespace

QString findWordEntry(const QString& code, const QString& path)
{
    foundExplanation.clear();
    foundPhonetic.clear();
    if (code.isEmpty())
        return {};
    foundExplanation = kNothingFound;
    lookupCancelFlag = false;

    const auto index = dictionaries().at(path);
    if (!index)
        return {};
    const auto hit = index->firstLineOf.constFind(QStringView(code));
    if (hit == index->firstLineOf.constEnd())
        return {};
    splitWordEntry(index->lines.at(hit.value()));
    return foundExplanation;
}

void prepareIndex(const QString& path)
{
    dictionaries().at(path);
}

void splitWordEntry(QStringView line)
{
    const qsizetype headwordEnd = line.indexOf(kHeadwordEnd);
    const qsizetype phoneticStart = line.indexOf(kPhoneticStart);
    if (line.isEmpty() || headwordEnd < 0 || phoneticStart < 0)
        return;
    foundPhonetic = line.mid(phoneticStart + 2).toString();
    const qsizetype explanationStart = headwordEnd + 2;
    if (phoneticStart >= explanationStart)
        foundExplanation = line.mid(explanationStart, phoneticStart - explanationStart).toString();
}

} // namespace myFindWord
