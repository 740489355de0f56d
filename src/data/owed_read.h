#pragma once

namespace data {

// The read a page owes the coach after a refusal or a failed read: the one
// that reads anew what was refused, or what could not be read.
enum class OwedRead {
    Nothing, // the page holds what is stored (or shows nothing): choosing the
             // game (or player) it shows again keeps what the coach arranged
    Game,    // the game (or player) chosen, with the page's rows of it
    Line,    // Batting Stats: the game and the batting line loaded for it,
             // which another program changed, as a "Load" of it reads it
};

} // namespace data
