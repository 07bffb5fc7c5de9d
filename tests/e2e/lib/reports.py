"""Reading the reports of `airline run`: the daily snapshots of a script, and comparing two reports
that should be the same: the same seed, start time and script give the same report apart from the
figures of the machine (wall time, disk writes)."""
import json

MACHINE_KEYS = ("wall_seconds", "disk_writes")


def strip(v):
    # The report without the machine's figures, at any depth.
    if isinstance(v, dict):
        return {k: strip(x) for k, x in v.items() if k not in MACHINE_KEYS}
    if isinstance(v, list):
        return [strip(x) for x in v]
    return v


def differences(x, y, at=""):
    # The paths where the two reports part, with both values, so a difference can be read.
    if isinstance(x, dict) and isinstance(y, dict):
        for k in dict.fromkeys([*x, *y]):
            yield from differences(x.get(k), y.get(k), f"{at}/{k}")
    elif isinstance(x, list) and isinstance(y, list) and len(x) == len(y):
        for i, (u, v) in enumerate(zip(x, y)):
            yield from differences(u, v, f"{at}[{i}]")
    elif x != y:
        yield f"{at}: {json.dumps(x)[:120]} / {json.dumps(y)[:120]}"


def second_run_problems(a, b, most=20):
    # Nothing when the second run's report is the first's; else the keys that differ and where.
    if strip(a) == strip(b):
        return []
    keys = [k for k in dict.fromkeys([*a, *b]) if k not in MACHINE_KEYS and strip(a.get(k)) != strip(b.get(k))]
    return [f"the second run's report differs in {keys}"] + list(differences(strip(a), strip(b)))[:most]


def day_snapshots(report, days, what):
    # The snapshots "day1" to "dayN" that the report holds, and what went wrong on the way there.
    problems = []
    if "script_error" in report:
        problems.append(f"the script stopped: {report['script_error']}")
    snaps = [report["snapshots"].get(f"day{d}") for d in range(1, days + 1)]
    if any(s is None for s in snaps):
        problems.append(f"{what} was not played to its end")
    return [s for s in snaps if s], problems
