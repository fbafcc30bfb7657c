/*
 * Logs a user in by password alone, from what the station knows itself. `accept()` has
 * `validapassword()` look the password up, then keeps the result on screen for up to a second
 * before `endPause()` closes the dialog or lets the user try again. Key presses in the boxes and
 * on the button pass through `eventFilter()`, which can cut that pause short. Too many wrong
 * passwords set `lSalir` and close the dialog.
 */
#include "ui/shell/offline_login_dialog.h"

#include "base/text.h"
#include "station/login.h"
#include "ui/desktop/keyboard.h"
#include "ui/shell/banner_dialog.h"
#include "ui/shell/commands.h"

#include <QKeyEvent>
#include <QTimer>

namespace dolvex {
namespace {

constexpr int mostFailures = 4;
// Level 4 is let in and level 5 is not. A known user with too high a number gets no access, but
// the attempt is not counted as a wrong password.
constexpr int lowestLevelAdmitted = 4;

class OfflineLoginDialog final : public BannerDialog {
public:
    explicit OfflineLoginDialog(Context& context)
        : BannerDialog(context, "Control de Acceso", "banner_llave")
        , m_user(addBox("Shadowtextbox1", "Usuario"))
        , m_password(addBox("Shadowtextbox2", "Contraseña"))
        , m_accept(addButton("Kzcmdbutton1", "&Aceptar", "button_ok", [this] { accept(); }))
    {
        m_password->setEchoMode(QLineEdit::Password);
        m_password->setFocus();
        for (QWidget* control : std::initializer_list<QWidget*>{m_user, m_password, m_accept})
            control->installEventFilter(this);

        m_pause.setSingleShot(true);
        // `endPause()` can close the dialog, so it is deferred and does not run inside the timer's
        // own call.
        m_pause.callOnTimeout([this] { desktop().defer(*body(), [this] { endPause(); }); });
    }

    bool validado = false;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return BannerDialog::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (m_pause.isActive()) {
            m_pause.stop();
            if (validado) {
                // After a successful login the key only ends the pause: it is swallowed here and
                // reaches no box.
                desktop().defer(*body(), [this] { endPause(); });
                return true;
            }
            unsetCursor();
        }
        if (watched == m_password && (isEnter || key == Qt::Key_Tab))
            m_accept->click();
        else if (watched == m_user && isEnter)
            perform([this] { validapassword(); });
        else
            return BannerDialog::eventFilter(watched, event);
        return true;
    }

    /// The outcome stays in sight for a moment, or until the next key. A key that ends the pause after a
    /// refusal goes on to its box, since the user may already be typing the password again.
    void accept()
    {
        validapassword();
        // With `lSalir` set, `refuse()` has already released the dialog, so no pause may start.
        if (station().run.lSalir)
            return;
        setCursor(Qt::BlankCursor);
        m_pause.start(std::chrono::seconds(1));
    }

    void endPause()
    {
        unsetCursor();
        if (!validado)
            return;
        SetMainCaption(context());
        Release();
    }

    void validapassword()
    {
        validado = false;
        if (isBlank(m_password->text())) {
            station().user = {.sys_puesto = " "};
            return;
        }

        desktop().notice("Verificando la contraseña...");
        const bool known = logInOffline(station(), m_password->text());
        desktop().clearNotice();
        if (!known)
            return refuse();
        validado = station().user.sys_nivusuario <= lowestLevelAdmitted;
        // The box shows whose password it was; what the user types there takes no part in the
        // check.
        m_user->setControlValue(station().user.sys_nombre);
        m_password->selectAll();
    }

    void refuse()
    {
        m_password->setControlValue("");
        desktop().tell("Lo siento, la clave no es la correcta, consulte al administrador del sistema.",
                       "Control de Acceso al Sistema");
        // Counted before the test: the fourth wrong password gives 4 > 4 and the dialog stays, the
        // fifth gives 5 > 4 and ends the login.
        if (++nintentos > mostFailures) {
            station().run.lSalir = true;
            Release();
        }
    }

    void Unload() override { station().areas.closeAll(); }

    TextBox* m_user;
    TextBox* m_password;
    kzcmdbutton* m_accept;
    QTimer m_pause;
    int nintentos = 0;
};

} // namespace

bool passw2(Context& context)
{
    const Keyboard::CapsLockOff typing;
    OfflineLoginDialog dialog(context);
    context.desktop.exec(dialog);
    return dialog.validado;
}

} // namespace dolvex
