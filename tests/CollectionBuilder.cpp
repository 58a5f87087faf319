/*
 * Writes a 75-byte header (29 bytes of magic, 2 of version, three 4-byte integers, four doubles)
 * and then one fixed-length record per entry.
 */
#include "tests/CollectionBuilder.h"

#include "fields/system/CodePage.h"

namespace marovane::test {

std::string CollectionBuilder::header() const {
    std::string out = "KalmorindStatisticsCollection";
    out += Raw(version);
    out += Raw(std::int32_t(countOverride >= 0 ? countOverride : int(entries.size())));
    out += Raw(std::int32_t(columns)) + Raw(std::int32_t(rows));
    out += Raw(firstX) + Raw(lastX) + Raw(firstY) + Raw(lastY);
    return out;
}

std::string CollectionBuilder::bytes() const {
    std::string out = header();
    std::size_t points = std::size_t(columns) * std::size_t(rows);
    for (const CollectedField& entry : entries) {
        std::string name = Utf8ToCp1252(entry.source);
        // Pads with blanks to 128 bytes and cuts a longer name at its end.
        name.resize(128, ' ');
        out += name;
        for (double u : entry.u)
            out += Raw(u);
        for (double v : entry.v)
            out += Raw(v);
        // Has a spare byte when points is a multiple of 8: 8 points give 2 bytes, 6 give 1.
        std::string mask(points / 8 + 1, '\0');
        for (std::size_t b = 0; b < points; ++b)
            if (entry.valid[b]) mask[b / 8] = char(mask[b / 8] | (1 << (b % 8)));
        out += mask;
    }
    return out;
}

} // namespace marovane::test
