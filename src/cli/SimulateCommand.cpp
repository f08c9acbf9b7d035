// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli simulate: a game of the strategy simulator replayed from a script, each quarter
// computed as the windows compute it, from the state written to the state file's text and read
// back.
#include "cli/Command.h"
#include "core/CaseFile.h"
#include "core/NumberText.h"
#include "core/TextFile.h"
#include "core/ValueReader.h"
#include "simulator/Decisiones.h"
#include "simulator/Explanation.h"
#include "simulator/FicheroEstado.h"
#include "simulator/FilasResultado.h"
#include "simulator/Informe.h"
#include "simulator/Trimestre.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace vendora::cli {
namespace {

using namespace simulator;

// One quarter of the script: the indices (none: drawn as the decision window draws them) and
// the decision window's controls of each firm a team plays (firm 1, then 2 and 3 in a class).
struct ScriptQuarter {
    // The script line the quarter came from.
    int line = 0;
    // Both indices are set or both are left empty, as readScript requires.
    std::optional<double> ia, ie;
    // One entry per firm played, in firm order: firm 1 first.
    std::vector<CasillasDecision> boxes;
};

struct Script {
    // Left empty when the script has no k0 line; the help text says the factor is then drawn.
    std::optional<double> k0;
    int equipos = 0;  // fixed by the first quarter
    bool explicaciones = true;  // a class's teacher may switch them off for the whole game
    std::vector<ScriptQuarter> quarters;
};

// Splits on runs of whitespace; a blank or empty text gives no words.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// The record split at its "|": the first part, then one part for each further firm.
std::vector<std::vector<std::string>> parts(const std::string& line) {
    // "a b | c" gives [[a, b], [c]]; a line with no "|" gives a single part, and a trailing "|"
    // gives an empty last part.
    std::vector<std::vector<std::string>> result;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = line.find('|', from);
        result.push_back(words(line.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
        if (bar == std::string::npos) return result;
        from = bar + 1;
    }
}

bool digitsOnly(const std::string& text) {
    // Only ASCII digits count: a sign, a decimal point or an empty text all give false.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The eight decision fields of one firm, checked as the decision window's controls take them.
template <typename Fail>
CasillasDecision readDecisions(const std::vector<std::string>& fields, std::size_t first, const std::string& firm,
                               const Fail& fail) {
    const char* const names[] = {"COMPRAS_A", "COMPRAS_B", "PRECIO_A",   "PRECIO_B",
                                 "ABRIR",     "CERRAR",    "PUBLICIDAD", "INVESTIGACION"};
    // With an empty firm prefix the name is bare, e.g. "PRECIO_A"; other firms pass their name
    // followed by ": ".
    const auto name = [&](std::size_t k) { return firm + names[k - first]; };
    // The caller guarantees eight fields from first onward: ten fields with first = 2 for the
    // first firm, eight with first = 0 for the others.
    for (std::size_t k = first; k < first + 8; ++k)
        if (!digitsOnly(fields[k]))
            fail(name(k) + ": «" + core::quoteExcerpt(fields[k]) + "» no es un número entero sin signo");
    // A field must be one digit no greater than max: "3" for ABRIR fails, and "02" fails on its
    // length even though it is all digits; fields[k][0] exists because every field passed
    // digitsOnly.
    const auto small = [&](std::size_t k, int max) {
        if (fields[k].size() > 1 || fields[k][0] - '0' > max)
            fail(name(k) + ": «" + fields[k] + "» debe estar entre 0 y " + std::to_string(max));
        return fields[k][0] - '0';
    };
    CasillasDecision boxes;
    // Purchases, prices and advertising are checked here only to be unsigned digits and are kept
    // as text, as the window's boxes hold them; their other rules are left to the decision check
    // in play.
    boxes.comprasA = fields[first];
    boxes.comprasB = fields[first + 1];
    boxes.precioA = fields[first + 2];
    boxes.precioB = fields[first + 3];
    boxes.aperturas = small(first + 4, 2);
    boxes.cierres = small(first + 5, 2);
    boxes.publicidad = fields[first + 6];
    // INVESTIGACION 1 contracts the forecast and 0 does not.
    boxes.prevision = small(first + 7, 1) == 1;
    return boxes;
}

Script readScript(const std::string& file) {
    // The whole file is read into lines first, so a read failure is reported with its own line
    // before any record is parsed.
    const core::ReadResult<std::vector<std::string>> read = core::readFile<std::vector<std::string>>(
        file, [](std::istream& in) -> core::ReadResult<std::vector<std::string>> {
            std::vector<std::string> lines;
            core::TextLineReader reader(in);
            for (std::string line; reader.next(line);) lines.push_back(line);
            return lines;
        });
    if (!read) throw FileError(file, read.problem().line, read.problem().message);

    Script script;
    const std::vector<std::string>& lines = *read;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line numbers in messages count from 1, blank and comment lines included.
        const int lineNumber = static_cast<int>(i) + 1;
        // A comment is a comment whatever it holds, a "|" included.
        const std::size_t first = lines[i].find_first_not_of(" \t");
        // Lines that are empty, blank or start with # after leading spaces and tabs are skipped
        // before any split at "|".
        if (first == std::string::npos || lines[i][first] == '#') continue;
        const std::vector<std::vector<std::string>> record = parts(lines[i]);
        const std::vector<std::string>& fields = record[0];
        // fail always throws, so each of its calls ends the read of the script.
        const auto fail = [&](const std::string& what) { throw FileError(file, lineNumber, what); };
        if (!fields.empty() && fields[0] == "k0") {
            if (record.size() > 1) fail("«k0» va solo en su registro");
            // k0 may appear only once, and only before the first quarter: a second k0 fails on
            // script.k0 even when no quarter has been read yet.
            if (!script.quarters.empty() || script.k0) fail("«k0» sólo puede ir en el primer registro");
            const std::optional<double> k0 = fields.size() == 2 ? core::strictNumber(fields[1]) : std::nullopt;
            // Zero, negative and non-numeric values are all refused.
            if (!k0 || *k0 <= 0) fail("«k0» necesita un número positivo");
            script.k0 = k0;
            continue;
        }
        if (!fields.empty() && fields[0] == "explicaciones") {
            // Only the exact record "explicaciones no" is accepted; it may follow k0, but it must
            // come before the first quarter.
            if (record.size() > 1 || fields.size() != 2 || fields[1] != "no")
                fail("«explicaciones» va solo en su registro: «explicaciones no»");
            if (!script.quarters.empty()) fail("«explicaciones no» va antes del primer trimestre");
            script.explicaciones = false;
            continue;
        }
        // The first part always holds the two indices and the eight decisions of firm 1.
        if (fields.size() != 10)
            fail(
                "se esperaban 10 campos (IA IE COMPRAS_A COMPRAS_B PRECIO_A PRECIO_B ABRIR CERRAR PUBLICIDAD "
                "INVESTIGACION) y hay " +
                std::to_string(fields.size()));
        // The number of parts is the number of firms given: two "|" make three.
        const int equipos = static_cast<int>(record.size());
        if (equipos > kMaxEquipos) fail("como mucho juegan tres equipos (dos «|» en un registro)");
        // The first quarter fixes the number of firms, and every later quarter must match it.
        if (script.equipos != 0 && equipos != script.equipos)
            fail("todos los trimestres dan las decisiones de " + std::to_string(script.equipos) +
                 (script.equipos == 1 ? " empresa" : " empresas") + ", como el primero");
        script.equipos = equipos;
        ScriptQuarter quarter;
        quarter.line = lineNumber;
        // "- -" leaves both indices empty so that they are drawn; a "-" in only one of them fails.
        if (fields[0] == "-" || fields[1] == "-") {
            if (fields[0] != fields[1]) fail("los dos índices se dan o se sortean juntos («-» en los dos)");
        } else {
            for (std::size_t k : {0u, 1u}) {
                const std::optional<double> index = core::strictNumber(fields[k]);
                if (!index || *index <= 0)
                    fail("el índice «" + core::quoteExcerpt(fields[k]) + "» no es un número positivo");
                (k == 0 ? quarter.ia : quarter.ie) = index;
            }
        }
        // Fields 2 to 9 of the first part are firm 1's decisions.
        quarter.boxes.push_back(readDecisions(fields, 2, "", fail));
        // Parts 2 onward belong to firms 2 and 3 in turn, each needing exactly eight fields.
        for (int f = 2; f <= equipos; ++f) {
            const std::vector<std::string>& firmFields = record[std::size_t(f - 1)];
            const std::string firm = nombreEmpresa(f);
            if (firmFields.size() != 8)
                fail("se esperaban 8 campos de " + firm + " tras «|» y hay " + std::to_string(firmFields.size()));
            quarter.boxes.push_back(readDecisions(firmFields, 0, firm + ": ", fail));
        }
        script.quarters.push_back(quarter);
    }
    // A script made only of comments, k0 or explicaciones has nothing to play; this error names no
    // line.
    if (script.quarters.empty()) throw FileError(file, 0, "el guion no tiene ningún trimestre que jugar");
    return script;
}

// What a run leaves: the state file's text after the last accepted quarter, and the refusal that
// stopped it, if any.
struct Game {
    // Stays empty until a quarter has been accepted.
    std::string stateText;
    EstadoSimulacion state;
    // Empty unless a quarter was refused.
    std::string refusal;
};

EstadoSimulacion readBack(const AlmacenTexto& store) {
    core::ReadResult<EstadoSimulacion> read = store.leer();
    // The text was written by writeState a moment ago and reads back; should it ever not, the run
    // stops rather than go on from an empty state.
    if (!read) throw std::runtime_error("el estado de la simulación no se puede releer: " + read.problem().message);
    return *read;
}

// Each quarter as the windows play it (Trimestre.h): opened, decided firm by firm, stored, then
// computed from the stored text.
Game play(const Script& script, const Uniforme& random) {
    Game game;
    // Holds the state's text between quarters; each quarter is computed from it and read back from
    // it.
    AlmacenTexto store;
    // The first quarter is opened with no store, so abrirTrimestre starts a new game; every later
    // quarter continues from the stored text.
    bool started = false;
    for (const ScriptQuarter& quarter : script.quarters) {
        // Once the last period has been played, any further quarter ends the run with
        // kSimulacionesCompletas, keeping the quarters already played.
        if (game.state.t >= kLastPeriod) {
            game.refusal = std::string(kSimulacionesCompletas);
            break;
        }
        std::optional<IndicesDados> indices;
        // Indices are passed only when the script gave them; otherwise abrirTrimestre is given
        // none and has the random source to draw with.
        if (quarter.ia) indices = IndicesDados{*quarter.ia, *quarter.ie};
        AperturaTrimestre opening =
            abrirTrimestre(started ? &store : nullptr, random, script.equipos, indices, script.k0);
        if (opening.ilegible)
            throw std::runtime_error("el estado de la simulación no se puede releer: " + opening.ilegible->message);
        EstadoSimulacion& state = opening.state;
        // Only a class's game can be played without explanations; the stored game keeps the choice.
        if (!started && script.equipos > 1) state.explicaciones = script.explicaciones;
        // Firms are checked in order, and the first refusal stops the loop, so later firms are not
        // checked.
        for (int f = 1; f <= int(quarter.boxes.size()) && game.refusal.empty(); ++f) {
            const ComprobacionDecision check = decidirEmpresa(state, f, quarter.boxes[std::size_t(f - 1)]);
            // kMiEmpresa's message carries no prefix; the other firms' messages are prefixed with
            // the firm's name.
            if (!check.accepted()) game.refusal = (f == kMiEmpresa ? "" : nombreEmpresa(f) + ": ") + check.message;
        }
        // A refused quarter is neither stored nor computed; game keeps the text and state of the
        // last accepted quarter.
        if (!game.refusal.empty()) break;
        // The decided state is written before calcularTrimestre, which computes from the stored
        // text; reading it back afterwards makes game.state exactly what that text holds.
        store.escribir(state);
        started = true;
        calcularTrimestre(store);
        game.stateText = store.texto();
        game.state = readBack(store);
    }
    return game;
}

nlohmann::json quarterJson(const EstadoSimulacion& s, int p) {
    nlohmann::json dec = nlohmann::json::array();
    nlohmann::json res = nlohmann::json::array();
    // All kFirms firms are output, whether a team or the system played them.
    for (int f = 1; f <= kFirms; ++f) {
        nlohmann::json decisions = nlohmann::json::array();
        // DEC and RES take a 1-based variable and the period.
        for (int v = 1; v <= kDecisions; ++v) decisions.push_back(s.DEC(f, v, p));
        dec.push_back(decisions);
        nlohmann::json results = nlohmann::json::array();
        for (int v = 1; v <= kResults; ++v) results.push_back(s.RES(f, v, p));
        res.push_back(results);
    }
    return {{"period", p}, {"ia", s.IA[std::size_t(p)]}, {"ie", s.IE[std::size_t(p)]}, {"dec", dec}, {"res", res}};
}

nlohmann::json gameJson(const Game& game, int report, bool explain) {
    const EstadoSimulacion& s = game.state;
    nlohmann::json quarters = nlohmann::json::array();
    // Periods run from 1 to t, so a game with no accepted quarter lists none.
    for (int p = 1; p <= s.t; ++p) {
        quarters.push_back(quarterJson(s, p));
        if (explain) quarters.back()["explanation"] = explicarEquipos(s, p, core::NumberSeparators::spanish());
    }
    nlohmann::json object = {{"quarters", quarters}};
    // The winner and the efficiencies exist only once at least one quarter has been played.
    if (s.t >= 1) {
        object["winner"] = EmpresaGanadora(s);
        object["efficiency"] = {eficaciaAcumulada(s, 1, s.t), eficaciaAcumulada(s, 2, s.t),
                                eficaciaAcumulada(s, 3, s.t)};
    }
    // The report key is added only when a period was asked for and kept.
    if (report > 0) object["report"] = informeTexto(s, report, core::NumberSeparators::spanish());
    // A refused game still outputs its accepted quarters, with the refusal beside them.
    if (!game.refusal.empty()) object["refusal"] = game.refusal;
    return object;
}

// The results window's header of each quarter (with --explain, its debrief after it), then its
// efficiency panel.
void printText(const Invocation& call, const Game& game, bool explain) {
    std::ostream& out = call.out;
    const EstadoSimulacion& s = game.state;
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    for (int p = 1; p <= s.t; ++p) {
        out << " AÑO: " << anyo(p) << " - TRIMESTRE: " << trimestre(p) << "    INDICE DE ACTIVIDAD DEL MERCADO "
            << lineaIndices(s, p, separators) << '\n';
        if (!explain) continue;
        // An empty explanation prints nothing, not even its heading.
        const core::Explanation explanation = explicarEquipos(s, p, core::NumberSeparators::spanish());
        if (!explanation.empty()) call.printExplanation(explanation);
    }
    // Without an accepted quarter there is no efficiency panel.
    if (s.t < 1) return;
    out << "ÍNDICE DE EFICACIA\n"
        << "VENTAS x BENEFICIOS (en miles)\n";
    // The row captions are indexed by firm number minus one.
    const char* const rows[] = {"MI EMPRESA: ", "ALFA:", "OMEGA:"};
    const int winner = EmpresaGanadora(s);
    for (int f = 1; f <= kFirms; ++f)
        out << rows[f - 1] << ' ' << core::formatNumber(eficaciaAcumulada(s, f, s.t), "##,###,###,##0 ", separators)
            << (f == winner ? " ¡GANADOR!" : "") << '\n';
}

int run(Invocation& call) {
    const std::optional<std::string> stateFile = call.takeOption("--state");
    const bool explain = call.takeFlag("--explain");
    int report = 0;  // the period whose report is printed; 0: none
    if (const auto option = call.takeOption("--report")) {
        const long long period = parseWholeNumber(*option, "--report");
        // The period must fall between 1 and kLastPeriod.
        if (period < 1 || period > kLastPeriod) throw UsageError("--report: el período debe estar entre 1 y 20");
        report = static_cast<int>(period);
    }
    std::optional<std::uint64_t> seed;
    if (const auto option = call.takeOption("--seed")) {
        const long long value = parseWholeNumber(*option, "--seed");
        // Negative seeds are refused; 0 is a valid seed.
        if (value < 0) throw UsageError("--seed: «" + *option + "» debe ser un número entero mayor o igual que 0");
        seed = static_cast<std::uint64_t>(value);
    }
    const std::string scriptFile = call.positionals(1)[0];
    const Script script = readScript(scriptFile);

    // Without --seed the generator is seeded from the clock; the lambda captures the shared_ptr by
    // value, so every copy of the random source draws from the same generator.
    auto generator = std::make_shared<GeneradorUniforme>(seed ? *seed : semillaDelReloj());
    const Game game = play(script, [generator] { return (*generator)(); });

    // The state file is written only when at least one quarter was accepted, and through
    // writeFileAtomically; a non-empty string it returns is the failure.
    if (stateFile && game.state.t >= 1) {
        const std::string failure =
            core::writeFileAtomically(*stateFile, [&game](std::ostream& out) { out << game.stateText; });
        if (!failure.empty()) throw FileError(*stateFile, 0, failure);
    }
    const bool refused = !game.refusal.empty();
    // A --report past the played periods is a usage error, unless the game was refused: then the
    // report is dropped and the normal summary is printed, e.g. --report 5 when quarter 4 was
    // refused.
    if (report > game.state.t && !refused)
        throw UsageError("--report: el período " + std::to_string(report) + " no se ha simulado (hay " +
                         std::to_string(game.state.t) + ")");
    if (report > game.state.t) report = 0;

    // In JSON the refusal travels inside the object rather than as a separate line.
    if (call.json) {
        call.printJson(gameJson(game, report, explain));
    } else if (report > 0) {
        for (const std::string& line : informeLineas(game.state, report, core::NumberSeparators::spanish()))
            call.out << line << '\n';
        if (explain) {
            const core::Explanation explanation =
                explicarEquipos(game.state, report, core::NumberSeparators::spanish());
            if (!explanation.empty()) call.printExplanation(explanation);
        }
        // The refusal message follows the report.
        if (refused) call.out << game.refusal << '\n';
    } else {
        printText(call, game, explain);
        if (refused) call.out << game.refusal << '\n';
    }
    // A refused game still prints its accepted quarters, but it ends with kRefused.
    return refused ? kRefused : kComputed;
}

}  // namespace

// The command's record: its name, its usage line, its help text and its entry point.
extern const Command simulateCommand = {
    "simulate",
    "simulate SCRIPT [--state FILE] [--report PERIOD] [--seed N]",
    "Juega los trimestres del simulador de estrategia «SGC-03» que da el guion SCRIPT y escribe,\n"
    "para cada trimestre, el año, el trimestre y el índice de actividad del mercado; al final, el\n"
    "índice de eficacia (ventas x beneficios, en miles) de las tres empresas y la ganadora.\n\n"
    "El guion tiene un registro por línea (las líneas vacías y las que empiezan por # no cuentan):\n"
    "  k0 VALOR   opcional, el primero: el factor de precios del período 0 (si falta, se sortea)\n"
    "  IA IE COMPRAS_A COMPRAS_B PRECIO_A PRECIO_B ABRIR CERRAR PUBLICIDAD INVESTIGACION\n"
    "             un trimestre: los índices real y estimado (o «- -» para sortearlos como la\n"
    "             ventana de decisiones), unidades, euros enteros, puntos de venta (0 a 2) y\n"
    "             1 si se contrata la previsión del índice, 0 si no.\n"
    "  ... | COMPRAS_A COMPRAS_B PRECIO_A PRECIO_B ABRIR CERRAR PUBLICIDAD INVESTIGACION\n"
    "             modo aula: tras una «|», las decisiones de Alfa, y tras otra, las de Omega,\n"
    "             que juegan entonces equipos de alumnos en lugar del sistema; todos los\n"
    "             trimestres dan las decisiones de las mismas empresas que el primero.\n"
    "  explicaciones no\n"
    "             opcional, antes del primer trimestre de un juego en modo aula: el profesor\n"
    "             quita las explicaciones de todo el juego (--explain no da ninguna).\n\n"
    "Opciones:\n"
    "  --state FICHERO   escribe el estado de los trimestres aceptados (formato SGC-03.DAT)\n"
    "  --report PERIODO  escribe el informe de ese período (de 1 al último trimestre jugado)\n"
    "  --seed N          hace reproducibles los sorteos\n"
    "  --explain         tras cada trimestre, explica en palabras por qué se movió la\n"
    "                    participación de Mi empresa (o de la empresa de cada equipo en modo\n"
    "                    aula), qué le costó más y cómo se formó su beneficio, tras\n"
    "                    «Explicación:»; con --json, la lista explanation de cada trimestre\n"
    "  --json            un objeto JSON: quarters (period, ia, ie, dec, res), winner, efficiency\n"
    "                    y, con --report, report\n\n"
    "Cada trimestre pasa las comprobaciones de la ventana de decisiones; el primero que no las\n"
    "pasa termina con estado 1 y el mensaje de la ventana, y se conservan los trimestres\n"
    "anteriores (el mensaje de Alfa u Omega lleva delante su nombre). CERRAR por encima de los\n"
    "puntos de venta actuales se queda en ese número.",
    &run,
};

}  // namespace vendora::cli
