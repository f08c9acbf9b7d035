// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuWindow.h"

#include "shell/Illustration.h"
#include "ui/Clicks.h"
#include "ui/WindowRoutines.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace vendora::shell {
namespace {
// Both caption lines, upper and lower, show this text.
const QString kCaptionLine = QStringLiteral("Aplicaciones cuantitativas de la dirección comercial");

// Builds a label on parent but sets its font through form, since only the form applies a font to
// its controls.
QLabel* makeLabel(ui::Form* form, QWidget* parent, const QString& name, int index, const QString& text,
                  const ui::FontSpec& font, const QString& style) {
    auto* label = new QLabel(text, parent);
    ui::nameControl(label, name, index, text);
    form->setControlFont(label, font);
    label->setStyleSheet(style);
    return label;
}
}  // namespace

// Built once on first use; entry i names option i, whose button shows i + 1.
const QStringList& MenuWindow::optionLabels() {
    static const QStringList labels = {
        QStringLiteral("MERCADO Y ENTORNO"),        QStringLiteral("ANÁLISIS DE LA DEMANDA"),
        QStringLiteral("SEGMENTACIÓN DEL MERCADO"), QStringLiteral("TAMAÑO DE LA MUESTRA"),
        QStringLiteral("TABULACIÓN DE DATOS"),      QStringLiteral("POSICIONAMIENTO DE PRODUCTOS Y MARCAS"),
        QStringLiteral("FIJACIÓN DE PRECIOS"),      QStringLiteral("DISTRIBUCIÓN FÍSICA"),
        QStringLiteral("PLANIFICACIÓN DE MEDIOS"),  QStringLiteral("SIMULADOR DE GESTION COMERCIAL «SGC-03»"),
    };
    return labels;
}

MenuWindow::MenuWindow(ui::AppContext& context, ExerciseLauncher launch, QWidget* owner)
    : Form(owner, QStringLiteral("frmDocument"), QStringLiteral("Menú principal"), {12000, 9000}),
      context_(context),
      launch_(std::move(launch)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    ui::PintarDegradado(this, 0, 1, 2);

    const QString transparentWhite = QStringLiteral("color: white; background: transparent;");
    auto* title = makeLabel(this, this, QStringLiteral("Label2"), 0, QStringLiteral("MARKETING "),
                            {QStringLiteral("Arial"), 27.75, true, true}, transparentWhite);
    place(title, 480, 240, 4800, 720);
    auto* subtitle = makeLabel(this, this, QStringLiteral("Label2"), 1, QStringLiteral("Vendora"),
                               {QStringLiteral("Arial"), 15.75, true, true}, transparentWhite);
    place(subtitle, 5160, 480, 2400, 480);
    // The title reopens the current option as the backdrop does; the click is not passed on, so
    // that it opens once.
    for (QLabel* label : {title, subtitle}) {
        label->setAttribute(Qt::WA_NoMousePropagation);
        ui::onClick(label, [this] { reopenCurrent(); });
    }

    upperCaption_ =
        makeLabel(this, this, QStringLiteral("Label5"), -1, kCaptionLine, {QStringLiteral("Arial"), 9.75, false, true},
                  QStringLiteral("color: #c0ffff; background: transparent;"));
    place(upperCaption_, 540, 960, 7200, 300);

    banner_ = makeLabel(this, this, QStringLiteral("Label3"), -1,
                        QStringLiteral("K O R V   -   E J E R C I C I O S    D E    A P L I C A C I Ó N"),
                        {QStringLiteral("Arial"), 12, true},
                        QStringLiteral("color: #ffffc0; background: #c04000; border: 2px solid #ffffc0;"));
    banner_->setAlignment(Qt::AlignCenter);
    place(banner_, 600, 1500, 10800, 480);

    panel_ = new QWidget(this);
    ui::nameControl(panel_, QStringLiteral("Picture1"), -1, QStringLiteral("Ejercicios"));
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setStyleSheet(
        QStringLiteral("QWidget#Picture1 { background: rgba(0, 32, 48, 150); border: 1px solid #80ffff; }"));
    place(panel_, 600, 2280, 10800, 5400);
    // Clicks inside the panel belong to its buttons and labels, not to the backdrop.
    panel_->setAttribute(Qt::WA_NoMousePropagation);

    const QStringList& labels = optionLabels();
    // Options 0 to 4 fill the left column and 5 to 9 the right, in rows 1020 twips apart. Option
    // 7: column 1, row 2, so the button is at left 5640, top 2340, and its label at 6540.
    for (int i = 0; i < MenuState::optionCount; ++i) {
        const int column = i / 5;
        const int row = i % 5;
        const double left = column == 0 ? 360 : 5640;
        const double top = 300 + row * 1020;
        auto* button = new QPushButton(QString::number(i + 1), panel_);
        ui::nameControl(button, QStringLiteral("Command1"), i, labels[i]);
        setControlFont(button, {QStringLiteral("Arial"), 12, true});
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: #ffffc0; color: #c04000; border: 2px outset #ffffe0; }"
                           "QPushButton:focus { border: 2px solid #c04000; }"
                           "QPushButton:pressed { border-style: inset; }"));
        place(button, left, top, 720, 660);
        // The button and its label both open option i.
        connect(button, &QPushButton::clicked, this, [this, i] { openOption(i); });

        auto* label =
            makeLabel(this, panel_, QStringLiteral("Label1"), i, labels[i], {QStringLiteral("Arial"), 9.75, true},
                      QStringLiteral("color: white; background: transparent;"));
        label->setWordWrap(true);
        label->setCursor(Qt::PointingHandCursor);
        place(label, left + 900, top, 3960, 660);
        ui::onClick(label, [this, i] { openOption(i); });
    }

    auto* emblem = new Illustration(Illustration::Kind::Compass, this);
    ui::nameControl(emblem, QStringLiteral("Image1"), -1, QStringLiteral("Emblema"));
    place(emblem, 9960, 240, 1080, 1080);

    prompt_ = makeLabel(this, this, QStringLiteral("Label4"), -1, QStringLiteral("Seleccione una opción"),
                        {QStringLiteral("Arial"), 12, true, true},
                        QStringLiteral("color: #ffff80; background: transparent;"));
    // The prompt and the lower caption share the bottom area; the visibility rule shows the prompt
    // only while choosing and the lower caption only while a module runs.
    place(prompt_, 600, 8040, 4800, 420);

    lowerCaption_ =
        makeLabel(this, this, QStringLiteral("Label6"), -1, kCaptionLine, {QStringLiteral("Arial"), 9.75, false, true},
                  QStringLiteral("color: #c0ffff; background: transparent;"));
    place(lowerCaption_, 600, 8100, 7200, 300);

    exitButton_ = new QPushButton(QStringLiteral("Salir"), this);
    ui::nameControl(exitButton_, QStringLiteral("Command2"), -1, QStringLiteral("Salir"));
    setControlFont(exitButton_, {QStringLiteral("Arial"), 9.75, true});
    place(exitButton_, 9840, 7920, 1560, 540);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    // Salir is both the default and the cancel button, and clicking it closes the menu.
    setDefaultButton(exitButton_);
    setCancelButton(exitButton_);

    fillScreen();
    ui::CentrarVentana(this);
    // applyState comes last because it touches every control built above.
    applyState();
}

void MenuWindow::openOption(int option) {
    if (option < 0 || option >= MenuState::optionCount) return;
    // The state is changed on a copy, so an index open rejects leaves state_ as it was.
    MenuState next = state_;
    if (!next.open(option)) return;
    state_ = next;
    // The menu becomes the backdrop before the launcher runs, so the module opens over it.
    applyState();
    // An empty launcher, or one that returns false, counts as nothing opened.
    if (launch_ && launch_(option)) return;
    // Nothing opened: say so and stay as before the click.
    restaurarMenu(false);
    context_.services.message(
        this,
        QStringLiteral("El ejercicio «%1» todavía no está disponible en esta versión.").arg(optionLabels().at(option)));
}

void MenuWindow::reopenCurrent() {
    openOption(state_.currentOption());
}

// fromBrowser true keeps the upper caption hidden after the restore.
void MenuWindow::restaurarMenu(bool fromBrowser) {
    state_.restore(fromBrowser);
    applyState();
}

void MenuWindow::setTeacherLauncher(std::function<void()> open) {
    if (!teacherButton_) {
        // The button is created on the first call only; later calls just replace its handler.
        teacherButton_ = new QPushButton(QStringLiteral("Para el profesor"), this);
        ui::nameControl(teacherButton_, QStringLiteral("Command3"), -1, QStringLiteral("Para el profesor"));
        setControlFont(teacherButton_, {QStringLiteral("Arial"), 9.75, true});
        place(teacherButton_, 7800, 7920, 1920, 540);
    }
    // Drops every connection from the button, so repeated calls never stack launchers on one
    // click.
    teacherButton_->disconnect();
    connect(teacherButton_, &QPushButton::clicked, this, std::move(open));
    // Shows or hides the new button to match the current mode.
    applyState();
}

void MenuWindow::applyState() {
    const MenuVisibility v = state_.visibility();
    exitButton_->setVisible(v.exitButton);
    // The teacher's kit belongs to the choosing menu, as "Salir" does.
    if (teacherButton_) teacherButton_->setVisible(v.exitButton);
    prompt_->setVisible(v.prompt);
    panel_->setVisible(v.optionPanel);
    banner_->setVisible(v.banner);
    upperCaption_->setVisible(v.upperCaption);
    lowerCaption_->setVisible(v.lowerCaption);
}

// The form's handling runs first; a left press on the backdrop then reopens the current option,
// while choosing as well as while a module runs.
void MenuWindow::mousePressEvent(QMouseEvent* event) {
    Form::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) reopenCurrent();
}

// A double click on the backdrop also reopens the current option.
void MenuWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    Form::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) reopenCurrent();
}

}  // namespace vendora::shell
