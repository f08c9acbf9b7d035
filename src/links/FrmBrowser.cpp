// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/FrmBrowser.h"

#include "links/PaginaSinConexion.h"
#include "ui/Look.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <optional>

namespace vendora::links {
namespace {

// Twips, converted by px(). At the default 1/15 pixel per twip the address bar is about 27 pixels
// high and the margin 4 pixels.
constexpr double kAddressBarHeight = 400;  // twips
constexpr double kMargin = 60;
// The window's design size; it opens maximised, this is its size when a desktop will not.
constexpr double kDesignWidth = 9600;
// At the default 1/15 pixel per twip, px() turns 9600 x 7200 twips into 640 x 480 pixels.
constexpr double kDesignHeight = 7200;

// Passes the byte count, so the whole string is converted, not just the part before the first NUL
// byte.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets both the Base and Button roles so the colour shows whichever one the style paints the box
// with. Auto-fill makes the widget paint that background itself.
void paintBase(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The web engine's own pages (an unreachable site, a refused address) speak the default
// locale's language as the engine starts: Spanish here, whatever the desktop's language.
QWebEngineView* makeSpanishView(QWidget* parent) {
    // Without a screen (tests, the screenshot tour) pages are drawn in software.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") &&
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The Spanish default lasts only while the view is created. It is put back at the end, so the
    // rest of the program keeps the locale it had.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    auto* view = new QWebEngineView(parent);
    // Sites are asked for Spanish first, then English.
    view->page()->profile()->setHttpAcceptLanguage(QStringLiteral("es-ES,es;q=0.9,en;q=0.5"));
    QLocale::setDefault(previous);
    // A site that cannot be shown gets a page of the window's own (below), not the engine's.
    view->page()->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    return view;
}

// Why a page could not be shown, when it is a failure the window answers with a page of its own.
// An answer with an error status (404) is the site's own page; a load left for another (the
// engine's "aborted") or stopped is no failure.
std::optional<Fallo> failureOf(const QWebEngineLoadingInfo& info) {
    // A load cut short, for example by a new navigation, reports this code. The new page must not
    // be replaced by an error page.
    constexpr int kAborted = -3;  // net::ERR_ABORTED
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus || info.errorCode() == kAborted) return {};
    switch (info.errorDomain()) {
    case QWebEngineLoadingInfo::ConnectionErrorDomain:
    case QWebEngineLoadingInfo::DnsErrorDomain: return Fallo::SinConexion;
    case QWebEngineLoadingInfo::CertificateErrorDomain: return Fallo::Certificado;
    // The server answered, so its own error page is already on screen.
    case QWebEngineLoadingInfo::HttpStatusCodeDomain: return {};
    default: return Fallo::Otro;
    }
}

}  // namespace

// Order matters: buildToolbar must create combo2_ before the signals and the site loop below use
// it, and the view must exist before its signals are connected.
FrmBrowser::FrmBrowser(BrowserSetup setup, QWidget* parent) : QWidget(parent, Qt::Window), setup_(std::move(setup)) {
    setObjectName(QStringLiteral("frmBrowser"));
    // Closing the window deletes it, and its view with it.
    setAttribute(Qt::WA_DeleteOnClose);

    buildToolbar();

    addressLabel_ = new QLabel(QStringLiteral("&Dirección URL:"), this);
    cboAddress_ = new QComboBox(this);
    cboAddress_->setObjectName(QStringLiteral("cboAddress"));
    cboAddress_->setEditable(true);
    cboAddress_->setInsertPolicy(QComboBox::NoInsert);
    paintBase(cboAddress_, ui::kLightYellow);
    addressLabel_->setBuddy(cboAddress_);

    view_ = makeSpanishView(this);
    view_->setObjectName(QStringLiteral("WebBrowser1"));

    // Every 5 ms onTimerTick checks loading_, so the caption returns from "Trabajando..." to the
    // page title within a tick of the load ending.
    timTimer_.setInterval(5);
    connect(&timTimer_, &QTimer::timeout, this, &FrmBrowser::onTimerTick);

    connect(view_, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool) {
        loading_ = false;
        showPageTitle();
    });
    connect(view_, &QWebEngineView::titleChanged, this, [this] { showPageTitle(); });
    connect(view_, &QWebEngineView::urlChanged, this, &FrmBrowser::onUrlReached);
    // Only a non-data: start clears unreachable_. The window's own error page is loaded from a
    // data: address by setHtml, so it keeps the failed address for Refresh.
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && info.url().scheme() != QLatin1String("data"))
            unreachable_.clear();
        // Failures that failureOf maps to a Fallo replace the engine's page with the window's own.
        if (const std::optional<Fallo> failure = failureOf(info)) showUnreachable(info.url(), *failure, info.errorCode());
    });

    // Choosing a name navigates even when it is the name already chosen.
    connect(combo2_, qOverload<int>(&QComboBox::activated), this, &FrmBrowser::chooseSite);
    connect(cboAddress_, qOverload<int>(&QComboBox::activated), this, [this] { requestNavigation(); });
    connect(cboAddress_->lineEdit(), &QLineEdit::returnPressed, this, [this] { requestNavigation(); });

    // combo1_ grows in step with combo2_'s items, so index i of one matches index i of the other.
    for (const Sitio& site : setup_.sites) {
        combo2_->addItem(fromUtf8(site.nombre));
        combo1_.push_back(fromUtf8(site.direccion));
    }
    // Site 0 is navigated at once. With a starting address, a second navigation follows, so
    // navigationRequests() is 2 after construction.
    if (!combo1_.empty()) chooseSite(0);

    if (!setup_.startingAddress.isEmpty()) {
        // Guards requestNavigation while the box is filled; the starting address is then navigated
        // once, explicitly.
        suppressNavigation_ = true;
        cboAddress_->insertItem(0, setup_.startingAddress);
        cboAddress_->setCurrentIndex(0);
        suppressNavigation_ = false;
        timTimer_.start();
        navigate(setup_.startingAddress);
    }
    // Places the widgets once before the first resize event.
    relayout();
}

FrmBrowser::~FrmBrowser() = default;

void FrmBrowser::buildToolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setMovable(false);

    struct Button {
        const char* key;
        const char* text;
        QStyle::StandardPixmap icon;
        std::function<void()> action;
        QKeySequence shortcut;  // the usual browser keys
    };
    const Button buttons[] = {
        {"Back", "Atrás", QStyle::SP_ArrowBack, [this] { view_->back(); }, QKeySequence(Qt::ALT | Qt::Key_Left)},
        {"Forward", "Adelante", QStyle::SP_ArrowForward, [this] { view_->forward(); },
         QKeySequence(Qt::ALT | Qt::Key_Right)},
        {"Stop", "Detener", QStyle::SP_BrowserStop,
         [this] {
             // The timer must stop before showPageTitle, which returns early while loading_ is set
             // and the timer runs. loading_ is also cleared by hand, so the title shows at once.
             timTimer_.stop();
             view_->stop();
             loading_ = false;
             showPageTitle();
         },
         QKeySequence(Qt::Key_Escape)},
        {"Refresh", "Actualizar", QStyle::SP_BrowserReload,
         [this] {
             // On the page of a site that could not be reached, try the site again.
             if (unreachable_.isValid())
                 navigate(unreachable_.toString());
             else
                 view_->reload();
         },
         QKeySequence(Qt::Key_F5)},
        {"Home", "Principal", QStyle::SP_DirHomeIcon, [this] { navigate(QString::fromLatin1(kHomeAddress)); },
         QKeySequence(Qt::ALT | Qt::Key_Home)},
        {"Search", "Buscar", QStyle::SP_FileDialogContentsView,
         [this] { navigate(QString::fromLatin1(kSearchAddress)); }, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Exit", "Salir", QStyle::SP_DialogCloseButton, [this] { close(); }, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const Button& button : buttons) {
        QAction* action = toolbar_->addAction(style()->standardIcon(button.icon), QString::fromUtf8(button.text));
        action->setObjectName(QString::fromLatin1(button.key));
        action->setShortcut(button.shortcut);
        // The shortcut works wherever the focus is inside this window.
        action->setShortcutContext(Qt::WindowShortcut);
        // Gives a tip such as "Atrás (Alt+Left)"; the key text follows the platform's naming.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(button.text),
                                                         button.shortcut.toString(QKeySequence::NativeText)));
        // Tab reaches the buttons too, and a screen reader reads their names.
        if (QWidget* widget = toolbar_->widgetForAction(action)) {
            widget->setFocusPolicy(Qt::StrongFocus);
            widget->setObjectName(QStringLiteral("Toolbar1.%1").arg(QString::fromLatin1(button.key)));
            widget->setAccessibleName(QString::fromUtf8(button.text));
            widget->setAccessibleDescription(action->toolTip());
        }
        // Compared by text, since the table holds plain C strings.
        const bool stop = std::string_view(button.key) == "Stop";
        connect(action, &QAction::triggered, this, [this, stop, run = button.action] {
            if (!stop) timTimer_.start();  // every button but "Detener" makes the window busy
            run();
        });
    }

    // A read-only, unfocusable field used as a coloured label.
    salida_ = new QLineEdit(QStringLiteral("<Salida"), toolbar_);
    salida_->setReadOnly(true);
    salida_->setFocusPolicy(Qt::NoFocus);
    QFont bold = salida_->font();
    bold.setBold(true);
    salida_->setFont(bold);
    salida_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; }")
                               .arg(ui::kLightRed.name(), ui::kWhite.name(), ui::kRed.name()));
    // Just wide enough for its text plus 16 pixels of padding.
    salida_->setFixedWidth(salida_->fontMetrics().horizontalAdvance(salida_->text()) + 16);
    toolbar_->addWidget(salida_);
    toolbar_->addSeparator();

    sitio_ = new QLineEdit(QStringLiteral("Sitio:"), toolbar_);
    sitio_->setReadOnly(true);
    sitio_->setFocusPolicy(Qt::NoFocus);
    sitio_->setFixedWidth(sitio_->fontMetrics().horizontalAdvance(sitio_->text()) + 16);
    toolbar_->addWidget(sitio_);

    combo2_ = new QComboBox(toolbar_);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo2_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The site list stays at least about 12 characters wide.
    combo2_->setMinimumContentsLength(12);
    paintBase(combo2_, ui::kSiteListCyan);
    toolbar_->addWidget(combo2_);
}

void FrmBrowser::chooseSite(int index) {
    // An out-of-range index, such as -1 from an empty list, does nothing.
    if (index < 0 || index >= static_cast<int>(combo1_.size())) return;
    if (combo2_->currentIndex() != index) combo2_->setCurrentIndex(index);
    cboAddress_->setEditText(combo1_[static_cast<std::size_t>(index)]);
    // Navigates even when the index was already selected.
    requestNavigation();
}

void FrmBrowser::requestNavigation() {
    if (suppressNavigation_) return;
    timTimer_.start();
    navigate(cboAddress_->currentText());
}

// Counts the request even when the address gives no valid URL and nothing loads. fromUserInput
// adds a scheme to a bare host name.
void FrmBrowser::navigate(const QString& address) {
    ++requests_;
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (url.isValid()) view_->load(url);
}

// While a load runs the caption stays "Trabajando...". The first tick after it ends stops the
// timer and shows the page title.
void FrmBrowser::onTimerTick() {
    if (loading_) {
        setWindowTitle(QStringLiteral("Trabajando..."));
        return;
    }
    timTimer_.stop();
    showPageTitle();
}

void FrmBrowser::showPageTitle() {
    // Once the timer stops, onTimerTick calls this again, so the title is not lost.
    if (loading_ && timTimer_.isActive()) return;  // the timer keeps "Trabajando..." meanwhile
    setWindowTitle(view_->title());
}

void FrmBrowser::showUnreachable(const QUrl& url, Fallo failure, int code) {
    unreachable_ = url;
    // A URL without a host, such as a file: address, is named by its full text.
    const QString site = url.host().isEmpty() ? url.toString() : url.host();
    const PaginaSinConexion page =
        paginaSinConexion(failure, site.toStdString(), url.toString().toStdString(), code);
    // setHtml shows the page from a data: address, which onUrlReached and the loadingChanged
    // handler skip.
    view_->setHtml(QString::fromStdString(page.html));
}

// The address just reached goes to the top of the address box's list, once.
void FrmBrowser::onUrlReached(const QUrl& url) {
    const QString address = url.toString();
    // The page of an unreachable site is shown from a data: address; the box keeps the site's.
    if (address.isEmpty() || url.scheme() == QLatin1String("data")) return;
    // The box is rebuilt from the history with the address just reached at index 0. Navigation is
    // suppressed while it is refilled.
    history_.reached(address.toStdString());
    suppressNavigation_ = true;
    cboAddress_->clear();
    for (const std::string& entry : history_.entries()) cboAddress_->addItem(QString::fromStdString(entry));
    cboAddress_->setCurrentIndex(0);
    suppressNavigation_ = false;
    showPageTitle();
}

QSize FrmBrowser::sizeHint() const {
    return {px(kDesignWidth), px(kDesignHeight)};
}

// Rounds to the nearest pixel; with 1/15, 1500 twips give 100 pixels.
int FrmBrowser::px(double twips) const {
    return qRound(twips * setup_.pixelsPerTwip);
}

void FrmBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void FrmBrowser::relayout() {
    // Skipped while minimised.
    if (isMinimized()) return;
    // Sizes go to layoutBrowser in twips and come back through px(). For example, with a 40-pixel
    // toolbar at 1/15, addressTop is 600 + 60 = 660 twips, so the bar starts at 44 pixels and
    // layoutBrowser gets 1060 twips as its top.
    const double twipsPerPixel = 1.0 / setup_.pixelsPerTwip;
    const double innerWidth = width() * twipsPerPixel;
    const double innerHeight = height() * twipsPerPixel;
    const int toolbarHeight = toolbar_->sizeHint().height();
    toolbar_->setGeometry(0, 0, width(), toolbarHeight);

    const double addressTop = toolbarHeight * twipsPerPixel + kMargin;
    const BrowserLayout layout = layoutBrowser(innerWidth, innerHeight, addressTop + kAddressBarHeight);
    // Never narrower than 120 pixels, however small the window.
    combo2_->setMaximumWidth(std::max(px(layout.siteListWidth), 120));

    const int barTop = px(addressTop);
    // At 1/15 the bar is 27 - 4 = 23 pixels high, unless the combo box needs more.
    const int barHeight = std::max(px(kAddressBarHeight) - 4, cboAddress_->sizeHint().height());
    addressLabel_->setGeometry(px(kMargin), barTop, px(1500 - 2 * kMargin), barHeight);
    // The box starts at 1440 twips (96 pixels at 1/15), just past the label.
    cboAddress_->setGeometry(px(1500 - kMargin), barTop, std::max(px(layout.addressBoxWidth), 120), barHeight);

    const int pageTop = barTop + barHeight + px(30);
    // The page starts 1 pixel from the left at 1/15. Its height is clamped to 0 when the window is
    // shorter than the bars above it.
    view_->setGeometry(px(15), pageTop, px(layout.pageWidth), std::max(0, height() - pageTop - px(15)));
}

void FrmBrowser::closeEvent(QCloseEvent* event) {
    // closed_ makes onClose run only once, even if another close event arrives.
    if (!closed_) {
        closed_ = true;
        timTimer_.stop();
        if (setup_.onClose) setup_.onClose();
    }
    QWidget::closeEvent(event);
}

}  // namespace vendora::links
