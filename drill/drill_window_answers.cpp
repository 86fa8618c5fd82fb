// The drill window over the engine: the answer buttons and keys, the card, the labels, the lower box's views
// and the clock.

#include "drill/drill_window.h"

#include "ciphers/headword_coder.h"
#include "controls/picture_button.h"
#include "dictionary/data_file_names.h"
#include "dictionary/example_sentences.h"
#include "drill/drill_look.h"
#include "platform/guarded_steps.h"
#include "platform/program_state.h"
#include "wordlists/phonetic_code.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

void DrillWindow::answerKnown()
{
    applyEffects(m_engine.answerKnown());
}

void DrillWindow::answerUnfamiliar()
{
    applyEffects(m_engine.answerUnfamiliar());
}

void DrillWindow::keyV()
{
    // V presses the known button, or "下一个" while the known button is hidden.
    const bool known = m_engine.state().buttons.knownVisible;
    drill::setFrameColour(wShape1[0],
                          known ? drill::look::kAnswerFrameLitColour : drill::look::kAnswerFrameColour);
    drill::setFrameColour(wShape1[1],
                          known ? drill::look::kAnswerFrameColour : drill::look::kAnswerFrameLitColour);
    applyEffects(m_engine.keyV());
    if (known)
        wCommand1->setFocus();
}

void DrillWindow::keyN()
{
    drill::setFrameColour(wShape1[1], drill::look::kAnswerFrameLitColour);
    drill::setFrameColour(wShape1[0], drill::look::kAnswerFrameColour);
    applyEffects(m_engine.keyN());
    wCommand2->setFocus();
}

void DrillWindow::applyEffects(const DrillEffects& effects)
{
    if (effects.startClock && !WTimer1->isActive())
        WTimer1->start();
    showState();
    refreshViews(effects);
    if (effects.cardChanged) {
        speakCard();
        if (Option3->isChecked())
            showExamples();
    }
}

void DrillWindow::showState()
{
    const DrillState& state = m_engine.state();
    m_showingState = true;
    platform::runGuardedSteps(
        [&] {
            if (wText1->toPlainText() != state.card)
                wText1->setPlainText(state.card);
        },
        [&] { wText2->setPlainText(drill::onScreen(state.explanation)); },
        [&] { Label1->setText(wordlists::phoneticToFont(state.phonetic)); },
        [&] {
            wCommand1->Tag = state.buttons.knownTag;
            wCommand1->setCaption(state.buttons.knownCaption);
            wCommand1->setVisible(state.buttons.knownVisible);
            wShape1[0]->setVisible(state.buttons.knownVisible);
            wCommand2->Tag = state.buttons.unfamiliarTag;
            wCommand2->setCaption(state.buttons.unfamiliarCaption);
            wCommand2->setVisible(state.buttons.unfamiliarVisible);
            wShape1[1]->setVisible(state.buttons.unfamiliarVisible);
        },
        [&] {
            WLabelZQ->setText(state.accuracyLabel);
            wLabelZW->setText(state.efficiencyLabel);
        });
    m_showingState = false;
}

void DrillWindow::refreshViews(const DrillEffects& effects)
{
    const bool known = effects.knownListChanged && Option1->isChecked();
    const bool unfamiliar = effects.unfamiliarListChanged && Option2->isChecked();
    const bool curve = effects.curveChanged && Option4->isChecked();
    if (known)
        showKnownList();
    if (unfamiliar)
        showUnfamiliarList();
    if (curve)
        showCurve();
    // A view written again hands the focus to the collapse button, as the choice of a view does.
    if (known || unfamiliar || curve)
        collapseButton->setFocus();
}

void DrillWindow::chooseView(QRadioButton* option)
{
    for (QRadioButton* other : {Option1, Option2, Option3, Option4})
        other->setChecked(other == option);
    if (option == Option1)
        showKnownList();
    else if (option == Option2)
        showUnfamiliarList();
    else if (option == Option4)
        showCurve();
    else
        showExamples();
    collapseButton->setFocus();
}

void DrillWindow::showInLowerBox(const QString& text)
{
    // A new text takes the format at the caret; after a click lookup that is the clicked word's colour.
    wText3->setTextCursor(QTextCursor(wText3->document()));
    wText3->setCurrentCharFormat(QTextCharFormat());
    wText3->setPlainText(text);
}

void DrillWindow::showKnownList()
{
    showInLowerBox(drill::onScreen(drilltext::knownListView(m_engine.state())));
}

void DrillWindow::showUnfamiliarList()
{
    showInLowerBox(drill::onScreen(drilltext::unfamiliarListView(m_engine.state())));
}

void DrillWindow::showCurve()
{
    showInLowerBox(drill::onScreen(drilltext::curveView(m_engine.state())));
}

void DrillWindow::showExamples()
{
    platform::runGuardedSteps(
        [&] {
            program::searchStopFlag = false;
            const QString word = cardText();
            const QString code = headword_coder::encodeSentenceKey(word);
            QString sentences = example_sentences::findExampleSentences(
                m_programFolder + QStringLiteral("/") + lookup::kSentenceFileName, code, false);
            if (!code.isEmpty())
                sentences.replace(code, word);
            if (sentences.trimmed().isEmpty())
                sentences = QStringLiteral("没有例句");
            showInLowerBox(sentences);
        },
        [&] { m_exampleText = wText3->toPlainText(); });
}

void DrillWindow::tickClock()
{
    const drilltext::DrillClock::Tick tick = m_clock.tick();
    if (tick.hideHint)
        WLabel4->hide();
    if (tick.timeLabel)
        WLabel7->setText(*tick.timeLabel);
}

QString DrillWindow::cardText()
{
    const QTextCursor cursor = wText1->textCursor();
    if (cursor.hasSelection()) {
        wText1->setFocus();
        return cursor.selectedText().trimmed();
    }
    return wText1->toPlainText().trimmed();
}

void DrillWindow::cardSelectionChanged()
{
    if (m_showingState || !wText1->textCursor().hasSelection())
        return;
    const QString selection = wText1->textCursor().selectedText();
    platform::runGuardedSteps([&] { lookupInDictionary(selection); }, [&] { speakCard(); },
                              [&] {
                                  if (Option3->isChecked())
                                      showExamples();
                              });
}
