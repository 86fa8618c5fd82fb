/*
 * Blocks every web request whose scheme is neither the page scheme nor the help scheme.
 */
#include "reader/offline_interceptor.h"

#include "reader/page_scheme.h"

namespace reader
{

void OfflineInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QString scheme = info.requestUrl().scheme();
    if (scheme != QLatin1String(pageSchemeName) && scheme != QLatin1String(helpSchemeName))
        info.block(true);
}

} // namespace reader
