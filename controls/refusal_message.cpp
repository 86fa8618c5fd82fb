#include "controls/refusal_message.h"

#include "controls/message_box.h"

namespace controls {

QString refusalReason(platform::FileRefusal refusal)
{
    switch (refusal) {
    case platform::FileRefusal::OutsideFolder:
        return QStringLiteral("此文件不在书库文件夹中，不能打开 .");
    case platform::FileRefusal::NotRegularFile:
        return QStringLiteral("此项不是普通文件，不能打开 .");
    case platform::FileRefusal::TooLarge:
        return QStringLiteral("文件太大，不能打开 .");
    case platform::FileRefusal::None:
    case platform::FileRefusal::Missing:
    case platform::FileRefusal::Unreadable:
        break;
    }
    return {};
}

namespace {

void tell(const QString& reason)
{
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

void tellOpenedInBigFileViewer()
{
    tell(QStringLiteral("文件太大，已在“查看大文件”窗口中打开 ."));
}

void tellNotAPicture()
{
    tell(QStringLiteral("此文件不是图片，不能打开 ."));
}

} // namespace controls
