#include "platform/guarded_steps.h"

#include <QLoggingCategory>

namespace platform::detail
{

Q_LOGGING_CATEGORY(guardedStepsLog, "zendrel.steps")

void reportSkippedStep(const char* what) noexcept
{
    try {
        qCWarning(guardedStepsLog) << "step skipped:" << what;
    } catch (...) {
        // Logging itself must not make the step escape.
    }
}

} // namespace platform::detail
