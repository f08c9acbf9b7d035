// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's script, read and played by `vendora-cli simulate` in-process; the state file it
// may write stays in the scratch folder.
#include "FuzzInput.h"
#include "cli/Cli.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    const std::filesystem::path script = fuzz::inputFile(data, size, "guion.txt");
    const std::filesystem::path folder = fuzz::scratchFolder();
    std::ostringstream out, err;
    const int status = cli::runCli({"simulate", script.string(), "--seed", "7", "--state", (folder / "SGC-03.DAT").string()},
                                   out, err, core::DataLocations{folder, folder, folder});
    fuzz::require(status >= 0 && status <= 2, "the exit status is 0, 1 or 2");
    // A refused quarter is told on the output (status 1), a bad script on the error output (2).
    fuzz::require(status != 1 || !out.str().empty(), "a refused quarter says why");
    fuzz::require(status != 2 || !err.str().empty(), "a bad script says why");
    return 0;
}
