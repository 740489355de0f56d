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
#include "ui/data_label.h"
#include "ui/light_palette.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolTip>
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
// A label of stored data shows its text as it fits.
QString captionOf(const QWidget* w)
{
    QString text;
    if (const auto* d = qobject_cast<const ui::DataLabel*>(w))
        text = d->shownText();
    else if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The font a caption is drawn in.
QFont captionFont(const QWidget* w)
{
    if (const auto* d = qobject_cast<const ui::DataLabel*>(w))
        return d->shownFont();
    return w->font();
}

// What is wrong with how `w` shows its caption, or "" when it shows it whole.
QString clipping(const QWidget* w)
{
    const QString text = captionOf(w);
    const std::optional<Room> room = captionRoom(w);
    if (text.isEmpty() || !room)
        return {};
    const QFontMetrics fm(captionFont(w));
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
        .arg(captionFont(w).pixelSize())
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
    const QFontMetrics fm(captionFont(w));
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

// Names as long as a real team's.
const QString kLongName = QStringLiteral("Christopher Montgomery-Vasquez");     // 30 characters
const QString kLongerName = QStringLiteral("Maximilian Alexander Worthington"); // 32

// Every label of the main window that shows a stored name, holding a long one.
void showLongNames(MainWindow* w)
{
    w->control<QLabel>("CNTStaticText")->setText(kLongName);
    for (int i = 0; i < lineup::kPositionRows; ++i) {
        w->PLRStaticText(i)->setText(i % 2 ? kLongerName : kLongName);
        w->PLRStaticText(i)->show();
    }
}

// What shows once the pointer rests at `at`, in `window`'s coordinates: the
// help event goes where the platform sends it, to the widget under the
// pointer. "" when no tool tip shows.
QString tipAt(QWidget* window, const QPoint& at)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(a tool tip stays)");
    QWidget* under = window->childAt(at);
    if (!under)
        under = window;
    const QPoint local = under->mapFrom(window, at);
    QHelpEvent help(QEvent::ToolTip, local, under->mapToGlobal(local));
    QApplication::sendEvent(under, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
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
    void storedNamesFitTheirLabels_data();
    void storedNamesFitTheirLabels();
    void helpTagsShowOverTheirLabels_data();
    void helpTagsShowOverTheirLabels();
    void framesLetThePointerThrough();
    void teamSetupBoxesShareOneSize();
    void darkDesktopThemeKeepsWindowsReadable();
    void enteredDataReadsWhileDisabled_data();
    void enteredDataReadsWhileDisabled();

private:
    std::unique_ptr<testing::TestEnv> env;
};

// With the platform's fonts, every label, button and check box of every
// window shows its whole caption: its text's advance in the control's own
// font fits the room the style leaves it. A label of a stored name shows it
// as it fits, however long.
void WindowTextsTest::captionsFitTheirControls()
{
    QStringList faults;
    int checked = 0;
    const QList<QWidget*> windows = allWindows();
    showLongNames(mainWindow());
    for (QWidget* window : windows) {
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
    const QList<QWidget*> windows = allWindows();
    showLongNames(mainWindow());
    for (QWidget* window : windows) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (captionOf(w).isEmpty() || !captionRoom(w))
                continue;
            if (const QStringList hit = runsInto(w); !hit.isEmpty())
                faults << describe(w) + QStringLiteral(" runs into ") + hit.join(QLatin1String(", "));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void WindowTextsTest::storedNamesFitTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    const QString card = QStringLiteral("CNTStaticText");
    const QString row = QStringLiteral("PLRStaticText");
    QTest::newRow("card, short") << card << -1 << 2 << QStringLiteral("Ann Lee");
    QTest::newRow("card, 30 characters") << card << -1 << 2 << kLongName;
    QTest::newRow("card, 32 characters") << card << -1 << 2 << kLongerName;
    QTest::newRow("card, one word") << card << -1 << 2 << QStringLiteral("Montgomery-Vasquez-Worthington");
    QTest::newRow("first row, short") << row << 0 << 4 << QStringLiteral("Bo Lee");
    QTest::newRow("first row, 30 characters") << row << 0 << 4 << kLongName;
    QTest::newRow("last row, 32 characters") << row << 19 << 4 << kLongerName;
    QTest::newRow("last row, 20 characters") << row << 19 << 4 << QStringLiteral("Alexander Montgomery");
}

// A label of a stored name keeps the whole name as its text and draws it
// inside its box: whole at its own size where it fits, else at most a fifth
// smaller, else shortened with "…" and the whole name as its tool tip.
void WindowTextsTest::storedNamesFitTheirLabels()
{
    QFETCH(QString, label);
    QFETCH(int, index);
    QFETCH(int, page);
    QFETCH(QString, name);
    MainWindow* w = mainWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->tabBar()->setCurrentIndex(page - 1);
    auto* l = ui::control<QLabel>(w, label, index);
    QVERIFY(l);
    l->setText(name);
    l->show();

    QCOMPARE(l->text(), name);
    const auto* data = qobject_cast<const ui::DataLabel*>(l);
    QVERIFY2(data, "not drawn to fit its box");
    const QString shown = data->shownText();
    const QFont font = data->shownFont();
    const int room = l->contentsRect().width();
    QVERIFY2(QFontMetrics(font).horizontalAdvance(shown) <= room, qPrintable(shown));
    QVERIFY(font.pixelSize() * 5 >= l->font().pixelSize() * 4);
    if (QFontMetrics(l->font()).horizontalAdvance(name) <= room)
        QCOMPARE(font, l->font());
    const bool shortened = shown != name;
    if (shortened) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(name.startsWith(shown.chopped(1)));
    }
    QCOMPARE(tipAt(w, l->mapTo(w, l->rect().center())), shortened ? name : QString());

    // Drawn for real, it looks as a plain label of the shown text in the
    // shown font, at the same place, does.
    QLabel plain(shown, l->parentWidget());
    plain.setGeometry(l->geometry());
    plain.setFont(font);
    plain.setAlignment(l->alignment());
    plain.setPalette(l->palette());
    QCOMPARE(l->grab().toImage(), plain.grab().toImage());
    QToolTip::hideText();
}

void WindowTextsTest::helpTagsShowOverTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tag");
    const struct {
        const char* label;
        const char* field;
        const char* tag;
    } counts[] = {
        {"StaticText93", "OutstatEditField", "Simple Out"},
        {"StaticText59", "OneBstatsEditField", "1st Base"},
        {"StaticText62", "TwoBstatsEditField", "2nd Base"},
        {"StaticText64", "ThreeBstatsEditField", "3rd Base"},
        {"StaticText65", "HRstatsEditField", "Home Runs"},
        {"StaticText66", "RstatsEditField", "Runs"},
        {"StaticText67", "RBIstatsEditField", "Runs Batted In"},
        {"StaticText68", "BBstatsEditField", "Bases on Balls"},
        {"StaticText69", "HBPstatsEditField", "Hit by Pitch"},
        {"StaticText70", "SFstatsEditField", "Sacrifice Fly"},
        {"StaticText71", "SOstatsEditField", "Strike Outs"},
        {"StaticText72", "SBstatsEditField", "Stolen Bases"},
        {"StaticText73", "CSstatsEditField", "Caught Stealing"},
    };
    for (const auto& c : counts)
        QTest::newRow(c.label) << QString::fromLatin1(c.label) << QString::fromLatin1(c.field)
                               << QString::fromLatin1(c.tag);
}

// Resting the pointer on a count label of "Batting Stats" shows its help
// tag, inside the entry area's frame; a click where the label reaches into
// its field still goes to the field.
void WindowTextsTest::helpTagsShowOverTheirLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, tag);
    MainWindow* w = mainWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->tabBar()->setCurrentIndex(4);
    auto* l = ui::control<QLabel>(w, label);
    QWidget* f = ui::control<QWidget>(w, field);
    QVERIFY(l && f);

    QCOMPARE(tipAt(w, l->mapTo(w, l->rect().center())), tag);
    const QRect overlap = l->geometry() & f->geometry();
    QVERIFY(!overlap.isEmpty());
    QWidget* hit = w->childAt(l->parentWidget()->mapTo(w, overlap.center()));
    QVERIFY(hit);
    QVERIFY2(hit == f || f->isAncestorOf(hit), qPrintable(hit->objectName()));
    QToolTip::hideText();
}

// A group box is a frame only, in every window: the pointer over any control
// within it (its title included) never lands on the frame.
void WindowTextsTest::framesLetThePointerThrough()
{
    QStringList faults;
    int frames = 0;
    int inside = 0;
    for (QWidget* window : allWindows()) {
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            ++frames;
            QWidget* parent = frame->parentWidget();
            QList<QWidget*> framed = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QObject* o : parent->children()) {
                auto* c = qobject_cast<QWidget*>(o);
                if (c && c != frame && !c->isWindow() && !c->isHidden()
                    && frame->geometry().contains(c->geometry().center()))
                    framed.append(c);
            }
            for (QWidget* c : std::as_const(framed)) {
                ++inside;
                if (parent->childAt(c->mapTo(parent, c->rect().center())) == frame)
                    faults << describe(c) + QStringLiteral(" is under ") + frame->objectName();
            }
        }
    }
    QVERIFY(frames >= 6);
    QVERIFY(inside > 40);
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

void WindowTextsTest::enteredDataReadsWhileDisabled_data()
{
    QTest::addColumn<bool>("darkDesktop");
    QTest::newRow("the desktop's palette") << false;
    QTest::newRow("the light palette on a dark desktop") << true;
}

// Once Team Setup has taken its first two steps, the team's name, numbers
// and players stay in their disabled fields, still readable (4.5:1 against
// the field), from their beginning, and still unlike an enabled field.
void WindowTextsTest::enteredDataReadsWhileDisabled()
{
    QFETCH(bool, darkDesktop);
    const QPalette before = QApplication::palette();
    if (darkDesktop) {
        QApplication::setPalette(testing::darkPalette());
        ui::keepPaletteLight();
    }
    QVERIFY(testing::createDatabase());
    testing::click(app::teamMgrWindow(), "AddTeamPushButton");
    app::TeamSetupWindow* setup = app::teamSetupWindow();
    const QString names[] = {QStringLiteral("Westfield Wildcats"), QStringLiteral("2"), QStringLiteral("6"),
                             kLongName, QStringLiteral("Ann Lee")};
    QList<QLineEdit*> fields;
    for (const char* f : {"TeamNameEditField", "NumPlayersEditField", "NumInningsEditField"})
        fields << ui::control<QLineEdit>(setup, QString::fromLatin1(f));
    fields << setup->playerName(1) << setup->playerName(2);
    for (int i = 0; i < 3; ++i)
        fields.at(i)->setText(names[i]);
    testing::click(setup, "TeamNamePushButton");
    for (int i = 3; i < 5; ++i)
        fields.at(i)->setText(names[i]);
    testing::click(setup, "SubmitNamesPushButton");
    QCOMPARE(env->takeMessages(), QStringList());

    QStringList faults;
    for (QLineEdit* f : std::as_const(fields)) {
        QVERIFY(!f->isEnabled());
        const QPalette p = f->palette();
        const QColor text = p.color(QPalette::Disabled, QPalette::Text);
        const QColor base = p.color(QPalette::Disabled, QPalette::Base);
        const double contrast = testing::contrastRatio(text, base);
        // Measured against what the field is drawn on.
        const QImage image = f->grab().toImage();
        const QColor drawnOn = testing::dominantColor(image, image.rect().adjusted(3, 3, -3, -3));
        if (contrast < 4.5 || drawnOn != base)
            faults << QStringLiteral("%1: %2 on %3, %4:1 (drawn on %5)")
                          .arg(describe(f), text.name(), base.name())
                          .arg(contrast, 0, 'f', 1)
                          .arg(drawnOn.name());
        if (text == p.color(QPalette::Active, QPalette::Text)
            && base == p.color(QPalette::Active, QPalette::Base))
            faults << describe(f) + QStringLiteral(": looks enabled");
        if (f->cursorPosition() != 0)
            faults << describe(f) + QStringLiteral(": shows the end of its text");
    }
    QApplication::setPalette(before);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
