// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Impres.h"

#include "core/TextFile.h"
#include "shell/ResultsReport.h"
#include "ui/CaseFileDialogs.h"
#include "ui/Colours.h"
#include "ui/ReportPrinter.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vendora::shell {
namespace {
// Height in twips of the button bar kept along the bottom of the window.
constexpr double kBarHeight = 495;
// Margins of 900 and 700 twips, lines no closer than 10 points, and a report that overflows its
// page by a tenth (the simulator's 70 lines) set a little closer.
constexpr ui::ReportLayout kPrintLayout{900, 700, 200, true};

// Shown after the report has been put on the clipboard.
const QString kClipboardConfirmation = QStringLiteral(
    "Tabla transferida al portapapeles. Para recuperar su contenido sobre un cuadro de texto, pulse el botón "
    "derecho del ratón y selecciones 'Pegar'. Utilice tipo de letra Courier New, para conseguir que las "
    "columnas de la tabla estén alineadas.");
}  // namespace

// The window deletes itself on close, so after a close showImpres finds none and creates a new
// one.
Impres::Impres(ui::AppContext& context, QWidget* owner)
    : Form(owner, QStringLiteral("Impres"), QStringLiteral("IMPRESIÓN DE RESULTADOS"), {9600, 7200}),
      context_(context) {
    setRescaling(false);
    setAttribute(Qt::WA_DeleteOnClose);

    text_ = new QPlainTextEdit(this);
    ui::nameControl(text_, QStringLiteral("Text1"), -1, QStringLiteral("Resultados"));
    // Without wrapping and with scroll bars always present, the columns of a fixed-width report
    // are never broken across lines.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setControlFont(text_, {QStringLiteral("Courier New"), 9});

    bar_ = new QWidget(this);
    ui::nameControl(bar_, QStringLiteral("Picture1"));
    ui::setBackground(bar_, QColor(0x80, 0x80, 0xFF));

    auto* label = new QLabel(QStringLiteral("Enviar resultados a:"), bar_);
    ui::nameControl(label, QStringLiteral("Label1"), -1, label->text());
    setControlFont(label, {QStringLiteral("MS Sans Serif"), 8.25, true});
    place(label, 120, 135, 1800, 255);

    const QString captions[] = {QStringLiteral("&Portapapeles"), QStringLiteral("&Impresora"),
                                QStringLiteral("&Fichero")};
    // The three buttons share the name Command1 with indexes 0 to 2; the connections below find
    // them again by the indexed names "Command1(0)" to "Command1(2)". They stand 1560 twips apart
    // from 2040: 2040, 3600 and 5160.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i], bar_);
        ui::nameControl(button, QStringLiteral("Command1"), i, captions[i]);
        place(button, 2040 + i * 1560, 60, 1455, 375);
    }
    auto* cancel = new QPushButton(QStringLiteral("&Cancelar"), bar_);
    ui::nameControl(cancel, QStringLiteral("Command2"), -1, cancel->text());
    // Cancelar follows the third button after a further gap of 300 twips, at 7020.
    place(cancel, 2040 + 3 * 1560 + 300, 60, 1455, 375);
    setCancelButton(cancel);

    connect(bar_->findChild<QPushButton*>(QStringLiteral("Command1(0)")), &QPushButton::clicked, this,
            &Impres::sendToClipboard);
    connect(bar_->findChild<QPushButton*>(QStringLiteral("Command1(1)")), &QPushButton::clicked, this,
            &Impres::sendToPrinter);
    connect(bar_->findChild<QPushButton*>(QStringLiteral("Command1(2)")), &QPushButton::clicked, this,
            &Impres::sendToFile);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Places the bar and the text box for the initial size; resizeEvent places them again on every
    // later size.
    layoutControls();
}

void Impres::setReport(const QString& text) {
    text_->setPlainText(text);
}

QString Impres::report() const {
    // The box holds LF line ends; the report handed on has the CR LF it was written with.
    QString text = text_->toPlainText();
    // E.g. "a\nb" is handed on as "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void Impres::setReportFontSize(double points) {
    setControlFont(text_, {QStringLiteral("Courier New"), points});
}

void Impres::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    layoutControls();
}

// The bar spans the full width along the bottom; the text box keeps 120 twips left, right and top
// and ends 270 twips above the bar. With a height of 7200 the bar starts at 6705 and the box runs
// from 120 to 6435.
void Impres::layoutControls() {
    const QSizeF size = sizeTwips();
    place(bar_, 0, size.height() - kBarHeight, size.width(), kBarHeight);
    const double width = size.width() - 240;
    const double height = size.height() - kBarHeight - 390;
    // A size that cannot be applied (a minimised window) is skipped.
    if (width > 0 && height > 0) place(text_, 120, 120, width, height);
}

void Impres::sendToClipboard() {
    context_.services.setClipboardText(report());
    context_.services.message(this, kClipboardConfirmation);
}

void Impres::sendToPrinter() {
    std::vector<std::string> lines = reportLines(report().toStdString());
    // The blank lines after the last text would only push a page out.
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
    core::StyledReport printed;  // Courier New of 10 points, so the columns line up
    for (const std::string& line : lines) printed.print(line).endLine();
    // The window title is passed to the job along with the report and the print layout.
    context_.services.print(this, ui::styledReportJob(std::move(printed), windowTitle(), kPrintLayout));
}

void Impres::sendToFile() {
    // lastFile_ holds the file chosen last, passed to the dialog and replaced by each new choice.
    const auto typed = context_.services.saveFileName(this, QStringLiteral("Texto (*.TXT)|*.TXT"), lastFile_);
    if (!typed) return;
    const std::optional<QString> chosen = ui::withDefaultSuffix(*typed, QStringLiteral("TXT"));
    lastFile_ = *chosen;
    // The wait cursor only covers the write and is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string text = report().toStdString();
    const std::string error =
        core::writeFileAtomically(chosen->toStdString(), [&text](std::ostream& out) { writeReport(out, text); });
    QApplication::restoreOverrideCursor();
    // writeFileAtomically reports failure as a non-empty error text; the window then names the
    // file it could not save.
    if (!error.empty()) {
        context_.services.message(this, QStringLiteral("No se ha podido guardar el fichero %1.").arg(*chosen));
        return;
    }
    context_.services.message(this, QStringLiteral("Fichero guardado como: ") + QFileInfo(*chosen).absoluteFilePath());
}

Impres* showImpres(ui::AppContext& context, const QString& report, std::optional<double> fontPoints) {
    // Checked before showOrCreate, after which the window always exists; only a newly created
    // window is maximised, so an open one keeps the size the user gave it.
    const bool wasOpen = context.windows.find(QStringLiteral("Impres")) != nullptr;
    auto* window = static_cast<Impres*>(
        context.windows.showOrCreate(QStringLiteral("Impres"), [&] { return new Impres(context, context.owner); }));
    if (!wasOpen) ui::showMaximisedOnScreen(window);
    // The font is set before the text, and without fontPoints the size already in use is kept.
    if (fontPoints) window->setReportFontSize(*fontPoints);
    window->setReport(report);
    return window;
}

Impres* readableImpres(ui::AppContext& context, QSize size) {
    // qobject_cast gives null when no window is registered under "Impres" or it is not an Impres.
    auto* report = qobject_cast<Impres*>(context.windows.find(QStringLiteral("Impres")));
    if (report) {
        report->showNormal();
        report->resize(size);
    }
    return report;
}

}  // namespace vendora::shell
