#pragma once

#include <QString>

#include <array>

namespace data {

// The code of a player present at a game but on the bench for an inning: the
// one code several players may hold in one inning, and no position played.
inline constexpr const char* kOut = "Out";

// The nineteen fielding positions in their fixed order: the code stored in
// PositionSelected.AllPosition and Position.INGtxt*, and the caption of the
// team set-up check box of the same index.
struct PositionCode {
    const char* code;
    const char* caption;
};

inline constexpr std::array<PositionCode, 19> kPositionCodes{{
    {"Cat", "Catcher (Cat)"},
    {"Pit", "Pitcher (Pit)"},
    {"Pit2", "Pitcher 2 (Pit2)"},
    {"1st", "1st Base (1st)"},
    {"2nd", "2nd Base (2nd)"},
    {"3rd", "3rd Base (3rd)"},
    {"SS", "Short Stop (SS)"},
    {"RF", "Right Field (RF)"},
    {"DRF", "Deep Right Field (DRF)"},
    {"RC", "Right Center Field (RC)"},
    {"DRC", "Deep Right Center Field (DRC)"},
    {"CF", "Center Field (CF)"},
    {"DCF", "Deep Center Field (DCF)"},
    {"LC", "Left Center Field (LC)"},
    {"DLC", "Deep Left Center Field (DLC)"},
    {"LF", "Left Field (LF)"},
    {"DLF", "Deep Left Field (DLF)"},
    {"FTR", "Floater (FTR)"},
    {kOut, "Sitting Out (Out)-Used when player present at game but sitting on bench for an inning"},
}};

inline QString positionCode(int index)
{
    return index >= 0 && index < int(kPositionCodes.size())
        ? QString::fromLatin1(kPositionCodes[std::size_t(index)].code)
        : QString();
}

} // namespace data
