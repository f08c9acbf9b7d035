// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Repaso: the review after a round with wrong answers. Each question answered wrong with the
// student's answer, the right one and its explanation, and the glossary entries to read again (a
// click opens the glossary on the entry); "Repetir las falladas" asks those questions again as a new round,
// "Salir" returns to the chapter list.

#include "quiz/QuizShared.h"
#include "quiz/WrongAnswersReview.h"
#include "ui/Form.h"

#include <memory>
#include <vector>

class QPushButton;
class QTextBrowser;
class QUrl;

namespace vendora::quiz {

class Repaso : public ui::Form {
public:
    Repaso(std::shared_ptr<QuizShared> shared, int chapter, const QString& chapterTitle, ChapterTest test,
           std::vector<ReviewItem> items, QWidget* parent);

    void repeatWrong();  // "Repetir las falladas"
    void exit();         // "Salir"
    // A link of the review: opens the glossary on its entry.
    void openTerm(const QString& term);

    const std::vector<ReviewItem>& items() const { return items_; }
    QTextBrowser* text() const { return text_; }

private:
    std::shared_ptr<QuizShared> shared_;
    int chapter_;
    QString chapterTitle_;
    ChapterTest test_;
    std::vector<ReviewItem> items_;
    QTextBrowser* text_;
    QPushButton* repeat_;
    QPushButton* exit_;
};

// The review as rich text: one block per question, each glossary entry a link "termino:ENTRY".
QString reviewHtml(const std::vector<ReviewItem>& items);

}  // namespace vendora::quiz
