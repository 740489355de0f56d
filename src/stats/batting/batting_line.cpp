/*
 * Holds the batting-line rule and the fixed column, heading and rate helpers the batting table
 * shares. The count columns and headings are parallel arrays indexed by BattingCount, so their
 * order must stay that of the enum. battingLineHeadings builds the row headings from them, and
 * battingLine fills its texts in that same order. Each list is a function-local static, built once
 * on its first call.
 */
#include "stats/batting/batting_line.h"

#include "data/numeric_text.h"

#include <cmath>
#include <limits>

namespace stats {

const std::array<QString, kBattingCounts>& battingCountColumns()
{
    static const std::array<QString, kBattingCounts> columns = {
        QStringLiteral("Outstat"),    QStringLiteral("OneBstat"), QStringLiteral("TwoBstat"),
        QStringLiteral("ThreeBstat"), QStringLiteral("HRstat"),   QStringLiteral("Rstat"),
        QStringLiteral("RBIstat"),    QStringLiteral("BBstat"),   QStringLiteral("HBPstat"),
        QStringLiteral("SFstat"),     QStringLiteral("SOstat"),   QStringLiteral("SBstat"),
        QStringLiteral("CSstat")};
    return columns;
}

const std::array<QString, kBattingCounts>& battingCountHeadings()
{
    static const std::array<QString, kBattingCounts> headings = {
        QStringLiteral("OUT"), QStringLiteral("1B"), QStringLiteral("2B"),  QStringLiteral("3B"),
        QStringLiteral("HR"),  QStringLiteral("R"),  QStringLiteral("RBI"), QStringLiteral("BB"),
        QStringLiteral("HBP"), QStringLiteral("SF"), QStringLiteral("SO"),  QStringLiteral("SB"),
        QStringLiteral("CS")};
    return headings;
}

const QStringList& battingLineHeadings()
{
    static const QStringList headings = [] {
        const auto& c = battingCountHeadings();
        // OUT stands between AB and H, ahead of the hit counts, so it is placed here and the loop
        // starts at OneB.
        QStringList h{QStringLiteral("Games"), QStringLiteral("AB"), c[Out], QStringLiteral("H")};
        for (int i = OneB; i <= CS; ++i)
            h.append(c[i]);
        h << QStringLiteral("TB") << QStringLiteral("BA") << QStringLiteral("OBP") << QStringLiteral("SLG")
          << QStringLiteral("OPS");
        return h;
    }();
    return headings;
}

qint64 wholeNumber(double value)
{
    // 2^63, the first double past the largest 64-bit value.
    constexpr double kLimit = 9223372036854775808.0;
    // NaN fails every comparison below, so it is caught first; casting NaN or a value past the
    // qint64 range is undefined.
    if (std::isnan(value))
        return 0;
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    // -2^63 itself fits in a qint64, so only values below it clamp.
    if (value < -kLimit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

QString formatRate(double value)
{
    QString text = QString::number(value, 'f', 3);
    // Only a leading zero goes: 0.3333 gives "0.333", then ".333"; 1.4286 gives "1.429" unchanged.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    return text;
}

BattingLine battingLine(const QString& games, const std::array<QString, kBattingCounts>& counts)
{
    auto v = [&](BattingCount c) { return data::val(counts[c]); };

    // Whole counts add up exactly in double precision up to 2^53; beyond,
    // the figures stay close instead of wrapping round.
    const double h = v(OneB) + v(TwoB) + v(ThreeB) + v(HR);
    const double a = h + v(SO) + v(Out);
    const double tb = h + v(TwoB) + 2 * v(ThreeB) + 3 * v(HR);

    BattingLine line;
    line.hits = wholeNumber(h);
    line.atBats = wholeNumber(a);
    line.totalBases = wholeNumber(tb);
    // Example: 1B=2, HR=1, OUT=3, SO=1, BB=1 gives H 3, AB 7, TB 6, BA .429, OBP 4/8 = .500, SLG
    // .857 and OPS 1.357.
    if (a > 0) {
        line.ba = h / a;
        line.obp = (h + v(BB) + v(HBP)) / (a + v(BB) + v(HBP) + v(SF));
        line.slg = tb / a;
    }
    line.ops = line.obp + line.slg;

    // 21 cells: Games, AB, OUT, H, the twelve counts from 1B to CS, TB and the four rates.
    line.texts.reserve(21);
    line.texts << games << QString::number(line.atBats) << counts[Out] << QString::number(line.hits);
    for (int i = OneB; i <= CS; ++i)
        line.texts << counts[i];
    line.texts << QString::number(line.totalBases) << formatRate(line.ba) << formatRate(line.obp)
               << formatRate(line.slg) << formatRate(line.ops);
    return line;
}

} // namespace stats
