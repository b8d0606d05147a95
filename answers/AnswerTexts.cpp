/*
 * Dispatches the answer work by topic. For each task, a solver writes into that task's fields of
 * AnswerData, and a line writer reads them back as text. WriteAnswerBlock seeds the random
 * generator once from the variant number, then solves every task in order and appends only the
 * selected ones. Every solver runs on the shared random state, so each task's numbers depend on
 * all solvers run before it. Unknown topics and task numbers do nothing.
 */
#include "answers/AnswerTexts.h"
#include "answers/AnswerLines.h"
#include "engine/Analit_al_otv.h"
#include "engine/Lin_al_otv.h"
#include "engine/Rng.h"
#include "engine/Vekt_al_otv.h"

namespace answers {
namespace {

void SolveLinTask(int task, std::int32_t faculty, AnswerData& a)
{
    // Built anew for each task, so the object itself carries nothing from one task to the next.
    const LinSolver solver;
    switch (task) {
    case 1: solver.SolveLinTask1(&a.lin1.detA, &a.lin1.detB, &a.lin1.detAB); break;
    case 2: solver.SolveLinTask2(&a.lin2.det); break;
    case 3:
        // Faculties 4 and 10 have their own task 3 solvers; every other faculty uses the general
        // one.
        if (faculty == 4)
            solver.SolveLinTask3DetB1(&a.lin3.X);
        else if (faculty == 10)
            solver.SolveLinTask3AX(&a.lin3.X);
        else
            solver.SolveLinTask3(&a.lin3.X);
        break;
    case 4: solver.SolveLinTask4(&a.lin4.rank); break;
    case 5: solver.SolveLinTask5(&a.lin5.x, &a.lin5.y, &a.lin5.z); break;
    case 6:
        // Only faculty 10 has its own task 6 solver.
        if (faculty == 10)
            solver.SolveLinTask6TwoRows(&a.lin6.F);
        else
            solver.SolveLinTask6(&a.lin6.F);
        break;
    case 7: solver.SolveLinTask7(&a.lin7.x, &a.lin7.y, &a.lin7.z, &a.lin7.u); break;
    case 8: solver.SolveLinTask8(&a.lin8.lambda, &a.lin8.V); break;
    case 9: solver.SolveLinTask9(&a.lin9.F); break;
    default: break;
    }
}

void SolveVektTask(int task, AnswerData& a)
{
    switch (task) {
    // The vector and analytic solvers are called as static members, with no object.
    case 1: VektSolver::SolveVektTask1(&a.vekt1.num, &a.vekt1.den); break;
    case 2: VektSolver::SolveVektTask2(&a.vekt2.num, &a.vekt2.den); break;
    case 3: VektSolver::SolveVektTask3(&a.vekt3.c, &a.vekt3.lenC); break;
    case 4: VektSolver::SolveVektTask4(&a.vekt4.num, &a.vekt4.den); break;
    case 5: VektSolver::SolveVektTask5(&a.vekt5.num, &a.vekt5.den, &a.vekt5.collinearBase); break;
    default: break;
    }
}

void SolveAnalitTask(int task, AnswerData& a)
{
    switch (task) {
    case 1: AnalitSolver::SolveAnalitTask1(&a.analit1.d); break;
    case 2: AnalitSolver::SolveAnalitTask2(&a.analit2.linePoint, &a.analit2.lineDir, &a.analit2.pointDen); break;
    case 3: AnalitSolver::SolveAnalitTask3(&a.analit3.M); break;
    case 4: AnalitSolver::SolveAnalitTask4(&a.analit4.P, &a.analit4.KinP); break;
    case 5: AnalitSolver::SolveAnalitTask5(&a.analit5.Mpr); break;
    case 6: AnalitSolver::SolveAnalitTask6(&a.analit6.d); break;
    case 7: AnalitSolver::SolveAnalitTask7(&a.analit7.d); break;
    default: break;
    }
}

} // namespace

// These counts bound the task loops and must stay within the 9 entries of TaskSelection.
int TaskCount(int topic)
{
    switch (topic) {
    case kLinearAlgebra: return 9;
    case kVectorAlgebra: return 5;
    case kAnalyticGeometry: return 7;
    default: return 0;
    }
}

void SolveTask(int topic, int task, std::int32_t faculty, AnswerData& answers)
{
    switch (topic) {
    case kLinearAlgebra: SolveLinTask(task, faculty, answers); break;
    case kVectorAlgebra: SolveVektTask(task, answers); break;
    case kAnalyticGeometry: SolveAnalitTask(task, answers); break;
    default: break;
    }
}

void AppendTaskLines(int topic, int task, QuotientForm form, const AnswerData& answers, ui::TextLines& lines)
{
    switch (topic) {
    case kLinearAlgebra: AppendLinTaskLines(task, answers, lines); break;
    case kVectorAlgebra: AppendVektTaskLines(task, form, answers, lines); break;
    case kAnalyticGeometry: AppendAnalitTaskLines(task, answers, lines); break;
    default: break;
    }
}

void WriteAnswerBlock(int topic, std::int32_t variantNumber, std::int32_t faculty, const TaskSelection& selection,
    QuotientForm form, AnswerData& answers, ui::TextLines& lines)
{
    // The int32 VariantNumber's bit pattern is the seed.
    rnd::srand(static_cast<std::uint32_t>(variantNumber));
    // An unknown topic counts 0 tasks, so nothing is solved or appended.
    for (int task = 1; task <= TaskCount(topic); ++task) {
        SolveTask(topic, task, faculty, answers);
        // The solver runs before this check. Moving it inside the check would change the numbers
        // of every task after an unselected one.
        if (selection[static_cast<std::size_t>(task - 1)])
            AppendTaskLines(topic, task, form, answers, lines);
    }
}

} // namespace answers
