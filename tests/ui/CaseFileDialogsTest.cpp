// SPDX-License-Identifier: GPL-3.0-or-later
// The open/save pair of case files: suffix added, whole file read before it is applied, refusals
// reported in one line, failed saves never reported as saved.
#include "ui/CaseFileDialogs.h"

#include "core/ValueReader.h"
#include "ui/RecordingServices.h"

#include <QFile>
#include <QTemporaryDir>

#include <fstream>

#include <gtest/gtest.h>

namespace vendora::ui {
namespace {

// Case-file type used by every test below: the dialog filter, the default suffix "par" and a third
// member of 64, which the 100-character file written further down exceeds.
const CaseFileType kPairs{QStringLiteral("Pares (*.par)|*.par"), QStringLiteral("par"), {64}};

// Reads two whole numbers, each from 0 to 9, in order; the labels name the value in any refusal
// message, and "3, 4" yields the pair (3, 4).
core::ReadResult<std::pair<int, int>> readPair(std::istream& in) {
    core::ValueReader values(in);
    const auto first = int(values.wholeNumber("el primer valor", 0, 9));
    const auto second = int(values.wholeNumber("el segundo valor", 0, 9));
    return std::pair{first, second};
}

TEST(CaseFileDialogs, TheDefaultSuffixIsAddedOnlyToANameWithoutOne) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    // The suffix is added only when the file name itself has no dot: the dot in the directory
    // "v1.0" does not count, and a trailing dot, as in "caso.", counts as a suffix.
    const Case cases[] = {
        {"/tmp/caso", "/tmp/caso.par"},     {"/tmp/caso.par", "/tmp/caso.par"},
        {"/tmp/caso.txt", "/tmp/caso.txt"}, {"/tmp/v1.0/caso", "/tmp/v1.0/caso.par"},
        {"/tmp/caso.", "/tmp/caso."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDefaultSuffix(QString::fromUtf8(c.typed), QStringLiteral("par")), QString::fromUtf8(c.saved))
            << c.typed;
}

TEST(CaseFileDialogs, SaveThenOpenRoundTripsAndAddsTheSuffix) {
    QTemporaryDir dir;
    RecordingServices services;
    // Each queued answer is taken by one file dialog in turn; the typed name has no suffix, so the
    // file is saved as "caso.par".
    services.fileAnswers.push_back(dir.filePath(QStringLiteral("caso")));
    const auto saved = saveCaseFile(nullptr, services, kPairs, [](std::ostream& out) { out << "3, 4\r\n"; });
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, dir.filePath(QStringLiteral("caso.par")));
    EXPECT_EQ(services.fileDialogFilters.back(), kPairs.filter);

    // The returned path, suffix included, becomes the next dialog's answer, so the open reads
    // exactly the file just written.
    services.fileAnswers.push_back(*saved);
    const auto read = openCaseFile<std::pair<int, int>>(nullptr, services, kPairs, readPair);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, std::pair(3, 4));
    EXPECT_TRUE(services.messages.empty());
}

TEST(CaseFileDialogs, ARefusedFileIsReportedInOneLineNamingFileAndLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("malo.par"));
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << "3\r\n\x1b]0;x\r\n";
    }
    RecordingServices services;
    services.fileAnswers.push_back(path);
    EXPECT_FALSE((openCaseFile<std::pair<int, int>>(nullptr, services, kPairs, readPair)));
    ASSERT_EQ(services.messages.size(), 1u);
    const QString& text = services.messages.front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("No se puede leer el fichero «") + path + QStringLiteral("», línea 2")))
        << text.toStdString();
    // The escape character and the line break must not reach the message as they are.
    EXPECT_FALSE(text.contains(QChar(0x1b))) << "no raw control characters";
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));

    // Beyond the format's size limit, nothing is read.
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        out << std::string(100, '1');
    }
    services.fileAnswers.push_back(path);
    EXPECT_FALSE((openCaseFile<std::pair<int, int>>(nullptr, services, kPairs, readPair)));
    EXPECT_TRUE(services.messages.back().text.contains(QStringLiteral("demasiado grande")));

    // A cancelled dialog reads nothing and says nothing.
    services.messages.clear();
    // No answer is left in the queue, so this dialog counts as cancelled.
    EXPECT_FALSE((openCaseFile<std::pair<int, int>>(nullptr, services, kPairs, readPair)));
    EXPECT_TRUE(services.messages.empty());
}

TEST(CaseFileDialogs, AFailedSaveSaysSoAndReturnsNothing) {
    QTemporaryDir dir;
    RecordingServices services;
    services.fileAnswers.push_back(dir.filePath(QStringLiteral("no/existe/caso")));
    EXPECT_FALSE(saveCaseFile(nullptr, services, kPairs, [](std::ostream& out) { out << "1"; }));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages.front().text.startsWith(QStringLiteral("No se ha podido guardar el fichero")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no/existe/caso.par"))));
}

}  // namespace
}  // namespace vendora::ui
