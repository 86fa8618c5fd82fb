// A library as a download, an unpacked archive or a shared folder can leave it: links out of the
// library, a named pipe, a link to /dev/zero, a name full of backslashes, a page dressed as a picture,
// a huge lesson. Nothing of it is listed or opened, nothing runs and nothing waits; the side pages
// that ship with the program keep their scripts but reach neither files nor the network.

#include "controls/message_box.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "reader/big_file_viewer.h"
#include "reader/book_tree.h"
#include "reader/find_box.h"
#include "reader/library_file.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"
#include "reader/text_loader.h"

#include "build_paths.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace reader;

namespace
{

constexpr int pageWaitMs = 60000;

QString evaluate(QWebEnginePage* page, const QString& script)
{
    QString value;
    QEventLoop loop;
    // The application's own world runs even where the page's scripts are switched off.
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& result) {
        value = result.toString();
        loop.quit();
    });
    QTimer::singleShot(pageWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}

QString bodyText(QWebEnginePage* page)
{
    return evaluate(page, u"document.body ? document.body.innerText.replace(/\\u00a0/g, ' ') : ''"_qs);
}

bool waitForText(QWebEnginePage* page, const QString& text)
{
    return QTest::qWaitFor([&] { return bodyText(page).contains(text); }, pageWaitMs);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void writeLines(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(platform::writeCp936Lines(path, lines));
}

// A page that tries every way out it knows and reports what it got in its title.
const QStringList probingPage{
    u"〖html〗〖body〗Probe page〖script〗"_qs,
    u"var out = [];"_qs,
    u"function report() { document.title = 'done ' + out.join(' '); }"_qs,
    u"function webRtc() {"_qs,
    u"  try {"_qs,
    u"    var pc = new RTCPeerConnection({iceServers: []}); var n = 0;"_qs,
    u"    pc.onicecandidate = function (e) {"_qs,
    u"      if (e.candidate && e.candidate.candidate) { n++; return; }"_qs,
    u"      out.push('candidates=' + n); report(); };"_qs,
    u"    pc.createDataChannel('probe');"_qs,
    u"    pc.createOffer().then(function (o) { return pc.setLocalDescription(o); });"_qs,
    u"  } catch (e) { out.push('candidates=0'); report(); }"_qs,
    u"}"_qs,
    u"fetch('file://' + '%1').then(function (r) { return r.text(); })"_qs,
    u"  .then(function (t) { out.push('read:' + t); }, function () { out.push('file-refused'); })"_qs,
    u"  .then(webRtc);"_qs,
    u"〖/script〗〖/body〗〖/html〗"_qs,
};

// A program folder holding a library with every kind of hostile entry, beside an "outside" folder
// that holds what must never show.
class HostileLibrary : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        platform::program::appFolder = path(u"program"_qs);
        platform::program::currentDocumentPath.clear();
        controls::message_box::msgText.clear();
        writeLines(outside(u"secret.txt"_qs), {u"OUTSIDE SECRET"_qs});
        writeLines(outside(u"page.html"_qs),
                   {u"<html><body>OUTSIDE PAGE<script>document.title='ran'</script></body></html>"_qs});
        writeBytes(outside(u"run.exe"_qs), "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
        QFile::setPermissions(outside(u"run.exe"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        writeLines(library(u"lesson.txt"_qs), {u"Inside lesson"_qs});
        QFile::link(library(u"lesson.txt"_qs), library(u"again.txt"_qs));
        ASSERT_EQ(::mkfifo(QFile::encodeName(library(u"pipe.txt"_qs)).constData(), 0600), 0);
        QFile::link(library(u"pipe.txt"_qs), library(u"pipe-link.txt"_qs));
        QFile::link(u"/dev/zero"_qs, library(u"zero.txt"_qs));
        QFile::link(outside(u"secret.txt"_qs), library(u"secret.txt"_qs));
        QFile::link(outside(u"page.html"_qs), library(u"photo.jpg"_qs));
        QFile::link(outside(u"run.exe"_qs), library(u"run.exe"_qs));
        QFile::link(path(u"outside"_qs), library(u"outside-folder"_qs));
        // With a folder of that name beside it, the name's backslashes read as separators lead out.
        writeLines(library(u"攻击\\..\\..\\..\\outside\\secret.txt"_qs), {u"bait"_qs});
        ASSERT_TRUE(QDir().mkpath(library(u"攻击"_qs)));
        writeLines(library(u"page.gif"_qs),
                   {u"<html><body>A PAGE<script>document.title='ran'</script></body></html>"_qs});
        writeBytes(library(u"big.txt"_qs), QByteArray(kDocumentSizeCeiling + 1, 'a'));
        QFile::copy(build_paths::fixtureFolder() + u"/bg2.jpg"_qs, library(u"real.jpg"_qs));
        QFile::copy(build_paths::fixtureFolder() + u"/bg2.jpg"_qs, outside(u"real.jpg"_qs));

        view.resize(600, 400);
        view.show();
        view.pageBodyTag(platform::program::appFolder);
        tree.useLoader(loader);
        loader.setStartupDoneQuery([] { return true; });
        tree.buildTreeButton.press();
    }

    void TearDown() override { platform::program::appFolder.clear(); }

    QString path(const QString& relative) const { return root.filePath(relative); }
    // The library sits two folders deep, so that three ".." from a folder inside it reach "outside".
    QString library(const QString& name) const { return path(u"program/DATA/"_qs + name); }
    QString outside(const QString& name) const { return path(u"outside/"_qs + name); }

    void openLesson()
    {
        tree.documentPathSlot.setText(u"vuvezu\\lesson.txt"_qs);
        ASSERT_TRUE(waitForText(view.page(), u"Inside lesson"_qs));
    }

    QTemporaryDir root;
    ReaderView view;
    TextLoader loader{view};
    BookTree tree{view};
};

TEST_F(HostileLibrary, TheTreeListsOnlyRegularFilesAndFoldersThatStayInside)
{
    QTreeWidgetItem* top = tree.treeWidget->topLevelItem(0);
    ASSERT_TRUE(top);
    QStringList listed;
    for (int i = 0; i < top->childCount(); ++i)
        listed << top->child(i)->text(0);
    EXPECT_EQ(listed, (QStringList{u"again.txt"_qs, u"big.txt"_qs, u"lesson.txt"_qs, u"page.gif"_qs,
                                   u"real.jpg"_qs, u"攻击"_qs}));
}

TEST_F(HostileLibrary, OpeningAnyOfItIsRefusedAtOnceAndTheLessonStays)
{
    openLesson();
    const struct {
        QString treePath;
        QString reason;
    } cases[] = {
        {u"vuvezu\\攻击\\..\\..\\..\\outside\\secret.txt"_qs, u"不在书库"_qs},
        {u"vuvezu\\secret.txt"_qs, u"不在书库"_qs},
        {u"vuvezu\\pipe.txt"_qs, u"不是普通文件"_qs},
        {u"vuvezu\\pipe-link.txt"_qs, u"不是普通文件"_qs},
        {u"vuvezu\\zero.txt"_qs, u"不是普通文件"_qs},
        {u"vuvezu\\big.txt"_qs, u"文件太大"_qs},
    };
    for (const auto& c : cases) {
        controls::message_box::msgText.clear();
        tree.documentPathSlot.setText(c.treePath);
        EXPECT_TRUE(controls::message_box::msgText.contains(c.reason)) << c.treePath.toStdString();
        EXPECT_EQ(platform::program::currentDocumentPath, library(u"lesson.txt"_qs))
            << c.treePath.toStdString();
        EXPECT_FALSE(tree.treeOpenGuard);
        // The re-render of a refused tree path reads nothing either.
        loader.reRenderButton.press();
    }
    // A navigation straight to the pipe or the device is refused as well.
    EXPECT_FALSE(loader.loadTextFile(library(u"pipe.txt"_qs)));
    EXPECT_FALSE(loader.loadTextFile(library(u"zero.txt"_qs)));
    QTest::qWait(500);
    const QString shown = bodyText(view.page());
    EXPECT_TRUE(shown.contains(u"Inside lesson"_qs));
    EXPECT_FALSE(shown.contains(u"SECRET"_qs));
    EXPECT_FALSE(shown.contains(u"bait"_qs));
    // A link that stays inside opens like the file it names.
    tree.documentPathSlot.setText(u"vuvezu\\again.txt"_qs);
    EXPECT_EQ(platform::program::currentDocumentPath, library(u"again.txt"_qs));
}

TEST_F(HostileLibrary, APlainTextTooLargeForThePageOpensInTheBigFileViewer)
{
    openLesson();
    BigFileViewer viewer;
    loader.openInBigFileViewer = [&viewer](const QString& path, const QString& folder) {
        viewer.openFile(path, folder);
    };

    controls::message_box::msgText.clear();
    tree.documentPathSlot.setText(u"vuvezu\\big.txt"_qs);
    EXPECT_TRUE(controls::message_box::msgText.contains(u"文件太大，已在“查看大文件”窗口中打开"_qs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.openPath() == library(u"big.txt"_qs); }, 30000));
    EXPECT_EQ(viewer.lineCount(), 1);
    EXPECT_EQ(viewer.pathLabel->text(), library(u"big.txt"_qs));
    // The page keeps the lesson it showed.
    EXPECT_EQ(platform::program::currentDocumentPath, library(u"lesson.txt"_qs));
    QTest::qWait(300);
    EXPECT_TRUE(bodyText(view.page()).contains(u"Inside lesson"_qs));

    // A course file that large stays refused: its text is enciphered.
    writeBytes(library(u"big.crd"_qs), QByteArray(kDocumentSizeCeiling + 1, 'a'));
    controls::message_box::msgText.clear();
    EXPECT_FALSE(loader.loadTextFile(library(u"big.crd"_qs)));
    EXPECT_TRUE(controls::message_box::msgText.contains(u"文件太大，不能打开"_qs));
    EXPECT_EQ(viewer.openPath(), library(u"big.txt"_qs));
}

// A link in the library turned again and again between the lesson and the secret outside while the library
// reader opens it, as the first screen and the rest of a lesson, and the pictures, are read: the secret is
// never read. Checking the name and then opening it again let it through now and then.
TEST_F(HostileLibrary, ALinkTurnedWhileItIsReadNeverLeadsOut)
{
    const QByteArray link = QFile::encodeName(library(u"turning.txt"_qs));
    const QByteArray turned = link + ".new";
    const QByteArray inside = QFile::encodeName(library(u"lesson.txt"_qs));
    const QByteArray outsideFile = QFile::encodeName(outside(u"secret.txt"_qs));
    ASSERT_EQ(::symlink(inside.constData(), link.constData()), 0);
    std::atomic<bool> done{false};
    std::thread turner([&] {
        for (bool out = true; !done.load(); out = !out) {
            ::unlink(turned.constData());
            if (::symlink((out ? outsideFile : inside).constData(), turned.constData()) == 0)
                ::rename(turned.constData(), link.constData());
        }
    });
    int lessons = 0;
    int outsideReads = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int attempt = 0; attempt < 5000 && std::chrono::steady_clock::now() < deadline; ++attempt) {
        const platform::FileBytes read = readLibraryFile(library(u"turning.txt"_qs), kDocumentSizeCeiling);
        outsideReads += read.bytes.contains("SECRET") ? 1 : 0;
        lessons += read.bytes.contains("Inside lesson") ? 1 : 0;
    }
    done = true;
    turner.join();
    EXPECT_EQ(outsideReads, 0);
    EXPECT_GT(lessons, 0);
}

// The find box's full-text search reads the document again: the lesson the page showed, from the opening
// it was shown from, even once its name leads out of the library; any other name only inside the library.
TEST_F(HostileLibrary, TheFullTextSearchReadsNothingOutside)
{
    writeLines(library(u"turned.txt"_qs), {u"Inside lesson, turned later"_qs});
    tree.buildTreeButton.press();
    tree.documentPathSlot.setText(u"vuvezu\\turned.txt"_qs);
    ASSERT_TRUE(waitForText(view.page(), u"turned later"_qs));
    ASSERT_TRUE(QFile::remove(library(u"turned.txt"_qs)));
    ASSERT_TRUE(QFile::link(outside(u"secret.txt"_qs), library(u"turned.txt"_qs)));

    FindBox box(loader, view);
    box.findTextBox->setText(u"turned"_qs);
    const struct {
        QString current;
        QString count;
    } cases[] = {
        // The first search marks the page, the second reads the lesson again.
        {library(u"turned.txt"_qs), u"全文数量：1"_qs},
        {library(u"turned.txt"_qs), u"全文数量：1"_qs},
        // Nothing read: the count stays as it was.
        {library(u"secret.txt"_qs), u"全文数量：1"_qs},
        {library(u"pipe.txt"_qs), u"全文数量：1"_qs},
    };
    for (const auto& c : cases) {
        platform::program::currentDocumentPath = c.current;
        box.findFullText();
        // The page's own marks are counted off the window thread: the count comes a moment later.
        (void)QTest::qWaitFor([&] { return box.countLabel->text() == c.count; }, 10000);
        EXPECT_EQ(box.countLabel->text(), c.count) << c.current.toStdString();
    }
    QTest::qWait(500);
    const QString shown = bodyText(view.page());
    EXPECT_TRUE(shown.contains(u"turned later"_qs));
    EXPECT_FALSE(shown.contains(u"SECRET"_qs));
}

TEST_F(HostileLibrary, NoProgramOutsideTheLibraryStarts)
{
    for (const QString& treePath :
         {u"vuvezu\\run.exe"_qs, u"vuvezu\\攻击\\..\\..\\..\\outside\\run.exe"_qs}) {
        controls::message_box::msgText.clear();
        tree.itemPath = treePath;
        tree.openTreeItem();
        EXPECT_TRUE(controls::message_box::msgText.contains(u"不在书库"_qs)) << treePath.toStdString();
    }
    QTest::qWait(1000);
    EXPECT_FALSE(QFile::exists(outside(u"ran"_qs)));
}

TEST_F(HostileLibrary, PicturesAreShownWithoutScriptsAndNothingElseIs)
{
    tree.itemPath = u"vuvezu\\real.jpg"_qs;
    tree.openTreeItem();
    SideWindow* window = tree.sideWindow();
    ASSERT_TRUE(window);
    // The picture is read off the window's thread, then shown in the page for pictures.
    QWebEnginePage* page = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (page = window->browser->page())->url().scheme() == u"zendrel"_qs; }, pageWaitMs));
    EXPECT_FALSE(page->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(page->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(page, u"document.images.length ? document.images[0].naturalWidth : 0"_qs)
                       .toInt() > 0;
        },
        pageWaitMs));

    const struct {
        QString treePath;
        QString reason;
    } refused[] = {
        {u"vuvezu\\photo.jpg"_qs, u"不在书库"_qs},
        {u"vuvezu\\攻击\\..\\..\\..\\outside\\real.jpg"_qs, u"不在书库"_qs},
        {u"vuvezu\\page.gif"_qs, u"不是图片"_qs},
    };
    for (const auto& c : refused) {
        controls::message_box::msgText.clear();
        tree.itemPath = c.treePath;
        tree.openTreeItem();
        // The picture is read off the window's thread; the refusal comes when it has been read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return controls::message_box::msgText.contains(c.reason); }))
            << c.treePath.toStdString();
    }
    // A file: address in the window goes nowhere.
    window->browser->setUrl(QUrl::fromLocalFile(outside(u"page.html"_qs)));
    QTest::qWait(1500);
    EXPECT_FALSE(bodyText(window->browser->page()).contains(u"OUTSIDE"_qs));
    EXPECT_NE(evaluate(window->browser->page(), u"document.title"_qs), u"ran"_qs);
}

// Pictures are read off the window's thread: the last one asked for is the one shown, and a window closed
// while a picture is read neither waits for it nor hears of it.
TEST_F(HostileLibrary, APictureReadLateGivesWayAndAClosedWindowDropsIt)
{
    writeBytes(library(u"huge.jpg"_qs), QByteArray(kPictureSizeCeiling, 'a'));
    SideWindow& window = tree.showSideWindow();
    window.showPicture(library(u"page.gif"_qs));
    window.showPicture(library(u"real.jpg"_qs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.browser->page()->url().scheme() == u"zendrel"_qs; }, pageWaitMs));
    QTest::qWait(200);
    EXPECT_TRUE(controls::message_box::msgText.isEmpty())
        << "the page under a picture's name was asked for before";

    // Not a picture, so it would be refused with a message were the window still there.
    auto* closing = new SideWindow;
    closing->showPicture(library(u"huge.jpg"_qs));
    delete closing;
    QTest::qWait(1500);
    EXPECT_TRUE(controls::message_box::msgText.isEmpty()) << "the bytes read for a closed window are dropped";
}

TEST_F(HostileLibrary, ASidePageKeepsItsScriptsButReachesNoFileAndSendsNoUdp)
{
    QStringList lines = probingPage;
    for (QString& line : lines)
        line.replace(u"%1"_qs, outside(u"secret.txt"_qs));
    writeLines(path(u"program/chgdw.dat"_qs), lines);
    tree.itemPath = u"vuvezu\\单位换算.exe"_qs;
    tree.openTreeItem();
    SideWindow* window = tree.sideWindow();
    ASSERT_TRUE(window);
    QWebEnginePage* page = window->browser->page();
    QString title;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (title = page->title()).startsWith(u"done"_qs); }, pageWaitMs))
        << title.toStdString();
    EXPECT_TRUE(title.contains(u"file-refused"_qs)) << title.toStdString();
    EXPECT_TRUE(title.contains(u"candidates=0"_qs)) << title.toStdString();
    EXPECT_FALSE(title.contains(u"SECRET"_qs));
}

// The grammar help ships with the program: every page loads its style sheet, each page's links open the
// others, and a help page still reaches no file.
TEST_F(HostileLibrary, TheHelpPagesLoadTheirStyleAndEachOtherButReachNoFile)
{
    SideWindow& window = tree.showSideWindow();
    ASSERT_TRUE(
        window.showHelp(build_paths::programFolder() + u"/grammar"_qs, u"index.html"_qs, u"语法帮助"_qs));
    QWebEnginePage* page = window.browser->page();
    const auto heading = [&] {
        return evaluate(page,
                        u"document.querySelector('h1') ? document.querySelector('h1').textContent : ''"_qs);
    };
    const struct {
        QString file;
        QString heading;
    } pages[] = {
        {u"index.html"_qs, u"英语语法入门 —— 写给中文学习者"_qs},
        {u"sentences.html"_qs, u"句子结构"_qs},
        {u"tenses.html"_qs, u"时态"_qs},
        {u"nouns.html"_qs, u"名词与冠词"_qs},
        {u"mistakes.html"_qs, u"常见错误"_qs},
        {u"index.html"_qs, u"英语语法入门 —— 写给中文学习者"_qs},
    };
    for (const auto& help : pages) {
        // Followed as the learner follows it: a click on the page's own link.
        evaluate(page, u"(function (a) { if (a && !location.pathname.endsWith('/%1')) a.click(); })"
                       u"(document.querySelector('.nav a[href=\"%1\"]'))"_qs.arg(help.file));
        // The page has loaded, its style sheet with it, once it is complete; its heading alone shows before
        // that.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return heading() == help.heading &&
                       evaluate(page, u"document.readyState"_qs) == u"complete"_qs;
            },
            pageWaitMs))
            << help.file.toStdString();
        EXPECT_EQ(evaluate(page, u"getComputedStyle(document.querySelector('h1')).color"_qs),
                  u"rgb(31, 95, 58)"_qs)
            << help.file.toStdString() << ": the style sheet";
    }

    evaluate(
        page,
        u"fetch('file://%1').then(function (r) { return r.text(); })"
        u".then(function (t) { document.title = 'read:' + t; }, function () { document.title = 'file-refused'; })"_qs
            .arg(outside(u"secret.txt"_qs)));
    QString title;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (title = page->title()) == u"file-refused"_qs || title.startsWith(u"read:"_qs); },
        pageWaitMs));
    EXPECT_EQ(title, u"file-refused"_qs);
}

} // namespace
