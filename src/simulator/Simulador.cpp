// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Simulador.h"

#include "simulator/Decisiones.h"
#include "simulator/FicheroEstado.h"
#include "simulator/Sgc03_1.h"
#include "simulator/Sgc03_2.h"
#include "simulator/Sgc03_3.h"
#include "simulator/Trimestre.h"
#include "ui/WindowRoutines.h"

namespace vendora::simulator {
namespace {

// Shows a new window under `name`. A closed window may still wait for its deletion, so an
// existing one is reused only while it is shown (the title window from the menu); a decision or
// results window is always new, made from the state of the moment.
template <typename Create>
QWidget* showWindow(ui::AppContext& context, const QString& name, bool reuseShown, Create create) {
    if (QWidget* old = context.windows.find(name); old && old->isVisible()) {
        if (reuseShown) {
            old->raise();
            old->activateWindow();
            return old;
        }
        old->close();
    }
    QWidget* window = create();
    window->setObjectName(name);
    context.windows.add(window);
    ui::showInFront(window);
    return window;
}

// A stored simulation that cannot be continued: the user is told why and goes back to the title
// window; the file is left as it is.
QWidget* backToTitle(ui::AppContext& context, const SetupPtr& setup, const QString& message) {
    QWidget* title = openSgc03_1(context, setup);
    context.services.message(title, message);
    return nullptr;
}

}  // namespace

SetupPtr defaultSetup(ui::AppContext& context) {
    auto setup = std::make_shared<SimuladorSetup>();
    setup->stateFile = context.locations.userFileForWriting(kStateFileName);
    setup->newUniform = [] {
        auto generator = std::make_shared<GeneradorUniforme>(semillaDelReloj());
        return Uniforme([generator] { return (*generator)(); });
    };
    return setup;
}

QString continuationProblem(const std::filesystem::path& file, const std::string& problem) {
    return QStringLiteral("No se puede continuar la simulación anterior: %1")
        .arg(QString::fromStdString(problem.empty() ? file.filename().string() : problem));
}

void openSgc03(ui::AppContext& context) {
    openSgc03_1(context, defaultSetup(context));
}

QWidget* openSgc03_1(ui::AppContext& context, SetupPtr setup) {
    return showWindow(context, QStringLiteral("SGC03_1"), true,
                      [&] { return new Sgc03_1(context, setup, context.owner); });
}

QWidget* openSgc03_2(ui::AppContext& context, SetupPtr setup, bool nuevaSimulacion, int equipos,
                     bool explicaciones) {
    AlmacenFichero store(setup->stateFile);
    AperturaTrimestre opening = abrirTrimestre(nuevaSimulacion ? nullptr : &store, setup->newUniform(), equipos);
    if (nuevaSimulacion && equipos > 1) opening.state.explicaciones = explicaciones;
    if (opening.ilegible)
        return backToTitle(context, setup,
                           continuationProblem(setup->stateFile, core::describeProblem(setup->stateFile, *opening.ilegible)));
    if (opening.completa) return backToTitle(context, setup, QString::fromUtf8(kSimulacionesCompletas.data()));
    return showWindow(context, QStringLiteral("SGC03_2"), false,
                      [&] { return new Sgc03_2(context, setup, opening.state, context.owner); });
}

QWidget* openSgc03_3(ui::AppContext& context, SetupPtr setup) {
    AlmacenFichero store(setup->stateFile);
    const TrimestreCalculado computed = calcularTrimestre(store);
    if (computed.ilegible)
        return backToTitle(context, setup,
                           continuationProblem(setup->stateFile, core::describeProblem(setup->stateFile, *computed.ilegible)));
    QWidget* window = showWindow(context, QStringLiteral("SGC03_3"), false,
                                 [&] { return new Sgc03_3(context, setup, computed.state, context.owner); });
    if (!computed.fallo.empty()) context.services.message(window, notSaved(setup->stateFile, computed.fallo));
    return window;
}

QString notSaved(const std::filesystem::path& file, const std::string& failure) {
    return QStringLiteral("No se ha podido guardar la simulación en «%1»: %2")
        .arg(QString::fromStdString(file.string()), QString::fromStdString(failure));
}

}  // namespace vendora::simulator
