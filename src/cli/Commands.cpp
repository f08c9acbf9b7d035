// The table of commands. Each exercise adds its command here, defined in its own file.
#include "cli/Command.h"

namespace vendora::cli {

// Declared by each command's file.

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
    };
    return table;
}

}  // namespace vendora::cli
