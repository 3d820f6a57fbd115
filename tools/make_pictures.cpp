// Writes the program's two stored pictures, source.bmp and target.bmp, into the directory named on the
// command line:
//
//     make_pictures <directory>
//
// The target is white. The source is a grayscale scene (three lit spheres on a chequered floor in front
// of a range of hills under an evening sky, with soft shadows) in exactly 209 levels from 30 to 255.
//
// Everything is integer arithmetic, so the bytes are the same whatever the compiler or machine.

#include "pictures/bmp.h"
#include "pictures/picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using pictures::kStoredHeight;
using pictures::kStoredWidth;
using i64 = std::int64_t;

// Intensities are fixed-point numbers: kOne stands for 1.0.
constexpr i64 kOne = 4096;

// The grey levels of the source: exactly this many, spread evenly from the darkest to the brightest.
constexpr int kLevelCount = 209;
constexpr int kDarkest = 30;
constexpr int kBrightest = 255;

// Screen positions are in sub-pixel units: each pixel is kSub units wide and sampled kSamples x kSamples
// times, at the centres of a regular grid.
constexpr i64 kSub = 8;
constexpr i64 kSamples = 4;

i64 isqrt(i64 value)
{
    if (value <= 0) {
        return 0;
    }
    i64 root = 0;
    i64 bit = i64{1} << 62;
    while (bit > value) {
        bit >>= 2;
    }
    while (bit != 0) {
        if (value >= root + bit) {
            value -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

i64 floorDiv(i64 a, i64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

i64 mul(i64 a, i64 b)
{
    return a * b / kOne;
}

i64 mix(i64 from, i64 to, i64 amount)
{
    return from + (to - from) * amount / kOne;
}

// 0 at edge0, kOne at edge1, smooth in between (either order of the edges).
i64 smoothstep(i64 edge0, i64 edge1, i64 value)
{
    i64 t = (value - edge0) * kOne / (edge1 - edge0);
    t = std::clamp<i64>(t, 0, kOne);
    return t * t / kOne * (3 * kOne - 2 * t) / kOne;
}

struct Vec
{
    i64 x, y, z;
};

i64 dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A vector of length kOne in the direction of v.
Vec unit(Vec v)
{
    const i64 length = isqrt(dot(v, v));
    return {v.x * kOne / length, v.y * kOne / length, v.z * kOne / length};
}

// The world: x to the right, y up, z away from the viewer, in units of 1/1024 of the eye's height.
constexpr i64 kEyeHeight = 1024;
const Vec kToLight = unit({-2000, 2400, -1400});                        // upper left, in front of the spheres
const Vec kHalfway = unit({kToLight.x, kToLight.y, kToLight.z - kOne}); // between light and viewer
const Vec kStripeAxis = unit({1500, 3000, 900});

// The screen: the horizon row, the centre column and the focal length, in sub-pixel units.
constexpr i64 kHorizon = 214 * kSub;
constexpr i64 kCentre = kStoredWidth * kSub / 2;
constexpr i64 kFocal = 420 * kSub;

// A sphere resting on the floor.
struct Sphere
{
    i64 x, z; // where it stands
    i64 radius;
    i64 albedo;    // how much light the surface returns, of kOne
    i64 darkBands; // 0 for a plain sphere, else the number of dark bands around it

    Vec centre() const { return {x, radius, z}; }
};

// Nearest first, so that the first sphere a sample hits is the one in front.
constexpr std::array<Sphere, 3> kSpheres{{
    {-187, 2038, 378, 3900, 0},
    {631, 3708, 547, 3300, 4},
    {-1989, 7050, 470, 1700, 0},
}};

// The part of the light a world point receives past the spheres: kOne in full light, less in the
// shadows, whose edges soften with the distance from the sphere that casts them.
i64 lightPast(Vec point, const Sphere* self)
{
    i64 light = kOne;
    for (const Sphere& sphere : kSpheres) {
        if (&sphere == self) {
            continue;
        }
        const Vec centre = sphere.centre();
        const Vec toCentre{centre.x - point.x, centre.y - point.y, centre.z - point.z};
        const i64 along = dot(toCentre, kToLight) / kOne;
        if (along <= 0) {
            continue;
        }
        const i64 offAxis = isqrt(dot(toCentre, toCentre) - along * along);
        const i64 soft = sphere.radius / 8 + along / 5;
        const i64 shade = kOne - smoothstep(sphere.radius - soft, sphere.radius + soft, offAxis);
        light = mul(light, kOne - mul(shade, 3400));
    }
    return light;
}

// How much of the sky a floor point sees past the spheres standing near it: kOne in the open.
i64 openness(Vec point)
{
    i64 open = kOne;
    for (const Sphere& sphere : kSpheres) {
        const i64 dx = point.x - sphere.x;
        const i64 dz = point.z - sphere.z;
        const i64 distance = isqrt(dx * dx + dz * dz + sphere.radius * sphere.radius);
        i64 covered = kOne * sphere.radius / distance;
        covered = covered * sphere.radius / distance * sphere.radius / distance;
        open = mul(open, kOne - mul(covered, 3000));
    }
    return open;
}

i64 sky(i64 sx, i64 sy)
{
    // Darker towards the top, brightest in a glow low on the left where the sun has gone down.
    const i64 height = std::clamp<i64>((kHorizon - sy) * kOne / kHorizon, 0, kOne);
    i64 value = mix(3700, 700, mul(height, 2 * kOne - height));
    const i64 gx = (sx - 20 * kSub) / 3;
    const i64 gy = kHorizon - sy;
    const i64 glow = kOne * (60 * kSub) * (60 * kSub) / (gx * gx + gy * gy * 4 + (60 * kSub) * (60 * kSub));
    return value + mul(glow, 1400);
}

// The hills' height above the horizon at a column, both in sub-pixel units.
i64 hillHeight(i64 sx)
{
    // A few triangle waves of unrelated lengths give a ragged skyline: {half wave, height, shift}.
    constexpr std::array<std::array<i64, 3>, 4> kWaves{
        {{730, 170, 300}, {310, 80, 90}, {131, 36, 40}, {53, 14, 0}}};
    i64 height = 6 * kSub;
    for (const auto& [halfWave, waveHeight, shift] : kWaves) {
        const i64 phase = (sx + shift + 2 * halfWave) % (2 * halfWave);
        const i64 triangle = phase < halfWave ? phase : 2 * halfWave - phase; // 0 .. halfWave
        height += waveHeight * triangle / halfWave;
    }
    return height;
}

i64 hills(i64 sx, i64 sy)
{
    // Slopes rising to the right face the light on the left.
    const i64 rise = hillHeight(sx + 4 * kSub) - hillHeight(sx - 4 * kSub);
    const i64 lit = std::clamp<i64>(kOne / 2 + rise * 40, 0, kOne);
    // The lower slopes, farther from the ridge, fade into the mist over the horizon.
    const i64 mist = std::clamp<i64>(kOne - (kHorizon - sy) * kOne / (40 * kSub), 0, kOne);
    return mix(mix(1300, 2500, lit), 3000, mul(mist, 2800));
}

i64 floorAt(i64 sx, i64 sy)
{
    const i64 below = sy - kHorizon;
    const Vec point{(sx - kCentre) * kEyeHeight / below, 0, kFocal * kEyeHeight / below};
    constexpr i64 kTile = 500;
    const bool light = ((floorDiv(point.x, kTile) + floorDiv(point.z, kTile)) & 1) == 0;
    const i64 albedo = light ? 3900 : 1100;
    const i64 direct = mul(mul(albedo, kToLight.y), lightPast(point, nullptr));
    const i64 ambient = mul(mul(albedo, 900), openness(point));
    const i64 lit = direct + ambient;
    // Mist: the far floor fades into the brightness of the sky at the horizon, before its tiles grow
    // too thin to draw.
    constexpr i64 kHalfMist = 8000;
    const i64 mist = kOne * point.z * point.z / (point.z * point.z + kHalfMist * kHalfMist);
    return mix(lit, 3550, mist);
}

// The light a sphere returns at a sample it covers, or -1 when it does not cover it.
i64 sphereAt(const Sphere& sphere, i64 sx, i64 sy)
{
    const Vec c = sphere.centre();
    const i64 cx = kCentre + kFocal * c.x / c.z;
    const i64 cy = kHorizon + kFocal * (kEyeHeight - c.y) / c.z;
    const i64 r = kFocal * sphere.radius / c.z;
    const i64 dx = sx - cx;
    const i64 dy = sy - cy;
    const i64 inside = r * r - dx * dx - dy * dy;
    if (inside < 0) {
        return -1;
    }
    // The surface normal in world axes, of length kOne.
    const Vec normal{dx * kOne / r, -dy * kOne / r, -isqrt(inside) * kOne / r};
    const Vec point{c.x + normal.x * sphere.radius / kOne, c.y + normal.y * sphere.radius / kOne,
                    c.z + normal.z * sphere.radius / kOne};

    i64 albedo = sphere.albedo;
    if (sphere.darkBands != 0) {
        // Bands around a tilted axis.
        const i64 band = floorDiv((dot(normal, kStripeAxis) / kOne + kOne) * sphere.darkBands, kOne);
        albedo = (band & 1) != 0 ? 1200 : albedo;
    }
    const i64 facing = std::max<i64>(dot(normal, kToLight) / kOne, 0);
    const i64 skyward = (normal.y + kOne) / 2;              // the sky lights the top more than the bottom
    const i64 bounce = std::max<i64>(-normal.y, 0) * 2 / 5; // and the floor lights the bottom a little
    const i64 diffuse = mul(facing, lightPast(point, &sphere)) + mul(skyward, 700) + mul(bounce, 500);
    i64 shine = std::max<i64>(dot(normal, kHalfway) / kOne, 0);
    for (int i = 0; i < 6; ++i) { // shine ^ 64
        shine = mul(shine, shine);
    }
    return mul(albedo, diffuse) + mul(shine, 5200);
}

i64 sample(i64 sx, i64 sy)
{
    for (const Sphere& sphere : kSpheres) {
        if (const i64 value = sphereAt(sphere, sx, sy); value >= 0) {
            return value;
        }
    }
    if (sy > kHorizon) {
        return floorAt(sx, sy);
    }
    if (kHorizon - sy < hillHeight(sx)) {
        return hills(sx, sy);
    }
    return sky(sx, sy);
}

// The scene, one sum of kSamples^2 clamped samples for each pixel, row after row.
std::vector<i64> render()
{
    std::vector<i64> sums;
    sums.reserve(static_cast<std::size_t>(kStoredWidth) * kStoredHeight);
    for (i64 y = 0; y < kStoredHeight; ++y) {
        for (i64 x = 0; x < kStoredWidth; ++x) {
            i64 sum = 0;
            for (i64 j = 0; j < kSamples; ++j) {
                for (i64 i = 0; i < kSamples; ++i) {
                    const i64 sx = x * kSub + (2 * i + 1) * kSub / (2 * kSamples);
                    const i64 sy = y * kSub + (2 * j + 1) * kSub / (2 * kSamples);
                    sum += std::clamp<i64>(sample(sx, sy), 0, kOne);
                }
            }
            sums.push_back(sum);
        }
    }
    return sums;
}

// Spreads the rendered sums over the grey levels: the darkest sum becomes the darkest level, the
// brightest the brightest, with kLevelCount evenly spaced levels between.
pictures::Picture toPicture(const std::vector<i64>& sums)
{
    const auto [low, high] = std::minmax_element(sums.begin(), sums.end());
    const i64 range = *high - *low;
    constexpr i64 kSteps = kLevelCount - 1;
    pictures::Picture picture(kStoredWidth, kStoredHeight);
    std::size_t at = 0;
    for (int y = 0; y < kStoredHeight; ++y) {
        for (int x = 0; x < kStoredWidth; ++x, ++at) {
            const i64 step = ((sums[at] - *low) * kSteps * 2 + range) / (range * 2);
            const auto level = static_cast<std::uint8_t>(
                kDarkest + (step * (kBrightest - kDarkest) * 2 + kSteps) / (kSteps * 2));
            picture.setPixel(x, y, pictures::RGB(level, level, level));
        }
    }
    return picture;
}

int distinctLevels(const pictures::Picture& picture)
{
    std::set<pictures::Color> levels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            levels.insert(picture.pixel(x, y));
        }
    }
    return static_cast<int>(levels.size());
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <directory>\n");
        return 2;
    }
    const std::string directory = argv[1];

    const pictures::Picture source = toPicture(render());
    if (const int levels = distinctLevels(source); levels != kLevelCount) {
        std::fprintf(stderr, "make_pictures: the source has %d grey levels, not %d\n", levels, kLevelCount);
        return 1;
    }
    const pictures::Picture target(kStoredWidth, kStoredHeight);

    const bool written = writeFile(directory + "/source.bmp", pictures::writeBmp(source)) &&
                         writeFile(directory + "/target.bmp", pictures::writeBmp(target));
    return written ? 0 : 1;
}
