#include "segmentation/Segment.h"

namespace vendora::segmentation {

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

}  // namespace vendora::segmentation
