// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampling/Tmuestra.h"

#include "sampling/Explanation.h"
#include "sampling/TablaMuestra.h"
#include "shell/ModuleHelp.h"
#include "ui/Accessible.h"
#include "ui/KeyboardScrollBar.h"
#include "ui/Look.h"
#include "ui/WindowRoutines.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace vendora::sampling {
namespace {

// The window's design size, in the same units as the frame and control placements in the
// constructor.
constexpr QSizeF kDesign{9600, 6480};

using ui::kBoldFont;
using ui::kFigureFont;

// Bar values start at 0 and number the six bars, so each one indexes bars_ directly.
std::size_t index(Bar bar) {
    return static_cast<std::size_t>(bar);
}

}  // namespace

// Controls are built first and the opening state is loaded last. showState needs every bar and
// every box to exist before it writes to them.
Tmuestra::Tmuestra(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("Tmuestra"), QStringLiteral("ERROR DE MUESTREO / TAMAÑO DE LA MUESTRA"), kDesign),
      context_(context) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    const auto frame = [this](const QString& name, const QString& caption, double left, double top, double width,
                              double height) {
        return add<QGroupBox>(this, name, -1, caption, {left, top, width, height}, kBoldFont);
    };
    const auto label = [this](QWidget* holder, const QString& name, const QString& caption, double left, double top,
                              double width, double height, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* text = add<QLabel>(holder, name, -1, caption, {left, top, width, height}, kBoldFont);
        text->setAlignment(alignment);
        return text;
    };
    const auto box = [this](QWidget* holder, const QString& name, int index, const QString& caption, double left,
                            double top, double width) {
        auto* field = add<QLineEdit>(holder, name, index, caption, {left, top, width, 360}, kFigureFont);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setAlignment(Qt::AlignCenter);
        return field;
    };
    // state_ is still default-constructed here, with all bars at 0, so the finite size bar gets a
    // maximum of min(30,000, 0). showState later sets every bar's range again from the live state.
    const auto bar = [this](QWidget* holder, Bar which, const QString& name, int index, Qt::Orientation orientation,
                            double left, double top, double width, double height) {
        auto* scroll = add<QScrollBar>(holder, name, index, {}, {left, top, width, height});
        scroll->setOrientation(orientation);
        const BarRange range = state_.range(which);
        scroll->setRange(range.minimum, range.maximum);
        scroll->setSingleStep(1);
        // The proportion bar pages one hundredth at a time; the others page by 10.
        scroll->setPageStep(which == Bar::Proportion ? 1 : 10);
        ui::makeKeyboardScrollBar(scroll);
        bars_[static_cast<std::size_t>(which)] = scroll;
        // Every value change, by mouse or keyboard, passes through moved. showState blocks this
        // signal while it sets bars, so writes from the code do not re-enter moved.
        connect(scroll, &QScrollBar::valueChanged, this, [this, which](int value) { moved(which, value); });
        return scroll;
    };
    // A horizontal bar with "-" at its left end and "+" at its right end.
    const auto horizontal = [&](QWidget* holder, Bar which, const QString& name, int index, double top) {
        addCountMarks(holder, QStringLiteral("Menos"), -1, {240, top, 240, 300}, QStringLiteral("Mas"), -1,
                      {4200, top, 240, 300}, kBoldFont);
        bar(holder, which, name, index, Qt::Horizontal, 480, top, 3720, 300);
    };
    // A row of the population frames: a caption, its figure's box (named by the caption without
    // its colon) and under them the bar that moves the figure. Box and bar share the index.
    const auto figureRow = [&](QWidget* holder, double rowTop, Bar which, int index, const QString& labelName,
                               const QString& caption, const QString& boxName, const QString& barName) {
        label(holder, labelName, caption, 240, rowTop, 2400, 360);
        // The box is named by the caption up to its colon, so "Error de muestreo (%): " names its
        // box "Error de muestreo (%)".
        QLineEdit* figure = box(holder, boxName, index, caption.section(QLatin1Char(':'), 0, 0), 2640, rowTop, 1200);
        horizontal(holder, which, barName, index, rowTop + 480);
        return figure;
    };

    QGroupBox* proportions = frame(QStringLiteral("Frame1"), QStringLiteral("Proporciones"), 240, 240, 4200, 3720);
    // The vertical bar's "+" is above it and its "-" below.
    addCountMarks(proportions, QStringLiteral("Menos"), -1, {300, 3240, 300, 300}, QStringLiteral("Mas"), -1,
                  {300, 300, 300, 300}, kBoldFont);
    bar(proportions, Bar::Proportion, QStringLiteral("VScroll1"), -1, Qt::Vertical, 300, 600, 300, 2640);
    label(proportions, QStringLiteral("Label1"), QStringLiteral("Poseen el atributo:   p ="), 720, 1080, 2640, 360);
    // boxes_ indices 0 to 6 follow the order of FigureTexts (p, q, the infinite error and size, N,
    // the finite error and size). showState and kReadings both rely on that order.
    boxes_[0] = box(proportions, QStringLiteral("Text1"), -1, QStringLiteral("p"), 3360, 1080, 660);
    label(proportions, QStringLiteral("Label2"), QStringLiteral("No poseen el atributo:   q ="), 720, 2340, 2640, 360);
    boxes_[1] = box(proportions, QStringLiteral("Text2"), -1, QStringLiteral("q"), 3360, 2340, 660);

    QGroupBox* level = frame(QStringLiteral("Frame2"), QStringLiteral("Intervalo de confianza"), 240, 4080, 4200, 1200);
    const std::array<QString, 2> levels{QStringLiteral("95,5%"), QStringLiteral("99,7%")};
    for (int i = 0; i < 2; ++i) {
        // Both options share the name Option1 and differ by index. toggled fires on the button
        // being switched off as well, so only the one turning on calls confidence, with 2 for
        // index 0 and 3 for index 1.
        options_[i] = add<QRadioButton>(level, QStringLiteral("Option1"), i, levels[std::size_t(i)],
                                        {480 + 1920.0 * i, 480, 1440, 420}, kFigureFont);
        connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) confidence(i == 0 ? 2 : 3);
        });
    }

    QGroupBox* infinite = frame(QStringLiteral("Frame3"), QStringLiteral("Población infinita"), 4680, 240, 4680, 2280);
    // The two infinite rows share the names Text3 and HScroll1, with indices 0 and 1, as a control
    // array. The finite rows do the same with Text5 and HScroll2.
    boxes_[2] =
        figureRow(infinite, 300, Bar::InfiniteError, 0, QStringLiteral("Label3"),
                  QStringLiteral("Error de muestreo (%): "), QStringLiteral("Text3"), QStringLiteral("HScroll1"));
    boxes_[3] = figureRow(infinite, 1260, Bar::InfiniteSize, 1, QStringLiteral("Label4"),
                          QStringLiteral("Tamaño de la muestra:"), QStringLiteral("Text3"), QStringLiteral("HScroll1"));

    QGroupBox* finite = frame(QStringLiteral("Frame4"), QStringLiteral("Población finita"), 4680, 2640, 4680, 3600);
    boxes_[4] =
        figureRow(finite, 300, Bar::Population, -1, QStringLiteral("Label5"), QStringLiteral("Tamaño de la población:"),
                  QStringLiteral("Text4"), QStringLiteral("HScroll3"));
    boxes_[5] =
        figureRow(finite, 1380, Bar::FiniteError, 0, QStringLiteral("Label6"),
                  QStringLiteral("Error de muestreo (%): "), QStringLiteral("Text5"), QStringLiteral("HScroll2"));
    boxes_[6] = figureRow(finite, 2460, Bar::FiniteSize, 1, QStringLiteral("Label7"),
                          QStringLiteral("Tamaño de la muestra:"), QStringLiteral("Text5"), QStringLiteral("HScroll2"));

    salir_ = addButton(this, QStringLiteral("Command1"), -1, QStringLiteral("&Salir"), {2340, 5520, 900, 600},
                       kFigureFont, [this] { salir(); });
    setCancelButton(salir_);
    // Beyond the course text, right of "Salir" where the window had nothing: the table of sample
    // sizes for the p and N on screen.
    auto* table = addButton(this, QStringLiteral("Command2"), -1, QStringLiteral("Tabla de n"), {3360, 5520, 1080, 600},
                            kBoldFont, [this] { openTablaMuestra(context_, this, sizeTable(state_)); });
    table->setToolTip(QStringLiteral("Tamaños de muestra para errores del 1 al 10 % con los dos niveles de confianza"));
    // The help and the explanation share the row left of "Salir", which gives up the width it had
    // spare: the help with the formulas and the opening example, as the other exercises offer it.
    addButton(this, QStringLiteral("Command3"), -1, QStringLiteral("A&yuda"), {240, 5520, 780, 600}, kBoldFont,
              [this] { shell::showModuleHelp(context_, QStringLiteral("AYU_TAM"), this); });
    // The explanation is built with the default Marco::Ambos, so it covers both frames.
    ui::addExplanationButton(*this, this, {1140, 5520, 1080, 600}, kBoldFont, explanation_,
                             QStringLiteral("Explicación del tamaño de la muestra"),
                             [this] { return explicarTamano(state_, context_.separators); });
    // Closing the window through its frame goes through salir, so the menu is restored on every
    // way out.
    setCloseForwarding([this] { salir(); });

    // The bars are read by what they move and with the figure the window shows for them, not
    // with their raw positions (1000 for 10,00 %).
    struct BarReading {
        Bar bar;
        const char* name;
        std::size_t box;
        const char* before;
        const char* after;
    };
    static const BarReading kReadings[] = {
        {Bar::Proportion, "Proporción que posee el atributo", 0, "p = ", ""},
        {Bar::InfiniteError, "Error de muestreo, población infinita", 2, "", " %"},
        {Bar::InfiniteSize, "Tamaño de la muestra, población infinita", 3, "", ""},
        {Bar::Population, "Tamaño de la población", 4, "", ""},
        {Bar::FiniteError, "Error de muestreo, población finita", 5, "", " %"},
        {Bar::FiniteSize, "Tamaño de la muestra, población finita", 6, "", ""},
    };
    // Each bar's spoken value is its box's text with the prefix and unit, for example "10,00 %",
    // not its raw position. The lambda reads the box at the time of asking, so it follows every
    // showState.
    for (const BarReading& reading : kReadings) {
        QScrollBar* scroll = bars_[index(reading.bar)];
        scroll->setAccessibleName(QString::fromUtf8(reading.name));
        QLineEdit* shown = boxes_[reading.box];
        ui::describeValue(scroll, [shown, reading](int) {
            return QString::fromUtf8(reading.before) + shown->text().trimmed() + QString::fromUtf8(reading.after);
        });
        ui::markResult(shown, shown->accessibleName(), QString::fromUtf8(reading.after).trimmed());
    }
    // q has no bar of its own, so the loop never reaches its box, and it is marked here.
    ui::markResult(boxes_[1], QStringLiteral("q"));

    fixAtDesignSize();

    state_ = openingState();
    {
        // The blocker keeps checking the 95,5 % option from running confidence(2), which would
        // rerun the size rules on the state just loaded. openingState already sets k = 2.
        const QSignalBlocker blocker(options_[0]);
        options_[0]->setChecked(true);
    }
    showState(state_);
}

void Tmuestra::moved(Bar bar, int value) {
    // The refused size is dropped. The result's state keeps the bar where the user put it, with
    // the figures unchanged.
    state_ = moveBar(state_, bar, value).state;
    showState(state_);
}

void Tmuestra::confidence(int k) {
    state_ = chooseConfidence(state_, k);
    showState(state_);
}

// Each bar's range is set before its value because the finite size bar's maximum follows N.
// Setting the value first would let the old range clamp it.
void Tmuestra::showState(const SamplingState& state) {
    for (int i = 0; i < kBarCount; ++i) {
        const Bar which = static_cast<Bar>(i);
        QScrollBar* scroll = bars_[index(which)];
        const QSignalBlocker blocker(scroll);
        const BarRange range = state.range(which);
        scroll->setRange(range.minimum, range.maximum);
        scroll->setValue(state.bar(which));
    }
    const FigureTexts texts = figureTexts(state.shown, context_.separators);
    const std::array<const std::string*, 7> values = {
        &texts.p,          &texts.q,           &texts.infiniteError, &texts.infiniteSize,
        &texts.population, &texts.finiteError, &texts.finiteSize};
    // This copies the seven texts into boxes_ in the same order as values.
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::fromStdString(*values[i]));
    // The explanation is rebuilt on every change, from the same state the boxes show.
    explanation_.refresh(explicarTamano(state, context_.separators));
}

void Tmuestra::salir() {
    // The menu is restored before the window closes.
    context_.restaurarMenu(false);
    closeFromCode();
}

void openTmuestra(ui::AppContext& context) {
    // The factory builds the window with context.owner as its parent. showOrCreate receives it
    // together with the window's object name.
    context.windows.showOrCreate(QStringLiteral("Tmuestra"),
                                 [&context] { return new Tmuestra(context, context.owner); });
}

}  // namespace vendora::sampling
