// Timing of the statistics on a large collection (1,000 entries of 200 x 200, about 645 MB).
// Disabled by default; run with
//   marovane_tests --gtest_also_run_disabled_tests --gtest_filter='StatisticsBenchmark.*'
#include "fields/FileIo.h"
#include "statistics/Collection.h"
#include "statistics/Dissipation.h"
#include "statistics/StatisticsFrame.h"
#include "tests/TestSupport.h"

#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace marovane {
namespace {

// One entry holds 200 x 200 x 2 doubles, or 640,000 bytes, plus about 5,000 bytes of mask and the
// name, which gives the 645 MB for 1,000 entries.
constexpr int Columns = 200, Rows = 200, Entries = 1000;

void WriteLargeCollection(const std::string& path) {
    OutputFile file(path);
    CollectionHeader header;
    header.entryCount = Entries;
    header.columns = Columns;
    header.rows = Rows;
    header.lastX = header.lastY = 199;
    WriteCollectionHeader(file, header);
    std::mt19937 random(1);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<double> components(2 * Columns * Rows);
    ValidMask mask(Columns, Rows);
    // Leaves out one point in ten: 7 and 10 share no factor, so each row of 200 has exactly 20
    // clear bits. For example, i = 1, j = 1 gives 10 % 10 = 0 and stays clear.
    for (int j = 1; j <= Rows; ++j)
        for (int i = 1; i <= Columns; ++i)
            if ((i * 7 + j * 3) % 10) mask.set(i, j);
    std::string name(SourceNameLength, ' ');
    for (int k = 0; k < Entries; ++k) {
        // Components are drawn anew for each entry, while name and mask stay the same.
        for (double& c : components)
            c = value(random);
        file.writeChars(name);
        file.writeBlock(components.data(), components.size());
        file.write(mask.data(), mask.size());
    }
    file.close();
}

// steady_clock cannot be set back, so a change of the system time does not disturb the
// measurement.
template <class F> double Seconds(F f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(StatisticsBenchmark, DISABLED_MeanAndDissipationAgainstOneSequentialRead) {
    test::Fixture fx;
    std::string path = fx.dir.file("Gross.col");
    WriteLargeCollection(path);
    double read = Seconds([&] {
        InputFile in(path);
        std::vector<char> block(1 << 20);
        // The minimum cuts the last block down to what is left, so no read goes past the end of
        // the file.
        while (!in.atEnd())
            in.read(block.data(), std::min<std::uint64_t>(block.size(), in.remaining()));
    });
    double mean = Seconds([&] { CalcAverage(fx.program, path, fx.dir.file("GrossAVG.krd")); });
    double dissipation =
        Seconds([&] { CalcDissipation(fx.program, path, 15e-6, fx.dir.file("GrossDISS.krd")); });
    std::printf("sequential read %.2f s, mean %.2f s (%.2fx), dissipation %.2f s (%.2fx)\n", read,
                mean, mean / read, dissipation, dissipation / read);
    EXPECT_TRUE(fx.ui.boxes.empty());
    // The limit is relative to the plain read, so it does not depend on the speed of the disk
    // alone. The dissipation is only printed.
    EXPECT_LT(mean, 2 * read);
}

} // namespace
} // namespace marovane
