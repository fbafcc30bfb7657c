/*
 * Covers the window with a translucent shade and centres a card with the message and its buttons
 * on it. Mouse and keyboard take the same path: a key that answers clicks its button, and the
 * click emits the answer. The box does not close itself then; that is left to whoever receives the
 * signal. It follows the size of its window through an event filter.
 */
#include "ui/desktop/message_box.h"

#include "ui/desktop/looks.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace dolvex {
namespace {

constexpr int longestText = 1500;

// The order matters beyond the layout: the first choice gets the focus unless another is
// preferred, and Esc clicks the last. There is at least one choice, so the list of buttons is
// never empty.
std::vector<std::pair<Answer, const char*>> choicesOf(Buttons buttons)
{
    using enum Answer;
    switch (buttons) {
    case Buttons::OkCancel:
        return {{Ok, "&Aceptar"}, {Cancel, "&Cancelar"}};
    case Buttons::YesNo:
        return {{Yes, "&Sí"}, {No, "&No"}};
    case Buttons::YesNoCancel:
        return {{Yes, "&Sí"}, {No, "&No"}, {Cancel, "&Cancelar"}};
    case Buttons::AbortRetryIgnore:
        return {{Abort, "&Anular"}, {Retry, "&Reintentar"}, {Ignore, "&Omitir"}};
    case Buttons::Ok:
        break;
    }
    return {{Ok, "&Aceptar"}};
}

QLabel* newIcon(Icon icon)
{
    // Indexed by the value of the icon, so the order must be that of the enumeration.
    constexpr const char* pictures[] = {"", "msg_informacion", "msg_pregunta", "msg_advertencia",
                                        "msg_error"};
    auto* label = new QLabel;
    label->setPixmap(picture(pictures[static_cast<int>(icon)]).pixmap(40));
    return label;
}

QLabel* newTitle(const QString& caption)
{
    auto* title = new QLabel(caption);
    title->setTextFormat(Qt::PlainText);
    title->setContentsMargins(12, 7, 12, 7);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

QLabel* newText(QString text, int room)
{
    if (text.size() > longestText) // the buttons must stay on the screen
        text = text.left(longestText) + "…";
    auto* label = new QLabel(text.replace("\r\n", "\n").replace('\r', '\n'));
    label->setTextFormat(Qt::PlainText);
    // With characters 7 wide, a text of up to 400 characters gets lines of at most 490, a longer
    // one 770. In a window 800 wide the room is 660, which then limits the longer one. The hint is
    // read before wrapping is turned on, so a short text gets a label no wider than it needs.
    const int lineLength = (text.size() > 400 ? 110 : 70) * label->fontMetrics().averageCharWidth();
    label->setFixedWidth(std::min({label->sizeHint().width() + 2, lineLength, room}));
    label->setWordWrap(true);
    label->setMinimumHeight(label->heightForWidth(label->width()));
    return label;
}

} // namespace

MessageBox::MessageBox(Message message, QWidget& window)
    : QWidget(&window)
    , m_message(std::move(message))
    , m_footnote(new QLabel(this))
{
    m_footnote->setMargin(10);
    m_footnote->setAutoFillBackground(true);
    m_footnote->setBackgroundRole(QPalette::ToolTipBase);
    m_footnote->setForegroundRole(QPalette::ToolTipText);
    m_footnote->hide();

    // Clicks beside the buttons end here and do not reach the window underneath.
    setAttribute(Qt::WA_NoMousePropagation);
    // Must come before newCard(), which takes the room for the text from the width of the box.
    setGeometry(window.rect());
    window.installEventFilter(this);
    (new QVBoxLayout(this))->addWidget(newCard(), 0, Qt::AlignCenter);
}

QWidget* MessageBox::newCard()
{
    auto* content = new QHBoxLayout;
    content->setContentsMargins(18, 18, 18, 6);
    content->setSpacing(16);
    if (m_message.icon != Icon::None)
        content->addWidget(newIcon(m_message.icon), 0, Qt::AlignTop);
    content->addWidget(newText(m_message.text, std::max(width() - 140, 200)));
    content->addStretch();

    auto* card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    card->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins({});
    layout->addWidget(newTitle(m_message.caption));
    layout->addLayout(content);
    layout->addLayout(newButtons());
    layout->addWidget(m_footnote);
    return card;
}

void MessageBox::setFootnote(const QString& text)
{
    m_footnote->setText(text);
    m_footnote->show();
}

QLayout* MessageBox::newButtons()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(18, 0, 18, 14);
    row->addStretch();
    for (const auto& choice : choicesOf(m_message.buttons)) {
        auto* button = new QPushButton(choice.second, this);
        // Enter presses the button that has the focus, though this is no QDialog.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this,
                [this, answer = choice.first] { emit answered(answer); });
        // The first button is the fallback, and the preferred one replaces it when its turn comes:
        // with Yes and No and No preferred, the proxy is first "Sí", then "No".
        if (m_buttons.isEmpty() || choice.first == m_message.preferred)
            setFocusProxy(button);
        m_buttons.append(button);
        row->addWidget(button);
    }
    return row;
}

void MessageBox::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 60));
}

/// A button's letter answers with or without Alt, but a bare "A", which a scanner may be typing, does not end
/// the program. Esc answers only where one answer is the harmless one.
void MessageBox::keyPressEvent(QKeyEvent* event)
{
    const bool canAbort = m_message.buttons == Buttons::AbortRetryIgnore;
    if (event->key() == Qt::Key_Escape && !canAbort)
        return m_buttons.last()->click();
    // A key that returns here, or matches no letter below, still counts as accepted, so it does
    // not travel on to the window.
    if (event->modifiers().testFlag(Qt::ControlModifier)
        || (canAbort && event->key() == Qt::Key_A && !event->modifiers().testFlag(Qt::AltModifier)))
        return;
    for (QPushButton* button : std::as_const(m_buttons)) {
        // The mnemonic of "&Sí" is Alt+S. Only its key is compared, so S matches with or without
        // Alt.
        if (QKeySequence::mnemonic(button->text())[0].key() == event->key())
            return button->click();
    }
}

bool MessageBox::focusNextPrevChild(bool next)
{
    // Goes round at both ends: of three buttons, back from the first is (0 + 2 + 3) % 3 = 2. With
    // the focus on none of them the index is -1, and going forward gives the first.
    const qsizetype count = m_buttons.size();
    const qsizetype current = m_buttons.indexOf(focusWidget());
    m_buttons[(current + (next ? 1 : count - 1) + count) % count]->setFocus(Qt::TabFocusReason);
    // Reporting success even with a single button keeps Tab from leaving the box.
    return true;
}

bool MessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace dolvex
