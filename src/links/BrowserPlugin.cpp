// The plugin that carries the browser window and, with it, the web engine.
#include "links/BrowserFactory.h"
#include "links/FrmBrowser.h"

#include <QObject>

namespace vendora::links {

class BrowserPlugin : public QObject, public BrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VendoraBrowserFactory_iid)
    Q_INTERFACES(vendora::links::BrowserFactory)
public:
    QWidget* createBrowser(const BrowserSetup& setup, QWidget* parent) override {
        return new FrmBrowser(setup, parent);
    }
};

}  // namespace vendora::links

#include "BrowserPlugin.moc"
