#pragma once
#include "engine/Rng.h"
#include "engine/TaskData.h"
#include "engine/Vekt_al.h"
#include <array>
#include <cstdint>

// The vector algebra stream of one seed as the statement windows produce it, with the
// random state before and after each task's generator.
struct VektStream {
    VektTaskData shown;
    std::array<std::uint32_t, 6> stateBefore{}; // [k]: where task k starts, k = 1..5
    std::array<std::uint32_t, 6> stateAfter{};  // [k]: where task k's generator leaves it
};

inline VektStream GenerateVektStream(std::uint32_t seed)
{
    VektStream s;
    VektTaskData& d = s.shown;
    rnd::srand(seed);
    const auto step = [&s](int k, auto generate) {
        s.stateBefore[static_cast<std::size_t>(k)] = rnd::state();
        generate();
        s.stateAfter[static_cast<std::size_t>(k)] = rnd::state();
    };
    step(1, [&] { VektGenerator::GenVektTask1(&d.task1.a, &d.task1.b); });
    step(2, [&] { VektGenerator::GenVektTask2(&d.task2.a, &d.task2.b); });
    step(3, [&] { VektGenerator::GenVektTask3(&d.task3.a, &d.task3.b); });
    step(4, [&] { VektGenerator::GenVektTask4(&d.task4.A, &d.task4.B, &d.task4.C); });
    step(5, [&] { VektGenerator::GenVektTask5(&d.task5.A, &d.task5.B, &d.task5.C, &d.task5.D); });
    return s;
}

// Seeds the stream and runs the generators of the tasks before k.
inline void StartVektTask(std::uint32_t seed, int k)
{
    const VektStream s = GenerateVektStream(seed);
    rnd::setState(s.stateBefore[static_cast<std::size_t>(k)]);
}
