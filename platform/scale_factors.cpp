/*
 * Checks the scale factors given in environment variables and drops those out of range, with a
 * warning on the standard error. A check returns the text of the problem, or an empty string where
 * there is none, and only the last function here prints or changes the environment. Unsetting has
 * an effect only if it comes before Qt reads the variables.
 */
#include "platform/scale_factors.h"

#include <QStringList>
#include <cstdio>

namespace platform {

namespace {

// Read as Qt reads it, surrounding spaces allowed; NaN fails the comparison.
bool usable(QStringView text, const ScaleFactorVariable& variable)
{
    bool ok = false;
    // Base 0 lets the prefix choose the base, so "0x60" reads as 96. Empty text leaves `ok` false
    // and is refused.
    const double value = variable.whole ? text.toInt(&ok, 0) : text.toDouble(&ok);
    return ok && value >= variable.min && value <= variable.max;
}

// The factor of an entry, FACTOR or NAME=FACTOR.
QStringView factorOf(QStringView entry)
{
    const qsizetype equals = entry.lastIndexOf(u'=');
    // Without a '=' the index is -1 and the whole entry is the factor; "A=1.5" gives "1.5". An
    // entry with nothing before its '=' yields an empty view, which `usable` refuses.
    return equals == 0 ? QStringView() : entry.mid(equals + 1);
}

// Long entries are only begun.
QString quoted(const QString& entry)
{
    constexpr qsizetype kLength = 40;
    return u'\'' + (entry.size() > kLength ? entry.left(kLength) + QStringLiteral("...") : entry) + u'\'';
}

QString range(const ScaleFactorVariable& variable)
{
    return QStringLiteral("%1 from %2 to %3").arg(variable.unit).arg(variable.min).arg(variable.max);
}

} // namespace

QString scaleFactorProblem(const ScaleFactorVariable& variable, const QString& value)
{
    if (!variable.perScreen) {
        return value.isEmpty() || usable(value, variable)
                   ? QString()
                   : QStringLiteral("%1 is ignored: %2 is not %3")
                         .arg(variable.name, platform::quoted(value), range(variable));
    }
    QString firstBad;
    qsizetype bad = 0;
    for (const QString& entry : value.split(u';', Qt::SkipEmptyParts)) {
        // `bad` goes up only for unusable entries, so "1;x;y" keeps 'x' and is reported with "1
        // more".
        if (!usable(factorOf(entry), variable) && bad++ == 0) {
            firstBad = entry;
        }
    }
    if (bad == 0) {
        return {};
    }
    const QString entries =
        bad == 1
            ? QStringLiteral("its entry %1 is").arg(platform::quoted(firstBad))
            : QStringLiteral("its entry %1 and %2 more are").arg(platform::quoted(firstBad)).arg(bad - 1);
    return QStringLiteral("%1 is ignored: %2 neither %3 nor NAME=FACTOR with one")
        .arg(variable.name, entries, range(variable));
}

QString combinedFactorProblem(const QString& scaleFactor, const QString& screenScaleFactors)
{
    // Unset counts as 1, which leaves each screen's factor as it is.
    const double factor = scaleFactor.isEmpty() ? 1 : scaleFactor.toDouble();
    for (const QString& entry : screenScaleFactors.split(u';', Qt::SkipEmptyParts)) {
        if (const double product = factor * factorOf(entry).toDouble();
            product < kMinScaleFactor || product > kMaxScaleFactor) {
            return QStringLiteral("%1 is ignored: %2 times the entry %3 of %4 is not %5")
                .arg(kScaleFactor.name, platform::quoted(scaleFactor), platform::quoted(entry),
                     kScreenScaleFactors.name, range(kScaleFactor));
        }
    }
    return {};
}

void refuseUnusableScaleFactors()
{
    const auto refuse = [](const char* name, const QString& problem) {
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "warning: %s\n", qUtf8Printable(problem));
            qunsetenv(name);
        }
    };
    for (const ScaleFactorVariable& variable : {kScaleFactor, kScreenScaleFactors, kFontDpi}) {
        refuse(variable.name, scaleFactorProblem(variable, qEnvironmentVariable(variable.name)));
    }
    // The environment is read again here, so a variable the loop has just unset comes back empty
    // and takes no part in the product.
    refuse(kScaleFactor.name, combinedFactorProblem(qEnvironmentVariable(kScaleFactor.name),
                                                    qEnvironmentVariable(kScreenScaleFactors.name)));
}

} // namespace platform
