#include "platform/scale_factors.h"

#include <QStringList>
#include <cstdio>

namespace platform {

namespace {

// Longer entries are quoted up to here.
constexpr qsizetype kQuotedLength = 40;

// Read as Qt reads it, surrounding spaces allowed; NaN fails the comparison.
bool usableFactor(QStringView text)
{
    bool ok = false;
    const double factor = text.toDouble(&ok);
    return ok && factor >= kMinScaleFactor && factor <= kMaxScaleFactor;
}

bool usableEntry(QStringView entry)
{
    const qsizetype equals = entry.lastIndexOf(u'=');
    return equals != 0 && usableFactor(entry.mid(equals + 1));
}

QString quoted(const QString& entry)
{
    return u'\'' + (entry.size() > kQuotedLength ? entry.left(kQuotedLength) + QStringLiteral("...") : entry) + u'\'';
}

} // namespace

QString scaleFactorProblem(const ScaleFactorVariable& variable, const QString& value)
{
    const QString range = QStringLiteral("from %1 to %2").arg(kMinScaleFactor).arg(kMaxScaleFactor);
    if (!variable.perScreen) {
        return value.isEmpty() || usableFactor(value)
                   ? QString()
                   : QStringLiteral("%1 is ignored: %2 is not a factor %3").arg(variable.name, quoted(value), range);
    }
    QString firstBad;
    qsizetype bad = 0;
    for (const QString& entry : value.split(u';', Qt::SkipEmptyParts)) {
        if (!usableEntry(entry) && bad++ == 0) {
            firstBad = entry;
        }
    }
    if (bad == 0) {
        return {};
    }
    const QString entries = bad == 1 ? QStringLiteral("its entry %1 is").arg(quoted(firstBad))
                                     : QStringLiteral("its entry %1 and %2 more are").arg(quoted(firstBad)).arg(bad - 1);
    return QStringLiteral("%1 is ignored: %2 neither a factor %3 nor NAME=FACTOR with one")
        .arg(variable.name, entries, range);
}

void refuseUnusableScaleFactors()
{
    for (const ScaleFactorVariable& variable : {kScaleFactor, kScreenScaleFactors}) {
        const QString problem = scaleFactorProblem(variable, qEnvironmentVariable(variable.name));
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "warning: %s\n", qUtf8Printable(problem));
            qunsetenv(variable.name);
        }
    }
}

} // namespace platform
