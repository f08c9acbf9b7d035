#include "quiz/Kuesta2.h"

#include "quiz/GlobalHelpKey.h"
#include "quiz/Kuesta.h"
#include "quiz/WindowLook.h"
#include "ui/TitleScreen.h"
#include "ui/Twips.h"
#include "ui/WindowRoutines.h"

#include <QLabel>
#include <QPainter>

namespace vendora::quiz {

namespace {
constexpr double kWidth = 7785;
constexpr double kHeight = 4230;
}  // namespace

Kuesta2::Kuesta2(std::shared_ptr<QuizShared> shared, const QString& scoreLine, const QString& grade,
                 QWidget* questionWindow)
    : ui::Form(questionWindow, QStringLiteral("Kuesta2"), QString(), {kWidth, kHeight}), shared_(std::move(shared)) {
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    shared_->grade = this;

    paintLabel(add<QLabel>(this, QStringLiteral("Label1"), -1, scoreLine, {240, 720, kWidth - 480, 480}, ui::arialBold(12)),
               ui::kYellow);
    paintLabel(add<QLabel>(this, QStringLiteral("Label2"), -1, grade, {240, 1500, kWidth - 480, 1080},
                           ui::timesBold(27.75)),
               ui::kYellow);
    paintLabel(add<QLabel>(this, QStringLiteral("Label3"), -1, QStringLiteral("Pulse cualquier tecla para seguir"),
                           {240, 3240, kWidth - 480, 420}, ui::arialBold(9.75)),
               ui::kWhite);

    resizeTwips(kWidth, kHeight);
    ui::CentrarVentana(this);
    ui::PintarDegradado(this, 0, 0, 2);

    continuation_ = new ui::TitleScreenContinuation(this, false, 0, [this] { continueOn(); });
    // F1 stays the help key here too.
    enableGlobalHelpKey(shared_->context);
}

void Kuesta2::paintEvent(QPaintEvent* event) {
    ui::Form::paintEvent(event);
    QPainter painter(this);
    const double line = std::max(3, ui::Twips::toPixels(60));
    painter.setPen(QPen(ui::kWhite, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(line, line, -line, -line));
}

void Kuesta2::continueOn() {
    // A round with wrong answers goes on to their review; the review leads back to the list.
    if (auto* question = dynamic_cast<Kuesta*>(shared_->question.data()); question && question->showReview()) {
        closeFromCode();
        return;
    }
    if (shared_->list) {
        shared_->list->show();
        shared_->list->raise();
        shared_->list->activateWindow();
    }
    closeFromCode();
    if (auto* question = qobject_cast<ui::Form*>(shared_->question.data())) question->closeFromCode();
}

}  // namespace vendora::quiz
