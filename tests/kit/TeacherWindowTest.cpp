// SPDX-License-Identifier: GPL-3.0-or-later
// The "Para el profesor" window: the class's cases written from the chosen list and folder with
// the progress bar filled and a summary, a bad list refused by a message and nothing written, and
// the Moodle files saved where the dialog says.
#include "kit/TeacherWindow.h"
#include "support/TestEnvironment.h"
#include "support/WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vendora::kit {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder named by the process id, emptied before and removed after. The
// window is opened with the built data and found by its object name.
class TeacherWindowTest : public test::WindowTest {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kit_window_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        context.locations.installedDataDir = test::builtDataDir();
        openTeacherWindow(context);
        window = openedWindow<TeacherWindow>(QStringLiteral("frmProfesor"));
    }
    void TearDown() override {
        WindowTest::TearDown();
        fs::remove_all(dir);
    }
    QString path(const char* name) const { return QString::fromStdString((dir / name).string()); }

    fs::path dir;
    TeacherWindow* window = nullptr;
};

TEST_F(TeacherWindowTest, WritesTheClassCasesWithProgressAndSummary) {
    std::ofstream(dir / "lista.csv") << "id;nombre\nana;Ana\nluis;Luis\neva;Eva\n";
    // The dialogs take these answers in order. The second one is the keys file, and its folder
    // becomes the output folder, as the next check shows.
    services.fileAnswers = {path("lista.csv"), path("clase/claves.csv")};
    click(QStringLiteral("Command1(0)"));
    click(QStringLiteral("Command1(1)"));
    EXPECT_EQ(window->folderBox()->text(), path("clase"));
    // The exercise is chosen by its item data, not by its visible text.
    window->exerciseChoice()->setCurrentIndex(window->exerciseChoice()->findData(QStringLiteral("positioning")));
    window->seedBox()->setValue(4);
    click(QStringLiteral("Command2"));
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    // The progress bar counts students: three in the list, so it is full at 3.
    EXPECT_EQ(window->progressBar()->value(), 3);
    EXPECT_EQ(window->progressBar()->maximum(), 3);
    // Eleven files match three per student plus claves.csv and claves.json, as the command test
    // gets 8 for two students.
    EXPECT_TRUE(window->summary()->text().contains(QStringLiteral("3 alumnos, 11 ficheros")))
        << window->summary()->text().toStdString();
    EXPECT_TRUE(fs::exists(dir / "clase" / "eva.pos"));
    EXPECT_TRUE(fs::exists(dir / "clase" / "claves.json"));
}

TEST_F(TeacherWindowTest, ABadListIsToldAndNothingIsWritten) {
    std::ofstream(dir / "lista.csv") << "id;nombre\nana;Ana\nana;Otra\n";
    window->classListBox()->setText(path("lista.csv"));
    window->folderBox()->setText(path("clase"));
    EXPECT_FALSE(window->writeCases());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("línea 3"))) << messages()[0].toStdString();
    EXPECT_FALSE(fs::exists(dir / "clase"));

    // An empty class list path is refused with a second message.
    window->classListBox()->clear();
    EXPECT_FALSE(window->writeCases());
    EXPECT_EQ(messages().size(), 2);
}

TEST_F(TeacherWindowTest, SavesTheMoodleFiles) {
    // The answers go to the buttons in click order: questions, glossary, cases, and nullopt (a
    // cancelled dialog) for the last. The cases file is written with two versions.
    services.fileAnswers = {path("preguntas.xml"), path("glosario.xml"), path("casos.xml"), std::nullopt};
    click(QStringLiteral("Command3(0)"));
    click(QStringLiteral("Command3(2)"));
    window->versionsBox()->setValue(2);
    click(QStringLiteral("Command3(3)"));
    click(QStringLiteral("Command3(1)"));  // cancelled: nothing saved, nothing said
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    for (const char* name : {"preguntas.xml", "glosario.xml", "casos.xml"}) EXPECT_TRUE(fs::exists(dir / name)) << name;
    std::ifstream in(dir / "casos.xml");
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cases file carries cloze numerical answers.
    EXPECT_NE(xml.find("{1:NUMERICAL:="), std::string::npos);
}

}  // namespace
}  // namespace vendora::kit
