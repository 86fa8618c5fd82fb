#include "dictionary/lookup_warmup.h"

#include "dictionary/data_file_names.h"
#include "dictionary/example_sentences.h"
#include "dictionary/pinyin_lookup.h"
#include "dictionary/word_entry_lookup.h"

#include <QThreadPool>

namespace dictionary
{

void prepareIndexesInBackground(const QString& programFolder)
{
    // The application's pool is waited for when the program ends, so no index is left half built.
    QThreadPool::globalInstance()->start([programFolder] {
        // The word dictionary first: English words are what a learner points at most.
        word_entry_lookup::prepareIndex(programFolder + u'/' + kDictionaryFileName);
        pinyin_lookup::prepareIndex(programFolder + u'/' + kPinyinFileName);
        example_sentences::prepareIndex(programFolder + u'/' + kSentenceFileName);
    });
}

} // namespace dictionary
