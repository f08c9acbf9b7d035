// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CADIMAX2, the work window of media planning: the budget, ten media rows of which the first n
// take input, the solution columns the solver writes, and the plan file (".plm").

#include "mediaplan/MediaPlan.h"
#include "mediaplan/PlanFile.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"
#include "ui/UnsavedChanges.h"

#include <QPointer>

#include <array>
#include <chrono>
#include <vector>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vendora::mediaplan {

class Cadimax2 : public ui::Form {
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    Cadimax2(ui::AppContext& context, QWidget* parent, int mediaCount);

    int mediaCount() const { return n_; }
    // The plan as the boxes hold it, rows 1..n.
    PlanCase plan() const;
    // The actions of the buttons, also used by the screenshot tour.
    void procesar();
    void abrir();
    void guardar();
    // "Salir" (and Esc, the frame); "Nuevo" leaves the same way, to the count of media.
    void salir(ui::Leaving leaving = ui::Leaving::Close);
    // "Ver el proceso": how the last plan was reached, in the results output window.
    void verProceso();
    // "Detener" (also Esc while a plan is being computed).
    void detener();

    bool solving() const { return solving_; }
    // Boxes changed since the plan was opened, saved or begun.
    bool unsavedChanges() const { return unsaved_; }
    // How long a press of "&PROCESAR" may search (the tests shorten it).
    void setSearchTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }

private:
    struct Row {
        QLabel* number = nullptr;
        QLineEdit* audience = nullptr;  // Text2
        QLineEdit* cost = nullptr;      // Text3
        QLabel* perThousand = nullptr;
        QLineEdit* minimum = nullptr;  // Text4
        QLineEdit* maximum = nullptr;  // Text5
        QLabel* investment = nullptr;
        QLabel* insertions = nullptr;
        QLabel* impacts = nullptr;
    };

    void build();
    void buildHeadings();
    void buildRow(int i);
    void buildButtons();
    void setCount(int n);
    void updatePerThousand(int i);
    void applyPlan(const PlanCase& plan);
    void printScreen();
    // While a plan is computed the window answers only "Detener" and Esc.
    void setSolving(bool solving);
    void showSolution(const MediaPlanResult& result);

    ui::AppContext& context_;
    int n_ = 0;
    QLineEdit* countBox_ = nullptr;
    QLineEdit* budget_ = nullptr;  // Text1
    std::array<Row, kRows> rows_{};
    QLabel* totalInvestment_ = nullptr;
    QLabel* totalImpacts_ = nullptr;
    QLabel* picture3_ = nullptr;
    QPushButton* salir_ = nullptr;
    QPushButton* detener_ = nullptr;
    QPushButton* verProceso_ = nullptr;
    bool solving_ = false;
    std::vector<QPushButton*> pausedButtons_;  // disabled while a plan is computed
    QPointer<QWidget> focusBefore_;
    bool boxSelection_ = false;
    int boxCursor_ = 0;
    bool filling_ = false;
    bool unsaved_ = false;
    std::shared_ptr<SolveControl> control_;
    std::chrono::milliseconds timeLimit_ = kSearchTimeLimit;
    // The plan and result of the last run, for "Ver el proceso".
    std::optional<std::pair<MediaPlanInput, MediaPlanResult>> lastRun_;
    // "Explicación": the last plan in words.
    ui::ExplanationWindow explanation_{this};
    core::Explanation shownExplanation() const;
};

// Opens the work window for `mediaCount` media (an open one comes to the front).
Cadimax2* openCadimax2(ui::AppContext& context, int mediaCount);

}  // namespace vendora::mediaplan
