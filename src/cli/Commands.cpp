// SPDX-License-Identifier: GPL-3.0-or-later
// The table of commands. Each exercise adds its command here, defined in its own file.
#include "cli/Command.h"

namespace vendora::cli {

// Declared by each command's file.
extern const Command breakevenCommand;
extern const Command demandCommand;
extern const Command glossaryCommand;
extern const Command samplingCommand;
extern const Command quizCommand;
extern const Command segmentCommand;
extern const Command simulateCommand;
extern const Command transportCommand;
extern const Command positioningCommand;
extern const Command mediaplanCommand;
extern const Command crosstabCommand;
extern const Command casesCommand;
extern const Command gradeCommand;
extern const Command moodleCommand;

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        breakevenCommand,
        demandCommand,
        glossaryCommand,
        samplingCommand,
        quizCommand,
        segmentCommand,
        simulateCommand,
        transportCommand,
        positioningCommand,
        mediaplanCommand,
        crosstabCommand,
        casesCommand,
        gradeCommand,
        moodleCommand,
    };
    return table;
}

}  // namespace vendora::cli
