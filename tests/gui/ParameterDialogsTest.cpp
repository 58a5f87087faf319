/*
 * Exercises the five parameter dialogs one by one, without the main window. A table of factories
 * drives the tests for what they share: caption, help, fixed size, and the ways to end as OK or
 * Cancel. After that each dialog has its own tests for designed state, tab order, typing filters,
 * enabling rules and the checks OK makes. Dialogs are created fresh for each case and shown
 * modeless, so the test keeps control; keys go in through the helpers below, which first need an
 * active window. Values set from code skip the typing filters, as a caller's presets do.
 */
#include "editor/qt/DialogWidgets.h"
#include "editor/qt/TextBox.h"
#include "editor/qt/frmEditVector.h"
#include "editor/qt/frmFaultVectors.h"
#include "editor/qt/frmMirrorOptions.h"
#include "editor/qt/frmPrefixPostfix.h"
#include "editor/qt/frmXYTrafo.h"
#include "ui/ScriptedUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace marovane {
namespace {

// Searches the whole tree below the parent. A missing name, or a control of another class than T,
// is recorded as a failure and gives null; the test itself goes on.
template <class T = QWidget> T* Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    if (!child) ADD_FAILURE() << "no control " << name;
    return child;
}

// Picks the text by widget class. QAbstractButton covers push buttons, check boxes and radio
// buttons at once. For other classes, and for a control that Child did not find, the result is an
// empty string.
QString Text(const QWidget& parent, const char* name) {
    QWidget* w = Child(parent, name);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) return frame->title();
    return {};
}

// Shows the dialog modeless and active, so that focus moves as the user meets it.
void ShowActive(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // ASSERT in a helper returns from the helper and not from the test that called it, so after a
    // failure here the test goes on with an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Types the characters as key strokes; those without a key of their own come as text only.
void Type(QWidget& widget, const QString& keys) {
    for (QChar c : keys) {
        if (c.unicode() < 128) {
            // QTest works out the key code from the character itself, which it can do for ASCII;
            // umlauts and the like take the other branch.
            QTest::keyClick(&widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, &widget, Qt::Key_unknown, QString(c), {});
            QTest::sendKeyEvent(QTest::Release, &widget, Qt::Key_unknown, QString(c), {});
        }
    }
}

// The box gets the focus (its text is selected), then the keys are typed.
void TypeInto(QLineEdit& box, const QString& keys) {
    // The reason matters: QLineEdit selects its whole text when focus arrives by Tab, so the first
    // accepted key replaces the old content. With the default reason the keys would be added to
    // it.
    box.setFocus(Qt::TabFocusReason);
    Type(box, keys);
}

// The controls that take the focus by Tab, in their order, starting at `first`.
QStringList TabOrder(QWidget* first) {
    QStringList names;
    QWidget* w = first;
    // The focus chain is a ring, so the walk ends when it is back at `first`. The test stands at
    // the end of the loop because `first` itself must be listed too.
    do {
        // Looks at the focus policy and not at isEnabled, so disabled controls are listed as well.
        // That is why the fault vector dialog can show its full order while most criteria are off.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return names;
}

// The named controls that can be used (or are shown enabled), frames aside.
std::set<QString> EnabledControls(const QWidget& dialog) {
    std::set<QString> names;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Plain frames are found by comparing the exact class. A qobject_cast to QFrame would also
        // match QLabel, which derives from it, and the labels would vanish from the result.
        const bool frame =
            qobject_cast<QGroupBox*>(w) || w->metaObject() == &QFrame::staticMetaObject;
        const QString name = w->objectName();
        // Qt gives the inner parts of its widgets names that begin with "qt_", so these are left
        // out. isEnabled also counts the parents: a control in a disabled frame is not listed.
        if (!frame && !name.isEmpty() && !name.startsWith("qt_") && w->isEnabled())
            names.insert(name);
    }
    return names;
}

// ---- What all five dialogs share ------------------------------------------------------------

struct DialogCase {
    // Labels the failures of a row, and tells the one dialog apart whose OK starts out disabled.
    const char* name;
    // Returns a new dialog that the caller owns and puts into a unique_ptr at once. The ui passed
    // in is kept for frmXYTrafo, so it must outlive the dialog.
    std::function<ParameterDialog*(ui::Ui&)> make;
    const char* caption;
    int helpContext;
};

// The three tests that follow loop over this table, so a dialog added here is checked for buttons,
// help, and its ways to end as well.
const DialogCase Dialogs[] = {
    {"frmPrefixPostfix", [](ui::Ui&) { return new frmPrefixPostfix; },
     "Marovane  -  Pre- und Postfix für Datei", 30},
    {"frmFaultVectors", [](ui::Ui&) { return new frmFaultVectors; }, "Fehlerhafte Vektoren suchen",
     2060},
    {"frmXYTrafo", [](ui::Ui& ui) { return new frmXYTrafo(ui); }, "Koordinatentransformation",
     2100},
    {"frmEditVector", [](ui::Ui&) { return new frmEditVector; }, "Vektor bearbeiten", 5010},
    {"frmMirrorOptions", [](ui::Ui&) { return new frmMirrorOptions; }, "Spiegeln - Optionen", 2090},
};

TEST(ParameterDialogs, WindowButtonsAndHelp) {
    for (const auto& c : Dialogs) {
        SCOPED_TRACE(c.name);
        // Declared before the dialog, and so destroyed after it, since a dialog may hold a
        // reference to it.
        ui::ScriptedUi ui;
        std::unique_ptr<ParameterDialog> dialog(c.make(ui));
        EXPECT_EQ(dialog->windowTitle(), QString(c.caption));
        EXPECT_EQ(dialog->helpContextId(), c.helpContext);
        // A dialog counts as cancelled from the moment it is made, and an accepted OK is what
        // changes that. A caller can therefore ask Canceled() however the dialog ended.
        EXPECT_TRUE(dialog->Canceled());
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        auto* ok = Child<QPushButton>(*dialog, "cmdOk");
        auto* cancel = Child<QPushButton>(*dialog, "cmdCancel");
        // Stops here if a button is missing, because both pointers are dereferenced from now on.
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->text(), "&Ok");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(cancel->text(), "&Abbrechen");
        // The layout places the buttons when the dialog is shown, so positions and sizes are
        // compared after this.
        dialog->show();
        EXPECT_LT(ok->x(), cancel->x()) << "OK left, Cancel right";
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
        int asked = 0;
        dialog->setHelpHandler([&](int context) { asked = context; });
        // F1 goes to the dialog itself, which passes its context number to the handler. Asking for
        // help must leave the dialog open.
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        EXPECT_EQ(asked, c.helpContext);
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST(ParameterDialogs, CancelEscAndTheTitleBarEndAsCancel) {
    const std::function<void(ParameterDialog&)> ends[] = {
        [](ParameterDialog& d) { Child<QPushButton>(d, "cmdCancel")->click(); },
        [](ParameterDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](ParameterDialog& d) { d.close(); },
    };
    for (const auto& c : Dialogs) {
        // Five dialogs times three endings give fifteen runs, each with a new dialog, so that no
        // ending sees the state another one left.
        for (const auto& end : ends) {
            SCOPED_TRACE(c.name);
            ui::ScriptedUi ui;
            std::unique_ptr<ParameterDialog> dialog(c.make(ui));
            dialog->show();
            end(*dialog);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(dialog->Canceled());
        }
    }
}

TEST(ParameterDialogs, OkWithTheDesignedStateIsAcceptedExceptForFaultVectors) {
    for (const auto& c : Dialogs) {
        SCOPED_TRACE(c.name);
        ui::ScriptedUi ui;
        std::unique_ptr<ParameterDialog> dialog(c.make(ui));
        dialog->show();
        // click() on a disabled button does nothing. The fault vector dialog therefore stays
        // visible and cancelled, and the others close as accepted.
        Child<QPushButton>(*dialog, "cmdOk")->click();
        const bool faultVectors = std::string(c.name) == "frmFaultVectors";
        EXPECT_EQ(dialog->Canceled(), faultVectors) << "no criterion: OK is disabled";
        EXPECT_EQ(dialog->isVisible(), faultVectors);
        // The coordinate dialog complains about zero factors, but its designed factors are 1, so
        // none of the dialogs has a reason for a message.
        EXPECT_TRUE(ui.boxes.empty());
    }
}

// ---- frmPrefixPostfix -----------------------------------------------------------------------

TEST(PrefixPostfixDialog, DesignedState) {
    frmPrefixPostfix dialog;
    EXPECT_TRUE(Text(dialog, "lblInfo1").startsWith("Sie können dem Originaldateinamen"));
    EXPECT_TRUE(Text(dialog, "lblInfo1")
                    .endsWith("Geben Sie dazu einfach den Pfad ein und schließen Sie ihn mit "
                              "einem \"\\\" ab."));
    EXPECT_EQ(Text(dialog, "lblInfo2"), "Der neue Dateiname wird folgendermaßen zusammengestellt:");
    EXPECT_EQ(Text(dialog, "lblInfo3"), "Verzeichnis der Originaldatei   +   Prefix   +   "
                                        "Originaldateiname   +   Postfix   +   Dateiendung");
    EXPECT_TRUE(Child(dialog, "lblInfo3")->font().bold());
    EXPECT_TRUE(Child(dialog, "lblInfo3")->font().italic());
    EXPECT_EQ(Text(dialog, "lblPrefix"), "Prefix:");
    EXPECT_EQ(Text(dialog, "lblPostfix"), "Postfix:");
    EXPECT_TRUE(Child(dialog, "lblPrefix")->font().bold());
    EXPECT_EQ(Text(dialog, "lblInfo4"),
              "WARNUNG:  Unter dem so zusammengesetzten Dateinamen bereits existierende Dateien, "
              "werden ohne Hinweis oder vorherige Frage ÜBERSCHRIEBEN!");
    EXPECT_TRUE(Child(dialog, "cmdOk")->font().bold());
    EXPECT_TRUE(Child(dialog, "cmdCancel")->font().bold());
    EXPECT_EQ(Text(dialog, "txtPrefix"), "");
    EXPECT_EQ(Text(dialog, "txtPostfix"), "");
    EXPECT_EQ(dialog.txtPrefix->maxLength(), 32767) << "no length limit of its own";
    EXPECT_EQ(TabOrder(dialog.txtPrefix),
              QStringList({"txtPrefix", "txtPostfix", "cmdOk", "cmdCancel"}));
}

TEST(PrefixPostfixDialog, TypedCharactersAreFiltered) {
    struct Case {
        const char* box;
        const char* preset;
        const char* keys;
        const char* text;
    };
    // A typed backslash turns into a slash, and a slash is refused at the start and right after
    // another one: \a\\b leaves a/b. With ../x both points are refused, the slash then stands at
    // the start and is refused too, and x remains. The postfix takes no slashes at all, so a/b\c
    // becomes abc.
    const Case cases[] = {
        {"txtPrefix", "", "a\\b\\", "a/b/"},
        {"txtPrefix", "", "a/b/", "a/b/"},
        {"txtPrefix", "", "\\a\\\\b", "a/b"},
        {"txtPrefix", "", "../x", "x"},
        {"txtPrefix", "", "a?b:c<d>e|f*g\"h", "abcdefgh"},
        {"txtPrefix", "VF of ", "\\", "VF of "}, // the whole text is selected on focus
        {"txtPrefix", "VF of ", "SW of ", "SW of "},
        {"txtPostfix", "", "_v1.2", "_v12"},
        {"txtPostfix", "", "a/b\\c", "abc"},
        {"txtPostfix", "", "äöü ß", "äöü ß"},
    };
    for (const auto& c : cases) {
        frmPrefixPostfix dialog;
        auto* box = Child<QLineEdit>(dialog, c.box);
        box->setText(c.preset); // as the caller presets it, before showing
        ShowActive(dialog);
        TypeInto(*box, QString::fromUtf8(c.keys));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text)) << c.box << " " << c.keys;
    }
}

TEST(PrefixPostfixDialog, PastedTextIsNotFiltered) {
    frmPrefixPostfix dialog;
    ShowActive(dialog);
    // Two points, a backslash and a closing slash: typing would change or refuse these, but the
    // filter works on typed characters and the text pasted with Ctrl+V arrives as it is.
    QApplication::clipboard()->setText("..\\a.b/");
    dialog.txtPostfix->setFocus();
    QTest::keyClick(dialog.txtPostfix, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.txtPostfix->text(), "..\\a.b/");
}

TEST(PrefixPostfixDialog, EnterInATextBoxIsOkAndKeepsTheTexts) {
    frmPrefixPostfix dialog;
    dialog.txtPrefix->setText("VOR of ");
    ShowActive(dialog);
    TypeInto(*dialog.txtPostfix, "_neu");
    // Return in a text box triggers the default button, here cmdOk. The blank at the end of "VOR
    // of " must come through, as it separates the prefix from the file name.
    QTest::keyClick(dialog.txtPostfix, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Canceled());
    EXPECT_EQ(dialog.txtPrefix->text(), "VOR of ") << "not trimmed";
    EXPECT_EQ(dialog.txtPostfix->text(), "_neu");
}

TEST(PrefixPostfixDialog, EveryUseStartsFromTheDesignedState) {
    {
        // The first dialog is accepted and destroyed before the second is made. If the texts or
        // the result lived on in static data, the second would begin with "SW of " or as accepted.
        frmPrefixPostfix first;
        first.txtPrefix->setText("SW of ");
        first.show();
        Child<QPushButton>(first, "cmdOk")->click();
    }
    frmPrefixPostfix second;
    EXPECT_TRUE(second.Canceled());
    EXPECT_EQ(second.txtPrefix->text(), "");
}

// ---- frmFaultVectors ------------------------------------------------------------------------

TEST(FaultVectorsDialog, DesignedTexts) {
    frmFaultVectors dialog;
    const std::pair<const char*, const char*> texts[] = {
        {"lblTitle", "Vektoren fehlerhaft, wenn:"},
        {"fraAbs", "Betrag"},
        {"fraDirection", "Richtung"},
        {"fraComponents", "Komponenten"},
        {"fraCompareWith", "Vergleichsvektor"},
        {"fraLogicalAndOr", "Logische Verknüpfung"},
        {"chkAbsDeviation", "Abweichung vom Betrag"},
        {"Label1", "des Vergleichsvektors"},
        {"Label2", ">"},
        {"txtAbsDeviation", "30"},
        {"Label3", "%"},
        {"chkAbsInterval", "Betrag des Vektors"},
        {"optAbsIntOut", "außerhalb   /"},
        {"optAbsIntIn", "innerhalb"},
        {"Label4", "des Intervalls"},
        {"txtAbsIntMin", "0"},
        {"Label5", "bis"},
        {"txtAbsIntMax", "10"},
        {"chkDirDeviation", "Abweichung von der Richtung"},
        {"Label10", "des Vergleichsvektors"},
        {"Label11", ">"},
        {"txtDirDeviation", "10"},
        {"Label12", "°"},
        {"chkXComp", "x-Komponente"},
        {"optXCompIntOut", "außerhalb   /"},
        {"optXCompIntIn", "innerhalb"},
        {"Label6", "des Intervalls"},
        {"txtXCompIntMin", "-10"},
        {"Label7", "bis"},
        {"txtXCompIntMax", "10"},
        {"chkYComp", "y-Komponente"},
        {"optYCompIntOut", "außerhalb   /"},
        {"optYCompIntIn", "innerhalb"},
        {"Label8", "des Intervalls"},
        {"txtYCompIntMin", "-10"},
        {"Label9", "bis"},
        {"txtYCompIntMax", "10"},
        {"optLocalMiddle", "Lokaler Mittelwert"},
        {"Label13", "x"},
        {"optAllMiddle", "Gesamtmittelwert"},
        {"optMedian", "Median   (nach Betrag)"},
        {"Label14", "x"},
        {"optUserVector", "Benutzerdefiniert"},
        {"Label15", "x ="},
        {"txtUserVectorX", "0"},
        {"Label16", "y ="},
        {"txtUserVectorY", "0"},
        {"optLogicalOr", "Oder"},
        {"optLogicalAnd", "Und"},
    };
    // Text reads labels, boxes, buttons and frame titles alike, so one table can cover the whole
    // dialog.
    for (const auto& [name, text] : texts)
        EXPECT_EQ(Text(dialog, name), QString(text)) << name;
    EXPECT_TRUE(Child(dialog, "lblTitle")->font().italic());
    EXPECT_GT(Child(dialog, "lblTitle")->font().pointSizeF(), dialog.font().pointSizeF());
    for (const char* frame :
         {"fraAbs", "fraDirection", "fraComponents", "fraCompareWith", "fraLogicalAndOr"}) {
        EXPECT_TRUE(Child(dialog, frame)->font().bold()) << frame;
    }
    // A child widget takes over its parent's font, so the controls inside the bold frames need a
    // font of their own to stay plain.
    EXPECT_FALSE(dialog.chkAbsDeviation->font().bold());
    EXPECT_FALSE(dialog.optAbsIntOut->font().bold());
    // The limit belongs to TextBox and is not QLineEdit's maxLength, which would also cut texts
    // set from code. The stored-value test further down depends on that difference.
    for (QLineEdit* box : {dialog.txtAbsDeviation, dialog.txtDirDeviation})
        EXPECT_EQ(qobject_cast<TextBox*>(box)->typingLimit(), 3);
}

TEST(FaultVectorsDialog, DesignedToolTips) {
    frmFaultVectors dialog;
    // The tips spell out the sense of the option pairs: with "Out" a vector is faulty when it lies
    // outside the interval, with "In" when it lies inside. The deviation criteria refer to the
    // comparison vector chosen on the right.
    const std::pair<const char*, const char*> tips[] = {
        {"chkAbsDeviation", "Vektor fehlerhaft, wenn der Betrag eines Vektors zu sehr vom Betrag "
                            "des (rechts eingestellten) Vergleichsvektors abweicht"},
        {"txtAbsDeviation", "Geben Sie hier die maximal erlaubte Abweichung (in Prozent) ein"},
        {"chkAbsInterval", "Betrag jedes Vektors mit dem unten eingestellten Intervall "
                           "vergleichen"},
        {"optAbsIntOut", "Vektor fehlerhaft, wenn sein Betrag NICHT in das unten eingestellte "
                         "Intervall fällt"},
        {"optAbsIntIn", "Vektor fehlerhaft, wenn sein Betrag IN das unten eingestellte "
                        "Intervall fällt"},
        {"txtAbsIntMin", "Geben Sie hier die untere Intervallgrenze ein"},
        {"txtAbsIntMax", "Geben Sie hier die obere Intervallgrenze ein"},
        {"chkDirDeviation", "Vektor fehlerhaft, wenn die Richtung eines Vektors zu sehr von der "
                            "des (rechts eingestellten) Vergleichsvektors abweicht"},
        {"txtDirDeviation", "Geben Sie hier die maximal erlaubte Abweichung (in Grad) ein"},
        {"chkXComp", "x-Komponente jedes Vektors mit dem unten angegebenen Intervall "
                     "vergleichen"},
        {"optXCompIntOut", "Vektor fehlerhaft, wenn seine x-Komponente NICHT in das angegebene "
                           "Intervall fällt"},
        {"optXCompIntIn", "Vektor fehlerhaft, wenn seine x-Komponente IN das angegebene "
                          "Intervall fällt"},
        {"txtXCompIntMin", "Geben Sie hier die untere Intervallgrenze ein"},
        {"txtXCompIntMax", "Geben Sie hier die obere Intervallgrenze ein"},
        {"chkYComp", "y-Komponente jedes Vektors mit dem unten angegebenen Intervall "
                     "vergleichen"},
        {"optYCompIntOut", "Vektor fehlerhaft, wenn seine y-Komponente NICHT in das angegebene "
                           "Intervall fällt"},
        {"optYCompIntIn", "Vektor fehlerhaft, wenn seine y-Komponente IN das angegebene "
                          "Intervall fällt"},
        {"txtYCompIntMin", "Geben Sie hier die untere Intervallgrenze ein"},
        {"txtYCompIntMax", "Geben Sie hier die obere Intervallgrenze ein"},
        {"optLocalMiddle", "Um jeden Vektor wird ein lokaler Mittelwert (aus einem Bereich der "
                           "unten angegebenen Größe) berechnet"},
        {"cboLocalMiddleX", "Wählen Sie hier die Breite des Bereichs (Anzahl Vektoren), in dem "
                            "der Mittelwert berechnet wird"},
        {"cboLocalMiddleY", "Wählen Sie hier die Höhe des Bereichs (Anzahl Vektoren), in dem der "
                            "Mittelwert berechnet wird"},
        {"optAllMiddle", "Mittelwert aller gültigen Vektoren im gesamten Vektorfeld"},
        {"optMedian", "So wie lokaler Mittelwert, nur daß mittlere Vektor durch sortieren aller "
                      "Vektoren nach deren Betrag herausgefunden wird"},
        {"cboMedianX", "Wählen Sie hier die Breite des Bereichs (Anzahl Vektoren), aus dem der "
                       "Median-Vektor ermittelt wird"},
        {"cboMedianY", "Wählen Sie hier die Höhe des Bereichs (Anzahl Vektoren), aus dem der "
                       "Median-Vektor ermittelt wird"},
        {"optUserVector", "Jeder Vektor ist mit dem unten angegebenen, konstanten Vektor zu "
                          "vergleichen"},
        {"txtUserVectorX", "Geben Sie hier die x-Komponente des benutzerdefinierten, konstanten "
                           "Vektors ein"},
        {"txtUserVectorY", "Geben Sie hier die y-Komponente des benutzerdefinierten, konstanten "
                           "Vektors ein"},
        {"fraLogicalAndOr", "Logische Verknüpfungen zwischen den einzelnen (links) angegebenen "
                            "Bedingungen, wenn MEHRERE markiert sind (siehe 'Oder' bzw. 'Und')"},
        {"optLogicalOr", "Ein Vektor wird bereits dann als 'fehlerhaft' markiert, wenn "
                         "MINDESTENS EINE EINZIGE der Bedingungen zutrifft"},
        {"optLogicalAnd", "Ein Vektor wird nur dann als 'fehlerhaft' markiert, wenn ALLE "
                          "MARKIERTEN Bedingungen zutreffen"},
    };
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(Child(dialog, name)->toolTip(), QString::fromUtf8(tip)) << name;
}

TEST(FaultVectorsDialog, DesignedChoicesListsAndTabOrder) {
    frmFaultVectors dialog;
    for (QCheckBox* box : {dialog.chkAbsDeviation, dialog.chkAbsInterval, dialog.chkDirDeviation,
                           dialog.chkXComp, dialog.chkYComp})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    for (QRadioButton* option : {dialog.optAbsIntOut, dialog.optXCompIntOut, dialog.optYCompIntOut,
                                 dialog.optLocalMiddle, dialog.optLogicalOr})
        EXPECT_TRUE(option->isChecked()) << option->objectName().toStdString();
    for (QComboBox* list :
         {dialog.cboLocalMiddleX, dialog.cboLocalMiddleY, dialog.cboMedianX, dialog.cboMedianY}) {
        // The lists are empty by design. A caller has to run FillWindowSizeLists before it sets an
        // index, because an index into an empty list does not take.
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(list->isEditable());
    }
    // The order runs down the criteria on the left, then the comparison vector, the and/or pair
    // and the buttons. It includes the controls that are disabled in the fresh dialog.
    EXPECT_EQ(
        TabOrder(dialog.chkAbsDeviation),
        QStringList({"chkAbsDeviation", "txtAbsDeviation", "chkAbsInterval", "optAbsIntOut",
                     "optAbsIntIn",     "txtAbsIntMin",    "txtAbsIntMax",   "chkDirDeviation",
                     "txtDirDeviation", "chkXComp",        "optXCompIntOut", "optXCompIntIn",
                     "txtXCompIntMin",  "txtXCompIntMax",  "chkYComp",       "optYCompIntOut",
                     "optYCompIntIn",   "txtYCompIntMin",  "txtYCompIntMax", "optLocalMiddle",
                     "cboLocalMiddleX", "cboLocalMiddleY", "optAllMiddle",   "optMedian",
                     "cboMedianX",      "cboMedianY",      "optUserVector",  "txtUserVectorX",
                     "txtUserVectorY",  "optLogicalOr",    "optLogicalAnd",  "cmdOk",
                     "cmdCancel"}));
}

TEST(FaultVectorsDialog, TheCallerFillsTheWindowSizeLists) {
    frmFaultVectors dialog;
    dialog.FillWindowSizeLists();
    for (QComboBox* list :
         {dialog.cboLocalMiddleX, dialog.cboLocalMiddleY, dialog.cboMedianX, dialog.cboMedianY}) {
        ASSERT_EQ(list->count(), 200);
        // The entries are the odd numbers, 2i + 1 for index i: 1 at 0, 5 at 2 and 2 * 199 + 1 =
        // 399 at the end. Stored events hold the index, so another step or start would change what
        // old macros mean.
        EXPECT_EQ(list->itemText(0), "1");
        EXPECT_EQ(list->itemText(2), "5");
        EXPECT_EQ(list->itemText(199), "399");
        // QComboBox makes the first item added to an empty list the current one. Filling must
        // leave no choice behind, so that the caller's index decides.
        EXPECT_EQ(list->currentIndex(), -1);
    }
    dialog.cboMedianX->setCurrentIndex(7);
    EXPECT_EQ(dialog.cboMedianX->currentText(), "15");
}

// What stays usable with no criterion ticked: the five check boxes, Cancel and labels. cmdOk is
// missing on purpose, for it needs a criterion.
const std::set<QString> AlwaysEnabled = {"chkAbsDeviation", "chkAbsInterval", "chkDirDeviation",
                                         "chkXComp",        "chkYComp",       "cmdCancel",
                                         "lblTitle",        "Label1",         "Label10"};

std::set<QString> With(std::initializer_list<const char*> more) {
    // Works on a copy, so the shared base set is the same for the next case.
    std::set<QString> names = AlwaysEnabled;
    for (const char* name : more)
        names.insert(name);
    return names;
}

TEST(FaultVectorsDialog, ControlsAreUsableOnlyWithTheirCriteria) {
    const std::set<QString> absInterval = {"optAbsIntOut", "optAbsIntIn", "txtAbsIntMin",
                                           "txtAbsIntMax", "Label4",      "Label5"};
    struct Case {
        const char* what;
        // Clicked in this order. A name that appears twice is ticked and then unticked again.
        std::vector<const char*> clicks;
        std::set<QString> enabled;
    };
    // Three rules show in these sets. OK needs at least one ticked criterion. The comparison
    // vector needs one of the two deviations, and within it only the chosen kind has its fields
    // enabled. The and/or pair needs two ticked criteria: two components enable it, and going back
    // to one disables it again.
    const Case cases[] = {
        {"fresh", {}, AlwaysEnabled},
        {"magnitude interval",
         {"chkAbsInterval"},
         With({"optAbsIntOut", "optAbsIntIn", "txtAbsIntMin", "txtAbsIntMax", "Label4", "Label5",
               "cmdOk"})},
        {"magnitude deviation",
         {"chkAbsDeviation"},
         With({"txtAbsDeviation", "Label2", "Label3", "optLocalMiddle", "optAllMiddle", "optMedian",
               "optUserVector", "cboLocalMiddleX", "cboLocalMiddleY", "Label13", "cmdOk"})},
        {"direction deviation with median",
         {"chkDirDeviation", "optMedian"},
         With({"txtDirDeviation", "Label11", "Label12", "optLocalMiddle", "optAllMiddle",
               "optMedian", "optUserVector", "cboMedianX", "cboMedianY", "Label14", "cmdOk"})},
        {"user vector",
         {"chkAbsDeviation", "optUserVector"},
         With({"txtAbsDeviation", "Label2", "Label3", "optLocalMiddle", "optAllMiddle", "optMedian",
               "optUserVector", "txtUserVectorX", "txtUserVectorY", "Label15", "Label16",
               "cmdOk"})},
        {"both deviations, one unticked again",
         {"chkAbsDeviation", "chkDirDeviation", "chkAbsDeviation", "optAllMiddle"},
         With({"txtDirDeviation", "Label11", "Label12", "optLocalMiddle", "optAllMiddle",
               "optMedian", "optUserVector", "cmdOk"})},
        {"both deviations unticked",
         {"chkAbsDeviation", "chkDirDeviation", "chkDirDeviation", "chkAbsDeviation"},
         AlwaysEnabled},
        {"two components",
         {"chkXComp", "chkYComp"},
         With({"optXCompIntOut", "optXCompIntIn", "txtXCompIntMin", "txtXCompIntMax", "Label6",
               "Label7", "optYCompIntOut", "optYCompIntIn", "txtYCompIntMin", "txtYCompIntMax",
               "Label8", "Label9", "optLogicalOr", "optLogicalAnd", "cmdOk"})},
        {"back to one component",
         {"chkXComp", "chkYComp", "chkXComp"},
         With({"optYCompIntOut", "optYCompIntIn", "txtYCompIntMin", "txtYCompIntMax", "Label8",
               "Label9", "cmdOk"})},
    };
    for (const auto& c : cases) {
        frmFaultVectors dialog;
        dialog.show();
        // A click on a disabled button has no effect, so a case has to tick a deviation before it
        // chooses optMedian, optAllMiddle or optUserVector.
        for (const char* name : c.clicks)
            Child<QAbstractButton>(dialog, name)->click();
        EXPECT_EQ(EnabledControls(dialog), c.enabled) << c.what;
        // EnabledControls leaves the frames out, so they are checked separately. The expectation
        // comes from the case's own set: a frame is enabled exactly when its options are.
        const bool compare = c.enabled.count("optLocalMiddle") > 0;
        EXPECT_EQ(Child(dialog, "fraCompareWith")->isEnabled(), compare) << c.what;
        const bool andOr = c.enabled.count("optLogicalOr") > 0;
        EXPECT_EQ(Child(dialog, "fraLogicalAndOr")->isEnabled(), andOr) << c.what;
    }
}

TEST(FaultVectorsDialog, TheAndOrChoiceSurvivesItsFrameBeingDisabled) {
    frmFaultVectors dialog;
    dialog.show();
    dialog.chkXComp->click();
    dialog.chkYComp->click();
    EXPECT_TRUE(dialog.optLogicalOr->isChecked());
    dialog.optLogicalAnd->click();
    // Back to one criterion, the pair is disabled, but being enabled and being checked are
    // separate things. Resetting the pair to "Oder" at this point would lose the user's choice.
    dialog.chkYComp->click();
    EXPECT_FALSE(dialog.optLogicalAnd->isEnabled());
    EXPECT_TRUE(dialog.optLogicalAnd->isChecked());
}

TEST(FaultVectorsDialog, PresetsByTheCallerRunTheRules) {
    frmFaultVectors dialog;
    dialog.FillWindowSizeLists();
    // Set from code and before the dialog is shown, as the editor does it. The enabling rules must
    // hang on the change of state, because a preset brings no click.
    dialog.chkDirDeviation->setChecked(true);
    // Qt refuses to uncheck the checked button of an exclusive group through setChecked(false), so
    // a stored false goes through this helper.
    SetOptionValue(*dialog.optAbsIntOut, false);
    SetOptionValue(*dialog.optUserVector, true);
    dialog.cboLocalMiddleX->setCurrentIndex(2);
    EXPECT_TRUE(dialog.txtDirDeviation->isEnabled());
    EXPECT_TRUE(dialog.txtUserVectorX->isEnabled());
    // The index can be set although the list is disabled: the user vector is the chosen
    // comparison, so the local mean's sizes are out of use but keep their value.
    EXPECT_FALSE(dialog.cboLocalMiddleX->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(dialog, "cmdOk")->isEnabled());
    EXPECT_EQ(dialog.compareWith(), CompareVector::UserVector);
    // A stored false leaves the pair without a choice, and OK reads false again.
    EXPECT_FALSE(dialog.optAbsIntOut->isChecked());
    EXPECT_FALSE(dialog.optAbsIntIn->isChecked());
    dialog.show();
    Child<QPushButton>(dialog, "cmdOk")->click();
    EXPECT_FALSE(dialog.Canceled());
    EXPECT_FALSE(dialog.optAbsIntOut->isChecked());
}

TEST(FaultVectorsDialog, EnterDoesNothingWhileNoCriterionIsTicked) {
    frmFaultVectors dialog;
    ShowActive(dialog);
    // Return would trigger the default button, but that is disabled without a criterion, so the
    // dialog stays open.
    QTest::keyClick(dialog.chkAbsDeviation, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Canceled());
    // Must come before the typing: the tick enables both the deviation box, which could not take
    // the focus otherwise, and OK, which the second Return needs.
    dialog.chkAbsDeviation->click();
    TypeInto(*dialog.txtAbsDeviation, "25");
    QTest::keyClick(dialog.txtAbsDeviation, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Canceled());
    EXPECT_EQ(dialog.txtAbsDeviation->text(), "25");
}

TEST(FaultVectorsDialog, OkPutsEveryIntervalInAscendingOrder) {
    struct Case {
        const char *min, *max;       // typed into the boxes
        const char *newMin, *newMax; // after OK
    };
    // OK compares the two values and swaps the texts if the lower limit is the greater one. An
    // empty text reads as 0, so 5 and "" change places. "-" also reads as 0 and is greater than
    // -1. 3 and 3.0 are equal and stay put, and no text is rewritten in another form.
    const Case cases[] = {
        {"5", "", "", "5"},         {"2.5", "-1", "-1", "2.5"}, {"3", "3.0", "3", "3.0"},
        {"-10", "10", "-10", "10"}, {"-", "-1", "-1", "-"},
    };
    for (const auto& c : cases) {
        frmFaultVectors dialog;
        dialog.show();
        dialog.chkAbsDeviation->click(); // no interval ticked: they are ordered all the same
        // The first pair is spelt out and fixes the type for the two that follow in plain braces.
        for (auto [min, max] : {std::pair{dialog.txtAbsIntMin, dialog.txtAbsIntMax},
                                {dialog.txtXCompIntMin, dialog.txtXCompIntMax},
                                {dialog.txtYCompIntMin, dialog.txtYCompIntMax}}) {
            // setText works on disabled boxes and passes by the typing filter, so the intervals
            // can be filled without ticking them.
            min->setText(c.min);
            max->setText(c.max);
        }
        Child<QPushButton>(dialog, "cmdOk")->click();
        for (auto [min, max] : {std::pair{dialog.txtAbsIntMin, dialog.txtAbsIntMax},
                                {dialog.txtXCompIntMin, dialog.txtXCompIntMax},
                                {dialog.txtYCompIntMin, dialog.txtYCompIntMax}}) {
            EXPECT_EQ(min->text(), c.newMin) << c.min << " / " << c.max;
            EXPECT_EQ(max->text(), c.newMax) << c.min << " / " << c.max;
        }
    }
}

TEST(FaultVectorsDialog, TypedCharactersAreFiltered) {
    struct Case {
        const char* box;
        const char* preset; // nullptr: the designed text
        int cursor;         // -1: as after the focus (all selected), else no selection there
        const char* keys;
        const char* text;
    };
    // The deviations take digits alone, at most three: 12345 stops at 123 and -4.5 leaves 45. The
    // other boxes turn a comma into a point and refuse a second one, so 1,5,2 becomes 1.52. The
    // magnitude limits take no minus. The component limits take one at the start, but not in front
    // of an existing minus, unless that text is selected and gets replaced. A digit before the
    // minus is let through, giving 5-3.
    const Case cases[] = {
        {"txtAbsDeviation", nullptr, -1, "12345", "123"},
        {"txtDirDeviation", nullptr, -1, "-4.5", "45"},
        {"txtAbsIntMin", nullptr, -1, "1,5,2", "1.52"},
        {"txtAbsIntMax", nullptr, -1, "-3", "3"},
        {"txtAbsIntMax", "1.5", -1, ".", "1.5"}, // the selected point still counts
        {"txtXCompIntMin", nullptr, -1, ".", "-10"},
        {"txtXCompIntMin", nullptr, -1, "-2,5", "-2.5"},
        {"txtXCompIntMax", "-3", 0, "-", "-3"},
        {"txtXCompIntMax", "-3", -1, "-", "-"},
        {"txtYCompIntMin", "-3", 0, "5", "5-3"},
        {"txtYCompIntMax", nullptr, -1, "1e5", "15"},
        {"txtUserVectorX", nullptr, -1, ",5", ".5"},
        {"txtUserVectorY", nullptr, -1, "-.5", "-.5"},
    };
    for (const auto& c : cases) {
        frmFaultVectors dialog;
        ShowActive(dialog);
        // Ticks all five criteria and then picks the user vector, because a disabled box takes
        // neither focus nor keys.
        for (QCheckBox* box : {dialog.chkAbsDeviation, dialog.chkAbsInterval,
                               dialog.chkDirDeviation, dialog.chkXComp, dialog.chkYComp})
            box->click();
        dialog.optUserVector->click();
        auto* box = Child<QLineEdit>(dialog, c.box);
        if (c.preset) box->setText(c.preset);
        box->setFocus(Qt::TabFocusReason);
        // Moving the cursor drops the selection made by the focus, so the next key is inserted and
        // does not replace the text.
        if (c.cursor >= 0) box->setCursorPosition(c.cursor);
        Type(*box, c.keys);
        EXPECT_EQ(box->text(), c.text) << c.box << " " << c.keys;
    }
}

// Three digits can be typed or pasted, as many as fit; a longer stored value is shown whole.
TEST(FaultVectorsDialog, DeviationLimitsTypingAndPastingButKeepsAStoredValue) {
    struct Case {
        const char* preset; // set as the caller presets it
        int cursor;         // -1: as after the focus (all selected), else no selection there
        const char* typed;  // typed keys, or
        const char* pasted; // pasted text
        const char* text;
    };
    // What counts is the room left after the selection is taken out. 12 with the cursor at 1 has
    // room for one digit, so pasting 999 gives 192. With 1000 selected all of it goes, and 98765
    // leaves 987. With 1000 unselected there is no room, so keys and paste change nothing, but
    // Backspace still works and leaves 100.
    const Case cases[] = {
        {"1000", 4, "", nullptr, "1000"},    {"1000", 4, "5", nullptr, "1000"},
        {"1000", -1, "7", nullptr, "7"},     {"1000", 4, "\b", nullptr, "100"},
        {"12", 2, "34", nullptr, "123"},     {"12", 0, "9", nullptr, "912"},
        {"30", -1, nullptr, "12345", "123"}, {"12", 1, nullptr, "999", "192"},
        {"123", 3, nullptr, "4", "123"},     {"1000", -1, nullptr, "98765", "987"},
        {"1000", 2, nullptr, "5", "1000"},
    };
    for (const auto& c : cases) {
        frmFaultVectors dialog;
        // Set before the box is enabled or focused. The limit must not touch this call, or the
        // stored 1000 would be cut before the user sees it.
        dialog.txtDirDeviation->setText(c.preset);
        ShowActive(dialog);
        dialog.chkDirDeviation->click();
        QLineEdit& box = *dialog.txtDirDeviation;
        box.setFocus(Qt::TabFocusReason);
        if (c.cursor >= 0) box.setCursorPosition(c.cursor);
        // An empty string counts as typed with no keys; a null pointer means that the case pastes.
        // The first case thus checks that merely showing the value and pressing OK keeps it.
        if (c.typed) {
            for (QChar key : QString(c.typed)) {
                if (key == '\b')
                    QTest::keyClick(&box, Qt::Key_Backspace);
                else
                    QTest::keyClick(&box, key.toLatin1());
            }
        } else {
            QApplication::clipboard()->setText(c.pasted);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(box.text(), c.text) << c.preset << " " << (c.typed ? c.typed : c.pasted);
        // The tick made above leaves OK enabled, so even the four-digit value is accepted and
        // stays in the box unchanged.
        Child<QPushButton>(dialog, "cmdOk")->click();
        EXPECT_FALSE(dialog.Canceled());
        EXPECT_EQ(box.text(), c.text) << "after OK";
    }
}

// ---- frmXYTrafo -----------------------------------------------------------------------------

TEST(TrafoDialog, DesignedState) {
    ui::ScriptedUi ui;
    frmXYTrafo dialog(ui);
    const std::pair<const char*, const char*> texts[] = {
        {"lblInfo1", "Neues Koordinatensystem gemäß:"},
        {"lblInfo2", "Neue x-Koord.  ="},
        {"txtFakX", "1"},
        {"lblInfo6", "*  Alte x-Koord.    +"},
        {"txtDeltaX", "0"},
        {"lblInfo4", "mm"},
        {"lblInfo3", "Neue y-Koord.  ="},
        {"txtFakY", "1"},
        {"lblInfo7", "*  Alte y-Koord.    +"},
        {"txtDeltaY", "0"},
        {"lblInfo5", "mm"},
        {"lblInfo8", "Vektoren umskalieren gemäß:"},
        {"lblInfo9", "Neue x-Komp.  ="},
        {"txtFakVecX", "1"},
        {"lblInfo10", "*  Alte x-Komponente"},
        {"lblInfo11", "Neue y-Komp.  ="},
        {"txtFakVecY", "1"},
        {"lblInfo12", "*  Alte y-Komponente"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(Text(dialog, name), QString(text)) << name;
    EXPECT_GT(Child(dialog, "lblInfo1")->font().pointSizeF(), dialog.font().pointSizeF());
    EXPECT_GT(Child(dialog, "lblInfo8")->font().pointSizeF(), dialog.font().pointSizeF());
    EXPECT_EQ(TabOrder(dialog.txtFakX),
              QStringList({"txtFakX", "txtDeltaX", "txtFakY", "txtDeltaY", "txtFakVecX",
                           "txtFakVecY", "cmdOk", "cmdCancel"}));
}

TEST(TrafoDialog, ACoordinateFactorIsCopiedIntoItsVectorFactor) {
    ui::ScriptedUi ui;
    frmXYTrafo dialog(ui);
    ShowActive(dialog);
    // Each change of a coordinate factor goes straight into the vector factor of the same axis.
    // The y factor still shows its designed 1, so the axes do not mix.
    TypeInto(*dialog.txtFakX, "2");
    EXPECT_EQ(dialog.txtFakX->text(), "2");
    EXPECT_EQ(dialog.txtFakVecX->text(), "2");
    EXPECT_EQ(dialog.txtFakVecY->text(), "1");
    TypeInto(*dialog.txtFakVecX, "3");
    EXPECT_EQ(dialog.txtFakX->text(), "2") << "not copied back";
    // The text is copied as it stands after each key, first "-", then "-.", then "-.5", without
    // being read as a number in between.
    TypeInto(*dialog.txtFakY, "-.5");
    EXPECT_EQ(dialog.txtFakVecY->text(), "-.5");
    EXPECT_EQ(dialog.txtFakVecX->text(), "3");
    // The copy takes no notice of what was typed into the vector factor before: the 3 from above
    // is overwritten by 4.
    TypeInto(*dialog.txtFakX, "4");
    EXPECT_EQ(dialog.txtFakVecX->text(), "4");
}

TEST(TrafoDialog, PresetInTheEditorsOrderShowsTheStoredVectorFactors) {
    ui::ScriptedUi ui;
    frmXYTrafo dialog(ui);
    // The coordinate factors come first because setText triggers the copy as well: txtFakX = 2
    // puts 2 into txtFakVecX, and the later 5 replaces it. With the vector factors first, the
    // stored 5 would be lost.
    for (auto [box, text] : {std::pair{dialog.txtFakX, "2"},
                             {dialog.txtFakY, "3"},
                             {dialog.txtDeltaX, ""},
                             {dialog.txtDeltaY, "-1"},
                             {dialog.txtFakVecX, "5"},
                             {dialog.txtFakVecY, "3"}})
        box->setText(text);
    EXPECT_EQ(dialog.txtFakVecX->text(), "5");
    EXPECT_EQ(dialog.txtFakVecY->text(), "3");
    dialog.show();
    Child<QPushButton>(dialog, "cmdOk")->click();
    EXPECT_FALSE(dialog.Canceled()) << "an empty offset reads as 0 and is accepted";
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(TrafoDialog, ZeroFactorsAreRefusedOneAtATime) {
    ui::ScriptedUi ui;
    frmXYTrafo dialog(ui);
    ShowActive(dialog);
    // Through the copy, this sets both vector factors to 0 as well, so that all four checks have
    // something to refuse.
    for (QLineEdit* box : {dialog.txtFakX, dialog.txtFakY})
        box->setText("0");
    // An empty factor reads as 0 too, so the box must be refused like one that holds "0".
    dialog.txtFakVecY->setText("");
    const char* expected[] = {
        "Bitte geben sie als Faktor bei der x-Koordinate keine Null an!",
        "Bitte geben sie als Faktor bei der y-Koordinate keine Null an!",
        "Bitte geben sie als Faktor bei der Vektorskalierung keine Null an!",
        "Bitte geben sie als Faktor bei der Vektorskalierung keine Null an!",
    };
    // Runs parallel to `expected`: fix[i] is the box that message i complains about. The two
    // vector factors share one wording, so the order of the repairs tells them apart.
    QLineEdit* fix[] = {dialog.txtFakX, dialog.txtFakY, dialog.txtFakVecX, dialog.txtFakVecY};
    // OK stops at the first zero it meets, in the order x, y, vector x, vector y. Each round shows
    // one more message, then repairs that one box, so the next Return gets one check further.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(dialog.txtFakX, Qt::Key_Return); // Enter in a text box acts as OK
        ASSERT_EQ(ui.boxes.size(), std::size_t(i + 1));
        EXPECT_EQ(ui.boxes.back().text, expected[i]);
        EXPECT_EQ(ui.boxes.back().title, "Ungültige Eingabe");
        EXPECT_EQ(ui.boxes.back().icon, ui::Icon::Exclamation);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.Canceled());
        // In the first two rounds this 7 is also copied into the matching vector factor. Left
        // there, it would satisfy the third and fourth checks, and their messages would not
        // appear.
        TypeInto(*fix[i], "7");
        if (i < 2) fix[i + 2]->setText("0"); // keep the copied vector factor at 0
    }
    // All four factors are now 7, so this Return closes the dialog without a fifth message.
    QTest::keyClick(dialog.txtFakX, Qt::Key_Return);
    EXPECT_EQ(ui.boxes.size(), 4u);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Canceled());
}

TEST(TrafoDialog, TypedCharactersAreFiltered) {
    struct Case {
        const char* keys;
        const char* text;
    };
    // A minus is taken at the start of the text, so the second one in --2 and the one in 2- are
    // refused. A comma becomes a point before the check for a second point, so 1.,5 ends as 1.5.
    // Letters drop out, so 1e3x leaves 13 and no exponent.
    const Case cases[] = {{"--2", "-2"},   {"2-", "2"},    {".5", ".5"},    {"-.5", "-.5"},
                          {"1.5.", "1.5"}, {"1,5", "1.5"}, {"1.,5", "1.5"}, {"1e3x", "13"}};
    for (const auto& c : cases) {
        ui::ScriptedUi ui;
        frmXYTrafo dialog(ui);
        ShowActive(dialog);
        TypeInto(*dialog.txtDeltaY, c.keys);
        EXPECT_EQ(dialog.txtDeltaY->text(), c.text) << c.keys;
    }
}

TEST(TrafoDialog, AMinusCanBeTypedAtTheStartAgainAndAgain) {
    ui::ScriptedUi ui;
    frmXYTrafo dialog(ui);
    ShowActive(dialog);
    TypeInto(*dialog.txtFakY, "-2");
    for (const char* expected : {"--2", "---2"}) {
        // The filter looks at the cursor, not at what follows: at position 0 a minus is accepted
        // even in front of another one. The component limits of the fault vector dialog differ
        // here and refuse it.
        dialog.txtFakY->setCursorPosition(0);
        Type(*dialog.txtFakY, "-");
        EXPECT_EQ(dialog.txtFakY->text(), expected);
    }
    QTest::keyClick(dialog.txtFakY, Qt::Key_Return);
    // A text that is not a number is not reported as such. It counts as 0, and the check for zero
    // factors catches it.
    ASSERT_EQ(ui.boxes.size(), 1u) << "---2 reads as 0";
    EXPECT_EQ(ui.boxes[0].text, "Bitte geben sie als Faktor bei der y-Koordinate keine Null an!");
}

// ---- frmEditVector --------------------------------------------------------------------------

TEST(EditVectorDialog, DesignedState) {
    frmEditVector dialog;
    EXPECT_EQ(Text(dialog, "lblXComp"), "x-Komponente:");
    EXPECT_EQ(Text(dialog, "lblYComp"), "y-Komponente:");
    // The boxes stay empty until the caller sets the components; there is no designed value of 0.
    EXPECT_EQ(dialog.txtXComp->text(), "");
    EXPECT_EQ(dialog.txtYComp->text(), "");
    EXPECT_EQ(TabOrder(dialog.txtXComp),
              QStringList({"txtXComp", "txtYComp", "cmdOk", "cmdCancel"}));
}

TEST(EditVectorDialog, PresetValuesAreShownAndReturnedByOk) {
    struct Case {
        double x, y;
        const char *xText, *yText;
    };
    // The values are shown without a zero before the point, -0.25 as "-.25", and OK must read this
    // form back to the same number.
    const Case cases[] = {{0, 0, "0", "0"}, {0.5, -0.25, ".5", "-.25"}, {12, -3, "12", "-3"}};
    for (const auto& c : cases) {
        frmEditVector dialog;
        dialog.setWindowTitle("Zu addierender Vektor");
        // The setter stores the number and also writes it into the box. The getter gives the
        // stored number, which OK replaces with what the box holds.
        dialog.setXComp(c.x);
        dialog.setYComp(c.y);
        EXPECT_EQ(dialog.txtXComp->text(), c.xText);
        EXPECT_EQ(dialog.txtYComp->text(), c.yText);
        dialog.show();
        Child<QPushButton>(dialog, "cmdOk")->click();
        EXPECT_FALSE(dialog.Canceled());
        EXPECT_DOUBLE_EQ(dialog.XComp(), c.x);
        EXPECT_DOUBLE_EQ(dialog.YComp(), c.y);
        // The caller's caption must outlast showing and accepting, as the editor names the dialog
        // after the command.
        EXPECT_EQ(dialog.windowTitle(), "Zu addierender Vektor");
    }
}

TEST(EditVectorDialog, OkReadsTheBoxesWithCommaAsPoint) {
    frmEditVector dialog;
    dialog.setXComp(0);
    dialog.setYComp(0);
    ShowActive(dialog);
    // The pasted comma is not turned into a point in the box, unlike a typed one. OK has to read
    // it as the decimal sign itself, whatever the locale.
    QApplication::clipboard()->setText("1,5");
    dialog.txtXComp->setFocus();
    // The preset 0 is replaced and not extended: the box ends up with just "1,5".
    QTest::keyClick(dialog.txtXComp, Qt::Key_V, Qt::ControlModifier);
    TypeInto(*dialog.txtYComp, "-2,25");
    EXPECT_EQ(dialog.txtYComp->text(), "-2.25") << "a typed comma shows as point";
    EXPECT_DOUBLE_EQ(dialog.XComp(), 0) << "only OK takes the boxes";
    QTest::keyClick(dialog.txtYComp, Qt::Key_Return);
    EXPECT_FALSE(dialog.Canceled());
    EXPECT_DOUBLE_EQ(dialog.XComp(), 1.5);
    EXPECT_DOUBLE_EQ(dialog.YComp(), -2.25);
    EXPECT_EQ(dialog.txtXComp->text(), "1,5") << "the box keeps what was pasted";
}

TEST(EditVectorDialog, CancelKeepsTheCallersValues) {
    for (bool byTitleBar : {false, true}) {
        frmEditVector dialog;
        dialog.setXComp(0.5);
        dialog.setYComp(2);
        ShowActive(dialog);
        // The typed texts stay in the boxes, but without OK they do not reach the stored numbers.
        // XComp and YComp go on returning what the caller set, whether Esc or the title bar ended
        // the dialog.
        TypeInto(*dialog.txtXComp, "9");
        TypeInto(*dialog.txtYComp, "-9");
        if (byTitleBar)
            dialog.close();
        else
            QTest::keyClick(dialog.txtYComp, Qt::Key_Escape);
        EXPECT_TRUE(dialog.Canceled());
        EXPECT_DOUBLE_EQ(dialog.XComp(), 0.5);
        EXPECT_DOUBLE_EQ(dialog.YComp(), 2);
    }
}

// ---- frmMirrorOptions -----------------------------------------------------------------------

TEST(MirrorDialog, DesignedState) {
    frmMirrorOptions dialog;
    EXPECT_EQ(Text(dialog, "frmPositions"), "Positionen");
    EXPECT_EQ(Text(dialog, "chkPosX"), "x-Komponente");
    EXPECT_EQ(Text(dialog, "chkPosY"), "y-Komponente");
    EXPECT_TRUE(dialog.chkPosX->isChecked());
    EXPECT_FALSE(dialog.chkPosY->isChecked());
    EXPECT_EQ(dialog.chkPosX->toolTip(),
              "Spiegelt die Orte, an denen sich die Vektoren befinden, in x-Richtung");
    EXPECT_EQ(dialog.chkPosY->toolTip(),
              "Spiegelt die Orte, an denen sich die Vektoren befinden, in y-Richtung");
    EXPECT_EQ(Child(dialog, "cmdOk")->toolTip(),
              "Bestätigt die Eingabe und spiegelt gemäß den Einstellungen");
    EXPECT_EQ(Child(dialog, "cmdCancel")->toolTip(), "Bricht die Eingabe ab ohne zu spiegeln");
    // Here the buttons come before the check boxes, the reverse of the other dialogs, so the focus
    // starts on OK.
    EXPECT_EQ(TabOrder(Child(dialog, "cmdOk")),
              QStringList({"cmdOk", "cmdCancel", "chkPosX", "chkPosY"}));
    dialog.show();
    EXPECT_LT(dialog.chkPosX->y(), dialog.chkPosY->y());
}

TEST(MirrorDialog, EnterAtOnceAcceptsTheDesignedDirections) {
    frmMirrorOptions dialog;
    ShowActive(dialog);
    // Checks first that the focus is on OK, so that the Return is known to reach the button and
    // not one of the check boxes.
    ASSERT_EQ(QApplication::focusWidget(), Child(dialog, "cmdOk"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Canceled());
    EXPECT_TRUE(dialog.chkPosX->isChecked());
    EXPECT_FALSE(dialog.chkPosY->isChecked());
}

// Unlike the fault vector dialog, this one has no rule that something must be ticked: OK stays
// enabled and accepts a command that mirrors no positions.
TEST(MirrorDialog, BothUntickedIsAccepted) {
    frmMirrorOptions dialog;
    dialog.chkPosX->setChecked(false);
    dialog.show();
    Child<QPushButton>(dialog, "cmdOk")->click();
    EXPECT_FALSE(dialog.Canceled());
    EXPECT_FALSE(dialog.chkPosX->isChecked());
}

} // namespace
} // namespace marovane
