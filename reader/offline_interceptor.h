#pragma once
// The reader needs no network: every request outside the page and help schemes is blocked, whatever a shown
// document links to.

#include <QWebEngineUrlRequestInterceptor>

namespace reader
{

class OfflineInterceptor : public QWebEngineUrlRequestInterceptor
{
  public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

} // namespace reader
