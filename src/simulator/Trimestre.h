// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One quarter of the game, from the opening of the decision window to the computed results, as
// the windows and the CLI both run it:
//  1. abrirTrimestre: SortearIndice around the start (new game) or the load of the stored state;
//     the quarter to decide is t + 1.
//  2. decidirEmpresa, once for each firm a team plays: the decisions checked (the closings held at
//     the points of sale, as the spinner holds them) and stored as DEC(firm, ·, t).
//  3. guardarTrimestre: the confirmed quarter written to the store.
//  4. calcularTrimestre: the stored state read back, its last quarter computed and written again,
//     so the figures are those of the state as the file holds it, whoever computes them.

#include "core/CaseFile.h"
#include "simulator/Decisiones.h"
#include "simulator/Simulacion.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vendora::simulator {

// Where the game is kept between the decision and the results window.
class AlmacenEstado {
public:
    virtual ~AlmacenEstado() = default;
    virtual core::ReadResult<EstadoSimulacion> leer() const = 0;
    // Empty when written, else why not (what was stored before is then unchanged).
    virtual std::string escribir(const EstadoSimulacion& state) = 0;
};

// The state file SGC-03.DAT of the windows.
class AlmacenFichero : public AlmacenEstado {
public:
    explicit AlmacenFichero(std::filesystem::path path) : path_(std::move(path)) {}
    core::ReadResult<EstadoSimulacion> leer() const override;
    std::string escribir(const EstadoSimulacion& state) override;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The state file's text held in memory (the CLI's game); empty before the first quarter.
class AlmacenTexto : public AlmacenEstado {
public:
    core::ReadResult<EstadoSimulacion> leer() const override;
    std::string escribir(const EstadoSimulacion& state) override;
    const std::string& texto() const { return text_; }

private:
    std::string text_;
};

// Indices given in place of the draw (a CLI script).
struct IndicesDados {
    double ia = 0;
    double ie = 0;
};

struct AperturaTrimestre {
    EstadoSimulacion state;  // t: the quarter to decide, with its indices
    std::optional<core::FileProblem> ilegible;  // the stored game cannot be read
    bool completa = false;                      // the stored game has played its 20 quarters
    bool ok() const { return !ilegible && !completa; }
};

// The decision window's opening. `stored` null starts a new game for `equipos` teams with the
// price factor drawn (or `k0` when given); otherwise the stored game continues. The price factor
// is drawn first every time the indices are drawn, and for a new game without `k0`; given indices
// draw nothing else.
AperturaTrimestre abrirTrimestre(const AlmacenEstado* stored, const Uniforme& random, int equipos = 1,
                                 const std::optional<IndicesDados>& indices = std::nullopt,
                                 const std::optional<double>& k0 = std::nullopt);

// "&CONTINUAR" for one firm: the checks of the decision window on `boxes`, with the closings held
// at the firm's points of sale; accepted decisions are stored as DEC(firm, ·, state.t).
ComprobacionDecision decidirEmpresa(EstadoSimulacion& state, int firm, CasillasDecision boxes);

// The firm's points of sale at the end of the quarter before the one decided.
double puntosAnteriores(const EstadoSimulacion& state, int firm);

struct TrimestreCalculado {
    EstadoSimulacion state;                     // the computed quarter
    std::optional<core::FileProblem> ilegible;  // the stored game cannot be read: nothing computed
    std::string fallo;                          // computed, but not written back: why
};

// The results window's opening: the stored game read, its last quarter computed and written back.
TrimestreCalculado calcularTrimestre(AlmacenEstado& store);

}  // namespace vendora::simulator
