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

namespace drill
{

void DrillWindow::answerKnown()
{
    // The engine works out the answer, and applyEffects shows what it changed.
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
    // When the known button is visible, V lights frame 0. Otherwise V acts as "下一个" and lights
    // frame 1.
    setFrameColour(answerFrames[0], known ? look::kAnswerFrameLitColour : look::kAnswerFrameColour);
    setFrameColour(answerFrames[1], known ? look::kAnswerFrameColour : look::kAnswerFrameLitColour);
    applyEffects(m_engine.keyV());
    // The focus goes to the known button only when it is visible. Its focusLost handler unlights
    // it and its frame later.
    if (known)
        knownButton->setFocus();
}

void DrillWindow::keyN()
{
    // N always lights the unfamiliar frame and darkens the known one.
    setFrameColour(answerFrames[1], look::kAnswerFrameLitColour);
    setFrameColour(answerFrames[0], look::kAnswerFrameColour);
    applyEffects(m_engine.keyN());
    unfamiliarButton->setFocus();
}

void DrillWindow::applyEffects(const DrillEffects& effects)
{
    // The clock starts only on the engine's request, and only when it is not already running.
    if (effects.startClock && !clockTimer->isActive())
        clockTimer->start();
    // The state is shown before the views are refreshed. The card is spoken, and its examples
    // shown, only after the new card is on screen.
    showState();
    refreshViews(effects);
    if (effects.cardChanged) {
        speakCard();
        if (examplesOption->isChecked())
            showExamples();
    }
}

void DrillWindow::showState()
{
    const DrillState& state = m_engine.state();
    // While set, cardSelectionChanged ignores selection signals caused by rewriting the card, so
    // no lookup or speech follows a refresh.
    m_showingState = true;
    platform::runGuardedSteps(
        [&] {
            // The card is rewritten only when its text differs, which keeps the learner's
            // selection when the word has not changed.
            if (cardBox->toPlainText() != state.card)
                cardBox->setPlainText(state.card);
        },
        [&] { explanationBox->setPlainText(onScreen(state.explanation)); },
        [&] { phoneticLabel->setText(wordlists::phoneticToFont(state.phonetic)); },
        [&] {
            // Each button's hostText and caption come from the engine, and each frame is shown or
            // hidden with its button.
            knownButton->hostText = state.buttons.knownStep;
            knownButton->setCaption(state.buttons.knownCaption);
            knownButton->setVisible(state.buttons.knownVisible);
            answerFrames[0]->setVisible(state.buttons.knownVisible);
            unfamiliarButton->hostText = state.buttons.unfamiliarStep;
            unfamiliarButton->setCaption(state.buttons.unfamiliarCaption);
            unfamiliarButton->setVisible(state.buttons.unfamiliarVisible);
            answerFrames[1]->setVisible(state.buttons.unfamiliarVisible);
        },
        [&] {
            accuracyLabel->setText(state.accuracyLabel);
            masteredLabel->setText(state.efficiencyLabel);
        });
    m_showingState = false;
}

void DrillWindow::refreshViews(const DrillEffects& effects)
{
    // A view is rewritten only when the engine changed its list and that view is the one chosen.
    const bool known = effects.knownListChanged && knownWordsOption->isChecked();
    const bool unfamiliar = effects.unfamiliarListChanged && unfamiliarWordsOption->isChecked();
    const bool curve = effects.curveChanged && curveOption->isChecked();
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
    // The options are not auto-exclusive, so exactly one is checked here by hand.
    for (QRadioButton* other : {knownWordsOption, unfamiliarWordsOption, examplesOption, curveOption})
        other->setChecked(other == option);
    if (option == knownWordsOption)
        showKnownList();
    else if (option == unfamiliarWordsOption)
        showUnfamiliarList();
    else if (option == curveOption)
        showCurve();
    else
        showExamples();
    collapseButton->setFocus();
}

void DrillWindow::showInLowerBox(const QString& text)
{
    // A new text takes the format at the caret; after a click lookup that is the clicked word's colour.
    lowerBox->setTextCursor(QTextCursor(lowerBox->document()));
    // The caret goes to the start and the blank format is set before the text is replaced.
    lowerBox->setCurrentCharFormat(QTextCharFormat());
    lowerBox->setPlainText(text);
}

void DrillWindow::showKnownList()
{
    showInLowerBox(onScreen(knownListView(m_engine.state())));
}

void DrillWindow::showUnfamiliarList()
{
    showInLowerBox(onScreen(unfamiliarListView(m_engine.state())));
}

void DrillWindow::showCurve()
{
    showInLowerBox(onScreen(curveView(m_engine.state())));
}

void DrillWindow::showExamples()
{
    platform::runGuardedSteps(
        [&] {
            // The shared stop flag is cleared first, so the search is not cut short by an earlier
            // stop.
            platform::program::searchStopFlag = false;
            const QString word = cardText();
            const QString code = ciphers::encodeSentenceKey(word);
            QString sentences = dictionary::example_sentences::findExampleSentences(
                m_programFolder + QStringLiteral("/") + dictionary::kSentenceFileName, code, false);
            // The sentence file holds the encoded key in place of the word, so the key is turned
            // back into the card word. With an empty key nothing is replaced.
            if (!code.isEmpty())
                sentences.replace(code, word);
            if (sentences.trimmed().isEmpty())
                sentences = QStringLiteral("没有例句");
            showInLowerBox(sentences);
        },
        [&] { m_exampleText = lowerBox->toPlainText(); });
}

void DrillWindow::tickClock()
{
    const DrillClock::Tick tick = m_clock.tick();
    if (tick.hideHint)
        shortcutHintLabel->hide();
    if (tick.timeLabel)
        studyTimeLabel->setText(*tick.timeLabel);
}

QString DrillWindow::cardText()
{
    const QTextCursor cursor = cardBox->textCursor();
    // A selection in the card takes priority over the card's whole text, and the focus returns to
    // the card.
    if (cursor.hasSelection()) {
        cardBox->setFocus();
        return cursor.selectedText().trimmed();
    }
    return cardBox->toPlainText().trimmed();
}

void DrillWindow::cardSelectionChanged()
{
    // The handler acts only on the learner's own selections: not during showState, and not when
    // the selection has been cleared.
    if (m_showingState || !cardBox->textCursor().hasSelection())
        return;
    const QString selection = cardBox->textCursor().selectedText();
    // The selected text is looked up and spoken, and the examples are refreshed if that view is
    // chosen.
    platform::runGuardedSteps([&] { lookupInDictionary(selection); }, [&] { speakCard(); },
                              [&] {
                                  if (examplesOption->isChecked())
                                      showExamples();
                              });
}

} // namespace drill
