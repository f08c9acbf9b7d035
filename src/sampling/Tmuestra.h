// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample-size window: six scroll bars that set the proportion, the errors, the sample sizes
// and the population, coupled as SampleSize.h describes, and the choice of confidence level.

#include "sampling/SampleSize.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"
#include "ui/Tour.h"

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vendora::sampling {

class Tmuestra : public ui::Form {
    Q_OBJECT
public:
    Tmuestra(ui::AppContext& context, QWidget* parent);

    const SamplingState& state() const { return state_; }
    ui::ExplanationWindow& explanationWindow() { return explanation_; }

private:
    void moved(Bar bar, int value);
    void confidence(int k);
    void showState(const SamplingState& state);
    void salir();

    ui::AppContext& context_;
    // The window's own state: every figure is lost when it closes.
    SamplingState state_;
    std::array<QScrollBar*, kBarCount> bars_{};
    std::array<QLineEdit*, 7> boxes_{};  // p, q, infinite error and size, N, finite error and size
    std::array<QRadioButton*, 2> options_{};
    QPushButton* salir_ = nullptr;
    ui::ExplanationWindow explanation_{this};
};

// The exercise menu's button "4": shows the window modal (the menu and the startup window take
// no input until it closes), starting from the load values.
void openTmuestra(ui::AppContext& context);

std::vector<ui::TourShot> samplingTourShots();

}  // namespace vendora::sampling
