/*
 * Moves the settings between `station.settings`, the memory file and the database. Three tables
 * pair columns of `cfg` with members of Settings; valuesOf turns such a table into assignments and
 * take copies a row back. Reading applies the three tables together, while saveSettings and
 * saveShift write just their own columns, so neither overwrites the other's.
 */
#include "station/settings.h"

#include "base/text.h"
#include "platform/system/files.h"

#include <span>

namespace dolvex {
namespace {

struct StoredSetting {
    const char* field;
    // The member's type also picks the type that take expects of the column: std::get throws
    // std::bad_variant_access when the row holds another one.
    std::variant<bool Settings::*, qint64 Settings::*, QString Settings::*> variable;
};

constexpr StoredSetting editedSettings[] = {
    {"formap", &Settings::cfg_formadepago},
    {"setconint", &Settings::cfg_setconinternet},
    {"pxmoneda", &Settings::cfg_preguntarxmoneda},
    {"limprime", &Settings::cfg_imprime},
    {"host", &Settings::cfg_host},
    {"lexitauto", &Settings::cfg_lsalidaautomatica},
    {"oferta", &Settings::cfg_preciooferta},
    {"precioiva", &Settings::cfg_preciosiva},
    {"cliente", &Settings::cfg_change},
    {"sustancia", &Settings::cfg_sustancia},
    {"cargo", &Settings::cfg_cargo},
    {"imprime", &Settings::cfg_imprime2},
};
constexpr StoredSetting shift[] = {{"turno", &Settings::cfg_turno}, {"nturno", &Settings::cfg_nturno}};
constexpr StoredSetting watermark[] = {{"idqqcd", &Settings::cfg_idqqcd}};

using StoredSettings = std::span<const StoredSetting>;

Assignments valuesOf(StoredSettings stored, const Settings& settings)
{
    Assignments values;
    for (const StoredSetting& setting : stored)
        std::visit([&](auto member) { values.emplace_back(setting.field, settings.*member); },
                   setting.variable);
    return values;
}

void take(StoredSettings stored, const Row& row, Settings& settings)
{
    for (const StoredSetting& setting : stored) {
        std::visit([&]<typename T>(
                       T Settings::*member) { settings.*member = std::get<T>(row[setting.field].data()); },
                   setting.variable);
    }
}

QString settingsFile(const Station& station)
{
    return resolvePath(station.folders.DATA_LOCALPATH, "Dolvex.mem");
}

} // namespace

bool restoreSettingsFile(Station& station)
{
    return restoreMemoryFile(settingsFile(station), station.settings.memoryVariables());
}

void readSettingsRow(Station& station)
{
    // An empty `cfg` leaves the settings as they were.
    for (const Row& row : station.fendro().query("SELECT * FROM cfg ORDER BY recno LIMIT 1")) {
        for (const StoredSettings stored :
             std::initializer_list<StoredSettings>{editedSettings, shift, watermark})
            take(stored, row, station.settings);
    }
}

void saveSettings(Station& station)
{
    // The row first: once the file exists the start-up no longer asks, and takes the row over the file.
    station.areas.onlyRow("cfg").replace(valuesOf(editedSettings, station.settings));
    station.areas.close("cfg");
    saveMemoryFile(settingsFile(station), station.settings.memoryVariables());
}

void saveShift(Station& station)
{
    Settings& settings = station.settings;
    const Value number = station.fendro().scalar(
        "SELECT nturno FROM turnos WHERE trim(turno) = ? ORDER BY recno", {settings.cfg_turno.trimmed()});
    // Both conditions keep the old number: a blank name, which could otherwise match a shift
    // stored without a name, and a name that no shift has.
    if (!isBlank(settings.cfg_turno) && !number.isNull())
        settings.cfg_nturno = number.integer();

    Table& stored = station.areas.use("cfg");
    stored.goTop();
    // Without a row in `cfg` the shift stays in memory; none is added.
    if (!stored.eof())
        stored.replace(valuesOf(shift, settings));
    station.areas.close("cfg");
}

void readCurrencySettings(Station& station)
{
    Settings& settings = station.settings;
    // Without a company row neither the settings nor the currency change.
    const Rows company = station.fendro().query("SELECT * FROM config ORDER BY recno LIMIT 1");
    if (company.empty())
        return;
    settings.cfg_nmoneda = company.front()["monedab"].integer();
    settings.cfg_precioprefe = company.front()["ppref"].integer();
    settings.cfg_monedadef = company.front()["monedau"].text().trimmed() == "1";

    // Starts from a new Currency, so no earlier rate is left when `tcambio` lacks the base
    // currency. The flag is the reverse of `cfg_monedadef`: a `monedau` of "1" gives "0", anything
    // else "1".
    Currency& currency = station.currency = {.glb_lcon_m = settings.cfg_monedadef ? "0" : "1"};
    for (const Row& base : station.fendro().query(
             "SELECT * FROM tcambio WHERE nmoneda = ? ORDER BY recno LIMIT 1", {settings.cfg_nmoneda})) {
        currency.glb_nmoneda = settings.cfg_nmoneda;
        currency.glb_valor_mb = base["valor_m"].decimal();
        currency.glb_desc_mb = base["desc_m"].text();
    }
}

} // namespace dolvex
