#include "controls/readable_tooltip.h"

namespace controls {

QString readableToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString shown = text;
    if (text.size() > kToolTipChars) {
        // A character beyond the first plane is two units; it is kept whole or left out.
        const qsizetype cut = text.at(kToolTipChars - 1).isHighSurrogate() ? kToolTipChars - 1 : kToolTipChars;
        shown = text.left(cut) + QStringLiteral("……");
    }
    // As rich text a tooltip wraps its lines, where a plain one is as wide as its longest line.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + shown.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace controls
