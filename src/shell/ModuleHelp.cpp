// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ModuleHelp.h"

#include "ui/Colours.h"
#include "ui/Form.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>

namespace vendora::shell {
namespace {

// Pairs a help window's name with its caption; a name absent from the table opens nothing.
struct HelpWindowInfo {
    const char* name;
    const char* caption;
};

// Looked up by an exact, case-sensitive comparison that scans every entry, so a duplicated name
// would resolve to its last entry.
constexpr HelpWindowInfo kHelpWindows[] = {
    {"AYU_ADEM", "AYUDA DEL MÓDULO: ANÁLISIS DE LA DEMANDA"},
    {"AYU_SEG", "AYUDA DEL MÓDULO: SEGMENTACIÓN DEL MERCADO"},
    {"AYU_TAB", "AYUDA DEL MÓDULO: TABULACIÓN CRUZADA DE DATOS"},
    {"AYU_POS", "AYUDA DEL MÓDULO: POSICIONAMIENTO DE PRODUCTOS Y MARCAS"},
    {"AYU_PM", "AYUDA DEL MÓDULO: FIJACIÓN DE PRECIOS - ANÁLISIS DEL PUNTO MUERTO"},
    {"AYU_TRAN", "AYUDA DEL MÓDULO: TRANSPORTE Y ABASTECIMIENTO A PUNTOS DE VENTA"},
    {"AYU_PLAN", "AYUDA DEL MÓDULO: PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS"},
    {"AYUSGC03", "AYUDA DEL MÓDULO: SIMULADOR DE ESTRATEGIA DE MARKETING SGC-03"},
    {"AYU_TAM", "AYUDA DEL MÓDULO: ERROR DE MUESTREO / TAMAÑO DE LA MUESTRA"},
};

// The smallest width and height the help window keeps, and the close button's size, in the twips
// the layout works in.
constexpr double kMinimumTwips = 3000;
constexpr double kButtonWidth = 2055;
constexpr double kButtonHeight = 435;

// The help texts are built into the program (data/help/<window>.txt).
QString helpText(const QString& name) {
    // A name with no built-in text opens an empty read-only window rather than failing.
    QFile file(QStringLiteral(":/help/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A read-only text with a single close button; the text box and the button follow the
// window's size, which never goes below 3000 twips either way.
class AyudaModulo : public ui::Form {
public:
    AyudaModulo(const QString& name, const QString& caption, QWidget* owner)
        : Form(owner, name, caption, {8600, 5505}) {
        setRescaling(false);
        // Closing deletes the window, which is why the close handlers in showModuleHelp reach it
        // through a QPointer.
        setAttribute(Qt::WA_DeleteOnClose);
        ui::setBackground(this, QColor(0x00, 0x40, 0x00));

        text_ = new QPlainTextEdit(this);
        ui::nameControl(text_, QStringLiteral("Text1"), -1, caption);
        text_->setReadOnly(true);
        text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setPlainText(helpText(name));
        setControlFont(text_, {QStringLiteral("Arial"), 12});

        close_ = new QPushButton(QStringLiteral("Cerrar ayuda"), this);
        ui::nameControl(close_, QStringLiteral("Command1"), -1, close_->text());
        setControlFont(close_, {QStringLiteral("MS Sans Serif"), 8.25, true});
        connect(close_, &QPushButton::clicked, this, &QWidget::close);
        setCancelButton(close_);

        // The Qt minimum keeps the user from dragging below the limit; layoutControls also checks
        // it in twips.
        setMinimumSize(ui::Twips::toPixels(kMinimumTwips), ui::Twips::toPixels(kMinimumTwips));
        resizeTwips(8600, 5505);
        ui::CentrarVentana(this);
        layoutControls();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        Form::resizeEvent(event);
        layoutControls();
    }

private:
    // When the window is below the minimum, this enlarges it and returns without placing anything,
    // leaving placement to the layout that the new size brings. Example at 8600×5505: the text box
    // is 7940×4305 at (300, 300), and the button's left is (8600 − 2055) / 2 = 3272.5 with its top
    // at 4755.
    void layoutControls() {
        const QSizeF size = sizeTwips();
        const double width = std::max(size.width(), kMinimumTwips);
        const double height = std::max(size.height(), kMinimumTwips);
        if (width != size.width() || height != size.height()) {
            resizeTwips(width, height);
            return;
        }
        place(text_, 300, 300, width - 660, height - 1200);
        place(close_, (width - kButtonWidth) / 2, height - 750, kButtonWidth, kButtonHeight);
    }

    QPlainTextEdit* text_;
    QPushButton* close_;
};

}  // namespace

// Returns null for a name not in kHelpWindows and creates nothing; otherwise returns the shown or
// newly created help window.
QWidget* showModuleHelp(ui::AppContext& context, const QString& name, QWidget* module) {
    const HelpWindowInfo* info = nullptr;
    for (const HelpWindowInfo& candidate : kHelpWindows)
        if (name == QLatin1String(candidate.name)) info = &candidate;
    if (!info) return nullptr;
    if (!module) module = QApplication::activeWindow();
    // A modal module blocks every window but its own: its help is one of its windows, or it could
    // not be read, scrolled or closed while the module is open.
    QWidget* owner = module && module->windowModality() != Qt::NonModal ? module : context.owner.data();
    QWidget* help = context.windows.showOrCreate(
        name, [&] { return new AyudaModulo(name, QString::fromUtf8(info->caption), owner); });
    // Nothing is linked when the help itself is the active window or when the module is the
    // application's owner window, which outlives every help.
    if (module && module != help && module != context.owner.data()) {
        // Leaving the module takes its help along.
        const QPointer<QWidget> window(help);
        const auto closeHelp = [window] {
            if (window) window->close();
        };
        // With `help` as the context object, Qt drops these connections when the help is
        // destroyed. A Form module also sends its closed signal, so a module that closes without
        // being destroyed still takes its help along.
        QObject::connect(module, &QObject::destroyed, help, closeHelp);
        if (auto* form = qobject_cast<ui::Form*>(module)) QObject::connect(form, &ui::Form::closed, help, closeHelp);
    }
    return help;
}

}  // namespace vendora::shell
