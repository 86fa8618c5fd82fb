#include "controls/message_box.h"

#include "controls/message_box_window.h"
#include "controls/picture_button.h"

#include <QLabel>
#include <QPointer>

namespace controls
{

namespace
{

QPointer<MessageBoxWindow> loadedBox;

MessageBoxWindow* loadBox()
{
    if (!loadedBox) {
        loadedBox = new MessageBoxWindow;
        QObject::connect(loadedBox, &MessageBoxWindow::unloadRequested, [] { message_box::unloadBox(); });
    }
    return loadedBox;
}

} // namespace

MessageBoxWindow* message_box::box()
{
    return loadedBox;
}

void message_box::setMsgAnswer(const QString& answer)
{
    msgAnswering = true;
    msgAnswer = answer;
    showMsg(msgTitle, msgText, msgMode);
}

void message_box::answer(const QString& answer)
{
    msgAnswer = answer;
    setMsgAnswer(answer);
    msgAnswering = false;
    unloadBox();
}

void message_box::unloadBox()
{
    // The box may be unloaded from inside one of its own buttons' handlers; it goes once they have run.
    if (MessageBoxWindow* box = loadedBox) {
        loadedBox = nullptr;
        box->hideForGood();
        box->deleteLater();
    }
}

QString showMsg(const QString& title, const QString& text, const QString& mode)
{
    using namespace message_box;
    MessageBoxWindow* box = msgAnswering ? loadedBox.data() : loadBox();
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
            box->messageLabel()->setText(text);
    }
    if (mode == QLatin1String("YESNO") || mode == QLatin1String("OK")) {
        msgMode = mode;
        const bool yesNo = mode == QLatin1String("YESNO");
        if (box) {
            box->yesButton()->setVisible(yesNo);
            box->noButton()->setVisible(yesNo);
            box->okButton()->setVisible(!yesNo);
        }
    }
    // Sized and centred only now that the new text is in, so a longer text is never cut off.
    if (!msgAnswering)
        box->fitToMessage();
    return msgAnswer;
}

} // namespace controls
