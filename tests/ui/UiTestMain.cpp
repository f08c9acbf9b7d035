// Widget tests need one QApplication for the whole run.
#include "support/TestEnvironment.h"
#include "ui/Fonts.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    vendora::test::prepareTestEnvironment();
    QApplication app(argc, argv);
    vendora::ui::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
