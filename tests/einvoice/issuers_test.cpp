/*
 * Checks the issuers of electronic invoices, credit notes and charge notes from the local row to
 * the remote rows, the request, the stored reply and the QR image. Each issuer is described by a
 * Road, so one test body can run them all and compare what was sent with lists of name=value
 * pairs. The later tests break the link at each statement, spoil replies, and vary customers,
 * charges and folders. All of them start from the state that Documents::startOver makes.
 */
#include "einvoice/documents.h"
#include "platform/system/files.h"

#include <QDir>
#include <QImage>

namespace dolvex {
namespace {

using crm::Fault;

/// How an issuer is called, and where its document goes.
struct Road {
    // The second argument is the ssistema text, which selects the edition's variant.
    QString (*issue)(Edition&, const QString&);
    const char* table;
    const char* remoteHeader;
    const char* remoteLines;
    // The key column that the remote header and its lines share.
    const char* id;
    const char* request; ///< %1 is the remote id.
    const char* series;
    // Read by position: 0 and 1 are compared with the number and the folio, 2 and 3 only have to
    // be filled.
    QStringList fields; ///< The local number, folio, date and time.
};

const QStringList invoiceFields{"factura", "factweb", "facfecha", "hfactura"};
const QStringList creditFields{"notacred", "notweb", "fnotacred", "hnotacred"};
const Road invoice{facturaelectronica, "cot1", "cot1", "datcot1", "ncot1", "ikla90=%1", "A", invoiceFields};
// Has a local table of its own but shares the remote tables and the series A with the sale
// invoice.
const Road global{
    facturaElectronicaGlobal, "newfac", "cot1", "datcot1", "ncot1", "ikla90=%1", "A", invoiceFields};
const Road alternative{
    facturaelectronicaAlternativa, "cot1", "cot1", "datcot1", "ncot1", "ikla90=%1", "A", invoiceFields};
const Road credit{NotaElectronica,      "notacred", "notacred",  "datnotacred", "nc",
                  "ujfki8=%1&mapi2l=1", "NC",       creditFields};
// The function takes no ssistema, so a lambda drops it; capturing nothing, it still converts to
// the function pointer.
const Road morvath{[](Edition& edition, const QString&) { return NotaElectronicaMorvath(edition); },
                   "notacred",
                   "notacred",
                   "datnotacred",
                   "nc",
                   "ujfki8=%1&mapi2l=1",
                   "NC",
                   creditFields};
const Road charge{
    CargoElectronico, "notcargo",           "notacargo", "datnotacargo",
    "ncargo",         "hfuje3=%1&mapi2l=2", "CA",        {"notacargo", "cargoweb", "fnotacar", "hnotacar"}};

/// The columns that the station filled, without the ids, as "name=value".
QStringList sent(const Row& row, const QString& id)
{
    // Left out of the comparison, together with the id, so that a test fails only over what the
    // station itself sends.
    static const QStringList ofTheServer =
        QString(
            "id ncliente learth seriefac ffactura hfactura notacredito sernotacred fnotacred hnotacred "
            "sernotacargo fnotacargo hnotacargo feacado sello feaxml feacert numaprob anoaprob uuid timver "
            "timfecha timsellocfd timcertificado timsellosat timcadena codebar")
            .split(' ');
    QStringList columns;
    for (const Field& field : row.layout->fields()) {
        // In cot1 this column is the invoice's own folio, but in the notes it is the invoice they
        // refer to, which the station sends and the test must see.
        const bool isFolio = field.name == "factura" && id == "ncot1";
        if (!row[field.name].isNull() && field.name != id && !isFolio && !ofTheServer.contains(field.name))
            columns.append(field.name + '=' + row[field.name].text());
    }
    // Sorted here and in listed, so the order of the columns does not matter.
    columns.sort();
    return columns;
}

QStringList listed(const QString& columns)
{
    // The constants below end in a semicolon so that they can be chained, and the empty last part
    // is dropped here.
    QStringList list = columns.split(';', Qt::SkipEmptyParts);
    list.sort();
    return list;
}

const QString sale = "idtmp=15;subtotal=100;iva=16;total=116;nsucursal=2;hcotiza=10:30:00;";
// The document's own date, 2024.03.01. Where 2024.03.15 or 10:30:00 is expected, the value is not
// in the local row but comes from the station's clock.
const QString datedSale = sale + "fcot1=2024.03.01;";
const QString note = "idtmp=15;subtotal=100;iva=16;nsucursal=2;factura=A-7;";
const QString creditNote = note + "fnc=2024.03.15;hnc=10:30:00;ncot1=77;";
const QString chargeNote = note + "fncargo=2024.03.15;hncargo=10:30:00;total=117;nidcon=0;";
const QString satValues = "condicion=Contado;formapago=Una;metodopago=Efectivo;numcta=1234;lugarexp=León;";

// The line as it arrives: 0042 becomes 42, the quotes leave the description, the rate 0.16 becomes
// 16, and a third of 100 is cut to 33.3333.
const QString item = "claveprod=42;cantprod=3;descprod=Tubo 1/2 doro;codigo=T-1;porciva=16;ivaprod=16;"
                     "totalprod=100;precpublico=33.3333;series=S1;";
const QString plainLine = item + "seriado=1;servicio=0;costo=20;";
const QString bookLine = plainLine + "porcdesc=10;descto=11;cdescto=Descuento;aduana=ONeill;edicion=2a;";
// A document that goes as a single concept has one unit whose price is the whole subtotal.
const QString oneUnit = "cantprod=1;porciva=16;ivaprod=16;totalprod=100;precpublico=100;";
const QString conceptLine = oneUnit + "descprod=Flete 'local';unidadapi=Servicio;";

class Issuing : public Documents {
protected:
    void expectSealed(const Road& road, const Row& remote, bool stamped)
    {
        Table& row = local(road.table);
        const auto expectCopied = [&](const QString& pairs, bool copied) {
            for (const QString& pair : pairs.split(' ')) {
                // In a pair such as anno=anoaprob the local name comes first and the remote one
                // last. A name without an equals sign gives itself for both.
                const Value stored = row.get(pair.section('=', 0, 0));
                EXPECT_EQ(stored.text(), copied ? remote[pair.section('=', -1)].text() : "")
                    << pair.toStdString();
                // Without this check, a value missing on both sides would count as copied.
                EXPECT_NE(stored.isEmpty(), copied) << pair.toStdString();
            }
        };
        expectCopied("feacado sello feaxml feacert anno=anoaprob noaprob=numaprob", true);
        expectCopied(
            "uuid timver timfecha timscfd=timsellocfd timcert=timcertificado timssat=timsellosat timcadena",
            stamped);
        // A charge note is left out of the comparison of codebar.
        if (&road != &charge)
            expectCopied("codebar", stamped);
        EXPECT_FALSE(row.get(road.fields[2]).isEmpty() || row.get(road.fields[3]).isEmpty());
    }

    QStringList images() const { return QDir(imageFolder()).entryList(QDir::Files); }
};

TEST_F(Issuing, EachIssuerEditionAndModeMakesItsOwnRowsRequestAndResult)
{
    // The ssistema text is matched with its case: SENNOPE sends the plain line, and only Sennope
    // adds the book fields.
    const struct {
        const Road& road;
        const char* ssistema;
        QString header;
        QString line;
    } cases[] = {
        {invoice, " ", datedSale, plainLine},
        {invoice, "SENNOPE", datedSale, plainLine},
        {invoice, "Sennope", datedSale, bookLine},
        {invoice, "Velspar", sale + "fcot1=2024.03.15;notas=Con 'moño';", plainLine},
        {invoice, "Morvath", datedSale + "moneda=USD;valor_mc=18.1235;", plainLine},
        {global, "Sennope", datedSale, bookLine},
        {global, "Velspar", datedSale, plainLine},
        {global, "Morvath", datedSale, plainLine},
        {alternative, "Velspar", datedSale, plainLine},
        {alternative, "Morvath", datedSale + "moneda=USD;valor_mc=18.1235;", item},
        {alternative, "Sennope", datedSale, plainLine},
        {credit, "Morvath", creditNote + "total=116;nidcon=1;", item + "seriado=1;"},
        {credit, "Sennope", creditNote + "total=116;nidcon=1;",
         item + "seriado=1;autor=O'Neill;edicion=2a;anoedicion=1999;"},
        {morvath, "", creditNote + "total=117;nidcon=0;moneda=USD;valor_mc=19;", conceptLine},
        {charge, "", chargeNote, conceptLine},
        {charge, "Morvath", chargeNote + "moneda=USD;valor_mc=19;", conceptLine},
    };
    for (const auto& [road, ssistema, header, line] : cases) {
        for (const auto& [cfdi, sat] :
             {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
            SCOPED_TRACE(testing::Message()
                         << road.table << ' ' << ssistema << " CFDI " << cfdi << " SAT " << sat);
            startOver();
            // Spaces around CFDI are ignored, but lower case does not count.
            edition.cfg_tipofac = cfdi ? " CFDI " : "cfdi";
            // Only a number switches the SAT values on; the text 3.2 does not.
            edition.lsatver = sat ? Value(3.2_dec) : Value("3.2");
            // The alternative invoice is not stamped even in CFDI mode. Roads are told apart by
            // address, which works because the cases hold references to them.
            const bool stamped = cfdi && &road != &alternative;
            const QString result = road.issue(edition, ssistema);

            const Rows headers = crm.run(QString("SELECT * FROM ") + road.remoteHeader);
            const Rows lines = crm.run(QString("SELECT * FROM ") + road.remoteLines);
            ASSERT_EQ(std::pair(headers.size(), lines.size()), std::pair(1UL, 1UL));
            const QString id = headers[0][road.id].text();
            EXPECT_EQ(sent(headers[0], road.id), listed(sat ? header + satValues : header));
            // Lines without a unit go as PZA in SAT mode, while a concept line brings its own
            // unit, Servicio, in both modes.
            EXPECT_EQ(sent(lines[0], road.id),
                      listed(sat && line != conceptLine ? line + "unidadapi=PZA" : line));
            EXPECT_EQ(lines[0][road.id].text(), id);
            EXPECT_EQ(lastRequest(),
                      (stamped ? "/tulmo/api_cfdi.php?" : "/tulmo/api.php?") + QString(road.request).arg(id));

            const QString series = road.series;
            // The series and the digits together fill eight places: id 1 gives A-0000001 for an
            // invoice and NC-000001 for a credit note.
            const QString number = series + '-' + id.rightJustified(8 - series.size(), '0');
            Table& row = local(road.table);
            EXPECT_THAT(
                (Values{row.get("lcloud"), row.get("ncloud").text(), row.get(road.fields[0]),
                        row.get(road.fields[1]), row.get("rutapdf")}),
                ElementsAre(true, id, number, series + id, "http://crm.example/pdf/" + series + id + ".pdf"));
            expectSealed(road, headers[0], stamped);
            EXPECT_TRUE(row.hasChanges()) << "committing is the caller's";
            // Only a stamped sale invoice or Morvath credit note returns its uuid; the others
            // return the number.
            EXPECT_EQ(result, stamped && (&road == &invoice || &road == &morvath) ? headers[0]["uuid"].text()
                                                                                  : number);

            // Outside the series A the file name repeats the series, as in NC-NC-000001.png.
            const QString image = (series == "A" ? "" : series + '-') + number + ".png";
            ASSERT_EQ(images(), stamped ? QStringList{image} : QStringList());
            EXPECT_EQ(QImage(imageFolder() + '/' + image).isNull(), !stamped);
        }
    }
}

// A first run without faults counts the statements of each issuer. Then every statement fails once
// in each of three ways, and a second call over a working link must complete the document without
// doubling it.
TEST_F(Issuing, AfterAFailureAtAnyStatementASecondCallLeavesOneWholeDocument)
{
    /// Which statement fails decides the message, so any is taken.
    struct Patient : Prompter {
        Answer ask(const Message& message) override
        {
            EXPECT_TRUE(message.text.startsWith("Fallo en la consulta:")) << message.text.toStdString();
            return Answer::Ok;
        }
        void notice(const QString&) override {}
        void beep() override {}
        bool cancelRequested() override { return false; }
    } patient;
    Station failing(online.installation, patient, clock);
    failing.settings = online.settings;
    // Both editions use the same local tables, so the second call sees what the failed one left
    // behind.
    Edition troubled{.station = failing, .areas = areas};

    for (const Road* road : {&invoice, &global, &alternative, &credit, &morvath, &charge}) {
        // Adds a charge to the invoices and a second line to the credit note, so that the
        // statements for these are put to the test as well.
        const auto prepare = [&] {
            startOver();
            for (const char* lines : {"datcot1", "datcot2", "datnewf"})
                tables().insert(lines, {{"numcot1", "000015"}, {"grupo", "ZZZZY-CARGO"}});
            tables().insert("datncred", {{"nc", "000015"}});
        };
        prepare();
        const qsizetype before = crm.databaseLink().statements().size();
        road->issue(edition, {});
        const qsizetype statements = crm.databaseLink().statements().size() - before;
        // Measured and not written down, because a charge becomes a line in some documents and
        // part of the header in others.
        const qint64 wholeLines = remoteCount(road->remoteLines);
        // Keeps the loops below from passing with next to nothing to try.
        ASSERT_GE(statements, 7);

        for (const Fault fault : {Fault::Refused, Fault::ReplyLost, Fault::LinkDies}) {
            for (int number = 1; number <= statements; ++number) {
                SCOPED_TRACE(testing::Message()
                             << road->table << " fault " << int(fault) << " at " << number);
                prepare();
                crm.databaseLink().failStatement(number, fault);
                road->issue(troubled, {});
                // A refusal reaches the server with the link still up, so a document not marked as
                // sent must have left neither header nor lines.
                if (fault == Fault::Refused && !local(road->table).get("lcloud").logical()) {
                    EXPECT_EQ(remoteCount(road->remoteHeader) + remoteCount(road->remoteLines), 0);
                }
                crm.plugIn();

                EXPECT_NE(road->issue(edition, {}), "");
                // One header, all its lines, every line joined to a sealed header, and one
                // customer: a leftover from the failed call would raise one of these counts.
                EXPECT_THAT(
                    (std::array{remoteCount(road->remoteHeader), remoteCount(road->remoteLines),
                                remoteCount(QString("%1 JOIN %2 USING (%3) WHERE sello <> ''")
                                                .arg(road->remoteHeader, road->remoteLines, road->id)),
                                remoteCount("clientes WHERE numcliente = 'K-9'")}),
                    ElementsAre(1, wholeLines, wholeLines, 1));
            }
        }
    }
}

TEST_F(Issuing, AFailedRequestIsRepeatedUnderTheSameIdAndOverwritesNothing)
{
    for (const Road* road : {&invoice, &global, &alternative, &credit, &morvath, &charge}) {
        SCOPED_TRACE(road->table);
        startOver();
        crm.documents().replaceNextReply(""); // sealed, but the station does not learn it
        prompter.expect("petición de conexión con DROVIK.");
        EXPECT_EQ(road->issue(edition, {}), "");
        const QString request = lastRequest();

        EXPECT_NE(road->issue(edition, {}), "");
        // An equal request means an equal remote id: the document was sent again and not created
        // again.
        EXPECT_EQ(lastRequest(), request);
        const Values issued = local(road->table).row().values;
        // None of these is a usable answer. The second has its folio empty, the third has no known
        // names, and the last is a page whose style contains a colon just like a name:value pair.
        for (const char* reply :
             {"nonedata", "folio: ,pdf:x,", "a,b:c", "<p style=\"color:red\">Error, lo sentimos</p>"}) {
            crm.documents().replaceNextReply(reply);
            prompter.expect(road->fields == invoiceFields ? "petición de conexión. Por" : "con DROVIK. Por");
            EXPECT_EQ(road->issue(edition, {}), "") << reply;
            // A reply that cannot be used must not overwrite the folio and seals already stored.
            EXPECT_EQ(local(road->table).row().values, issued) << reply;
        }
        EXPECT_EQ(remoteCount(road->remoteHeader), 1);
        EXPECT_EQ(remoteCount(road->remoteLines), 1);
    }
    for (const Message& message : prompter.messages)
        EXPECT_FALSE(message.text.contains(crm.documents().token()));
}

TEST_F(Issuing, OtherDocumentsOfTheSameNumberAreLeftAlone)
{
    // The global invoice has the sale's number, customer, branch and total, and is not sealed yet.
    facturaElectronicaGlobal(edition);
    const Value older = local("newfac").get("ncloud");
    // Without its seal the global invoice looks like an interrupted attempt at the sale, which a
    // new call might take over.
    crm.run("UPDATE cot1 SET sello = NULL");
    // This copy differs only in the branch, 3 where the sale has 2.
    crm.run(
        "INSERT INTO cot1 (idtmp, ncliente, nsucursal, total) SELECT idtmp, ncliente, 3, total FROM cot1");

    facturaelectronica(edition);
    const Value first = local("cot1").get("ncloud");
    EXPECT_NE(first, older);

    // An edition that wants the sale invoiced anew must not lose the sealed invoice.
    local("cot1").set("lcloud", false);
    facturaelectronica(edition);
    // The global invoice, the copy for branch 3, the first sale invoice and the one issued anew.
    EXPECT_EQ(remoteCount("cot1"), 4);
    for (const Value& id : {older, first, local("cot1").get("ncloud")})
        EXPECT_EQ(remoteCount("datcot1 WHERE ncot1 = " + id.text()), 1);
}

TEST_F(Issuing, ChargesAndDiscountsGoIntoTheHeaderExceptOfAnAlternativeInvoice)
{
    // The tax is a tenth of the amount, so it shows which line a header value came from.
    const auto addLine = [&](const char* table, const char* grupo, int amount) {
        tables().insert(table, {{"numcot1", "000015"},
                                {"grupo", grupo},
                                {"totalprod", amount},
                                {"ivaprod", Decimal(amount) / 10},
                                {"descprod", "d'x"},
                                {"unidad", " KG"}});
    };
    addLine("datcot1", "ZZZZY-CARGO", 5);
    addLine("datcot1", "ZZZZY-CARGO", 10);
    addLine("datcot1", " ZZZZZ-DESCUENTO", -20);
    facturaelectronica(edition);
    // The header takes the last charge, 10, and not the sum of 15. The discount of -20 goes in
    // without its sign, and the leading space in its group is ignored.
    EXPECT_EQ(sent(crm.run("SELECT * FROM cot1")[0], "ncot1"),
              listed(datedSale + "vcargo=10;ivacarg=1;cargo=d'x;vdescto=20;ivadesc=2;abono=d'x"));
    EXPECT_EQ(remoteCount("datcot1"), 1);

    startOver();
    edition.lsatver = 3.2_dec;
    addLine("datcot2", "ZZZZY-CARGO", 5);
    facturaelectronicaAlternativa(edition, "Velspar");
    // Here the charge stays a line of its own, without a product key and with its unit trimmed.
    EXPECT_EQ(remoteCount("datcot1 WHERE claveprod IS NULL AND totalprod = 5 AND unidadapi = 'KG'"), 1);
}

TEST_F(Issuing, OnlyAGlobalInvoiceGoesWithoutLinesAndItsConceptNeedsOneForItsRate)
{
    local("newfac").set("lcongral", true);
    tables().insert("datnewf", {{"numcot1", "000015"}, {"grupo", "ZZZZY-CARGO"}, {"porciva", 0.08_dec}});
    facturaElectronicaGlobal(edition);
    const Rows lines = crm.run("SELECT * FROM datcot1");
    ASSERT_EQ(lines.size(), 1);
    // The rate is 16, from the product line, and not the 8 of the charge. The cost comes from the
    // header's costos.
    EXPECT_EQ(sent(lines[0], "ncot1"),
              listed(oneUnit + "descprod=Ventas del 'día';seriado=0;servicio=1;costo=61"));

    startOver();
    tables().runScript("DELETE FROM datcot1; DELETE FROM datcot2; DELETE FROM datnewf; DELETE FROM datncred");
    // With lcongral the global invoice needs a line to take the rate from, so it is refused like
    // the others.
    local("newfac").set("lcongral", true);
    prompter.expect("no tiene ninguna partida");
    for (const Road* road : {&invoice, &global, &alternative, &credit})
        EXPECT_EQ(road->issue(edition, {}), "");
    EXPECT_EQ(remoteCount("cot1") + remoteCount("notacred"), 0);

    local("newfac").set("lcongral", false);
    EXPECT_NE(facturaElectronicaGlobal(edition), "");
}

TEST_F(Issuing, ARefusalComesBeforeAnyRemoteWork)
{
    // Switches on SAT mode, in which the payment fields below are required.
    edition.lsatver = 3.2_dec;
    // Lengths count after trimming: " 123" has three characters. Without dash and space the first
    // RFC has 11 characters, and the second has 14.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"condicionp", " ", "la condición de venta"},
        {"metodop", "", "el Método de Pago"},
        {"numcta", " 123", "al menos 4"},
        {"formap", "", "la forma de pago"},
        {"lugarexp", "", "el lugar de expedición"},
        {"rfc", "ABC-123456 XY", "Cliente:Café O'Hara esta incorrecto"},
        {"rfc", "ABCD123456XYZ1", "de 12 a 13"},
    };
    for (const auto& [field, value, message] : cases) {
        local("cot1").set(field, value);
        prompter.expect(message);
        EXPECT_EQ(facturaelectronica(edition), "");
        // Restores the row, so that each round has a single wrong value.
        local("cot1").revert();
    }
    // "K-" is only the start of the key K-9. No customer may be found by it, and so there is no
    // RFC.
    local("notcargo").set("cvecliente", "K-");
    prompter.expect("El RFC que indico");
    EXPECT_EQ(CargoElectronico(edition), "");

    local("newfac").set("lcloud", true); // and no id
    EXPECT_EQ(facturaElectronicaGlobal(edition), "");
    crm.unplug();
    prompter.expect("problema de comunicacion con el DROVIK");
    EXPECT_EQ(facturaelectronica(edition), "");
    crm.plugIn();
    online.fendro().execute("UPDATE datdat SET validado = 0");
    EXPECT_EQ(facturaelectronica(edition), "");
    // Covers all the refusals above at once: none of them reached the database or the document
    // server.
    EXPECT_THAT(crm.databaseLink().statements(), IsEmpty());
    EXPECT_THAT(crm.documents().requests(), IsEmpty());

    online.fendro().execute("UPDATE datdat SET validado = 1");
    local("notacred").replace({{"rfc", "CORTO"}, {"numcta", ""}});
    EXPECT_NE(NotaElectronica(edition), "") << "a credit note's RFC is not checked";
}

TEST_F(Issuing, TheRemoteCustomerFollowsTheDocumentButLosesNothingToAMissingOne)
{
    const auto customer = [&] {
        return crm
            .run("SELECT empresa, rfc, calle, cp FROM clientes JOIN (SELECT ncliente FROM cot1) c "
                 "USING (ncliente)")[0]
            .values;
    };
    facturaelectronica(edition);
    // The RFC loses its dash and space. The postal code comes from the local customer, as the
    // document has none, while the street is the document's.
    EXPECT_THAT(customer(), ElementsAre("Café O'Hara", "COH010203AB4", "Roble 1", "37000"));
    CargoElectronico(edition);
    // A charge note takes the RFC and the street from the customer's record instead.
    EXPECT_THAT(customer(), ElementsAre("Café O'Hara", "HARA800101XY1", "Pino 2", "37000"));

    tables().execute("DELETE FROM clientes");
    NotaElectronicaMorvath(edition);
    // With no local customer there is only a name to send, and the remote RFC and address stay as
    // they were.
    EXPECT_THAT(customer(), ElementsAre("Hara y Cía.", "HARA800101XY1", "Pino 2", "37000"));
    local("notacred").revert();
    NotaElectronica(edition);
    // This issuer sends the RFC as it was typed, dash and space included.
    EXPECT_THAT(customer(), ElementsAre("Café O'Hara", "COH-010203 AB4", "Roble 1", "37000"));
}

TEST_F(Issuing, ACustomerWithAnAddressIsOfferedTheDocumentByMail)
{
    tables().execute("UPDATE clientes SET e_mail = 'hara@example.com'");
    prompter.expect("¿Desea enviar la factura", Answer::No);
    facturaelectronica(edition);
    // The preselected answer is No, so confirming without a choice sends no mail.
    EXPECT_EQ(prompter.messages.back().preferred, Answer::No);
    EXPECT_EQ(lastRequest(), "/tulmo/api.php?ikla90=1");

    prompter.expect("¿Desea enviar la factura", Answer::Yes);
    prompter.expect("La factura Nº A-0000001 se ha enviado por correo al Cliente Café O'Hara");
    facturaelectronica(edition);
    EXPECT_EQ(lastRequest(), "/tulmo/api.php?ikla90=1&liame8=1");

    edition.cfg_tipofac = "CFDI";
    prompter.expect("¿Desea enviar la nota de credito", Answer::Yes);
    prompter.expect("La nota de credito Nº NC-000001 se ha enviado");
    NotaElectronica(edition);
    // The reply says correo:0, so the message must not claim that the mail went out.
    crm.documents().replaceNextReply("folio:CA1,pdf:x,uuid:1,correo:0,");
    prompter.expect("¿Desea enviar la nota de cargo", Answer::Yes);
    prompter.expect("La nota de cargo fue enviada al servidor");
    CargoElectronico(edition);
}

TEST_F(Issuing, NumbersTakeTheirFormAndTheirImageStaysInItsFolder)
{
    edition.cfg_tipofac = "CFDI";
    facturaelectronica(edition);
    // Eight places are shared by series and digits: AB45 is padded to AB-000045, and A123456789
    // keeps its last seven digits. A series of nine letters leaves no room for digits, and without
    // a series the folio is taken as it is.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"AB", "AB45", "AB-000045"},
        {"A", "A123456789", "A-3456789"},
        {"", "123", "123"},
        {"ABCDEFGHI", "ABCDEFGHI1", "ABCDEFGHI-"},
        {"", "../a\\..\\b", "../a\\..\\b"},
    };
    for (const auto& [series, remote, number] : cases) {
        crm.run("UPDATE cot1 SET seriefac = ?, factura = ?", {series, remote});
        facturaelectronica(edition);
        EXPECT_EQ(local("cot1").get("factura"), number);
    }
    // Slashes and backslashes become underscores, so a folio with ".." in it cannot place its
    // image in another folder.
    EXPECT_TRUE(fileExists(imageFolder() + "/.._a_.._b.png"));

    for (const auto& [number, idtmp] : {std::pair{"N123", 123LL},
                                        {"NC123", 0},
                                        {"N-123456789", 3456789},
                                        {"987654321098765432", 7654321098765432}}) {
        // Reverting makes each round a new credit note, and the query below reads the newest.
        local("notacred").revert();
        local("notacred").set("ncred1", number);
        NotaElectronicaMorvath(edition);
        EXPECT_EQ(crm.run("SELECT idtmp FROM notacred ORDER BY nc DESC")[0]["idtmp"], idtmp);
    }
}

TEST_F(Issuing, InvoicesAloneHaveAnImageFolderOfTheirOwn)
{
    edition.cfg_tipofac = "CFDI";
    // A folder that cannot be used costs the image but not the invoice, and the image does not go
    // to the general folder instead.
    for (const Value& useless : {Value("C:"), Value(12345), Value("/no/existe/")}) {
        edition.data_cbbpath = useless;
        EXPECT_NE(facturaelectronica(edition), "");
    }
    EXPECT_THAT(images(), IsEmpty());

    const QTemporaryDir own;
    // A closing slash is accepted.
    edition.data_cbbpath = own.path() + '/';
    facturaelectronica(edition);
    CargoElectronico(edition);
    EXPECT_THAT(QDir(own.path()).entryList(QDir::Files), ElementsAre("A-0000001.png"));
    // The charge note keeps to the general folder, although data_cbbpath is set.
    EXPECT_THAT(images(), ElementsAre("CA-CA-000001.png"));
}

} // namespace
} // namespace dolvex
