// Draws the program's icon, 32 x 32 pixels in 16 colours, and writes it as an indexed PNG.
//
// A disc on a rounded tile, cut down the middle: its left half is a ramp of greys, its right half the
// same rows turned into black or white by their red component, which is what the program does to its
// picture. A small arrow on the cut points from the greys to the result. Integer arithmetic only, so
// every build writes the same bytes.
//
//   make_icon OUTPUT.png

#include <QImage>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSize = 32;
constexpr int kGreys = 8;

// The palette's indices. Clear is the only transparent one.
enum Ink : int {
    Clear,
    Black,
    White,
    FirstGrey, // FirstGrey + 0 (darkest) .. FirstGrey + kGreys - 1 (lightest)
    Tile = FirstGrey + kGreys,
    TileLight,
    TileShadow,
    Arrow,
    ArrowEdge,
    InkCount
};
static_assert(InkCount == 16, "the icon has exactly 16 colours");

QVector<QRgb> palette()
{
    QVector<QRgb> colours(InkCount);
    colours[Clear] = qRgba(0, 0, 0, 0);
    colours[Black] = qRgb(0, 0, 0);
    colours[White] = qRgb(255, 255, 255);
    for (int i = 0; i < kGreys; ++i) {
        const int level = 16 + 32 * i; // 16, 48, ..., 240: four below the threshold, four above
        colours[FirstGrey + i] = qRgb(level, level, level);
    }
    colours[Tile] = qRgb(48, 96, 168);
    colours[TileLight] = qRgb(112, 160, 224);
    colours[TileShadow] = qRgb(24, 48, 96);
    colours[Arrow] = qRgb(255, 160, 0);
    colours[ArrowEdge] = qRgb(160, 64, 0);
    return colours;
}

// Distances in half pixels from the icon's centre (15.5, 15.5), so that the picture is symmetric.
int halfX(int x)
{
    return 2 * x - (kSize - 1);
}
int halfY(int y)
{
    return 2 * y - (kSize - 1);
}

// The tile: the whole square less rounded corners, with a light top-left edge and a dark bottom-right one.
Ink tile(int x, int y)
{
    constexpr int cornerRadius = 5;
    const int cx = qBound(cornerRadius, x, kSize - 1 - cornerRadius);
    const int cy = qBound(cornerRadius, y, kSize - 1 - cornerRadius);
    const int dx = x - cx;
    const int dy = y - cy;
    const int d2 = dx * dx + dy * dy;
    if (d2 > cornerRadius * cornerRadius) {
        return Clear;
    }
    const bool edge =
        d2 > (cornerRadius - 1) * (cornerRadius - 1) || x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
    if (!edge) {
        return Tile;
    }
    return x + y < kSize ? TileLight : TileShadow;
}

constexpr int kDiscTop = 3; // the first row the disc reaches
constexpr int kDiscRows = kSize - 2 * kDiscTop;

// The grey of a row of the left half: darkest at the top, lightest at the bottom.
int greyStep(int y)
{
    return qBound(0, (y - kDiscTop) * kGreys / kDiscRows, kGreys - 1);
}

Ink disc(int x, int y, Ink below)
{
    const int dx = halfX(x);
    const int dy = halfY(y);
    const int d2 = dx * dx + dy * dy;
    constexpr int outer = kSize - 2 * kDiscTop + 1; // in half pixels
    constexpr int inner = outer - 3;
    if (d2 > outer * outer) {
        return below;
    }
    if (d2 > inner * inner) {
        return Black;
    }
    const int step = greyStep(y);
    if (x < kSize / 2) {
        return static_cast<Ink>(FirstGrey + step);
    }
    return step < kGreys / 2 ? Black : White;
}

// A right-pointing arrow head centred on the cut.
Ink arrow(int x, int y, Ink below)
{
    constexpr int tipX = 18;
    constexpr int backX = 14;
    const int dy = std::abs(halfY(y));
    if (x < backX || x > tipX) {
        return below;
    }
    const int reach = 2 * (tipX - x) + 1; // the head narrows by one pixel per column towards its tip
    if (dy > reach) {
        return below;
    }
    return dy > reach - 2 || x == backX ? ArrowEdge : Arrow;
}

QImage drawIcon()
{
    QImage icon(kSize, kSize, QImage::Format_Indexed8);
    icon.setColorTable(palette());
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            icon.setPixel(x, y, arrow(x, y, disc(x, y, tile(x, y))));
        }
    }
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!drawIcon().save(path, "PNG")) {
        std::fprintf(stderr, "error: cannot write the icon to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
