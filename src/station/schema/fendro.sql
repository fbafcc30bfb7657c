-- The container `fendro`: sales, the catalogues of the web CRM, and the station's own records.
-- Types, tags and the "caption | comment" behind a field: see platform/tables/table_definition.h.
-- A CHAR(1) flag holds '0' or '1', as in the web CRM; LOGICAL fields are the station's own.

-- Sales ------------------------------------------------------------------------------------------------

-- A sale is open, then its split may be accepted (lcerrar), then it is closed (lcerrada), then uploaded (lcloud).
CREATE TABLE cot1 (
    recno     INTEGER PRIMARY KEY,
    numcot1   INTEGER(14) NOT NULL DEFAULT 0,                        -- Nº de Referencia | Número local de la venta
    ncot1     INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de Control | Número que le dio el CRM; 0 antes de subirla
    fcot1     DATE NOT NULL DEFAULT '',                              -- Fecha
    hcotiza   CHAR(8) NOT NULL DEFAULT '',                           -- Hora
    nrh       INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de empleado
    srh       CHAR(60) NOT NULL DEFAULT '',                          -- Atiende
    nsucursal INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de sucursal
    nturno    INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de turno
    turno     CHAR(40) NOT NULL DEFAULT '',                          -- Turno
    ncliente  INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de cliente | 1 es el público en general
    numclien  CHAR(20) NOT NULL DEFAULT '',                          -- Clave del cliente
    empresa   CHAR(120) NOT NULL DEFAULT '',                         -- Cliente
    subtotal  DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Subtotal | Sin IVA
    iva       DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- IVA
    total     DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Total
    suntuario DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Impuesto adicional
    pago      DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Pago | Efectivo recibido
    cambio    DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Cambio
    nmoneda   INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de moneda | 0 mientras no se fija
    desc_mb   CHAR(40) NOT NULL DEFAULT '',                          -- Moneda base
    desc_m    CHAR(40) NOT NULL DEFAULT '',                          -- Moneda
    valor_mb  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Valor de la moneda base
    valor_mc  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Tipo de cambio
    lcon_m    CHAR(1) NOT NULL DEFAULT '',                           -- En otra moneda
    nseg      INTEGER(10) NOT NULL DEFAULT 0,
    pedcancel CHAR(1) NOT NULL DEFAULT '',                           -- Pedido cancelado
    remcancel CHAR(1) NOT NULL DEFAULT '',                           -- Remisión cancelada
    faccancel CHAR(1) NOT NULL DEFAULT '',                           -- Factura cancelada
    notas     TEXT NOT NULL DEFAULT '',                              -- Notas
    lscredito LOGICAL NOT NULL DEFAULT 0,                            -- A crédito
    lcerrar   LOGICAL NOT NULL DEFAULT 0,                            -- Formas de pago aceptadas
    lcerrada  LOGICAL NOT NULL DEFAULT 0,                            -- Cerrada
    lcloud    LOGICAL NOT NULL DEFAULT 0,                            -- Subida al CRM
    remision  CHAR(6) NOT NULL DEFAULT '',                           -- Nº de remisión
    remno     CHAR(3) NOT NULL DEFAULT '',
    fremision DATE NOT NULL DEFAULT '',                              -- Fecha de remisión
    fecremno  DATE NOT NULL DEFAULT '',
    numpedido CHAR(6) NOT NULL DEFAULT '',                           -- Nº de pedido
    pedfecha  DATE NOT NULL DEFAULT '',                              -- Fecha del pedido
    lcalciva  LOGICAL NOT NULL DEFAULT 0,                            -- Calcula IVA
    factura   CHAR(20) NOT NULL DEFAULT '',                          -- Nº de factura
    cargo     DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Cargos
    descuento DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Descuentos
    costos    DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Costos
    utilbruta DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Utilidad bruta
    porccom   DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % de comisión
    comision  DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Comisión
    utilidad  DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0  -- Utilidad
);
CREATE INDEX "cot1.numcot1" ON cot1 (numcot1);
CREATE INDEX "cot1.cotserv1" ON cot1 (numcot1);
CREATE INDEX "cot1.cotserv2" ON cot1 (recno);
CREATE INDEX "cot1.COTSERV3" ON cot1 (fcot1);
CREATE INDEX "cot1.ncot1" ON cot1 (ncot1);
CREATE INDEX "cot1.cotserv6" ON cot1 (numpedido);
CREATE INDEX "cot1.cotserv7" ON cot1 (remision);
CREATE INDEX pending_sales ON cot1 (numcot1) WHERE lcerrada AND NOT lcloud;

-- The lines. Prices and totals keep their full precision, and include tax unless lsiniva says otherwise.
CREATE TABLE datcot1 (
    recno       INTEGER PRIMARY KEY,
    numcot1     INTEGER(14) NOT NULL DEFAULT 0,                        -- Nº de Referencia
    ncot1       INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de Control
    claveprod   INTEGER(10) NOT NULL DEFAULT 0,                        -- Código
    cantprod    DECIMAL_TEXT(12,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Cantidad
    descprod    CHAR(120) NOT NULL DEFAULT '',                         -- Descripción
    codigo      CHAR(40) NOT NULL DEFAULT '',                          -- Nº de Parte
    ngrupo      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de grupo
    nmarca      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de marca
    grupo       CHAR(60) DEFAULT '',                                   -- Grupo
    marca       CHAR(60) DEFAULT '',                                   -- Marca
    unidad      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de unidad
    seriado     CHAR(1) NOT NULL DEFAULT '',                           -- Seriado
    servicio    CHAR(1) NOT NULL DEFAULT '',                           -- Servicio
    llote       CHAR(1) NOT NULL DEFAULT '',                           -- Por lote
    series      CHAR(250) NOT NULL DEFAULT '',                         -- Series
    lote        CHAR(40) NOT NULL DEFAULT '',                          -- Lote
    costo       DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Costo | Unitario, en la moneda de la venta
    costotmp    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Costo de la partida
    costoprom   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Costo promedio
    costoptmp   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Costo promedio de la partida
    entregados  DECIMAL_TEXT(12,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Entregados
    pendientes  DECIMAL_TEXT(12,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Pendientes
    porciva     DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % IVA
    precpublico DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio | Unitario, con IVA
    porcdesc    DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % Desc
    descto      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Descuento
    porccargo   DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % Cargo
    cargo       DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Cargo
    totalprod   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Total | Con IVA, cargo y descuento
    ivaprod     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- IVA | El que contiene el total
    oferta      LOGICAL NOT NULL DEFAULT 0,                            -- En oferta
    lsiniva     LOGICAL NOT NULL DEFAULT 0,                            -- Importes sin IVA | Así los guarda la forma de venta anterior
    suntuario   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Impuesto adicional
    aentregar   DECIMAL_TEXT(12,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Por entregar
    existencia  DECIMAL_TEXT(12,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Existencia
    factura     CHAR(20) NOT NULL DEFAULT '',                          -- Nº de factura
    puprod      DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0  -- Precio sin IVA
);
CREATE INDEX "datcot1.numcot1" ON datcot1 (numcot1);
CREATE INDEX "datcot1.datcot1" ON datcot1 (numcot1);
CREATE INDEX "datcot1.ndatcot" ON datcot1 (recno);

-- How a sale's total is split over the payment forms.
CREATE TABLE frm_pgo2 (
    recno   INTEGER PRIMARY KEY,
    numcot1 INTEGER(14) NOT NULL DEFAULT 0,                       -- Nº de Referencia
    nfp     INTEGER(10) NOT NULL DEFAULT 0,                       -- Nº de forma de pago
    formas  CHAR(40) NOT NULL DEFAULT '',                         -- Forma de pago
    importe DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0 -- Importe
);
CREATE INDEX "frm_pgo2.numcot1" ON frm_pgo2 (numcot1);

-- The payment rows of a closed sale.
CREATE TABLE cxc (
    recno     INTEGER PRIMARY KEY,
    numcot1   INTEGER(14) NOT NULL DEFAULT 0,                        -- Nº de Referencia
    ncot1     INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de Control
    ndoc      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de documento | 1, 2, ... dentro de la venta
    fcxc      DATE NOT NULL DEFAULT '',                              -- Fecha
    fvence    DATE NOT NULL DEFAULT '',                              -- Vencimiento
    fliquida  DATE NOT NULL DEFAULT '',                              -- Fecha de liquidación
    importe   DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Importe
    lliquida  CHAR(1) NOT NULL DEFAULT '',                           -- Liquidado
    nsuc      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de sucursal
    nrh       INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de empleado
    doc       INTEGER(10) NOT NULL DEFAULT 0,
    formapago INTEGER(10) NOT NULL DEFAULT 0                         -- Nº de forma de pago
);
CREATE INDEX "cxc.numcot1" ON cxc (numcot1, ndoc);

-- Catalogues, filled from the web CRM by field name ------------------------------------------------------

CREATE TABLE productos (
    recno     INTEGER PRIMARY KEY,
    nprod     INTEGER(10) NOT NULL DEFAULT 0,                        -- Código
    descrip   CHAR(120) NOT NULL DEFAULT '',                         -- Descripción
    numparte  CHAR(40) NOT NULL DEFAULT '',                          -- Nº de Parte
    codbarras CHAR(40) NOT NULL DEFAULT '',                          -- Código de barras
    sustancia CHAR(80) NOT NULL DEFAULT '',                          -- Sustancia Activa
    ngrupo    INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de grupo
    grupo     CHAR(60) NOT NULL DEFAULT '',                          -- Grupo
    nmarca    INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de marca
    marca     CHAR(60) NOT NULL DEFAULT '',                          -- Marca
    nunidad   INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de unidad
    nmoneda   INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de moneda
    porciva   DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % IVA
    costo     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Costo
    costoprom DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Costo promedio
    servicio  INTEGER(1) NOT NULL DEFAULT 0,                         -- Servicio
    seriado   INTEGER(1) NOT NULL DEFAULT 0,                         -- Seriado
    llote     CHAR(1) NOT NULL DEFAULT '',                           -- Por lote
    lvigente  INTEGER(1) NOT NULL DEFAULT 0,                         -- Vigente
    publico   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio 1 | Sin IVA, en la moneda del producto
    publico2  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio 2 | Sin IVA, en la moneda del producto
    publico3  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio 3 | Sin IVA, en la moneda del producto
    publico4  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio 4 | Sin IVA, en la moneda del producto
    publico5  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio 5 | Sin IVA, en la moneda del producto
    publico6  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio de oferta | Sin IVA, en la moneda del producto
    credito   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio a crédito | Sin IVA, en la moneda del producto
    lactivo1  CHAR(1) NOT NULL DEFAULT '',                           -- Precio 1 activo
    lactivo2  CHAR(1) NOT NULL DEFAULT '',                           -- Precio 2 activo
    lactivo3  CHAR(1) NOT NULL DEFAULT '',                           -- Precio 3 activo
    lactivo4  CHAR(1) NOT NULL DEFAULT '',                           -- Precio 4 activo
    lactivo5  CHAR(1) NOT NULL DEFAULT '',                           -- Precio 5 activo
    lactivo6  CHAR(1) NOT NULL DEFAULT '',                           -- Precio de oferta activo
    lactivo7  CHAR(1) NOT NULL DEFAULT '',                           -- Precio a crédito activo
    p6fini    DATE NOT NULL DEFAULT '',                              -- Inicio de la oferta
    p6ffin    DATE NOT NULL DEFAULT ''                               -- Fin de la oferta
);
CREATE INDEX "productos.prods1" ON productos (nprod);
CREATE INDEX "productos.prods10" ON productos (codbarras);
CREATE INDEX "productos.prods11" ON productos (numparte);

CREATE TABLE clientes (
    recno      INTEGER PRIMARY KEY,
    ncliente   INTEGER(10) NOT NULL DEFAULT 0, -- Nº de cliente
    numcliente CHAR(20) NOT NULL DEFAULT '',   -- Clave
    empresa    CHAR(120) NOT NULL DEFAULT '',  -- Empresa
    rfc        CHAR(15) NOT NULL DEFAULT '',   -- RFC
    calle      CHAR(80) NOT NULL DEFAULT '',   -- Calle
    col        CHAR(60) NOT NULL DEFAULT '',   -- Colonia
    cp         CHAR(10) NOT NULL DEFAULT '',   -- Código postal
    ciudad     CHAR(60) NOT NULL DEFAULT '',   -- Ciudad
    estado     CHAR(40) NOT NULL DEFAULT '',   -- Estado
    pais       CHAR(40) NOT NULL DEFAULT '',   -- País
    tel1       CHAR(30) NOT NULL DEFAULT '',   -- Teléfono
    e_mail     CHAR(80) NOT NULL DEFAULT '',   -- Correo electrónico
    tipoprecio CHAR(1) NOT NULL DEFAULT '',    -- Lista de precios | De 1 a 7
    lrestringe INTEGER(1) NOT NULL DEFAULT 0   -- Ventas restringidas
);
CREATE INDEX "clientes.cliente1" ON clientes (ncliente);
CREATE INDEX "clientes.cliente2" ON clientes (numcliente);

CREATE TABLE tcambio (
    recno   INTEGER PRIMARY KEY,
    nmoneda INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de moneda
    moneda  CHAR(10) NOT NULL DEFAULT '',                          -- Clave
    valor_m DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Tipo de cambio
    desc_m  CHAR(40) NOT NULL DEFAULT '',                          -- Moneda
    simbolo CHAR(5) NOT NULL DEFAULT '',                           -- Símbolo
    lmn     CHAR(1) NOT NULL DEFAULT ''                            -- Moneda nacional
);
CREATE INDEX "tcambio.nmoneda" ON tcambio (nmoneda);

CREATE TABLE config (
    recno   INTEGER PRIMARY KEY,
    id      INTEGER(10) NOT NULL DEFAULT 0,
    monedau CHAR(1) NOT NULL DEFAULT '',    -- Moneda única
    monedab INTEGER(10) NOT NULL DEFAULT 0, -- Moneda base
    ppref   INTEGER(10) NOT NULL DEFAULT 0  -- Lista de precios preferida
);

CREATE TABLE sucursal (
    recno     INTEGER PRIMARY KEY,
    nsucursal INTEGER(10) NOT NULL DEFAULT 0,                      -- Nº de sucursal
    sucursal  CHAR(60) NOT NULL DEFAULT '',                        -- Sucursal
    calle     CHAR(80) NOT NULL DEFAULT '',                        -- Calle
    col       CHAR(60) NOT NULL DEFAULT '',                        -- Colonia
    cp        CHAR(10) NOT NULL DEFAULT '',                        -- Código postal
    ciudad    CHAR(60) NOT NULL DEFAULT '',                        -- Ciudad
    estado    CHAR(40) NOT NULL DEFAULT '',                        -- Estado
    tel1      CHAR(30) NOT NULL DEFAULT '',                        -- Teléfono
    imp1xsuc  DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0 -- % IVA | Si es mayor que 0, sustituye al del producto
);
CREATE INDEX "sucursal.Nsucursal" ON sucursal (nsucursal);

CREATE TABLE empresas (
    recno    INTEGER PRIMARY KEY,
    nempresa INTEGER(10) NOT NULL DEFAULT 0, -- Nº de empresa
    empresa  CHAR(120) NOT NULL DEFAULT '',  -- Empresa
    rfc      CHAR(15) NOT NULL DEFAULT '',   -- RFC
    calle    CHAR(80) NOT NULL DEFAULT '',   -- Calle
    col      CHAR(60) NOT NULL DEFAULT '',   -- Colonia
    cp       CHAR(10) NOT NULL DEFAULT '',   -- Código postal
    ciudad   CHAR(60) NOT NULL DEFAULT '',   -- Ciudad
    estado   CHAR(40) NOT NULL DEFAULT '',   -- Estado
    tel1     CHAR(30) NOT NULL DEFAULT ''    -- Teléfono
);

CREATE TABLE perfiles (
    recno    INTEGER PRIMARY KEY,
    nperfil  INTEGER(10) NOT NULL DEFAULT 0, -- Nº de perfil
    perfil   CHAR(40) NOT NULL DEFAULT '',   -- Perfil
    nivelacc INTEGER(2) NOT NULL DEFAULT 0,  -- Nivel de acceso | 1 es el más alto
    cotiza   INTEGER(1) NOT NULL DEFAULT 0,  -- Puede vender
    precios  INTEGER(1) NOT NULL DEFAULT 0,  -- Puede cambiar precios
    v_ajust  INTEGER(1) NOT NULL DEFAULT 0   -- Puede cambiar descuentos y cargos
);
CREATE INDEX "perfiles.nperfil" ON perfiles (nperfil);

CREATE TABLE forms_pago (
    recno     INTEGER PRIMARY KEY,
    nfp       INTEGER(10) NOT NULL DEFAULT 0, -- Nº de forma de pago
    form_pago CHAR(40) NOT NULL DEFAULT ''    -- Forma de pago
);

CREATE TABLE ccar_aux (
    recno    INTEGER PRIMARY KEY,
    id       INTEGER(10) NOT NULL DEFAULT 0, -- Nº de concepto
    concepto CHAR(60) NOT NULL DEFAULT ''    -- Concepto de cargo
);

CREATE TABLE cab_aux (
    recno    INTEGER PRIMARY KEY,
    id       INTEGER(10) NOT NULL DEFAULT 0, -- Nº de concepto
    concepto CHAR(60) NOT NULL DEFAULT ''    -- Concepto de abono
);

CREATE TABLE unidades (
    recno   INTEGER PRIMARY KEY,
    nunidad INTEGER(10) NOT NULL DEFAULT 0, -- Nº de unidad
    unidad  CHAR(20) NOT NULL DEFAULT ''    -- Unidad
);

CREATE TABLE bancos (
    recno  INTEGER PRIMARY KEY,
    nbanco INTEGER(10) NOT NULL DEFAULT 0, -- Nº de banco
    banco  CHAR(60) NOT NULL DEFAULT ''    -- Banco
);

CREATE TABLE bancuenta (
    recno   INTEGER PRIMARY KEY,
    ncuenta INTEGER(10) NOT NULL DEFAULT 0, -- Nº de cuenta
    nbanco  INTEGER(10) NOT NULL DEFAULT 0, -- Nº de banco
    cuenta  CHAR(30) NOT NULL DEFAULT ''    -- Cuenta
);

-- The reports made with the query wizard.
CREATE TABLE repos (
    recno   INTEGER PRIMARY KEY,
    descri  CHAR(80) NOT NULL DEFAULT '', -- Descripción
    tipo    CHAR(20) NOT NULL DEFAULT '', -- Tabla
    reporte CHAR(60) NOT NULL DEFAULT ''  -- Reporte | Nombre de la definición, sin extensión
);

-- The tags that the query wizard offers for sorting a report.
CREATE TABLE indices (
    recno   INTEGER PRIMARY KEY,
    tabla   CHAR(20) NOT NULL DEFAULT '', -- Tabla
    indice  CHAR(20) NOT NULL DEFAULT '', -- Índice
    descrip CHAR(60) NOT NULL DEFAULT ''  -- Descripción
);

CREATE TABLE turnos (
    recno  INTEGER PRIMARY KEY,
    nturno INTEGER(10) NOT NULL DEFAULT 0, -- Nº de turno
    turno  CHAR(40) NOT NULL DEFAULT ''    -- Turno
);
CREATE INDEX "turnos.turno" ON turnos (turno);

-- Copies of the web CRM's rows, kept while a document is printed ------------------------------------------

CREATE TABLE cot_aux (
    recno          INTEGER PRIMARY KEY,
    ncot1          INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de Control
    nsucursal      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de sucursal
    ncliente       INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de cliente
    ndirclient     INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de domicilio fiscal
    fcot1          DATE NOT NULL DEFAULT '',                              -- Fecha
    hcotiza        CHAR(8) NOT NULL DEFAULT '',                           -- Hora
    srh            CHAR(60) NOT NULL DEFAULT '',                          -- Atiende
    remision       CHAR(20) NOT NULL DEFAULT '',                          -- Nº de remisión
    factura        CHAR(20) NOT NULL DEFAULT '',                          -- Nº de factura
    seriefac       CHAR(10) NOT NULL DEFAULT '',                          -- Serie
    ffactura       DATE NOT NULL DEFAULT '',                              -- Fecha de la factura
    hfactura       CHAR(8) NOT NULL DEFAULT '',                           -- Hora de la factura
    remcancel      CHAR(1) NOT NULL DEFAULT '',                           -- Remisión cancelada
    faccancel      CHAR(1) NOT NULL DEFAULT '',                           -- Factura cancelada
    cargo          CHAR(120) NOT NULL DEFAULT '',                         -- Concepto del cargo
    vcargo         DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Cargo
    ivacarg        DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- IVA del cargo
    abono          CHAR(120) NOT NULL DEFAULT '',                         -- Concepto del descuento
    vdescto        DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Descuento
    ivadesc        DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- IVA del descuento
    notas          TEXT NOT NULL DEFAULT '',                              -- Notas
    subtotal       DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Subtotal
    iva            DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- IVA
    total          DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Total
    letra          CHAR(250) NOT NULL DEFAULT '',                         -- Total con letra | Lo escribe la estación
    moneda         CHAR(3) NOT NULL DEFAULT '',                           -- Clave de la moneda
    desc_m         CHAR(40) NOT NULL DEFAULT '',                          -- Moneda
    valor_mc       DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Tipo de cambio
    condicion      CHAR(60) NOT NULL DEFAULT '',                          -- Condiciones de pago
    formapago      CHAR(60) NOT NULL DEFAULT '',                          -- Forma de pago
    metodopago     CHAR(60) NOT NULL DEFAULT '',                          -- Método de pago
    lugarexp       CHAR(120) NOT NULL DEFAULT '',                         -- Lugar de expedición
    feacert        CHAR(40) NOT NULL DEFAULT '',                          -- Certificado del emisor
    sello          TEXT NOT NULL DEFAULT '',                              -- Sello digital
    uuid           CHAR(36) NOT NULL DEFAULT '',                          -- Folio fiscal
    timfecha       CHAR(20) NOT NULL DEFAULT '',                          -- Fecha de certificación
    timcertificado CHAR(40) NOT NULL DEFAULT '',                          -- Certificado del SAT
    timsellosat    TEXT NOT NULL DEFAULT '',                              -- Sello del SAT
    timcadena      TEXT NOT NULL DEFAULT '',                              -- Cadena original del timbre
    codebar        TEXT NOT NULL DEFAULT ''                               -- Código QR | Imagen en base 64
);
CREATE INDEX "cot_aux.ncot1" ON cot_aux (ncot1);

-- Unlike those of `datcot1`, these prices and totals are without tax.
CREATE TABLE dat_aux (
    recno       INTEGER PRIMARY KEY,
    ncot1       INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de Control
    cantprod    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Cantidad
    unidadapi   CHAR(20) NOT NULL DEFAULT '',                          -- Unidad
    codigo      CHAR(40) NOT NULL DEFAULT '',                          -- Nº de Parte
    descprod    CHAR(250) NOT NULL DEFAULT '',                         -- Descripción
    series      CHAR(250) NOT NULL DEFAULT '',                         -- Series
    precpublico DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio | Sin IVA
    totalprod   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Importe | Sin IVA
    porciva     DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % IVA
    ivaprod     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- IVA
    unidad      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de unidad
    lote        CHAR(40) NOT NULL DEFAULT '',                          -- Lote
    porcdesc    DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % Desc
    porccargo   DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % Cargo
    entregados  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Entregados
    pendientes  DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0  -- Pendientes
);
CREATE INDEX "dat_aux.ncot1" ON dat_aux (ncot1);

-- Fiscal addresses.
CREATE TABLE dir_aux (
    recno   INTEGER PRIMARY KEY,
    id      INTEGER(10) NOT NULL DEFAULT 0, -- Nº de domicilio fiscal
    empresa CHAR(120) NOT NULL DEFAULT '',  -- Razón social
    rfc     CHAR(15) NOT NULL DEFAULT '',   -- RFC
    calle   CHAR(80) NOT NULL DEFAULT '',   -- Calle
    col     CHAR(60) NOT NULL DEFAULT '',   -- Colonia
    cp      CHAR(10) NOT NULL DEFAULT '',   -- Código postal
    ciudad  CHAR(60) NOT NULL DEFAULT '',   -- Ciudad
    estado  CHAR(40) NOT NULL DEFAULT '',   -- Estado
    tel1    CHAR(30) NOT NULL DEFAULT ''    -- Teléfono
);
CREATE INDEX "dir_aux.nid" ON dir_aux (id);

CREATE TABLE notacred (
    recno          INTEGER PRIMARY KEY,
    nc             INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de Control
    nsucursal      INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de sucursal
    ncliente       INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de cliente
    ndirclient     INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de domicilio fiscal
    fnc            DATE NOT NULL DEFAULT '',                              -- Fecha
    notacredito    CHAR(20) NOT NULL DEFAULT '',                          -- Nº de nota de crédito
    sernotacred    CHAR(10) NOT NULL DEFAULT '',                          -- Serie
    fnotacred      DATE NOT NULL DEFAULT '',                              -- Fecha de la nota
    hnotacred      CHAR(8) NOT NULL DEFAULT '',                           -- Hora de la nota
    nidcon         INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de concepto
    factura        CHAR(20) NOT NULL DEFAULT '',                          -- Nº de factura
    subtotal       DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Subtotal
    iva            DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- IVA
    total          DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Total
    letra          CHAR(250) NOT NULL DEFAULT '',                         -- Total con letra | Lo escribe la estación
    moneda         CHAR(3) NOT NULL DEFAULT '',                           -- Clave de la moneda
    desc_m         CHAR(40) NOT NULL DEFAULT '',                          -- Moneda
    valor_mc       DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Tipo de cambio
    condicion      CHAR(60) NOT NULL DEFAULT '',                          -- Condiciones de pago
    formapago      CHAR(60) NOT NULL DEFAULT '',                          -- Forma de pago
    metodopago     CHAR(60) NOT NULL DEFAULT '',                          -- Método de pago
    lugarexp       CHAR(120) NOT NULL DEFAULT '',                         -- Lugar de expedición
    feacert        CHAR(40) NOT NULL DEFAULT '',                          -- Certificado del emisor
    sello          TEXT NOT NULL DEFAULT '',                              -- Sello digital
    uuid           CHAR(36) NOT NULL DEFAULT '',                          -- Folio fiscal
    timfecha       CHAR(20) NOT NULL DEFAULT '',                          -- Fecha de certificación
    timcertificado CHAR(40) NOT NULL DEFAULT '',                          -- Certificado del SAT
    timsellosat    TEXT NOT NULL DEFAULT '',                              -- Sello del SAT
    timcadena      TEXT NOT NULL DEFAULT '',                              -- Cadena original del timbre
    codebar        TEXT NOT NULL DEFAULT ''                               -- Código QR | Imagen en base 64
);
CREATE INDEX "notacred.nc" ON notacred (nc);

CREATE TABLE datnotacred (
    recno       INTEGER PRIMARY KEY,
    nc          INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de Control
    cantprod    DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Cantidad
    unidadapi   CHAR(20) NOT NULL DEFAULT '',                          -- Unidad
    codigo      CHAR(40) NOT NULL DEFAULT '',                          -- Nº de Parte
    descprod    CHAR(250) NOT NULL DEFAULT '',                         -- Descripción
    series      CHAR(250) NOT NULL DEFAULT '',                         -- Series
    precpublico DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Precio | Sin IVA
    totalprod   DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Importe | Sin IVA
    porciva     DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0,  -- % IVA
    ivaprod     DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0  -- IVA
);
CREATE INDEX "datnotacred.nc" ON datnotacred (nc);

CREATE TABLE con_notcred (
    recno    INTEGER PRIMARY KEY,
    id       INTEGER(10) NOT NULL DEFAULT 0, -- Nº de concepto
    concepto CHAR(60) NOT NULL DEFAULT ''    -- Concepto de nota de crédito
);

-- Cheques.
CREATE TABLE banmovs (
    recno        INTEGER PRIMARY KEY,
    nbanmovs     INTEGER(10) NOT NULL DEFAULT 0,                        -- Nº de movimiento
    ncheque      CHAR(20) NOT NULL DEFAULT '',                          -- Nº de cheque
    fecha        DATE NOT NULL DEFAULT '',                              -- Fecha
    fcobro       DATE NOT NULL DEFAULT '',                              -- Fecha de cobro
    beneficiario CHAR(120) NOT NULL DEFAULT '',                         -- Beneficiario
    monto        DECIMAL_TEXT(14,2) COLLATE DECIMAL NOT NULL DEFAULT 0, -- Monto
    letra        CHAR(250) NOT NULL DEFAULT '',                         -- Monto con letra
    referencia   CHAR(60) NOT NULL DEFAULT '',                          -- Referencia
    observa      TEXT NOT NULL DEFAULT ''                               -- Observaciones
);
CREATE INDEX "banmovs.nbanmovs" ON banmovs (nbanmovs);

-- The station's own records. Of all but `rh` only the first row counts. ----------------------------------

-- Who the station is.
CREATE TABLE serie (
    recno INTEGER PRIMARY KEY,
    serie CHAR(40) NOT NULL DEFAULT '', -- Caja
    baja  LOGICAL NOT NULL DEFAULT 0,
    tipo  CHAR(1) NOT NULL DEFAULT '0'  -- Modalidad | 1: punto de venta e impresión; 0: solo impresión
);

CREATE TABLE cfg (
    recno     INTEGER PRIMARY KEY,
    formap    INTEGER(10) NOT NULL DEFAULT 2,
    idqqcd    INTEGER(10) NOT NULL DEFAULT 0,
    setconint LOGICAL NOT NULL DEFAULT 0,
    pxmoneda  LOGICAL NOT NULL DEFAULT 0,
    limprime  LOGICAL NOT NULL DEFAULT 0,
    host      CHAR(120) NOT NULL DEFAULT '',
    lexitauto LOGICAL NOT NULL DEFAULT 0,
    oferta    LOGICAL NOT NULL DEFAULT 0,
    precioiva LOGICAL NOT NULL DEFAULT 0,
    cliente   LOGICAL NOT NULL DEFAULT 0,
    sustancia LOGICAL NOT NULL DEFAULT 0,
    turno     CHAR(40) NOT NULL DEFAULT '',
    nturno    INTEGER(10) NOT NULL DEFAULT 0,
    cargo     LOGICAL NOT NULL DEFAULT 0,
    imprime   LOGICAL NOT NULL DEFAULT 0
);

-- The day whose catalogue download is complete.
CREATE TABLE centinela (
    recno INTEGER PRIMARY KEY,
    apoyo LOGICAL NOT NULL DEFAULT 0,
    fecha DATE NOT NULL DEFAULT ''
);

-- The users who have logged in here. The password is scrambled.
CREATE TABLE rh (
    recno      INTEGER PRIMARY KEY,
    nrh        INTEGER(10) NOT NULL DEFAULT 0,                      -- Nº de empleado
    nsucursal  INTEGER(10) NOT NULL DEFAULT 0,                      -- Nº de sucursal
    nperfil    INTEGER(10) NOT NULL DEFAULT 0,                      -- Nº de perfil
    usuario    CHAR(60) NOT NULL DEFAULT '',                        -- Usuario
    contrasena BLOB NOT NULL DEFAULT x'',
    empresa    CHAR(40) NOT NULL DEFAULT '',                        -- ID Empresa
    nmaxdesc   DECIMAL_TEXT(8,2) COLLATE DECIMAL NOT NULL DEFAULT 0 -- Descuento máximo | 0: sin límite
);
CREATE INDEX "rh.contrasena" ON rh (contrasena);
CREATE INDEX "rh.nrh" ON rh (nrh);

-- The remote account, scrambled: user, schema, password, host, port and company id.
CREATE TABLE datdat (
    recno    INTEGER PRIMARY KEY,
    act1     BLOB NOT NULL DEFAULT x'',
    pard     BLOB NOT NULL DEFAULT x'',
    js3k     BLOB NOT NULL DEFAULT x'',
    nilo     BLOB NOT NULL DEFAULT x'',
    jald     BLOB NOT NULL DEFAULT x'',
    idem     BLOB NOT NULL DEFAULT x'',
    validado LOGICAL NOT NULL DEFAULT 1
);

-- The environment that validation gives to every report definition.
CREATE TABLE fixrepo (
    recno INTEGER PRIMARY KEY,
    tag   TEXT NOT NULL DEFAULT '' -- Entorno | En JSON
);
INSERT INTO fixrepo (tag) VALUES ('{"dateFormat": "yyyy.MM.dd"}');

-- The last number given to each kind of document.
CREATE TABLE consecs (
    recno     INTEGER PRIMARY KEY,
    recibos   INTEGER(9) NOT NULL DEFAULT 0, -- Recibos
    ventas    INTEGER(9) NOT NULL DEFAULT 0, -- Ventas
    compras   INTEGER(9) NOT NULL DEFAULT 0, -- Compras
    clientes  INTEGER(9) NOT NULL DEFAULT 0, -- Clientes
    garantias INTEGER(9) NOT NULL DEFAULT 0, -- Garantías
    facturas  INTEGER(9) NOT NULL DEFAULT 0, -- Facturas
    empresas  INTEGER(9) NOT NULL DEFAULT 0, -- Empresas
    devcli    INTEGER(9) NOT NULL DEFAULT 0, -- Dev. clientes
    devpro    INTEGER(9) NOT NULL DEFAULT 0, -- Dev. prov.
    notacred  INTEGER(9) NOT NULL DEFAULT 0  -- N. de crédito
);

-- The last invoice number of each series. A series is a field.
CREATE TABLE consfac (
    recno INTEGER PRIMARY KEY,
    unico INTEGER(9) NOT NULL DEFAULT 0, -- Serie única
    a     INTEGER(7) NOT NULL DEFAULT 0, -- Serie A
    b     INTEGER(7) NOT NULL DEFAULT 0, -- Serie B
    c     INTEGER(7) NOT NULL DEFAULT 0  -- Serie C
);
