/*
 * Turns a file refusal into its message text and shows it in the program's message box.
 * tellLibraryRefusal filters out some refusals before anything is shown.
 */
#include "controls/refusal_message.h"

#include "controls/message_box.h"

namespace controls
{

QString refusalReason(platform::FileRefusal refusal)
{
    switch (refusal) {
    case platform::FileRefusal::OutsideFolder:
        return QStringLiteral("此文件不在书库文件夹中，不能打开 .");
    case platform::FileRefusal::NotRegularFile:
        return QStringLiteral("此项不是普通文件，不能打开 .");
    case platform::FileRefusal::TooLarge:
        return QStringLiteral("文件太大，不能打开 .");
    case platform::FileRefusal::Missing:
        return QStringLiteral("找不到此文件，不能打开 .");
    case platform::FileRefusal::Unreadable:
        return QStringLiteral("此文件无法读取（没有读取权限或读取出错），不能打开 .");
    case platform::FileRefusal::None:
        break;
    }
    // None, and any value outside the cases, gives an empty reason, for which tellRefusal shows
    // nothing.
    return {};
}

namespace
{

void tell(const QString& reason)
{
    // The reason is framed by a line break and four spaces before it, and two spaces and a line
    // break after it.
    showMsg(QStringLiteral("系统提示!"), QStringLiteral("\r\n    ") + reason + QStringLiteral("  \r\n"),
            QStringLiteral("OK"));
}

} // namespace

void tellRefusal(platform::FileRefusal refusal)
{
    const QString reason = refusalReason(refusal);
    if (!reason.isEmpty())
        tell(reason);
}

void tellLibraryRefusal(platform::FileRefusal refusal)
{
    // Only Missing and Unreadable are silenced here. None passes through to tellRefusal, where its
    // empty reason shows nothing.
    if (refusal != platform::FileRefusal::Missing && refusal != platform::FileRefusal::Unreadable)
        tellRefusal(refusal);
}

void tellOpenedInBigFileViewer()
{
    tell(QStringLiteral("文件太大，已在“查看大文件”窗口中打开 ."));
}

void tellNotAPicture()
{
    tell(QStringLiteral("此文件不是图片，不能打开 ."));
}

} // namespace controls
