"""Prints an exported table as other programs read it: one JSON list of texts for each row."""

import csv
import json
import sys

import dbfread
import xlrd


def text(value):
    if value is None:
        return ""
    if isinstance(value, (bool, int, float)):
        return repr(int(value)) if value == int(value) else repr(value)
    return str(value)


def workbook(path):
    book = xlrd.open_workbook(path, logfile=sys.stderr)
    assert book.biff_version == 50

    def value(cell):
        if cell.ctype != xlrd.XL_CELL_DATE:
            return cell.value
        return str(xlrd.xldate_as_datetime(cell.value, book.datemode)).removesuffix(" 00:00:00")

    names = book.sheet_by_index(0).row_values(0)
    yield names
    for sheet in book.sheets():
        assert sheet.row_values(0) == names and sheet.nrows <= 16384
        for row in range(1, sheet.nrows):
            yield map(value, sheet.row(row))


def dbase(path):
    table = dbfread.DBF(path)
    assert table.header.dbversion == 3
    yield table.field_names
    for record in table:
        yield record.values()


def delimited(path):
    return csv.reader(open(path, newline="", encoding="utf-8"), strict=True)


reader = {"xls": workbook, "dbf": dbase, "txt": delimited}[sys.argv[1][-3:]]
json.dump([[text(value) for value in row] for row in reader(sys.argv[1])], sys.stdout)
