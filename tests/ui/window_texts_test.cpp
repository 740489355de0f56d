// Every window's captions are readable whole with the platform's fonts, and
// stay readable under a dark desktop theme.

#include "app/about_window.h"
#include "app/delete_team_window.h"
#include "app/launch.h"
#include "app/team_mgr_window.h"
#include "app/team_setup_window.h"
#include "games/edit_game_window.h"
#include "players/add_player_window.h"
#include "players/delete_player_window.h"
#include "stats/batting/bs_window.h"
#include "stats/positions/stats_window.h"
#include "support/contrast.h"
#include "support/controls.h"
#include "support/test_env.h"
#include "ui/light_palette.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

namespace {

// Every window the program builds, made through its getter.
QList<QWidget*> allWindows()
{
    return {app::teamMgrWindow(),
            app::teamSetupWindow(),
            mainWindow(),
            players::addPlayerWindow(),
            players::deletePlayerWindow(),
            games::editGameWindow(),
            app::deleteTeamWindow(),
            app::aboutWindow(),
            stats::bsWindow(),
            stats::statsWindow()};
}

QString describe(const QWidget* w)
{
    const QVariant index = w->property("index");
    return QStringLiteral("%1 %2%3").arg(w->window()->objectName(), w->objectName(),
                                         index.isValid() ? QStringLiteral("(%1)").arg(index.toInt())
                                                         : QString());
}

// The room a caption has inside its control, in the control's coordinates,
// and whether the control wraps it onto several lines.
struct Room {
    QRect rect;
    bool wraps = false;
};

std::optional<Room> captionRoom(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const int m = l->margin();
        return Room{l->contentsRect().adjusted(m, m, -m, -m), l->wordWrap()};
    }
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return std::nullopt;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.rect = b->rect();
    QRect r;
    if (qobject_cast<const QCheckBox*>(b)) {
        r = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (qobject_cast<const QRadioButton*>(b)) {
        r = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else {
        if (const auto* p = qobject_cast<const QPushButton*>(b); p && p->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    }
    r.setRight(std::min(r.right(), b->rect().right()));
    return Room{r, b->property("wordWrap").toBool()};
}

// The caption as far as it shows: a line break at its end shows nothing.
QString captionOf(const QWidget* w)
{
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// What is wrong with how `w` shows its caption, or "" when it shows it whole.
QString clipping(const QWidget* w)
{
    const QString text = captionOf(w);
    const std::optional<Room> room = captionRoom(w);
    if (text.isEmpty() || !room)
        return {};
    const QFontMetrics fm(w->font());
    QSize need;
    if (room->wraps) {
        const QRect r = fm.boundingRect(QRect(0, 0, room->rect.width(), 100000), Qt::TextWordWrap, text);
        need = r.size();
    } else {
        need = QSize(fm.horizontalAdvance(text), fm.ascent() + fm.descent());
    }
    if (need.width() <= room->rect.width() && need.height() <= room->rect.height())
        return {};
    return QStringLiteral("%1 \"%2\" (%3 px) needs %4x%5, has %6x%7")
        .arg(describe(w), text)
        .arg(w->font().pixelSize())
        .arg(need.width())
        .arg(need.height())
        .arg(room->rect.width())
        .arg(room->rect.height());
}

// Where a control's caption is drawn, in its parent's coordinates; for a
// control without a caption, its whole rectangle.
QRect drawnArea(const QWidget* w)
{
    const QString text = captionOf(w);
    const std::optional<Room> room = captionRoom(w);
    if (text.isEmpty() || !room)
        return w->geometry();
    const QFontMetrics fm(w->font());
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        align = l->alignment();
    else if (qobject_cast<const QPushButton*>(w))
        align = Qt::AlignCenter;
    const QRect r = fm.boundingRect(room->rect, int(align) | (room->wraps ? Qt::TextWordWrap : 0), text);
    return r.translated(w->pos());
}

// The controls beside `w` (same parent, not a frame or panel around it, not
// a separator line) that its caption runs into by more than the pixel or two
// by which the forms let neighbours touch.
QStringList runsInto(const QWidget* w)
{
    QStringList out;
    const QRect text = drawnArea(w);
    for (const QObject* o : w->parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == w || other->isWindow() || other->geometry().contains(w->geometry())
            || other->metaObject() == &QFrame::staticMetaObject)
            continue;
        const QRect overlap = text & drawnArea(other);
        if (overlap.width() > 2 && overlap.height() > 2)
            out << other->objectName();
    }
    return out;
}

} // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<testing::TestEnv>(); }
    void cleanup()
    {
        testing::closeTopLevelWindows();
        env.reset();
    }

    void captionsFitTheirControls();
    void captionsKeepClearOfTheirNeighbours();
    void teamSetupBoxesShareOneSize();
    void darkDesktopThemeKeepsWindowsReadable();

private:
    std::unique_ptr<testing::TestEnv> env;
};

// With the platform's fonts, every label, button and check box of every
// window shows its whole caption: its text's advance in the control's own
// font fits the room the style leaves it.
void WindowTextsTest::captionsFitTheirControls()
{
    QStringList faults;
    int checked = 0;
    for (QWidget* window : allWindows()) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (captionOf(w).isEmpty() || !captionRoom(w))
                continue;
            ++checked;
            if (const QString fault = clipping(w); !fault.isEmpty())
                faults << fault;
        }
    }
    QVERIFY(checked > 150);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// No caption runs into another control or another caption.
void WindowTextsTest::captionsKeepClearOfTheirNeighbours()
{
    QStringList faults;
    for (QWidget* window : allWindows()) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (captionOf(w).isEmpty() || !captionRoom(w))
                continue;
            if (const QStringList hit = runsInto(w); !hit.isEmpty())
                faults << describe(w) + QStringLiteral(" runs into ") + hit.join(QLatin1String(", "));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The nineteen position boxes of Team Setup are all drawn at one size.
void WindowTextsTest::teamSetupBoxesShareOneSize()
{
    app::TeamSetupWindow* setup = app::teamSetupWindow();
    for (int i = 0; i <= 18; ++i)
        QCOMPARE(setup->positionCheckBox(i)->font().pixelSize(), 11);
}

// Under a dark desktop theme, at start-up or later, every list's rows and
// every label stay readable: drawn for real, list text reaches 4.5:1 against
// its row's colour and a label's text 3:1 against what it stands on.
void WindowTextsTest::darkDesktopThemeKeepsWindowsReadable()
{
    const QPalette before = QApplication::palette();
    QApplication::setPalette(testing::darkPalette());
    app::launch();
    QVERIFY(!ui::isDarkPalette(QApplication::palette()));
    QApplication::setPalette(testing::darkPalette()); // the desktop turns dark while the program runs
    QVERIFY(!ui::isDarkPalette(QApplication::palette()));

    QStringList faults;
    int lists = 0;
    int labels = 0;
    for (QWidget* window : allWindows()) {
        for (ui::ListBox* list : window->findChildren<ui::ListBox*>()) {
            if (!list->hasPaintHook())
                continue;
            list->deleteAllRows();
            const QStringList cells(list->columnCount(), QStringLiteral("Riverside 12"));
            list->addRows({cells, cells});
            list->setListIndex(-1);
            list->setCurrentItem(nullptr);
            list->resize(list->size()); // lays out its rows
            list->doItemsLayout();
            const QImage image = list->viewport()->grab().toImage();
            for (int row = 0; row < 2; ++row) {
                const QRect cell = list->visualItemRect(list->topLevelItem(row)).adjusted(1, 1, -2, -2);
                const QColor background = testing::dominantColor(image, cell);
                const double contrast = testing::strongestContrast(image, cell, background);
                if (background != ui::alternatingRowColor(row) || contrast < 4.5)
                    faults << QStringLiteral("%1 row %2: %3 on %4, %5:1")
                                  .arg(describe(list))
                                  .arg(row)
                                  .arg(QColor(image.pixel(cell.center())).name(), background.name())
                                  .arg(contrast, 0, 'f', 1);
            }
            ++lists;
        }
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (captionOf(label).isEmpty() || !label->isEnabled())
                continue;
            const QImage image = label->grab().toImage();
            const QColor background = testing::dominantColor(image, image.rect());
            const double contrast = testing::strongestContrast(image, image.rect(), background);
            if (contrast < 3.0)
                faults << QStringLiteral("%1: %2 on %3, %4:1")
                              .arg(describe(label), label->palette().color(QPalette::WindowText).name(),
                                   background.name())
                              .arg(contrast, 0, 'f', 1);
            ++labels;
        }
    }
    QApplication::setPalette(before);
    QVERIFY(lists >= 10);
    QVERIFY(labels > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
