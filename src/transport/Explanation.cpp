// SPDX-License-Identifier: GPL-3.0-or-later
#include "transport/Explanation.h"

#include "transport/StartingSolution.h"

#include <algorithm>

namespace vendora::transport {
namespace {

// Holds the case, read only for its costs, and the number separators. Each method appends whole
// paragraphs to the explanation it is given, so the order of calls in explainStep is the order of
// the text.
struct Writer {
    const TransportCase& c;
    const core::NumberSeparators& separators;

    std::string number(double value) const { return core::plainNumber(value, separators); }
    // Cells are stored 1-based, so their numbers are printed as they are; tables are indexed with
    // origin - 1 and destination - 1 elsewhere.
    static std::string name(Cell cell) { return std::to_string(cell.origin) + ":" + std::to_string(cell.destination); }
    static std::string casilla(Cell cell) { return "casilla " + name(cell); }
    double cost(Cell cell) const { return c.costAt(cell); }

    // "la casilla 1:3", "las casillas 1:3 y 2:4", "las casillas 1:3, 2:4 y 3:1".
    static std::string cellList(const std::vector<Cell>& cells) {
        if (cells.size() == 1) return "la " + casilla(cells[0]);
        std::string text = "las casillas ";
        for (std::size_t k = 0; k < cells.size(); ++k)
            text += (k == 0 ? "" : k + 1 == cells.size() ? " y " : ", ") + name(cells[k]);
        return text;
    }

    // "1:3 (+), 2:3 (-), 2:1 (+), 1:1 (-)": odd positions receive, even ones give.
    static std::string loopText(const std::vector<Cell>& loop) {
        std::string text;
        for (std::size_t t = 0; t < loop.size(); ++t)
            text += (t > 0 ? ", " : "") + name(loop[t]) + (t % 2 == 0 ? " (+)" : " (-)");
        return text;
    }

    // The costs around the loop with their signs, "4 - 2 + 3 - 1".
    std::string loopSum(const std::vector<Cell>& loop) const {
        std::string text;
        for (std::size_t t = 0; t < loop.size(); ++t) {
            const double value = cost(loop[t]);
            // A negative cost is wrapped in brackets so that a minus sign before it still reads
            // right. For example, costs 4 and -2 read "4 - (-2)". The first term carries no sign.
            const std::string figure = value < 0 ? "(" + number(value) + ")" : number(value);
            text += t == 0 ? figure : (t % 2 == 0 ? " + " : " - ") + figure;
        }
        return text;
    }

    std::string placementReason(const StartPlacement& p) const {
        // supplyLeft and demandLeft are the amounts before this placement, and the units placed
        // are the smaller of the two. For example, 300 left at the origin and 200 missing at the
        // destination give 200 units.
        return number(p.units) + " unidades, lo menos entre lo que le quedaba por enviar al origen " +
               std::to_string(p.cell.origin) + " (" + number(p.supplyLeft) +
               ") y lo que le faltaba por recibir al destino " + std::to_string(p.cell.destination) + " (" +
               number(p.demandLeft) + ").";
    }

    static std::string lineName(const LinePenalty& line) {
        return (line.row ? "origen " : "destino ") + std::to_string(line.line);
    }

    void start(core::Explanation& out, const StepResult& step) const {
        // Dereferences startedFrom without checking; explainStep calls this only when the step
        // built a first solution.
        switch (*step.startedFrom) {
        case StartMethod::NorthWest:
            out.push_back("La solución nº " + std::to_string(step.solutionNumber) +
                          " es la primera, por el método de la esquina noroeste: se recorre la tabla por filas desde "
                          "la casilla 1:1, sin mirar los costes, y cada casilla recibe lo menos entre lo que le queda "
                          "por enviar a su origen y lo que le falta por recibir a su destino.");
            for (const StartPlacement& p : step.placements)
                out.push_back("La " + casilla(p.cell) + " recibe " + placementReason(p));
            break;
        case StartMethod::LeastCost:
            out.push_back("La solución nº " + std::to_string(step.solutionNumber) +
                          " es la primera, por el método del coste mínimo: cada vez se toma la casilla más barata de "
                          "las que siguen abiertas (su origen aún tiene unidades y su destino aún las necesita), y "
                          "recibe lo menos entre lo que le queda por enviar a su origen y lo que le falta por recibir "
                          "a su destino. Entre casillas del mismo coste se toma la primera por filas.");
            for (const StartPlacement& p : step.placements) {
                std::string text = "La " + casilla(p.cell) + ", de coste " + number(cost(p.cell));
                if (!p.tiedWith.empty())
                    text += " (empatada con " + cellList(p.tiedWith) + ", que cuesta" +
                            (p.tiedWith.size() > 1 ? "n" : "") + " lo mismo)";
                out.push_back(text + ", recibe " + placementReason(p));
            }
            break;
        case StartMethod::Vogel: {
            out.push_back("La solución nº " + std::to_string(step.solutionNumber) +
                          " es la primera, por la aproximación de Vogel. La penalización de una fila o columna es "
                          "la diferencia entre sus dos casillas abiertas más baratas (con una sola casilla abierta, "
                          "su coste): lo que se perdería por cada unidad que no fuera por su ruta más barata. Cada "
                          "vez se toma la línea de mayor penalización (en un empate, los orígenes antes que los "
                          "destinos y el número más bajo) y su casilla abierta más barata recibe lo menos entre lo "
                          "que le queda por enviar a su origen y lo que le falta por recibir a su destino.");
            for (const StartPlacement& p : step.placements) {
                // A Vogel placement with no chosen line belongs to the phase where a single row or
                // column is left open, so it is told as filling that line rather than as a penalty
                // choice.
                if (!p.chosenLine) {
                    out.push_back(
                        "Solo queda abierta una fila o una columna: sus casillas se llenan de la más barata "
                        "a la más cara. La " +
                        casilla(p.cell) + ", de coste " + number(cost(p.cell)) + ", recibe " + placementReason(p));
                    continue;
                }
                std::string text = "Penalizaciones:";
                for (std::size_t k = 0; k < p.penalties.size(); ++k)
                    text += (k == 0 ? " " : ", ") + lineName(p.penalties[k]) + " " + number(p.penalties[k].value);
                text += ". La mayor es " + number(p.chosenLine->value) + ", del " + lineName(*p.chosenLine);
                std::vector<std::string> tied;
                // Lines tie only when their penalties are exactly equal; the chosen line itself is
                // skipped by comparing both its kind and its number.
                for (const LinePenalty& other : p.penalties)
                    if (other.value == p.chosenLine->value &&
                        (other.row != p.chosenLine->row || other.line != p.chosenLine->line))
                        tied.push_back(lineName(other));
                if (!tied.empty()) {
                    text += " (empatada con el ";
                    for (std::size_t k = 0; k < tied.size(); ++k)
                        text += (k == 0 ? "" : k + 1 == tied.size() ? " y el " : ", el ") + tied[k];
                    text += ")";
                }
                text += "; en esa línea la más barata de las abiertas es la " + casilla(p.cell) + ", de coste " +
                        number(cost(p.cell)) + ", que recibe " + placementReason(p);
                out.push_back(text);
            }
            break;
        }
        }
    }

    // The basic cells of 0 units the indices were computed with (a degenerate solution's).
    std::vector<Cell> zeroBasic(const StepResult& step) const {
        // These are cells of the basis holding no units, collected in row-major order and 1-based.
        // They are empty unless the solution is degenerate.
        std::vector<Cell> cells;
        for (int i = 0; i < c.origins; ++i)
            for (int j = 0; j < c.destinations; ++j)
                if (step.basis[i][j] && !(step.allocation[i][j] > 0)) cells.push_back({i + 1, j + 1});
        return cells;
    }

    void solution(core::Explanation& out, const StepResult& step) const {
        int occupied = 0;
        // Only cells with units count. A basis needs origins + destinations - 1 cells, so, for
        // example, a 3 × 4 case with 5 occupied cells is short of 6 and is called degenerate.
        for (int i = 0; i < c.origins; ++i)
            for (int j = 0; j < c.destinations; ++j) occupied += step.allocation[i][j] > 0 ? 1 : 0;
        std::string text =
            "La solución nº " + std::to_string(step.solutionNumber) + " cuesta " + number(step.cost) +
            " en total: la suma, en las casillas ocupadas, del coste por unidad por las unidades enviadas.";
        const int basic = c.origins + c.destinations - 1;
        if (occupied < basic)
            text += " Tiene " + std::to_string(occupied) +
                    " casillas ocupadas, menos que orígenes + destinos − 1 = " + std::to_string(basic) +
                    ": es una solución degenerada.";
        out.push_back(text);
    }

    void zeroMove(core::Explanation& out, const ZeroMove& move) const {
        // The wording follows the rule that chose the entering cell: the first improving cell by
        // rows after an earlier zero move, otherwise the most negative index.
        out.push_back("Paso degenerado: entraría la " + casilla(move.entering) + ", de índice " + number(move.index) +
                      (move.firstImproving ? " (la primera por filas con índice negativo)" : " (el más negativo)") +
                      ", pero su circuito " + loopText(move.loop) + " quita unidades de la " + casilla(move.leaving) +
                      ", que tiene 0: θ = 0. La " + casilla(move.leaving) + " deja su sitio a la " +
                      casilla(move.entering) +
                      " sin mover ninguna unidad, el coste no cambia y los índices se "
                      "calculan de nuevo.");
    }

    void indices(core::Explanation& out, const StepResult& step) const {
        std::string text =
            "El índice de mejora de una casilla vacía es lo que cambia el coste total por cada unidad "
            "que se pase por ella: se suman los costes de su circuito cerrado, con signo + en las "
            "casillas que reciben y − en las que ceden.";
        // Names the zero-unit basic cells only when there are any; the added "n" and "s" make the
        // Spanish verb and adjective plural for more than one cell.
        if (const std::vector<Cell> zero = zeroBasic(step); !zero.empty())
            text += " Como la solución es degenerada, " + cellList(zero) + " se cuenta" + (zero.size() > 1 ? "n" : "") +
                    " como ocupada" + (zero.size() > 1 ? "s" : "") + " con 0 unidades para cerrar los circuitos.";
        text += " Índices:";
        // Each priced cell is written as its signed loop cost sum equal to its index, followed by
        // its loop, in the order Calcular priced them.
        for (std::size_t k = 0; k < step.priced.size(); ++k) {
            const PricedCell& p = step.priced[k];
            text += (k == 0 ? " " : "; ") + casilla(p.cell) + ", " + loopSum(p.loop) + " = " + number(p.index) +
                    " (circuito " + loopText(p.loop) + ")";
        }
        out.push_back(text + ".");
    }

    void move(core::Explanation& out, const StepResult& step) const {
        const Cell entering = *step.entering;
        // The index is read back from the step's table using the 1-based entering cell, so both
        // coordinates are shifted down by one.
        const double index = step.indices[entering.origin - 1][entering.destination - 1];
        std::string text = "Entra la " + casilla(entering) + " porque ";
        if (step.enteredFirstImproving)
            text += "es la primera por filas con índice negativo (" + number(index) +
                    "): después de un paso degenerado se sigue esta regla, que no deja volver a una base ya dejada.";
        else {
            text += "su índice, " + number(index) +
                    ", es el más negativo: cada unidad que pase por ella baja el "
                    "coste total en " +
                    number(-index) + ".";
            if (!step.tiedEntering.empty())
                text += " Empata con " + cellList(step.tiedEntering) + "; entre iguales entra la última por filas.";
        }
        out.push_back(text);

        std::string path =
            "Su circuito es " + loopText(step.loop) + ". θ es la menor cantidad de las casillas con signo −:";
        // Odd loop positions are the giving cells. Their units come from the solution shown before
        // the move, and θ is the least of them.
        for (std::size_t t = 1; t < step.loop.size(); t += 2)
            path += (t == 1 ? " " : ", ") +
                    number(step.allocation[step.loop[t].origin - 1][step.loop[t].destination - 1]) + " en la " +
                    name(step.loop[t]);
        path += "; θ = " + number(*step.theta) + ". Las casillas + reciben " + number(*step.theta) +
                " unidades y las − las ceden, ";
        // One giving cell reaching 0 leaves the basis. Several reaching 0 together leave the next
        // solution with fewer occupied cells than a basis needs.
        if (step.leaving.size() == 1)
            path += "así que la " + casilla(step.leaving[0]) + " queda vacía y sale de la solución.";
        else
            path +=
                "así que " + cellList(step.leaving) + " quedan vacías a la vez: la solución siguiente será degenerada.";
        out.push_back(path);

        // The change is θ times the negative index. For example, θ = 600 and index -3 give -1800,
        // taking a cost of 12000 to 10200; the new figure is read from movedCost rather than
        // recomputed.
        out.push_back("El coste cambia en θ × índice = " + number(*step.theta) + " × " + number(index) + " = " +
                      number(*step.theta * index) + ": pasa de " + number(step.cost) + " a " + number(step.movedCost) +
                      ", el coste de la solución nº " + std::to_string(step.solutionNumber + 1) + ".");
    }

    void optimum(core::Explanation& out, const StepResult& step) const {
        out.push_back("Ningún índice es negativo: ninguna casilla vacía abarata el plan, así que la solución nº " +
                      std::to_string(step.solutionNumber) + " es óptima, con un coste total de " + number(step.cost) +
                      ".");
        std::vector<const PricedCell*> alternative, still;
        // Zero-index cells are split by θ. With θ above 0, entering moves units and gives another
        // plan of equal cost. With θ of 0, the loop gives through a zero cell and the plan would
        // not change.
        for (const PricedCell& p : step.priced)
            if (p.zeroIndex) (p.theta > 0 ? alternative : still).push_back(&p);
        for (const PricedCell* p : alternative)
            out.push_back("La " + casilla(p->cell) +
                          " tiene índice 0: hay otro plan con el mismo coste (un óptimo "
                          "alternativo). Se llega a él haciendo entrar la " +
                          casilla(p->cell) +
                          " y pasando por su "
                          "circuito " +
                          number(p->theta) + " unidades.");
        for (const PricedCell* p : still)
            out.push_back("La " + casilla(p->cell) +
                          " tiene índice 0, pero su circuito quita unidades de una casilla "
                          "que tiene 0: hacerla entrar no cambiaría el plan.");
        // At the optimum no index is negative, so when no index is 0 every index is positive and
        // the plan is the only optimum.
        if (alternative.empty() && still.empty())
            out.push_back(
                "Todos los índices son positivos: cualquier otro plan cuesta más, así que este es el único "
                "óptimo.");
    }
};

}  // namespace

core::Explanation explainStep(const TransportCase& transportCase, const StepResult& step,
                              const core::NumberSeparators& separators) {
    core::Explanation out;
    // A refused step leaves its fields unset, so it yields no paragraphs at all.
    if (step.refusal) return out;
    const Writer writer{transportCase, separators};
    // The text runs as follows: how the first solution was placed (only when this step built one),
    // the solution's cost, any zero moves made before pricing, the indices, and then either the
    // optimum or the move.
    if (step.startedFrom) writer.start(out, step);
    writer.solution(out, step);
    for (const ZeroMove& move : step.zeroMoves) writer.zeroMove(out, move);
    writer.indices(out, step);
    if (step.optimal)
        writer.optimum(out, step);
    else
        writer.move(out, step);
    return out;
}

core::Explanation explainSteps(const TransportCase& transportCase, const std::vector<StepResult>& steps,
                               const core::NumberSeparators& separators) {
    core::Explanation out;
    // The steps' paragraphs are concatenated in order with no separator paragraph between steps.
    for (const StepResult& step : steps) {
        core::Explanation one = explainStep(transportCase, step, separators);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

}  // namespace vendora::transport
