/*
 * Checks the operations that transform coordinates, mirror the grid and shift vectors, and the one
 * that adds a comment to the field's text. The operations change the program's field in place, so
 * tests that compare old and new values copy the field first. The log is compared as well, because
 * it tells an early exit from a full run. Drawn fields have values that are easy to work out by
 * hand, while measured ones show that an operation can be undone on real data.
 */
#include "fields/operations/Transformations.h"
#include "fields/files/FieldLoader.h"
#include "tests/StatusPicture.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace marovane {
namespace {

using test::Picture;

// A field with streamlines and a Galilean point, so that every moved value is visible.
void DrawRecordedField(VectorField& f, const Picture& rows) {
    test::DrawField(f, rows);
    // Three points are filled but only two count, so the third shows whether an operation goes
    // past StreamlineCount.
    f.StreamlineCount = 2;
    for (int k = 1; k <= 3; ++k) {
        f.StreamX(k) = k;
        f.StreamY(k) = -k;
    }
    f.GalileiPointX = 2;
    f.GalileiPointY = 20;
    // Start values other than 0 show whether a new offset is added to the old one or replaces it.
    f.CoordShiftX = 1;
    f.CoordShiftY = -1;
}

TEST(TransformCoordinates, IdentityChangesNothing) {
    test::Fixture fx;
    DrawRecordedField(fx.program.field, {"1.-", "111"});
    VectorField before = fx.program.field;
    // The arguments are factor and offset for x, factor and offset for y, then the factors for the
    // two vector components.
    TransformCoordinates(fx.program, 1, 0, 1, 0, 1, 1);
    const VectorField& f = fx.program.field;
    EXPECT_EQ(fx.log(),
              "Koordinatentransformation... Identische Transformation -> sofort fertig\r\n");
    EXPECT_EQ(f.PosX, before.PosX);
    EXPECT_EQ(f.CoordShiftX, 1);
    EXPECT_EQ(f.CoordShiftY, -1);
    EXPECT_EQ(f.CompX, before.CompX);
}

TEST(TransformCoordinates, MovesPositionsPointAndStreamlinesAndRecordsTheOffsets) {
    struct Case {
        double fakX, deltaX, fakY, deltaY;
    };
    // A pure shift, a negative factor, and scaling with a shift in both directions. The negative
    // factor turns the positions 1, 2, 3 into -1, -2, -3 but must leave the storage order alone;
    // reversing that is the job of MirrorField.
    const Case cases[] = {{1, 5, 1, 0}, {-1, 0, 1, 0}, {2, -0.5, 0.5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fakX << " " << c.deltaX << " " << c.fakY << " " << c.deltaY);
        test::Fixture fx;
        DrawRecordedField(fx.program.field, {"1.-", "111"});
        VectorField before = fx.program.field;
        TransformCoordinates(fx.program, c.fakX, c.deltaX, c.fakY, c.deltaY, 1, 1);
        const VectorField& f = fx.program.field;
        EXPECT_EQ(fx.log(), "Koordinatentransformation... fertig\r\n");
        // The factor is applied before the offset: in the last case column 3 moves to 3 * 2 - 0.5
        // = 5.5 and row 2 to 20 * 0.5 + 3 = 13.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(f.PosX(i), i * c.fakX + c.deltaX);
        for (int j = 1; j <= 2; ++j)
            EXPECT_EQ(f.PosY(j), 10.0 * j * c.fakY + c.deltaY);
        EXPECT_EQ(f.GalileiPointX, 2 * c.fakX + c.deltaX);
        EXPECT_EQ(f.GalileiPointY, 20 * c.fakY + c.deltaY);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(f.StreamX(k), k * c.fakX + c.deltaX);
            EXPECT_EQ(f.StreamY(k), -k * c.fakY + c.deltaY);
        }
        // beyond StreamlineCount nothing moves
        EXPECT_EQ(f.StreamX(3), 3);
        EXPECT_EQ(f.StreamY(3), -3);
        // Only the offsets are recorded, not the factors: in the last case CoordShiftY becomes -1
        // + 3 = 2 although y is also halved.
        EXPECT_EQ(f.CoordShiftX, 1 + c.deltaX);
        EXPECT_EQ(f.CoordShiftY, -1 + c.deltaY);
        // the storage order and the vectors stay
        EXPECT_EQ(f.CompX, before.CompX);
        EXPECT_EQ(f.CompY, before.CompY);
        EXPECT_EQ(f.VecStatus, before.VecStatus);
    }
}

TEST(TransformCoordinates, VectorFactorsScaleEveryPointAlsoInvalidAndMasked) {
    test::Fixture fx;
    DrawRecordedField(fx.program.field, {"1.-", "111"});
    VectorField before = fx.program.field;
    // The coordinates keep factor 1 and offset 0, yet a vector factor of 2 is enough to make this
    // a full run and not the identity exit.
    TransformCoordinates(fx.program, 1, 0, 1, 0, 2, 1);
    const VectorField& f = fx.program.field;
    EXPECT_EQ(fx.log(), "Koordinatentransformation... fertig\r\n");
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            // Status plays no part here, unlike in the constant vector operations, which leave
            // invalid and masked points as they are.
            EXPECT_EQ(f.CompX(i, j), 2 * before.CompX(i, j));
            EXPECT_EQ(f.CompY(i, j), before.CompY(i, j));
        }
    EXPECT_EQ(f.PosX, before.PosX);
    EXPECT_EQ(f.CoordShiftX, 1);
}

TEST(MirrorField, ReversesTheStorageOrderAndKeepsEveryVectorAtItsPosition) {
    struct Case {
        bool x, y;
    };
    for (const auto& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        test::Fixture fx;
        // Five columns and four rows cover both parities: column 3 stays in place as the middle
        // one, while the rows are exchanged in pairs.
        DrawRecordedField(fx.program.field, {"12345", ".-.-.", "54321", "-.-.1"});
        VectorField before = fx.program.field;
        MirrorField(fx.program, c.x, c.y);
        const VectorField& f = fx.program.field;
        EXPECT_EQ(fx.log(), "Vektorfeld spiegeln... fertig\r\n");
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 4; ++j) {
                // The source of each point. Mirrored in x, column 1 comes from 6 - 1 = 5; mirrored
                // in y, row 1 comes from 5 - 1 = 4.
                int si = c.x ? 6 - i : i, sj = c.y ? 5 - j : j;
                EXPECT_EQ(f.CompX(i, j), before.CompX(si, sj));
                EXPECT_EQ(f.CompY(i, j), before.CompY(si, sj));
                EXPECT_EQ(f.VecStatus(i, j), before.VecStatus(si, sj));
                // Positions are reversed together with the vectors, so each vector stays where it
                // was in space, and its components keep their signs.
                EXPECT_EQ(f.PosX(i), before.PosX(si));
                EXPECT_EQ(f.PosY(j), before.PosY(sj));
            }
        // Streamlines and the Galilean point are stored as coordinates and not as grid indices, so
        // reversing the order does not concern them.
        EXPECT_EQ(f.StreamX, before.StreamX);
        EXPECT_EQ(f.GalileiPointX, before.GalileiPointX);
        EXPECT_EQ(f.ValidVectorCount, before.ValidVectorCount);
    }
}

TEST(MirrorField, WithoutOptionOnlyLogs) {
    test::Fixture fx;
    DrawRecordedField(fx.program.field, {"12", ".-"});
    VectorField before = fx.program.field;
    MirrorField(fx.program, false, false);
    EXPECT_EQ(fx.log(), "Vektorfeld spiegeln... Keine Option ausgewählt -> fertig\r\n");
    EXPECT_EQ(fx.program.field.VecStatus, before.VecStatus);
    EXPECT_EQ(fx.program.field.PosX, before.PosX);
}

TEST(MirrorField, MirroringAMeasuredFieldTwiceRestoresItExactly) {
    test::Fixture fx;
    LoadVectorField(fx.program, test::RealField("krd/cavity/day2a005003.krd"));
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    VectorField before = fx.program.field;
    MirrorField(fx.program, true, true);
    // Without this check a MirrorField that did nothing would pass the test too.
    EXPECT_NE(fx.program.field.CompX, before.CompX);
    MirrorField(fx.program, true, true);
    const VectorField& f = fx.program.field;
    // Exact equality is right here, because mirroring only moves values and calculates nothing
    // that could be rounded.
    EXPECT_EQ(f.CompX, before.CompX);
    EXPECT_EQ(f.CompY, before.CompY);
    EXPECT_EQ(f.VecStatus, before.VecStatus);
    EXPECT_EQ(f.PosX, before.PosX);
    EXPECT_EQ(f.PosY, before.PosY);
}

TEST(ConstantVector, TitlesShowTheComponentsAsTrimmedNumberText) {
    struct Case {
        double x, y;
        const char* add;
        const char* subtract;
    };
    // The components appear without a zero before the point and without a space in front, and
    // whole numbers have no point at all: 0.5 is ".5" and 3 is "3".
    const Case cases[] = {
        {0.5, -1.25, "Konstanten Vektor (.5; -1.25) zum Vektorfeld addieren... fertig\r\n",
         "Konstanten Vektor (.5; -1.25) vom Vektorfeld subtrahieren... fertig\r\n"},
        {3, 0, "Konstanten Vektor (3; 0) zum Vektorfeld addieren... fertig\r\n",
         "Konstanten Vektor (3; 0) vom Vektorfeld subtrahieren... fertig\r\n"},
    };
    for (const auto& c : cases) {
        test::Fixture fx;
        test::DrawField(fx.program.field, {"1"});
        AddConstantVector(fx.program, c.x, c.y);
        EXPECT_EQ(fx.log(), c.add);
        // The log grows with each operation, so it is emptied to compare the second message on its
        // own.
        fx.program.log.clear();
        SubtractConstantVector(fx.program, c.x, c.y);
        EXPECT_EQ(fx.log(), c.subtract);
    }
}

TEST(ConstantVector, ShiftsOnlyValidVectorsAndKeepsTheGalileanRecord) {
    test::Fixture fx;
    // The picture has invalid and masked points next to valid ones, and also the statuses 2 and
    // '#', which are positive and must be shifted like a 1.
    DrawRecordedField(fx.program.field, {"1.-", "2#1"});
    VectorField& f = fx.program.field;
    f.GalileiU = 0.25;
    f.GalileiV = -0.5;
    f.GalileiAtPoint = true;
    VectorField before = f;

    SubtractConstantVector(fx.program, 1, 2);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            bool valid = before.VecStatus(i, j) > 0;
            EXPECT_EQ(f.CompX(i, j), before.CompX(i, j) - (valid ? 1 : 0));
            EXPECT_EQ(f.CompY(i, j), before.CompY(i, j) - (valid ? 2 : 0));
        }
    // The record holds the total that was subtracted: 0.25 + 1 = 1.25 and -0.5 + 2 = 1.5. The flag
    // is cleared, since an arbitrary vector was used.
    EXPECT_EQ(f.GalileiU, 1.25);
    EXPECT_EQ(f.GalileiV, 1.5);
    EXPECT_FALSE(f.GalileiAtPoint);

    // Set again so that the check below shows that adding clears the flag as well.
    f.GalileiAtPoint = true;
    AddConstantVector(fx.program, 1, 2);
    // Exact equality works because these small numbers are stored without rounding in binary; the
    // measured field below needs a tolerance.
    EXPECT_EQ(f.CompX, before.CompX);
    EXPECT_EQ(f.CompY, before.CompY);
    EXPECT_EQ(f.GalileiU, before.GalileiU);
    EXPECT_EQ(f.GalileiV, before.GalileiV);
    EXPECT_FALSE(f.GalileiAtPoint);
    EXPECT_EQ(f.VecStatus, before.VecStatus);
}

TEST(ConstantVector, MeasuredFieldIsRestoredUpToRounding) {
    test::Fixture fx;
    LoadVectorField(fx.program, test::RealField("krd/vortex/caseA.krd"));
    ASSERT_FALSE(fx.program.run.AbortFile) << fx.log();
    VectorField before = fx.program.field;
    // 0.3 and -0.7 have no exact binary form, so subtracting and adding them again may change the
    // last digits.
    SubtractConstantVector(fx.program, 0.3, -0.7);
    AddConstantVector(fx.program, 0.3, -0.7);
    const VectorField& f = fx.program.field;
    for (int i = 1; i <= f.ColumnCount; ++i)
        for (int j = 1; j <= f.RowCount; ++j) {
            EXPECT_NEAR(f.CompX(i, j), before.CompX(i, j), 1e-12);
            EXPECT_NEAR(f.CompY(i, j), before.CompY(i, j), 1e-12);
        }
    EXPECT_NEAR(f.GalileiU, 0, 1e-15);
    EXPECT_NEAR(f.GalileiV, 0, 1e-15);
}

TEST(InsertComment, PutsTheCommentOnALineOfItsOwn) {
    struct Case {
        const char* before;
        const char* comment;
        const char* after;
    };
    // A line break goes in front only if the existing text is not empty and does not already end
    // in "\n"; a lone "\n" is enough and is not turned into "\r\n". The comment itself is followed
    // by "\r\n" even when it is empty, which leaves a blank line.
    const Case cases[] = {
        {"", "Neu", "Neu\r\n"},
        {"Alt", "Neu", "Alt\r\nNeu\r\n"},
        {"Alt\r\n", "Neu", "Alt\r\nNeu\r\n"},
        {"Alt\n", "Neu", "Alt\nNeu\r\n"},
        {"Alt\r\n", "", "Alt\r\n\r\n"},
        {"", "Größe ändern", "Größe ändern\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        test::Fixture fx;
        fx.program.field.FieldComment = c.before;
        InsertComment(fx.program, c.comment);
        EXPECT_EQ(fx.program.field.FieldComment, c.after);
        EXPECT_EQ(fx.log(), "Kommentar in Info-Text einfügen... fertig\r\n");
    }
}

TEST(Transformations, NeverReportAProblem) {
    test::Fixture fx;
    // Includes an invalid and a masked point, which must not count as a problem for the five
    // operations that follow.
    test::DrawField(fx.program.field, {"1.", "-1"});
    TransformCoordinates(fx.program, 2, 1, 2, 1, 2, 2);
    MirrorField(fx.program, true, true);
    AddConstantVector(fx.program, 1, 1);
    SubtractConstantVector(fx.program, 1, 1);
    InsertComment(fx.program, "x");
    EXPECT_FALSE(fx.program.run.RunHadProblems);
    EXPECT_FALSE(fx.program.run.AbortFile);
    EXPECT_FALSE(fx.program.run.StopRun);
    // The flags alone would not reveal an error that was merely logged, so the text is searched
    // too.
    EXPECT_EQ(fx.log().find("FEHLER"), std::string::npos);
}

} // namespace
} // namespace marovane
