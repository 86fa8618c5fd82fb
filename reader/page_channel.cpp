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
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void installPageScripts(QWebEnginePage& page)
{
    const struct {
        QString name;
        QString resource;
    } scripts[] = {
        {QStringLiteral("qwebchannel"), QStringLiteral(":/qtwebchannel/qwebchannel.js")},
        {QStringLiteral("text range"), QStringLiteral(":/reader/scripts/text_range.js")},
        {QStringLiteral("page bridge"), QStringLiteral(":/reader/scripts/page_bridge.js")},
    };
    for (const auto& entry : scripts) {
        QWebEngineScript script;
        script.setName(entry.name);
        script.setSourceCode(readResource(entry.resource));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        page.scripts().insert(script);
    }
}

QString newPageToken()
{
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QString::number(words[0], 16) + QString::number(words[1], 16);
}

} // namespace reader
