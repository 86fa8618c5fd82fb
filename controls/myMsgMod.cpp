#include "controls/myMsgMod.h"

#include "controls/mybianButon.h"
#include "controls/myMsgBox1.h"

#include <QLabel>
#include <QPointer>

namespace controls {

namespace {

QPointer<myMsgBox1> loadedBox;

myMsgBox1* loadBox()
{
    if (!loadedBox) {
        loadedBox = new myMsgBox1;
        QObject::connect(loadedBox, &myMsgBox1::unloadRequested, [] { myMsgMod::unloadBox(); });
    }
    return loadedBox;
}

} // namespace

myMsgBox1* myMsgMod::box()
{
    return loadedBox;
}

void myMsgMod::setMsgAnswer(const QString& answer)
{
    msgAnswering = true;
    msgAnswer = answer;
    showMsg(msgTitle, msgText, msgMode);
}

void myMsgMod::answer(const QString& answer)
{
    msgAnswer = answer;
    setMsgAnswer(answer);
    msgAnswering = false;
    unloadBox();
}

void myMsgMod::unloadBox()
{
    // The box may be unloaded from inside one of its own buttons' handlers; it goes once they have run.
    if (myMsgBox1* box = loadedBox) {
        loadedBox = nullptr;
        box->hideForGood();
        box->deleteLater();
    }
}

QString showMsg(const QString& title, const QString& text, const QString& mode)
{
    using namespace myMsgMod;
    myMsgBox1* box = msgAnswering ? loadedBox.data() : loadBox();
    if (!msgAnswering) {
        box->showOnTop();
        msgAnswer.clear();
    }
    if (!title.isEmpty()) {
        msgTitle = title;
        if (box)
            box->setWindowTitle(title);
    }
    if (!text.isEmpty()) {
        msgText = text;
        if (box)
            box->Label1()->setText(text);
    }
    if (mode == QLatin1String("YESNO") || mode == QLatin1String("OK")) {
        msgMode = mode;
        const bool yesNo = mode == QLatin1String("YESNO");
        if (box) {
            box->Command1()->setVisible(yesNo);
            box->Command3()->setVisible(yesNo);
            box->Command2()->setVisible(!yesNo);
        }
    }
    // Sized and centred only now that the new text is in, so a longer text is never cut off.
    if (!msgAnswering)
        box->Commandup();
    return msgAnswer;
}

} // namespace controls
