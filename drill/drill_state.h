#pragma once
// Everything the drill window shows and keeps between answers, as plain values: the three slots with their
// review stages, the course position, the counters and lists, the answer buttons and the labels. The engine
// changes it; the window shows it; the study record saves and restores it.

#include <QString>
#include <QStringList>

#include <array>

namespace drill
{

/// The two answer buttons: their steps drive the answers, their captions are what the learner reads.
struct DrillAnswerButtons {
    QString knownStep = QStringLiteral("熟词");
    QString knownCaption = QStringLiteral("  熟词");
    bool knownVisible = true;
    QString unfamiliarStep = QStringLiteral("生词");
    QString unfamiliarCaption = QStringLiteral("  生词");
    bool unfamiliarVisible = true;

    /// The steps and captions of the ask state; visibility is left alone.
    void setAsk();
    bool operator==(const DrillAnswerButtons&) const = default;
};

struct DrillState {
    /// Slots 1..3 (index 0 unused): a course word under drill, or "-" once the course had no word left for
    /// it.
    std::array<QString, 4> slotWords;
    /// Review stage of slots 1..3: 0 fresh, 1 to 4 review stages.
    std::array<int, 4> slotStages{};
    /// Number of the last course word taken into a slot; 0 when no course is loaded.
    int lastCourseNumber = 0;
    /// The slot on the card, 1..3; 0 before any course was loaded.
    int cardSlot = 0;
    /// Words mastered.
    int masteredCount = 0;
    /// Words known at first sight, unfamiliar at first sight, and the memory curve ("-" known, "^"
    /// unfamiliar). Entry 0 is no word: empty, or the file header once the record was saved. The counts are
    /// size() - 1.
    QStringList knownWords{QString()};
    QStringList unfamiliarWords{QString()};
    QStringList curve{QString()};

    DrillAnswerButtons buttons;
    /// "yaoqingkong" after a restart (the next answer clears the statistics first), "qingkong" once cleared.
    QString restartMark;
    /// "qingkong" once the statistics were cleared.
    QString clearMark;
    /// Set by every answer press; the window asks whether to save on close while it is set.
    bool recordDirty = false;

    /// The card (the word on show), the explanation box and the phonetic label (storage form).
    QString card;
    QString explanation;
    QString phonetic;
    /// The accuracy and efficiency labels, which keep their texts until an answer or a resume writes them.
    QString accuracyLabel = QStringLiteral("准确率: 0/0");
    QString efficiencyLabel = QStringLiteral("已经掌握: 0个");

    int knownCount() const { return int(knownWords.size()) - 1; }
    int unfamiliarCount() const { return int(unfamiliarWords.size()) - 1; }
    int curveCount() const { return int(curve.size()) - 1; }
};

} // namespace drill
