/*
 * Plays a queue of expected messages strictly in order: expect() appends, ask() takes the front
 * entry when its fragment matches, and the destructor reports what is left.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace dolvex {

ScriptedPrompter::~ScriptedPrompter()
{
    for (const auto& [fragment, answer] : m_script)
        ADD_FAILURE() << "No message came with: " << fragment.toStdString();
}

void ScriptedPrompter::expect(const QString& fragment, Answer answer)
{
    m_script.emplace_back(fragment, answer);
}

Answer ScriptedPrompter::ask(const Message& message)
{
    messages.push_back(message);
    // On a mismatch the entry stays in front, so it still waits for its own message.
    if (m_script.empty() || !message.text.contains(m_script.front().first)) {
        ADD_FAILURE() << "Unexpected message: " << message.text.toStdString();
        return Answer::Cancel;
    }
    const Answer answer = m_script.front().second;
    m_script.pop_front();
    return answer;
}

} // namespace dolvex
