#pragma once
#include "engine/Int32.h"
#include "engine/Shapes.h"
#include <cstdint>

// The engine's one vocabulary of 3-D vectors, used by generators, solvers and checkers
// of every topic. On Vec3 it wraps in int32 like every engine number (issued variants
// were computed that way); on Vec3L it is exact, for the products of int32 data that
// lengths, incidences and verdicts need.
template <typename T>
using Vector3 = std::array<T, 3>;
using Vec3L = Vector3<std::int64_t>;

namespace vec_detail {
inline std::int32_t Add(std::int32_t a, std::int32_t b) { return i32::add(a, b); }
inline std::int32_t Sub(std::int32_t a, std::int32_t b) { return i32::sub(a, b); }
inline std::int32_t Mul(std::int32_t a, std::int32_t b) { return i32::mul(a, b); }
inline std::int64_t Add(std::int64_t a, std::int64_t b) { return a + b; }
inline std::int64_t Sub(std::int64_t a, std::int64_t b) { return a - b; }
inline std::int64_t Mul(std::int64_t a, std::int64_t b) { return a * b; }
} // namespace vec_detail

template <typename T>
Vector3<T> Plus(const Vector3<T>& a, const Vector3<T>& b)
{
    using namespace vec_detail;
    return {Add(a[0], b[0]), Add(a[1], b[1]), Add(a[2], b[2])};
}

template <typename T>
Vector3<T> Minus(const Vector3<T>& a, const Vector3<T>& b)
{
    using namespace vec_detail;
    return {Sub(a[0], b[0]), Sub(a[1], b[1]), Sub(a[2], b[2])};
}

template <typename T>
Vector3<T> Scaled(T k, const Vector3<T>& v)
{
    using namespace vec_detail;
    return {Mul(k, v[0]), Mul(k, v[1]), Mul(k, v[2])};
}

template <typename T>
Vector3<T> Negated(const Vector3<T>& v)
{
    return Scaled(T{-1}, v);
}

// alpha·c + beta·d
template <typename T>
Vector3<T> Combination(T alpha, const Vector3<T>& c, T beta, const Vector3<T>& d)
{
    return Plus(Scaled(alpha, c), Scaled(beta, d));
}

template <typename T>
T Dot(const Vector3<T>& a, const Vector3<T>& b)
{
    using namespace vec_detail;
    return Add(Add(Mul(a[0], b[0]), Mul(a[1], b[1])), Mul(a[2], b[2]));
}

template <typename T>
Vector3<T> CrossProduct(const Vector3<T>& a, const Vector3<T>& b)
{
    using namespace vec_detail;
    return {Sub(Mul(a[1], b[2]), Mul(a[2], b[1])), Sub(Mul(a[2], b[0]), Mul(a[0], b[2])),
            Sub(Mul(a[0], b[1]), Mul(a[1], b[0]))};
}

// The generators' product of int32 vectors (also from brace lists).
inline Vec3 CrossProduct(const Vec3& a, const Vec3& b) { return CrossProduct<std::int32_t>(a, b); }

// The vector product with its middle component's sign reversed. Only generators use
// it, to build the data a student is shown.
Vec3 CrossProductMirrored(const Vec3& a, const Vec3& b);

template <typename T>
bool IsZero(const Vector3<T>& v)
{
    return v[0] == 0 && v[1] == 0 && v[2] == 0;
}

inline Vec3L Wide(const Vec3& v) { return {v[0], v[1], v[2]}; }
inline Vec3 Normal(const PlaneCoeffs& p) { return {p[0], p[1], p[2]}; }

std::int32_t Det3(const Mat3& a);

// A length given exactly by length² = numerator / denominator, denominator > 0.
struct SquaredLength {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
};
SquaredLength LengthOf(const Vec3& v);
// The largest integer not above the length, and the nearest integer (halves up),
// both decided without rounding.
std::int32_t IntegerPart(const SquaredLength& length);
std::int32_t NearestInteger(const SquaredLength& length);
double Value(const SquaredLength& length);
// Integer part of the length of v.
std::int32_t IntLength(const Vec3& v);

// Exact incidences: point on the plane; point on the line through linePoint along
// dir (with dir zero, only linePoint itself); every point of that line on the plane.
bool LiesOn(const PlaneCoeffs& plane, const Vec3& point);
bool OnLine(const Vec3& point, const Vec3& linePoint, const Vec3& dir);
bool ContainsLine(const PlaneCoeffs& plane, const Vec3& linePoint, const Vec3& dir);
