/*
 * Judges typed floats against exact double truths using one tolerance bound per entry. Bound
 * shrinks 0.01 by one float step at the entry, and Near compares against it. NearMultiple,
 * NearLine and NearPlane all return false on mismatched sizes or non-finite input. Each reduces
 * its question to per-component tests with that bound: a fixed scale for a multiple, overlapping
 * intervals of s for a line, and corners of crossing bands of (s, r) for a plane.
 */
#include "engine/Tolerance.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tolerance {

double Bound(float entry)
{
    if (!std::isfinite(entry))
        return std::numeric_limits<double>::quiet_NaN();
    const float magnitude = std::fabs(entry);
    // The gap to the next float up, e.g. 2^-21, about 4.77e-7, for magnitudes in [4, 8). At the
    // largest finite float the next value is infinity, so the bound becomes -infinity and nothing
    // is near.
    const double step = static_cast<double>(std::nextafter(magnitude, std::numeric_limits<float>::infinity())) -
                        static_cast<double>(magnitude);
    return kTolerance - step;
}

bool Near(float entry, double truth)
{
    // NaN, whether entry or truth, fails the comparison.
    return std::fabs(static_cast<double>(entry) - truth) < Bound(entry);
}

bool NearMultiple(std::span<const float> entries, std::span<const double> truth)
{
    if (entries.size() != truth.size() || truth.empty())
        return false;
    // Strict > keeps the first of equal magnitudes.
    std::size_t largest = 0;
    for (std::size_t i = 1; i < truth.size(); ++i)
        if (std::fabs(truth[i]) > std::fabs(truth[largest]))
            largest = i;
    if (truth[largest] == 0.0)
        return false;
    // E.g. truth (2, -4, 1) and entries (1, -2, 0.5): largest is index 1, c = -2 / -4 = 0.5, and
    // each entry then matches 0.5·truth.
    const double c = static_cast<double>(entries[largest]) / truth[largest];
    if (c == 0.0 || !std::isfinite(c))
        return false;
    for (std::size_t i = 0; i < truth.size(); ++i)
        if (!Near(entries[i], c * truth[i]))
            return false;
    return true;
}

bool NearLine(std::span<const float> entries, std::span<const double> point, std::span<const double> dir)
{
    if (entries.size() != point.size() || entries.size() != dir.size())
        return false;
    // Each component allows an open interval of s; they must overlap.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double bound = Bound(entries[i]);
        const double offset = static_cast<double>(entries[i]) - point[i];
        if (!(bound > 0.0) || !std::isfinite(offset))
            return false;
        if (dir[i] == 0.0) {
            if (!(std::fabs(offset) < bound))
                return false;
            continue;
        }
        // |offset - s·dir| < bound holds for s strictly between these two values; a negative dir
        // reverses them, hence the swap.
        double a = (offset - bound) / dir[i];
        double b = (offset + bound) / dir[i];
        if (a > b)
            std::swap(a, b);
        low = std::max(low, a);
        high = std::min(high, b);
    }
    // Open intervals must overlap with room to spare. With every dir zero, low and high stay
    // infinite and each component has already passed on its own.
    return low < high;
}

bool NearPlane(std::span<const float> entries, std::span<const double> point, std::span<const double> dir1,
               std::span<const double> dir2)
{
    const std::size_t n = entries.size();
    if (point.size() != n || dir1.size() != n || dir2.size() != n)
        return false;
    // Each component allows a band of (s, r) between two parallel lines. With independent
    // directions the bands' common part is bounded, so when it is not empty one of its
    // corners, where the edges of two bands cross, lies in every band.
    std::vector<double> offset(n);
    std::vector<double> bound(n);
    for (std::size_t i = 0; i < n; ++i) {
        bound[i] = Bound(entries[i]);
        offset[i] = static_cast<double>(entries[i]) - point[i];
        if (!(bound[i] > 0.0) || !std::isfinite(offset[i]))
            return false;
    }
    // The 1e-12 slack lets a corner, which lies exactly on two band edges, pass despite rounding
    // in its computation.
    const auto inEveryBand = [&](double s, double r) {
        for (std::size_t i = 0; i < n; ++i)
            if (!(std::fabs(s * dir1[i] + r * dir2[i] - offset[i]) < bound[i] * (1.0 + 1e-12)))
                return false;
        return true;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // Zero means bands i and j are parallel, so their edges never cross and give no
            // corner.
            const double det = dir1[i] * dir2[j] - dir2[i] * dir1[j];
            if (det == 0.0)
                continue;
            for (const double ei : {-1.0, 1.0})
                for (const double ej : {-1.0, 1.0}) {
                    const double ci = offset[i] + ei * bound[i];
                    const double cj = offset[j] + ej * bound[j];
                    // Cramer's rule for s·dir1 + r·dir2 = ci in component i and = cj in component
                    // j.
                    if (inEveryBand((ci * dir2[j] - dir2[i] * cj) / det, (dir1[i] * cj - ci * dir1[j]) / det))
                        return true;
                }
        }
    return false;
}

} // namespace tolerance
