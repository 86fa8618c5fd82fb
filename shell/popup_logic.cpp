#include "shell/popup_logic.h"

#include <QRegularExpression>

#include <algorithm>

namespace shell
{

namespace
{

// The number a text begins with, as the toolkit's numeric conversion reads it; 0 when it begins with none.
// It is held to the page point range before it is rounded: a page can report any digits.
int leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d+(\\.\\d*)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured().trimmed().toDouble();
    return qRound(std::clamp(value, double(-kPagePointLimit), double(kPagePointLimit)));
}

} // namespace

std::optional<QPoint> parsePagePoint(const QString& tag)
{
    const qsizetype slash = tag.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    return QPoint(leadingNumber(tag.left(slash)), leadingNumber(tag.mid(slash + 1)));
}

QPoint placePopup(QPoint point, QSize popupSize, const QRect& screen)
{
    constexpr int kInside = 80;
    QPoint place = point;
    if (place.x() + popupSize.width() > screen.x() + screen.width())
        place.rx() = place.x() - popupSize.width() + kInside;
    if (place.y() + popupSize.height() > screen.y() + screen.height())
        place.ry() = place.y() - popupSize.height() + kInside;
    return place;
}

std::optional<QString> nextPageColour(const QString& current)
{
    static const QStringList cycle{QStringLiteral("black"),  QStringLiteral("#3A4273"),
                                   QStringLiteral("green"),  QStringLiteral("Navy"),
                                   QStringLiteral("Purple"), QStringLiteral("gray")};
    const qsizetype at = cycle.indexOf(current);
    if (at < 0)
        return std::nullopt;
    return cycle.at((at + 1) % cycle.size());
}

QStringList pageFontFamilies(const QStringList& toolkitFamilies, const QStringList& privateFamilies)
{
    // The toolkit tells apart a family that several foundries make as "Family [Foundry]"; the page
    // knows only "Family".
    static const QRegularExpression foundryMark(QStringLiteral("^(.+) \\[[^\\[\\]]+\\]$"));
    QStringList families;
    for (const QString& name : toolkitFamilies) {
        const QRegularExpressionMatch marked = foundryMark.match(name);
        const QString family = marked.hasMatch() ? marked.captured(1) : name;
        if (!families.contains(family) && !privateFamilies.contains(family))
            families << family;
    }
    return families;
}

int fontListSelection(const QStringList& fonts, const QString& face, const QString& shownAs)
{
    qsizetype at = fonts.indexOf(face);
    // Family names match whatever their case (the toolkit keeps its stand-ins in lower case).
    for (qsizetype i = 0; at < 0 && i < fonts.size(); ++i)
        if (!shownAs.isEmpty() && fonts.at(i).compare(shownAs, Qt::CaseInsensitive) == 0)
            at = i;
    return at >= 0 ? int(at) : int(fonts.size()) - 1;
}

} // namespace shell
