// The drill window's study record: the save question on closing and at program exit, the save, and the resume
// with "连接上一次学习".

#include "drill/remword.h"

#include "controls/mybianButon.h"
#include "drill/study_record.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

platform::ProgramFiles recordFiles(const QString& programFolder)
{
    return platform::ProgramFiles(programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace

QString remword::recordFolderForWriting() const
{
    return QFileInfo(recordFiles(m_programFolder).pathForWriting(studyrecord::kRecordFile)).absolutePath();
}

QString remword::recordFolderForReading() const
{
    return QFileInfo(recordFiles(m_programFolder).pathForReading(studyrecord::kRecordFile)).absolutePath();
}

QString remword::saveStudyRecord()
{
    DrillState state = m_engine.state();
    const studyrecord::RecordExtras extras{wCheck2->isChecked(), m_courseName};
    const QString error = studyrecord::save(recordFolderForWriting(), state, extras);
    if (error.isEmpty())
        m_engine.setState(std::move(state)); // the lists now carry their file headers
    return error;
}

void remword::askToSaveBeforeExit()
{
    if (!m_engine.state().recordDirty)
        return;
    if (askSaveQuestion && askSaveQuestion()) {
        if (const QString error = saveStudyRecord(); !error.isEmpty()) {
            if (tellLearner)
                tellLearner(error);
            return;
        }
    }
    DrillState state = m_engine.state();
    state.recordDirty = false;
    m_engine.setState(std::move(state));
}

void remword::closeDrill()
{
    WTimer1->stop();
    program::searchStopFlag = true;
    // A save that failed keeps the answers marked unsaved, so the next close or the exit asks again.
    askToSaveBeforeExit();
    hide();
}

void remword::resumeStudyRecord()
{
    const QString folder = recordFolderForReading();
    if (studyrecord::presence(folder) == studyrecord::Presence::None) {
        // No record yet: this press writes the first one.
        if (const QString error = saveStudyRecord(); !error.isEmpty() && tellLearner)
            tellLearner(error);
        return;
    }
    studyrecord::ResumeResult result =
        studyrecord::resume(folder, m_engine.state(), [this](const QString& name) { return isCourseName(name); });
    if (!result.resumed) {
        if (tellLearner)
            tellLearner(QStringLiteral("上一次的学习记录无法读取，当前的学习没有改变。\n") + result.error);
        return;
    }
    studyrecord::Resumed& resumed = *result.resumed;
    // The record's slots are words of its course: without that course the record cannot go on.
    KCCombo1->setCurrentIndex(KCCombo1->findText(resumed.extras.courseName));
    if (!loadCourse(resumed.extras.courseName))
        return;

    DrillState state = std::move(resumed.state);
    state.accuracyLabel = drilltext::accuracy(state);
    state.efficiencyLabel = drilltext::efficiency(state, false);
    const QString card = state.SG[state.YBsan];
    // The phonetic label shows the resumed card's own transcription, not that of the card it replaces.
    state.phonetic = m_course.find(card.trimmed()).phonetic;
    m_engine.setState(std::move(state));
    wCheck2->setChecked(resumed.extras.muted);
    szText2->clear();
    applyEffects(m_engine.showOnCard(card));
    showState();
    szText2->setText(card);
    refreshViews({.knownListChanged = true, .unfamiliarListChanged = true, .curveChanged = true});
    Commandw3->setChangePic(-1);
}
