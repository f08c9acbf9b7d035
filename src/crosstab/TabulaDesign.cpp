// TABULA's questionnaire design page: the number of variables, and the question and answer
// texts of the current question Q.
#include "crosstab/DataEntry.h"
#include "crosstab/Tabula.h"
#include "crosstab/TabulaLook.h"
#include "ui/Colours.h"
#include "ui/KeyRuleFilter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vendora::crosstab {
namespace {

QLabel* countBox(QWidget* parent, const QString& name, const QString& accessible) {
    auto* box = new QLabel(parent);
    ui::nameControl(box, name, -1, accessible);
    box->setAlignment(Qt::AlignCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::setColours(box, Qt::black, Qt::white);
    return box;
}

}  // namespace

void Tabula::buildDesignPage(QWidget* page) {
    auto* instruction = new QLabel(
        QStringLiteral("Indique primero el número de variables (preguntas) del cuestionario. A continuación, "
                       "escriba el texto de cada una de las preguntas y de las alternativas de respuesta "
                       "correspondientes."),
        page);
    ui::nameControl(instruction, QStringLiteral("Label1"), -1, instruction->text());
    instruction->setWordWrap(true);
    place(instruction, 240, 150, 8880, 480);
    setControlFont(instruction, kPlain);

    auto* countFrame = new QGroupBox(QStringLiteral(" Número de variables "), page);
    ui::nameControl(countFrame, QStringLiteral("Frame1"), -1, countFrame->title());
    place(countFrame, 240, 720, 5040, 780);
    setControlFont(countFrame, kPlain);
    auto* minus = new QLabel(QStringLiteral("-"), countFrame);
    ui::nameControl(minus, QStringLiteral("Label2"), 0, QStringLiteral("-"));
    place(minus, 120, 360, 195, 255);
    variablesBar_ = new QScrollBar(Qt::Horizontal, countFrame);
    ui::nameControl(variablesBar_, QStringLiteral("HScroll1"), -1, QStringLiteral("Número de variables"));
    place(variablesBar_, 330, 375, 2400, 240);
    variablesBar_->setRange(0, kMaxVariables);
    variablesBar_->setSingleStep(1);
    variablesBar_->setPageStep(1);
    ui::ordinaryColours(variablesBar_);
    auto* plus = new QLabel(QStringLiteral("+"), countFrame);
    ui::nameControl(plus, QStringLiteral("Label2"), 1, QStringLiteral("+"));
    place(plus, 2745, 360, 195, 255);
    for (QLabel* label : {minus, plus}) {
        setControlFont(label, kBold);
        label->setAlignment(Qt::AlignCenter);
    }
    variablesBox_ = countBox(countFrame, QStringLiteral("Text3"), QStringLiteral("Número de variables"));
    variablesBox_->setText(QStringLiteral("0"));
    place(variablesBox_, 3090, 330, 570, 315);
    setControlFont(variablesBox_, kBold);
    auto* maximum = new QLabel(QStringLiteral("(Máximo: 20)"), countFrame);
    ui::nameControl(maximum, QStringLiteral("Label3"), -1, maximum->text());
    place(maximum, 3780, 360, 1140, 255);
    setControlFont(maximum, kPlain);
    connect(variablesBar_, &QScrollBar::valueChanged, this, [this](int value) { variablesChanged(value); });

    auto* questionFrame = new QGroupBox(QStringLiteral(" Pregunta "), page);
    ui::nameControl(questionFrame, QStringLiteral("Frame2"), -1, questionFrame->title());
    place(questionFrame, 240, 1590, 8880, 1080);
    setControlFont(questionFrame, kPlain);
    auto* number = new QLabel(QStringLiteral("Nº"), questionFrame);
    ui::nameControl(number, QStringLiteral("Label4"), -1, number->text());
    place(number, 120, 330, 300, 255);
    questionBox_ = countBox(questionFrame, QStringLiteral("Text4"), QStringLiteral("Número de la pregunta"));
    place(questionBox_, 420, 300, 480, 315);
    setControlFont(questionBox_, kBold);
    auto* textLabel = new QLabel(QStringLiteral("Texto:"), questionFrame);
    ui::nameControl(textLabel, QStringLiteral("Label5"), -1, textLabel->text());
    place(textLabel, 1050, 330, 600, 255);
    for (QLabel* label : {number, textLabel}) setControlFont(label, kPlain);
    questionText_ = new QLineEdit(questionFrame);
    ui::nameControl(questionText_, QStringLiteral("Text1"), -1, QStringLiteral("Texto de la pregunta"));
    place(questionText_, 1650, 300, 7050, 315);
    setControlFont(questionText_, kPlain);
    connect(questionText_, &QLineEdit::textEdited, this,
            [this](const QString& text) { variables_[std::size_t(q_ - 1)].texto = ss(text); });
    previous_ = new QPushButton(QStringLiteral("< Anterior"), questionFrame);
    ui::nameControl(previous_, QStringLiteral("Command6"), -1, previous_->text());
    place(previous_, 1650, 660, 1380, 315);
    next_ = new QPushButton(QStringLiteral("Siguiente >"), questionFrame);
    ui::nameControl(next_, QStringLiteral("Command7"), -1, next_->text());
    place(next_, 3150, 660, 1380, 315);
    for (QPushButton* button : {previous_, next_}) setControlFont(button, kPlain);
    connect(previous_, &QPushButton::clicked, this, [this] {
        q_ = preguntaAnterior(q_);
        showQuestion();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        q_ = preguntaSiguiente(q_, v_);
        showQuestion();
    });

    auto* answersFrame = new QGroupBox(QStringLiteral("Respuestas "), page);
    ui::nameControl(answersFrame, QStringLiteral("Frame3"), -1, answersFrame->title());
    place(answersFrame, 240, 2760, 8880, 2340);
    setControlFont(answersFrame, kPlain);
    auto* codes = new QLabel(QStringLiteral("Códigos: "), answersFrame);
    ui::nameControl(codes, QStringLiteral("Label6"), -1, codes->text());
    place(codes, 120, 330, 900, 255);
    setControlFont(codes, kPlain);
    // Answers 1 to 5 in the left column, 6 to 9 in the right one.
    for (int j = 0; j < kMaxAnswers; ++j) {
        const double left = j < 5 ? 1020 : 4890;
        const double top = 300 + (j % 5) * 375;
        auto* code = new QLabel(QString::number(j + 1), answersFrame);
        ui::nameControl(code, QStringLiteral("Label7"), j, code->text());
        place(code, left, top + 30, 240, 255);
        setControlFont(code, kBold);
        code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QLineEdit(answersFrame);
        ui::nameControl(box, QStringLiteral("Text2"), j, QStringLiteral("Respuesta %1").arg(j + 1));
        place(box, left + 330, top, 3360, 315);
        setControlFont(box, kPlain);
        connect(box, &QLineEdit::textEdited, this, [this, j](const QString& text) {
            variables_[std::size_t(q_ - 1)].etiquetas[std::size_t(j)] = ss(text);
        });
        codeLabels_[std::size_t(j)] = code;
        answerBoxes_[std::size_t(j)] = box;
    }
    ui::applyKeyRule(core::KeyRule::K4, {questionText_});
    for (QLineEdit* box : answerBoxes_) ui::applyKeyRule(core::KeyRule::K4, {box});

    // The answer count, in the place of the tenth answer.
    const double top = 300 + 4 * 375;
    auto* fewer = new QLabel(QStringLiteral("-"), answersFrame);
    ui::nameControl(fewer, QStringLiteral("Label8"), 0, QStringLiteral("-"));
    place(fewer, 4890, top + 30, 195, 255);
    auto* less = new QPushButton(QStringLiteral("<"), answersFrame);
    ui::nameControl(less, QStringLiteral("Command8"), -1, less->text());
    place(less, 5100, top, 360, 315);
    answersBox_ = countBox(answersFrame, QStringLiteral("Text5"), QStringLiteral("Número de respuestas"));
    answersBox_->setText(QStringLiteral("2"));
    place(answersBox_, 5520, top, 480, 315);
    setControlFont(answersBox_, kBold);
    auto* more = new QPushButton(QStringLiteral(">"), answersFrame);
    ui::nameControl(more, QStringLiteral("Command9"), -1, more->text());
    place(more, 6060, top, 360, 315);
    auto* moreLabel = new QLabel(QStringLiteral("+"), answersFrame);
    ui::nameControl(moreLabel, QStringLiteral("Label8"), 1, QStringLiteral("+"));
    place(moreLabel, 6435, top + 30, 195, 255);
    for (QLabel* label : {fewer, moreLabel}) {
        setControlFont(label, kBold);
        label->setAlignment(Qt::AlignCenter);
    }
    for (QPushButton* button : {less, more}) setControlFont(button, kBold);
    auto* note = new QLabel(QStringLiteral("Mínimo: 2  Máximo: 9"), answersFrame);
    ui::nameControl(note, QStringLiteral("Label9"), -1, note->text());
    place(note, 6720, top + 30, 2040, 255);
    setControlFont(note, kPlain);
    connect(less, &QPushButton::clicked, this,
            [this] { changeAnswers(menosRespuestas(variables_[std::size_t(q_ - 1)].respuestas)); });
    connect(more, &QPushButton::clicked, this,
            [this] { changeAnswers(masRespuestas(variables_[std::size_t(q_ - 1)].respuestas)); });
}

void Tabula::variablesChanged(int value) {
    if (value > v_) next_->setEnabled(true);
    v_ = value;
    variablesBox_->setText(QString::number(value));
}

void Tabula::showQuestion() {
    const EstadoPregunta state = estadoPregunta(q_, v_);
    questionBox_->setText(QString::number(q_));
    previous_->setEnabled(state.anteriorActivo);
    next_->setEnabled(state.siguienteActivo);
    const Variable& variable = variables_[std::size_t(q_ - 1)];
    questionText_->setText(qs(variable.texto));
    answersBox_->setText(QString::number(variable.respuestas));
    for (int j = 0; j < kMaxAnswers; ++j) {
        const bool shown = j < variable.respuestas;
        codeLabels_[std::size_t(j)]->setVisible(shown);
        answerBoxes_[std::size_t(j)]->setVisible(shown);
        answerBoxes_[std::size_t(j)]->setText(shown ? qs(variable.etiquetas[std::size_t(j)]) : QString());
    }
}

void Tabula::changeAnswers(int count) {
    Variable& variable = variables_[std::size_t(q_ - 1)];
    if (count == variable.respuestas) return;
    variable.respuestas = count;
    answersBox_->setText(QString::number(count));
    // The answer shown again or hidden; a hidden answer's text stays in memory.
    for (int j = 0; j < kMaxAnswers; ++j) {
        const bool shown = j < count;
        if (shown && !answerBoxes_[std::size_t(j)]->isVisible())
            answerBoxes_[std::size_t(j)]->setText(qs(variable.etiquetas[std::size_t(j)]));
        codeLabels_[std::size_t(j)]->setVisible(shown);
        answerBoxes_[std::size_t(j)]->setVisible(shown);
    }
}

}  // namespace vendora::crosstab
