/*
 * Tests the operations that combine the current field with the buffer point by point: adding,
 * subtracting either way, masking and copying. Each test draws or loads a field and a buffer,
 * keeps a copy of what it will compare, runs the operation on the fixture's program and checks
 * log, statuses, components and ValidVectorCount. In the status pictures a dot is an invalid
 * point, a minus a masked one and a digit a positive status; each string is a row and each
 * character a column.
 */
#include "fields/operations/BufferArithmetic.h"
#include "fields/files/FieldLoader.h"
#include "tests/StatusPicture.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace marovane {
namespace {

using test::Picture;

using Operation = void (*)(Program&);

// Follows the operation's title in the log when the buffer does not fit the field. No "fertig"
// comes after it, as the operation ends there.
const char* const SizeError = "!!! FEHLER !!!\r\n"
                              "    Fehler: Die Anzahl der Vektoren stimmt nicht überein!\r\n";

// One operation with its log title and the formula that gives the expected component. The formulas
// take the field's value first, so the lambdas' parameter order must stay the same even where the
// buffer is the minuend.
struct Arithmetic {
    const char* title;
    Operation run;
    double (*combine)(double field, double buffer);
};

const Arithmetic Arithmetics[] = {
    {"Buffer zu Vektorfeld addieren... ", AddBufferToField,
     [](double f, double b) { return b + f; }},
    {"Buffer vom Vektorfeld subtrahieren... ", SubtractBufferFromField,
     [](double f, double b) { return f - b; }},
    {"Vektorfeld vom Buffer subtrahieren... ", SubtractFieldFromBuffer,
     [](double f, double b) { return b - f; }},
};

// Masked on either side wins, then invalid on either side; two positive statuses give
// StatusFiltered, whatever their numbers. Column 4 (1 with -) becomes masked, column 3 (1 with .)
// invalid, and column 11 (4 with 7) filtered.
TEST(BufferArithmetic, StatusTableDecidesEveryPoint) {
    // One column per pair of statuses: field above, buffer below.
    const Picture field{"1111...---4"};
    const Picture buffer{"14.-1.-1.-7"};
    const Picture result{"22.-..----2"};
    for (const auto& op : Arithmetics) {
        SCOPED_TRACE(op.title);
        test::Fixture fx;
        test::DrawField(fx.program.field, field);
        test::DrawBuffer(fx.program.buffer, buffer);
        // The operation writes into the field itself, so the expected values need the components
        // from before the run.
        VectorField before = fx.program.field;
        BufferField bufferBefore = fx.program.buffer;
        op.run(fx.program);
        const VectorField& f = fx.program.field;
        EXPECT_EQ(fx.log(), std::string(op.title) + "fertig\r\n");
        EXPECT_EQ(test::StatusPictureOf(f), result);
        // two valid field vectors lost their partner: 5 valid before, 3 after
        EXPECT_EQ(f.ValidVectorCount, 3);
        for (int i = 1; i <= f.ColumnCount; ++i) {
            // Just the combined points, columns 1, 2 and 11, get new components. The others must
            // keep the field's old ones, even where their status changed, as in columns 3 and 4.
            bool combined = f.VecStatus(i, 1) == StatusFiltered;
            const BufferField& b = fx.program.buffer;
            double x =
                combined ? op.combine(before.CompX(i, 1), b.BufferCompX(i, 1)) : before.CompX(i, 1);
            double y =
                combined ? op.combine(before.CompY(i, 1), b.BufferCompY(i, 1)) : before.CompY(i, 1);
            EXPECT_EQ(f.CompX(i, 1), x) << "column " << i;
            EXPECT_EQ(f.CompY(i, 1), y) << "column " << i;
        }
        // The operations read the buffer without changing it, so one buffer can serve several
        // fields in turn.
        EXPECT_EQ(fx.program.buffer.BufferCompX, bufferBefore.BufferCompX);
        EXPECT_EQ(fx.program.buffer.BufferStatus, bufferBefore.BufferStatus);
        EXPECT_FALSE(fx.program.run.AbortFile);
    }
}

// A buffer of another size, or one without arrays, must be refused before anything in the field
// changes. The 20 x 10 buffer has the same 200 points as the 10 x 20 field, so comparing totals
// would not be enough; in the third case even the sizes agree, and just the missing arrays give
// the reason.
TEST(BufferArithmetic, SizeMismatchLeavesTheFieldAndGivesUpTheFile) {
    struct Case {
        const char* name;
        int bufferColumns, bufferRows;
        bool arrays;
    };
    // The field is 10 x 20.
    const Case cases[] = {
        {"20 x 10 buffer", 20, 10, true},
        {"never filled buffer", 0, 0, false},
        {"sizes kept from a failed load without the arrays", 10, 20, false},
    };
    const struct {
        const char* title;
        Operation run;
    } operations[] = {
        {"Buffer zu Vektorfeld addieren... ", AddBufferToField},
        {"Buffer vom Vektorfeld subtrahieren... ", SubtractBufferFromField},
        {"Vektorfeld vom Buffer subtrahieren... ", SubtractFieldFromBuffer},
        {"Buffer als Maske für Vektorfeld verwenden... ", UseBufferAsMask},
    };
    for (const auto& c : cases)
        for (const auto& op : operations) {
            SCOPED_TRACE(std::string(c.name) + ", " + op.title);
            test::Fixture fx;
            // Twenty strings of ten characters, thus 10 columns and 20 rows.
            test::DrawField(fx.program.field, Picture(20, std::string(10, '1')));
            if (c.arrays) {
                test::DrawBuffer(fx.program.buffer,
                                 Picture(c.bufferRows, std::string(c.bufferColumns, '-')));
            } else {
                // Sets the sizes alone and leaves the arrays undimensioned.
                fx.program.buffer.BufferColumns = c.bufferColumns;
                fx.program.buffer.BufferRows = c.bufferRows;
            }
            VectorField before = fx.program.field;
            op.run(fx.program);
            EXPECT_EQ(fx.log(), std::string(op.title) + SizeError);
            // The mismatch gives up the current file through AbortFile but does not mark the run
            // as having had problems.
            EXPECT_TRUE(fx.program.run.AbortFile);
            EXPECT_FALSE(fx.program.run.RunHadProblems);
            EXPECT_EQ(fx.program.field.VecStatus, before.VecStatus);
            EXPECT_EQ(fx.program.field.CompX, before.CompX);
            EXPECT_EQ(fx.program.field.ValidVectorCount, before.ValidVectorCount);
        }
}

// A masked buffer point masks the field point whatever its status was, so the invalid points in
// column 3 become masked too. Valid or invalid buffer points change nothing. Of five valid
// vectors, the mask takes (1, 1) and (5, 2), which leaves three; the components stay under the
// mask.
TEST(BufferArithmetic, OnlyMaskedBufferPointsMaskTheField) {
    test::Fixture fx;
    test::DrawField(fx.program.field, {"11.-1", "1..-2"});
    test::DrawBuffer(fx.program.buffer, {"-.--1", "1.-.-"});
    VectorField before = fx.program.field;
    UseBufferAsMask(fx.program);
    const VectorField& f = fx.program.field;
    EXPECT_EQ(fx.log(), "Buffer als Maske für Vektorfeld verwenden... fertig\r\n");
    EXPECT_EQ(test::StatusPictureOf(f), (Picture{"-1--1", "1.---"}));
    EXPECT_EQ(f.ValidVectorCount, 3);
    EXPECT_EQ(f.CompX, before.CompX);
    EXPECT_EQ(f.CompY, before.CompY);
}

TEST(BufferArithmetic, CopyTakesDataSizeAndPathAndStaysApartFromTheField) {
    test::Fixture fx;
    test::DrawField(fx.program.field, {"1.-", "121"});
    fx.program.field.FieldFilePath = "/daten/run1.krd";
    // An older path that the copy must replace with the field's own.
    fx.program.buffer.BufferFilePath = "/daten/alt.krd";
    CopyFieldToBuffer(fx.program);
    const BufferField& b = fx.program.buffer;
    VectorField& f = fx.program.field;
    EXPECT_EQ(fx.log(), "Vektorfeld in Buffer kopieren... fertig\r\n");
    EXPECT_EQ(b.BufferFilePath, "/daten/run1.krd");
    EXPECT_EQ(b.BufferColumns, 3);
    EXPECT_EQ(b.BufferRows, 2);
    EXPECT_EQ(b.BufferCompX, f.CompX);
    EXPECT_EQ(b.BufferCompY, f.CompY);
    EXPECT_EQ(b.BufferStatus, f.VecStatus);
    // If field and buffer shared their storage, this write would show up in the buffer as well.
    f.CompX(1, 1) = 99;
    EXPECT_NE(b.BufferCompX(1, 1), 99);
}

// Runs copy and subtraction on a measured field, where the same statuses stand on both sides.
// Positive points must come out as exact zeros with StatusFiltered, while masked and invalid
// points keep their kind.
TEST(BufferArithmetic, SubtractingTheMeasuredFieldFromItselfLeavesZeroVectors) {
    test::Fixture fx;
    LoadVectorField(fx.program, test::RealField("krd/soapfilm/Run000001.krd"));
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    // mask the first column, as a masked reference would
    VectorField& f = fx.program.field;
    for (int j = 1; j <= f.RowCount; ++j) {
        // The count must be corrected before the status is overwritten, since afterwards the point
        // no longer tells whether it was valid.
        if (IsValidStatus(f.VecStatus(1, j))) --f.ValidVectorCount;
        // With -3 the check below covers a negative status that has to come out as StatusMasked.
        f.VecStatus(1, j) = -3;
    }
    VectorField before = f;
    // Drops the loader's messages, so that the log comparison sees just the two operations.
    fx.program.log.clear();
    CopyFieldToBuffer(fx.program);
    SubtractBufferFromField(fx.program);
    EXPECT_EQ(fx.log(), "Vektorfeld in Buffer kopieren... fertig\r\n"
                        "Buffer vom Vektorfeld subtrahieren... fertig\r\n");
    int invalid = 0;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            std::int32_t was = before.VecStatus(i, j);
            if (was == 0) ++invalid;
            if (was > 0) {
                EXPECT_EQ(f.VecStatus(i, j), StatusFiltered);
                EXPECT_EQ(f.CompX(i, j), 0.0);
                EXPECT_EQ(f.CompY(i, j), 0.0);
            } else {
                EXPECT_EQ(f.VecStatus(i, j), was < 0 ? StatusMasked : StatusInvalid);
                EXPECT_EQ(f.CompX(i, j), before.CompX(i, j));
            }
        }
    // Without a gap in the file, the expectation for invalid points would pass without having been
    // tried.
    EXPECT_GT(invalid, 0) << "the measured field should hold some gaps";
    // Each valid vector meets its own copy, so none loses its partner and the count stays.
    EXPECT_EQ(f.ValidVectorCount, before.ValidVectorCount);
}

// Taking the field from the buffer twice gives b - (b - f) = f: with b = 5 and f = 2 the field
// holds 3, then 2 again. The second run also shows that StatusFiltered counts as valid input. The
// statuses are not restored: the ones become twos, and (1, 2) stays invalid because its buffer
// point is.
TEST(BufferArithmetic, SubtractingTheFieldFromTheBufferTwiceRestoresIt) {
    test::Fixture fx;
    test::DrawField(fx.program.field, {"11.1", "1121"});
    test::DrawBuffer(fx.program.buffer, {"1111", ".131"});
    VectorField before = fx.program.field;
    BufferField buffer = fx.program.buffer;
    SubtractFieldFromBuffer(fx.program);
    SubtractFieldFromBuffer(fx.program);
    const VectorField& f = fx.program.field;
    EXPECT_EQ(test::StatusPictureOf(f), (Picture{"22.2", ".222"}));
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j)
            if (f.VecStatus(i, j) == StatusFiltered) {
                // Two subtractions can round, so the comparison allows a few units in the last
                // place.
                EXPECT_DOUBLE_EQ(f.CompX(i, j), before.CompX(i, j));
                EXPECT_DOUBLE_EQ(f.CompY(i, j), before.CompY(i, j));
            }
    EXPECT_EQ(fx.program.buffer.BufferCompX, buffer.BufferCompX);
    EXPECT_EQ(fx.program.buffer.BufferCompY, buffer.BufferCompY);
    EXPECT_EQ(fx.program.buffer.BufferStatus, buffer.BufferStatus);
}

} // namespace
} // namespace marovane
