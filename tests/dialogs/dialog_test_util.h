#pragma once
// Helpers for driving real dialogs in offscreen tests.

#include <QString>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Runs `act` on the next modal dialog (or pop-up menu) that opens, from
// the event loop that dialog's exec() runs. Gives up after a few seconds
// so that a test never hangs.
void whenModalOpens(std::function<void(QWidget*)> act);

// Replaces the box's text as a user would: select all, type.
void retype(QLineEdit* box, const QString& text);

void click(QAbstractButton* button);

// The button among the widget's children with this text.
QAbstractButton* buttonWithText(QWidget* parent, const QString& text);
