// The "Player Information" page: one player's card with its photo, and the
// buttons that add and delete a player.

#include "ui/main_window/main_window_pages.h"

// The control tables keep one control per row.
// clang-format off

namespace mainwindow {

using ui::Kind;
namespace F = ui::F;

namespace {

// The page number every row of this table carries; 2 puts these controls on the "Player
// Information" tab, so changing it moves the whole page at once.
constexpr int P = 2;

// A caption row: every label made with it is 20 high with text size 10, and only its place, width
// and text vary. Each caption's top is one pixel above its field's top, e.g. "Address" at 266
// beside its field at 267.
#define LABEL(n, left, top, width, t) {.name = n, .kind = Kind::Label, .page = P, .x = left, .y = top, .w = width, .h = 20, .textSize = 10, .text = t}
// An edit field row, 200 wide and 18 high with no text. Fields stack in 20-pixel steps (247, 267,
// 287, ...), which leaves 2 pixels between one field and the next.
#define FIELD(n, left, top) {.name = n, .kind = Kind::EditField, .page = P, .x = left, .y = top, .w = 200, .h = 18, .textSize = 10}

// Rows are created, focused and stacked in this order, so moving a row changes the tab order.
// Focus runs Address, City, State, Zip, the three phones and E-Mail, then Save Changes, then both
// parents' fields. It reaches the Jersey Number field only after the second parent's E-Mail,
// although that field is drawn topmost at 247. The photo well and the group box are created last.
const ui::ControlSpec kPage[] = {
    {.name = "StaticText34", .kind = Kind::Label, .page = P, .x = 164, .y = 76, .w = 310, .h = 20, .textSize = 12,
     .text = "Select Player to view or change player information"},
    {.name = "CNTPopupMenu", .kind = Kind::PopupMenu, .page = P, .x = 479, .y = 76, .w = 150, .h = 20, .textSize = 11},
    {.name = "CNTStaticText", .kind = Kind::Label, .page = P, .x = 313, .y = 215, .w = 210, .h = 20, .textSize = 14,
     .flags = F::Bold | F::Underline | F::AlignCenter | F::Data, .text = "Player Name"},
    FIELD("CNTAddressEditField", 167, 267),
    LABEL("StaticText36", 113, 266, 58, "Address"),
    LABEL("StaticText37", 134, 286, 100, "City"),
    FIELD("CNTCityEditField", 167, 287),
    FIELD("CNTStateEditField", 167, 307),
    LABEL("StaticText38", 130, 306, 100, "State"),
    LABEL("StaticText39", 139, 326, 100, "Zip"),
    FIELD("CNTZipEditField", 167, 327),
    LABEL("StaticText42", 404, 246, 100, "Home Phone"),
    FIELD("CNTHomePhoneEditField", 479, 247),
    LABEL("StaticText43", 414, 266, 100, "Cell Phone"),
    FIELD("CNTCellPhoneEditField", 479, 267),
    LABEL("StaticText44", 408, 286, 100, "Work Phone"),
    FIELD("CNTWorkPhoneEditField", 479, 287),
    LABEL("StaticText45", 435, 305, 100, "E-Mail"),
    FIELD("CNTEmailEditField", 479, 307),
    {.name = "CNTSavePushButton", .kind = Kind::PushButton, .page = P, .x = 361, .y = 504, .w = 100, .h = 20, .textSize = 12,
     .text = "Save Changes"},
    LABEL("StaticText47", 54, 361, 130, "Spouse/Parent Name"),
    LABEL("StaticText48", 95, 381, 100, "Home Phone"),
    LABEL("StaticText49", 99, 401, 100, "Work Phone"),
    LABEL("StaticText50", 105, 421, 100, "Cell Phone"),
    LABEL("StaticText51", 124, 441, 100, "E-Mail"),
    FIELD("CNT1stNameEditField", 170, 362),
    FIELD("CNT1stHomePhoneEditField", 170, 382),
    FIELD("CNT1stWorkPhoneEditField", 170, 402),
    FIELD("CNT1stCellPhoneEditField", 170, 422),
    FIELD("CNT1stEmailEditField", 170, 442),
    LABEL("StaticText52", 404, 361, 100, "Parent Name"),
    LABEL("StaticText53", 405, 381, 100, "Home Phone"),
    LABEL("StaticText54", 409, 401, 100, "Work Phone"),
    LABEL("StaticText55", 415, 421, 100, "Cell Phone"),
    LABEL("StaticText56", 434, 441, 100, "E-Mail"),
    FIELD("CNT2ndNameEditField", 480, 362),
    FIELD("CNT2ndHomePhoneEditField", 480, 382),
    FIELD("CNT2ndWorkPhoneEditField", 480, 402),
    FIELD("CNT2ndCellPhoneEditField", 480, 422),
    FIELD("CNT2ndEmailEditField", 480, 442),
    FIELD("JerseyEditField", 167, 247),
    LABEL("StaticText9", 82, 246, 100, "Jersey Number"),
    // Adding and deleting a player, the hint over "Save Changes", the photo
    {.name = "AddPlayerPushButton", .kind = Kind::PushButton, .page = P, .x = 180, .y = 590, .w = 69, .h = 20, .textSize = 12, .text = "Add"},
    {.name = "StaticText83", .kind = Kind::Label, .page = P, .x = 124, .y = 562, .w = 200, .h = 20, .textSize = 11, .flags = F::Bold,
     .text = "To add a new Player Press Add"},
    {.name = "StaticText84", .kind = Kind::Label, .page = P, .x = 343, .y = 481, .w = 150, .h = 20, .textSize = 11, .flags = F::Bold,
     .text = "Press To Save Changes"},
    {.name = "PLRDeletePushButton", .kind = Kind::PushButton, .page = P, .x = 477, .y = 590, .w = 69, .h = 20, .textSize = 12, .text = "Delete"},
    {.name = "StaticText97", .kind = Kind::Label, .page = P, .x = 418, .y = 555, .w = 200, .h = 30, .textSize = 11,
     .flags = F::Bold | F::AlignCenter | F::Multiline, .text = "To delete a Player Select Player and Press Delete"},
    {.name = "PLRImageWell", .kind = Kind::ImageWell, .page = P, .x = 335, .y = 102, .w = 152, .h = 112},
    {.name = "GroupBox1", .kind = Kind::GroupBox, .page = P, .x = 41, .y = 549, .w = 661, .h = 79},
};

#undef LABEL
#undef FIELD

} // namespace

// The span covers the whole static array, which lives for the program's run, so callers may keep
// it; its length follows the rows above.
std::span<const ui::ControlSpec> playerInformationControls() { return kPage; }

} // namespace mainwindow
// clang-format on
