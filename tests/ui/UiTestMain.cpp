// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests need one QApplication for the whole run.
#include "support/TestEnvironment.h"
#include "ui/Fonts.h"
#include "ui/Translations.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <unistd.h>

int main(int argc, char** argv) {
    vendora::test::prepareTestEnvironment();
    // As in the program: the browser's engine may be loaded later, and as root only unsandboxed.
    if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    vendora::ui::installSpanishTranslations(app);
    vendora::ui::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
