#include "glossary/GlossarySearch.h"

#include "core/Cp1252.h"

namespace vendora::glossary {

int searchGlossary(RecordSource& records, std::string_view searchText) {
    const int n = records.count();
    if (n <= 0) return -1;

    std::string s = core::utf8ToCp1252Lossy(searchText);
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    s = upperCp1252(s);
    // Comparisons are on character codes: std::string compares its bytes as unsigned char.
    const auto prefix = [&](int k) { return upperCp1252(records.record(k).term.substr(0, s.size())); };

    int m = static_cast<int>(n / 2.0 + 0.5);
    int lo = 0;
    int hi = n;
    for (int step = 0; step < 20; ++step) {
        const std::string p = prefix(m);
        if (p == s) break;
        if (p < s)
            lo = m;
        else
            hi = m;
        m = lo + static_cast<int>((hi - lo) / 2.0 + 0.5);
    }
    while (m > 1) {
        --m;
        if (prefix(m) < s) {
            ++m;
            break;
        }
    }
    return m - 1;
}

}  // namespace vendora::glossary
