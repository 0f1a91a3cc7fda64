"""Runs each case as a whole process, alternating with its peer, checks the values, and prints tables of the median CPU
time and the peak memory."""
import argparse
import functools
import math
import os
import statistics
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

import workload

parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("programs", type=Path, help="the folder of the built programs")
parser.add_argument("--rows", type=int, default=50_000)
parser.add_argument("--repeats", type=int, default=5)
parser.add_argument("--largest", type=int, default=1_048_576, help="the rows of the largest sheet")
options = parser.parse_args()
expected_digest = functools.cache(workload.digest)


def program(name):
    return options.programs.resolve() / name


def measure(command):
    """CPU seconds, peak MiB and output. GNU time forks the command, so that our own memory is not counted as its."""
    with tempfile.NamedTemporaryFile("r") as report:
        process = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", report.name, *map(str, command)],
                                   stdout=subprocess.PIPE, text=True)
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        if status:
            sys.exit(f"failed: {command}")
        return usage.ru_utime + usage.ru_stime, int(report.read()) / 1024, output


def check(output, cells, data):
    seen = [float(field) for field in output.split()]
    expected = expected_digest(cells, data == "irregular")
    if not all(math.isclose(a, b, rel_tol=1e-12) for a, b in zip(seen, expected, strict=True)):
        sys.exit(f"wrong values: {seen}, not {expected}")


def race(case, ours, peer_name, peer, data):
    runs = [(measure(ours), measure(peer)) for _ in range(options.repeats)]
    figures = []
    for side in zip(*runs):
        seconds, memory, outputs = zip(*side)
        figures += statistics.median(seconds), max(memory)
        if outputs[0]:
            check(outputs[0], range(options.rows * workload.COLS), data)
    print("| {} | {:.3f} s, {:.0f} MiB | {} | {:.3f} s, {:.0f} MiB | {:.2f} |".format(
        case, *figures[:2], peer_name, *figures[2:], figures[0] / figures[2]), flush=True)


def compare(form, data):
    print(f"\n{options.rows:,} rows of {data} data, the {form} functions\n")
    print("| case | Celvo | peer | peer's figures | time over the peer's |\n|---|---|---|---|---|")
    celvo, size = program(f"with_celvo_{form}"), (options.rows, data)
    race("write .xlsx", [celvo, "write", "ours.xlsx", *size],
         "libxlsxwriter", [program("with_xlsxwriter"), "peer.xlsx", *size], data)
    with zipfile.ZipFile("peer.xlsx") as package:
        sheet = package.extract("xl/worksheets/sheet1.xml")
    race("read .xlsx", [celvo, "read", "peer.xlsx"], "expat, the sheet alone", ["xmlwf", "-r", "-n", sheet], data)
    race("write .xls", [celvo, "write", "ours.xls", *size],
         "xlwt", [sys.executable, Path(__file__).with_name("with_xlwt.py"), "peer.xls", *size], data)
    race("read .xls", [celvo, "read", "peer.xls"], "FreeXL", [program("with_freexl"), "peer.xls"], data)
    for written in "ours.xlsx", "ours.xls":
        check(measure([celvo, "read", written])[2], range(options.rows * workload.COLS), data)


def largest_sheet():
    print(f"\n| .xlsx of {options.largest:,} rows | Celvo |\n|---|---|")
    middle = options.largest // 2
    for case, arguments, rows in [("write", ["write", "large.xlsx", options.largest, "regular"], None),
                                  ("read", ["read", "large.xlsx"], (0, options.largest)),
                                  ("read 100 rows", ["read", "large.xlsx", middle, middle + 99], (middle, middle + 100))]:
        seconds, memory, output = measure([program("with_celvo_A"), *arguments])
        if rows:
            check(output, range(rows[0] * workload.COLS, rows[1] * workload.COLS), "regular")
        print(f"| {case} | {seconds:.2f} s, {memory:.0f} MiB |", flush=True)


options.programs = options.programs.resolve()
with tempfile.TemporaryDirectory() as folder:
    os.chdir(folder)
    for form, data in ("A", "regular"), ("W", "regular"), ("A", "irregular"):
        compare(form, data)
    largest_sheet()
    print(flush=True)
    subprocess.run([program("growth"), str(max(1, 50_000 // options.rows))], check=True)
