#pragma once

// Driving a shown main form (tests/support/shown_form.h) as a user would.

#include <QWidget>

namespace robustness {

// Presses Space on the widget that has the keyboard focus, through Qt's event delivery like a user's
// key, and returns once the press has been handled (a message box it raised included).
void pressSpaceOnFocusedWidget();

// Handles events until `widget` has been painted again, for at most five seconds; false if it was not.
bool waitForPaint(QWidget& widget);

} // namespace robustness
