/*
 * Tests the window that offers macro commands as a tree of menus and commands, and the
 * QtParameterDialogs object that keeps this window between uses. Nodes are addressed by numeric
 * id, which Key turns into the text stored in a node; PlaceOf turns an id into a point in the
 * viewport, and Click and DoubleClick send mouse events there. Tests of mouse and keyboard input
 * show and activate the window first. The last test runs the window modally, with WhenModal
 * supplying the user's action before each call that opens it.
 */
#include "ModalDriver.h"
#include "editor/ChooserNodes.h"
#include "editor/qt/QtParameterDialogs.h"
#include "editor/qt/frmChooseMacroEvent.h"
#include "macro/EventText.h"
#include "tests/gui/WindowTestSupport.h"
#include "ui/ScriptedUi.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace marovane::test {
namespace {

QString Key(std::int32_t id) {
    return QString::fromStdString(ChooserKey(id));
}

// Key events and focus need an active window, hence the wait. The ASSERT leaves just this helper
// when it fails; the calling test goes on.
void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The node made visible (its menus expanded) and its place in the tree's viewport.
QPoint PlaceOf(frmChooseMacroEvent& chooser, std::int32_t id) {
    QTreeWidgetItem* node = test::ChooserItem(chooser, Key(id));
    EXPECT_NE(node, nullptr) << id;
    // A node inside a collapsed menu has no rectangle to click. The loop opens the menus above the
    // node but not the node itself, so a menu's own state is untouched.
    for (QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        p->setExpanded(true);
    // Scrolling comes first because visualItemRect is relative to the viewport at its current
    // scroll position.
    chooser.tvwMacroEvents->scrollToItem(node);
    return chooser.tvwMacroEvents->visualItemRect(node).center();
}

void Click(frmChooseMacroEvent& chooser, std::int32_t id) {
    QPoint at = PlaceOf(chooser, id);
    QTest::mouseClick(chooser.tvwMacroEvents->viewport(), Qt::LeftButton, {}, at);
}

void DoubleClick(frmChooseMacroEvent& chooser, std::int32_t id) {
    QPoint at = PlaceOf(chooser, id);
    QWidget* viewport = chooser.tvwMacroEvents->viewport();
    // The point is taken once, so both events hit the same spot. The plain click selects the node
    // before the double click arrives.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

bool SamePicture(const QIcon& a, const QIcon& b) {
    // Compares identity and not pixels: copies of one QIcon share a cache key, while the same
    // image loaded twice gives two keys.
    return a.cacheKey() == b.cacheKey();
}

TEST(Chooser, TreeHoldsAllFiftyThreeNodesInOrder) {
    frmChooseMacroEvent chooser;
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("Marovane  -  Makro-Befehle"));
    EXPECT_EQ(chooser.fraChooseMacroEvent->title(),
              QString::fromUtf8("Zur Verfügung stehende Makro-Befehle"));
    EXPECT_EQ(chooser.cmdOk->text(), "&Ok");
    EXPECT_EQ(chooser.cmdCancel->text(), "&Abbrechen");
    EXPECT_FALSE(chooser.cmdOk->isDefault());
    EXPECT_FALSE(chooser.cmdOk->isEnabled());
    EXPECT_FALSE(chooser.Canceled());

    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(chooser.tvwMacroEvents); *it; ++it)
        nodes.push_back(*it);
    auto table = ChooserNodes();
    // The iterator walks depth first with each parent before its children, so the table has to
    // list nodes in that order. Both sizes are asserted because the loop indexes table by the
    // position in nodes.
    ASSERT_EQ(nodes.size(), 53u);
    ASSERT_EQ(table.size(), 53u);
    int menus = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const QTreeWidgetItem* node = nodes[k];
        const ChooserNode& entry = table[k];
        EXPECT_EQ(node->data(0, Qt::UserRole).toString(), Key(entry.id)) << k;
        EXPECT_EQ(node->text(0), QString::fromStdString(EventText(entry.id, false))) << k;
        QString parent = node->parent() ? node->parent()->data(0, Qt::UserRole).toString() : "";
        EXPECT_EQ(parent, entry.parent ? Key(entry.parent) : QString()) << k;
        EXPECT_FALSE(node->isExpanded()) << k;
        // Having children is what makes a node a menu. Of the pictures, 0 is a closed menu, 1 an
        // open one and 2 a command.
        bool menu = node->childCount() > 0;
        menus += menu;
        EXPECT_TRUE(SamePicture(node->icon(0), chooser.imlTreeViewImages[menu ? 0 : 2])) << k;
    }
    EXPECT_EQ(menus, 12);

    // The loop compares with ChooserNodes(), so a wrong entry in that table could pass it; the
    // literals from here on pin some places independently.
    QStringList top;
    for (int i = 0; i < chooser.tvwMacroEvents->topLevelItemCount(); ++i)
        top << chooser.tvwMacroEvents->topLevelItem(i)->text(0);
    EXPECT_EQ(top, (QStringList{"Datei", "Buffer", "Bearbeiten", "Berechnungen", "Ansicht",
                                "Statistik"}));
    EXPECT_EQ(test::ChooserItem(chooser, Key(10002))
                  ->parent()
                  ->indexOfChild(test::ChooserItem(chooser, Key(10002))),
              0);
    EXPECT_EQ(test::ChooserItem(chooser, Key(40000))->child(3)->text(0), "Wirbelzentren suchen");
}

TEST(Chooser, OkOnlyOnACommandNode) {
    frmChooseMacroEvent chooser;
    ShowActive(chooser);
    // Menus and commands alternate, so the button must also go off again: 40103 turns it on and
    // 10000 turns it off.
    const std::pair<std::int32_t, bool> clicks[] = {
        {40100, false}, {40103, true}, {10000, false}, {60001, true}, {50100, false}};
    for (auto [id, enabled] : clicks) {
        Click(chooser, id);
        EXPECT_EQ(chooser.SelectedKey(), Key(id));
        EXPECT_EQ(chooser.cmdOk->isEnabled(), enabled) << id;
    }
    // A menu's picture follows its expansion.
    QTreeWidgetItem* filter = test::ChooserItem(chooser, Key(40100));
    filter->setExpanded(true);
    EXPECT_TRUE(SamePicture(filter->icon(0), chooser.imlTreeViewImages[1]));
    filter->setExpanded(false);
    EXPECT_TRUE(SamePicture(filter->icon(0), chooser.imlTreeViewImages[0]));
    EXPECT_TRUE(chooser.isVisible()); // a click takes nothing
}

TEST(Chooser, ExpandingAllChangesOnlyTheMenusPictures) {
    frmChooseMacroEvent chooser;
    ShowActive(chooser);
    QTreeWidget& tree = *chooser.tvwMacroEvents;
    // Asterisk expands everything below the current item, so it is pressed once for each top-level
    // node.
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        tree.setCurrentItem(tree.topLevelItem(i));
        QTest::keyClick(&tree, Qt::Key_Asterisk);
    }
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const QTreeWidgetItem* node = *it;
        const bool menu = node->childCount() > 0;
        if (menu) {
            EXPECT_TRUE(node->isExpanded()) << node->text(0).toStdString();
        }
        EXPECT_TRUE(SamePicture(node->icon(0), chooser.imlTreeViewImages[menu ? 1 : 2]))
            << node->text(0).toStdString();
    }
    // Collapsing all again leaves the commands' pictures alone as well.
    tree.collapseAll();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const bool menu = (*it)->childCount() > 0;
        EXPECT_TRUE(SamePicture((*it)->icon(0), chooser.imlTreeViewImages[menu ? 0 : 2]))
            << (*it)->text(0).toStdString();
    }
}

TEST(Chooser, DoubleClickTakesACommandButOnlyTogglesAMenu) {
    frmChooseMacroEvent chooser;
    ShowActive(chooser);
    QTreeWidgetItem* menu = test::ChooserItem(chooser, Key(40000));
    DoubleClick(chooser, 40000);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(menu->isExpanded());
    // 40000 is still open from the first double click; PlaceOf opens just its parents, so the
    // toggle closes it.
    DoubleClick(chooser, 40000);
    EXPECT_FALSE(menu->isExpanded());

    DoubleClick(chooser, 40001);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_FALSE(chooser.Canceled());
    EXPECT_EQ(chooser.SelectedKey(), Key(40001));
}

TEST(Chooser, EnterTakesACommandNotAMenu) {
    frmChooseMacroEvent chooser;
    ShowActive(chooser);
    chooser.tvwMacroEvents->setFocus();
    QTest::keyClick(chooser.tvwMacroEvents, Qt::Key_Return); // nothing selected yet
    EXPECT_TRUE(chooser.isVisible());
    Click(chooser, 50000);
    QTest::keyClick(chooser.tvwMacroEvents, Qt::Key_Return);
    EXPECT_TRUE(chooser.isVisible());
    Click(chooser, 50006);
    QTest::keyClick(chooser.tvwMacroEvents, Qt::Key_Return);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_FALSE(chooser.Canceled());
    EXPECT_EQ(chooser.SelectedKey(), Key(50006));
}

TEST(Chooser, EscapeCancelsAndKeepsTheSelection) {
    frmChooseMacroEvent chooser;
    ShowActive(chooser);
    Click(chooser, 40103);
    QTest::keyClick(chooser.tvwMacroEvents, Qt::Key_Escape);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(chooser.Canceled());
    // Escape and the title bar count as different ways out: as the last test shows,
    // QtParameterDialogs keeps the window after a cancel and drops it after the title bar.
    EXPECT_FALSE(chooser.ClosedByTitleBar());

    // The same window is shown again, so Ok also has to clear the Canceled state that Escape left.
    ShowActive(chooser);
    EXPECT_EQ(chooser.SelectedKey(), Key(40103));
    EXPECT_TRUE(chooser.cmdOk->isEnabled());
    QTest::mouseClick(chooser.cmdOk, Qt::LeftButton);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_FALSE(chooser.Canceled());
}

TEST(Chooser, KeptBetweenUsesAndBuiltAnewAfterTheTitleBar) {
    ui::ScriptedUi ui;
    QWidget parent;
    QtParameterDialogs dialogs(ui, &parent);

    // The action is set up first because ChooseMacroEvent does not return until the modal window
    // closes.
    WhenModal<frmChooseMacroEvent>([](frmChooseMacroEvent& c) { DoubleClick(c, 40001); });
    EXPECT_EQ(dialogs.ChooseMacroEvent(), "K40001");
    frmChooseMacroEvent* first = dialogs.chooser();
    ASSERT_NE(first, nullptr);

    // The steps build on each other: this window still holds the selection and the open menu from
    // the first use.
    WhenModal<frmChooseMacroEvent>([first](frmChooseMacroEvent& c) {
        EXPECT_EQ(&c, first);
        EXPECT_EQ(c.SelectedKey(), Key(40001));
        EXPECT_TRUE(test::ChooserItem(c, Key(40000))->isExpanded());
        EXPECT_TRUE(c.cmdOk->isEnabled());
        c.cmdOk->click(); // the same command again
    });
    EXPECT_EQ(dialogs.ChooseMacroEvent(), "K40001");

    WhenModal<frmChooseMacroEvent>([](frmChooseMacroEvent& c) { c.close(); });
    EXPECT_EQ(dialogs.ChooseMacroEvent(), std::nullopt);
    EXPECT_EQ(dialogs.chooser(), nullptr);

    // Tells the new window by its reset state and not by its address, which the allocator may hand
    // out again.
    WhenModal<frmChooseMacroEvent>([](frmChooseMacroEvent& c) {
        EXPECT_TRUE(c.SelectedKey().isEmpty());
        EXPECT_FALSE(test::ChooserItem(c, Key(40000))->isExpanded());
        EXPECT_FALSE(c.cmdOk->isEnabled());
        EXPECT_FALSE(c.Canceled());
        c.cmdCancel->click();
    });
    EXPECT_EQ(dialogs.ChooseMacroEvent(), std::nullopt);
    EXPECT_NE(dialogs.chooser(), nullptr);
    EXPECT_TRUE(ui.boxes.empty()); // the chooser shows no messages
}

} // namespace
} // namespace marovane::test
