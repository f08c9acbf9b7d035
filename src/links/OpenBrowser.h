// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens frmBrowser from the exercise menu (its option "1"). The window runs in a process of its
// own, vendora-browser, so that the web engine never loads into the program: the program starts
// small, and a fault in the engine takes only the browser with it.

#include "links/SitiosMercado.h"
#include "ui/AppContext.h"
#include "ui/Tour.h"

#include <QString>
#include <QStringList>

#include <vector>

class QProcess;

namespace vendora::links {

// The menu's option "1": vendora-browser, maximised, on its way to the starting address. When
// its process ends (by "Salir", by the window's frame, or by a fault of the engine) the menu is
// restored in the browser's variant. A browser that is not installed or cannot be started is
// reported and the menu restored. Opening it again while it runs brings its window to the front.
void openFrmBrowser(ui::AppContext& context);
// The same over another list of sites and starting address (the tests' local pages).
void openFrmBrowser(ui::AppContext& context, const QString& startingAddress, const std::vector<Sitio>& sites);

// The running browser's process, or null.
QProcess* browserProcess(const ui::AppContext& context);

// The vendora-browser program: $VENDORA_BROWSER, else beside this program (the build tree), else
// in libexec/vendora of this program's prefix, else the installed one.
QString browserProgram();
// Its arguments for a starting address and a list of sites.
QStringList browserArguments(const QString& startingAddress, const std::vector<Sitio>& sites);

// The browser over a page of the machine itself, and its page for a site that cannot be reached
// (the tour never goes to the internet).
std::vector<ui::TourShot> linksTourShots();

}  // namespace vendora::links
