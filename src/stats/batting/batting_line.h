#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace stats {

// The thirteen counted statistics of a BattingStats row, in column order.
inline constexpr int kBattingCounts = 13;
enum BattingCount { Out, OneB, TwoB, ThreeB, HR, R, RBI, BB, HBP, SF, SO, SB, CS };
// Their BattingStats columns ("Outstat" .. "CSstat") and headings ("OUT" .. "CS").
const std::array<QString, kBattingCounts>& battingCountColumns();
const std::array<QString, kBattingCounts>& battingCountHeadings();

// The headings of a batting statistics row after "Player Name":
// "Games", "AB", "OUT", "H", "1B" .. "CS", "TB", "BA", "OBP", "SLG", "OPS".
const QStringList& battingLineHeadings();

// One player's batting figures for a game or a season.
struct BattingLine {
    QStringList texts; // the 21 cells after "Player Name", in heading order
    qint64 hits = 0;
    qint64 atBats = 0;
    qint64 totalBases = 0;
    double ba = 0;
    double obp = 0;
    double slg = 0;
    double ops = 0;
};

// The batting-line rule. `counts` are the texts of the thirteen counts (a
// stored value, "" when never submitted, or a season sum); an empty count
// stays empty in its cell and counts as 0. AB = 1B+2B+3B+HR+SO+OUT,
// H = 1B+2B+3B+HR, TB = H+2B+2*3B+3*HR; BA = H/AB, OBP = (H+BB+HBP) /
// (AB+BB+HBP+SF), SLG = TB/AB, each 0 unless AB > 0 (walks alone give an OBP
// of .000); OPS = OBP+SLG of the unrounded values. The figures are worked
// out in double precision, so counts of any size (another tool may have
// stored any 64-bit value) give no overflow; H, AB and TB are then shown as
// wholeNumber() of their values.
BattingLine battingLine(const QString& games, const std::array<QString, kBattingCounts>& counts);

// A value worked out in double precision as a whole number: the fraction
// dropped, clamped to the 64-bit range, 0 for NaN.
qint64 wholeNumber(double value);

// A rate in the form "#.000": ".333", ".000", "1.000", "1.429".
QString formatRate(double value);

} // namespace stats
