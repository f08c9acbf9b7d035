// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SGC03_2, the decision window: the user's eight decisions of one quarter, with the previous
// quarter as a reminder, the index forecast and the window's checks. A confirmed quarter is
// written to the state file and computed by the results window.

#include "simulator/Decisiones.h"
#include "simulator/SimulatorScreen.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vendora::ui {
class Spinner;
}

namespace vendora::simulator {

class Sgc03_2 : public SimulatorScreen {
    Q_OBJECT
public:
    // `state` holds the stored quarters, t the period decided with its drawn indices.
    Sgc03_2(ui::AppContext& context, SetupPtr setup, EstadoSimulacion state, QWidget* parent);

    // The firm whose team is deciding (1 outside a class).
    int firm() const { return firm_; }

private:
    void build();
    void fill();
    void contratarPrevision();
    void updatePurchasePrices();
    void continuar();
    void nextTeam();
    void salir();
    double puntosAnteriores() const;
    QString figure(double value, const char* pattern) const;

    int firm_ = kMiEmpresa;

    QLabel* header_ = nullptr;
    QRadioButton* si_ = nullptr;
    QRadioButton* no_ = nullptr;
    QLineEdit* prevision_ = nullptr;
    std::array<QLabel*, 6> previous_{};  // sales, final stock and price of A and B
    std::array<QLineEdit*, 2> purchases_{};
    std::array<QLabel*, 2> purchasePrices_{};
    std::array<QLineEdit*, 2> prices_{};
    QLabel* actual_ = nullptr;
    ui::Spinner* ud1_ = nullptr;
    ui::Spinner* ud2_ = nullptr;
    QLineEdit* advertising_ = nullptr;
    QLineEdit* researchCost_ = nullptr;
};

}  // namespace vendora::simulator
