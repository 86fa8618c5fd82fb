#pragma once
// Records what a picture control's logic raises and paints, in order, as short words: the event names,
// "show:<picture>" when a holder picture goes into the inner box, "print" when only the caption is printed.
// A pointer script drives the logic: "m X Y [L]" moves (L: left button held), "p X Y" presses the left
// button, "r X Y" releases it; steps are separated by ";".

#include "controls/button_logic.h"
#include "controls/menu_head_logic.h"
#include "controls/menu_item_logic.h"

#include <QStringList>
#include <ostream>

// Lets test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace controls::test
{

inline QString pictureName(PictureSlot slot)
{
    switch (slot) {
    case PictureSlot::Normal:
        return "Normal";
    case PictureSlot::Hover:
        return "Hover";
    case PictureSlot::Pressed:
        return "Pressed";
    case PictureSlot::Focus:
        return "Focus";
    }
    return {};
}

class EventLog
{
  public:
    explicit EventLog(PictureControlLogic& logic)
    {
        QObject::connect(&logic, &PictureControlLogic::pictureShown,
                         [this](PictureSlot slot) { entries << "show:" + pictureName(slot); });
        QObject::connect(&logic, &PictureControlLogic::captionPrinted, [this] { entries << "print"; });
        QObject::connect(&logic, &PictureControlLogic::clicked, [this] { entries << "clicked"; });
        QObject::connect(&logic, &PictureControlLogic::pointerMovedInside,
                         [this] { entries << "pointerMovedInside"; });
        QObject::connect(&logic, &PictureControlLogic::pointerMovedOutside,
                         [this] { entries << "pointerMovedOutside"; });
        if (auto* button = qobject_cast<ButtonLogic*>(&logic)) {
            QObject::connect(button, &ButtonLogic::pressedAt, [this] { entries << "pressedAt"; });
            QObject::connect(button, &ButtonLogic::pointerMoved, [this] { entries << "pointerMoved"; });
            QObject::connect(button, &ButtonLogic::releasedAt, [this] { entries << "releasedAt"; });
        }
        if (auto* item = qobject_cast<MenuItemLogic*>(&logic))
            QObject::connect(item, &MenuItemLogic::pointerMoved, [this] { entries << "pointerMoved"; });
        if (auto* head = qobject_cast<MenuHeadLogic*>(&logic))
            QObject::connect(head, &MenuHeadLogic::keyRelayed, [this] { entries << "keyRelayed"; });
    }

    /// Everything recorded since the last take, joined by blanks.
    QString take()
    {
        const QString joined = entries.join(' ');
        entries.clear();
        return joined;
    }

    QStringList entries;
};

inline void play(PictureControlLogic& logic, const QString& script)
{
    for (const QString& step : script.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = step.simplified().split(' ');
        const PointerArgs args{parts.value(3) == "L" || parts[0] != "m" ? 1 : 0, 0, parts[1].toFloat(),
                               parts[2].toFloat()};
        if (parts[0] == "m")
            logic.move(args);
        else if (parts[0] == "p")
            logic.press(args);
        else
            logic.release(args);
    }
}

} // namespace controls::test
