#pragma once
// The fonts and colours the windows give their controls.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace controls
{

/// The "宋体" face at a size in points, bold or not.
inline QFont songFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/// Gives one role of widget's palette a colour.
inline void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

/// Fills widget's background with colour. The roles in alsoRoles take the colour too, for the controls on
/// widget that paint with them: a combo box's face with Button, a text box with Base.
inline void setBackground(QWidget* widget, const QColor& colour,
                          std::initializer_list<QPalette::ColorRole> alsoRoles = {})
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    for (const QPalette::ColorRole role : alsoRoles)
        palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace controls
