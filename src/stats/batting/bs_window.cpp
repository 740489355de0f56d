/*
 * Builds the small floating definitions window from a fixed table of control specs and one event
 * binding. kControls gives each label, both group boxes and the button in creation and tab order,
 * with definitions of entered counts in one colour and calculated figures in the other. The
 * constructor builds that table into the window's content, then binds "Close" to
 * PushButton1_Action. bsWindow() keeps at most one live instance, which "Close" only hides and the
 * close box destroys.
 */
#include "stats/batting/bs_window.h"

#include "ui/form.h"

#include <QPointer>

namespace stats {

namespace {

using ui::Kind;
namespace F = ui::F;

// Opaque ARGB colours: the first marks counts the user types and the "Blue - Entered" legend, the
// second figures the program derives and the "Green - Calculated" legend.
constexpr QRgb kEntered = 0xff0000ff;    // blue
constexpr QRgb kCalculated = 0xff408000; // green

// A definition: 273 wide at x 36, 11 points, wrapping over several lines.
constexpr ui::ControlSpec definition(const char* name, int y, int h, QRgb color, const char* text,
                                     unsigned flags = F::Multiline)
{
    // Every definition shares x, width and 11-point text, so only name, y, height, colour and text
    // vary; Multiline is the default so long texts wrap within the 273-point column, and the two
    // legend labels pass 0 to stay on one line.
    return {.name = name,
            .kind = Kind::Label,
            .x = 36,
            .y = y,
            .w = 273,
            .h = h,
            .textSize = 11,
            .flags = flags,
            .text = text,
            .color = color};
}

// In creation (and tab) order. A line break inside a text is the platform's
// own ('\n'): texts 16 and 18 break after "Calculated by ", text 15 ends
// with an empty line.
// clang-format off
const ui::ControlSpec kControls[] = {
    definition("StaticText1", 32, 30, kEntered,
               "OUT - Simple Out - Enter in the amount of times out while batting excluding SO and SF."),
    definition("StaticText2", 61, 20, kCalculated, "H - Hits"),
    definition("StaticText3", 77, 20, kEntered, "1B - Single - Enter in the amount of singles hit."),
    definition("StaticText4", 95, 20, kEntered, "2B - Double - Enter in the amount of doubles hit."),
    definition("StaticText5", 114, 20, kEntered, "3B - Triple - Enter in the amount of Triples hit."),
    definition("StaticText6", 132, 30, kEntered, "HR - Home Run - Enter in the amount of Home Runs hit."),
    definition("StaticText7", 164, 20, kEntered, "R - Runs - Enter in the amount of Runs scored."),
    definition("StaticText8", 181, 30, kEntered,
               "RBI - Runs Batted In - Enter in the amount of Runs Batted In."),
    definition("StaticText9", 213, 30, kEntered,
               "BB - Base On Balls - Enter in the amount of times walked."),
    definition("StaticText10", 245, 30, kEntered,
               "HBP - Hit by Pitch - Enter in the amount of times Hit by a Pitch."),
    definition("StaticText11", 277, 30, kEntered,
               "SF - Sacrifice Fly - Enter in the amount of Sacrifice Flies hit."),
    definition("StaticText12", 309, 30, kEntered,
               "SO - Strike Out - Enter in the amount of times Struck Out."),
    definition("StaticText13", 341, 30, kEntered,
               "SB - Stolen Bases - Enter in the amount of Bases Stolen."),
    definition("StaticText14", 374, 30, kEntered,
               "CS - Caught Stealing - Enter in the amount of times Caught Stealing a base."),
    definition("StaticText15", 407, 30, kCalculated,
               "TB - Total Bases - Calculated by H+2B+(2*3B)+(3*HR)\n"),
    definition("StaticText16", 439, 30, kCalculated,
               "BA - Batting Average - Calculated by \nH divided by AB"),
    definition("StaticText17", 471, 30, kCalculated,
               "OBP - On Base Percentage - Calculated by (H+BB+HBP) divided by (AB+BB+HBP+SF)"),
    definition("StaticText18", 503, 30, kCalculated,
               "SLG - Slugging Percentage - Calculated by \nTB divided by AB"),
    definition("StaticText19", 535, 30, kCalculated,
               "OPS - On Base Percentage plus Slugging Percentage"),
    definition("StaticText20", 582, 20, kEntered, "Blue - Entered", 0),
    definition("StaticText21", 598, 20, kCalculated, "Green - Calculated", 0),
    {.name = "GroupBox1", .kind = Kind::GroupBox, .x = 11, .y = 11, .w = 320, .h = 559,
     .textSize = 12, .text = "Definitions"},
    {.name = "GroupBox2", .kind = Kind::GroupBox, .x = 11, .y = 576, .w = 320, .h = 50,
     .textSize = 12},
    {.name = "PushButton1", .kind = Kind::PushButton, .x = 139, .y = 630, .w = 69, .h = 20,
     .textSize = 12, .text = "Close"},
};
// clang-format on

using B = ui::Binding<BSWindow>;
// clang-format off
const B kBindings[] = {
    {.control = "PushButton1", .event = ui::Event::Action, .handler = &BSWindow::PushButton1_Action},
};
// clang-format on

} // namespace

BSWindow::BSWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("BSWindow"), QStringLiteral("Batting Stats"), QSize(346, 665), parent)
{
    setWindowFlag(Qt::Tool); // a floating window
    // Controls are built before bindForm runs, since each binding names its control
    // ("PushButton1") and needs it to exist; with no pages, every control goes straight into
    // content().
    ui::buildForm({.window = content(), .pages = {}, .pageOrigin = {}}, kControls);
    ui::bindForm<BSWindow>(this, kBindings);
    setResizable(true);
}

void BSWindow::PushButton1_Action() { hide(); }

BSWindow* bsWindow()
{
    // QPointer turns null once the window is deleted, so after the close box destroys it the next
    // call builds and shows a fresh one. A window hidden by "Close" is still alive, so this
    // returns it without showing it again.
    static QPointer<BSWindow> window;
    if (!window) {
        window = new BSWindow;
        // Makes the close box delete the window instead of merely hiding it, which is what clears
        // the QPointer above.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    return window;
}

} // namespace stats
