// The macro editor as the user meets it: the main window's buttons, the chooser and the real
// parameter dialogs.
#include "ModalDriver.h"
#include "editor/qt/frmChooseMacroEvent.h"
#include "editor/qt/frmEditVector.h"
#include "editor/qt/frmFaultVectors.h"
#include "editor/qt/frmMirrorOptions.h"
#include "editor/qt/frmXYTrafo.h"
#include "fields/Program.h"
#include "macro/EventText.h"
#include "macro/qt/MacroListView.h"
#include "macro/qt/frmMain.h"
#include "tests/gui/WindowTestSupport.h"
#include "ui/ScriptedUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace marovane::test {
namespace {

using Values = std::vector<std::pair<std::string, MacroValue>>;

// Members are built in the order ui, program, window and destroyed in reverse, because program
// takes ui and window takes program. Message boxes end up in `ui.boxes` and do not open as real
// windows, so a test can read them after the click.
class MacroEditorWindows : public testing::Test {
  protected:
    // Clicks and focus checks need an active window. If it does not become active in time, the
    // fatal failure here makes gtest skip the test body.
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Puts a command straight into the macro, past chooser and dialog, so a test can start from
    // value types the editor would not write itself, such as int32 check states. The macro shares
    // the returned event: an edit shows through this pointer.
    MacroEventPtr seed(std::int32_t id, const Values& values = {}) {
        auto event = std::make_shared<MacroEvent>();
        event->add(EventIdKey, id);
        for (const auto& [key, value] : values)
            event->add(key, value);
        program.macro.append(event);
        return event;
    }
    // Positions count from 1, while selectedLine and the rows of lstMacroList count from 0: the
    // command at position 2 is item(1).
    const MacroEvent& record(int position) { return *program.macro.at(position); }
    int selected() { return program.macro.lines().selectedLine(); }
    std::vector<std::int32_t> ids() {
        std::vector<std::int32_t> result;
        for (int p = 1; p <= program.macro.count(); ++p)
            result.push_back(EventIdOf(record(p)));
        return result;
    }
    // Picks the command in the chooser as the user does: its menus opened, a click, "&Ok".
    static void Pick(std::int32_t id) {
        // This only starts a timer, so Pick has to come before the click that opens the chooser.
        // The lambda runs later from the chooser's own event loop, when Pick has long returned,
        // and therefore holds id by value.
        WhenModal<frmChooseMacroEvent>([id](frmChooseMacroEvent& chooser) {
            QTreeWidgetItem* node = test::ChooserItem(chooser, QString("K%1").arg(id));
            ASSERT_NE(node, nullptr);
            // An item under a collapsed parent has no visible rectangle, so its ancestors are
            // opened before its place is asked for.
            for (QTreeWidgetItem* p = node->parent(); p; p = p->parent())
                p->setExpanded(true);
            QRect place = chooser.tvwMacroEvents->visualItemRect(node);
            QTest::mouseClick(chooser.tvwMacroEvents->viewport(), Qt::LeftButton, {},
                              place.center());
            // A failed assertion leaves just this lambda. WhenModal then rejects the chooser that
            // is still open, and the button handler can go on.
            ASSERT_TRUE(chooser.cmdOk->isEnabled());
            chooser.cmdOk->click();
        });
    }

    ui::ScriptedUi ui;
    Program program{ui};
    frmMain window{program, ""};
};

// Checks the stored type along with the value. If the variant holds something else, the failure is
// recorded and T{} returned, so std::get does not throw and the caller's comparison still runs,
// against 0 for a number.
template <class T> T ValueOf(const MacroEvent& event, const char* key) {
    const MacroValue& value = event.value(key);
    EXPECT_TRUE(std::holds_alternative<T>(value)) << key << " has another value type";
    return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
}

TEST_F(MacroEditorWindows, TheFiveButtonsAreUsable) {
    for (QPushButton* button : {window.cmdNewMacroEvent, window.cmdEditMacroEvent,
                                window.cmdDeleteMacroEvent, window.cmdMoveUp, window.cmdMoveDown})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

TEST_F(MacroEditorWindows, MirrorCommandFromTheTreeAndItsDialog) {
    seed(20001);
    Pick(30002);
    // Two drivers now wait side by side. While the chooser is up, this one finds a window of
    // another type, gets null from the cast and tries again 10 ms later, up to 300 times.
    WhenModal<frmMirrorOptions>([](frmMirrorOptions& d) {
        EXPECT_TRUE(d.chkPosX->isChecked()); // designed state
        EXPECT_FALSE(d.chkPosY->isChecked());
        d.chkPosY->click();
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    window.cmdNewMacroEvent->click();
    ASSERT_EQ(ids(), (std::vector<std::int32_t>{20001, 30002}));
    // The editor stores a new command's id as double, while seed stores int32. EventIdOf reads
    // both, as the list of ids above shows.
    EXPECT_EQ(ValueOf<double>(record(2), "EventId"), 30002.0);
    EXPECT_EQ(ValueOf<std::int16_t>(record(2), "ChkPosX"), 1);
    EXPECT_EQ(ValueOf<std::int16_t>(record(2), "ChkPosY"), 1);
    EXPECT_EQ(window.lstMacroList->count(), 2);
    EXPECT_EQ(window.lstMacroList->item(1)->text(), QString::fromStdString(EventText(30002, true)));
    EXPECT_EQ(selected(), -1);
}

TEST_F(MacroEditorWindows, NewFaultVectorSearchUsesWindowsOfFive) {
    Pick(30001);
    WhenModal<frmFaultVectors>([](frmFaultVectors& d) {
        // Entry i of these lists is the size 2i + 1, so the shown 5 is index 2. The event stores
        // the index, which is why 2 is expected for these keys below.
        for (QComboBox* list : {d.cboLocalMiddleX, d.cboLocalMiddleY, d.cboMedianX, d.cboMedianY}) {
            EXPECT_EQ(list->count(), 200);
            EXPECT_EQ(list->currentText(), "5");
        }
        // OK is disabled until a criterion is ticked. Without this click the dialog would stay
        // open, WhenModal would reject it, and no event would be made.
        d.chkAbsInterval->click();
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    window.cmdNewMacroEvent->click();
    ASSERT_EQ(program.macro.count(), 1);
    const MacroEvent& made = record(1);
    // The total catches a surplus or missing key that the checks below do not name.
    EXPECT_EQ(made.entries().size(), 25u);
    for (const char* key : {"CboLocalMiddleX", "CboLocalMiddleY", "CboMedianX", "CboMedianY"})
        EXPECT_EQ(ValueOf<std::int16_t>(made, key), 2) << key;
    EXPECT_EQ(ValueOf<std::int16_t>(made, "ChkAbsInterval"), 1);
    EXPECT_EQ(ValueOf<std::int16_t>(made, "ChkAbsDeviation"), 0);
    EXPECT_EQ(ValueOf<bool>(made, "OptAbsIntOut"), true);
    EXPECT_EQ(ValueOf<std::string>(made, "TxtAbsIntMax"), "10");
    EXPECT_EQ(ValueOf<std::int16_t>(made, "CompareVectorType"), 1);
    EXPECT_EQ(ValueOf<bool>(made, "LogicalOr"), true);
}

TEST_F(MacroEditorWindows, EditingShowsStoredFaultVectorsAndCancelKeepsThem) {
    MacroEventPtr event = seed(30001, {{"ChkAbsInterval", std::int32_t{1}},
                                       {"OptAbsIntOut", false},
                                       {"ChkAbsDeviation", std::int32_t{1}},
                                       {"CompareVectorType", std::int32_t{2}},
                                       {"CboMedianX", std::int32_t{7}}});
    // Plain auto makes a copy, so a change to the event during the dialog would show up in the
    // comparison after Cancel.
    const auto before = event->entries();
    program.macro.lines().setSelectedLine(0);
    WhenModal<frmFaultVectors>([](frmFaultVectors& d) {
        EXPECT_TRUE(d.optAllMiddle->isChecked());
        EXPECT_FALSE(d.optAbsIntOut->isChecked()); // neither of the pair
        EXPECT_FALSE(d.optAbsIntIn->isChecked());
        // The stored value is an index: 2 * 7 + 1 = 15. It was seeded as int32, though new events
        // hold int16, and the dialog takes it all the same.
        EXPECT_EQ(d.cboMedianX->currentText(), "15");
        EXPECT_TRUE(d.txtAbsIntMin->isEnabled()); // the dialog followed the presets
        d.findChild<QPushButton*>("cmdCancel")->click();
    });
    window.cmdEditMacroEvent->click();
    EXPECT_EQ(event->entries(), before);
    // Cancel leaves the line selected, whereas an accepted edit clears the selection, as the
    // transformation test shows.
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(window.lstMacroList->item(0)->isSelected());
}

TEST_F(MacroEditorWindows, OkKeepsAStoredDeviationLongerThanCanBeTyped) {
    // Both deviations have four digits, one more than the boxes take from the keyboard. A limit
    // set through QLineEdit::maxLength would cut them to 100 and 360 on setText, and OK would
    // store the loss.
    MacroEventPtr event = seed(30001, {{"ChkAbsDeviation", std::int32_t{1}},
                                       {"TxtAbsDeviation", std::string("1000")},
                                       {"TxtDirDeviation", std::string("3600")}});
    program.macro.lines().setSelectedLine(0);
    WhenModal<frmFaultVectors>([](frmFaultVectors& d) {
        EXPECT_EQ(d.txtAbsDeviation->text(), "1000");
        EXPECT_EQ(d.txtDirDeviation->text(), "3600");
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    window.cmdEditMacroEvent->click();
    EXPECT_EQ(ValueOf<std::string>(record(1), "TxtAbsDeviation"), "1000");
    EXPECT_EQ(ValueOf<std::string>(record(1), "TxtDirDeviation"), "3600");
}

TEST_F(MacroEditorWindows, EditingTheTransformationKeepsTheStoredVectorFactors) {
    MacroEventPtr event = seed(30003, {{"TxtFakX", std::string("2")},
                                       {"TxtDeltaX", std::string("0")},
                                       {"TxtFakY", std::string("3")},
                                       {"TxtDeltaY", std::string("1")},
                                       {"TxtFakVecX", std::string("5")},
                                       {"TxtFakVecY", std::string("6")}});
    program.macro.lines().setSelectedLine(0);
    WhenModal<frmXYTrafo>([](frmXYTrafo& d) {
        EXPECT_EQ(d.txtFakX->text(), "2");
        // Setting txtFakX also copies its text into txtFakVecX, so the editor must fill the vector
        // factors after the coordinate factors. In the other order this box would show 2 and the
        // next one 3.
        EXPECT_EQ(d.txtFakVecX->text(), "5");
        EXPECT_EQ(d.txtFakVecY->text(), "6");
        d.txtDeltaY->setText("-4");
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    window.cmdEditMacroEvent->click();
    EXPECT_EQ(ValueOf<std::string>(*event, "TxtFakVecX"), "5");
    EXPECT_EQ(ValueOf<std::string>(*event, "TxtDeltaY"), "-4");
    EXPECT_EQ(selected(), -1);
}

TEST_F(MacroEditorWindows, ConstantVectorDialogGetsItsCaptionAndStoredValues) {
    MacroEventPtr event = seed(40202, {{"XComp", 0.5}, {"YComp", std::int32_t{-2}}});
    program.macro.lines().setSelectedLine(0);
    WhenModal<frmEditVector>([](frmEditVector& d) {
        EXPECT_EQ(d.windowTitle(), "Zu subtrahierender Vektor");
        // Numbers below one are shown without the leading zero, so 0.5 becomes ".5".
        EXPECT_EQ(d.txtXComp->text(), ".5");
        EXPECT_EQ(d.txtYComp->text(), "-2");
        d.txtXComp->setText("1,5");
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    window.cmdEditMacroEvent->click();
    EXPECT_EQ(ValueOf<double>(*event, "XComp"), 1.5);
    // The component was seeded as int32 and comes back as double: OK rewrites both components,
    // even the one the user did not touch.
    EXPECT_EQ(ValueOf<double>(*event, "YComp"), -2);
}

TEST_F(MacroEditorWindows, MoveDeleteAndRightClick) {
    seed(20001);
    seed(40101);
    seed(40001);
    program.macro.lines().setSelectedLine(0);
    QTest::mouseClick(window.cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{40101, 20001, 40001}));
    EXPECT_EQ(window.lstMacroList->item(1)->text(),
              QString::fromUtf8("Aktuelles Vektorfeld in Buffer kopieren"));
    EXPECT_TRUE(window.lstMacroList->item(1)->isSelected());
    QTest::mouseClick(window.cmdMoveUp, Qt::LeftButton);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{20001, 40101, 40001}));
    EXPECT_EQ(selected(), 0);

    QTest::mouseClick(window.cmdDeleteMacroEvent, Qt::LeftButton);
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{40101, 40001}));
    EXPECT_EQ(window.lstMacroList->count(), 2);
    EXPECT_EQ(selected(), -1);

    QListWidget& list = *window.lstMacroList;
    QPoint line = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(selected(), 1);
    // The right button hits the line that the left button has just selected, and still the
    // selection is cleared and the focus goes to the start button.
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, line);
    EXPECT_EQ(selected(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_TRUE(window.cmdOk->hasFocus());
}

TEST_F(MacroEditorWindows, EditWithoutParametersSaysSo) {
    seed(20001);
    program.macro.lines().setSelectedLine(0);
    window.cmdEditMacroEvent->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              "Dieser Makro-Befehl hat keine Parameter, die bearbeitet werden könnten!");
    // The refusal drops the selection too, unlike a cancelled parameter dialog.
    EXPECT_EQ(selected(), -1);
}

} // namespace
} // namespace marovane::test
