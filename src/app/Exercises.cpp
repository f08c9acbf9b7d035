// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Exercises.h"

#include "breakeven/PuntoMuerto.h"
#include "crosstab/Tabula.h"
#include "demand/Analdem.h"
#include "glossary/Glosario.h"
#include "kit/TeacherWindow.h"
#include "links/OpenBrowser.h"
#include "mediaplan/Cadimax1.h"
#include "positioning/Posicion.h"
#include "quiz/ReviewQuestions.h"
#include "sampling/Tmuestra.h"
#include "segmentation/SegIni.h"
#include "simulator/Simulador.h"
#include "transport/Transp1.h"

#include <array>
#include <functional>

namespace vendora::app {
namespace {

using Opener = void (*)(ui::AppContext&);

// Menu option i opens exercise i (button "i + 1").
const std::array<Opener, 10>& exerciseOpeners() {
    // Built once on first use; the index is the menu option, so reordering entries changes what
    // each menu button opens. A null entry makes `openExercise` return false for that option.
    static const std::array<Opener, 10> openers = {
        &links::openFrmBrowser,      // 0 MERCADO Y ENTORNO
        &demand::openAnaldem,        // 1 ANÁLISIS DE LA DEMANDA
        &segmentation::openSegIni,   // 2 SEGMENTACIÓN DEL MERCADO
        &sampling::openTmuestra,     // 3 TAMAÑO DE LA MUESTRA
        &crosstab::openTabula,       // 4 TABULACIÓN DE DATOS
        &positioning::openPosicion,  // 5 POSICIONAMIENTO DE PRODUCTOS Y MARCAS
        &breakeven::openPuntoMue,    // 6 FIJACIÓN DE PRECIOS
        &transport::openTransp1,     // 7 DISTRIBUCIÓN FÍSICA
        &mediaplan::openCadimax1,    // 8 PLANIFICACIÓN DE MEDIOS
        &simulator::openSgc03,       // 9 SIMULADOR DE GESTION COMERCIAL «SGC-03»
    };
    return openers;
}

}  // namespace

bool openExercise(int option, ui::AppContext& context) {
    // Out-of-range options, such as -1 or 10, return false before the array is indexed.
    if (option < 0 || option >= static_cast<int>(exerciseOpeners().size())) return false;
    const Opener open = exerciseOpeners()[static_cast<std::size_t>(option)];
    if (!open) return false;
    open(context);
    return true;
}

// Option 1 (the exercise menu) is not handled here; the startup window's callback in `Application`
// takes it before reaching this function. Every option other than 0 and 2 returns false.
bool openStartupPart(int option, ui::AppContext& context) {
    Opener open = nullptr;
    switch (option) {
    case 0: open = &quiz::openKuesta00; break;      // review questions
    case 2: open = &glossary::openGlosario; break;  // glossary
    default: break;
    }
    if (!open) return false;
    open(context);
    return true;
}

void openTeacherKit(ui::AppContext& context) {
    kit::openTeacherWindow(context);
}

// Each part's list is appended in the order below, so the tour writes the quiz shots first and the
// cross-tabulation shots last; the shell's own shots come before all of these in
// `runScreenshotTour`.
std::vector<ui::TourShot> partTourShots() {
    std::vector<ui::TourShot> shots;
    const auto add = [&shots](std::vector<ui::TourShot> more) { shots.insert(shots.end(), more.begin(), more.end()); };
    add(quiz::quizTourShots());
    add(links::linksTourShots());
    add(glossary::glossaryTourShots());
    add(demand::demandTourShots());
    add(segmentation::segmentationTourShots());
    add(sampling::samplingTourShots());
    add(breakeven::breakevenTourShots());
    add(simulator::simulatorTourShots());
    add(transport::transportTourShots());
    add(positioning::positioningTourShots());
    add(mediaplan::mediaplanTourShots());
    add(crosstab::crosstabTourShots());
    return shots;
}

}  // namespace vendora::app
