#pragma once
// The panes inside the content frame: the side bar with "AB", "-B-", "查" and "录", the content rectangle,
// the splitter the user drags between the book tree's pane and the reader's pane, and the resize rule that
// keeps the splitter inside the window. The numbers come from PaneLayout; this class puts widgets there.

#include "shell/pane_layout.h"

#include <QObject>
#include <functional>

class QWidget;

namespace controls
{
class PictureButton;
}

namespace shell
{

class PaneArea : public QObject
{
  public:
    /// Builds the side bar, splitters and panes in content; closeMenus runs when the side bar asks for it.
    PaneArea(QWidget* content, std::function<void()> closeMenus);

    /// The resize handling's pane steps for the content frame's current size.
    void resize();
    void placeSideBarLines();
    /// Lays the panes out for "AB" or "B" (any case); any other mode changes nothing.
    void layoutPanes(const QString& mode);

    // Side-bar button clicks.
    void showTreeAndReader(); // "AB"
    void showReaderOnly();    // "-B-"
    void toggleDictionary();  // "查"
    void toggleRecorder();    // "录"

    const PaneLayout& layout() const { return layout_; }
    /// "B": the reader pane alone; "AB": the book tree beside it.
    QString paneMode;

    QWidget* sideBarPanel = nullptr;
    controls::PictureButton* treeAndReaderButton = nullptr; // "AB"
    controls::PictureButton* readerOnlyButton = nullptr;    // "-B-"
    controls::PictureButton* dictionaryButton = nullptr;    // "查"
    controls::PictureButton* recorderButton = nullptr;      // "录"
    QWidget* contentOutline = nullptr;
    QWidget* splitter = nullptr;       // the splitter the user drags
    QWidget* splitterGhost = nullptr;  // its ghost bar while dragged
    QWidget* secondSplitter = nullptr; // a second splitter, never shown
    QWidget* paneBoxes[2] = {};        // tree pane, reader pane
    QWidget* rightEdgePiece = nullptr;
    /// What the reader pane holds (the web view) and the tree pane (the book tree); set by the window.
    QWidget* readerView = nullptr;
    QWidget* treeView = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    controls::PictureButton* sideButton(const QString& caption, const QRect& twips, const QColor& colour,
                                        double points);
    void lightSideButtons(bool ab);

    QWidget* content_;
    std::function<void()> closeMenus_;
    PaneLayout layout_;
    int dragGripTwips_ = 0;
    bool dragging_ = false;
};

} // namespace shell
