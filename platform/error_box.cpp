#include "platform/error_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

// The width a window needs for `caption` to show whole in the window manager's title bar: the caption
// in the application's font made bold, as title bars mostly have it, and room for the frame's items.
// Qt's own allowance cuts a long caption in openbox, xfwm4, mutter and KWin alike.
int captionWidth(const QString& caption)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Title bars centre the caption over the whole bar, so the room that up to three items (an icon
    // or a button, each about a line of the title's text high and square, with a little space around)
    // take on one side stays free on the other too.
    constexpr int kFrameItems = 2 * 3;
    return metrics.horizontalAdvance(caption) + kFrameItems * (metrics.height() + metrics.height() / 2);
}

} // namespace

namespace platform {

void showErrorBox(const QString& title, const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // The box sizes itself on show to no less than its layout's minimum: a spacer across the bottom
    // holds that at the caption's width, within the screen.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = std::min(captionWidth(title), box.screen()->availableGeometry().width());
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

} // namespace platform
