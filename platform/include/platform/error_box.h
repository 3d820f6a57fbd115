#pragma once

#include <QString>

class QWidget;

namespace platform {

// Shows an error as the application object reports it: a modal message box with an error icon, the
// text as plain text and an OK button, captioned with `title`, wide enough for the caption to show
// whole in the window manager's title bar. An empty title leaves the caption to Qt, which puts the
// program's name in its place.
void showErrorBox(const QString& title, const QString& text, QWidget* parent);

} // namespace platform
