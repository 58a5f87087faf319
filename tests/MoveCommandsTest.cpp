/*
 * Runs the delete, move and mouse handlers of the macro list and checks the records, the shown
 * lines and the selection after them. A test seeds the macro with event ids, selects a row and
 * then calls the handlers as clicks would. Records count from 1, rows and the selection from 0,
 * and -1 means nothing is selected.
 */
#include "editor/MoveCommands.h"
#include "EditorFixture.h"
#include "macro/EventText.h"

#include <gtest/gtest.h>

namespace marovane::test {
namespace {

class MoveCommands : public EditorFixture, public testing::Test {
  protected:
    // The lines must always show the records in order.
    void expectParallel() {
        // Row k shows record k + 1. The counts are compared first so that the loop never asks for
        // a record or line that is not there.
        const auto& lines = program.macro.lines();
        ASSERT_EQ(lines.count(), program.macro.count());
        for (int k = 0; k < lines.count(); ++k)
            EXPECT_EQ(lines.line(k), EventText(EventIdOf(record(k + 1)), true)) << "line " << k;
    }
};

TEST_F(MoveCommands, EmptyMacroAndNothingSelectedDoNothing) {
    cmdDeleteMacroEvent_Click(program);
    cmdMoveUp_Click(program);
    cmdMoveDown_Click(program);
    EXPECT_EQ(program.macro.count(), 0);

    // Seeding selects nothing, so the same three clicks now meet a filled list without a
    // selection.
    seed({20001, 40101});
    cmdDeleteMacroEvent_Click(program);
    cmdMoveUp_Click(program);
    cmdMoveDown_Click(program);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{20001, 40101}));
    EXPECT_EQ(selected(), -1);
    EXPECT_TRUE(ui.boxes.empty());
}

// The only command is first and last at once, so both moves stop at an edge.
TEST_F(MoveCommands, OneCommandCannotMoveAndDeletingItEmptiesTheMacro) {
    seed({40001});
    select(0);
    cmdMoveUp_Click(program);
    cmdMoveDown_Click(program);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(program.macro.count(), 1);

    cmdDeleteMacroEvent_Click(program);
    EXPECT_EQ(program.macro.count(), 0);
    EXPECT_EQ(program.macro.lines().count(), 0);
    EXPECT_EQ(selected(), -1);
}

TEST_F(MoveCommands, FirstUpAndLastDownChangeNothingAndKeepTheSelection) {
    seed({20001, 40101, 40001});
    select(0);
    cmdMoveUp_Click(program);
    EXPECT_EQ(selected(), 0);
    select(2);
    cmdMoveDown_Click(program);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{20001, 40101, 40001}));
    expectParallel();
}

TEST_F(MoveCommands, RepeatedMovesCarryTheSelectedCommandAlong) {
    seed({20001, 40101, 40102, 40103, 40104});
    // Kept to show later that moving reorders the records themselves instead of copying their
    // contents.
    MacroEventPtr first = program.macro.at(1);
    select(0);
    for (int i = 0; i < 3; ++i)
        cmdMoveDown_Click(program);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{40101, 40102, 40103, 20001, 40104}));
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(program.macro.at(4), first); // the same record, not a copy
    EXPECT_EQ(program.CurrentMacroEvent, first);
    EXPECT_EQ(program.macro.lines().line(3), "Aktuelles Vektorfeld in Buffer kopieren");
    expectParallel();

    // Two steps up take the command from row 3 to row 1, and the two it passes each slip down one
    // row.
    cmdMoveUp_Click(program);
    cmdMoveUp_Click(program);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{40101, 20001, 40102, 40103, 40104}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(program.macro.lines().line(0), "Smoothing mit 3x3 Rechteck-Filter");
    expectParallel();
}

TEST_F(MoveCommands, DeletingLeavesTheOthersInOrderAndNothingSelected) {
    seed({20001, 40101, 40001});
    select(0);
    cmdDeleteMacroEvent_Click(program);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{40101, 40001}));
    EXPECT_EQ(selected(), -1);
    expectParallel();

    // Row 1 is now the last one, 40001. Deleting at the end does not pass the selection to a
    // neighbour either.
    select(1);
    cmdDeleteMacroEvent_Click(program);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{40101}));
    EXPECT_EQ(selected(), -1);
    EXPECT_TRUE(ui.boxes.empty()); // no question, no message
}

TEST_F(MoveCommands, OnlyTheRightButtonClearsTheSelection) {
    seed({20001, 40101});
    select(1);
    // The result tells whether the click was taken as a clearing click, not whether a selection
    // was there to clear.
    EXPECT_FALSE(lstMacroList_MouseUp(program, 1));
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(lstMacroList_MouseUp(program, RightButton));
    EXPECT_EQ(selected(), -1);
    EXPECT_TRUE(lstMacroList_MouseUp(program, RightButton)); // also with nothing selected
    EXPECT_EQ(selected(), -1);
}

} // namespace
} // namespace marovane::test
