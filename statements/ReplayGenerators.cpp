#include "ReplayGenerators.h"
#include "Rng.h"

namespace statements {

void ReplayGenerators(std::int32_t variantNumber, std::int32_t faculty, Topic topic, int task, StatementData& data)
{
    rnd::srand(static_cast<std::uint32_t>(variantNumber));
    switch (topic) {
    case Topic::Linear: ReplayLinGenerators(faculty, task, data.lin); break;
    case Topic::Vector: ReplayVektGenerators(task, data.vekt); break;
    case Topic::Analytic: ReplayAnalitGenerators(task, data.analit); break;
    }
}

} // namespace statements
