// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// COMPDEM, "Comparar modelos": the eight demand models fitted to the work window's observations,
// one row each, with R², the sum of squared errors on Q, the best marked and the reason of each
// model the data cannot fit; the table can be copied or saved as CSV.

#include "core/TextTable.h"
#include "demand/DemandComparison.h"
#include "ui/AppContext.h"
#include "ui/Form.h"

namespace vendora::ui {
class Grid;
}

namespace vendora::demand {

class Compdem : public ui::Form {
    Q_OBJECT
public:
    Compdem(ui::AppContext& context, QWidget* parent);

    // Shows the comparison of these observations.
    void showComparison(const ComparacionModelos& comparison);
    const core::TextTable& table() const { return table_; }

private:
    ui::AppContext& context_;
    ui::Grid* grid_ = nullptr;
    core::TextTable table_;
};

// Opens (or brings back) the comparison window over `owner` and shows the comparison in it.
Compdem* openCompdem(ui::AppContext& context, QWidget* owner, const ComparacionModelos& comparison);

}  // namespace vendora::demand
