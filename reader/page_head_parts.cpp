/*
 * Builds the head lines shared by the program's pages as string lists, which joinPageLines turns
 * into one text with CR LF after every line; the three mouse scripts come from one template that
 * differs only in function name, status word and blanks.
 */
#include "reader/page_head_parts.h"

namespace reader
{

QString joinPageLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList pageHeadOpening(const QString& savedFrom)
{
    // The count in "(0029)" is fixed text, not taken from the length of savedFrom; the empty entry
    // becomes a blank line once joined.
    return {
        QStringLiteral(R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">)"),
        QStringLiteral("<!-- saved from url=(0029)") + savedFrom + QStringLiteral(" -->"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral(R"(<META HTTP-EQUIV="Pragma" CONTENT="no-cache">)"),
        QStringLiteral(R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=gb2312">)"),
        QString(),
        QStringLiteral("<TITLE>Orvanne</TITLE>"),
    };
}

namespace
{

// `blanks` stand between the "+" and the pointer's y, as each button's script has always had them.
QStringList mouseButtonScript(const QString& function, const QString& status, const QString& blanks)
{
    return {
        QStringLiteral("<SCRIPT language=JavaScript>"),
        QStringLiteral("function ") + function + QStringLiteral("()"),
        QStringLiteral("{"),
        QStringLiteral("window.status =\"") + status + QStringLiteral("\";//"),
        QStringLiteral("document.title =event.clientX + \"/\"+") + blanks +
            QStringLiteral("event.clientY ;//"),
        QStringLiteral("}"),
        QStringLiteral("</SCRIPT>"),
    };
}

} // namespace

QStringList rightMouseDownScript()
{
    return mouseButtonScript(QStringLiteral("doMouseDown"), QStringLiteral("qzYouMouseDown"),
                             QStringLiteral(" "));
}

QStringList leftMouseDownScript()
{
    return mouseButtonScript(QStringLiteral("doMouseDownZuo"), QStringLiteral("qzZuoMouseDown"),
                             QStringLiteral(" "));
}

QStringList mouseUpScript()
{
    return mouseButtonScript(QStringLiteral("doMouseUp"), QStringLiteral("qzMouseUp"), QStringLiteral("  "));
}

} // namespace reader
