#include "controls/plain_text.h"

#include <QLabel>

namespace controls
{

QLabel* plainLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString shown = text;
    if (text.size() > kToolTipChars) {
        // A character beyond the first plane is two units; it is kept whole or left out.
        const qsizetype cut =
            text.at(kToolTipChars - 1).isHighSurrogate() ? kToolTipChars - 1 : kToolTipChars;
        shown = text.left(cut) + QStringLiteral("……");
    }
    // The tooltip guesses as a label does, so the text always goes as escaped markup; as rich text a tooltip
    // also wraps its lines, where a plain one is as wide as its longest line.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + shown.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace controls
