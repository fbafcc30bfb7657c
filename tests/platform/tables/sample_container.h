/*
 * Creates a container with one items table in a temporary folder and opens it twice, so that a
 * test can change a row through one connection and see the effect through the other.
 */
#pragma once

#include "platform/tables/container.h"
#include "support/station_test.h"

namespace dolvex {

inline const Schema sampleSchema{{R"(
CREATE TABLE items (
    recno INTEGER PRIMARY KEY,
    name  CHAR(12) NOT NULL DEFAULT '',                          -- Nombre | Como aparece en el ticket
    shelf INTEGER(3) NOT NULL DEFAULT 1,                         -- Estante
    price DECIMAL_TEXT(10,2) COLLATE DECIMAL NOT NULL DEFAULT 0
        CONSTRAINT "price: El precio no puede ser negativo." CHECK (price >= 0),
    since DATE NOT NULL DEFAULT '',
    seen  DATETIME NOT NULL DEFAULT '',
    sold  LOGICAL NOT NULL DEFAULT 0,
    notes TEXT,
    seal  BLOB NOT NULL DEFAULT x'',
    CHECK (shelf < 100 OR sold)
);
CREATE INDEX "items.by_name" ON items (name);
CREATE INDEX "items.by_shelf" ON items (shelf, sold);
CREATE TRIGGER keep_sold BEFORE DELETE ON items WHEN OLD.sold BEGIN SELECT RAISE(ABORT, 'Ya se vendió.'); END;
)"}};

/// One container, as two stations see it.
class SampleContainer : public testing::Test {
protected:
    QString created() const
    {
        Container::create(path, sampleSchema);
        return path;
    }

    // Members are initialised in the order declared here: path needs the folder, created() needs
    // path and writes the file before container opens it, and otherStation opens that same file.
    QTemporaryDir folder;
    const QString path = folder.filePath("sample.DBC");
    Container container{created(), sampleSchema, impatient};
    Container otherStation{path, sampleSchema, impatient};
};

} // namespace dolvex
