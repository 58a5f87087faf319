/*
 * Shows a modal window that lists the entries of a collection and lets the user remove selected
 * ones. The CollectionViewer in viewer_ holds the state and does the work; the window passes it
 * the user's actions, then copies its lines, info text and button state into the widgets. A caller
 * must run load() first and show the window just when it returns true. The viewer can close itself
 * during a choice, listing or removal, so closed() is checked after each of them.
 */
#include "statistics/qt/frmShowCollection.h"

#include "ui/qt/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace marovane {

namespace {

// Decodes as UTF-8 because the German literals hold characters such as the "ß" in "Schließt".
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

frmShowCollection::frmShowCollection(Program& program, QWidget* parent)
    : QDialog(parent), viewer_(program) {
    setObjectName("frmShowCollection");
    setWindowTitle(Text("Marovane - Inhalt der Kollektion einsehen und bearbeiten"));
    // Keeps this dialog out of Qt's last-window rule, so that closing it does not end the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);

    lblInfo = new QLabel(Text("Liste der gesammelten Dateien:"), this);
    lblInfo->setObjectName("lblInfo");
    lstCollectedFiles = new QListWidget(this);
    lstCollectedFiles->setObjectName("lstCollectedFiles");
    lstCollectedFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstCollectedFiles->setToolTip(Text("Liste der in der Kollektion gesammelten Dateien. "
                                       "Ausgewählte Dateien können entfernt werden."));
    lblInfo->setBuddy(lstCollectedFiles);
    lblCollectionInfo = new QLabel(this);
    lblCollectionInfo->setObjectName("lblCollectionInfo");
    // By default a label guesses whether its text is markup; plain text shows the info literally.
    lblCollectionInfo->setTextFormat(Qt::PlainText);
    cmdDelete = new QPushButton(Text("&Entfernen"), this);
    cmdDelete->setObjectName("cmdDelete");
    cmdDelete->setToolTip(Text("Entfernt (in der Liste auf der linken Seite) ausgewählte "
                               "Dateien aus dieser Kollektion."));
    // Push buttons in a dialog are auto-default, so Enter on a focused "Entfernen" would remove
    // entries; this way Enter goes to cmdOk.
    cmdDelete->setAutoDefault(false);
    cmdOk = new QPushButton(Text("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setToolTip(Text("Schließt dieses Fenster und kehrt zum Hauptfenster zurück."));
    cmdOk->setDefault(true);
    connect(cmdDelete, &QPushButton::clicked, this, &frmShowCollection::cmdDelete_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmShowCollection::cmdOk_Click);

    auto* list = new QVBoxLayout;
    list->addWidget(lblInfo);
    list->addWidget(lstCollectedFiles, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(lblCollectionInfo);
    side->addStretch();
    side->addWidget(cmdDelete);
    side->addWidget(cmdOk);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addLayout(side);
    resize(760, 420);
}

bool frmShowCollection::load(const std::string& directoryPath) {
    viewer_.ChooseCollection(directoryPath);
    if (viewer_.closed()) return false;
    FillListBox();
    return !viewer_.closed();
}

// The first resize arrives before the window shows; the listing of load() stands for it.
void frmShowCollection::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (isVisible() && !viewer_.closed()) FillListBox();
}

void frmShowCollection::FillListBox() {
    viewer_.FillListBox();
    showViewerState();
}

void frmShowCollection::cmdDelete_Click() {
    // One flag per row, in list order: three rows with the second selected give false, true,
    // false. This relies on showViewerState() adding one row per viewer line.
    std::vector<bool> selected(std::size_t(lstCollectedFiles->count()), false);
    for (int line = 0; line < lstCollectedFiles->count(); ++line)
        selected[std::size_t(line)] = lstCollectedFiles->item(line)->isSelected();
    int listings = viewer_.listings();
    viewer_.cmdDelete_Click(selected);
    // A changed count means that the viewer listed anew; otherwise the rows and the selection stay
    // as they are.
    if (viewer_.closed() || viewer_.listings() != listings) showViewerState();
}

void frmShowCollection::cmdOk_Click() {
    accept();
}

void frmShowCollection::showViewerState() {
    if (viewer_.closed()) {
        // While hidden there is no exec() to end, and load() reports the closing by returning
        // false.
        if (isVisible()) reject();
        return;
    }
    lstCollectedFiles->clear();
    for (const std::string& line : viewer_.lines())
        lstCollectedFiles->addItem(ui::ToQt(line));
    lblCollectionInfo->setText(ui::ToQt(viewer_.collectionInfo()));
    cmdDelete->setEnabled(viewer_.deleteEnabled());
}

void ShowCollectionViewer(Program& program, QWidget* parent, const std::string& directoryPath) {
    frmShowCollection viewer(program, parent);
    if (viewer.load(directoryPath)) viewer.exec();
}

} // namespace marovane
