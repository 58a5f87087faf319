/*
 * Runs the tree from which the user picks one macro command, and records how each showing ended.
 * The constructor builds the widgets, connects the signals and then fills the tree from
 * ChooserNodes, storing a key in each node. Clicks and keyboard moves only re-judge the OK button;
 * a double click, Enter or OK ends the showing as accepted. Cancel, Escape and the title bar all
 * end in cmdCancel_Click. After the showing the caller reads canceled_ and the selected key, which
 * stay valid because the tree outlives it.
 */
#include "editor/qt/frmChooseMacroEvent.h"

#include "editor/ChooserNodes.h"
#include "editor/qt/DialogWidgets.h"
#include "macro/EventText.h"
#include "ui/qt/QtText.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>

namespace marovane {

namespace {

// Item data role under which Form_Load stores a node's key and SelectedKey reads it back.
constexpr int KeyRole = Qt::UserRole;
// Indexes into imlTreeViewImages, so the constructor must list the icons in this order.
enum Picture { ClosedFolder = 0, OpenFolder = 1, Sheet = 2 };

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false); // Enter belongs to the tree
    return button;
}

// A null node is no command. The answer is reliable only once the tree is filled, since a menu
// whose children are still to come also has none.
bool IsCommand(const QTreeWidgetItem* node) {
    return node && node->childCount() == 0;
}

} // namespace

frmChooseMacroEvent::frmChooseMacroEvent(QWidget* parent) : QDialog(parent) {
    setObjectName("frmChooseMacroEvent");
    setWindowTitle(QString::fromUtf8("Marovane  -  Makro-Befehle"));
    setModal(true);
    imlTreeViewImages = {style()->standardIcon(QStyle::SP_DirClosedIcon),
                         style()->standardIcon(QStyle::SP_DirOpenIcon),
                         style()->standardIcon(QStyle::SP_FileIcon)};

    fraChooseMacroEvent =
        new QGroupBox(QString::fromUtf8("Zur Verfügung stehende Makro-Befehle"), this);
    fraChooseMacroEvent->setObjectName("fraChooseMacroEvent");
    tvwMacroEvents = new QTreeWidget(fraChooseMacroEvent);
    tvwMacroEvents->setObjectName("tvwMacroEvents");
    tvwMacroEvents->setHeaderHidden(true);
    tvwMacroEvents->setColumnCount(1);
    tvwMacroEvents->setSortingEnabled(false);
    tvwMacroEvents->setIconSize(QSize(16, 16));
    // The filter sees key presses before the tree does, which lets eventFilter claim Enter.
    tvwMacroEvents->installEventFilter(this);
    auto* frame = new QVBoxLayout(fraChooseMacroEvent);
    frame->addWidget(tvwMacroEvents);

    cmdOk = Button(this, "cmdOk", "&Ok");
    cmdCancel = Button(this, "cmdCancel", "&Abbrechen");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraChooseMacroEvent, 1);
    layout->addLayout(MakeButtonRow(cmdOk, cmdCancel));
    resize(380, 460);

    // SelectedKey needs a node that is both current and selected, so the OK button is judged again
    // once a click has settled both.
    connect(tvwMacroEvents, &QTreeWidget::itemClicked, this,
            [this] { tvwMacroEvents_NodeClick(); });
    // Selecting by keyboard keeps "&Ok" in step as well.
    connect(tvwMacroEvents, &QTreeWidget::currentItemChanged, this,
            [this] { tvwMacroEvents_NodeClick(); });
    connect(tvwMacroEvents, &QTreeWidget::itemDoubleClicked, this,
            [this] { tvwMacroEvents_DblClick(); });
    // "*" expands every node below, commands included: only menus change their picture.
    connect(tvwMacroEvents, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (!IsCommand(node)) node->setIcon(0, imlTreeViewImages[OpenFolder]);
    });
    connect(tvwMacroEvents, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        if (!IsCommand(node)) node->setIcon(0, imlTreeViewImages[ClosedFolder]);
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Runs last because it uses the tree, the icons and cmdOk.
    Form_Load();
}

void frmChooseMacroEvent::Form_Load() {
    std::map<std::int32_t, QTreeWidgetItem*> nodes;
    // Parents must come before their children: nodes.at throws std::out_of_range for a parent id
    // not yet seen. Parent 0 means a top-level menu or command.
    for (const ChooserNode& entry : ChooserNodes()) {
        QTreeWidgetItem* node = entry.parent == 0 ? new QTreeWidgetItem(tvwMacroEvents)
                                                  : new QTreeWidgetItem(nodes.at(entry.parent));
        node->setText(0, ui::ToQt(EventText(entry.id, false)));
        node->setData(0, KeyRole, ui::ToQt(ChooserKey(entry.id)));
        nodes[entry.id] = node;
    }
    // Needs a second pass, because whether a node is a command shows only after all children are
    // attached.
    for (const auto& [id, node] : nodes)
        node->setIcon(0, imlTreeViewImages[IsCommand(node) ? Sheet : ClosedFolder]);
    // Nothing is preselected, so OK starts disabled.
    tvwMacroEvents->setCurrentItem(nullptr);
    cmdOk->setEnabled(false);
}

// A node can be current without being selected, for instance after a deselection; that counts as
// no choice and gives an empty key.
QString frmChooseMacroEvent::SelectedKey() const {
    const QTreeWidgetItem* node = tvwMacroEvents->currentItem();
    return node && node->isSelected() ? node->data(0, KeyRole).toString() : QString();
}

void frmChooseMacroEvent::tvwMacroEvents_NodeClick() {
    cmdOk->setEnabled(!SelectedKey().isEmpty() && IsCommand(tvwMacroEvents->currentItem()));
}

void frmChooseMacroEvent::tvwMacroEvents_DblClick() {
    TakeSelectedCommand();
}

// Double clicks reach this for menus too, so the check is repeated here; on a menu the window
// stays open and canceled_ keeps its value.
void frmChooseMacroEvent::TakeSelectedCommand() {
    if (SelectedKey().isEmpty() || !IsCommand(tvwMacroEvents->currentItem())) return;
    canceled_ = false;
    done(Accepted);
}

// Needs no check of its own, as the button is enabled only while a command is selected. canceled_
// must be reset because the same window is shown again after an earlier Cancel.
void frmChooseMacroEvent::cmdOk_Click() {
    canceled_ = false;
    done(Accepted);
}

void frmChooseMacroEvent::cmdCancel_Click() {
    canceled_ = true;
    done(Rejected);
}

// Escape and the base closeEvent of a visible dialog both arrive here. cmdCancel_Click ends with
// done rather than reject, so the two do not call each other endlessly.
void frmChooseMacroEvent::reject() {
    cmdCancel_Click();
}

void frmChooseMacroEvent::closeEvent(QCloseEvent* event) {
    // Set before the base call, which ends the showing, so the flag is already there when the
    // caller looks.
    closedByTitleBar_ = true;
    QDialog::closeEvent(event); // ends the showing as Cancel
}

// tvwMacroEvents_KeyPress: Enter takes a command as the double click does; every other key,
// and Enter on a menu, is left to the tree.
bool frmChooseMacroEvent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tvwMacroEvents && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            IsCommand(tvwMacroEvents->currentItem()) && !SelectedKey().isEmpty()) {
            // Returning true afterwards keeps the tree from handling the same Enter as well.
            TakeSelectedCommand();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace marovane
