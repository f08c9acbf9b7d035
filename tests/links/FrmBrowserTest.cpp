// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window against pages served on this machine: never the internet.
#include "LocalWebServer.h"
#include "links/FrmBrowser.h"
#include "links/OpenBrowser.h"
#include "support/WindowTest.h"
#include "ui/RecordingServices.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWebEnginePage>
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

// A site that cannot be shown gets a Spanish page of the window's own naming the site, not the
// engine's page with a code such as "ERR_CONNECTION_REFUSED" as its main line (nor a blank page);
// "Actualizar" tries the site again, and a site that answers clears it.
TEST_F(FrmBrowserTest, ASiteThatCannotBeShownGetsOurSpanishPage) {
    // A port nobody listens on, found by listening on it a moment.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    struct Case {
        QString address;
        QString title;
    };
    const Case cases[] = {
        {refused, QStringLiteral("No hay conexión con 127.0.0.1")},
        // A port the engine refuses to use (ERR_UNSAFE_PORT).
        {QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("No se puede mostrar 127.0.0.1")},
    };
    FrmBrowser* window = open({});
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página A")); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        QSignalSpy finished(window->view(), &QWebEngineView::loadFinished);
        window->addressBox()->setEditText(c.address);
        QTest::keyClick(window->addressBox()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
        EXPECT_FALSE(finished.first().first().toBool());
        ASSERT_TRUE(waitFor([&] { return idleOn(window, c.title); })) << window->windowTitle().toStdString();
        EXPECT_EQ(window->unreachableSite(), QUrl(c.address));
        EXPECT_EQ(window->addressBox()->currentText(), c.address);
        QString text;
        window->view()->page()->toPlainText([&text](const QString& plain) { text = plain; });
        ASSERT_TRUE(waitFor([&] { return !text.isEmpty(); }));
        EXPECT_TRUE(text.startsWith(c.title)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.address)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("ERR_"))) << text.toStdString();
    }

    const int requests = window->navigationRequests();
    button(window, "Refresh")->trigger();
    EXPECT_EQ(window->navigationRequests(), requests + 1);
    ASSERT_TRUE(waitFor([&] { return idleOn(window, cases[1].title); }));

    emit window->siteList()->activated(1);
    ASSERT_TRUE(waitFor([&] { return idleOn(window, QStringLiteral("Página B")); }));
    EXPECT_FALSE(window->unreachableSite().isValid());
    window->close();
}

// Shown without a desktop that maximises it, the window takes its design size, not its
// toolbar's: the page has room.
TEST_F(FrmBrowserTest, ShownUnmaximisedThePageHasRoom) {
    BrowserSetup setup;
    setup.sites = {{"Sitio A", server.url(QStringLiteral("/a.html")).toStdString()}};
    auto* window = new FrmBrowser(setup);
    window->show();
    // 9600 x 7200 twips at 15 twips a pixel, within the two thirds of the screen Qt allows.
    EXPECT_GE(window->height(), 480);
    EXPECT_GT(window->view()->height(), 300);
    EXPECT_GT(window->view()->width(), 500);
    window->close();
}

// The browser runs in a process of its own, vendora-browser; the menu's side starts it and
// restores the menu when it ends, however it ends.
class BrowserProcessTest : public test::WindowTest {
protected:
    void SetUp() override {
#ifdef VENDORA_SANITIZED
        GTEST_SKIP() << "Qt WebEngine does not run under the sanitizers; covered by the normal build";
#endif
        qputenv("VENDORA_BROWSER", VENDORA_TEST_BROWSER);
        server.addPage(QStringLiteral("/a.html"), QStringLiteral("Página A"));
        server.addPage(QStringLiteral("/b.html"), QStringLiteral("Página B"));
    }

    void TearDown() override {
        if (QProcess* process = browserProcess(context)) delete process;
        qunsetenv("VENDORA_BROWSER");
        test::WindowTest::TearDown();
    }

    // Opens the exercise on page B and waits until the browser has asked for it.
    QProcess* openAndWait() {
        openFrmBrowser(context, server.url(QStringLiteral("/b.html")),
                       {{"Sitio A", server.url(QStringLiteral("/a.html")).toStdString()}});
        QProcess* process = browserProcess(context);
        if (process && !waitFor([&] { return server.hits(QStringLiteral("/b.html")) > 0; }, 60000)) return nullptr;
        return process;
    }

    LocalWebServer server;
};

TEST_F(BrowserProcessTest, ClosingTheBrowserRestoresTheMenuOnce) {
    QProcess* process = openAndWait();
    ASSERT_NE(process, nullptr) << services.lastMessage().toStdString();
    // Opened again while it runs: the same browser comes to the front.
    openFrmBrowser(context);
    EXPECT_EQ(browserProcess(context), process);
    EXPECT_TRUE(restored.empty());

    process->write("close\n");  // as "Salir" or the window's frame would
    ASSERT_TRUE(waitFor([&] { return !restored.empty(); }, 30000));
    EXPECT_EQ(restored, std::vector<bool>{true}) << "once, the browser's variant";
    EXPECT_EQ(browserProcess(context), nullptr);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BrowserProcessTest, AFaultOfTheBrowserOnlyRestoresTheMenu) {
    QProcess* process = openAndWait();
    ASSERT_NE(process, nullptr) << services.lastMessage().toStdString();
    process->kill();
    ASSERT_TRUE(waitFor([&] { return !restored.empty(); }, 30000));
    EXPECT_EQ(restored, std::vector<bool>{true}) << "once, the browser's variant";
    EXPECT_TRUE(services.messages.empty());
}

// Not installed (its package is only recommended) or not a program: the student is told which,
// and the menu is back for the other exercises.
TEST_F(BrowserProcessTest, ABrowserNotInstalledOrThatCannotStartIsReportedAndTheMenuRestored) {
    QTemporaryDir folder;
    const QString notAProgram = folder.filePath(QStringLiteral("vendora-browser"));
    QFile file(notAProgram);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a program\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    const struct {
        QString program;
        QString message;
    } cases[] = {
        {QStringLiteral("/nonexistent/vendora-browser"),
         QStringLiteral("El navegador de sitios de mercado no está instalado (paquete vendora-browser). "
                        "Los demás ejercicios funcionan sin él.")},
        {notAProgram, QStringLiteral("No se puede abrir el navegador: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        qputenv("VENDORA_BROWSER", c.program.toLocal8Bit());
        restored.clear();
        services.messages.clear();
        openFrmBrowser(context);
        ASSERT_TRUE(waitFor([&] { return !restored.empty(); }, 30000));
        EXPECT_EQ(restored, std::vector<bool>{true}) << "once, the browser's variant";
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_TRUE(services.lastMessage().startsWith(c.message)) << services.lastMessage().toStdString();
        EXPECT_EQ(browserProcess(context), nullptr);
    }
}

// The program's window takes the screen's free area even where no window manager maximises it,
// with its page drawn.
TEST_F(BrowserProcessTest, TheBrowsersWindowFillsTheScreenWithItsPage) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("browser.png"));
    QProcess browser;
    browser.start(QStringLiteral(VENDORA_TEST_BROWSER),
                  QStringList{QStringLiteral("--screenshot"), picture} +
                      browserArguments(server.url(QStringLiteral("/a.html")),
                                       {{"Sitio A", server.url(QStringLiteral("/a.html")).toStdString()}}));
    // The server answers from this process's event loop.
    ASSERT_TRUE(waitFor([&] { return browser.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(browser.exitCode(), 0);
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    // All of it but the frame the platform may draw.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_GE(image.width(), screen.width() - 20);
    EXPECT_GE(image.height(), screen.height() - 40);
    EXPECT_GE(server.hits(QStringLiteral("/a.html")), 1);
}

}  // namespace
}  // namespace vendora::links
