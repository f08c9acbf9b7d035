// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRANSP2, the work window of the transport exercise: the grid of routes with their unit costs and
// allocations, the available and demanded quantities, the counts of origins and destinations, the
// .tte file, and "CONTINUAR", which runs one step of the solver per press.

#include "transport/Calcular.h"
#include "transport/StartingSolution.h"
#include "transport/StepHistory.h"
#include "transport/TransportCase.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vendora::ui {
class Spinner;
}

namespace vendora::transport {

class Transp2 : public ui::Form {
    Q_OBJECT
public:
    Transp2(ui::AppContext& context, bool demonstration, QWidget* parent);

    const TransportCase& transportCase() const { return case_; }
    bool demonstration() const { return demonstration_; }
    const StepHistory& history() const { return history_; }
    // A new case with entries changed since it was opened, saved or begun.
    bool unsavedChanges() const { return unsaved_ && !demonstration_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kCells = kMaxOrigins * kMaxDestinations;

    void build();
    void buildGrid(QFrame* panel);
    void buildSideControls();
    void buildStepControls();
    // Places the quantity boxes and the total beside the m × n cells shown.
    void layoutGrid();
    void setMessage(const QString& text, double points);
    void showInstructions();
    void showPressPrompt();

    // The demonstration case is read-only: its boxes take no key, no paste and no cut.
    void setReadOnly(bool readOnly);
    void loadDemonstration();
    void supplyChanged(int origin);
    void demandChanged(int destination);
    void costChanged(int cell);
    void testCompleteness();
    void checkBalance();
    void countChanged(bool origins, int count);
    // The case takes the counts and the values of the boxes now shown.
    void readVisibleBoxes();

    void nuevo();
    void abrir();
    void guardar();
    void continuar();
    void salir();
    // The first-solution rule chosen: the steps start again from it.
    void startMethodChanged();
    // Walks through the steps kept, showing each as it was shown when computed.
    void showStep(const StepResult& step);
    void updateWalkButtons();
    void forgetSteps();
    void showReport();
    StartMethod startMethod() const;

    void clearBoxes();
    void showAllocations(const Table& allocation);
    QString plain(double value) const;

    ui::AppContext& context_;
    TransportCase case_;
    bool demonstration_ = false;
    bool balanceShowing_ = false;
    bool filling_ = false;  // boxes being filled by the window itself
    bool unsaved_ = false;
    StepHistory history_;
    // "Explicación": the step on screen in words.
    ui::ExplanationWindow explanation_{this};
    core::Explanation shownExplanation() const;

    std::array<QFrame*, kCells> cells_{};
    std::array<QLineEdit*, kCells> costBoxes_{};
    std::array<QLabel*, kCells> allocationLabels_{};
    std::array<QLineEdit*, kMaxOrigins> supplyBoxes_{};
    std::array<QLineEdit*, kMaxDestinations> demandBoxes_{};
    QLabel* supplyHeading_ = nullptr;
    QLabel* demandCaption_ = nullptr;
    QLabel* totalBox_ = nullptr;
    QLabel* totalCaption_ = nullptr;
    QLabel* originCount_ = nullptr;
    QLabel* destinationCount_ = nullptr;
    ui::Spinner* originSpinner_ = nullptr;
    ui::Spinner* destinationSpinner_ = nullptr;
    QPushButton* continuar_ = nullptr;
    QPushButton* salir_ = nullptr;
    QComboBox* startChoice_ = nullptr;
    QPushButton* previousStep_ = nullptr;
    QPushButton* nextStep_ = nullptr;
    QPushButton* report_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* costBox_ = nullptr;
    QLabel* messageLine_ = nullptr;
    QLabel* picture3_ = nullptr;
};

// Opens the work window on the demonstration case or on a new case.
void openTransp2(ui::AppContext& context, bool demonstration);

}  // namespace vendora::transport
