/*
 * Drives one row's history from the UI: the list, back and forward buttons call into QueryHistory,
 * then enable back and forward by its state and write any entry it returns into the row. The
 * drop-down panel lists the entries and closes the other row's panel when it opens.
 */
#include "dictionary/dict_history_row.h"

#include "controls/picture_button.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QListWidget>

namespace dictionary
{

namespace
{

constexpr int kLit = -1;
constexpr int kNormal = 0;

} // namespace

// Back and forward write with setText until setRowWriter replaces the writer.
DictHistoryRow::DictHistoryRow(const Controls& controls, QObject* parent)
    : QObject(parent), m_controls(controls),
      m_writeRow([row = controls.row](const QString& text) { row->setText(text); })
{
    using controls::PictureButton;
    connect(m_controls.listButton, &PictureButton::clicked, this, &DictHistoryRow::showHistoryList);
    connect(m_controls.backButton, &PictureButton::clicked, this, &DictHistoryRow::historyBack);
    connect(m_controls.forwardButton, &PictureButton::clicked, this, &DictHistoryRow::historyForward);
    // A button that its click lit returns to normal when it loses focus.
    for (PictureButton* button : {m_controls.listButton, m_controls.backButton, m_controls.forwardButton})
        connect(button, &PictureButton::focusLost, button, [button] { button->setLitState(kNormal); });
    // The clicked item's row number is the index the history is asked for.
    connect(m_controls.list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pickHistoryItem(m_controls.list->row(item)); });
    m_controls.panel->hide();
}

void DictHistoryRow::pushQuery(const QString& text)
{
    m_history.pushQuery(text);
    showButtonStates();
}

void DictHistoryRow::historyBack()
{
    m_controls.backButton->setLitState(kLit);
    // The button states are refreshed before the entry is written, whether or not the history
    // moved.
    const std::optional<QString> entry = m_history.historyBack();
    showButtonStates();
    if (entry)
        m_writeRow(*entry);
}

void DictHistoryRow::historyForward()
{
    m_controls.forwardButton->setLitState(kLit);
    const std::optional<QString> entry = m_history.historyForward();
    showButtonStates();
    if (entry)
        m_writeRow(*entry);
}

void DictHistoryRow::showHistoryList()
{
    m_controls.listButton->setLitState(kLit);
    const QRect shape = m_controls.shape->geometry();
    QWidget* panel = m_controls.panel;
    // The panel keeps its own height and opens one pixel below the frame's bottom, as wide as the
    // frame.
    panel->setGeometry(shape.left(), shape.bottom() + 1, shape.width(), panel->height());
    const int edge = platform::twipsToPixels(10);
    // The list is placed edge pixels up and to the left of the panel's origin and made edge pixels
    // larger each way.
    m_controls.list->setGeometry(-edge, -edge, panel->width() + edge, panel->height() + edge);
    // A second click on the list button closes an open panel; the list is refilled either way.
    if (panel->isVisible()) {
        panel->hide();
    } else {
        panel->show();
        panel->raise();
        if (m_other)
            m_other->hidePanel();
        m_controls.list->setFocus();
    }
    m_controls.list->clear();
    m_controls.list->addItems(m_history.listItems());
}

void DictHistoryRow::pickHistoryItem(int index)
{
    // When the history gives no entry for index, the row, buttons and panel stay as they are; a
    // picked entry is written with setText, not with the row writer.
    const std::optional<QString> entry = m_history.pickHistoryItem(index);
    if (!entry)
        return;
    m_controls.row->setText(*entry);
    showButtonStates();
    hidePanel();
    m_controls.row->setFocus();
}

void DictHistoryRow::hidePanel()
{
    m_controls.panel->hide();
}

void DictHistoryRow::showButtonStates()
{
    m_controls.backButton->setEnabled(m_history.backEnabled());
    m_controls.forwardButton->setEnabled(m_history.forwardEnabled());
}

} // namespace dictionary
