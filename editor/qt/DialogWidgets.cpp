/*
 * Creates Qt controls ready for a dialog and adjusts their type, choice, tab order and width. A
 * new widget goes to its parent, which owns it, and through Named, which adds the object name and
 * tool tip. Order matters for fonts: MakeFrame makes the group box bold, its children inherit
 * that, and SetNormalContents resets those that exist by then.
 */
#include "editor/qt/DialogWidgets.h"

#include "editor/qt/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace marovane {

namespace {

template <class Widget> Widget* Named(Widget* widget, const char* name, const QString& toolTip) {
    widget->setObjectName(name);
    if (!toolTip.isEmpty()) widget->setToolTip(toolTip);
    return widget;
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    return Named(new QLabel(text, parent), name, {});
}

TextBox* MakeTextBox(QWidget* parent, const char* name, KeyFilter filter, const QString& text,
                     const QString& toolTip) {
    auto* box = Named(new TextBox(filter, parent), name, toolTip);
    box->setText(text);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption,
                        const QString& toolTip) {
    return Named(new QCheckBox(caption, parent), name, toolTip);
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption,
                         const QString& toolTip) {
    return Named(new QRadioButton(caption, parent), name, toolTip);
}

QComboBox* MakeList(QWidget* parent, const char* name, const QString& toolTip) {
    auto* list = Named(new QComboBox(parent), name, toolTip);
    list->setEditable(false);
    return list;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = Named(new QGroupBox(caption, parent), name, {});
    SetBold(*frame);
    return frame;
}

QFrame* MakeBorderlessFrame(QWidget* parent, const char* name) {
    auto* frame = Named(new QFrame(parent), name, {});
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// A child with a font of its own (WA_SetFont) is left alone, so a nested frame from MakeFrame
// keeps its bold caption. Grandchildren are not visited; they follow the font of their own parent.
void SetNormalContents(QGroupBox& frame) {
    QFont normal = frame.font();
    normal.setBold(false);
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(normal);
}

void SetBold(QWidget& widget) {
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

void SetLargeType(QWidget& widget) {
    QFont font = widget.font();
    // pointSizeF() is -1 for a font sized in pixels; such a font is scaled in whole pixels
    // instead, 13 becoming 19.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.5);
    else
        font.setPixelSize(font.pixelSize() * 3 / 2);
    widget.setFont(font);
}

void SetOptionValue(QRadioButton& option, bool chosen) {
    // Choosing a button, or clearing one that is already clear, needs no detour around the group's
    // rule.
    if (chosen || !option.isChecked()) {
        option.setChecked(chosen);
        return;
    }
    // An exclusive group refuses to lose its choice; lift the rule for the moment.
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

// The row has no parent yet; the layout that the caller adds it to takes ownership.
QHBoxLayout* MakeButtonRow(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addWidget(ok);
    row->addStretch();
    row->addWidget(cancel);
    return row;
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    // Links neighbours pairwise: a, b, c gives a to b, then b to c. The first widget has no
    // predecessor and is just remembered.
    for (QWidget* widget : order) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void SetEnabled(const QList<QWidget*>& widgets, bool enabled) {
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

// Measures with the box's current font, so a font change has to come first. Ten digits of 7 pixels
// each give 70 + 12 = 82 pixels.
void SetBoxWidth(QWidget& box, int characters) {
    const QString digits(characters, QLatin1Char('0'));
    box.setFixedWidth(box.fontMetrics().horizontalAdvance(digits) + 12);
}

} // namespace marovane
