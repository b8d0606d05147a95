#pragma once
#include "engine/Shapes.h"

// Helpers several tasks share; all in wrapping int32 like the rest of the engine.
std::int32_t Det3(const Mat3& a);
Vec3 CrossProduct(const Vec3& a, const Vec3& b);
// The vector product with its middle component's sign reversed. Only generators use
// it, to build the data a student is shown.
Vec3 CrossProductMirrored(const Vec3& a, const Vec3& b);
// Integer part of the length, with the sum of squares taken in 64 bits.
std::int32_t IntLength(const Vec3& v);
// The length rounded to the nearest integer, decided exactly (a length is never
// halfway between two integers).
std::int32_t NearestIntLength(const Vec3& v);
// Mixed product (a, b, c) = Det3 of the matrix with rows a, b, c.
std::int32_t MixedProduct(const Vec3& a, const Vec3& b, const Vec3& c);
