// SPDX-License-Identifier: GPL-3.0-or-later
// TABULA's questionnaire design page: the number of variables, and the question and answer
// texts of the current question Q.
#include "crosstab/DataEntry.h"
#include "crosstab/Tabula.h"
#include "ui/Colours.h"
#include "ui/KeyRuleFilter.h"
#include "ui/KeyboardScrollBar.h"
#include "ui/Look.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vendora::crosstab {
namespace {

// A count shown in a sunken white box, in bold.
QLabel* countBox(ui::Form* form, QWidget* holder, const QString& name, const QString& accessible, const QRectF& twips) {
    // The same kind of box serves the variable count, the question number and the answer count. It
    // is added under its control name and then named again with its accessible text.
    auto* box = form->add<QLabel>(holder, name, -1, QString(), twips, ui::kBoldFont);
    ui::nameControl(box, name, -1, accessible);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(box, Qt::black, Qt::white);
    return box;
}

}  // namespace

void Tabula::buildDesignPage(QWidget* page) {
    auto* instruction = add<QLabel>(
        page, QStringLiteral("Label1"), -1,
        QStringLiteral("Indique primero el número de variables (preguntas) del cuestionario. A continuación, "
                       "escriba el texto de cada una de las preguntas y de las alternativas de respuesta "
                       "correspondientes."),
        QRectF(240, 150, 8880, 480), ui::kPlainFont);
    instruction->setWordWrap(true);

    auto* countFrame = add<QGroupBox>(page, QStringLiteral("Frame1"), -1, QStringLiteral(" Número de variables "),
                                      QRectF(240, 720, 5040, 780), ui::kPlainFont);
    // The two marks flank the bar: one at 120 twips, left of the bar's start at 330, and the other
    // at 2745, just past the bar's end at 2730.
    addCountMarks(countFrame, QStringLiteral("Label2"), 0, QRectF(120, 360, 195, 255), QStringLiteral("Label2"), 1,
                  QRectF(2745, 360, 195, 255), ui::kBoldFont);
    variablesBar_ = add<QScrollBar>(countFrame, QStringLiteral("HScroll1"), -1, QStringLiteral("Número de variables"),
                                    QRectF(330, 375, 2400, 240));
    variablesBar_->setOrientation(Qt::Horizontal);
    variablesBar_->setRange(0, kMaxVariables);
    variablesBar_->setSingleStep(1);
    // A page step of 1 makes a click in the trough move the count by one, as the arrows do.
    variablesBar_->setPageStep(1);
    // The bar is the only way to set the number of variables: it takes the focus and the keys.
    ui::makeKeyboardScrollBar(variablesBar_);
    ui::ordinaryColours(variablesBar_);
    variablesBox_ = countBox(this, countFrame, QStringLiteral("Text3"), QStringLiteral("Número de variables"),
                             QRectF(3090, 330, 570, 315));
    variablesBox_->setText(QStringLiteral("0"));
    add<QLabel>(countFrame, QStringLiteral("Label3"), -1, QStringLiteral("(Máximo: 20)"), QRectF(3780, 360, 1140, 255),
                ui::kPlainFont);
    // Every change of the bar reaches variablesChanged, whether it comes from the user or from
    // setValue in code, unless signals are blocked as showDatabase does.
    connect(variablesBar_, &QScrollBar::valueChanged, this, [this](int value) { variablesChanged(value); });

    auto* questionFrame = add<QGroupBox>(page, QStringLiteral("Frame2"), -1, QStringLiteral(" Pregunta "),
                                         QRectF(240, 1590, 8880, 1080), ui::kPlainFont);
    add<QLabel>(questionFrame, QStringLiteral("Label4"), -1, QStringLiteral("Nº"), QRectF(120, 330, 300, 255),
                ui::kPlainFont);
    questionBox_ = countBox(this, questionFrame, QStringLiteral("Text4"), QStringLiteral("Número de la pregunta"),
                            QRectF(420, 300, 480, 315));
    add<QLabel>(questionFrame, QStringLiteral("Label5"), -1, QStringLiteral("Texto:"), QRectF(1050, 330, 600, 255),
                ui::kPlainFont);
    questionText_ = add<QLineEdit>(questionFrame, QStringLiteral("Text1"), -1, QStringLiteral("Texto de la pregunta"),
                                   QRectF(1650, 300, 7050, 315), ui::kPlainFont);
    // textEdited fires only on typing, not on setText, so showQuestion filling the box never
    // writes back into the model. Each keystroke stores the text for question q_.
    connect(questionText_, &QLineEdit::textEdited, this,
            [this](const QString& text) { base_.fijarTexto(q_, ss(text)); });
    previous_ = add<QPushButton>(questionFrame, QStringLiteral("Command6"), -1, QStringLiteral("< Anterior"),
                                 QRectF(1650, 660, 1380, 315), ui::kPlainFont);
    next_ = add<QPushButton>(questionFrame, QStringLiteral("Command7"), -1, QStringLiteral("Siguiente >"),
                             QRectF(3150, 660, 1380, 315), ui::kPlainFont);
    // Nothing needs saving before moving, because typed texts are already in the model;
    // showQuestion reloads the boxes for the new q_.
    connect(previous_, &QPushButton::clicked, this, [this] {
        q_ = preguntaAnterior(q_);
        showQuestion();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        q_ = preguntaSiguiente(q_, base_.numeroVariables());
        showQuestion();
    });

    auto* answersFrame = add<QGroupBox>(page, QStringLiteral("Frame3"), -1, QStringLiteral("Respuestas "),
                                        QRectF(240, 2760, 8880, 2340), ui::kPlainFont);
    add<QLabel>(answersFrame, QStringLiteral("Label6"), -1, QStringLiteral("Códigos: "), QRectF(120, 330, 900, 255),
                ui::kPlainFont);
    // Answers 1 to 5 in the left column, 6 to 9 in the right one.
    for (int j = 0; j < kMaxAnswers; ++j) {
        // The answers j = 0 to 4 sit at left 1020 with tops 300, 675, 1050, 1425 and 1800. The
        // answers j = 5 to 8 sit at left 4890 with tops 300 to 1425, which leaves the spot at top
        // 1800 on the right free for the answer count.
        const double left = j < 5 ? 1020 : 4890;
        const double top = 300 + (j % 5) * 375;
        auto* code = add<QLabel>(answersFrame, QStringLiteral("Label7"), j, QString::number(j + 1),
                                 QRectF(left, top + 30, 240, 255), ui::kBoldFont);
        code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = add<QLineEdit>(answersFrame, QStringLiteral("Text2"), j, QStringLiteral("Respuesta %1").arg(j + 1),
                                   QRectF(left + 330, top, 3360, 315), ui::kPlainFont);
        // j is captured by value, so each box writes its own answer j + 1 of whatever question q_
        // is at the time of typing.
        connect(box, &QLineEdit::textEdited, this,
                [this, j](const QString& text) { base_.fijarEtiqueta(q_, j + 1, ss(text)); });
        codeLabels_[std::size_t(j)] = code;
        answerBoxes_[std::size_t(j)] = box;
    }
    ui::applyKeyRule(core::KeyRule::K4, {questionText_});
    for (QLineEdit* box : answerBoxes_) ui::applyKeyRule(core::KeyRule::K4, {box});

    // The answer count, in the place of the tenth answer.
    const double top = 300 + 4 * 375;
    addCountMarks(answersFrame, QStringLiteral("Label8"), 0, QRectF(4890, top + 30, 195, 255), QStringLiteral("Label8"),
                  1, QRectF(6435, top + 30, 195, 255), ui::kBoldFont);
    auto* less = add<QPushButton>(answersFrame, QStringLiteral("Command8"), -1, QStringLiteral("<"),
                                  QRectF(5100, top, 360, 315), ui::kBoldFont);
    answersBox_ = countBox(this, answersFrame, QStringLiteral("Text5"), QStringLiteral("Número de respuestas"),
                           QRectF(5520, top, 480, 315));
    answersBox_->setText(QStringLiteral("2"));
    auto* more = add<QPushButton>(answersFrame, QStringLiteral("Command9"), -1, QStringLiteral(">"),
                                  QRectF(6060, top, 360, 315), ui::kBoldFont);
    add<QLabel>(answersFrame, QStringLiteral("Label9"), -1, QStringLiteral("Mínimo: 2  Máximo: 9"),
                QRectF(6720, top + 30, 2040, 255), ui::kPlainFont);
    // menosRespuestas and masRespuestas compute the new count from the current one. changeAnswers
    // ignores a result equal to the current count.
    connect(less, &QPushButton::clicked, this,
            [this] { changeAnswers(menosRespuestas(base_.variable(q_).respuestas)); });
    connect(more, &QPushButton::clicked, this, [this] { changeAnswers(masRespuestas(base_.variable(q_).respuestas)); });
}

void Tabula::variablesChanged(int value) {
    // Only a growth of the count enables "Siguiente >". A shrink leaves both the button and the
    // question shown as they were.
    if (value > base_.numeroVariables()) next_->setEnabled(true);
    base_.fijarNumeroVariables(value);
    variablesBox_->setText(QString::number(value));
}

void Tabula::showQuestion() {
    // Whether each of the two buttons works comes from estadoPregunta, given q_ and the current
    // number of variables.
    const EstadoPregunta state = estadoPregunta(q_, base_.numeroVariables());
    questionBox_->setText(QString::number(q_));
    previous_->setEnabled(state.anteriorActivo);
    next_->setEnabled(state.siguienteActivo);
    const Variable& variable = base_.variable(q_);
    questionText_->setText(qs(variable.texto));
    answersBox_->setText(QString::number(variable.respuestas));
    // Boxes past the answer count are hidden and emptied on screen. Because setText raises no
    // textEdited, the model keeps their texts.
    for (int j = 0; j < kMaxAnswers; ++j) {
        const bool shown = j < variable.respuestas;
        codeLabels_[std::size_t(j)]->setVisible(shown);
        answerBoxes_[std::size_t(j)]->setVisible(shown);
        answerBoxes_[std::size_t(j)]->setText(shown ? qs(variable.etiquetas[std::size_t(j)]) : QString());
    }
}

void Tabula::changeAnswers(int count) {
    const Variable& variable = base_.variable(q_);
    // A count equal to the current one stops here without touching the model or the boxes.
    if (count == variable.respuestas) return;
    base_.fijarRespuestas(q_, count);
    answersBox_->setText(QString::number(count));
    // The answer shown again or hidden; a hidden answer's text stays in memory.
    for (int j = 0; j < kMaxAnswers; ++j) {
        const bool shown = j < count;
        // Only a box that was hidden and now shows is refilled from the model. Going from 3 to 5
        // answers, boxes 4 and 5 get their stored texts back; going from 5 to 3 hides them without
        // erasing anything.
        if (shown && !answerBoxes_[std::size_t(j)]->isVisible())
            answerBoxes_[std::size_t(j)]->setText(qs(variable.etiquetas[std::size_t(j)]));
        codeLabels_[std::size_t(j)]->setVisible(shown);
        answerBoxes_[std::size_t(j)]->setVisible(shown);
    }
}

}  // namespace vendora::crosstab
