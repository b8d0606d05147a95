// Properties of the analytic geometry engine over many seeds: the replays stay on the
// stream, every answer satisfies the shown equations, and the checkers accept the
// right entries and reject a wrong one.
#include "tests/engine/AnalitAnswers.h"
#include "engine/Analit_al.h"
#include "engine/Analit_al_otv.h"
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numeric>

namespace {

// Both property tests walk the same seeds, and each seed drives all seven generators, solvers and
// checkers.
constexpr std::uint32_t kSeedCount = 100000;
using States = std::array<std::uint32_t, 8>; // after the seed, then after each task

// Unsigned multiplication wraps modulo 2^32. Because the multiplier is odd, distinct indices below
// 2^32 give distinct seeds.
std::uint32_t SeedAt(std::uint32_t index) { return index * 2654435761u + 2002u; }

using V = std::array<std::int64_t, 3>;
// Widens to 64 bits so that cross and dot products of generated coordinates cannot overflow.
V L(const Vec3& v) { return {v[0], v[1], v[2]}; }
V Sub(const Vec3& a, const Vec3& b) { return {std::int64_t{a[0]} - b[0], std::int64_t{a[1]} - b[1], std::int64_t{a[2]} - b[2]}; }
V Cross(const V& a, const V& b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
std::int64_t Dot(const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V Normal(const PlaneCoeffs& p) { return {p[0], p[1], p[2]}; }
// The plane's left side evaluated at m. It is zero exactly when m lies on p.
std::int64_t OnPlane(const PlaneCoeffs& p, const Vec3& m) { return Dot(Normal(p), L(m)) + p[3]; }
bool IsZero(const V& v) { return v == V{0, 0, 0}; }
// Truncates toward zero. This equals floor here only because it is applied to lengths and
// distances, which are never negative.
std::int32_t Floor(double x) { return static_cast<std::int32_t>(x); }

// states[0] is the stream state right after seeding, and states[k] is the state after generator k.
struct Generated {
    AnalitTaskData data;
    States states{};
};

// Generators run in task order on one stream, so each one's data depends on everything the earlier
// ones drew.
Generated GenerateAll(std::uint32_t seed)
{
    Generated g;
    AnalitTaskData& t = g.data;
    rnd::srand(seed);
    g.states[0] = rnd::state();
    AnalitGenerator::GenAnalitTask1(&t.task1.P, &t.task1.M);
    g.states[1] = rnd::state();
    AnalitGenerator::GenAnalitTask2(&t.task2.P1, &t.task2.P2);
    g.states[2] = rnd::state();
    AnalitGenerator::GenAnalitTask3(&t.task3.linePoint, &t.task3.P, &t.task3.lineDir);
    g.states[3] = rnd::state();
    AnalitGenerator::GenAnalitTask4(&t.task4.M, &t.task4.linePoint, &t.task4.lineDir, &t.task4.K);
    g.states[4] = rnd::state();
    AnalitGenerator::GenAnalitTask5(&t.task5.M, &t.task5.P);
    g.states[5] = rnd::state();
    AnalitGenerator::GenAnalitTask6(&t.task6.l1Point, &t.task6.l1Dir, &t.task6.l2Point, &t.task6.l2Dir);
    g.states[6] = rnd::state();
    AnalitGenerator::GenAnalitTask7(&t.task7.M, &t.task7.linePoint, &t.task7.lineDir);
    g.states[7] = rnd::state();
    return g;
}

// point / den is task 2's line point as a fraction, with den 0 for parallel planes; kInP is 1
// exactly when K lies in the plane of task 4.
struct Solved {
    std::int32_t d1 = 0;
    Vec3 point{}, dir{};
    std::int32_t den = 0;
    Vec3 m3{};
    PlaneCoeffs p4{};
    std::int32_t kInP = 0;
    Vec3 mpr{};
    float d6 = 0;
    std::int32_t d7 = 0;
    States states{};
};

// Reseeds with the same seed and records states the way GenerateAll does, so the two arrays can be
// compared entry by entry.
Solved SolveAll(std::uint32_t seed)
{
    Solved s;
    rnd::srand(seed);
    s.states[0] = rnd::state();
    AnalitSolver::SolveAnalitTask1(&s.d1);
    s.states[1] = rnd::state();
    AnalitSolver::SolveAnalitTask2(&s.point, &s.dir, &s.den);
    s.states[2] = rnd::state();
    AnalitSolver::SolveAnalitTask3(&s.m3);
    s.states[3] = rnd::state();
    AnalitSolver::SolveAnalitTask4(&s.p4, &s.kInP);
    s.states[4] = rnd::state();
    AnalitSolver::SolveAnalitTask5(&s.mpr);
    s.states[5] = rnd::state();
    AnalitSolver::SolveAnalitTask6(&s.d6);
    s.states[6] = rnd::state();
    AnalitSolver::SolveAnalitTask7(&s.d7);
    s.states[7] = rnd::state();
    return s;
}

// The distance between the lines of task 6, worked out independently in doubles.
double LinesDistance(const AnalitTaskData& t)
{
    const auto& g = t.task6;
    const V c = Cross(L(g.l1Dir), L(g.l2Dir));
    auto length = [](const V& v) { return std::sqrt(static_cast<double>(Dot(v, v))); };
    // For skew or crossing lines, the distance is |(M1 - M2)·c| / |c| with c = S1 × S2.
    if (!IsZero(c))
        return std::abs(static_cast<double>(Dot(Sub(g.l1Point, g.l2Point), c))) / length(c);
    // With c = 0, the distance is from a point of one line to the other, using whichever direction
    // is nonzero. If both directions are zero, it is the distance between the points.
    const V w = Sub(g.l1Point, g.l2Point);
    if (!IsZero(L(g.l1Dir)))
        return length(Cross(w, L(g.l1Dir))) / length(L(g.l1Dir));
    if (!IsZero(L(g.l2Dir)))
        return length(Cross(w, L(g.l2Dir))) / length(L(g.l2Dir));
    return length(w);
}

// Counts of the rare branches. The first test asserts that each was taken at least once.
struct EdgeCounts {
    int parallelPlanes = 0, fractionalPoints = 0, parallelLines = 0;
};

void CheckAnswersSatisfyTheData(std::uint32_t seed, const AnalitTaskData& t, const Solved& s, EdgeCounts& counts)
{
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    {
        const V n = Normal(t.task1.P);
        // The normal's length must be an integer, so d1·|n| = |P(M)| states that d1 is the exact
        // distance. For example, P = (-1, 2, -2, 3) and M(9, 0, 3) give |-12| = 4·3.
        const auto length = static_cast<std::int64_t>(std::sqrt(static_cast<double>(Dot(n, n))));
        ASSERT_EQ(length * length, Dot(n, n));
        ASSERT_GE(s.d1, 0);
        ASSERT_EQ(s.d1 * length, std::abs(OnPlane(t.task1.P, t.task1.M)));
    }
    {
        const PlaneCoeffs& p1 = t.task2.P1;
        const PlaneCoeffs& p2 = t.task2.P2;
        const V dir = Cross(Normal(p1), Normal(p2));
        // The direction must be exactly n1 × n2, with no sign flip or scaling.
        ASSERT_EQ(L(s.dir), dir);
        if (s.den == 0) {
            ++counts.parallelPlanes;
            ASSERT_TRUE(IsZero(dir));
            ASSERT_EQ(s.point, (Vec3{0, 0, 0}));
        } else {
            ASSERT_GT(s.den, 0);
            ASSERT_FALSE(IsZero(dir));
            // The point is numerator / den, so each plane's equation is multiplied through by den
            // to stay in integers.
            for (const PlaneCoeffs& p : {p1, p2})
                ASSERT_EQ(Dot(Normal(p), L(s.point)) + std::int64_t{p[3]} * s.den, 0) << "point off a plane";
            // The fraction is in lowest terms: numerator components and den share no factor.
            ASSERT_EQ(std::gcd(std::gcd(std::gcd(s.point[0], s.point[1]), s.point[2]), s.den), 1);
            // The example's S = (24, -7, 1) has z component 1, and its point is the integral (-11,
            // 3, 0).
            if (std::abs(dir[2]) == 1) {
                ASSERT_TRUE(s.den == 1 && s.point[2] == 0) << "a unit minor gives the point on z = 0";
            }
            if (s.den > 1)
                ++counts.fractionalPoints;
        }
    }
    {
        const auto& g = t.task3;
        ASSERT_EQ(OnPlane(g.P, s.m3), 0);
        // M lies on the line when M - M0 is parallel to the direction.
        ASSERT_TRUE(IsZero(Cross(Sub(s.m3, g.linePoint), L(g.lineDir))));
    }
    {
        const auto& g = t.task4;
        // n is perpendicular to S and the plane passes through M0, so the whole line lies in the
        // plane along with M.
        const V n = Cross(Sub(g.M, g.linePoint), L(g.lineDir));
        ASSERT_EQ(Normal(s.p4), n);
        ASSERT_EQ(OnPlane(s.p4, g.M), 0);
        ASSERT_EQ(OnPlane(s.p4, g.linePoint), 0);
        ASSERT_EQ(Dot(n, L(g.lineDir)), 0);
        ASSERT_EQ(s.kInP, OnPlane(s.p4, g.K) == 0 ? 1 : 0);
    }
    {
        const auto& g = t.task5;
        ASSERT_EQ(OnPlane(g.P, s.mpr), 0);
        // The projection differs from M by a multiple of the plane's normal.
        ASSERT_TRUE(IsZero(Cross(Sub(s.mpr, g.M), Normal(g.P))));
    }
    {
        ASSERT_TRUE(std::isfinite(s.d6));
        const double expected = LinesDistance(t);
        // The tolerance is relative for large distances and absolute, 1e-6, below 1.
        ASSERT_NEAR(s.d6, expected, 1e-6 * std::max(1.0, expected));
        if (IsZero(Cross(L(t.task6.l1Dir), L(t.task6.l2Dir))))
            ++counts.parallelLines;
    }
    {
        const auto& g = t.task7;
        const V u = L(g.lineDir);
        const V c = Cross(Sub(g.M, g.linePoint), u);
        const std::int64_t d = s.d7;
        // Squaring both sides checks d7 = floor(|c| / |u|) exactly in integers: d²|u|² ≤ |c|² < (d
        // + 1)²|u|².
        ASSERT_LE(d * d * Dot(u, u), Dot(c, c));
        ASSERT_GT((d + 1) * (d + 1) * Dot(u, u), Dot(c, c));
    }
}

// The entries a student who solved everything right would type, built from the
// shown data and the solvers' answers; `variant` picks among equally right forms.
// An integer point of the plane, found by trying small coordinates for two axes.
Vec3 IntegerPointOf(const PlaneCoeffs& p)
{
    // For each axis with a nonzero coefficient, it tries the other two coordinates in [-60, 60]
    // and keeps the first pair for which the third coordinate is an integer.
    for (int solved = 0; solved < 3; ++solved) {
        const int u = (solved + 1) % 3, v = (solved + 2) % 3;
        if (p[solved] == 0)
            continue;
        for (std::int64_t a = -60; a <= 60; ++a)
            for (std::int64_t b = -60; b <= 60; ++b) {
                const std::int64_t rest = -(p[3] + p[u] * a + p[v] * b);
                if (rest % p[solved] != 0)
                    continue;
                Vec3 point{};
                point[solved] = static_cast<std::int32_t>(rest / p[solved]);
                point[u] = static_cast<std::int32_t>(a);
                point[v] = static_cast<std::int32_t>(b);
                return point;
            }
    }
    ADD_FAILURE() << "no integer point found";
    return {};
}

// Builds the entries a student who solved everything right would type, from the shown data and the
// solvers' answers. `variant` picks among equally right forms.
AnalitAnswers RightAnswers(const AnalitTaskData& t, const Solved& s, std::uint32_t variant)
{
    AnalitAnswers a;
    a.t1.d = static_cast<float>(s.d1);
    a.t1.P = t.task1.P;
    a.t1.point0 = IntegerPointOf(t.task1.P);

    // Any point of the line: the solver's point moved along the line by a few steps.
    const double step = static_cast<double>(variant % 5) - 2.0;
    Vec3f point{};
    // With parallel planes there is no line, so point stays at zero.
    for (std::size_t k = 0; k < 3 && s.den != 0; ++k)
        point[k] = static_cast<float>(static_cast<double>(s.point[k]) / s.den + step * s.dir[k]);
    a.t2.M = point;
    a.t2.n1n2S[0] = {static_cast<float>(t.task2.P1[0]), static_cast<float>(t.task2.P1[1]), static_cast<float>(t.task2.P1[2])};
    a.t2.n1n2S[1] = {static_cast<float>(t.task2.P2[0]), static_cast<float>(t.task2.P2[1]), static_cast<float>(t.task2.P2[2])};
    a.t2.n1n2S[2] = {static_cast<float>(s.dir[0]), static_cast<float>(s.dir[1]), static_cast<float>(s.dir[2])};
    FloatPair* coords[3] = {&a.t2.x0, &a.t2.y0, &a.t2.z0};
    FloatPair* comps[3] = {&a.t2.m, &a.t2.n, &a.t2.p};
    // The canonical point is the moved one and the parametric point is the solver's own. Both
    // directions are S itself.
    for (std::size_t k = 0; k < 3; ++k) {
        *coords[k] = {point[k], static_cast<float>(s.den != 0 ? static_cast<double>(s.point[k]) / s.den : 0.0)};
        *comps[k] = {static_cast<float>(s.dir[k]), static_cast<float>(s.dir[k])};
    }

    const auto& g3 = t.task3;
    // t0 is read off the x coordinate: M = M0 + t0·S.
    a.t3 = {(s.m3[0] - g3.linePoint[0]) / g3.lineDir[0], g3.linePoint[0], g3.linePoint[1], g3.linePoint[2],
            g3.lineDir[0], g3.lineDir[1], g3.lineDir[2], s.m3};

    const auto& g4 = t.task4;
    const V m0m = Sub(g4.M, g4.linePoint);
    a.t4.M0M = {static_cast<std::int32_t>(m0m[0]), static_cast<std::int32_t>(m0m[1]), static_cast<std::int32_t>(m0m[2])};
    a.t4.S = g4.lineDir;
    a.t4.n = {s.p4[0], s.p4[1], s.p4[2]};
    a.t4.P = s.p4;
    a.t4.M0 = g4.linePoint;

    const auto& g5 = t.task5;
    // The projection is M + t0·n, so t0 comes from the x coordinate over n's x component.
    a.t5 = {g5.M[0], g5.M[1], g5.M[2], g5.P[0], g5.P[1], g5.P[2], (s.mpr[0] - g5.M[0]) / g5.P[0], s.mpr};

    const auto& g6 = t.task6;
    V between = Sub(g6.l2Point, g6.l1Point);
    // Odd variants type M1M2 reversed, which the checker accepts as well.
    if (variant % 2 == 1)
        between = {-between[0], -between[1], -between[2]};
    a.t6.M1M2 = {static_cast<std::int32_t>(between[0]), static_cast<std::int32_t>(between[1]),
                 static_cast<std::int32_t>(between[2])};
    a.t6.M1 = g6.l1Point;
    a.t6.M2 = g6.l2Point;
    a.t6.S1S2 = {g6.l1Dir, g6.l2Dir};
    const V c6 = Cross(L(g6.l1Dir), L(g6.l2Dir));
    // The absolute value makes the mixed product independent of the direction of M1M2.
    a.t6.mixed = static_cast<std::int32_t>(std::abs(Dot(between, c6)));
    a.t6.crossLen = Floor(std::sqrt(static_cast<double>(Dot(c6, c6))));
    // Truncation matches the integer part because d6 is never negative.
    a.t6.d = Floor(s.d6); // the integer part of the distance the answers print

    const auto& g7 = t.task7;
    const V w = Sub(g7.M, g7.linePoint);
    const V c7 = Cross(w, L(g7.lineDir));
    a.t7.M0M = {static_cast<std::int32_t>(w[0]), static_cast<std::int32_t>(w[1]), static_cast<std::int32_t>(w[2])};
    a.t7.S = g7.lineDir;
    a.t7.crossLen = Floor(std::sqrt(static_cast<double>(Dot(c7, c7))));
    a.t7.lenS = Floor(std::sqrt(static_cast<double>(Dot(L(g7.lineDir), L(g7.lineDir)))));
    a.t7.d = s.d7;
    a.t7.M0 = g7.linePoint;
    return a;
}

// Moving a point of task 2 along an axis keeps it on the line when the line runs
// along that axis.
bool StaysOnLine(const Vec3& dir, std::size_t axis)
{
    // Example: S = (0, 0, 5) with axis 2 keeps x and y fixed, so the moved point stays on the
    // line.
    return dir[(axis + 1) % 3] == 0 && dir[(axis + 2) % 3] == 0;
}

std::size_t AxisOf(const AnswerSlot& slot, AnalitAnswers& a)
{
    const float* f = slot.f;
    for (std::size_t k = 0; k < 3; ++k) {
        FloatPair* c = k == 0 ? &a.t2.x0 : k == 1 ? &a.t2.y0 : &a.t2.z0;
        FloatPair* component = k == 0 ? &a.t2.m : k == 1 ? &a.t2.n : &a.t2.p;
        if (f == &a.t2.M[k] || f == &(*c)[0] || f == &(*c)[1] || f == &(*component)[0] || f == &(*component)[1])
            return k;
        if (slot.i == &a.t1.point0[k])
            return k;
    }
    return 0;
}

void CheckVerdicts(std::uint32_t seed, const AnalitTaskData& t, const Solved& s, const States& states)
{
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    const bool parallelPlanes = s.den == 0;
    auto pointGroup = [](int task, int group) { return task == 2 && group != 0; };

    // Each checker ends where its generator does, so checker k also works after
    // generators (or solvers) 1 to k - 1.
    AnalitAnswers right = RightAnswers(t, s, seed);
    // In the first pass each checker runs alone after a fresh seed, and the stream must stand
    // exactly where generator k left it.
    rnd::srand(seed);
    for (int task = 1; task <= 7; ++task) {
        RunChecker(right, task);
        ASSERT_EQ(rnd::state(), states[task]) << "task " << task;
    }
    // Every verdict for the right entries must be 0.
    for (int task = 1; task <= 7; ++task)
        for (const AnswerSlot& slot : Slots(right, task))
            ASSERT_FALSE(slot.wrong()) << "task " << task;

    // A line in its plane meets it everywhere: M is then any point of the line, one group.
    const bool lineInPlane = Dot(Normal(t.task3.P), L(t.task3.lineDir)) == 0;
    // For task 3 with the line in the plane, M's three coordinates form one group.
    const auto slotsOf = [lineInPlane](AnalitAnswers& a, int task) { return Slots(a, task, task == 3 && lineInPlane); };
    AnalitAnswers perturbed = RightAnswers(t, s, seed);
    std::array<std::size_t, 8> chosen{};
    std::array<bool, 8> stillRight{};
    for (int task = 1; task <= 7; ++task) {
        const std::vector<AnswerSlot> slots = slotsOf(perturbed, task);
        // This varies the field across seeds. Seed 2002 gives 286 % 8 = 6 of task 1's eight slots,
        // which is point0[1].
        chosen[task] = (seed / 7) % slots.size();
        const AnswerSlot& slot = slots[chosen[task]];
        // A point moved along the line stays on it, a direction scaled along its only
        // axis stays a multiple, a point of P moved along P stays on it.
        stillRight[task] = (pointGroup(task, slot.group) && StaysOnLine(s.dir, AxisOf(slot, perturbed))) ||
                           (task == 1 && slot.group == kGroupPlanePoint && t.task1.P[AxisOf(slot, perturbed)] == 0);
        // Integers drop by one and floats rise by 0.5, and both are beyond what the checkers
        // tolerate.
        slot.perturb();
    }
    // In the second pass the whole chain runs from one seed, as the windows do.
    rnd::srand(seed);
    RunCheckers(perturbed, 7);
    ASSERT_EQ(rnd::state(), states[7]);
    for (int task = 1; task <= 7; ++task) {
        const std::vector<AnswerSlot> slots = slotsOf(perturbed, task);
        const AnswerSlot& hit = slots[chosen[task]];
        for (std::size_t k = 0; k < slots.size(); ++k) {
            // The chosen field and every field sharing its nonzero group are judged together, so
            // they turn wrong together.
            const bool sameGroup = k == chosen[task] || (hit.group != 0 && slots[k].group == hit.group);
            // Parallel planes have no line: its points and directions are not judged.
            const bool expectWrong = sameGroup && !stillRight[task] && !(parallelPlanes && pointGroup(task, hit.group));
            ASSERT_EQ(slots[k].wrong(), expectWrong) << "task " << task << " field " << k << " perturbed "
                                                      << chosen[task];
        }
    }
}

} // namespace

TEST(AnalitProperties, SolversReplayTheStreamAndSatisfyTheShownData)
{
    EdgeCounts counts;
    for (std::uint32_t index = 0; index < kSeedCount; ++index) {
        const std::uint32_t seed = SeedAt(index);
        const Generated g = GenerateAll(seed);
        const Solved s = SolveAll(seed);
        // Each solver ends where its generator does, so solver k also works after
        // generators 1 to k - 1.
        ASSERT_EQ(s.states, g.states) << "seed " << seed;
        CheckAnswersSatisfyTheData(seed, g.data, s, counts);
        // An ASSERT inside a helper returns only from that helper, so the loop stops here after
        // the first failing seed.
        if (HasFatalFailure())
            return;
    }
    // The rare branches really were taken.
    EXPECT_GT(counts.parallelPlanes, 0);
    EXPECT_GT(counts.fractionalPoints, 0);
    EXPECT_GT(counts.parallelLines, 0);
}

TEST(AnalitProperties, CheckersAcceptRightEntriesAndRejectAPerturbedOne)
{
    for (std::uint32_t index = 0; index < kSeedCount; ++index) {
        const std::uint32_t seed = SeedAt(index);
        const Generated g = GenerateAll(seed);
        const Solved s = SolveAll(seed);
        // Any fatal failure inside CheckVerdicts is caught by the next line, which ends the loop.
        CheckVerdicts(seed, g.data, s, g.states);
        if (HasFatalFailure())
            return;
    }
}
