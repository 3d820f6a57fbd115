#pragma once

// What Form1's window looks like before anything is put in it, for the programs written plainly on Qt
// Widgets that stand beside it (bench/plain_window, bench/startup/bare_window): a scroll area without
// a frame, the form's caption, its font at its 96 dpi size, and the button face's colour behind it.

#include <QFont>
#include <QPalette>
#include <QScrollArea>

namespace bench {

inline void dressAsForm1(QScrollArea& window)
{
    window.setFrameShape(QFrame::NoFrame);
    window.setWindowTitle(QStringLiteral("Form1"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
}

} // namespace bench
