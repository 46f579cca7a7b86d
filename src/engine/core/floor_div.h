#pragma once
// Division rounded toward minus infinity and the remainder that goes with it. C++'s own /
// and % round toward zero, which is wrong for days, years and weekdays before the epoch:
// FloorDiv(-1, 7) is -1 and FloorMod(-1, 7) is 6, so FloorDiv(a, b) * b + FloorMod(a, b) == a
// and the remainder always has the sign of b.

#include <concepts>
#include <type_traits>

namespace qw {

template <std::integral T>
constexpr T FloorDiv(T a, std::type_identity_t<T> b) {
    const T q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

template <std::integral T>
constexpr T FloorMod(T a, std::type_identity_t<T> b) {
    const T r = a % b;
    return (r != 0 && (r < 0) != (b < 0)) ? r + b : r;
}

}  // namespace qw
