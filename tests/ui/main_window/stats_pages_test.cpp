/*
 * Tests the statistics pages 5, 6 and 7 of MainWindow with Qt Test. They check that each control
 * exists once, with the expected class and parent. They also check positions, fonts, texts and
 * tooltips, and that captions fit their controls. Other tests cover the starting state of tables,
 * popups and fields, which control a click reaches, focus order, painted frame titles, how the two
 * report check boxes interact, and how controls move when the window is resized. Each test builds
 * its own Form, so no state carries over from one test to the next.
 */
#include "support/test_env.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// A fresh main window on a temporary Documents folder.
struct Form {
    // Members are built in declaration order, so the temporary environment exists before the
    // MainWindow is made and is destroyed after it.
    testing::TestEnv env;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>();

    // Page numbers used in these tests are 5 to 7; content() is the widget that every expected
    // rectangle is measured against.
    QWidget* page(int k) const { return window->page(k); }
    QWidget* content() const { return window->content(); }
    void showPage(int k)
    {
        // Tab indices count from zero while page numbers here count from one, so page 5 selects
        // tab 4. Showing the window gives real geometry, which the grabs and childAt checks rely
        // on.
        window->tabBar()->setCurrentIndex(k - 1);
        window->show();
    }
    // findChild yields null when no object has that name or its class doesn't match T, so callers
    // that can't be sure verify the result.
    template <class T = QWidget> T* get(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Where a control sits in the window's coordinates.
    QRect windowRect(const QWidget* w) const { return QRect(w->mapTo(content(), QPoint(0, 0)), w->size()); }
};

} // namespace

// Qt Test runs each private slot as a test in declaration order, and a slot ending in _data
// supplies the rows for the test of the same name.
class StatsPagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOnItsPage_data();
    void everyControlOnItsPage();
    void spotChecks_data();
    void spotChecks();
    void textsFitTheirControls();
    void tablesAsCreated();
    void startState();
    void framesAndLabelsCoverNothing_data();
    void framesAndLabelsCoverNothing();
    void focusFollowsTheTable();
    void frameTitlesAreDrawn();
    void reportChoice_data();
    void reportChoice();
    void tablesFollowTheWindow_data();
    void tablesFollowTheWindow();
};

// Each row's tag is the control's object name; the test reads it back through currentDataTag
// rather than through a column.
void StatsPagesTest::everyControlOnItsPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    struct Row {
        const char* name;
        int page;
        const char* kind;
    };
    // kind is matched with QObject::inherits, so a subclass of the named class also passes, and
    // namespaced names must be written in full.
    static const Row rows[] = {
        // Batting Stats
        {"BTGStatsListBox", 5, "ui::ListBox"},
        {"STSGameDatePopupMenu", 5, "ui::PopupMenu"},
        {"StaticText30", 5, "QLabel"},
        {"BTGStatsPushButton", 5, "QPushButton"},
        {"BTGGameDatePopupMenu", 5, "ui::PopupMenu"},
        {"StaticText40", 5, "QLabel"},
        {"BTGPlayerPopupMenu", 5, "ui::PopupMenu"},
        {"OutstatEditField", 5, "QLineEdit"},
        {"StaticText57", 5, "QLabel"},
        {"OneBstatsEditField", 5, "QLineEdit"},
        {"TwoBstatsEditField", 5, "QLineEdit"},
        {"ThreeBstatsEditField", 5, "QLineEdit"},
        {"HRstatsEditField", 5, "QLineEdit"},
        {"RstatsEditField", 5, "QLineEdit"},
        {"RBIstatsEditField", 5, "QLineEdit"},
        {"BBstatsEditField", 5, "QLineEdit"},
        {"HBPstatsEditField", 5, "QLineEdit"},
        {"SFstatsEditField", 5, "QLineEdit"},
        {"SOstatsEditField", 5, "QLineEdit"},
        {"SBstatsEditField", 5, "QLineEdit"},
        {"CSstatsEditField", 5, "QLineEdit"},
        {"StaticText59", 5, "QLabel"},
        {"StaticText62", 5, "QLabel"},
        {"StaticText64", 5, "QLabel"},
        {"GroupBox12", 5, "QGroupBox"},
        {"StaticText76", 5, "QLabel"},
        {"StaticText65", 5, "QLabel"},
        {"StaticText66", 5, "QLabel"},
        {"StaticText67", 5, "QLabel"},
        {"StaticText68", 5, "QLabel"},
        {"StaticText69", 5, "QLabel"},
        {"StaticText70", 5, "QLabel"},
        {"StaticText71", 5, "QLabel"},
        {"StaticText72", 5, "QLabel"},
        {"StaticText73", 5, "QLabel"},
        {"BTGSubmitPushButton", 5, "QPushButton"},
        {"SingleGameCheckBox", 5, "QCheckBox"},
        {"AllGamesCheckBox", 5, "QCheckBox"},
        {"StaticText31", 5, "QLabel"},
        {"PrintBatStatsPushButton", 5, "QPushButton"},
        {"StaticText8", 5, "QLabel"},
        {"StaticText32", 5, "QLabel"},
        {"StaticText93", 5, "QLabel"},
        {"BTGLoadPushButton", 5, "QPushButton"},
        {"StaticText94", 5, "QLabel"},
        {"BSDefPushButton", 5, "QPushButton"},
        {"StaticText95", 5, "QLabel"},
        // Position Stats
        {"PostionsCompleteCheckBox", 6, "QCheckBox"},
        {"PositonsSingleCheckBox", 6, "QCheckBox"},
        {"PositionstatDatePopupMenu", 6, "ui::PopupMenu"},
        {"PositionStatsPushButton", 6, "QPushButton"},
        {"PositionStatListBox", 6, "ui::ListBox"},
        {"StaticText79", 6, "QLabel"},
        {"PrintPosStatsPushButton", 6, "QPushButton"},
        {"StaticText33", 6, "QLabel"},
        {"StaticText46", 6, "QLabel"},
        {"StaticText1", 6, "QLabel"},
        // Game Results
        {"ResultsGameDatePopupMenu", 7, "ui::PopupMenu"},
        {"StaticText86", 7, "QLabel"},
        {"StaticText87", 7, "QLabel"},
        {"StaticText88", 7, "QLabel"},
        {"ResultsOurScoreEditField", 7, "QLineEdit"},
        {"ResultsThemScoreEditField", 7, "QLineEdit"},
        {"ResultsListBox", 7, "ui::ListBox"},
        {"ResultsLoadPushButton", 7, "QPushButton"},
        {"StaticText89", 7, "QLabel"},
        {"GroupBox13", 7, "QGroupBox"},
        {"StaticText90", 7, "QLabel"},
        {"ResultsSavePushButton", 7, "QPushButton"},
        {"StaticText91", 7, "QLabel"},
        {"PrintResultsPushButton", 7, "QPushButton"},
        {"StaticText92", 7, "QLabel"},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.page << QString::fromLatin1(r.kind);
}

void StatsPagesTest::everyControlOnItsPage()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    Form form;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // findChildren searches the whole window recursively, so the count of one proves the name is
    // unique across every page, not just this one.
    const QList<QWidget*> found = form.window->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* w = found.first();
    // On failure the message is the widget's actual class name.
    QVERIFY2(w->inherits(kind.toLatin1().constData()), w->metaObject()->className());
    QVERIFY(form.page(page)->isAncestorOf(w));
    // Only the two frame titles sit inside their group box; all else on the page.
    if (name == QLatin1String("StaticText76"))
        QCOMPARE(w->parentWidget(), form.get("GroupBox12"));
    else if (name == QLatin1String("StaticText90"))
        QCOMPARE(w->parentWidget(), form.get("GroupBox13"));
    else
        QCOMPARE(w->parentWidget(), form.page(page));
    // isHidden is true only for a widget hidden explicitly; isVisible would fail here because the
    // window is never shown.
    QVERIFY(!w->isHidden());
}

// name, window rectangle, text, text size, bold, underline, enabled
void StatsPagesTest::spotChecks_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("helpTag");
    // tag defaults to empty, so rows without a tooltip expect an empty one.
    auto row = [](const char* name, QRect r, const char* text, int size, bool bold, bool under, bool enabled,
                  const char* tag = "") {
        QTest::newRow(name) << r << QString::fromUtf8(text) << size << bold << under << enabled
                            << QString::fromUtf8(tag);
    };
    // Rectangles are in content() coordinates, as computed by Form::windowRect. Group boxes use
    // size 0 so their pixel size isn't checked.
    row("BTGStatsListBox", {41, 314, 664, 300}, "", 10, false, false, true);
    row("STSGameDatePopupMenu", {294, 261, 158, 20}, "", 11, false, false, false);
    row("StaticText30", {212, 261, 100, 20}, "Select Game", 12, false, false, false);
    row("BTGStatsPushButton", {492, 261, 69, 20}, "Stats", 12, false, false, true);
    row("StaticText57", {355, 96, 100, 20}, "Select Player", 12, false, false, true);
    row("OutstatEditField", {209, 141, 30, 22}, "0", 11, false, false, true);
    row("SOstatsEditField", {551, 141, 30, 22}, "0", 11, false, false, true);
    row("StaticText93", {211, 122, 30, 20}, "OUT", 11, true, false, true, "Simple Out");
    row("StaticText65", {351, 123, 25, 20}, "HR", 11, true, false, true, "Home Runs");
    row("StaticText73", {624, 122, 20, 20}, "CS", 11, true, false, true, "Caught Stealing");
    row("GroupBox12", {41, 68, 661, 143}, "", 0, false, false, true);
    row("StaticText76", {294, 68, 150, 20}, "Enter Batting Stats", 12, false, true, true);
    row("SingleGameCheckBox", {87, 261, 110, 20}, "Single Game", 12, false, false, true);
    row("AllGamesCheckBox", {87, 237, 125, 20}, "Complete Season", 12, false, false, true);
    row("StaticText31", {294, 213, 200, 20}, "Batting Stats Report", 12, false, true, true);
    row("StaticText94", {581, 69, 110, 30}, "Press to PreLoad Player's Saved Stats", 9, true, false, true);
    row("BSDefPushButton", {53, 149, 132, 20}, "Definition of Stats", 11, false, false, true);
    row("StaticText95", {75, 127, 100, 20}, "Press to Display", 10, true, false, true);
    row("PostionsCompleteCheckBox", {98, 119, 130, 20}, "Complete Season", 12, false, false, true);
    row("PositionstatDatePopupMenu", {303, 151, 158, 20}, "", 11, false, false, false);
    row("PositionStatListBox", {66, 191, 615, 367}, "", 10, false, false, true);
    row("StaticText79", {218, 151, 100, 20}, "Select Game", 12, false, false, false);
    row("StaticText46", {579, 120, 100, 30}, "Press to Print Stats", 11, true, false, true);
    row("StaticText1", {301, 88, 160, 20}, "Position Stats Report", 13, false, true, true);
    row("ResultsGameDatePopupMenu", {356, 96, 158, 20}, "", 11, false, false, true);
    row("StaticText86", {148, 96, 200, 20}, "Select Game to enter Results for", 12, false, false, true);
    row("StaticText88", {388, 120, 100, 20}, "Their Score", 11, true, false, true);
    row("ResultsThemScoreEditField", {397, 139, 50, 22}, "0", 12, false, false, true);
    row("ResultsListBox", {155, 302, 408, 299}, "", 11, false, false, true);
    row("StaticText89", {235, 239, 80, 30}, "Press to Load Results", 11, true, false, true);
    row("GroupBox13", {43, 70, 659, 131}, "", 0, false, false, true);
    row("StaticText90", {288, 70, 150, 20}, "Enter Game Results", 12, false, true, true);
    row("ResultsSavePushButton", {315, 172, 69, 20}, "Save", 12, false, false, true);
    row("PrintResultsPushButton", {392, 271, 69, 20}, "Print", 12, false, false, true);
}

void StatsPagesTest::spotChecks()
{
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(bool, enabled);
    QFETCH(QString, helpTag);
    Form form;
    // The data tag is the object name, so each row looks up its own control.
    QWidget* w = form.get(QTest::currentDataTag());
    QVERIFY(w);
    QCOMPARE(form.windowRect(w), rect);
    // Widgets matching none of the casts, such as list boxes and group boxes, leave shown empty,
    // which is why their rows expect "". Check boxes and push buttons both go through
    // QAbstractButton.
    QString shown;
    if (auto* l = qobject_cast<QLabel*>(w))
        shown = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        shown = b->text();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        shown = e->text();
    else if (auto* p = qobject_cast<ui::PopupMenu*>(w))
        shown = p->text();
    QCOMPARE(shown, text);
    // QFont::pixelSize returns -1 for a font set in points, so any control with a nonzero size
    // must have its font set in pixels.
    if (size > 0)
        QCOMPARE(w->font().pixelSize(), size);
    QCOMPARE(w->font().bold(), bold);
    QCOMPARE(w->font().underline(), underline);
    // isEnabled also reflects disabled ancestors, not only the widget's own flag.
    QCOMPARE(w->isEnabled(), enabled);
    QCOMPARE(w->toolTip(), helpTag);
}

// Every caption is readable whole at its given size: the text of a label
// (all its lines) lies inside the label and runs into no other control, and
// the text of a button or check box fits its control.
void StatsPagesTest::textsFitTheirControls()
{
    Form form;
    QStringList faults;
    // Faults are collected instead of failing at once, so a single run reports every caption that
    // doesn't fit.
    auto fits = [&faults](const QWidget* w, int needW, int needH) {
        if (needW > w->width() || needH > w->height())
            faults << QStringLiteral("%1 needs %2x%3, has %4x%5")
                          .arg(w->objectName())
                          .arg(needW)
                          .arg(needH)
                          .arg(w->width())
                          .arg(w->height());
    };
    for (int k = 5; k <= 7; ++k) {
        // Only direct children of the page count as obstacles. Frame titles inside a group box are
        // measured, but they are never checked as something another label runs into.
        const QList<QWidget*> all =
            form.page(k)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Unlike the list above, this search is recursive, so it also reaches the titles inside
        // group boxes.
        for (QWidget* w : form.page(k)->findChildren<QWidget*>()) {
            const QFontMetrics fm(w->font());
            if (auto* l = qobject_cast<QLabel*>(w)) {
                QRect text; // in the label's coordinates
                if (l->wordWrap()) {
                    // The 1000-pixel height keeps the box from limiting the wrap, so only the
                    // label's width decides where lines break.
                    const QRect r = fm.boundingRect(QRect(0, 0, l->width(), 1000),
                                                    Qt::AlignHCenter | Qt::TextWordWrap, l->text());
                    // For example, a bounding height of 39 with a line spacing of 13 gives 3
                    // lines.
                    const int lines = qRound(double(r.height()) / fm.lineSpacing());
                    // The text is centred across the label. Every line but the last takes a full
                    // line spacing, and the last needs only its ascent; with 3 lines, spacing 13
                    // and ascent 10, the height is 36.
                    text = QRect((l->width() - r.width()) / 2, 0, r.width(),
                                 (lines - 1) * fm.lineSpacing() + fm.ascent());
                } else {
                    // Unwrapped text is measured from the left edge, with its width taken from the
                    // right edge of the bounding rectangle and its height from ascent plus
                    // descent.
                    text = QRect(0, 0, fm.boundingRect(l->text()).right() + 1, fm.ascent() + fm.descent());
                }
                // right()+1 and bottom()+1 are the width and height the label needs from its own
                // origin.
                fits(l, text.right() + 1, text.bottom() + 1);
                const QRect onWindow = text.translated(form.windowRect(l).topLeft());
                for (QWidget* other : all) {
                    // Labels and group boxes may overlap the text. Only real controls, such as
                    // fields, buttons, popups and lists, count as collisions.
                    if (other == l || qobject_cast<QLabel*>(other) || qobject_cast<QGroupBox*>(other))
                        continue;
                    if (onWindow.intersects(form.windowRect(other)))
                        faults << QStringLiteral("%1 runs into %2").arg(l->objectName(), other->objectName());
                }
            } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                QStyleOptionButton opt;
                opt.initFrom(c);
                // The caption starts where the style places the contents, to the right of the
                // indicator, so the indicator's width is part of the needed width.
                const int textLeft = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).left();
                fits(c, textLeft + fm.horizontalAdvance(c->text()), fm.height());
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                // Push buttons are given 8 pixels beyond the caption's advance for their margins.
                fits(b, fm.horizontalAdvance(b->text()) + 8, fm.height());
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
}

// Collects the header text of each column in order; a column with no heading yields an empty
// string.
static QStringList headings(const ui::ListBox* list)
{
    QStringList out;
    for (int c = 0; c < list->columnCount(); ++c)
        out << list->headerItem()->text(c);
    return out;
}

void StatsPagesTest::tablesAsCreated()
{
    Form form;
    // Each page is shown before its table is read, so widths are those in effect on a visible
    // window.
    form.showPage(5);

    auto* bat = form.get<ui::ListBox>("BTGStatsListBox");
    QCOMPARE(headings(bat),
             QStringList({"Player Name", "Games", "AB", "OUT", "H",  "1B", "2B", "3B", "HR",  "R",   "RBI",
                          "BB",          "HBP",   "SF", "SO",  "SB", "CS", "TB", "BA", "OBP", "SLG", "OPS"}));
    int total = 0;
    for (int c = 0; c < bat->columnCount(); ++c) {
        QVERIFY(!bat->isColumnHidden(c));
        // The widths are 110 for the first column, 45 for the second and 35 for each of the other
        // 20: 110 + 45 + 700 = 855.
        QCOMPARE(bat->columnWidth(c), c == 0 ? 110 : c == 1 ? 45 : 35);
        total += bat->columnWidth(c);
    }
    QCOMPARE(total, 855);
    QCOMPARE(bat->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(bat->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    form.showPage(6);
    auto* pos = form.get<ui::ListBox>("PositionStatListBox");
    QCOMPARE(headings(pos), QStringList({"Player Name", "Games", "#Ings"}));
    // All three position columns share the first column's width, which must exceed 150.
    QVERIFY(pos->columnWidth(0) > 150);
    QCOMPARE(pos->columnWidth(1), pos->columnWidth(0));
    QCOMPARE(pos->columnWidth(2), pos->columnWidth(0));
    QCOMPARE(pos->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(pos->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    form.showPage(7);
    auto* res = form.get<ui::ListBox>("ResultsListBox");
    QCOMPARE(headings(res), QStringList({"Date", "", "Opponent", "Our Score", "Their Score", "Win/Loss"}));
    // The second results column has an empty heading and is hidden. The four columns after it
    // match the date column's width.
    QVERIFY(res->isColumnHidden(1));
    for (int c : {2, 3, 4, 5}) {
        QVERIFY(!res->isColumnHidden(c));
        QCOMPARE(res->columnWidth(c), res->columnWidth(0));
    }
    QCOMPARE(res->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(res->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // Checks that all three tables start empty, with headers shown, no sort indicator, single
    // selection, no drag and drop, and a fixed first column.
    for (ui::ListBox* list : {bat, pos, res}) {
        QCOMPARE(list->rowCount(), 0);
        QVERIFY(!list->isHeaderHidden());
        QCOMPARE(list->headingIndex(), -1);
        QCOMPARE(list->header()->sortIndicatorSection(), -1);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->dragDropMode(), QAbstractItemView::NoDragDrop);
        QCOMPARE(list->header()->sectionResizeMode(0), QHeaderView::Fixed);
    }
}

void StatsPagesTest::startState()
{
    Form form;
    // All five popups start with no entries, index -1 and no text.
    for (const char* name : {"STSGameDatePopupMenu", "BTGGameDatePopupMenu", "BTGPlayerPopupMenu",
                             "PositionstatDatePopupMenu", "ResultsGameDatePopupMenu"}) {
        auto* p = form.get<ui::PopupMenu>(name);
        QCOMPARE(p->listCount(), 0);
        QCOMPARE(p->listIndex(), -1);
        QCOMPARE(p->text(), QString());
    }
    // Each statistics page starts with Complete Season checked and Single Game unchecked.
    QVERIFY(form.get<QCheckBox>("AllGamesCheckBox")->isChecked());
    QVERIFY(!form.get<QCheckBox>("SingleGameCheckBox")->isChecked());
    QVERIFY(form.get<QCheckBox>("PostionsCompleteCheckBox")->isChecked());
    QVERIFY(!form.get<QCheckBox>("PositonsSingleCheckBox")->isChecked());
    // Count and score fields: "0", centred, at most three digits.
    const QList<QLineEdit*> fields =
        form.page(5)->findChildren<QLineEdit*>() + form.page(7)->findChildren<QLineEdit*>();
    // 15 is the 13 batting count fields on page 5 plus the 2 score fields on page 7.
    QCOMPARE(fields.size(), 15);
    for (QLineEdit* f : fields) {
        QCOMPARE(f->text(), QStringLiteral("0"));
        // The mask drops vertical alignment flags, so only the horizontal centring is compared.
        QCOMPARE(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        f->clear();
        // After clearing, typing "12x34" must leave "123": the letter is refused and the fourth
        // digit doesn't fit, so each field takes digits only, three at most.
        QTest::keyClicks(f, QStringLiteral("12x34"));
        QCOMPARE(f->text(), QStringLiteral("123"));
    }
}

// A point inside a framed or label-overlapped control reaches that control.
void StatsPagesTest::framesAndLabelsCoverNothing_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("BTGGameDatePopupMenu") << QPoint(180, 106); // under "Select Game"
    QTest::newRow("BTGPlayerPopupMenu") << QPoint(445, 107);   // under "Select Player"
    QTest::newRow("STSGameDatePopupMenu") << QPoint(300, 271); // under "Select Game"
    QTest::newRow("OutstatEditField") << QPoint(224, 152);
    QTest::newRow("CSstatsEditField") << QPoint(634, 152);
    QTest::newRow("BTGSubmitPushButton") << QPoint(437, 186);
    QTest::newRow("BTGLoadPushButton") << QPoint(640, 105);
    QTest::newRow("BSDefPushButton") << QPoint(119, 159);
    QTest::newRow("PositionstatDatePopupMenu") << QPoint(308, 161); // under "Select Game"
    QTest::newRow("ResultsGameDatePopupMenu") << QPoint(360, 106);
    QTest::newRow("ResultsOurScoreEditField") << QPoint(287, 150);
    QTest::newRow("ResultsThemScoreEditField") << QPoint(422, 150);
    QTest::newRow("ResultsSavePushButton") << QPoint(349, 182);
}

void StatsPagesTest::framesAndLabelsCoverNothing()
{
    QFETCH(QPoint, at);
    Form form;
    QWidget* target = form.get(QTest::currentDataTag());
    // Only the page that holds the target is brought up, so childAt sees that page's widgets.
    for (int k = 5; k <= 7; ++k)
        if (form.page(k)->isAncestorOf(target))
            form.showPage(k);
    // childAt returns the deepest visible widget at the point, so an overlapping label or frame
    // would be returned here instead of the target.
    QWidget* hit = form.content()->childAt(at);
    QVERIFY(hit);
    // A hit on an inner child of the target also counts, and on failure the message names the
    // widget that took the click.
    QVERIFY2(hit == target || target->isAncestorOf(hit), qPrintable(hit->objectName()));
}

void StatsPagesTest::focusFollowsTheTable()
{
    Form form;
    const QStringList expected = {
        "ResultsGameDatePopupMenu", "ResultsOurScoreEditField", "ResultsThemScoreEditField", "ResultsListBox",
        "ResultsLoadPushButton",    "ResultsSavePushButton",    "PrintResultsPushButton"};
    // The walk starts at the first expected control and steps forward once for each name.
    QWidget* w = form.get(expected.first().toLatin1().constData());
    for (const QString& name : expected) {
        QCOMPARE(w->objectName(), name);
        do
            w = w->nextInFocusChain();
        // Widgets that take no focus, have no name, or carry Qt's internal "qt_" names are
        // skipped, so only the named controls are compared in order.
        while (w->focusPolicy() == Qt::NoFocus || !w->objectName().size()
               || w->objectName().startsWith(QLatin1String("qt_")));
    }
}

// The titles sit on their frames' top edges and are drawn over them.
void StatsPagesTest::frameTitlesAreDrawn()
{
    // A fresh Form for each frame keeps the first grab from affecting the second.
    for (const auto& [pageNo, title] : {std::pair{5, "StaticText76"}, std::pair{7, "StaticText90"}}) {
        Form form;
        form.showPage(pageNo);
        auto* label = form.get<QLabel>(title);
        // The grab renders the visible content, so the pixels show what ends up on top where the
        // title overlaps the frame's edge.
        const QImage shot = form.content()->grab().toImage();
        const QRect r = form.windowRect(label);
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 100;
        QVERIFY2(ink > 40, title);
    }
}

// "Single Game" and "Complete Season" of both statistics pages, clicked as
// the coach would.
void StatsPagesTest::reportChoice_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("popup");
    QTest::newRow("batting") << 5 << "SingleGameCheckBox"
                             << "AllGamesCheckBox"
                             << "StaticText30"
                             << "STSGameDatePopupMenu";
    QTest::newRow("positions") << 6 << "PositonsSingleCheckBox"
                               << "PostionsCompleteCheckBox"
                               << "StaticText79"
                               << "PositionstatDatePopupMenu";
}

void StatsPagesTest::reportChoice()
{
    QFETCH(int, page);
    QFETCH(QString, single);
    QFETCH(QString, season);
    QFETCH(QString, label);
    QFETCH(QString, popup);
    Form form;
    form.showPage(page);
    auto* singleBox = form.window->findChild<QCheckBox*>(single);
    auto* seasonBox = form.window->findChild<QCheckBox*>(season);
    auto* labelW = form.window->findChild<QLabel*>(label);
    auto* popupW = form.window->findChild<ui::PopupMenu*>(popup);
    auto click = [](QCheckBox* box) {
        // Clicks 8 pixels from the left edge at half the height, close to the check box's
        // indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    };
    // Each flag turns into 0 or 1. For example, "1011" means single checked, season unchecked, and
    // both label and popup enabled.
    auto state = [&] {
        return QString::fromLatin1("%1%2%3%4")
            .arg(singleBox->isChecked())
            .arg(seasonBox->isChecked())
            .arg(labelW->isEnabled())
            .arg(popupW->isEnabled());
    };
    // single, season, label enabled, popup enabled
    QCOMPARE(state(), QStringLiteral("0100"));
    // Checking Single Game clears Complete Season and enables the game label and popup.
    click(singleBox);
    QCOMPARE(state(), QStringLiteral("1011"));
    // Checking Complete Season clears Single Game and disables them again.
    click(seasonBox);
    QCOMPARE(state(), QStringLiteral("0100"));
    click(seasonBox); // unchecking leaves both unchecked and the popup as it was
    QCOMPARE(state(), QStringLiteral("0000"));
    // Checking Single Game from the state with both unchecked enables the label and popup again.
    click(singleBox);
    QCOMPARE(state(), QStringLiteral("1011"));
    // Unchecking Single Game leaves both boxes unchecked, but the label and popup stay enabled.
    click(singleBox);
    QCOMPARE(state(), QStringLiteral("0011"));
    click(seasonBox);
    QCOMPARE(state(), QStringLiteral("0100"));
}

// Growing or shrinking the window: the statistics tables follow all four
// edges, the results list only the bottom; everything else stays.
void StatsPagesTest::tablesFollowTheWindow_data()
{
    QTest::addColumn<QSize>("delta");
    QTest::newRow("larger") << QSize(100, 100);
    QTest::newRow("smaller") << QSize(-60, -40);
}

void StatsPagesTest::tablesFollowTheWindow()
{
    QFETCH(QSize, delta);
    Form form;
    const QSize d(delta.width(), delta.height());
    struct Expect {
        int page;
        const char* name;
        QRect rect;
    };
    // Statistics tables grow in width and height with the window, while the results list grows
    // only in height. Buttons and the results frame keep fixed rectangles; with "larger" the
    // batting list becomes 764x400, with "smaller" 604x260.
    const Expect expected[] = {
        {5, "BTGStatsListBox", QRect(41, 314, 664 + d.width(), 300 + d.height())},
        {5, "BTGStatsPushButton", QRect(492, 261, 69, 20)},
        {6, "PositionStatListBox", QRect(66, 191, 615 + d.width(), 367 + d.height())},
        {6, "PrintPosStatsPushButton", QRect(595, 151, 69, 20)},
        {7, "ResultsListBox", QRect(155, 302, 408, 299 + d.height())},
        {7, "PrintResultsPushButton", QRect(392, 271, 69, 20)},
        {7, "GroupBox13", QRect(43, 70, 659, 131)},
    };
    for (const Expect& e : expected) {
        // The window is resized by d and restored for each entry, so every expected rectangle is
        // measured against the base content size of 740x662.
        form.showPage(e.page);
        const QSize before = form.window->size();
        form.window->resize(before + d);
        // QTRY_COMPARE waits for the resize to take effect on the shown window before the
        // rectangle is read.
        QTRY_COMPARE(form.content()->size(), QSize(740, 662) + d);
        QCOMPARE(form.windowRect(form.get(e.name)), e.rect);
        form.window->resize(before);
        QTRY_COMPARE(form.content()->size(), QSize(740, 662));
    }
    // After these resizes the batting columns still total 855, so growing the table doesn't
    // stretch its columns.
    auto* bat = form.get<ui::ListBox>("BTGStatsListBox");
    int total = 0;
    for (int c = 0; c < bat->columnCount(); ++c)
        total += bat->columnWidth(c);
    QCOMPARE(total, 855);
}

// QTEST_MAIN supplies main() to run every test slot. The moc include is needed because this
// Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(StatsPagesTest)
#include "stats_pages_test.moc"
