#pragma once
// The synthesiser voices that stand for the product voices the windows ask for by name.

#include <QString>

namespace speech
{

inline const QString kChineseVoiceName = QStringLiteral("cmn");
inline const QString kEnglishVoiceName = QStringLiteral("en");

} // namespace speech
