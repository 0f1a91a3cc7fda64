"""The cells of workload.h."""
COLS = 20


def value(cell, irregular):
    if cell % 2:
        return f"строка-{cell}" if irregular else f"item-{cell * 7919 % 100000}"
    return (cell * 6364136223846793005 % 2**64 >> 11) / 9007199254.0 if irregular else cell * 0.25


def digest(cells, irregular):
    """What a reader of `cells`, a range with an even start, must print."""
    return (len(cells), sum(value(cell, irregular) for cell in cells[::2]),
            sum(int(value(cell, irregular).split("-")[1]) for cell in cells[1::2]))
