#pragma once
// Movable days as fixed offsets in days from their anchor (Easter Sunday or the fourth
// Sunday of Advent). The state tables and the catalogue take their offsets from here.

namespace qw::offsets {

// From Easter Sunday.
inline constexpr int kWeiberFastnacht = -52;
inline constexpr int kRosenmontag = -48;
inline constexpr int kFastnacht = -47;
inline constexpr int kAschermittwoch = -46;
inline constexpr int kGruendonnerstag = -3;
inline constexpr int kKarfreitag = -2;
inline constexpr int kKarsamstag = -1;
inline constexpr int kOstermontag = 1;
inline constexpr int kWeisserSonntag = 7;
inline constexpr int kChristiHimmelfahrt = 39;
inline constexpr int kPfingstsonntag = 49;
inline constexpr int kPfingstmontag = 50;
inline constexpr int kFrankfurterWaeldchestag = 51;
inline constexpr int kFronleichnam = 60;
inline constexpr int kHerzJesuFreitag = 68;

// From the fourth Sunday of Advent.
inline constexpr int kDritterAdvent = -7;
inline constexpr int kZweiterAdvent = -14;
inline constexpr int kErsterAdvent = -21;
inline constexpr int kTotensonntag = -28;
inline constexpr int kBussUndBettag = -32;  // the Wednesday 11 days before the 1st Advent
inline constexpr int kVolkstrauertag = -35;

}  // namespace qw::offsets
