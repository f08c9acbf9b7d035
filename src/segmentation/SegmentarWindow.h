// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Segmentar, the work window of the market segmentation: the profile table of the sample and of
// the segment, the eight category lists over it, the totals and the busy notice. Every change of
// the ticks recomputes the segment over the whole sample.

#include "core/TextTable.h"
#include "segmentation/Segment.h"
#include "ui/AppContext.h"
#include "ui/ExplanationWindow.h"
#include "ui/Form.h"

#include <array>

class QLabel;
class QPushButton;

namespace vendora::ui {
class Grid;
}

namespace vendora::segmentation {

class CategoryList;

class SegmentarWindow : public ui::Form {
    Q_OBJECT
public:
    // `sample` was loaded by the opener, which also closes the exercise's windows on exitRequested.
    SegmentarWindow(ui::AppContext& context, Sample sample, QWidget* parent);

    const Segment& segment() const { return segment_; }
    // How many times the segment has been computed (once per change of the ticks).
    int computations() const { return computations_; }
    // The tests of the segment against the rest, by variable (after the first computation).
    const SegmentTests& tests() const { return tests_; }
    // "Pruebas": the panel of the tests over the picture and the title labels.
    void showTestsPanel(bool shown);
    // The figures as the table shows them, with the tests, for the clipboard and CSV.
    core::TextTable profile() const;
    // The segment on screen in words; empty before the first computation.
    core::Explanation explanation() const;
    ui::ExplanationWindow& explanationWindow() { return explanation_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // "&Salir" or Esc: the menu is restored; the exercise closes its windows.
    void exitRequested();

private:
    void build();
    void buildTable();
    void buildLists();
    void placeOverTable();
    void placeStrips();
    void placeLists();
    void buildTestsPanel();
    void showTests();
    void showSampleProfile();
    // Runs the segment rule over the ticks of the eight lists and writes the segment's columns.
    void segmentar();
    void salir();

    ui::AppContext& context_;
    Sample sample_;
    Segment segment_;
    int computations_ = 0;
    SegmentTests tests_{};
    Selection selection_{};
    ui::ExplanationWindow explanation_{this};

    ui::Grid* table_ = nullptr;
    std::array<CategoryList*, kVariableCount> lists_{};
    std::array<QWidget*, kVariableCount - 1> strips_{};
    QLabel* segmentTotal_ = nullptr;
    QLabel* busy_ = nullptr;
    QLabel* pictureHolder_ = nullptr;
    QPushButton* salirButton_ = nullptr;
    QPushButton* testsButton_ = nullptr;
    QLabel* testsPanel_ = nullptr;
};

}  // namespace vendora::segmentation
