// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kuesta2: the grade of a finished test, over the question window; any key returns to the list.

#include "quiz/QuizShared.h"
#include "ui/Form.h"

#include <memory>

class QLabel;

namespace vendora::ui {
class TitleScreenContinuation;
}

namespace vendora::quiz {

class Kuesta2 : public ui::Form {
public:
    Kuesta2(std::shared_ptr<QuizShared> shared, const QString& scoreLine, const QString& grade,
            QWidget* questionWindow);

    ui::TitleScreenContinuation& continuation() { return *continuation_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void continueOn();

    std::shared_ptr<QuizShared> shared_;
    ui::TitleScreenContinuation* continuation_;
};

}  // namespace vendora::quiz
