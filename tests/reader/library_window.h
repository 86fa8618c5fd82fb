#pragma once
// The book tree beside the reader view in one window, as the main window lays them out, over the
// library of the program folder in platform::program::appFolder; the end-to-end tests of the library drive
// it.

#include "platform/program_state.h"
#include "reader/book_tree.h"
#include "reader/reader_view.h"
#include "reader/text_loader.h"

#include <QHBoxLayout>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

struct LibraryWindow {
    QWidget host; // goes last: the view and the tree are its children while they live
    reader::ReaderView view;
    reader::TextLoader loader{view};
    reader::BookTree tree{view};

    /// Shows the window with the whole library listed and unfolded; false when it never became active.
    bool show()
    {
        auto* layout = new QHBoxLayout(&host);
        layout->addWidget(&tree, 1);
        layout->addWidget(&view, 3);
        host.resize(1000, 650);
        host.show();
        host.activateWindow();
        if (!QTest::qWaitForWindowActive(&host))
            return false;
        view.pageBodyTag(platform::program::appFolder);
        tree.useLoader(loader);
        loader.setStartupDoneQuery([] { return true; });
        tree.buildTreeButton.press();
        tree.treeWidget->expandAll();
        return true;
    }

    /// Clicks `item` with the X server's pointer, as the learner's hand does.
    void click(QTreeWidgetItem* item)
    {
        tree.treeWidget->scrollToItem(item);
        const QPoint at =
            tree.treeWidget->viewport()->mapToGlobal(tree.treeWidget->visualItemRect(item).center());
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                           QStringLiteral("click"), QStringLiteral("1")});
    }
};
