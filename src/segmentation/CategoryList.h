// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One variable's list of categories over the profile table: several items can be ticked, a click
// toggles an item and so does Enter on the current item. Each item takes the height of its row
// of the table (given by the window from the table's own rows), so that every category stands
// beside its figures at any window size; until then the items share the height equally.

#include <QListWidget>

#include <vector>

namespace vendora::segmentation {

class CategoryList : public QListWidget {
public:
    explicit CategoryList(QWidget* parent);

    // The codes of the ticked categories, as a mask: bit k - 1 for code k.
    unsigned tickedMask() const;
    // Shares the height among the items, or gives them the heights set; called again after the
    // items change.
    void fitItems();
    // The heights in pixels of the table rows the items stand beside, one per item.
    void setItemHeights(std::vector<int> heights);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<int> heights_;
};

}  // namespace vendora::segmentation
