"""Real workbooks and the format's schemas, found through CELVO_CORPUS and CELVO_SCHEMAS."""
import os
from pathlib import Path

import pytest


def folder_or_skip(variable):
    if not os.environ.get(variable):
        pytest.skip(f"{variable} is not set")
    return Path(os.environ[variable])


def _features(root):
    rows = (line.split("\t") for line in (root / "features.tsv").read_text().splitlines())
    return {name: set(features.split(",")) for name, features in rows}


def for_each_file(folder, having=()):
    """Runs a test once for each `path` in "xls", "xlsx" or "hostile", or only for those with one of some features."""
    if not os.environ.get("CELVO_CORPUS"):
        return pytest.mark.skip(reason="CELVO_CORPUS is not set")
    root = Path(os.environ["CELVO_CORPUS"])
    paths = sorted((root / folder).iterdir())
    if having:
        features = _features(root)
        paths = [path for path in paths if features.get(path.name, set()) & set(having)]
    return pytest.mark.parametrize("path", paths, ids=lambda path: path.name)
