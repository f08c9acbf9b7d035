// The browser window against pages served on this machine: never the internet.
#include "LocalWebServer.h"
#include "links/FrmBrowser.h"
#include "links/OpenBrowser.h"
#include "ui/RecordingServices.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace vendora::links {
namespace {

using test::LocalWebServer;

// Waits until `done` holds, or gives up after `ms`.
template <typename Condition>
bool waitFor(Condition done, int ms = 15000) {
    return QTest::qWaitFor(done, ms);
}

class FrmBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef VENDORA_SANITIZED
        GTEST_SKIP() << "Qt WebEngine does not run under the sanitizers; covered by the normal build";
#endif
    }

    FrmBrowserTest() {
        server.addPage(QStringLiteral("/a.html"), QStringLiteral("Página A"));
        server.addPage(QStringLiteral("/b.html"), QStringLiteral("Página B"));
        server.addPage(QStringLiteral("/slow.html"), QStringLiteral("Página lenta"));
    }

    FrmBrowser* open(const QString& starting) {
        BrowserSetup setup;
        setup.startingAddress = starting;
        setup.sites = {{"Sitio A", server.url(QStringLiteral("/a.html")).toStdString()},
                       {"Sitio B", server.url(QStringLiteral("/b.html")).toStdString()}};
        setup.onClose = [this] { ++closes; };
        auto* window = new FrmBrowser(setup);
        window->resize(1000, 700);
        window->show();
        return window;
    }

    static QAction* button(FrmBrowser* window, const char* key) {
        return window->findChild<QAction*>(QString::fromLatin1(key));
    }

    static bool idleOn(FrmBrowser* window, const QString& title) {
        return !window->busyTimer().isActive() && window->windowTitle() == title;
    }

    ~FrmBrowserTest() override {
        // Closed windows delete themselves; let them go before the next test's pages start.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    LocalWebServer server;
    int closes = 0;
};

TEST_F(FrmBrowserTest, OpensOnTheFirstSiteThenTheStartingAddress) {
    FrmBrowser* window = open(server.url(QStringLiteral("/a.html")));
    EXPECT_EQ(window->navigationRequests(), 2);
    EXPECT_EQ(window->siteList()->currentIndex(), 0);
    EXPECT_EQ(window->siteList()->count(), 2);
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página A")); }));
    EXPECT_EQ(window->view()->url().toString(), server.url(QStringLiteral("/a.html")));
    EXPECT_EQ(window->addressBox()->itemText(0), server.url(QStringLiteral("/a.html")));
    window->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(FrmBrowserTest, ChoosingTheSameNameTwiceNavigatesTwice) {
    FrmBrowser* window = open({});
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página A")); }));
    for (int time = 1; time <= 2; ++time) {
        emit window->siteList()->activated(1);
        ASSERT_TRUE(waitFor([&] { return server.hits(QStringLiteral("/b.html")) == time; })) << time;
        ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página B")); })) << time;
    }
    // Each address once in the history, the latest first.
    EXPECT_EQ(window->addressBox()->count(), 2);
    EXPECT_EQ(window->addressBox()->itemText(0), server.url(QStringLiteral("/b.html")));
    window->close();
}

TEST_F(FrmBrowserTest, StopRestoresTheCaptionAtOnce) {
    FrmBrowser* window = open({});
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página A")); }));
    server.holdBack(QStringLiteral("/slow.html"));
    window->addressBox()->setEditText(server.url(QStringLiteral("/slow.html")));
    QTest::keyClick(window->addressBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return window->windowTitle() == QStringLiteral("Trabajando..."); }));
    button(window, "Stop")->trigger();
    EXPECT_FALSE(window->busyTimer().isActive());
    EXPECT_NE(window->windowTitle(), QStringLiteral("Trabajando..."));
    EXPECT_EQ(window->windowTitle(), window->view()->title());
    server.release();
    window->close();
}

TEST_F(FrmBrowserTest, AnAddressTypedWithEnterIsVisitedAsTyped) {
    FrmBrowser* window = open({});
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página A")); }));
    const QString typed = server.url(QStringLiteral("/b.html?q=precio%20y%20demanda"));
    window->addressBox()->lineEdit()->clear();
    QTest::keyClicks(window->addressBox()->lineEdit(), typed);
    QTest::keyClick(window->addressBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página B")); }));
    EXPECT_EQ(window->view()->url(), QUrl(typed));
    window->close();
}

TEST_F(FrmBrowserTest, AnUnreachableSiteEndsInAnErrorPageNotAHang) {
    FrmBrowser* window = open({});
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página A")); }));
    QSignalSpy finished(window->view(), &QWebEngineView::loadFinished);
    window->addressBox()->setEditText(QStringLiteral("http://127.0.0.1:9/"));
    QTest::keyClick(window->addressBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(finished.first().first().toBool());
    ASSERT_TRUE(waitFor([&] { return !window->busyTimer().isActive(); }));
    EXPECT_NE(window->windowTitle(), QStringLiteral("Trabajando..."));
    window->close();
}

TEST_F(FrmBrowserTest, TheMenuOptionLoadsTheWindowFromItsPluginAndRestoresTheMenu) {
    ui::RecordingServices services;
    ui::AppContext context{services, {}, {}, {}, {}, {}};
    int restores = 0;
    bool fromBrowser = false;
    context.restaurarMenu = [&](bool browser) {
        ++restores;
        fromBrowser = browser;
    };
    openFrmBrowser(context, server.url(QStringLiteral("/b.html")),
                   {{"Sitio A", server.url(QStringLiteral("/a.html")).toStdString()}});
    QWidget* window = context.windows.find(QStringLiteral("frmBrowser"));
    ASSERT_NE(window, nullptr) << services.lastMessage().toStdString();
    EXPECT_TRUE(window->isMaximized());
    ASSERT_TRUE(waitFor([&] { return window->windowTitle() == QStringLiteral("Página B"); }));
    // The toolbar's "Salir" leaves the way the browser does.
    window->findChild<QAction*>(QStringLiteral("Exit"))->trigger();
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(fromBrowser);
}

}  // namespace
}  // namespace vendora::links
