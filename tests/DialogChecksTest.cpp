/*
 * Checks the rules behind the editor's dialogs without opening a window. Factors and bounds are
 * passed as the texts a user would type, ticked criteria as plain structures, and the results are
 * compared with tables. Only CheckTrafoFactors talks to the user; it gets a ScriptedUi, which
 * records the message boxes for inspection.
 */
#include "editor/DialogChecks.h"
#include "editor/FaultVectorEnabling.h"
#include "editor/WindowSizes.h"
#include "ui/ScriptedUi.h"

#include <gtest/gtest.h>

namespace marovane {
namespace {

const char* const XMessage = "Bitte geben sie als Faktor bei der x-Koordinate keine Null an!";
const char* const YMessage = "Bitte geben sie als Faktor bei der y-Koordinate keine Null an!";
const char* const VectorMessage =
    "Bitte geben sie als Faktor bei der Vektorskalierung keine Null an!";

TEST(TrafoFactors, TheFirstZeroFactorIsReportedAlone) {
    struct Case {
        TrafoFactorTexts factors;
        const char* message; // nullptr: accepted
    };
    // Text that does not read as a number counts as zero, so "", "abc", "-" and "--2" are refused
    // like "0", while ".5" and "1e-3" pass. The order of checking is x, y, then the two vector
    // factors, which share one message.
    const Case cases[] = {
        {{"1", "1", "1", "1"}, nullptr},         {{".5", "-.5", "2", "1e-3"}, nullptr},
        {{"0", "0", "0", "0"}, XMessage},        {{"", "1", "1", "1"}, XMessage},
        {{"1", "abc", "1", "1"}, YMessage},      {{"1", "1", "0", "0"}, VectorMessage},
        {{"1", "1", "1", "--2"}, VectorMessage}, {{"1", "1", "1", "-"}, VectorMessage},
    };
    for (const auto& c : cases) {
        ui::ScriptedUi ui;
        const bool accepted = CheckTrafoFactors(ui, c.factors);
        EXPECT_EQ(accepted, c.message == nullptr) << c.factors.fakX << c.factors.fakVecY;
        if (!c.message) {
            EXPECT_TRUE(ui.boxes.empty());
            continue;
        }
        // The checks below index boxes[0], so the test must stop here if no box was shown.
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(ui.boxes[0].title, "Ungültige Eingabe");
        EXPECT_EQ(ui.boxes[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(ui.boxes[0].buttons, ui::Buttons::Ok);
    }
}

TEST(TrafoFactors, CorrectingOneFactorBringsUpTheNext) {
    // One ui serves all five calls, so its boxes pile up in the order of the complaints. The last
    // call accepts and adds none, which leaves four.
    ui::ScriptedUi ui;
    TrafoFactorTexts factors{"0", "0", "0", "0"};
    EXPECT_FALSE(CheckTrafoFactors(ui, factors));
    factors.fakX = "2";
    EXPECT_FALSE(CheckTrafoFactors(ui, factors));
    factors.fakY = "2";
    EXPECT_FALSE(CheckTrafoFactors(ui, factors));
    factors.fakVecX = "2";
    EXPECT_FALSE(CheckTrafoFactors(ui, factors));
    factors.fakVecY = "2";
    EXPECT_TRUE(CheckTrafoFactors(ui, factors));
    ASSERT_EQ(ui.boxes.size(), 4u);
    EXPECT_EQ(ui.boxes[0].text, XMessage);
    EXPECT_EQ(ui.boxes[1].text, YMessage);
    EXPECT_EQ(ui.boxes[2].text, VectorMessage);
    EXPECT_EQ(ui.boxes[3].text, VectorMessage);
}

TEST(IntervalBounds, ReversedWhenTheLowerReadsGreater) {
    struct Case {
        const char *lower, *upper;
        bool reversed;
    };
    // The texts are compared as numbers, with unreadable ones as 0: "5" against "" is 5 > 0 and
    // reversed, "-" against "-1" is 0 > -1 and reversed. "1e1" is 10 and exceeds 9. Equal bounds,
    // such as "." and "", are in order.
    const Case cases[] = {
        {"0", "10", false},   {"5", "", true},   {"2.5", "-1", true}, {"3", "3", false},
        {"-10", "10", false}, {"-", "-1", true}, {".", "", false},    {"1e1", "9", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntervalBoundsReversed(c.lower, c.upper), c.reversed)
            << c.lower << " / " << c.upper;
}

TEST(ComponentText, ADecimalCommaCountsAsPoint) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops where the number ends, so the second comma in "1,5,3" leaves 1.5. Empty or
    // unreadable text gives 0.
    const Case cases[] = {{"1,5", 1.5}, {".5", 0.5},    {"-,25", -0.25},  {"", 0},
                          {"abc", 0},   {"1,5,3", 1.5}, {"15E-6", 15e-6}, {"-3", -3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReadComponentText(c.text), c.value) << c.text;
}

// Entry n of the list stands for the size 2n + 1: entry 7 is 15, entry 199 is 399, and the default
// size 5 is entry 2.
TEST(WindowSizes, OddWindowsFromOneTo399) {
    EXPECT_EQ(WindowSizeCount, 200);
    EXPECT_EQ(WindowSizeText(0), "1");
    EXPECT_EQ(WindowSizeText(DefaultWindowSizeEntry), "5");
    EXPECT_EQ(WindowSizeText(7), "15");
    EXPECT_EQ(WindowSizeText(199), "399");
}

TEST(FaultVectorEnabling, FollowsTheTickedCriteriaAndTheCompareVector) {
    using CV = CompareVector;
    struct Case {
        FaultVectorCriteria criteria;
        // own controls of abs dev, abs interval, dir dev, x, y; compare group; local, median,
        // user; and/or; ok
        FaultVectorEnabling expected;
    };
    // A ticked criterion enables its own controls and ok; and/or needs at least two. The compare
    // group needs an absolute or direction deviation, and within it only the chosen option's
    // controls become usable; AllMiddle has none of its own. With both deviations ticked and
    // UserVector chosen, the group, the user vector, and/or and ok are on.
    const Case cases[] = {
        {{}, {}},
        {{false, true, false, false, false, CV::LocalMiddle},
         {false, true, false, false, false, false, false, false, false, false, true}},
        {{true, false, false, false, false, CV::LocalMiddle},
         {true, false, false, false, false, true, true, false, false, false, true}},
        {{false, false, true, false, false, CV::Median},
         {false, false, true, false, false, true, false, true, false, false, true}},
        {{true, false, true, false, false, CV::UserVector},
         {true, false, true, false, false, true, false, false, true, true, true}},
        {{true, false, false, false, false, CV::AllMiddle},
         {true, false, false, false, false, true, false, false, false, false, true}},
        // an option chosen while no deviation is ticked leaves its controls unusable
        {{false, false, false, true, true, CV::UserVector},
         {false, false, false, true, true, false, false, false, false, true, true}},
        {{true, true, true, true, true, CV::LocalMiddle},
         {true, true, true, true, true, true, true, false, false, true, true}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FaultVectorEnabling e = EnablingFor(cases[i].criteria);
        const FaultVectorEnabling& x = cases[i].expected;
        // The rows have no names, so a failure is traced by its index.
        SCOPED_TRACE(i);
        EXPECT_EQ(e.absDeviation, x.absDeviation);
        EXPECT_EQ(e.absInterval, x.absInterval);
        EXPECT_EQ(e.dirDeviation, x.dirDeviation);
        EXPECT_EQ(e.xComp, x.xComp);
        EXPECT_EQ(e.yComp, x.yComp);
        EXPECT_EQ(e.compareGroup, x.compareGroup);
        EXPECT_EQ(e.localMiddle, x.localMiddle);
        EXPECT_EQ(e.median, x.median);
        EXPECT_EQ(e.userVector, x.userVector);
        EXPECT_EQ(e.logicalAndOr, x.logicalAndOr);
        EXPECT_EQ(e.ok, x.ok);
    }
}

TEST(FaultVectorEnabling, CountsTickedCriteria) {
    EXPECT_EQ(TickedCriteria({}), 0);
    // The chosen compare vector does not count as a criterion: three ticks give 3 whatever the
    // option.
    EXPECT_EQ(TickedCriteria({true, false, true, false, true, CompareVector::Median}), 3);
    EXPECT_EQ(TickedCriteria({true, true, true, true, true, CompareVector::AllMiddle}), 5);
}

} // namespace
} // namespace marovane
