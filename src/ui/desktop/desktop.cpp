#include "ui/desktop/desktop.h"

#include "base/text.h"
#include "ui/desktop/form.h"
#include "ui/desktop/message_box.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace dolvex {

Desktop::Desktop()
    : m_menus(*m_window.menuBar())
    , m_router(*this)
{
    m_guard.setShutdownAction([this] { checkWaits(); });
    connect(&m_window.formArea(), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* clicked) { followClick(qobject_cast<Form*>(clicked)); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (Form* form = m_movingFocus ? nullptr : Form::of(focused))
            form->m_lastFocus = focused;
    });
    connect(&m_window, &MainWindow::formAreaResized, this, [this] {
        for (Form* form : m_fronts)
            form->fitInto(m_window.formArea().viewport()->rect());
    });
}

Desktop::~Desktop()
{
    // From here on no control runs a step: what its steps would touch may be gone already.
    m_guard.shutDown();
    while (!m_forms.empty())
        remove(*m_forms.back());
    // The form area is not their owner.
    for (QMdiSubWindow* parked : m_window.formArea().subWindowList())
        m_window.formArea().removeSubWindow(parked);
    m_window.hide();
    for (const QObject* sender : std::initializer_list<const QObject*>{qApp, &m_window, &m_window.formArea()})
        sender->disconnect(this);
}

// The event loop

void Desktop::waitUntil(const std::function<bool()>& isOver)
{
    QEventLoop loop;
    m_waits.push_back({&loop, [&] { return isOver() || m_guard.isShuttingDown(); }});
    m_router.wake();
    if (!isUnwinding())
        loop.exec();
    m_waits.pop_back();
    m_router.wake();
    if (m_guard.isShuttingDown())
        throw Shutdown();
}

void Desktop::checkWaits()
{
    for (const Wait& wait : m_waits) {
        if (wait.isOver())
            wait.loop->quit();
    }
}

void Desktop::runEventLoop()
{
    m_released = false;
    waitUntil([this] { return m_released; });
}

void Desktop::releaseEventLoop()
{
    m_released = true;
    checkWaits();
}

bool Desktop::perform(const QWidget& owner, const Guard::Step& step)
{
    Form* form = Form::of(&owner);
    return form ? form->perform(step) : m_guard.run(step);
}

// Opening and closing forms

void Desktop::exec(Form& form)
{
    {
        const auto takeOff = qScopeGuard([&] { remove(form); }); // for a program that ends at once
        open(form, true);
        waitUntil([&form] { return !form.isOpen(); });
    }
    activateFrontmost();
}

void Desktop::show(std::unique_ptr<Form> form)
{
    deleteClosedForms();
    open(*m_modeless.emplace_back(std::move(form)), false);
}

void Desktop::open(Form& form, bool modal)
{
    if (Form* under = activeForm())
        under->perform([under] { under->flushActiveControl(); });
    form.m_open = true;
    form.m_modal = modal;
    m_forms.push_back(&form);
    m_menus.setModalDepth(static_cast<int>(std::ranges::count_if(m_forms, &Form::blocksOthers)));

    // Half a form is worse than none. The two are separate steps, so that a retry repeats only one.
    const bool ready =
        form.perform([&] { form.Init(); }) && form.isOpen() && form.perform([&] { form.Refresh(); });
    if (!ready || !form.isOpen())
        return dismiss(form);

    {
        const QScopedValueRollback moving(m_movingFocus, true);
        const bool maximized = form.isMaximized();
        const bool shown = form.isVisible(); // closed since the last frame, which still shows it
        std::erase(m_leaving, &form);
        const QSize given = form.testAttribute(Qt::WA_Resized) ? form.size() : QSize();
        form.m_lastFocus = form.focusWidget();
        if (!shown)
            form.setWindowState(Qt::WindowNoState);
        if (form.mdiArea() != &m_window.formArea())
            m_window.formArea().addSubWindow(&form, form.windowFlags());
        if (!shown || !maximized) {
            // Only now does the hint include the frame.
            form.resize(given.isValid() ? given : form.sizeHint());
            form.fitInto(m_window.formArea().viewport()->rect());
        }
        maximized ? form.showMaximized() : form.show();
    }
    bringToFront(form);
    form.perform([&] { form.Activate(); });
}

void Desktop::dismiss(Form& form)
{
    if (!std::exchange(form.m_open, false))
        return;
    const bool wasActive = &form == activeForm();
    form.perform([&] { form.Destroy(); });
    remove(form);
    form.perform([&] { form.Unload(); });

    // Under a modal form, the next one is activated by exec(), once the stack has unwound.
    checkWaits();
    if (wasActive && !form.blocksOthers())
        activateFrontmost();
}

void Desktop::dismissAll()
{
    m_fronts.clear(); // so that none is activated only to be closed
    while (!m_forms.empty()) {
        Form& last = *m_forms.back();
        dismiss(last);
        remove(last);
    }
}

void Desktop::remove(Form& form)
{
    const QScopedValueRollback moving(m_movingFocus, true);
    form.m_open = false;
    std::erase(m_forms, &form);
    std::erase(m_fronts, &form);
    m_menus.setModalDepth(static_cast<int>(std::ranges::count_if(m_forms, &Form::blocksOthers)));
    // A closed form stays in the form area, hidden, until it is deleted: opening it again only shows it.
    // It opens as a new one, with the focus on its first control.
    if (QWidget* focused = form.focusWidget())
        focused->clearFocus();
    // The screen shows it until the next frame. A form that opens again before then, as the code entry does
    // after each item, is painted only where it has changed, and what it covers is not painted at all.
    if (form.isVisible() && std::ranges::find(m_leaving, &form, &QPointer<Form>::data) == m_leaving.end()) {
        m_leaving.emplace_back(&form);
        QCoreApplication::postEvent(&m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

void Desktop::hideClosedForms()
{
    for (const QPointer<Form>& form : std::exchange(m_leaving, {})) {
        if (!form || form->isOpen())
            continue;
        form->hide();
        // Behind the others, or raising the form under it would paint that whole form again; the form area
        // would raise it as it leaves it, were it still the active one.
        if (m_window.formArea().activeSubWindow() == form)
            m_window.formArea().setActiveSubWindow(nullptr);
        form->lower();
    }
    if (m_focusWaits && !isPrompting())
        focusActiveForm();
}

void Desktop::deleteClosedForms()
{
    std::erase_if(m_modeless, [](const auto& form) { return !form->isOpen() && form->m_runningSteps == 0; });
}

// The active form

void Desktop::activate(Form& form)
{
    if (&form == activeForm() || !form.isVisible() || isFormBlocked(&form))
        return;
    bringToFront(form);
    form.perform([&] { form.Activate(); });
}

void Desktop::activateFrontmost()
{
    const auto front =
        std::find_if(m_fronts.rbegin(), m_fronts.rend(), [this](Form* f) { return !isFormBlocked(f); });
    if (front == m_fronts.rend())
        return focusActiveForm();
    Form& form = **front;
    bringToFront(form);
    form.perform([&] { form.Activate(); });
}

void Desktop::bringToFront(Form& form)
{
    std::erase(m_fronts, &form);
    m_fronts.push_back(&form);
    // Over a closed form that the screen still shows, the form area would raise the form and paint both
    // frames as the keyboard went from one to the other, for nothing where the closed one opens again at
    // once. The keyboard waits for the next frame, or for what the user does first.
    if (m_leaving.empty())
        focusActiveForm();
    else
        m_focusWaits = true;
}

void Desktop::focusActiveForm()
{
    m_focusWaits = false;
    const QScopedValueRollback moving(m_movingFocus, true);
    if (Form* form = activeForm()) {
        m_window.formArea().setActiveSubWindow(form);
        form->takeFocus();
    } else if (m_home) {
        (m_home->focusWidget() ? m_home->focusWidget() : m_home.data())->setFocus();
    }
}

void Desktop::setHome(QWidget& home)
{
    QWidget* area = m_window.formArea().viewport();
    m_home = &home;
    home.setParent(area);
    home.setGeometry(area->rect());
    home.lower();
    home.show();
    connect(&m_window, &MainWindow::formAreaResized, &home,
            [&home, area] { home.setGeometry(area->rect()); });
    focusActiveForm();
}

/// The form area has raised a form by itself, as a rule because it was clicked.
void Desktop::followClick(const Form* clicked)
{
    const auto found = std::ranges::find(m_fronts, clicked);
    if (m_movingFocus || found == m_fronts.end() || clicked == activeForm())
        return;
    if (isFormBlocked(clicked))
        return defer(m_window, [this] { focusActiveForm(); });

    std::rotate(found, found + 1, m_fronts.end());
    Form* form = activeForm();
    defer(*form->body(), [form] { form->Activate(); });
}

Form* Desktop::findWindow(const QString& name) const
{
    const auto found = std::find_if(m_forms.rbegin(), m_forms.rend(),
                                    [&](const Form* form) { return sameName(form->objectName(), name); });
    return found == m_forms.rend() ? nullptr : *found;
}

/// Null stands for what else is in the form area.
bool Desktop::isFormBlocked(const Form* form) const
{
    const auto later = form ? std::ranges::find(m_forms, form) : m_forms.begin();
    return std::any_of(later, m_forms.end(),
                       [form](const Form* other) { return other != form && other->m_modal; });
}

bool Desktop::isBlocked(const QWidget* widget) const
{
    if (m_messageBox)
        return !m_messageBox->isAncestorOf(widget);
    if (!m_window.formArea().isAncestorOf(widget))
        return false;
    const auto* itself = qobject_cast<const Form*>(widget);
    const Form* form = itself ? itself : Form::of(widget);
    return (form && !form->isOpen()) || isFormBlocked(form); // a closed form may still be on the screen
}

// Prompter

Answer Desktop::ask(const Message& message)
{
    hideClosedForms();
    Message shown = message;
    if (shown.caption.isEmpty())
        shown.caption = m_window.windowTitle();
    m_window.show();

    // To a control this is a pop-up: it is not left, and finds its text and selection as they were.
    const QPointer<QWidget> focused = m_window.focusWidget();
    const auto moveFocus = [this](QWidget* target) {
        const QScopedValueRollback moving(m_movingFocus, true);
        (target ? target : &m_window)->setFocus(Qt::PopupFocusReason);
    };

    std::optional<Answer> answer;
    MessageBox box(shown, m_window);
    connect(&box, &MessageBox::answered, this, [&](Answer given) {
        answer = given;
        checkWaits();
    });
    const QScopedValueRollback prompting(m_messageBox, &box);
    const auto giveFocusBack = qScopeGuard([&] { moveFocus(focused); });
    box.show();
    moveFocus(&box);
    const auto wait = [&] { waitUntil([&] { return answer.has_value(); }); };
    activeForm() && activeForm()->takesScans ? m_router.shielding(box, wait) : wait();
    return *answer;
}

void Desktop::beep()
{
    if (m_beeps)
        QApplication::beep();
}

} // namespace dolvex
