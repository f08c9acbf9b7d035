// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-manpage: writes the manual page vendora-cli(1) from the program's own help texts, the
// very ones `vendora-cli --help` and `vendora-cli COMMAND --help` print, and a program's page
// (vendora(1)) from what its --help printed. Run at build time, so a command or an option added
// to the help is in the manual page too.
//
//   vendora-manpage VERSION OUTPUT
//   vendora-manpage --from-help NAME VERSION HELP-TEXT OUTPUT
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
#include <vector>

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

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string cliPage(const std::string& version) {
    std::ostringstream page;
    page << ".\\\" Generated from vendora-cli's help texts when the program is built; edit those.\n"
         << ".TH VENDORA\\-CLI 1 \"\" \"vendora\\-cli " << version << "\" \"MARKETING Vendora\"\n"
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
    return page.str();
}

// A program's --help as Qt prints it: "Uso: NAME [opciones]", the description up to a blank
// line, then headed blocks ("Opciones:", "Argumentos:") of indented lines. The usage is the
// synopsis, the description's first line the page's one-line summary, each block a section.
std::string pageFromHelp(const std::string& name, const std::string& version, std::istream& help) {
    std::string usageLine;
    std::getline(help, usageLine);
    const std::size_t colon = usageLine.find(": ");
    const std::string synopsis = colon == std::string::npos ? usageLine : usageLine.substr(colon + 2);
    std::vector<std::string> description;
    for (std::string line; std::getline(help, line) && !line.empty();) description.push_back(line);

    std::ostringstream page;
    page << ".\\\" Generated from " << name << " --help when the program is built; edit its help texts.\n"
         << ".TH " << upper(roffLine(name)) << " 1 \"\" \"" << roffLine(name) << ' ' << version
         << "\" \"MARKETING Vendora\"\n"
         << ".SH " << roffLine("NOMBRE") << "\n"
         << roffLine(name) << " \\- " << roffLine(description.empty() ? name : description.front()) << "\n"
         << ".SH " << roffLine("SINOPSIS") << "\n";
    verbatim(page, synopsis);
    if (!description.empty()) {
        page << ".SH " << roffLine("DESCRIPCIÓN") << "\n";
        std::string text;
        for (const std::string& line : description) text += line + '\n';
        verbatim(page, text);
    }
    std::string block;
    const auto endBlock = [&] {
        if (!block.empty()) verbatim(page, block);
        block.clear();
    };
    for (std::string line; std::getline(help, line);) {
        if (!line.empty() && line.back() == ':' && line.front() != ' ') {
            endBlock();
            page << ".SH " << roffLine(upper(line.substr(0, line.size() - 1))) << "\n";
        } else if (!line.empty()) {
            block += line + '\n';
        }
    }
    endBlock();
    return page.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string page;
    std::string output;
    if (argc == 3) {
        page = cliPage(argv[1]);
        output = argv[2];
    } else if (argc == 6 && std::string(argv[1]) == "--from-help") {
        std::ifstream help(argv[4], std::ios::binary);
        if (!help) {
            std::cerr << "vendora-manpage: no se puede leer " << argv[4] << '\n';
            return 1;
        }
        page = pageFromHelp(argv[2], argv[3], help);
        output = argv[5];
    } else {
        std::cerr << "uso: vendora-manpage VERSIÓN SALIDA\n"
                     "     vendora-manpage --from-help NOMBRE VERSIÓN AYUDA SALIDA\n";
        return 2;
    }

    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << page;
    if (!file.flush()) {
        std::cerr << "vendora-manpage: no se puede escribir " << output << '\n';
        return 1;
    }
    return 0;
}
