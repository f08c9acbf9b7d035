// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SegIni, the title window of the market segmentation: full screen on green, a magnifying glass
// sweeps from the unsegmented market to the empty frame, where the segmented market appears
// while it passes. After six passes, or on a key or a click, the work window opens over it; the
// title stays behind, showing its title labels, until the exercise ends.

#include "ui/AppContext.h"
#include "ui/TitleWindow.h"
#include "ui/Tour.h"

#include <QPointer>
#include <QTimer>

#include <vector>

class QLabel;

namespace vendora::segmentation {

class MarketPicture;
class SegmentarWindow;

class SegIni : public ui::TitleWindow {
    Q_OBJECT
public:
    SegIni(ui::AppContext& context, QWidget* parent);

    // One step of the animation (the 10 ms timer's tick).
    void tick();
    // What a key or a click does: the animation stops, the market pictures go and the work
    // window opens; a sample that cannot be read is reported and the exercise ends.
    void continueToWork();
    bool showingSegmented() const;
    int passes() const { return passes_; }
    QTimer& animation() { return animation_; }
    // The work window, once open.
    SegmentarWindow* workWindow() const;

private:
    void endExercise();

    ui::AppContext& context_;
    double k_ = 1;     // screen width in twips / 9600
    double x_ = 1000;  // the moving picture's left edge, in design twips
    int passes_ = 0;
    QTimer animation_;

    MarketPicture* unsegmented_ = nullptr;
    MarketPicture* segmented_ = nullptr;
    MarketPicture* magnifier_ = nullptr;
    QWidget* frame_ = nullptr;
    QLabel* unsegmentedCaption_ = nullptr;
    QLabel* segmentedCaption_ = nullptr;
    QLabel* pressAnyKey_ = nullptr;
    QPointer<SegmentarWindow> work_;
};

// Opens the exercise from the menu (its option "3"): the title window, then the work window.
// With the exercise open, its windows come to the front.
void openSegIni(ui::AppContext& context);

// The title window half way through a pass; the work window with the women of "Norte" or "Sur".
std::vector<ui::TourShot> segmentationTourShots();

}  // namespace vendora::segmentation
