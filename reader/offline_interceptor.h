#pragma once
// The reader needs no network: every request outside the page scheme is blocked, whatever a shown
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
