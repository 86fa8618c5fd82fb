/*
 * Forwards page calls to the host only when they carry the token last given to expectToken();
 * before a token is given, or after an empty one, every call is dropped.
 */
#include "reader/page_report_receiver.h"

namespace reader
{

void PageReportReceiver::expectToken(const QString& token)
{
    m_token = token;
}

void PageReportReceiver::report(const QString& token, const QString& title, const QString& status,
                                const QString& selection)
{
    if (m_token.isEmpty() || token != m_token)
        return;
    emit reported(title, status, selection);
}

void PageReportReceiver::pageReady(const QString& token)
{
    if (m_token.isEmpty() || token != m_token)
        return;
    emit writtenPageReady();
}

QStringList PageReportReceiver::pageBlocks(const QString& token, const QVariantList& indexes)
{
    if (m_token.isEmpty() || token != m_token || !m_blockSource)
        return {};
    QStringList htmls;
    for (const QVariant& index : indexes) {
        bool isNumber = false;
        const int number = index.toInt(&isNumber);
        const QString html = isNumber ? m_blockSource(number) : QString();
        // One index that is not a number, or that the source answers with a null string, empties
        // the whole answer; an empty but non-null string is kept.
        if (html.isNull())
            return {};
        htmls << html;
    }
    return htmls;
}

} // namespace reader
