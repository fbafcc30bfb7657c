#pragma once

#include <QString>

#include <optional>

namespace dolvex {

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Message {
    QString text;    ///< Plain text. A carriage return or a line feed starts a new line.
    QString caption; ///< Empty: the application's title.
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    std::optional<Answer> preferred; ///< What Enter answers; the first button when not given.
};

/// The only way in which code below the user interface speaks to the user.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// Shows a message box and waits for its answer.
    virtual Answer ask(const Message& message) = 0;
    /// Replaces the notice on the screen, without waiting; an empty text clears it.
    virtual void notice(const QString& text) = 0;
    virtual void beep() = 0;
    /// For long scans: true, once, when Esc was pressed since the running action began.
    virtual bool cancelRequested() = 0;

    void clearNotice() { notice({}); }

    void tell(const QString& text, const QString& caption, Icon icon = Icon::Exclamation)
    {
        ask({text, caption, icon});
    }

    bool confirm(const QString& text, const QString& caption, Answer preferred = Answer::Yes)
    {
        return ask({text, caption, Icon::Question, Buttons::YesNo, preferred}) == Answer::Yes;
    }
};

} // namespace dolvex
