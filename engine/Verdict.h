#pragma once
#include "engine/ExactInt.h"
#include "engine/Geometry.h"
#include "engine/Shapes.h"
#include "engine/TypedDecimal.h"
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

// The verdict rules of every checker, each decided in one function here. A verdict
// overwrites the student's entry: an int with 0 (right) or 1 (wrong), a float with
// 0.0 or 1.0. A quantity fixed only up to a factor or a choice is right in every
// valid form and judged as one group, all its fields getting one verdict.
namespace verdict {

void Mark(std::int32_t* entry, bool right);
void Mark(float* entry, bool right);

template <typename Fields>
void MarkGroup(Fields* fields, bool right)
{
    for (auto& field : *fields)
        Mark(&field, right);
}

// Where the asked-for object does not exist (parallel planes have no line, a base on
// one line no height), its fields are not judged and stay uncoloured.
template <typename Field>
void LeaveUnjudged(Field* field)
{
    if constexpr (std::is_arithmetic_v<Field>)
        Mark(field, true);
    else
        MarkGroup(field, true);
}

// ---- Entries with one true value each: an integer equal to it, a float near it (below).
void Judge(std::int32_t* entry, std::int64_t truth);
void Judge(float* entry, std::int64_t truth, const TypedFloats& typed = {});
// Vectors and matrices component by component.
template <typename Entry, typename Truth, std::size_t N>
void Judge(std::array<Entry, N>* entries, const std::array<Truth, N>& truth)
{
    for (std::size_t k = 0; k < N; ++k)
        Judge(&(*entries)[k], truth[k]);
}
template <typename Truth, std::size_t N>
void Judge(std::array<float, N>* entries, const std::array<Truth, N>& truth, const TypedFloats& typed)
{
    for (std::size_t k = 0; k < N; ++k)
        Judge(&(*entries)[k], truth[k], typed);
}

// ---- Integer entries, decided exactly.

// An integer field holding a length that is in general no whole number: right as its
// integer part or as its nearest integer.
bool IntegerPartOrNearest(std::int32_t entry, const SquaredLength& length);

// A vector whose orientation the task leaves open: truth or its opposite.
bool EitherSign(const Vec3& entry, const Vec3& truth);

// Coefficients fixed up to a non-zero factor (a plane's equation): a non-zero multiple
// of truth. All-zero true coefficients fix nothing, and nothing is their multiple.
bool SameUpToFactor(std::span<const std::int32_t> entries, std::span<const std::int32_t> truth);

// ---- Float entries, decided exactly for the decimal the student typed (TypedDecimal.h),
// at every exponent and in time bounded by the digits typed: a decimal of 10^39 or more,
// beyond every float, is never right, like an infinite float; entries far below all
// other entries and the true values are first moved up to just below them, which
// decides the same (Verdict.cpp), so no rule works through the zeros of 1E-999999999.

// A true value num · sqrt(root) / den with den > 0 and root >= 0: every float field's
// true value is a quotient of the task's integers or of a length.
struct Exact {
    exact::Int num;
    exact::Int den = 1;
    exact::Int root = 1;
};
Exact Whole(std::int64_t value);
Exact Ratio(std::int64_t num, std::int64_t den); // den != 0

// The true values of a quotient whose numerator or denominator is a length that the
// student also types, into an integer field: the quotient by (or of) every integer
// form that field accepts (integer part, then nearest integer), then the exact
// quotient. Always these 3 (of two lengths: 5) values in this order, so that the
// quotients of the components of a vector pair up; none when den is 0.
std::vector<Exact> QuotientTruths(std::int64_t num, const SquaredLength& den);
std::vector<Exact> QuotientTruths(const SquaredLength& num, const SquaredLength& den);

// An integer field holding such a quotient (a distance |(M1M2, S1, S2)| / |[S1, S2]|):
// right as the integer part or the nearest integer of any of its true values, each
// decided exactly. A negative value mirrors its magnitude: integer part toward zero,
// halves away from zero.
bool IntegerPartOrNearest(std::int32_t entry, std::span<const Exact> quotients);

// Each float rule comes three times: for the decimals typed; for the float fields of a
// check, each read as the decimal typed into it (TypedFloats::Of); and for floats alone,
// read as the decimal TypedDecimal gives.

// The decimal typed lies less than 0.01 from the true value.
bool Near(const Decimal& typed, const Exact& truth);
bool Near(const float* entry, const Exact& truth, const TypedFloats& typed);
bool Near(float entry, const Exact& truth);
bool NearAny(const float* entry, std::span<const Exact> truths, const TypedFloats& typed);
bool NearAny(float entry, std::span<const Exact> truths);

// A vector fixed up to a factor (a direction, an eigenvector): the entries are c·truth,
// c fixed by the entry at truth's largest component (the first of equal ones), and
// every entry lies less than 0.01 from its component of c·truth. A vector whose
// largest entry is below 0.1 in magnitude fixes no direction and is wrong, as is a
// zero c; nothing is a multiple of a zero truth.
bool NearMultiple(std::span<const Decimal> typed, std::span<const std::int64_t> truth);
bool NearMultiple(std::span<const float* const> entries, std::span<const std::int64_t> truth,
                  const TypedFloats& typed);
bool NearMultiple(std::span<const float> entries, std::span<const std::int64_t> truth);

// The points point / den + s1·directions[0] + s2·directions[1] + ... (s real): a point
// (no direction), a line (one), a plane (two) or a larger solution space.
struct Flat {
    std::vector<std::int64_t> point; // numerators
    std::int64_t den = 1;            // > 0
    std::vector<std::vector<std::int64_t>> directions;
};

// Some point of the flat lies less than 0.01 from the entries in every component.
bool NearFlat(std::span<const Decimal> typed, const Flat& flat);
bool NearFlat(std::span<const float* const> entries, const Flat& flat, const TypedFloats& typed);
bool NearFlat(std::span<const float> entries, const Flat& flat);

} // namespace verdict
