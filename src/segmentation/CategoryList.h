#pragma once
// One variable's list of categories over the profile table: several items can be ticked, a click
// toggles an item and so does Enter on the current item. Its items share its height equally, so
// that each stands beside its row of the table at any window size.

#include <QListWidget>

namespace vendora::segmentation {

class CategoryList : public QListWidget {
public:
    explicit CategoryList(QWidget* parent);

    // The codes of the ticked categories, as a mask: bit k - 1 for code k.
    unsigned tickedMask() const;
    // Shares the height among the items; called again after the items change.
    void fitItems();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace vendora::segmentation
