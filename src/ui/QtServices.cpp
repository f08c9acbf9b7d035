// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtServices.h"

#include "core/TextFile.h"
#include "ui/CaseFileDialogs.h"
#include "ui/HelpViewer.h"
#include "ui/SoundPlayer.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace vendora::ui {

QString applicationTitle() {
    return QStringLiteral("MARKETING Vendora");
}

namespace {

// Gives the focus back to the control that had it when a modal box closes: without a window
// manager (and on some desktops) nothing else would, and the keyboard user is left nowhere.
class FocusReturn {
public:
    // QPointer turns null if the focused control is deleted while the box is open.
    FocusReturn() : control_(QApplication::focusWidget()) {}
    ~FocusReturn() { returnFocusTo(control_); }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> control_;
};

}  // namespace

// The classic filter alternates label and patterns; a trailing unpaired part is dropped.
// "Texto|*.TXT;*.DOC" becomes "Texto (*.TXT *.DOC)", while a label that already has "(" is kept as
// it is, and pairs are joined with ";;".
QString qtFileFilter(const QString& classicFilter) {
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!label.contains(QLatin1Char('('))) label += QStringLiteral(" (%1)").arg(patterns);
        filters << label;
    }
    return filters.join(QStringLiteral(";;"));
}

QtServices::QtServices(core::DataLocations locations)
    : locations_(std::move(locations)), sound_(std::make_unique<SoundPlayer>(locations_)) {}

QtServices::~QtServices() = default;

void QtServices::message(QWidget* parent, const QString& text, const QString& title) {
    // An empty title falls back to the program's title.
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? applicationTitle() : title, text, QMessageBox::Ok, parent);
    const FocusReturn focusReturn;
    box.exec();
}

std::unique_ptr<QMessageBox> questionBox(QWidget* parent, const QString& text, const QString& title,
                                         Services::Answer preselected) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title.isEmpty() ? applicationTitle() : title, text,
                                             QMessageBox::Yes | QMessageBox::No, parent);
    // The preselected answer becomes the default button, the one Enter presses.
    box->setDefaultButton(preselected == Services::Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box;
}

bool QtServices::question(QWidget* parent, const QString& text, const QString& title, Answer preselected) {
    const FocusReturn focusReturn;
    return questionBox(parent, text, title, preselected)->exec() == QMessageBox::Yes;
}

// A proposal goes through unchanged when no folder has been remembered yet or when it is already
// absolute; an empty proposal opens the remembered folder, and "a.txt" with "/home/u/casos"
// remembered becomes "/home/u/casos/a.txt".
QString QtServices::startingPath(const QString& proposed) const {
    if (lastFolder_.isEmpty() || QFileInfo(proposed).isAbsolute()) return proposed;
    return proposed.isEmpty() ? lastFolder_ : QDir(lastFolder_).filePath(proposed);
}

void QtServices::remember(const QString& chosen) {
    // Only the chosen file's folder is kept, as an absolute path.
    lastFolder_ = QFileInfo(chosen).absolutePath();
}

std::optional<QString> QtServices::openFileName(QWidget* parent, const QString& filter, const QString& proposed) {
    const QString name = QFileDialog::getOpenFileName(parent, QString(), startingPath(proposed), qtFileFilter(filter));
    // An empty name means the dialog was cancelled; the folder is then not remembered.
    if (name.isEmpty()) return std::nullopt;
    remember(name);
    return name;
}

std::optional<QString> QtServices::saveFileName(QWidget* parent, const QString& filter, const QString& proposed) {
    // The name comes back as typed: the caller adds its format's suffix (ui/CaseFileDialogs.h).
    const QString name = QFileDialog::getSaveFileName(parent, QString(), startingPath(proposed), qtFileFilter(filter));
    if (name.isEmpty()) return std::nullopt;
    remember(name);
    return name;
}

void QtServices::setClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void QtServices::setClipboardImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

QImage QtServices::clipboardImage() {
    return QGuiApplication::clipboard()->image();
}

// With no primary screen the result is a null image.
QImage QtServices::captureScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    QImage image = screen->grabWindow(0).toImage();
    // A null grab, or one whose top-left pixel is fully transparent, is taken as a failed screen
    // read.
    if (!image.isNull() && image.pixelColor(0, 0).alpha() != 0) return image;
    // Where the platform cannot read the screen (offscreen, some Wayland sessions), the program's
    // own windows are composed in their places instead.
    QImage composed(screen->geometry().size(), QImage::Format_RGB32);
    composed.fill(Qt::black);
    QPainter painter(&composed);
    // Windows are drawn in the order the application lists them, each at its own screen position,
    // on a black background.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        painter.drawPixmap(window->geometry().topLeft(), window->grab());
    }
    return composed;
}

namespace {

// Draws the job's pages on a printer or a PDF writer, in twips.
template <typename PagedDevice>
bool paintPages(PagedDevice& device, const PrintJob& job) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The painter is scaled so one unit is one twip (1440 per inch): at 1200 dpi a twip is 1200 /
    // 1440 ≈ 0.833 dots, and the paint rectangle is turned back into twips for the job.
    const double dotsPerTwip = device.resolution() / 1440.0;
    const QRectF pageDots = device.pageLayout().paintRectPixels(device.resolution());
    const QSizeF pageTwips(pageDots.width() / dotsPerTwip, pageDots.height() / dotsPerTwip);
    for (int index = 0;; ++index) {
        painter.save();
        painter.scale(dotsPerTwip, dotsPerTwip);
        // The job's callback returns whether more pages follow; a job without one leaves a single
        // blank page. save/restore keeps the scale from building up from page to page.
        const bool more = job.paint && job.paint(painter, pageTwips, index);
        painter.restore();
        if (!more) break;
        device.newPage();
    }
    // The result of end() tells whether the device finished the document.
    return painter.end();
}

}  // namespace

bool QtServices::print(QWidget* parent, const PrintJob& job) {
    const QString title = job.title.isEmpty() ? applicationTitle() : job.title;
    // Without a default printer, the user is offered a PDF instead; a No or a cancelled save
    // dialog returns false with no further message.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        if (!question(parent, QStringLiteral("No hay ninguna impresora instalada. ¿Desea guardar el documento como "
                                             "fichero PDF?")))
            return false;
        const auto typed = saveFileName(parent, QStringLiteral("PDF (*.pdf)|*.pdf"));
        if (!typed) return false;
        const QString pdfFile = withDefaultSuffix(*typed, QStringLiteral("pdf"));
        // The document is made in memory and saved as every file is, through a temporary file
        // renamed over the target, so a failed print never leaves half a PDF.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            pdf.setTitle(title);
            // The PDF is always A4 at 1200 dpi with 10 mm margins, in the job's orientation.
            pdf.setResolution(1200);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(job.orientation);
            pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            if (!paintPages(pdf, job)) {
                message(parent, QStringLiteral("No se ha podido imprimir."));
                return false;
            }
        }
        const QByteArray bytes = buffer.data();
        const std::string error = core::writeFileAtomically(pdfFile.toStdString(), [&bytes](std::ostream& out) {
            out.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
        });
        // A non-empty error string means the file could not be written.
        if (!error.empty()) {
            message(parent, QStringLiteral("No se ha podido guardar el fichero: %1").arg(QString::fromStdString(error)));
            return false;
        }
        // A document saved in place of printing is confirmed as any saved file is.
        message(parent, QStringLiteral("Fichero guardado como: ") + pdfFile);
        return true;
    }
    // The default printer is used directly, with no print dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageOrientation(job.orientation);
    if (!paintPages(printer, job)) {
        message(parent, QStringLiteral("No se ha podido imprimir."));
        return false;
    }
    return true;
}

void QtServices::playSound(const QString& bareName, SoundDevice device) {
    // play gives back a message to show, empty when the sound played.
    if (const QString missing = sound_->play(bareName, device); !missing.isEmpty())
        message(QApplication::activeWindow(), missing);
}
void QtServices::stopSound() {
    sound_->stop();
}
void QtServices::beep() {
    QApplication::beep();
}

void QtServices::showHelp(const QString& bareName) {
    // The viewer is created on the first help request and reused afterwards.
    if (!help_) help_ = std::make_unique<HelpViewer>();
    // A help file that is not installed is passed as an empty path, which makes the viewer say so.
    const auto path = locations_.findInstalled(bareName.toStdString());
    help_->open(path ? QString::fromStdString(path->string()) : QString(), bareName);
}

}  // namespace vendora::ui
