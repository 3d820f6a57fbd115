#pragma once

// Helpers for tests that drive the program's main form, Form1, as a user would. Their main() (in
// main.cpp) creates it from its built-in description as the program does, on the offscreen platform,
// and shows it active, with the keyboard focus where a user finds it.

#include "Unit1.h"
#include "pictures/picture.h"

#include <QWidget>

namespace robustness {

// Presses Space on the widget that has the keyboard focus, through Qt's event delivery like a user's
// key, and returns once the press has been handled (a message box it raised included).
void pressSpaceOnFocusedWidget();

// Handles events until `widget` has been painted again, for at most five seconds; false if it was not.
bool waitForPaint(QWidget& widget);

// What the target picture must hold after a complete conversion, computed from the source picture here.
pictures::Picture expectedConversion(const pictures::Picture& source);

} // namespace robustness
