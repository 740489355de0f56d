/*
 * Checks ui::buildForm, which turns a table of ui::ControlSpec rows into child widgets of a window
 * or of its pages, and the lookups findControl and control that find them again. Each test builds
 * a small table into a fresh QWidget. It then reads back geometry, fonts, text and parentage. The
 * tests cover anchoring, an input mask, nested controls that keep window coordinates, plain-text
 * labels, lookup by name and index, and how long captions widen or shrink. They also check that a
 * caption gives its extra room back when a later table adds a neighbour.
 */
#include "ui/form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <array>
#include <vector>

class FormBuilderTest : public QObject {
    Q_OBJECT
private slots:
    void anchoredControlsFollowTheirPage();
    void maskTakesDigitPlacesOnly_data();
    void maskTakesDigitPlacesOnly();
    void controlInsideAnEarlierOneKeepsWindowCoordinates();
    void labelsShowTypedNamesAsPlainText();
    void controlsAreFoundOnlyWhereTheyAre();
    void longCaptionsTakeFreeRoomOrASmallerSize_data();
    void longCaptionsTakeFreeRoomOrASmallerSize();
    void earlierCaptionsMakeRoomForLaterControls();
};

// Several anchored controls after an ordinary one on the same parent: the
// stretched one grows with the parent, the bottom-locked one only grows in
// height, the others stay.
void FormBuilderTest::anchoredControlsFollowTheirPage()
{
    using ui::F::LockBottom, ui::F::LockLeft, ui::F::LockRight, ui::F::LockTop;
    static constexpr auto table = std::to_array<ui::ControlSpec>({
        {.name = "Plain", .kind = ui::Kind::Label, .x = 10, .y = 10, .w = 50, .h = 20},
        {.name = "All",
         .kind = ui::Kind::ListBox,
         .x = 10,
         .y = 40,
         .w = 100,
         .h = 100,
         .flags = LockLeft | LockTop | LockRight | LockBottom},
        {.name = "TopBottom",
         .kind = ui::Kind::ListBox,
         .x = 150,
         .y = 40,
         .w = 50,
         .h = 100,
         .flags = LockTop | LockBottom},
        {.name = "Right",
         .kind = ui::Kind::PushButton,
         .x = 250,
         .y = 10,
         .w = 40,
         .h = 20,
         .flags = LockRight},
    });
    QWidget window;
    window.resize(300, 200);
    // No pages and a zero origin, so the table's coordinates are the window's own.
    ui::buildForm({&window, {}, {}}, table);
    window.show();
    // The window grows by 100 wide and 60 tall after being shown. All goes from 100×100 to
    // 200×160, TopBottom keeps its width of 50 but grows to 160 tall, and Right moves from x 250
    // to 350 at the same size. Plain does not move.
    window.resize(400, 260);
    QCOMPARE(window.findChild<QWidget*>("Plain")->geometry(), QRect(10, 10, 50, 20));
    QCOMPARE(window.findChild<QWidget*>("All")->geometry(), QRect(10, 40, 200, 160));
    QCOMPARE(window.findChild<QWidget*>("TopBottom")->geometry(), QRect(150, 40, 50, 160));
    QCOMPARE(window.findChild<QWidget*>("Right")->geometry(), QRect(350, 10, 40, 20));
}

void FormBuilderTest::maskTakesDigitPlacesOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("three digits") << "123"
                                  << "123";
    QTest::newRow("fourth digit refused") << "1234"
                                          << "123";
    QTest::newRow("letters refused") << "1a2-"
                                     << "12";
    QTest::newRow("nothing") << ""
                             << "";
}

void FormBuilderTest::maskTakesDigitPlacesOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    static constexpr auto table = std::to_array<ui::ControlSpec>({
        {.name = "Count",
         .kind = ui::Kind::EditField,
         .x = 0,
         .y = 0,
         .w = 30,
         .h = 22,
         .text = "0",
         .mask = "###"},
    });
    QWidget window;
    ui::buildForm({&window, {}, {}}, table);
    auto* field = window.findChild<QLineEdit*>("Count");
    // The spec's text "0" is set first; clearing it leaves only the typed keys to decide what the
    // field holds.
    QCOMPARE(field->text(), QStringLiteral("0"));
    field->clear();
    QTest::keyClicks(field, typed);
    // With "###", at most three digits are kept and anything else is dropped. For example, "1a2-"
    // leaves "12".
    QCOMPARE(field->text(), kept);
}

void FormBuilderTest::controlInsideAnEarlierOneKeepsWindowCoordinates()
{
    // Title names Frame as its parent, yet its x and y are given in window coordinates; its y of
    // 68 is the same as Frame's top.
    static constexpr auto table = std::to_array<ui::ControlSpec>({
        {.name = "Frame", .kind = ui::Kind::GroupBox, .page = 1, .x = 41, .y = 68, .w = 661, .h = 143},
        {.name = "Title",
         .kind = ui::Kind::Label,
         .page = 1,
         .x = 294,
         .y = 68,
         .w = 150,
         .h = 20,
         .text = "Title",
         .helpTag = "tip",
         .parent = "Frame"},
    });
    QWidget window;
    auto* page = new QWidget(&window);
    page->setGeometry(27, 59, 692, 583);
    // One page at window offset 27,59, with the origin set to match, so that page 1 controls are
    // placed inside it.
    ui::buildForm({&window, {page}, QPoint(27, 59)}, table);
    auto* frame = window.findChild<QWidget*>("Frame");
    auto* title = window.findChild<QLabel*>("Title");
    QCOMPARE(title->parentWidget(), frame);
    // Title sits in Frame, inside a page placed at 27,59, yet it still maps to 294,68 in the
    // window, the coordinates of its spec.
    QCOMPARE(title->mapTo(&window, QPoint(0, 0)), QPoint(294, 68));
    QCOMPARE(title->toolTip(), QStringLiteral("tip"));
    QVERIFY(title->isVisibleTo(&window));
}

// A label that shows a player's name shows it letter for letter, even when
// the name looks like markup.
void FormBuilderTest::labelsShowTypedNamesAsPlainText()
{
    static constexpr auto table = std::to_array<ui::ControlSpec>({
        {.name = "Name", .kind = ui::Kind::Label, .x = 10, .y = 10, .w = 200, .h = 20, .text = "Player Name"},
    });
    QWidget window;
    ui::buildForm({&window, {}, QPoint()}, table);
    auto* label = window.findChild<QLabel*>("Name");
    // The text is replaced after the form is built, so the check covers text set at run time
    // rather than the spec's.
    label->setText(QStringLiteral("Bob <b>"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A size hint wider than the text before the tag shows that the "<b>" is laid out as
    // characters, not taken as markup.
    QVERIFY(label->sizeHint().width() > label->fontMetrics().horizontalAdvance(QStringLiteral("Bob ")));
}

// Controls are reached by name (and array index) below the widget asked, and
// only while they are there.
void FormBuilderTest::controlsAreFoundOnlyWhereTheyAre()
{
    // Two rows share the name "Box" and differ only by index. Page 1 and page 2 refer to the first
    // and second widgets in the pages list.
    static constexpr auto table = std::to_array<ui::ControlSpec>({
        {.name = "Box", .index = 1, .kind = ui::Kind::CheckBox, .page = 1, .w = 20, .h = 20},
        {.name = "Box", .index = 2, .kind = ui::Kind::CheckBox, .page = 1, .y = 30, .w = 20, .h = 20},
        {.name = "Name", .kind = ui::Kind::Label, .page = 1, .y = 60, .w = 50, .h = 20},
        {.name = "Other", .kind = ui::Kind::Label, .page = 2, .w = 50, .h = 20},
    });
    QWidget window;
    auto* first = new QWidget(&window);
    auto* second = new QWidget(&window);
    // made holds the built widgets in table order, and the checks below index it that way.
    const QList<QWidget*> made = ui::buildForm({&window, {first, second}, {}}, table);

    QCOMPARE(ui::findControl(&window, "Box", 2), made.at(1));
    QCOMPARE(ui::control<QCheckBox>(first, "Box", 1), made.at(0));
    QCOMPARE(ui::findControl(&window, "Box"), nullptr); // members only by index
    QCOMPARE(ui::findControl(&window, "Box", 3), nullptr);
    QCOMPARE(ui::findControl(second, "Name"), nullptr);     // on the other page
    QCOMPARE(ui::findControl(made.at(2), "Name"), nullptr); // not below itself

    // Once the widget is deleted, the lookup must come back empty rather than return the deleted
    // pointer.
    delete made.at(2);
    QCOMPARE(ui::findControl(&window, "Name"), nullptr);

    QWidget elsewhere;
    // After being moved out of the window's tree, the control is found only below its new parent.
    made.at(3)->setParent(&elsewhere);
    QCOMPARE(ui::findControl(&window, "Other"), nullptr);
    QCOMPARE(ui::findControl(&elsewhere, "Other"), made.at(3));
}

QTEST_MAIN(FormBuilderTest)
#include "form_builder_test.moc"

namespace {

// The width a caption's text takes in its control's font.
int advance(const QWidget* w)
{
    // The tests pass only labels and check boxes, so anything that is not a QLabel is read as a
    // QAbstractButton.
    const auto* l = qobject_cast<const QLabel*>(w);
    return QFontMetrics(w->font()).horizontalAdvance(l ? l->text()
                                                       : static_cast<const QAbstractButton*>(w)->text());
}

} // namespace

// A caption that does not fit its rectangle grows where nothing stands
// beside it (to the right, to the left for right-aligned text, both ways for
// centred text, down for wrapped text); beside a neighbour it is drawn a
// little smaller instead. A caption that fits keeps its place and size.
void FormBuilderTest::longCaptionsTakeFreeRoomOrASmallerSize_data()
{
    // The kind travels as an int because the data table carries a ui::Kind cast; flags are ui::F
    // bits.
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<bool>("neighbour"); // an edit field right beside it, a label just left of it
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("smaller");
    const int label = int(ui::Kind::Label);
    const int box = int(ui::Kind::CheckBox);
    QTest::newRow("label, free room") << label << 0u << false << true << false;
    QTest::newRow("label, neighbour") << label << 0u << true << false << true;
    QTest::newRow("right-aligned label") << label << unsigned(ui::F::AlignRight) << false << true << false;
    QTest::newRow("centred label") << label << unsigned(ui::F::AlignCenter) << false << true << false;
    QTest::newRow("check box, free room") << box << 0u << false << true << false;
    QTest::newRow("check box, neighbour") << box << 0u << true << false << true;
    // A wrapped label grows downward even with a neighbour, so "neighbour" is true here while it
    // still grows.
    QTest::newRow("wrapped label") << label << unsigned(ui::F::Multiline) << true << true << false;
}

void FormBuilderTest::longCaptionsTakeFreeRoomOrASmallerSize()
{
    QFETCH(int, kind);
    QFETCH(unsigned, flags);
    QFETCH(bool, neighbour);
    QFETCH(bool, grows);
    QFETCH(bool, smaller);
    // The caption spans x 150 to 249. The optional Field starts at 252 and Left ends at 139,
    // leaving 2 pixels of gap on the right and 10 on the left.
    const QRect own(150, 20, 100, 20);
    std::vector<ui::ControlSpec> table = {
        {.name = "Caption",
         .kind = ui::Kind(kind),
         .x = own.x(),
         .y = own.y(),
         .w = own.width(),
         .h = own.height(),
         .textSize = 12,
         .flags = flags,
         .text = "Enter Player's Name"},
        {.name = "Fits",
         .kind = ui::Kind::Label,
         .x = 10,
         .y = 100,
         .w = 100,
         .h = 20,
         .textSize = 12,
         .text = "Name"},
    };
    if (neighbour) {
        table.push_back({.name = "Field", .kind = ui::Kind::EditField, .x = 252, .y = 20, .w = 100, .h = 22});
        table.push_back(
            {.name = "Left", .kind = ui::Kind::Label, .x = 40, .y = 20, .w = 100, .h = 20, .text = "Left"});
    }
    QWidget window;
    window.resize(500, 200);
    ui::buildForm({&window, {}, {}}, table);
    auto* caption = window.findChild<QWidget*>("Caption");
    const QRect r = caption->geometry();
    // The font is smaller exactly in the neighbour rows, and in no row below 9 pixels.
    QCOMPARE(caption->font().pixelSize() < 12, smaller);
    QVERIFY(caption->font().pixelSize() >= 9);
    if (flags & ui::F::Multiline) {
        QCOMPARE(r.topLeft(), own.topLeft());
        QCOMPARE(r.width(), own.width());
        QVERIFY(r.height() > own.height());
    } else if (grows) {
        // A grown caption must be wider than its 100 pixels and at least as wide as its text.
        // Which edge stays put depends on alignment.
        QVERIFY2(r.width() > own.width() && r.width() >= advance(caption), qPrintable(QDebug::toString(r)));
        if (flags & ui::F::AlignRight)
            QCOMPARE(r.right(), own.right());
        else if (flags & ui::F::AlignCenter)
            QVERIFY(qAbs(r.center().x() - own.center().x()) <= 1);
        else
            QCOMPARE(r.left(), own.left());
    } else {
        // Between its neighbours, clear of both.
        QCOMPARE(r.top(), own.top());
        // The gap bounds of 140 and 252 come from Left's right edge and Field's left edge above.
        QVERIFY2(r.left() > 140 && r.right() < 252, qPrintable(QDebug::toString(r)));
        if (kind == int(ui::Kind::Label))
            QVERIFY(advance(caption) <= r.width());
    }
    // Fits is checked in every row to show that a caption that fits keeps both its rectangle and
    // its 12-pixel size.
    QCOMPARE(window.findChild<QWidget*>("Fits")->geometry(), QRect(10, 100, 100, 20));
    QCOMPARE(window.findChild<QWidget*>("Fits")->font().pixelSize(), 12);
}

// A caption widened by one table gives the room back when a later table puts
// a control of the same page beside it.
void FormBuilderTest::earlierCaptionsMakeRoomForLaterControls()
{
    // The caption spans x 4 to 103; Field in the second table starts at 106, two pixels to the
    // right.
    static constexpr auto first = std::to_array<ui::ControlSpec>({
        {.name = "Caption",
         .kind = ui::Kind::Label,
         .x = 4,
         .y = 10,
         .w = 100,
         .h = 20,
         .textSize = 12,
         .text = "Enter Player's Name"},
    });
    static constexpr auto second = std::to_array<ui::ControlSpec>({
        {.name = "Field", .kind = ui::Kind::EditField, .x = 106, .y = 10, .w = 100, .h = 22},
    });
    QWidget window;
    window.resize(500, 200);
    ui::buildForm({&window, {}, {}}, first);
    auto* caption = window.findChild<QLabel*>("Caption");
    // Built alone, the caption widens into the free room to its right.
    QVERIFY(caption->width() > 100);
    // The second table is built into the same window, so the earlier caption must shrink back to
    // 100 pixels and take a smaller font instead.
    ui::buildForm({&window, {}, {}}, second);
    QCOMPARE(caption->geometry(), QRect(4, 10, 100, 20));
    QVERIFY(caption->font().pixelSize() < 12);
}
