#include "cli/Cli.h"

#include "cli/Command.h"

namespace vendora::cli {
namespace {

void printUsage(std::ostream& out) {
    out << "Uso: vendora-cli ORDEN [OPCIONES] [ARGUMENTOS]\n"
           "     vendora-cli ORDEN --help\n\n"
           "Calcula con los mismos motores que el programa MARKETING Vendora.\n"
           "Con --json escribe un único objeto JSON en la salida estándar.\n"
           "Estado de salida: 0 calculado, 1 caso rechazado, 2 error de uso o de fichero.\n\n"
           "Órdenes:\n";
    for (const Command& command : commands()) out << "  " << command.synopsis << '\n';
}

}  // namespace

int runCli(std::vector<std::string> args, std::ostream& out, std::ostream& err, const core::DataLocations& locations) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        printUsage(args.empty() ? err : out);
        return args.empty() ? kUsage : kComputed;
    }
    const std::string name = args[0];
    args.erase(args.begin());
    const Command* command = findCommand(name);
    if (!command) {
        err << "vendora-cli: orden desconocida: " << name << " (vea vendora-cli --help)\n";
        return kUsage;
    }
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << "Uso: vendora-cli " << command->synopsis << "\n\n" << command->help << '\n';
            return kComputed;
        }
    }
    Invocation call{args, false, out, err, locations};
    call.json = call.takeFlag("--json");
    return runCommand(*command, call);
}

}  // namespace vendora::cli
