"""with_xlwt.py FILE ROWS regular|irregular"""
import sys

import xlwt

import workload

path, rows, irregular = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "irregular"
book = xlwt.Workbook()
sheet = book.add_sheet("Data")
styles = [xlwt.easyxf(num_format_str=f'0.00" #{index}"') for index in range(200)] if irregular else [xlwt.XFStyle()]
for cell in range(rows * workload.COLS):
    sheet.write(*divmod(cell, workload.COLS), workload.value(cell, irregular), styles[cell % len(styles)])
book.save(path)
