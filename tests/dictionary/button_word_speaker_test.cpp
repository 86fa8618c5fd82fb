// The word capture speaking through the voice windows' hidden buttons.

#include "dictionary/button_word_speaker.h"
#include "dictionary/word_capture.h"
#include "platform/program_state.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

// Empty overrides let WordCapture be built without a window; the bar reports an empty search text.
class NoBar : public dictionary::LookupBarControl
{
    QString searchText() const override { return {}; }
    void setSearchText(const QString&) override {}
    void focusSearchBox() override {}
    void markSearchBoxUnfocused() override {}
    void setPageSelecting(bool) override {}
    void lookUpReleasedSelection() override {}
    void clearBar() override {}
};
class NoMenus : public dictionary::PageMenus
{
    void openPopupAt(const QString&) override {}
    void hidePopup() override {}
    void closeMenus() override {}
};

TEST(ButtonWordSpeaker, PressesTheVoiceButtonsInOrder)
{
    QStringList presses;
    platform::ButtonCall speakButton(QStringLiteral("speakButton"));
    platform::ButtonCall stopButton(QStringLiteral("stopButton"));
    platform::ButtonCall speakWordButton(QStringLiteral("speakWordButton"));
    platform::ButtonCall stopWordButton(QStringLiteral("stopWordButton"));
    // Each handler records name:argument at the moment its button is pressed.
    for (platform::ButtonCall* button : {&speakButton, &stopButton, &speakWordButton, &stopWordButton})
        button->setHandler(
            [&presses, button] { presses << button->name() + QLatin1Char(':') + button->argument(); });

    platform::program::wordCaptureSwitch = QStringLiteral("no");
    platform::program::readAloudSwitch = QStringLiteral("yes");
    NoBar bar;
    NoMenus menus;
    dictionary::ButtonWordSpeaker speaker(speakButton, stopButton, speakWordButton, stopWordButton);
    dictionary::WordCapture capture(bar, menus, speaker);
    // Seven reports give six presses. A Chinese word stops the word voice and speaks through
    // speakButton; another word stops the main voice and goes through speakWordButton. A repeat of
    // the last spoken word, whatever its letter case, presses nothing, and the second and fifth
    // reports press nothing and leave the last word as it was.
    for (const char* word : {"中", "Orvanne", "中", "good", "Orvanne", "GOOD", "中"})
        capture.onPageReport(QString::fromUtf8(word), QString(), QString());

    EXPECT_EQ(presses, (QStringList{"stopWordButton:", "speakButton:中",   // the repeat of 中 is silent
                                    "stopButton:", "speakWordButton:good", // so is GOOD after good
                                    "stopWordButton:", "speakButton:中"}));
    // speakWordButton ends with no argument, though it was pressed with good.
    EXPECT_EQ(speakWordButton.argument(), QString());
}

} // namespace
