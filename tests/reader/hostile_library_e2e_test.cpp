// On the X server: a copy of the program folder whose library also holds hostile files (links out of it, a
// pipe, a link to /dev/zero, a backslash name that leads out, a page dressed as a picture, a huge lesson).
// Every entry the tree lists is clicked with the real pointer: nothing hangs, nothing runs, nothing from
// outside the library shows. Screenshots go to the build's test-screens folder for a person to look at.

#include "controls/message_box.h"
#include "platform/program_state.h"
#include "reader/book_tree.h"
#include "reader/library_file.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"
#include "reader/text_loader.h"
#include "tests/reader/library_window.h"

#include "build_paths.h"
#include "copy_folder.h"
#include "screenshot_path.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace reader;

namespace
{

QString shownText(QWebEnginePage* page)
{
    QString value;
    QEventLoop loop;
    page->runJavaScript(u"document.body ? document.body.innerText : ''"_qs,
                        QWebEngineScript::ApplicationWorld, [&](const QVariant& result) {
                            value = result.toString();
                            loop.quit();
                        });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(HostileLibraryEndToEnd, EveryListedEntryIsClickedAndNothingEscapes)
{
    QTemporaryDir root;
    const QString program = root.filePath(u"program"_qs);
    const QString outside = root.filePath(u"outside"_qs);
    const QString shipped = build_paths::programFolder();
    copyFolder(shipped + u"/DATA"_qs, program + u"/DATA"_qs);
    for (const QString& name : {u"chgdw.dat"_qs, u"showdt.dat"_qs, u"bg2.jpg"_qs, u"myabc.cur"_qs})
        QFile::copy(shipped + u'/' + name, program + u'/' + name);

    const QString library = program + u"/DATA/"_qs;
    write(outside + u"/secret.txt"_qs, "OUTSIDE SECRET\r\n");
    write(outside + u"/page.html"_qs,
          "<html><body>OUTSIDE PAGE<script>document.title='ran'</script></body></html>");
    write(outside + u"/run.exe"_qs, "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    QFile::setPermissions(outside + u"/run.exe"_qs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(::mkfifo(QFile::encodeName(library + u"管道.txt"_qs).constData(), 0600), 0);
    QFile::link(u"/dev/zero"_qs, library + u"零.txt"_qs);
    QFile::link(outside + u"/secret.txt"_qs, library + u"秘密.txt"_qs);
    QFile::link(outside + u"/page.html"_qs, library + u"照片.jpg"_qs);
    QFile::link(outside + u"/run.exe"_qs, library + u"运行.exe"_qs);
    QFile::link(outside, library + u"外面"_qs);
    QDir().mkpath(library + u"攻击"_qs);
    write(library + u"攻击\\..\\..\\..\\outside\\secret.txt"_qs, "bait\r\n");
    write(library + u"假图.gif"_qs, "<html><body>A PAGE<script>document.title='ran'</script></body></html>");
    write(library + u"大文件.txt"_qs, QByteArray(kDocumentSizeCeiling + 1, 'a'));

    platform::program::appFolder = program;
    LibraryWindow window;
    ASSERT_TRUE(window.show());
    reader::BookTree& tree = window.tree;

    QStringList listed;
    for (QTreeWidgetItemIterator it(tree.treeWidget); *it; ++it)
        listed << (*it)->text(0);
    for (const QString& name : {u"管道.txt"_qs, u"零.txt"_qs, u"秘密.txt"_qs, u"照片.jpg"_qs, u"运行.exe"_qs,
                                u"外面"_qs, u"secret.txt"_qs, u"攻击\\..\\..\\..\\outside\\secret.txt"_qs})
        EXPECT_FALSE(listed.contains(name)) << name.toStdString();
    EXPECT_TRUE(listed.contains(u"大文件.txt"_qs));
    EXPECT_TRUE(listed.contains(u"假图.gif"_qs));

    int clicked = 0;
    for (QTreeWidgetItemIterator it(tree.treeWidget); *it; ++it) {
        QTreeWidgetItem* item = *it;
        // The keyword items open the maker's page or another program; they are no library files.
        if (item->childCount() > 0 || item->text(0).contains(u"记忆秘笈"_qs) ||
            item->text(0).contains(u"传统取词"_qs))
            continue;
        QElapsedTimer answered;
        answered.start();
        window.click(item);
        QTest::qWait(400);
        // The window still answers: the click was handled and the loop runs.
        EXPECT_LT(answered.elapsed(), 20000) << item->text(0).toStdString();
        ++clicked;
        if (item->text(0) == u"大文件.txt"_qs) {
            EXPECT_TRUE(controls::message_box::msgText.contains(u"文件太大"_qs));
        }
        if (item->text(0) == u"假图.gif"_qs) {
            // A picture is read off the window's thread; the refusal comes when it has been read.
            EXPECT_TRUE(
                QTest::qWaitFor([] { return controls::message_box::msgText.contains(u"不是图片"_qs); }));
        }
        controls::message_box::unloadBox();
        EXPECT_FALSE(shownText(window.view.page()).contains(u"OUTSIDE"_qs)) << item->text(0).toStdString();
        if (SideWindow* side = tree.sideWindow()) {
            EXPECT_FALSE(shownText(side->browser->page()).contains(u"OUTSIDE"_qs))
                << item->text(0).toStdString();
            EXPECT_NE(side->browser->page()->title(), u"ran"_qs);
        }
    }
    EXPECT_GE(clicked, 8);
    QTest::qWait(1000);
    EXPECT_FALSE(QFile::exists(outside + u"/ran"_qs));
    window.host.grab().save(screenshotPath(u"hostile-library"_qs));
    if (SideWindow* side = tree.sideWindow())
        side->grab().save(screenshotPath(u"hostile-side"_qs));
    platform::program::appFolder.clear();
}

} // namespace
