#include "platform/scale_factors.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

const char kScaleFactor[] = "QT_SCALE_FACTOR";
const char kScreenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";

// More screens than any desktop has: Qt ignores the entries past its last one.
constexpr int kScreensCovered = 16;

std::optional<double> positiveNumber(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && value > 0 && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The double whose product with `factor` is exactly 1 where one exists, so that Qt's windows are not
// magnified by a rounding error.
double inverse(double factor)
{
    const double guess = 1 / factor;
    for (const double candidate : {guess, std::nextafter(guess, 0.0), std::nextafter(guess, 2 * guess)}) {
        if (candidate * factor == 1) {
            return candidate;
        }
    }
    return guess;
}

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

ScaleFactors ScaleFactors::asResolution(double factor, double nativeRatio)
{
    if (factor == 1 && nativeRatio == 1) {
        return {};
    }
    const QStringList screens(kScreensCovered, number(inverse(factor * nativeRatio)));
    return {factor == 1 ? QString() : number(factor), screens.join(u';')};
}

std::optional<double> combinedFactor(const ScaleFactors& stated, QStringList& problems)
{
    std::optional<double> global;
    if (!stated.scaleFactor.isEmpty()) {
        global = positiveNumber(stated.scaleFactor);
        if (!global) {
            problems << QStringLiteral("%1 '%2' is not a positive number").arg(kScaleFactor, stated.scaleFactor);
        }
    }
    std::optional<double> screen;
    for (const QString& entry : stated.screenScaleFactors.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        const std::optional<double> factor = positiveNumber(QStringView(entry).mid(equals + 1));
        if (!factor || equals == 0) {
            problems << QStringLiteral("%1 entry '%2' is neither a positive number nor NAME=NUMBER")
                            .arg(kScreenScaleFactors, entry);
        } else if (!screen) {
            screen = factor;
        }
    }
    if (!global && !screen) {
        return std::nullopt;
    }
    return global.value_or(1) * screen.value_or(1);
}

double statedScaleFactor()
{
    QStringList problems;
    const std::optional<double> factor = combinedFactor(
        {qEnvironmentVariable(kScaleFactor), qEnvironmentVariable(kScreenScaleFactors)}, problems);
    for (const QString& problem : problems) {
        std::fprintf(stderr, "warning: %s; ignored\n", qUtf8Printable(problem));
    }
    return factor.value_or(1);
}

void restateScaleFactorsAsResolution(double factor, double nativeRatio)
{
    const ScaleFactors restated = ScaleFactors::asResolution(factor, nativeRatio);
    for (const auto& [name, value] :
         {std::pair{kScaleFactor, restated.scaleFactor}, {kScreenScaleFactors, restated.screenScaleFactors}}) {
        if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value.toUtf8());
        }
    }
}

void keepUnscaledFontHinting()
{
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

} // namespace platform
