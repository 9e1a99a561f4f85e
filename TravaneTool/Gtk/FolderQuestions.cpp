#include "FolderQuestions.h"

#include <glib.h>

#include <utility>

namespace TravaneTool::GtkViews {

void AnswerOnWindowThread(std::function<void()> work)
{
    // A source of its own on the default context, which only the window's
    // thread runs (g_main_context_invoke would run it on the calling thread
    // where that one could take the context).
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        +[](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(work)),
        +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace TravaneTool::GtkViews
