// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ANALDEM2, the work window of the demand analysis: the explanatory variable, the number of
// observations, the observation table, the eight demand models or the revenue, cost and profit
// functions, the two graphs, and the demand data file.

#include "core/TextTable.h"
#include "demand/DemandComparison.h"
#include "demand/DemandFile.h"
#include "demand/DemandModel.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"

#include <QRectF>

#include <array>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vendora::ui {
class EnlargeToggle;
class Grid;
}  // namespace vendora::ui

namespace vendora::demand {

class GraphView;

class Analdem2 : public ui::Form {
    Q_OBJECT
public:
    Analdem2(ui::AppContext& context, QWidget* parent);
    // Observations changed since the case was opened, saved or begun, or a cell being edited.
    bool unsavedChanges() const;

    int observations() const { return int(case_.rows.size()); }
    // The case the window shows: the variable, the observations and the boxes beside them.
    const DemandCase& demandCase() const { return case_; }
    // The last successful estimation, while the estimated-result flag is set.
    const std::optional<ResultadoEstimacion>& estimate() const { return estimate_; }
    // The last estimation in words (its refusal too), with the comparison of the eight models on
    // the same data; empty before a model is chosen.
    core::Explanation explanation() const;
    ui::ExplanationWindow& explanationWindow() { return explanation_; }
    bool enlarged() const { return enlarged_; }

    // The analysis option's actions, also used by the screenshot tour.
    void actualizarGrafica();
    void toggleEnlarged();
    // "Comparar modelos", and what the export menus of the table and the graphs offer.
    void compararModelos();
    core::TextTable exportedTable() const;
    void saveGraphImage(GraphView* graph);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void buildVariableFrame();
    void buildTable();
    void buildEstimationFrame();
    void buildRevenueFrame();

    bool instrument() const;
    bool revenueOption() const;
    int selectedModel() const;
    void clearModel(int model);

    // Explanatory variable: the option's effects without the refresh that a click adds.
    void applyVariableKind(bool instrument);
    void variableClicked(bool instrument);
    void nameChanged();
    void countChanged(int count);
    void applyAnalysisOption();
    void modelClicked(int model);

    bool dataComplete();
    // Grafica1 / Grafica2 of the table as it is; with fewer than two rows, the message and the
    // area as it was.
    void drawDemandGraph();
    void drawRevenueGraph();
    void redrawVisibleGraph();

    void cellChanged(int row, int col);
    void showExportMenu(QWidget* control, const QPoint& at);

    void abrir();
    void guardar();
    void salir();
    // The case as its file would hold it, to tell whether it changed since it was last opened or
    // saved.
    std::string caseText() const;

    ui::AppContext& context_;

    QGroupBox* variableFrame_ = nullptr;
    std::array<QRadioButton*, 2> variableOptions_{};
    QLineEdit* nameBox_ = nullptr;
    QScrollBar* countBar_ = nullptr;
    QLabel* countLabel_ = nullptr;
    ui::Grid* table_ = nullptr;
    std::array<QRadioButton*, 2> analysisOptions_{};
    QLabel* graphTitle_ = nullptr;
    GraphView* demandGraph_ = nullptr;
    GraphView* revenueGraph_ = nullptr;
    QLabel* picture3_ = nullptr;
    QGroupBox* estimationFrame_ = nullptr;
    std::array<QRadioButton*, kModelCount> models_{};
    std::array<QLineEdit*, 3> potentials_{};  // models 5, 6, 7
    QGroupBox* revenueFrame_ = nullptr;
    QLineEdit* priceBox_ = nullptr;
    QLineEdit* costBox_ = nullptr;
    QPushButton* salirButton_ = nullptr;

    DemandCase case_;
    std::string savedCase_;
    std::optional<ResultadoEstimacion> estimate_;
    // The last estimation asked for, accepted or refused, and the models compared on its data.
    std::optional<ResultadoEstimacion> lastFit_;
    ComparacionModelos lastComparison_;
    ui::ExplanationWindow explanation_{this};

    bool enlarged_ = false;
    QRectF savedTitle_;
    ui::EnlargeToggle* demandEnlarge_ = nullptr;
    ui::EnlargeToggle* revenueEnlarge_ = nullptr;
};

}  // namespace vendora::demand
