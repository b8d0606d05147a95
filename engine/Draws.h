#pragma once
#include "engine/Rng.h"
#include "engine/Shapes.h"

// The draw patterns every generator is built from. Each consumes a fixed number of
// draws, whatever the values, so that replays stay on the stream.
namespace draws {

// Polarity of a SignDraw: the value is negated when rand() % 2 equals it.
inline constexpr int NegateOnOne = 1;
inline constexpr int NegateOnZero = 0;

// One draw; negates value when rand() % 2 == negateOn. Consumes its draw for 0 too.
std::int32_t SignDraw(std::int32_t value, int negateOn = NegateOnOne);

// rand() % n + 1 then its SignDraw: a value in +-1..+-n (two draws).
std::int32_t EntryDraw(int n, int negateOn = NegateOnOne);

// j = rand() % 3 receives e0; h = rand() % 2 decides the order of e1, e2 in the rest.
Vec3 OrderDraw(const Vec3& e);

// row = rand() % rows, each component copied with its SignDraw, then an OrderDraw.
Vec3 TableVectorDraw(const Vec3* table, int rows, int negateOn = NegateOnOne);

struct WeightPair {
    std::int32_t alpha0, alpha1, beta0, beta1;
};
// alpha0, alpha1, beta0, beta1 each rand() % 3 with a SignDraw, redrawn while
// alpha0*beta1 == beta0*alpha1 or alpha0*beta0 == beta1*alpha1.
WeightPair WeightPairDraw(int negateOn = NegateOnOne);

} // namespace draws
