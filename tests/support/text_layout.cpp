#include "support/text_layout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRectF>

namespace testing {

namespace {

// Room for rounding.
constexpr double kSlack = 0.01;
// Rules are 1 point wide: no text may reach into one.
constexpr double kRuleHalfWidth = 0.5;
// The blank paper, in points of paper, between a text's ink and a rule's.
constexpr double kPaper = 1;

struct PlacedText {
    const print::DrawOp* op = nullptr;
    QRectF box; // from x to x + advance, from the top to the foot of the ink
    QRectF ink; // the ink itself
};

// The ink of a text as a printer draws it: its outlines unhinted, measured
// at 16 times the size. Hinted at 5 to 8 pixels the ink rounds out to whole
// pixels, up to a point more than a printed page shows.
QRectF printedInk(const print::DrawOp& op)
{
    constexpr int kScale = 16;
    QFont font = print::fontFor(op.style);
    font.setPixelSize(qRound(op.style.size * kScale));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(op.text);
    return QRectF(ink.topLeft() / kScale, ink.size() / kScale);
}

PlacedText place(const print::DrawOp& op)
{
    const QRectF ink = printedInk(op);
    const double width = print::textWidth(op.style, op.text);
    return {&op,
            QRectF(QPointF(op.from.x(), op.from.y() + ink.top()),
                   QPointF(op.from.x() + width, op.from.y() + ink.bottom())),
            ink.translated(op.from)};
}

bool overlap(double a1, double a2, double b1, double b2) { return a1 < b2 - kSlack && b1 < a2 - kSlack; }

QString name(const PlacedText& t)
{
    return QStringLiteral("page %1 \"%2\" at %3,%4 (%5 pt, %6 wide)")
        .arg(t.op->page)
        .arg(t.op->text.left(40))
        .arg(t.op->from.x())
        .arg(t.op->from.y())
        .arg(t.op->style.size)
        .arg(t.box.width(), 0, 'f', 2);
}

} // namespace

QStringList textLayoutFaults(const QList<print::DrawOp>& ops, QSizeF page)
{
    QList<PlacedText> texts;
    QList<const print::DrawOp*> lines;
    for (const print::DrawOp& op : ops) {
        if (op.kind == print::DrawOp::Kind::Line)
            lines << &op;
        else if (op.kind == print::DrawOp::Kind::Text && !op.text.trimmed().isEmpty())
            texts << place(op);
    }

    QStringList faults;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const PlacedText& t = texts.at(i);
        for (QChar c : t.op->text)
            if (c.category() == QChar::Other_Control) {
                faults << name(t) + QStringLiteral(" holds a control character");
                break;
            }
        if (t.box.left() < -kSlack || t.box.right() > page.width() + kSlack || t.box.top() < -kSlack
            || t.box.bottom() > page.height() + kSlack)
            faults << name(t) + QStringLiteral(" leaves the printable area");
        for (const print::DrawOp* line : lines) {
            if (line->page != t.op->page)
                continue;
            const double x1 = std::min(line->from.x(), line->to.x());
            const double x2 = std::max(line->from.x(), line->to.x());
            const double y1 = std::min(line->from.y(), line->to.y());
            const double y2 = std::max(line->from.y(), line->to.y());
            const bool vertical = x1 == x2;
            // Neither the advance nor the ink reaches the rule, and the ink
            // keeps a point of paper to it.
            const auto near = [&](const QRectF& box, double w) {
                return vertical ? overlap(box.left(), box.right(), x1 - w, x1 + w)
                        && overlap(box.top(), box.bottom(), y1, y2)
                                : overlap(box.top(), box.bottom(), y1 - w, y1 + w)
                        && overlap(box.left(), box.right(), x1, x2);
            };
            if (near(t.box, kRuleHalfWidth))
                faults << name(t) + QStringLiteral(" touches %1").arg(line->describe());
            else if (near(t.ink, kRuleHalfWidth + kPaper / t.op->scale))
                faults << name(t)
                        + QStringLiteral(" keeps less than a point of paper to %1").arg(line->describe());
        }
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const PlacedText& u = texts.at(j);
            if (u.op->page == t.op->page && overlap(t.box.left(), t.box.right(), u.box.left(), u.box.right())
                && overlap(t.box.top(), t.box.bottom(), u.box.top(), u.box.bottom()))
                faults << name(t) + QStringLiteral(" overlaps ") + name(u);
        }
    }
    return faults;
}

bool printerFontsInUse()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    print::TextStyle helvetica;
    helvetica.family = QStringLiteral("Helvetica");
    return QFontInfo(print::fontFor(helvetica)).family().startsWith(QStringLiteral("Nimbus Sans"));
}

} // namespace testing
