// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of sample sizes opened from the sample-size window: n for errors of 1 % to 10 % at
// both confidence levels, for an infinite and for the finite population, at the p and N the
// window showed when it was opened, with the formulas it uses; the table can be copied or saved.

#include "sampling/SampleSize.h"
#include "ui/AppContext.h"
#include "ui/Form.h"

class QPushButton;

namespace vendora::sampling {

class TablaMuestra : public ui::Form {
    Q_OBJECT
public:
    TablaMuestra(ui::AppContext& context, QWidget* parent, const SizeTable& table);

private:
    ui::AppContext& context_;
    SizeTable table_;
};

// Shows the table modal over the sample-size window (itself modal), for that window's figures.
void openTablaMuestra(ui::AppContext& context, QWidget* parent, const SizeTable& table);

}  // namespace vendora::sampling
