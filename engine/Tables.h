#pragma once
#include "engine/Shapes.h"

// Constant vector tables. Every row has an integer length except LenTable18's last,
// (16, 15, 2) of length sqrt(485).
namespace tables {

inline constexpr std::array<Vec3, 9> LenTable9A{{
    {2, 1, 2}, {4, 3, 0}, {6, 3, 2}, {7, 4, 4}, {7, 6, 6}, {8, 4, 1}, {9, 6, 2}, {11, 10, 2}, {12, 5, 0}}};

inline constexpr std::array<Vec3, 9> LenTable9B{{
    {12, 4, 3}, {12, 9, 8}, {12, 12, 1}, {14, 5, 2}, {15, 8, 0}, {15, 10, 6}, {16, 11, 8}, {16, 13, 4}, {16, 15, 12}}};

inline constexpr std::array<Vec3, 18> LenTable18{{
    {2, 1, 2}, {4, 3, 0}, {6, 3, 2}, {7, 4, 4}, {7, 6, 6}, {8, 4, 1}, {9, 6, 2}, {11, 10, 2}, {12, 5, 0},
    {12, 4, 3}, {12, 9, 8}, {12, 12, 1}, {14, 5, 2}, {15, 8, 0}, {15, 10, 6}, {16, 11, 8}, {16, 13, 4},
    {16, 15, 2}}};

// Used as pairs u = PairTableU[k], v = PairTableV[k]. Rows 7 and 8 repeat on purpose.
inline constexpr std::array<Vec3, 15> PairTableU{{
    {0, 4, 3}, {0, -4, 3}, {0, 12, 5}, {0, -12, 5}, {0, 15, 8}, {0, -15, 8}, {14, 2, -5}, {1, -2, 2},
    {1, -2, 2}, {6, 9, 2}, {7, -6, 6}, {6, 2, 9}, {7, -6, -6}, {6, -2, -9}, {0, 3, -4}}};

inline constexpr std::array<Vec3, 15> PairTableV{{
    {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}, {1, 3, 4},
    {1, 3, 4}, {0, 1, 1}, {1, 3, 0}, {1, 0, -3}, {1, 0, -3}, {0, 1, 1}, {4, -3, 1}}};

} // namespace tables
