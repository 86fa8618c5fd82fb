#pragma once
// The reader popup menu's logic: the page point it opens at, its place kept on the screen, and the steps of
// the page's look that its items take.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell
{

/// The largest distance in pixels a page point keeps from 0 either way: far beyond any screen, and small
/// enough that the point in twips, and on the screen, still fits an int.
constexpr int kPagePointLimit = 1000000;

/// The page point a button argument carries: two whole numbers of pixels joined by "/" (a part that does not
/// begin with a number counts as 0), each held to within kPagePointLimit of 0. No "/" gives nothing.
std::optional<QPoint> parsePagePoint(const QString& tag);

/// Where the popup of size popupSize opens for a point (all in twips): at the point, or to its left and
/// above it when it would pass the screen's right or bottom edge, with the point 80 twips inside the popup.
QPoint placePopup(QPoint point, QSize popupSize, const QRect& screen);

/// The colour that follows current in the page's colour cycle; nothing for a colour outside the cycle.
std::optional<QString> nextPageColour(const QString& current);

/// "加大字号 " makes the text this many points bigger.
constexpr int kFontSizeStep = 3;

/// The font list's entries: the toolkit's families as the page names them (without the toolkit's foundry
/// mark, each once), less the program's private fonts, which the page cannot reach.
QStringList pageFontFamilies(const QStringList& toolkitFamilies, const QStringList& privateFamilies);

/// The entry the font list selects for face: the first that equals it exactly, else the first that equals
/// shownAs (the family the page shows face in) in any case, else the last; -1 for an empty list.
int fontListSelection(const QStringList& fonts, const QString& face, const QString& shownAs);

/// "复制选中 " copies at most this many characters of the selection.
constexpr int kCopyLimit = 200;

} // namespace shell
