// The controls as widgets: real pointer events through Qt, the property store, the frame, the message box
// and the sound file dialog, all offscreen.

#include "controls/file_dialog.h"
#include "controls/fitted_font.h"
#include "controls/menu_header.h"
#include "controls/menu_item.h"
#include "controls/message_box.h"
#include "controls/message_box_window.h"
#include "controls/picture_button.h"
#include "controls/picture_scroll_bar.h"
#include "controls/plain_text.h"
#include "controls/property_bag.h"
#include "controls/sound_file_dialog.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "platform/twips.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <gtest/gtest.h>

using namespace controls;
using platform::twipsToPixels;

namespace
{

// Turns a point given in twips into pixels, the unit the controls' design sizes use.
QPoint twips(int x, int y)
{
    return {twipsToPixels(x), twipsToPixels(y)};
}

TEST(PictureButtonWidget, ClickThroughQtAndNoClickAfterMovingOff)
{
    QWidget host;
    auto* button = new PictureButton(&host);
    // The button gets its design size, 1290 by 345 twips, 10 pixels into the host.
    button->setGeometry(10, 10, twipsToPixels(1290), twipsToPixels(345));
    host.resize(400, 200);
    host.show();
    QSignalSpy clicks(button, &PictureButton::clicked);

    // Moving over the button shows the hover picture; a full click emits clicked once and brings
    // back the normal picture.
    QTest::mouseMove(button, twips(600, 150));
    EXPECT_EQ(button->shownPicture(), PictureSlot::Hover);
    QTest::mouseClick(button, Qt::LeftButton, {}, twips(600, 150));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->shownPicture(), PictureSlot::Normal);

    QTest::mouseMove(button, twips(600, 150));
    QTest::mousePress(button, Qt::LeftButton, {}, twips(600, 150));
    // A move far off the button with the left button still held, sent straight to the button; the
    // release that follows off the button must not click.
    QMouseEvent off(QEvent::MouseMove, QPointF(twips(2000, 150)),
                    button->mapToGlobal(QPointF(twips(2000, 150))), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(button, &off);
    QTest::mouseRelease(button, Qt::LeftButton, {}, twips(2000, 150));
    EXPECT_EQ(clicks.count(), 1) << "the release came after the capture was given back";
}

// The window system may report a release at the place the pointer moved to right after it. Qt then hands the
// control a move there with the button still held, then the release, both at the release's own time: the
// release still happened on the control that was pressed, and clicks it.
TEST(PictureButtonWidget, AReleaseReportedWhereThePointerWentNextStillClicks)
{
    QWidget host;
    auto* button = new PictureButton(&host);
    button->setGeometry(10, 10, twipsToPixels(1290), twipsToPixels(345));
    host.resize(400, 200);
    host.show();
    // Waiting for exposure lets the window-level events below go through Qt's own delivery to the
    // button.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicks(button, &PictureButton::clicked);
    QSignalSpy ups(button, &PictureButton::releasedAt);

    const QPoint on = button->mapTo(&host, twips(600, 150));
    // The events go to the host's window, not to the button, so Qt decides which widget receives
    // each one.
    QTest::mouseMove(host.windowHandle(), on);
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, on);
    // The release is reported at a point of the host off the button.
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, QPoint(300, 150));
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(ups.count(), 1);
    // The third argument of releasedAt is 600, the x in twips where the press was, not the place
    // the release was reported.
    EXPECT_FLOAT_EQ(ups.at(0).at(2).toFloat(), 600) << "the release is reported where it happened";
    EXPECT_EQ(button->shownPicture(), PictureSlot::Normal);
}

TEST(PictureButtonWidget, DisabledShowsPressedAndFocusLossIsReported)
{
    QWidget host;
    auto* button = new PictureButton(&host);
    auto* other = new QLineEdit(&host);
    other->move(0, 100);
    host.show();
    // A disabled button shows its pressed picture; enabled again, it shows hover rather than
    // normal.
    button->setEnabled(false);
    EXPECT_EQ(button->shownPicture(), PictureSlot::Pressed);
    button->setEnabled(true);
    EXPECT_EQ(button->shownPicture(), PictureSlot::Hover);

    // The hosts put a lit button back when it loses the focus.
    QObject::connect(button, &PictureButton::focusLost, button, [button] { button->setLitState(0); });
    // Focus moves need an active window, hence the wait for activation.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    button->setFocus();
    // When the focus then moves to the line edit, focusLost runs the handler, which sets the state
    // to 0, leaving the button unlit with its normal picture.
    button->setLitState(-1);
    other->setFocus();
    EXPECT_FALSE(button->isLit());
    EXPECT_EQ(button->shownPicture(), PictureSlot::Normal);
}

TEST(PictureButtonWidget, PropertiesKeepTheirKeysAndDefaultsAndTellTheHost)
{
    PictureButton button;
    QSignalSpy changes(&button, &PictureButton::propertyChanged);
    // Each setter emits propertyChanged with the property's key as the first argument.
    button.setToolTipText("提示");
    button.setCaption("确 定 ");
    button.setCaptionBold(true);
    EXPECT_EQ(changes.at(0).at(0).toString(), "toolTipTxt");
    EXPECT_EQ(changes.at(1).at(0).toString(), "Caption");

    PropertyBag bag;
    button.writeProperties(bag);
    // Only properties changed from their defaults are written, in this order.
    EXPECT_EQ(bag.keys(), QStringList({"Caption", "tooltipTxt", "FontBold"})) << "defaults are left out";

    PictureButton loaded;
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.toolTipText(), "提示");
    EXPECT_EQ(loaded.caption(), "确 定 ");
    EXPECT_TRUE(loaded.captionBold()) << "the measuring label is bold; the caption still prints regular";
    EXPECT_EQ(loaded.shownPicture(), PictureSlot::Normal);

    PropertyBag disabled;
    // Reading a bag that holds only "Enabled" as false disables the loaded button, which then
    // shows its pressed picture.
    disabled.write("Enabled", false, true);
    loaded.readProperties(disabled);
    EXPECT_FALSE(loaded.isEnabled());
    EXPECT_EQ(loaded.shownPicture(), PictureSlot::Pressed);
}

TEST(MenuControlsWidget, ItemFollowsItsPictureAndHeaderRelaysKeys)
{
    MenuItem item;
    // A new item has the design size of 2565 by 390 twips.
    EXPECT_EQ(item.size(), QSize(twipsToPixels(2565), twipsToPixels(390)));
    item.setCaption("打开");
    QFont measuring = item.captionFont();
    measuring.setPointSizeF(item.captionPointSize());
    // This is where the caption would start if it were centred, measured at the caption's point
    // size.
    const int centred = (item.width() - QFontMetrics(measuring).horizontalAdvance("打开")) / 2;
    // The printed caption sits 120 twips to the right of that, within one pixel of rounding.
    EXPECT_NEAR(item.printedCaptionPosition().x() - centred, twipsToPixels(120), 1) << "clear of the icon";

    QWidget host;
    auto* head = new MenuHeader(&host);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    QSignalSpy changes(head, &MenuHeader::keyRelayed);
    head->setFocus();
    // Focus given to the header passes on to its key relay, which then receives the keys below.
    EXPECT_TRUE(head->keyRelay()->hasFocus()) << "the header hands the focus to its key relay";
    QTest::keyClick(head->keyRelay(), Qt::Key_Escape);
    // Keys are reported as Windows virtual-key codes in text, Escape as 27 and Right as 39, and
    // each key emits keyRelayed once.
    EXPECT_EQ(head->lastKeyCode(), "27");
    QTest::keyClick(head->keyRelay(), Qt::Key_Right);
    EXPECT_EQ(head->lastKeyCode(), "39");
    EXPECT_EQ(changes.count(), 2);
}

class FramedWindow : public QWidget
{
  public:
    // The window gets a size of 6000 by 4000 twips before the frame places things at load.
    FramedWindow() : frame(this) { resize(twipsToPixels(6000), twipsToPixels(4000)); }
    ToolWindowFrame frame;
};

TEST(ToolWindowFrameWidget, ButtonsFromTheRightMaskAndAltThenF4)
{
    FramedWindow window;
    window.show();
    // placeAtLoad sets the button places, the stay-on-top flag, the mask and the centred position
    // that the checks below read.
    window.frame.placeAtLoad();
    const int stripRight = window.frame.titleStrip()->width();
    // Close, maximise and minimise sit 380, 740 and 1100 twips from the right of the title strip,
    // 360 twips apart.
    EXPECT_EQ(stripRight - window.frame.closeButton()->x(), twipsToPixels(380));
    EXPECT_EQ(stripRight - window.frame.maximiseButton()->x(), twipsToPixels(740));
    EXPECT_EQ(stripRight - window.frame.minimiseButton()->x(), twipsToPixels(1100));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    // The mask leaves out the top-left pixel but keeps the bottom-left one.
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(window.mask().contains(QPoint(0, window.height() - 1)));
    const QRect screen = window.screen()->geometry();
    // The window is centred across the screen's width; the screen's own x is not added.
    EXPECT_EQ(window.x(), (screen.width() - window.width()) / 2);

    QSignalSpy unloads(&window.frame, &ToolWindowFrame::unloadRequested);
    // F4 alone does nothing; Alt pressed and released, then F4, asks once to unload.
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
    // Double-clicking the title strip maximises the window, and the restore button takes the
    // maximise button's place; a second double-click undoes this.
    QTest::mouseDClick(window.frame.titleStrip(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.frame.restoreButton()->isVisible());
    EXPECT_FALSE(window.frame.maximiseButton()->isVisible());
    EXPECT_EQ(window.frame.restoreButton()->x(), window.frame.maximiseButton()->x());
    QTest::mouseDClick(window.frame.titleStrip(), Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(window.frame.maximiseButton()->isVisible());
}

// Counts the times the widgets it watches are shown.
struct ShowCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Adds one for each Show event and lets every event through.
        count += event->type() == QEvent::Show;
        return false;
    }
    int count = 0;
};

TEST(MessageBox, OkAndYesNoLayoutAndTheAnswer)
{
    // showMsg returns an empty answer while the box is still open; the answer is set only when a
    // button is clicked.
    EXPECT_EQ(showMsg("系统提示!", "文件不存在", "OK"), "");
    const int designWidth = twipsToPixels(4515);
    MessageBoxWindow* box = message_box::box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(box->okButton()->isVisible());
    EXPECT_FALSE(box->yesButton()->isVisible());
    const int textWidth = box->messageLabel()->width();
    // 4515 twips is the design width, kept for text that fits in it.
    EXPECT_EQ(box->width(), designWidth) << "a short text keeps the designed width";
    EXPECT_EQ(box->okButton()->x(), (box->width() - box->okButton()->width()) / 2);
    const QRect screen = box->screen()->geometry();
    EXPECT_EQ(box->x(), (screen.width() - box->width()) / 2);

    // A long text in YESNO mode widens the label, and the box becomes 420 twips plus the label's
    // width.
    showMsg("", "一段长得多的提示内容, 一定要全部显示出来, 不能被截断, 所以提示框要跟着它变宽才行", "YESNO");
    EXPECT_GT(box->messageLabel()->width(), textWidth);
    EXPECT_GT(box->width(), designWidth);
    EXPECT_EQ(box->width(), twipsToPixels(420) + box->messageLabel()->width())
        << "sized to the text just put in";
    EXPECT_TRUE(box->yesButton()->isVisible());
    EXPECT_TRUE(box->noButton()->isVisible());
    EXPECT_FALSE(box->okButton()->isVisible());
    EXPECT_EQ(box->yesButton()->x(), twipsToPixels(180));
    // Yes and No sit at 180 and 3060 twips from the left.
    EXPECT_EQ(box->noButton()->x(), twipsToPixels(3060));
    // "ok" in lower case is not taken as a mode, so the Yes and No buttons stay shown.
    showMsg("", "", "ok");
    EXPECT_TRUE(box->yesButton()->isVisible()) << "an unknown mode keeps the buttons";

    ShowCounter shows;
    box->installEventFilter(&shows);
    // Clicking Yes stores "YES" in msgAnswer and unloads the box.
    emit box->yesButton()->clicked();
    EXPECT_EQ(message_box::msgAnswer, "YES");
    EXPECT_EQ(message_box::box(), nullptr) << "answered: the box is unloaded";
    QTest::qSleep(50); // its stay-on-top timer is due when events are handled next
    QTest::qWait(100);
    EXPECT_EQ(shows.count, 0) << "and does not come back on top before it is gone";
    EXPECT_EQ(showMsg("", "再来", "OK"), "") << "the next call clears the answer";
    // The frame's close button unloads the box without setting an answer.
    emit message_box::box()->frame()->closeButton()->clicked();
    EXPECT_EQ(message_box::msgAnswer, "") << "the close button keeps the answer";
    EXPECT_EQ(message_box::box(), nullptr);
}

// A message of many lines pushes the buttons down and the box grows with it; a short one keeps the design.
TEST(MessageBox, GrowsToHoldItsWholeText)
{
    const QString sevenLines = QStringLiteral("第一行\n第二行\n第三行\n第四行\n第五行\n第六行\n第七行");
    for (const QString& mode : {QStringLiteral("OK"), QStringLiteral("YESNO")}) {
        SCOPED_TRACE(mode.toStdString());
        showMsg(QString(), sevenLines, mode);
        MessageBoxWindow* box = message_box::box();
        ASSERT_NE(box, nullptr);
        const QRect text = box->messageLabel()->geometry();
        // The label must be at least seven line spacings high, with two pixels of slack.
        EXPECT_GE(text.height(), 7 * box->messageLabel()->fontMetrics().lineSpacing() - 2);
        for (PictureButton* button : {box->yesButton(), box->okButton(), box->noButton()}) {
            EXPECT_GT(button->y(), text.bottom()) << "below the text";
            // Each button, shown or hidden, must lie below the text and at least 300 twips above
            // the bottom of the box.
            EXPECT_LE(button->geometry().bottom(), box->height() - twipsToPixels(300)) << "inside the box";
        }
        const QRect screen = box->screen()->geometry();
        // The vertical centring uses the new height and counts the screen's own y.
        EXPECT_EQ(box->y(), screen.y() + (screen.height() - box->height()) / 2)
            << "centred with its new height";
    }
    showMsg(QString(), QStringLiteral("文件不存在"), QStringLiteral("OK"));
    // A one-line text keeps the design height of 2415 twips, with the OK button at 1680 twips.
    EXPECT_EQ(message_box::box()->height(), twipsToPixels(2415));
    EXPECT_EQ(message_box::box()->okButton()->y(), twipsToPixels(1680));
    // Closing the box leaves no box behind for later tests.
    emit message_box::box()->frame()->closeButton()->clicked();
}

// A font made smaller until its texts fit the room, never below the floor; texts that fit keep the font.
TEST(FittedFont, ShrinksUntilTheTextsFitDownToTheFloor)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(12);
    const QString course = QStringLiteral("《高考英语词汇手册》(2009)高中");
    // The title's width at 12 points sets each case's room: equal to it, nine tenths of it, or a
    // quarter of it.
    const int natural = QFontMetrics(font).horizontalAdvance(course);
    const int lineHeight = QFontMetrics(font).height();
    const struct {
        const char* what;
        QStringList texts;
        QSize room;
        bool smaller;
        bool fits;
    } cases[] = {
        {"fits already", {course, QStringLiteral("初中")}, QSize(natural, lineHeight), false, true},
        {"a little too long",
         {QStringLiteral("初中"), course},
         QSize(natural * 9 / 10, lineHeight),
         true,
         true},
        {"a second line counts alone",
         {QStringLiteral("初中\n") + course},
         QSize(natural * 9 / 10, lineHeight),
         true,
         true},
        {"too long even at the floor", {course}, QSize(natural / 4, lineHeight), true, false},
    };
    // In the third case the text has two lines, and it must shrink because its second line alone
    // is too wide.
    for (const auto& c : cases) {
        // For each case: whether the font shrank, that it never fell below kSmallestFittedPoints,
        // and whether the title fits the room at the size found.
        const QFont fitted = fontFitting(font, c.texts, c.room);
        EXPECT_EQ(fitted.pointSizeF() < 12, c.smaller) << c.what;
        EXPECT_GE(fitted.pointSizeF(), kSmallestFittedPoints) << c.what;
        EXPECT_EQ(QFontMetrics(fitted).horizontalAdvance(course) <= c.room.width(), c.fits) << c.what;
    }
}

// What a data-fed tooltip shows, read back as the tooltip's text.
TEST(PlainToolTip, ShowsDataAsTextAndCutsItToAReadableSize)
{
    // A hundred 中 repeated three times makes 300 characters, which are shown in full; one more
    // character makes the text end in "……".
    const QString hundred = QString(u'中').repeated(100);
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("n. 书;v. 预订"), QStringLiteral("n. 书;v. 预订")},
        {QStringLiteral("<b>bold</b> & <i>"), QStringLiteral("<b>bold</b> & <i>")},
        {QStringLiteral("第一行\n第二行"), QStringLiteral("第一行\n第二行")},
        {hundred.repeated(3), hundred.repeated(3)},
        {hundred.repeated(3) + QStringLiteral("x"), hundred.repeated(3) + QStringLiteral("……")},
        {QString(299, u'a') + QStringLiteral("😀b"), QString(299, u'a') + QStringLiteral("……")},
    };
    // In the last case the 300th code unit starts a surrogate pair; the whole emoji is dropped
    // with what follows, leaving 299 letters and "……".
    for (const auto& c : cases) {
        const QString tip = plainToolTip(c.text);
        QTextDocument shown;
        shown.setHtml(tip);
        // The tooltip is read back as HTML, so markup in the data must come out as literal text;
        // an empty tooltip stays empty.
        EXPECT_EQ(tip.isEmpty() ? QString() : shown.toPlainText(), c.shown) << c.text.left(40).toStdString();
    }
}

// The file list of the program's dialogs in Chinese: folders, sizes, types and dates, each column as wide as
// its texts. The names are those of the program's data: a course named in full, a recording.
TEST(FileDialogs, ListFilesInChineseInColumnsWideEnough)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("课文"));
    QFile wave(folder.filePath(QStringLiteral("11.wav")));
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    // 44 bytes, a RIFF header and zeros, shown in the size column as "44 字节".
    wave.write(QByteArray("RIFF") + QByteArray(40, '\0'));
    wave.close();
    QFile course(folder.filePath(QStringLiteral("《高考英语词汇手册》(2009)高中.txt")));
    ASSERT_TRUE(course.open(QIODevice::WriteOnly));
    // 88200 bytes show as 86.1 KB, that is 88200 / 1024 rounded to one place.
    course.write(QByteArray(88200, 'a'));
    course.close();
    QFile plain(folder.filePath(QStringLiteral("readme")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Exactly 3 MiB, shown as 3.0 MB.
    plain.write(QByteArray(3 * 1024 * 1024, 'a'));
    plain.close();

    QFileDialog dialog(nullptr, QStringLiteral("打开文件"), folder.path());
    // Gives the dialog the program's own Chinese file list before it is shown.
    prepareFileDialog(dialog);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(view);
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    // The model fills in asynchronously, so the test waits up to ten seconds for the four entries,
    // then a little longer for their details and the column widths.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) == 4; }, 10000));
    QTest::qWait(300);
    QMap<QString, QStringList> rows;
    for (int row = 0; row < 4; ++row) {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << model->index(row, column, root).data().toString();
        // Rows are keyed by name, since the test does not fix the order of the entries.
        rows.insert(texts[0], texts);
    }
    // Today's date as year/month/day with no leading zeros; each row's date column must start with
    // it followed by a blank.
    const QString today =
        QLocale(QLocale::Chinese, QLocale::China).toString(QDate::currentDate(), QStringLiteral("yyyy/M/d"));
    const struct {
        QString name;
        QString size;
        QString type;
    } cases[] = {
        {QStringLiteral("课文"), QString(), QStringLiteral("文件夹")},
        {QStringLiteral("11.wav"), QStringLiteral("44 字节"), QStringLiteral("WAV 文件")},
        {QStringLiteral("《高考英语词汇手册》(2009)高中.txt"), QStringLiteral("86.1 KB"),
         QStringLiteral("TXT 文件")},
        {QStringLiteral("readme"), QStringLiteral("3.0 MB"), QStringLiteral("文件")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_TRUE(rows.contains(c.name));
        EXPECT_EQ(rows[c.name][1], c.size);
        EXPECT_EQ(rows[c.name][2], c.type);
        EXPECT_TRUE(rows[c.name][3].startsWith(today + u' ')) << rows[c.name][3].toStdString();
    }
    // No column may be narrower than its contents, and the header as a whole may be no wider than
    // the viewport.
    for (int column = 0; column < 4; ++column)
        EXPECT_GE(view->columnWidth(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
            << "column " << column << " cut";
    EXPECT_LE(view->header()->length(), view->viewport()->width()) << "every column in sight";
}

// Answers the file dialog that is about to open: picks name in it, or cancels when name is empty.
void answerDialog(const QString& name)
{
    // With a zero delay this runs from the modal loop of the dialog that showFileDialog opens
    // next.
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        // accept is called through the meta-object system because QFileDialog declares it
        // protected.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

TEST(SoundFileDialog, OpenSaveAndCancel)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath("mySound.wav");
    // An empty file, so the open dialog finds the name it is given.
    QFile(existing).open(QIODevice::WriteOnly);
    QWidget owner;

    // Queued before the answer, this checks the first dialog that opens.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        EXPECT_TRUE(dialog && dialog->proxyModel()) << "the program's own file list";
    });
    answerDialog(existing);
    // "Open" here and "save" below differ in case, and both are taken as modes.
    EXPECT_EQ(showFileDialog("Open", "打开文件", "mySound.wav", &owner), existing);
    answerDialog(folder.filePath("take2"));
    // A save name given without an extension gets ".wav" appended.
    EXPECT_EQ(showFileDialog("save", "保存文件", "mySound.wav", &owner), folder.filePath("take2.wav"));
    answerDialog("");
    // Cancelling gives an empty string; here the mode is also empty.
    EXPECT_EQ(showFileDialog("", "保存文件", "mySound.wav", &owner), "");
    // No answer is queued, so a 256-character default name must give an empty string without
    // leaving a dialog waiting.
    EXPECT_EQ(showFileDialog("open", "打开文件", QString(256, 'a'), &owner), "");
}

// As for the picture button: an arrow released where it was pressed clicks, though the release is reported
// where the pointer went next.
TEST(ScrollBarWidget, AnArrowReleaseReportedWhereThePointerWentNextStillClicks)
{
    PictureScrollBar bar;
    // The height is given as 2000 + 255 + 240 twips; the track click below at 255 + 950 lands near
    // the middle of the range.
    bar.setHeightInTwips(2000 + 255 + 240);
    bar.setMaximum(1000);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy upClicks(&bar, &PictureScrollBar::upArrowClicked);
    // The point 100, 120 in twips, on the up arrow at the top.
    const QPoint onUpArrow = twips(100, 120);
    QTest::mouseMove(bar.windowHandle(), onUpArrow);
    QTest::mousePress(bar.windowHandle(), Qt::LeftButton, {}, onUpArrow);
    // Released to the right of the bar, outside it, as the window system may report it.
    QTest::mouseRelease(bar.windowHandle(), Qt::LeftButton, {}, QPoint(bar.width() + 60, 5));
    EXPECT_EQ(upClicks.count(), 1);
}

TEST(ScrollBarWidget, TrackClickThroughQtTriggersAnActionAndLaterScrolls)
{
    PictureScrollBar bar;
    bar.setHeightInTwips(2000 + 255 + 240);
    bar.setMaximum(1000);
    bar.show();
    QSignalSpy changes(&bar, &PictureScrollBar::actionTriggered);
    QSignalSpy scrolls(&bar, &PictureScrollBar::scrolled);
    // One click on the track triggers one action at once and moves the value to about 500;
    // scrolled follows later, within a second.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, twips(100, 255 + 950));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_NEAR(bar.value(), 500, 8);
    EXPECT_TRUE(scrolls.wait(1000));
    EXPECT_EQ(scrolls.count(), 1);
    PropertyBag bag;
    bar.writeProperties(bag);
    // Only these three keys are written.
    EXPECT_EQ(bag.keys(), QStringList({"Max", "Value", "ChangeHeiht"}));
}

// A layout works a control's size out of its window's: a window made smaller than the design leaves some
// sizes below zero, and then the control shows nothing rather than the size of an earlier layout.
TEST(TwipsPlace, PlacesAndSizesAndAWorkedOutSizeBelowZeroLeavesTheControlEmpty)
{
    struct Case {
        const char* name;
        int width;
        int height;
        QSize expected;
    };
    const Case cases[] = {
        {"design size", 1290, 345, QSize(twipsToPixels(1290), twipsToPixels(345))},
        {"width below zero", -120, 345, QSize(0, twipsToPixels(345))},
        {"height below zero", 1290, -30, QSize(twipsToPixels(1290), 0)},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* control = new QWidget(&window);
        control->resize(77, 33);
        // Placed at 270, 510 twips with the given size; a size below zero becomes 0 pixels rather
        // than keeping the earlier 77 by 33.
        placeTwips(control, 270, 510, c.width, c.height);
        EXPECT_EQ(control->pos(), twips(270, 510)) << c.name;
        EXPECT_EQ(control->size(), c.expected) << c.name;
    }
    QWidget window;
    auto* label = new QWidget(&window);
    label->resize(77, 33);
    // Without a size only the position changes.
    placeTwips(label, 1770, 630);
    EXPECT_EQ(label->geometry(), QRect(twips(1770, 630), QSize(77, 33))) << "placed only, its own size kept";
}

} // namespace
