/*
 * Opens a form's tables, gives it its background, and carries its window position from one opening
 * to the next. Init() restores the position and Destroy() saves it, both through an INI file, with
 * the last known entry kept in memory. That entry counts only while the file's time and size are
 * unchanged, so each read or write of the file is followed by knowPosition().
 */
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
    // Clamped while still 64 bits wide, so that an absurd number in the file cannot overflow the
    // int.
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
    // With no picture set, or none found, the pixmap is null and the palette stays as it was.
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
    // Top comes first, then left. A window pushed out past the upper or left edge is stored at 0
    // there.
    const QString position = QString("%1,%2").arg(std::max(y(), 0)).arg(std::max(x(), 0));
    const QString path = positionsFile();
    if (knownPosition(path, key) == position)
        return;
    try {
        // The code dialog closes once for every scan, and must not wait for the disk each time.
        IniFile file(path);
        // The file may hold this position already although it was not known in memory; then it is
        // not written again.
        if (file.value(positionsSection, key) != position) {
            file.setValue(positionsSection, key, position);
            file.save();
        }
        // Must follow save(), because it takes the file's stamp: one taken earlier would no longer
        // match, and the entry would be useless.
        knowPosition(path, key, position);
    } catch (const RuntimeError&) { // a position is not worth a message
    }
}

void BaseForm::restorewindowpos(const QString& entry)
{
    const QString path = positionsFile();
    const QString key = entry.isEmpty() ? windowTitle() : entry;
    QString position = knownPosition(path, key).value_or(QString());
    try {
        // Asked again because an empty position can be a known one: an entry found empty is
        // remembered too, and does not cause another read.
        if (!knownPosition(path, key)) {
            position = IniFile(path).value(positionsSection, key);
            knowPosition(path, key, position);
        }
    } catch (const RuntimeError&) {
    }
    position.truncate(longestPosition);
    if (position.isEmpty())
        return;
    const qsizetype comma = position.indexOf(',');
    // "40,120" gives top 40 and left 120. Without a comma the whole text is the left edge, and the
    // top is 0.
    placeAt({coordinate(position.mid(comma + 1)), comma < 0 ? 0 : coordinate(position)});
}

namespace {

/// When and how large, to the nanosecond: the positions file is replaced whole whenever it is written.
std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> stampOf(const QString& path)
{
    std::error_code failed;
    const std::filesystem::path file = path.toStdString();
    const auto written = std::filesystem::last_write_time(file, failed);
    // The size is asked for only after the time was obtained, as a second call that succeeded
    // would clear the error. A file that cannot be examined yields nothing instead of an
    // exception.
    const std::uintmax_t size = failed ? 0 : std::filesystem::file_size(file, failed);
    if (failed)
        return std::nullopt;
    return std::pair{written, size};
}

} // namespace

std::optional<QString> BaseForm::knownPosition(const QString& path, const QString& key) const
{
    const auto stamp = stampOf(path);
    // There is room for one entry only, so another key or path, like a changed file, means reading
    // again.
    if (!m_knownPosition || m_knownPosition->path != path || m_knownPosition->key != key || !stamp
        || *stamp != std::pair{m_knownPosition->written, m_knownPosition->size})
        return std::nullopt;
    return m_knownPosition->position;
}

void BaseForm::knowPosition(const QString& path, const QString& key, const QString& position)
{
    const auto stamp = stampOf(path);
    // Without a stamp a later change could not be noticed, so the entry is dropped.
    if (!stamp)
        return m_knownPosition.reset();
    m_knownPosition = KnownPosition{path, key, position, stamp->first, stamp->second};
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
    // A derived form that wants another table searched must set this after calling Init() here, or
    // it is overwritten.
    sAliasBusqueda = initialAlias();
}

} // namespace dolvex
