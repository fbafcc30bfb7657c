/*
 * Runs the two logins that go through a server, as dialogs that end in a plain yes or no. The
 * shared base class collects the required boxes, counts the failed attempts and decides when to
 * close; the derived classes add their own boxes and supply `check()`, which does the login
 * itself. An attempt goes from `accept()` through `isFilledIn()` to `validapassword()`, whose
 * outcome sets `validado` and `nintentos`. `letsIn()` reads `validado` once the dialog has closed.
 */
#include "ui/shell/login_dialog.h"

#include "base/text.h"
#include "station/login.h"
#include "station/stored_account.h"
#include "ui/desktop/keyboard.h"
#include "ui/shell/banner_dialog.h"

#include <QKeyEvent>

namespace dolvex {
namespace {

// The failures that leave the dialog open: the third gives 3 > 3, which is false, and the fourth
// gives 4 > 3 and ends the login.
constexpr int mostFailures = 3;

/// Company, user and password, and the counting of the attempts.
class LoginDialog : public BannerDialog {
public:
    bool validado = false;

protected:
    explicit LoginDialog(Context& context)
        : BannerDialog(context, "Control de Acceso", "banner_llave")
    {}

    virtual LoginOutcome check() = 0;

    // Binds the box to \a value and remembers it with its demand. The order of the calls is the
    // order in which `isFilledIn()` looks for an empty box.
    TextBox* addRequiredBox(const QString& member, const QString& label, QString& value, const char* demand)
    {
        return m_required.emplace_back(addBox(member, label, ControlSource(value)), demand).first;
    }

    void addCredentials()
    {
        m_company = addRequiredBox("Text3", "ID Empresa", m_credentials.idempresa,
                                   "Por favor especifique el ID de la Empresa");
        m_user = addRequiredBox("Shadowtextbox1", "Usuario", m_credentials.usuario,
                                "Por favor especifique el Usuario");
        m_password = addRequiredBox("Shadowtextbox2", "Contraseña", m_credentials.spassword,
                                    "Por favor especifique su Password");
        m_password->setEchoMode(QLineEdit::Password);
        // Leaving the password box sends the login, unless `isFilledIn()` is itself moving the
        // focus away; the flag is used up by that one leave.
        m_password->onLeave = [this] {
            if (!std::exchange(m_sentToAnotherBox, false))
                accept();
        };

        // It takes no focus, or leaving the password for it would make two attempts of one.
        m_accept = addButton("Kzcmdbutton1", "&Aceptar", "button_ok", [this] { accept(); });
        m_accept->setFocusPolicy(Qt::NoFocus);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (focusWidget() == m_password && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            perform([this] { press(*m_accept); });
        else
            BannerDialog::keyPressEvent(event);
    }

    void Unload() override { station().areas.closeAll(); }

    Credentials m_credentials;
    TextBox* m_company = nullptr;
    TextBox* m_user = nullptr;
    TextBox* m_password = nullptr;

private:
    void accept()
    {
        if (!flushActiveControl() || !isFilledIn())
            return;
        validapassword();
        if (nintentos > mostFailures)
            station().run.lSalir = true;
        if (validado || nintentos > mostFailures)
            Release();
    }

    bool isFilledIn()
    {
        const auto empty = std::ranges::find_if(
            m_required, [](const auto& required) { return isBlank(required.first->text()); });
        if (empty == m_required.end())
            return true;
        desktop().tell(empty->second, loginCaption);
        if (empty->first != m_password) { // the way back from an empty password must stay open
            // If the focus is still in the password, the next line makes it leave, and `onLeave`
            // would start a second attempt and repeat the message. From another box no such leave
            // follows, and a set flag would swallow the next real one.
            m_sentToAnotherBox = focusWidget() == m_password;
            empty->first->setFocus(Qt::TabFocusReason);
        }
        return false;
    }

    void validapassword()
    {
        desktop().notice("Verificando la contraseña...");
        const LoginOutcome outcome = check();
        desktop().clearNotice();
        validado = outcome == LoginOutcome::Accepted;
        if (validado)
            return;

        tellLoginFailure(desktop(), outcome);
        // No connection jumps straight to 4, past the limit, so the dialog closes after this
        // attempt, however many were left.
        nintentos = outcome == LoginOutcome::NoConnection ? mostFailures + 1 : nintentos + 1;
        if (outcome == LoginOutcome::Refused)
            m_password->setControlValue("");
        m_password->setFocus(Qt::TabFocusReason);
    }

    std::vector<std::pair<TextBox*, const char*>> m_required; ///< With what to say when they are empty.
    kzcmdbutton* m_accept = nullptr;
    bool m_sentToAnotherBox = false;
    int nintentos = 0;
};

// The boxes for host and port are added in the initialiser list, before `addCredentials()`, so
// they are the first to be asked for when empty. `m_server` must stay declared above them, because
// the boxes bind to its fields.
class OnlineLoginDialog final : public LoginDialog {
public:
    explicit OnlineLoginDialog(Context& context)
        : LoginDialog(context)
        , m_host(addRequiredBox("Text4", "Dominio", m_server.host,
                                "Por favor especifique el nombre del Dominio de la Empresa"))
        , m_port(addRequiredBox("Text5", "Puerto", m_server.puerto,
                                "Por favor especifique el puerto de conexión con la Base de Datos"))
        , m_unlock(addButton("Kzcmdbutton2", {}, "tb_undo", [this] { unlockServer(); }))
    {
        m_unlock->setToolTip("Cambiar el dominio y el puerto");
        addCredentials();
        setTabOrder(m_password, m_unlock);
    }

private:
    void Init() override
    {
        const std::optional<StoredAccount> stored = readStoredAccount(station());
        const Settings& settings = station().settings;
        m_server =
            stored ? Server{stored->host, stored->port} : Server{settings.cfg_host, settings.cfg_puerto};
        m_credentials.idempresa = stored ? stored->idempresa : QString();
        // A stored account fixes the server and the company, so that only the user and the
        // password are left to type.
        for (TextBox* box : {m_host, m_port, m_company})
            lock(*box, stored.has_value());
        m_unlock->setEnabled(stored.has_value());
        (stored ? m_user : isBlank(m_server.host) ? m_host : m_company)->setFocus();
    }

    // A locked box takes the window colour as its base. Unlocking fetches the base from the
    // default palette, since the box's own has been overwritten by then.
    static void lock(TextBox& box, bool locked)
    {
        QPalette colours = box.palette();
        colours.setBrush(QPalette::Base, locked ? colours.window() : QPalette().base());
        box.setPalette(colours);
        box.setLocked(locked);
    }

    void unlockServer()
    {
        if (!desktop().confirm(
                "Con esta acción habilitará nuevamente las areas de entrada para el Dominio y puerto "
                "previamente configurados,\r"
                " si Usted hace algún cambio a estas opciones puede que el Sistema quede sin "
                "conexión o fuera de línea.",
                "Desea continuar?", Answer::No))
            return;
        // Not reset afterwards, so each later attempt calls `changeServer()` again with what
        // `m_server` holds by then. The company stays locked.
        lcambiohost = true;
        lock(*m_host, false);
        lock(*m_port, false);
        m_host->setFocus(Qt::TabFocusReason);
    }

    LoginOutcome check() override
    {
        if (lcambiohost)
            changeServer(station(), m_server);
        return logInOnline(station(), m_credentials, m_server);
    }

    Server m_server;
    TextBox* m_host;
    TextBox* m_port;
    kzcmdbutton* m_unlock;
    bool lcambiohost = false;
};

class OlderLoginDialog final : public LoginDialog {
public:
    explicit OlderLoginDialog(Context& context)
        : LoginDialog(context)
    {
        addCredentials();
    }

private:
    LoginOutcome check() override { return logInAtDefaultHost(station(), m_credentials); }
};

// The dialog is a temporary of the caller that lives until this call has returned, so `validado`
// can still be read after it has closed.
bool letsIn(LoginDialog&& dialog)
{
    const Keyboard::CapsLockOff typing;
    dialog.desktop().exec(dialog);
    return dialog.validado;
}

} // namespace

bool passw(Context& context)
{
    return letsIn(OnlineLoginDialog(context));
}

bool passw_bak(Context& context)
{
    return letsIn(OlderLoginDialog(context));
}

} // namespace dolvex
