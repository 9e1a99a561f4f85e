#pragma once
// The folder browser's questions to the file system, one FolderQuestions for
// each purpose, asked on plext's own threads (QuestionThreads.h) so that a
// disk that stops answering holds neither the window nor a later question.
// The answer comes back on the thread of the default main context, the
// window's, and only for the latest question of its purpose, never once the
// asker is gone.
#include <functional>

#include "QuestionThreads.h"

namespace TravaneTool::GtkViews {

// Runs work on the thread of the default main context; safe on any thread.
void AnswerOnWindowThread(std::function<void()> work);

class FolderQuestions : public QuestionThreads {
public:
    FolderQuestions() : QuestionThreads(AnswerOnWindowThread) {}
};

}  // namespace TravaneTool::GtkViews
