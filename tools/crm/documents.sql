-- Documents that the shop of shop.sql has issued in the web CRM, and its cheques: something to print again.
-- The stamps are made up.

INSERT INTO cot1 (ncot1, nsucursal, ncliente, ndirclient, fcot1, hcotiza, remision, factura, seriefac, ffactura,
                  condicion, formapago, notas) VALUES
    (501, 1, 2, 2, '2024-03-04', '09:12:40', '2001', '1001', 'A', '2024-03-04', 'Contado', 'Transferencia',
     'Entregar por la puerta de la cocina, antes de las 11.'),
    (502, 1, 3, 3, '2024-03-07', '16:45:03', NULL, '1002', 'A', '2024-03-08', 'Crédito a 15 días', NULL, NULL),
    (503, 1, 1, NULL, '2024-03-11', '12:30:18', '2002', NULL, NULL, NULL, 'Contado', 'Efectivo', NULL),
    (504, 2, 5, 5, '2024-03-12', '10:05:51', NULL, '1003', 'B', '2024-03-12', 'Contado', 'Tarjeta', NULL);
UPDATE cot1 SET nrh = 2, srh = 'Raúl Ibáñez Solís', nmoneda = 1, desc_m = 'Pesos', valor_mc = 1, learth = '1',
    remcancel = '0', faccancel = '0', lugarexp = 'Querétaro, Qro.';
UPDATE cot1 SET cargo = 'Flete', vcargo = 150, ivacarg = 24 WHERE ncot1 = 501;
UPDATE cot1 SET abono = '1', vdescto = 200, ivadesc = 32 WHERE ncot1 = 502;
UPDATE cot1 SET uuid = '3F2A9C1E-7B44-4D0A-9E55-0C1D2E3F4A5B', timfecha = '2024-03-04T09:13:02',
    feacert = '00001000000500000001', timcertificado = '00001000000500000002',
    sello = REPEAT(SHA2('emisor', 256), 5), timsellosat = REPEAT(SHA2('sat', 256), 5),
    timcadena = CONCAT('||1.0|', uuid, '|', timfecha, '|', sello, '|', timcertificado, '||')
    WHERE ncot1 = 501;

-- Invoice 1002 takes every product three times, and so several pages.
INSERT INTO datcot1 (ncot1, claveprod, cantprod, porcdesc) VALUES
    (501, 1, 24, 0), (501, 4, 3, 10), (501, 6, 2.5, 0), (501, 7, 12, 0), (501, 16, 1, 0),
    (503, 3, 2, 0), (503, 14, 1, 0), (504, 13, 40, 5);
INSERT INTO datcot1 (ncot1, claveprod, cantprod, porcdesc)
    SELECT 502, nprod, 1 + (nprod * seq) MOD 9, 0 FROM seq_1_to_3 JOIN productos WHERE nprod <= 19
    ORDER BY seq, nprod;
UPDATE datcot1 AS l JOIN productos AS p ON p.nprod = l.claveprod
    SET l.descprod = p.descrip, l.codigo = p.numparte, l.unidad = p.nunidad, l.porciva = p.porciva,
        l.precpublico = p.publico, l.series = IF(p.seriado, 'LV-240116', ''), l.lote = IF(p.llote, 'L-2402', '');
UPDATE datcot1 SET descto = cantprod * precpublico * porcdesc / 100,
    totalprod = ROUND(cantprod * precpublico - descto, 2), ivaprod = totalprod * porciva / 100,
    entregados = 0, pendientes = cantprod;
UPDATE cot1 SET
    subtotal = (SELECT SUM(totalprod) FROM datcot1 WHERE datcot1.ncot1 = cot1.ncot1)
               + IFNULL(vcargo, 0) - IFNULL(vdescto, 0),
    iva = (SELECT ROUND(SUM(ivaprod), 2) FROM datcot1 WHERE datcot1.ncot1 = cot1.ncot1)
          + IFNULL(ivacarg, 0) - IFNULL(ivadesc, 0),
    total = subtotal + iva;

INSERT INTO notacred (nc, nsucursal, ncliente, ndirclient, fnc, notacredito, sernotacred, fnotacred, nidcon, factura,
                      ncot1, moneda, valor_mc, subtotal, iva, total) VALUES
    (71, 1, 2, 2, '2024-03-06', '301', 'NC', '2024-03-06', 1, '1001', 501, 'MXN', 1, 165, 19.2, 184.2);
INSERT INTO datnotacred (nc, claveprod, codigo, descprod, unidadapi, cantprod, precpublico, totalprod, porciva,
                         ivaprod) VALUES
    (71, 1, 'REF-600', 'Refresco de piña 600 ml', 'Pieza', 6, 20, 120, 16, 19.2),
    (71, 7, 'CHI-380', 'Chiles jalapeños en escabeche 380 g', 'Pieza', 2, 22.5, 45, 0, 0);

-- The last movement is a deposit.
INSERT INTO ban_movs (idcuenta, t_mov, ncheque, fecha, fcobro, monto, letra, beneficiario, referencia, observa) VALUES
    (1, 2, '4501', '2024-03-05', '2024-03-08', 12480.5, 'DOCE MIL CUATROCIENTOS OCHENTA PESOS 50/100 MN',
     'Distribuidora La Milpa Alta, S.A. de C.V.', 'F-88213', 'Pago del pedido de febrero: frijol, café y mole.'),
    (3, 2, '118', '2024-03-13', NULL, 3500, 'TRES MIL QUINIENTOS PESOS 00/100 MN', 'Ramón Núñez Ávila', 'Renta', NULL),
    (1, 1, '4502', '2024-03-14', NULL, 9000, NULL, NULL, 'Depósito de ventas', NULL);
