#pragma once
// Names of the lookups' data files in the program folder.

#include <QString>

namespace dictionary
{

inline const QString kDictionaryFileName = QStringLiteral("easydic2.txt");
inline const QString kPinyinFileName = QStringLiteral("高级词语拼音2.txt");
inline const QString kSentenceFileName = QStringLiteral("SenTence.txt");

} // namespace dictionary
