#pragma once
#include "statements/StatementKinds.h"

namespace statements {

// The TopicStream up to task: seeds with the VariantNumber, then runs the generators of
// tasks 1 to task of the Topic in order, each writing its own task's fields of data.
// Every earlier task runs whether or not it is shown, so a task's numbers never depend
// on what is ticked. Faculty 4 and 10 choose other linear algebra generators for tasks 3
// and 6; the later tasks are drawn after those variants' draws.
void ReplayGenerators(std::int32_t variantNumber, std::int32_t faculty, Topic topic, int task, StatementData& data);

// The highest task of the Topic that selection ticks; 0 when it ticks none. A text of
// several tasks replays up to it once and takes every task's numbers from that pass.
int LastSelectedTask(Topic topic, const TaskSelection& selection);

// The same without seeding, for callers that continue a stream they seeded themselves.
void ReplayLinGenerators(std::int32_t faculty, int task, LinTaskData& data);
void ReplayVektGenerators(int task, VektTaskData& data);
void ReplayAnalitGenerators(int task, AnalitTaskData& data);

} // namespace statements
