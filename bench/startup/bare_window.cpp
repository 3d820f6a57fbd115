// The yardstick for the program's start-up: the least a hand-written Qt Widgets program does to show
// the same window. A top-level window at the form's position and size, with the form's caption, colour
// and font, two 357 x 488 pictures where the form has them and a push button where the form has it, on
// a client area that scrolls, scrolled just far enough to show the focused button. Its first frame
// then holds what the form's holds: both pictures, the button with its caption and the scroll bars.
//
// It reads nothing: both pictures are made in memory (a grey ramp on the left, white on the right), so
// that whatever the real program spends on reading its description and decoding its pictures counts
// as its own start-up cost.

#include "bench/form1_look.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

namespace {

constexpr int kPictureWidth = 357;
constexpr int kPictureHeight = 488;

// Paints one picture unscaled from its top-left corner, opaque.
class PictureView : public QWidget
{
public:
    PictureView(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(picture_.size());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), picture_, event->rect());
    }

private:
    QImage picture_;
};

QImage greyRamp()
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGBX8888);
    for (int y = 0; y < kPictureHeight; ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < kPictureWidth; ++x) {
            const quint32 level = static_cast<quint32>((x + y) * 255 / (kPictureWidth + kPictureHeight));
            row[x] = level | level << 8 | level << 16 | 0xFF000000u;
        }
    }
    return picture;
}

QImage white()
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGBX8888);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    QScrollArea window;
    bench::dressAsForm1(window);

    auto* client = new QWidget;
    auto* source = new PictureView(greyRamp(), client);
    source->move(112, 16);
    auto* target = new PictureView(white(), client);
    target->move(507, 16);
    auto* button = new QPushButton(QStringLiteral("Button1"), client);
    button->setGeometry(448, 544, 105, 41);
    client->resize(864, 585); // the right and bottom edges of the pictures and the button
    window.setWidget(client);

    window.move(265, 314);
    window.resize(696, 480);
    button->setFocus();
    window.ensureWidgetVisible(button, 0, 0);
    window.show();
    return application.exec();
}
