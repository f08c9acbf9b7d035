// vendora-manpage: writes the manual page vendora-cli(1) from the program's own help texts, the
// very ones `vendora-cli --help` and `vendora-cli COMMAND --help` print. Run at build time, so a
// command or an option added to the help is in the manual page too.
//
//   vendora-manpage VERSION OUTPUT
//
// Each help text is set as it is printed (no filling, no hyphenation), one section for the
// general help and one subsection for each command.
#include "cli/Help.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// A line of text as roff prints it: a backslash is escaped, a minus stays a minus (a hyphen
// would not paste as an option), a leading dot or quote is not read as a request, and every
// character outside ASCII is named by its code point, whatever the reader's encoding.
std::string roffLine(const std::string& line) {
    std::string out;
    if (!line.empty() && (line[0] == '.' || line[0] == '\'')) out += "\\&";
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte == '\\') {
            out += "\\e";
        } else if (byte == '-') {
            out += "\\-";
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else {
            // UTF-8: the lead byte says how many continuation bytes follow.
            const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
            std::uint32_t code = byte & (0x3F >> extra);
            for (int k = 0; k < extra && i + 1 < line.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(line[++i]) & 0x3F);
            char name[16];
            std::snprintf(name, sizeof name, "\\[u%04X]", static_cast<unsigned>(code));
            out += name;
        }
    }
    return out;
}

void verbatim(std::ostream& out, const std::string& text) {
    out << ".nf\n";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out << roffLine(line) << '\n';
    out << ".fi\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: vendora-manpage VERSIÓN SALIDA\n";
        return 2;
    }
    std::ostringstream page;
    page << ".\\\" Generated from vendora-cli's help texts when the program is built; edit those.\n"
         << ".TH VENDORA\\-CLI 1 \"\" \"vendora\\-cli " << argv[1] << "\" \"MARKETING Vendora\"\n"
         << ".SH " << roffLine("NOMBRE") << "\n"
         << "vendora\\-cli \\- " << roffLine("los ejercicios de MARKETING Vendora desde la línea de órdenes") << "\n"
         << ".SH " << roffLine("DESCRIPCIÓN") << "\n";
    std::ostringstream usage;
    vendora::cli::printUsage(usage);
    verbatim(page, usage.str());
    page << ".SH " << roffLine("ÓRDENES") << "\n";
    for (const vendora::cli::Command& command : vendora::cli::commands()) {
        page << ".SS " << roffLine(command.name) << "\n";
        std::ostringstream help;
        vendora::cli::printCommandHelp(help, command);
        verbatim(page, help.str());
    }

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << page.str();
    if (!file.flush()) {
        std::cerr << "vendora-manpage: no se puede escribir " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
