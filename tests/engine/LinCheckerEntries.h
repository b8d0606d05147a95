/*
 * Holds every typed answer of linear-algebra tasks 1 to 9 in one Entries value and dispatches to
 * the matching LinChecker method, which overwrites those fields with verdicts. JudgedEntries lists
 * addresses into the same Entries in a fixed order. A test can therefore change the k-th judged
 * entry and read its verdict back at index k. LinCheckerTest's SameIntGroup and its group indices
 * rely on that order. The faculty number picks the checker variant for tasks 3 and 6.
 */
#pragma once
// The linear algebra answer entries as the training window hands them to the checker
// chain, and the chain itself with the faculty variants of tasks 3 and 6.
#include "engine/Lin_al_test.h"
#include <cstdint>
#include <vector>

namespace lintest {

// All fields start at 0, and each task passes only its own fields to its checker, so one Entries
// can go through all nine checkers.
struct Entries {
    std::int32_t detA = 0, detB = 0, detAB = 0, detBA = 0;
    Mat3 AB{}, BA{};
    // Task 2's checker reads expansionNo and byColumn to choose the expansion line, but
    // JudgedEntries never lists them.
    std::int32_t expansionNo = 0;
    LinChecker::Int4 mult{};
    Mat3 minor1{}, minor2{}, minor3{}, minor4{};
    std::int32_t det = 0;
    std::int32_t byColumn = 0;
    LinChecker::Int4 minorDet{};
    Mat3 adjA{}, adjB{}, adjAC{}, X{};
    LinChecker::Int2 dets{};
    std::int32_t rank4 = 0;
    Vec3 xyz{};
    std::int32_t rank6 = 0;
    Mat5x3 F6{};
    std::int32_t rankA = 0, rankAb = 0;
    LinChecker::Float4 particular{}, constants{};
    Vec3 lambda{};
    Mat3f H{};
    Vec3 charCoef{};
    Mat3 A2{}, aA2{}, bA{}, F9{};
};

inline void Check(int task, int faculty, Entries& e)
{
    // A fresh checker for each call, so no checker object carries anything from one task to the
    // next.
    const LinChecker c;
    switch (task) {
    case 1: c.CheckLinTask1(&e.detA, &e.detB, &e.detAB, &e.detBA, &e.AB, &e.BA); break;
    case 2:
        c.CheckLinTask2(&e.expansionNo, &e.mult, &e.minor1, &e.minor2, &e.minor3, &e.minor4, &e.det, &e.byColumn,
                        &e.minorDet);
        break;
    case 3:
        // Faculty 10 judges only A's adjugate, X and one determinant; faculty 4 uses the DetB1
        // variant; every other faculty, 1 and 3 included, uses the general checker.
        if (faculty == 10)
            c.CheckLinTask3AX(&e.adjA, &e.X, &e.dets[0]);
        else if (faculty == 4)
            c.CheckLinTask3DetB1(&e.adjA, &e.adjB, &e.adjAC, &e.X, &e.dets);
        else
            c.CheckLinTask3(&e.adjA, &e.adjB, &e.adjAC, &e.X, &e.dets);
        break;
    case 4: c.CheckLinTask4(&e.rank4); break;
    case 5: c.CheckLinTask5(&e.xyz); break;
    case 6:
        if (faculty == 10)
            c.CheckLinTask6TwoRows(&e.rank6, &e.F6);
        else
            c.CheckLinTask6(&e.rank6, &e.F6);
        break;
    case 7:
        // The four constants go in as separate pointers into the slots of e.constants.
        c.CheckLinTask7(&e.rankA, &e.rankAb, &e.particular, &e.constants[0], &e.constants[1], &e.constants[2],
                        &e.constants[3]);
        break;
    case 8: c.CheckLinTask8(&e.lambda, &e.H, &e.charCoef); break;
    case 9: c.CheckLinTask9(&e.A2, &e.aA2, &e.bA, &e.F9); break;
    }
}

// The entries a checker judges: single integers, and float groups that share one verdict.
struct Judged {
    std::vector<std::int32_t*> ints;
    std::vector<std::vector<float*>> groups;
};

// Appends the address of every entry row by row; it serves Mat3 and Mat5x3 alike, and the pointers
// are valid only while the matrix lives.
template <typename Matrix>
void AddAll(std::vector<std::int32_t*>& out, Matrix& m)
{
    for (auto& row : m)
        for (auto& entry : row)
            out.push_back(&entry);
}

// The pointers point into e, so the result must not outlive it. Task 2 omits the line choice, and
// faculty 10 omits task 3's B-side entries, as Check does. For task 8 the three eigenvalues come
// first and H row g is group g, so eigenvalue k and its eigenvector row share index k.
inline Judged JudgedEntries(int task, int faculty, Entries& e)
{
    Judged j;
    auto& ints = j.ints;
    switch (task) {
    case 1:
        ints = {&e.detA, &e.detB, &e.detAB, &e.detBA};
        AddAll(ints, e.AB);
        AddAll(ints, e.BA);
        break;
    case 2:
        ints = {&e.det};
        for (auto& m : e.mult)
            ints.push_back(&m);
        for (Mat3* minor : {&e.minor1, &e.minor2, &e.minor3, &e.minor4})
            AddAll(ints, *minor);
        for (auto& m : e.minorDet)
            ints.push_back(&m);
        break;
    case 3:
        AddAll(ints, e.adjA);
        AddAll(ints, e.X);
        ints.push_back(&e.dets[0]);
        if (faculty != 10) {
            AddAll(ints, e.adjB);
            AddAll(ints, e.adjAC);
            ints.push_back(&e.dets[1]);
        }
        break;
    case 4: ints = {&e.rank4}; break;
    case 5: ints = {&e.xyz[0], &e.xyz[1], &e.xyz[2]}; break;
    case 6:
        ints = {&e.rank6};
        AddAll(ints, e.F6);
        break;
    case 7:
        ints = {&e.rankA, &e.rankAb};
        for (auto* group : {&e.particular, &e.constants})
            j.groups.push_back({&(*group)[0], &(*group)[1], &(*group)[2], &(*group)[3]});
        break;
    case 8:
        ints = {&e.lambda[0], &e.lambda[1], &e.lambda[2], &e.charCoef[0], &e.charCoef[1], &e.charCoef[2]};
        for (auto& row : e.H)
            j.groups.push_back({&row[0], &row[1], &row[2]});
        break;
    case 9:
        for (Mat3* m : {&e.A2, &e.aA2, &e.bA, &e.F9})
            AddAll(ints, *m);
        break;
    }
    return j;
}

} // namespace lintest
