#pragma once

#include "base/prompter.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace dolvex {

/// A user who knows what will be asked. An unexpected message, or one that never comes, fails the test.
class ScriptedPrompter final : public Prompter {
public:
    ~ScriptedPrompter() override;

    /// The next message must hold \a fragment, and gets \a answer.
    void expect(const QString& fragment, Answer answer = Answer::Ok);

    Answer ask(const Message& message) override;
    void notice(const QString& text) override { notices.append(text); }
    void beep() override {}
    bool cancelRequested() override { return !escapes.isEmpty() && escapes.takeFirst(); }

    std::vector<Message> messages;
    QStringList notices;
    QList<bool> escapes; ///< Whether Esc was pressed, each time that this is asked.

private:
    std::deque<std::pair<QString, Answer>> m_script;
};

} // namespace dolvex
