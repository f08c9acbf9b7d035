// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartupWindow.h"

#include "shell/Illustration.h"
#include "ui/Clicks.h"
#include "ui/WindowRoutines.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vendora::shell {
namespace {

// Shared setup for the splash captions: the label is named with its index, takes the form's font
// handling, and is drawn in `colour` on a transparent background so the gradient painted behind it
// shows through.
QLabel* titleLabel(ui::Form* form, const QString& name, int index, const QString& text, const ui::FontSpec& font,
                   const QColor& colour) {
    auto* label = new QLabel(text, form);
    ui::nameControl(label, name, index, text);
    form->setControlFont(label, font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

}  // namespace

// A top-level window with no owner; the options are launched through `launch`, and the program
// ends from here.
StartupWindow::StartupWindow(ui::AppContext& context, StartupLauncher launch)
    : Form(nullptr, QStringLiteral("frmSplash"), QStringLiteral("MARKETING Vendora"), {12000, 9000}),
      context_(context),
      launch_(std::move(launch)) {
    // Replaces all window flags, leaving a frameless top-level window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui::PintarDegradado(this, 1, 0, 0);

    const QColor white(Qt::white);
    auto* title = titleLabel(this, QStringLiteral("Label1"), 0, QStringLiteral("MARKETING"),
                             {QStringLiteral("Arial"), 39.75, true, true}, white);
    place(title, 600, 420, 6600, 1020);
    auto* subtitle = titleLabel(this, QStringLiteral("Label1"), 1, QStringLiteral("Vendora"),
                                {QStringLiteral("Arial"), 20.25, true, true}, white);
    place(subtitle, 3300, 1380, 3000, 600);

    const QString extraTitles[] = {QStringLiteral("Programa de apoyo al estudio del marketing"),
                                   QStringLiteral("Preguntas de revisión, glosario y diez ejercicios de aplicación"),
                                   QStringLiteral("Curso universitario de dirección comercial")};
    const double extraTops[] = {2160, 2520, 8280};
    // These lines continue the "Label1" indices at 2 to 4, after the title (0) and subtitle (1).
    // Only the first uses the larger 12-point size, and only the last, at top 8280, is pink.
    for (int i = 0; i < 3; ++i) {
        auto* line = titleLabel(this, QStringLiteral("Label1"), 2 + i, extraTitles[i],
                                {QStringLiteral("Arial"), i == 0 ? 12.0 : 9.75, i == 0, i != 0},
                                i == 2 ? QColor(0xFF, 0xC0, 0xC0) : white);
        place(line, 600, extraTops[i], 7200, 360);
    }

    auto* image1 = new Illustration(Illustration::Kind::SalesChart, this);
    ui::nameControl(image1, QStringLiteral("Image1"), -1, QStringLiteral("Gráfico de ventas"));
    place(image1, 900, 3360, 2700, 2100);
    auto* image2 = new Illustration(Illustration::Kind::MarketPie, this);
    ui::nameControl(image2, QStringLiteral("Image2"), -1, QStringLiteral("Segmentos del mercado"));
    place(image2, 4200, 3360, 2400, 2100);

    auto* heading = titleLabel(this, QStringLiteral("Label2"), -1, QStringLiteral("OPCIONES"),
                               {QStringLiteral("Arial"), 20.25, true, false, true}, QColor(0xFF, 0xC0, 0xFF));
    heading->setAlignment(Qt::AlignCenter);
    place(heading, 7560, 2880, 3840, 600);

    const QString captions[] = {QStringLiteral("&PREGUNTAS DE REVISIÓN"), QStringLiteral("&EJERCICIOS DE APLICACIÓN"),
                                QStringLiteral("&GLOSARIO DE TÉRMINOS")};
    const QColor backgrounds[] = {QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xC0, 0x80), QColor(0xFF, 0xFF, 0x00)};
    // Three "Command1" buttons with indices 0 to 2, stacked 900 apart from top 3720. Each button's
    // index is the option number it passes on.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i], this);
        ui::nameControl(button, QStringLiteral("Command1"), i, captions[i]);
        setControlFont(button, {QStringLiteral("Arial"), 9.75, true});
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 2px outset %1; }"
                                             "QPushButton:focus { border: 2px solid black; }"
                                             "QPushButton:pressed { border-style: inset; }")
                                  .arg(backgrounds[i].name()));
        place(button, 7680, 3720 + i * 900, 3600, 600);
        // `i` is captured by value, so each button keeps its own option after the loop ends.
        connect(button, &QPushButton::clicked, this, [this, i] { openOption(i); });
    }

    auto* exitFrame = new QFrame(this);
    ui::nameControl(exitFrame, QStringLiteral("Picture1"), -1, QStringLiteral("Salir del programa"));
    exitFrame->setFrameStyle(QFrame::Box | QFrame::Raised);
    exitFrame->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: #e0e0e0; border: 2px outset #ffffff; }"));
    // The exit frame holds both the door picture and the small exit button, placed relative to the
    // frame.
    place(exitFrame, 10440, 7440, 900, 1020);
    auto* door = new Illustration(Illustration::Kind::ExitDoor, exitFrame);
    ui::nameControl(door, QStringLiteral("Image3"), -1, QStringLiteral("Salir del programa"));
    place(door, 60, 60, 780, 600);
    auto* exitButton = new QPushButton(exitFrame);
    ui::nameControl(exitButton, QStringLiteral("Command2"), -1, QStringLiteral("Salir del programa"));
    exitButton->setToolTip(QStringLiteral("Salir del programa"));
    exitButton->setStyleSheet(
        QStringLiteral("QPushButton { background: #0000c0; border: 2px outset #4040ff; }"
                       "QPushButton:focus { border: 2px solid white; }"));
    place(exitButton, 240, 720, 420, 225);
    connect(exitButton, &QPushButton::clicked, this, &StartupWindow::endProgram);
    // A click on the picture ends the program as the button does.
    door->setCursor(Qt::PointingHandCursor);
    // The door gets its own click handler because a click on the picture does not reach the button
    // below it.
    ui::onClick(door, [this] { endProgram(); });
    setCancelButton(exitButton);
    setDefaultButton(exitButton);

    fillScreen();
}

// A launcher that returns true has opened the option. A missing launcher or a false return,
// meaning the option is unavailable, shows the notice instead.
void StartupWindow::openOption(int option) {
    if (launch_ && launch_(option)) return;
    context_.services.message(this, QStringLiteral("Esta parte del programa todavía no está disponible."));
}

// Asks the application's event loop to return 0 rather than closing only this window.
void StartupWindow::endProgram() {
    QCoreApplication::exit(0);
}

}  // namespace vendora::shell
