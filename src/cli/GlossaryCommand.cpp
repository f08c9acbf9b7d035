// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli glossary: the glossary's search as the window runs it while the user types TEXT.
#include "cli/Command.h"
#include "glossary/GlossarySearch.h"

#include <fstream>

namespace vendora::cli {
namespace {

// Finds the glossary entry for TEXT and prints its term and trimmed definition, or a JSON object
// with its index, term and definition. The installed glossary file is located, checked by
// glossaryFileProblem, opened in binary mode and loaded as a GlossaryFile. Each failure, including
// a file with no records, becomes a FileError naming the path, so searchGlossary only runs on a
// file with at least one record.
int run(Invocation& call) {
    const std::string text = call.positionals(1)[0];
    const std::filesystem::path path = call.installedFile(glossary::kGlossaryFileName, glossary::kGlossaryNotFound);
    if (const auto problem = glossary::glossaryFileProblem(path)) throw FileError(path.string(), 0, *problem);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path.string(), 0, "no se puede leer");
    glossary::GlossaryFile file(in);
    if (file.count() == 0) throw FileError(path.string(), 0, "el glosario no está instalado: el fichero está vacío");

    // The JSON index is the position searchGlossary returns, but the record is fetched at index +
    // 1, so the two always differ by one.
    const int index = glossary::searchGlossary(file, text);
    const glossary::GlossaryRecord record = file.record(index + 1);
    if (call.json) {
        call.printJson({{"index", index}, {"term", record.termText()}, {"definition", record.definitionTrimmed()}});
    } else {
        call.out << record.termText() << '\n' << record.definitionTrimmed() << '\n';
    }
    return kComputed;
}

}  // namespace

extern const Command glossaryCommand = {
    "glossary",
    "glossary TEXT",
    "Busca TEXT en el glosario de términos (glosario.dat) como lo hace la ventana del glosario\n"
    "mientras se escribe en su recuadro: se selecciona, en orden alfabético y sin distinguir\n"
    "mayúsculas ni tildes (la ñ sí se distingue de la n), el primer término cuyo comienzo es igual\n"
    "o posterior al texto; el último si el texto va después de todos; el primero si el texto está\n"
    "vacío. Si ningún término empieza por el texto, se prueba con sus palabras en singular\n"
    "(«precios dinámicos» encuentra «Precio dinámico»). Escribe el término seleccionado y su\n"
    "definición.\n\n"
    "Con --json: index (posición en la lista, desde 0), term y definition.",
    &run,
};

}  // namespace vendora::cli
