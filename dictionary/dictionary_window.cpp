#include "dictionary/dictionary_window.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "controls/widget_look.h"
#include "dictionary/char_kinds.h"
#include "dictionary/dict_history_row.h"
#include "dictionary/dict_page.h"
#include "dictionary/dict_speech.h"
#include "dictionary/dict_view.h"
#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "speech/speaker_picture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

namespace
{

using controls::PictureButton;
using controls::placeTwips;
using controls::setColour;
using controls::songFont;
using platform::pixelsToTwips;
using platform::twipsToPixels;

constexpr int kDesignWidthTwips = 9135;
constexpr int kDesignHeightTwips = 6930;
constexpr int kRowHeightTwips = 330;
constexpr int kFirstRowTop = 560;
constexpr int kSecondRowTop = 1040;
constexpr int kResultTop = 1480;
constexpr int kPageLeft = 150;
constexpr int kPageTop = 2040;
constexpr int kPageWidth = kDesignWidthTwips - 2 * kPageLeft;
constexpr int kPageHeight = 4700;
constexpr int kPhoneticLeft = 300;
constexpr int kResultGap = 200;
constexpr int kHistoryButtonTwips = 300;
const QColor kWindowColour(236, 244, 252);
const QColor kShapeColour(125, 166, 255);
const QColor kPhoneticColour(0xFF, 0x80, 0x00);
const QColor kResultColour(0x00, 0x80, 0x00);

// A thin frame drawn around a row's box (the window's shapes).
class Shape : public QWidget
{
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(kShapeColour);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

Shape* shapeAround(QWidget* parent, QWidget* box)
{
    auto* shape = new Shape(parent);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setGeometry(box->geometry().adjusted(-2, -2, 2, 2));
    shape->lower();
    return shape;
}

QLineEdit* rowBox(QWidget* parent, const QString& toolTip)
{
    auto* box = new QLineEdit(parent);
    box->setFont(songFont(10.5));
    box->setFrame(false);
    box->setToolTip(controls::plainToolTip(toolTip));
    return box;
}

PictureButton* commandButton(QWidget* parent, const QString& caption, int left, int top, int width)
{
    auto* button = new PictureButton(parent);
    button->setCaption(caption);
    button->setFont(songFont(9.75));
    placeTwips(button, left, top, width, kRowHeightTwips);
    return button;
}

} // namespace

DictionaryWindow::DictionaryWindow()
    : QWidget(nullptr, Qt::Tool),
      m_programFolder(program::appFolder.isEmpty() ? platform::appFolder() : program::appFolder),
      m_phoneticFontPath(platform::phoneticFontFile(m_programFolder))
{
    setObjectName(QStringLiteral("DictionaryWindow"));
    setWindowTitle(QStringLiteral("中英文词典"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, kWindowColour);
    resize(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));

    controls::FrameVariant variant;
    variant.maximiseButtons = false;
    m_frame = new controls::ToolWindowFrame(this, variant);
    m_frame->Label1()->setText(QStringLiteral("中英文词典"));
    buildRows();
    buildResults();
    buildHistories();

    connect(m_frame->cmdB01(), &PictureButton::Click, this, [this] {
        showMinimized();
        program::dictOpenedFromWordList = false;
    });
    connect(m_frame->cmdB03(), &PictureButton::Click, this, &QWidget::hide);
    // Alt then F4 and the window manager's close take the close button's way, so rows, results and histories
    // are not lost to a stray key.
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this, &QWidget::hide);
    m_frame->setContentLayout([this] {
        layoutWindow();
        // A resize back from the task bar puts the window on top again.
        raise();
    });

    platform::runGuardedSteps(
        [&] {
            const QString family = platform::addPrivateFont(m_phoneticFontPath);
            m_phoneticFontAdded = !family.isEmpty();
            if (m_phoneticFontAdded) {
                QFont font = stLabel4->font();
                font.setFamily(family);
                stLabel4->setFont(font);
            }
        },
        [&] { myweb->setUrl(QUrl(QStringLiteral("about:blank"))); }, [&] { layoutWindow(); },
        [&] {
            m_frame->placeAtLoad();
            show();
        });
}

DictionaryWindow::~DictionaryWindow()
{
    platform::runGuardedSteps(
        [&] {
            if (m_phoneticFontAdded)
                platform::removePrivateFont(m_phoneticFontPath);
        },
        [] { program::dictOpenedFromWordList = false; },
        [&] { stLabel4->setFont(songFont(stLabel4->font().pointSizeF())); },
        [] { program::dictWindowState.clear(); });
}

void DictionaryWindow::buildRows()
{
    stLabel1 = controls::plainLabel(this, QStringLiteral("鼠标英文："));
    stLabel1->setFont(songFont(10.5));
    placeTwips(stLabel1, 200, kFirstRowTop + 30, 1050, kRowHeightTwips);
    StText3 = rowBox(this, QStringLiteral("回车查单词的简析"));
    placeTwips(StText3, 1250, kFirstRowTop, 1500, kRowHeightTwips);
    StText1 = rowBox(this, QStringLiteral("回车查英文例句"));
    StText1->setText(QStringLiteral("book"));
    placeTwips(StText1, 2850, kFirstRowTop, 1900, kRowHeightTwips);
    StCommand3 = commandButton(this, QStringLiteral("英文例句"), 5800, kFirstRowTop, 1100);
    Check2 = new QCheckBox(QStringLiteral("忽略大小写"), this);
    Check2->setChecked(true);
    Check2->setFont(songFont(9.75));
    placeTwips(Check2, 7000, kFirstRowTop, 1900, kRowHeightTwips);

    stLabel2 = controls::plainLabel(this, QStringLiteral("拖选文本："));
    stLabel2->setFont(songFont(10.5));
    placeTwips(stLabel2, 200, kSecondRowTop + 30, 1050, kRowHeightTwips);
    StText2 = rowBox(this, QStringLiteral("回车查(简明拼音或英文词组解析)"));
    placeTwips(StText2, 1250, kSecondRowTop, 3500, kRowHeightTwips);
    StCommand7 = commandButton(this, QStringLiteral("汉语词典"), 5800, kSecondRowTop, 1100);
    speakerButton = commandButton(this, QString(), 7000, kSecondRowTop, 450);
    speech::giveSpeakerPictures(speakerButton);
    speakerButton->setToolTip(QStringLiteral("朗读"));
    Check1 = new QCheckBox(QStringLiteral("自动"), this);
    Check1->setChecked(true);
    Check1->setFont(songFont(9.75));
    placeTwips(Check1, 7500, kSecondRowTop, 750, kRowHeightTwips);
    findButton = commandButton(this, QStringLiteral("查找 "), 8250, kSecondRowTop, 700);

    m_shape1 = shapeAround(this, StText3);
    m_shape4 = shapeAround(this, StText1);
    m_shape2 = shapeAround(this, StText2);

    for (QLineEdit* row : {StText1, StText2, StText3})
        row->installEventFilter(this);
    connect(StText1, &QLineEdit::returnPressed, this, &DictionaryWindow::searchSentencesInDict);
    connect(StText2, &QLineEdit::returnPressed, this, &DictionaryWindow::onSelectionRowEnter);
    connect(StText3, &QLineEdit::returnPressed, this,
            [this] { runSharedLookup(&DictionaryWindow::lookupEnglishInDict); });
    connect(StText2, &QLineEdit::textChanged, this, &DictionaryWindow::onSelectionRowChanged);
    connect(StText3, &QLineEdit::textChanged, this, &DictionaryWindow::onMouseWordRowChanged);
    connect(Check2, &QCheckBox::clicked, this, [this] { StText3->setFocus(); });
    connect(StCommand3, &PictureButton::Click, this, &DictionaryWindow::searchSentencesInDict);
    connect(StCommand7, &PictureButton::Click, this, &DictionaryWindow::lookupSelectionInDict);
    connect(findButton, &PictureButton::Click, this, &DictionaryWindow::openFindDialog);
    connect(speakerButton, &PictureButton::Click, this, &DictionaryWindow::speakRows);
    for (PictureButton* button : {StCommand3, StCommand7, findButton})
        connect(button, &PictureButton::LostFocus, button, [button] { button->setChangePic(0); });
}

void DictionaryWindow::buildResults()
{
    stLabel4 = controls::plainLabel(this, QStringLiteral("_"));
    stLabel4->setFont(songFont(15));
    setColour(stLabel4, QPalette::WindowText, kPhoneticColour);
    stLabel4->move(twipsToPixels(kPhoneticLeft), twipsToPixels(kResultTop));
    stLabel4->adjustSize();

    stLabel3 = controls::plainLabel(this, QStringLiteral(" "));
    stLabel3->setFont(songFont(18));
    setColour(stLabel3, QPalette::WindowText, kResultColour);
    stLabel3->setAttribute(Qt::WA_TranslucentBackground);

    stPicture1 = new QWidget(this);
    placeTwips(stPicture1, kPageLeft, kPageTop, kPageWidth, kPageHeight);
    auto* Shape62 = new Shape(this);
    Shape62->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(Shape62, kPageLeft - 10, kPageTop - 20, kPageWidth + 25, kPageHeight + 30);
    Shape62->lower();
    myweb = new lookup::DictView(m_programFolder, stPicture1);
    myweb->setNavigationFilter([this](const QUrl& url) {
        platform::runGuarded([&] {
            if (lookup::navigationSetsLock(url))
                navigationLocked = true;
        });
        return !navigationLocked;
    });
    connect(myweb, &lookup::DictView::pageReport, this, &DictionaryWindow::dictPageReport);
    placeResult(ResultPlace::AfterPhonetic);
}

void DictionaryWindow::buildHistories()
{
    // A row's history: its list, back and forward buttons on a grey strip at the row's right end, and the
    // drop-down panel (a list) that opens under the row's frame.
    auto historyRow = [this](QLineEdit* row, int top, QWidget* shape) {
        auto* strip = new QWidget(this);
        strip->setAutoFillBackground(true);
        setColour(strip, QPalette::Window, QColor(192, 192, 192));
        placeTwips(strip, 4800, top, 3 * kHistoryButtonTwips, kRowHeightTwips);
        PictureButton* buttons[3];
        const QString glyphs[3] = {QStringLiteral("▼"), QStringLiteral("◀"), QStringLiteral("▶")};
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new PictureButton(strip);
            buttons[i]->setCaption(glyphs[i]);
            buttons[i]->setFont(songFont(9));
            placeTwips(buttons[i], i * kHistoryButtonTwips, 0, kHistoryButtonTwips, kRowHeightTwips);
        }
        auto* panel = new QWidget(this);
        panel->setAutoFillBackground(true);
        placeTwips(panel, 0, 0, 1900, 1800);
        auto* list = new QListWidget(panel);
        list->setFont(songFont(10.5));
        return new lookup::DictHistoryRow({row, buttons[0], buttons[1], buttons[2], panel, list, shape},
                                          this);
    };

    historyA = historyRow(StText1, kFirstRowTop, m_shape4);
    connect(historyA->list(), &QListWidget::itemDoubleClicked, this, [this] {
        historyA->hidePanel();
        StText1->setFocus();
    });
    historyB = historyRow(StText2, kSecondRowTop, m_shape2);
    // The selection row's entry replaces the mouse word and becomes the word the lookups read.
    historyB->setRowWriter([this](const QString& entry) {
        if (!StText3->text().isEmpty())
            StText3->clear();
        StText2->setText(entry);
        lookupWord = StText2->text();
    });
    historyA->setOtherRow(historyB);
    historyB->setOtherRow(historyA);
}

void DictionaryWindow::layoutWindow()
{
    const int pageLeft = pixelsToTwips(stPicture1->x());
    const int pageWidth = pixelsToTwips(stPicture1->width());
    const int width = 2 * pageLeft + pageWidth;
    if (pixelsToTwips(this->width()) != width)
        resize(twipsToPixels(width), this->height());
    const int edge = twipsToPixels(25);
    myweb->setGeometry(-edge, -edge, stPicture1->width() + edge, stPicture1->height() + edge);
}

void DictionaryWindow::placeResult(ResultPlace place)
{
    // The explanation starts right of the phonetic transcription; the pinyin, which has none, at the page's
    // edge.
    const bool afterPhonetic = place == ResultPlace::AfterPhonetic;
    const int left =
        afterPhonetic ? stLabel4->x() + stLabel4->width() + twipsToPixels(kResultGap) : stPicture1->x();
    const int width = std::max(0, (afterPhonetic ? myweb->width() : stPicture1->width()) - left);
    stLabel3->setGeometry(left, twipsToPixels(kResultTop) - 4, width, stLabel3->sizeHint().height());
}

void DictionaryWindow::setResult(const QString& explanation)
{
    stLabel3->setText(explanation);
    stLabel3->setToolTip(controls::plainToolTip(explanation));
}

void DictionaryWindow::speakRows()
{
    platform::runGuarded(
        [&] { lookup::speakRows(lookup::dictionaryVoices, StText2->text(), StText3->text()); });
}

void DictionaryWindow::onSelectionRowChanged(const QString& text)
{
    const bool dotted = text.startsWith(u'.');
    if (!dotted && Check1->isChecked() && !m_dotStripped)
        speakRows();
    if (dotted && text.size() > 1) {
        // Runs this handler again for the shortened text while dotStripped still holds its old value.
        StText2->setText(text.mid(1));
        m_dotStripped = true;
    } else {
        m_dotStripped = false;
    }
}

void DictionaryWindow::onMouseWordRowChanged(const QString& text)
{
    if (lookup::holdsToneMark(text))
        return;
    if (Check1->isChecked() && !text.trimmed().isEmpty())
        speakRows();
}

void DictionaryWindow::onSelectionRowEnter()
{
    const QString row = StText2->text();
    if (row.isEmpty())
        return;
    if (lookup::startsAsChinese(row))
        runSharedLookup(&DictionaryWindow::lookupPinyinInDict);
    else
        runSharedLookup(&DictionaryWindow::lookupEnglishInDict);
}

void DictionaryWindow::openFindDialog()
{
    platform::runGuardedSteps([&] { findButton->setChangePic(-1); }, [&] { myweb->setFocus(); },
                              [&] { myweb->showFindBar(); }, [&] { navigationLocked = false; });
}

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == StText2 || watched == StText3)) {
        // The lookups read the row's text as it stood before the key.
        lookupWord = static_cast<QLineEdit*>(watched)->text();
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == StText1)
            historyA->hidePanel();
        else if (watched == StText2)
            historyB->hidePanel();
    }
    return QWidget::eventFilter(watched, event);
}
