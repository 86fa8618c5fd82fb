#include "reader/offline_interceptor.h"

#include "reader/page_scheme.h"

namespace reader
{

void OfflineInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (info.requestUrl().scheme() != QLatin1String(pageSchemeName))
        info.block(true);
}

} // namespace reader
