#pragma once
// Builders for the controls of the parameter dialogs: each control gets its name, text and tool
// tip in one call, so that the dialogs read like their control tables.
#include "editor/KeyFilters.h"

#include <QList>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace marovane {

class TextBox;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
TextBox* MakeTextBox(QWidget* parent, const char* name, KeyFilter filter, const QString& text = {},
                     const QString& toolTip = {});
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption,
                        const QString& toolTip = {});
QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption,
                         const QString& toolTip = {});
// A drop-down list that only offers its entries (no typing); empty until the caller fills it.
QComboBox* MakeList(QWidget* parent, const char* name, const QString& toolTip);
// A framed group whose caption is bold; call SetNormalContents once its controls exist.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption);
// A frame without border or caption that makes its option buttons a group of their own.
QFrame* MakeBorderlessFrame(QWidget* parent, const char* name);

// The controls of a bold-captioned frame keep the window's normal type.
void SetNormalContents(QGroupBox& frame);
void SetBold(QWidget& widget);
void SetLargeType(QWidget& widget);

// Chooses an option button, or un-chooses it without choosing another of its group, so that the
// group may show no choice at all.
void SetOptionValue(QRadioButton& option, bool chosen);

// The row a dialog ends with: OK at the left edge, Cancel at the right.
QHBoxLayout* MakeButtonRow(QPushButton* ok, QPushButton* cancel);

void SetTabOrder(std::initializer_list<QWidget*> order);
void SetEnabled(const QList<QWidget*>& widgets, bool enabled);

// Text boxes as wide as `characters` digits.
void SetBoxWidth(QWidget& box, int characters);

} // namespace marovane
