#pragma once
#include <span>

// The one rule by which every topic judges a typed decimal: right when it lies less
// than 0.01 from the true value, a decimal exactly 0.01 away being wrong.
namespace tolerance {

inline constexpr double kTolerance = 0.01;

// How far an entry may lie from its true value. The typed decimal reached the checker
// rounded to a float, which can move a decimal exactly 0.01 away to just inside 0.01;
// one float step at the entry keeps it out. No finite bound for NaN or infinity.
double Bound(float entry);

bool Near(float entry, double truth);

// The entries are a non-zero multiple c·truth, c being fixed by the largest component
// of truth (the first of equal ones): c = entries[k] / truth[k], every component then
// within the tolerance. A zero truth, c = 0 or a non-finite entry is no multiple.
bool NearMultiple(std::span<const float> entries, std::span<const double> truth);

// Some point point + s·dir (s real) lies within the tolerance of the entries in every
// component; with dir zero only point itself does.
bool NearLine(std::span<const float> entries, std::span<const double> point, std::span<const double> dir);

// Some point point + s·dir1 + r·dir2 (s, r real) lies within the tolerance of the
// entries in every component; dir1 and dir2 must be linearly independent.
bool NearPlane(std::span<const float> entries, std::span<const double> point, std::span<const double> dir1,
               std::span<const double> dir2);

} // namespace tolerance
