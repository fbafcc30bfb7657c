#include "ui/framework/forms/base_form.h"

#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "ui/framework/forms/control_locking.h"

namespace dolvex {
namespace {

constexpr char positionsSection[] = "WindowPositions";
constexpr int longestPosition = 10;

int coordinate(const QString& text)
{
    constexpr qint64 farAway = 100'000;
    return static_cast<int>(std::clamp(Decimal::leading(text).toInteger(), -farAway, farAway));
}

} // namespace

BaseForm::BaseForm(Context& context, const QString& caption, QStringList tables)
    : Form(context.desktop)
    , m_context(context)
    , m_tables(std::move(tables))
{
    setWindowTitle(caption);
    openTables();
}

void BaseForm::openTables()
{
    for (const QString& table : std::as_const(m_tables))
        station().areas.use(table);
    if (!m_tables.isEmpty())
        station().areas.select(initialAlias());
}

void BaseForm::Init()
{
    restorewindowpos();
    Keyboard::switchCapsLockOn();

    const QString& picture = station().settings.CFG_sImagenVentana;
    const std::optional<QString> found =
        picture.isEmpty() ? std::nullopt : station().searchPath.find(picture);
    if (const QPixmap background(found.value_or(QString())); !background.isNull()) {
        QPalette colours = body()->palette();
        colours.setBrush(QPalette::Window, background);
        body()->setPalette(colours);
    }
}

void BaseForm::Destroy()
{
    savewindowpos();
}

QString BaseForm::positionsFile() const
{
    return resolvePath(station().folders.DATA_LOCALPATH, station().run.INIFILE);
}

void BaseForm::savewindowpos(const QString& entry)
{
    if (!mdiArea()) // it was never shown
        return;
    const QString key = entry.isEmpty() ? windowTitle() : entry;
    const QString position = QString("%1,%2").arg(std::max(y(), 0)).arg(std::max(x(), 0));
    try {
        // The code dialog closes once for every scan, and must not wait for the disk each time.
        IniFile file(positionsFile());
        if (file.value(positionsSection, key) == position)
            return;
        file.setValue(positionsSection, key, position);
        file.save();
    } catch (const RuntimeError&) { // a position is not worth a message
    }
}

void BaseForm::restorewindowpos(const QString& entry)
{
    QString position;
    try {
        position = IniFile(positionsFile()).value(positionsSection, entry.isEmpty() ? windowTitle() : entry);
    } catch (const RuntimeError&) {
    }
    position.truncate(longestPosition);
    if (position.isEmpty())
        return;
    const qsizetype comma = position.indexOf(',');
    placeAt({coordinate(position.mid(comma + 1)), comma < 0 ? 0 : coordinate(position)});
}

void BaseForm::setallprop(QWidget* container)
{
    applyEditMode(container ? *container : *body(), editmode, editmode);
}

kzforma0::kzforma0(Context& context, const QString& caption, QStringList tables)
    : BaseForm(context, caption, std::move(tables))
{}

void kzforma0::Init()
{
    BaseForm::Init();
    sAliasBusqueda = initialAlias();
}

} // namespace dolvex
