// The transport's plugin module: libstrophe and OpenSSL come with it, loaded only when a game
// goes online.
#include "xmppclient.h"

#include <QObject>

namespace yomba::net {

class XmppModule : public QObject, public XmppTransportMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YombaXmppTransportMaker_iid)
    Q_INTERFACES(yomba::net::XmppTransportMaker)

public:
    std::unique_ptr<XmppTransport> makeTransport() const override
    {
        return std::make_unique<XmppClient>();
    }
};

} // namespace yomba::net

#include "xmppmodule.moc"
