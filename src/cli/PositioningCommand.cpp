// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli positioning: presses "&Obtener mapa" on the cases of .pos files, through the
// window's own file reader and analysis, or prints the report that "&Imprimir" sends to the printer.
#include "cli/Command.h"
#include "core/CaseFile.h"
#include "core/NumberText.h"
#include "positioning/CorrespondenceAnalysis.h"
#include "positioning/Explanation.h"
#include "positioning/PerceptualMap.h"
#include "positioning/PositioningFile.h"
#include "positioning/PositioningModel.h"
#include "positioning/PositioningReport.h"
#include "positioning/QualityTable.h"

#include <algorithm>
#include <sstream>

namespace vendora::cli {
namespace {

using namespace vendora::positioning;

// Runs the correspondence analysis on each .pos file and prints the coordinates table, the printed
// report, the quality table as CSV, or one JSON object per file. run takes --report, --csv and
// --explain, rejects incompatible combinations and unknown double-dash options, then calls runFile
// per file and keeps the largest status. runFile reads the case, loads it into a PositioningModel
// and asks it for the map. The result, the model's case names and its report data feed the chosen
// output. pairs and perAxis turn points into axis 1, axis 2 pairs for JSON.
nlohmann::json pairs(const std::vector<Punto>& points) {
    nlohmann::json list = nlohmann::json::array();
    for (const Punto& point : points) list.push_back({point[0], point[1]});
    return list;
}

// One pair (axis 1, axis 2) per point of a figure of the map's quality.
template <typename Figure>
nlohmann::json perAxis(const std::vector<CalidadPunto>& points, Figure figure) {
    nlohmann::json list = nlohmann::json::array();
    // figure is called twice per point, once for each of the two axis values.
    for (const CalidadPunto& point : points) list.push_back({figure(point)[0], figure(point)[1]});
    return list;
}

// The coordinates table as the window fills it after "&Coordenadas".
void printCoordinates(Invocation& call, const ResultadoAnalisis& result) {
    const core::NumberSeparators separators = core::NumberSeparators::spanish();
    // Each coordinate uses the pattern ##0.0000 with Spanish separators, which gives the four
    // decimals the help text promises.
    const auto value = [&separators](double x) { return core::formatNumber(x, "##0.0000", separators); };
    call.out << "Ejes\nMarcas\tHorizontal\tVertical\n";
    // Brands are labelled by letraMarca counting from 1. The attributes below are numbered from 1
    // with a leading space.
    for (std::size_t i = 0; i < result.marcas.size(); ++i)
        call.out << letraMarca(static_cast<int>(i) + 1) << '\t' << value(result.marcas[i][0]) << '\t'
                 << value(result.marcas[i][1]) << '\n';
    call.out << "Atributos\n";
    for (std::size_t j = 0; j < result.atributos.size(); ++j)
        call.out << ' ' << j + 1 << '\t' << value(result.atributos[j][0]) << '\t' << value(result.atributos[j][1])
                 << '\n';
}

int runFile(Invocation& call, const std::string& file, bool report, bool explain, bool several, bool csv) {
    const core::ReadResult<CasoPosicionamiento> read = core::readFile<CasoPosicionamiento>(file, readPositioningFile);
    if (!read) {
        call.err << "vendora-cli positioning: " << core::describeProblem(file, read.problem()) << '\n';
        // With --json and several files, an unreadable file still gets its own line with file and
        // error, besides the message on the error stream.
        if (call.json && several)
            call.printJson({{"file", file}, {"error", core::describeProblem(file, read.problem())}});
        return kUsage;
    }
    PositioningModel model;
    model.load(*read);
    // Bound by const reference. The model stays alive to the end of runFile and is queried again
    // below for labels and report data.
    const ResultadoAnalisis& result = model.obtenerMapa();

    nlohmann::json object;
    // Supplies the brand and attribute names passed to explicarMapa.
    const CasoPosicionamiento names = model.caso();
    const core::Explanation explanation =
        explain ? explicarMapa(result, names.marcas, names.atributos, core::NumberSeparators::spanish())
                : core::Explanation();
    if (several) object["file"] = file;
    if (several && !call.json) call.out << file << '\n';
    // The report is written even for a refused case, after the refusal message, and the case still
    // returns kRefused. The explanation is added only when the analysis accepted the case.
    if (report) {
        std::vector<std::string> lines;
        // The report's plain text is split into lines, so JSON can carry them as a list and the
        // text output writes them back one by one.
        std::istringstream text(InformePosicionamiento(model.datosInforme()).plainText());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        if (call.json) {
            object["report"] = lines;
            if (!result.ok()) object["refusal"] = result.mensaje;
            if (explain && result.ok()) object["explanation"] = explanation;
            call.printJson(object);
        } else {
            if (!result.ok()) call.out << result.mensaje << '\n';
            for (const std::string& line : lines) call.out << line << '\n';
            if (explain && result.ok()) call.printExplanation(explanation);
        }
        return result.ok() ? kComputed : kRefused;
    }
    // Without --report, a refused case prints only its message and returns kRefused.
    if (!result.ok()) {
        if (call.json) {
            object["refusal"] = result.mensaje;
            call.printJson(object);
        } else {
            call.out << result.mensaje << '\n';
        }
        return kRefused;
    }
    // This branch is reached only with a single file and with neither --report nor --explain, as
    // run enforces.
    if (csv) {
        // The quality panel's table, which holds the coordinates too.
        call.printCsv(tablaCalidad(result, model.brandLabels(), model.attributeLabels()));
    } else if (call.json) {
        object["eigenvalues"] = result.autovalores;
        object["brands"] = pairs(result.marcas);
        object["attributes"] = pairs(result.atributos);
        // bound is derived from the largest extent of the result's coordinates through
        // extensionMaxima and then cotaMapa.
        object["bound"] = cotaMapa(extensionMaxima(coordenadasDe(result)));
        const CalidadMapa& quality = result.calidad;
        const auto cos2 = [](const CalidadPunto& point) { return point.cos2; };
        const auto contribution = [](const CalidadPunto& point) { return point.contribucion; };
        // quality holds each point's cos² on axes 1 and 2, and contributions holds its share of
        // each axis's inertia, both for brands and for attributes.
        object["quality"] = {{"brands", perAxis(quality.marcas, cos2)},
                             {"attributes", perAxis(quality.atributos, cos2)}};
        object["contributions"] = {{"brands", perAxis(quality.marcas, contribution)},
                                   {"attributes", perAxis(quality.atributos, contribution)}};
        object["axis_inertia_share"] = quality.proporcionInercia;
        if (explain) object["explanation"] = explanation;
        call.printJson(object);
    } else {
        printCoordinates(call, result);
        if (explain) call.printExplanation(explanation);
    }
    return kComputed;
}

int run(Invocation& call) {
    const bool report = call.takeFlag("--report");
    const bool csv = call.takeCsv();
    // --csv and --report choose different outputs, and --csv saves the table without an
    // explanation. Each clashing pair is refused before any file is read.
    if (csv && report) throw UsageError("--csv escribe la tabla, --report el informe: elija uno de los dos");
    const bool explain = call.takeFlag("--explain");
    if (csv && explain) throw UsageError("--explain no va con --csv: la tabla se guarda sin la explicación");
    // The known flags were taken out first, so only arguments still starting with two dashes are
    // unknown options. An argument with a single dash stays a file name.
    for (const std::string& arg : call.args)
        if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') throw UsageError("opción desconocida: " + arg);
    if (call.args.empty()) throw UsageError("falta el fichero de posicionamiento (.pos)");
    const std::vector<std::string> files = call.args;
    // --csv writes one table, so it accepts only one file.
    if (csv && files.size() > 1) throw UsageError("--csv escribe la tabla de un solo fichero");
    int status = kComputed;
    for (const std::string& file : files)
        status = std::max(status, runFile(call, file, report, explain, files.size() > 1, csv));
    return status;
}

}  // namespace

extern const Command positioningCommand = {
    "positioning",
    "positioning FILE.pos [FILE ...] [--report] [--explain] | FILE.pos --csv",
    "Obtiene el mapa de posicionamiento (análisis de correspondencias) de los casos de uno o varios\n"
    "ficheros de posicionamiento (.pos), como el botón «Obtener mapa». Escribe la tabla de\n"
    "coordenadas (marcas y atributos en los ejes horizontal y vertical, con cuatro decimales).\n"
    "Con varios ficheros, el nombre de cada uno precede a sus resultados.\n\n"
    "Opciones:\n"
    "  --report   escribe en su lugar las líneas del informe impreso (tabla de valoraciones y\n"
    "             mapa de caracteres)\n"
    "  --explain  explica después el mapa en palabras: la inercia de los ejes 1 y 2, qué\n"
    "             atributos y marcas definen cada eje, los puntos mal representados y cómo\n"
    "             leer las cercanías\n"
    "  --json     un objeto JSON por fichero y línea: eigenvalues (las inercias principales no\n"
    "             triviales, decrecientes), brands y attributes (pares eje 1, eje 2) y bound (la\n"
    "             cota del mapa); quality y contributions, cada uno con brands y attributes\n"
    "             (un par eje 1, eje 2 por punto: su cos² en cada eje y su contribución a la\n"
    "             inercia del eje, en tanto por uno); axis_inertia_share (la proporción de la\n"
    "             inercia total de cada eje, en el orden de eigenvalues); con --report, report\n"
    "             (las líneas del informe); con varios ficheros, además file (y error, con el\n"
    "             mensaje, para un fichero que no se puede leer); con --explain,\n"
    "             explanation (lista de párrafos)\n"
    "  --csv      con un solo fichero, la tabla de la calidad del mapa en CSV (cada marca y\n"
    "             atributo con su masa, sus coordenadas en los dos ejes, sus cos², su calidad\n"
    "             y sus contribuciones; después la inercia de cada eje), byte a byte el fichero\n"
    "             que guarda «Guardar CSV» del panel «Calidad» (separador «;», coma decimal,\n"
    "             sin separador de miles, UTF-8 con marca de orden de bytes)\n\n"
    "Un caso que la ventana rechaza termina con estado 1 y su mensaje; un fichero que no se\n"
    "puede leer o está mal formado, con estado 2. Con varios ficheros, el estado es el mayor.",
    &run,
};

}  // namespace vendora::cli
