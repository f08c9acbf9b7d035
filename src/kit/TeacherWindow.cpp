// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/TeacherWindow.h"

#include "core/ClassList.h"
#include "core/TextFile.h"
#include "glossary/GlossaryFile.h"
#include "kit/ClassCases.h"
#include "kit/MoodleExport.h"
#include "quiz/QuestionBank.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <numeric>

namespace vendora::kit {
namespace {

const ui::FontSpec kFont{QStringLiteral("Arial"), 9.75, false};
const ui::FontSpec kBold{QStringLiteral("Arial"), 9.75, true};

// QString::fromStdString decodes UTF-8, so accented titles and engine messages display correctly.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TeacherWindow::TeacherWindow(ui::AppContext& context, QWidget* parent)
    : Form(parent, QStringLiteral("frmProfesor"), QStringLiteral("Para el profesor"), QSizeF(7200, 6600)),
      context_(context) {
    // Closing the window deletes it, so the next openTeacherWindow builds a fresh one with the
    // default seed and versions.
    setAttribute(Qt::WA_DeleteOnClose);
    add<QLabel>(this, QStringLiteral("Label1"), 0, QStringLiteral("Casos personales para cada alumno"),
                {120, 120, 6960, 300}, kBold);

    add<QLabel>(this, QStringLiteral("Label2"), 0, QStringLiteral("Ejercicio:"), {120, 540, 1680, 300}, kFont);
    exercise_ =
        add<QComboBox>(this, QStringLiteral("Combo1"), -1, QStringLiteral("Ejercicio"), {1860, 500, 5220, 360}, kFont);
    // The combo keeps the title for display and the name as item data. writeCases and exportCases
    // look the exercise up by currentIndex in kitExercises, so the combo must list exactly that
    // vector in that order.
    for (const KitExercise& exercise : kitExercises())
        exercise_->addItem(fromUtf8(exercise.title), fromUtf8(exercise.name));

    add<QLabel>(this, QStringLiteral("Label2"), 1, QStringLiteral("Lista de la clase:"), {120, 1000, 1680, 300}, kFont);
    classList_ = add<QLineEdit>(this, QStringLiteral("Text1"), 0, QStringLiteral("Lista de la clase"),
                                {1860, 960, 3900, 360}, kFont);
    addButton(this, QStringLiteral("Command1"), 0, QStringLiteral("Examinar..."), {5880, 960, 1200, 360}, kFont,
              [this] { chooseClassList(); });

    add<QLabel>(this, QStringLiteral("Label2"), 2, QStringLiteral("Carpeta:"), {120, 1460, 1680, 300}, kFont);
    folder_ =
        add<QLineEdit>(this, QStringLiteral("Text1"), 1, QStringLiteral("Carpeta"), {1860, 1420, 3900, 360}, kFont);
    addButton(this, QStringLiteral("Command1"), 1, QStringLiteral("Examinar..."), {5880, 1420, 1200, 360}, kFont,
              [this] { chooseFolder(); });

    add<QLabel>(this, QStringLiteral("Label2"), 3, QStringLiteral("Semilla:"), {120, 1920, 1680, 300}, kFont);
    seed_ = add<QSpinBox>(this, QStringLiteral("Spin1"), 0, QStringLiteral("Semilla"), {1860, 1880, 1500, 360}, kFont);
    // The range fits in an int, and a value that is never negative can be cast to uint64_t without
    // change. The same seed feeds both the class cases and the cloze versions.
    seed_->setRange(0, 999999999);
    seed_->setValue(1);
    addButton(this, QStringLiteral("Command2"), -1, QStringLiteral("Crear los casos"), {3600, 1880, 3480, 360}, kBold,
              [this] { writeCases(); });

    add<QLabel>(this, QStringLiteral("Label1"), 1, QStringLiteral("Para Moodle"), {120, 2520, 6960, 300}, kBold);
    addButton(this, QStringLiteral("Command3"), 0, QStringLiteral("Preguntas (XML)"), {120, 2900, 2220, 360}, kFont,
              [this] { exportQuestions(false); });
    addButton(this, QStringLiteral("Command3"), 1, QStringLiteral("Preguntas (GIFT)"), {2490, 2900, 2220, 360}, kFont,
              [this] { exportQuestions(true); });
    addButton(this, QStringLiteral("Command3"), 2, QStringLiteral("Glosario"), {4860, 2900, 2220, 360}, kFont,
              [this] { exportGlossary(); });
    add<QLabel>(this, QStringLiteral("Label2"), 4, QStringLiteral("Versiones:"), {120, 3420, 1680, 300}, kFont);
    versions_ =
        add<QSpinBox>(this, QStringLiteral("Spin1"), 1, QStringLiteral("Versiones"), {1860, 3380, 1500, 360}, kFont);
    versions_->setRange(1, 1000);
    versions_->setValue(20);
    addButton(this, QStringLiteral("Command3"), 3, QStringLiteral("Casos del ejercicio (cloze)"),
              {3600, 3380, 3480, 360}, kFont, [this] { exportCases(); });

    progress_ = add<QProgressBar>(this, QStringLiteral("Progress1"), -1, QStringLiteral("Progreso"),
                                  {120, 4020, 6960, 300}, kFont);
    // A range of 0..1 at value 0 shows an empty bar until writeCases sets the number of students.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    summary_ = add<QLabel>(this, QStringLiteral("Label3"), -1, QString(), {120, 4440, 6960, 1260}, kFont);
    summary_->setAccessibleName(QStringLiteral("Resumen"));
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton* exit = addButton(this, QStringLiteral("Command4"), -1, QStringLiteral("Salir"),
                                  {5580, 5880, 1500, 420}, kBold, [this] { close(); });
    // "Salir" just closes the window, and WA_DeleteOnClose then deletes it.
    setCancelButton(exit);
    fixAtDesignSize();
}

void TeacherWindow::chooseClassList() {
    // A cancelled dialog returns nothing and leaves the box's text as it was.
    if (const std::optional<QString> file =
            context_.services.openFileName(this, QStringLiteral("Lista de la clase (*.csv)|*.csv")))
        classList_->setText(*file);
}

void TeacherWindow::chooseFolder() {
    // The folder is where the class's keys go: the save dialog names claves.csv in it.
    if (const std::optional<QString> file = context_.services.saveFileName(
            this, QStringLiteral("Claves de la clase (claves.csv)|claves.csv"), QString::fromUtf8(kKeyCsvName)))
        folder_->setText(QFileInfo(*file).absolutePath());
}

bool TeacherWindow::writeCases() {
    const QString listPath = classList_->text().trimmed();
    const QString folder = folder_->text().trimmed();
    // Both boxes are trimmed. If either is empty, nothing is read or written.
    if (listPath.isEmpty() || folder.isEmpty()) {
        context_.services.message(this, QStringLiteral("Elija la lista de la clase y la carpeta de los casos."));
        return false;
    }
    const std::filesystem::path path = listPath.toStdString();
    const core::ReadResult<core::ClassList> list = core::readClassList(path);
    if (!list) {
        context_.services.message(this, fromUtf8(core::describeProblem(path, list.problem())));
        return false;
    }
    const KitExercise& exercise = kitExercises().at(static_cast<std::size_t>(exercise_->currentIndex()));
    // The bar's range is set only once the list has been read, so a list that fails to read leaves
    // the previous progress showing.
    progress_->setRange(0, static_cast<int>(list->students.size()));
    progress_->setValue(0);
    summary_->clear();
    const CasesRun run = writeClassCases(exercise, *list, folder.toStdString(),
                                         static_cast<std::uint64_t>(seed_->value()), [this](int done, int) {
                                             progress_->setValue(done);
                                             // Repaints the bar without handling user input, so no
                                             // button can start another action mid-run. The
                                             // callback returns true each time.
                                             QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                             return true;
                                         });
    if (!run.error.empty()) {
        context_.services.message(this, fromUtf8(run.error));
        // run.files counts the files written before the failure, and they stay on disk.
        summary_->setText(QStringLiteral("Se escribieron %1 ficheros antes del error.").arg(run.files));
        return false;
    }
    summary_->setText(QStringLiteral("%1: casos de %2 alumnos, %3 ficheros en %4 (claves en claves.csv y claves.json).")
                          .arg(fromUtf8(exercise.title))
                          .arg(run.students)
                          .arg(run.files)
                          .arg(folder));
    return true;
}

bool TeacherWindow::saveText(const QString& filter, const QString& proposed, const std::string& text,
                             const QString& what) {
    // Cancelling the dialog returns false without a message. The text to save has already been
    // built by the caller, because it is evaluated as an argument before this runs.
    const std::optional<QString> file = context_.services.saveFileName(this, filter, proposed);
    if (!file) return false;
    // An empty string from writeFileAtomically means success. Any other string is the message
    // shown to the user.
    const std::string problem =
        core::writeFileAtomically(file->toStdString(), [&text](std::ostream& out) { out << text; });
    if (!problem.empty()) {
        context_.services.message(this, fromUtf8(problem));
        return false;
    }
    summary_->setText(QStringLiteral("%1 guardado en %2.").arg(what, *file));
    return true;
}

bool TeacherWindow::exportQuestions(bool gift) {
    const std::optional<std::filesystem::path> bank = context_.locations.findInstalled(quiz::kBankFileName);
    // `error` starts as the missing-bank message only when the bank is not installed. Otherwise
    // readBankChapters may fill it, so a single check covers both failures.
    std::string error = bank ? std::string() : quiz::missingBankMessage();
    std::vector<int> all(quiz::kChapters);
    // Chapters 1..kChapters in order: the whole bank is exported.
    std::iota(all.begin(), all.end(), 1);
    const std::vector<BankChapter> chapters = bank ? readBankChapters(*bank, all, error) : std::vector<BankChapter>{};
    if (!error.empty()) {
        context_.services.message(this, fromUtf8(error));
        return false;
    }
    return gift ? saveText(QStringLiteral("GIFT (*.txt)|*.txt"), QStringLiteral("preguntas.txt"),
                           questionsGift(chapters), QStringLiteral("El banco de preguntas (GIFT)"))
                : saveText(QStringLiteral("XML de Moodle (*.xml)|*.xml"), QStringLiteral("preguntas.xml"),
                           questionsXml(chapters), QStringLiteral("El banco de preguntas (XML)"));
}

bool TeacherWindow::exportGlossary() {
    const std::optional<std::filesystem::path> path = context_.locations.findInstalled(glossary::kGlossaryFileName);
    // The same pattern as exportQuestions: one error string, set either by the failed lookup or by
    // readGlossaryEntries.
    std::string error = path ? std::string() : std::string(glossary::kGlossaryNotFound);
    const std::vector<glossary::GlossaryEntry> entries =
        path ? readGlossaryEntries(*path, error) : std::vector<glossary::GlossaryEntry>{};
    if (!error.empty()) {
        context_.services.message(this, fromUtf8(error));
        return false;
    }
    return saveText(QStringLiteral("XML de Moodle (*.xml)|*.xml"), QStringLiteral("glosario.xml"), glossaryXml(entries),
                    QStringLiteral("El glosario"));
}

bool TeacherWindow::exportCases() {
    const KitExercise& exercise = kitExercises().at(static_cast<std::size_t>(exercise_->currentIndex()));
    // Proposes "<name>-moodle.xml", such as "transport-moodle.xml", and builds all the versions,
    // up to 1000, before the dialog opens.
    return saveText(QStringLiteral("XML de Moodle (*.xml)|*.xml"), fromUtf8(exercise.name + "-moodle.xml"),
                    casesCloze(exercise, versions_->value(), static_cast<std::uint64_t>(seed_->value())),
                    QStringLiteral("Las %1 versiones de «%2»").arg(versions_->value()).arg(fromUtf8(exercise.title)));
}

void openTeacherWindow(ui::AppContext& context) {
    // The key "frmProfesor" matches the object name the constructor gives the form. The new window
    // is parented to context.owner.
    context.windows.showOrCreate(QStringLiteral("frmProfesor"),
                                 [&context] { return new TeacherWindow(context, context.owner); });
}

}  // namespace vendora::kit
