// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Repaso.h"

#include "glossary/Glosario.h"
#include "quiz/GlobalHelpKey.h"
#include "quiz/Kuesta.h"
#include "quiz/WindowLook.h"
#include "ui/DesignSizes.h"
#include "ui/WindowRoutines.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace vendora::quiz {

namespace {
// The rectangles given to add below are in the same units as this design size, and the bottom bar
// spans its full width.
constexpr QSizeF kDesign = ui::kLargeScreenTwips;
// Glossary links in the review carry this scheme, and the anchorClicked handler acts only on URLs
// that have it, so any other link does nothing.
const QString kTermScheme = QStringLiteral("termino");
}  // namespace

QString reviewHtml(const std::vector<ReviewItem>& items) {
    // Each text from the bank is HTML-escaped, so a '<' or '&' in a question shows as written
    // instead of breaking the markup.
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8).toHtmlEscaped(); };
    QString html;
    for (const ReviewItem& item : items) {
        html += QStringLiteral("<p style=\"margin-bottom:0\"><b>PREGUNTA %1.</b> %2</p>")
                    .arg(item.question)
                    .arg(text(item.questionText));
        // An empty givenText shows "(ninguna)". wrongAnswersReview leaves it empty when the
        // recorded answer is outside 1 to kAnswers.
        html += QStringLiteral("<p style=\"margin:0 0 0 24px; color:#ff0000\">Su respuesta: %1</p>")
                    .arg(item.givenText.empty() ? QStringLiteral("(ninguna)") : text(item.givenText));
        html += QStringLiteral("<p style=\"margin:0 0 0 24px; color:#008000\">%1%2</p>")
                    .arg(text(kRightAnswerCaption), text(item.rightText));
        // The explanation paragraph appears only when the bank has one, so a question without it
        // leaves no empty italic line.
        if (!item.explanation.empty())
            html += QStringLiteral("<p style=\"margin:0 0 0 24px\"><i>%1</i></p>").arg(text(item.explanation));
        QStringList links;
        for (const std::string& term : item.terms) {
            // Building the URL through setScheme and setPath percent-encodes spaces and accents in
            // the href. For example, "Tipo de interés" becomes "termino:Tipo%20de%20inter%C3%A9s",
            // and url.path() in the handler decodes it back to the headword.
            QUrl url;
            url.setScheme(kTermScheme);
            url.setPath(QString::fromStdString(term));
            links << QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString(QUrl::FullyEncoded), text(term));
        }
        // This last paragraph of a block has a 12px bottom margin that separates one question from
        // the next. With no terms it shows kNoTerm, the same text glossaryLine gives.
        html += QStringLiteral("<p style=\"margin:0 0 12px 24px\">%1%2</p>")
                    .arg(text(kGlossaryCaption),
                         links.isEmpty() ? text(kNoTerm) : links.join(QString::fromUtf8(kTermSeparator)));
    }
    return html;
}

Repaso::Repaso(std::shared_ptr<QuizShared> shared, int chapter, const QString& chapterTitle, ChapterTest test,
               std::vector<ReviewItem> items, QWidget* parent)
    : ui::Form(parent, QStringLiteral("Repaso"), QStringLiteral("REPASO DE LAS PREGUNTAS FALLADAS"), kDesign),
      shared_(std::move(shared)),
      chapter_(chapter),
      chapterTitle_(chapterTitle),
      test_(std::move(test)),
      items_(std::move(items)) {
    // The window is deleted once closed, so the QPointer in shared_->review becomes null rather
    // than dangling.
    setAttribute(Qt::WA_DeleteOnClose);
    // Registering here lets the other windows of the run find the review through QuizShared.
    shared_->review = this;
    setBackground(this, ui::kLightGrey);

    auto* chapterFrame =
        add<QGroupBox>(this, QStringLiteral("Frame1"), -1, QStringLiteral(" CAPITULO %1 ").arg(chapter),
                       {240, 120, 14880, 1140}, ui::arialBold(9.75));
    auto* title = add<QLabel>(chapterFrame, QStringLiteral("Label1"), -1, chapterTitle, {120, 330, 14640, 690},
                              ui::arialBold(13.5));
    paintLabel(title, ui::kYellow);
    setBackground(title, ui::kBlue);

    auto* reviewFrame = add<QGroupBox>(this, QStringLiteral("Frame2"), -1,
                                       QStringLiteral(" PREGUNTAS FALLADAS "), {240, 1380, 14880, 8400}, ui::arialBold(9.75));
    text_ = add<QTextBrowser>(reviewFrame, QStringLiteral("Text1"), -1, QStringLiteral("Preguntas falladas"),
                              {240, 330, 14400, 7830}, ui::arialBold(11.25));
    // Without this, QTextBrowser would try to follow the termino: link itself and replace the
    // review. With it off, only anchorClicked fires.
    text_->setOpenLinks(false);
    text_->setHtml(reviewHtml(items_));
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == kTermScheme) openTerm(url.path());
    });

    auto* bar = add<QFrame>(this, QStringLiteral("Picture1"), -1, QString(), {0, 9960, kDesign.width(), 1560});
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);

    repeat_ = addButton(bar, QStringLiteral("Command1"), -1, QStringLiteral("Repetir las falladas"),
                        {300, 360, 3000, 780}, ui::arialBold(11.25), [this] { repeatWrong(); });
    auto* prompt = add<QLabel>(bar, QStringLiteral("Label2"), -1,
                               QStringLiteral("Pulse sobre un término para ver su definición en el glosario"),
                               {3540, 390, 8280, 720}, ui::arialBold(12));
    paintLabel(prompt, ui::kBlue)->setWordWrap(true);
    exit_ = addButton(bar, QStringLiteral("Command2"), -1, QStringLiteral("Salir"), {12060, 360, 3000, 780},
                      ui::arialBold(11.25), [this] { exit(); });

    // Enter repeats the wrong questions and Escape leaves. Closing from the title bar is forwarded
    // to exit(), so the chapter list comes back that way too.
    setDefaultButton(repeat_);
    setCancelButton(exit_);
    setCloseForwarding([this] { exit(); });

    fillScreen();
    enableGlobalHelpKey(shared_->context);
    repeat_->setFocus();
}

// The new round asks the failed questions in the review's order: items for questions 2, 5 and 9
// give Kuesta {2, 5, 9}. It is shown before this window closes.
void Repaso::repeatWrong() {
    std::vector<int> questions;
    for (const ReviewItem& item : items_) questions.push_back(item.question);
    auto* question = new Kuesta(shared_, chapter_, chapterTitle_, test_, parentWidget(), std::move(questions));
    ui::showInFront(question);
    closeFromCode();
}

// Whatever window shared_->list still holds is handed to showInFront before this one closes.
void Repaso::exit() {
    ui::showInFront(shared_->list);
    closeFromCode();
}

// The term arrives already decoded from the link's path.
void Repaso::openTerm(const QString& term) {
    glossary::openGlosario(shared_->context, term);
}

}  // namespace vendora::quiz
