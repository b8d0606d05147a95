/*
 * Out-of-line statement and check functions of the three topic descriptions. Each hands the
 * request's variant number, the task and the form's task data to its topic's statement writer or
 * checker. Only the linear algebra topic passes on the faculty and the window kind, choosing one
 * of four statement producers by occasion and window. The vector topic ignores both the occasion
 * and the window kind for statements, and the vector and analytic checks ignore the request and
 * the window.
 */
#include "practice/PracticeTopics.h"
#include "engine/Lin_al_test.h"

namespace practice {

namespace {

// The training window's tab change writes task 3's rows one blank narrower.
const LinStatementProducer& LinProducer(statements::Occasion occasion, WindowKind window)
{
    // An activation and a tab change of the same window use different producers, so a tab's
    // statement depends on how it was reached; a tab change in the test window, for example, takes
    // kTestTabChange.
    if (occasion == statements::Occasion::Activation)
        return window == WindowKind::Training ? kTrainingActivation : kTestActivation;
    return window == WindowKind::Training ? kTrainingTabChange : kTestTabChange;
}

// The unit's checker, made when the program starts; its methods need no instance.
const LinChecker kLinChecker;

} // namespace

ui::TextLines LinPractice::Statement(const VariantRequest& request, int task, statements::Occasion occasion,
                                     WindowKind window, TaskData& data)
{
    return LinPracticeStatement(task, request.variantNumber, request.student.faculty, LinProducer(occasion, window),
                                data);
}

void LinPractice::Check(const VariantRequest& request, int task, WindowKind window, Answers& answers,
                        const verdict::TypedFloats& typed)
{
    // One shared checker serves both windows, told apart by the window kind; typed carries the
    // decimals exactly as the student typed them.
    RunLinCheckChain(kLinChecker, answers, request.student.faculty, task, window, typed);
}

ui::TextLines VektPractice::Statement(const VariantRequest& request, int task, statements::Occasion, WindowKind,
                                      TaskData& data)
{
    // The variant number comes before the task here, the reverse of the linear algebra writer's
    // order.
    return VektPracticeStatement(request.variantNumber, task, data);
}

void VektPractice::Check(const VariantRequest&, int task, WindowKind, Answers& answers,
                         const verdict::TypedFloats& typed)
{
    CheckVektTasks(task, answers, typed);
}

ui::TextLines AnalitPractice::Statement(const VariantRequest& request, int task, statements::Occasion occasion,
                                        WindowKind, TaskData& data)
{
    return AnalitPracticeStatement(request.variantNumber, task, occasion, data);
}

void AnalitPractice::Check(const VariantRequest&, int task, WindowKind, Answers& answers,
                           const verdict::TypedFloats& typed)
{
    CheckAnalitTasks(task, answers, typed);
}

} // namespace practice
