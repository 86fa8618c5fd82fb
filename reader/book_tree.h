#pragma once
// The book tree: the library folder "DATA" under the program folder as a tree of its folders and
// files, files before folders, each group in name order. A click on a document opens it in the reader;
// a click on a program or a picture runs it as a library item.

#include "platform/button_call.h"
#include "platform/text_slot.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace reader
{

class SideWindow;
class ReaderView;
class TextLoader;

class BookTree : public QWidget
{
    Q_OBJECT
  public:
    explicit BookTree(ReaderView& view, QWidget* parent = nullptr);
    ~BookTree() override;

    /// Joins the tree and the loader both ways: the tree opens documents through it, and the loader
    /// reads the tree path for its re-render and empties it on a navigation.
    void useLoader(TextLoader& loader);

    /// The tree widget: root "vuvezu", then the library's files and folders.
    QTreeWidget* treeWidget = nullptr;
    /// Hidden button (caption "加入目录树1"): builds the tree once; the main window's load presses it.
    platform::ButtonCall buildTreeButton{QStringLiteral("buildTreeButton"), QStringLiteral("加入目录树1")};
    /// The tree path of the document to open ("vuvezu\..."); writing a new path opens it.
    platform::TextSlot documentPathSlot;
    /// The tree path of the library item that openTreeItem runs.
    QString itemPath;
    /// Set while a document opens from the tree, so a second click during the open is ignored.
    bool treeOpenGuard = false;

    /// The part of `path` after its last backslash (the whole text without one; "" for "").
    static QString endPath(const QString& path);

    /// Runs the library item whose tree path is in itemPath.
    void openTreeItem();

    /// The side window, created on first use; nullptr while it is not loaded.
    SideWindow* sideWindow() const;
    /// Shows the side window (loading it when it is not loaded) over the other windows.
    SideWindow& showSideWindow();

    // What the main window does for the library items; unset hooks do nothing.
    /// "记忆秘笈": the main window's `makerPageButton` (the maker's page).
    std::function<void()> openMakerPage;
    /// "传统取词": after the switches are "no", the popup menu's captions and the Chinese voice's stop.
    std::function<void()> captureAndReadingSwitchedOff;

    /// Where the outside dictionary program is looked for.
    static QString outsideDictionaryPath();

    /// The tree path ("vuvezu\...") of an item.
    static QString treePathOf(const QTreeWidgetItem* item);

  private:
    void fillTree();
    void nodeClicked(QTreeWidgetItem* item);
    void openDocument();

    ReaderView& m_view;
    TextLoader* m_loader = nullptr;
    QPointer<SideWindow> m_sideWindow;
};

} // namespace reader
