// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator/Trimestre.h"

#include "simulator/FicheroEstado.h"

namespace vendora::simulator {

core::ReadResult<EstadoSimulacion> AlmacenFichero::leer() const {
    return loadState(path_);
}

std::string AlmacenFichero::escribir(const EstadoSimulacion& state) {
    return saveState(path_, state);
}

core::ReadResult<EstadoSimulacion> AlmacenTexto::leer() const {
    return stateFromText(text_);
}

// The text in memory stands in for the file, and writing it cannot fail, so the reason returned is
// always empty.
std::string AlmacenTexto::escribir(const EstadoSimulacion& state) {
    text_ = stateText(state);
    return {};
}

AperturaTrimestre abrirTrimestre(const AlmacenEstado* stored, const Uniforme& random, int equipos,
                                 const std::optional<IndicesDados>& indices, const std::optional<double>& k0) {
    AperturaTrimestre opening;
    std::optional<double> factor = k0;
    // The price factor is drawn before the indices whenever they are drawn, and for a new game
    // without `k0`. A given `k0` still replaces the drawn value.
    if (!indices || (!stored && !k0)) {
        const double drawn = SortearFactorPrecio(random);
        if (!factor) factor = drawn;
    }
    if (!stored) {
        opening.state = IniciarSimulacion(*factor);
        opening.state.equipos = equipos;
    } else {
        core::ReadResult<EstadoSimulacion> read = stored->leer();
        // An unreadable store returns at once: `ilegible` is set, and the state is left default
        // with no index drawn.
        if (!read) {
            opening.ilegible = read.problem();
            return opening;
        }
        opening.state = *read;
        if (opening.state.t >= kLastPeriod) {
            opening.completa = true;
            return opening;
        }
    }
    EstadoSimulacion& s = opening.state;
    if (indices) {
        // The next quarter's indices go in slot t + 1, and only then does t advance, so t names
        // the quarter to decide. Example: stored t = 3 fills IA[4] and IE[4], and t becomes 4.
        s.IA[std::size_t(s.t + 1)] = indices->ia;
        s.IE[std::size_t(s.t + 1)] = indices->ie;
    } else {
        SortearIndice(s, random);
    }
    s.t += 1;
    return opening;
}

double puntosAnteriores(const EstadoSimulacion& state, int firm) {
    return state.RES(firm, kPuntosVenta, state.t - 1);
}

ComprobacionDecision decidirEmpresa(EstadoSimulacion& state, int firm, CasillasDecision boxes) {
    const double points = puntosAnteriores(state, firm);
    // Closings are held to the points of sale left at the end of the previous quarter before the
    // checks run.
    boxes.cierres = cierresPermitidos(boxes.cierres, points);
    ComprobacionDecision check = comprobarDecisiones(boxes, points);
    if (check.accepted()) guardarDecisiones(state, check.decisions, firm);
    return check;
}

TrimestreCalculado calcularTrimestre(AlmacenEstado& store) {
    TrimestreCalculado computed;
    core::ReadResult<EstadoSimulacion> read = store.leer();
    if (!read) {
        computed.ilegible = read.problem();
        return computed;
    }
    computed.state = *read;
    SimularTrimestre(computed.state);
    // A failed write still returns the computed state, so the results can be shown, with `fallo`
    // giving the reason.
    computed.fallo = store.escribir(computed.state);
    return computed;
}

}  // namespace vendora::simulator
