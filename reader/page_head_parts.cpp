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

QStringList mouseDownScript()
{
    return {
        QStringLiteral("<SCRIPT language=JavaScript>"),
        QStringLiteral("function doMouseDown()"),
        QStringLiteral("{"),
        QStringLiteral(R"(window.status ="qzYouMouseDown";//)"),
        QStringLiteral(R"(document.title =event.clientX + "/"+ event.clientY ;//)"),
        QStringLiteral("}"),
        QStringLiteral("</SCRIPT>"),
    };
}

QStringList mouseDownZuoScript()
{
    return {
        QStringLiteral("<SCRIPT language=JavaScript>"),
        QStringLiteral("function doMouseDownZuo()"),
        QStringLiteral("{"),
        QStringLiteral(R"(window.status ="qzZuoMouseDown";//)"),
        QStringLiteral(R"(document.title =event.clientX + "/"+ event.clientY ;//)"),
        QStringLiteral("}"),
        QStringLiteral("</SCRIPT>"),
    };
}

QStringList mouseUpScript()
{
    return {
        QStringLiteral("<SCRIPT language=JavaScript>"),
        QStringLiteral("function doMouseUp()"),
        QStringLiteral("{"),
        QStringLiteral(R"(window.status ="qzMouseUp";//)"),
        QStringLiteral(R"(document.title =event.clientX + "/"+  event.clientY ;//)"),
        QStringLiteral("}"),
        QStringLiteral("</SCRIPT>"),
    };
}

} // namespace reader
