#pragma once
// Opens frmBrowser from the exercise menu (its option "1"). The window comes from a plugin that
// carries the web engine, loaded here the first time the exercise opens.

#include "links/SitiosMercado.h"
#include "ui/AppContext.h"
#include "ui/Tour.h"

#include <QString>

#include <vector>

namespace vendora::links {

class BrowserFactory;

// The plugin's factory, loaded on first use; null (with `error` set) when it cannot be loaded.
BrowserFactory* browserFactory(QString* error = nullptr);

// The menu's option "1": frmBrowser, maximised, on its way to the starting address. Leaving it
// restores the menu in the browser's variant. When the browser cannot be loaded the user is
// told and the menu is restored.
void openFrmBrowser(ui::AppContext& context);
// The same over another list of sites and starting address (the tests' local pages).
void openFrmBrowser(ui::AppContext& context, const QString& startingAddress, const std::vector<Sitio>& sites);

// The browser over a page of the machine itself (the tour never goes to the internet).
std::vector<ui::TourShot> linksTourShots();

}  // namespace vendora::links
