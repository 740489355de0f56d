#include "support/rule_clearance.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace testing {

namespace {

// A pixel lighter than this is blank paper; anything darker is ink, the
// faint edge of an anti-aliased glyph included.
constexpr int kBlank = 250;
// How far from a rule's ends, and from another rule across it, the paper
// beside it is not measured: there the other rule's own ink lies.
constexpr double kJoinMargin = 2;

// A rule in points of paper: from `from` to `to` along its length, at
// `across`, `width` wide.
struct Rule {
    double across = 0;
    double from = 0;
    double to = 0;
    double width = 1;
};

struct Gap {
    double points = 0;
    double along = 0;
};

class Page {
public:
    Page(const QImage& image, double dotsPerPoint, bool vertical)
        : m_image(image)
        , m_dots(dotsPerPoint)
        , m_vertical(vertical)
    {
    }

    // The grey of the pixel `along` the rule's length and `across` it.
    std::optional<int> grey(int along, int across) const
    {
        const int x = m_vertical ? across : along;
        const int y = m_vertical ? along : across;
        if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
            return std::nullopt;
        return m_image.constScanLine(y)[x];
    }

    // The narrowest blank paper beside `rule` on one side (`step` -1 or +1)
    // that is shorter than `clearance`, or nullopt when the side keeps it.
    // Measured per pixel along the rule, skipping `skip` (points along it).
    std::optional<Gap> shortfall(const Rule& rule, int step, double clearance,
                                 const QList<std::pair<double, double>>& skip) const
    {
        // One pixel for the anti-aliased edges the gap is counted between.
        const int needed = int(std::ceil(clearance * m_dots)) - 1;
        const int ruleReach = int(std::ceil(rule.width / 2 * m_dots)) + 1;
        const int centre = int(std::floor(rule.across * m_dots));
        std::optional<Gap> worst;
        for (int p = int(std::ceil((rule.from + kJoinMargin) * m_dots));
             p <= int(std::floor((rule.to - kJoinMargin) * m_dots)); ++p) {
            const double along = p / m_dots;
            if (std::any_of(skip.begin(), skip.end(),
                            [&](const auto& s) { return along > s.first && along < s.second; }))
                continue;
            int at = centre;
            int k = 0;
            // The rule's own ink: a run of ink that does not end within
            // the rule's width is a text drawn onto it.
            while (k <= ruleReach && grey(p, at).value_or(255) < kBlank) {
                at += step;
                ++k;
            }
            int blank = 0;
            if (k <= ruleReach) {
                while (blank < needed && grey(p, at).value_or(255) >= kBlank) {
                    at += step;
                    ++blank;
                }
                if (blank >= needed || !grey(p, at))
                    continue;
            }
            const double points = blank / m_dots;
            if (!worst || points < worst->points)
                worst = Gap{points, along};
        }
        return worst;
    }

private:
    const QImage& m_image;
    double m_dots;
    bool m_vertical;
};

} // namespace

QStringList ruleClearanceFaults(const QImage& image, double dotsPerPoint, const QList<print::DrawOp>& ops,
                                int page, QPointF origin, double clearance)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QList<Rule> horizontal;
    QList<Rule> vertical;
    for (const print::DrawOp& op : ops) {
        if (op.kind != print::DrawOp::Kind::Line || op.page != page)
            continue;
        const QPointF a = origin + op.from * op.scale;
        const QPointF b = origin + op.to * op.scale;
        if (a.y() == b.y())
            horizontal.append({a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x()), op.scale});
        else if (a.x() == b.x())
            vertical.append({a.x(), std::min(a.y(), b.y()), std::max(a.y(), b.y()), op.scale});
    }

    QStringList faults;
    const auto check = [&](const QList<Rule>& rules, const QList<Rule>& across, bool isVertical) {
        const Page paper(grey, dotsPerPoint, isVertical);
        for (const Rule& rule : rules) {
            // Where a rule of the other direction meets or crosses this one.
            QList<std::pair<double, double>> skip;
            for (const Rule& other : across)
                if (rule.across >= other.from - kJoinMargin && rule.across <= other.to + kJoinMargin)
                    skip.append({other.across - kJoinMargin, other.across + kJoinMargin});
            for (const int step : {-1, 1}) {
                const std::optional<Gap> gap = paper.shortfall(rule, step, clearance, skip);
                if (!gap)
                    continue;
                const char* side =
                    isVertical ? (step < 0 ? "left of" : "right of") : (step < 0 ? "above" : "below");
                faults << QStringLiteral("%1 pt of paper %2 the %3 rule at %4 (from %5 to %6), at %7")
                              .arg(gap->points, 0, 'f', 2)
                              .arg(QString::fromLatin1(side))
                              .arg(isVertical ? QStringLiteral("vertical") : QStringLiteral("horizontal"))
                              .arg(rule.across, 0, 'f', 2)
                              .arg(rule.from, 0, 'f', 1)
                              .arg(rule.to, 0, 'f', 1)
                              .arg(gap->along, 0, 'f', 2);
            }
        }
    };
    check(horizontal, vertical, false);
    check(vertical, horizontal, true);
    return faults;
}

} // namespace testing
