#include "controls/plain_text.h"

#include <QLabel>
#include <QTextDocument>

namespace controls {

QLabel* plainLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plainToolTip(const QString& text)
{
    // The tooltip guesses as a label does; what it would take for markup is given as markup of the text.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

} // namespace controls
