/*
 * Works out the right value of every numbered answer field of practice tasks 1 to 5 from the
 * vectors and points a task shows, as a map from edit number to value. RightEntries switches on
 * the task number, builds each task's values from the small vector helpers above it, and gives an
 * empty map for any other task. Lengths shown as entries are truncated toward zero. Tasks 1, 2 and
 * 3 divide by those truncated lengths, while the quotients of tasks 4 and 5 use untruncated
 * lengths.
 */
#pragma once
#include "engine/TaskData.h"
#include <cmath>
#include <map>

// The right entry of every field of the vector algebra practice windows, worked out here
// from the numbers a statement shows.
namespace vekt_right {

using Entries = std::map<int, double>; // edit number -> right value

inline Vec3 Minus(const Vec3& p, const Vec3& q) { return {p[0] - q[0], p[1] - q[1], p[2] - q[2]}; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const Vec3& a, const Vec3& b) { return 1.0 * a[0] * b[0] + 1.0 * a[1] * b[1] + 1.0 * a[2] * b[2]; }
inline double Length(const Vec3& v) { return std::sqrt(Dot(v, v)); }
// Writes the three components of v into consecutive fields, so Put(e, 11, a) fills fields 11, 12
// and 13.
inline void Put(Entries& e, int firstEdit, const Vec3& v)
{
    for (int i = 0; i < 3; ++i)
        e[firstEdit + i] = v[static_cast<std::size_t>(i)];
}

// The right entry of every training field of a task, worked out here from the shown numbers.
inline Entries RightEntries(int task, const VektTaskData& d)
{
    Entries e;
    switch (task) {
    case 1: {
        // The cosine in field 4 uses the truncated lengths: a=(3,4,0) and b=(1,1,0) give lengths 5
        // and 1, dot 7, and field 4 is 7/(5*1)=1.4.
        const double lenA = std::trunc(Length(d.task1.a)), lenB = std::trunc(Length(d.task1.b));
        e = {{1, Dot(d.task1.a, d.task1.b)}, {2, lenA}, {3, lenB}, {4, Dot(d.task1.a, d.task1.b) / (lenA * lenB)}};
        break;
    }
    case 2: {
        const double lenB = std::trunc(Length(d.task2.b));
        e = {{5, Dot(d.task2.a, d.task2.b)}, {6, lenB}, {7, Dot(d.task2.a, d.task2.b) / lenB}};
        break;
    }
    case 3: {
        const Vec3 c = Cross(d.task3.a, d.task3.b);
        const double lenC = std::trunc(Length(c));
        Put(e, 11, d.task3.a);
        Put(e, 14, d.task3.b);
        Put(e, 17, c);
        e[39] = lenC;
        for (int i = 0; i < 3; ++i)
            e[20 + i] = c[static_cast<std::size_t>(i)] / lenC;
        break;
    }
    case 4: {
        // Field 25 is the distance from A to line BC, |BA×BC|/|BC| taken from exact lengths, while
        // fields 23 and 24 show the same two lengths truncated.
        const Vec3 BA = Minus(d.task4.A, d.task4.B), BC = Minus(d.task4.C, d.task4.B);
        const double cross = Length(Cross(BA, BC));
        e = {{23, std::trunc(cross)}, {24, std::trunc(Length(BC))}, {25, cross / Length(BC)}};
        Put(e, 40, BA);
        Put(e, 43, BC);
        break;
    }
    case 5: {
        const Vec3 BA = Minus(d.task5.A, d.task5.B), BC = Minus(d.task5.C, d.task5.B), BD = Minus(d.task5.D, d.task5.B);
        // The absolute mixed product is the parallelepiped's volume and the cross length its base
        // area, so field 37, their quotient, is the height from A.
        const double mixed = std::abs(Dot(BA, Cross(BC, BD))), cross = Length(Cross(BC, BD));
        Put(e, 26, BA);
        Put(e, 29, BC);
        Put(e, 32, BD);
        e[35] = mixed;
        e[36] = std::trunc(cross);
        e[37] = mixed / cross;
        break;
    }
    default: break;
    }
    return e;
}

} // namespace vekt_right
