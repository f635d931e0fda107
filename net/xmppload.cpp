/*
 * Loads the yomba_xmppmodule plugin and asks its root object for a transport; a root that is
 * missing or of another type gives null instead.
 */
#include "modules.h"
#include "xmpptransport.h"

namespace yomba::net {

std::unique_ptr<XmppTransport> makeXmppTransport(QString* why)
{
    QObject* root =
        loadModule(QStringLiteral("yomba_xmppmodule"), QStringLiteral(YOMBA_XMPPMODULE_PATH));
    auto* maker = qobject_cast<XmppTransportMaker*>(root);
    if (!maker) {
        if (why)
            *why = QStringLiteral("the network module (yomba_xmppmodule) could not be loaded");
        return nullptr;
    }
    return maker->makeTransport();
}

} // namespace yomba::net
