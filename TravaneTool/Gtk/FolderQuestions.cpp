#include "FolderQuestions.h"

namespace TravaneTool::GtkViews {
namespace {

// A question on its way: what the thread runs, and what the window's thread
// runs with its answer.
struct Question {
    std::function<void()> work;
    std::function<void()> done;
};

}  // namespace

FolderQuestions::FolderQuestions() : gone_(g_cancellable_new()) {}

FolderQuestions::~FolderQuestions()
{
    Forget();
    g_object_unref(gone_);
}

void FolderQuestions::Forget() { g_cancellable_cancel(gone_); }

void FolderQuestions::Run(std::function<void()> work, std::function<void()> done)
{
    // The task holds the question and the cancellable; the answer is given
    // only while the cancellable says that the asker is there.
    GTask* task = g_task_new(
        nullptr,
        gone_,
        +[](GObject*, GAsyncResult* result, gpointer) {
            GTask* task = G_TASK(result);
            if (g_cancellable_is_cancelled(g_task_get_cancellable(task))) return;
            static_cast<Question*>(g_task_get_task_data(task))->done();
        },
        nullptr);
    g_task_set_task_data(task, new Question{std::move(work), std::move(done)}, [](gpointer question) {
        delete static_cast<Question*>(question);
    });
    // The cancellable tells only whether to answer: a question already
    // asked is not stopped by it.
    g_task_set_check_cancellable(task, FALSE);
    g_task_run_in_thread(
        task, +[](GTask* task, gpointer, gpointer data, GCancellable*) {
            static_cast<Question*>(data)->work();
            g_task_return_boolean(task, TRUE);
        });
    g_object_unref(task);
}

}  // namespace TravaneTool::GtkViews
