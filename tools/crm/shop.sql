-- A small, made-up grocery in Querétaro.

INSERT INTO empresas (nempresa, empresa, rfc, calle, col, cp, ciudad, estado, tel1) VALUES
    (1, 'Abarrotes La Peña, S.A. de C.V.', 'APE010203AB4', 'Av. Constitución 118', 'Centro', '76000',
     'Querétaro', 'Querétaro', '442 555 0100');

-- The border branch has a tax rate of its own, which overrides the products'.
INSERT INTO sucursales (nsucursal, sucursal, imp1xsuc, calle, col, cp, ciudad, estado, tel1) VALUES
    (1, 'Matriz', 0, 'Av. Constitución 118', 'Centro', '76000', 'Querétaro', 'Querétaro', '442 555 0100'),
    (2, 'Cañada', 0, 'Río Lerma 27', 'La Cañada', '76240', 'El Marqués', 'Querétaro', '442 555 0142'),
    (3, 'Frontera', 8, 'Av. Juárez 905', 'Centro', '32000', 'Ciudad Juárez', 'Chihuahua', '656 555 0177');

INSERT INTO tcambio VALUES (1, 'MXN', 1, 'Pesos', '$', '1'), (2, 'USD', 18.5, 'Dólares', 'US$', '0');
INSERT INTO config VALUES (1, '0', 1, 1);
INSERT INTO forms_pago VALUES (1, 'Tarjeta'), (2, 'Efectivo'), (3, 'Transferencia'), (4, 'Vales de despensa');
INSERT INTO turno VALUES (1, 'Matutino'), (2, 'Vespertino'), (3, 'Día completo');
INSERT INTO unidades VALUES (1, 'Pieza'), (2, 'Kilogramo'), (3, 'Paquete'), (4, 'Servicio');
INSERT INTO ccargos VALUES (1, 'Flete'), (2, 'Comisión bancaria');
INSERT INTO cabonos VALUES (1, 'Pronto pago'), (2, 'Bonificación');
INSERT INTO con_notcred VALUES (1, 'Devolución de mercancía'), (2, 'Descuento posterior');
INSERT INTO bancos VALUES (1, 'Banco del Bajío Norte'), (2, 'Caja Unión');
INSERT INTO bancocuenta VALUES (1, 1, '0012345678'), (2, 1, '0012345699'), (3, 2, '770-4410');
INSERT INTO pacs VALUES (3, 500, 128, 0);

-- A profile's number is not its access level.
INSERT INTO perfiles (nperfil, perfil, nivelacc, cotiza, precios, v_ajust) VALUES
    (1, 'Administración', 1, 1, 1, 1),
    (12, 'Gerencia', 2, 1, 2, 1),
    (5, 'Caja', 3, 1, 0, 0),
    (7, 'Almacén', 4, 0, 0, 0),
    (8, 'Consulta', 6, 0, 0, 0);

INSERT INTO rh (nrh, usuario, nombre, nsucursal, nperfil, maxDesc) VALUES
    (1, 'admin', 'Begoña Peña Ortiz', 1, 1, 0),
    (2, 'gerente', 'Raúl Ibáñez Solís', 1, 12, 15),
    (3, 'caja', 'María José Núñez', 1, 5, 5),
    (4, 'almacen', 'Tomás Gálvez', 2, 7, 0),
    (5, 'invitado', 'Inés Cárdenas', 2, 8, 0);

INSERT INTO clientes (ncliente, numcliente, empresa, rfc, tipoprecio, lrestringe, tel1, e_mail) VALUES
    (1, '', 'PUBLICO EN GENERAL', 'XAXX010101000', NULL, 0, NULL, NULL),
    (2, 'C-002', 'Fonda Doña Concepción', 'GAMC700512KL3', '2', 0, '442 555 0111', 'fonda@example.com'),
    (3, 'C-003', 'García Hermanos, S. de R.L.', 'GHE990101QW7', '3', 0, '442 555 0123', 'compras@example.com'),
    (4, 'C-004', 'Taquería El Güero', 'MUÑJ820304RT1', '1', 1, '442 555 0150', NULL),
    (5, 'C-005', 'Colegio O''Gorman', 'COG050607ZX9', '7', 0, '442 555 0168', NULL);
UPDATE clientes SET calle = CONCAT('Calle Ezequiel Montes ', 10 * ncliente), col = 'Niños Héroes', cp = '76010',
    ciudad = 'Querétaro', estado = 'Querétaro', pais = 'México' WHERE ncliente > 1;
INSERT INTO datfisc (id, ncliente, empresa, rfc, calle, col, cp, ciudad, estado, tel1)
    SELECT ncliente, ncliente, empresa, rfc, calle, col, cp, ciudad, estado, tel1 FROM clientes WHERE ncliente > 1;

INSERT INTO categoslp VALUES
    (1, 'Bebidas'), (2, 'Abarrotes'), (3, 'Limpieza'), (4, 'Farmacia'), (5, 'Electrónica'), (6, 'Servicios');
INSERT INTO marcas VALUES
    (1, 'Manantial Azul'), (2, 'La Milpa Alta'), (3, 'Don Simón Pérez'), (4, 'Espumín'), (5, 'Botica Ríos'),
    (6, 'Voltia');

-- Prices are without tax.
INSERT INTO productos (nprod, descrip, numparte, codbarras, ngrupo, nmarca, nunidad, porciva, costo, publico) VALUES
    (1, 'Refresco de piña 600 ml', 'REF-600', '7501000000012', 1, 1, 1, 16, 13.5, 20),
    (2, 'Agua purificada 1.5 L', 'AGU-150', '7501000000029', 1, 1, 1, 0, 8.2, 14),
    (3, 'Jugo de toronja 1 L', 'JUG-100', '7501000000036', 1, 1, 1, 16, 17.9, 27.1552),
    (4, 'Café de olla molido 400 g', 'CAF-400', '7501000000043', 2, 2, 1, 0, 61, 92.5),
    (5, 'Frijol bayo 900 g', 'FRI-900', '7501000000050', 2, 2, 1, 0, 26.4, 38),
    (6, 'Azúcar estándar a granel', 'AZU-GRA', '7501000000067', 2, NULL, 2, 0, 21.75, 31.9),
    (7, 'Chiles jalapeños en escabeche 380 g', 'CHI-380', '7501000000074', 2, 2, 1, 0, 14.1, 22.5),
    (8, 'Mole poblano "Doña Inés" 235 g', 'MOL-235', '7501000000081', 2, 2, 1, 0, 34, 52),
    (9, 'Piña en almíbar 800 g', 'PIN-800', '7501000000098', 2, 2, 1, 0, 38.5, 58),
    (10, 'Galletas de animalitos 500 g', 'GAL-500', '7501000000104', 2, 3, 1, 0, 19, 29.5),
    (11, 'Jabón de lavandería 400 g', 'JAB-400', '7501000000111', 3, 4, 1, 16, 13.8, 21.5517),
    (12, 'Detergente en polvo 1 kg', 'DET-100', '7501000000128', 3, 4, 1, 16, 29, 100),
    (13, 'Papel higiénico 4 rollos', 'PAP-004', '7501000000135', 3, 4, 3, 16, 21, 32.7586),
    (14, 'Paracetamol 500 mg, 20 tabletas', 'PAR-500', '7501000000142', 4, 5, 3, 0, 16.5, 34),
    (15, 'Jarabe para la tos 120 ml', 'JAR-120', '7501000000159', 4, 5, 1, 0, 41, 78),
    (16, 'Licuadora de 3 velocidades', 'LIC-003', '7501000000166', 5, 6, 1, 16, 410, 645.6897),
    (17, 'Báscula digital de cocina', 'BAS-005', '7501000000173', 5, 6, 1, 16, 11.2, 18.5),
    (18, 'Pilas alcalinas AA, 4 piezas', 'PIL-AA4', '7501000000180', 5, 6, 3, 16, 36, 56.0345),
    (19, 'Entrega a domicilio', 'SER-ENT', '7501000000197', 6, NULL, 4, 16, 0, 30.1724),
    (20, 'Veladora de vaso (descontinuada)', 'VEL-001', '7501000000203', NULL, NULL, 1, 16, 11, 18.1034),
    (21, 'Canasta navideña (sin precio)', 'CAN-NAV', '7501000000210', 2, NULL, 1, 16, 240, NULL);
UPDATE productos SET costoprom = costo * 0.98, lactivo1 = '1';
UPDATE productos SET publico2 = publico * 0.95, lactivo2 = '1', publico3 = publico * 0.9, lactivo3 = '1',
    credito = publico * 1.05, lactivo7 = '1' WHERE ngrupo IN (1, 2);

-- Offers: one without dates, one that is running, one that is over, and one with the zero dates of old rows.
UPDATE productos SET publico6 = 80, lactivo6 = '1' WHERE nprod = 12;
UPDATE productos SET publico6 = 79, lactivo6 = '1', p6fini = '2020-01-01', p6ffin = '2099-12-31' WHERE nprod = 4;
UPDATE productos SET publico6 = 25, lactivo6 = '1', p6fini = '2020-01-01', p6ffin = '2020-01-31' WHERE nprod = 10;
UPDATE productos SET publico6 = 0, lactivo6 = '0', p6fini = '0000-00-00', p6ffin = '0000-00-00' WHERE nprod = 5;

UPDATE productos SET llote = '1', sustancia = 'Paracetamol' WHERE nprod = 14;
UPDATE productos SET llote = '1', sustancia = 'Ambroxol' WHERE nprod = 15;
UPDATE productos SET seriado = 1 WHERE nprod = 16;
UPDATE productos SET nmoneda = 2 WHERE nprod = 17;
UPDATE productos SET servicio = 1 WHERE nprod = 19;
UPDATE productos SET lvigente = 0 WHERE nprod = 20;

INSERT INTO datalmacs VALUES (1, 1, 'Piso de venta'), (2, 1, 'Bodega'), (3, 2, 'Piso de venta');
INSERT INTO almacs (claveprod, nalmacen, existencia, serie, unidad)
    SELECT nprod, nalmacen, 6 * (1 + nprod * nalmacen MOD 11), '', nunidad FROM productos JOIN datalmacs
    WHERE servicio = 0 AND seriado = 0 AND lvigente = 1;
INSERT INTO almacs (claveprod, nalmacen, existencia, serie, unidad) VALUES
    ('16', 1, 1, 'LV-240117', 1), ('16', 2, 1, 'LV-240118', 1);
