// Collection files through the collect command, which checks the header of an existing
// collection and appends the current field. The field takes the file's grid size when that is
// small, so that appends of every size are tried.
#include "fields/Program.h"
#include "statistics/CollectCommand.h"
#include "statistics/Collection.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstring>

using namespace marovane;
using namespace marovane::fuzz;

namespace {

// Reads through memcpy because the offset need not be aligned for an int32; the bytes are taken in
// the machine's own order. Input that ends before offset + 4 gives the fallback, so offset 35
// needs at least 39 bytes.
std::int32_t Int32At(const std::string& bytes, std::size_t offset, std::int32_t otherwise) {
    if (bytes.size() < offset + 4) return otherwise;
    std::int32_t value;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

void MakeField(VectorField& f, int columns, int rows) {
    f.ColumnCount = columns;
    f.RowCount = rows;
    f.DimArrays(columns, rows);
    for (int i = 1; i <= columns; ++i)
        f.PosX(i) = i * 1.5;
    for (int j = 1; j <= rows; ++j)
        f.PosY(j) = 10 - j;
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= rows; ++j) {
            f.CompX(i, j) = i - j;
            f.CompY(i, j) = i * j * 0.5;
            // Cycles through -1, 0 and 1 so that a record mixes statuses: point (1, 1) gets 1, (1,
            // 2) gets -1 and (2, 2) gets 0.
            f.VecStatus(i, j) = (i + j) % 3 - 1;
        }
    f.FieldFilePath = "/daten/serie/feld.krd";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string input = WriteInput("input.col", data, size);
    std::string before(reinterpret_cast<const char*>(data), size);
    std::int32_t columns = Int32At(before, 35, 3), rows = Int32At(before, 39, 2);
    // Both sizes fall back together if either is out of range, which bounds the field at 64 x 64
    // points whatever the input claims.
    if (columns < 1 || columns > 64 || rows < 1 || rows > 64) columns = 3, rows = 2;

    FreshProgram fresh;
    MakeField(fresh.program.field, columns, rows);
    CollectVectorField(fresh.program, input);
    std::string after = ReadFile(input);
    std::string log = fresh.log();
    std::int64_t record = RecordLength(columns, rows);
    if (!fresh.program.run.RunHadProblems) {
        Expect(log.find("fertig\r\n") != std::string::npos, "a collected field ends with fertig",
               log);
        Expect(after.compare(0, CollectionMagicLength, CollectionMagic) == 0,
               "the collection keeps its magic", log);
        // The larger of old size and header length covers a file that had no full header yet: an
        // empty input may grow to the header plus one record.
        Expect(std::int64_t(after.size()) <=
                   std::max<std::int64_t>(std::int64_t(before.size()), CollectionHeaderLength) +
                       record,
               "an append adds at most one entry to the file", log);
        return 0;
    }
    Expect(log.find("!!! FEHLER !!!\r\n") != std::string::npos, "a refused collect is reported",
           log);
    // These two refusals come from comparing the header, so nothing may have been written. Other
    // failures can strike during the append, and for them only the growth is bounded below.
    if (log.find("COL-Datei ist nicht von Marovane!") != std::string::npos ||
        log.find("Anzahl der Vektoren stimmt nicht überein!") != std::string::npos)
        Expect(after == before, "a refused collection is left unchanged", log);
    Expect(after.size() <= before.size() + std::size_t(record),
           "a failed append adds at most one entry to the file", log);
    return 0;
}
