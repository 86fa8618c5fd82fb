#pragma once
// One input row of the dictionary window with its QueryHistory: the list, back and forward buttons on the
// row's strip and the drop-down panel that opens under the row's frame.

#include "dictionary/query_history.h"

#include <QObject>

#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace controls
{
class PictureButton;
}

namespace dictionary
{

class DictHistoryRow : public QObject
{
    Q_OBJECT
  public:
    struct Controls {
        QLineEdit* row;
        controls::PictureButton* listButton;
        controls::PictureButton* backButton;
        controls::PictureButton* forwardButton;
        QWidget* panel;    // the drop-down panel, hidden at start
        QListWidget* list; // the history's entries in the panel
        QWidget* shape;    // the row's frame the panel opens under
    };

    DictHistoryRow(const Controls& controls, QObject* parent);

    /// The other row's history, whose panel closes when this one opens.
    void setOtherRow(DictHistoryRow* other) { m_other = other; }
    /// How back and forward write an entry into the row (the selection row does more than setText).
    void setRowWriter(std::function<void(const QString&)> writer) { m_writeRow = std::move(writer); }

    const QueryHistory& history() const { return m_history; }
    QListWidget* list() const { return m_controls.list; }

    void pushQuery(const QString& text);
    void historyBack();
    void historyForward();
    void showHistoryList();
    void pickHistoryItem(int index);
    void hidePanel();

  private:
    void showButtonStates();

    Controls m_controls;
    QueryHistory m_history;
    DictHistoryRow* m_other = nullptr;
    std::function<void(const QString&)> m_writeRow;
};

} // namespace dictionary
