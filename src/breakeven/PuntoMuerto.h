// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PUNTOMUE, the work window of the break-even exercise: the three inputs, "CALCULAR", the
// break-even label, the nine-row table, the graph, and the sensitivity panel that varies each
// input by a percentage.

#include "breakeven/BreakEvenSession.h"
#include "breakeven/OperatingFigures.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"
#include "ui/Tour.h"

#include <QString>

#include <array>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vendora::ui {
class Grid;
class SceneView;
class Spinner;
}  // namespace vendora::ui

namespace vendora::breakeven {

class PercentBar;

class PuntoMuerto : public ui::Form {
    Q_OBJECT
public:
    PuntoMuerto(ui::AppContext& context, QWidget* parent);
    // Figures typed in: the exercise keeps no file, so leaving loses them.
    bool unsavedChanges() const;

    const BreakEvenSession& session() const { return session_; }
    // The result on screen in words (with the "Margen y GAO" figures typed); empty before the
    // first computation.
    core::Explanation explanation() const;
    ui::ExplanationWindow& explanationWindow() { return explanation_; }

    // The exports of the result on screen (the "Exportar" button's menu and the graph's and
    // table's context menus): the table to the clipboard or a CSV file, the graph as PNG or SVG.
    void copyTable();
    void saveTableCsv();
    void saveGraphImage();

private:
    void build();
    void buildEntry();
    void buildResult();
    void buildGraph();
    void buildTable();
    void buildSensitivityPanel();
    void buildExtras();
    void buildOperatingPanel();
    void abrirMargen();
    void cerrarMargen();
    // The panel's figures, from the inputs of the result on screen and the panel's two boxes.
    void showOperating();
    void layoutOperatingLines();
    void calcular();
    void abrirSensibilidad();
    void cerrarSensibilidad();
    void cambioPorcentaje(Field input, int percent);
    void salir();

    // Shows a refusal or a message; outside the simulation the focus goes to the input's box.
    void showMessage(const std::string& text, Field field);
    // Fills the break-even label, the table and the graph from the result on screen.
    void showResult();
    void fitBreakEvenLabel();
    // The graph of a result; without one, the empty frame.
    void drawGraph(const BreakEvenResult* result);
    void showBars(std::size_t input, int percent);

    ui::AppContext& context_;
    BreakEvenSession session_;
    // The figures of the "Margen y GAO" boxes for the result on screen, when some are typed.
    std::optional<OperatingFigures> operating_;
    ui::ExplanationWindow explanation_{this};

    std::array<QLineEdit*, 3> boxes_{};
    QLabel* breakEvenLabel_ = nullptr;
    QPushButton* calcularButton_ = nullptr;
    QPushButton* sensitivityButton_ = nullptr;
    QPushButton* ayudaButton_ = nullptr;
    QPushButton* imprimirButton_ = nullptr;
    QPushButton* salirButton_ = nullptr;
    QPushButton* cerrarButton_ = nullptr;
    ui::SceneView* graph_ = nullptr;
    ui::Grid* table_ = nullptr;
    QLabel* picture3_ = nullptr;

    // Beyond the course text: the margin of safety, the units for a target profit and the
    // operating leverage, in a panel over the table; and the exports.
    QPushButton* operatingButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QGroupBox* operatingPanel_ = nullptr;
    std::array<QLineEdit*, 2> operatingBoxes_{};  // expected sales, target profit
    std::array<QLabel*, 3> operatingLines_{};     // margin of safety, leverage, target units
    QPushButton* operatingClose_ = nullptr;
    std::array<QAction*, 3> exportActions_{};

    QGroupBox* panel_ = nullptr;
    std::array<ui::Spinner*, 3> spinners_{};
    std::array<PercentBar*, 3> decreaseBars_{};
    std::array<PercentBar*, 3> increaseBars_{};
    std::array<QLabel*, 3> simulatedLabels_{};
};

// Opens PUNTOMUE from the exercise menu (an open one comes to the front).
void openPuntoMue(ui::AppContext& context);

// The window after the worked case (p = 10, c = 6, F = 1000), with the sensitivity panel open,
// and with the margin panel open (BreakEvenTour.cpp).
std::vector<ui::TourShot> breakevenTourShots();

}  // namespace vendora::breakeven
