// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenshotTour.h"

#include "app/Application.h"
#include "app/Exercises.h"
#include "core/TextFile.h"
#include "shell/Impres.h"
#include "shell/ModuleHelp.h"
#include "ui/RecordingServices.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPushButton>
#include <QTextStream>
#include <QThread>

#include <iostream>

namespace vendora::app {
namespace {

// A picture saved as every file of the program is: made in memory, then written atomically.
bool savePicture(const QPixmap& picture, const QString& path) {
    // The PNG is encoded in memory first, so a failed encode writes no file at all.
    // `writeFileAtomically` gives back an empty string on success, which `.empty()` turns into
    // true.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return false;
    const QByteArray bytes = buffer.data();
    return core::writeFileAtomically(path.toStdString(), [&bytes](std::ostream& out) {
               out.write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
           }).empty();
}

// About 100 ms in all, five rounds of event processing with 20 ms pauses, so layouts and paints
// queued by the last step finish before a window is grabbed or closed.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

// Every lambda holds `application` by reference, so the shots may only run while it lives;
// `runScreenshotTour` keeps it alive across the whole loop.
std::vector<ui::TourShot> shellShots(Application& application) {
    std::vector<ui::TourShot> shots;
    shots.push_back({QStringLiteral("01-frmsplash.png"), [&application](ui::AppContext&) -> QWidget* {
                         application.startupWindow().show();
                         return &application.startupWindow();
                     }});
    shots.push_back({QStringLiteral("01-frmdocument-eligiendo.png"),
                     [&application](ui::AppContext&) -> QWidget* { return application.showMenu(); }});
    shots.push_back(
        {QStringLiteral("01-frmdocument-modulo-en-curso.png"), [&application](ui::AppContext& context) -> QWidget* {
             shell::MenuWindow* menu = application.showMenu();
             // A module running hides the menu's controls; no module window is shown here.
             menu->openOption(6);
             context.restaurarMenu(false);
             menu->openOption(6);
             return menu;
         }});
    shots.push_back({QStringLiteral("01-impres.png"), [](ui::AppContext& context) -> QWidget* {
                         QString report;
                         QTextStream out(&report);
                         out << "TABULACIÓN CRUZADA: SEXO (filas) por CLASE SOCIAL (columnas)\r\n\r\n"
                             << "                  Alta      Media     Baja     TOTAL\r\n"
                             << "Hombre              88        512       380       980\r\n"
                             << "Mujer               95        531       394      1020\r\n"
                             << "TOTAL              183       1043       774      2000\r\n";
                         // `showNormal` takes the window out of any maximised or full-screen
                         // state, so the fixed 900×600 size is what gets captured.
                         shell::Impres* window = shell::showImpres(context, report);
                         window->showNormal();
                         window->resize(900, 600);
                         return window;
                     }});
    // Each name becomes its file name lowercased, for example "AYU_ADEM" gives "01-ayu_adem.png".
    const char* helps[] = {"AYU_ADEM", "AYU_SEG",  "AYU_TAB",  "AYU_POS", "AYU_PM",
                           "AYU_TRAN", "AYU_PLAN", "AYUSGC03", "AYU_TAM"};
    for (const char* help : helps) {
        shots.push_back({QStringLiteral("01-%1.png").arg(QString::fromLatin1(help).toLower()),
                         [help](ui::AppContext& context) -> QWidget* {
                             return shell::showModuleHelp(context, QLatin1String(help));
                         }});
    }
    return shots;
}

}  // namespace

int runScreenshotTour(const QString& directory) {
    // The folder and any missing parents are made here; the result is not checked, and a folder
    // that cannot be written shows up instead as every save failing.
    QDir().mkpath(directory);
    ui::RecordingServices services;
    // An empty fallback is given because `main` has already set `VENDORA_DATA_DIR` before starting
    // the tour.
    Application application(services, core::DataLocations::fromEnvironment({}));
    std::vector<ui::TourShot> shots = shellShots(application);
    for (ui::TourShot& shot : partTourShots()) shots.push_back(shot);

    int failures = 0;
    for (const ui::TourShot& shot : shots) {
        // A shot may return null; that is counted below as a failure like a failed save.
        QWidget* window = shot.setUp(application.context());
        settle();
        const QString path = QDir(directory).filePath(shot.fileName);
        // A null window and a failed save each add one failure and a message on the error output;
        // a saved picture prints its path on the standard output.
        if (!window || !savePicture(window->grab(), path)) {
            std::cerr << "vendora: no se pudo capturar " << shot.fileName.toStdString() << '\n';
            ++failures;
        } else {
            std::cout << path.toStdString() << '\n';
        }
        // Each shot starts from the startup window alone, as after a fresh start: a window that
        // asks before dropping its work is told to go.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &application.startupWindow() && top->isVisible() && top->isWindow()) {
                // One "yes" is queued for each window closed, so a window that asks before
                // dropping its work is answered and closes. The answers are cleared after the
                // loop, so no left-over answer reaches the next shot.
                services.questionAnswers.assign(1, true);
                top->close();
            }
        services.questionAnswers.clear();
        settle();
    }
    // `main` turns any nonzero count into exit status 1.
    return failures;
}

}  // namespace vendora::app
