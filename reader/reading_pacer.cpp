#include "reader/reading_pacer.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "platform/background_call.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "reader/text_file_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

namespace reader
{

namespace
{

using controls::placeTwips;
using platform::pixelsToTwips;
using platform::twipsToPixels;

constexpr int kBandLeft = 120;
constexpr int kBandTop = 420;
constexpr int kBandHeight = 735;
constexpr int kToolRowTop = 1200;
constexpr int kTextTop = 1590;
const QColor kBandColour(192, 255, 255);

QString programFolder()
{
    return program::appFolder.isEmpty() ? platform::appFolder() : program::appFolder;
}

QFont runFont()
{
    QFont font(QStringLiteral("黑体"));
    font.setPointSizeF(21.75);
    font.setBold(true);
    return font;
}

void fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(colour.name()));
}

controls::PictureButton* textButton(QWidget* parent, const QString& caption, int left, int top, int width)
{
    auto* button = new controls::PictureButton(parent);
    button->setCaption(caption);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9.75);
    button->setFont(font);
    button->setForeColor(QColor(64, 64, 64));
    placeTwips(button, left, top, width, 345);
    return button;
}

controls::PictureButton* captionButton(QWidget* parent, controls::CaptionGlyph glyph, int left)
{
    using controls::PictureSlot;
    auto* button = new controls::PictureButton(parent);
    button->setPictureBL(controls::captionButtonPicture(glyph, PictureSlot::Normal));
    button->setPictureL(controls::captionButtonPicture(glyph, PictureSlot::Hover));
    button->setPictureCK(controls::captionButtonPicture(glyph, PictureSlot::Pressed));
    button->setPictureJiaodian(controls::captionButtonPicture(glyph, PictureSlot::Focus));
    button->setCaption(QString());
    placeTwips(button, left, kToolRowTop + 30, 300, 285);
    return button;
}

} // namespace

ReadingPacer::ReadingPacer(QWidget* parent)
    : QWidget(parent, Qt::Tool), logic_([this](const QString& caption) { return twipsOf(caption); })
{
    setObjectName(QStringLiteral("ReadingPacer"));
    resize(twipsToPixels(9030), twipsToPixels(6555));
    fill(this, QColor(192, 192, 192));
    frame_ = new controls::ToolWindowFrame(this, controls::ToolWindowFrame::pacerVariant());
    setWindowTitle(QStringLiteral("阅读播放"));
    frame_->Label1()->setText(windowTitle());
    frame_->Label1()->adjustSize();
    shrinkLabel = controls::plainLabel(frame_->Picmove1(), QStringLiteral(">>>"));
    shrinkLabel->setToolTip(QStringLiteral("缩小或恢复界面"));
    shrinkLabel->setStyleSheet(QStringLiteral("color: rgb(224, 224, 224); background: transparent;"));
    shrinkLabel->installEventFilter(this);
    frame_->Picmove1()->installEventFilter(this);

    PicHead = new QWidget(this);
    fill(PicHead, kBandColour);
    LabeloneZi = controls::plainLabel(PicHead, PacerLogic::kTestCaption);
    LabeloneZi->setFont(runFont());
    placeTwips(LabeloneZi, logic_.labelLeftTwips, 150);
    PicGundong = new QWidget(PicHead);
    fill(PicGundong, kBandColour);
    LabelGundong = controls::plainLabel(PicGundong, QStringLiteral("---"));
    LabelGundong->setFont(runFont());
    setTextColour(LabelGundong, QColor(0, 192, 0));
    LabeloneZi->hide();
    PicGundong->hide();
    TimerPlay = new QTimer(this);

    RichTextBox111 = new QPlainTextEdit(this);
    RichTextBox111->viewport()->installEventFilter(this);
    Label2 = controls::plainLabel(this, QStringLiteral("文件路径："));

    mybuttons1 = textButton(this, QStringLiteral(">>>"), 150, kToolRowTop, 600);
    QFont bold = mybuttons1->Font();
    bold.setPointSize(12);
    bold.setBold(true);
    mybuttons1->setFont(bold);
    const QColor swatches[6] = {{0, 192, 0},   {255, 128, 0},   {128, 128, 128},
                                {192, 0, 192}, {128, 128, 255}, {192, 192, 0}};
    for (int i = 0; i < 6; ++i) {
        auto* swatch = controls::plainLabel(this);
        fill(swatch, swatches[i]);
        placeTwips(swatch, 900 + 330 * i, kToolRowTop + 45, 255, 255);
        swatch->installEventFilter(this);
        LabColor.append(swatch);
    }
    mybuttons3 = captionButton(this, controls::CaptionGlyph::Minimise, 7920);
    mybuttons4 = captionButton(this, controls::CaptionGlyph::Maximise, 8280);
    mybuttons2 = captionButton(this, controls::CaptionGlyph::Close, 8640);
    cmdB04 = captionButton(this, controls::CaptionGlyph::Restore, 8280);
    cmdB04->hide();

    PicshijueShuDu = new QWidget(this);
    fill(PicshijueShuDu, QColor(224, 224, 240));
    PicshijueShuDu->installEventFilter(this);
    auto* LabeADD = controls::plainLabel(PicshijueShuDu, QStringLiteral("速度："));
    placeTwips(LabeADD, 120, 200);
    Labelccc = controls::plainLabel(PicshijueShuDu, QStringLiteral("50"));
    QFont speedFont = Labelccc->font();
    speedFont.setPointSize(15);
    speedFont.setBold(true);
    Labelccc->setFont(speedFont);
    setTextColour(Labelccc, QColor(0, 192, 0));
    placeTwips(Labelccc, 900, 90, 900, 420);
    HScrollRead = new QSlider(Qt::Horizontal, PicshijueShuDu);
    HScrollRead->setRange(0, 100);
    HScrollRead->setValue(50);
    HScrollRead->setToolTip(QStringLiteral("拖拉改变速度"));
    placeTwips(HScrollRead, 120, 600, 3000, 300);
    myCheck1 = new QCheckBox(QStringLiteral("向下"), PicshijueShuDu);
    myCheck1->setChecked(true);
    placeTwips(myCheck1, 120, 1050);
    OptionReadQ2 = new QRadioButton(QStringLiteral("不响应点位"), PicshijueShuDu);
    OptionReadQ2->setChecked(true);
    placeTwips(OptionReadQ2, 900, 1050);
    OptionReadDian1 = new QRadioButton(QStringLiteral("响应点位"), PicshijueShuDu);
    OptionReadDian1->setToolTip(QStringLiteral("播放"));
    placeTwips(OptionReadDian1, 2250, 1050);
    CmdOpen = textButton(PicshijueShuDu, QStringLiteral("打开 "), 120, 1550, 720);
    PlayZiCommand1 = textButton(PicshijueShuDu, QStringLiteral("播字 "), 900, 1550, 720);
    Commandbzting = textButton(PicshijueShuDu, QStringLiteral("暂停 "), 1680, 1550, 720);
    CommandbtingZ = textButton(PicshijueShuDu, QStringLiteral("停止 "), 2460, 1550, 720);
    PicshijueShuDu->resize(twipsToPixels(3300), twipsToPixels(2100));
    PicshijueShuDu->hide();

    connect(TimerPlay, &QTimer::timeout, this, &ReadingPacer::tick);
    connect(PlayZiCommand1, &controls::PictureButton::Click, this, &ReadingPacer::play);
    connect(Commandbzting, &controls::PictureButton::Click, this, &ReadingPacer::pauseOrContinue);
    connect(CommandbtingZ, &controls::PictureButton::Click, this, &ReadingPacer::stop);
    connect(CmdOpen, &controls::PictureButton::Click, this, [this] {
        const QString path = openTextFileDialog(this, programFolder());
        if (!path.isEmpty())
            openFile(path);
    });
    connect(HScrollRead, &QSlider::valueChanged, this, [this](int value) {
        logic_.setSlider(value);
        showLogic();
    });
    connect(myCheck1, &QCheckBox::toggled, this, [this](bool ticked) { logic_.goOnDown = ticked; });
    connect(OptionReadQ2, &QRadioButton::clicked, this, [this] {
        logic_.chooseNoClicks();
        showLogic();
        PicshijueShuDu->setFocus();
    });
    connect(OptionReadDian1, &QRadioButton::clicked, this, [this] {
        logic_.respondToClicks = true;
        PicshijueShuDu->setFocus();
    });
    connect(mybuttons1, &controls::PictureButton::Click, this, [this] {
        PicshijueShuDu->setVisible(PicshijueShuDu->isHidden());
        PicshijueShuDu->raise();
        mybuttons1->setCaption(PicshijueShuDu->isVisible() ? QStringLiteral("<<<") : QStringLiteral(">>>"));
    });
    connect(RichTextBox111, &QPlainTextEdit::textChanged, this, &ReadingPacer::takeEditedText);
    connect(mybuttons2, &controls::PictureButton::Click, this, [this] {
        logic_.timerEnabled = false;
        stop();
        hide();
    });
    connect(mybuttons3, &controls::PictureButton::Click, this, [this] {
        pauseOrContinue();
        showMinimized();
    });
    connect(mybuttons4, &controls::PictureButton::Click, this, &ReadingPacer::toggleMaximised);
    connect(cmdB04, &controls::PictureButton::Click, this, &ReadingPacer::toggleMaximised);
    connect(frame_, &controls::ToolWindowFrame::unloadRequested, this, &ReadingPacer::unloadRequested);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.width() + twipsToPixels(700), y());
    layoutPacer();
    showDefaultText();
    frame_->placeAtLoad();
}

void ReadingPacer::showDefaultText()
{
    // Read off the window's thread: the window shows at once, and the text follows unless the learner has
    // chosen a file or typed a text meanwhile.
    platform::runInBackground(
        this, [path = programFolder() + QStringLiteral("/plyFs.dat")] { return PacerLogic::readDefaultText(path); },
        [this](const std::optional<QString>& text) {
            if (!text || !logic_.filePath.isEmpty() || !logic_.text.isEmpty())
                return;
            logic_.text = *text;
            showLogic();
        });
}

int ReadingPacer::twipsOf(const QString& caption) const
{
    // The grey label's own metrics: the run must fit the band as the label really draws it.
    return pixelsToTwips(LabeloneZi->fontMetrics().horizontalAdvance(caption));
}

void ReadingPacer::openFile(const QString& path)
{
    indexer_.start(path, [this, path](std::optional<BigFileIndex> index) {
        if (!index) {
            emit fileOpened(false);
            return;
        }
        logic_.openIndexed(path, std::move(*index));
        Label2->setText(path);
        Label2->adjustSize();
        showLogic();
        emit fileOpened(true);
    });
}

void ReadingPacer::play()
{
    logic_.play();
    showLogic();
}

void ReadingPacer::stop()
{
    logic_.stop();
    showLogic();
}

void ReadingPacer::pauseOrContinue()
{
    logic_.pauseOrContinue();
    showLogic();
}

void ReadingPacer::tick()
{
    logic_.tick();
    showLogic();
}

// Everything the window shows follows the logic's state.
void ReadingPacer::showLogic()
{
    if (RichTextBox111->toPlainText() != QString(logic_.text).remove(u'\r')) {
        showingText_ = true;
        RichTextBox111->setPlainText(logic_.text);
        showingText_ = false;
    }
    QTextCursor caret = RichTextBox111->textCursor();
    caret.setPosition(std::min(PacerLogic::shownPosition(logic_.text, logic_.caret),
                               int(RichTextBox111->document()->characterCount() - 1)));
    RichTextBox111->setTextCursor(caret);
    RichTextBox111->setReadOnly(logic_.locked);

    LabeloneZi->setText(logic_.greyCaption);
    LabeloneZi->adjustSize();
    setTextColour(LabeloneZi, logic_.greySilver ? QColor(192, 192, 192) : QColor(128, 128, 128));
    LabelGundong->setText(logic_.colouredCaption);
    LabelGundong->adjustSize();
    LabelGundong->move(LabeloneZi->pos());
    PicGundong->setGeometry(0, 0, twipsToPixels(logic_.wipeWidth), PicHead->height());
    LabeloneZi->setVisible(logic_.bandShown);
    PicGundong->setVisible(logic_.bandShown);

    if (HScrollRead->value() != logic_.slider) {
        const QSignalBlocker quiet(HScrollRead);
        HScrollRead->setValue(logic_.slider);
    }
    Labelccc->setText(platform::plainNumberText(logic_.slider));
    Commandbzting->setCaption(logic_.pauseCaption);
    Commandbzting->setEnabled(logic_.pauseEnabled);

    if (logic_.timerEnabled && logic_.interval > 0) {
        if (!TimerPlay->isActive() || TimerPlay->interval() != logic_.interval)
            TimerPlay->start(logic_.interval);
    } else {
        TimerPlay->stop();
    }
}

void ReadingPacer::takeEditedText()
{
    if (showingText_)
        return;
    logic_.text = RichTextBox111->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void ReadingPacer::layoutPacer()
{
    const int width = pixelsToTwips(this->width());
    const int height = pixelsToTwips(this->height());
    const int bandWidth = width - kBandLeft - 300;
    logic_.bandWidthTwips = bandWidth;
    frame_->layoutFrame();
    placeTwips(PicHead, kBandLeft, kBandTop, bandWidth, kBandHeight);
    const int textHeight = std::max(0, height - kTextTop - 400);
    placeTwips(RichTextBox111, kBandLeft, kTextTop, bandWidth, textHeight);
    placeTwips(PicshijueShuDu, kBandLeft + bandWidth - 3300, kTextTop);
    Label2->adjustSize();
    placeTwips(Label2, kBandLeft, kTextTop + textHeight + 76);
    shrinkLabel->adjustSize();
    placeTwips(shrinkLabel, pixelsToTwips(frame_->Picmove1()->width()) - 600, 90);
    fullHeightTwips_ = height;
    PicshijueShuDu->raise();
}

void ReadingPacer::toggleShrunk()
{
    if (!shrunk_) {
        shrunk_ = true;
        resize(width(), mybuttons1->y());
        shrinkLabel->setText(QStringLiteral(">>1 "));
    } else {
        shrunk_ = false;
        resize(width(), twipsToPixels(fullHeightTwips_));
        layoutPacer();
        shrinkLabel->setText(QStringLiteral(">>2 "));
    }
    frame_->layoutFrame();
    frame_->setRoundRegion();
}

void ReadingPacer::toggleMaximised()
{
    if (!maximised_) {
        if (shrunk_)
            toggleShrunk();
        savedGeometry_ = geometry();
        setGeometry(screen()->geometry());
        maximised_ = true;
    } else {
        setGeometry(savedGeometry_);
        maximised_ = false;
    }
    layoutPacer();
    frame_->setRoundRegion();
    mybuttons4->setVisible(!maximised_);
    cmdB04->setVisible(maximised_);
}

bool ReadingPacer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == RichTextBox111->viewport() && type == QEvent::MouseButtonRelease) {
        logic_.textReleased(PacerLogic::textPosition(logic_.text, RichTextBox111->textCursor().position()));
        showLogic();
    } else if (watched == frame_->Picmove1() && type == QEvent::MouseButtonDblClick) {
        toggleMaximised();
        return true;
    } else if (watched == shrinkLabel && type == QEvent::MouseButtonRelease) {
        toggleShrunk();
        return true;
    } else if (watched == PicshijueShuDu && type == QEvent::MouseButtonRelease) {
        PicshijueShuDu->hide();
        mybuttons1->setCaption(QStringLiteral(">>>"));
    } else if (type == QEvent::MouseButtonRelease) {
        const int swatch = int(LabColor.indexOf(qobject_cast<QLabel*>(watched)));
        if (swatch >= 0)
            setTextColour(LabelGundong, LabColor[swatch]->palette().color(QPalette::Window));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace reader
