/*
 * Appends the switch that stops WebRTC from sending UDP except through a proxy to the engine's
 * flags variable, keeping any flags already there.
 */
#include "reader/web_rtc_switch.h"

#include <QByteArray>
#include <QtGlobal>

namespace reader
{

void switchOffWebRtcUdp()
{
    static const QByteArray variable = QByteArrayLiteral("QTWEBENGINE_CHROMIUM_FLAGS");
    static const QByteArray policySwitch =
        QByteArrayLiteral("--force-webrtc-ip-handling-policy=disable_non_proxied_udp");
    QByteArray flags = qgetenv(variable.constData());
    // Already present, so it is never added twice.
    if (flags.contains(policySwitch))
        return;
    flags += (flags.isEmpty() ? "" : " ") + policySwitch;
    qputenv(variable.constData(), flags);
}

} // namespace reader
