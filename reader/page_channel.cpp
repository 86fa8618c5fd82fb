/*
 * Loads bundled scripts from the resource system and inserts them into a page's script collection,
 * each set to run at document creation in the main world of the top frame only; also makes random
 * page tokens.
 */
#include "reader/page_channel.h"

#include <QFile>
#include <QRandomGenerator>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace reader
{

namespace
{

QString readResource(const QString& path)
{
    QFile file(path);
    // A resource that cannot be opened yields an empty string, so its script is still inserted,
    // with no source.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void installScript(QWebEnginePage& page, const QString& name, const QString& resource)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(readResource(resource));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    page.scripts().insert(script);
}

} // namespace

void installPageScripts(QWebEnginePage& page)
{
    installScript(page, QStringLiteral("qwebchannel"), QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    installScript(page, QStringLiteral("text range"), QStringLiteral(":/reader/scripts/text_range.js"));
    installScript(page, QStringLiteral("page bridge"), QStringLiteral(":/reader/scripts/page_bridge.js"));
}

void installBlockScript(QWebEnginePage& page)
{
    installScript(page, QStringLiteral("page blocks"), QStringLiteral(":/reader/scripts/page_blocks.js"));
}

QString newPageToken()
{
    quint64 words[2];
    // Two 64-bit words from the system generator, each written in hex without padding, so the
    // token has at most 32 characters; words 0x1 and 0xff give "1ff".
    QRandomGenerator::system()->fillRange(words);
    return QString::number(words[0], 16) + QString::number(words[1], 16);
}

} // namespace reader
