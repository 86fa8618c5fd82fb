/*
 * A floating, frameless tool window for finding words in the reader's page. It paints its own
 * panel and lays out a text box, two tick options and five command buttons at twip positions, then
 * hands each request to the loader or the view. Find next stores the word in program state and
 * presses the loader's in-page find button; when the page then reports "...", the box asks the
 * page where the selection lies and moves out of its way. A full-text search waits until the
 * loader has read the whole document, then marks the shown page or searches a reopened copy. The
 * count label also follows every count of marks the view reports.
 */
#include "reader/find_box.h"

#include "controls/fitted_font.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/twips_place.h"
#include "platform/program_state.h"
#include "platform/system_move.h"
#include "platform/twips.h"
#include "reader/find_box_place.h"
#include "reader/full_text_search.h"
#include "reader/page_lines.h"
#include "reader/reader_view.h"
#include "reader/text_loader.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWindow>

namespace reader
{

namespace
{

using controls::placeTwips;
using platform::twipsToPixels;

// The two values an option keeps in its unticked picture's hostText; on() compares with vTrue
// only, so any other text reads as off.
const QString vTrue = QStringLiteral("vTrue");
const QString vFalse = QStringLiteral("vFalse");
// showCount() appends the number to this caption, so the label reads, for example, the caption
// followed by "12".
const QString countCaption = QStringLiteral("全文数量：");

// The box's background: a soft green panel with a darker frame, in place of a picture file.
class FindBoxPicture : public QWidget
{
  public:
    using QWidget::QWidget;

  protected:
    // The gradient runs from the top edge to the bottom. The frame is drawn one pixel inside the
    // widget's edges, so the two-pixel pen falls within the widget.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, QColor(236, 248, 240));
        fill.setColorAt(1, QColor(204, 236, 214));
        painter.fillRect(rect(), fill);
        painter.setPen(QPen(QColor(96, 144, 112), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }

    // The box has no title strip; a press anywhere on its picture drags it, and a release ends the drag.
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button starts a system move of the top-level window, but a release of any
        // button ends it.
        if (event->button() == Qt::LeftButton)
            m_move.start(window()->windowHandle());
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_move.released(); }

  private:
    platform::SystemMove m_move;
};

// The box is 195 twips square on white, with a one-pixel frame at half-pixel offsets so that
// antialiasing draws it sharp. The tick's points are fractions of the side: with a side of 13
// pixels they are (2.6, 6.5), (5.46, 9.75) and (10.4, 3.25).
QImage optionPicture(bool ticked)
{
    const int side = twipsToPixels(195);
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(64, 96, 64), 1));
    painter.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
    if (ticked) {
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.drawPolyline(QPolygonF({QPointF(side * 0.2, side * 0.5), QPointF(side * 0.42, side * 0.75),
                                        QPointF(side * 0.8, side * 0.25)}));
    }
    return picture;
}

// One picture serves every state, so the button never changes on hover, press or focus; an option
// changes its look only by swapping which of its two buttons is visible.
controls::PictureButton* optionButton(QWidget* parent, bool ticked, int left, int top)
{
    auto* button = new controls::PictureButton(parent);
    const QImage picture = optionPicture(ticked);
    button->setNormalPicture(picture);
    button->setHoverPicture(picture);
    button->setPressedPicture(picture);
    button->setFocusPicture(picture);
    button->setCaption(QString());
    placeTwips(button, left, top, 195, 195);
    return button;
}

// Every command button is 345 twips high. The caption's font and its point size are both set to
// the same 9.75 points.
controls::PictureButton* commandButton(QWidget* parent, const QString& caption, const QColor& colour,
                                       int left, int top, int width)
{
    auto* button = new controls::PictureButton(parent);
    button->setCaption(caption);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9.75);
    button->setCaptionFont(font);
    button->setCaptionPointSize(9.75f);
    button->setCaptionColour(colour);
    placeTwips(button, left, top, width, 345);
    return button;
}

// Places the label in `box`, with its font made smaller until its text fits there whole.
void fitLabel(QLabel* label, const QRect& box)
{
    // The band beside an option's tick box is narrow: its label may go down to six points.
    label->setFont(controls::fontFitting(label->font(), {label->text()}, box.size(), 6));
    label->setGeometry(box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// A label that acts as its option's switch.
class OptionLabel : public QLabel
{
  public:
    // Grey text on light green. A press of any mouse button runs the given action at once, without
    // waiting for a release.
    OptionLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), m_onClick(std::move(onClick))
    {
        setStyleSheet(QStringLiteral("color: rgb(128, 128, 128); background: rgb(192, 255, 192);"));
        QFont labelFont(QStringLiteral("宋体"));
        labelFont.setPointSizeF(9);
        setFont(labelFont);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override { m_onClick(); }

  private:
    std::function<void()> m_onClick;
};

} // namespace

// An option is two pictures at one place: the first, unticked, holds the value in its hostText.
struct FindBox::Controls {
    // Both buttons of an option stay at one place, and only one of them is visible at a time.
    struct Option {
        controls::PictureButton* unticked; // shown while the option is off
        controls::PictureButton* ticked;   // shown while the option is on

        bool on() const { return unticked->hostText == vTrue; }
        // The ticked button is moved onto the unticked one first, so the two stay together even if
        // only the unticked one has been placed. The value lives in hostText, which on() reads
        // back.
        void set(bool value)
        {
            ticked->move(unticked->pos());
            unticked->hostText = value ? vTrue : vFalse;
            unticked->setVisible(!value);
            ticked->setVisible(value);
        }
    };
    Option caseOption;
    Option wholeWordOption;
};

// Every place and size is in twips. The window takes the size of its 5820 by 2280 twip picture,
// which is the parent of every control.
FindBox::FindBox(TextLoader& loader, ReaderView& view, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_controls(new Controls), m_loader(loader), m_view(view)
{
    setObjectName(QStringLiteral("FindBox"));
    auto* picture = new FindBoxPicture(this);
    picture->setObjectName(QStringLiteral("findBoxPicture"));
    placeTwips(picture, 0, 0, 5820, 2280);
    resize(picture->size());

    findTextBox = new QLineEdit(picture);
    QFont textFont(QStringLiteral("宋体"));
    textFont.setPointSizeF(14.25);
    findTextBox->setFont(textFont);
    findTextBox->setFrame(false);
    findTextBox->setStyleSheet(QStringLiteral("background: white;"));
    placeTwips(findTextBox, 1350, 330, 3975, 285);
    // Keeps the box no shorter than its 14.25-point font needs, even if 285 twips comes out
    // smaller.
    findTextBox->setMinimumHeight(findTextBox->sizeHint().height());

    auto* findCaption = controls::plainLabel(picture, QStringLiteral("查找内容："));
    placeTwips(findCaption, 390, 450);
    // Only the caption's top is moved, to centre it on the text box's middle.
    findCaption->move(findCaption->x(),
                      findTextBox->geometry().center().y() - findCaption->sizeHint().height() / 2);

    countLabel = controls::plainLabel(picture, countCaption);
    countLabel->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128); background: transparent;"));
    placeTwips(countLabel, 4140, 1110);
    countLabel->setMinimumWidth(twipsToPixels(1600));

    findNextButton =
        commandButton(picture, QStringLiteral("查下一个 "), QColor(64, 64, 64), 1320, 1020, 1290);
    restartButton =
        commandButton(picture, QStringLiteral("重新开始>> "), QColor(128, 128, 128), 2730, 1020, 1155);
    restartButton->setCaptionPointSize(9);
    findAllButton = commandButton(picture, QStringLiteral("全文查找 "), QColor(0, 128, 0), 1290, 1650, 1290);
    clearMarksButton =
        commandButton(picture, QStringLiteral("清除标志 "), QColor(0, 128, 0), 2700, 1650, 1290);
    exitButton = commandButton(picture, QStringLiteral("退  出"), QColor(255, 128, 128), 4080, 1650, 1290);

    // Each option is made off; clicking whichever button is showing flips it. The lambdas keep
    // pointers into m_controls, which lives until the destructor, as the connections do.
    m_controls->caseOption = {optionButton(picture, false, 300, 1500),
                              optionButton(picture, true, 300, 1500)};
    m_controls->wholeWordOption = {optionButton(picture, false, 300, 1770),
                                   optionButton(picture, true, 300, 1770)};
    for (Controls::Option* option : {&m_controls->caseOption, &m_controls->wholeWordOption}) {
        option->set(false);
        connect(option->unticked, &controls::PictureButton::clicked, this, [option] { option->set(true); });
        connect(option->ticked, &controls::PictureButton::clicked, this, [option] { option->set(false); });
    }
    auto* caseLabel = new OptionLabel(QStringLiteral("分大小写"), picture,
                                      [this] { m_controls->caseOption.set(!m_controls->caseOption.on()); });
    auto* wholeWordLabel = new OptionLabel(QStringLiteral("全字匹配:"), picture, [this] {
        m_controls->wholeWordOption.set(!m_controls->wholeWordOption.on());
    });
    // Each label keeps to the band between its option's tick box and the next row or the buttons.
    const int labelRight = findAllButton->x() - twipsToPixels(30);
    // Each label runs from 540 twips to labelRight, and its height is the gap to the next row:
    // 1500 to 1770 twips, then 1770 to 2040.
    fitLabel(caseLabel, QRect(twipsToPixels(540), twipsToPixels(1500), labelRight - twipsToPixels(540),
                              twipsToPixels(1770 - 1500)));
    fitLabel(wholeWordLabel, QRect(twipsToPixels(540), twipsToPixels(1770), labelRight - twipsToPixels(540),
                                   twipsToPixels(2040 - 1770)));

    connect(findNextButton, &controls::PictureButton::clicked, this, &FindBox::findNext);
    // Restart only reloads the view. Clear marks presses the loader's re-render button, which
    // writes the page again.
    connect(restartButton, &controls::PictureButton::clicked, this, [this] { m_view.reload(); });
    connect(findAllButton, &controls::PictureButton::clicked, this, &FindBox::findFullText);
    connect(clearMarksButton, &controls::PictureButton::clicked, this,
            [this] { m_loader.reRenderButton.press(); });
    connect(exitButton, &controls::PictureButton::clicked, this, &QWidget::hide);
    connect(&m_view, &ReaderView::marksCounted, this, &FindBox::showCount);

    // The box opens holding the program's current lookup text.
    findTextBox->setText(platform::program::lookupText);

    // The page says "..." once find next has selected a match.
    connect(&m_view, &ReaderView::pageReport, this, [this](const QString& title) {
        if (title == QLatin1String("...") && isVisible())
            stepAsideFromMatch();
    });
}

FindBox::~FindBox()
{
    delete m_controls;
}

bool FindBox::caseOptionOn() const
{
    return m_controls->caseOption.on();
}

bool FindBox::wholeWordOptionOn() const
{
    return m_controls->wholeWordOption.on();
}

void FindBox::setOptions(bool caseSensitive, bool wholeWord)
{
    m_controls->caseOption.set(caseSensitive);
    m_controls->wholeWordOption.set(wholeWord);
}

void FindBox::findNext()
{
    // The word is stored even when it is empty, but an empty word presses nothing.
    platform::program::pageFindText = findTextBox->text();
    if (!platform::program::pageFindText.isEmpty())
        m_loader.findInPageButton.press();
}

// The script returns an empty array when nothing is selected or the selection is collapsed. The
// page's numbers are scaled by the view's zoom factor before being mapped to the screen. The
// callback runs later, so it first checks that the box still exists, is still shown and got all
// four edges.
void FindBox::stepAsideFromMatch()
{
    // Asked in the program's own world, which the page's scripts cannot change.
    static const QString selectionBox = QStringLiteral(
        "(function () { const s = window.getSelection(); if (!s.rangeCount || s.isCollapsed) return [];"
        " const r = s.getRangeAt(0).getBoundingClientRect();"
        " return [r.left, r.top, r.right, r.bottom]; })()");
    const QPointer<FindBox> box(this);
    const auto onScreen = [this](const QVariant& x, const QVariant& y) {
        return m_view.mapToGlobal(QPointF(x.toReal(), y.toReal()) * m_view.zoomFactor()).toPoint();
    };
    m_view.page()->runJavaScript(
        selectionBox, QWebEngineScript::ApplicationWorld, [box, onScreen](const QVariant& result) {
            const QVariantList edges = result.toList();
            if (!box || !box->isVisible() || edges.size() != 4)
                return;
            box->moveClearOf(QRect(onScreen(edges[0], edges[1]), onScreen(edges[2], edges[3])));
        });
}

void FindBox::moveClearOf(const QRect& match)
{
    // With no screen, the box's own frame stands as the area it must stay in.
    const QRect area = screen() ? screen()->availableGeometry() : frameGeometry();
    // Keeps 150 twips between the box and the match.
    move(findBoxPlaceClearOf(frameGeometry(), match, area, twipsToPixels(150)));
}

void FindBox::findFullText()
{
    // The options go into program state before the wait, so the settings the search uses are also
    // kept for the program.
    platform::program::findCaseSensitive = caseOptionOn();
    platform::program::findWholeWord = wholeWordOptionOn();
    // Taken now: the learner may change the box while the document is still being read.
    const QString word = findTextBox->text();
    const bool caseSensitive = platform::program::findCaseSensitive;
    const bool wholeWord = platform::program::findWholeWord;
    // The QPointer lets the search be skipped if the box is destroyed before the document has been
    // read.
    m_loader.afterWholeTextRead([box = QPointer(this), word, caseSensitive, wholeWord] {
        if (box)
            box->runFullTextSearch(word, caseSensitive, wholeWord);
    });
}

void FindBox::runFullTextSearch(const QString& word, bool caseSensitive, bool wholeWord)
{
    // The page marks the document it holds; any other document is read again and written marked.
    if (m_loader.markShownDocument(platform::program::currentDocumentPath, word, caseSensitive, wholeWord))
        return;
    // An empty path gives no result, so the search is skipped. Otherwise the reopened document is
    // dereferenced without a check.
    const std::optional<FullTextResult> result =
        platform::program::currentDocumentPath.isEmpty()
            ? std::nullopt
            : searchFullText(*m_loader.reopen(platform::program::currentDocumentPath),
                             isCourseFile(platform::program::currentDocumentPath), word, caseSensitive,
                             wholeWord);
    // A document that cannot be read again leaves the page and the count as they were.
    if (result) {
        // The result content is held in program state only while the full-text page button is
        // pressed, and cleared afterwards.
        platform::program::fullTextResult = result->content;
        m_loader.fullTextPageButton.press();
        showCount(result->count);
        platform::program::fullTextResult.clear();
    }
}

void FindBox::showCount(int count)
{
    countLabel->setText(countCaption + QString::number(count));
    // After each count is shown, the program's highlight count is set back to zero.
    platform::program::highlightCount = 0;
}

} // namespace reader
