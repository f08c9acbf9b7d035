// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Para el profesor": the teacher's kit for the teacher who does not use a terminal. The window
// writes a class's personal cases (exercise, class list, folder, seed; a progress bar while it
// writes; a summary at the end) and the course's files for Moodle, through the same engine calls
// as `vendora-cli cases` and `vendora-cli moodle`.

#include "ui/AppContext.h"
#include "ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

namespace vendora::kit {

class TeacherWindow : public ui::Form {
    Q_OBJECT
public:
    TeacherWindow(ui::AppContext& context, QWidget* parent);

    // The actions of the buttons, for the menu and the tests.
    void chooseClassList();
    void chooseFolder();
    // Writes the cases; false when something was missing or refused (the user was told).
    bool writeCases();
    // The Moodle files, each saved where the user chooses.
    bool exportQuestions(bool gift);
    bool exportGlossary();
    bool exportCases();

    QLineEdit* classListBox() const { return classList_; }
    QLineEdit* folderBox() const { return folder_; }
    QComboBox* exerciseChoice() const { return exercise_; }
    QSpinBox* seedBox() const { return seed_; }
    QSpinBox* versionsBox() const { return versions_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* summary() const { return summary_; }

private:
    bool saveText(const QString& filter, const QString& proposed, const std::string& text, const QString& what);

    ui::AppContext& context_;
    QComboBox* exercise_ = nullptr;
    QLineEdit* classList_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QSpinBox* versions_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* summary_ = nullptr;
};

// Opens the window from the exercise menu (or brings it to the front).
void openTeacherWindow(ui::AppContext& context);

}  // namespace vendora::kit
