// The time from a click on a lesson in the book tree to its page being shown, for a small lesson (the
// baseline: the engine's fixed cost of a page) and a 5 MB one, with the real web engine.

#include "platform/cp936.h"
#include "reader/book_tree.h"
#include "reader/reader_page.h"
#include "reader/page_scheme.h"
#include "reader/reader_view.h"
#include "reader/text_loader.h"
#include "platform/program_state.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace
{

struct Reader {
    QTemporaryDir folder;
    reader::ReaderView view;
    reader::TextLoader loader{view};
    reader::BookTree tree{view};

    Reader()
    {
        program::appFolder = folder.path();
        QDir().mkpath(folder.filePath(QStringLiteral("DATA")));
        const QString line = QStringLiteral("Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。");
        platform::writeCp936Lines(folder.filePath(QStringLiteral("DATA/small.txt")), {line});
        QStringList big;
        for (qsizetype bytes = 0; bytes < 5 * 1000 * 1000; bytes += 80)
            big << line;
        platform::writeCp936Lines(folder.filePath(QStringLiteral("DATA/big.txt")), big);
        view.resize(800, 600);
        view.show();
        view.pageBodyTag(program::appFolder);
        tree.useLoader(loader);
        tree.Command2.press();
    }

    // Clicks the lesson and waits until its page has loaded in the engine.
    void open(const QString& name)
    {
        QTreeWidgetItem* root = tree.TreeView1->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->text(0) != name)
                continue;
            QEventLoop loop;
            QObject::connect(view.page(), &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);
            tree.Text101.setText(QString()); // the same lesson again is a new open
            emit tree.TreeView1->itemClicked(root->child(i), 0);
            loop.exec();
        }
    }
};

Reader& theReader()
{
    static Reader* reader = new Reader;
    return *reader;
}

void BM_OpenLesson(benchmark::State& state, const char* name)
{
    for (auto _ : state)
        theReader().open(QString::fromUtf8(name));
}
BENCHMARK_CAPTURE(BM_OpenLesson, small_baseline, "small.txt")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(BM_OpenLesson, five_megabytes, "big.txt")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    reader::registerPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
