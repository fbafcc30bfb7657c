-- The container `auxiliar`. Conventions: see platform/tables/table_definition.h.

-- The report catalogue. A row without `descri` is a category, and so comes before its reports in the tag.
CREATE TABLE repos1 (
    recno     INTEGER PRIMARY KEY,
    id        CHAR(4) NOT NULL DEFAULT '',   -- Grupo
    categoria CHAR(40) NOT NULL DEFAULT '',  -- Categoría
    descri    CHAR(80) NOT NULL DEFAULT '',  -- Descripción
    reporte   CHAR(60) NOT NULL DEFAULT '',  -- Reporte | Nombre de la definición, sin extensión
    atributo  INTEGER(2) NOT NULL DEFAULT 0, -- Nivel de acceso | 0: todos los usuarios
    condicion CHAR(250) NOT NULL DEFAULT '', -- Condición
    tipo      CHAR(20) NOT NULL DEFAULT '',  -- Tipo
    programa  LOGICAL NOT NULL DEFAULT 0,    -- Programa
    orienta   CHAR(1) NOT NULL DEFAULT ''    -- Orientación | V: vertical
);
CREATE INDEX "repos1.repos1" ON repos1 (id, categoria, descri);

-- The heading of quick reports.
CREATE TABLE encabeza (
    recno     INTEGER PRIMARY KEY,
    titulo    CHAR(120) NOT NULL DEFAULT '', -- Título
    subtitulo CHAR(120) NOT NULL DEFAULT ''  -- Subtítulo
);

-- The reports that come with the station.
INSERT INTO repos1 (id, categoria, descri, reporte, atributo, condicion, tipo, programa, orienta) VALUES
    ('0010', 'Ventas', '', '', 0, '', '', 0, ''),
    ('0010', 'Ventas', 'Ventas por fecha', 'VENTAS', 0,
     'lcerrada AND fcot1 BETWEEN fRepDel AND fRepAl', 'VENTAS4', 0, 'V'),
    ('0010', 'Ventas', 'Pagos por forma de pago', 'PAGOS', 0,
     'fcxc BETWEEN fRepDel AND fRepAl', 'VENTAS5', 0, 'V'),
    ('0010', 'Ventas', 'Resumen mensual de facturas y remisiones', 'RESUMEN1', 2, '', 'RESUMEN', 0, 'H'),
    ('0020', 'Productos', '', '', 0, '', '', 0, ''),
    ('0020', 'Productos', 'Lista de precios', 'PRECIOS', 0, 'lvigente', 'PRODS', 1, 'V');
