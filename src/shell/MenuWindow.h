// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmDocument, the exercise menu "Menú principal": ten numbered exercise modules. While one
// runs, the menu hides its controls and stays underneath as a full-screen backdrop; a click on
// the backdrop reopens the current module; the module's exit restores the menu.

#include "shell/MenuState.h"
#include "ui/AppContext.h"
#include "ui/Form.h"

#include <functional>

class QLabel;
class QPushButton;

namespace vendora::shell {

// Opens the first window of exercise option 0 to 9; false when that exercise is not available.
using ExerciseLauncher = std::function<bool(int option)>;

class MenuWindow : public ui::Form {
    Q_OBJECT
public:
    // The module names beside the buttons "1" to "10".
    static const QStringList& optionLabels();

    MenuWindow(ui::AppContext& context, ExerciseLauncher launch, QWidget* owner);

    // Opening option i (button i or its label).
    void openOption(int option);
    // A click on the backdrop or the title: the current option again.
    void reopenCurrent();
    // RestaurarMenu: back to choosing; the browser's variant leaves the upper caption hidden.
    void restaurarMenu(bool fromBrowser);

    const MenuState& state() const { return state_; }

    // Adds the button "Para el profesor" beside "Salir", which runs `open`.
    void setTeacherLauncher(std::function<void()> open);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyState();

    ui::AppContext& context_;
    ExerciseLauncher launch_;
    MenuState state_;
    QPushButton* exitButton_;
    QPushButton* teacherButton_ = nullptr;
    QLabel* prompt_;
    QWidget* panel_;
    QLabel* banner_;
    QLabel* upperCaption_;
    QLabel* lowerCaption_;
};

}  // namespace vendora::shell
