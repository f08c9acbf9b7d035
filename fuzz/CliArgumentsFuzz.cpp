// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-cli's argument parsing, in-process: the input's lines are the arguments. Every run works
// in the scratch folder and no argument may name a place outside it: a "/" becomes "_", so a file
// the command writes lands in the scratch folder.
#include "FuzzInput.h"
#include "cli/Cli.h"
#include "mediaplan/PlanFile.h"
#include "positioning/PositioningCase.h"
#include "positioning/PositioningFile.h"
#include "transport/TransportFile.h"

#include <algorithm>
#include <fstream>

namespace {

// One valid file of each kind the commands read, so that what runs only on a good case
// (--start, --trace, --compare, the steps, the quarters) runs under fuzzing too.
void writeValidCases() {
    using namespace vendora;
    std::ofstream("caso.dda", std::ios::binary) << " 0 \r\n 5 \r\n3             7\r\n1             10\r\n"
                                                   "2             8\r\n4             5\r\n5             2\r\n";
    std::ofstream transport("caso.tte", std::ios::binary);
    transport::writeTransportFile(transport, transport::demonstrationCase());
    std::ofstream plan("caso.plm", std::ios::binary);
    mediaplan::writePlanFile(plan, {"100000", {{"320", "1500", "2", ""}, {"85", "400", "", "12"}, {"150", "900", "", ""}}});
    std::ofstream positioning("caso.pos", std::ios::binary);
    positioning::writePositioningFile(positioning, positioning::casoDemostracion());
    std::ofstream("guion.txt", std::ios::binary) << "k0 1\n100 100 250 250 1200 900 1 0 30000 0\n"
                                                    "- - 300 200 1250 950 0 0 25000 1\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vendora;
    const char* dataDir = std::getenv("VENDORA_FUZZ_DATA_DIR");
    static const bool inScratch = [dataDir] {
        std::filesystem::current_path(fuzz::scratchFolder());
        writeValidCases();
        // A database for the crosstab command to find by a relative name.
        std::error_code ignored;
        if (dataDir)
            std::filesystem::copy_file(std::filesystem::path(dataDir) / "SEG.TAB", "SEG.TAB",
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        return true;
    }();
    (void)inScratch;
    std::vector<std::string> args;
    std::string arg;
    for (std::size_t i = 0; i < size && args.size() < 32; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += c == '/' ? '_' : c;
        }
    }
    if (!arg.empty()) args.push_back(arg);
    // ".." alone or a name starting with it would still climb out.
    for (std::string& a : args)
        if (a.rfind("..", 0) == 0) a[0] = '_';
    std::ostringstream out, err;
    const std::filesystem::path folder = fuzz::scratchFolder();
    const int status = cli::runCli(args, out, err, core::DataLocations{folder, dataDir ? dataDir : folder, folder});
    fuzz::require(status >= 0 && status <= 2, "the exit status is 0, 1 or 2");
    return 0;
}
