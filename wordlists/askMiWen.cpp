/*
 * Sets the title, turns on recorded voices and sets splash flag 1.
 */
#include "wordlists/askMiWen.h"

#include "platform/program_state.h"

askMiWen::askMiWen()
{
    setWindowTitle(QStringLiteral("分类排序 - 记忆法"));
    program::realVoiceSwitch = true;
    program::splashReadyFlags[1] = true;
}
