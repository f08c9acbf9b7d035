#pragma once
// The browser window lives in a plugin, so that the web engine is loaded only when the
// market-and-environment exercise opens: the rest of the program starts without it.

#include "links/SitiosMercado.h"

#include <QString>
#include <QtPlugin>

#include <functional>
#include <vector>

class QWidget;

namespace vendora::links {

struct BrowserSetup {
    QString startingAddress;  // StartingAddress: empty, no starting navigation
    std::vector<Sitio> sites = sitiosMercado();
    double pixelsPerTwip = 1.0 / 15;
    // Runs once as the window closes, by "Salir" or by its frame (the menu's restore).
    std::function<void()> onClose;
};

class BrowserFactory {
public:
    virtual ~BrowserFactory() = default;
    // A new frmBrowser, not yet shown; it deletes itself when closed.
    virtual QWidget* createBrowser(const BrowserSetup& setup, QWidget* parent) = 0;
};

}  // namespace vendora::links

#define VendoraBrowserFactory_iid "es.vendora.BrowserFactory/1"
Q_DECLARE_INTERFACE(vendora::links::BrowserFactory, VendoraBrowserFactory_iid)
