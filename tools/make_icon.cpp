// Draws the program's icon, 32 x 32 pixels in 16 colours, and writes it into a hicolor icon theme's
// folders: as an indexed PNG at each size asked for, enlarged pixel for pixel, and as an SVG of the
// same pixels, one square each.
//
// A disc on a rounded tile, cut down the middle: its left half is a ramp of greys, its right half the
// same rows turned into black or white by their red component, which is what the program does to its
// picture. A small arrow on the cut points from the greys to the result. Integer arithmetic only, so
// every build writes the same bytes.
//
//   make_icon THEME_DIR NAME SIZE...
//
// writes THEME_DIR/SIZExSIZE/apps/NAME.png for each SIZE and THEME_DIR/scalable/apps/NAME.svg. A size is
// a whole multiple of 32, where each pixel becomes a square of pixels, or 48, where a pixel becomes one
// or two pixels wide and high by turns (nearest neighbour, sampled at the pixels' centres).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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

// The icon at SIZE x SIZE pixels: each output pixel takes the colour of the icon's pixel under its centre.
std::optional<QImage> enlarged(const QImage& icon, int size)
{
    if (size <= 0 || (size % kSize != 0 && 2 * size != 3 * kSize)) {
        return std::nullopt;
    }
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(icon.colorTable());
    const auto source = [size](int at) { return (2 * at + 1) * kSize / (2 * size); };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, icon.pixelIndex(source(x), source(y)));
        }
    }
    return image;
}

// The icon as SVG: a path for each colour, made of the rows' runs of that colour. Edges are kept crisp, so
// that neighbouring squares show no seam between them at any scale.
std::string svgOf(const QImage& icon)
{
    const std::string side = std::to_string(kSize);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
                      "\" viewBox=\"0 0 " + side + " " + side + "\" shape-rendering=\"crispEdges\">\n";
    const QVector<QRgb> colours = icon.colorTable();
    for (int ink = 0; ink < colours.size(); ++ink) {
        if (qAlpha(colours[ink]) == 0) {
            continue;
        }
        std::string runs;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize;) {
                int end = x;
                while (end < kSize && icon.pixelIndex(end, y) == ink) {
                    ++end;
                }
                if (end > x) {
                    const std::string width = std::to_string(end - x);
                    runs += "M" + std::to_string(x) + " " + std::to_string(y) + "h" + width + "v1h-" + width +
                            "z";
                    x = end;
                } else {
                    ++x;
                }
            }
        }
        if (!runs.empty()) {
            char fill[8];
            std::snprintf(fill, sizeof fill, "#%02x%02x%02x", qRed(colours[ink]), qGreen(colours[ink]),
                          qBlue(colours[ink]));
            svg += "  <path fill=\"" + std::string(fill) + "\" d=\"" + runs + "\"/>\n";
        }
    }
    return svg + "</svg>\n";
}

// THEME_DIR/FOLDER/apps/NAME.EXTENSION, its folder made.
std::optional<QString> themeFile(const QString& theme, const QString& folder, const QString& name,
                                 const char* extension)
{
    const QString apps = theme + QLatin1Char('/') + folder + QStringLiteral("/apps");
    if (!QDir().mkpath(apps)) {
        return std::nullopt;
    }
    return apps + QLatin1Char('/') + name + QLatin1Char('.') + QLatin1String(extension);
}

int fail(const QString& message)
{
    std::fprintf(stderr, "error: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s THEME_DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage icon = drawIcon();
    for (int i = 3; i < argc; ++i) {
        const QString sizeText = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        const int size = sizeText.toInt(&number);
        const std::optional<QImage> image = number ? enlarged(icon, size) : std::nullopt;
        if (!image) {
            return fail(QStringLiteral("cannot draw the icon at size '%1': a size is a multiple of %2, or %3")
                            .arg(sizeText)
                            .arg(kSize)
                            .arg(kSize * 3 / 2));
        }
        const QString side = QString::number(size);
        const std::optional<QString> path = themeFile(theme, side + QLatin1Char('x') + side, name, "png");
        if (!path || !image->save(*path, "PNG")) {
            return fail(QStringLiteral("cannot write the %1 x %1 icon into %2").arg(side, theme));
        }
    }
    const std::optional<QString> path = themeFile(theme, QStringLiteral("scalable"), name, "svg");
    const QByteArray svg = QByteArray::fromStdString(svgOf(icon));
    QFile file(path.value_or(QString()));
    if (!path || !file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.flush()) {
        return fail(QStringLiteral("cannot write the scalable icon into %1").arg(theme));
    }
    return 0;
}
