// SPDX-License-Identifier: GPL-3.0-or-later
#include "segmentation/Segment.h"

namespace vendora::segmentation {

// A person joins when each variable either has nothing ticked or has the bit of their code set
// (bit k - 1 for code k), and the check stops at the first variable that fails. With only "Mujer"
// ticked (Sexo, bit 1), the records with code 2 join. Members are then counted in all eight
// variables.
Segment Segmentar(const Sample& sample, const Selection& selection) {
    Segment segment;
    for (const Record& record : sample.records) {
        bool member = true;
        for (int v = 0; v < kVariableCount && member; ++v)
            member = selection[v].none() || selection[v].test(record[v] - 1);
        if (!member) continue;
        ++segment.size;
        for (int v = 0; v < kVariableCount; ++v) ++segment.counts[v][record[v] - 1];
    }
    return segment;
}

// Row 0 holds the segment and row 1 the rest (the sample minus the segment), over the variable's
// first categoryCount codes only.
SegmentTests pruebasSegmento(const Sample& sample, const Segment& segment) {
    SegmentTests tests;
    for (int v = 0; v < kVariableCount; ++v) {
        const int categories = kVariables[v].categoryCount;
        std::vector<std::vector<int>> table(2, std::vector<int>(std::size_t(categories)));
        for (int k = 0; k < categories; ++k) {
            table[0][std::size_t(k)] = segment.counts[v][k];
            table[1][std::size_t(k)] = sample.counts[v][k] - segment.counts[v][k];
        }
        tests[std::size_t(v)] = core::chiSquareTest(table);
    }
    return tests;
}

}  // namespace vendora::segmentation
