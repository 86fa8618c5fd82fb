/*
 * Shrinks a widget's font until given texts fit. fontFitting() steps a font down a quarter point
 * at a time while any line is too wide or one line is too tall; the combo and list helpers gather
 * their items, work out the room left beside the arrow or the scroll bar, and set the result. Both
 * start from the point size stored on the widget at its first fitting, so a box refilled with
 * shorter items gets its larger font back.
 */
#include "controls/fitted_font.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace controls
{

namespace
{

// The point size a font of this widget starts from, so that a box filled again can grow back to it.
constexpr const char* kDesignedPoints = "zendrelDesignedPoints";

QFont designedFont(QWidget& widget)
{
    QFont font = widget.font();
    const QVariant designed = widget.property(kDesignedPoints);
    if (designed.isValid())
        font.setPointSizeF(designed.toReal());
    else
        widget.setProperty(kDesignedPoints, font.pointSizeF());
    return font;
}

} // namespace

QFont fontFitting(QFont font, const QStringList& texts, QSize room, qreal smallest)
{
    const auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        if (metrics.height() > room.height())
            return false;
        for (const QString& text : texts)
            for (const QString& line : text.split(u'\n'))
                if (metrics.horizontalAdvance(line) > room.width())
                    return false;
        return true;
    };
    // A step is taken only if it stays at or above smallest: from 9 points with smallest 7.5 it
    // tries 9, 8.75 and so on, and stops at 7.5 whether or not the texts fit.
    while (font.pointSizeF() - 0.25 >= smallest && !fits(font))
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

void fitComboToItems(QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    QStyleOptionComboBox option;
    option.initFrom(&box);
    const QRect field =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // The room is 4 pixels narrower than the edit field and as high as the whole box.
    box.setFont(fontFitting(designedFont(box), items, QSize(field.width() - 4, box.height())));
}

void fitListToItems(QAbstractItemView& list)
{
    QStringList items;
    const QAbstractItemModel* model = list.model();
    for (int row = 0; model && row < model->rowCount(list.rootIndex()); ++row)
        items << model->index(row, 0, list.rootIndex()).data().toString();
    const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    // Room for the item's own margins on both sides.
    const int room = list.width() - 2 * list.frameWidth() - scrollBar - 8;
    list.setFont(fontFitting(designedFont(list), items, QSize(room, list.height())));
}

} // namespace controls
