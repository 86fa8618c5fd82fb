#include "reader/page_command.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace reader
{

QString findCommandScript(const QString& text)
{
    const QByteArray arguments = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // A step that throws ends the command, leaving the later steps undone.
    return QStringLiteral("(function (findWhat) {"
                          " window.status = findWhat;"
                          " document.title = '2find2';"
                          " document.body.click();"
                          " document.title = '';"
                          " }).apply(null, ") +
           QString::fromUtf8(arguments) + u')';
}

} // namespace reader
