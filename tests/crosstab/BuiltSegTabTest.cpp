// SPDX-License-Identifier: GPL-3.0-or-later
// The example database the build wrote (SEG.TAB) reads as a whole and tabulates.
#include "crosstab/TabFile.h"
#include "crosstab/Tabulation.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace vendora::crosstab {
namespace {

TEST(BuiltSegTabTest, ReadsTheSampleAndTabulatesSocialClassByEducation) {
    const core::ReadResult<BaseDatos> read = readTabFile(test::builtDataDir() / "SEG.TAB");
    ASSERT_TRUE(read.ok()) << read.problem().message;
    ASSERT_EQ(read->numeroVariables(), 8);
    EXPECT_EQ(read->numeroCasos(), 2000);
    EXPECT_EQ(read->variables[3].texto, "Clase Social");
    EXPECT_EQ(read->variables[4].texto, "Estudios");

    const Tabulacion table = tabular(*read, 4, 5, core::NumberSeparators::c());
    // Every person of the sample answered both questions.
    EXPECT_EQ(table.total, 2000);
    const std::string report = informeTabulacion(table);
    EXPECT_NE(report.find("Variable fila:    CLASE SOCIAL\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vendora::crosstab
