// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EnlargeToggle.h"

#include "ui/WindowRoutines.h"

#include <QEvent>

namespace vendora::ui {

// The toggle is a child of the window and filters the graph's events. The hidden controls are held
// by guarded pointers, so one deleted meanwhile is skipped.
EnlargeToggle::EnlargeToggle(Form* window, QWidget* graph, QList<QWidget*> hide)
    : QObject(window), window_(window), graph_(graph) {
    for (QWidget* w : hide) hide_.push_back(w);
    graph->installEventFilter(this);
}

void EnlargeToggle::enlarge(const QRectF& area) {
    if (enlarged_ || !graph_) return;
    // The design place in twips is saved, not the pixels, so restore() puts the box back at
    // whatever scale the window then has.
    saved_ = window_->designGeometry(graph_);
    wasVisible_.clear();
    for (const auto& w : hide_) {
        // Visibility is recorded by index, so restore() shows again only the controls that were
        // visible; a deleted control records false.
        wasVisible_.push_back(w && w->isVisible());
        if (w) w->hide();
    }
    window_->place(graph_, area);
    graph_->raise();
    enlarged_ = true;
    graph_->update();
}

void EnlargeToggle::enlargeMaximised(double top, double shortfall) {
    if (enlarged_ || !graph_) return;
    // Saved before maximising, because restore() sets it back after showNormal().
    normalGeometry_ = window_->geometry();
    showMaximisedOnScreen(window_);
    const QSizeF design = window_->designSize();
    enlarge(QRectF(0, top, design.width(), design.height() - shortfall));
    maximised_ = true;
}

void EnlargeToggle::restore() {
    if (!enlarged_ || !graph_) return;
    if (maximised_) {
        window_->showNormal();
        window_->setGeometry(normalGeometry_);
        maximised_ = false;
    }
    window_->place(graph_, saved_);
    for (int i = 0; i < hide_.size(); ++i)
        if (hide_[i] && wasVisible_.value(i)) hide_[i]->show();
    enlarged_ = false;
    graph_->update();
}

bool EnlargeToggle::eventFilter(QObject*, QEvent* event) {
    if (!enlarged_) return false;
    // While enlarged, the first press or key on the graph restores it and is consumed, so it does
    // not also act on the graph; onReturn_ runs after the restore.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        restore();
        if (onReturn_) onReturn_();
        return true;
    }
    return false;
}

}  // namespace vendora::ui
