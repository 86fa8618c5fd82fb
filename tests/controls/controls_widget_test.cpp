// The controls as widgets: real pointer events through Qt, the property store, the frame, the message box
// and the sound file dialog, all offscreen.

#include "controls/ToolWindowFrame.h"
#include "controls/apiDilg.h"
#include "controls/gunDongTiao.h"
#include "controls/myCaidanHead.h"
#include "controls/myMsgBox1.h"
#include "controls/myMsgMod.h"
#include "controls/mybianButon.h"
#include "controls/mycaidan.h"
#include "controls/property_bag.h"
#include "platform/twips.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace controls;
using platform::twipsToPixels;

namespace {

QPoint twips(int x, int y)
{
    return {twipsToPixels(x), twipsToPixels(y)};
}

TEST(PictureButtonWidget, ClickThroughQtAndNoClickAfterMovingOff)
{
    QWidget host;
    auto* button = new mybianButon(&host);
    button->setGeometry(10, 10, twipsToPixels(1290), twipsToPixels(345));
    host.resize(400, 200);
    host.show();
    QSignalSpy clicks(button, &mybianButon::Click);

    QTest::mouseMove(button, twips(600, 150));
    EXPECT_EQ(button->shownPicture(), PictureSlot::Hover);
    QTest::mouseClick(button, Qt::LeftButton, {}, twips(600, 150));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->shownPicture(), PictureSlot::Normal);

    QTest::mouseMove(button, twips(600, 150));
    QTest::mousePress(button, Qt::LeftButton, {}, twips(600, 150));
    QMouseEvent off(QEvent::MouseMove, QPointF(twips(2000, 150)), button->mapToGlobal(QPointF(twips(2000, 150))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &off);
    QTest::mouseRelease(button, Qt::LeftButton, {}, twips(2000, 150));
    EXPECT_EQ(clicks.count(), 1) << "the release came after the capture was given back";
}

TEST(PictureButtonWidget, DisabledShowsPressedAndFocusLossIsReported)
{
    QWidget host;
    auto* button = new mybianButon(&host);
    auto* other = new QLineEdit(&host);
    other->move(0, 100);
    host.show();
    button->setEnabled(false);
    EXPECT_EQ(button->shownPicture(), PictureSlot::Pressed);
    button->setEnabled(true);
    EXPECT_EQ(button->shownPicture(), PictureSlot::Hover);

    // The hosts put a lit button back when it loses the focus.
    QObject::connect(button, &mybianButon::LostFocus, button, [button] { button->setChangePic(0); });
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    button->setFocus();
    button->setChangePic(-1);
    other->setFocus();
    EXPECT_FALSE(button->Liang());
    EXPECT_EQ(button->shownPicture(), PictureSlot::Normal);
}

TEST(PictureButtonWidget, PropertiesKeepTheirKeysAndDefaultsAndTellTheHost)
{
    mybianButon button;
    QSignalSpy changes(&button, &mybianButon::propertyChanged);
    button.setToolTipTxt("提示");
    button.setCaption("确 定 ");
    button.setFontBold(true);
    EXPECT_EQ(changes.at(0).at(0).toString(), "toolTipTxt");
    EXPECT_EQ(changes.at(1).at(0).toString(), "Caption");

    PropertyBag bag;
    button.writeProperties(bag);
    EXPECT_EQ(bag.keys(), QStringList({"Caption", "tooltipTxt", "FontBold"})) << "defaults are left out";

    mybianButon loaded;
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.toolTipTxt(), "提示");
    EXPECT_EQ(loaded.Caption(), "确 定 ");
    EXPECT_TRUE(loaded.FontBold()) << "the measuring label is bold; the caption still prints regular";
    EXPECT_EQ(loaded.shownPicture(), PictureSlot::Normal);

    PropertyBag disabled;
    disabled.write("Enabled", false, true);
    loaded.readProperties(disabled);
    EXPECT_FALSE(loaded.isEnabled());
    EXPECT_EQ(loaded.shownPicture(), PictureSlot::Pressed);
}

TEST(MenuControlsWidget, ItemFollowsItsPictureAndHeaderRelaysKeys)
{
    mycaidan item;
    EXPECT_EQ(item.size(), QSize(twipsToPixels(2565), twipsToPixels(390)));
    item.setCaption("打开");
    QFont measuring = item.Font();
    measuring.setPointSizeF(item.FontSize());
    const int centred = (item.width() - QFontMetrics(measuring).horizontalAdvance("打开")) / 2;
    EXPECT_NEAR(item.printedCaptionPosition().x() - centred, twipsToPixels(120), 1) << "clear of the icon";

    QWidget host;
    auto* head = new myCaidanHead(&host);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    QSignalSpy changes(head, &myCaidanHead::Change);
    head->setFocus();
    EXPECT_TRUE(head->MeNuText()->hasFocus()) << "the header hands the focus to its key relay";
    QTest::keyClick(head->MeNuText(), Qt::Key_Escape);
    EXPECT_EQ(head->myKeyPress(), "27");
    QTest::keyClick(head->MeNuText(), Qt::Key_Right);
    EXPECT_EQ(head->myKeyPress(), "39");
    EXPECT_EQ(changes.count(), 2);
}

class FramedWindow : public QWidget {
public:
    FramedWindow() : frame(this) { resize(twipsToPixels(6000), twipsToPixels(4000)); }
    ToolWindowFrame frame;
};

TEST(ToolWindowFrameWidget, ButtonsFromTheRightMaskAndAltThenF4)
{
    FramedWindow window;
    window.show();
    window.frame.placeAtLoad();
    const int stripRight = window.frame.Picmove1()->width();
    EXPECT_EQ(stripRight - window.frame.cmdB03()->x(), twipsToPixels(380));
    EXPECT_EQ(stripRight - window.frame.cmdB02()->x(), twipsToPixels(740));
    EXPECT_EQ(stripRight - window.frame.cmdB01()->x(), twipsToPixels(1100));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window.mask().contains(QPoint(0, window.height() - 1)));
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.x(), (screen.width() - window.width()) / 2);

    QSignalSpy unloads(&window.frame, &ToolWindowFrame::unloadRequested);
    QTest::keyClick(window.windowHandle(), Qt::Key_F4);
    EXPECT_EQ(unloads.count(), 0);
    QTest::keyClick(window.windowHandle(), Qt::Key_Alt);
    QTest::keyClick(window.windowHandle(), Qt::Key_F4);
    EXPECT_EQ(unloads.count(), 1);
    window.close(); // the window manager's close takes the same way
    EXPECT_EQ(unloads.count(), 2);
    EXPECT_TRUE(window.isVisible()) << "the owner decides what unloading means";
}

TEST(ToolWindowFrameWidget, MaximiseSwapsInTheRestoreButton)
{
    FramedWindow window;
    window.show();
    QTest::mouseDClick(window.frame.Picmove1(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.frame.cmdB04()->isVisible());
    EXPECT_FALSE(window.frame.cmdB02()->isVisible());
    EXPECT_EQ(window.frame.cmdB04()->x(), window.frame.cmdB02()->x());
    QTest::mouseDClick(window.frame.Picmove1(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(window.frame.cmdB02()->isVisible());
}

// Counts the times the widgets it watches are shown.
struct ShowCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Show;
        return false;
    }
    int count = 0;
};

TEST(MessageBox, OkAndYesNoLayoutAndTheAnswer)
{
    EXPECT_EQ(showMsg("系统提示!", "文件不存在", "OK"), "");
    const int designWidth = twipsToPixels(4515);
    myMsgBox1* box = myMsgMod::box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(box->Command2()->isVisible());
    EXPECT_FALSE(box->Command1()->isVisible());
    const int textWidth = box->Label1()->width();
    EXPECT_EQ(box->width(), designWidth) << "a short text keeps the designed width";
    EXPECT_EQ(box->Command2()->x(), (box->width() - box->Command2()->width()) / 2);
    const QRect screen = box->screen()->geometry();
    EXPECT_EQ(box->x(), (screen.width() - box->width()) / 2);

    showMsg("", "一段长得多的提示内容, 一定要全部显示出来, 不能被截断, 所以提示框要跟着它变宽才行", "YESNO");
    EXPECT_GT(box->Label1()->width(), textWidth);
    EXPECT_GT(box->width(), designWidth);
    EXPECT_EQ(box->width(), twipsToPixels(420) + box->Label1()->width()) << "sized to the text just put in";
    EXPECT_TRUE(box->Command1()->isVisible());
    EXPECT_TRUE(box->Command3()->isVisible());
    EXPECT_FALSE(box->Command2()->isVisible());
    EXPECT_EQ(box->Command1()->x(), twipsToPixels(180));
    EXPECT_EQ(box->Command3()->x(), twipsToPixels(3060));
    showMsg("", "", "ok");
    EXPECT_TRUE(box->Command1()->isVisible()) << "an unknown mode keeps the buttons";

    ShowCounter shows;
    box->installEventFilter(&shows);
    emit box->Command1()->Click();
    EXPECT_EQ(myMsgMod::msgAnswer, "YES");
    EXPECT_EQ(myMsgMod::box(), nullptr) << "answered: the box is unloaded";
    QTest::qSleep(50); // its stay-on-top timer is due when events are handled next
    QTest::qWait(100);
    EXPECT_EQ(shows.count, 0) << "and does not come back on top before it is gone";
    EXPECT_EQ(showMsg("", "再来", "OK"), "") << "the next call clears the answer";
    emit myMsgMod::box()->frame()->cmdB03()->Click();
    EXPECT_EQ(myMsgMod::msgAnswer, "") << "the close button keeps the answer";
    EXPECT_EQ(myMsgMod::box(), nullptr);
}

// Answers the file dialog that is about to open: picks name in it, or cancels when name is empty.
void answerDialog(const QString& name)
{
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(SoundFileDialog, OpenSaveAndCancel)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath("mySound.wav");
    QFile(existing).open(QIODevice::WriteOnly);
    QWidget owner;

    answerDialog(existing);
    EXPECT_EQ(showFileDialog("Open", "打开文件", "mySound.wav", &owner), existing);
    answerDialog(folder.filePath("take2"));
    EXPECT_EQ(showFileDialog("save", "保存文件", "mySound.wav", &owner), folder.filePath("take2.wav"));
    answerDialog("");
    EXPECT_EQ(showFileDialog("", "保存文件", "mySound.wav", &owner), "");
    EXPECT_EQ(showFileDialog("open", "打开文件", QString(256, 'a'), &owner), "");
}

TEST(ScrollBarWidget, TrackClickThroughQtRaisesChangeAndLaterScroll)
{
    gunDongTiao bar;
    bar.setChangeHeiht(2000 + 255 + 240);
    bar.setMax(1000);
    bar.show();
    QSignalSpy changes(&bar, &gunDongTiao::Change);
    QSignalSpy scrolls(&bar, &gunDongTiao::Scroll);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, twips(100, 255 + 950));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_NEAR(bar.Value(), 500, 8);
    EXPECT_TRUE(scrolls.wait(1000));
    EXPECT_EQ(scrolls.count(), 1);
    PropertyBag bag;
    bar.writeProperties(bag);
    EXPECT_EQ(bag.keys(), QStringList({"Max", "Value", "ChangeHeiht"}));
}

} // namespace
