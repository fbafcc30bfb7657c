#include "crm/stations.h"

#include "library/random_keys.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "station/schemas.h"
#include "station/stored_account.h"

namespace dolvex::crm {

Installation installStation(WebCrm& crm, const QString& home)
{
    Installation::install(home);
    IniFile file(Installation::load(home).settingsFile());
    file.setValue("crm", "host", crm.host());
    file.setValue("crm", "servidor_bd", "127.0.0.1");
    file.setValue("crm", "token_acceso", crm.loginToken());
    file.setValue("crm", "token_documentos", crm.documents().token());
    file.setValue("red", "sonda", "http://" + crm.host() + '/');
    file.setValue("impresion", "impresora", "./PDF");
    file.save();
    return Installation::load(home);
}

Installation installPointOfSale(WebCrm& crm, const QString& home)
{
    Installation installation = installStation(crm, home);
    Container fendro(resolvePath(installation.dataFolder(), "fendro.DBC"), fendroSchema());
    Random random;
    fendro.insert("serie", {{"serie", GetRandomString(40, random)}, {"tipo", "1"}});

    const Account account = crm.stationAccount();
    writeStoredAccount(fendro, installation.keys,
                       {.user = account.user,
                        .schema = account.schema,
                        .password = account.password,
                        .host = crm.host(),
                        .port = QString::number(account.port),
                        .idempresa = crm.companyId()});
    return installation;
}

} // namespace dolvex::crm
