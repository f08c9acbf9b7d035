#pragma once
// frmBrowser: a small web browser over the list of market sites. Picking a name (even the one
// already picked) or pressing Enter in the address box navigates; a busy timer keeps the caption
// at "Trabajando..." while a page loads; the address box's list keeps the addresses reached,
// most recent first.

#include "links/BrowserFactory.h"

#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;
class QWebEngineView;

namespace vendora::links {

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
    bool suppressNavigation_ = false;
    bool loading_ = false;
    bool closed_ = false;
    int requests_ = 0;
};

}  // namespace vendora::links
