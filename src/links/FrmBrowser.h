// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmBrowser: a small web browser over the list of market sites. Picking a name (even the one
// already picked) or pressing Enter in the address box navigates; a busy timer keeps the caption
// at "Trabajando..." while a page loads; the address box's list keeps the addresses reached,
// most recent first.

#include "links/PaginaSinConexion.h"
#include "links/SitiosMercado.h"

#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;
class QWebEngineView;

namespace vendora::links {

struct BrowserSetup {
    QString startingAddress;  // StartingAddress: empty, no starting navigation
    std::vector<Sitio> sites = sitiosMercado();
    double pixelsPerTwip = 1.0 / 15;
    // Runs once as the window closes, by "Salir" or by its frame.
    std::function<void()> onClose;
};

class FrmBrowser : public QWidget {
    Q_OBJECT
public:
    FrmBrowser(BrowserSetup setup, QWidget* parent = nullptr);
    ~FrmBrowser() override;

    QWebEngineView* view() const { return view_; }
    QComboBox* siteList() const { return combo2_; }
    QComboBox* addressBox() const { return cboAddress_; }
    QTimer& busyTimer() { return timTimer_; }
    const AddressHistory& history() const { return history_; }
    // How many navigations the window has asked for (each pick, each Enter, the start).
    int navigationRequests() const { return requests_; }

    // Picks the site at `index` as a click on the list would.
    void chooseSite(int index);
    // The address that could not be shown, whose page of the window's own is on screen; empty
    // otherwise.
    QUrl unreachableSite() const { return unreachable_; }

    // The design size, 9600 x 7200 twips.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void requestNavigation();
    void navigate(const QString& address);
    void onTimerTick();
    void onUrlReached(const QUrl& url);
    void showPageTitle();
    void showUnreachable(const QUrl& url, Fallo failure, int code);
    void relayout();
    int px(double twips) const;

    BrowserSetup setup_;
    QToolBar* toolbar_ = nullptr;
    QLineEdit* salida_ = nullptr;
    QLineEdit* sitio_ = nullptr;
    QComboBox* combo2_ = nullptr;  // the names
    std::vector<QString> combo1_;  // the addresses, entry i belonging to name i
    QLabel* addressLabel_ = nullptr;
    QComboBox* cboAddress_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QTimer timTimer_;
    AddressHistory history_;
    QUrl unreachable_;
    bool suppressNavigation_ = false;
    bool loading_ = false;
    bool closed_ = false;
    int requests_ = 0;
};

}  // namespace vendora::links
