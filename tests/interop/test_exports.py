"""The shared library exports what the header declares, and nothing else."""
import subprocess

import celvo


def test_exported_symbols_are_exactly_the_declared_functions():
    listing = subprocess.run(["nm", "-D", "--defined-only", celvo.LIBRARY], check=True, capture_output=True, text=True)
    exported = {line.split()[-1] for line in listing.stdout.splitlines()}
    assert exported == set(celvo.DECLARATIONS)
    assert len(exported) == 2 * 409
