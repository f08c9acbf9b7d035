// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/CategoryList.h"

#include <QKeyEvent>

namespace vendora::segmentation {

// MultiSelection makes a plain click toggle an item without clearing the others. The scroll bars
// stay off because fitItems sizes the items to fill the viewport.
CategoryList::CategoryList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::MultiSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
}

// Item i sets bit i, so with the items in code order, code k lands on bit k - 1. For example,
// items 0 and 2 ticked give 0b101 = 5.
unsigned CategoryList::tickedMask() const {
    unsigned mask = 0;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected()) mask |= 1u << i;
    return mask;
}

void CategoryList::keyPressEvent(QKeyEvent* event) {
    // Returning here keeps the base class from also handling Enter or Return.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        currentItem()->setSelected(!currentItem()->isSelected());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CategoryList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitItems();
}

void CategoryList::fitItems() {
    if (count() == 0) return;
    const bool given = heights_.size() == static_cast<std::size_t>(count());
    // Integer division leaves the remainder unused: 200 px over 3 items gives 66 px each, with 2
    // px spare.
    const int shared = viewport()->height() / count();
    for (int i = 0; i < count(); ++i)
        item(i)->setSizeHint(QSize(viewport()->width(), given ? heights_[std::size_t(i)] : shared));
    doItemsLayout();
}

void CategoryList::setItemHeights(std::vector<int> heights) {
    heights_ = std::move(heights);
    setUniformItemSizes(false);
    fitItems();
}

}  // namespace vendora::segmentation
