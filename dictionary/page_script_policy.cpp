/*
 * Writes a Content-Security-Policy META tag from the program's own page markup. ownScripts pulls
 * out script element bodies, double-quoted event handler values and javascript: addresses,
 * hashSource turns each into a quoted SHA-256 source, and scriptPolicyTag joins the distinct
 * sources after 'unsafe-hashes'.
 */
#include "dictionary/page_script_policy.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

namespace dictionary
{

namespace
{

// The browser reads CR LF and a lone CR as LF before it hashes a script.
QString asBrowserReadsIt(QString script)
{
    // CR LF must go first: replacing lone CRs first would turn each CR LF into two LFs and change
    // the hash.
    return script.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QString hashSource(const QString& script)
{
    const QByteArray digest =
        QCryptographicHash::hash(asBrowserReadsIt(script).toUtf8(), QCryptographicHash::Sha256);
    // The raw 32-byte digest is Base64 encoded and wrapped in single quotes, as a policy source is
    // written.
    return QStringLiteral("'sha256-") + QString::fromLatin1(digest.toBase64()) + u'\'';
}

QStringList ownScripts(QStringView ownMarkup)
{
    // The lazy (.*?) with dot-all ends each match at the first closing tag, so two script elements
    // give two captures, not one spanning both.
    static const QRegularExpression scriptElement(QStringLiteral("<script[^>]*>(.*?)</script"),
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression handler(QStringLiteral("\\son[a-z]+\\s*=\\s*\"([^\"]*)\""),
                                            QRegularExpression::CaseInsensitiveOption);
    // The capture keeps the "javascript:" prefix, since the whole address is what gets hashed.
    static const QRegularExpression scriptAddress(QStringLiteral("href\\s*=\\s*\"(javascript:[^\"]*)\""),
                                                  QRegularExpression::CaseInsensitiveOption);
    QStringList scripts;
    for (const QRegularExpression* pattern : {&scriptElement, &handler, &scriptAddress}) {
        for (const QRegularExpressionMatch& match : pattern->globalMatch(ownMarkup))
            scripts << match.captured(1);
    }
    return scripts;
}

} // namespace

QString scriptPolicyTag(QStringView ownMarkup)
{
    QStringList sources;
    for (const QString& script : ownScripts(ownMarkup)) {
        const QString source = hashSource(script);
        // Duplicates keep their first place: script elements, then handlers, then addresses.
        if (!sources.contains(source))
            sources << source;
    }
    // 'unsafe-hashes' extends the hashes to event handler attributes and javascript: addresses; nothing
    // without a listed hash runs.
    return QStringLiteral(
               R"(<META HTTP-EQUIV="Content-Security-Policy" CONTENT="script-src 'unsafe-hashes' )") +
           sources.join(u' ') + QStringLiteral(R"(">)");
}

} // namespace dictionary
