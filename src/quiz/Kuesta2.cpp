// SPDX-License-Identifier: GPL-3.0-or-later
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
constexpr QSizeF kDesign{7785, 4230};
}  // namespace

Kuesta2::Kuesta2(std::shared_ptr<QuizShared> shared, const QString& scoreLine, const QString& grade,
                 QWidget* questionWindow)
    : ui::Form(questionWindow, QStringLiteral("Kuesta2"), QString(), kDesign), shared_(std::move(shared)) {
    setWindowFlag(Qt::FramelessWindowHint);
    // Window-modal over its parent, the grade blocks input to the question window until it is
    // closed.
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    // Registering in shared_->grade puts this first in the order bringBack raises windows.
    shared_->grade = this;

    paintLabel(add<QLabel>(this, QStringLiteral("Label1"), -1, scoreLine, {240, 720, kDesign.width() - 480, 480},
                           ui::arialBold(12)),
               ui::kYellow);
    paintLabel(add<QLabel>(this, QStringLiteral("Label2"), -1, grade, {240, 1500, kDesign.width() - 480, 1080},
                           ui::timesBold(27.75)),
               ui::kYellow);
    paintLabel(add<QLabel>(this, QStringLiteral("Label3"), -1, QStringLiteral("Pulse cualquier tecla para seguir"),
                           {240, 3240, kDesign.width() - 480, 420}, ui::arialBold(9.75)),
               ui::kWhite);

    resizeTwips(kDesign.width(), kDesign.height());
    ui::CentrarVentana(this);
    ui::PintarDegradado(this, 0, 0, 2);

    // Here continueOn runs on the next key or click, with a timeout argument of 0.
    continuation_ = new ui::TitleScreenContinuation(this, false, 0, [this] { continueOn(); });
    // F1 stays the help key here too.
    enableGlobalHelpKey(shared_->context);
}

void Kuesta2::paintEvent(QPaintEvent* event) {
    ui::Form::paintEvent(event);
    QPainter painter(this);
    // The frame line is 60 twips converted to pixels, but never under 3 pixels.
    const double line = std::max(3, ui::Twips::toPixels(60));
    painter.setPen(QPen(ui::kWhite, line));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, and the path is inset by one line width. A 4-pixel line
    // therefore covers pixels 2 to 6 in from each edge.
    painter.drawRect(QRectF(rect()).adjusted(line, line, -line, -line));
}

void Kuesta2::continueOn() {
    // A round with wrong answers goes on to their review; the review leads back to the list.
    if (auto* question = dynamic_cast<Kuesta*>(shared_->question.data()); question && question->showReview()) {
        closeFromCode();
        return;
    }
    // The list is shown first, then the grade closes, then its parent question window closes.
    ui::showInFront(shared_->list);
    closeFromCode();
    if (auto* question = qobject_cast<ui::Form*>(shared_->question.data())) question->closeFromCode();
}

}  // namespace vendora::quiz
