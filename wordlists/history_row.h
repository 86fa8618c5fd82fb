#pragma once
// The history of one search row of the word-list window: back and forward buttons and a drop-down list over a
// QueryHistory. Walking or picking only fills the row's query box; it never searches.

#include "dictionary/query_history.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace controls
{
class PictureButton;
}

namespace wordlists
{

class HistoryRow : public QObject
{
    Q_OBJECT
  public:
    /// Builds the row's buttons, arrow and list panel on window. queryBox is the row's combo box, rowFrame
    /// the frame the list drops below; a mirror (the word row's visible box) gets every entry too.
    HistoryRow(QWidget* window, QComboBox* queryBox, QWidget* rowFrame, QLineEdit* mirror = nullptr);

    /// The row whose list closes when this one opens.
    void setOtherRow(HistoryRow* other) { m_other = other; }

    /// Records a search's query and enables back when there is an entry to go back to.
    void pushQuery(const QString& text);
    void historyBack();
    void historyForward();
    /// The arrow's press, release and click: places the list panel, opens or closes it, refills it.
    void arrowPressed();
    void arrowReleased();
    void refillList();
    /// A click on list item row; a double click also closes the list and gives the query box the focus.
    void pickHistoryItem(int row);
    void closeList();

    const dictionary::QueryHistory& history() const { return m_history; }
    controls::PictureButton* backButton() const { return m_back; }
    controls::PictureButton* forwardButton() const { return m_forward; }
    QLabel* arrow() const { return m_arrow; }
    QListWidget* list() const { return m_list; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showEntry(const QString& text);
    void syncButtons();
    void syncFont();

    dictionary::QueryHistory m_history{false};
    QWidget* m_window;
    QComboBox* m_queryBox;
    QWidget* m_rowFrame;
    QLineEdit* m_mirror;
    HistoryRow* m_other = nullptr;
    controls::PictureButton* m_back;
    controls::PictureButton* m_forward;
    QLabel* m_arrow;
    QWidget* m_listPanel;
    QListWidget* m_list;
};

} // namespace wordlists
