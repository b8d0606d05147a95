#pragma once
#include <cstdint>

namespace ui {

// A colour as 0xRRGGBB, named as the window designs name them.
struct Color {
    std::uint32_t rgb = 0;
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color clBlack{0x000000};
inline constexpr Color clMaroon{0x800000};
inline constexpr Color clGreen{0x008000};
inline constexpr Color clOlive{0x808000};
inline constexpr Color clNavy{0x000080};
inline constexpr Color clPurple{0x800080};
inline constexpr Color clTeal{0x008080};
inline constexpr Color clGray{0x808080};
inline constexpr Color clSilver{0xC0C0C0};
inline constexpr Color clRed{0xFF0000};
inline constexpr Color clLime{0x00FF00};
inline constexpr Color clYellow{0xFFFF00};
inline constexpr Color clBlue{0x0000FF};
inline constexpr Color clFuchsia{0xFF00FF};
inline constexpr Color clAqua{0x00FFFF};
inline constexpr Color clWhite{0xFFFFFF};
// System colours, fixed to the classic desktop scheme the windows were designed on.
inline constexpr Color clWindow{0xFFFFFF};
inline constexpr Color clWindowText{0x000000};
inline constexpr Color clBtnFace{0xD4D0C8};
inline constexpr Color clScrollBar{0xD4D0C8};
inline constexpr Color clMenu{0xD4D0C8};

} // namespace ui
