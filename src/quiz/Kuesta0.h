// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kuesta0: the chapter list of the review questions, with the sound setting and the help.

#include "quiz/QuizShared.h"
#include "ui/Form.h"

#include <memory>

class QAction;
class QCheckBox;
class QListWidget;
class QMenuBar;

namespace vendora::quiz {

class Kuesta0 : public ui::Form {
public:
    Kuesta0(std::shared_ptr<QuizShared> shared, QWidget* parent);

    // Sets the check box "Sonido" without writing MUS.DAT (the setting as it was read).
    void setSoundCheck(bool on);
    // Opens the test of the selected chapter; a bank that cannot give it is reported and the
    // list stays as it was.
    void openSelectedChapter();
    void farewell();

    QListWidget* list() const { return list_; }
    QCheckBox* soundCheck() const { return sound_; }
    QCheckBox* shuffleCheck() const { return shuffle_; }

private:
    void soundChanged(bool on);

    std::shared_ptr<QuizShared> shared_;
    QMenuBar* menu_;
    QListWidget* list_;
    QCheckBox* sound_;
    QCheckBox* shuffle_;  // "Orden aleatorio de respuestas"
};

}  // namespace vendora::quiz
