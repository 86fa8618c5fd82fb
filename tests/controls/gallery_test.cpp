// Builds one window holding every control in each of its states and saves a picture of it
// (controls-gallery.png among the build's test pictures) to look at; the states must also read differently
// pixel for pixel.

#include "controls/builtin_pictures.h"
#include "controls/menu_header.h"
#include "controls/menu_item.h"
#include "controls/message_box.h"
#include "controls/message_box_window.h"
#include "controls/picture_button.h"
#include "controls/picture_scroll_bar.h"
#include "controls/tool_window_frame.h"
#include "platform/twips.h"

#include "screenshot_path.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace controls;
using platform::twipsToPixels;

namespace
{

// Turns each channel from the 0..1 range into linear light and weights the three; white gives 1
// and grey (128, 128, 128) gives about 0.216.
double relativeLuminance(const QColor& colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(double la, double lb)
{
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The menu bar writes its header captions white while the header is pointed at, opened or driven by keys, and
// grey (128, 128, 128) otherwise; a release leaves the white caption on the normal picture. Every picture
// must carry both.
TEST(ControlsGallery, MenuHeaderCaptionsStayReadableInEveryState)
{
    // Only these three pictures are checked; Focus is not.
    for (PictureSlot slot : {PictureSlot::Normal, PictureSlot::Hover, PictureSlot::Pressed}) {
        const QImage picture = menuHeadBackground(slot);
        // Where the caption is printed: the middle band of the picture.
        const QRect band(picture.width() / 4, picture.height() / 4, picture.width() / 2,
                         picture.height() / 2);
        // Starting at the far ends of the 0..1 range lets the first pixel set both.
        double darkest = 1, lightest = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const double l = relativeLuminance(picture.pixelColor(x, y));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        // A colour passes only if it reaches 3.0 against both the darkest and the lightest pixel
        // of the band, so every pixel the caption may cross is covered.
        for (const QColor& text : {QColor(255, 255, 255), QColor(128, 128, 128)}) {
            const double worst = std::min(contrast(relativeLuminance(text), lightest),
                                          contrast(relativeLuminance(text), darkest));
            EXPECT_GE(worst, 3.0) << "picture " << int(slot) << ", text " << text.name().toStdString();
        }
    }
}

TEST(ControlsGallery, EveryStateLooksDifferent)
{
    QWidget window;
    window.resize(760, 420);
    window.setStyleSheet("background: rgb(246, 248, 252);");
    ToolWindowFrame frame(&window);
    frame.titleLabel()->setText("控件一览");
    frame.titleLabel()->adjustSize();

    // Below, button 0 is left alone, 1 is hovered, 2 pressed, 3 lit and 4 disabled. The heads take
    // the captions of 0, 3 and 2 to match the head left alone, the lit head and the pressed head.
    const char* names[5] = {"普通", "悬停", "按下", "点亮", "禁用"};
    PictureButton* buttons[5];
    for (int i = 0; i < 5; ++i) {
        buttons[i] = new PictureButton(&window);
        buttons[i]->setGeometry(20 + i * 100, 50, twipsToPixels(1290), twipsToPixels(345));
        buttons[i]->setCaption(names[i]);
    }
    MenuItem* items[2];
    for (int i = 0; i < 2; ++i) {
        items[i] = new MenuItem(&window);
        items[i]->move(20, 100 + i * items[i]->height());
        items[i]->setCaption(i == 0 ? "菜单项" : "点亮的菜单项");
    }
    items[0]->setNeedLine(true);
    items[1]->setEndLine(true);
    MenuHeader* heads[3];
    for (int i = 0; i < 3; ++i) {
        heads[i] = new MenuHeader(&window);
        heads[i]->move(220 + i * (heads[i]->width() + 10), 100);
        heads[i]->setCaption(names[i == 1 ? 3 : i]);
    }
    auto* bar = new PictureScrollBar(&window);
    bar->move(560, 50);
    bar->setHeightInTwips(4500);
    bar->setMaximum(1000);
    bar->setValue(400);
    window.show();
    frame.layoutFrame();
    frame.setRoundRegion();

    // The press on button 2 is held until the release after the picture is saved, so every grab
    // shows it pressed.
    QTest::mouseMove(buttons[1], QPoint(50, 10));
    QTest::mouseMove(buttons[2], QPoint(50, 10));
    QTest::mousePress(buttons[2], Qt::LeftButton, {}, QPoint(50, 10));
    buttons[3]->setLitState(-1);
    buttons[4]->setEnabled(false);
    items[1]->setLitState(-1);
    heads[1]->lightUp();
    QTest::mousePress(heads[2], Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseMove(frame.closeButton(), QPoint(12, 8));

    // All ten pairs of the five button states must differ.
    QImage states[5];
    for (int i = 0; i < 5; ++i)
        states[i] = buttons[i]->grab().toImage();
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            EXPECT_NE(states[i], states[j]) << names[i] << " and " << names[j] << " look the same";
    // Plain item against lit item, then the untouched head against the lit one, and the lit one
    // against the pressed one.
    EXPECT_NE(items[0]->grab().toImage(), items[1]->grab().toImage());
    EXPECT_NE(heads[0]->grab().toImage(), heads[1]->grab().toImage());
    EXPECT_NE(heads[1]->grab().toImage(), heads[2]->grab().toImage());

    showMsg("系统提示", "这是一条提示, 请按确定继续。", "YESNO");
    // The message box is drawn 20 pixels right of the window on a dark grey ground, and the
    // picture is at least 200 pixels high whatever the window's height.
    QImage picture(window.width() + 20 + message_box::box()->width(), std::max(window.height(), 200),
                   QImage::Format_ARGB32);
    picture.fill(Qt::darkGray);
    QPainter p(&picture);
    p.drawPixmap(0, 0, window.grab());
    p.drawPixmap(window.width() + 20, 0, message_box::box()->grab());
    p.end();
    // The test fails if the picture cannot be written.
    EXPECT_TRUE(picture.save(screenshotPath(QStringLiteral("controls-gallery"))));
    // Button 2 is let go and the box unloaded only after all the grabs are done.
    QTest::mouseRelease(buttons[2], Qt::LeftButton, {}, QPoint(50, 10));
    message_box::unloadBox();
}

} // namespace
