#pragma once
// Saving a file that holds the learner's work. The new bytes go into a temporary file beside the target,
// written without buffering and synced to disk, which is then renamed over the target, and the folder is
// synced: the old file stays whole until the new one is complete on disk, and a save cut short at any
// moment leaves one or the other. A link at the path is replaced itself, never written through. Every step
// that fails is reported; nothing is reported as saved that is not on disk. The temporary that a save cut
// short leaves is removed by a later save of the same file.

#include <QByteArrayView>
#include <QString>

namespace platform
{

/// What became of a save: done, or the step that failed and why.
struct SaveOutcome {
    enum class Step { None, Create, Write, Sync, Rename, Remove, FolderSync };
    Step failed = Step::None;
    /// The system's error number of the failed step.
    int error = 0;
    /// Whether something (a file or a link) stood at the path before.
    bool hadFile = false;

    explicit operator bool() const { return failed == Step::None; }
    /// True when the file at the path already holds the new bytes (or is gone, for a removal), but the
    /// folder could not be synced, so the change may not survive a power cut.
    bool changedUnconfirmed() const { return failed == Step::FolderSync; }
};

/// Replaces the file at path with bytes, creating it when there is none; see the top of this file.
SaveOutcome saveWholeFile(const QString& path, QByteArrayView bytes);

/// Removes the file at path (a link itself, not its target) and syncs the folder. A path that holds
/// nothing counts as removed.
SaveOutcome removeSavedFile(const QString& path);

/// Why a save failed, in words for the learner, such as "磁盘空间已满".
QString saveFailureReason(const SaveOutcome& outcome);

/// What the learner is told of a failed save of the file called name: why, and what is left of it.
QString saveFailureText(const QString& name, const SaveOutcome& outcome);

} // namespace platform
