/*
 * Ties a QueryHistory to one search row's widgets. The back and forward buttons and the list call
 * into the history and then write the entry it returns into the query box and its mirror. An event
 * filter turns left presses and releases on the arrow label into placing the list panel, then
 * toggling and refilling it. The same filter closes the list when the focus enters the query box.
 * The button states follow the history after every call that can move it, and rows paired with
 * setOtherRow never have both lists open.
 */
#include "wordlists/history_row.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
#include "controls/picture_shades.h"
#include "controls/plain_text.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace wordlists
{

namespace
{

using controls::PictureSlot;
using platform::pixelsToTwips;
using platform::twipsToPixels;

/// A button picture with an arrow pointing left or right drawn over it.
QImage arrowButtonPicture(PictureSlot slot, bool pointsLeft)
{
    QImage picture = controls::buttonPicture(slot);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(controls::shadesFor(slot).mark);
    const qreal w = picture.width();
    const qreal h = picture.height();
    // The triangle's tip and back sit at fixed fractions of the width, mirrored by pointsLeft; for
    // a 40-pixel-wide picture pointing left, the tip is at x 11.2 and the back edge at x 28, from
    // 32% to 68% of the height.
    const qreal tip = pointsLeft ? w * 0.28 : w * 0.72;
    const qreal back = pointsLeft ? w * 0.70 : w * 0.30;
    painter.drawPolygon(QPolygonF{QPointF(tip, h / 2), QPointF(back, h * 0.32), QPointF(back, h * 0.68)});
    return picture;
}

// The empty caption leaves only the drawn arrow on the button.
controls::PictureButton* makeArrowButton(QWidget* window, bool pointsLeft)
{
    auto* button = new controls::PictureButton(window);
    button->setPressedPicture(arrowButtonPicture(PictureSlot::Pressed, pointsLeft));
    button->setHoverPicture(arrowButtonPicture(PictureSlot::Hover, pointsLeft));
    button->setFocusPicture(arrowButtonPicture(PictureSlot::Focus, pointsLeft));
    button->setNormalPicture(arrowButtonPicture(PictureSlot::Normal, pointsLeft));
    button->setCaption(QString());
    return button;
}

QPixmap dropArrowPicture(PictureSlot slot)
{
    return QPixmap::fromImage(controls::scrollPicture(controls::ScrollPicture::DownArrow, slot));
}

} // namespace

HistoryRow::HistoryRow(QWidget* window, QComboBox* queryBox, QWidget* rowFrame, QLineEdit* mirror)
    : QObject(window), m_window(window), m_queryBox(queryBox), m_rowFrame(rowFrame), m_mirror(mirror),
      m_back(makeArrowButton(window, true)), m_forward(makeArrowButton(window, false)),
      m_arrow(controls::plainLabel(window)), m_listPanel(new QWidget(window)),
      m_list(new QListWidget(m_listPanel))
{
    // Both buttons stay disabled until syncButtons reads the history, which first happens after a
    // pushQuery or a walk.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &controls::PictureButton::clicked, this, &HistoryRow::historyBack);
    connect(m_forward, &controls::PictureButton::clicked, this, &HistoryRow::historyForward);

    m_arrow->setPixmap(dropArrowPicture(PictureSlot::Normal));
    m_arrow->setScaledContents(true);
    // A QLabel sends no click signal, so eventFilter turns the arrow's mouse presses and releases
    // into arrowPressed and arrowReleased.
    m_arrow->installEventFilter(this);

    m_listPanel->hide();
    m_listPanel->setAutoFillBackground(true);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pickHistoryItem(m_list->row(item)); });
    // The mirror takes the focus last, so it ends up focused whenever it exists.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        pickHistoryItem(m_list->row(item));
        closeList();
        m_queryBox->setFocus();
        if (m_mirror)
            m_mirror->setFocus();
    });
    // The focus entering the query box closes the row's list.
    (m_mirror ? static_cast<QWidget*>(m_mirror) : m_queryBox)->installEventFilter(this);
    // Without a mirror, the focus can land in an editable combo's own line edit rather than the
    // combo, so that widget is watched too; a non-editable combo has no line edit.
    if (!m_mirror && m_queryBox->lineEdit())
        m_queryBox->lineEdit()->installEventFilter(this);
}

void HistoryRow::pushQuery(const QString& text)
{
    m_history.pushQuery(text);
    syncButtons();
}

void HistoryRow::historyBack()
{
    // When there is nothing to go back to, the box keeps its text, but the buttons are still
    // synced.
    if (const std::optional<QString> entry = m_history.historyBack())
        showEntry(*entry);
    syncButtons();
}

void HistoryRow::historyForward()
{
    if (const std::optional<QString> entry = m_history.historyForward())
        showEntry(*entry);
    syncButtons();
}

void HistoryRow::arrowPressed()
{
    m_arrow->setPixmap(dropArrowPicture(PictureSlot::Pressed));
    const QRect frame = m_rowFrame->geometry();
    // The panel sits just below the row frame, 30 twips further left, 60 twips wider and 2400
    // twips tall; the list is shifted 10 twips up and left inside it. The press only places the
    // panel, and the release shows it.
    const int panelHeight = twipsToPixels(2400);
    m_listPanel->setGeometry(frame.x() - twipsToPixels(30), frame.bottom() + 1,
                             frame.width() + twipsToPixels(60), panelHeight);
    m_list->setGeometry(-twipsToPixels(10), -twipsToPixels(10), m_listPanel->width(), m_listPanel->height());
    m_listPanel->resize(m_listPanel->width(), m_list->height());
}

void HistoryRow::arrowReleased()
{
    m_arrow->setPixmap(dropArrowPicture(PictureSlot::Normal));
    // A release while the list is open only closes it, although eventFilter still refills it
    // afterwards.
    if (m_listPanel->isVisible()) {
        m_listPanel->hide();
        return;
    }
    m_listPanel->show();
    m_listPanel->raise();
    // Opening this list closes the paired row's list.
    if (m_other)
        m_other->closeList();
    m_list->setFocus();
}

void HistoryRow::refillList()
{
    m_list->clear();
    const QString text = m_queryBox->currentText();
    // Clearing the combo also clears its edit text, so the text is saved first and put back after
    // the refill. The list and the combo get the same items in the same order, so a list row is
    // also a valid combo index for pickHistoryItem.
    m_queryBox->clear();
    const QStringList items = m_history.listItems();
    m_list->addItems(items);
    m_queryBox->addItems(items);
    m_queryBox->setEditText(text);
    syncFont();
}

void HistoryRow::pickHistoryItem(int row)
{
    // The history rejects a row it has no entry for, and then nothing changes.
    const std::optional<QString> entry = m_history.pickHistoryItem(row);
    if (!entry)
        return;
    m_queryBox->setCurrentIndex(row);
    showEntry(*entry);
    syncButtons();
}

void HistoryRow::closeList()
{
    m_listPanel->hide();
}

bool HistoryRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_arrow) {
        const bool press = event->type() == QEvent::MouseButtonPress;
        const bool release = event->type() == QEvent::MouseButtonRelease;
        // The cast to QMouseEvent only runs for press or release events, because of the
        // short-circuit.
        const bool leftButton =
            (press || release) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (press && leftButton) {
            arrowPressed();
            return true;
        }
        if (release && leftButton) {
            arrowReleased();
            refillList();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        closeList();
    }
    return QObject::eventFilter(watched, event);
}

void HistoryRow::showEntry(const QString& text)
{
    m_queryBox->setEditText(text);
    if (m_mirror)
        m_mirror->setText(text);
}

void HistoryRow::syncButtons()
{
    m_back->setEnabled(m_history.backEnabled());
    m_forward->setEnabled(m_history.forwardEnabled());
}

// Runs on every refill, so a font set on the query box later reaches the list the next time it
// opens.
void HistoryRow::syncFont()
{
    // The list shows its entries in the query box's font, so the phonetic list draws symbols.
    m_list->setFont(m_queryBox->font());
}

} // namespace wordlists
