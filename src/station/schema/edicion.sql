-- The tables of the product family's other editions, as far as the shared procedures work on them. A station
-- has no such container: the caller makes or opens one, and hands it in.
-- Numbers of documents and keys of customers and products are text here, and a line's tax rate is a fraction.

-- Stock ------------------------------------------------------------------------------------------------

-- A receipt of a product into a warehouse: a batch. Of what came in (entraron), restan is left and
-- utiliza is used. Goods that a customer brought back carry the sale and the return (numcot1, numdev, devno).
CREATE TABLE entradas (
    recno      INTEGER PRIMARY KEY,
    folio      INTEGER(10) NOT NULL DEFAULT 0,
    fecha      DATE NOT NULL DEFAULT '',
    almacen    CHAR(20) NOT NULL DEFAULT '',
    cveprod    CHAR(20) NOT NULL DEFAULT '',
    compra     CHAR(20) NOT NULL DEFAULT '',
    servicio   CHAR(20) NOT NULL DEFAULT '',
    serie      CHAR(40) NOT NULL DEFAULT '',
    entraron   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    restan     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    utiliza    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    costo      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    costoprom  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    numcot1    CHAR(20) NOT NULL DEFAULT '',
    numdev     CHAR(20) NOT NULL DEFAULT '',
    devno      CHAR(3) NOT NULL DEFAULT '',
    descrip    CHAR(250) NOT NULL DEFAULT '',
    codigo     CHAR(40) NOT NULL DEFAULT '',
    seriado    LOGICAL NOT NULL DEFAULT 0,
    grupo      CHAR(40) NOT NULL DEFAULT '',
    marca      CHAR(60) NOT NULL DEFAULT '',
    unidad     CHAR(20) NOT NULL DEFAULT '',
    puprod     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    porciva    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    pordesc    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    autor      CHAR(120) NOT NULL DEFAULT '',
    edicion    CHAR(40) NOT NULL DEFAULT '',
    anoedicion CHAR(10) NOT NULL DEFAULT ''
);
CREATE INDEX "entradas.PEPS" ON entradas (almacen, cveprod, fecha);
CREATE INDEX "entradas.entra10" ON entradas (numcot1);
CREATE INDEX entradas_producto ON entradas (trim(cveprod), trim(almacen));

-- An issue from one batch (folio). Of what went out (salieron), devueltos has come back.
CREATE TABLE salidas (
    recno     INTEGER PRIMARY KEY,
    folio     INTEGER(10) NOT NULL DEFAULT 0,
    almacen   CHAR(20) NOT NULL DEFAULT '',
    cveprod   CHAR(20) NOT NULL DEFAULT '',
    numcot1   CHAR(20) NOT NULL DEFAULT '',
    servicio  CHAR(20) NOT NULL DEFAULT '',
    serie     CHAR(40) NOT NULL DEFAULT '',
    costo     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    salieron  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    devueltos DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    numdev    CHAR(20) NOT NULL DEFAULT '',
    tipodev   CHAR(1) NOT NULL DEFAULT ''
);
CREATE INDEX salidas_producto ON salidas (trim(cveprod));

-- Sales and invoices -----------------------------------------------------------------------------------

CREATE TABLE clientes (
    recno      INTEGER PRIMARY KEY,
    cvecliente CHAR(20) NOT NULL DEFAULT '',
    rfc        CHAR(20) NOT NULL DEFAULT '',
    calle      CHAR(80) NOT NULL DEFAULT '',
    col        CHAR(60) NOT NULL DEFAULT '',
    ciudad     CHAR(60) NOT NULL DEFAULT '',
    estado     CHAR(40) NOT NULL DEFAULT '',
    tel1       CHAR(30) NOT NULL DEFAULT '',
    cp         CHAR(10) NOT NULL DEFAULT '',
    pais       CHAR(40) NOT NULL DEFAULT '',
    e_mail     CHAR(80) NOT NULL DEFAULT ''
);
CREATE INDEX "clientes.cliente1" ON clientes (cvecliente);

-- In every electronic document, ncloud is the id of its remote header and lcloud says that its lines are
-- there too.
CREATE TABLE cot1 (
    recno      INTEGER PRIMARY KEY,
    numcot1    CHAR(20) NOT NULL DEFAULT '',
    fechacot1  DATE NOT NULL DEFAULT '',
    subtotal   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    iva        DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    total      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    cvecliente CHAR(20) NOT NULL DEFAULT '',
    empresa    CHAR(120) NOT NULL DEFAULT '',
    nsucursal  INTEGER(10) NOT NULL DEFAULT 0,
    rfc        CHAR(20) NOT NULL DEFAULT '',
    calle      CHAR(80) NOT NULL DEFAULT '',
    col        CHAR(60) NOT NULL DEFAULT '',
    ciudad     CHAR(60) NOT NULL DEFAULT '',
    estado     CHAR(40) NOT NULL DEFAULT '',
    tel1       CHAR(30) NOT NULL DEFAULT '',
    condicionp CHAR(60) NOT NULL DEFAULT '',
    formap     CHAR(60) NOT NULL DEFAULT '',
    metodop    CHAR(60) NOT NULL DEFAULT '',
    numcta     CHAR(30) NOT NULL DEFAULT '',
    lugarexp   CHAR(120) NOT NULL DEFAULT '',
    lfea       LOGICAL NOT NULL DEFAULT 0,
    lcloud     LOGICAL NOT NULL DEFAULT 0,
    ncloud     INTEGER(10) NOT NULL DEFAULT 0,
    rutapdf    CHAR(250) NOT NULL DEFAULT '',
    feacado    TEXT NOT NULL DEFAULT '',
    sello      TEXT NOT NULL DEFAULT '',
    feaxml     TEXT NOT NULL DEFAULT '',
    feacert    CHAR(40) NOT NULL DEFAULT '',
    anno       CHAR(4) NOT NULL DEFAULT '',
    noaprob    CHAR(20) NOT NULL DEFAULT '',
    uuid       CHAR(36) NOT NULL DEFAULT '',
    timver     CHAR(5) NOT NULL DEFAULT '',
    timfecha   CHAR(20) NOT NULL DEFAULT '',
    timscfd    TEXT NOT NULL DEFAULT '',
    timcert    CHAR(40) NOT NULL DEFAULT '',
    timssat    TEXT NOT NULL DEFAULT '',
    timcadena  TEXT NOT NULL DEFAULT '',
    codebar    TEXT NOT NULL DEFAULT '',
    factura    CHAR(20) NOT NULL DEFAULT '',
    factweb    CHAR(20) NOT NULL DEFAULT '',
    facfecha   DATE NOT NULL DEFAULT '',
    hfactura   CHAR(8) NOT NULL DEFAULT '',
    faccancel  LOGICAL NOT NULL DEFAULT 0,
    notas      TEXT NOT NULL DEFAULT '',
    moneda     CHAR(40) NOT NULL DEFAULT '',
    tipocambio DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    numclien   CHAR(20) NOT NULL DEFAULT '',
    curp       CHAR(20) NOT NULL DEFAULT '',
    representa CHAR(120) NOT NULL DEFAULT '',
    sucursal   CHAR(60) NOT NULL DEFAULT '',
    saldo      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0
);
CREATE INDEX "cot1.cotserv1" ON cot1 (numcot1);

CREATE TABLE datcot1 (
    recno     INTEGER PRIMARY KEY,
    numcot1   CHAR(20) NOT NULL DEFAULT '',
    claveprod CHAR(20) NOT NULL DEFAULT '',
    codigo    CHAR(40) NOT NULL DEFAULT '',
    descprod  CHAR(250) NOT NULL DEFAULT '',
    grupo     CHAR(40) NOT NULL DEFAULT '',
    unidad    CHAR(20) NOT NULL DEFAULT '',
    seriado   LOGICAL NOT NULL DEFAULT 0,
    series    CHAR(250) NOT NULL DEFAULT '',
    cantprod  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    puprod    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    porciva   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    ivaprod   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    totalprod DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    costo     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    servicio  LOGICAL NOT NULL DEFAULT 0,
    descto    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    pordesc   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    autor     CHAR(120) NOT NULL DEFAULT '',
    edicion   CHAR(40) NOT NULL DEFAULT '',
    factura   CHAR(20) NOT NULL DEFAULT ''
);
CREATE INDEX "datcot1.datcota" ON datcot1 (numcot1);

-- The lines of a sale's alternative invoice.
CREATE TABLE datcot2 (
    recno     INTEGER PRIMARY KEY,
    numcot1   CHAR(20) NOT NULL DEFAULT '',
    claveprod CHAR(20) NOT NULL DEFAULT '',
    codigo    CHAR(40) NOT NULL DEFAULT '',
    descprod  CHAR(250) NOT NULL DEFAULT '',
    grupo     CHAR(40) NOT NULL DEFAULT '',
    unidad    CHAR(20) NOT NULL DEFAULT '',
    seriado   LOGICAL NOT NULL DEFAULT 0,
    series    CHAR(250) NOT NULL DEFAULT '',
    cantprod  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    puprod    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    porciva   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    ivaprod   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    totalprod DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    costo     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    servicio  LOGICAL NOT NULL DEFAULT 0
);
CREATE INDEX "datcot2.datcot2" ON datcot2 (numcot1);

-- A global invoice, of several sales. With lcongral it bills the one concept congral instead of its lines.
CREATE TABLE newfac (
    recno      INTEGER PRIMARY KEY,
    numcot1    CHAR(20) NOT NULL DEFAULT '',
    fechacot1  DATE NOT NULL DEFAULT '',
    subtotal   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    iva        DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    total      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    cvecliente CHAR(20) NOT NULL DEFAULT '',
    empresa    CHAR(120) NOT NULL DEFAULT '',
    nsucursal  INTEGER(10) NOT NULL DEFAULT 0,
    rfc        CHAR(20) NOT NULL DEFAULT '',
    calle      CHAR(80) NOT NULL DEFAULT '',
    col        CHAR(60) NOT NULL DEFAULT '',
    ciudad     CHAR(60) NOT NULL DEFAULT '',
    estado     CHAR(40) NOT NULL DEFAULT '',
    tel1       CHAR(30) NOT NULL DEFAULT '',
    condicionp CHAR(60) NOT NULL DEFAULT '',
    formap     CHAR(60) NOT NULL DEFAULT '',
    metodop    CHAR(60) NOT NULL DEFAULT '',
    numcta     CHAR(30) NOT NULL DEFAULT '',
    lugarexp   CHAR(120) NOT NULL DEFAULT '',
    lfea       LOGICAL NOT NULL DEFAULT 0,
    lcloud     LOGICAL NOT NULL DEFAULT 0,
    ncloud     INTEGER(10) NOT NULL DEFAULT 0,
    rutapdf    CHAR(250) NOT NULL DEFAULT '',
    feacado    TEXT NOT NULL DEFAULT '',
    sello      TEXT NOT NULL DEFAULT '',
    feaxml     TEXT NOT NULL DEFAULT '',
    feacert    CHAR(40) NOT NULL DEFAULT '',
    anno       CHAR(4) NOT NULL DEFAULT '',
    noaprob    CHAR(20) NOT NULL DEFAULT '',
    uuid       CHAR(36) NOT NULL DEFAULT '',
    timver     CHAR(5) NOT NULL DEFAULT '',
    timfecha   CHAR(20) NOT NULL DEFAULT '',
    timscfd    TEXT NOT NULL DEFAULT '',
    timcert    CHAR(40) NOT NULL DEFAULT '',
    timssat    TEXT NOT NULL DEFAULT '',
    timcadena  TEXT NOT NULL DEFAULT '',
    codebar    TEXT NOT NULL DEFAULT '',
    factura    CHAR(20) NOT NULL DEFAULT '',
    factweb    CHAR(20) NOT NULL DEFAULT '',
    facfecha   DATE NOT NULL DEFAULT '',
    hfactura   CHAR(8) NOT NULL DEFAULT '',
    faccancel  LOGICAL NOT NULL DEFAULT 0,
    lcongral   LOGICAL NOT NULL DEFAULT 0,
    congral    CHAR(250) NOT NULL DEFAULT '',
    costos     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0
);

CREATE TABLE datnewf (
    recno     INTEGER PRIMARY KEY,
    numcot1   CHAR(20) NOT NULL DEFAULT '',
    claveprod CHAR(20) NOT NULL DEFAULT '',
    codigo    CHAR(40) NOT NULL DEFAULT '',
    descprod  CHAR(250) NOT NULL DEFAULT '',
    grupo     CHAR(40) NOT NULL DEFAULT '',
    unidad    CHAR(20) NOT NULL DEFAULT '',
    seriado   LOGICAL NOT NULL DEFAULT 0,
    series    CHAR(250) NOT NULL DEFAULT '',
    cantprod  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    puprod    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    porciva   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    ivaprod   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    totalprod DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    costo     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    servicio  LOGICAL NOT NULL DEFAULT 0,
    descto    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    pordesc   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    autor     CHAR(120) NOT NULL DEFAULT '',
    edicion   CHAR(40) NOT NULL DEFAULT ''
);
CREATE INDEX "datnewf.NUMCOT1" ON datnewf (numcot1);

-- Purchases, receivables and payables ------------------------------------------------------------------

CREATE TABLE compras (
    recno     INTEGER PRIMARY KEY,
    numcompra CHAR(20) NOT NULL DEFAULT '',
    saldo     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0
);
CREATE INDEX "compras.compras1" ON compras (numcompra);

CREATE TABLE datcomp1 (
    recno     INTEGER PRIMARY KEY,
    numcompra CHAR(20) NOT NULL DEFAULT ''
);

-- What customers owe, and what is owed to suppliers. A negative amount is a credit.
CREATE TABLE cxc (
    recno      INTEGER PRIMARY KEY,
    cvecliente CHAR(20) NOT NULL DEFAULT '',
    cliente    CHAR(120) NOT NULL DEFAULT '',
    numcot1    CHAR(20) NOT NULL DEFAULT '',
    factura    CHAR(20) NOT NULL DEFAULT '',
    docno      CHAR(3) NOT NULL DEFAULT '',
    tipodoc    CHAR(20) NOT NULL DEFAULT '',
    importe    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    liquidado  LOGICAL NOT NULL DEFAULT 0,
    fechaliq   DATE NOT NULL DEFAULT '',
    referencia CHAR(60) NOT NULL DEFAULT ''
);
CREATE INDEX "cxc.WIZARD_3" ON cxc (cvecliente);

CREATE TABLE cxp (
    recno      INTEGER PRIMARY KEY,
    cveprov    CHAR(20) NOT NULL DEFAULT '',
    proveedor  CHAR(120) NOT NULL DEFAULT '',
    numcompra  CHAR(20) NOT NULL DEFAULT '',
    factura    CHAR(20) NOT NULL DEFAULT '',
    docno      CHAR(3) NOT NULL DEFAULT '',
    tipodoc    CHAR(20) NOT NULL DEFAULT '',
    importe    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    liquidado  LOGICAL NOT NULL DEFAULT 0,
    fechaliq   DATE NOT NULL DEFAULT '',
    referencia CHAR(60) NOT NULL DEFAULT ''
);
CREATE INDEX "cxp.cxp4" ON cxp (cveprov);

-- Notes and stamps -------------------------------------------------------------------------------------

-- A credit note. Those of Morvath have no lines, and use the fields from ncred1 on.
CREATE TABLE notacred (
    recno      INTEGER PRIMARY KEY,
    nc         CHAR(20) NOT NULL DEFAULT '',
    fnc        DATE NOT NULL DEFAULT '',
    hnc        CHAR(8) NOT NULL DEFAULT '',
    factura    CHAR(20) NOT NULL DEFAULT '',
    numcot1    CHAR(20) NOT NULL DEFAULT '',
    ncot1      INTEGER(10) NOT NULL DEFAULT 0,
    numdev     CHAR(20) NOT NULL DEFAULT '',
    devno      CHAR(3) NOT NULL DEFAULT '',
    numclien   CHAR(20) NOT NULL DEFAULT '',
    curp       CHAR(20) NOT NULL DEFAULT '',
    representa CHAR(120) NOT NULL DEFAULT '',
    sucursal   CHAR(60) NOT NULL DEFAULT '',
    subtotal   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    iva        DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    total      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    cvecliente CHAR(20) NOT NULL DEFAULT '',
    empresa    CHAR(120) NOT NULL DEFAULT '',
    nsucursal  INTEGER(10) NOT NULL DEFAULT 0,
    rfc        CHAR(20) NOT NULL DEFAULT '',
    calle      CHAR(80) NOT NULL DEFAULT '',
    col        CHAR(60) NOT NULL DEFAULT '',
    ciudad     CHAR(60) NOT NULL DEFAULT '',
    estado     CHAR(40) NOT NULL DEFAULT '',
    tel1       CHAR(30) NOT NULL DEFAULT '',
    condicionp CHAR(60) NOT NULL DEFAULT '',
    formap     CHAR(60) NOT NULL DEFAULT '',
    metodop    CHAR(60) NOT NULL DEFAULT '',
    numcta     CHAR(30) NOT NULL DEFAULT '',
    lugarexp   CHAR(120) NOT NULL DEFAULT '',
    lfea       LOGICAL NOT NULL DEFAULT 0,
    lcloud     LOGICAL NOT NULL DEFAULT 0,
    ncloud     INTEGER(10) NOT NULL DEFAULT 0,
    rutapdf    CHAR(250) NOT NULL DEFAULT '',
    feacado    TEXT NOT NULL DEFAULT '',
    sello      TEXT NOT NULL DEFAULT '',
    feaxml     TEXT NOT NULL DEFAULT '',
    feacert    CHAR(40) NOT NULL DEFAULT '',
    anno       CHAR(4) NOT NULL DEFAULT '',
    noaprob    CHAR(20) NOT NULL DEFAULT '',
    uuid       CHAR(36) NOT NULL DEFAULT '',
    timver     CHAR(5) NOT NULL DEFAULT '',
    timfecha   CHAR(20) NOT NULL DEFAULT '',
    timscfd    TEXT NOT NULL DEFAULT '',
    timcert    CHAR(40) NOT NULL DEFAULT '',
    timssat    TEXT NOT NULL DEFAULT '',
    timcadena  TEXT NOT NULL DEFAULT '',
    codebar    TEXT NOT NULL DEFAULT '',
    notacred   CHAR(20) NOT NULL DEFAULT '',
    notweb     CHAR(20) NOT NULL DEFAULT '',
    fnotacred  DATE NOT NULL DEFAULT '',
    hnotacred  CHAR(8) NOT NULL DEFAULT '',
    nccancel   LOGICAL NOT NULL DEFAULT 0,
    ncred1     CHAR(20) NOT NULL DEFAULT '',
    cliente    CHAR(120) NOT NULL DEFAULT '',
    concepto   CHAR(250) NOT NULL DEFAULT '',
    porciva    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    importe    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    moneda     CHAR(40) NOT NULL DEFAULT '',
    tipocam    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0
);
CREATE INDEX "notacred.nc" ON notacred (nc);

CREATE TABLE datncred (
    recno      INTEGER PRIMARY KEY,
    nc         CHAR(20) NOT NULL DEFAULT '',
    claveprod  CHAR(20) NOT NULL DEFAULT '',
    codigo     CHAR(40) NOT NULL DEFAULT '',
    descprod   CHAR(250) NOT NULL DEFAULT '',
    grupo      CHAR(40) NOT NULL DEFAULT '',
    unidad     CHAR(20) NOT NULL DEFAULT '',
    seriado    LOGICAL NOT NULL DEFAULT 0,
    series     CHAR(250) NOT NULL DEFAULT '',
    cantprod   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    puprod     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    porciva    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    ivaprod    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    totalprod  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    costo      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    marca      CHAR(60) NOT NULL DEFAULT '',
    costoprom  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    pordesc    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    autor      CHAR(120) NOT NULL DEFAULT '',
    edicion    CHAR(40) NOT NULL DEFAULT '',
    anoedicion CHAR(10) NOT NULL DEFAULT ''
);
CREATE INDEX "datncred.nc" ON datncred (nc);

-- A charge note.
CREATE TABLE notcargo (
    recno      INTEGER PRIMARY KEY,
    numcargo   CHAR(20) NOT NULL DEFAULT '',
    factura    CHAR(20) NOT NULL DEFAULT '',
    concepto   CHAR(250) NOT NULL DEFAULT '',
    subtotal   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    porciva    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    iva        DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    importe    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    moneda     CHAR(40) NOT NULL DEFAULT '',
    tipocam    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0,
    cvecliente CHAR(20) NOT NULL DEFAULT '',
    empresa    CHAR(120) NOT NULL DEFAULT '',
    nsucursal  INTEGER(10) NOT NULL DEFAULT 0,
    condicionp CHAR(60) NOT NULL DEFAULT '',
    formap     CHAR(60) NOT NULL DEFAULT '',
    metodop    CHAR(60) NOT NULL DEFAULT '',
    numcta     CHAR(30) NOT NULL DEFAULT '',
    lugarexp   CHAR(120) NOT NULL DEFAULT '',
    lfea       LOGICAL NOT NULL DEFAULT 0,
    lcloud     LOGICAL NOT NULL DEFAULT 0,
    ncloud     INTEGER(10) NOT NULL DEFAULT 0,
    rutapdf    CHAR(250) NOT NULL DEFAULT '',
    feacado    TEXT NOT NULL DEFAULT '',
    sello      TEXT NOT NULL DEFAULT '',
    feaxml     TEXT NOT NULL DEFAULT '',
    feacert    CHAR(40) NOT NULL DEFAULT '',
    anno       CHAR(4) NOT NULL DEFAULT '',
    noaprob    CHAR(20) NOT NULL DEFAULT '',
    uuid       CHAR(36) NOT NULL DEFAULT '',
    timver     CHAR(5) NOT NULL DEFAULT '',
    timfecha   CHAR(20) NOT NULL DEFAULT '',
    timscfd    TEXT NOT NULL DEFAULT '',
    timcert    CHAR(40) NOT NULL DEFAULT '',
    timssat    TEXT NOT NULL DEFAULT '',
    timcadena  TEXT NOT NULL DEFAULT '',
    notacargo  CHAR(20) NOT NULL DEFAULT '',
    cargoweb   CHAR(20) NOT NULL DEFAULT '',
    fnotacar   DATE NOT NULL DEFAULT '',
    hnotacar   CHAR(8) NOT NULL DEFAULT '',
    notcancel  LOGICAL NOT NULL DEFAULT 0
);

-- The company's stamp balance: one row.
CREATE TABLE timbres (
    recno      INTEGER PRIMARY KEY,
    comprados  INTEGER(10) NOT NULL DEFAULT 0,
    usados     INTEGER(10) NOT NULL DEFAULT 0,
    pendientes INTEGER(10) NOT NULL DEFAULT 0,
    test       INTEGER(10) NOT NULL DEFAULT 0
);
