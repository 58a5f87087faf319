#pragma once
// Builds collection file bytes straight from the layout, independently of the program's writer,
// so that the readers and statistics can be fed collections of any shape.
#include <cstdint>
#include <string>
#include <vector>

namespace marovane::test {

// One collected field: components and validity per point, column index fastest.
struct CollectedField {
    std::vector<double> u, v;
    std::vector<bool> valid;
    std::string source;
};

struct CollectionBuilder {
    CollectionBuilder(int columns, int rows) : columns(columns), rows(rows) {}

    int columns, rows;
    double firstX = 0, lastX = 1, firstY = 0, lastY = 1;
    std::int16_t version = 1;
    std::vector<CollectedField> entries;
    int countOverride = -1; // stored instead of the number of entries when >= 0

    // Adds an entry from functions of the 1-based indices.
    template <class U, class V, class Valid> void add(U u, V v, Valid valid) {
        CollectedField entry;
        for (int j = 1; j <= rows; ++j)
            for (int i = 1; i <= columns; ++i) {
                entry.u.push_back(u(i, j));
                entry.v.push_back(v(i, j));
                entry.valid.push_back(valid(i, j));
            }
        entry.source = "Feld" + std::to_string(entries.size() + 1) + ".krd";
        entries.push_back(entry);
    }

    std::string header() const;
    std::string bytes() const;
};

// Little-endian raw bytes of a value.
template <class T> std::string Raw(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace marovane::test
