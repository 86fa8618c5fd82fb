/*
 * Asks the X server through XFixes for the current cursor image and folds its name, size, hotspot
 * and a pixel hash into one comparable text.
 */
#include "pointer_shape.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

QString pointerShape()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    QString shape;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
        quint64 sum = 0;
        // The rolling hash wraps modulo 2^64. For pixels 1, 2 it gives 1*31+2 = 33. The mask keeps
        // only each pixel's low 32 bits.
        for (int i = 0; i < image->width * image->height; ++i)
            sum = sum * 31 + (image->pixels[i] & 0xffffffffu);
        shape = QStringLiteral("%1 %2x%3 at %4,%5 #%6")
                    .arg(QString::fromLatin1(image->name ? image->name : ""))
                    .arg(image->width)
                    .arg(image->height)
                    .arg(image->xhot)
                    .arg(image->yhot)
                    .arg(sum, 0, 16);
        XFree(image);
    }
    // Closed on both paths, whether or not an image came back.
    XCloseDisplay(display);
    return shape;
}
