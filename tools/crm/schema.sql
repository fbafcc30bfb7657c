-- What a station needs of the web CRM's database. Like the real one it is in latin1, and most of its
-- columns may be null.

-- Catalogues ---------------------------------------------------------------------------------------------

CREATE TABLE empresas (
    nempresa INT PRIMARY KEY, empresa VARCHAR(120), rfc VARCHAR(15),
    calle VARCHAR(80), col VARCHAR(60), cp VARCHAR(10), ciudad VARCHAR(60), estado VARCHAR(40), tel1 VARCHAR(30),
    lafecta_inv CHAR(1) NOT NULL DEFAULT '0'
);

CREATE TABLE sucursales (
    nsucursal INT AUTO_INCREMENT PRIMARY KEY, sucursal VARCHAR(60), imp1xsuc DECIMAL(6,2),
    calle VARCHAR(80), col VARCHAR(60), cp VARCHAR(10), ciudad VARCHAR(60), estado VARCHAR(40), tel1 VARCHAR(30)
);

CREATE TABLE config (id INT PRIMARY KEY, monedau CHAR(1), monedab INT, ppref INT);
CREATE TABLE forms_pago (nfp INT AUTO_INCREMENT PRIMARY KEY, form_pago VARCHAR(40));
CREATE TABLE turno (nturno INT AUTO_INCREMENT PRIMARY KEY, turno VARCHAR(40));
CREATE TABLE categoslp (id INT AUTO_INCREMENT PRIMARY KEY, descripcion VARCHAR(60));
CREATE TABLE marcas (nmarca INT AUTO_INCREMENT PRIMARY KEY, marca VARCHAR(60));
CREATE TABLE unidades (nunidad INT AUTO_INCREMENT PRIMARY KEY, unidad VARCHAR(20));
CREATE TABLE ccargos (id INT AUTO_INCREMENT PRIMARY KEY, concepto VARCHAR(60));
CREATE TABLE cabonos (id INT AUTO_INCREMENT PRIMARY KEY, concepto VARCHAR(60));
CREATE TABLE con_notcred (id INT AUTO_INCREMENT PRIMARY KEY, concepto VARCHAR(60));
CREATE TABLE bancos (nbanco INT AUTO_INCREMENT PRIMARY KEY, banco VARCHAR(60));
CREATE TABLE bancocuenta (ncuenta INT AUTO_INCREMENT PRIMARY KEY, nbanco INT, cuenta VARCHAR(30));

CREATE TABLE tcambio (
    nmoneda INT AUTO_INCREMENT PRIMARY KEY, moneda VARCHAR(10), valor_m DECIMAL(16,4),
    desc_m VARCHAR(40), simbolo VARCHAR(5), lmn CHAR(1)
);

CREATE TABLE perfiles (
    nperfil INT AUTO_INCREMENT PRIMARY KEY, perfil VARCHAR(40),
    nivelacc INT, cotiza TINYINT, precios TINYINT, v_ajust TINYINT
);

-- The users; `clave` is the SHA-256 of the password.
CREATE TABLE rh (
    nrh INT AUTO_INCREMENT PRIMARY KEY, usuario VARCHAR(60) NOT NULL UNIQUE, clave CHAR(64), nombre VARCHAR(80),
    nsucursal INT, nperfil INT, maxDesc DECIMAL(6,2)
);

CREATE TABLE productos (
    nprod INT AUTO_INCREMENT PRIMARY KEY, descrip VARCHAR(120), numparte VARCHAR(40), codbarras VARCHAR(40),
    sustancia VARCHAR(80), ngrupo INT, nmarca INT, nunidad INT, nmoneda INT DEFAULT 1,
    porciva DECIMAL(6,2), costo DECIMAL(16,4), costoprom DECIMAL(16,4),
    servicio TINYINT DEFAULT 0, seriado TINYINT DEFAULT 0, llote CHAR(1), lvigente TINYINT DEFAULT 1,
    publico DECIMAL(16,4), publico2 DECIMAL(16,4), publico3 DECIMAL(16,4), publico4 DECIMAL(16,4),
    publico5 DECIMAL(16,4), publico6 DECIMAL(16,4), credito DECIMAL(16,4), p6fini DATE, p6ffin DATE,
    lactivo1 CHAR(1), lactivo2 CHAR(1), lactivo3 CHAR(1), lactivo4 CHAR(1),
    lactivo5 CHAR(1), lactivo6 CHAR(1), lactivo7 CHAR(1)
);

CREATE TABLE clientes (
    ncliente INT AUTO_INCREMENT PRIMARY KEY, numcliente VARCHAR(20), empresa VARCHAR(120), rfc VARCHAR(15),
    calle VARCHAR(80), col VARCHAR(60), cp VARCHAR(10), ciudad VARCHAR(60), estado VARCHAR(40), tel1 VARCHAR(30),
    pais VARCHAR(40), e_mail VARCHAR(80), tipoprecio CHAR(1), lrestringe TINYINT DEFAULT 0,
    KEY (numcliente)
);

-- The fiscal addresses of customers.
CREATE TABLE datfisc (
    id INT AUTO_INCREMENT PRIMARY KEY, ncliente INT, empresa VARCHAR(120), rfc VARCHAR(15),
    calle VARCHAR(80), col VARCHAR(60), cp VARCHAR(10), ciudad VARCHAR(60), estado VARCHAR(40), tel1 VARCHAR(30)
);

-- The change log -----------------------------------------------------------------------------------------

CREATE TABLE qqccd (id INT AUTO_INCREMENT PRIMARY KEY, noper INT NOT NULL, donde VARCHAR(20) NOT NULL);

CREATE TRIGGER productos_alta AFTER INSERT ON productos FOR EACH ROW
    INSERT INTO qqccd (noper, donde) VALUES (NEW.nprod, 'productos');
CREATE TRIGGER productos_cambio AFTER UPDATE ON productos FOR EACH ROW
    INSERT INTO qqccd (noper, donde) VALUES (NEW.nprod, 'productos');
CREATE TRIGGER productos_baja AFTER DELETE ON productos FOR EACH ROW
    INSERT INTO qqccd (noper, donde) VALUES (OLD.nprod, 'productos');
CREATE TRIGGER clientes_alta AFTER INSERT ON clientes FOR EACH ROW
    INSERT INTO qqccd (noper, donde) VALUES (NEW.ncliente, 'clientes');
CREATE TRIGGER clientes_cambio AFTER UPDATE ON clientes FOR EACH ROW
    INSERT INTO qqccd (noper, donde) VALUES (NEW.ncliente, 'clientes');
CREATE TRIGGER clientes_baja AFTER DELETE ON clientes FOR EACH ROW
    INSERT INTO qqccd (noper, donde) VALUES (OLD.ncliente, 'clientes');

-- Sales and documents ------------------------------------------------------------------------------------

CREATE TABLE cajas (id INT AUTO_INCREMENT PRIMARY KEY, descrip VARCHAR(40), status CHAR(1));
CREATE TABLE cot_a (id INT AUTO_INCREMENT PRIMARY KEY, ncot1 INT, caja VARCHAR(40), KEY (ncot1));

-- Sales and invoices. `idtmp` is the station's number; `learth` says that the whole sale has arrived.
CREATE TABLE cot1 (
    ncot1 INT AUTO_INCREMENT PRIMARY KEY, idtmp BIGINT, nsucursal INT, ncliente INT, ndirclient INT,
    subtotal DECIMAL(16,4), iva DECIMAL(16,4), total DECIMAL(16,4), moneda VARCHAR(3), valor_mc DECIMAL(16,4),
    nrh INT, srh VARCHAR(60), nagente INT, nturno INT, fcot1 DATE, hcotiza TIME, nseg INT, notas TEXT,
    pedcancel CHAR(1), remcancel CHAR(1), faccancel CHAR(1), learth CHAR(1) NOT NULL DEFAULT '0',
    nmoneda INT, desc_mb VARCHAR(40), desc_m VARCHAR(40), valor_mb DECIMAL(16,4), lcon_m CHAR(1), saldo DECIMAL(16,4),
    vcargo DECIMAL(16,4), ivacarg DECIMAL(16,4), cargo VARCHAR(120),
    vdescto DECIMAL(16,4), ivadesc DECIMAL(16,4), abono VARCHAR(120),
    remision VARCHAR(20), factura VARCHAR(20), seriefac VARCHAR(10), ffactura DATE, hfactura TIME,
    condicion VARCHAR(60), formapago VARCHAR(60), metodopago VARCHAR(60), numcta VARCHAR(30), lugarexp VARCHAR(120),
    feacado TEXT, sello TEXT, feaxml MEDIUMTEXT, feacert VARCHAR(40), numaprob VARCHAR(20), anoaprob VARCHAR(4),
    uuid VARCHAR(36), timver VARCHAR(5), timfecha VARCHAR(20), timsellocfd TEXT, timcertificado VARCHAR(40),
    timsellosat TEXT, timcadena TEXT, codebar MEDIUMTEXT,
    KEY (idtmp)
);

CREATE TABLE datcot1 (
    id INT AUTO_INCREMENT PRIMARY KEY, ncot1 INT, cantprod DECIMAL(16,4), descprod VARCHAR(250), unidadapi VARCHAR(20),
    porciva DECIMAL(16,4), ivaprod DECIMAL(16,4), totalprod DECIMAL(16,4), precpublico DECIMAL(16,4),
    claveprod INT, codigo VARCHAR(40), ngrupo INT, nmarca INT, unidad INT, seriado CHAR(1), servicio CHAR(1),
    costo DECIMAL(16,4), costotmp DECIMAL(16,4), costoprom DECIMAL(16,4), costoptmp DECIMAL(16,4),
    entregados DECIMAL(16,4), pendientes DECIMAL(16,4),
    numserie VARCHAR(250), series VARCHAR(250), llote CHAR(1), lote VARCHAR(40),
    descto DECIMAL(16,4), porcdesc DECIMAL(16,4), cargo DECIMAL(16,4), porccargo DECIMAL(16,4),
    cdescto VARCHAR(40), aduana VARCHAR(120), edicion VARCHAR(40),
    KEY (ncot1)
);

CREATE TABLE cxc (
    id INT AUTO_INCREMENT PRIMARY KEY, ncot1 INT, ndoc INT, fcxc DATE, fvence DATE, fliquida DATE,
    importe DECIMAL(16,4), lliquida CHAR(1), nsuc INT, nrh INT, doc CHAR(1), formapago INT,
    KEY (ncot1)
);

CREATE TABLE notacred (
    nc INT AUTO_INCREMENT PRIMARY KEY, idtmp BIGINT, nsucursal INT, ncliente INT, ndirclient INT,
    subtotal DECIMAL(16,4), iva DECIMAL(16,4), total DECIMAL(16,4), moneda VARCHAR(3), valor_mc DECIMAL(16,4),
    fnc DATE, hnc TIME, nidcon INT, factura VARCHAR(20), ncot1 INT,
    notacredito VARCHAR(20), sernotacred VARCHAR(10), fnotacred DATE, hnotacred TIME,
    condicion VARCHAR(60), formapago VARCHAR(60), metodopago VARCHAR(60), numcta VARCHAR(30), lugarexp VARCHAR(120),
    feacado TEXT, sello TEXT, feaxml MEDIUMTEXT, feacert VARCHAR(40), numaprob VARCHAR(20), anoaprob VARCHAR(4),
    uuid VARCHAR(36), timver VARCHAR(5), timfecha VARCHAR(20), timsellocfd TEXT, timcertificado VARCHAR(40),
    timsellosat TEXT, timcadena TEXT, codebar MEDIUMTEXT,
    KEY (idtmp)
);

CREATE TABLE datnotacred (
    id INT AUTO_INCREMENT PRIMARY KEY, nc INT, cantprod DECIMAL(16,4), descprod VARCHAR(250), unidadapi VARCHAR(20),
    porciva DECIMAL(16,4), ivaprod DECIMAL(16,4), totalprod DECIMAL(16,4), precpublico DECIMAL(16,4),
    claveprod INT, codigo VARCHAR(40), seriado CHAR(1), series VARCHAR(250),
    autor VARCHAR(120), edicion VARCHAR(40), anoedicion VARCHAR(10),
    KEY (nc)
);

CREATE TABLE notacargo (
    ncargo INT AUTO_INCREMENT PRIMARY KEY, idtmp BIGINT, nsucursal INT, ncliente INT, ndirclient INT,
    subtotal DECIMAL(16,4), iva DECIMAL(16,4), total DECIMAL(16,4), moneda VARCHAR(3), valor_mc DECIMAL(16,4),
    fncargo DATE, hncargo TIME, nidcon INT, factura VARCHAR(20),
    sernotacargo VARCHAR(10), fnotacargo DATE, hnotacargo TIME,
    condicion VARCHAR(60), formapago VARCHAR(60), metodopago VARCHAR(60), numcta VARCHAR(30), lugarexp VARCHAR(120),
    feacado TEXT, sello TEXT, feaxml MEDIUMTEXT, feacert VARCHAR(40), numaprob VARCHAR(20), anoaprob VARCHAR(4),
    uuid VARCHAR(36), timver VARCHAR(5), timfecha VARCHAR(20), timsellocfd TEXT, timcertificado VARCHAR(40),
    timsellosat TEXT, timcadena TEXT, codebar MEDIUMTEXT,
    KEY (idtmp)
);

CREATE TABLE datnotacargo (
    id INT AUTO_INCREMENT PRIMARY KEY, ncargo INT, cantprod DECIMAL(16,4), descprod VARCHAR(250), unidadapi VARCHAR(20),
    porciva DECIMAL(16,4), ivaprod DECIMAL(16,4), totalprod DECIMAL(16,4), precpublico DECIMAL(16,4),
    KEY (ncargo)
);

-- The stamp accounts.
CREATE TABLE pacs (npac INT PRIMARY KEY, timbres INT, timusados INT, test TINYINT);

-- Stock and banks ----------------------------------------------------------------------------------------

CREATE TABLE datalmacs (nalmacen INT AUTO_INCREMENT PRIMARY KEY, nsucursal INT, almacen VARCHAR(60));

CREATE TABLE almacs (
    id INT AUTO_INCREMENT PRIMARY KEY, claveprod VARCHAR(20), nalmacen INT,
    existencia DECIMAL(16,4), serie VARCHAR(40), unidad INT,
    KEY (claveprod)
);

-- `t_mov` 2 is a cheque.
CREATE TABLE ban_movs (
    nbanmovs INT AUTO_INCREMENT PRIMARY KEY, idcuenta INT, t_mov INT, ncheque VARCHAR(20), fecha DATE, fcobro DATE,
    monto DECIMAL(16,4), letra VARCHAR(250), beneficiario VARCHAR(120), referencia VARCHAR(60), observa TEXT
);
