// The word capture speaking through the voice windows' hidden buttons.

#include "dictionary/button_word_speaker.h"
#include "dictionary/word_capture.h"
#include "platform/program_state.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class NoBar : public lookup::LookupBarControl {
    QString searchText() const override { return {}; }
    void setSearchText(const QString&) override {}
    void focusSearchBox() override {}
    void markSearchBoxUnfocused() override {}
    void setPageSelecting(bool) override {}
    void lookUpReleasedSelection() override {}
    void clearBar() override {}
};
class NoMenus : public lookup::PageMenus {
    void openPopupAt(const QString&) override {}
    void hidePopup() override {}
    void closeMenus() override {}
};

TEST(ButtonWordSpeaker, PressesTheVoiceButtonsInOrder)
{
    QStringList presses;
    platform::ButtonCall TocmdRead(QStringLiteral("TocmdRead"));
    platform::ButtonCall cmdspeakend(QStringLiteral("cmdspeakend"));
    platform::ButtonCall TocmdRead2(QStringLiteral("TocmdRead2"));
    platform::ButtonCall Cmdstopspeak(QStringLiteral("Cmdstopspeak"));
    for (platform::ButtonCall* button : {&TocmdRead, &cmdspeakend, &TocmdRead2, &Cmdstopspeak})
        button->setHandler([&presses, button] { presses << button->name() + QLatin1Char(':') + button->tag(); });

    program::wordCaptureSwitch = QStringLiteral("no");
    program::readAloudSwitch = QStringLiteral("yes");
    NoBar bar;
    NoMenus menus;
    lookup::ButtonWordSpeaker speaker(TocmdRead, cmdspeakend, TocmdRead2, Cmdstopspeak);
    lookup::WordCapture capture(bar, menus, speaker);
    for (const char* word : {"中", "Orvanne", "中", "good", "Orvanne", "GOOD", "中"})
        capture.onPageReport(QString::fromUtf8(word), QString(), QString());

    EXPECT_EQ(presses, (QStringList{"Cmdstopspeak:", "TocmdRead:中", // the repeat of 中 is silent
                                    "cmdspeakend:", "TocmdRead2:good", // so is GOOD after good
                                    "Cmdstopspeak:", "TocmdRead:中"}));
    EXPECT_EQ(TocmdRead2.tag(), QString());
}

} // namespace
