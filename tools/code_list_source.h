#pragma once
// The content of the code list "有字ASC码.txt", which names the codes that the course file cipher may
// write as a single shifted character.

#include <QString>

namespace tools
{

/// Every GB2312 hanzi code (lead byte B0 to F7, trail byte A1 to FE, without D7FA to D7FE) as a
/// signed symbol code, in ascending byte order, in the dotted form ".-20319.-20318. ... .".
/// Being hanzi only, no listed code is "?" or a pass-through symbol, and the shifts of the capitals'
/// CJK code symbols are all listed, so every line comes back from the cipher unchanged.
QString gb2312CodeListLine();

} // namespace tools
