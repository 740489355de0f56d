#include "ui/caption_fit.h"

#include "ui/data_label.h"
#include "ui/text_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Properties that keep a control's place and text size as its form gave them.
constexpr const char* kFormRect = "formRect";
constexpr const char* kFormTextSize = "formTextSize";

// A control's caption and the room its control leaves it: the margins
// between the control's rectangle and the text's room (a check box's mark,
// a button's frame), whether it wraps, and which way the control may grow.
struct Caption {
    QString text;
    QMargins chrome;
    bool wraps = false;
    bool label = false; // a label's line may grow higher than its rectangle
    Qt::Alignment align = Qt::AlignLeft;
};

std::optional<Caption> captionOf(const QWidget* w)
{
    QRect room;
    Caption c;
    if (qobject_cast<const DataLabel*>(w))
        return std::nullopt; // stored data, fitted as it is drawn
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const int m = l->margin();
        room = l->contentsRect().adjusted(m, m, -m, -m);
        c.text = l->text();
        c.wraps = l->wordWrap();
        c.label = true;
        c.align = l->alignment() & Qt::AlignHorizontal_Mask;
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool box = qobject_cast<const QCheckBox*>(b);
        room = b->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                          &opt, b);
        room.setRight(std::min(room.right(), b->rect().right()));
        c.text = b->text();
        c.wraps = b->property("wordWrap").toBool();
        c.align = box ? Qt::AlignLeft : Qt::AlignHCenter;
    } else {
        return std::nullopt;
    }
    // A line break at the end shows nothing that could be cut off.
    while (!c.text.isEmpty() && c.text.back().isSpace())
        c.text.chop(1);
    if (c.text.isEmpty())
        return std::nullopt;
    c.chrome =
        QMargins(room.left(), room.top(), w->width() - 1 - room.right(), w->height() - 1 - room.bottom());
    return c;
}

// The size a caption's text takes in `font`, wrapped within `width` if it wraps.
QSize textSize(const Caption& c, const QFont& font, int width)
{
    const QFontMetrics fm(font);
    if (c.wraps)
        return fm.boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, c.text).size();
    return {fm.horizontalAdvance(c.text), fm.height()};
}

QRect formRectOf(const QWidget* w)
{
    const QVariant r = w->property(kFormRect);
    return r.isValid() ? r.toRect() : w->geometry();
}

// The rectangle a control at `own` may grow into: out to the controls that
// stand beside it (for growing wider) or below it (for growing higher), and
// within its parent and any frame around it. A control that reaches into
// another already does not grow further into it.
QRect freeRoom(const QWidget* w, const QRect& own)
{
    constexpr int kGap = 4;
    const QWidget* parent = w->parentWidget();
    int left = kGap;
    int right = parent->width() - 1 - kGap;
    int bottom = parent->height() - 1 - kGap;
    const int top = own.top() + 2; // rows that merely touch do not stand beside
    const int base = own.bottom() - 2;
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == w || other->isWindow())
            continue;
        const QRect r = formRectOf(other);
        if (r.isEmpty())
            continue;
        if (r.contains(own)) {
            // A frame around it: stay inside its border.
            left = std::max(left, r.left() + 2 * kGap);
            right = std::min(right, r.right() - 2 * kGap);
            bottom = std::min(bottom, r.bottom() - 2 * kGap);
            continue;
        }
        if (r.bottom() >= top && r.top() <= base) {
            if (r.left() > own.right())
                right = std::min(right, r.left() - kGap);
            else if (r.right() < own.left())
                left = std::max(left, r.right() + kGap);
            else {
                if (r.right() > own.right())
                    right = std::min(right, own.right());
                if (r.left() < own.left())
                    left = std::max(left, own.left());
            }
        }
        if (r.right() >= own.left() && r.left() <= own.right()) {
            if (r.top() > own.bottom())
                bottom = std::min(bottom, r.top() - kGap);
            else if (r.bottom() > own.bottom() && r.top() > own.top())
                bottom = std::min(bottom, own.bottom());
        }
    }
    return QRect(QPoint(std::min(left, own.left()), own.top()),
                 QPoint(std::max(right, own.right()), std::max(bottom, own.bottom())));
}

// Where a caption of `need` fits: the control's own rectangle grown as its
// text's alignment says, inside `free`; nothing when it cannot fit there.
std::optional<QRect> grownRect(const QRect& own, const QRect& free, const Caption& c, QSize need)
{
    need = need.grownBy(c.chrome);
    if (!c.label && !c.wraps)
        need.setHeight(std::min(need.height(), own.height()));
    QRect r = own;
    if (c.wraps) {
        if (need.width() > own.width() || own.top() + need.height() - 1 > free.bottom())
            return std::nullopt;
        r.setHeight(std::max(own.height(), need.height()));
        return r;
    }
    if (need.width() <= own.width()) {
        // A one-line label as high as its text size would cut off the
        // descenders of a large font: give the line its full height.
        r.setHeight(std::max(own.height(), need.height()));
        return r;
    }
    if (need.width() > free.width())
        return std::nullopt;
    r.setWidth(need.width());
    if (c.align & Qt::AlignRight)
        r.moveRight(own.right());
    else if (c.align & Qt::AlignHCenter)
        r.moveLeft(own.center().x() - need.width() / 2);
    // Kept inside the free room, as near its own place as it can be.
    r.moveLeft(std::clamp(r.left(), free.left(), free.right() - r.width() + 1));
    r.setHeight(std::max(own.height(), need.height()));
    return r;
}

// Fits the caption of a control its form made: at the form's place and size
// when it fits there; else in more width (or height, for a wrapped caption)
// where nothing stands beside it; else a little smaller, down to four fifths
// of its size.
void fitCaption(QWidget* w)
{
    const QVariant formRect = w->property(kFormRect);
    if (!formRect.isValid())
        return;
    const QRect own = formRect.toRect();
    QFont font = w->font();
    const int size = w->property(kFormTextSize).toInt();
    font.setPixelSize(size);
    // Set only when they change: a control laid out again for nothing costs.
    const auto place = [w](const QRect& r, const QFont& f) {
        if (w->font() != f)
            w->setFont(f);
        if (w->geometry() != r)
            w->setGeometry(r);
    };
    place(own, font);
    const std::optional<Caption> c = captionOf(w);
    if (!c)
        return;
    const int width = own.width() - c->chrome.left() - c->chrome.right();
    if (const auto r = grownRect(own, own, *c, textSize(*c, font, width))) {
        place(*r, font);
        return;
    }
    const QRect free = freeRoom(w, own);
    const int floor = std::max(8, smallestTextSize(size));
    for (int px = size; px >= floor; --px) {
        font.setPixelSize(px);
        if (const auto r = grownRect(own, free, *c, textSize(*c, font, width))) {
            place(*r, font);
            return;
        }
    }
    // Too long even so: as large as the room allows, at the smallest size.
    font.setPixelSize(floor);
    place(c->wraps ? own : QRect(free.left(), own.top(), free.width(), own.height()) & free, font);
}

} // namespace

void keepFormPlace(QWidget* w)
{
    w->setProperty(kFormRect, w->geometry());
    w->setProperty(kFormTextSize, w->font().pixelSize());
}

void fitCaptions(const QList<QWidget*>& made)
{
    const QSet<QWidget*> fresh(made.cbegin(), made.cend());
    QSet<QWidget*> parents;
    for (QWidget* w : made)
        parents.insert(w->parentWidget());
    for (QWidget* parent : std::as_const(parents)) {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow())
                continue;
            const bool asFormed = w->geometry() == w->property(kFormRect).toRect()
                && w->font().pixelSize() == w->property(kFormTextSize).toInt();
            if (fresh.contains(w) || !asFormed)
                fitCaption(w);
        }
    }
}

} // namespace ui
