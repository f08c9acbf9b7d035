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
    fuzz::require(status == 0 || !err.str().empty(), "a failed run says why");
    return 0;
}
