/*
 * Maps the Windows faces 宋体, 黑体 and Arial Black to installed Noto CJK and DejaVu faces through
 * QFont substitutions, each only when QFontDatabase lists its target under any letter case.
 */
#include "platform/font_substitutions.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace platform
{

void installFontSubstitutions()
{
    struct Substitution {
        QString face;
        QString installed;
    };
    const Substitution substitutions[] = {
        {QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")},
        {QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")},
        {QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")},
    };
    // Listed once, before the loop, so every target is checked against the same list of families.
    const QStringList families = QFontDatabase::families();
    for (const Substitution& s : substitutions) {
        // A missing target would only hide Qt's own fallback for the face.
        if (families.contains(s.installed, Qt::CaseInsensitive))
            QFont::insertSubstitution(s.face, s.installed);
    }
}

} // namespace platform
