#include "tools/code_list_source.h"

namespace tools
{

QString gb2312CodeListLine()
{
    QString line(QStringLiteral("."));
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            // D7FA..D7FE are the five unassigned places at the end of the level-one hanzi.
            if (lead == 0xD7 && trail >= 0xFA)
                continue;
            line += QString::number(lead * 256 + trail - 65536);
            line += u'.';
        }
    }
    return line;
}

} // namespace tools
